#pragma once
// The decisors' target, for one decisor or several, and, read-only, what the first decisor
// drives.
#include <vector>

#include "dialogs/data/FrmDatosBloqueControl.h"

class TDecisor;

class TfrmDefinirDatosDecisor : public TfrmDatosBloqueControl {
    Q_OBJECT
public:
    TfrmDefinirDatosDecisor(TDecisor* decisor, bool* aceptado, const std::vector<TDecisor*>& otros,
                            QWidget* parent = nullptr);
};

// Opens the dialog on the decisor and the other selected decisors; true when accepted.
bool DefinirDatos(TDecisor* decisor, const std::vector<TDecisor*>& otros, QWidget* padre = nullptr);
