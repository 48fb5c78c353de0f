/*
 * Builds, loads, saves and describes a pipe-to-volume opening. Both constructors bind the
 * parametric variables to the fields of Datos before anything else is done with them, and draw the
 * node last, when its data is complete. Loading accepts each stored version from 1 to 5, while
 * saving writes version 5 alone. The two field lists at the top are shared by reader and writer,
 * so the byte order cannot differ between them; everything after those lists has to be kept in
 * step by hand in LeerSeccion and Guardar.
 */
#include "model/NodoADeposito.h"

#include "model/DepositoBase.h"
#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
// Raise this when the section gains content, and read the addition in LeerSeccion only from the
// new number on.
constexpr std::int32_t kVersionNodoADeposito = 5;
constexpr int kNombreTipoNodoADeposito = 148;

// The 16 bytes every version holds first; version 2 added the recovery flag in a slot of its own.
template <class Campos, class Datos>
void CamposAbertura(Campos&& c, Datos& d)
{
    // Two floats, the flag with its padding and one more float make 4 + 4 + (1 + 3) + 4 = 16
    // bytes. Changing the order here changes the format for reading and writing at once.
    c(d.CoefDescargaTuboDeposito, d.CoefDescargaDepositoTubo, d.DiametroReferenciaActivo, kRelleno,
      d.DiametroReferencia);
}

// Campos is the field reader when loading and the field writer when saving. This slot is separate
// because a version 1 record ends before it.
template <class Campos, class Datos>
void CamposRecuperacion(Campos&& c, Datos& d)
{
    c(d.RecuperacionEnergiaCinetica, kRelleno);
}

TObjeto* NuevoNodoADeposito(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    auto* nodo = new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                                    TUnionADepositoBase::kLadoIzquierdo, nullptr, nullptr);
    // The constructor takes no position, so the new node is moved to the given point afterwards,
    // keeping the size it already has.
    nodo->SetBounds(x, y, nodo->Width(), nodo->Height());
    return nodo;
}

TObjeto* LeerNodoADeposito(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                           const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TNodoADeposito(desk, stream, leidos, gestor);
}

TUnionADepositoBase* UnionNodoADeposito(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                                        TDepositoBase* secundario, TDepositoBase* principal)
{
    return new TNodoADeposito(desk, orden, ubicacion, lado, secundario, principal);
}
}

TNodoADeposito::TNodoADeposito(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                               TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    // The variables are given addresses inside this object, so binding must be done in each
    // constructor.
    VincularVariables();
    Recolocar();
}

TNodoADeposito::TNodoADeposito(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                               const TGestorReferenciasPCS* gestor)
    : TUnionADepositoBase(desk, stream, leidos, kTipo, gestor)
{
    VincularVariables();
    // What an old record lacks keeps this state: sensors all zero, not a new one's.
    Sensores = stSensoresNodoADeposito{false, 0.0f, 0.0f};
    // The base constructor has already consumed its own section, so the stream now stands at this
    // level's version number.
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

// Each variable points at a field of Datos and at this node's NumId and IdTipo. Assigning Datos as
// a whole, as CopiarDatos does, keeps the bindings valid because the fields stay at the same
// addresses. The diameter is held in metres, and its factor 1000 matches the one used in the hint
// and the limit row.
void TNodoADeposito::VincularVariables()
{
    VarCoefDescargaTuboDeposito.Vincular(false, &Datos.CoefDescargaTuboDeposito, &NumId, &IdTipo, 3201,
                                         kNombreTipoNodoADeposito, 5, 1.0f);
    VarCoefDescargaDepositoTubo.Vincular(false, &Datos.CoefDescargaDepositoTubo, &NumId, &IdTipo, 3202,
                                         kNombreTipoNodoADeposito, 5, 1.0f);
    VarDiametroReferencia.Vincular(false, &Datos.DiametroReferencia, &NumId, &IdTipo, 3204, kNombreTipoNodoADeposito,
                                   3, 1000.0f);
}

void TNodoADeposito::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    // The section carries no length, so a record of an unknown version cannot be skipped and has
    // to be refused.
    if (version < 1 || version > kVersionNodoADeposito)
        throw Exception(LoadStr(6604));
    TLectorCampos leer(stream);
    CamposAbertura(leer, Datos);
    // A version 1 record has no recovery slot and loads with recovery off.
    Datos.RecuperacionEnergiaCinetica = false;
    if (version >= 2)
        CamposRecuperacion(leer, Datos);
    if (version >= 3) {
        VarCoefDescargaTuboDeposito.LeerValores(stream);
        VarCoefDescargaDepositoTubo.LeerValores(stream);
        VarDiametroReferencia.LeerValores(stream);
    }
    // The tests follow the order in the stream, not the order of the versions: the texts of
    // version 5 stand before the sensor of version 4. A version 4 record therefore goes straight
    // from the values to the sensor.
    if (version >= 5) {
        VarCoefDescargaTuboDeposito.LeerTexto(stream);
        VarCoefDescargaDepositoTubo.LeerTexto(stream);
        VarDiametroReferencia.LeerTexto(stream);
    }
    if (version >= 4) {
        SensoresDefinidos = stream.ReadBool();
        Sensores = LeerSensor(stream);
    }
}

std::string TNodoADeposito::ObtenerNombreTipo() { return "NODO_A_DEPOSITO"; }

void TNodoADeposito::ObtenerTextoAyuda()
{
    std::string texto = LoadStr(3201) + ": " + FormatFloat("0.######", Datos.CoefDescargaTuboDeposito) + "\n";
    texto += LoadStr(3202) + ": " + FormatFloat("0.######", Datos.CoefDescargaDepositoTubo) + "\n";
    // The diameter is shown in millimetres, so a stored 0.05 appears as 50; while it is inactive
    // the line is left out.
    if (Datos.DiametroReferenciaActivo)
        texto += LoadStr(3204) + ": " +
                 FormatFloat("0.###", static_cast<long double>(Datos.DiametroReferencia) * 1000) + "\n";
    SetHint(texto);
}

void TNodoADeposito::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    // A node loaded from an older record is saved in the newest layout, so the number is this
    // constant and not the one that was read.
    stream.WriteInt32(kVersionNodoADeposito);
    TEscritorCampos escribir(stream);
    CamposAbertura(escribir, Datos);
    CamposRecuperacion(escribir, Datos);
    VarCoefDescargaTuboDeposito.GuardarValores(stream);
    VarCoefDescargaDepositoTubo.GuardarValores(stream);
    VarDiametroReferencia.GuardarValores(stream);
    VarCoefDescargaTuboDeposito.GuardarTexto(stream);
    VarCoefDescargaDepositoTubo.GuardarTexto(stream);
    VarDiametroReferencia.GuardarTexto(stream);
    // The sensor closes the record, behind the texts, exactly where LeerSeccion expects it.
    stream.WriteBool(SensoresDefinidos);
    EscribirSensor(stream, Sensores);
}

void TNodoADeposito::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TObjeto::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarCoefDescargaTuboDeposito);
    variables.push_back(&VarCoefDescargaDepositoTubo);
    // Availability is refreshed on each request because the flag may have changed since the last
    // one. The diameter is listed even when unavailable, so the list keeps its length and order.
    VarDiametroReferencia.Disponible = Datos.DiametroReferenciaActivo;
    variables.push_back(&VarDiametroReferencia);
}

void TNodoADeposito::CopiarDatos(TObjeto* objeto)
{
    // A null pointer or an element of another class gives null here, and this node stays
    // unchanged.
    auto* otro = dynamic_cast<TNodoADeposito*>(objeto);
    if (!otro)
        return;
    IdTipo = otro->IdTipo;
    Datos = otro->Datos;
}

void RegistrarNodoADeposito()
{
    RegistrarClase(TNodoADeposito::kTipo, NuevoNodoADeposito, LeerNodoADeposito);
    RegistrarUnionADeposito(TNodoADeposito::kTipo, UnionNodoADeposito);
}

stFilasLimitadas TNodoADeposito::FilasLimitadas()
{
    // The pipe-to-volume value also serves as the recovery coefficient when recovery is on, and
    // one range from 0 to 1 covers both uses.
    const stRangoValido coeficiente = RangoEntre(0, 1);
    stFilasLimitadas f{13519, NumId};
    f.Fila(3201, Datos.CoefDescargaTuboDeposito, coeficiente);
    f.Fila(3202, Datos.CoefDescargaDepositoTubo, coeficiente);
    // An active reference diameter is the flow's reference area: above 0.
    f.Fila(3204, Datos.DiametroReferencia, magnitud::kDiametro, 1000.0L)
        .Si(3203, Datos.DiametroReferenciaActivo, {1});
    AnadirSensores(FilasSensores(f), &Sensores, 1);
    return f;
}
