/*
 * Creates a decisor block with its ports, saves it to a stream, loads it back and describes its
 * one dialog row. Loading accepts the older section layouts, while saving uses the newest one. The
 * order of fields in LeerSeccion and Guardar must stay the same.
 */
#include "model/Decisor.h"

#include "model/Desk.h"
#include "model/LecturaEscritura.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionDecisor = 4;
// The first version held a block of this size in place of the target.
constexpr std::size_t kBloqueVersion1 = 56;

} // namespace

TDecisor::TDecisor(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TControlQuarix(desk, x, y, tipo)
{
    for (std::uint8_t posicion : {kPosicionEntrada2, kPosicionEntrada6, kPosicionEntrada7})
        AgregarPuerto(TipoPuerto::EntradaControlador, posicion);
    AgregarPuerto(TipoPuerto::EntradaSensor, kPosicionEntradaSensor);
    AgregarPuerto(TipoPuerto::SalidaDecisor, kPosicionSalida);
    // The number must be known before Recolocar, which draws it in the label.
    NumDecisor = Desk->ObtenerOrdinalObjeto(this);
    Recolocar();
}

TDecisor::TDecisor(TDesk* desk, Stream& stream)
    : TControlQuarix(desk, stream, kTipo)
{
    LeerSeccionBloque(stream, kNombreClase, kVersionDecisor, [&](std::int32_t version) { LeerSeccion(stream, version); });
}

void TDecisor::LeerSeccion(Stream& stream, std::int32_t version)
{
    if (version == 1) {
        // The old block is skipped whole so that the next read lands on the number; the target
        // then starts at 0.
        SaltarBytes(stream, kBloqueVersion1);
        Objetivo = 0;
    } else {
        Objetivo = stream.ReadFloat();
    }
    NumDecisor = stream.ReadInt32();
    // Version 2 ends after the number, version 3 adds the first pair of flags and version 4 the
    // second. Flags that were not stored stay false.
    if (version >= 3) {
        ResInstant = stream.ReadBool();
        ResInstantSalida = stream.ReadBool();
    }
    if (version >= 4) {
        ResMedios = stream.ReadBool();
        ResMediosSalida = stream.ReadBool();
    }
}

void TDecisor::Guardar(Stream& stream)
{
    TControlQuarix::Guardar(stream);
    // Must be the version whose full layout follows, since LeerSeccion picks the fields to read by
    // it.
    stream.WriteInt32(kVersionDecisor);
    stream.WriteFloat(Objetivo);
    stream.WriteInt32(NumDecisor);
    stream.WriteBool(ResInstant);
    stream.WriteBool(ResInstantSalida);
    stream.WriteBool(ResMedios);
    stream.WriteBool(ResMediosSalida);
}

void TDecisor::Recolocar()
{
    TControlQuarix::Recolocar();
    DibujarEtiquetas(true, "D" + IntToStr(NumDecisor));
}

// The data dialog: the target is compared with the deciding sensor's reading, in that
// quantity's own units, and may take either sign.
stFilasLimitadas TDecisor::FilasLimitadas()
{
    stFilasLimitadas f{13472, NumDecisor};
    f.Libre(23701, Objetivo, "a set point in the deciding sensor's own units, of either sign");
    return f;
}
