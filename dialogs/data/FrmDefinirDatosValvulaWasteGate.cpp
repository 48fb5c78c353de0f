/*
 * Edits waste-gate valves in one scrolling grid whose first row picks the control pipe and whose
 * other rows are plain fields. The pipe is handled as a position in tubos_: the constructor turns
 * each valve's link id into a position, the grid edits the positions, and EscribirDatos turns them
 * back into ids. The chosen pipe also limits the distance row, so that range is worked out again
 * each time a cell is left.
 */
#include "dialogs/data/FrmDefinirDatosValvulaWasteGate.h"

#include <QStyle>
#include <unordered_map>

#include "model/Desk.h"
#include "model/Tubo.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {
using V = TValvulaWasteGate;

constexpr int kFilaTubo = 1;
// Must match the place of the distance in Filas(), whose first entry is bound to the row after
// kFilaTubo.
constexpr int kFilaDistancia = 2;
// The grid's height as designed: its rows scroll.
constexpr int kAltoRejilla = 190;

TPunteroDato Float(float& campo) { return &campo; }

// Rows 2 to 13.
const std::vector<stFilaDatos<V>>& Filas()
{
    // Factors multiply the stored value for display: a distance of 0.25 appears as 250 with factor
    // 1000, and an area of 0.0025 as 25 with factor 10000.
    static const std::vector<stFilaDatos<V>> filas = {
        {3502, 3515, [](V& v) { return Float(v.Datos.DistanciaExtremoIzquierdo); }, "0.###", 1000.0L},
        {3503, 3516, [](V& v) { return Float(v.Datos.PresionControl); }, "0.###"},
        {3504, 3517, [](V& v) { return Float(v.Datos.CoefC1); }, "0.#####"},
        {3505, 3518, [](V& v) { return Float(v.Datos.CoefC2); }, "0.#####"},
        {3506, 3519, [](V& v) { return Float(v.Datos.MasaPartesMoviles); }, "0.###", 1000.0L},
        {3507, 3520, [](V& v) { return Float(v.Datos.AmortiguamientoMuelle); }, "0.###"},
        {3508, 3521, [](V& v) { return Float(v.Datos.ConstanteMuelle); }, "0.###"},
        {3509, 3522, [](V& v) { return Float(v.Datos.PrecargaMuelle); }, "0.###"},
        {3510, 3523, [](V& v) { return Float(v.Datos.AreaDiafragma); }, "0.###", 10000.0L},
        {3511, 3524, [](V& v) { return Float(v.Datos.AreaPlato); }, "0.###", 10000.0L},
        {3512, 3525, [](V& v) { return Float(v.Datos.Diametro); }, "0.###", 1000.0L},
        {3513, 3526, [](V& v) -> TPunteroDato { return &v.Datos.TipoActuacion; }, "", 1.0L, {3527, 3528}},
    };
    return filas;
}
} // namespace

TfrmDefinirDatosValvulaWasteGate::TfrmDefinirDatosValvulaWasteGate(TValvulaWasteGate* valvula, bool* aceptado,
                                                                   const std::vector<TTubo*>& tubos,
                                                                   const std::vector<TValvulaWasteGate*>& otras,
                                                                   QWidget* parent)
    : TfrmDatosUnion(aceptado, parent), tubos_(tubos), valvulas_(otras)
{
    // The main valve goes first, so index 0 here and in indices_ is the valve the grid opens on.
    valvulas_.insert(valvulas_.begin(), valvula);
    // Each pipe's position in row 1's list by its link id; the first pipe of an id counts.
    std::unordered_map<std::int32_t, std::int32_t> posiciones;
    for (std::size_t k = 0; k < tubos_.size(); ++k)
        posiciones.emplace(tubos_[k]->IdTubo, std::int32_t(k + 1));
    // No pipe of the list has the id of a valve without one or whose pipe was deleted.
    indices_.reserve(valvulas_.size());
    // One position is added per valve, even when no pipe is found, which keeps indices_ parallel
    // to valvulas_. The vector must not grow after this loop, because the grid is given the
    // addresses of its elements.
    for (const TValvulaWasteGate* v : valvulas_) {
        const auto it = v->Datos.IdTuboControl != 0 ? posiciones.find(v->Datos.IdTuboControl) : posiciones.end();
        indices_.push_back(it != posiciones.end() ? it->second : 0);
    }

    PrepararRejilla(3500, valvula->NumId, 13, 170, 470);
    // The rows scroll: the labels leave room for the scroll bar, so that nothing scrolls sideways.
    sgDatos->SetColWidth(0, sgDatos->ColWidth(0) - sgDatos->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
    EnlazarTuboControl();
    EnlazarFilas(sgDatos, *valvula, otras, Filas(), kFilaTubo + 1);
    sgDatos->setFixedHeight(kAltoRejilla);
    // Runs once both the pipe row and the distance row are bound, since it reads the first and
    // sets the range of the second.
    AcotarDistancia();
    sgDatos->OnExitCell = [this](TAdvStringGrid*) { AcotarDistancia(); };
    TerminarRejilla(std::nullopt, Editados(valvula, otras), !otras.empty());
}

void TfrmDefinirDatosValvulaWasteGate::AcotarDistancia()
{
    // When the row shows one common choice, that pipe counts for every valve; otherwise each
    // valve's own position is used. Positions with no pipe are skipped, so if none is left the
    // range for a null pipe stands. With pipes whose maxima are 0.8 and 0.5, the second one's
    // range is kept, provided 0.5 is below the starting maximum.
    const bool comun = sgDatos->EsComun(1, kFilaTubo);
    stRangoValido rango = TValvulaWasteGate::RangoDistancia(nullptr);
    for (std::int32_t k : indices_) {
        const std::int32_t elegido = comun ? sgDatos->ItemElegido(1, kFilaTubo) : k;
        if (elegido < 1 || std::size_t(elegido) > tubos_.size())
            continue;
        const stRangoValido delTubo = TValvulaWasteGate::RangoDistancia(tubos_[std::size_t(elegido - 1)]);
        if (delTubo.Maximo < rango.Maximo)
            rango = delTubo;
    }
    sgDatos->AsignarRango(1, kFilaDistancia, rango);
}

void TfrmDefinirDatosValvulaWasteGate::EnlazarTuboControl()
{
    // The "Not defined" text takes item 0, so the pipe at tubos_[k - 1] is item k, the same
    // numbering that indices_ uses.
    std::vector<std::string> items{LoadStr(6115)};
    items.reserve(tubos_.size() + 1);
    for (const TTubo* t : tubos_)
        items.push_back(IntToStr(t->NumId));
    EtiquetarFila(sgDatos, kFilaTubo, 3501);
    // The constructor always puts the main valve in the list, so indices_ has at least one element
    // and the subtraction cannot wrap around.
    sgDatos->ReservarSubDatos(indices_.size() - 1);
    sgDatos->AddCombo(1, kFilaTubo, &indices_[0], indices_[0], LoadStr(3514), items);
    for (std::size_t j = 1; j < indices_.size(); ++j)
        sgDatos->AddSubDataCombo(1, kFilaTubo, &indices_[j]);
}

void TfrmDefinirDatosValvulaWasteGate::EscribirDatos()
{
    for (std::size_t j = 0; j < valvulas_.size(); ++j) {
        const std::int32_t k = indices_[j];
        // With pipe ids 7 and 9, position 2 stores 9; position 0, or one past the list, stores 0.
        valvulas_[j]->Datos.IdTuboControl = k >= 1 && std::size_t(k) <= tubos_.size() ? tubos_[std::size_t(k - 1)]->IdTubo : 0;
    }
}

bool DefinirDatos(TValvulaWasteGate* valvula, const std::vector<TValvulaWasteGate*>& otras, QWidget* padre)
{
    // The pipes keep the order of the desk's objects, which fixes the positions the dialog works
    // with. The constructor needs this extra list, so the dialog is opened here directly.
    std::vector<TTubo*> tubos;
    for (TObjeto* o : valvula->Desk->Objetos())
        if (auto* t = dynamic_cast<TTubo*>(o))
            tubos.push_back(t);
    bool aceptado = false;
    TfrmDefinirDatosValvulaWasteGate dialogo(valvula, &aceptado, tubos, otras, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
