// The main window's command that opens solver result files in a new results viewer.
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "shell/FrmPrincipal.h"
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
