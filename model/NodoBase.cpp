/*
 * Keeps the list of pipes that end at a node and settles what becomes of them when the node is
 * deleted, emptied or dropped on another. Pipes attach themselves through AgregarTubo; moving or
 * detaching them goes through the pipe's own methods, so both sides stay in agreement. Since such
 * calls shorten the list while it is being walked, those loops run from the last position to the
 * first. The drag rule at the end either creates a pipe between two nodes or moves a free pipe
 * end.
 */
#include "model/NodoBase.h"

#include "model/TiposObjeto.h"
#include "model/ReglasArrastre.h"
#include "model/Avisos.h"
#include "model/Tubo.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/Zoom.h"
#include "model/Desk.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionNodoBase = 1;
}

TNodoBase::TNodoBase(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TObjeto(desk, x, y, tipo)
{
    FinalizarConstruccion();
}

TNodoBase::TNodoBase(TDesk* desk, Stream& stream, std::int16_t tipo)
    : TObjeto(desk, stream, tipo)
{
    FinalizarConstruccion();
    try {
        // The number must be consumed even though its value is not used, or the derived class
        // would take it for its own version.
        stream.ReadInt32();  // every version of this level has the same (empty) content
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
}

TNodoBase::~TNodoBase()
{
    // An undefined node is excluded because detaching would only put its pipes on yet another
    // undefined node.
    if (TipoObjeto != CodigoTipo::NodoIndefinido && Desk->EdicionEnCurso()) {
        DesacoplarTubos();
        return;
    }
    // Each pipe leaves its other node as it is destroyed; it is taken off this list first.
    while (!tubos_.empty()) {
        TTubo* tubo = tubos_.back();
        tubos_.pop_back();
        delete tubo;
    }
}

void TNodoBase::CalcularTamano()
{
    const int lado = ZoomSize(35, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

void TNodoBase::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::NodoBase); }

void TNodoBase::TomarTamano()
{
    // The centre is taken before resizing because CalcularTamano keeps the top left corner. With
    // Left 100 and a side growing from 35 to 70, the centre stays at 100 + 17 = 117 instead of
    // drifting to 135.
    const int cx = Left() + Width() / 2, cy = Top() + Height() / 2;
    CalcularTamano();
    CentrarEnPunto(cx, cy);
}

void TNodoBase::Recolocar()
{
    TomarTamano();
    DibujarMarco();
    DibujarNumero();
    if (Seleccionado)
        DibujarSeleccion();
}

void TNodoBase::Guardar(Stream& stream)
{
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionNodoBase);
}

bool TNodoBase::AgregarTubo(TTubo* tubo)
{
    // With MaxTubos at 1 the first pipe passes, since 1 > 1 is false, and the second is refused.
    // The default of 0 refuses every pipe until the node kind sets its limit. A null pipe adds
    // nothing and only tests whether there is room.
    if (ContarTubos() + 1 > MaxTubos) {
        MostrarError(7001);
        return false;
    }
    if (tubo)
        tubos_.push_back(tubo);
    return true;
}

void TNodoBase::QuitarTubo(TTubo* tubo)
{
    for (auto it = tubos_.begin(); it != tubos_.end(); ++it)
        if (*it == tubo) {
            // Erasing invalidates the iterator, so the search must end here.
            tubos_.erase(it);
            return;
        }
}

bool TNodoBase::EstaCompleto() const { return ContarTubos() >= MaxTubos; }

std::int32_t TNodoBase::ContarTubos() const { return static_cast<std::int32_t>(tubos_.size()); }

TTubo* TNodoBase::ObtenerTubo(std::int32_t posicion) const
{
    if (posicion < 0 || posicion >= ContarTubos()) {
        MostrarError(7003);
        return nullptr;
    }
    return tubos_[static_cast<std::size_t>(posicion)];
}

std::int32_t TNodoBase::ContarTubosSinNumerar() const
{
    // A NumId of 0 marks a pipe that has not been given a number yet.
    std::int32_t cuenta = 0;
    for (const TTubo* tubo : tubos_)
        if (tubo->NumId == 0)
            ++cuenta;
    return cuenta;
}

void TNodoBase::TransferirTubos(TNodoBase* destino)
{
    // CambiarNodo can shorten the list, which is why the position is checked against the count
    // again at each step.
    if (!destino || destino == this)
        return;
    // A refused pipe stays at its place; a moved one leaves from the end of the list.
    for (std::int32_t n = ContarTubos() - 1; n >= 0; --n)
        if (n < ContarTubos())
            tubos_[static_cast<std::size_t>(n)]->CambiarNodo(this, destino);
}

void TNodoBase::DesacoplarTubos()
{
    // Removing the last entry leaves the positions of the others unchanged, so n stays right for
    // each pipe. Three pipes are detached as 2, 1, 0, and n also sets the offset of each new node.
    for (std::int32_t n = ContarTubos() - 1; n >= 0; --n) {
        TTubo* tubo = tubos_[static_cast<std::size_t>(n)];
        tubo->DesacoplarNodo(this, n);
        QuitarTubo(tubo);
    }
}

void TNodoBase::DestruirTubosDesde(std::int32_t desde)
{
    // A negative position counts as 0 and destroys all pipes. With four pipes and desde 2,
    // positions 3 and 2 go; a desde at or above the count destroys none.
    if (desde < 0)
        desde = 0;
    while (ContarTubos() > desde) {
        TTubo* tubo = tubos_.back();
        tubos_.pop_back();
        delete tubo;
    }
}

std::int32_t TNodoBase::CodigoConOrdinal(const std::string& prefijo, std::int32_t suma, const char* formato) const
{
    return CodigoDeOrdinal(prefijo, Desk->ObtenerOrdinalObjeto(this) + suma, formato);
}

std::int32_t TNodoBase::CodigoDeOrdinal(const std::string& prefijo, std::int32_t ordinal, const char* formato)
{
    // Prefix and number are joined as text, not added: prefix "5" with ordinal 12 gives 512.
    return StrToInt(prefijo + FormatFloat(formato, ordinal));
}

void TNodoBase::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    referidos.insert(referidos.end(), tubos_.begin(), tubos_.end());
}

namespace {

// A node dropped on another: a pipe from the dragged node to the target, or, for the undefined
// node at a free pipe end, that end moved to the target.
bool MueveExtremoLibre(const TNodoBase* s, const TNodoBase* t)
{
    // The dragged node must be undefined and full, so that it really holds a pipe end, and the
    // target must be a defined node with room left.
    return s->EstaCompleto() && s->TipoObjeto == CodigoTipo::NodoIndefinido && !t->EstaCompleto() &&
           t->TipoObjeto != CodigoTipo::NodoIndefinido;
}

const char* AceptaNodoEnNodo(TObjeto* s, TObjeto* t)
{
    // The casts rely on the registered rule, which admits only TNodoBase elements on both sides.
    auto* ns = static_cast<TNodoBase*>(s);
    auto* nt = static_cast<TNodoBase*>(t);
    if (nt->EstaCompleto() || (ns->EstaCompleto() && !MueveExtremoLibre(ns, nt)))
        return nullptr;
    return ns->TipoObjeto == CodigoTipo::NodoIndefinido ? "ASIGNAR_INDEF" : "CREAR_TUBO";
}

stResultadoSoltar SoltarNodoEnNodo(TObjeto* s, TObjeto* t, int, int)
{
    auto* ns = static_cast<TNodoBase*>(s);
    auto* nt = static_cast<TNodoBase*>(t);
    if (MueveExtremoLibre(ns, nt)) {
        // The emptied node goes when its drag ends.
        ns->TransferirTubos(nt);
        // Hiding the node is what marks it for removal, through RetirarTrasArrastre; it is not
        // deleted here because its drag is still under way.
        ns->SetVisible(false);
        ns->Desk->ActualizarDibujo();
        return {true, 315, true};
    }
    auto* tubo = new TTubo(ns->Desk, 0, 0, ns, nt);
    tubo->Recolocar();
    return {true, 316};
}

} // namespace

void RegistrarReglasNodoBase()
{
    RegistrarReglaArrastre({2, EsDeClase<TNodoBase>, EsDeClase<TNodoBase>, AceptaNodoEnNodo, SoltarNodoEnNodo});
}
