/*
 * Shows a vector of wall layers in a grid whose cells point straight into the records. Construir
 * sets up the columns once; after that, each change of the vector goes through the same steps:
 * commit the cells, change the vector, bind all rows again and apply the main-layer rule. Row
 * numbers start at 1 under the header, so a row shows the layer with the index one lower. The
 * vector is held by reference and must outlive the table.
 */
#include "dialogs/data/TablaCapasTubo.h"

#include <QComboBox>
#include <QWidget>
#include <algorithm>

#include "dialogs/data/DialogoDatos.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {

// The order is the column order of the grid. kCabeceras is indexed by it directly, kValores and
// rangos_ by the column less kEspesor.
enum Columna { kNumero, kPrincipal, kFluida, kEspesor, kDensidad, kCalorEspecifico, kConductividad,
               kEmisividadInterna, kEmisividadExterna, kColumnas };

const int kCabeceras[kColumnas] = {2827, 2856, 2857, 2830, 2832, 2833, 2831, 2858, 2859};
// Only the three narrow leading columns get a width here; the value columns keep the grid's own.
const int kAnchos[] = {20, 45, 40};

// The value columns, from the thickness on.
float stCapaTubo::* const kValores[] = {&stCapaTubo::Espesor,         &stCapaTubo::Densidad,
                                        &stCapaTubo::CalorEspecifico, &stCapaTubo::Conductividad,
                                        &stCapaTubo::EmisividadInterna, &stCapaTubo::EmisividadExterna};
// Nine columns less the three before the values leave six, one for each field pointer; a column
// added without its field stops the build here.
static_assert(std::size(kValores) == kColumnas - kEspesor);

// The order matters: AplicarReglas takes item 1 of the fluid list as fluid and item 0 of the main
// list as not main.
std::vector<std::string> NoSi() { return {LoadStr(3209), LoadStr(3210)}; }

} // namespace

TTablaCapasTubo::TTablaCapasTubo(TAdvStringGrid* rejilla, std::vector<stCapaTubo>& capas, QWidget* botonEliminar,
                                 const stFilasLimitadas& limites)
    : rejilla_(rejilla), capas_(capas), botonEliminar_(botonEliminar)
{
    // The header message also serves as the key of the column's limits, so changing a header
    // number changes which range is looked up.
    for (int col = kEspesor; col < kColumnas; ++col)
        rangos_.push_back(RangoDe(limites, kCabeceras[col]));
}

void TTablaCapasTubo::Construir()
{
    rejilla_->SetColCount(kColumnas);
    rejilla_->SetOptions(rejilla_->Options() | TAdvStringGrid::goEditing);
    for (int col = 0; col < kColumnas; ++col)
        rejilla_->SetCells(col, 0, LoadStr(kCabeceras[col]));
    for (int col = 0; col < int(std::size(kAnchos)); ++col)
        rejilla_->SetColWidth(col, kAnchos[col]);
    Enlazar();
    AplicarReglas();
}

// Rows that go lose their bindings with them; every layer's row is then bound to its record.
void TTablaCapasTubo::Enlazar()
{
    rejilla_->SetRowCount(1);
    const int n = int(capas_.size());
    rejilla_->SetRowCount(n + 1);
    rejilla_->SetFixedRows(1);
    for (int fila = 1; fila <= n; ++fila)
        EnlazarFila(fila, capas_[std::size_t(fila - 1)]);
    const bool hay = n > 0;
    rejilla_->setVisible(hay);
    if (botonEliminar_)
        botonEliminar_->setEnabled(hay);
}

void TTablaCapasTubo::EnlazarFila(int fila, stCapaTubo& capa)
{
    rejilla_->SetCells(kNumero, fila, IntToStr(fila));
    rejilla_->AddCombo(kPrincipal, fila, &capa.Principal, capa.Principal, LoadStr(2856), NoSi());
    rejilla_->AddCombo(kFluida, fila, &capa.Fluida, capa.Fluida, LoadStr(2857), NoSi());
    for (int col = kEspesor; col < kColumnas; ++col) {
        rejilla_->AddData(col, fila, &(capa.*kValores[col - kEspesor]), "0.###", "", 1.0L);
        rejilla_->AsignarRango(col, fila, rangos_[std::size_t(col - kEspesor)]);
    }
}

// Goes by the item chosen in the list, not by the record, so it also holds for a choice not yet
// committed. A layer turned back to solid gets its main-layer cell enabled again, but the earlier
// answer is not restored and stays at no.
void TTablaCapasTubo::AplicarReglas()
{
    for (int fila = 1; fila < rejilla_->RowCount(); ++fila) {
        const int fluida = rejilla_->ItemElegido(kFluida, fila);
        if (fluida == 1) {
            if (QComboBox* principal = rejilla_->GetCombo(kPrincipal, fila)) {
                principal->setCurrentIndex(0);
                rejilla_->SetCells(kPrincipal, fila, "No");
            }
            rejilla_->SetCellEnabled(kPrincipal, fila, false);
        } else {
            rejilla_->SetCellEnabled(kPrincipal, fila, true);
        }
    }
}

void TTablaCapasTubo::Agregar()
{
    // Commits first, because Enlazar fills the cells from the records and typed text would be
    // lost. The append may move the records, so the old bindings cannot be kept.
    rejilla_->RecoverData();
    capas_.push_back(stCapaTubo{});
    Enlazar();
    AplicarReglas();
    rejilla_->SetRow(rejilla_->RowCount() - 1);
}

bool TTablaCapasTubo::Eliminar()
{
    const int fila = rejilla_->Row();
    if (fila < 1 || std::size_t(fila) > capas_.size())
        return false;
    rejilla_->RecoverData();
    capas_.erase(capas_.begin() + (fila - 1));
    Enlazar();
    AplicarReglas();
    // Keeps the row number where it can: with three layers, deleting row 3 selects row 2, and
    // deleting the only layer leaves the header row.
    rejilla_->SetRow(std::min(fila, rejilla_->RowCount() - 1));
    return true;
}
