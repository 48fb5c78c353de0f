#include "model/Sensor.h"

#include "model/LecturaEscritura.h"

namespace {
template <class Campos, class Sensor>
void CamposSensor(Campos& c, Sensor& s)
{
    c(s.Activado);
    c.Relleno(kRellenoSlot);
    c(s.Ganancia);
    c(s.ConstanteTiempo);
}
} // namespace

stSensor LeerSensor(platform::Stream& stream)
{
    stSensor s;
    TLectorCampos leer(stream);
    CamposSensor(leer, s);
    return s;
}

void EscribirSensor(platform::Stream& stream, const stSensor& sensor)
{
    TEscritorCampos escribir(stream);
    CamposSensor(escribir, sensor);
}
