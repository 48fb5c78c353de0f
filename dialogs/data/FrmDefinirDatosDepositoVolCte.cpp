/*
 * Edits the volume, initial temperature, initial pressure and initial gas composition of
 * constant-volume plenums. The constructor builds one page for the scalar values and one for the
 * composition, binds both to the first plenum and the other selected ones, and registers both
 * grids to be committed on acceptance. DefinirDatos runs the dialog modally and returns the flag.
 */
#include "dialogs/data/FrmDefinirDatosDepositoVolCte.h"

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "platform/UiDriver.h"

namespace {
// The family's record: the turbine's, venturi's and directional union's own Datos hide it.
using B = TDepositoVolCteBase;

constexpr int kAnchoValor = 150;

// Built on the first call and then shared. The rows hold getters and no addresses, so one table
// serves whichever plenums are being edited.
const std::vector<stFilaDatos<B>>& Filas()
{
    static const std::vector<stFilaDatos<B>> filas = {
        {2601, 2607, [](B& d) -> TPunteroDato { return &d.B::Datos.Volumen; }, "0.###", 1.0e6L},
        {2602, 2608, [](B& d) -> TPunteroDato { return &d.B::Datos.TempInicial; }},
        {2603, 2609, [](B& d) -> TPunteroDato { return &d.B::Datos.PresionInicial; }},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosDepositoVolCte::TfrmDefinirDatosDepositoVolCte(TDepositoVolCteBase* deposito, bool* aceptado,
                                                               const std::vector<TDepositoVolCteBase*>& otros,
                                                               QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    PonerTitulo(2600, deposito->NumId);
    PageControl1 = new TPageControl;
    sgDatos = new TAdvStringGrid;
    sgDatos->setObjectName("sgDatos");
    PrepararRejillaPropiedades(*sgDatos, 3, kAnchoValor);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *deposito, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
    tsDatosGenerales = NuevaPagina(PageControl1, 2621, {sgDatos->Contenedor()});
    // The call also creates the grid and sets sgCompInicial, which is why the object name can only
    // be given afterwards.
    tsCompAtmosferica = NuevaPaginaComposicion(PageControl1, sgCompInicial, deposito->CompInicial,
                                               ComposicionesDe(otros, &B::CompInicial), *deposito->Desk);
    sgCompInicial->setObjectName("sgCompInicial");
    PageControl1->SetActivePage(tsDatosGenerales);
    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCompInicial);
    Disponer(PageControl1);
}

bool DefinirDatos(TDepositoVolCteBase* deposito, const std::vector<TDepositoVolCteBase*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosDepositoVolCte dialogo(deposito, &aceptado, otros, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
