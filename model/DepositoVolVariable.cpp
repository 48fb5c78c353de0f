/*
 * Stores, restores and shows a plenum whose volume follows a crank mechanism, described by rod,
 * stroke, bore, compression ratio and speed. Three field lists define the stored order once;
 * LeerSeccion picks among them by version and Guardar runs through them all. The result flags
 * loaded there decide whether Recolocar adds the badge, so both constructors lay the volume out as
 * their last step. FilasLimitadas describes the same data as rows with the limits their values
 * must meet.
 */
#include "model/DepositoVolVariable.h"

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
// These numbers do not run level with those of the constant-volume plenums: the composition
// arrives here with version 6, there with version 5.
constexpr std::int32_t kVersionDepositoVolVariable = 6;

// The data in stored order, split where versions added fields: the misalignment came with
// version 2, the speed fields with version 5.
template <class Campos, class Datos>
void CamposGeometria(Campos&& c, Datos& d)
{
    // The same lists drive TLectorCampos and TEscritorCampos, so a field added or moved here
    // changes reading and writing together.
    c(d.Volumen, d.TempInicial, d.PresionInicial, d.Otros1[0], d.Otros1[1], d.LongitudBiela, d.Carrera, d.Diametro);
}

template <class Campos, class Datos>
void CamposFase(Campos&& c, Datos& d)
{
    c(d.RelacionCompresion, d.Desfase, d.Otros2[0]);
}

template <class Campos, class Datos>
void CamposRegimen(Campos&& c, Datos& d)
{
    c(d.Otros2[1], d.Otros2[2], d.Otros2[3], d.ControlRegimen, kRelleno, d.Regimen, d.RelacionRegimen);
}
}

TDepositoVolVariable::TDepositoVolVariable(TDesk* desk, std::int32_t x, std::int32_t y)
    : TDepositoBase(desk, x, y, kTipo)
{
    FinalizarConstruccion();
    Recolocar();
}

TDepositoVolVariable::TDepositoVolVariable(TDesk* desk, Stream& stream)
    : TDepositoBase(desk, stream, kTipo)
{
    FinalizarConstruccion();
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TDepositoVolVariable::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionDepositoVolVariable)
        throw Exception(LoadStr(6604));
    stDatosDepositoVolVariable& d = Datos;
    d = stDatosDepositoVolVariable{};
    TLectorCampos leer(stream);
    CamposGeometria(leer, d);
    // Stored between the two lists rather than after them, so version 1 goes straight from
    // Diametro to RelacionCompresion.
    if (version >= 2)
        leer(d.Descentramiento);
    CamposFase(leer, d);
    // Before version 5 the speed fields did not exist and keep a new plenum's values.
    if (version >= 5)
        CamposRegimen(leer, d);
    // A version 4 stream, for example, has no speed fields and no composition, then 6 bytes of
    // instantaneous requests and 3 of mean ones, each block after its flag.
    CompInicial = version >= 6 ? LeerComposicion(stream) : ComposicionAtmosferica();

    ObtenerResInstant = stream.ReadBool();
    if (version >= 6)
        ResInstant = LeerResInstantDeposito(stream);
    else
        ResInstant = LeerResInstantDepositoAntiguo(stream, version == 5 ? 7 : 6);

    ObtenerResMedios = false;
    ResMedios = stResMediosDeposito{};
    // The old block's size is the version less one: version 3 has 2 bytes, version 5 has 4.
    // Versions 1 and 2 keep the cleared requests.
    if (version >= 3) {
        ObtenerResMedios = stream.ReadBool();
        if (version >= 6)
            ResMedios = LeerResMediosDeposito(stream);
        else
            ResMedios = LeerResMediosDepositoAntiguo(stream, version - 1);  // 2, 3 or 4 bytes
    }
}

// The desk has no variable-volume plenum pop-up menu (mnuDepositoVolVariable) yet.
void TDepositoVolVariable::CrearMenuContextual() { PopupMenu = Desk->MenuContextual(TMenuDesk::DepositoVolVariable); }

std::string TDepositoVolVariable::ObtenerNombreTipo() { return "DEPOSITO_VOL_VARIABLE"; }

void TDepositoVolVariable::Recolocar()
{
    // The base draws the frame first, so the badge is added to a finished picture.
    TDepositoBase::Recolocar();
    if (ObtenerResInstant || ObtenerResMedios)
        DibujarIconoResultados();
}

void TDepositoVolVariable::ObtenerTextoAyuda()
{
    std::string texto =
        LoadStr(2701) + ": " + FormatFloat("0.###", static_cast<long double>(Datos.Volumen) * 1000000) + "\n";
    texto += LoadStr(2702) + ": " + FormatFloat("0.###", Datos.TempInicial) + "\n";
    texto += LoadStr(2703) + ": " + FormatFloat("0.###", Datos.PresionInicial) + "\n";
    SetHint(texto);
}

void TDepositoVolVariable::Guardar(Stream& stream)
{
    TDepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionDepositoVolVariable);
    TEscritorCampos escribir(stream);
    CamposGeometria(escribir, Datos);
    escribir(Datos.Descentramiento);
    CamposFase(escribir, Datos);
    CamposRegimen(escribir, Datos);
    EscribirComposicion(stream, CompInicial);
    stream.WriteBool(ObtenerResInstant);
    EscribirResInstantDeposito(stream, ResInstant);
    stream.WriteBool(ObtenerResMedios);
    EscribirResMediosDeposito(stream, ResMedios);
}

void TDepositoVolVariable::AgregarUnion(TUnionADepositoBase* unionDeposito)
{
    // The location is settled before the base attaches and lays out; a connection that already has
    // it is left alone.
    if (unionDeposito && unionDeposito->Ubicacion != TUnionADepositoBase::kUbicacionDeposito)
        unionDeposito->AsignarUbicacion(TUnionADepositoBase::kUbicacionDeposito);
    TDepositoBase::AgregarUnion(unionDeposito);
}

bool TDepositoVolVariable::EsUnionPermitida(TUnionADepositoBase* unionDeposito)
{
    if (!unionDeposito)
        return false;
    if (unionDeposito->ObtenerDepositoPrincipal() == this)
        return true;
    const std::int16_t tipo = unionDeposito->TipoObjeto;
    // Refuses kind 33 besides 29, 34 and 35, which the plain plenum refuses too; another code is
    // accepted.
    return tipo != 29 && tipo != 33 && tipo != 34 && tipo != 35;
}

bool TDepositoVolVariable::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}

// The case file takes the volume from the stroke, the bore and the compression ratio, not from
// the volume row: a volume not given stays 0.
stFilasLimitadas TDepositoVolVariable::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13489, NumId};
    f.Fila(2701, Datos.Volumen, kMedidaOpcional, 1.0e6L);
    f.Fila(2702, Datos.TempInicial, kTemperaturaC);
    f.Fila(2703, Datos.PresionInicial, kPresionAbsoluta);
    f.Fila(2706, Datos.LongitudBiela, kLongitud, 1000.0L);
    f.Fila(2707, Datos.Carrera, kLongitud, 1000.0L);
    f.Fila(2708, Datos.Diametro, kDiametro, 1000.0L);
    // The rod must be longer than half the stroke, which is the crank's radius: a 90 mm stroke
    // needs a rod over 45 mm.
    f.Relacion(2706, TOrdenFilas::Mayor, 0.5L, 2707, 30801);
    f.Libre(2724, Datos.Descentramiento, "the pin may be offset to either side of the cylinder's axis");
    f.Fila(2709, Datos.RelacionCompresion, kRelacionCompresion);
    f.Libre(2710, Datos.Desfase, "an angle of the crank, before or after its reference");
    // Its own speed, or a share of the engine's.
    f.Fila(2737, Datos.Regimen, kVelocidadGiro).Si(2733, Datos.ControlRegimen, {0});
    // With ControlRegimen 0 the speed row applies, with 1 the ratio row, so the value not in use
    // is not held to its limits.
    f.Fila(2739, Datos.RelacionRegimen, kNoNegativa).Si(2733, Datos.ControlRegimen, {1});
    AnadirFilasComposicion(f, CompInicial, *Desk);
    if (const std::span<stSensor> sensores = SensoresPropios(); !sensores.empty())
        AnadirSensores(FilasSensores(f), sensores.data(), sensores.size());
    // 0 and 1 are the values the two conditional rows know; another would leave both of them out.
    f.Eleccion(2733, Datos.ControlRegimen, {0, 1});
    return f;
}
