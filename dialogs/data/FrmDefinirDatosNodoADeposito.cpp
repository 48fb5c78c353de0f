#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"

#include "model/NodoADeposito.h"

namespace {
using N = TNodoADeposito;

constexpr int kFilaRecuperacion = 1;
constexpr int kFilaCoefEntrada = 2;
constexpr int kFilaActivarDiametro = 4;
constexpr int kFilaDiametro = 5;

const std::vector<stFilaDatos<N>>& Filas()
{
    static const std::vector<stFilaDatos<N>> filas = {
        {3211, 3212, [](N& n) -> TPunteroDato { return &n.Datos.RecuperacionEnergiaCinetica; }, "", 1.0L,
         {3209, 3210}},
        {3201, 3205, [](N& n) -> TPunteroDato { return &n.Datos.CoefDescargaTuboDeposito; }, "0.######"},
        {3202, 3206, [](N& n) -> TPunteroDato { return &n.Datos.CoefDescargaDepositoTubo; }, "0.######"},
        {3203, 3207, [](N& n) -> TPunteroDato { return &n.Datos.DiametroReferenciaActivo; }, "", 1.0L, {3209, 3210}},
        {3204, 3208, [](N& n) -> TPunteroDato { return &n.Datos.DiametroReferencia; }, magnitud::kMedidaOpcional, "0.###", 1000.0L},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosNodoADeposito::TfrmDefinirDatosNodoADeposito(TNodoADeposito* nodo, bool* aceptado,
                                                             const std::vector<TNodoADeposito*>& otros,
                                                             QWidget* parent)
    : TfrmDatosUnion(aceptado, parent)
{
    PrepararRejilla(3200, nodo->NumId, 5, 130, kAnchoRejillaPropiedades);
    EnlazarFilas(sgDatos, *nodo, otros, Filas());
    sgDatos->AsignarLimites(1, kFilaCoefEntrada, 0, 1);
    sgDatos->AsignarLimites(1, kFilaCoefEntrada + 1, 0, 1);
    TerminarRejilla(26, Editados(nodo, otros), !otros.empty());
    sgDatos->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosExitCell(sg); };
    sgDatosExitCell(sgDatos);
}

void TfrmDefinirDatosNodoADeposito::sgDatosExitCell(TAdvStringGrid* sg)
{
    sg->SetCellEnabled(1, kFilaDiametro, sg->ItemElegido(1, kFilaActivarDiametro) == 1);
    EtiquetarFila(sg, kFilaCoefEntrada, sg->ItemElegido(1, kFilaRecuperacion) != 0 ? 3213 : 3201);
}

bool DefinirDatos(TNodoADeposito* nodo, const std::vector<TNodoADeposito*>& otros, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosNodoADeposito>(nodo, otros, padre);
}
