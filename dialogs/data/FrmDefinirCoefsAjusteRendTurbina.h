#pragma once
// The turbines' constant efficiency fitting coefficient (the first of their coefficients).
#include <deque>
#include <vector>

#include "dialogs/data/DialogoDatos.h"
#include "widgets/PageControl.h"

class TTurbina;

class TfrmDefinirCoefsAjusteRendTurbina : public TfrmDatosBase {
    Q_OBJECT
public:
    TfrmDefinirCoefsAjusteRendTurbina(TTurbina* turbina, bool* aceptado, const std::vector<TTurbina*>& otras,
                                      QWidget* parent = nullptr);

    TPageControl* PageControl1;
    QWidget* tsCoefAjusteCteRend;
    TAdvStringGrid* sgCoefAjusteCteRend;

protected:
    void EscribirDatos() override;

private:
    // A turbine with no coefficient yet is edited through a value of the dialog's, which OK
    // stores as its first coefficient.
    struct stSinCoeficiente {
        TTurbina* Turbina;
        float Valor;
    };
    std::deque<stSinCoeficiente> sinCoeficiente_;

    float* Coeficiente(TTurbina& t);
};

// Opens the dialog on the turbine and the other selected turbines; true when accepted.
bool DefinirCoefsAjusteRend(TTurbina* turbina, const std::vector<TTurbina*>& otras, QWidget* padre = nullptr);
