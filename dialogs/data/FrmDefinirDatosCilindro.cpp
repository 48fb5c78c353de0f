/*
 * Shows the controller links of a single cylinder in one grid, which is registered for OK to
 * commit. The other selected cylinders are received but not read.
 */
#include "dialogs/data/FrmDefinirDatosCilindro.h"

#include "dialogs/data/RejillaControladores.h"
#include "model/Cilindro.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirDatosCilindro::TfrmDefinirDatosCilindro(TCilindro* cilindro, const std::vector<TCilindro*>* /*otros*/,
                                                   bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), sgVariablesControladas(new TAdvStringGrid)
{
    PonerTitulo(24700, cilindro->NumId);
    sgVariablesControladas->SetDefaultRowHeight(21);
    // The list of choices has a single item, whose text comes from the model's own naming
    // function, so the dialog holds no copy of that name.
    PrepararRejillaControladores(*sgVariablesControladas, cilindro->ObtenerControladores(), 24702,
                                 {TCilindro::ObtenerNombreVariableControlada(TCilindro::kVariableMasaCombustible)},
                                 24705);
    ComprometerAlAceptar(sgVariablesControladas);
    Disponer(sgVariablesControladas->Contenedor());
}

bool DefinirDatos(TCilindro* cilindro, const std::vector<TCilindro*>& otros, QWidget* padre)
{
    // Declared before the dialog, which keeps a pointer to it, so that it outlives the dialog.
    bool aceptado = false;
    TfrmDefinirDatosCilindro dialogo(cilindro, &otros, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
