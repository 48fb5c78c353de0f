#pragma once
// The simple nodes' data. The rows of the data page follow the first node's kind (a union of two
// pipes: its wall; an atmosphere end: its loss coefficient; reservoir and external-calculation
// ends: loss, pressure, temperature and exhaust model; an external connection: its id); the
// composition page is shown for reservoir and external-calculation ends only. Every row also
// writes the same field of every other selected simple node, whatever its kind.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "widgets/PageControl.h"

class TNodoSimple;

class TfrmDefinirDatosNodoSimple : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosNodoSimple(TNodoSimple* nodo, bool* aceptado, const std::vector<TNodoSimple*>& otros,
                               QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatosGenerales;
    TAdvStringGrid* sgDatos;
    QWidget* tsCompAtmosferica;
    TAdvStringGrid* sgCompInicial;
};

// Opens the dialog on the node and the other selected simple nodes; true when accepted.
bool DefinirDatos(TNodoSimple* nodo, const std::vector<TNodoSimple*>& otros, QWidget* padre = nullptr);
