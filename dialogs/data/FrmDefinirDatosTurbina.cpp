/*
 * Runs the modal dialog that edits a turbine's data, its map by rack position and its controllers.
 * The data grid is bound to the turbine and to the others selected, while the map page works on
 * mapa_, a copy that reaches the edited turbine only in EscribirDatos. The number of rack
 * positions in the data grid governs the size of that copy: textoPuntos_ and puntosCambiados_
 * record whether the two disagree, and leaving the data page or pressing OK then rebuilds the map.
 * The map grids are bound to fields inside the curves, so they are cut loose before curves or
 * points change.
 */
#include "dialogs/data/FrmDefinirDatosTurbina.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "dialogs/data/RejillaControladores.h"
#include "dialogs/maps/PiezasMapa.h"
#include "model/Turbina.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using T = TTurbina;

constexpr int kAnchoCliente = 419;
constexpr int kAnchoRejilla = kAnchoCliente - 20;

// The kFila constants count these entries from 1, so NumPuntosRack, the eighth, is the row 8 of
// the method names. The constructor gives the grid its row count as a literal 9, which has to
// change with the table.
const std::vector<stFilaDatos<T>>& Filas()
{
    static const std::vector<stFilaDatos<T>> filas = {
        {3101, 3106, [](T& t) -> TPunteroDato { return &t.Tipo; }, "", 1.0L, {3111, 3120, 3121}},
        {3103, 3108, [](T& t) -> TPunteroDato { return &t.Datos.DiametroRodete; }, "0.###", 1000.0L},
        {3105, 3110, [](T& t) -> TPunteroDato { return &t.Datos.ModoRendimiento; }, "", 1.0L, {3118, 3119, 3117}},
        {3122, 3126, [](T& t) -> TPunteroDato { return &t.Datos.DiametroSalida; }, "0.###", 1000.0L},
        {3123, 3127, [](T& t) -> TPunteroDato { return &t.Datos.DiametroTuerca; }, "0.###", 1000.0L},
        {3124, 3128, [](T& t) -> TPunteroDato { return &t.Datos.DiametroEntrada; }, "0.###", 1000.0L},
        {3125, 3129, [](T& t) -> TPunteroDato { return &t.Datos.AnguloCritico; }},
        {3139, 3140, [](T& t) -> TPunteroDato { return &t.Datos.NumPuntosRack; }},
        {3150, 3151, [](T& t) -> TPunteroDato { return &t.Datos.PosicionRackInicial; }},
    };
    return filas;
}

} // namespace

// Copies the turbine's map, so turbina->Mapa must not be null. The three pages are built first,
// then the data rules run once to bring rows and map into agreement, and only then are the grids
// registered for OK.
TfrmDefinirDatosTurbina::TfrmDefinirDatosTurbina(TTurbina* turbina, bool* aceptado,
                                                 const std::vector<TTurbina*>& otras, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), turbina_(turbina), otras_(otras),
      mapa_(std::make_unique<TMapaTurbina>(*turbina->Mapa))
{
    PonerTitulo(3100, turbina->NumTurbina);
    PageControl1 = new TPageControl;
    PageControl1->setObjectName("PageControl1");

    tsDatos = new QWidget;
    sgDatos = new TAdvStringGrid(tsDatos);
    sgDatos->setObjectName("sgDatos");
    PrepararRejillaPropiedades(*sgDatos, 9, 190, kAnchoRejilla);
    sgDatos->SetWithMemo(true);
    EnlazarFilas(sgDatos, *turbina, otras, Filas());
    AjustarAltoRejilla(*sgDatos);
    auto* capasDatos = new QVBoxLayout(tsDatos);
    capasDatos->addWidget(sgDatos->Contenedor());
    capasDatos->addStretch();
    if (otras.empty())
        sgDatos->SetRow(2);

    CrearPaginaMapa();

    tsControl = PaginaConRejilla(sgVariablesControladas);
    sgVariablesControladas->setObjectName("sgVariablesControladas");
    sgVariablesControladas->SetWithMemo(true);
    PrepararRejillaControladores(*sgVariablesControladas, turbina->ObtenerControladores(), 3152,
                                 {TTurbina::ObtenerNombreVariableControlada(TTurbina::kVariableRack)}, 3155);

    PageControl1->addTab(tsDatos, ToQ(LoadStr(3130)));
    PageControl1->addTab(tsMapa, ToQ(LoadStr(3131)));
    PageControl1->addTab(tsControl, ToQ(LoadStr(3157)));
    PageControl1->SetActivePage(tsDatos);
    PageControl1->OnChanging = [this](int desde) { return PageControl1Changing(desde); };

    sgDatos->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosExitCell(sg); };
    sgDatos->OnEnter = [this](TAdvStringGrid* sg) { sgDatosEnter(sg); };
    RellenarPosiciones(0);
    // sgDatosExitCell puts this text back when the count is out of range, so it is clamped first:
    // a stored count of -1 is remembered as 0.
    textoPuntos_ = IntToStr(std::clamp(turbina->Datos.NumPuntosRack, 0, kMaxPosicionesRack));
    sgDatosExitCell(sgDatos);
    // The rule may have rewritten the count, to 0 for a turbine of another type or from 0 to 1 for
    // type 2. Taking the text again afterwards keeps the mere opening of the dialog from counting
    // as a change that would rebuild the map.
    textoPuntos_ = sgDatos->Cells(1, kFilaPuntosRack);
    puntosCambiados_ = false;

    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgVariablesControladas);
    Disponer(PageControl1);
}

TfrmDefinirDatosTurbina::~TfrmDefinirDatosTurbina() = default;

void TfrmDefinirDatosTurbina::CrearPaginaMapa()
{
    tsMapa = new QWidget;
    lblPosicionRack = new QLabel(ToQ(LoadStr(3133)));
    cmbPosicionesRack = new QComboBox;
    cmbPosicionesRack->setObjectName("cmbPosicionesRack");
    // activated fires only when the user picks an entry, not when code fills the list or sets its
    // index. That is why RellenarPosiciones calls cmbPosicionesRackChange itself.
    connect(cmbPosicionesRack, QOverload<int>::of(&QComboBox::activated), this,
            [this](int) { cmbPosicionesRackChange(); });

    sgDatosPosicion = new TAdvStringGrid(tsMapa);
    sgDatosPosicion->setObjectName("sgDatosPosicion");
    PrepararRejillaPropiedades(*sgDatosPosicion, 2, 80, kAnchoRejilla);
    EtiquetarFila(sgDatosPosicion, 1, 3133);
    EtiquetarFila(sgDatosPosicion, 2, 3134);
    AjustarAltoRejilla(*sgDatosPosicion);
    sgDatosPosicion->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosPosicionExitCell(sg); };

    sgPtosPosicionRack = new TAdvStringGrid(tsMapa);
    sgPtosPosicionRack->setObjectName("sgPtosPosicionRack");
    sgPtosPosicionRack->SetColCount(5);
    sgPtosPosicionRack->SetRowCount(2);
    sgPtosPosicionRack->SetColWidth(0, 20);
    // Columns 1 to 4 take texts 3135 to 3138; MostrarPuntos uses the same sum, 3134 plus the
    // column, to look up each column's range.
    for (int c = 1; c <= 4; ++c) {
        sgPtosPosicionRack->SetColWidth(c, 70);
        sgPtosPosicionRack->SetCells(c, 0, LoadStr(3134 + c));
    }
    sgPtosPosicionRack->SetOptions(TAdvStringGrid::goEditing);
    sgPtosPosicionRack->setMinimumWidth(kAnchoRejilla);
    sgPtosPosicionRack->OnExitCell = [this](TAdvStringGrid* sg) { sgPtosPosicionRackExitCell(sg); };

    cmdAddRend = BotonMapa("cmdAddRend", "+");
    cmdDeleteRend = BotonMapa("cmdDeleteRend", "-");
    cmdLeerMapa = BotonMapa("cmdLeerMapa", ToQ(LoadStr(3147)));
    cmdGrabarMapa = BotonMapa("cmdGrabarMapa", ToQ(LoadStr(3149)));
    mnuAddRendimiento = new QMenu(this);
    mnuAddRendimiento->setObjectName("mnuAddRendimiento");
    mnuAddRendAlPrincipio = EntradaMenu(mnuAddRendimiento, "mnuAddRendAlPrincipio", 3143);
    mnuAddRendAlFinal = EntradaMenu(mnuAddRendimiento, "mnuAddRendAlFinal", 3144);
    mnuAddRendAnterior = EntradaMenu(mnuAddRendimiento, "mnuAddRendAnterior", 3145);
    mnuAddRendSiguiente = EntradaMenu(mnuAddRendimiento, "mnuAddRendSiguiente", 3146);
    connect(mnuAddRendimiento, &QMenu::aboutToShow, this, &TfrmDefinirDatosTurbina::mnuAddRendimientoPopup);
    // InsertarPunto takes an index from 0, while grid row 1 holds the first point. With row 3
    // selected, inserting before it passes 2 and inserting after it passes 3.
    connect(mnuAddRendAlPrincipio, &QAction::triggered, this, [this] { InsertarPunto(0); });
    connect(mnuAddRendAlFinal, &QAction::triggered, this, [this] {
        if (TCurvaRegTurbina* c = PosicionElegida())
            InsertarPunto(c->ContarPuntos());
    });
    connect(mnuAddRendAnterior, &QAction::triggered, this, [this] { InsertarPunto(sgPtosPosicionRack->Row() - 1); });
    connect(mnuAddRendSiguiente, &QAction::triggered, this, [this] { InsertarPunto(sgPtosPosicionRack->Row()); });
    cmdAddRend->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(cmdAddRend, &QPushButton::customContextMenuRequested, this, [this] { cmdAddRendClick(); });
    connect(cmdAddRend, &QPushButton::clicked, this, &TfrmDefinirDatosTurbina::cmdAddRendClick);
    connect(cmdDeleteRend, &QPushButton::clicked, this, &TfrmDefinirDatosTurbina::cmdDeleteRendClick);
    connect(cmdLeerMapa, &QPushButton::clicked, this, &TfrmDefinirDatosTurbina::cmdLeerMapaClick);
    connect(cmdGrabarMapa, &QPushButton::clicked, this, &TfrmDefinirDatosTurbina::cmdGrabarMapaClick);

    auto* fila = new QHBoxLayout;
    fila->addWidget(lblPosicionRack);
    fila->addWidget(cmbPosicionesRack, 1);
    auto* botones = new QHBoxLayout;
    for (QPushButton* b : {cmdAddRend, cmdDeleteRend, cmdLeerMapa, cmdGrabarMapa})
        botones->addWidget(b);
    botones->addStretch();
    auto* capas = new QVBoxLayout(tsMapa);
    capas->addLayout(fila);
    capas->addWidget(sgDatosPosicion->Contenedor());
    capas->addWidget(sgPtosPosicionRack->Contenedor(), 1);
    capas->addLayout(botones);
}

// Enabling ---------------------------------------------------------------------------------

int TfrmDefinirDatosTurbina::PuntosFila8() const
{
    std::int32_t n = 0;
    TryStrToInt(sgDatos->Cells(1, kFilaPuntosRack), n);
    return n;
}

void TfrmDefinirDatosTurbina::sgDatosExitCell(TAdvStringGrid*)
{
    // A type beyond the list has no list cell: it counts as fixed geometry here.
    const int tipo = sgDatos->ItemElegido(1, kFilaTipo);
    // Only type 0 lets the efficiency mode be chosen. The cell may have no combo, hence the test.
    if (QComboBox* modo = sgDatos->GetCombo(1, kFilaModoRendimiento))
        modo->setEnabled(tipo == 0);
    // The map's rows; those the turbine limits follow its limited rows.
    for (int fila : {kFilaAnguloCritico, kFilaPosicionRackInicial})
        sgDatos->SetCellEnabled(1, fila, tipo == 2);
    HabilitarFilasEnUso({sgDatos, sgDatosPosicion, sgPtosPosicionRack}, turbina_->FilasLimitadas());
    // A count outside 0 to kMaxPosicionesRack goes back to the remembered text; what was typed is
    // not clamped to the nearest limit.
    if (PuntosFila8() > kMaxPosicionesRack || PuntosFila8() < 0)
        sgDatos->SetCells(1, kFilaPuntosRack, textoPuntos_);
    if (tipo == 2) {
        // Type 2 does not stay at 0 positions. The map is made at once and textoPuntos_ follows,
        // so the 1 is not taken later for a new count that would empty the map again.
        if (sgDatos->Cells(1, kFilaPuntosRack) == "0") {
            sgDatos->SetCells(1, kFilaPuntosRack, "1");
            RecrearMapa(1);
            RellenarPosiciones(0);
            textoPuntos_ = "1";
        }
    } else {
        // The other types have no rack positions. If 5 is the remembered text, the 0 written here
        // differs from it, and leaving the page or pressing OK rebuilds the map empty.
        sgDatos->SetCells(1, kFilaPuntosRack, "0");
    }
}

void TfrmDefinirDatosTurbina::sgDatosEnter(TAdvStringGrid*) { textoPuntos_ = sgDatos->Cells(1, kFilaPuntosRack); }

void TfrmDefinirDatosTurbina::ReiniciarDesdeFila8()
{
    // The message only informs and offers no way back: the old curves are dropped either way, and
    // the new number comes from row 8.
    if (mapa_->TieneCurvas())
        MessageBox(LoadStr(3141), LoadStr(3142), MB_ICONINFORMATION | MB_TASKMODAL);
    RecrearMapa(PuntosFila8());
    // The map now has the count row 8 shows: OK must not empty it again, with the points
    // entered on the map page since.
    textoPuntos_ = sgDatos->Cells(1, kFilaPuntosRack);
    puntosCambiados_ = false;
}

// Always lets the page change; it uses the moment of leaving to reconcile row 8 and the map. When
// the map page is left with positions in its list, the two are taken as agreeing.
bool TfrmDefinirDatosTurbina::PageControl1Changing(int desde)
{
    if (desde == PageControl1->indexOf(tsDatos)) {
        if (sgDatos->Cells(1, kFilaPuntosRack) != textoPuntos_)
            puntosCambiados_ = true;
        if (puntosCambiados_)
            ReiniciarDesdeFila8();
        if (mapa_->TieneCurvas())
            RellenarPosiciones(0);
        HabilitarMapa();
    } else if (desde == PageControl1->indexOf(tsMapa) && cmbPosicionesRack->isEnabled()) {
        puntosCambiados_ = false;
        textoPuntos_ = sgDatos->Cells(1, kFilaPuntosRack);
    }
    return true;
}

void TfrmDefinirDatosTurbina::HabilitarMapa()
{
    const bool hay = mapa_->TieneCurvas();
    for (QWidget* w : std::initializer_list<QWidget*>{cmbPosicionesRack, cmdAddRend, cmdLeerMapa, cmdGrabarMapa})
        w->setEnabled(hay);
    cmdDeleteRend->setEnabled(hay && PosicionElegida() && PosicionElegida()->ContarPuntos() > 1);
}

// The working map ------------------------------------------------------------------------

TCurvaRegTurbina* TfrmDefinirDatosTurbina::PosicionElegida() const
{
    // The list index is also the curve's index, since RellenarPosiciones adds the curves in their
    // order in mapa_. Callers test the result for null before using the curve.
    return mapa_->ObtenerCurva(cmbPosicionesRack->currentIndex());
}

void TfrmDefinirDatosTurbina::DesenlazarMapa()
{
    // Both grids hold addresses inside the curves. Anything that destroys or moves curves must
    // come after this, or a later RecoverData would write through dead pointers. Cutting the
    // points grid to one row leaves just its header.
    DesenlazarFilas(*sgDatosPosicion, 3, {3133, 3134});
    sgPtosPosicionRack->SetRowCount(1);
}

void TfrmDefinirDatosTurbina::RecrearMapa(int n)
{
    DesenlazarMapa();
    mapa_->CrearCurvas(std::clamp(n, 0, kMaxPosicionesRack));
}

void TfrmDefinirDatosTurbina::RellenarPosiciones(int elegida)
{
    cmbPosicionesRack->clear();
    for (const auto& c : mapa_->Curvas)
        cmbPosicionesRack->addItem(ToQ(FormatFloat("0.##", c->PosicionRack)));
    // Keeps the index within the new list: index 4 asked of a list of 3 becomes 2, the last.
    if (cmbPosicionesRack->count() > 0)
        cmbPosicionesRack->setCurrentIndex(std::min(elegida, cmbPosicionesRack->count() - 1));
    cmbPosicionesRack->setEnabled(cmbPosicionesRack->count() > 0);
    cmbPosicionesRackChange();
}

void TfrmDefinirDatosTurbina::cmbPosicionesRackChange()
{
    // Writes what was typed for the previous position into its curve before the cells are bound to
    // the next one. After DesenlazarMapa nothing is bound, so there is nothing to write.
    sgDatosPosicion->RecoverData();
    TCurvaRegTurbina* c = PosicionElegida();
    if (!c)
        return;
    sgDatosPosicion->AddData(1, 1, &c->PosicionRack, "");
    sgDatosPosicion->AddData(1, 2, &c->Angulo, "0.###", "", 1.0L);
    const stFilasLimitadas limites = turbina_->FilasLimitadas();
    sgDatosPosicion->AsignarRango(1, 1, RangoDe(limites, 3133));
    HabilitarFilasEnUso({sgDatos, sgDatosPosicion}, limites);
    MostrarPuntos();
}

void TfrmDefinirDatosTurbina::MostrarPuntos()
{
    TCurvaRegTurbina* c = PosicionElegida();
    const int n = c ? c->ContarPuntos() : 0;
    // Shrinking to the header first drops the cells bound to the previous points. The grid then
    // gets one row per point, or a single placeholder row: 3 points give 4 rows, 0 points give 2.
    sgPtosPosicionRack->SetRowCount(1);
    sgPtosPosicionRack->SetRowCount(std::max(n, 1) + 1);
    sgPtosPosicionRack->SetColWidth(0, 20);
    sgPtosPosicionRack->setEnabled(n > 0);
    // A rack position keeps its last point: the engine cannot use one without.
    cmdDeleteRend->setEnabled(n > 1);
    if (n == 0) {
        for (int col = 1; col <= 4; ++col)
            sgPtosPosicionRack->SetCells(col, 1, "0.");
        return;
    }
    const stFilasLimitadas limites = turbina_->FilasLimitadas();
    for (int i = 0; i < n; ++i) {
        stPtoLinRendTurbina& p = c->Puntos[i];
        sgPtosPosicionRack->SetCells(0, i + 1, IntToStr(i + 1));
        float* campos[] = {&p.Regimen, &p.RelExpansion, &p.Gasto, &p.Rendimiento};
        for (int col = 1; col <= 4; ++col) {
            sgPtosPosicionRack->AddData(col, i + 1, campos[col - 1], "0.###", "", 1.0L);
            sgPtosPosicionRack->AsignarRango(col, i + 1, RangoDe(limites, 3134 + col));
        }
    }
    HabilitarFilasEnUso({sgDatos, sgPtosPosicionRack}, limites);
}

void TfrmDefinirDatosTurbina::sgDatosPosicionExitCell(TAdvStringGrid*)
{
    TCurvaRegTurbina* c = PosicionElegida();
    if (!c)
        return;
    sgDatosPosicion->RecoverData();
    const int elegida = cmbPosicionesRack->currentIndex();
    // Every entry is written again, but the curves are not sorted here: that would change which
    // curve the selected index means while the cells are bound to another. Sorting waits for
    // EscribirDatos.
    for (int i = 0; i < mapa_->ContarCurvas(); ++i)
        cmbPosicionesRack->setItemText(i, ToQ(FormatFloat("0.##", mapa_->Curvas[i]->PosicionRack)));
    cmbPosicionesRack->setCurrentIndex(elegida);
}

void TfrmDefinirDatosTurbina::sgPtosPosicionRackExitCell(TAdvStringGrid*) { sgPtosPosicionRack->RecoverData(); }

// Points -----------------------------------------------------------------------------------

void TfrmDefinirDatosTurbina::cmdAddRendClick()
{
    const QPoint donde = mapToGlobal(cmdAddRend->mapTo(this, QPoint(0, cmdAddRend->height())));
    Ui().PopupMenu(mnuAddRendimiento, donde);
}

void TfrmDefinirDatosTurbina::mnuAddRendimientoPopup()
{
    const bool varias = sgPtosPosicionRack->RowCount() > 1;
    mnuAddRendAlPrincipio->setEnabled(varias);
    mnuAddRendAnterior->setEnabled(varias);
    mnuAddRendSiguiente->setEnabled(varias);
    mnuAddRendAlFinal->setEnabled(true);
}

void TfrmDefinirDatosTurbina::InsertarPunto(int posicion)
{
    TCurvaRegTurbina* c = PosicionElegida();
    if (!c)
        return;
    // Order matters: the typed cells are saved while their pointers are valid, the rows are then
    // cut, and only after that is the vector changed, since an insertion can move all its points
    // in memory.
    sgPtosPosicionRack->RecoverData();
    // The placeholder row of an empty rack position asks for index 1 of an empty list.
    posicion = std::clamp(posicion, 0, c->ContarPuntos());
    sgPtosPosicionRack->SetRowCount(1);
    c->Puntos.insert(c->Puntos.begin() + posicion, stPtoLinRendTurbina{});
    MostrarPuntos();
    sgPtosPosicionRack->SetRow(posicion + 1);
}

void TfrmDefinirDatosTurbina::cmdDeleteRendClick()
{
    TCurvaRegTurbina* c = PosicionElegida();
    const int indice = sgPtosPosicionRack->Row() - 1;
    if (!c || indice < 0 || indice >= c->ContarPuntos() || c->ContarPuntos() <= 1)
        return;
    sgPtosPosicionRack->RecoverData();
    const int fila = sgPtosPosicionRack->Row();
    sgPtosPosicionRack->SetRowCount(1);
    c->Puntos.erase(c->Puntos.begin() + indice);
    MostrarPuntos();
    // Keeps the same row, which now shows the following point. Deleting the last of 4 points
    // leaves rows 0 to 3, so row 4 is gone and is not selected.
    if (fila < sgPtosPosicionRack->RowCount())
        sgPtosPosicionRack->SetRow(fila);
}

// Map files --------------------------------------------------------------------------------

void TfrmDefinirDatosTurbina::cmdLeerMapaClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(3147) + "...";
    peticion.filter = LoadStr(3148);
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(peticion, ficheros) || ficheros.empty())
        return;
    // The grids are cut loose first: a failed read leaves the map as it was, and the grids are
    // bound to it again below either way.
    sgPtosPosicionRack->RecoverData();
    sgDatosPosicion->RecoverData();
    DesenlazarMapa();
    const bool leido = mapa_->LeerFichero(ficheros.front());
    RellenarPosiciones(0);
    HabilitarMapa();
    // A refused file leaves the number of rack positions as the user left it too.
    if (!leido)
        return;
    // Row 8 takes the count from the file and textoPuntos_ follows it; otherwise the difference
    // would rebuild the map and lose what was just read.
    sgDatos->SetCells(1, kFilaPuntosRack, IntToStr(mapa_->ContarCurvas()));
    textoPuntos_ = sgDatos->Cells(1, kFilaPuntosRack);
    puntosCambiados_ = false;
}

void TfrmDefinirDatosTurbina::cmdGrabarMapaClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(3149) + "...";
    peticion.filter = LoadStr(3148);
    peticion.defaultExtension = "TMP";
    peticion.overwritePrompt = true;
    std::string fichero;
    if (!SaveFileDialog(peticion, fichero))
        return;
    // Cells still being edited must reach mapa_ before it is written. The file gets the working
    // map, so changes not yet accepted are included and the turbine is not touched.
    sgPtosPosicionRack->RecoverData();
    sgDatosPosicion->RecoverData();
    mapa_->EscribirFichero(fichero);
}

// OK ---------------------------------------------------------------------------------------

bool TfrmDefinirDatosTurbina::PuedeAceptar()
{
    if (sgDatos->ItemElegido(1, kFilaTipo) == 0 && sgDatos->ItemElegido(1, kFilaModoRendimiento) == 2) {
        MessageBox(LoadStr(3116), LoadStr(401), MB_ICONWARNING | MB_TASKMODAL);
        return false;
    }
    // Position and point cells typed last reach the working map before it is copied.
    sgDatosPosicion->RecoverData();
    sgPtosPosicionRack->RecoverData();
    return true;
}

void TfrmDefinirDatosTurbina::EscribirDatos()
{
    std::vector<TTurbina*> todas{turbina_};
    todas.insert(todas.end(), otras_.begin(), otras_.end());
    // Leaves exactly one coefficient in every selected turbine: an empty list becomes a single 0,
    // and a longer one keeps its first value.
    for (TTurbina* t : todas)
        t->CoefsAjusteRend.resize(1, 0.0f);
    // OK may be pressed without leaving the data page, so the check of PageControl1Changing is
    // repeated here before the map is copied.
    if (sgDatos->Cells(1, kFilaPuntosRack) != textoPuntos_)
        puntosCambiados_ = true;
    if (puntosCambiados_)
        ReiniciarDesdeFila8();
    DesenlazarMapa();
    // The turbine gets a new map filled field by field, not mapa_ itself, so OrdenarCurvas
    // reorders only the new one and mapa_ still matches the position list.
    auto mapa = std::make_unique<TMapaTurbina>();
    mapa->CrearCurvas(mapa_->ContarCurvas());
    for (int i = 0; i < mapa_->ContarCurvas(); ++i) {
        mapa->Curvas[i]->PosicionRack = mapa_->Curvas[i]->PosicionRack;
        mapa->Curvas[i]->Angulo = mapa_->Curvas[i]->Angulo;
        mapa->Curvas[i]->Puntos = mapa_->Curvas[i]->Puntos;
    }
    mapa->OrdenarCurvas();
    // Only the edited turbine receives the map, and ownership passes with the move; the turbines
    // in otras_ are given none.
    turbina_->AsignarMapa(std::move(mapa));
}

bool DefinirDatos(TTurbina* turbina, const std::vector<TTurbina*>& otras, QWidget* padre)
{
    // Declared before the dialog, which keeps its address, so it is still alive when the dialog is
    // destroyed.
    bool aceptado = false;
    TfrmDefinirDatosTurbina dialogo(turbina, &aceptado, otras, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
