// The project stream of a desk: writing the elements (all, or the selected ones) and reading
// them back at a point, as an opened project, an undo snapshot, a paste or a library object.
// Also saving the project and exporting the view.
#include <QApplication>
#include <QProgressBar>
#include <QSaveFile>
#include <QScrollArea>
#include <algorithm>
#include <unordered_set>

#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Cilindro.h"
#include "model/DepositoBase.h"
#include "model/Ejecucion.h"
#include "model/GestorReferencias.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "platform/Zoom.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

using namespace platform;

namespace {

constexpr std::int16_t kEntradaCompresor = 41;

// The busy cursor while a stream is written or read, restored on every way out.
struct CursorOcupado {
    CursorOcupado() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CursorOcupado() { QApplication::restoreOverrideCursor(); }
};

// The group of an element in the stream. Groups are written one after the other so that an
// element finds, among those read before it, the elements it refers to.
int GrupoStream(TObjeto* o)
{
    if (dynamic_cast<TEjecucion*>(o) || dynamic_cast<TMotor*>(o))
        return 1;
    if (dynamic_cast<TDepositoBase*>(o))
        return 4;
    if (dynamic_cast<TNodoBase*>(o))
        return 5;
    if (dynamic_cast<TTubo*>(o))
        return 6;
    return 0;
}
constexpr int kGrupos = 7;

// Writes the bytes to a file through a temporary file beside it, which replaces the file only
// once complete: a failed write leaves the old file as it was.
void GuardarBytes(const std::string& fichero, const MemoryStream& datos)
{
    QSaveFile archivo(PathToQ(fichero));
    if (!archivo.open(QIODevice::WriteOnly))
        throw EFCreateError("Cannot create file \"" + PathForMessage(fichero) + "\". " + FromQ(archivo.errorString()));
    const auto tamano = static_cast<qint64>(datos.Bytes().size());
    if (archivo.write(reinterpret_cast<const char*>(datos.Memory()), tamano) != tamano || !archivo.commit())
        throw EWriteError("Cannot write file \"" + PathForMessage(fichero) + "\". " + FromQ(archivo.errorString()));
}

} // namespace

void TfrmDesk::EscribirObjetosPCS(const std::string& fichero, bool todos, std::int32_t ox, std::int32_t oy)
{
    CursorOcupado cursor;
    const std::vector<TObjeto*> objetos = Objetos();
    const int zoom = PorcentajeZoom;
    int izquierda = 35000, arriba = 35000, derecha = 0, abajo = 0;
    for (TObjeto* o : objetos) {
        if (!todos && !o->Seleccionado)
            continue;
        izquierda = std::min(izquierda, o->Left());
        arriba = std::min(arriba, o->Top());
        derecha = std::max(derecha, o->Left() + o->Width());
        abajo = std::max(abajo, o->Top() + o->Height());
    }
    izquierda = StoreCoordinate(izquierda, zoom);
    arriba = StoreCoordinate(arriba, zoom);
    derecha = StoreCoordinate(derecha, zoom);
    abajo = StoreCoordinate(abajo, zoom);
    if (ox == -9999 && oy == -9999) {
        ox = (izquierda + derecha) / 2;
        oy = (arriba + abajo) / 2;
    }
    MemoryStream datos;
    datos.WriteInt32(0);
    datos.WriteInt32(ox);
    datos.WriteInt32(oy);
    datos.WriteInt32(ox - izquierda);
    datos.WriteInt32(derecha - ox);
    datos.WriteInt32(oy - arriba);
    datos.WriteInt32(abajo - oy);

    std::int32_t clave = 0;
    for (TObjeto* o : objetos)
        o->IdPersistente = ++clave;
    std::int32_t escritos = 0;
    for (int grupo = 1; grupo <= kGrupos; ++grupo)
        for (TObjeto* o : objetos)
            if ((todos || o->Seleccionado) && GrupoStream(o) == grupo) {
                o->Guardar(datos);
                ++escritos;
            }
    datos.SetPosition(0);
    datos.WriteInt32(escritos);
    GuardarBytes(fichero, datos);
}

bool TfrmDesk::LeerObjetosPCS(const std::string& fichero, std::int32_t x, std::int32_t y, bool pegar)
{
    GestorCambios.Reiniciar();
    TGestorReferenciasPCS gestor;
    CursorOcupado cursor;
    QProgressBar* progreso = principal_->ProgressBar1;
    std::vector<TObjeto*> leidos;
    // Link ids of the pipes on the desk, to make those of the pipes read unique.
    std::unordered_set<std::int32_t> idsTubos;
    for (TTubo* t : BuscarObjetosPorTipo<TTubo>())
        idsTubos.insert(t->IdTubo);
    std::unordered_set<std::int32_t> idsCilindros;
    for (TCilindro* c : BuscarObjetosPorTipo<TCilindro>())
        idsCilindros.insert(c->IdCilindro);

    bool completo = false;
    std::size_t referenciasValidas = 0;
    try {
        MemoryStream datos;
        datos.LoadFromFile(fichero);
        const int zoom = PorcentajeZoom;
        const std::int32_t numero = datos.ReadInt32();
        const std::int32_t ox = LoadCoordinate(datos.ReadInt32(), zoom);
        const std::int32_t oy = LoadCoordinate(datos.ReadInt32(), zoom);
        const std::int32_t eL = LoadCoordinate(datos.ReadInt32(), zoom);
        const std::int32_t eR = LoadCoordinate(datos.ReadInt32(), zoom);
        const std::int32_t eT = LoadCoordinate(datos.ReadInt32(), zoom);
        const std::int32_t eB = LoadCoordinate(datos.ReadInt32(), zoom);
        x = std::min(std::max(x, eL), RangoHorizontal() - eR);
        y = std::min(std::max(y, eT), RangoVertical() - eB);
        const std::int32_t dx = x - ox, dy = y - oy;

        completo = true;
        for (std::int32_t i = 0; i < numero; ++i) {
            progreso->setValue(TruncL(static_cast<long double>(i) / numero * 100));
            const std::int16_t codigo = datos.ReadInt16();
            TObjeto* o = LeerObjetoPorTipo(this, datos, codigo, &gestor, leidos, dx, dy);
            if (!o) {
                // The code was reported; what was read stays.
                completo = false;
                break;
            }
            referenciasValidas = gestor.ContarReferencias();
            if (auto* tubo = dynamic_cast<TTubo*>(o)) {
                if (idsTubos.count(tubo->IdTubo)) {
                    // Elements read before it that name the old id follow the pipe.
                    const std::int32_t anterior = tubo->IdTubo;
                    tubo->AsignarNuevoId();
                    for (TObjeto* leido : leidos)
                        if (auto* motor = dynamic_cast<TMotor*>(leido);
                            motor && motor->Datos.IdTuboRendVolumetrico == anterior)
                            motor->AsignarTuboRendVolumetrico(tubo->IdTubo);
                }
                idsTubos.insert(tubo->IdTubo);
            }
            if (auto* cilindro = dynamic_cast<TCilindro*>(o)) {
                if (idsCilindros.count(cilindro->IdCilindro)) {
                    const std::int32_t anterior = cilindro->IdCilindro;
                    cilindro->AsignarNuevoId();
                    if (TMotor* motor = cilindro->ObtenerMotor())
                        motor->ReemplazarCilindroOrdenEncendido(anterior, cilindro->IdCilindro);
                }
                idsCilindros.insert(cilindro->IdCilindro);
            }
            // A connection on a volume is placed by its volume.
            auto* unionDeposito = dynamic_cast<TUnionADepositoBase*>(o);
            if (!unionDeposito || !unionDeposito->ObtenerDepositoPrincipal())
                o->SetBounds(o->Left() + dx, o->Top() + dy, o->Width(), o->Height());
            if (pegar)
                o->AsignarNumero(0);
            leidos.push_back(o);
            o->AsignarSeleccionado(true);
            gestor.RegistrarObjeto(o->IdPersistente, o);
        }
    } catch (const Exception& e) {
        completo = false;
        MessageBox(e.Message(), LoadStr(400), MB_ICONERROR | MB_TASKMODAL);
    }
    progreso->setValue(0);
    if (completo) {
        ActualizarDibujo();
        GestorCambios.Aplicar();
    } else {
        // Fields that an element which failed to read had registered went with it; what the
        // elements that were read refer to among one another is still linked, the rest stays
        // empty.
        gestor.DescartarReferenciasDesde(referenciasValidas);
        GestorCambios.Reiniciar();
        ActualizarDibujo();
    }
    gestor.ResolverReferencias();
    return completo;
}

bool TfrmDesk::GuardarFicheroPCS(const std::string& nombre)
{
    // Kinds that a project file may not hold, each named once.
    std::vector<std::string> errores;
    bool entradaCompresor = false;
    for (TNodoBase* n : BuscarObjetosPorTipo<TNodoBase>())
        entradaCompresor = entradaCompresor || n->TipoObjeto == kEntradaCompresor;
    if (entradaCompresor)
        errores.push_back(LoadStr(13448));
    if (!errores.empty()) {
        errores.insert(errores.begin(), "");
        errores.insert(errores.begin(), LoadStr(6393));
        TfrmMostrarMensaje mensaje(errores, LoadStr(6300), this);
        Ui().ShowModal(&mensaje);
        return false;
    }

    std::string fichero = nombre;
    if (fichero.empty()) {
        FileDialogRequest peticion;
        peticion.title = LoadStr(301) + "...";
        peticion.defaultExtension = "PCS";
        peticion.filter = LoadStr(201);
        peticion.fileName = NombreFicheroPCS;
        peticion.initialDir = ExtractFilePath(NombreFicheroPCS);
        peticion.overwritePrompt = true;
        if (!SaveFileDialog(peticion, fichero))
            return false;
        if (UpperCase(ExtractFileExt(fichero)) != ".PCS") {
            MessageBox(LoadStr(202), LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
            return false;
        }
    }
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
    peticion.filter = "Bitmap files|*.bmp;";
    peticion.initialDir = ExtractFilePath(NombreFicheroPCS);
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return;
    if (!imagen.save(PathToQ(fichero), "BMP"))
        MessageBox("Cannot create file \"" + PathForMessage(fichero) + "\".", LoadStr(401), MB_ICONERROR | MB_TASKMODAL);
}
