// The projects of the main window: its desks, the commands that open, save and close them,
// the recent-projects entries and the files named on the command line.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

void TfrmPrincipal::AbrirFicheroArgumento(const std::string& argumento)
{
    const std::string u = UpperCase(argumento);
    const std::string extension = ExtractFileExt(u);
    if (extension == ".VETRA" || extension == ".PCS") {
        // The name is used as typed: on a case-sensitive file system the upper-cased name
        // would name another file.
        // Kept absolute, so the desk and the recent list name the file from any folder.
        const std::string ruta = AbsolutePath(argumento);
        if (TfrmDesk::PuedeAbrir(ruta)) {
            if (AbrirDesk(ruta))
                ActualizarProyectosRecientes(ruta);
            return;
        }
    } else if (!argumento.empty() && argumento[0] == '/') {
        if (u == "/BETA")
            mnuArchivoVETRABeta->setVisible(true);
        else
            MessageBox(PathForMessage(argumento) + "\nOpcion no reconocida", "Error", MB_ICONERROR | MB_TASKMODAL);
        mnuNuevoProyectoClick();
        return;
    }
    MessageBox(PathForMessage(ExtractFileName(u)) + "\n" + LoadStr(202), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
}

void TfrmPrincipal::mnuProyecto1Click(QAction* entrada)
{
    QAction* entradas[] = {mnuProyecto1, mnuProyecto2, mnuProyecto3, mnuProyecto4};
    const auto i = std::size_t(std::find(std::begin(entradas), std::end(entradas), entrada) - std::begin(entradas));
    if (i >= ProyectosRecientes.size())
        return;
    const std::string nombre = ProyectosRecientes[i];
    if (nombre.empty())
        return;
    if (!FileExists(nombre)) {
        MessageBox(PathForMessage(nombre) + "\n" + LoadStr(204), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    if (!TfrmDesk::PuedeAbrir(nombre)) {
        MessageBox(PathForMessage(ExtractFileName(nombre)) + "\n" + LoadStr(202), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    if (AbrirDesk(nombre))
        ActualizarProyectosRecientes(nombre);
}

TfrmDesk* TfrmPrincipal::DeskActivo() const
{
    return dynamic_cast<TfrmDesk*>(mdiArea->activeSubWindow());
}

std::vector<TfrmDesk*> TfrmPrincipal::Desks() const
{
    std::vector<TfrmDesk*> desks;
    for (QMdiSubWindow* w : mdiArea->subWindowList())
        if (auto* d = dynamic_cast<TfrmDesk*>(w))
            desks.push_back(d);
    return desks;
}

void TfrmPrincipal::MostrarDesk(TfrmDesk* desk)
{
    if (!desk->mdiArea())
        mdiArea->addSubWindow(desk);
    desk->showMaximized();
    mdiArea->setActiveSubWindow(desk);
    desk->FormShow();
}

bool TfrmPrincipal::AbrirDesk(const std::string& fichero)
{
    auto* desk = new TfrmDesk(fichero, this);
    // A project refused (its reader said where) opens no window.
    if (!desk->Abierto()) {
        delete desk;
        return false;
    }
    MostrarDesk(desk);
    return true;
}

void TfrmPrincipal::DeskActivado(QMdiSubWindow* ventana)
{
    auto* desk = dynamic_cast<TfrmDesk*>(ventana);
    if (desk == deskActivo_)
        return;
    // The desk that was active may have been closed and destroyed meanwhile.
    const std::vector<TfrmDesk*> abiertos = Desks();
    if (std::find(abiertos.begin(), abiertos.end(), deskActivo_) != abiertos.end())
        deskActivo_->FormDeactivate();
    deskActivo_ = desk;
    // The status bar speaks of the active desk: with none, it says nothing.
    if (desk)
        desk->FormActivate();
    else
        MostrarEstado(QString());
}

void TfrmPrincipal::mnuNuevoProyectoClick()
{
    MostrarDesk(new TfrmDesk(this));
}

void TfrmPrincipal::mnuAbrirProyectoClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(102) + "...";
    peticion.filter = LoadStr(200);
    peticion.multiSelect = true;
    if (TfrmDesk* desk = DeskActivo())
        peticion.initialDir = ExtractFilePath(desk->NombreFicheroPCS);
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(peticion, ficheros))
        return;
    for (const std::string& fichero : ficheros) {
        if (!TfrmDesk::PuedeAbrir(fichero)) {
            // Only project files and solver case files open.
            MessageBox(PathForMessage(ExtractFileName(fichero)) + "\n" + LoadStr(202), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
            continue;
        }
        if (AbrirDesk(fichero))
            ActualizarProyectosRecientes(fichero);
    }
}

void TfrmPrincipal::mnuGuardarArchivoPreproceso1Click()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->GuardarFicheroPCS("");
}

void TfrmPrincipal::mnuGuardarArchivoDatos1Click()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->GuardarFicheroDatos("");
}

// The project, then the case file, whatever the project save returned.
void TfrmPrincipal::mnuGuardarAmbosArchivosClick()
{
    if (TfrmDesk* desk = DeskActivo()) {
        desk->GuardarFicheroPCS("");
        desk->GuardarFicheroDatos("");
    }
}

void TfrmPrincipal::cmdDeshacerClick()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->mnuDeshacerClick();
}

void TfrmPrincipal::mnuCerrarProyectoClick()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->close();
}

void TfrmPrincipal::mnuSalirClick() { close(); }

void TfrmPrincipal::mnuExportarVistaActualClick()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->ExportarVista();
}
