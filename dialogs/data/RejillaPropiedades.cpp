#include "dialogs/data/RejillaPropiedades.h"

#include <QHeaderView>

#include "platform/Messages.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {
// The grid's client width on the dialogs' usual form: the labels are laid out for it before
// the form has a size of its own, and the grid never gets narrower.
constexpr int kAnchoCliente = 385;
} // namespace

void PrepararRejillaPropiedades(TAdvStringGrid& sg, int filas, int anchoValor)
{
    sg.SetColCount(2);
    sg.SetRowCount(filas);
    sg.SetWithMemo(true);
    sg.setMinimumWidth(kAnchoCliente + 2 * sg.frameWidth());
    // Column 0 gets its width before any label is written: row heights follow the wrapped
    // labels. Later it stretches with the grid.
    sg.SetColWidth(1, anchoValor);
    sg.SetColWidth(0, kAnchoCliente - anchoValor - 2);
    sg.horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    sg.SetCells(0, 0, LoadStr(1100));
    sg.SetCells(1, 0, LoadStr(1101));
}

void AjustarAltoRejilla(TAdvStringGrid& sg, int margen)
{
    int alto = 0;
    for (int f = 0; f < sg.RowCount(); ++f)
        alto += sg.RowHeight(f);
    sg.setFixedHeight(alto + margen);
}
