/*
 * Edits the geometry, initial state, speed drive and gas composition of variable-volume plenums.
 * The constructor binds the twelve scalar rows and the composition page to the first plenum and
 * the others, then hooks the exit of both grids to sgDatosExitCell, which enables the rows in use.
 * That rule also runs once before the dialog is shown, and both grids are committed on acceptance.
 */
#include "dialogs/data/FrmDefinirDatosDepositoVolVariable.h"

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "platform/UiDriver.h"

namespace {
using D = TDepositoVolVariable;

constexpr int kAnchoValor = 150;

// The order here is the order on screen, and the twelve entries must match the row count given to
// PrepararRejillaPropiedades. ControlRegimen spells out an empty format and a scale of 1 only to
// reach its option list, where message 2734 is option 0 and 2735 option 1.
const std::vector<stFilaDatos<D>>& Filas()
{
    static const std::vector<stFilaDatos<D>> filas = {
        {2701, 2712, [](D& d) -> TPunteroDato { return &d.Datos.Volumen; }, "0.###", 1.0e6L},
        {2702, 2713, [](D& d) -> TPunteroDato { return &d.Datos.TempInicial; }},
        {2703, 2714, [](D& d) -> TPunteroDato { return &d.Datos.PresionInicial; }},
        {2706, 2717, [](D& d) -> TPunteroDato { return &d.Datos.LongitudBiela; }, "0.###", 1000.0L},
        {2707, 2718, [](D& d) -> TPunteroDato { return &d.Datos.Carrera; }, "0.###", 1000.0L},
        {2708, 2719, [](D& d) -> TPunteroDato { return &d.Datos.Diametro; }, "0.###", 1000.0L},
        {2724, 2725, [](D& d) -> TPunteroDato { return &d.Datos.Descentramiento; }, "0.###", 1000.0L},
        {2709, 2720, [](D& d) -> TPunteroDato { return &d.Datos.RelacionCompresion; }},
        {2710, 2721, [](D& d) -> TPunteroDato { return &d.Datos.Desfase; }},
        {2733, 2736, [](D& d) -> TPunteroDato { return &d.Datos.ControlRegimen; }, "", 1.0L, {2734, 2735}},
        {2737, 2738, [](D& d) -> TPunteroDato { return &d.Datos.Regimen; }},
        {2739, 2740, [](D& d) -> TPunteroDato { return &d.Datos.RelacionRegimen; }},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosDepositoVolVariable::TfrmDefinirDatosDepositoVolVariable(TDepositoVolVariable* deposito,
                                                                         bool* aceptado,
                                                                         const std::vector<TDepositoVolVariable*>& otros,
                                                                         QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), deposito_(deposito)
{
    PonerTitulo(2700, deposito->NumId);
    PageControl1 = new TPageControl;
    sgDatos = new TAdvStringGrid;
    sgDatos->setObjectName("sgDatos");
    PrepararRejillaPropiedades(*sgDatos, 12, kAnchoValor);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *deposito, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otros.empty());
    tsDatosGenerales = NuevaPagina(PageControl1, 2741, {sgDatos->Contenedor()});
    tsCompAtmosferica = NuevaPaginaComposicion(PageControl1, sgCompInicial, deposito->CompInicial,
                                               ComposicionesDe(otros, &D::CompInicial), *deposito->Desk);
    sgCompInicial->setObjectName("sgCompInicial");
    PageControl1->SetActivePage(tsDatosGenerales);

    // Leaving a cell of either grid applies the rule to sgDatos, whichever grid was left.
    for (TAdvStringGrid* sg : {sgDatos, sgCompInicial})
        sg->OnExitCell = [this](TAdvStringGrid*) { sgDatosExitCell(sgDatos); };
    // Without this first call the speed and ratio rows would keep their unadjusted state until a
    // cell was left.
    sgDatosExitCell(sgDatos);

    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCompInicial);
    Disponer(PageControl1);
}

// The limits are asked anew from the first plenum at each call and applied to sgDatos; the other
// selected plenums play no part, and the argument is ignored.
void TfrmDefinirDatosDepositoVolVariable::sgDatosExitCell(TAdvStringGrid*)
{
    HabilitarFilasEnUso({sgDatos}, deposito_->FilasLimitadas());
}

bool DefinirDatos(TDepositoVolVariable* deposito, const std::vector<TDepositoVolVariable*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosDepositoVolVariable dialogo(deposito, &aceptado, otros, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
