/*
 * Edits the run's result settings in a modal grid of three rows and reports whether the user
 * accepted. DefinirResultados builds the dialog on the settings record and then gives the interval
 * and cycles rows their ranges, which has to happen before the dialog is shown. The constructor
 * binds the rows to the record, and the choice in the mode list decides whether the cycles row can
 * be edited.
 */
#include "dialogs/results/FrmDefinirResEjecucion.h"

#include <QComboBox>
#include <QVBoxLayout>

#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/RejillaPropiedades.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr int kFilaIntervalo = 1;
constexpr int kFilaModo = 2;
constexpr int kFilaCiclos = 3;
// Position in the mode list, counted from 0: the last of the four entries added in the
// constructor. Reordering that list means changing this value.
constexpr int kModoCiclos = 3;  // the mode that writes instantaneous files every few cycles
} // namespace

TfrmDefinirResEjecucion::TfrmDefinirResEjecucion(stResultadosEjecucion* resEjecucion, bool* aceptado,
                                                 QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent)
{
    // The run settings are one of a kind, with no number to show.
    setWindowTitle(ToQ(LoadStr(31101)));
    auto* contenido = new QWidget(this);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    sgResultados = new TAdvStringGrid(contenido);
    sgResultados->setObjectName("sgResultados");
    capas->addWidget(sgResultados->Contenedor());
    PrepararRejillaPropiedades(*sgResultados, 3, 130);
    sgResultados->SetWithMemo(true);
    EtiquetarFila(sgResultados, kFilaIntervalo, 4003);
    EtiquetarFila(sgResultados, kFilaModo, 4004);
    EtiquetarFila(sgResultados, kFilaCiclos, 4005);
    sgResultados->AddData(1, kFilaIntervalo, &resEjecucion->IntervaloMuestreo, "0.#####", LoadStr(4008), 1.0L);
    const std::int32_t modo = resEjecucion->ModoSalida;
    // A negative mode is never offered to the list, whose positions run from 0 to 3.
    if (modo >= 0) {
        sgResultados->AddCombo(1, kFilaModo, &resEjecucion->ModoSalida, modo, LoadStr(4009),
                               {LoadStr(4011), LoadStr(22700), LoadStr(22700), LoadStr(4014)});
    }
    // Catches a negative mode as well as one for which the grid made no list. A stored -1, for
    // example, appears as plain text in a disabled cell.
    if (!sgResultados->GetCombo(1, kFilaModo)) {
        // A mode the list does not hold is shown as it stands and cannot be edited.
        sgResultados->SetCells(1, kFilaModo, IntToStr(modo));
        sgResultados->SetCellEnabled(1, kFilaModo, false);
    }
    sgResultados->AddData(1, kFilaCiclos, &resEjecucion->CiclosMuestreoTransitorio, LoadStr(4010));
    AjustarAltoRejilla(*sgResultados, 16);
    sgResultados->OnExitCell = [this](TAdvStringGrid*) { sgResultadosExitCell(); };
    // The handler otherwise runs when a cell is left, so this call matches the cycles cell to the
    // stored mode from the start.
    sgResultadosExitCell();
    sgResultados->SetRow(kFilaCiclos);
    ComprometerAlAceptar(sgResultados);
    Disponer(contenido);
}

// A choice made in the list counts at once, before it is committed.
void TfrmDefinirResEjecucion::sgResultadosExitCell()
{
    const QComboBox* lista = sgResultados->GetCombo(1, kFilaModo);
    // The pointer is tested first because a mode without a list gives null here, which leaves the
    // cycles cell disabled.
    sgResultados->SetCellEnabled(1, kFilaCiclos, lista && lista->currentIndex() == kModoCiclos);
}

bool DefinirResultados(TEjecucion* ejecucion, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirResEjecucion dialogo(&ejecucion->Resultados, &aceptado, padre);
    const stFilasLimitadas limites = ejecucion->FilasLimitadas();
    // Limits are looked up by the message numbers that label these rows in the constructor, so the
    // two places must change together.
    dialogo.sgResultados->AsignarRango(1, kFilaIntervalo, RangoDe(limites, 4003));
    dialogo.sgResultados->AsignarRango(1, kFilaCiclos, RangoDe(limites, 4005));
    Ui().ShowModal(&dialogo);
    return aceptado;
}
