// The main window's solver-run commands: run-control windows and the run of the active desk.
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStatusBar>
#include <algorithm>

#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

#include "platform/Text.h"
#include "runs/CierreEjecucion.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GruposEjecucion.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "platform/Files.h"

// Opens run-control windows inside the MDI area, launches the active desk's case in one, and stops
// the runs when the program quits. The View command and the run command both go through
// NuevoControlEjecuciones, which makes a new window at each call. A window reaches back through
// its AbrirProyecto callback, which opens a file on a desk of this main window.
TfrmControlEjecuciones* TfrmPrincipal::NuevoControlEjecuciones()
{
    auto* ventana = new TfrmControlEjecuciones(this, &FicheroExeVETRA);
    ventana->AbrirProyecto = [this](const std::string& fichero) { AbrirFicheroDeEjecucion(fichero); };
    QMdiSubWindow* marco = mdiArea->addSubWindow(ventana);
    // Closing the frame destroys it together with the run-control window inside it, so the
    // returned pointer is good only while the frame is open.
    marco->setAttribute(Qt::WA_DeleteOnClose);
    marco->resize(ventana->size());
    ventana->show();
    mdiArea->setActiveSubWindow(marco);
    return ventana;
}

void TfrmPrincipal::AbrirFicheroDeEjecucion(const std::string& fichero)
{
    // A file that AbrirDesk refuses never enters the recent list.
    if (AbrirDesk(fichero))
        ActualizarProyectosRecientes(fichero);
}

void TfrmPrincipal::mnuVerControlEjecucionesClick() { NuevoControlEjecuciones(); }

bool TfrmPrincipal::DetenerEjecucionesAlSalir()
{
    // The search is recursive, so it also finds windows that addSubWindow has placed inside their
    // MDI frames.
    const QList<TfrmControlEjecuciones*> ventanas = findChildren<TfrmControlEjecuciones*>();
    // With no windows, or none calculating, the question is skipped, but the stop below is still
    // carried out.
    if (std::any_of(ventanas.begin(), ventanas.end(), [](const auto* v) { return v->AlgunoCalculando(); })) {
        const std::string titulo = platform::Application::Instance().Title;
        if (platform::MessageBox(platform::LoadStr(30682), titulo.empty() ? "Quarix" : titulo,
                                 platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) !=
            platform::IDYES)
            return false;
    }
    // The program is ending: no queue starts a run any more, every run stops, and the program
    // waits for their processes to end, saying so, the windows drawn meanwhile.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Shown without a timeout, the message stays until clearMessage; the wait cursor likewise
    // lasts until its matching restore.
    statusBar()->showMessage(platform::ToQ(platform::LoadStr(kMensajeTerminandoEjecuciones)));
    TfrmControlEjecuciones::DetenerTodasAlSalir(TCierreEjecucion::kEsperaMs);
    statusBar()->clearMessage();
    QApplication::restoreOverrideCursor();
    return true;
}

void TfrmPrincipal::cmdEjecutarClick()
{
    TfrmDesk* desk = DeskActivo();
    if (!desk)
        return;
    // The case file is reused only when it exists and the project is saved. If it exists but
    // ProyectoGuardado is false, it is written again, and a nonzero result from the writing
    // cancels the run before any window opens.
    if (!platform::StatusOf(desk->NombreFicheroDatos).exists || !desk->ProyectoGuardado)
        if (desk->GuardarFicheroDatos("") != 0)
            return;
    NuevoControlEjecuciones()->AddEjecucionYLanzar(FicheroExeVETRA, desk->NombreFicheroDatos, "");
}

void TfrmPrincipal::mnuCrearEstudioParametricoClick()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->CrearEstudioParametrico(FicheroExeVETRA);
}
