/*
 * Creates a controller block with its ports, saves it to a stream, loads it back and describes the
 * rows of its data dialog. A new block takes its number from the desk, while a loaded one takes it
 * from the stream. Guardar and LeerSeccion share one field order, so a change to either must be
 * matched in the other, and a new field needs a higher version.
 */
#include "model/Controlador.h"

#include "model/Desk.h"
#include "model/LecturaEscritura.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr std::int32_t kVersionControlador = 3;

void LeerBanderas(Stream& stream, std::array<bool, 6>& banderas)
{
    for (bool& b : banderas)
        b = stream.ReadBool();
}

void EscribirBanderas(Stream& stream, const std::array<bool, 6>& banderas)
{
    for (bool b : banderas)
        stream.WriteBool(b);
}

} // namespace

TControlador::TControlador(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TControlQuarix(desk, x, y, tipo)
{
    AgregarPuerto(TipoPuerto::EntradaSensor, kPosicionEntradaSensor);
    AgregarPuerto(TipoPuerto::EntradaControlador, kPosicionEntradaControlador);
    AgregarPuerto(TipoPuerto::SalidaControlador, kPosicionSalida);
    NumControlador = Desk->ObtenerOrdinalObjeto(this);
    // Comes after the number is set, because the label drawn here contains it.
    Recolocar();
}

TControlador::TControlador(TDesk* desk, Stream& stream)
    : TControlQuarix(desk, stream, kTipo)
{
    LeerSeccionBloque(stream, kNombreClase, kVersionControlador, [&](std::int32_t version) { LeerSeccion(stream, version); });
}

void TControlador::LeerSeccion(Stream& stream, std::int32_t version)
{
    for (float& v : DatosPID)
        v = stream.ReadFloat();
    NumControlador = stream.ReadInt32();
    // A version 1 section ends after the number. The flags that an older version lacks keep their
    // false defaults.
    if (version >= 2) {
        ResInstant = stream.ReadBool();
        LeerBanderas(stream, SelResInstant);
    }
    if (version >= 3) {
        ResMedios = stream.ReadBool();
        LeerBanderas(stream, SelResMedios);
    }
}

void TControlador::Guardar(Stream& stream)
{
    TControlQuarix::Guardar(stream);
    // The newest version is written, so all the fields below follow without conditions.
    stream.WriteInt32(kVersionControlador);
    for (float v : DatosPID)
        stream.WriteFloat(v);
    stream.WriteInt32(NumControlador);
    stream.WriteBool(ResInstant);
    EscribirBanderas(stream, SelResInstant);
    stream.WriteBool(ResMedios);
    EscribirBanderas(stream, SelResMedios);
}

void TControlador::Recolocar()
{
    TControlQuarix::Recolocar();
    DibujarEtiquetas(true, "C" + IntToStr(NumControlador));
}

// The data dialog: the PID's gains, outputs and set point may take either sign; its period and
// time constant are times.
stFilasLimitadas TControlador::FilasLimitadas()
{
    stFilasLimitadas f{13531, NumControlador};
    // Row k of its dialog shows DatosPID[k - 1].
    for (std::size_t i = 0; i < 6; ++i)
        f.Libre(23201 + int(i), DatosPID[i], "a gain of the PID, whose sign sets which way it acts");
    // The labels run on from the gains: index 6 gives 23207 and index 9 gives 23210, so the single
    // rows below continue with 23211 for index 10.
    for (std::size_t i = 6; i < 10; ++i)
        f.Libre(23201 + int(i), DatosPID[i], "an output in the controlled quantity's own units, of either sign");
    f.Fila(23211, DatosPID[10], magnitud::kTiempo);
    f.Fila(23212, DatosPID[11], magnitud::kTiempo);
    f.Libre(23213, DatosPID[12], "a gain, whose sign sets which way it acts");
    f.Libre(23214, DatosPID[13], "a set point in the measured quantity's own units, of either sign");
    return f;
}
