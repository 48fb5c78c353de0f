/*
 * Positions ports on a block's edges, links inputs to their sources, and saves, reads and drags
 * those links. A stored port is a chain of sections, one per class level from TObjeto down to the
 * concrete class; the Guardar overrides write them in that order and the reading constructors
 * consume them in the same order, so both sides must change together. A block has to be read
 * before its ports and a source before the inputs it feeds, because a stored key is resolved while
 * the port is being built. One table of input and source pairs decides both which stored links are
 * accepted and which drags are registered.
 */
#include "model/Puerto.h"

#include <QRect>
#include <algorithm>

#include "model/ControlQuarix.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Tabla1D.h"
#include "model/DepositoBase.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/GestorReferencias.h"
#include "model/Motor.h"
#include "model/ReglasArrastre.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Canvas.h"
#include "platform/ControlPanel.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Zoom.h"

using namespace platform;

namespace {

// Shared by the port, direction and concrete sections, so raising it changes what all three write
// and what the first two accept.
constexpr std::int32_t kVersionPuerto = 1;
// Four edges of three slots, numbered from 0.
constexpr std::uint8_t kUltimaPosicion = 11;
constexpr TColor kColorConexion = MakeColor(0, 128, 0);

// The element read last with the key, or nullptr: from the reading's index when there is one
// (ports come after every other element, far from what they name).
TObjeto* UltimoLeido(const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor, std::int32_t clave)
{
    // With an index its answer is final: the list is not searched as well.
    if (gestor)
        return gestor->BuscarObjeto(clave);
    // Searched from the back, so if a key occurs twice the element read later wins.
    for (auto it = leidos.rbegin(); it != leidos.rend(); ++it)
        if ((*it)->IdPersistente == clave)
            return *it;
    return nullptr;
}

// The port stands in the desk's order where it stood when it was written: after its block and
// after the ports of the block written before it (keys are positions in that order).
void ColocarJuntoABloque(TPuerto* puerto, TControlQuarix* bloque)
{
    // Example: the block has key 10 and its list holds ports 11 and 13. For port 12 the anchor
    // moves from the block to 11, while 13 is passed over because it is not below 12, so the port
    // lands between them. The result does not depend on the order of the list, as the anchor only
    // moves to a higher key.
    TObjeto* ancla = bloque;
    for (TPuerto* p : bloque->Puertos)
        if (p->IdPersistente < puerto->IdPersistente && p->IdPersistente > ancla->IdPersistente)
            ancla = p;
    puerto->PlaceAfter(ancla);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// TPuerto

TPuerto::TPuerto(TDesk* desk, TControlQuarix* propietario, std::uint8_t posicion, std::int16_t tipo)
    : TObjeto(desk, 0, 0, tipo), Propietario(propietario), Posicion(posicion)
{
    FinalizarConstruccion();
    NumPuerto = Desk->ObtenerOrdinalObjeto(this);
    // A virtual call in a constructor reaches only the level being built, so this runs
    // TPuerto::Recolocar. The derived constructors call it again for their own part.
    Recolocar();
}

// Works in two modes. With gestor, an unknown version, a slot above 11 or a key that names no
// control block raises an error. Without it, the same data is tolerated: an unknown version leaves
// the defaults (slot 0, no block), and an unresolved key leaves the port without a block.
TPuerto::TPuerto(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos, std::int16_t tipo,
                 const TGestorReferenciasPCS* gestor)
    : TObjeto(desk, stream, tipo)
{
    FinalizarConstruccion();
    TControlQuarix* bloque = nullptr;
    try {
        const std::int32_t version = stream.ReadInt32();
        if (gestor && version != kVersionPuerto)
            throw EReadError(LoadStr(6604));
        if (version == kVersionPuerto) {
            Posicion = stream.ReadUInt8();
            const std::int32_t clave = stream.ReadInt32();
            if (gestor) {
                // Read from a stream, a port has a slot of its block and goes with that block,
                // which is written before it, whole project or copy.
                if (Posicion > kUltimaPosicion)
                    throw EReadError(LoadStr(32710));
                // The cast of a null pointer is null, so a key that is not found and a key of
                // another kind of element end in the same error.
                bloque = dynamic_cast<TControlQuarix*>(gestor->BuscarObjeto(clave));
                if (!bloque)
                    throw EReadError(LoadStr(32709));
            } else {
                bloque = dynamic_cast<TControlQuarix*>(UltimoLeido(leidos, gestor, clave));
            }
            NumPuerto = stream.ReadInt32();
        }
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    // A damaged slot falls back to the first one.
    if (Posicion > kUltimaPosicion)
        Posicion = 0;
    // Done only once the section has been read whole, so an error above leaves the block's list
    // untouched.
    if (bloque) {
        ColocarJuntoABloque(this, bloque);
        bloque->AnadirPuerto(this);
    }
}

// Also runs when a derived reading constructor throws, since the TPuerto part is complete by then;
// a port that fails in a later section is thus taken off its owner's list.
TPuerto::~TPuerto()
{
    if (Propietario)
        Propietario->QuitarPuerto(this);
}

void TPuerto::CalcularTamano()
{
    const int lado = ZoomSize(35, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

void TPuerto::CrearMenuContextual()
{
    // Inputs take the desk's port pop-up (disconnect), outputs its empty one.
    switch (GrupoStream(TipoObjeto)) {
    case TGrupoStream::PuertosEntrada: PopupMenu = Desk->MenuContextual(TMenuDesk::Puerto); break;
    case TGrupoStream::PuertosSalida: PopupMenu = Desk->MenuContextual(TMenuDesk::Vacio); break;
    default: PopupMenu = nullptr; break;
    }
}

TObjeto* TPuerto::Portador() const { return Propietario; }

void TPuerto::Recolocar()
{
    DibujarMarco();
    if (Propietario) {
        const int l = Propietario->Left(), t = Propietario->Top();
        const int w = Propietario->Width(), h = Propietario->Height();
        const int pw = Width(), ph = Height();
        // Each edge holds three slots: at a quarter, three quarters and a half of it.
        const int cuarto[3] = {1, 3, 2};
        // Slots 0 to 2 lie on the left edge, 3 to 5 on the right, 6 to 8 on top and 9 to 11 below.
        // Example: slot 7 gives edge 2 and k = 3. For a block at (100, 50), 80 wide and 60 high,
        // with a port of 35, x = 100 + 3 * 20 - 17 = 143 and y = 50 - 35 = 15, so the port sits
        // outside the block and touches its edge.
        const int lado = Posicion / 3, k = cuarto[Posicion % 3];
        int x = 0, y = 0;
        switch (lado) {
        case 0: x = l - pw; y = t + k * (h / 4) - ph / 2; break;
        case 1: x = l + w; y = t + k * (h / 4) - ph / 2; break;
        case 2: x = l + k * (w / 4) - pw / 2; y = t - ph; break;
        default: x = l + k * (w / 4) - pw / 2; y = t + h; break;
        }
        SetBounds(x, y, pw, ph);
    }
    if (Seleccionado)
        DibujarSeleccion();
}

// The fields after the version go in the order the reading constructor takes them: slot, block
// key, ordinal. A port without a block writes key 0.
void TPuerto::Guardar(Stream& stream)
{
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionPuerto);
    stream.WriteUInt8(Posicion);
    stream.WriteInt32(Propietario ? Propietario->IdPersistente : 0);
    stream.WriteInt32(NumPuerto);
}

void TPuerto::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    if (Propietario)
        referidos.push_back(Propietario);
}

void LeerSeccionPuerto(Stream& stream, int nombreClase)
{
    try {
        // The value is dropped, but its four bytes must be consumed or whatever is read next would
        // start in the wrong place.
        stream.ReadInt32();
    } catch (const Exception& e) {
        RaiseWithTrail(e, nombreClase);
    }
}

// Defined here and not in the header, so other source files can link only against the
// instantiations listed below.
template <class Direccion, std::int16_t Codigo, int NombreClase>
void TPuertoDe<Direccion, Codigo, NombreClase>::Guardar(Stream& stream)
{
    Direccion::Guardar(stream);
    stream.WriteInt32(kVersionPuerto);
}

// A new concrete port needs a line here with the same three arguments as its class in the header;
// without it the program does not link.
template class TPuertoDe<TPuertoEntrada, 49, 23483>;
template class TPuertoDe<TPuertoEntrada, 50, 23484>;
template class TPuertoDe<TPuertoEntrada, 51, 23485>;
template class TPuertoDe<TPuertoSalida, 52, 23486>;
template class TPuertoDe<TPuertoSalida, 53, 23487>;
template class TPuertoDe<TPuertoSalida, 54, 23488>;
template class TPuertoDe<TPuertoSalida, 56, 23489>;
template class TPuertoDe<TPuertoSalida, 57, 23490>;

// ---------------------------------------------------------------------------------------------
// TPuertoEntrada

TPuertoEntrada::TPuertoEntrada(TDesk* desk, TControlQuarix* propietario, std::uint8_t posicion, std::int16_t tipo)
    : TPuerto(desk, propietario, posicion, tipo)
{
    Recolocar();
}

// The key is read inside the try, so a read error carries the class's trail. An unsuitable source
// is an error with gestor and is silently dropped without it.
TPuertoEntrada::TPuertoEntrada(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos, std::int16_t tipo,
                               const TGestorReferenciasPCS* gestor)
    : TPuerto(desk, stream, leidos, tipo, gestor)
{
    std::int32_t clave = 0;
    TObjeto* fuente = nullptr;
    try {
        const std::int32_t version = stream.ReadInt32();
        if (gestor && version != kVersionPuerto)
            throw EReadError(LoadStr(6604));
        if (version == kVersionPuerto)
            clave = stream.ReadInt32();
        // Sources are written before input ports, so the source is among the elements read.
        // Read from a stream, the key names an element that may feed this input, or one left
        // out of a copy (the input stays unlinked then).
        if (gestor && clave != 0) {
            fuente = gestor->Enlace<TObjeto>(clave, LoadStr(32707));
            // The check works this early because it goes by the type code, which the base
            // constructor has already received.
            if (fuente && !AdmiteFuente(fuente))
                throw EReadError(LoadStr(32707));
        }
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    // Without a reading's index, an element that may not feed this input leaves it unlinked.
    if (!gestor && clave != 0)
        if (TObjeto* f = UltimoLeido(leidos, gestor, clave); f && AdmiteFuente(f))
            fuente = f;
    if (fuente)
        PuertoSalida = fuente;
}

void TPuertoEntrada::Recolocar()
{
    // The position comes first because the line starts at the port's centre.
    TPuerto::Recolocar();
    DibujarConexion();
}

void TPuertoEntrada::Guardar(Stream& stream)
{
    TPuerto::Guardar(stream);
    stream.WriteInt32(kVersionPuerto);
    // Key 0 stands for an unlinked input; the reading constructor looks up no source for it.
    stream.WriteInt32(PuertoSalida ? PuertoSalida->IdPersistente : 0);
}

void TPuertoEntrada::AsignarPuertoSalida(TObjeto* salida)
{
    if (salida == PuertoSalida)
        return;
    PuertoSalida = salida;
    Recolocar();
}

// Only compares addresses and never reads the element, so it can be called for one that is being
// destroyed.
TObjeto* TPuertoEntrada::BorrarPuertoSalida(TObjeto* elemento)
{
    if (PuertoSalida == elemento)
        PuertoSalida = nullptr;
    return elemento;
}

void TPuertoEntrada::DibujarConexion()
{
    if (!PuertoSalida)
        return;
    const QPoint desde(Left() + Width() / 2, Top() + Height() / 2);
    const QPoint hasta(PuertoSalida->Left() + PuertoSalida->Width() / 2,
                       PuertoSalida->Top() + PuertoSalida->Height() / 2);
    Canvas& fondo = Desk->LienzoFondo();
    fondo.Pen.Color = kColorConexion;
    fondo.Pen.Width = 2;
    fondo.MoveTo(desde.x(), desde.y());
    // The line bends once. From (10, 10) to (60, 40) it goes down to (10, 40) and then across.
    fondo.LineTo(desde.x(), hasta.y());
    fondo.LineTo(hasta.x(), hasta.y());
    // The background canvas is shared, so the pen goes back to width 1 for whatever is drawn next.
    fondo.Pen.Width = 1;
    // The source may lie left of or above the port, which would give a rectangle of negative size;
    // normalizing puts the corners in order. The margin of 2 covers the thickness of the pen.
    Desk->PanelElementos()->update(QRect(desde, hasta).normalized().adjusted(-2, -2, 2, 2));
}

void TPuertoEntrada::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    TPuerto::ObjetosReferidos(referidos);
    if (PuertoSalida)
        referidos.push_back(PuertoSalida);
}

// Answers the one pass that PasosRedibujo announces. Repositioning also redraws the link, so no
// separate call is needed.
void TPuertoEntrada::Redibujar(TPasoRedibujo paso)
{
    if (paso == TPasoRedibujo::PuertosEntrada)
        Recolocar();
}

// ---------------------------------------------------------------------------------------------
// TPuertoSalida

TPuertoSalida::TPuertoSalida(TDesk* desk, TControlQuarix* propietario, std::uint8_t posicion, std::int16_t tipo)
    : TPuerto(desk, propietario, posicion, tipo)
{
    Recolocar();
}

TPuertoSalida::TPuertoSalida(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos, std::int16_t tipo,
                             const TGestorReferenciasPCS* gestor)
    : TPuerto(desk, stream, leidos, tipo, gestor)
{
    LeerSeccionPuerto(stream, kNombreClase);
}

// Runs before ~TPuerto, so the links are dropped while the port is still in its block's list. The
// desk must outlive the port.
TPuertoSalida::~TPuertoSalida() { Desk->BorrarReferenciasObjeto(this); }

// On false both output arguments keep their old values, so the caller must test the result first.
// A port without a block also ends there, since each cast of null fails.
bool TPuertoSalida::ControlPropietario(TClaseControl& clase, std::int32_t& numero) const
{
    if (const auto* c = dynamic_cast<const TControlador*>(Propietario)) {
        clase = TClaseControl::Controlador;
        numero = c->NumControlador;
    } else if (const auto* t = dynamic_cast<const TTabla1D*>(Propietario)) {
        clase = TClaseControl::Tabla1D;
        numero = t->NumTabla;
    } else if (const auto* d = dynamic_cast<const TDecisor*>(Propietario)) {
        clase = TClaseControl::Decisor;
        numero = d->NumDecisor;
    } else {
        return false;
    }
    return true;
}

void TPuertoSalida::Guardar(Stream& stream)
{
    TPuerto::Guardar(stream);
    stream.WriteInt32(kVersionPuerto);
}

// ---------------------------------------------------------------------------------------------
// What may feed each input

bool EsSalidaDeControl(const TObjeto* o)
{
    // These are the same three classes the table below accepts for TPuertoEntradaControlador; a
    // new kind of control output has to be added in both places.
    return EsDeClase<TPuertoSalidaControlador>(o) || EsDeClase<TPuertoSalidaTabla1D>(o) ||
           EsDeClase<TPuertoSalidaDecisor>(o);
}

namespace {

using EsClase = bool (*)(const TObjeto*);

// The pairs of drop rule 9 in their order: an input (by its code, known while it is being
// read, and by its class) and a class that may feed it.
struct stParEntrada {
    std::int16_t Codigo;
    EsClase Entrada;
    EsClase Fuente;
};
// An input may have several rows, and one match is enough. A row added here takes effect for
// stored links and for drags in both directions.
const stParEntrada kParesEntrada[] = {
    {TPuertoEntradaObjetos::kTipo, EsDeClase<TPuertoEntradaObjetos>, EsDeClase<TEjecucion>},
    {TPuertoEntradaObjetos::kTipo, EsDeClase<TPuertoEntradaObjetos>, EsDeClase<TTubo>},
    {TPuertoEntradaObjetos::kTipo, EsDeClase<TPuertoEntradaObjetos>, EsDeClase<TDepositoBase>},
    {TPuertoEntradaObjetos::kTipo, EsDeClase<TPuertoEntradaObjetos>, EsDeClase<TMotor>},
    {TPuertoEntradaSensor::kTipo, EsDeClase<TPuertoEntradaSensor>, EsDeClase<TPuertoSalidaSensor>},
    {TPuertoEntradaControlador::kTipo, EsDeClase<TPuertoEntradaControlador>, EsDeClase<TPuertoSalidaControlador>},
    {TPuertoEntradaControlador::kTipo, EsDeClase<TPuertoEntradaControlador>, EsDeClase<TPuertoSalidaTabla1D>},
    {TPuertoEntradaControlador::kTipo, EsDeClase<TPuertoEntradaControlador>, EsDeClase<TPuertoSalidaDecisor>},
};

// The input port of a rule-9 pair and the other element, whichever was dragged.
std::pair<TPuertoEntrada*, TObjeto*> EntradaYFuente(TObjeto* s, TObjeto* t)
{
    // No input class appears as a source in the table, so at most one of the two is an input. If
    // neither were, the first member would be null; the two functions below use it unchecked and
    // rely on being called only for pairs their rule has matched.
    if (auto* e = dynamic_cast<TPuertoEntrada*>(s))
        return {e, t};
    return {dynamic_cast<TPuertoEntrada*>(t), s};
}

const char* AceptaEntrada(TObjeto* s, TObjeto* t)
{
    // An input holds a single source, so one that is already linked gives nullptr and must be
    // unlinked before it can be wired again.
    return EntradaYFuente(s, t).first->PuertoSalida ? nullptr : "ADD_UNION";
}

stResultadoSoltar SoltarEnEntrada(TObjeto* s, TObjeto* t, int, int)
{
    const auto [entrada, fuente] = EntradaYFuente(s, t);
    entrada->AsignarPuertoSalida(fuente);
    return {true, kPasoEnlazar};
}

// Adapts a port's constructor to the common reader signature. The stored code is ignored because T
// already fixes it, and the caller receives ownership of the new port.
template <class T>
TObjeto* LeerPuerto(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                    const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new T(desk, stream, leidos, gestor);
}

} // namespace

// Compares the type code instead of using p.Entrada: while a base constructor runs, the object is
// not yet of its concrete class, so a class test on it would fail.
bool TPuertoEntrada::AdmiteFuente(const TObjeto* fuente) const
{
    for (const stParEntrada& p : kParesEntrada)
        if (p.Codigo == TipoObjeto && p.Fuente(fuente))
            return true;
    return false;
}

void RegistrarPuertos()
{
    // Each concrete class needs its line here, including TPuertoSalidaObjetos, so that its code
    // can be read back.
    RegistrarClase(TPuertoEntradaObjetos::kTipo, nullptr, LeerPuerto<TPuertoEntradaObjetos>);
    RegistrarClase(TPuertoEntradaSensor::kTipo, nullptr, LeerPuerto<TPuertoEntradaSensor>);
    RegistrarClase(TPuertoEntradaControlador::kTipo, nullptr, LeerPuerto<TPuertoEntradaControlador>);
    RegistrarClase(TPuertoSalidaSensor::kTipo, nullptr, LeerPuerto<TPuertoSalidaSensor>);
    RegistrarClase(TPuertoSalidaControlador::kTipo, nullptr, LeerPuerto<TPuertoSalidaControlador>);
    RegistrarClase(TPuertoSalidaObjetos::kTipo, nullptr, LeerPuerto<TPuertoSalidaObjetos>);
    RegistrarClase(TPuertoSalidaTabla1D::kTipo, nullptr, LeerPuerto<TPuertoSalidaTabla1D>);
    RegistrarClase(TPuertoSalidaDecisor::kTipo, nullptr, LeerPuerto<TPuertoSalidaDecisor>);
    // Each pair with the input dragged onto its source, then the source onto the input.
    for (const stParEntrada& p : kParesEntrada) {
        // The class tests are tied to their place in the rule, first the dragged element and then
        // the target, so each pair is registered twice: eight pairs make sixteen rules.
        RegistrarReglaArrastre({9, p.Entrada, p.Fuente, AceptaEntrada, SoltarEnEntrada});
        RegistrarReglaArrastre({9, p.Fuente, p.Entrada, AceptaEntrada, SoltarEnEntrada});
    }
}
