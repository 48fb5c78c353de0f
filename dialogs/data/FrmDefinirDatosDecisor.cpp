/*
 * Edits the Objetivo value of one or several decisors: the constructor binds it as the only row of
 * the inherited grid, and DefinirDatos shows the dialog modally and returns its acceptance flag.
 */
#include "dialogs/data/FrmDefinirDatosDecisor.h"

#include "dialogs/data/ElementosEditados.h"
#include "model/Decisor.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TfrmDefinirDatosDecisor::TfrmDefinirDatosDecisor(TDecisor* decisor, bool* aceptado, const std::vector<TDecisor*>& otros,
                                                 QWidget* parent)
    : TfrmDatosBloqueControl(aceptado, *decisor, ElementosEditados(decisor, otros), 23704, 23703, parent)
{
    PonerTitulo(23700, decisor->NumDecisor);
    // The count of 1 must match the single entry handed to EnlazarFilas below; a second entry
    // needs a second row here.
    PrepararRejillaPropiedades(*sgDatos, 1, 170);
    sgDatos->SetWithMemo(true);
    EnlazarFilas<TDecisor>(sgDatos, *decisor, otros,
                           {{23701, 23702, [](TDecisor& d) -> TPunteroDato { return &d.Objetivo; }}});
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
}

bool DefinirDatos(TDecisor* decisor, const std::vector<TDecisor*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosDecisor dialogo(decisor, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
