/*
 * Shapes a two-column grid, writes its header, binds one float per entry of filas and then fixes
 * the widget's height to the sum of its row heights, which is why the heights are read last.
 */
#include "viewers/RejillaParametros.h"

#include "platform/Messages.h"
#include "widgets/AdvStringGrid.h"

using platform::LoadStr;

void PrepararRejillaParametros(TAdvStringGrid& sg, int ancho, const std::vector<stFilaParametro>& filas)
{
    sg.SetColCount(2);
    sg.SetRowCount(int(filas.size()) + 1);
    sg.SetFixedCols(1);
    sg.SetFixedRows(1);
    sg.SetOptions(TAdvStringGrid::goEditing);
    sg.setFixedWidth(ancho);
    sg.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    sg.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Widths before labels: rows grow to their wrapped labels.
    const int cliente = ancho - 2 * sg.frameWidth();
    sg.SetColWidth(1, 150);
    // With ancho 400 and a frame 1 pixel wide, cliente is 398 and column 0 gets 246, leaving 2
    // pixels beside column 1's 150.
    sg.SetColWidth(0, cliente - 152);
    sg.SetCells(0, 0, LoadStr(1100));
    sg.SetCells(1, 0, LoadStr(1101));
    int fila = 1;
    for (const stFilaParametro& f : filas) {
        sg.SetCells(0, fila, LoadStr(f.Etiqueta));
        sg.AddData(1, fila, f.Dato, f.Formato, f.Nota, f.Factor);
        ++fila;
    }
    int alto = 0;
    for (int f = 0; f < sg.RowCount(); ++f)
        alto += sg.RowHeight(f);
    sg.setFixedHeight(alto + 4 + 2 * sg.frameWidth());
}
