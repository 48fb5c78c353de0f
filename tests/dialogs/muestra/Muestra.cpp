/*
 * Starts the program with a temporary folder, gives its start-up 4.5 seconds, then hands the
 * active desk and the arguments to the caller's scene, which runs inside the event loop.
 */
#include "Muestra.h"

#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "model/Objeto.h"
#include "platform/GuardedApplication.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "shell/Programa.h"

int EjecutarMuestra(int argc, char** argv,
                    std::function<void(TfrmDesk* desk, const std::vector<std::string>& argumentos)> poblar)
{
    platform::GuardedApplication app(argc, argv);
    // Declared before the main window, so the folder is removed only after the window is
    // destroyed.
    QTemporaryDir sandbox;
    IniciarPrograma({sandbox.path().toStdString()});
    const std::vector<std::string> argumentos(argv + 1, argv + argc);
    TfrmPrincipal principal;
    principal.showMaximized();
    // Once the start-up is over (the splash, and the new project of an empty command line).
    QTimer::singleShot(4500, [&principal, &poblar, &argumentos] {
        TfrmDesk* desk = principal.DeskActivo();
        desk->showMaximized();
        poblar(desk, argumentos);
    });
    // The timer's lambda refers to this function's locals, which live on while exec() runs here.
    return app.exec();
}

void ImprimirCentros(TfrmDesk* desk, const TObjetosMuestra& objetos)
{
    for (const auto& [nombre, o] : objetos) {
        const QPoint c = desk->pnlFondo->mapToGlobal(QPoint(o->Left() + o->Width() / 2, o->Top() + o->Height() / 2));
        std::printf("%s %d %d\n", nombre, c.x(), c.y());
    }
    std::fflush(stdout);
}
