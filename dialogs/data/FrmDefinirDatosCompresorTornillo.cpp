/*
 * Edits one or more screw compressors on two pages, a property grid described by the table in
 * Filas and an initial composition. The speed control list decides which of the two rows after it
 * can be edited, and sgDatosExitCell applies that choice once on opening and again whenever a cell
 * is left. Both grids are committed on OK, the property grid first.
 */
#include "dialogs/data/FrmDefinirDatosCompresorTornillo.h"

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "model/CompresorTornillo.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using T = TCompresorTornillo;

// These are grid rows, one more than the index in Filas(), because binding starts at row 1: the
// control list is entry 14 and so row 15. Inserting or moving an entry above them means changing
// these constants, and a new entry also changes the 17 rows the constructor prepares.
constexpr int kFilaControl = 15;
constexpr int kFilaRegimen = 16;
constexpr int kFilaRelacion = 17;

// Rows 1 to 17; the record's first member, the ratio of the oldest files, is not shown.
const std::vector<stFilaDatos<T>>& Filas()
{
    // Built on first use and shared by later dialogs, which works because the lambdas capture
    // nothing and receive the compressor as an argument. E6 takes an exponent pattern: 0.0000012
    // shows as 1.2E-06, where five decimals would show 0. The control row has two items, so its
    // field holds 0 or 1.
    static const std::vector<stFilaDatos<T>> filas = {
        {10502, 10517, [](T& t) -> TPunteroDato { return &t.Datos.PresionEntrada; }},
        {10503, 10518, [](T& t) -> TPunteroDato { return &t.Datos.TemperaturaEntrada; }},
        {10504, 10519, [](T& t) -> TPunteroDato { return &t.Datos.C1; }, "0.#####"},
        {10505, 10520, [](T& t) -> TPunteroDato { return &t.Datos.C2; }, "0.#####"},
        {10506, 10521, [](T& t) -> TPunteroDato { return &t.Datos.C3; }, "0.#####"},
        {10507, 10522, [](T& t) -> TPunteroDato { return &t.Datos.D1; }, "0.#####"},
        {10508, 10523, [](T& t) -> TPunteroDato { return &t.Datos.D2; }, "0.#####"},
        {10509, 10524, [](T& t) -> TPunteroDato { return &t.Datos.D3; }, "0.#####"},
        {10510, 10525, [](T& t) -> TPunteroDato { return &t.Datos.E1; }, "0.#####"},
        {10511, 10526, [](T& t) -> TPunteroDato { return &t.Datos.E2; }, "0.#####"},
        {10512, 10527, [](T& t) -> TPunteroDato { return &t.Datos.E3; }, "0.#####"},
        {10513, 10528, [](T& t) -> TPunteroDato { return &t.Datos.E4; }, "0.#####"},
        {10514, 10529, [](T& t) -> TPunteroDato { return &t.Datos.E5; }, "0.#####"},
        {10515, 10530, [](T& t) -> TPunteroDato { return &t.Datos.E6; }, "0.###E+00"},
        {10531, 10534, [](T& t) -> TPunteroDato { return &t.Datos.ControlRegimen; }, "", 1.0L, {10532, 10533}},
        {10535, 10536, [](T& t) -> TPunteroDato { return &t.Datos.Regimen; }},
        {10537, 10538, [](T& t) -> TPunteroDato { return &t.Datos.RelacionRegimen; }},
    };
    return filas;
}
} // namespace

// Variant A reports acceptance on OK even with nothing edited, so no elements are handed over for
// comparison.
TfrmDefinirDatosCompresorTornillo::TfrmDefinirDatosCompresorTornillo(TCompresorTornillo* compresor, bool* aceptado,
                                                                     const std::vector<TCompresorTornillo*>& otros,
                                                                     QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    PonerTitulo(10500, compresor->NumId);
    PageControl1 = new TPageControl;
    sgDatos = new TAdvStringGrid;
    PrepararRejillaPropiedades(*sgDatos, 17, 130);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *compresor, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    tsDatosGenerales = NuevaPagina(PageControl1, 10539, {sgDatos->Contenedor()});
    // This call supplies sgCompInicial, so it has to come before that grid is registered below.
    tsCompAtmosferica = NuevaPaginaComposicion(PageControl1, sgCompInicial, compresor->CompInicial,
                                               ComposicionesDe(otros, &T::CompInicial), *compresor->Desk);
    sgDatos->OnExitCell = [this](TAdvStringGrid*) { sgDatosExitCell(); };
    // The handler runs only when a cell is left, so it is called once here to set the rows for the
    // stored choice. It reads the list's chosen item and therefore needs the rows already bound.
    sgDatosExitCell();
    FilaInicial(sgDatos, !otros.empty());
    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCompInicial);
    PageControl1->SetActivePage(tsDatosGenerales);
    Disponer(PageControl1);
}

void TfrmDefinirDatosCompresorTornillo::sgDatosExitCell()
{
    // A list that refused its value (a damaged file) reads as item 0, the compressor's own speed.
    const int control = sgDatos->ItemElegido(1, kFilaControl);
    // Item 0 opens row 16 and closes row 17, item 1 does the reverse, and another value would
    // close both.
    sgDatos->SetCellEnabled(1, kFilaRegimen, control == 0);
    sgDatos->SetCellEnabled(1, kFilaRelacion, control == 1);
}

bool DefinirDatos(TCompresorTornillo* compresor, const std::vector<TCompresorTornillo*>& otros, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosCompresorTornillo dialogo(compresor, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
