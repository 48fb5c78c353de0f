/*
 * Reads and writes one sensor record through a single field list, so both directions keep the same
 * order and filler.
 */
#include "model/DatosSensor.h"

#include "model/LecturaEscritura.h"

namespace {
template <class Campos, class Sensor>
void CamposSensor(Campos&& c, Sensor& s)
{
    c(s.Activado, kRelleno, s.Ganancia, s.ConstanteTiempo);
}
} // namespace

stSensor LeerSensor(platform::Stream& stream)
{
    stSensor s;
    CamposSensor(TLectorCampos(stream), s);
    return s;
}

void EscribirSensor(platform::Stream& stream, const stSensor& sensor)
{
    CamposSensor(TEscritorCampos(stream), sensor);
}
