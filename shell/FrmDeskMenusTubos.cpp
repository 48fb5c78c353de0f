// The pipe pop-up and its commands: flow direction, rigid flag, totals, deletion.
#include <QAction>

#include "model/Tubo.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"

using namespace platform;

void TfrmDesk::mnuTuboPopup()
{
    DeseleccionarOtrosTipos<TTubo>();
    // The tick follows the clicked pipe, even if other selected pipes have a different flag.
    if (auto* tubo = dynamic_cast<TTubo*>(ObjetoMenu()))
        Entrada("mnuRigido")->setChecked(tubo->Rigido);
}

void TfrmDesk::mnuCambiarSentidoFlujoTuboClick()
{
    if (ParaSeleccionados<TTubo>([](TTubo* t) { t->CambiarSentidoFlujo(); }))
        GuardarDeshacer(LoadStr(330));
    ActualizarDibujo();
}

void TfrmDesk::mnuRigidoClick()
{
    // Toggles the flag of each selected pipe separately rather than copying the clicked one's: a
    // rigid and a non-rigid pipe swap states.
    if (ParaSeleccionados<TTubo>([](TTubo* t) { t->Rigido = !t->Rigido; }))
        GuardarDeshacer(LoadStr(359));
    ActualizarDibujo();
}

// Adds up one measure over the selected pipes and shows it multiplied by factor, with at most
// three decimals. Lengths of 0.5 and 0.25 with factor 1000 give 0.75 and then "750". An empty
// selection shows 0.
void TfrmDesk::TotalTubos(float (*medida)(const TTubo*), long double factor, int mensaje)
{
    std::vector<TTubo*> tubos;
    BuscarObjetosPorTipo<TTubo>(tubos, true, true);
    float total = 0;
    for (const TTubo* t : tubos)
        total += medida(t);
    // Widened before multiplying, so the scaling adds no further float rounding.
    const long double mostrado = static_cast<long double>(total) * factor;
    MessageBox(LoadStr(mensaje) + FormatFloat("0.###", mostrado), LoadStr(309), MB_ICONINFORMATION | MB_TASKMODAL);
}

void TfrmDesk::mnuLongitudTubosClick()
{
    TotalTubos([](const TTubo* t) { return t->ObtenerLongitud(); }, 1000.0L, 307);
}

void TfrmDesk::mnuVolumenTubosClick()
{
    TotalTubos([](const TTubo* t) { return t->ObtenerVolumen(); }, 1e6L, 308);
}

void TfrmDesk::mnuEliminarTuboClick() { EliminarSeleccionados<TTubo>(324); }
