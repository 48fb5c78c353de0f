/*
 * Stores, restores and shows the data of the fixed-volume plenums, with the plain plenum as the
 * simplest of them. Construction runs the base first, then FinalizarConstruccion, the binding of
 * the volume's study variable and, from a stream, LeerSeccion; the plain plenum lays itself out
 * last, once the result flags are known. Guardar writes the newest layout, while LeerSeccion
 * accepts versions 1 to 6 and fills what an old one lacks with defaults.
 */
#include "model/DepositoVolCte.h"

#include "model/FilasComposicion.h"
#include "model/Desk.h"
#include "model/LecturaEscritura.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
// Written by Guardar and the highest version LeerSeccion accepts; a change to the stored layout
// needs a higher number and its own branch in the reader.
constexpr std::int32_t kVersionDepositoVolCteBase = 6;
constexpr std::int32_t kVersionDepositoVolCte = 1;
constexpr int kNombreTipoDepositoVolCte = 116;

// Connection kinds that a plain plenum refuses: port, turbine stator, turbine rotor.
bool EsUnionDeTurbinaOLumbrera(std::int16_t tipo) { return tipo == 29 || tipo == 34 || tipo == 35; }

// The stored request flags, one byte each, in order.
template <class Campos, class Res>
void CamposResInstant(Campos&& c, Res& r)
{
    // One list serves both the reader and the writer, so their order cannot differ; changing it
    // changes the stored format.
    c(r.Presion, r.Temperatura, r.Volumen, r.Masa, r.FraccionMasicaEspecies, r.RelacionCalores);
}

template <class Campos, class Res>
void CamposResMedios(Campos&& c, Res& r)
{
    // Temperature comes before pressure here, the reverse of the instantaneous block.
    c(r.Temperatura, r.Presion, r.FraccionMasicaEspecies);
}
}

stResInstantDeposito LeerResInstantDeposito(Stream& stream)
{
    stResInstantDeposito r;
    CamposResInstant(TLectorCampos(stream), r);
    return r;
}

stResInstantDeposito LeerResInstantDepositoAntiguo(Stream& stream, int bytes)
{
    // The whole block is consumed, even the bytes not used, so the stream stands at the next
    // field. bytes must be at least 6, since b[5] is read.
    const auto b = LeerBytes(stream, static_cast<std::size_t>(bytes));
    stResInstantDeposito r;
    r.Presion = b[0] != 0;
    r.Temperatura = b[3] != 0;
    r.Volumen = b[4] != 0;
    r.Masa = b[5] != 0;
    return r;
}

void EscribirResInstantDeposito(Stream& stream, const stResInstantDeposito& r)
{
    CamposResInstant(TEscritorCampos(stream), r);
}

stResMediosDeposito LeerResMediosDeposito(Stream& stream)
{
    stResMediosDeposito r;
    CamposResMedios(TLectorCampos(stream), r);
    return r;
}

stResMediosDeposito LeerResMediosDepositoAntiguo(Stream& stream, int bytes)
{
    // bytes must be at least 2; a third or fourth byte is read and dropped.
    const auto b = LeerBytes(stream, static_cast<std::size_t>(bytes));
    stResMediosDeposito r;
    r.Temperatura = b[0] != 0;
    r.Presion = b[1] != 0;
    return r;
}

void EscribirResMediosDeposito(Stream& stream, const stResMediosDeposito& r)
{
    CamposResMedios(TEscritorCampos(stream), r);
}

TDepositoVolCteBase::TDepositoVolCteBase(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TDepositoBase(desk, x, y, tipo)
{
    FinalizarConstruccion();
    // The study variable is given the addresses of Datos.Volumen and NumId, so Datos has to be
    // refilled in place, as LeerSeccion does.
    VarVolumen.Vincular(false, &Datos.Volumen, &NumId, nullptr, 2601, kNombreTipoDepositoVolCte, 3, 1000000.0f);
}

TDepositoVolCteBase::TDepositoVolCteBase(TDesk* desk, Stream& stream, std::int16_t tipo)
    : TDepositoBase(desk, stream, tipo)
{
    FinalizarConstruccion();
    VarVolumen.Vincular(false, &Datos.Volumen, &NumId, nullptr, 2601, kNombreTipoDepositoVolCte, 3, 1000000.0f);
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
}

void TDepositoVolCteBase::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionDepositoVolCteBase)
        throw Exception(LoadStr(6604));
    // Before version 4 only the first six values were stored.
    Datos = stGFDatosDeposito{};
    Datos.Volumen = stream.ReadFloat();
    Datos.TempInicial = stream.ReadFloat();
    Datos.PresionInicial = stream.ReadFloat();
    // Version 3 gives six floats and leaves Otros[3] to Otros[5] at 0; version 4 gives all nine.
    const int otros = version >= 4 ? 6 : 3;
    for (int i = 0; i < otros; ++i)
        Datos.Otros[i] = stream.ReadFloat();
    CompInicial = version >= 5 ? LeerComposicion(stream) : ComposicionAtmosferica();

    ObtenerResInstant = stream.ReadBool();
    // Version 4 stored 7 bytes, versions 1 to 3 stored 6.
    if (version >= 5)
        ResInstant = LeerResInstantDeposito(stream);
    else
        ResInstant = LeerResInstantDepositoAntiguo(stream, version == 4 ? 7 : 6);

    ObtenerResMedios = false;
    ResMedios = stResMediosDeposito{};
    // Version 1 has no mean results, so the cleared values stand. For versions 2 to 4 the old
    // block's size equals the version number.
    if (version >= 2) {
        ObtenerResMedios = stream.ReadBool();
        if (version >= 5)
            ResMedios = LeerResMediosDeposito(stream);
        else
            ResMedios = LeerResMediosDepositoAntiguo(stream, version);  // 2, 3 or 4 bytes
    }
    if (version >= 3)
        VarVolumen.LeerValores(stream);
    if (version >= 6)
        VarVolumen.LeerTexto(stream);
}

// The desk has no plenum pop-up menu (mnuDepositoVolCteBase) yet.
void TDepositoVolCteBase::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::DepositoVolCteBase); }

void TDepositoVolCteBase::Recolocar()
{
    TDepositoBase::Recolocar();
    if (ObtenerResInstant || ObtenerResMedios)
        DibujarIconoResultados();
}

void TDepositoVolCteBase::ObtenerTextoAyuda()
{
    // A stored 0.0005 m3 is shown as 500; the product is taken in long double before it is rounded
    // to three decimals.
    std::string texto =
        LoadStr(2601) + ": " + FormatFloat("0.###", static_cast<long double>(Datos.Volumen) * 1000000) + "\n";
    texto += LoadStr(2602) + ": " + FormatFloat("0.###", Datos.TempInicial) + "\n";
    texto += LoadStr(2603) + ": " + FormatFloat("0.###", Datos.PresionInicial) + "\n";
    SetHint(texto);
}

void TDepositoVolCteBase::Guardar(Stream& stream)
{
    // The base section goes first because the base constructor reads first; after it the order is
    // that of LeerSeccion for version 6.
    TDepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionDepositoVolCteBase);
    stream.WriteFloat(Datos.Volumen);
    stream.WriteFloat(Datos.TempInicial);
    stream.WriteFloat(Datos.PresionInicial);
    for (float v : Datos.Otros)
        stream.WriteFloat(v);
    EscribirComposicion(stream, CompInicial);
    stream.WriteBool(ObtenerResInstant);
    EscribirResInstantDeposito(stream, ResInstant);
    stream.WriteBool(ObtenerResMedios);
    EscribirResMediosDeposito(stream, ResMedios);
    VarVolumen.GuardarValores(stream);
    VarVolumen.GuardarTexto(stream);
}

void TDepositoVolCteBase::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TDepositoBase::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarVolumen);
}

void TDepositoVolCteBase::AgregarUnion(TUnionADepositoBase* unionDeposito)
{
    // Set before the base attaches the connection, since attaching lays the volume out.
    if (unionDeposito && unionDeposito->Ubicacion != TUnionADepositoBase::kUbicacionDeposito)
        unionDeposito->AsignarUbicacion(TUnionADepositoBase::kUbicacionDeposito);
    TDepositoBase::AgregarUnion(unionDeposito);
}

bool TDepositoVolCteBase::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

TDepositoVolCte::TDepositoVolCte(TDesk* desk, std::int32_t x, std::int32_t y)
    : TDepositoVolCteBase(desk, x, y, kTipo)
{
    // Called at this level because a virtual call made by a base constructor would not reach the
    // overrides of a derived class.
    Recolocar();
}

TDepositoVolCte::TDepositoVolCte(TDesk* desk, Stream& stream)
    : TDepositoVolCteBase(desk, stream, kTipo)
{
    try {
        // The value is dropped, but its four bytes must be consumed so that whatever follows is
        // read from the right place.
        stream.ReadInt32();  // the class's own version; every version is alike
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

std::string TDepositoVolCte::ObtenerNombreTipo() { return "DEPOSITO_VOL_CTE"; }

void TDepositoVolCte::Guardar(Stream& stream)
{
    TDepositoVolCteBase::Guardar(stream);
    stream.WriteInt32(kVersionDepositoVolCte);
}

bool TDepositoVolCte::EsUnionPermitida(TUnionADepositoBase* unionDeposito)
{
    if (!unionDeposito)
        return false;
    // Its own connections pass before the kind is looked at, so one already attached can be
    // dropped back whatever its type code.
    if (unionDeposito->ObtenerDepositoPrincipal() == this)
        return true;
    return !EsUnionDeTurbinaOLumbrera(unionDeposito->TipoObjeto);
}

// Every member of the family is edited as a plenum.
stFilasLimitadas TDepositoVolCteBase::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13489, NumId};
    f.Fila(2601, Datos.Volumen, kVolumen, 1.0e6L);
    f.Fila(2602, Datos.TempInicial, kTemperaturaC);
    f.Fila(2603, Datos.PresionInicial, kPresionAbsoluta);
    AnadirFilasComposicion(f, CompInicial, *Desk);
    // SensoresPropios is virtual, so a kind with its own sensors gets rows for those; an empty
    // span adds none.
    if (const std::span<stSensor> sensores = SensoresPropios(); !sensores.empty())
        AnadirSensores(FilasSensores(f), sensores.data(), sensores.size());
    return f;
}
