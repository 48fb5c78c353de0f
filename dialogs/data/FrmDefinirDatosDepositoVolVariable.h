#pragma once
// The variable-volume plenum's data: volume, initial state, crank gear, compression ratio,
// phase and speed drive on one page and the initial gas composition on the other, for one
// plenum or several. The speed is given while the plenum is driven externally, the speed
// ratio while the engine drives it. Every OK reports acceptance.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "model/DepositoVolVariable.h"
#include "widgets/PageControl.h"

class TfrmDefinirDatosDepositoVolVariable : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosDepositoVolVariable(TDepositoVolVariable* deposito, bool* aceptado,
                                        const std::vector<TDepositoVolVariable*>& otros, QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatosGenerales;
    QWidget* tsCompAtmosferica;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgCompInicial;

    // The drive rule: the speed cell is enabled with "Externally driven" shown in the speed
    // control list, the speed-ratio cell with "Driven by the engine" (the plenum's rows in use);
    // the connecting rod and the stroke bound each other.
    void sgDatosExitCell(TAdvStringGrid* sg);

private:
    TDepositoVolVariable* deposito_;
};

// Opens the dialog on the plenum and the other selected variable-volume plenums; true when
// accepted.
bool DefinirDatos(TDepositoVolVariable* deposito, const std::vector<TDepositoVolVariable*>& otros,
                  QWidget* padre = nullptr);
