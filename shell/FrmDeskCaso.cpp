// Saving the desk's network as the solver's case file, the message-list window that shows what
// the check and the writer found, and the save dialog it shares with the project save.
#include <exception>

#include "casefile/GestorEscrituraFicheros.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "platform/Exception.h"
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
        return EscribirFicheroDatos(nombre);

    std::string fichero;
    if (!PedirFicheroGuardar(300, "VETRA", 206, NombreFicheroDatos, fichero))
        return 1;
    const std::int32_t resultado = EscribirFicheroDatos(fichero);
    // The writer puts the compressors' efficiency points in order: that is this command's step.
    GuardarDeshacerSiCambiado(LoadStr(352));
    // Writing the case file does not save the project: ProyectoGuardado stays as it is. The
    // desk takes the file's names, and the file enters the recent list, only once it is
    // written: a refused or failed write leaves the desk as it was.
    if (resultado == 0) {
        NombreFicheroDatos = fichero;
        NombreFicheroPCS = ChangeFileExt(fichero, ".PCS");
        AsignarTitulo();
        principal_->ActualizarProyectosRecientes(fichero);
        TextoEstado = ToQ(LoadStr(30000)) + PathToQ(fichero);
        principal_->MostrarEstado(TextoEstado);
    }
    return resultado;
}

std::int32_t TfrmDesk::EscribirFicheroDatos(const std::string& fichero)
{
    // Each list is shown when its step ends: the check's before anything is written (warnings
    // alone go on once the window is closed), the write-time warnings before the file is saved.
    try {
        TGestorEscrituraFicheros escritor(*this);
        const stMensajesCaso comprobacion = escritor.Comprobar();
        MostrarMensajes(comprobacion.Lineas, comprobacion.Titulo);
        if (escritor.HayErrores())
            return 1;
        const stMensajesCaso avisos = escritor.Componer(fichero);
        MostrarMensajes(avisos.Lineas, avisos.Titulo);
        escritor.Guardar();
        return 0;
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    } catch (const std::exception& e) {
        MessageBox(e.what(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    }
    return 1;
}

void TfrmDesk::MostrarMensajes(const std::vector<std::string>& lineas, const std::string& titulo)
{
    if (lineas.empty())
        return;
    TfrmMostrarMensaje ventana(lineas, titulo, this);
    Ui().ShowModal(&ventana);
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
