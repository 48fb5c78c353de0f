// The main window's commands that open solver result files in a new results viewer and an
// instantaneous result file in a new frequency-domain viewer.
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmGestorResFrecuencia.h"
#include "viewers/FrmGestorResInstant.h"

void TfrmPrincipal::mnuAbrirArchivoResInstantClick()
{
    platform::FileDialogRequest peticion;
    peticion.title = platform::LoadStr(132) + "...";
    peticion.filter = platform::LoadStr(203);
    peticion.multiSelect = true;
    std::vector<std::string> ficheros;
    if (!platform::Ui().OpenFile(peticion, ficheros))
        return;
    // The viewer shows itself and frees itself when closed.
    new TfrmGestorResInstant(ficheros, mdiArea, this);
}

void TfrmPrincipal::mnuGestionResDominioFrecuenciaClick()
{
    platform::FileDialogRequest peticion;
    peticion.title = platform::LoadStr(132) + "...";
    peticion.filter = platform::LoadStr(203);
    std::vector<std::string> ficheros;
    if (!platform::Ui().OpenFile(peticion, ficheros) || ficheros.empty())
        return;
    // The viewer shows itself and frees itself when closed.
    new TfrmGestorResFrecuencia(ficheros.front(), mdiArea, this);
}
