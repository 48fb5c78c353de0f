#pragma once
// What the desk answers about its control elements: the common numbering of controllers,
// 1-D tables and decisors that their symbols show and the case file uses, their relayout when
// that numbering changes, and the elements a control output drives.
#include <cstdint>
#include <vector>

#include "model/ParTextos.h"

class TDesk;
class TObjeto;

// The element's number among all controllers, then 1-D tables, then decisors of the desk, each
// in panel order (from 1); -1 for any other element.
std::int32_t ObtenerIndiceGlobalControlador(const TDesk& desk, const TObjeto* elemento);

// Relayouts every controller, then every 1-D table, then every decisor, so that each shows its
// current number.
void RecolocarControles(TDesk& desk);

// The elements the output port drives, with the variable driven: engines first, then
// turbines, throttle valves, turbo groups, valves and cylinders, each kind in panel order and
// each element's links in their order. Nothing for a null port.
std::vector<stParTextos> ObtenerObjetosControlados(const TDesk& desk, const TObjeto* salida);
