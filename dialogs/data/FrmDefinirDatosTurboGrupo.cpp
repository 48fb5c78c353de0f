/*
 * Builds and opens a modal dialog with two tabs for a turbo group: a property grid tied to the
 * group's fields, and a grid of its controller links. A fixed table of rows gives message numbers
 * and a function that finds the field in a group, and EnlazarFilas joins it to the group and to
 * the others selected. Both grids are registered to be committed on acceptance, and the outcome
 * comes back through the caller's flag.
 */
#include "dialogs/data/FrmDefinirDatosTurboGrupo.h"

#include "dialogs/data/RejillaControladores.h"
#include "model/Desk.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using G = TTurboGrupo;

// The table is built once and shared by later openings. That works because each entry receives the
// group as an argument and holds no pointer to a particular one.
const std::vector<stFilaDatos<G>>& Filas()
{
    static const std::vector<stFilaDatos<G>> filas = {
        {13501, 13502, [](G& g) -> TPunteroDato { return &g.TipoCalculoRegimen; }, "", 1.0L, {13503, 13504}},
        {13505, 13507, [](G& g) -> TPunteroDato { return &g.RegimenInicial; }},
        {13506, 13508, [](G& g) -> TPunteroDato { return &g.MomentoInercia; }, "0.########"},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosTurboGrupo::TfrmDefinirDatosTurboGrupo(TTurboGrupo* grupo, bool* aceptado,
                                                       const std::vector<TTurboGrupo*>& otros, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    // A turbo group carries no number of its own: it is known by its place among the desk's
    // groups, as its hint and the case check name it.
    PonerTitulo(13500, grupo->Desk->ObtenerOrdinalObjeto(grupo));
    PageControl1 = new TPageControl;
    tsDatos = PaginaConRejilla(sgDatos);
    tsControl = PaginaConRejilla(sgVariablesControladas);
    PageControl1->addTab(tsDatos, ToQ(LoadStr(13509)));
    PageControl1->addTab(tsControl, ToQ(LoadStr(13510)));

    PrepararRejillaPropiedades(*sgDatos, 3, 130);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *grupo, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
    // The row limits are asked of the group afresh at each cell exit. The direct call that follows
    // sets the first state, since no cell has been left yet.
    sgDatos->OnExitCell = [this, grupo](TAdvStringGrid*) { HabilitarFilasEnUso({sgDatos}, grupo->FilasLimitadas()); };
    HabilitarFilasEnUso({sgDatos}, grupo->FilasLimitadas());

    PrepararRejillaControladores(*sgVariablesControladas, grupo->ObtenerControladores(), 13512,
                                 {TTurboGrupo::ObtenerNombreVariableControlada(0)}, 13515);

    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgVariablesControladas);
    PageControl1->SetActivePage(tsDatos);
    Disponer(PageControl1);
}

bool DefinirDatos(TTurboGrupo* grupo, const std::vector<TTurboGrupo*>& otros, QWidget* padre)
{
    // Declared before the dialog, which holds its address, so the flag outlives it.
    bool aceptado = false;
    TfrmDefinirDatosTurboGrupo dialogo(grupo, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
