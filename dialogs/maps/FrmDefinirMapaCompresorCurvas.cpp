// The Curves page of the compressor map editor: one speed line at a time, its surge point,
// its mass flow at compression ratio 1, the ratios of the points between them and its
// efficiency points. Every cell is bound straight to the selected line of the working map.
#include <QComboBox>
#include <QHBoxLayout>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "dialogs/maps/PiezasMapa.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
// The column widths are worked out from this figure and not from the widget, which has no laid out
// size yet when the page is built.
constexpr int kAnchoRejilla = 300;
constexpr int kAnchoValor = 100;
constexpr char kFormato[] = "0.###";

// A grid of the page: columns, rows, the value columns' widths and column 0 the rest.
TAdvStringGrid* RejillaCurvas(const char* nombre, int columnas, int filas)
{
    auto* sg = new TAdvStringGrid;
    sg->setObjectName(nombre);
    sg->SetColCount(columnas);
    sg->SetRowCount(filas);
    sg->setMinimumWidth(kAnchoRejilla);
    sg->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int cliente = kAnchoRejilla - 2 * sg->frameWidth();
    for (int c = 1; c < columnas; ++c)
        sg->SetColWidth(c, kAnchoValor);
    // Column 0 takes what the value columns, the grid lines and a small margin leave. With a frame
    // of 1 pixel the client width is 298, so two columns leave 298 - 100 - 2 - 0 = 196 and three
    // leave 298 - 200 - 2 - 1 = 95.
    sg->SetColWidth(0, cliente - (columnas - 1) * kAnchoValor - 2 - (columnas - 2));
    return sg;
}
} // namespace

// Builds the widgets once and binds no cell to a line. The handlers look the selected line up when
// they run, so they go on working when the working map's lines change.
void TfrmDefinirMapaCompresor::CrearPaginaCurvas()
{
    tsCurvas = new QWidget;
    cmbCurvasRegimen = new QComboBox;
    cmbCurvasRegimen->setObjectName("cmbCurvasRegimen");
    // The activated signal comes only from a choice by the user, not from setCurrentIndex, so code
    // that moves the selection has to call cmbCurvasRegimenChange itself.
    connect(cmbCurvasRegimen, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { cmbCurvasRegimenChange(); });

    sgPtoBombeo = RejillaCurvas("sgPtoBombeo", 2, 3);
    sgGastoRc1 = RejillaCurvas("sgGastoRc1", 2, 2);
    sgPtosRelCompresion = RejillaCurvas("sgPtosRelCompresion", 2, 2);
    sgPtosRendimiento = RejillaCurvas("sgPtosRendimiento", 3, 2);
    for (TAdvStringGrid* sg : {sgPtoBombeo, sgGastoRc1}) {
        sg->SetCells(0, 0, LoadStr(1100));
        sg->SetCells(1, 0, LoadStr(1101));
    }
    // The labels go in after the rows are rebuilt, since the rebuild drops the text of the rows
    // below the header. The count includes that header: 3 rows are two values.
    DesenlazarFilas(*sgPtoBombeo, 3, {13220, 13221});
    DesenlazarFilas(*sgGastoRc1, 2, {13222});
    HabilitarCeldasCurva(false);
    AjustarAltoRejilla(*sgPtoBombeo, 22);
    AjustarAltoRejilla(*sgGastoRc1, 16);
    sgPtosRelCompresion->SetCells(0, 0, LoadStr(13223));
    sgPtosRelCompresion->SetCells(1, 0, LoadStr(13224));
    sgPtosRendimiento->SetCells(1, 0, LoadStr(13223));
    sgPtosRendimiento->SetCells(2, 0, LoadStr(13225));
    for (TAdvStringGrid* sg : {sgPtosRelCompresion, sgPtosRendimiento})
        sg->SetOptions(TAdvStringGrid::goEditing);

    sgPtoBombeo->OnExitCell = [this](TAdvStringGrid* sg) { sgPtoBombeoExitCell(sg); };
    // The Rc=1 flow shares the surge grid's handler because AplicarBombeo sorts the points by both
    // flows, so a change to either one needs the same pass.
    sgGastoRc1->OnExitCell = [this](TAdvStringGrid* sg) { sgPtoBombeoExitCell(sg); };
    // Ratios and efficiency points decide nothing about which rows are shown, so leaving one of
    // their cells takes the edit in without rebuilding a grid.
    sgPtosRelCompresion->OnExitCell = [](TAdvStringGrid* sg) { sg->RecoverData(); };
    sgPtosRendimiento->OnExitCell = [](TAdvStringGrid* sg) { sg->RecoverData(); };
    sgPtoBombeo->OnEnter = [this](TAdvStringGrid* sg) { RejillaEntrada(sg, raPtoBombeo); };
    sgPtosRendimiento->OnEnter = [this](TAdvStringGrid* sg) { RejillaEntrada(sg, raPtosRendimiento); };
    sgGastoRc1->OnEnter = [this](TAdvStringGrid* sg) { RejillaEntrada(sg, raGastoRc1); };
    sgPtosRelCompresion->OnEnter = [this](TAdvStringGrid* sg) {
        // With two or more points listed, entry lands on the second one; with a single point the
        // row stays as it is.
        if (sg->RowCount() > 2)
            sg->SetRow(2);
        RejillaEntrada(sg, raPtosRelCompresion);
    };
    sgPtosRelCompresion->OnSelectCell = [this](TAdvStringGrid*, int, int fila, bool&) {
        // Turns a grid row into an index of the line's points. The tag is the index of the last
        // point below the surge flow, or -1 if there is none: with points 0 and 1 below it the tag
        // is 1, and row 1 stands for point 2. This holds as long as the points are in ascending
        // flow order.
        if (frmImagen)
            frmImagen->ResaltarLineaGasto(TagPtosRelCompresion + fila);
    };
    for (TAdvStringGrid* sg : {sgPtoBombeo, sgGastoRc1, sgPtosRelCompresion, sgPtosRendimiento})
        sg->OnExit = [this](TAdvStringGrid* sg) { RejillaSalida(sg); };

    cmdAddRend = BotonMapa("cmdAddRend", "+");
    cmdDeleteRend = BotonMapa("cmdDeleteRend", "-");
    mnuAddRendimiento = new QMenu(this);
    mnuAddRendimiento->setObjectName("mnuAddRendimiento");
    mnuAddRendAlPrincipio = EntradaMenu(mnuAddRendimiento, "mnuAddRendAlPrincipio", 13240);
    mnuAddRendAlFinal = EntradaMenu(mnuAddRendimiento, "mnuAddRendAlFinal", 13241);
    mnuAddRendAnterior = EntradaMenu(mnuAddRendimiento, "mnuAddRendAnterior", 13242);
    mnuAddRendSiguiente = EntradaMenu(mnuAddRendimiento, "mnuAddRendSiguiente", 13243);
    connect(mnuAddRendimiento, &QMenu::aboutToShow, this, &TfrmDefinirMapaCompresor::mnuAddRendimientoPopup);
    // The four entries differ only in the zero-based index they insert at;
    // InsertarPuntoRendimiento brings it into range.
    connect(mnuAddRendAlPrincipio, &QAction::triggered, this, [this] { InsertarPuntoRendimiento(0); });
    connect(mnuAddRendAlFinal, &QAction::triggered, this, [this] {
        // The end is counted when the entry is chosen, as the number of points changes with each
        // insertion.
        if (TCurvaRegCompresor* l = CurvaElegida())
            InsertarPuntoRendimiento(l->ContarPuntosRend());
    });
    // Row r shows point r - 1, so inserting at Row() - 1 puts the new point before the selected
    // one and inserting at Row() puts it after. On row 3 these are indices 2 and 3.
    connect(mnuAddRendAnterior, &QAction::triggered, this,
            [this] { InsertarPuntoRendimiento(sgPtosRendimiento->Row() - 1); });
    connect(mnuAddRendSiguiente, &QAction::triggered, this,
            [this] { InsertarPuntoRendimiento(sgPtosRendimiento->Row()); });
    // With this policy a right click on the button arrives as a signal and opens the same menu as
    // a left click.
    cmdAddRend->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdAddRend, &QPushButton::customContextMenuRequested, this, [this] { cmdAddRendClick(); });
    connect(cmdAddRend, &QPushButton::clicked, this, &TfrmDefinirMapaCompresor::cmdAddRendClick);
    connect(cmdDeleteRend, &QPushButton::clicked, this, &TfrmDefinirMapaCompresor::cmdDeleteRendClick);

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(cmbCurvasRegimen);
    izquierda->addWidget(sgPtoBombeo->Contenedor());
    izquierda->addWidget(sgGastoRc1->Contenedor());
    izquierda->addWidget(sgPtosRelCompresion->Contenedor(), 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAddRend);
    botones->addWidget(cmdDeleteRend);
    botones->addStretch();
    auto* derecha = new QVBoxLayout;
    derecha->addWidget(sgPtosRendimiento->Contenedor(), 1);
    derecha->addLayout(botones);
    auto* capas = new QHBoxLayout(tsCurvas);
    capas->addLayout(izquierda);
    capas->addLayout(derecha);
}

// The combo's index doubles as the index of the line in the working map, because RellenarCurvas
// adds one entry per line in order. An empty combo gives -1, and the callers test the result for
// null before they use it.
TCurvaRegCompresor* TfrmDefinirMapaCompresor::CurvaElegida() const
{
    return MapaTrabajo->ObtenerCurva(cmbCurvasRegimen->currentIndex());
}

// With no line behind them, the surge and Rc=1 cells store nothing: they take nothing either.
void TfrmDefinirMapaCompresor::DesenlazarCurvas()
{
    DesenlazarFilas(*sgPtoBombeo, 3, {13220, 13221});
    DesenlazarFilas(*sgGastoRc1, 2, {13222});
    HabilitarCeldasCurva(false);
    // One row is the header alone, so these two grids keep no cell pointing at a point of the
    // former line.
    sgPtosRelCompresion->SetRowCount(1);
    sgPtosRendimiento->SetRowCount(1);
}

// Row 0 is the header, so these are the three value cells of the two grids. They are switched on
// only after cmbCurvasRegimenChange has bound them to a line.
void TfrmDefinirMapaCompresor::HabilitarCeldasCurva(bool habilitadas)
{
    sgPtoBombeo->SetCellEnabled(1, 1, habilitadas);
    sgPtoBombeo->SetCellEnabled(1, 2, habilitadas);
    sgGastoRc1->SetCellEnabled(1, 1, habilitadas);
}

// Rebuilds the speed list from the working map and shows the last line when ultima is set,
// otherwise the first. Call it after lines are added or removed, so that the combo's indices match
// the map again.
void TfrmDefinirMapaCompresor::RellenarCurvas(bool ultima)
{
    // The bindings go first: the cells still point at fields of the line shown before, which may
    // no longer be in the map.
    DesenlazarCurvas();
    cmbCurvasRegimen->clear();
    for (const auto& l : MapaTrabajo->Curvas)
        cmbCurvasRegimen->addItem(ToQ(FormatFloat("0.##", l->Regimen) + LoadStr(13233)));
    const int n = cmbCurvasRegimen->count();
    if (n > 0)
        cmbCurvasRegimen->setCurrentIndex(ultima ? n - 1 : 0);
    cmbCurvasRegimen->setEnabled(n > 0);
    // Called by hand because clear and setCurrentIndex do not emit activated. With no lines it
    // finds no curve and leaves the page unbound.
    cmbCurvasRegimenChange();
}

// Binds the page to the selected line. This also writes to the map: AplicarBombeo, run at the end,
// sets the ratios of the points outside the surge and Rc=1 flows even if the user edits nothing.
void TfrmDefinirMapaCompresor::cmbCurvasRegimenChange()
{
    TCurvaRegCompresor* l = CurvaElegida();
    if (!l) {
        DesenlazarCurvas();
        return;
    }
    // Flows are shown at 1000 times the stored value, so a stored 0.25 reads 250; ratios are shown
    // as stored.
    sgPtoBombeo->AddData(1, 1, &l->GastoBombeo, kFormato, "", 1000.0L);
    sgPtoBombeo->AddData(1, 2, &l->RelCompresionBombeo, kFormato, "", 1.0L);
    sgGastoRc1->AddData(1, 1, &l->GastoRc1, kFormato, "", 1000.0L);
    Limitar(sgPtoBombeo, 1, 1, 13220);
    Limitar(sgPtoBombeo, 1, 2, 13221);
    Limitar(sgGastoRc1, 1, 1, 13222);
    HabilitarCeldasCurva(true);
    MostrarRendimientos();
    AplicarBombeo();
}

// Rebuilds the efficiency grid from the selected line. It runs after each insertion or removal,
// because the cells hold the addresses of elements of PuntosRendimiento and those move when the
// vector changes.
void TfrmDefinirMapaCompresor::MostrarRendimientos()
{
    TCurvaRegCompresor* l = CurvaElegida();
    const int n = l ? l->ContarPuntosRend() : 0;
    // One row more than the points for the header, and never fewer than two: no points give 2
    // rows, five points give 6.
    DesenlazarFilas(*sgPtosRendimiento, std::max(n, 1) + 1);
    sgPtosRendimiento->setEnabled(n > 0);
    // A speed line keeps its last efficiency point: the engine cannot use one without.
    cmdDeleteRend->setEnabled(n > 1);
    // The layout may have made the grid wider than its minimum, so column 0 is fitted to the
    // present width. It keeps at least 20 pixels for the point numbers.
    const int cliente = sgPtosRendimiento->width() - 2 * sgPtosRendimiento->frameWidth();
    sgPtosRendimiento->SetColWidth(0, std::max(cliente - sgPtosRendimiento->ColWidth(1) -
                                                   sgPtosRendimiento->ColWidth(2) - 3, 20));
    if (n == 0) {
        // These zeros are plain text in a disabled row and are bound to nothing, so they cannot
        // reach the line.
        sgPtosRendimiento->SetCells(1, 1, "0.");
        sgPtosRendimiento->SetCells(2, 1, "0.");
        return;
    }
    for (int j = 0; j < n; ++j) {
        stPtoLinRendCompresor& p = l->PuntosRendimiento[j];
        sgPtosRendimiento->SetCells(0, j + 1, IntToStr(j + 1));
        sgPtosRendimiento->AddData(1, j + 1, &p.Gasto, kFormato, "", 1000.0L);
        sgPtosRendimiento->AddData(2, j + 1, &p.Rendimiento, kFormato, "", 1.0L);
        Limitar(sgPtosRendimiento, 1, j + 1, 13223);
        Limitar(sgPtosRendimiento, 2, j + 1, 13225);
    }
}

void TfrmDefinirMapaCompresor::sgPtoBombeoExitCell(TAdvStringGrid* sg)
{
    // The typed value has to be in the line before AplicarBombeo compares the points with it; the
    // other way round the points would be sorted by the old flow.
    sg->RecoverData();
    AplicarBombeo();
}

// Sorts the line's points into three zones, writes the ratio of the outer two and lists the middle
// one for editing. With a surge point of flow 0.02 and ratio 2.5 and an Rc=1 flow of 0.08, a point
// at 0.01 gets 2.5, one at 0.09 gets 0 and one at 0.05 is listed. Points exactly on either flow
// are listed too.
void TfrmDefinirMapaCompresor::AplicarBombeo()
{
    // The old rows are bound to ratios of the line shown before, so they go before anything is
    // looked up. The early return below then leaves an empty grid and no offset.
    sgPtosRelCompresion->SetRowCount(1);
    TagPtosRelCompresion = -1;
    TCurvaRegCompresor* l = CurvaElegida();
    if (!l)
        return;
    // Points below the surge flow take the surge ratio; beyond the Rc=1 flow (when it lies
    // above the surge flow) they take 0; the others are shown.
    std::vector<stPtoMapaCompresor*> mostrados;
    for (int i = 0; i < int(l->Puntos.size()); ++i) {
        stPtoMapaCompresor& p = l->Puntos[i];
        if (p.Gasto < l->GastoBombeo) {
            // This replaces the stored ratio. If the surge flow is lowered later, the point is
            // listed with this value and not with its former one.
            p.RelCompresion = l->RelCompresionBombeo;
            TagPtosRelCompresion = i;
        } else if (l->GastoBombeo < l->GastoRc1 && p.Gasto > l->GastoRc1) {
            p.RelCompresion = 0;
        } else {
            mostrados.push_back(&p);
        }
    }
    sgPtosRelCompresion->SetRowCount(int(mostrados.size()) + 1);
    for (int r = 1; r <= int(mostrados.size()); ++r) {
        stPtoMapaCompresor* p = mostrados[r - 1];
        // The flow is written as text only, so an edit of column 0 changes no point. Only the
        // ratio in column 1 is bound.
        sgPtosRelCompresion->SetCells(0, r, FormatFloat(kFormato, static_cast<long double>(p->Gasto) * 1000.0L));
        sgPtosRelCompresion->AddData(1, r, &p->RelCompresion, kFormato, "", 1.0L);
        Limitar(sgPtosRelCompresion, 1, r, 13224);
    }
}

// Efficiency points ------------------------------------------------------------------------

void TfrmDefinirMapaCompresor::cmdAddRendClick()
{
    const QPoint donde = mapToGlobal(cmdAddRend->mapTo(this, QPoint(0, cmdAddRend->height())));
    Ui().PopupMenu(mnuAddRendimiento, donde);
}

// The row count includes the header and the placeholder row, so a line without points still offers
// all the entries. With no line only the header is left, and the last entry, which stays enabled,
// does nothing.
void TfrmDefinirMapaCompresor::mnuAddRendimientoPopup()
{
    const bool varias = sgPtosRendimiento->RowCount() > 1;
    mnuAddRendAlPrincipio->setEnabled(varias);
    mnuAddRendAnterior->setEnabled(varias);
    mnuAddRendSiguiente->setEnabled(varias);
    mnuAddRendAlFinal->setEnabled(true);
}

// Adds a point at a zero-based index of the selected line and selects its row. Index 2 puts the
// new point third, in grid row 3.
void TfrmDefinirMapaCompresor::InsertarPuntoRendimiento(int posicion)
{
    TCurvaRegCompresor* l = CurvaElegida();
    if (!l)
        return;
    // A pending edit is taken in while its cell still points at the right element. The rows are
    // then cut before the insertion, which can move the whole vector and leave their addresses
    // dangling.
    sgPtosRendimiento->RecoverData();
    // The placeholder row of a line without points asks for index 1 of an empty list.
    posicion = std::clamp(posicion, 0, l->ContarPuntosRend());
    sgPtosRendimiento->SetRowCount(1);
    l->PuntosRendimiento.insert(l->PuntosRendimiento.begin() + posicion, stPtoLinRendCompresor{});
    MostrarRendimientos();
    sgPtosRendimiento->SetRow(posicion + 1);
}

// Removes the point of the selected row. The checks repeat what the disabled button already
// prevents and also cover a selection on the header or on a row with no point behind it.
void TfrmDefinirMapaCompresor::cmdDeleteRendClick()
{
    TCurvaRegCompresor* l = CurvaElegida();
    const int fila = sgPtosRendimiento->Row();
    if (!l || fila < 1 || fila > l->ContarPuntosRend() || l->ContarPuntosRend() <= 1)
        return;
    // Same order as in InsertarPuntoRendimiento: take the edit in, cut the rows, then change the
    // vector.
    sgPtosRendimiento->RecoverData();
    sgPtosRendimiento->SetRowCount(1);
    l->PuntosRendimiento.erase(l->PuntosRendimiento.begin() + (fila - 1));
    MostrarRendimientos();
    // The same row number now holds the point that followed. Of four points, removing row 2
    // selects row 2 again; removing row 4 leaves 4 rows counting the header, so there is no row 4
    // to select.
    if (fila < sgPtosRendimiento->RowCount())
        sgPtosRendimiento->SetRow(fila);
}
