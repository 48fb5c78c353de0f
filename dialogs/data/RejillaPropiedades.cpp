/*
 * Lays out two-column grids: PrepararRejillaPropiedades sets the columns and the header, the
 * caller writes the labels, and AjustarAltoRejilla then fits the height to the rows as they have
 * become.
 */
#include "dialogs/data/RejillaPropiedades.h"

#include <QVBoxLayout>
#include <QWidget>

#include "platform/Messages.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

void PrepararRejillaPropiedades(TAdvStringGrid& sg, int filasDatos, int anchoValor, int anchoRejilla)
{
    sg.SetColCount(2);
    sg.SetRowCount(filasDatos + 1);
    sg.setMinimumWidth(anchoRejilla);
    sg.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int cliente = anchoRejilla - 2 * sg.frameWidth();
    sg.SetColWidth(1, anchoValor);
    // With a grid width of 389, a frame of 1 and a value column of 136, column 0 gets 387 - 136 -
    // 2 = 249.
    sg.SetColWidth(0, cliente - anchoValor - 2);
    sg.SetCells(0, 0, LoadStr(1100));
    sg.SetCells(1, 0, LoadStr(1101));
}

void AjustarAltoRejilla(TAdvStringGrid& sg, int margen)
{
    int alto = 0;
    for (int f = 0; f < sg.RowCount(); ++f)
        alto += sg.RowHeight(f);
    // Five rows of 20 with a margin of 4 and a frame of 1 give 106.
    sg.setFixedHeight(alto + margen + 2 * sg.frameWidth());
}

QWidget* PaginaConRejilla(TAdvStringGrid*& sg)
{
    auto* pagina = new QWidget;
    sg = new TAdvStringGrid(pagina);
    auto* capas = new QVBoxLayout(pagina);
    capas->addWidget(sg->Contenedor());
    capas->addStretch();
    return pagina;
}
