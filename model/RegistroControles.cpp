/*
 * Registers the four control blocks through two shared templates, one that makes a new block and
 * one that reads a stored block. Three of the kinds also pass a step that renumbers the desk's
 * controls.
 */
#include "model/RegistroControles.h"

#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/ServiciosControl.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"

namespace {

template <class T>
TObjeto* NuevoBloque(TDesk* desk, std::int16_t codigo, std::int32_t x, std::int32_t y)
{
    // The table hands over the code before the position, but the block constructors take it last.
    return new T(desk, x, y, codigo);
}

template <class T>
TObjeto* LeerBloque(TDesk* desk, platform::Stream& stream, std::int16_t, TGestorReferenciasPCS*,
                    const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new T(desk, stream);
}

// A new controller, 1-D table or decisor takes its place in the common numbering.
void RenumerarControles(TDesk* desk, TObjeto*) { RecolocarControles(*desk); }

} // namespace

void RegistrarControles()
{
    // No renumbering step is passed, because the constructor of a new TSensor already sets
    // NumSensor from its ordinal on the desk.
    RegistrarClase(TSensor::kTipo, NuevoBloque<TSensor>, LeerBloque<TSensor>);
    RegistrarClase(TControlador::kTipo, NuevoBloque<TControlador>, LeerBloque<TControlador>, RenumerarControles);
    RegistrarClase(TTabla1D::kTipo, NuevoBloque<TTabla1D>, LeerBloque<TTabla1D>, RenumerarControles);
    RegistrarClase(TDecisor::kTipo, NuevoBloque<TDecisor>, LeerBloque<TDecisor>, RenumerarControles);
    RegistrarPuertos();
}
