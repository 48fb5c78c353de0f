#include "model/DepositoVolVariable.h"

#include "model/LecturaEscritura.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionDepositoVolVariable = 6;
}

TDepositoVolVariable::TDepositoVolVariable(TfrmDesk* desk, std::int32_t x, std::int32_t y)
    : TDepositoBase(desk, x, y, kTipo)
{
    FinalizarConstruccion();
    Recolocar();
}

TDepositoVolVariable::TDepositoVolVariable(TfrmDesk* desk, Stream& stream)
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
    d.Volumen = stream.ReadFloat();
    d.TempInicial = stream.ReadFloat();
    d.PresionInicial = stream.ReadFloat();
    d.Otros1[0] = stream.ReadFloat();
    d.Otros1[1] = stream.ReadFloat();
    d.LongitudBiela = stream.ReadFloat();
    d.Carrera = stream.ReadFloat();
    d.Diametro = stream.ReadFloat();
    // Version 1 had no misalignment.
    if (version >= 2)
        d.Descentramiento = stream.ReadFloat();
    d.RelacionCompresion = stream.ReadFloat();
    d.Desfase = stream.ReadFloat();
    d.Otros2[0] = stream.ReadFloat();
    // Before version 5 the speed fields did not exist and keep a new plenum's values.
    if (version >= 5) {
        for (int i = 1; i < 4; ++i)
            d.Otros2[i] = stream.ReadFloat();
        d.ControlRegimen = stream.ReadUInt8();
        SaltarBytes(stream, kRellenoSlot);
        d.Regimen = stream.ReadFloat();
        d.RelacionRegimen = stream.ReadFloat();
    }
    CompInicial = version >= 6 ? LeerComposicion(stream) : ComposicionAtmosferica();

    ObtenerResInstant = stream.ReadBool();
    if (version >= 6)
        ResInstant = LeerResInstantDeposito(stream);
    else
        ResInstant = LeerResInstantDepositoAntiguo(stream, version == 5 ? 7 : 6);

    ObtenerResMedios = false;
    ResMedios = stResMediosDeposito{};
    if (version >= 3) {
        ObtenerResMedios = stream.ReadBool();
        if (version >= 6)
            ResMedios = LeerResMediosDeposito(stream);
        else
            ResMedios = LeerResMediosDepositoAntiguo(stream, version - 1);  // 2, 3 or 4 bytes
    }
}

// The desk has no variable-volume plenum pop-up menu (mnuDepositoVolVariable) yet.
void TDepositoVolVariable::CrearMenuContextual() { PopupMenu = nullptr; }

std::string TDepositoVolVariable::ObtenerNombreTipo() { return "DEPOSITO_VOL_VARIABLE"; }

void TDepositoVolVariable::Recolocar()
{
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
    const stDatosDepositoVolVariable& d = Datos;
    for (float v : {d.Volumen, d.TempInicial, d.PresionInicial, d.Otros1[0], d.Otros1[1], d.LongitudBiela, d.Carrera,
                    d.Diametro, d.Descentramiento, d.RelacionCompresion, d.Desfase, d.Otros2[0], d.Otros2[1],
                    d.Otros2[2], d.Otros2[3]})
        stream.WriteFloat(v);
    stream.WriteUInt8(d.ControlRegimen);
    EscribirCeros(stream, kRellenoSlot);
    stream.WriteFloat(d.Regimen);
    stream.WriteFloat(d.RelacionRegimen);
    EscribirComposicion(stream, CompInicial);
    stream.WriteBool(ObtenerResInstant);
    EscribirResInstantDeposito(stream, ResInstant);
    stream.WriteBool(ObtenerResMedios);
    EscribirResMediosDeposito(stream, ResMedios);
}

void TDepositoVolVariable::AgregarUnion(TUnionADepositoBase* unionDeposito)
{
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
    return tipo != 29 && tipo != 33 && tipo != 34 && tipo != 35;
}

bool TDepositoVolVariable::ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const
{
    return ::ComprobarFraccionMasica(CompInicial, especiesDetalladas, conCombustible);
}
