/*
 * Edits a connection on three pages: mean conditions, noise with its transfer matrix, and
 * reflection coefficient. Single fields are bound through row tables to the node and any other
 * connections, while the three point lists are held in the dialog and go back to the node in
 * EscribirDatos. The two cell-exit handlers decide which point groups are visible, and hide them
 * all when several connections are edited, since those lists belong to one node. The constructor
 * runs each handler once its widgets exist.
 */
#include "dialogs/data/FrmDefinirDatosNodoHibrido.h"

#include <QGroupBox>

#include "dialogs/data/PaginasExtremos.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using N = TNodoHibrido;
using O = stPuntoOndaIncRefl;
using C = stPuntoCoefReflexion;
using M = stPuntoMatrizTransferencia;

constexpr int kAnchoTabla = 380;
constexpr int kAnchoMatriz = 380;
// The file dialogs of all three point groups share this filter text.
constexpr int kFiltro = 11929;

const std::vector<stFilaDatos<N>>& FilasDatos()
{
    static const std::vector<stFilaDatos<N>> filas = {
        {11906, 11909, [](N& n) -> TPunteroDato { return &n.DatosHibrido.PresionMedia; }},
        {11907, 11910, [](N& n) -> TPunteroDato { return &n.DatosHibrido.TempEntropia; }},
        {11908, 11911, [](N& n) -> TPunteroDato { return &n.DatosHibrido.TempMedia; }},
    };
    return filas;
}

// The distance and the diameter are kept in m and shown in mm.
const std::vector<stFilaDatos<N>>& FilasRuido()
{
    static const std::vector<stFilaDatos<N>> filas = {
        {11912, 11915, [](N& n) -> TPunteroDato { return &n.DatosHibrido.CalcularRuido; }, "", 1.0L, {3209, 3210}},
        {11913, 11916, [](N& n) -> TPunteroDato { return &n.DatosHibrido.DistanciaRuido; }, "0.###", 1000.0L},
        {11914, 11917, [](N& n) -> TPunteroDato { return &n.DatosHibrido.DiametroCanula; }, "0.###", 1000.0L},
    };
    return filas;
}

// The order of the two choices matters: sgDatosCoefReflexionExitCell takes item 0, text 11935, as
// the incident and reflected waves, and item 1, text 11936, as the coefficient points.
const std::vector<stFilaDatos<N>>& FilasReflexion()
{
    static const std::vector<stFilaDatos<N>> filas = {
        {11931, 11933, [](N& n) -> TPunteroDato { return &n.DatosHibrido.ModoCoefReflexion; }, "", 1.0L,
         {11935, 11936}},
        {11932, 11934, [](N& n) -> TPunteroDato { return &n.DatosHibrido.TempBancoImpulsos; }},
    };
    return filas;
}

// The wave time is kept in s and shown in ms.
const std::vector<stColumnaPunto<O>> kColumnasOnda = {
    {11937, &O::Tiempo, "0.###", 1000.0L, "", 95},
    {11938, &O::PresionIncidente, "0.###", 1.0L, "", 95},
    {11939, &O::PresionReflejada, "0.###", 1.0L, "", 95},
};

// Three columns of 95 take 285 of the 380 in kAnchoTabla, so they fit side by side.
const std::vector<stColumnaPunto<C>> kColumnasCoef = {
    {11919, &C::FA, "0.###", 1.0L, "", 95},
    {11940, &C::Real, "0.###", 1.0L, "", 95},
    {11941, &C::Imaginaria, "0.###", 1.0L, "", 95},
};

// Every column keeps the grid's default width; the grid scrolls.
const std::vector<stColumnaPunto<M>> kColumnasMatriz = {
    {11919, &M::FA, "0.###", 1.0L, ""},
    {11920, &M::Mt11Real, "0.####E+0", 1.0L, ""},
    {11921, &M::Mt11Imaginaria, "0.####E+0", 1.0L, ""},
    {11922, &M::Mt12Real, "0.####E+0", 1.0L, ""},
    {11923, &M::Mt12Imaginaria, "0.####E+0", 1.0L, ""},
    {11924, &M::Mt21Real, "0.####E+0", 1.0L, ""},
    {11925, &M::Mt21Imaginaria, "0.####E+0", 1.0L, ""},
    {11926, &M::Mt22Real, "0.####E+0", 1.0L, ""},
    {11927, &M::Mt22Imaginaria, "0.####E+0", 1.0L, ""},
};

// The constructor gives this width to each matrix column. Nine data columns of 80 need 720, far
// more than the 380 of kAnchoMatriz, so the grid has to scroll sideways.
constexpr int kAnchoColumnaMatriz = 80;

// The row count is given by hand and must match the table bound afterwards: three for FilasDatos
// and FilasRuido, two for FilasReflexion.
TAdvStringGrid* RejillaDatos(int filasDatos, int anchoValor)
{
    auto* sg = new TAdvStringGrid;
    PrepararRejillaPropiedades(*sg, filasDatos, anchoValor);
    sg->SetWithMemo(true);
    return sg;
}

// The four buttons of a group under the dialog's names.
void Botones(TGrupoPuntos& g, QPushButton*& agregar, QPushButton*& eliminar, QPushButton*& leer,
             QPushButton*& salvar)
{
    // The parameters are references to pointers, so the dialog's own members end up pointing at
    // buttons the group has already made. Nothing is created here.
    agregar = g.cmdAgregar;
    eliminar = g.cmdEliminar;
    leer = g.cmdLeer;
    salvar = g.cmdSalvar;
}
} // namespace

TfrmDefinirDatosNodoHibrido::TfrmDefinirDatosNodoHibrido(TNodoHibrido* nodo, bool* aceptado,
                                                         const std::vector<TNodoHibrido*>& otros, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), nodo_(nodo), hayOtros_(!otros.empty()),
      onda_(nodo->PuntosOndaIncRefl), coef_(nodo->PuntosCoefReflexion), matriz_(nodo->PuntosMatrizTransferencia)
{
    PonerTitulo(11900, nodo->NumId);
    PageControl1 = new TPageControl;

    // Mean conditions.
    sgDatos = RejillaDatos(3, 130);
    EnlazarFilas(sgDatos, *nodo, otros, FilasDatos());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, hayOtros_);
    tsDatos = NuevaPagina(PageControl1, 11901, {sgDatos->Contenedor()});

    // Noise, with the transfer matrix.
    sgDatosRuido = RejillaDatos(3, 130);
    EnlazarFilas(sgDatosRuido, *nodo, otros, FilasRuido());
    AjustarAltoRejilla(*sgDatosRuido);
    // The noise handler is hooked further down, so these two moves do not call it; row 1 ends as
    // the current one.
    if (!hayOtros_) {
        sgDatosRuido->SetRow(2);
        sgDatosRuido->SetRow(1);
    }
    grupoMatriz_ = std::make_unique<TGrupoPuntos>(matriz_, 11918, kColumnasMatriz, M{},
                                                  stDialogosPuntos{11928, 11930, kFiltro}, kAnchoMatriz, -1, 11905);
    gbMatrizTransferencia = grupoMatriz_->Grupo;
    sgMatrizTransferencia = grupoMatriz_->Rejilla;
    // Runs after the group has built the grid, because the column count is known only then.
    for (int c = 0; c < sgMatrizTransferencia->ColCount(); ++c)
        sgMatrizTransferencia->SetColWidth(c, kAnchoColumnaMatriz);
    Botones(*grupoMatriz_, cmdAddPuntoMatrizTransf, cmdDeletePuntoMatrizTransferencia, cmdLeerFichMatrizTransferencia,
            cmdSalvarFichMatrizTransferencia);
    tsRuido = NuevaPagina(PageControl1, 11903, {sgDatosRuido->Contenedor(), gbMatrizTransferencia});
    sgDatosRuido->OnExitCell = [this](TAdvStringGrid*) { sgDatosRuidoExitCell(); };
    // The first call gives the page its starting state; without it the matrix group would ignore
    // the stored noise choice until a cell is left.
    sgDatosRuidoExitCell();

    // Reflection coefficient, direct or from incident and reflected waves.
    sgDatosCoefReflexion = RejillaDatos(2, 140);
    EnlazarFilas(sgDatosCoefReflexion, *nodo, otros, FilasReflexion());
    AjustarAltoRejilla(*sgDatosCoefReflexion);
    grupoOnda_ = std::make_unique<TGrupoPuntos>(onda_, 11918, kColumnasOnda, O{},
                                                stDialogosPuntos{11942, 11943, kFiltro}, kAnchoTabla, 4, 11904);
    gbOndaIncRefl = grupoOnda_->Grupo;
    sgOndaIncRefl = grupoOnda_->Rejilla;
    Botones(*grupoOnda_, cmdAddPuntoOndaIncRefl, cmdDeletePuntoOndaIncRefl, cmdLeerFichOndaIncRefl,
            cmdGrabarFichOndaIncRefl);
    grupoCoef_ = std::make_unique<TGrupoPuntos>(coef_, 11918, kColumnasCoef, C{},
                                                stDialogosPuntos{11944, 11945, kFiltro}, kAnchoTabla, 4, 11902);
    gbCoefReflexion = grupoCoef_->Grupo;
    sgCoefReflexion = grupoCoef_->Rejilla;
    Botones(*grupoCoef_, cmdAddPuntoCoefReflexion, cmdDeletePuntoCoefReflexion, cmdLeerFichCoefReflexion,
            cmdGrabarFichCoefReflexion);
    tsCoefReflexion =
        NuevaPagina(PageControl1, 11902, {sgDatosCoefReflexion->Contenedor(), gbOndaIncRefl, gbCoefReflexion});
    sgDatosCoefReflexion->OnExitCell = [this](TAdvStringGrid*) { sgDatosCoefReflexionExitCell(); };
    // Adding, deleting or reading points can take a list from empty to filled or back, and the
    // grid's visibility depends on that, so both groups run the handler again.
    grupoOnda_->Cambiado = [this] { sgDatosCoefReflexionExitCell(); };
    grupoCoef_->Cambiado = [this] { sgDatosCoefReflexionExitCell(); };
    // Must come after both groups are built, as the handler uses their boxes and grids.
    sgDatosCoefReflexionExitCell();
    FilaInicial(sgDatosCoefReflexion, hayOtros_);

    PageControl1->OnChange = [this] { PageControl1Change(); };
    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgDatosRuido);
    ComprometerAlAceptar(sgMatrizTransferencia);
    ComprometerAlAceptar(sgDatosCoefReflexion);
    ComprometerAlAceptar(sgOndaIncRefl);
    ComprometerAlAceptar(sgCoefReflexion);
    PageControl1->SetActivePage(tsDatos);
    Disponer(PageControl1);
}

void TfrmDefinirDatosNodoHibrido::sgDatosRuidoExitCell()
{
    // A list that refused its value reads as item 0.
    const bool ruido = sgDatosRuido->ItemElegido(1, 1) == 1;
    // Both conditions are needed: with noise set to yes but other connections in the edit, the
    // matrix stays hidden.
    gbMatrizTransferencia->setVisible(ruido && !hayOtros_);
    HabilitarFilasEnUso({sgDatosRuido}, nodo_->FilasLimitadas());
}

void TfrmDefinirDatosNodoHibrido::sgDatosCoefReflexionExitCell()
{
    // Item 0 selects the waves and item 1 the coefficients, so at most one of the two groups is
    // visible.
    const int modo = sgDatosCoefReflexion->ItemElegido(1, 1);
    HabilitarFilasEnUso({sgDatosCoefReflexion}, nodo_->FilasLimitadas());
    gbOndaIncRefl->setVisible(modo == 0 && !hayOtros_);
    gbCoefReflexion->setVisible(modo == 1 && !hayOtros_);
    // A grid needs points as well as its mode. In mode 0 with no waves, the group and its buttons
    // show without a grid, and the first point added brings the grid in through Cambiado.
    sgOndaIncRefl->setVisible(!onda_.empty() && modo == 0);
    sgCoefReflexion->setVisible(!coef_.empty() && modo == 1);
}

void TfrmDefinirDatosNodoHibrido::PageControl1Change()
{
    // Done for the property grids of all three pages, whichever page is being left, so no cell
    // control stays open on a hidden page.
    for (TAdvStringGrid* sg : {sgDatos, sgDatosRuido, sgDatosCoefReflexion})
        sg->HideControls();
}

void TfrmDefinirDatosNodoHibrido::EscribirDatos()
{
    // The lists replace the node's own as a whole, and only on nodo_, never on the other
    // connections. When several are edited the groups are hidden, so these lists return as they
    // were loaded.
    nodo_->PuntosMatrizTransferencia = matriz_;
    nodo_->PuntosOndaIncRefl = onda_;
    nodo_->PuntosCoefReflexion = coef_;
}

bool DefinirDatos(TNodoHibrido* nodo, const std::vector<TNodoHibrido*>& otros, QWidget* padre)
{
    // Starts as false and is declared before the dialog, which receives its address, so it
    // outlives the dialog. Closing without accepting leaves it false.
    bool aceptado = false;
    TfrmDefinirDatosNodoHibrido dialogo(nodo, &aceptado, otros, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
