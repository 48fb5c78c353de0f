/*
 * Shows five fields of a connection in one grid, which can also be bound to other connections. The
 * constructor sizes the grid, binds the rows and finishes it, then hooks the cell-exit handler and
 * calls it once, so that the enabled rows and the label of row 2 match the stored values from the
 * start.
 */
#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"

#include "model/NodoADeposito.h"

namespace {
using N = TNodoADeposito;

// These rows are the positions of the entries in Filas, counted from 1. Reordering the table
// without changing them would relabel the wrong row.
constexpr int kFilaRecuperacion = 1;
constexpr int kFilaCoefEntrada = 2;

const std::vector<stFilaDatos<N>>& Filas()
{
    static const std::vector<stFilaDatos<N>> filas = {
        {3211, 3212, [](N& n) -> TPunteroDato { return &n.Datos.RecuperacionEnergiaCinetica; }, "", 1.0L,
         {3209, 3210}},
        {3201, 3205, [](N& n) -> TPunteroDato { return &n.Datos.CoefDescargaTuboDeposito; }, "0.######"},
        {3202, 3206, [](N& n) -> TPunteroDato { return &n.Datos.CoefDescargaDepositoTubo; }, "0.######"},
        {3203, 3207, [](N& n) -> TPunteroDato { return &n.Datos.DiametroReferenciaActivo; }, "", 1.0L, {3209, 3210}},
        {3204, 3208, [](N& n) -> TPunteroDato { return &n.Datos.DiametroReferencia; }, "0.###", 1000.0L},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosNodoADeposito::TfrmDefinirDatosNodoADeposito(TNodoADeposito* nodo, bool* aceptado,
                                                             const std::vector<TNodoADeposito*>& otros,
                                                             QWidget* parent)
    : TfrmDatosUnion(aceptado, parent), limites_(nodo->FilasLimitadas())
{
    PrepararRejilla(3200, nodo->NumId, 5, 130, kAnchoRejillaPropiedades);
    EnlazarFilas(sgDatos, *nodo, otros, Filas());
    TerminarRejilla(26, Editados(nodo, otros), !otros.empty());
    sgDatos->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosExitCell(sg); };
    sgDatosExitCell(sgDatos);
}

void TfrmDefinirDatosNodoADeposito::sgDatosExitCell(TAdvStringGrid* sg)
{
    HabilitarFilasEnUso({sg}, limites_);
    // Item 0 gives row 2 the label 3201, any other item 3213. Only the label changes; the row
    // stays bound to CoefDescargaTuboDeposito.
    EtiquetarFila(sg, kFilaCoefEntrada, sg->ItemElegido(1, kFilaRecuperacion) != 0 ? 3213 : 3201);
}

bool DefinirDatos(TNodoADeposito* nodo, const std::vector<TNodoADeposito*>& otros, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosNodoADeposito>(nodo, otros, padre);
}
