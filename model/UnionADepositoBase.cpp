/*
 * Keeps a connection attached to its main volume and, optionally, to a secondary one, and handles
 * its drawing, storage and mouse drops. Each link is held on both sides: the setters store the
 * pointer before telling the volume, so the volume's call back finds nothing to do. A connection
 * with a secondary volume takes no pipes (MaxTubos 0), otherwise one. While construyendo_ is set,
 * Recolocar and AjustarAlZoom do nothing, so volumes may be told of a half-built connection. The
 * drag rule at the end chooses between moving, attaching and asking for the owner.
 */
#include "model/UnionADepositoBase.h"

#include <cmath>

#include "model/Avisos.h"
#include "model/DepositoBase.h"
#include "model/DibujoEnlaces.h"
#include "model/GestorReferencias.h"
#include "model/ReglasArrastre.h"
#include "model/LecturaEscritura.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/Zoom.h"
#include "model/Desk.h"
#include "platform/ControlPanel.h"

using namespace platform;

namespace {
// Written by Guardar and the highest version the reading constructor accepts; a new field needs a
// higher number and its own version test there.
constexpr std::int32_t kVersionUnion = 4;
constexpr TColor kColorAdmision = MakeColor(0, 255, 255);
constexpr TColor kColorEscape = MakeColor(255, 200, 200);

// The results requests of version 4 on, one byte each.
template <class Campos, class Union>
void CamposResultados(Campos&& c, Union& u)
{
    // One list serves reading and writing, so its order is the stored order.
    c(u.ResMedios.Obtener, u.ResMedios.CoefDescargaEntrada, u.ResMedios.CoefDescargaSalida, u.ResInstant.Obtener,
      u.ResInstant.CoefDescargaEntrada, u.ResInstant.CoefDescargaSalida, u.ResMediosEntreDepositos.Obtener,
      u.ResMediosEntreDepositos.GastoMasico, u.ResInstantEntreDepositos.Obtener,
      u.ResInstantEntreDepositos.GastoMasico);
}

// The last element read with the key, when it is a volume (an element of another class under
// the key gives none). Keys start at 1, so 0 finds nothing.
TDepositoBase* BuscarDeposito(const std::vector<TObjeto*>& leidos, std::int32_t clave)
{
    // The search runs backwards, so with a repeated key the latest element wins, and the first
    // match ends it even when it is not a volume.
    for (auto it = leidos.rbegin(); it != leidos.rend(); ++it)
        if (*it && (*it)->IdPersistente == clave)
            return dynamic_cast<TDepositoBase*>(*it);
    return nullptr;
}

}

TUnionADepositoBase::TUnionADepositoBase(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion,
                                         std::uint8_t lado, TDepositoBase* secundario, TDepositoBase* principal,
                                         std::int16_t tipo)
    : TNodoBase(desk, 0, 0, tipo)
{
    // The node level finished construction with its own size and menu.
    CalcularTamano();
    CrearMenuContextual();
    MaxTubos = 1;
    // Side, location, order and colour are set before the volumes are told, so they receive a
    // connection whose data are complete.
    Lado = lado;
    Ubicacion = ubicacion;
    OrdenEnDeposito = orden;
    AsignarColorUbicacion(Ubicacion);
    if (principal)
        principal->AgregarUnion(this);
    if (secundario)
        secundario->AgregarUnionSecundaria(this);
    IdTipo = Desk->ObtenerNuevoIdTipo();
    // From here on Recolocar works; until now any call from a volume returned at once.
    construyendo_ = false;
}

TUnionADepositoBase::TUnionADepositoBase(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                                         std::int16_t tipo, const TGestorReferenciasPCS* gestor)
    : TNodoBase(desk, stream, tipo)
{
    // Size, menu and pipe limit are not in this class's section of the stream, so they are set
    // here as for a new connection.
    CalcularTamano();
    CrearMenuContextual();
    MaxTubos = 1;
    try {
        const std::int32_t version = stream.ReadInt32();
        if (version < 1 || version > kVersionUnion)
            throw Exception(LoadStr(6604));
        Lado = stream.ReadUInt8();
        Ubicacion = stream.ReadUInt8();
        const std::int32_t clavePrincipal = stream.ReadInt32();
        // The secondary volume came with version 3. Key 0 means no volume, which is also what
        // Guardar writes for an empty link.
        const std::int32_t claveSecundario = version >= 3 ? stream.ReadInt32() : 0;
        IdTipo = stream.ReadInt32();
        // Version 1 has no stored order, so the connection asks for the end of its volume's list.
        OrdenEnDeposito = version >= 2 ? stream.ReadInt32() : kOrdenAlFinal;
        // Before version 4 each results record held one variables byte, now dropped.
        TLectorCampos leer(stream);
        if (version >= 4)
            CamposResultados(leer, *this);
        else
            leer(ResMedios.Obtener, stRelleno{1}, ResInstant.Obtener, stRelleno{1});
        TDepositoBase* principal = nullptr;
        TDepositoBase* secundario = nullptr;
        // With a gestor, bad data stop the read with an exception; without one, they are repaired
        // or the link is dropped, and reading goes on.
        if (gestor) {
            // Read from a stream: a side or location the format does not have, a volume key
            // that names something else, the same volume twice or a volume that does not take
            // the connection refuse the stream; all is checked before the connection is
            // attached, so that a refusal leaves no volume holding it.
            if (Lado != kLadoDerecho && Lado != kLadoIzquierdo)
                throw EReadError(LoadStr(7503));
            if (Ubicacion > kUbicacionEscape)
                throw EReadError(LoadStr(7503));
            const std::string esperado = LoadStr(32707);
            principal = gestor->Enlace<TDepositoBase>(clavePrincipal, esperado);
            secundario = gestor->Enlace<TDepositoBase>(claveSecundario, esperado);
            // Having no main volume is accepted here: the test applies to one that was found, and
            // the connection then shows the warning badge.
            if ((principal && (principal == secundario || !principal->EsUnionPermitida(this))))
                throw EReadError(esperado);
        } else {
            // A corrupt side is told once, here, and the connection goes to the left border, so
            // that later layouts do not repeat the message.
            if (Lado != kLadoDerecho && Lado != kLadoIzquierdo) {
                MostrarError(7503);
                Lado = kLadoIzquierdo;
            }
            // A volume that does not take this kind of connection is not attached to.
            principal = BuscarDeposito(leidos, clavePrincipal);
            if (principal && !principal->EsUnionPermitida(this))
                principal = nullptr;
            secundario = BuscarDeposito(leidos, claveSecundario);
        }
        // The volumes are told last, once both links have been resolved, the main one first.
        if (principal)
            principal->AgregarUnion(this);
        if (secundario) {
            secundario->AgregarUnionSecundaria(this);
            // Same limit as in AsignarDepositoSecundario: a connection between two volumes has no
            // place for a pipe.
            MaxTubos = 0;
        }
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    // The colour is not stored but derived from the location, so it has to follow the read.
    AsignarColorUbicacion(Ubicacion);
    construyendo_ = false;
}

TUnionADepositoBase::~TUnionADepositoBase()
{
    if (TDepositoBase* principal = depositoPrincipal_) {
        // The pointer is emptied before the volume is told, so while the volume drops the
        // connection, this side no longer names it. The local copy keeps the address for the call.
        depositoPrincipal_ = nullptr;
        principal->QuitarUnion(this);
    }
    if (TDepositoBase* secundario = depositoSecundario_) {
        depositoSecundario_ = nullptr;
        secundario->QuitarUnionSecundaria(this);
    }
}

void TUnionADepositoBase::CalcularTamano()
{
    const int lado = ZoomSize(35, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

// The desk has no connection pop-up menu (mnuUnionADepositoBase) yet.
void TUnionADepositoBase::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::UnionADepositoBase); }

void TUnionADepositoBase::Redibujar(TPasoRedibujo paso)
{
    // The line to the secondary volume and the connection itself belong to different drawing
    // passes; other passes are ignored.
    if (paso == TPasoRedibujo::ConexionesSecundarias)
        DibujarConexionSecundaria();
    else if (paso == TPasoRedibujo::Uniones)
        Recolocar();
}

void TUnionADepositoBase::AjustarAlZoom()
{
    // The size was already set in the constructor, so a zoom adjustment during construction is
    // skipped.
    if (!construyendo_)
        TomarTamano();
}

TObjeto* TUnionADepositoBase::Portador() const { return depositoPrincipal_; }

void TUnionADepositoBase::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    // The node level adds its own references first; the two volumes follow, and an empty link adds
    // nothing.
    TNodoBase::ObjetosReferidos(referidos);
    for (const TObjeto* d : {static_cast<const TObjeto*>(depositoPrincipal_), static_cast<const TObjeto*>(depositoSecundario_)})
        if (d)
            referidos.push_back(d);
}

void TUnionADepositoBase::Recolocar()
{
    if (construyendo_)
        return;
    TNodoBase::Recolocar();
    if (ResInstant.Obtener || ResMedios.Obtener || ResMediosEntreDepositos.Obtener || ResInstantEntreDepositos.Obtener)
        DibujarIconoResultados();
    // A loose connection is marked as incomplete. The secondary volume has no part in this, since
    // it is optional.
    if (!depositoPrincipal_)
        DibujarIconoAviso();
    // The arrow also needs a main volume, which DibujarFlechaConexion checks itself, so a loose
    // connection with a secondary volume gets its icon without an arrow.
    if (depositoSecundario_) {
        DibujarIconoSecundario();
        DibujarFlechaConexion();
    }
}

void TUnionADepositoBase::Guardar(Stream& stream)
{
    // The stored order is refreshed from the volume's current list first, otherwise the file would
    // keep the position from an earlier save or read.
    NumerarEnDeposito();
    TNodoBase::Guardar(stream);
    stream.WriteInt32(kVersionUnion);
    stream.WriteUInt8(Lado);
    stream.WriteUInt8(Ubicacion);
    // Volumes are stored by persistent key, not by pointer; 0 stands for none.
    stream.WriteInt32(depositoPrincipal_ ? depositoPrincipal_->IdPersistente : 0);
    stream.WriteInt32(depositoSecundario_ ? depositoSecundario_->IdPersistente : 0);
    stream.WriteInt32(IdTipo);
    stream.WriteInt32(OrdenEnDeposito);
    CamposResultados(TEscritorCampos(stream), *this);
}

std::int32_t TUnionADepositoBase::CodigoContorno(std::uint8_t ubicacion, std::int32_t numDeposito,
                                                 std::int32_t ordinal)
{
    // The code is built as text from a leading digit and the numbers, then converted. Plenum 5
    // gives "8" and "05", so 805; cylinder 3 with ordinal 2 gives 232 on the intake side and 332
    // on the exhaust side. An unknown location shows message 7506 and gives 0.
    switch (ubicacion) {
    case kUbicacionDeposito: return StrToInt("8" + FormatFloat("00", numDeposito));
    case kUbicacionAdmision: return StrToInt("2" + IntToStr(numDeposito) + IntToStr(ordinal));
    case kUbicacionEscape: return StrToInt("3" + IntToStr(numDeposito) + IntToStr(ordinal));
    default: MostrarError(7506); return 0;
    }
}

std::int32_t TUnionADepositoBase::ObtenerCodigoContorno()
{
    if (!depositoPrincipal_) {
        MostrarError(7505);
        return 0;
    }
    // The ordinal is asked for on the intake and exhaust sides; for the others it stays 0, and the
    // plenum code does not use it.
    const std::int32_t ordinal = Ubicacion == kUbicacionAdmision || Ubicacion == kUbicacionEscape
                                     ? depositoPrincipal_->ObtenerOrdinalUnion(this, false, true)
                                     : 0;
    return CodigoContorno(Ubicacion, depositoPrincipal_->NumId, ordinal);
}

void TUnionADepositoBase::DibujarIconoSecundario()
{
    if (!depositoSecundario_)
        return;
    const long double b = static_cast<long double>(Zoom()) * 17 * 0.01L;
    // The icon sits at the bottom left and grows with the zoom. With Zoom() 100 and a height of
    // 35, b is 17, so it spans 2 to 20 across and 13 to 31 down.
    const int izquierda = 2, arriba = TruncL(Height() - 4 - b - 1), derecha = TruncL(b + 2 + 1), abajo = Height() - 4;
    Canvas& canvas = Lienzo();
    canvas.StretchDraw(izquierda, arriba, derecha, abajo, LoadBitmapResource(depositoSecundario_->ObtenerNombreTipo()),
                       true);
    canvas.Font.Name = "Garamond";
    const std::string texto = FormatFloat("0", depositoSecundario_->NumId);
    const int ancho = canvas.TextWidth(texto);
    // The number is aligned to the icon's right edge: with the edge at 20 and a text 12 wide it
    // starts at 8. A text as wide as the connection or wider is left out.
    if (ancho < Width())
        canvas.TextOut(derecha - ancho, arriba, texto);
    Invalidate();
}

void TUnionADepositoBase::AsignarDepositoPrincipal(TDepositoBase* deposito)
{
    // This test ends the mutual calls: the volume may hand itself back while it takes the
    // connection, and nothing is done twice.
    if (deposito == depositoPrincipal_)
        return;
    // The old volume lets go and is laid out again without this connection before the new one is
    // stored.
    if (TDepositoBase* anterior = depositoPrincipal_) {
        anterior->QuitarUnion(this);
        anterior->Recolocar();
    }
    depositoPrincipal_ = deposito;
    if (deposito) {
        deposito->AgregarUnion(this);  // returns at once: the main volume already is deposito
        deposito->Recolocar();
    } else {
        // A detached connection moves 5 pixels down and 5 outwards, to the right from the right
        // border and to the left from the left one, so it visibly leaves the volume.
        const int dx = Lado == kLadoDerecho ? 5 : Lado == kLadoIzquierdo ? -5 : 0;
        SetBounds(Left() + dx, Top() + 5, Width(), Height());
    }
    Recolocar();
}

void TUnionADepositoBase::AsignarDepositoSecundario(TDepositoBase* deposito)
{
    if (deposito == depositoSecundario_)
        return;
    if (depositoSecundario_)
        depositoSecundario_->QuitarUnionSecundaria(this);
    depositoSecundario_ = deposito;
    if (deposito) {
        deposito->AgregarUnionSecundaria(this);  // returns at once, as above
        // The pipes are released before the limit drops to 0, so none stays coupled to a
        // connection that may hold none.
        DesacoplarTubos();
        MaxTubos = 0;
    } else {
        MaxTubos = 1;
    }
    Recolocar();
}

void TUnionADepositoBase::AsignarLado(std::uint8_t lado)
{
    if (lado == Lado)
        return;
    Lado = lado;
    // The volume lays out its connections, so it is the one to redraw. Without a main volume the
    // side is just stored.
    if (depositoPrincipal_)
        depositoPrincipal_->Recolocar();
}

void TUnionADepositoBase::AsignarUbicacion(std::uint8_t ubicacion)
{
    if (ubicacion == Ubicacion)
        return;
    Ubicacion = ubicacion;
    // The fill colour must change before Recolocar, which draws with it.
    AsignarColorUbicacion(ubicacion);
    Recolocar();
}

void TUnionADepositoBase::AsignarColorUbicacion(std::uint8_t ubicacion)
{
    switch (ubicacion) {
    case kUbicacionDeposito: ColorRelleno = kColorRellenoDefecto; break;
    case kUbicacionAdmision: ColorRelleno = kColorAdmision; break;
    case kUbicacionEscape: ColorRelleno = kColorEscape; break;
    // An unknown location keeps the previous colour.
    default: MostrarError(7506); break;
    }
}

void TUnionADepositoBase::NumerarEnDeposito()
{
    // Without a main volume the last known order is kept.
    if (depositoPrincipal_)
        OrdenEnDeposito = depositoPrincipal_->ObtenerOrdinalUnion(this, false, false);
}

void TUnionADepositoBase::DibujarConexionSecundaria()
{
    if (depositoSecundario_)
        DibujarLineaGris(*this, *depositoSecundario_);
}

void TUnionADepositoBase::DibujarFlechaConexion()
{
    if (depositoPrincipal_)
        DibujarFlechaDesde(*this, *depositoPrincipal_);
}

namespace {

// A connection dropped on a volume: moved along its own volume's border, attached to the
// volume when it has none, or, when it belongs to another volume, handed to the owner dialog,
// which moves it or joins the two volumes.
const char* AceptaUnionEnDeposito(TObjeto* s, TObjeto* t)
{
    // The casts rely on the rule registered below, whose class tests let through just a connection
    // as the source and a volume as the target.
    auto* u = static_cast<TUnionADepositoBase*>(s);
    auto* d = static_cast<TDepositoBase*>(t);
    // A null result refuses the drop; otherwise the text tells a move along the connection's own
    // volume from an attachment to another one.
    if (!d->EsUnionPermitida(u))
        return nullptr;
    return u->ObtenerDepositoPrincipal() == d ? "MOVER_UNION" : "ADD_UNION";
}

stResultadoSoltar SoltarUnionEnDeposito(TObjeto* s, TObjeto* t, int x, int y)
{
    auto* u = static_cast<TUnionADepositoBase*>(s);
    auto* d = static_cast<TDepositoBase*>(t);
    // An empty result means that nothing changed, so each failed branch returns before the desk is
    // redrawn.
    if (u->ObtenerDepositoPrincipal() == d) {
        if (!d->MoverUnion(u, x, y))
            return {};
    } else if (u->ObtenerDepositoPrincipal()) {
        if (!d->Desk->PedirDuenoUnion(u, d))
            return {};
    } else {
        // A cylinder asks the connection's location first; cancelled, nothing changed.
        d->AgregarUnion(u);
        // AgregarUnion returns no verdict, so success is read from the connection itself: its main
        // volume must now be this one.
        if (u->ObtenerDepositoPrincipal() != d)
            return {};
    }
    d->Desk->ActualizarDibujo();
    return {true, 387};
}

} // namespace

void RegistrarReglasUnionADeposito()
{
    RegistrarReglaArrastre({3, EsDeClase<TUnionADepositoBase>, EsDeClase<TDepositoBase>, AceptaUnionEnDeposito,
                            SoltarUnionEnDeposito});
}
