// Saving the desk's network as the solver's case file.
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

    FileDialogRequest peticion;
    peticion.title = LoadStr(300) + "...";
    peticion.defaultExtension = "VETRA";
    peticion.filter = LoadStr(206);
    peticion.fileName = NombreFicheroDatos;
    peticion.initialDir = ExtractFilePath(NombreFicheroDatos);
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return 1;
    if (UpperCase(ExtractFileExt(fichero)) != ".VETRA") {
        MessageBox(LoadStr(202), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return 1;
    }
    NombreFicheroDatos = fichero;
    NombreFicheroPCS = ChangeFileExt(fichero, ".PCS");
    AsignarTitulo();
    const std::int32_t resultado = TGestorEscrituraFicheros(*this).EscribirFichero(fichero);
    // Writing the case file does not save the project: ProyectoGuardado stays as it is.
    principal_->ActualizarProyectosRecientes(fichero);
    return resultado;
}
