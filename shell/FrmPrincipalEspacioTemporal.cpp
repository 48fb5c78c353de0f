// The main window's space-time results command, on the active desk.
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

void TfrmPrincipal::mnuAbrirArchivoResEspacioTemporalesClick()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->AbrirResultadosET();
}
