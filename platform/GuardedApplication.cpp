/*
 * Stops exceptions thrown by event handlers at notify, shows them in a message box and reports the
 * event as not handled.
 */
#include "platform/GuardedApplication.h"

#include <exception>

#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/UiDriver.h"

namespace platform {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
        return false;
    }
}

void ShowCurrentException()
{
    const std::string titulo = Application::Instance().Title.empty() ? "Quarix" : Application::Instance().Title;
    std::string texto;
    try {
        // Rethrown to sort it by type; with no exception being handled, this would end the
        // program. A type caught by neither named clause leaves the text empty.
        throw;
    } catch (const Exception& e) {
        texto = e.Message();
    } catch (const std::exception& e) {
        texto = e.what();
    } catch (...) {
    }
    MessageBox(texto, titulo, MB_ICONERROR);
}

} // namespace platform
