/*
 * Builds, loads, saves and labels a table block of (x, y) points, and describes its editable
 * values for the data dialog. A new block takes its number from the desk, while a loaded one takes
 * it from the stream. LeerSeccion and Guardar must agree field by field, since the stream holds
 * values in sequence without names.
 */
#include "model/Tabla1D.h"

#include "model/Desk.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {
constexpr std::int32_t kVersionTabla = 4;
}

TTabla1D::TTabla1D(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo)
    : TControlQuarix(desk, x, y, tipo)
{
    AgregarPuerto(TipoPuerto::EntradaSensor, kPosicionEntrada);
    AgregarPuerto(TipoPuerto::SalidaTabla1D, kPosicionSalida);
    // The number must be set before the relayout, which prints it in the label.
    NumTabla = Desk->ObtenerOrdinalObjeto(this);
    Recolocar();
}

TTabla1D::TTabla1D(TDesk* desk, Stream& stream)
    : TControlQuarix(desk, stream, kTipo)
{
    LeerSeccionBloque(stream, kNombreClase, kVersionTabla, [&](std::int32_t version) { LeerSeccion(stream, version); });
}

void TTabla1D::LeerSeccion(Stream& stream, std::int32_t version)
{
    Periodo = stream.ReadFloat();
    ModoInterpolacion = stream.ReadInt32();
    const std::int32_t filas = stream.ReadInt32();
    // The count comes from the stream, so it is checked against the row size before it sizes the
    // vector.
    stream.CheckCount(filas, sizeof(stFilaTabla1D));
    Filas.resize(static_cast<std::size_t>(filas));
    for (stFilaTabla1D& f : Filas) {
        f.x = stream.ReadFloat();
        f.y = stream.ReadFloat();
    }
    NumTabla = stream.ReadInt32();
    // The version 4 fields sit ahead of the older flags: a version 3 record goes from NumTabla
    // straight to the four flags. Fields that a version lacks keep their defaults.
    if (version >= 4) {
        LeerDeFichero = stream.ReadInt32();
        Fichero = stream.ReadString();
    }
    if (version >= 2) {
        ResInstant = stream.ReadBool();
        ResInstantSalida = stream.ReadBool();
    }
    if (version >= 3) {
        ResMedios = stream.ReadBool();
        ResMediosSalida = stream.ReadBool();
    }
}

void TTabla1D::Guardar(Stream& stream)
{
    TControlQuarix::Guardar(stream);
    // The current version is written whatever version was read, so every later field must follow.
    stream.WriteInt32(kVersionTabla);
    stream.WriteFloat(Periodo);
    stream.WriteInt32(ModoInterpolacion);
    stream.WriteInt32(static_cast<std::int32_t>(Filas.size()));
    for (const stFilaTabla1D& f : Filas) {
        stream.WriteFloat(f.x);
        stream.WriteFloat(f.y);
    }
    stream.WriteInt32(NumTabla);
    stream.WriteInt32(LeerDeFichero);
    stream.WriteString(Fichero);
    stream.WriteBool(ResInstant);
    stream.WriteBool(ResInstantSalida);
    stream.WriteBool(ResMedios);
    stream.WriteBool(ResMediosSalida);
}

void TTabla1D::Recolocar()
{
    TControlQuarix::Recolocar();
    // Table number 3 shows "T3".
    DibujarEtiquetas(true, "T" + IntToStr(NumTabla));
}

// The data dialog: the period is a time (0 while the table does not repeat); the points map any
// input to any output, of either sign.
stFilasLimitadas TTabla1D::FilasLimitadas()
{
    stFilasLimitadas f{13540, NumTabla};
    f.Fila(23303, Periodo, magnitud::kTiempo, 1000.0L);
    f.Libre(23314, Filas, &stFilaTabla1D::x, "an input of the table, in the driving signal's own units, of either sign");
    f.Libre(23315, Filas, &stFilaTabla1D::y, "an output of the table, in the driven quantity's own units, of either sign");
    // Linear, Hermite or steps; its rows held here or read from its file.
    f.Eleccion(23304, ModoInterpolacion, {0, 1, 2});
    f.Eleccion(23316, LeerDeFichero, {0, 1});
    return f;
}
