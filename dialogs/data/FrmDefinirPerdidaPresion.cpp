/*
 * Edits the coefficient of a pressure-loss node, and of the other selected nodes with it, in a
 * property grid of one row; DefinirDatos runs the dialog modally and returns the acceptance flag.
 */
#include "dialogs/data/FrmDefinirPerdidaPresion.h"

#include "model/NodoPerdidaPresion.h"
#include "platform/UiDriver.h"

TfrmDefinirPerdidaPresion::TfrmDefinirPerdidaPresion(TNodoPerdidaPresion* nodo, bool* aceptado,
                                                     const std::vector<TNodoPerdidaPresion*>& otros, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    sgDatos = new TAdvStringGrid(this);
    PonerTitulo(1104, nodo->NumId);
    PrepararRejillaPropiedades(*sgDatos, 1, 136, 420);
    sgDatos->SetWithMemo(true);
    // The row finds its field through a function from node to address, so one description can
    // serve nodo and the others alike.
    EnlazarFilas<TNodoPerdidaPresion>(
        sgDatos, *nodo, otros,
        {{1102, 1103, [](TNodoPerdidaPresion& n) -> TPunteroDato { return &n.CoefPerdida; }, "0.#####"}});
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
    ComprometerAlAceptar(sgDatos);
    Disponer(sgDatos->Contenedor());
}

bool DefinirDatos(TNodoPerdidaPresion* nodo, const std::vector<TNodoPerdidaPresion*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirPerdidaPresion dialogo(nodo, &aceptado, otros, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
