/*
 * Shapes and binds the grid of sensor variables and runs the request form built on it. The helper
 * functions are independent of that form, so another dialog can use them on its own grid. In the
 * form, solicitudes_[e] and variables_[e] belong to the same element: element 0 supplies the main
 * variable of the box and of each cell, the others are attached as further variables.
 * EscribirDatos then goes through the same two lists and switches off requests left without an
 * activated variable.
 */
#include "dialogs/results/RejillaSensores.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/results/DialogoCajas.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr int kAnchoActivado = 70;
constexpr int kAnchoNumero = 100;
constexpr int kAnchoRejilla = 420;
} // namespace

void FormarRejillaSensores(TAdvStringGrid* sg, const std::vector<stFilaSensor>& filas, int extra,
                           const stRangoValido& constante)
{
    sg->SetColCount(4);
    sg->SetRowCount(static_cast<int>(filas.size()) + 1);
    sg->SetFixedRows(1);
    sg->SetFixedCols(1);
    sg->setMinimumWidth(kAnchoRejilla);
    sg->SetColWidth(1, kAnchoActivado);
    sg->SetColWidth(2, kAnchoNumero);
    sg->SetColWidth(3, kAnchoNumero);
    // The label column takes what the others leave: 420 - (70 + 2 * 100) - 4 = 146 pixels.
    sg->SetColWidth(0, kAnchoRejilla - (kAnchoActivado + 2 * kAnchoNumero) - 4);
    sg->SetCells(0, 0, LoadStr(1100));
    sg->SetCells(1, 0, LoadStr(4709));
    sg->SetCells(2, 0, LoadStr(kCabeceraGanancia));
    sg->SetCells(3, 0, LoadStr(kCabeceraConstante));
    for (std::size_t i = 0; i < filas.size(); ++i) {
        sg->SetCells(0, static_cast<int>(i) + 1, LoadStr(filas[i].Etiqueta));
        sg->AsignarRango(3, static_cast<int>(i) + 1, constante);
    }
    // Sums the actual row heights plus one pixel per row, header included: three rows of 21 pixels
    // and 4 extra give 3 * 22 + 4 = 70. The rows must therefore exist before this point.
    int alto = 0;
    for (int f = 0; f < sg->RowCount(); ++f)
        alto += sg->RowHeight(f) + 1;
    sg->setFixedHeight(alto + extra);
}

void EnlazarFilaSensor(TAdvStringGrid* sg, int fila, int nota, const stSensorEnlazado& s, bool principal)
{
    // The main variable brings the cell's format and texts; further ones add just their pointers,
    // so nota is not used for them and the constructor passes 0.
    if (principal) {
        sg->AddData(1, fila, s.Activado, LoadStr(nota), LoadStr(3209), LoadStr(3210));
        sg->AddData(2, fila, s.Ganancia, "0.###", LoadStr(4712), 1.0L);
        sg->AddData(3, fila, s.Constante, "0.###", LoadStr(4713), 1.0L);
    } else {
        sg->AddSubData(1, fila, s.Activado, "", "", "");
        sg->AddSubData(2, fila, s.Ganancia, "", "", 1.0L);
        sg->AddSubData(3, fila, s.Constante, "", "", 1.0L);
    }
}

TfrmRejillaSensores::TfrmRejillaSensores(const stDialogoSensores& dialogo, bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), solicitudes_(dialogo.Solicitudes),
      variables_(dialogo.Variables), avisar_(dialogo.Avisar)
{
    setWindowTitle(ToQ(dialogo.Titulo));
    auto* contenido = new QWidget(this);
    auto* capas = new QVBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    chkSensoresDefinidos = new TAdvCheckBox(contenido);
    chkSensoresDefinidos->setObjectName("chkSensoresDefinidos");
    capas->addWidget(chkSensoresDefinidos);
    // The node-to-plenum, turbine and plenum forms keep their panel's own caption.
    pnlVariables = NuevoPanel("pnlVariables", 4220, contenido);
    if (!dialogo.PanelTraducido)
        pnlVariables->setText("VARIABLES DISPONIBLES");
    capas->addWidget(pnlVariables);
    sgDatos = new TAdvStringGrid(contenido);
    sgDatos->setObjectName("sgDatos");
    sgDatos->SetOptions(TAdvStringGrid::goEditing);
    sgDatos->SetWithMemo(true);
    capas->addWidget(sgDatos->Contenedor());

    // Needs at least one element. ResolverSensores ensures it by adding the clicked element before
    // the others.
    chkSensoresDefinidos->AddData(solicitudes_[0], LoadStr(dialogo.Etiqueta));
    FormarRejillaSensores(sgDatos, dialogo.Filas, dialogo.Extra, dialogo.Constante);
    // One element is the main variable, so three elements reserve room for two further ones. An
    // empty list would make this unsigned subtraction wrap round.
    sgDatos->ReservarSubDatos(solicitudes_.size() - 1);
    for (std::size_t f = 0; f < dialogo.Filas.size(); ++f)
        EnlazarFilaSensor(sgDatos, static_cast<int>(f) + 1, dialogo.Filas[f].Nota, variables_[0][f], true);
    for (std::size_t e = 1; e < solicitudes_.size(); ++e) {
        chkSensoresDefinidos->AddSubData(solicitudes_[e]);
        for (std::size_t f = 0; f < dialogo.Filas.size(); ++f)
            EnlazarFilaSensor(sgDatos, static_cast<int>(f) + 1, 0, variables_[e][f], false);
    }
    // Comparing with Unchecked leaves the grid enabled for a grayed box, when the elements differ.
    // The direct call sets the state at opening, before there has been a click.
    auto habilitar = [this] { sgDatos->setEnabled(chkSensoresDefinidos->checkState() != Qt::Unchecked); };
    chkSensoresDefinidos->OnClick = habilitar;
    habilitar();

    ComprometerAlAceptar(chkSensoresDefinidos);
    ComprometerAlAceptar(sgDatos);
    Disponer(contenido);
}

void TfrmRejillaSensores::EscribirDatos()
{
    for (std::size_t e = 0; e < solicitudes_.size(); ++e) {
        const auto& v = variables_[e];
        // Skips elements whose request is off or that have an activated variable. The rest are
        // switched off one by one, so with avisar_ set, two such elements give two messages.
        if (!*solicitudes_[e] || std::any_of(v.begin(), v.end(), [](const stSensorEnlazado& s) { return *s.Activado; }))
            continue;
        if (avisar_)
            MessageBox(LoadStr(4705), LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
        *solicitudes_[e] = false;
    }
}
