// The desk's space-time results command: the file is chosen and the viewer opened on it.
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "viewers/FrmGestorResET.h"

using namespace platform;

void TfrmDesk::AbrirResultadosET()
{
    // One viewer at a time: the desk shows the results of one file.
    if (ModoResultadosET)
        return;
    FileDialogRequest peticion;
    peticion.title = LoadStr(313) + "...";
    peticion.filter = LoadStr(381);
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(peticion, ficheros) || ficheros.empty())
        return;
    // The viewer belongs to the desk and frees itself when it closes; a file refused opens none.
    TfrmGestorResET::Abrir(ficheros.front(), *this);
}
