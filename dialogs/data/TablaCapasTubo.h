#pragma once
// The wall layers of a pipe in a bound grid, one row per layer from the inner to the outer one
// under a header row: whether the layer is the main one and whether it is a fluid, then its
// thickness, density, specific heat, conductivity and both emissivities.
//
// The grid edits the dialog's working copy of the layers, bound cell by cell; adding or
// deleting a layer commits the grid, changes the copy and binds every row anew, since the
// records may have moved. A fluid layer has no density or specific heat and cannot be the main
// layer; a solid one has no emissivities: those cells are greyed, and keep what they show.
#include <QPointer>
#include <vector>

#include "model/Tubo.h"

class QWidget;
class TAdvStringGrid;

class TTablaCapasTubo {
public:
    // The grid is shown, and the delete button enabled, only while there is a layer. The
    // thickness cells refuse what espesor does not hold.
    TTablaCapasTubo(TAdvStringGrid* rejilla, std::vector<stCapaTubo>& capas, QWidget* botonEliminar,
                    const stRangoValido& espesor);

    // Header, widths, editing on, the rows and their rules: once, when the dialog is built.
    void Construir();
    // Commits, appends a layer (no value set) and makes its row current.
    void Agregar();
    // Commits and removes the layer of the current row; false when the header row is current.
    bool Eliminar();
    // Greys and frees each row's cells by the choice its fluid-layer list shows.
    void AplicarReglas();

private:
    TAdvStringGrid* rejilla_;
    std::vector<stCapaTubo>& capas_;
    QPointer<QWidget> botonEliminar_;
    stRangoValido espesor_;

    void Enlazar();
    void EnlazarFila(int fila, stCapaTubo& capa);
};
