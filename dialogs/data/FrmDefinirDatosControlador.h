#pragma once
// The PID controllers' fourteen parameters, for one controller or several, and, read-only,
// what the first controller drives.
#include <vector>

#include "dialogs/data/FrmDatosBloqueControl.h"

class TControlador;

class TfrmDefinirDatosControlador : public TfrmDatosBloqueControl {
    Q_OBJECT
public:
    TfrmDefinirDatosControlador(TControlador* controlador, bool* aceptado, const std::vector<TControlador*>& otros,
                                QWidget* parent = nullptr);
};

// Opens the dialog on the controller and the other selected controllers; true when accepted.
bool DefinirDatos(TControlador* controlador, const std::vector<TControlador*>& otros, QWidget* padre = nullptr);
