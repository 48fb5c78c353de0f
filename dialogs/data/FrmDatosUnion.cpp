/*
 * Holds the steps shared by dialogs with a single property grid: a derived constructor calls
 * PrepararRejilla, binds its rows, then calls TerminarRejilla, which hands grid and elements to
 * the base for OK.
 */
#include "dialogs/data/FrmDatosUnion.h"

TfrmDatosUnion::TfrmDatosUnion(bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), sgDatos(new TAdvStringGrid)
{
    sgDatos->setObjectName("sgDatos");
}

void TfrmDatosUnion::PrepararRejilla(int titulo, std::int32_t numero, int filas, int anchoValor, int anchoRejilla)
{
    PonerTitulo(titulo, numero);
    PrepararRejillaPropiedades(*sgDatos, filas, anchoValor, anchoRejilla);
    sgDatos->SetWithMemo(true);
}

void TfrmDatosUnion::TerminarRejilla(std::optional<int> margenAlto, std::vector<TObjeto*> editados, bool hayOtros)
{
    // A margin of 0 still fits the height; only an empty optional skips it.
    if (margenAlto)
        AjustarAltoRejilla(*sgDatos, *margenAlto);
    FilaInicial(sgDatos, hayOtros);
    ComprometerAlAceptar(sgDatos);
    VigilarElementos(std::move(editados));
    Disponer(sgDatos->Contenedor());
}
