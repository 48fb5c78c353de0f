#include "model/Lamina.h"
#include <tuple>

#include "model/LecturaEscritura.h"
#include "model/RegistroUnion.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionLamina = 4;
// Versions 1 and 2 stored the first sixteen fields only.
constexpr std::size_t kPalabrasAntiguas = 16;

// The text of a stored choice: the message of its place in a list of cuenta consecutive
// messages from primero, or nothing outside the list.
std::string TextoOpcion(std::int32_t valor, int primero, std::int32_t cuenta)
{
    return valor >= 0 && valor < cuenta ? LoadStr(primero + valor) : "";
}

} // namespace

TLamina::TLamina(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                 TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    VincularVariables();
    Recolocar();
}

TLamina::TLamina(TDesk* desk, Stream& stream, const std::vector<TObjeto*>& leidos,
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

void TLamina::VincularVariables()
{
    VarDiametroReferencia.Vincular(false, &Datos.DiametroReferencia, &NumId, &IdTipo, 3704, kNombreElemento, 3,
                                   1000.0f);
}

void TLamina::LeerSeccion(Stream& stream)
{
    const std::int32_t version = stream.ReadInt32();
    if (version < 1 || version > kVersionLamina)
        throw Exception(LoadStr(6604));
    if (version >= 3) {
        Datos = LeerBloque<stDatosLamina>(stream);
    } else {
        const auto viejas = LeerPalabras<kPalabrasAntiguas>(stream);
        Datos = std::bit_cast<stDatosLamina>(
            Convertir<PalabrasDe<stDatosLamina>()>(viejas, {{0, 0, kPalabrasAntiguas}}));
    }
    CdEntrantes = LeerListaBloques<float>(stream);
    CdSalientes = LeerListaBloques<float>(stream);
    if (version >= 2)
        TLectorCampos{stream}(ResInstantLamina.Obtener, ResInstantLamina.Levantamiento);
    if (version >= 3)
        VarDiametroReferencia.LeerValores(stream);
    if (version >= 4)
        VarDiametroReferencia.LeerTexto(stream);
}

std::string TLamina::ObtenerNombreTipo() { return "LAMINA"; }

void TLamina::Recolocar()
{
    TUnionADepositoBase::Recolocar();
    if (ResInstantLamina.Obtener)
        DibujarIconoResultados();
}

void TLamina::ObtenerTextoAyuda()
{
    std::string texto = LoadStr(3703) + ": " + TextoOpcion(Datos.TipoModelo, 3727, 3) + "\n";
    texto += LoadStr(3748) + ": " + TextoOpcion(Datos.DireccionApertura, 3749, 2) + "\n";
    texto += LoadStr(3722) + ": " + IntToStr(static_cast<long long>(CdEntrantes.size())) + "\n";
    texto += LoadStr(3723) + ": " + IntToStr(static_cast<long long>(CdSalientes.size())) + "\n";
    SetHint(texto);
}

void TLamina::Guardar(Stream& stream)
{
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionLamina);
    EscribirBloque(stream, Datos);
    EscribirListaBloques(stream, CdEntrantes);
    EscribirListaBloques(stream, CdSalientes);
    TEscritorCampos{stream}(ResInstantLamina.Obtener, ResInstantLamina.Levantamiento);
    VarDiametroReferencia.GuardarValores(stream);
    VarDiametroReferencia.GuardarTexto(stream);
}

void TLamina::ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables)
{
    TUnionADepositoBase::ObtenerVariablesParametricas(variables);
    variables.push_back(&VarDiametroReferencia);
}

void TLamina::CopiarDatos(TObjeto* objeto)
{
    auto* otra = dynamic_cast<TLamina*>(objeto);
    if (!otra || otra == this)
        return;
    IdTipo = otra->IdTipo;
    Datos = otra->Datos;
    CdEntrantes = otra->CdEntrantes;
    CdSalientes = otra->CdSalientes;
}

void RegistrarLaminas() { RegistrarUnion<TLamina>(); }

// The sizes of the 1-D and 2-D models are used by their model only.
stFilasLimitadas TLamina::FilasLimitadas()
{
    using namespace magnitud;
    stDatosLamina& d = Datos;
    stFilasLimitadas f{13498, NumId};
    f.Fila(3704, d.DiametroReferencia, kMedidaOpcional, 1000.0L);
    // The 1D model moves a mass on a spring: the pressure's force on the longitudinal area,
    // divided by the mass, against a stiffness that closes it; damping may be none.
    f.Fila(3705, d.MasaAparente, kMasaPropia, 1000.0L).Si(3703, d.TipoModelo, {1});
    f.Fila(3708, d.AreaLongitudinal, kArea, 10000.0L).Si(3703, d.TipoModelo, {1});
    f.Fila(3706, d.CoefAmortiguamiento, kNoNegativa).Si(3703, d.TipoModelo, {1, 2});
    f.Fila(3707, d.Rigidez, kPositiva).Si(3703, d.TipoModelo, {1});
    // The 2D model bends petals of a material (a density, a Young's modulus), of at least one
    // petal, each of a width, a thickness and a length.
    f.Fila(3734, d.DensidadPetalo, kPropiedadMaterial).Si(3703, d.TipoModelo, {2});
    f.Fila(3736, d.ModuloYoungPetalo, kPropiedadMaterial).Si(3703, d.TipoModelo, {2});
    f.Fila(3742, d.NumeroPetalos, kCuenta).Si(3703, d.TipoModelo, {2});
    f.Libre(3709, d.IncrementoX, "a shift of the lift axis, either way");
    f.Fila(3710, d.MultiplicadorCdEntrada, kNoNegativa);
    f.Fila(3711, d.MultiplicadorCdSalida, kNoNegativa);
    // The inlet and outlet lists, whichever the model: discharge coefficients.
    f.Lista(3722, CdEntrantes, kCoefDescarga);
    f.Lista(3723, CdSalientes, kCoefDescarga);
    for (auto [etiqueta, campo, rango] :
         {std::tuple{3738, &d.AnchoPetalo, kLongitud}, std::tuple{3740, &d.EspesorPetalo, kEspesor},
          std::tuple{3744, &d.LongitudPetalo, kLongitud}, std::tuple{3746, &d.LongitudSalidaReal, kMedidaOpcional}})
        f.Fila(etiqueta, *campo, rango, 1000.0L).Si(3703, d.TipoModelo, {2});
    // The models: 0D, 1D, 2D; it opens into the volume or out of it.
    f.Eleccion(3703, d.TipoModelo, {0, 1, 2});
    f.Eleccion(3748, d.DireccionApertura, {0, 1});
    return f;
}
