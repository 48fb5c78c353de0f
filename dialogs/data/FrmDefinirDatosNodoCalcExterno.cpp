/*
 * Binds three coefficients of a connection, and of any others passed with it, to a grid whose rows
 * do not depend on each other, so no cell-exit handler is needed.
 */
#include "dialogs/data/FrmDefinirDatosNodoCalcExterno.h"

#include "model/NodoCalcExterno.h"

namespace {
using N = TNodoCalcExterno;

const std::vector<stFilaDatos<N>>& Filas()
{
    static const std::vector<stFilaDatos<N>> filas = {
        {3901, 3904, [](N& n) -> TPunteroDato { return &n.Datos.CoefDescargaEntrada; }, "0.######"},
        {3902, 3905, [](N& n) -> TPunteroDato { return &n.Datos.CoefDescargaSalida; }, "0.######"},
        {3903, 3906, [](N& n) -> TPunteroDato { return &n.Datos.CoefTorbellino; }, "0.######"},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosNodoCalcExterno::TfrmDefinirDatosNodoCalcExterno(TNodoCalcExterno* nodo, bool* aceptado,
                                                                 const std::vector<TNodoCalcExterno*>& otros,
                                                                 QWidget* parent)
    : TfrmDatosUnion(aceptado, parent)
{
    // The 3 must equal the number of entries in Filas, and the grid needs its rows before
    // EnlazarFilas binds them.
    PrepararRejilla(3900, nodo->NumId, 3, 130, kAnchoRejillaPropiedades);
    EnlazarFilas(sgDatos, *nodo, otros, Filas());
    TerminarRejilla(4, Editados(nodo, otros), !otros.empty());
}

// Passes the result of the shared opening routine straight on.
bool DefinirDatos(TNodoCalcExterno* nodo, const std::vector<TNodoCalcExterno*>& otros, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosNodoCalcExterno>(nodo, otros, padre);
}
