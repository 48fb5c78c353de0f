/*
 * Builds and opens a modal dialog with a single property grid of six rows, three for each inlet of
 * a directional union. The row table leads from message numbers to fields inside Datos, and the
 * constructor prepares the grid before tying those rows to the union and to the others selected.
 * The grid is registered for the commit on acceptance, and DefinirDatos returns the flag that the
 * dialog was given.
 */
#include "dialogs/data/FrmDefinirDatosUnionDireccional.h"

#include "model/UnionDireccional.h"
#include "platform/UiDriver.h"

namespace {
using U = TUnionDireccional;

// Row r: label 20000 + r, note 20006 + r ("Note: " and the label).
const std::vector<stFilaDatos<U>>& Filas()
{
    static const std::vector<stFilaDatos<U>> filas = {
        {20001, 20007, [](U& u) -> TPunteroDato { return &u.Datos.CdSalidaMaximo1; }},
        {20002, 20008, [](U& u) -> TPunteroDato { return &u.Datos.VelocidadCorte1; }},
        {20003, 20009, [](U& u) -> TPunteroDato { return &u.Datos.VelocidadFin1; }},
        {20004, 20010, [](U& u) -> TPunteroDato { return &u.Datos.CdSalidaMaximo2; }},
        {20005, 20011, [](U& u) -> TPunteroDato { return &u.Datos.VelocidadCorte2; }},
        {20006, 20012, [](U& u) -> TPunteroDato { return &u.Datos.VelocidadFin2; }},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosUnionDireccional::TfrmDefinirDatosUnionDireccional(TUnionDireccional* union_, bool* aceptado,
                                                                   const std::vector<TUnionDireccional*>& otras,
                                                                   QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    // With just one grid there are no tabs: the grid's own container is what Disponer lays out at
    // the end.
    sgDatos = new TAdvStringGrid(this);
    PonerTitulo(20000, union_->NumId);
    PrepararRejillaPropiedades(*sgDatos, 6, 130, 348);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *union_, otras, Filas());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, !otras.empty());
    ComprometerAlAceptar(sgDatos);
    Disponer(sgDatos->Contenedor());
}

bool DefinirDatos(TUnionDireccional* union_, const std::vector<TUnionDireccional*>& otras, QWidget* padre)
{
    // Starts false, so the answer is true only if the dialog sets it.
    bool aceptado = false;
    TfrmDefinirDatosUnionDireccional dialogo(union_, &aceptado, otras, padre);
    platform::Ui().ShowModal(&dialogo);
    return aceptado;
}
