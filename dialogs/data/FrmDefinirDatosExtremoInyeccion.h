#pragma once
// The injection end's data: the injected mass flow, its temperature and crank-angle window, and
// the composition of the injected gas, for one end or several.
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "widgets/PageControl.h"

class TNodoExtremoInyeccion;

class TfrmDefinirDatosExtremoInyeccion : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirDatosExtremoInyeccion(TNodoExtremoInyeccion* nodo, bool* aceptado,
                                     const std::vector<TNodoExtremoInyeccion*>& otros, QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsDatosGenerales;
    TAdvStringGrid* sgDatos;
    QWidget* tsCompAtmosferica;
    TAdvStringGrid* sgCompInicial;
};

// Opens the dialog on the end and the other selected injection ends; true when accepted.
bool DefinirDatos(TNodoExtremoInyeccion* nodo, const std::vector<TNodoExtremoInyeccion*>& otros,
                  QWidget* padre = nullptr);
