#pragma once
// The constant-volume plenum's data: volume, initial temperature and pressure on one page and
// the initial gas composition on the other, for one plenum or several. Every member of the
// constant-volume family (plain plenum, turbine, venturi, directional union) is edited here
// through the family's own plenum record, whatever data its own class adds. Every OK reports
// acceptance.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "model/DepositoVolCte.h"
#include "widgets/PageControl.h"

class TfrmDefinirDatosDepositoVolCte : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosDepositoVolCte(TDepositoVolCteBase* deposito, bool* aceptado,
                                   const std::vector<TDepositoVolCteBase*>& otros, QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatosGenerales;
    QWidget* tsCompAtmosferica;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgCompInicial;
};

// Opens the dialog on the plenum and the other selected members of the family; true when
// accepted.
bool DefinirDatos(TDepositoVolCteBase* deposito, const std::vector<TDepositoVolCteBase*>& otros,
                  QWidget* padre = nullptr);
