/*
 * Picks the rows of a property grid from the kind of the first node and binds them to that node
 * and to the other selected ones. FilasDe turns the kind into a list of rows and a composition
 * flag; the constructor builds both pages whatever the answer, then hides those the kind does not
 * use. Both grids are registered for committing on accept, and the outcome reaches the caller
 * through the flag that DefinirDatos passes in.
 */
#include "dialogs/data/FrmDefinirDatosNodoSimple.h"

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/PaginasExtremos.h"
#include "model/NodoSimple.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using N = TNodoSimple;

constexpr int kAnchoValor = 150;

// Kept apart because kinds 10, 12 and 40 all start with this row. The function returns the address
// of the field inside whichever node it is given, so one description serves every bound node.
const stFilaDatos<N> kPerdidas{22001, 22004, [](N& n) -> TPunteroDato { return &n.Datos.CoefPerdidas; }};

// The data rows of a kind, and whether the kind has a composition; a kind without rows shows
// neither page.
struct stFilasTipo {
    std::vector<stFilaDatos<N>> Filas;
    bool Composicion;
};

// An unlisted kind falls to the default, with no rows and no composition, so both pages end up
// hidden. Kind 12 gives four rows and true, so both are shown.
stFilasTipo FilasDe(std::int16_t tipo)
{
    switch (tipo) {
    case 0:  // union of two pipes
        return {{{22010, 22012, [](N& n) -> TPunteroDato { return &n.Datos.EspesorPared; }},
                 {22011, 22013, [](N& n) -> TPunteroDato { return &n.Datos.Conductancia; }}},
                false};
    case 10:  // atmosphere end
        return {{kPerdidas}, false};
    case 12:  // reservoir end
    case 40:  // external-calculation end
        return {{kPerdidas,
                 {22002, 22005, [](N& n) -> TPunteroDato { return &n.Datos.Presion; }},
                 {22003, 22006, [](N& n) -> TPunteroDato { return &n.Datos.Temperatura; }},
                 {22007, 22008, [](N& n) -> TPunteroDato { return &n.Datos.ModeloEscape; }, "", 1.0L, {3209, 3210}}},
                true};
    case 58:  // external connection
        return {{{22014, 0, [](N& n) -> TPunteroDato { return &n.NumConexionExterna; }}}, false};
    default:
        return {{}, false};
    }
}
} // namespace

TfrmDefinirDatosNodoSimple::TfrmDefinirDatosNodoSimple(TNodoSimple* nodo, bool* aceptado,
                                                       const std::vector<TNodoSimple*>& otros, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    PonerTitulo(22000, nodo->NumId);
    PageControl1 = new TPageControl;
    sgDatos = new TAdvStringGrid;
    sgDatos->SetWithMemo(true);
    tsDatosGenerales = NuevaPagina(PageControl1, 22009, {sgDatos->Contenedor()});

    const stFilasTipo tipo = FilasDe(nodo->TipoObjeto);
    if (!tipo.Filas.empty()) {
        PrepararRejillaPropiedades(*sgDatos, int(tipo.Filas.size()), kAnchoValor);
        EnlazarFilas(sgDatos, *nodo, otros, tipo.Filas);
        AjustarAltoRejilla(*sgDatos);
        if (tipo.Composicion)
            FilaInicial(sgDatos, !otros.empty());
    }

    // Built for every kind, even when it will be hidden, because this call sets sgCompInicial,
    // which is registered for committing below.
    tsCompAtmosferica = NuevaPaginaComposicion(PageControl1, sgCompInicial, nodo->CompInicial,
                                               ComposicionesDe(otros, &TNodoSimple::CompInicial), *nodo->Desk);

    PageControl1->SetPaginaVisible(tsDatosGenerales, !tipo.Filas.empty());
    PageControl1->SetPaginaVisible(tsCompAtmosferica, tipo.Composicion);
    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCompInicial);
    Disponer(PageControl1);
}

bool DefinirDatos(TNodoSimple* nodo, const std::vector<TNodoSimple*>& otros, QWidget* padre)
{
    bool aceptado = false;
    // The flag is declared before the dialog, so it outlives the object that holds its address.
    TfrmDefinirDatosNodoSimple dialogo(nodo, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
