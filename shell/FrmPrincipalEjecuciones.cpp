// The main window's solver-run commands: run-control windows and the run of the active desk.
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/Text.h"
#include "runs/FrmControlEjecuciones.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "platform/Files.h"

TfrmControlEjecuciones* TfrmPrincipal::NuevoControlEjecuciones()
{
    auto* ventana = new TfrmControlEjecuciones(this, &FicheroExeVETRA);
    ventana->AbrirProyecto = [this](const std::string& fichero) { AbrirFicheroDeEjecucion(fichero); };
    QMdiSubWindow* marco = mdiArea->addSubWindow(ventana);
    marco->setAttribute(Qt::WA_DeleteOnClose);
    marco->resize(ventana->size());
    ventana->show();
    mdiArea->setActiveSubWindow(marco);
    return ventana;
}

void TfrmPrincipal::AbrirFicheroDeEjecucion(const std::string& fichero)
{
    MostrarDesk(new TfrmDesk(fichero, this));
    ActualizarProyectosRecientes(fichero);
}

void TfrmPrincipal::mnuVerControlEjecucionesClick() { NuevoControlEjecuciones(); }

void TfrmPrincipal::cmdEjecutarClick()
{
    TfrmDesk* desk = DeskActivo();
    if (!desk)
        return;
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
