#pragma once
// The wall layers of a pipe in a bound grid, one row per layer from the inner to the outer one
// under a header row: whether the layer is the main one and whether it is a fluid, then its
// thickness, density, specific heat, conductivity and both emissivities.
//
// The grid edits the dialog's working copy of the layers, bound cell by cell; adding or
// deleting a layer commits the grid, changes the copy and binds every row anew, since the
// records may have moved. A fluid layer cannot be the main layer: that cell is greyed. Which
// value cells are in use (a fluid layer has no density or specific heat, a solid one no
// emissivities) the pipe's limited rows say, and the dialog greys the others.
#include <QPointer>
#include <vector>

#include "model/FilasLimitadas.h"
#include "model/Tubo.h"

class QWidget;
class TAdvStringGrid;

class TTablaCapasTubo {
public:
    // The grid is shown, and the delete button enabled, only while there is a layer. Each value
    // cell refuses what the pipe's limited row of its column does not hold.
    TTablaCapasTubo(TAdvStringGrid* rejilla, std::vector<stCapaTubo>& capas, QWidget* botonEliminar,
                    const stFilasLimitadas& limites);

    // Header, widths, editing on, the rows and their rules: once, when the dialog is built.
    void Construir();
    // Commits, appends a layer (no value set) and makes its row current.
    void Agregar();
    // Commits and removes the layer of the current row; false when the header row is current.
    bool Eliminar();
    // Greys the main-layer choice of each row whose fluid-layer list says fluid.
    void AplicarReglas();

private:
    TAdvStringGrid* rejilla_;
    std::vector<stCapaTubo>& capas_;
    QPointer<QWidget> botonEliminar_;
    std::vector<stRangoValido> rangos_;  // of the value columns, from the thickness on

    void Enlazar();
    void EnlazarFila(int fila, stCapaTubo& capa);
};
