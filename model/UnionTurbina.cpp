#include "model/UnionTurbina.h"

#include "model/LecturaEscritura.h"
#include "model/Turbina.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionUnionTurbina = 4;
constexpr std::size_t kBytesDatos = sizeof(stDatosUnionTurbina);
}

TUnionTurbina::TUnionTurbina(const stRasgosUnionTurbina& rasgos, TDesk* desk, std::int32_t orden,
                             std::uint8_t ubicacion, std::uint8_t lado, TDepositoBase* secundario,
                             TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, rasgos.Tipo), rasgos_(rasgos)
{
    VincularVariables();
}

TUnionTurbina::TUnionTurbina(const stRasgosUnionTurbina& rasgos, TDesk* desk, Stream& stream,
                             const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor)
    : TUnionADepositoBase(desk, stream, leidos, rasgos.Tipo, gestor), rasgos_(rasgos)
{
    VincularVariables();
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, rasgos_.NombreClase);
    }
}

void TUnionTurbina::VincularVariables()
{
    const int tipo = rasgos_.NombreElemento;
    VarCdEntrada.Vincular(false, &Datos.CdEntrada, &NumId, &IdTipo, rasgos_.CdEntrada, tipo, 4, 1.0f);
    VarCdSalida.Vincular(false, &Datos.CdSalida, &NumId, &IdTipo, rasgos_.CdSalida, tipo, 4, 1.0f);
    VarDiametroReferencia.Vincular(false, &Datos.DiametroReferencia, &NumId, &IdTipo, rasgos_.DiametroReferencia,
                                   tipo, 3, 1000.0f);
}

void TUnionTurbina::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionUnionTurbina)
        throw Exception(LoadStr(6604));
    Datos = LeerBloque<stDatosUnionTurbina>(stream);
    if (version == 1)
        SaltarBytes(stream, rasgos_.BytesVersion1 - kBytesDatos);
    if (version >= 3)
        for (auto* v : {&VarCdEntrada, &VarCdSalida, &VarDiametroReferencia})
            v->LeerValores(stream);
    if (version >= 4)
        for (auto* v : {&VarCdEntrada, &VarCdSalida, &VarDiametroReferencia})
            v->LeerTexto(stream);
}

void TUnionTurbina::ObtenerTextoAyuda()
{
    if (!ObtenerTurbina())
        return;
    auto linea = [](int mensaje, const std::string& valor) { return LoadStr(mensaje) + ": " + valor + "\n"; };
    std::string texto = LoadStr(rasgos_.PrimeraLinea) + "\n";
    texto += linea(rasgos_.CdEntrada, FormatFloat("0.####", Datos.CdEntrada));
    texto += linea(rasgos_.CdSalida, FormatFloat("0.####", Datos.CdSalida));
    texto += linea(rasgos_.DiametroReferencia,
                   FormatFloat("0.###", static_cast<long double>(Datos.DiametroReferencia) * 1000));
    SetHint(texto);
}

void TUnionTurbina::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionUnionTurbina);
    EscribirBloque(stream, Datos);
    for (const auto* v : {&VarCdEntrada, &VarCdSalida, &VarDiametroReferencia})
        v->GuardarValores(stream);
    for (const auto* v : {&VarCdEntrada, &VarCdSalida, &VarDiametroReferencia})
        v->GuardarTexto(stream);
}

void TUnionTurbina::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TUnionADepositoBase::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarCdEntrada);
    variables.push_back(&VarCdSalida);
    variables.push_back(&VarDiametroReferencia);
}

TTurbina* TUnionTurbina::ObtenerTurbina() const { return dynamic_cast<TTurbina*>(ObtenerDepositoPrincipal()); }

void TUnionTurbina::CopiarDe(const TUnionTurbina& otra)
{
    IdTipo = otra.IdTipo;
    Datos = otra.Datos;
}
