/*
 * Fills a property grid with pairs of texts, one per row, and locks the value cells against
 * typing.
 */
#include "dialogs/data/RejillaControlados.h"

#include "dialogs/data/RejillaPropiedades.h"
#include "widgets/AdvStringGrid.h"

namespace {
constexpr int kAnchoValor = 170;
} // namespace

void PrepararRejillaControlados(TAdvStringGrid& sg, std::vector<stParTextos>& controlados)
{
    PrepararRejillaPropiedades(sg, static_cast<int>(controlados.size()), kAnchoValor);
    sg.SetWithMemo(true);
    int fila = 1;
    // Taken by reference because the cell is bound to the text's address; a copy would be gone
    // after its pass.
    for (stParTextos& par : controlados) {
        sg.SetCells(0, fila, par.TextoObjeto);
        sg.AddData(1, fila, &par.TextoVariable, par.TextoVariable);
        sg.SetCellEnabled(1, fila, false);
        ++fila;
    }
}
