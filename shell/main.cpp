// Quarix: the program's entry.
#include "platform/Exception.h"
#include "platform/GuardedApplication.h"
#include "platform/UiDriver.h"
#include "shell/FrmPrincipal.h"
#include "shell/Programa.h"

int main(int argc, char** argv)
{
    // QApplication takes its own options out of argc and argv; the rest are the program's.
    platform::GuardedApplication app(argc, argv);
    try {
        IniciarPrograma();
        TfrmPrincipal principal;
        principal.Argumentos = ArgumentosPrograma(argc, argv);
        principal.showMaximized();
        app.exec();
    } catch (const platform::Exception& e) {
        platform::MessageBox(e.Message(), "Quarix", platform::MB_ICONERROR);
    } catch (const std::exception&) {
        platform::MessageBox("", "Quarix", platform::MB_ICONERROR);
    }
    return 0;
}
