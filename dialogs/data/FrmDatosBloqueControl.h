#pragma once
// The frame of the data dialogs of the controller, the 1-D table and the decisor: a data page
// whose grid OK commits, and a read-only page of what the first block's output drives, for
// one block or several of a kind. OK reports accepted when it changed some block's data.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "model/ParTextos.h"
#include "widgets/PageControl.h"

class TControlQuarix;

class TfrmDatosBloqueControl : public TfrmDatosBase {
    Q_OBJECT
public:
    TPageControl* PageControl1;
    QWidget* tsDatos;
    QWidget* tsControlados;
    TAdvStringGrid* sgDatos;
    TAdvStringGrid* sgControlados;

protected:
    // The two pages with their captions and grids, the data page shown; sgDatos is left for
    // the dialog to lay out and bind, and is committed first on OK. editados: the first block
    // and then the others.
    TfrmDatosBloqueControl(bool* aceptado, const TControlQuarix& bloque, std::vector<TObjeto*> editados,
                           int paginaDatos, int paginaControlados, QWidget* parent);

private:
    std::vector<stParTextos> controlados_;  // the texts sgControlados shows
};
