#pragma once
// TListaCurvasPropias: the list of curves a window has built and not yet handed to a graph
// window. Each row (X name, Y name, file) owns its curve until Entregar takes them all; a row
// deleted, or left when the list goes, frees its curve.
#include <QTreeWidget>
#include <vector>

class QMenu;
class TCurva;

class TListaCurvasPropias : public QTreeWidget {
public:
    explicit TListaCurvasPropias(QWidget* parent);

    // Takes the curve; adds its row at the end.
    void Anadir(TCurva* curva);
    // The curve of a row, still owned by the row.
    TCurva* Curva(int fila) const;
    std::vector<int> Seleccionadas() const;
    // Frees the curves of the selected rows, the last first.
    void EliminarSeleccionadas();
    // The colour chooser, preset to the first selected curve's colour; after OK every selected
    // curve takes the colour chosen.
    void ColorearSeleccionadas();
    // Each entry of the menu is enabled exactly when a row is selected.
    void HabilitarSegunSeleccion(QMenu* menu) const;
    // Hands every curve over, in row order, and empties the list.
    std::vector<TCurva*> Entregar();
};
