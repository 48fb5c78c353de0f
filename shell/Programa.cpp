#include "shell/Programa.h"

#include <QApplication>

#include "model/RegistroClases.h"
#include "platform/Application.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "runs/GruposEjecucion.h"
#include "runs/PresupuestoConexiones.h"

void IniciarPrograma(const platform::PlatformOptions& opciones)
{
    // Only the application's name: with a display name set, Qt would append it to the title
    // of every window, after the caption the window already gives.
    // The runs' connections, the window system, the files and the saves share the descriptors
    // the program may open: it takes all the system allows it.
    presupuestoconexiones::ElevarLimite();
    // The runs' guardian sits beside the program; it is started with the first run. Each run's
    // holder is the same program in its other mode.
    gruposejecucion::AsignarGuardian(platform::ProgramDir() + "QuarixGuardian");
    gruposejecucion::AsignarCustodio(platform::ProgramDir() + "QuarixGuardian");
    QApplication::setApplicationName("Quarix");
    platform::InitPlatform(opciones);
    RegistrarClasesModelo();
    platform::Application::Instance().Title = "Quarix";
    // Every window without an icon of its own shows the program's.
    QApplication::setWindowIcon(platform::LoadProgramIcon());
}

std::vector<std::string> ArgumentosPrograma(int argc, char** argv)
{
    std::vector<std::string> argumentos;
    for (int i = 1; i < argc; ++i)
        argumentos.emplace_back(argv[i]);
    return argumentos;
}
