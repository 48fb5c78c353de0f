/*
 * Implements both kinds of turbine connection with one body of code, driven by a table of traits
 * for each kind that supplies the type code, message ids and the size of the oldest data block. A
 * constructor first builds the base connection, then ties the three study variables to the data
 * fields, and only then reads the stored section if there is one. The saved section must keep the
 * order the reader expects: version, data block, the values of all three variables, then their
 * texts. Dialog rows, hint and study variables work on the same data fields.
 */
#include "model/UnionTurbina.h"

#include "model/DepositoBase.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "model/Turbina.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionUnionTurbina = 4;
constexpr std::size_t kBytesDatos = sizeof(stDatosUnionTurbina);

// Lets the desk's tool, the project reader and the volumes build the kind T.
template <class T>
void RegistrarUnion()
{
    auto nuevo = [](TDesk* desk, std::int16_t, std::int32_t, std::int32_t) -> TObjeto* {
        // The coordinates are ignored: a new connection starts at (0, 0), without volumes, and its
        // order key of 9999 sorts it after the others once it is attached.
        return new T(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                     TUnionADepositoBase::kLadoIzquierdo, nullptr, nullptr);
    };
    auto leer = [](TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                   const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t) -> TObjeto* {
        return new T(desk, stream, leidos, gestor);
    };
    auto enDeposito = [](TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                         TDepositoBase* secundario, TDepositoBase* principal) -> TUnionADepositoBase* {
        return new T(desk, orden, ubicacion, lado, secundario, principal);
    };
    RegistrarClase(T::kTipo, nuevo, leer);
    // The second registration serves volumes that create a connection on themselves, which need to
    // pass order, side, location and volumes; the desk's factory has no room for these.
    RegistrarUnionADeposito(T::kTipo, enDeposito);
}
} // namespace

// The last number is the whole size of a version 1 block, so it must not be smaller than the 12
// bytes of stDatosUnionTurbina, or the subtraction in LeerSeccion would wrap round.
const stRasgosUnionTurbina TEstatorTurbina::kRasgos{kTipo, "ESTATOR_TURBINA", kNombreClase, 155,
                                                   2301, 2303, 2304, 2305, 28};
const stRasgosUnionTurbina TRotorTurbina::kRasgos{kTipo, "ROTOR_TURBINA", kNombreClase, 156,
                                                 2401, 2403, 2404, 2405, 40};

void RegistrarUnionesTurbina()
{
    RegistrarUnion<TEstatorTurbina>();
    RegistrarUnion<TRotorTurbina>();
}

TUnionTurbina::TUnionTurbina(const stRasgosUnionTurbina& rasgos, TDesk* desk, std::int32_t orden,
                             std::uint8_t ubicacion, std::uint8_t lado, TDepositoBase* secundario,
                             TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, rasgos.Tipo), rasgos_(rasgos)
{
    // The drawing is left to the constructor of TUnionTurbinaDe, which calls Recolocar once this
    // level is complete.
    VincularVariables();
}

TUnionTurbina::TUnionTurbina(const stRasgosUnionTurbina& rasgos, TDesk* desk, Stream& stream,
                             const std::vector<TObjeto*>& leidos, const TGestorReferenciasPCS* gestor)
    : TUnionADepositoBase(desk, stream, leidos, rasgos.Tipo, gestor), rasgos_(rasgos)
{
    // Binding comes before reading, so the variables already point at this object's fields when
    // LeerSeccion fills them. Errors from the base constructor arise outside this try and do not
    // pass through its handler.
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
    // The variables receive addresses of this object's own members, so they hold only while the
    // object stays in place. The last argument is the display factor: 1 for the coefficients, 1000
    // for the diameter, which is stored in metres and shown in millimetres.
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
    // Version 1 wrote a longer block whose tail is unused, and skipping it keeps the stream
    // aligned for what follows: 28 - 12 = 16 bytes for a stator, 40 - 12 = 28 for a rotor. Version
    // 2 ends right after the 12 bytes.
    if (version == 1)
        SaltarBytes(stream, rasgos_.BytesVersion1 - kBytesDatos);
    if (version >= 3)
        for (auto* v : {&VarCdEntrada, &VarCdSalida, &VarDiametroReferencia})
            v->LeerValores(stream);
    // Texts were added in version 4 behind all the values, so they need a loop of their own;
    // joining it with the one above would read the stream in the wrong order.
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
    // Converted to millimetres in long double before formatting, so 0.0355 m shows as 35.5.
    texto += linea(rasgos_.DiametroReferencia,
                   FormatFloat("0.###", static_cast<long double>(Datos.DiametroReferencia) * 1000));
    SetHint(texto);
}

void TUnionTurbina::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionUnionTurbina);
    EscribirBloque(stream, Datos);
    // Values of all three variables go first and texts after them, in the same sequence of
    // variables as in LeerSeccion. A change to this layout needs a new version number and a branch
    // there.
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

// The cast also gives nullptr when the connection has no main volume, so callers need a single
// test.
TTurbina* TUnionTurbina::ObtenerTurbina() const { return dynamic_cast<TTurbina*>(ObtenerDepositoPrincipal()); }

void TUnionTurbina::CopiarDe(const TUnionTurbina& otra)
{
    IdTipo = otra.IdTipo;
    // Assigning by value keeps this object's variables bound to its own fields; their study
    // settings are not copied.
    Datos = otra.Datos;
}

// The data dialog: both discharge coefficients lie between 0 and 1; the reference diameter is a
// length, 0 in a new connection until it is given.
stFilasLimitadas TUnionTurbina::FilasLimitadas()
{
    stFilasLimitadas f{rasgos_.Tipo == TEstatorTurbina::kTipo ? 13542 : 13543, NumId};
    f.Fila(rasgos_.CdEntrada, Datos.CdEntrada, magnitud::kCoefDescarga);
    f.Fila(rasgos_.CdSalida, Datos.CdSalida, magnitud::kCoefDescarga);
    // The factor makes the row work in millimetres while the field stays in metres.
    f.Fila(rasgos_.DiametroReferencia, Datos.DiametroReferencia, magnitud::kMedidaOpcional, 1000.0L);
    return f;
}
