#pragma once
// The initial discharge and swirl coefficients of the external-calculation connection, for one
// connection or several.
#include <vector>

#include "dialogs/data/FrmDatosUnion.h"

class TNodoCalcExterno;

class TfrmDefinirDatosNodoCalcExterno : public TfrmDatosUnion {
    Q_OBJECT
public:
    TfrmDefinirDatosNodoCalcExterno(TNodoCalcExterno* nodo, bool* aceptado, const std::vector<TNodoCalcExterno*>& otros,
                                    QWidget* parent = nullptr);
};

// Opens the dialog on the connection and the other external-calculation connections; true when
// accepted.
bool DefinirDatos(TNodoCalcExterno* nodo, const std::vector<TNodoCalcExterno*>& otros, QWidget* padre = nullptr);
