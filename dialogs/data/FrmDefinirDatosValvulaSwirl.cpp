/*
 * Binds the swirl valve's discharge coefficient and its two fuel thresholds to a grid, for one
 * valve or several. The grid edits the valves' fields, and EscribirDatos then brings the duplicate
 * threshold fields into line with them.
 */
#include "dialogs/data/FrmDefinirDatosValvulaSwirl.h"

#include "model/ValvulaSwirl.h"

namespace {
using V = TValvulaSwirl;

// Fuel is kept in kg per stroke and shown in mg.
constexpr long double kMgPorKg = 1.0e6L;

const std::vector<stFilaDatos<V>>& Filas()
{
    // The fuel factor multiplies the stored value for display: 0.00002 kg is shown as 20 mg.
    static const std::vector<stFilaDatos<V>> filas = {
        {3801, 3804, [](V& v) -> TPunteroDato { return &v.Datos.CdAbierta; }, "0.#####"},
        {3802, 3805, [](V& v) -> TPunteroDato { return &v.Datos.CombustibleMinimoApertura; }, "0.#####", kMgPorKg},
        {3803, 3806, [](V& v) -> TPunteroDato { return &v.Datos.CombustibleMaximoCierre; }, "0.#####", kMgPorKg},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosValvulaSwirl::TfrmDefinirDatosValvulaSwirl(TValvulaSwirl* valvula, bool* aceptado,
                                                           const std::vector<TValvulaSwirl*>& otras, QWidget* parent)
    : TfrmDatosUnion(aceptado, parent), valvulas_(otras)
{
    // The main valve joins the others in the list, or EscribirDatos would leave its copies out of
    // date.
    valvulas_.insert(valvulas_.begin(), valvula);
    // No buttons on the title bar: OK or Cancel close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    PrepararRejilla(3800, valvula->NumId, 3, 130, 355);
    EnlazarFilas(sgDatos, *valvula, otras, Filas());
    TerminarRejilla(4, Editados(valvula, otras), !otras.empty());
}

void TfrmDefinirDatosValvulaSwirl::EscribirDatos()
{
    // Reads the thresholds from the valves, so the grid's values must already be stored there when
    // this runs.
    for (TValvulaSwirl* v : valvulas_) {
        v->Datos.CombustibleMaximoCierreCopia = v->Datos.CombustibleMaximoCierre;
        v->Datos.CombustibleMinimoAperturaCopia = v->Datos.CombustibleMinimoApertura;
    }
}

bool DefinirDatos(TValvulaSwirl* valvula, const std::vector<TValvulaSwirl*>& otras, QWidget* padre)
{
    return AbrirDialogoUnion<TfrmDefinirDatosValvulaSwirl>(valvula, otras, padre);
}
