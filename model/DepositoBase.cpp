/*
 * Keeps the connections attached to a volume, places them along its two sides, and saves and loads
 * its sensors. Main connections stand in uniones_, whose order sets their position from top to
 * bottom; secondary ones have a list of their own and are not placed here. Adding, removing or
 * moving a connection updates its list first and then calls Recolocar, which fits the height to
 * the fuller side. New connections come from a table of factories that must be registered by type
 * beforehand. The destructor detaches connections and compressors before the desk drops its
 * references.
 */
#include "model/DepositoBase.h"

#include <algorithm>
#include <map>

#include "model/Avisos.h"
#include "model/Compresor.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Zoom.h"
#include "model/Desk.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionDeposito = 4;

std::map<std::int16_t, FabricaUnionADeposito>& FabricasUniones()
{
    // Built on the first call, so a registration made during static initialisation finds the table
    // ready.
    static std::map<std::int16_t, FabricaUnionADeposito> fabricas;
    return fabricas;
}

// Moves the entry at desde so that it stands at index hasta afterwards.
void MoverEntrada(std::vector<TUnionADepositoBase*>& lista, std::size_t desde, std::size_t hasta)
{
    // The target index counts after the removal. In A B C D, moving 0 to 2 gives B C A D, and
    // moving 3 to 1 gives A D B C.
    TUnionADepositoBase* entrada = lista[desde];
    lista.erase(lista.begin() + static_cast<std::ptrdiff_t>(desde));
    lista.insert(lista.begin() + static_cast<std::ptrdiff_t>(hasta), entrada);
}

std::size_t IndiceDe(const std::vector<TUnionADepositoBase*>& lista, const TUnionADepositoBase* u)
{
    // Gives the list's size when the entry is absent, which the callers test for.
    return static_cast<std::size_t>(std::find(lista.begin(), lista.end(), u) - lista.begin());
}
}

// Registering an accepted type again replaces its factory; other types leave the table unchanged
// and return false.
bool RegistrarUnionADeposito(std::int16_t tipo, FabricaUnionADeposito fabrica)
{
    switch (tipo) {
    case 3: case 20: case 28: case 29: case 30: case 31: case 32: case 33: case 34: case 35: case 38:
        FabricasUniones()[tipo] = fabrica;
        return true;
    default:
        return false;
    }
}

bool ExisteUnionADeposito(std::int16_t tipo) { return FabricasUniones().count(tipo) > 0; }

TDepositoBase::TDepositoBase(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TObjeto(desk, x, y, tipo)
{
}

TDepositoBase::TDepositoBase(TDesk* desk, Stream& stream, std::int16_t tipo)
    : TObjeto(desk, stream, tipo)
{
    try {
        const std::int32_t version = stream.ReadInt32();
        // Checked before any field is read, because the version decides how many sensor bytes
        // follow.
        if (version < 1 || version > kVersionDeposito)
            throw Exception(LoadStr(6604));
        SensoresDefinidos = stream.ReadBool();
        Sensores = LeerSensores(stream, version);
        ObtenerResET = stream.ReadBool();
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
}

TDepositoBase::~TDepositoBase()
{
    // From here on Recolocar still sizes the volume and places its connections, but draws nothing.
    desmontando_ = true;
    // The secondary connections leave first: a connection redrawn after leaving its main
    // volume must not find this volume, half destroyed, as its secondary one.
    while (!unionesSecundarias_.empty()) {
        TUnionADepositoBase* u = unionesSecundarias_.back();
        if (u)
            u->AsignarDepositoSecundario(nullptr);
        // The call above may already have taken the entry out of the list. It is popped only if it
        // is still last, so that the loop always advances and no other connection is lost.
        if (!unionesSecundarias_.empty() && unionesSecundarias_.back() == u)
            unionesSecundarias_.pop_back();
    }
    while (!uniones_.empty()) {
        TUnionADepositoBase* u = uniones_.back();
        if (u)
            u->AsignarDepositoPrincipal(nullptr);
        if (!uniones_.empty() && uniones_.back() == u)
            uniones_.pop_back();
    }
    // Also while the desk is torn down: no compressor may be left naming this volume.
    while (!compresores_.empty()) {
        TCompresor* c = compresores_.back();
        // A size that has not changed means the compressor did not remove itself, so the entry is
        // dropped here to let the loop end.
        const std::size_t antes = compresores_.size();
        c->OlvidarDeposito(this);
        if (compresores_.size() == antes)
            compresores_.pop_back();
    }
    Compresor = nullptr;
    Desk->BorrarReferenciasObjeto(this);
}

stSensoresDepositoBase TDepositoBase::LeerSensores(Stream& stream, std::int32_t version)
{
    stSensoresDepositoBase s;
    switch (version) {
    case 1:
        // Version 1 stored only the flag, so the gain and time constant keep their defaults.
        s.Sensor[0].Activado = stream.ReadBool();
        break;
    case 2:
        s.Sensor[0] = LeerSensor(stream);
        break;
    case 3:
        s.Sensor[0] = LeerSensor(stream);
        // The read must stay even though its result is dropped, since the next field follows it in
        // the stream.
        LeerSensor(stream);  // the temperature sensor of this version is not kept
        break;
    default:
        for (stSensorDepositoBase& e : s.Sensor)
            e = LeerSensor(stream);
        break;
    }
    return s;
}

void TDepositoBase::EscribirSensores(Stream& stream, const stSensoresDepositoBase& sensores)
{
    for (const stSensorDepositoBase& e : sensores.Sensor)
        EscribirSensor(stream, e);
}

bool TDepositoBase::MoverUnionAIndice(TUnionADepositoBase* u, std::size_t indice)
{
    const std::size_t desde = IndiceDe(uniones_, u);
    if (desde >= uniones_.size())
        return false;
    // An index past the end means the last place: with 4 entries, 9 becomes 3. Only the order
    // changes; positions follow at the next Recolocar.
    MoverEntrada(uniones_, desde, std::min(indice, uniones_.size() - 1));
    return true;
}

void TDepositoBase::CalcularTamano()
{
    // Sets a square of 60 at the current zoom. Recolocar later keeps the width and may raise the
    // height.
    const int lado = ZoomSize(60, Zoom());
    SetBounds(Left(), Top(), lado, lado);
}

void TDepositoBase::Recolocar()
{
    const int w = Width();
    // Height needed for n connections on one side, multiplied before dividing to limit rounding.
    // With a width of 60, one connection needs 35 + 30 = 65 and three need 105 + 30 = 135.
    auto altura = [w](std::int32_t n) { return (n * w * 35) / 60 + w / 2; };
    int h = std::max({w, altura(ContarUnionesLado(TUnionADepositoBase::kLadoIzquierdo)),
                      altura(ContarUnionesLado(TUnionADepositoBase::kLadoDerecho))});
    if (h % 2 != 0)
        ++h;
    // Moves the top by half the change so that the volume stays centred: growing from 60 to 136
    // raises it by 38.
    SetBounds(Left(), Top() - (h - Height()) / 2, w, h);
    if (desmontando_) {
        ColocarUniones();
        return;
    }
    DibujarMarco();
    ColocarUniones();
    DibujarNumero();
    if (ObtenerResET)
        DibujarIconoResultados();
    if (Seleccionado)
        DibujarSeleccion();
}

bool TDepositoBase::AsignarNumero(std::int32_t numero)
{
    const bool resultado = TObjeto::AsignarNumero(numero);
    // Runs after the base call has dealt with the number, and whatever its result.
    for (TUnionADepositoBase* u : unionesSecundarias_)
        if (u)
            u->Recolocar();
    return resultado;
}

void TDepositoBase::Guardar(Stream& stream)
{
    TObjeto::Guardar(stream);
    stream.WriteInt32(kVersionDeposito);
    stream.WriteBool(SensoresDefinidos);
    EscribirSensores(stream, Sensores);
    stream.WriteBool(ObtenerResET);
}

void TDepositoBase::AgregarUnion(TUnionADepositoBase* u)
{
    // A connection that already names this volume is ignored, which keeps it from being listed
    // twice.
    if (!u || u->ObtenerDepositoPrincipal() == this)
        return;
    u->AsignarDepositoPrincipal(this);
    // Appended first, then moved ahead of the first entry with a larger key. Adding key 3 to 1, 3,
    // 3, 5 puts it at index 3; with no larger key it stays last.
    uniones_.push_back(u);
    // After every connection with an equal or smaller key.
    for (std::size_t i = 0; i + 1 < uniones_.size(); ++i)
        if (uniones_[i] && uniones_[i]->OrdenEnDeposito > u->OrdenEnDeposito) {
            MoverEntrada(uniones_, uniones_.size() - 1, i);
            break;
        }
    ColocarUniones();
    Recolocar();
}

void TDepositoBase::AgregarUnionSecundaria(TUnionADepositoBase* u)
{
    if (!u || u->ObtenerDepositoSecundario() == this)
        return;
    u->AsignarDepositoSecundario(this);
    unionesSecundarias_.push_back(u);
    Recolocar();
}

TUnionADepositoBase* TDepositoBase::CrearUnionADeposito(std::int16_t tipo, std::uint8_t lado, std::uint8_t ubicacion)
{
    const auto it = FabricasUniones().find(tipo);
    // A missing or null factory shows an error and gives null, so the caller must check the
    // result.
    if (it == FabricasUniones().end() || !it->second) {
        MostrarError(7501);
        return nullptr;
    }
    return it->second(Desk, TUnionADepositoBase::kOrdenAlFinal, ubicacion, lado, nullptr, this);
}

void TDepositoBase::QuitarUnion(TUnionADepositoBase* u)
{
    const std::size_t i = IndiceDe(uniones_, u);
    if (!u || i == uniones_.size()) {
        MostrarError(7502);
        return;
    }
    // Only the list entry goes; the connection's own pointer to its volume is not changed here.
    uniones_.erase(uniones_.begin() + static_cast<std::ptrdiff_t>(i));
    ColocarUniones();
    Recolocar();
}

void TDepositoBase::QuitarUnionSecundaria(TUnionADepositoBase* u)
{
    const std::size_t i = IndiceDe(unionesSecundarias_, u);
    if (!u || i == unionesSecundarias_.size()) {
        MostrarError(7502);
        return;
    }
    unionesSecundarias_.erase(unionesSecundarias_.begin() + static_cast<std::ptrdiff_t>(i));
    Recolocar();
}

bool TDepositoBase::MoverUnion(TUnionADepositoBase* u, std::int32_t x, std::int32_t y)
{
    if (!u || IndiceDe(uniones_, u) == uniones_.size()) {
        MostrarError(7502);
        return false;
    }
    std::uint8_t lado = u->Lado;
    bool cambiado = false;
    // A connection changes side only when dropped beyond the middle of the volume.
    if (u->Lado == TUnionADepositoBase::kLadoIzquierdo && x > Width() / 2) {
        lado = TUnionADepositoBase::kLadoDerecho;
        cambiado = true;
    } else if (u->Lado != TUnionADepositoBase::kLadoIzquierdo && x < Width() / 2) {
        lado = TUnionADepositoBase::kLadoIzquierdo;
        cambiado = true;
    }
    // One forward pass; the list is reordered as it goes.
    for (std::size_t i = 0; i < uniones_.size(); ++i) {
        TUnionADepositoBase* v = uniones_[i];
        if (!v || v == u)
            continue;
        // Centre of v measured from the top of the volume, the same frame as y.
        const std::int32_t c = v->Top() + v->Height() / 2 - Top();
        if (i == 0 && c > y) {
            // The drop lies above the first entry, so u goes to the front whichever side that
            // entry is on.
            MoverEntrada(uniones_, IndiceDe(uniones_, u), 0);
            cambiado = true;
        } else if (v->Lado == lado && c < y) {
            const std::size_t actual = IndiceDe(uniones_, u);
            // Puts u right behind v. If u stands at 3 and v at 1, it goes to 2; if u stands at 0
            // and v at 2, removing u shifts v to 1, so index 2 is again the place behind it.
            // Entries not yet visited keep their order.
            MoverEntrada(uniones_, actual, i < actual ? i + 1 : i);
            cambiado = true;
        }
    }
    // Must precede Recolocar, which counts and places the connections by their side.
    u->AsignarLado(lado);
    if (cambiado)
        Recolocar();
    return cambiado;
}

void TDepositoBase::ColocarUniones()
{
    for (TUnionADepositoBase* u : uniones_) {
        if (!u)
            continue;
        // The ordinal starts at 1 within the connection's own side, so each side fills from the
        // top independently.
        const std::int32_t k = ObtenerOrdinalUnion(u, true, false);
        // Slots are one connection width apart, starting a quarter of the volume's width down.
        // With a volume 60 wide and a connection 35 wide, the second one stands 35 + 15 = 50 below
        // the top.
        const int arriba = (k - 1) * u->Width() + Width() / 4 + Top();
        int izquierda = 0;
        if (u->Lado == TUnionADepositoBase::kLadoIzquierdo)
            izquierda = Left() - u->Width();
        else if (u->Lado == TUnionADepositoBase::kLadoDerecho)
            izquierda = Left() + Width();
        else
            MostrarError(7503);
        u->SetBounds(izquierda, arriba, u->Width(), u->Height());
    }
}

// Counts the matching entries up to and including u, so the first is 1. With sides left, right,
// left, the third entry is 2 by side and 3 with both filters off. A null or unlisted connection
// shows an error and gives 0.
std::int32_t TDepositoBase::ObtenerOrdinalUnion(const TUnionADepositoBase* u, bool porLado, bool porUbicacion) const
{
    std::int32_t cuenta = 0;
    if (u)
        for (const TUnionADepositoBase* e : uniones_) {
            if (!e)
                continue;
            if ((!porLado || e->Lado == u->Lado) && (!porUbicacion || e->Ubicacion == u->Ubicacion))
                ++cuenta;
            if (e == u)
                return cuenta;
        }
    MostrarError(7502);
    return 0;
}

TUnionADepositoBase* TDepositoBase::ObtenerUnion(std::int32_t indice) const
{
    if (indice < 0 || indice >= static_cast<std::int32_t>(uniones_.size())) {
        MostrarError(7504);
        return nullptr;
    }
    // The index covers null entries too, so a valid index can still give null, and ContarUniones,
    // which skips them, may be smaller than the range accepted here.
    return uniones_[static_cast<std::size_t>(indice)];
}

std::int32_t TDepositoBase::ContarUniones() const
{
    return static_cast<std::int32_t>(std::count_if(uniones_.begin(), uniones_.end(), [](auto* u) { return u; }));
}

std::int32_t TDepositoBase::ContarUnionesTipo(std::int16_t tipo) const
{
    return static_cast<std::int32_t>(
        std::count_if(uniones_.begin(), uniones_.end(), [tipo](auto* u) { return u && u->TipoObjeto == tipo; }));
}

std::int32_t TDepositoBase::ContarUnionesLado(std::uint8_t lado) const
{
    return static_cast<std::int32_t>(
        std::count_if(uniones_.begin(), uniones_.end(), [lado](auto* u) { return u && u->Lado == lado; }));
}

std::int32_t TDepositoBase::ContarUnionesUbicacion(std::uint8_t ubicacion) const
{
    return static_cast<std::int32_t>(std::count_if(uniones_.begin(), uniones_.end(),
                                                   [ubicacion](auto* u) { return u && u->Ubicacion == ubicacion; }));
}

void TDepositoBase::ObjetosReferidos(std::vector<const TObjeto*>& referidos) const
{
    // Entries are copied unfiltered, so null or repeated pointers reach the caller.
    referidos.insert(referidos.end(), uniones_.begin(), uniones_.end());
    referidos.insert(referidos.end(), unionesSecundarias_.begin(), unionesSecundarias_.end());
    referidos.insert(referidos.end(), compresores_.begin(), compresores_.end());
    if (Compresor)
        referidos.push_back(Compresor);
}

void TDepositoBase::RetirarCompresor(TCompresor* compresor)
{
    const auto it = std::find(compresores_.begin(), compresores_.end(), compresor);
    // An absent compressor is ignored without an error, unlike an absent connection in
    // QuitarUnion. The Compresor member is left as it is.
    if (it != compresores_.end())
        compresores_.erase(it);
}
