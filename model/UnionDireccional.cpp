/*
 * Builds, draws, stores and describes a plenum that joins two inlets to one outlet. Registration
 * hands over the two factory functions together with the routine that creates the connections, so
 * a new union gets its three while one read from a stream is built alone. Saving and loading share
 * one order: the plenum's section, a version number, then the data block.
 */
#include "model/UnionDireccional.h"

#include <utility>

#include "model/LecturaEscritura.h"
#include "model/TiposObjeto.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionUnionDireccional = 1;
constexpr int kNoEsSuya = 20051;  // " does not belong to the directional union number "

TObjeto* Nuevo(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TUnionDireccional(desk, x, y);
}

TObjeto* Leer(TDesk* desk, Stream& stream, std::int16_t, TGestorReferenciasPCS*, const std::vector<TObjeto*>&,
              std::int32_t, std::int32_t)
{
    return new TUnionDireccional(desk, stream);
}
} // namespace

TUnionDireccional::TUnionDireccional(TDesk* desk, std::int32_t x, std::int32_t y)
    : TDepositoTresUniones(desk, x, y, kTipo)
{
    // While the base constructor runs, virtual calls stop at its level, so this class's Recolocar
    // is first reached here.
    Recolocar();
}

TUnionDireccional::TUnionDireccional(TDesk* desk, Stream& stream)
    : TDepositoTresUniones(desk, stream, kTipo)
{
    try {
        // The check sits inside the try, so a wrong version leaves with this class's name in the
        // trail.
        if (stream.ReadInt32() != kVersionUnionDireccional)
            throw Exception(LoadStr(6604));
        Datos = LeerBloque<stGFDatosUnionDireccional>(stream);
    } catch (const Exception& e) {
        RaiseWithTrail(e, kNombreClase);
    }
    Recolocar();
}

std::string TUnionDireccional::ObtenerNombreTipo() { return "UNION_DIRECCIONAL"; }

void TUnionDireccional::Recolocar()
{
    TDepositoTresUniones::Recolocar();
    // The badge comes after the plenum's drawing so that it lies over the finished picture.
    if (!UnionesCompletas())
        DibujarIconoAviso();
}

void TUnionDireccional::ObtenerTextoAyuda()
{
    TDepositoTresUniones::ObtenerTextoAyuda();
    SetHint(Hint() + LoadStr(20001) + ": " + FormatFloat("0.###", Datos.CdSalidaMaximo1) + "\n");
}

void TUnionDireccional::Guardar(Stream& stream)
{
    TDepositoTresUniones::Guardar(stream);
    stream.WriteInt32(kVersionUnionDireccional);
    EscribirBloque(stream, Datos);
}

void RegistrarUnionesDireccionales()
{
    RegistrarClase(TUnionDireccional::kTipo, Nuevo, Leer, TDepositoTresUniones::CrearUniones);
}

stFilasLimitadas TUnionDireccional::FilasLimitadas()
{
    stFilasLimitadas f = TDepositoVolCteBase::FilasLimitadas();
    f.Nombre = 30873;
    for (auto [etiqueta, campo] : {std::pair{20001, &Datos.CdSalidaMaximo1}, std::pair{20004, &Datos.CdSalidaMaximo2}})
        f.Fila(etiqueta, *campo, magnitud::kCoefDescarga);
    // Negative speeds are valid, so these four rows carry a reason instead of a range.
    for (auto [etiqueta, campo] : {std::pair{20002, &Datos.VelocidadCorte1}, std::pair{20003, &Datos.VelocidadFin1},
                                   std::pair{20005, &Datos.VelocidadCorte2}, std::pair{20006, &Datos.VelocidadFin2}})
        f.Libre(etiqueta, *campo, "a speed of the flow through the inlet, which may run either way");
    return f;
}

void TUnionDireccional::AsignarUniones(std::int32_t entrada1, std::int32_t entrada2, std::int32_t salida)
{
    // All three numbers are resolved before anything moves, so an unknown one throws with the
    // layout untouched. With (7, 5, 9), connection 7 becomes inlet 1, 5 inlet 2 and 9 the outlet.
    const auto u = UnionesNumeradas({entrada1, entrada2, salida}, kNoEsSuya);
    ColocarUniones(u[0], u[1], u[2]);
}
