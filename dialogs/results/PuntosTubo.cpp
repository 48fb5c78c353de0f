/*
 * Runs the measuring-point form for whatever request kind its table and its TListaPuntos describe;
 * the form reaches points solely through that interface, where a null pipe means the working copy.
 * With one pipe, selecting a grid row binds the boxes to that point's flags, and a click writes
 * the flag at once. Adding and removing follow one sequence: Soltar, the change of the list,
 * ActualizarDistancias, AplicarVisibilidad. With several pipes the boxes are bound to the flags of
 * the pipes' own points instead, and the distances grid stays disabled.
 */
#include "dialogs/results/PuntosTubo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
constexpr int kAnchoDistancia = 110;
constexpr int kAnchoRejilla = 200;
constexpr int kAltoFila = 21;
} // namespace

// Takes over the list object but keeps just a reference to the table, so the table must outlive
// the dialog.
TfrmPuntosTubo::TfrmPuntosTubo(const stTablaPuntos& tabla, std::unique_ptr<TListaPuntos> lista, TTubo* tubo,
                               const std::vector<TTubo*>& otros, bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), tabla_(tabla), lista_(std::move(lista)), tubo_(tubo),
      varios_(!otros.empty())
{
    setWindowTitle(ToQ(JoinNumber(LoadStr(tabla.Titulo), tubo->NumId)));
    // No title-bar buttons; Esc still cancels.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);

    auto* contenido = new QWidget(this);
    auto* capas = new QHBoxLayout(contenido);
    capas->setContentsMargins(0, 0, 0, 0);

    gbDistancias = new QGroupBox(ToQ(LoadStr(tabla.MarcoDistancias)), contenido);
    gbDistancias->setObjectName(tabla.NombreMarcoDistancias);
    auto* distancias = new QVBoxLayout(gbDistancias);
    auto* botones = new QHBoxLayout;
    cmdAddDistancia = new QPushButton("+", gbDistancias);
    cmdAddDistancia->setObjectName("cmdAddDistancia");
    cmdEliminar = new QPushButton("-", gbDistancias);
    cmdEliminar->setObjectName("cmdEliminar");
    for (QPushButton* b : {cmdAddDistancia, cmdEliminar}) {
        // Keeps Enter, pressed while typing a distance, from triggering + or -, as Qt makes
        // buttons in a dialog auto-default.
        b->setAutoDefault(false);
        botones->addWidget(b);
    }
    botones->addStretch();
    distancias->addLayout(botones);
    sgDistancias = new TAdvStringGrid(gbDistancias);
    sgDistancias->setObjectName("sgDistancias");
    sgDistancias->SetColCount(2);
    sgDistancias->SetRowCount(2);
    sgDistancias->SetFixedCols(0);
    sgDistancias->SetDefaultRowHeight(kAltoFila);
    sgDistancias->SetOptions(TAdvStringGrid::goEditing);
    sgDistancias->setMinimumWidth(kAnchoRejilla);
    distancias->addWidget(sgDistancias->Contenedor());
    capas->addWidget(gbDistancias);

    gbVariables = new QGroupBox(ToQ(LoadStr(tabla.MarcoVariables)), contenido);
    gbVariables->setObjectName("gbVariables");
    auto* variables = new QVBoxLayout(gbVariables);
    // Boxes are created in record order, so the index k in Cajas is also the variable number
    // passed to Bandera. The display order is applied afterwards and must not touch this vector.
    for (const auto& [nombre, etiqueta] : tabla.Cajas) {
        auto* caja = new TAdvCheckBox(gbVariables);
        caja->setObjectName(nombre);
        caja->setText(ToQ(LoadStr(etiqueta)));
        caja->OnClick = [this, caja] { chkCheckBoxClick(caja); };
        Cajas.push_back(caja);
    }
    // Orden lists record positions in display order: {2, 0, 1} puts the third box on top. An empty
    // Orden keeps the record order; otherwise it needs a valid entry for each box.
    for (std::size_t i = 0; i < Cajas.size(); ++i)
        variables->addWidget(Cajas[tabla.Orden.empty() ? i : static_cast<std::size_t>(tabla.Orden[i])]);
    capas->addWidget(gbVariables);

    connect(cmdAddDistancia, &QPushButton::clicked, this, &TfrmPuntosTubo::cmdAddDistanciaClick);
    connect(cmdEliminar, &QPushButton::clicked, this, &TfrmPuntosTubo::cmdEliminarClick);
    sgDistancias->OnSelectCell = [this](TAdvStringGrid*, int col, int fila, bool&) { sgDistanciasSelectCell(col, fila); };

    if (varios_) {
        // Every point of every selected pipe, the clicked pipe's first.
        sgDistancias->setEnabled(false);
        cmdAddDistancia->setEnabled(false);
        cmdEliminar->setEnabled(false);
        std::vector<TTubo*> tubos{tubo};
        tubos.insert(tubos.end(), otros.begin(), otros.end());
        // Total of points over the selected pipes, which is the number of flags that each box
        // receives below: pipes with 2 and 3 points give 5.
        std::size_t puntos = 0;
        for (TTubo* t : tubos)
            puntos += static_cast<std::size_t>(lista_->Cuantos(t));
        for (TAdvCheckBox* caja : Cajas) {
            caja->SubDatos.reserve(puntos);
            ComprometerAlAceptar(caja);
        }
        // Point by point, so that each point is visited once.
        for (TTubo* t : tubos)
            for (int i = 0, n = lista_->Cuantos(t); i < n; ++i)
                for (std::size_t k = 0; k < Cajas.size(); ++k)
                    Cajas[k]->AddSubData(lista_->Bandera(t, i, static_cast<int>(k)));
    } else {
        // Must precede ActualizarDistancias, which counts and binds the points of the working
        // copy.
        lista_->Copiar(*tubo);
        sgDistancias->SetCells(0, 0, LoadStr(tabla.CabeceraNumero));
        sgDistancias->SetCells(1, 0, LoadStr(tabla.CabeceraDistancia));
        ActualizarDistancias();
        AplicarVisibilidad();
        ComprometerAlAceptar(sgDistancias);
    }
    Disponer(contenido);
}

void TfrmPuntosTubo::ActualizarDistancias()
{
    // The null pipe selects the working copy. One row is added for the header, so point i sits in
    // row i + 1.
    const int n = lista_->Cuantos(nullptr);
    sgDistancias->SetRowCount(n + 1);
    sgDistancias->SetColWidth(1, kAnchoDistancia);
    sgDistancias->SetColWidth(0, kAnchoRejilla - kAnchoDistancia - 2);
    if (n >= 1)
        sgDistancias->SetFixedRows(1);
    // Each point lies along the pipe.
    const stRangoValido enElTubo = RangoDe(tubo_->FilasLimitadas(), tabla_.CabeceraDistancia);
    for (int i = 0; i < n; ++i) {
        sgDistancias->SetCells(0, i + 1, IntToStr(i + 1));
        // Binds the cell to the address of the copy's distance, shown times 1000: a stored 0.25
        // reads 250. The address is good until the list next changes length.
        sgDistancias->AddData(1, i + 1, lista_->Distancia(nullptr, i), "0.###", "", 1000.0L);
        sgDistancias->AsignarRango(1, i + 1, enElTubo);
    }
    // The last point is selected, the new one after an addition. The handler is called directly so
    // that the boxes are bound whether or not SetRow raises the event. Without points the boxes
    // stay unbound, and AplicarVisibilidad hides them.
    if (n >= 1) {
        sgDistancias->SetRow(n);
        sgDistancias->SetCol(1);
        sgDistanciasSelectCell(1, n);
    }
}

void TfrmPuntosTubo::sgDistanciasSelectCell(int, int fila)
{
    // Refuses the header row, rows past the end of the list, and the several-pipe mode, where
    // rebinding would replace the flags of the pipes.
    if (varios_ || fila < 1 || fila > lista_->Cuantos(nullptr))
        return;
    // Binding a box can change its check state and so raise its click handler; the mark makes
    // chkCheckBoxClick ignore that, so that only the user's clicks are written.
    enlazando_ = true;
    for (std::size_t k = 0; k < Cajas.size(); ++k)
        Cajas[k]->AddData(lista_->Bandera(nullptr, fila - 1, static_cast<int>(k)), LoadStr(tabla_.Cajas[k].second));
    enlazando_ = false;
}

// With one pipe a click goes into the working copy at once, so that it stays with its point.
void TfrmPuntosTubo::chkCheckBoxClick(TAdvCheckBox* caja)
{
    if (!varios_ && !enlazando_)
        caja->RecoverData();
}

void TfrmPuntosTubo::AplicarVisibilidad()
{
    // Reads the grid's row count, so it has to follow ActualizarDistancias. With the header alone,
    // the grid and the boxes are hidden and - is disabled.
    const bool hay = sgDistancias->RowCount() > 1;
    sgDistancias->Contenedor()->setVisible(hay);
    gbVariables->setVisible(hay);
    cmdEliminar->setEnabled(hay);
}

// The grid's typed distances go into the working copy, and its cells and the boxes let go of
// it before its points move.
namespace {
void Soltar(TAdvStringGrid* sg, const std::vector<TAdvCheckBox*>& cajas)
{
    // Typed text has to be recovered while its cells still exist; the next line removes the rows
    // below the header.
    sg->RecoverData();
    sg->SetRowCount(1);
    // The ticks need no recovering here, since with one pipe a click has already written them;
    // clearing the pointers is enough.
    for (TAdvCheckBox* c : cajas) {
        c->Dato = nullptr;
        c->SubDatos.clear();
    }
}
} // namespace

void TfrmPuntosTubo::cmdAddDistanciaClick()
{
    if (varios_)
        return;
    // Comes before the list grows, since growth may move the points that the cells and boxes point
    // to.
    Soltar(sgDistancias, Cajas);
    lista_->Anadir();
    ActualizarDistancias();
    AplicarVisibilidad();
}

void TfrmPuntosTubo::cmdEliminarClick()
{
    // The row must be read now, because Soltar reduces the grid to its header. Row 3 then removes
    // point 2.
    const int fila = sgDistancias->Row();
    if (varios_ || fila < 1 || fila > lista_->Cuantos(nullptr))
        return;
    Soltar(sgDistancias, Cajas);
    lista_->Quitar(fila - 1);
    ActualizarDistancias();
    AplicarVisibilidad();
}

void TfrmPuntosTubo::EscribirDatos()
{
    // The boxes write the pipes' flags themselves in this mode, so no list is applied and points
    // without variables stay.
    if (varios_)
        return;
    // Marks the points to keep without removing them yet, so the indices stay valid through the
    // loop. If points 0 and 2 of three have a flag set, conservar ends as true, false, true and
    // one message tells of point 1.
    const int n = lista_->Cuantos(nullptr);
    std::vector<bool> conservar(static_cast<std::size_t>(n), false);
    for (int i = 0; i < n; ++i) {
        // Stops at the first flag found set, since one variable is enough to keep the point.
        for (std::size_t k = 0; k < Cajas.size() && !conservar[static_cast<std::size_t>(i)]; ++k)
            conservar[static_cast<std::size_t>(i)] = *lista_->Bandera(nullptr, i, static_cast<int>(k));
        if (!conservar[static_cast<std::size_t>(i)])
            MessageBox(LoadStr(tabla_.AvisoAntes) +
                           FormatFloat("0.###", static_cast<long double>(*lista_->Distancia(nullptr, i)) * 1000.0L) +
                           LoadStr(tabla_.AvisoDespues),
                       LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
    }
    // Unbinds the form before the list is applied. It leaves the number of points as it is, so
    // conservar still matches the working copy index by index.
    Soltar(sgDistancias, Cajas);
    lista_->Aplicar(*tubo_, conservar);
}
