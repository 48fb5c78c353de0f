#pragma once
// The pressure-loss node's data: its loss coefficient, for one node or several of either kind.
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TNodoPerdidaPresion;

class TfrmDefinirPerdidaPresion : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirPerdidaPresion(TNodoPerdidaPresion* nodo, bool* aceptado, const std::vector<TNodoPerdidaPresion*>& otros,
                              QWidget* parent = nullptr);

    TAdvStringGrid* sgDatos;
};

// Opens the dialog on the node and the other selected loss nodes; true when accepted.
bool DefinirDatos(TNodoPerdidaPresion* nodo, const std::vector<TNodoPerdidaPresion*>& otros, QWidget* padre = nullptr);
