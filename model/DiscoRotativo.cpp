/*
 * Keeps a rotary disc's settings and discharge table, and moves them between the project stream,
 * the dialogs' limits and the parametric study. A disc is either made with defaults or read from a
 * stream; both ways bind the study variable to the object's own data before anything uses it.
 * Reading accepts four record layouts, while writing produces the newest alone, so an old project
 * is upgraded when saved.
 */
#include "model/DiscoRotativo.h"

#include "model/LecturaEscritura.h"
#include "model/RegistroUnion.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionDisco = 4;

// From version 3 on. The speed control is stored as a 32-bit slot: the value in its first byte.
template <class Campos, class Datos>
void CamposDatos(Campos&& c, Datos& d)
{
    // Reader and writer both go through this list, so its order is the file format: 4 + 1 + 3
    // padding + 4 + 4 = 16 bytes.
    c(d.DiametroReferencia, d.ControlVelocidad, kRelleno, d.Velocidad, d.RelacionVelocidad);
}

} // namespace

TDiscoRotativo::TDiscoRotativo(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                               TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    VincularVariables();
    Recolocar();
}

TDiscoRotativo::TDiscoRotativo(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                               const TGestorReferenciasPCS* gestor)
    : TUnionADepositoBase(desk, stream, leidos, kTipo, gestor)
{
    VincularVariables();
    try {
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TDiscoRotativo::VincularVariables()
{
    // The variable is given the addresses of this object's members, so Datos has to be changed in
    // place. Label 3604 and the factor 1000 appear again in FilasLimitadas; keep the two alike.
    VarDiametroReferencia.Vincular(false, &Datos.DiametroReferencia, &NumId, &IdTipo, 3604, kNombreElemento, 3,
                                   1000.0f);
}

void TDiscoRotativo::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    // An unknown version is refused before more is read, since its layout cannot be known.
    if (version < 1 || version > kVersionDisco)
        throw Exception(LoadStr(6604));
    if (version >= 3) {
        CamposDatos(TLectorCampos(stream), Datos);
    } else {
        // The reference diameter and a value that no longer means anything.
        Datos = {stream.ReadFloat(), 0, 0, 0};
        SaltarBytes(stream, 4);
    }
    // Rows are stored as raw 12-byte blocks, so a change to the struct changes the format.
    CoefDescarga = LeerListaBloques<stCoefDescargaDiscoRotativo>(stream);
    // The tail grew by version: 1 ends at the table, 2 adds two sets of study values, 3 keeps one,
    // 4 adds its text.
    if (version >= 2)
        VarDiametroReferencia.LeerValores(stream);
    if (version == 2) {
        // Version 2 stored a second variable, since dropped: its values are read and lost.
        stVarEstParametrico<float> descartada;
        descartada.LeerValores(stream);
    }
    if (version >= 4)
        VarDiametroReferencia.LeerTexto(stream);
}

std::string TDiscoRotativo::ObtenerNombreTipo() { return "DISCO_ROTATIVO"; }

void TDiscoRotativo::ObtenerTextoAyuda()
{
    SetHint(LoadStr(3602) + ": " + IntToStr(static_cast<long long>(CoefDescarga.size())) + "\n");
}

void TDiscoRotativo::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionDisco);
    // From here the order must mirror what LeerSeccion reads for version 4: data, table, study
    // values, study text.
    CamposDatos(TEscritorCampos(stream), Datos);
    EscribirListaBloques(stream, CoefDescarga);
    VarDiametroReferencia.GuardarValores(stream);
    VarDiametroReferencia.GuardarTexto(stream);
}

void TDiscoRotativo::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TUnionADepositoBase::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarDiametroReferencia);
}

void TDiscoRotativo::CopiarDatos(TObjeto* objeto)
{
    // An object of another kind, or null, leaves this disc unchanged.
    auto* otro = dynamic_cast<TDiscoRotativo*>(objeto);
    if (!otro || otro == this)
        return;
    IdTipo = otro->IdTipo;
    Datos = otro->Datos;
    // VarDiametroReferencia is left out: it is bound to this disc's own members, and its study
    // values stay as they were.
    CoefDescarga = otro->CoefDescarga;
}

void RegistrarDiscosRotativos() { RegistrarUnion<TDiscoRotativo>(); }

stFilasLimitadas TDiscoRotativo::FilasLimitadas()
{
    stFilasLimitadas f{13518, NumId};
    f.Fila(3604, Datos.DiametroReferencia, magnitud::kMedidaOpcional, 1000.0L);
    // Its own speed, or a share of the engine's.
    f.Fila(3624, Datos.Velocidad, magnitud::kVelocidadGiro).Si(3620, Datos.ControlVelocidad, {0});
    f.Fila(3626, Datos.RelacionVelocidad, magnitud::kNoNegativa).Si(3620, Datos.ControlVelocidad, {1});
    f.Libre(3617, CoefDescarga, &stCoefDescargaDiscoRotativo::Angulo, "an angle of the disc's turn, from its reference");
    f.Columna(3612, CoefDescarga, &stCoefDescargaDiscoRotativo::CdEntrada, magnitud::kCoefDescarga);
    f.Columna(3613, CoefDescarga, &stCoefDescargaDiscoRotativo::CdSalida, magnitud::kCoefDescarga);
    // The two rows above hang on this choice: 0 brings in Velocidad, 1 RelacionVelocidad. A new
    // mode needs its value here and in their conditions.
    f.Eleccion(3620, Datos.ControlVelocidad, {0, 1});
    return f;
}
