// The project stream of a desk: writing the elements (all, or the selected ones) and reading
// them back at a point, as an opened project, an undo snapshot, a paste or a library object.
// Also saving the project and exporting the view.
#include <QApplication>
#include <QProgressBar>
#include <QScrollArea>
#include <set>
#include <unordered_set>

#include "model/FormatoProyecto.h"
#include "model/MensajeFichero.h"
#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/ImagenVista.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "platform/Zoom.h"
#include "shell/PanelSinRepintar.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace {

// The busy cursor while a stream is written or read, restored on every way out.
struct CursorOcupado {
    CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
};

} // namespace

void TfrmDesk::EscribirObjetosPCS(const std::string& fichero, bool todos, std::int32_t ox, std::int32_t oy)
{
    CursorOcupado cursor;
    MemoryStream datos;
    TFormatoProyecto(*this).Escribir(datos, todos, ox, oy);
    SaveFile(fichero, datos.Bytes());
}

void TfrmDesk::GuardarObjetoBiblioteca(const std::string& fichero)
{
    EscribirObjetosPCS(fichero, false, -9999, -9999);
    principal_->ActualizarBibliotecaObjetos();
}

bool TfrmDesk::LeerObjetosPCS(const std::string& fichero, std::int32_t x, std::int32_t y, bool pegar,
                              bool seleccionar)
{
    CursorOcupado cursor;
    MemoryStream datos;
    try {
        datos.LoadFromFile(fichero);
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(400), MB_ICONERROR | MB_TASKMODAL);
        ActualizarDibujo();
        return false;
    }
    return LeerDatosPCS(datos, x, y, pegar, seleccionar, fichero);
}

bool TfrmDesk::LeerDatosPCS(MemoryStream& datos, std::int32_t x, std::int32_t y, bool pegar, bool seleccionar,
                            const std::string& fichero)
{
    CursorOcupado cursor;
    TPanelSinRepintar sinRepintar(pnlFondo);
    QProgressBar* progreso = principal_->ProgressBar1;
    const TFormatoProyecto::stResultado resultado =
        TFormatoProyecto(*this).Leer(datos, x, y, pegar, seleccionar, [progreso](int porcentaje) { progreso->setValue(porcentaje); });
    if (!resultado.Completo) {
        const std::string lugar = resultado.Texto();
        MessageBox(fichero.empty() ? lugar : MensajeFichero(fichero, lugar), LoadStr(400), MB_ICONERROR | MB_TASKMODAL);
    }
    return resultado.Completo;
}

void TfrmDesk::DescartarObjetosNuevos(const std::vector<TObjeto*>& antes)
{
    const std::unordered_set<const TObjeto*> conservar(antes.begin(), antes.end());
    // Last first, like the deletion of a selection; a node takes its pipes with it while the
    // desk is not being edited, instead of giving them new free ends.
    const bool edicion = EdicionActiva;
    EdicionActiva = false;
    const std::vector<GraphicControl*>& controles = pnlFondo->Controls();
    std::size_t hasta = controles.size();
    for (;;) {
        hasta = std::min(hasta, controles.size());
        TObjeto* victima = nullptr;
        while (hasta > 0) {
            auto* o = dynamic_cast<TObjeto*>(controles[--hasta]);
            if (o && !conservar.count(o)) {
                victima = o;
                break;
            }
        }
        if (!victima)
            break;
        delete victima;
    }
    EdicionActiva = edicion;
}

bool TfrmDesk::GuardarFicheroPCS(const std::string& nombre)
{
    // Kinds that a project file may not hold, each named once. Their messages are numbered in
    // the order the list gives them.
    std::set<std::int32_t> prohibidos;
    for (TObjeto* o : Objetos())
        if (const std::int32_t mensaje = MensajeFueraDeProyecto(o->TipoObjeto))
            prohibidos.insert(mensaje);
    std::vector<std::string> errores;
    for (std::int32_t mensaje : prohibidos)
        errores.push_back(LoadStr(mensaje));
    if (!errores.empty()) {
        errores.insert(errores.begin(), "");
        errores.insert(errores.begin(), LoadStr(6393));
        MostrarMensajes(errores, LoadStr(6300));
        return false;
    }

    std::string fichero = nombre;
    if (fichero.empty() && !PedirFicheroGuardar(301, "PCS", 201, NombreFicheroPCS, fichero))
        return false;
    try {
        EscribirObjetosPCS(fichero, true, 1, 1);
    } catch (const Exception& e) {
        // The old file is left as it was; the caller learns that nothing was saved.
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
    if (!nombre.empty())
        return true;
    NombreFicheroPCS = fichero;
    NombreFicheroDatos = ChangeFileExt(fichero, ".VETRA");
    AsignarTitulo();
    ProyectoGuardado = true;
    principal_->ActualizarProyectosRecientes(fichero);
    return true;
}

void TfrmDesk::ExportarVista()
{
    // What the desk shows inside its scroll bars.
    const QImage imagen = scrFondo->viewport()->grab().toImage();
    FileDialogRequest peticion;
    peticion.title = LoadStr(302) + "...";
    peticion.defaultExtension = "*.bmp";
    peticion.filter = "Bitmap files|*.bmp;|PNG files|*.png;|JPEG files|*.jpg;*.jpeg;";
    peticion.initialDir = ExtractFilePath(NombreFicheroPCS);
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return;
    // The file name's extension names the format; a name without one is a bitmap.
    try {
        GuardarImagenVista(imagen, fichero);
    } catch (const Exception& e) {
        MessageBox(e.Message(), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
    }
}
