#pragma once
// One sensor signal that control elements can read from an element: whether it is on, its
// gain and its time constant. Stored as 12 bytes: the flag, 3 filler bytes (written as
// zeros), two float32.
namespace platform {
class Stream;
}

struct stSensor {
    bool Activado = false;
    float Ganancia = 1.0f;
    float ConstanteTiempo = 0.0f;  // s to reach 63 % of the final value
};

stSensor LeerSensor(platform::Stream& stream);
void EscribirSensor(platform::Stream& stream, const stSensor& sensor);
