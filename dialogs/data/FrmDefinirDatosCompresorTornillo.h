#pragma once
// The screw compressor's data: inlet conditions, the coefficients of its flow, temperature and
// power equations, its speed (its own, or a ratio of the engine's) and its initial composition,
// for one compressor or several. The speed row or the ratio row is greyed by the speed control.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "widgets/PageControl.h"

class TCompresorTornillo;

class TfrmDefinirDatosCompresorTornillo : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosCompresorTornillo(TCompresorTornillo* compresor, bool* aceptado,
                                      const std::vector<TCompresorTornillo*>& otros, QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatosGenerales;
    TAdvStringGrid* sgDatos;
    QWidget* tsCompAtmosferica;
    TAdvStringGrid* sgCompInicial;

    // The speed-control rule, on the choice the list shows now: the speed is edited under the
    // compressor's own speed, the ratio under the engine's.
    void sgDatosExitCell();
};

// Opens the dialog on the compressor and the other selected screw compressors; true when
// accepted.
bool DefinirDatos(TCompresorTornillo* compresor, const std::vector<TCompresorTornillo*>& otros,
                  QWidget* padre = nullptr);
