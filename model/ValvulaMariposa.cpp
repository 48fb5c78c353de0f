/*
 * Builds, stores, copies and describes a throttle valve whose discharge coefficients are tabled by
 * lift. The stream constructor lets the base read its part, then LeerSeccion reads stored versions
 * 1 to 3, and the drawing is placed last because its badge depends on the links. Guardar writes
 * version 3 alone, so an older valve takes the newest layout when saved. A controller can drive
 * only the lift.
 */
#include "model/ValvulaMariposa.h"

#include "model/DepositoBase.h"
#include "model/FabricasUnion.h"
#include "model/LecturaEscritura.h"
#include "model/ReglaControlado.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
// Version 3 stores each row whole; versions 1 and 2 kept only its lift, and version 1 held a
// single controller key instead of a list of links.
constexpr std::int32_t kVersionValvulaMariposa = 3;

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
              const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new TValvulaMariposa(desk, stream, gestor, leidos);
}
} // namespace

TValvulaMariposa::TValvulaMariposa(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                                   TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionADepositoBase(desk, orden, ubicacion, lado, secundario, principal, kTipo)
{
    Recolocar();
}

TValvulaMariposa::TValvulaMariposa(TDesk* desk, Stream& stream, TGestorReferenciasPCS* gestor,
                                   const std::vector<TObjeto*>& leidos)
    : TUnionADepositoBase(desk, stream, leidos, kTipo, gestor)
{
    // Only this level's section is inside the try; the base has already read its own part by now.
    try {
        LeerSeccion(stream, gestor);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

void TValvulaMariposa::LeerSeccion(Stream& stream, TGestorReferenciasPCS* gestor)
{
    const std::int32_t version = stream.ReadInt32();
    // Must be tested first, since the number decides how the rows and the links are laid out
    // below.
    if (version < 1 || version > kVersionValvulaMariposa)
        throw Exception(LoadStr(6604));
    DiametroReferencia = stream.ReadFloat();
    LevantamientoInicial = stream.ReadFloat();
    if (version >= 3) {
        Levantamientos = LeerListaBloques<stLevantamientoValvulaMariposa>(stream);
    } else {
        // Only the lifts were kept: the coefficients come back 0.
        const std::int32_t filas = stream.ReadInt32();
        // Each old row is one float of 4 bytes, not the 12 of a whole row. The check precedes the
        // cast, which would turn a negative count into a huge size.
        stream.CheckCount(filas, sizeof(float));
        Levantamientos.assign(static_cast<std::size_t>(filas), {});
        for (stLevantamientoValvulaMariposa& f : Levantamientos)
            f.Levantamiento = stream.ReadFloat();
    }
    if (version >= 2) {
        // Version 1 has a single key in this place. It is read even when it is 0, which means no
        // link, so the stream moves past it either way.
        controladores_.Leer(stream, gestor);
    } else if (const std::int32_t clave = stream.ReadInt32(); clave != 0) {
        auto enlace = std::make_unique<stEnlaceControlador>();
        enlace->Variable = kVariableLevantamiento;
        // The reference table receives the address of the link's port, to be filled once the
        // stream is read. The link lives on the heap, so moving its unique_ptr into the list on
        // the next line leaves that address good.
        RegistrarSalidaDeControl(gestor, clave, &enlace->Puerto);
        controladores_.Anadir(std::move(enlace));
    }
}

std::string TValvulaMariposa::ObtenerNombreTipo() { return "VALVULA_MARIPOSA"; }

void TValvulaMariposa::Recolocar()
{
    TUnionADepositoBase::Recolocar();
    if (!controladores_.Vacia())
        DibujarIconoControlado();
}

void TValvulaMariposa::ObtenerTextoAyuda() {}

void TValvulaMariposa::Guardar(Stream& stream)
{
    // Base first, then the blocks in the order in which LeerSeccion takes them for version 3:
    // version, two floats, rows, links.
    TUnionADepositoBase::Guardar(stream);
    stream.WriteInt32(kVersionValvulaMariposa);
    stream.WriteFloat(DiametroReferencia);
    stream.WriteFloat(LevantamientoInicial);
    EscribirListaBloques(stream, Levantamientos);
    controladores_.Guardar(stream);
}

void TValvulaMariposa::CopiarDatos(TObjeto* objeto)
{
    // The cast gives null for a null pointer or an object of another class; then, as with the
    // valve itself, nothing is copied.
    auto* otra = dynamic_cast<TValvulaMariposa*>(objeto);
    if (!otra || otra == this)
        return;
    IdTipo = otra->IdTipo;
    DiametroReferencia = otra->DiametroReferencia;
    LevantamientoInicial = otra->LevantamientoInicial;
    Levantamientos = otra->Levantamientos;
}

std::string TValvulaMariposa::ObtenerNombreVariableControlada(std::uint8_t variable)
{
    return variable == kVariableLevantamiento ? LoadStr(23616) : "0";
}

void TValvulaMariposa::AnadirTextosControlados(const TObjeto* salida, std::vector<stParTextos>& textos) const
{
    AnadirTextosEnlaces(salida, LoadStr(13057) + IntToStr(NumId), textos);
}

void RegistrarValvulasMariposa()
{
    // The rules for controlled elements are registered along with the class, because a controller
    // can drive this valve's lift.
    RegistrarReglasControlado<TValvulaMariposa>();
    RegistrarClase(TValvulaMariposa::kTipo, NuevaUnionADeposito<TValvulaMariposa>, Leer);
}

// The reference diameter is the valve's only size: the flow coefficients are of its area.
stFilasLimitadas TValvulaMariposa::FilasLimitadas()
{
    using namespace magnitud;
    using L = stLevantamientoValvulaMariposa;
    stFilasLimitadas f{13497, NumId};
    // The diameter is kept in metres and carries the factor 1000: 0.05 m becomes 50 mm. The lifts
    // below pass no factor.
    f.Fila(23605, DiametroReferencia, kDiametro, 1000.0L);
    f.Fila(23606, LevantamientoInicial, kLevantamiento);
    f.Columna(23609, Levantamientos, &L::Levantamiento, kLevantamiento);
    f.Columna(23603, Levantamientos, &L::CdEntrada, kCoefDescarga);
    f.Columna(23604, Levantamientos, &L::CdSalida, kCoefDescarga);
    FilaVariablesControladas(f, {kVariableLevantamiento});
    return f;
}
