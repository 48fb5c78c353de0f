#include "model/FormatoProyecto.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <new>
#include <optional>
#include <set>
#include <stdexcept>
#include <unordered_set>
#include <vector>

#include "model/Desk.h"
#include "model/GestorCambios.h"
#include "model/GestorReferencias.h"
#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/FlatSet.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/Zoom.h"

using namespace platform;

namespace {

constexpr std::int32_t kOrigenCentro = -9999;

// The smallest element record: the type code and the element's version, number, key and centre.
constexpr std::int64_t kRegistroMinimo = 2 + 5 * 4;
// The key's place in a record: after the type code, the version and the number.
constexpr std::int64_t kLugarClave = 2 + 2 * 4;

// The elements of a large desk lie all over memory, and a walk over them would wait for each
// one's memory in turn: the walks ask for the memory of the element a few steps ahead, its
// first lines and the line of its type code. The first walk reads little more; a record reads
// most of an element, so the second asks for as much as a pipe takes, the most common element
// and one of the largest (about 2 KB; for a smaller element the lines past it cost little).
constexpr std::size_t kAdelanto = 6;
constexpr int kLineasRecorrido = 1, kLineasRegistro = 34;
void PedirMemoria(const TObjeto* o, int lineas)
{
    __builtin_prefetch(&o->TipoObjeto);
    for (int i = 0; i < lineas; ++i)
        __builtin_prefetch(reinterpret_cast<const char*>(o) + 64 * i);
}

// Pasted elements that keep a number of their own besides the desk's (a sensor's, a
// compressor's) take a free one, so that no two elements of a kind share it and the check names
// each apart: a pasted element keeps its number while no other element of its kind holds it (one
// of the desk's, or a pasted one that kept it first); the others take the lowest numbers left
// free, in the order they were read. A number not given (0 or less) is no one's and stays.
void DarNumerosPropiosLibres(const std::vector<TObjeto*>& objetosDesk, const std::vector<TObjeto*>& pegados)
{
    const std::unordered_set<const TObjeto*> esPegado(pegados.begin(), pegados.end());
    std::map<std::int16_t, std::set<std::int32_t>> usados;
    for (TObjeto* o : objetosDesk)
        if (const stNumeroPropio n = o->NumeroPropio(); n.Numero && !esPegado.count(o))
            usados[n.Clase].insert(*n.Numero);
    std::vector<std::pair<TObjeto*, stNumeroPropio>> aRenumerar;
    for (TObjeto* o : pegados) {
        const stNumeroPropio n = o->NumeroPropio();
        if (n.Numero && *n.Numero > 0 && !usados[n.Clase].insert(*n.Numero).second)
            aRenumerar.emplace_back(o, n);
    }
    // The lowest free number only grows as numbers are taken.
    std::map<std::int16_t, std::int32_t> siguiente;
    for (auto& [o, n] : aRenumerar) {
        const std::set<std::int32_t>& enUso = usados[n.Clase];
        std::int32_t& libre = siguiente.try_emplace(n.Clase, 1).first->second;
        while (enUso.count(libre))
            ++libre;
        *n.Numero = libre;
        usados[n.Clase].insert(libre);
        // One whose picture the network redraw at the end draws again shows it then.
        if (!o->RedibujadoEnteroPorLaRed() && !o->ImagenRedibujadaPorLaRed())
            o->Recolocar();
    }
}

TGrupoStream GrupoDe(const TObjeto* o)
{
    const TGrupoStream grupo = GrupoStream(o->TipoObjeto);
    if (grupo == TGrupoStream::Ninguno)
        throw EWriteError("An element of type " + std::to_string(o->TipoObjeto) + " has no place in a project file.");
    return grupo;
}

// A place in the stream that the reader refuses, what was expected there, and where the element
// record that holds it begins (-1 outside every record).
struct stRechazo {
    std::int64_t Lugar;
    std::string Texto;
    std::int64_t Registro = -1;
};

// The header's places: the origin, then the four extents.
constexpr std::int64_t kLugarOrigen = 4, kLugarExtensiones = 12;
// The zooms a desk writes from.
constexpr int kZooms[] = {20, 40, 80, 100};

// The header as the writer makes it. Its origin is the corner (1, 1) (a project, an undo
// snapshot, a copy) or the centre of the written elements' edges (a library object); the
// extents are the distances from the origin to those edges, which for a stream of no element
// are the writer's starting values (35000 for the left and top edges, 0 for the right and
// bottom ones, stored at the zoom it wrote from). Any other header no writer gives.
struct stCabecera {
    std::int32_t Numero = 0;
    std::int32_t OrigenX = 0, OrigenY = 0;
    std::int32_t ExtIzquierda = 0, ExtDerecha = 0, ExtArriba = 0, ExtAbajo = 0;
    bool EnCentro = false;
    // The extents are the writer's starting values, as for a stream of no element.
    bool Iniciales = false;
};

stCabecera LeerCabecera(Stream& stream)
{
    stCabecera c;
    c.Numero = stream.ReadInt32();
    if (c.Numero < 0)
        throw stRechazo{0, LoadStr(32701)};
    c.OrigenX = stream.ReadInt32();
    c.OrigenY = stream.ReadInt32();
    c.ExtIzquierda = stream.ReadInt32();
    c.ExtDerecha = stream.ReadInt32();
    c.ExtArriba = stream.ReadInt32();
    c.ExtAbajo = stream.ReadInt32();
    try {
        stream.CheckCount(c.Numero, kRegistroMinimo);
    } catch (const EReadError&) {
        throw stRechazo{0, LoadStr(32702)};
    }
    // The edges, worked out wide so that no sum overflows.
    const std::int64_t izquierda = std::int64_t{c.OrigenX} - c.ExtIzquierda;
    const std::int64_t derecha = std::int64_t{c.OrigenX} + c.ExtDerecha;
    const std::int64_t arriba = std::int64_t{c.OrigenY} - c.ExtArriba;
    const std::int64_t abajo = std::int64_t{c.OrigenY} + c.ExtAbajo;
    c.Iniciales = derecha == 0 && abajo == 0 && izquierda == arriba &&
                  std::any_of(std::begin(kZooms), std::end(kZooms),
                              [izquierda](int zoom) { return izquierda == StoreCoordinate(35000, zoom); });
    // A stream of no element is judged once it is known to hold nothing more: a count worn
    // down to 0 is told by the records after it.
    if (c.Numero != 0) {
        const std::int64_t lejos = TObjeto::kCoordenadaMaxima;
        const auto cerca = [lejos](std::int64_t v) { return v >= -lejos && v <= lejos; };
        if (izquierda > derecha || arriba > abajo || !cerca(izquierda) || !cerca(derecha) || !cerca(arriba) ||
            !cerca(abajo))
            throw stRechazo{kLugarExtensiones, JoinNumber(LoadStr(33525), lejos, LoadStr(33526))};
    }
    // The writer's centre divides as the reader does here: truncating toward zero. An origin
    // that is both is the corner.
    const bool esquina = c.OrigenX == 1 && c.OrigenY == 1;
    const bool centro = c.OrigenX == (izquierda + derecha) / 2 && c.OrigenY == (arriba + abajo) / 2;
    if (!esquina && !centro)
        throw stRechazo{kLugarOrigen, LoadStr(33524)};
    c.EnCentro = !esquina;
    return c;
}

// The element record that begins at the place, as the user knows the element: ", in the record
// of Duct number 3", or ", in a record of the kind PID" where the kind shows no number or the
// record none (0, or the stream ends before it); empty where no record of a known kind begins.
// The desk draws the element number on volumes, nodes (connections to volumes among them) and
// pipes; the other kinds show none, or a number of their own.
std::string NombreRegistro(Stream& stream, std::int64_t inicio)
{
    const std::int64_t tamano = stream.Size();
    if (inicio < 0 || inicio + 2 > tamano)
        return {};
    stream.SetPosition(inicio);
    const stTipoObjeto* fila = BuscarTipoObjeto(stream.ReadInt16());
    if (!fila || fila->Genero != TGeneroCodigo::Elemento || fila->Nombre == 0)
        return {};
    const std::string tipo = Trim(LoadStr(fila->Nombre));
    const bool conNumero = fila->Grupo == TGrupoStream::Volumenes || fila->Grupo == TGrupoStream::Nodos ||
                           fila->Grupo == TGrupoStream::Tubos;
    // The number follows the code and the element's version.
    constexpr std::int64_t kLugarNumero = 2 + 4;
    if (conNumero && inicio + kLugarNumero + 4 <= tamano) {
        stream.SetPosition(inicio + kLugarNumero);
        if (const std::int32_t numero = stream.ReadInt32(); numero != 0)
            return JoinNumber(LoadStr(33514) + tipo + LoadStr(33515), numero);
    }
    return LoadStr(33516) + tipo;
}

// A read that made elements besides its records (the new ends that pipes take for nodes a
// library object does not hold, made as each pipe is read) puts its pipes after them, as
// opening a save of the desk reads them: nodes before pipes. The first save of the opened desk
// then writes the keys that opening it reads back. Only pipes follow them in the desk's order
// (a port stands after its block).
void PonerTubosTrasExtremosNuevos(TDesk& desk, std::size_t antes, const std::vector<TObjeto*>& leidos)
{
    if (desk.Objetos().size() - antes == leidos.size())
        return;
    for (TObjeto* o : leidos)
        if (GrupoStream(o->TipoObjeto) == TGrupoStream::Tubos)
            o->BringToFront();
}

// What was expected where an error stopped the read, in the user's words: the stream's own
// errors (a read past its end, a count the rest cannot hold) and a version no reader takes say
// so; the reader's other errors already say what was expected.
std::string QueSeEsperaba(const Exception& e, Stream& stream, bool enRegistro)
{
    const std::string& causa = e.Cause();
    if (causa == kStreamReadError) {
        if (stream.Position() < stream.Size())
            return LoadStr(33520);
        return LoadStr(enRegistro ? 33518 : 33519);
    }
    if (causa == LoadStr(6604))
        return LoadStr(33521);
    return causa;
}

} // namespace

std::string TFormatoProyecto::stResultado::Texto() const
{
    std::string texto = JoinNumber(LoadStr(32700), Lugar);
    if (!Registro.empty()) {
        texto += Registro;
        if (InicioRegistro != Lugar)
            texto = JoinNumber(texto + LoadStr(33517), InicioRegistro, ")");
    }
    return texto + ": " + Error;
}

void TFormatoProyecto::Escribir(Stream& stream, bool todos, std::int32_t ox, std::int32_t oy)
{
    const std::vector<TObjeto*> objetos = desk_.Objetos();
    const int zoom = desk_.ZoomActual();
    // The elements written, each with its stream group, looked up once.
    std::vector<std::pair<int, TObjeto*>> escritos;
    escritos.reserve(objetos.size());
    int izquierda = 35000, arriba = 35000, derecha = 0, abajo = 0;
    // Every element gets its key, written or not, in panel order (references are written as
    // keys); done in the same walk so that each element's memory is visited once before its
    // record is written.
    std::int32_t clave = 0;
    for (std::size_t i = 0; i < objetos.size(); ++i) {
        TObjeto* o = objetos[i];
        if (i + kAdelanto < objetos.size())
            PedirMemoria(objetos[i + kAdelanto], kLineasRecorrido);
        o->IdPersistente = ++clave;
        // An element that belongs to another (a block's port) goes with that one only.
        if (!todos) {
            const TObjeto* contenedor = o->Contenedor();
            if (!(contenedor ? contenedor : o)->Seleccionado)
                continue;
        }
        escritos.emplace_back(static_cast<int>(GrupoDe(o)), o);
        izquierda = std::min(izquierda, o->Left());
        arriba = std::min(arriba, o->Top());
        derecha = std::max(derecha, o->Left() + o->Width());
        abajo = std::max(abajo, o->Top() + o->Height());
    }
    izquierda = StoreCoordinate(izquierda, zoom);
    arriba = StoreCoordinate(arriba, zoom);
    derecha = StoreCoordinate(derecha, zoom);
    abajo = StoreCoordinate(abajo, zoom);
    if (ox == kOrigenCentro && oy == kOrigenCentro) {
        ox = (izquierda + derecha) / 2;
        oy = (arriba + abajo) / 2;
    }
    stream.WriteInt32(static_cast<std::int32_t>(escritos.size()));
    stream.WriteInt32(ox);
    stream.WriteInt32(oy);
    stream.WriteInt32(ox - izquierda);
    stream.WriteInt32(derecha - ox);
    stream.WriteInt32(oy - arriba);
    stream.WriteInt32(abajo - oy);

    // Group by group, each in panel order: the elements are counted into their groups in one
    // pass (there are few groups), instead of one walk of the desk per group or a sort.
    int grupos = 0;
    for (const auto& [grupo, o] : escritos)
        grupos = std::max(grupos, grupo + 1);
    std::vector<std::size_t> desde(static_cast<std::size_t>(grupos) + 1, 0);
    for (const auto& [grupo, o] : escritos)
        ++desde[static_cast<std::size_t>(grupo) + 1];
    for (std::size_t g = 1; g < desde.size(); ++g)
        desde[g] += desde[g - 1];
    std::vector<TObjeto*> enOrden(escritos.size());
    for (const auto& [grupo, o] : escritos)
        enOrden[desde[static_cast<std::size_t>(grupo)]++] = o;
    // A stream in memory is first made as long as the records will about need (as much per
    // record as the last time, within bounds: a few large records must not make a large desk
    // ask for many times its memory), so that they are copied into place instead of growing it
    // field by field; what it had past them is kept, what was added and not written is cut.
    constexpr std::int64_t kMinimoPorRegistro = 32, kMaximoPorRegistro = 1024;
    static std::int64_t bytesPorRegistro = 256;
    auto* memoria = dynamic_cast<MemoryStream*>(&stream);
    const std::int64_t inicio = stream.Position();
    const std::int64_t tamano = memoria ? memoria->Size() : 0;
    const std::int64_t previsto = inicio + bytesPorRegistro * static_cast<std::int64_t>(enOrden.size());
    const bool crecido = memoria && previsto > tamano;
    if (crecido)
        memoria->SetSize(previsto);
    for (std::size_t i = 0; i < enOrden.size(); ++i) {
        if (i + kAdelanto < enOrden.size())
            PedirMemoria(enOrden[i + kAdelanto], kLineasRegistro);
        enOrden[i]->Guardar(stream);
    }
    if (memoria) {
        const std::int64_t fin = memoria->Position();
        if (crecido)
            memoria->SetSize(std::max(fin, tamano));
        if (!enOrden.empty())
            bytesPorRegistro = std::clamp<std::int64_t>((fin - inicio) / static_cast<std::int64_t>(enOrden.size()) + 16,
                                                        kMinimoPorRegistro, kMaximoPorRegistro);
    }
}

TFormatoProyecto::stResultado TFormatoProyecto::Leer(Stream& stream, std::int32_t x, std::int32_t y, bool pegar,
                                                     bool seleccionar, const std::function<void(int)>& progreso)
{
    TGestorCambios& cambios = desk_.Cambios();
    cambios.Reiniciar();
    // What the desk held before: a stream that is refused takes away everything it added.
    const std::vector<TObjeto*> antes = desk_.Objetos();
    // Elements are only added while a project is read: the ordinals the elements ask for as
    // they are drawn (a controller's index among all controllers, for each port it takes) are
    // counted on from the last one, not by a walk of the desk each.
    std::optional<TOrdinalesFijos> ordinales(std::in_place, desk_);
    // A project or an undo snapshot holds every element its links name; a paste, a drop or a
    // library object may name elements that were not copied (decided once the header is read).
    TGestorReferenciasPCS gestor(!pegar);
    std::vector<TObjeto*> leidos;
    // Where each element's record begins, and how many pending links the records up to it
    // registered, so that a link refused after the whole stream is read names its record.
    std::vector<std::pair<std::size_t, std::int64_t>> registros;
    // The elements read that name other elements' unique ids, under each id they name: a
    // renewed id is followed by those that name it only.
    std::map<std::pair<TClaseIdEnlace, std::int32_t>, std::vector<TObjeto*>> seguidores;
    std::vector<stIdUnico> seguidos;
    // The ids that must stay unique among the elements of their kind, as the desk holds them.
    std::map<TClaseIdEnlace, FlatSet<std::int32_t>> idsUnicos;
    for (TObjeto* o : antes)
        if (const stIdUnico id = o->IdUnico(); id.Clase != TClaseIdEnlace::Ninguna)
            idsUnicos[id.Clase].insert(id.Id);

    stResultado resultado;
    const auto rechazar = [&resultado, &stream](std::int64_t lugar, const std::string& texto, std::int64_t registro) {
        resultado.Completo = false;
        resultado.Lugar = lugar;
        resultado.Error = texto;
        resultado.Registro = NombreRegistro(stream, registro);
        resultado.InicioRegistro = resultado.Registro.empty() ? -1 : registro;
    };
    // Where the record being read begins; -1 outside every record.
    std::int64_t registro = -1;
    // Elements that the network redraw at the end draws whole are not drawn as they are read.
    // The background's drawing carries the pen and brush the last drawing left, so of each run
    // of them the last one still draws, before an element of another kind is made.
    TObjeto* sinDibujar = nullptr;
    auto dibujarPendiente = [&sinDibujar] {
        if (sinDibujar)
            sinDibujar->Recolocar();
        sinDibujar = nullptr;
    };
    // Volumes, engines and the like are drawn once, when every element is read, instead of at
    // each connection, cylinder or number they take on the way.
    TImagenesAplazadas imagenesAplazadas(desk_);
    try {
        const int zoom = desk_.ZoomActual();
        const stCabecera cabecera = LeerCabecera(stream);
        const std::int32_t numero = cabecera.Numero;
        // A library object holds the selected elements only, like a copy: its keys are the
        // elements' places on the desk it came from, and it may name elements left out of it.
        const bool copia = pegar || cabecera.EnCentro;
        if (copia)
            gestor = TGestorReferenciasPCS(false);
        // Pasted and dropped elements are pushed inwards so that they land whole in the drawing
        // area, by the extents about the origin (distances, which may be negative or reach past
        // the area: an element near an edge reaches past it by up to half its size; kept within
        // twice the area's size, so the offsets below stay small). A project or an undo snapshot
        // is read back where it was written, its origin (1, 1) on the point (1, 1): pushing the
        // network in would move every element each time the desk is read again. A library object
        // opened as a project keeps its layout: every element where it was when it was stored.
        std::int32_t dx = 0, dy = 0;
        if (pegar) {
            const std::int32_t h = desk_.RangoHorizontal(), v = desk_.RangoVertical();
            const auto extension = [zoom](std::int32_t guardada, std::int32_t rango) {
                return std::clamp(LoadCoordinate(guardada, zoom), -2 * rango, 2 * rango);
            };
            const std::int32_t eL = extension(cabecera.ExtIzquierda, h), eR = extension(cabecera.ExtDerecha, h);
            const std::int32_t eT = extension(cabecera.ExtArriba, v), eB = extension(cabecera.ExtAbajo, v);
            x = std::min(std::max(x, eL), h - eR);
            y = std::min(std::max(y, eT), v - eB);
            dx = x - LoadCoordinate(cabecera.OrigenX, zoom);
            dy = y - LoadCoordinate(cabecera.OrigenY, zoom);
        } else if (!cabecera.EnCentro) {
            dx = x - LoadCoordinate(cabecera.OrigenX, zoom);
            dy = y - LoadCoordinate(cabecera.OrigenY, zoom);
        }

        // The keys the records hold: each element has its own, and in a whole project they are
        // the positions 1 to the count.
        FlatSet<std::int32_t> claves;
        TGrupoStream grupoAnterior = TGrupoStream::Ninguno;
        resultado.Completo = true;
        for (std::int32_t i = 0; i < numero; ++i) {
            progreso(TruncL(static_cast<long double>(i) / numero * 100));
            const std::int64_t inicio = stream.Position();
            registro = inicio;
            const std::int16_t codigo = stream.ReadInt16();
            const stTipoObjeto* fila = BuscarTipoObjeto(codigo);
            if (!fila || fila->Genero != TGeneroCodigo::Elemento || !fila->FabricaLectura)
                throw stRechazo{inicio, LoadStr(32704)};
            // The writer stores the groups one after the other.
            if (fila->Grupo < grupoAnterior)
                throw stRechazo{inicio, LoadStr(32705), inicio};
            grupoAnterior = fila->Grupo;
            if (sinDibujar && sinDibujar->TipoObjeto != codigo)
                dibujarPendiente();
            TObjeto* o = LeerObjetoPorTipo(&desk_, stream, codigo, &gestor, leidos, dx, dy);
            if (!o)
                throw stRechazo{inicio, LoadStr(32704)};
            leidos.push_back(o);
            registros.emplace_back(gestor.ContarReferencias(), inicio);
            // The key follows the record head's code, version and number.
            if (o->IdPersistente < 1 || claves.contains(o->IdPersistente))
                throw stRechazo{inicio + kLugarClave, LoadStr(32706), inicio};
            if (!copia && o->IdPersistente > numero)
                throw stRechazo{inicio + kLugarClave, LoadStr(32711), inicio};
            claves.insert(o->IdPersistente);
            desk_.AnotarIdsEnlace(o);
            if (const stIdUnico id = o->IdUnico(); id.Clase != TClaseIdEnlace::Ninguna) {
                FlatSet<std::int32_t>& usados = idsUnicos[id.Clase];
                if (usados.contains(id.Id)) {
                    // Elements read before it that name the old id follow it.
                    o->RenovarIdUnico();
                    const std::int32_t nuevo = o->IdUnico().Id;
                    if (auto it = seguidores.find({id.Clase, id.Id}); it != seguidores.end()) {
                        const std::vector<TObjeto*> siguen = std::move(it->second);
                        seguidores.erase(it);
                        for (TObjeto* leido : siguen)
                            leido->SeguirIdRenovado(id.Clase, id.Id, nuevo);
                        std::vector<TObjeto*>& ahora = seguidores[{id.Clase, nuevo}];
                        ahora.insert(ahora.end(), siguen.begin(), siguen.end());
                    }
                    usados.insert(nuevo);
                } else {
                    usados.insert(id.Id);
                }
            }
            // An element placed by another (a connection on its volume) is not moved here.
            if (!o->Portador())
                o->SetBounds(o->Left() + dx, o->Top() + dy, o->Width(), o->Height());
            // The network redraw at the end draws an element whose picture it draws again as
            // selected; a pasted element is drawn selected when it takes its new number, the
            // drawing that selecting it would repeat.
            const bool redibujado = o->RedibujadoEnteroPorLaRed() || o->ImagenRedibujadaPorLaRed();
            if (seleccionar && (redibujado || pegar))
                o->Seleccionado = true;
            // A pasted element loses its number; one whose picture the network redraw draws
            // again takes it without being drawn now.
            if (pegar && redibujado)
                o->NumId = 0;
            else if (pegar)
                o->AsignarNumero(0);
            seguidos.clear();
            o->IdsSeguidos(seguidos);
            for (const stIdUnico& s : seguidos)
                seguidores[{s.Clase, s.Id}].push_back(o);
            if (seleccionar)
                o->AsignarSeleccionado(true);
            gestor.RegistrarObjeto(o->IdPersistente, o);
            if (o->RedibujadoEnteroPorLaRed())
                sinDibujar = o;
            registro = -1;
        }
        // Nothing follows the last record the count announces.
        if (stream.Position() != stream.Size())
            throw stRechazo{stream.Position(), LoadStr(32703)};
        if (numero == 0 && !cabecera.Iniciales)
            throw stRechazo{kLugarExtensiones, LoadStr(33527)};
    } catch (const stRechazo& r) {
        rechazar(r.Lugar, r.Texto, r.Registro);
    } catch (const Exception& e) {
        // Within a record once its type code is read.
        const bool enRegistro = registro >= 0 && registro + 2 <= stream.Size();
        rechazar(stream.Position(), QueSeEsperaba(e, stream, enRegistro), registro);
    } catch (const std::bad_alloc&) {
        // A file that asks for more memory than there is fails like any damaged file.
        rechazar(stream.Position(), LoadStr(33522), registro);
    } catch (const std::exception&) {
        rechazar(stream.Position(), LoadStr(33523), registro);
    }

    // Takes away every element the read added (those of its records and those they made, such
    // as the free ends of pipes), so that the desk is as it was before the read.
    const auto deshacer = [&] {
        sinDibujar = nullptr;
        cambios.Reiniciar();
        ordinales.reset();
        desk_.DescartarObjetosNuevos(antes);
        imagenesAplazadas.Terminar();
        progreso(0);
        desk_.ActualizarDibujo();
    };
    if (!resultado.Completo) {
        deshacer();
        return resultado;
    }
    if (pegar)
        DarNumerosPropiosLibres(desk_.Objetos(), leidos);
    dibujarPendiente();
    // The network redraw follows.
    imagenesAplazadas.TerminarAntesDelRedibujo();
    progreso(0);
    desk_.ActualizarDibujo();
    cambios.Aplicar();
    // Links are tied once every element exists; one that no valid stream holds refuses the
    // stream, naming the record that holds it.
    const std::size_t fallida = gestor.ResolverReferencias();
    std::int64_t lugarFallo = -1;
    if (fallida < gestor.ContarReferencias()) {
        const auto it = std::upper_bound(registros.begin(), registros.end(), fallida,
                                         [](std::size_t r, const auto& registro) { return r < registro.first; });
        lugarFallo = it == registros.end() ? stream.Size() : it->second;
    }
    for (std::size_t i = 0; i < leidos.size() && lugarFallo < 0; ++i)
        if (!leidos[i]->CompletarLectura())
            lugarFallo = registros[i].second;
    if (lugarFallo >= 0) {
        rechazar(lugarFallo, LoadStr(32707), lugarFallo);
        deshacer();
    } else if (!pegar) {
        PonerTubosTrasExtremosNuevos(desk_, antes.size(), leidos);
    }
    return resultado;
}
