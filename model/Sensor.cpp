#include "model/Sensor.h"

#include <cstdint>

#include "platform/Stream.h"

stSensor LeerSensor(platform::Stream& stream)
{
    stSensor s;
    s.Activado = stream.ReadBool();
    std::uint8_t relleno[3];
    stream.ReadBuffer(relleno, sizeof relleno);
    s.Ganancia = stream.ReadFloat();
    s.ConstanteTiempo = stream.ReadFloat();
    return s;
}

void EscribirSensor(platform::Stream& stream, const stSensor& sensor)
{
    static constexpr std::uint8_t kRelleno[3] = {0, 0, 0};
    stream.WriteBool(sensor.Activado);
    stream.WriteBuffer(kRelleno, sizeof kRelleno);
    stream.WriteFloat(sensor.Ganancia);
    stream.WriteFloat(sensor.ConstanteTiempo);
}
