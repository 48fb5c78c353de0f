/*
 * Edits a pipe's sensor positions through two linked grids: the distances grid picks a position,
 * and the variables grid shows that position's sixteen sensors. The cells hold pointers into
 * vectors, so the central rule is that a vector must not grow, shrink or be replaced while cells
 * point into it. With one pipe the pointers go into CopiaSensores, and adding or removing runs
 * Soltar, the change, RellenarDistancias and AplicarVisibilidad in that order. With several pipes
 * they go straight into the pipes' own lists, whose lengths stay fixed while the dialog is open,
 * and antes_ keeps the copies that reject puts back.
 */
#include "dialogs/results/FrmDefinirSensoresTubo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr int kAnchoDistancia = 110;
// Serves both as the header text of the distance column and as the key that finds the column's
// range among the pipe's limited rows.
constexpr int kCabeceraDistancia = 5008;
constexpr int kAnchoRejilla = 200;
// Must equal the entries of kFilas and the sensors of a position, since the loops index both with
// the same f.
constexpr int kVariables = 16;

// Label and note messages in the order of a position's Sensores: entry f describes Sensores[f] and
// is shown in grid row f + 1, below the header. Moving an entry would put its texts on another
// variable.
const std::vector<stFilaSensor> kFilas = {
    {5003, 5011}, {5004, 5012}, {5005, 5013}, {5006, 5014}, {5015, 5027}, {5016, 5028},
    {5017, 5029}, {5018, 5030}, {5019, 5031}, {5020, 5032}, {5021, 5033}, {5022, 5034},
    {5023, 5035}, {5024, 5036}, {5025, 5037}, {5026, 5038}};

stSensoresTubo PosicionNueva()
{
    // The braces value-initialise the position first; the gains are then raised to 1, by reference
    // so that the change reaches p itself.
    stSensoresTubo p{};
    for (stSensorTubo& s : p.Sensores)
        s.Ganancia = 1.0f;
    return p;
}

bool TieneVariables(const stSensoresTubo& p)
{
    // Activation alone counts: a position with edited gains or time constants but no activated
    // sensor yields false and is dropped by EscribirDatos.
    return std::any_of(std::begin(p.Sensores), std::end(p.Sensores), [](const stSensorTubo& s) { return s.Activado; });
}
} // namespace

// Builds both grids first, then binds them according to varios_, which is true as soon as otros
// holds one pipe. The handlers are connected before the binding, so they must cope with calls made
// while the grids are being filled.
TfrmDefinirSensoresTubo::TfrmDefinirSensoresTubo(TTubo* tubo, const std::vector<TTubo*>& otros, bool* aceptado,
                                                 QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), tubo_(tubo), varios_(!otros.empty())
{
    setWindowTitle(ToQ(JoinNumber(LoadStr(5000), tubo->NumId)));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* contenido = new QWidget(this);
    auto* capas = new QHBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);
    gbDistancia = new QGroupBox(ToQ(LoadStr(5001)), contenido);
    gbDistancia->setObjectName("gbDistancia");
    auto* distancias = new QVBoxLayout(gbDistancia);
    auto* botones = new QHBoxLayout;
    cmdAddDistancia = new QPushButton("+", gbDistancia);
    cmdAddDistancia->setObjectName("cmdAddDistancia");
    cmdEliminar = new QPushButton("-", gbDistancia);
    cmdEliminar->setObjectName("cmdEliminar");
    for (QPushButton* b : {cmdAddDistancia, cmdEliminar}) {
        // In a Qt dialog a push button is auto-default, so Enter could press + or - while a
        // distance is being typed.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    distancias->addLayout(botones);
    sgDistancias = new TAdvStringGrid(gbDistancia);
    sgDistancias->setObjectName("sgDistancias");
    sgDistancias->SetColCount(2);
    sgDistancias->SetRowCount(2);
    sgDistancias->SetFixedCols(1);
    sgDistancias->SetOptions(TAdvStringGrid::goEditing);
    sgDistancias->setMinimumWidth(kAnchoRejilla);
    distancias->addWidget(sgDistancias->Contenedor());
    distancias->addStretch();
    capas->addWidget(gbDistancia, 0, Qt::AlignTop);

    gbVariables = new QGroupBox(ToQ(LoadStr(5002)), contenido);
    gbVariables->setObjectName("gbVariables");
    auto* variables = new QVBoxLayout(gbVariables);
    sgSensores = new TAdvStringGrid(gbVariables);
    sgSensores->setObjectName("sgSensores");
    sgSensores->SetOptions(TAdvStringGrid::goEditing);
    variables->addWidget(sgSensores->Contenedor());
    FormarRejillaSensores(sgSensores, kFilas, 4, RangoDe(tubo->FilasLimitadas(), kCabeceraConstante));
    capas->addWidget(gbVariables);

    connect(cmdAddDistancia, &QPushButton::clicked, this, &TfrmDefinirSensoresTubo::cmdAddDistanciaClick);
    connect(cmdEliminar, &QPushButton::clicked, this, &TfrmDefinirSensoresTubo::cmdEliminarClick);
    sgDistancias->OnSelectCell = [this](TAdvStringGrid*, int col, int fila, bool&) { sgDistanciasSelectCell(col, fila); };
    sgSensores->OnExitCell = [this](TAdvStringGrid*) { sgSensoresExitCell(); };

    if (varios_) {
        sgDistancias->setEnabled(false);
        cmdAddDistancia->setEnabled(false);
        cmdEliminar->setEnabled(false);
        // The clicked pipe goes first, so its first position, if it has one, becomes the main
        // variable of the cells.
        tubos_.push_back(tubo);
        tubos_.insert(tubos_.end(), otros.begin(), otros.end());
        std::size_t posiciones = 0;
        for (TTubo* t : tubos_) {
            antes_.push_back(t->Sensores);
            posiciones += t->Sensores.size();
        }
        // Counts the positions of all the pipes: two pipes with 2 and 3 positions reserve 5,
        // enough for the main one and the 4 further ones.
        sgSensores->ReservarSubDatos(posiciones);
        // The first position met finds the row unbound and becomes its main variable, and later
        // ones are added as further variables. Testing the cell rather than the indices covers a
        // clicked pipe without positions: the next pipe that has one takes the main role.
        for (TTubo* t : tubos_)
            for (stSensoresTubo& p : t->Sensores)
                for (int f = 0; f < kVariables; ++f)
                    EnlazarFilaSensor(sgSensores, f + 1, kFilas[static_cast<std::size_t>(f)].Nota,
                                      EnlazarSensor(p.Sensores[f]), !sgSensores->Info(1, f + 1)->Enlazada());
        ComprometerAlAceptar(sgSensores);
    } else {
        // The working copy must be filled before RellenarDistancias, which takes its row count and
        // its cell pointers from it.
        CopiaSensores = tubo->Sensores;
        sgDistancias->SetCells(0, 0, LoadStr(5007));
        sgDistancias->SetCells(1, 0, LoadStr(kCabeceraDistancia));
        RellenarDistancias();
        AplicarVisibilidad();
        ComprometerAlAceptar(sgDistancias);
    }
    Disponer(contenido);
}

void TfrmDefinirSensoresTubo::RellenarDistancias()
{
    const int n = static_cast<int>(CopiaSensores.size());
    sgDistancias->SetRowCount(n + 1);
    sgDistancias->SetColWidth(1, kAnchoDistancia);
    // Leaves 200 - 110 - 2 = 88 pixels for the number column.
    sgDistancias->SetColWidth(0, kAnchoRejilla - kAnchoDistancia - 2);
    // The header is fixed once there is a row below it; with no positions the grid has the header
    // row alone.
    if (n >= 1)
        sgDistancias->SetFixedRows(1);
    // Each point lies along the pipe.
    const stRangoValido enElTubo = RangoDe(tubo_->FilasLimitadas(), kCabeceraDistancia);
    for (int i = 0; i < n; ++i) {
        sgDistancias->SetCells(0, i + 1, IntToStr(i + 1));
        // The cell is bound to the distance inside the working copy. The factor 1000 applies to
        // the shown figure, so a stored 0.25 reads 250.
        sgDistancias->AddData(1, i + 1, &CopiaSensores[static_cast<std::size_t>(i)].Distancia, "0.###", "", 1000.0L);
        sgDistancias->AsignarRango(1, i + 1, enElTubo);
    }
    if (n >= 1) {
        // Selects the last position, which after an addition is the new one, and binds its
        // variables directly instead of counting on SetRow to raise the selection event.
        sgDistancias->SetRow(n);
        sgDistancias->SetCol(1);
        EnlazarPosicion(n - 1);
    }
}

void TfrmDefinirSensoresTubo::EnlazarPosicion(int posicion)
{
    // This reference and the pointers taken from it hold until CopiaSensores changes length, which
    // is why Soltar comes before such a change.
    stSensoresTubo& p = CopiaSensores[static_cast<std::size_t>(posicion)];
    for (int f = 0; f < kVariables; ++f)
        EnlazarFilaSensor(sgSensores, f + 1, kFilas[static_cast<std::size_t>(f)].Nota, EnlazarSensor(p.Sensores[f]),
                          true);
}

void TfrmDefinirSensoresTubo::sgDistanciasSelectCell(int, int fila)
{
    // Row 0 is the header, so row r stands for position r - 1. The upper bound guards against a
    // selection reported while the grid and the copy differ in length.
    if (!varios_ && fila >= 1 && fila <= static_cast<int>(CopiaSensores.size()))
        EnlazarPosicion(fila - 1);
}

// A changed cell is written at once: into the shown position, or into every selected pipe.
void TfrmDefinirSensoresTubo::sgSensoresExitCell() { sgSensores->RecoverData(); }

void TfrmDefinirSensoresTubo::AplicarVisibilidad()
{
    // Judges by the grid, not the copy, so it must run after RellenarDistancias has set the row
    // count. A single row is the header, meaning there are no positions.
    const bool hay = sgDistancias->RowCount() > 1;
    sgDistancias->Contenedor()->setVisible(hay);
    gbVariables->setVisible(hay);
    cmdEliminar->setEnabled(hay);
}

// Typed distances go into the working copy, and both grids let go of it before it moves.
void TfrmDefinirSensoresTubo::Soltar()
{
    // Must come before the shrink to one row, which takes away the cells that hold the typed
    // distances.
    sgDistancias->RecoverData();
    sgDistancias->SetRowCount(1);
    // The rows cannot stay bound to a position about to move, so they are parked on suelta_, a
    // member whose address is fixed while the dialog lives.
    for (int f = 0; f < kVariables; ++f)
        EnlazarFilaSensor(sgSensores, f + 1, kFilas[static_cast<std::size_t>(f)].Nota,
                          EnlazarSensor(suelta_.Sensores[f]), true);
}

void TfrmDefinirSensoresTubo::cmdAddDistanciaClick()
{
    if (varios_)
        return;
    // push_back may reallocate the vector and leave pointers to the old storage dangling, so the
    // grids are unbound first.
    Soltar();
    CopiaSensores.push_back(PosicionNueva());
    RellenarDistancias();
    AplicarVisibilidad();
}

void TfrmDefinirSensoresTubo::cmdEliminarClick()
{
    // Read before Soltar, which cuts the grid down to its header and so loses the selection. With
    // row 2 selected, index 1 is erased and the later positions move down one place.
    const int fila = sgDistancias->Row();
    if (varios_ || fila < 1 || fila > static_cast<int>(CopiaSensores.size()))
        return;
    Soltar();
    CopiaSensores.erase(CopiaSensores.begin() + (fila - 1));
    RellenarDistancias();
    AplicarVisibilidad();
}

void TfrmDefinirSensoresTubo::EscribirDatos()
{
    // With several pipes the cells have already written into the pipes, so there is no list to put
    // back, and positions without variables are kept.
    if (varios_)
        return;
    std::vector<stSensoresTubo> conservadas;
    for (const stSensoresTubo& p : CopiaSensores) {
        if (TieneVariables(p)) {
            conservadas.push_back(p);
            continue;
        }
        // A dropped position is named by its distance in the grid's own scale and format: 0.25 is
        // told as 250.
        MessageBox(LoadStr(5009) + FormatFloat("0.###", static_cast<long double>(p.Distancia) * 1000.0L) + LoadStr(5010),
                   LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
    }
    Soltar();
    // Replaces the pipe's whole list, so pointers into its former positions end here. If no
    // position had a variable, the list becomes empty.
    tubo_->Sensores = std::move(conservadas);
}

// Several pipes took every changed cell at once: they get their positions back.
void TfrmDefinirSensoresTubo::reject()
{
    // tubos_ and antes_ run in parallel. With one pipe both are empty, the loop does nothing, and
    // the working copy is simply discarded with the dialog.
    for (std::size_t i = 0; i < tubos_.size(); ++i)
        tubos_[i]->Sensores = antes_[i];
    TfrmDatosBase::reject();
}

bool DefinirSensores(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre)
{
    // Starts false, so a dialog that closes without setting it counts as cancelled.
    bool aceptado = false;
    TfrmDefinirSensoresTubo dialogo(tubo, otros, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
