/*
 * Edits one coefficient per turbine in a one-row grid. Binding asks Coeficiente for the address of
 * each turbine's value, which is either the first item of its list or a stand-by float held by the
 * dialog. After OK commits the grid, EscribirDatos copies the stand-by values into the turbines.
 */
#include "dialogs/data/FrmDefinirCoefsAjusteRendTurbina.h"

#include <QVBoxLayout>

#include "model/Turbina.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirCoefsAjusteRendTurbina::TfrmDefinirCoefsAjusteRendTurbina(TTurbina* turbina, bool* aceptado,
                                                                     const std::vector<TTurbina*>& otras,
                                                                     QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    PonerTitulo(2500, turbina->NumTurbina);
    PageControl1 = new TPageControl;
    tsCoefAjusteCteRend = new QWidget;
    PageControl1->addTab(tsCoefAjusteCteRend, ToQ(LoadStr(2501)));
    sgCoefAjusteCteRend = new TAdvStringGrid(tsCoefAjusteCteRend);
    PrepararRejillaPropiedades(*sgCoefAjusteCteRend, 1, 120, 350);
    sgCoefAjusteCteRend->SetWithMemo(true);
    EnlazarFilas<TTurbina>(sgCoefAjusteCteRend, *turbina, otras,
                           {{2504, 2505, [this](TTurbina& t) -> TPunteroDato { return Coeficiente(t); }}});
    AjustarAltoRejilla(*sgCoefAjusteCteRend);
    auto* capas = new QVBoxLayout(tsCoefAjusteCteRend);
    capas->addWidget(sgCoefAjusteCteRend->Contenedor());
    capas->addStretch();
    ComprometerAlAceptar(sgCoefAjusteCteRend);
    Disponer(PageControl1);
}

float* TfrmDefinirCoefsAjusteRendTurbina::Coeficiente(TTurbina& t)
{
    if (!t.CoefsAjusteRend.empty())
        return &t.CoefsAjusteRend[0];
    // The cell is bound to this address, so earlier entries must not move as more turbines are
    // added. A deque's push_back leaves them in place, where a vector could reallocate and leave
    // the cell with dangling pointers.
    sinCoeficiente_.push_back({&t, 0.0f});
    return &sinCoeficiente_.back().Valor;
}

void TfrmDefinirCoefsAjusteRendTurbina::EscribirDatos()
{
    // Entries left unedited are stored too, as 0.0. The list is tested again so that a turbine
    // that has gained a coefficient since binding doesn't get a second one.
    for (const stSinCoeficiente& s : sinCoeficiente_)
        if (s.Turbina->CoefsAjusteRend.empty())
            s.Turbina->CoefsAjusteRend.push_back(s.Valor);
}

bool DefinirCoefsAjusteRend(TTurbina* turbina, const std::vector<TTurbina*>& otras, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirCoefsAjusteRendTurbina dialogo(turbina, &aceptado, otras, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
