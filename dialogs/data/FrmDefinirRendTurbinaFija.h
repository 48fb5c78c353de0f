#pragma once
// The efficiency curve of fixed-blade turbines: the blade speed ratio of maximum efficiency, the
// largest blade speed ratio of the curve and the maximum efficiency.
#include <vector>

#include "dialogs/data/DialogoDatos.h"

class TTurbina;

class TfrmDefinirRendTurbinaFija : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirRendTurbinaFija(TTurbina* turbina, bool* aceptado, const std::vector<TTurbina*>& otras,
                               QWidget* parent = nullptr);

    TAdvStringGrid* sgDatos;
};

// Opens the dialog on the turbine and the other selected turbines; true when accepted.
bool DefinirRendFijo(TTurbina* turbina, const std::vector<TTurbina*>& otras, QWidget* padre = nullptr);
