#pragma once
// The plain connection's data, for one connection or several: its discharge coefficients, an
// optional reference diameter and the recovery of the inflow's kinetic energy, which turns the
// first coefficient into the recovery coefficient.
#include <vector>

#include "dialogs/data/FrmDatosUnion.h"

class TNodoADeposito;

class TfrmDefinirDatosNodoADeposito : public TfrmDatosUnion {
    Q_OBJECT
public:
    TfrmDefinirDatosNodoADeposito(TNodoADeposito* nodo, bool* aceptado, const std::vector<TNodoADeposito*>& otros,
                                  QWidget* parent = nullptr);

    // The reference diameter applies while row 4 says yes; row 2 names the recovery
    // coefficient while row 1 says yes.
    void sgDatosExitCell(TAdvStringGrid* sg);

private:
    stFilasLimitadas limites_;
};

// Opens the dialog on the connection and the other plain connections; true when accepted.
bool DefinirDatos(TNodoADeposito* nodo, const std::vector<TNodoADeposito*>& otros, QWidget* padre = nullptr);
