#pragma once
// The composition page of the data dialogs (plenums, nodes, pipes, the engine, the screw
// compressor, the run settings...): the eleven mass fractions of a gas in the order O2, CO2,
// H2O, HC, soot, NOx, CO, fuel, N2, burnt gas, fresh air, bound to the edited element's
// composition and to the same record of every other element edited with it.
//
// Which rows can be edited follows the species settings of the run: the eight detailed
// species with the extended model, burnt gas and fresh air with the simplified one, and the
// fuel when it is a species of its own. A disabled row keeps its value; RecoverData writes it
// only when a preset put another value in it.
#include <cstdint>
#include <vector>

#include "model/Composicion.h"

class TAdvStringGrid;
class TDesk;

// The page's rows; row 0 is the header.
namespace FilaComposicion {
constexpr int O2 = 1;
constexpr int CO2 = 2;
constexpr int H2O = 3;
constexpr int HC = 4;
constexpr int Hollin = 5;
constexpr int NOx = 6;
constexpr int CO = 7;
constexpr int Combustible = 8;
constexpr int N2 = 9;
constexpr int GasQuemado = 10;
constexpr int AireFresco = 11;
constexpr int Filas = 12;
} // namespace FilaComposicion

// Makes sg the composition page: twelve rows with their labels and notes, column 1 bound to
// composicion and, as further variables, to each record of otras; then enables the rows by the
// species settings of the desk's first run settings (a desk without one: those of new run
// settings, the simplified model without fuel).
void PrepararPaginaComposicion(TAdvStringGrid& sg, stComposicion& composicion,
                               const std::vector<stComposicion*>& otras, const TDesk& desk);

// Enables both cells of each row for a species model (1 extended, any other value simplified)
// and a fuel setting (any value but 0: the fuel is a species of its own). The run settings'
// own dialog calls it with the choices its lists show.
void HabilitarFilasComposicion(TAdvStringGrid& sg, std::int32_t calculoEspecies, std::int32_t especieCombustible);

// Writes a preset into the value cells, each fraction as its row shows it, disabled rows
// included; OK then commits it to every element like typed values.
void AsignarComposicion(TAdvStringGrid& sg, const stComposicion& valores);

// The composition records of the other elements edited with the first one.
template <class Elemento, class Clase>
std::vector<stComposicion*> ComposicionesDe(const std::vector<Elemento*>& elementos, stComposicion Clase::*campo)
{
    std::vector<stComposicion*> composiciones;
    composiciones.reserve(elementos.size());
    for (Elemento* e : elementos)
        composiciones.push_back(&(e->*campo));
    return composiciones;
}
