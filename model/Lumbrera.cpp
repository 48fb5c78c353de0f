/*
 * Builds a port either new or from a project stream, and keeps its six dimensions, their
 * parametric variables and its discharge table in step. Both constructors bind the variables to
 * the fields of Datos before anything else uses them, then place the element. The order given by
 * Variables() is shared by binding, reading, saving and listing, so changing it changes the stored
 * layout too.
 */
#include "model/Lumbrera.h"

#include "model/LecturaEscritura.h"
#include "model/RegistroUnion.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionLumbrera = 3;
} // namespace

TLumbrera::TLumbrera(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                     TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    VincularVariables();
    Recolocar();
}

TLumbrera::TLumbrera(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
                     const TGestorReferenciasPCS* gestor)
    : TUnionADepositoBase(desk, stream, leidos, kTipo, gestor)
{
    // Binding comes before LeerSeccion, which reads into these variables.
    VincularVariables();
    try {
        // Only this level's section is inside the try; the base constructor has already read its
        // own part of the stream.
        LeerSeccion(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

std::array<stVarEstParametrico<float>*, 6> TLumbrera::Variables()
{
    return {&VarAltura, &VarAnchura, &VarRadioSuperior, &VarRadioInferior, &VarPosicionPMI, &VarDiametroReferencia};
}

void TLumbrera::VincularVariables()
{
    // Must keep the order of Variables(), since the index pairs each variable with its field. It
    // also picks the message: 3403 for Altura up to 3408 for DiametroReferencia, the numbers
    // FilasLimitadas gives the same fields.
    float* campos[] = {&Datos.Altura,        &Datos.Anchura,     &Datos.RadioSuperior,
                       &Datos.RadioInferior, &Datos.PosicionPMI, &Datos.DiametroReferencia};
    const auto variables = Variables();
    for (std::size_t i = 0; i < variables.size(); ++i)
        variables[i]->Vincular(false, campos[i], &NumId, &IdTipo, 3403 + static_cast<std::int32_t>(i),
                               kNombreElemento, 5, 1000.0f);
}

void TLumbrera::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    // Refused before any field is read, as an unknown version's layout cannot be followed.
    if (version < 1 || version > kVersionLumbrera)
        throw Exception(LoadStr(6604));
    Datos = LeerBloque<stDatosLumbrera>(stream);
    CoefDescarga = LeerListaBloques<stCoefDescargaLumbrera>(stream);
    // Version 1 ends after the table, version 2 adds the variables' values and version 3 their
    // texts. All six values come before the first text, so the two loops cannot be merged.
    if (version >= 2)
        for (stVarEstParametrico<float>* v : Variables())
            v->LeerValores(stream);
    if (version >= 3)
        for (stVarEstParametrico<float>* v : Variables())
            v->LeerTexto(stream);
}

std::string TLumbrera::ObtenerNombreTipo() { return "LUMBRERA"; }

void TLumbrera::ObtenerTextoAyuda()
{
    // Metres are widened before scaling and shown with up to three decimals: 0.0125 gives 12.5.
    auto milimetros = [](float metros) { return FormatFloat("0.###", static_cast<long double>(metros) * 1000); };
    SetHint(LoadStr(3403) + ": " + milimetros(Datos.Altura) + "\n" + LoadStr(3404) + ": " +
            milimetros(Datos.Anchura) + "\n" + LoadStr(3402) + ": " +
            IntToStr(static_cast<long long>(CoefDescarga.size())) + "\n");
}

void TLumbrera::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    // Always the newest version, whatever was read, so both variable loops below run without a
    // condition. The sequence must match LeerSeccion step by step.
    stream.WriteInt32(kVersionLumbrera);
    EscribirBloque(stream, Datos);
    EscribirListaBloques(stream, CoefDescarga);
    for (const stVarEstParametrico<float>* v : Variables())
        v->GuardarValores(stream);
    for (const stVarEstParametrico<float>* v : Variables())
        v->GuardarTexto(stream);
}

void TLumbrera::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TUnionADepositoBase::ObtenerVariablesParametricas(variables);
    // These point at members of this port, so the list must not outlive it.
    for (stVarEstParametrico<float>* v : Variables())
        variables.push_back(v);
}

void TLumbrera::CopiarDatos(TObjeto* objeto)
{
    // A null pointer or an element of another class fails the cast and changes nothing.
    auto* otra = dynamic_cast<TLumbrera*>(objeto);
    if (!otra || otra == this)
        return;
    IdTipo = otra->IdTipo;
    // Assigned in place, so the field addresses given to Vincular stay good; the variables
    // themselves are not copied here.
    Datos = otra->Datos;
    CoefDescarga = otra->CoefDescarga;
}

void RegistrarLumbreras() { RegistrarUnion<TLumbrera>(); }

// The data dialog: the window's sizes and the reference diameter are lengths, 0 in a new port
// until they are given; its position is measured from the bottom dead centre and may lie on
// either side of it. The discharge coefficients by opening lie between 0 and 1.
stFilasLimitadas TLumbrera::FilasLimitadas()
{
    using namespace magnitud;
    stFilasLimitadas f{13541, NumId};
    // The port's window has a height and a width; its corners may be square (radii of 0).
    f.Fila(3403, Datos.Altura, kLongitud, 1000.0L);
    f.Fila(3404, Datos.Anchura, kLongitud, 1000.0L);
    f.Fila(3405, Datos.RadioSuperior, kMedidaOpcional, 1000.0L);
    f.Fila(3406, Datos.RadioInferior, kMedidaOpcional, 1000.0L);
    f.Libre(3407, Datos.PosicionPMI, "an offset from the bottom dead centre, which may lie on either side of it");
    f.Fila(3408, Datos.DiametroReferencia, kMedidaOpcional, 1000.0L);
    f.Columna(3416, CoefDescarga, &stCoefDescargaLumbrera::Apertura, kLevantamiento, 1000.0L);
    // The coefficients have no unit, so they take no factor of 1000 as the opening does.
    f.Columna(3417, CoefDescarga, &stCoefDescargaLumbrera::CdEntrada, kCoefDescarga);
    f.Columna(3418, CoefDescarga, &stCoefDescargaLumbrera::CdSalida, kCoefDescarga);
    return f;
}
