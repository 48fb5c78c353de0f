// The main window's environment commands: the desks' drawing settings, the solver's
// executable and the about window.
#include "dialogs/desk/FrmDefinirEntorno.h"
#include "dialogs/desk/FrmDefinirVariablesEntorno.h"
#include "platform/UiDriver.h"
#include "shell/FrmAcercaDe.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

// Shows modal dialogs that edit the main window's fields through pointers and report acceptance in
// a flag that starts false. Saving is left to FormClose, which writes the fields to the settings
// store.
void TfrmPrincipal::mnuDefinirEntornoClick()
{
    bool aceptado = false;
    TfrmDefinirEntorno dialogo(&GridActivo, &aceptado, &DistanciaGrid, &ColorGrid, &ColorFondo, this);
    Ui().ShowModal(&dialogo);
    if (!aceptado)
        return;
    for (TfrmDesk* desk : Desks())
        desk->ActualizarDibujo();
}

void TfrmPrincipal::mnuDefinirVariablesEntornoClick()
{
    // The path edited here is the one cmdEjecutarClick passes to the next run.
    bool aceptado = false;
    TfrmDefinirVariablesEntorno dialogo(&FicheroExeVETRA, &aceptado, this);
    Ui().ShowModal(&dialogo);
}

void TfrmPrincipal::mnuAcercaDeClick()
{
    TfrmAcercaDe acercaDe(this);
    Ui().ShowModal(&acercaDe);
}
