// Saving the desk's network as the solver's case file, and the save dialog it shares with the
// project save.
#include "casefile/GestorEscrituraFicheros.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

std::int32_t TfrmDesk::GuardarFicheroDatos(const std::string& nombre)
{
    // A name given (the parametric study) leaves the desk's names as they are.
    if (!nombre.empty())
        return TGestorEscrituraFicheros(*this).EscribirFichero(nombre);

    std::string fichero;
    if (!PedirFicheroGuardar(300, "VETRA", 206, NombreFicheroDatos, fichero))
        return 1;
    NombreFicheroDatos = fichero;
    NombreFicheroPCS = ChangeFileExt(fichero, ".PCS");
    AsignarTitulo();
    const std::int32_t resultado = TGestorEscrituraFicheros(*this).EscribirFichero(fichero);
    // Writing the case file does not save the project: ProyectoGuardado stays as it is.
    principal_->ActualizarProyectosRecientes(fichero);
    return resultado;
}

bool TfrmDesk::PedirFicheroGuardar(int titulo, const std::string& extension, int filtro, const std::string& propuesto,
                                   std::string& fichero)
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(titulo) + "...";
    peticion.defaultExtension = extension;
    peticion.filter = LoadStr(filtro);
    peticion.fileName = propuesto;
    peticion.initialDir = ExtractFilePath(propuesto);
    peticion.overwritePrompt = true;
    if (!SaveFileDialog(peticion, fichero))
        return false;
    if (UpperCase(ExtractFileExt(fichero)) != "." + extension) {
        MessageBox(LoadStr(202), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
    return true;
}
