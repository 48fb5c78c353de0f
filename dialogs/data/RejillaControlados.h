#pragma once
// The controlled-elements page of the control blocks' data dialogs (controller, 1-D table,
// decisor): one row per element the block's output drives, read-only.
#include <vector>

#include "model/ParTextos.h"

class TAdvStringGrid;

// Makes sg a header row and one row per pair: the driven element's label in column 0, and in
// column 1 a disabled text cell bound to the driven quantity's name, which is also its note.
// The pairs must live as long as the grid; the grid is never committed.
void PrepararRejillaControlados(TAdvStringGrid& sg, std::vector<stParTextos>& controlados);
