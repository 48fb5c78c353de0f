#pragma once
// The controller-links grid of the data dialogs of driven elements (engine, cylinder, valves,
// turbine, turbo group): for each link of the edited element, which of the element's
// variables the control block drives.
#include <memory>
#include <string>
#include <vector>

#include "model/EnlacesControlador.h"

class TAdvStringGrid;

// Makes sg a header row and one row per link, in list order. Column 0 names the block that
// drives the link as the desk's link menus do (primerTexto for a controller, the next message
// for a 1-D table, the one after for a decisor, then the block's own number); column 1 is a
// list of the variables, bound to the link's variable byte with the message nota as its note.
// A link whose variable has no item is refused by the grid with its message and left
// unbound, so OK leaves it as it is. Only these links are shown: the links of other elements
// edited with this one are not the dialog's to change.
void PrepararRejillaControladores(TAdvStringGrid& sg, const std::vector<std::unique_ptr<stEnlaceControlador>>& enlaces,
                                  int primerTexto, const std::vector<std::string>& variables, int nota);
