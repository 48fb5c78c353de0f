/*
 * Builds the modal window for one or several injection ends, with a grid of four injection values
 * and a page for the gas composition. Filas() describes the grid rows, and EnlazarFilas ties them
 * to the fields of the end and of the other selected ones. There is no working copy and no
 * EscribirDatos here: both grids are registered with ComprometerAlAceptar, which leaves the
 * writing to OK.
 */
#include "dialogs/data/FrmDefinirDatosExtremoInyeccion.h"

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "model/NodoExtremoInyeccion.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using N = TNodoExtremoInyeccion;

// The mass flow is kept in kg/s and shown in g/s.
const std::vector<stFilaDatos<N>>& Filas()
{
    // Each accessor gives the address of a field in whichever end it receives, so one table serves
    // every selected end. A stored flow of 0.005 shows as 5.
    static const std::vector<stFilaDatos<N>> filas = {
        {3001, 3005, [](N& n) -> TPunteroDato { return &n.DatosInyeccion.GastoInyectado; }, "0.###", 1000.0L},
        {3002, 3006, [](N& n) -> TPunteroDato { return &n.DatosInyeccion.TempFluido; }},
        {3003, 3007, [](N& n) -> TPunteroDato { return &n.DatosInyeccion.InicioInyeccion; }},
        {3004, 3008, [](N& n) -> TPunteroDato { return &n.DatosInyeccion.DuracionInyeccion; }},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosExtremoInyeccion::TfrmDefinirDatosExtremoInyeccion(TNodoExtremoInyeccion* nodo, bool* aceptado,
                                                                   const std::vector<TNodoExtremoInyeccion*>& otros,
                                                                   QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    PonerTitulo(3000, nodo->NumId);
    PageControl1 = new TPageControl;
    sgDatos = new TAdvStringGrid;
    // The row count has to match the number of entries in Filas().
    PrepararRejillaPropiedades(*sgDatos, 4, 130);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *nodo, otros, Filas());
    AjustarAltoRejilla(*sgDatos);
    tsDatosGenerales = NuevaPagina(PageControl1, 3013, {sgDatos->Contenedor()});
    tsCompAtmosferica = NuevaPaginaComposicion(PageControl1, sgCompInicial, nodo->CompInicial,
                                               ComposicionesDe(otros, &N::CompInicial), *nodo->Desk);
    FilaInicial(sgDatos, !otros.empty());
    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCompInicial);
    PageControl1->SetActivePage(tsDatosGenerales);
    Disponer(PageControl1);
}

bool DefinirDatos(TNodoExtremoInyeccion* nodo, const std::vector<TNodoExtremoInyeccion*>& otros, QWidget* padre)
{
    // Stays false unless the dialog sets it through the pointer, so a cancelled window reports
    // false.
    bool aceptado = false;
    TfrmDefinirDatosExtremoInyeccion dialogo(nodo, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
