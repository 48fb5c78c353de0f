// Quarix: the program's entry.
#include <QApplication>

#include "platform/Application.h"
#include "platform/Exception.h"
#include "model/RegistroClases.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmPrincipal.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    try {
        QApplication::setApplicationName("Quarix");
        QApplication::setApplicationDisplayName("Quarix");
        platform::InitPlatform();
        RegistrarClasesModelo();
        platform::Application::Instance().Title = "Quarix";

        TfrmPrincipal principal;
        const QStringList argumentos = QApplication::arguments();
        for (int i = 1; i < argumentos.size(); ++i)
            principal.Argumentos.push_back(platform::FromQ(argumentos[i]));
        principal.showMaximized();
        app.exec();
    } catch (const platform::Exception& e) {
        platform::MessageBox(e.Message(), "Quarix", platform::MB_ICONERROR);
    } catch (const std::exception&) {
        platform::MessageBox("", "Quarix", platform::MB_ICONERROR);
    }
    return 0;
}
