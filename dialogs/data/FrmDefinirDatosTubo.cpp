/*
 * Builds and runs the modal dialog that edits a pipe, alone or together with other selected pipes.
 * The row tables say which field each grid row edits; the constructor creates the widgets, binds
 * the grids to the pipe or to working copies, and then runs the rules once. After that the grids'
 * exit events run the same rules, which show pages, grey rows and type Courant presets. On OK the
 * grids registered with ComprometerAlAceptar are committed and EscribirDatos copies modelo_,
 * tramos_ and capas_ to the pipe. DefinirDatos shows the dialog and calls Recolocar on the pipes
 * after acceptance.
 */
#include "dialogs/data/FrmDefinirDatosTubo.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/data/PaginaComposicion.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using T = TTubo;

constexpr int kAncho = 580;          // the page grids' width
constexpr int kAnchoValor = 170;     // their value column
constexpr int kAnchoValorCorto = 120;

// Rows of the data grid and of the heat-transfer grid that the rules read.
constexpr int kFilaTipoConducto = 2;
// Grid rows count from 1, so these numbers follow the order of the entries in FilasDatos and
// FilasTransmisionCalor: the third entry of FilasDatos is row 3. Inserting an entry above one of
// them means changing its constant.
constexpr int kFilaTempPared = 3;
constexpr int kFilaTempAgua = 2;
// Duct types and wall-temperature modes.
constexpr int kAdmision = 1, kEscape = 2, kLumbreraEscape = 3, kLumbreraAdmision = 4;
// The choice constants are indices from 0 into a row's list of texts, not grid rows: 2 is the
// third of the three wall-temperature texts.
constexpr int kTempParedConstante = 2;
// Methods and sub-models.
constexpr int kLaxWendroff = 0, kCESE = 1, kTVD = 2;
constexpr int kSinCorreccion = 0, kFCT = 1;

TPunteroDato TipoConducto(T& t)
{
    // A signed byte holding a list index: bound as the one byte it is.
    return reinterpret_cast<std::uint8_t*>(&t.DatosGenerales.TipoConducto);
}

// Each entry pairs a row with a function that returns the address of its field. Taking the record
// as a parameter lets one table serve the edited pipe and the other selected ones.
const std::vector<stFilaDatos<T>>& FilasDatos()
{
    static const std::vector<stFilaDatos<T>> filas = {
        {2801, 2811, [](T& t) -> TPunteroDato { return &t.DatosGenerales.MallaEspacial; }, "0.######"},
        {2802, 2812, TipoConducto, "", 1.0L, {2821, 2822, 2823, 2824, 2853}},
        {1625, 1629, [](T& t) -> TPunteroDato { return &t.DatosGenerales.CalculoTempPared; }, "", 1.0L,
         {1626, 1627, 1628}},
        {2803, 2813, [](T& t) -> TPunteroDato { return &t.DatosGenerales.Rugosidad; }, "0.#####"},
        {2804, 2814, [](T& t) -> TPunteroDato { return &t.DatosGenerales.TempInicialPared; }},
        {2805, 2815, [](T& t) -> TPunteroDato { return &t.DatosGenerales.TempInicialGas; }},
        {2841, 2842, [](T& t) -> TPunteroDato { return &t.DatosGenerales.PresionInicial; }},
        {2843, 2844, [](T& t) -> TPunteroDato { return &t.DatosGenerales.VelocidadInicial; }},
        {2806, 2816, [](T& t) -> TPunteroDato { return &t.DatosGenerales.CoefTransmisionCalor; }, "0.#####"},
        {2807, 2817, [](T& t) -> TPunteroDato { return &t.DatosGenerales.CoefFriccion; }, "0.#####"},
        {2810, 2820, [](T& t) -> TPunteroDato { return &t.DatosGenerales.NumConductosIntercooler; }},
    };
    return filas;
}

const std::vector<stFilaDatos<T>>& FilasDiametro()
{
    static const std::vector<stFilaDatos<T>> filas = {
        {2825, 0, [](T& t) -> TPunteroDato { return &t.DatosGenerales.DiametroEntrada; }, "0.#####", 1000.0L},
    };
    return filas;
}

const std::vector<stFilaDatos<T>>& FilasTransmisionCalor()
{
    static const std::vector<stFilaDatos<T>> filas = {
        {2847, 2848, [](T& t) -> TPunteroDato { return &t.DatosGenerales.TipoRefrigerante; }, "", 1.0L,
         {2849, 2850}},
        {2851, 2852, [](T& t) -> TPunteroDato { return &t.DatosGenerales.TempAguaRefrigeracion; }},
        {2854, 2855, [](T& t) -> TPunteroDato { return &t.DatosGenerales.CoefConveccionExterna; }},
        {2859, 2862, [](T& t) -> TPunteroDato { return &t.DatosGenerales.EmisividadExterna; }},
    };
    return filas;
}

// The numerical-method grids edit method blocks: the dialog's copy, then the other pipes'.
using M = stModeloCalculoTubos;
// These entries take a method block instead of a pipe. The constructor binds the second entry
// again by itself, at grid row 2, so the Courant number has to stay second here.
const std::vector<stFilaDatos<M>>& FilasModeloPrincipal()
{
    static const std::vector<stFilaDatos<M>> filas = {
        {6149, 6150, [](M& m) -> TPunteroDato { return &m.Metodo; }, "", 1.0L, {6151, 6153, 6189}},
        {6167, 6168, [](M& m) -> TPunteroDato { return &m.NumeroCourant; }},
    };
    return filas;
}
const std::vector<stFilaDatos<M>>& FilasSubModelo1()
{
    static const std::vector<stFilaDatos<M>> filas = {
        {6154, 6155, [](M& m) -> TPunteroDato { return &m.SubModelo; }, "", 1.0L, {6156, 6157}},
    };
    return filas;
}
// Uses the same label as sub-model 1 but edits VarianteFCT. The order of the six texts matters:
// sgSubModelo2ExitCell picks the Courant preset from the index, 0 to 2 or 3 to 5.
const std::vector<stFilaDatos<M>>& FilasSubModelo2()
{
    static const std::vector<stFilaDatos<M>> filas = {
        {6154, 6155, [](M& m) -> TPunteroDato { return &m.VarianteFCT; }, "", 1.0L,
         {6159, 6160, 6161, 6162, 6163, 6164}},
    };
    return filas;
}
const std::vector<stFilaDatos<M>>& FilasParametroCESE()
{
    static const std::vector<stFilaDatos<M>> filas = {
        {6169, 6170, [](M& m) -> TPunteroDato { return &m.ParametroCESE; }},
    };
    return filas;
}

std::vector<M*> Modelos(const std::vector<TTubo*>& tubos)
{
    std::vector<M*> modelos;
    modelos.reserve(tubos.size());
    for (TTubo* t : tubos)
        modelos.push_back(&t->ModeloCalculo);
    return modelos;
}

QWidget* NuevaPagina(QVBoxLayout*& capas)
{
    auto* pagina = new QWidget;
    capas = new QVBoxLayout(pagina);
    return pagina;
}

TAdvStringGrid* NuevaRejilla(QWidget* pagina, QVBoxLayout* capas)
{
    auto* sg = new TAdvStringGrid(pagina);
    capas->addWidget(sg->Contenedor());
    return sg;
}

// A property grid of the given data rows, each labelled and bound, its height fitted.
template <class R>
void RejillaDeFilas(TAdvStringGrid& sg, int anchoValor, int margen, R& primero, const std::vector<R*>& otros,
                    const std::vector<stFilaDatos<R>>& filas)
{
    PrepararRejillaPropiedades(sg, int(filas.size()), anchoValor, kAncho);
    EnlazarFilas(&sg, primero, otros, filas);
    AjustarAltoRejilla(sg, margen);
}
// The same for rows of a record that is not the pipe: the pipe's limits give their ranges.
template <class R>
void RejillaDeFilas(TAdvStringGrid& sg, int anchoValor, int margen, R& primero, const std::vector<R*>& otros,
                    const std::vector<stFilaDatos<R>>& filas, const stFilasLimitadas& limites)
{
    PrepararRejillaPropiedades(sg, int(filas.size()), anchoValor, kAncho);
    EnlazarFilas(&sg, primero, otros, filas, 1, limites);
    AjustarAltoRejilla(sg, margen);
}

// A group box with a table and, under it, its add and delete buttons.
QGroupBox* GrupoTabla(int titulo, TAdvStringGrid*& sg, QPushButton*& agregar, QPushButton*& eliminar)
{
    auto* grupo = new QGroupBox(ToQ(LoadStr(titulo)));
    auto* capas = new QVBoxLayout(grupo);
    sg = new TAdvStringGrid(grupo);
    capas->addWidget(sg->Contenedor());
    auto* botones = new QHBoxLayout;
    agregar = new QPushButton(ToQ(LoadStr(2835)));
    eliminar = new QPushButton(ToQ(LoadStr(608)));
    botones->addWidget(agregar);
    botones->addWidget(eliminar);
    botones->addStretch();
    capas->addLayout(botones);
    return grupo;
}

// isHidden tells whether the grid was hidden explicitly. isVisible would not do: it is false for
// everything until the dialog is on screen, and the rules already run in the constructor.
bool Visible(const TAdvStringGrid* sg) { return !sg->Contenedor()->isHidden(); }
void Mostrar(TAdvStringGrid* sg, bool visible) { sg->Contenedor()->setVisible(visible); }

} // namespace

// modelo_, tramos_ and capas_ are copies taken here, and limites_ is obtained from the pipe once.
// tubo, modeloCalculo and compInicial are dereferenced without a test, so none of them may be
// null.
TfrmDefinirDatosTubo::TfrmDefinirDatosTubo(TTubo* tubo, bool* aceptado, const std::vector<TTubo*>& otros,
                                           stModeloCalculoTubos* modeloCalculo, stCompInicialTubo* compInicial,
                                           QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), tubo_(tubo), limites_(tubo->FilasLimitadas()),
      otros_(otros),
      modeloTubo_(modeloCalculo), compInicial_(compInicial), modelo_(*modeloCalculo), tramos_(tubo->Tramos),
      capas_(tubo->Capas)
{
    PonerTitulo(2800, tubo->NumId);
    // Every grid must exist before the first Preparar step: PrepararTransmisionCalor already runs
    // HabilitarEnUso, which takes grids of pages that are prepared later.
    CrearPaginas();
    // A TVD pipe has no sub-model: the copy starts without correction.
    if (modelo_.Metodo == kTVD)
        modelo_.SubModelo = kSinCorreccion;
    PrepararDatos();
    PrepararGeometria();
    PrepararTransmisionCalor();
    PrepararCapas();
    PrepararModeloCalculo();
    PrepararComposicion();

    // The rules once, before the data grid has had the focus, so that nothing is asked.
    tipoConductoRecordado_ = -1;
    sgModeloPrincipalExitCell();
    sgCapasExitCell();
    sgDatosExitCell();
    // The presets above only follow the method: opening shows the stored Courant number, and
    // pipes that differ in it keep differing.
    EnlazarFilas(sgModeloPrincipal, modelo_, Modelos(otros_), {FilasModeloPrincipal()[1]}, 2, limites_);

    // sgParametroCESE is not registered here: EscribirDatos recovers it itself, and only under
    // CE-SE. That test reads modelo_.Metodo, so the registered grids must have been committed
    // before EscribirDatos runs.
    for (TAdvStringGrid* sg : {sgDatos, sgDiametroInicial, sgTransmisionCalor, sgTramos, sgModeloPrincipal,
                               sgSubModelo1, sgSubModelo2, sgCompInicial, sgCapas})
        ComprometerAlAceptar(sg);
    PageControl1->SetActivePage(tsDatos);
    Disponer(PageControl1);
}

TfrmDefinirDatosTubo::~TfrmDefinirDatosTubo() = default;

void TfrmDefinirDatosTubo::CrearPaginas()
{
    PageControl1 = new TPageControl;
    PageControl1->setMinimumSize(609, 418);
    QVBoxLayout* capas;
    tsDatos = NuevaPagina(capas);
    sgDatos = NuevaRejilla(tsDatos, capas);
    capas->addStretch(1);

    tsTramos = NuevaPagina(capas);
    sgDiametroInicial = NuevaRejilla(tsTramos, capas);
    gbTramos = GrupoTabla(2834, sgTramos, cmdAddTramo, cmdEliminar);
    sgTramos->setMinimumSize(320, 250);
    capas->addWidget(gbTramos);
    capas->addStretch(1);

    tsTransmisionCalor = NuevaPagina(capas);
    sgTransmisionCalor = NuevaRejilla(tsTransmisionCalor, capas);
    capas->addStretch(1);

    tsCapas = NuevaPagina(capas);
    lbInstrucciones = new QLabel(ToQ(LoadStr(2860)));
    capas->addWidget(lbInstrucciones);
    gbCapas = GrupoTabla(2861, sgCapas, cmdAddCapa, cmdEliminarCapa);
    sgCapas->setFixedHeight(220);
    capas->addWidget(gbCapas);
    cbObtenerDatosCulata = new QCheckBox(ToQ(LoadStr(19027)));
    capas->addWidget(cbObtenerDatosCulata);
    capas->addStretch(1);

    tsModeloCalculoTubos = NuevaPagina(capas);
    sgModeloPrincipal = NuevaRejilla(tsModeloCalculoTubos, capas);
    sgSubModelo1 = NuevaRejilla(tsModeloCalculoTubos, capas);
    sgSubModelo2 = NuevaRejilla(tsModeloCalculoTubos, capas);
    sgParametroCESE = NuevaRejilla(tsModeloCalculoTubos, capas);
    capas->addStretch(1);

    tsCompInicial = NuevaPagina(capas);
    sgCompInicial = NuevaRejilla(tsCompInicial, capas);
    capas->addStretch(1);

    const std::pair<QWidget*, int> paginas[] = {{tsDatos, 2838},           {tsTramos, 2839},
                                                {tsTransmisionCalor, 2840}, {tsCapas, 2861},
                                                {tsModeloCalculoTubos, 6148}, {tsCompInicial, 19024}};
    for (const auto& [pagina, titulo] : paginas)
        PageControl1->addTab(pagina, ToQ(LoadStr(titulo)));
    PageControl1->OnChange = [this] { PageControl1Change(); };

    connect(cmdAddTramo, &QPushButton::clicked, this, &TfrmDefinirDatosTubo::cmdAddTramoClick);
    connect(cmdEliminar, &QPushButton::clicked, this, &TfrmDefinirDatosTubo::cmdEliminarClick);
    connect(cmdAddCapa, &QPushButton::clicked, this, &TfrmDefinirDatosTubo::cmdAddCapaClick);
    connect(cmdEliminarCapa, &QPushButton::clicked, this, &TfrmDefinirDatosTubo::cmdEliminarCapaClick);
}

void TfrmDefinirDatosTubo::PrepararDatos()
{
    sgDatos->SetWithMemo(true);
    RejillaDeFilas(*sgDatos, kAnchoValor, 8, *tubo_, otros_, FilasDatos());
    // Before the rules run, the heat-transfer and layers pages show for pipes whose walls
    // exchange heat with the outside.
    const int t = sgDatos->ItemElegido(1, kFilaTipoConducto);
    // An admission pipe (1) with wall mode 0 shows both pages, with mode 2 neither. For a constant
    // wall temperature this decides, because sgDatosExitCell returns before touching the pages; in
    // the other modes that rule sets them again at the end of the constructor. A port pipe (3 or
    // 4) starts here with both hidden and gets the layers page there.
    const bool calor = (t == kAdmision || t == kEscape) && sgDatos->ItemElegido(1, kFilaTempPared) != kTempParedConstante;
    PageControl1->SetPaginaVisible(tsTransmisionCalor, calor);
    PageControl1->SetPaginaVisible(tsCapas, calor);
    if (otros_.empty())
        sgDatos->SetRow(4);
    // The handlers are installed after the binding and the row selection, so these cannot set off
    // the rules while later pages are still unprepared.
    sgDatos->OnEnter = [this](TAdvStringGrid*) { sgDatosEnter(); };
    sgDatos->OnExitCell = [this](TAdvStringGrid*) { sgDatosExitCell(); };
}

void TfrmDefinirDatosTubo::PrepararGeometria()
{
    RejillaDeFilas(*sgDiametroInicial, kAnchoValorCorto, 4, *tubo_, otros_, FilasDiametro());
    // The table edits tramos_, the copy, so the pipe's sections change only in EscribirDatos. The
    // numbers 2828 and 2829 identify the columns and also look up their ranges among the pipe's
    // limits.
    tablaTramos_ = std::make_unique<TTablaPuntos>(
        sgTramos, tramos_, 2827,
        std::vector<stColumnaPunto<stTramoTubo>>{
            {2828, &stTramoTubo::Longitud, "0.###", 1000.0L, "", 90, RangoDe(limites_, 2828)},
            {2829, &stTramoTubo::DiametroSalida, "0.###", 1000.0L, "", 90, RangoDe(limites_, 2829)}});
    tablaTramos_->Vincular(sgTramos, cmdEliminar);
    tablaTramos_->AjustarNumero(3);
    tablaTramos_->Construir();
    gbTramos->setVisible(otros_.empty());
}

void TfrmDefinirDatosTubo::PrepararTransmisionCalor()
{
    sgTransmisionCalor->SetWithMemo(true);
    RejillaDeFilas(*sgTransmisionCalor, kAnchoValorCorto, 4, *tubo_, otros_, FilasTransmisionCalor());
    sgTransmisionCalorExitCell();
    if (otros_.empty())
        sgTransmisionCalor->SetRow(kFilaTempAgua);
    sgTransmisionCalor->OnExitCell = [this](TAdvStringGrid*) { sgTransmisionCalorExitCell(); };
}

void TfrmDefinirDatosTubo::PrepararCapas()
{
    cbObtenerDatosCulata->setChecked(tubo_->DatosGenerales.DatosDeCulata);
    tablaCapas_ = std::make_unique<TTablaCapasTubo>(sgCapas, capas_, cmdEliminarCapa, limites_);
    tablaCapas_->Construir();
    gbCapas->setVisible(otros_.empty());
    sgCapas->OnExitCell = [this](TAdvStringGrid*) { sgCapasExitCell(); };
}

void TfrmDefinirDatosTubo::PrepararModeloCalculo()
{
    const std::vector<M*> otros = Modelos(otros_);
    RejillaDeFilas(*sgModeloPrincipal, kAnchoValor, 7, modelo_, otros, FilasModeloPrincipal());
    RejillaDeFilas(*sgSubModelo1, kAnchoValor, 4, modelo_, otros, FilasSubModelo1());
    // Sub-model 2 is bound when FCT is chosen.
    PrepararRejillaPropiedades(*sgSubModelo2, 1, kAnchoValor, kAncho);
    // Labelled by hand, because the binding, which labels the rows of the other grids, waits for
    // EnlazarSubModelo2.
    EtiquetarFila(sgSubModelo2, 1, FilasSubModelo2()[0].Etiqueta);
    AjustarAltoRejilla(*sgSubModelo2, 11);
    RejillaDeFilas(*sgParametroCESE, kAnchoValor, 15, modelo_, otros, FilasParametroCESE(), limites_);
    // All three start hidden; sgModeloPrincipalExitCell, run at the end of the constructor, shows
    // the ones that belong to the method.
    for (TAdvStringGrid* sg : {sgSubModelo1, sgSubModelo2, sgParametroCESE})
        Mostrar(sg, false);
    sgModeloPrincipal->OnExitCell = [this](TAdvStringGrid*) { sgModeloPrincipalExitCell(); };
    sgSubModelo1->OnExitCell = [this](TAdvStringGrid*) { sgSubModelo1ExitCell(); };
    sgSubModelo2->OnExitCell = [this](TAdvStringGrid*) { sgSubModelo2ExitCell(); };
}

void TfrmDefinirDatosTubo::PrepararComposicion()
{
    // Unlike the method block, the composition has no working copy: the grid is bound straight to
    // the pipe's block and to those of the other pipes, and relies on being committed only at OK.
    PrepararPaginaComposicion(*sgCompInicial, *compInicial_, ComposicionesDe(otros_, &TTubo::CompInicial),
                              *tubo_->Desk);
    AjustarAltoRejilla(*sgCompInicial);
    if (otros_.empty())
        sgCompInicial->SetRow(4);
}

// The rules ---------------------------------------------------------------------------------

void TfrmDefinirDatosTubo::sgDatosEnter() { tipoConductoRecordado_ = sgDatos->ItemElegido(1, kFilaTipoConducto); }

void TfrmDefinirDatosTubo::sgDatosExitCell()
{
    HabilitarEnUso();
    // Until the grid has had the focus nothing is remembered, and nothing is asked.
    const int t = sgDatos->ItemElegido(1, kFilaTipoConducto);
    if (t != tipoConductoRecordado_ && tipoConductoRecordado_ != -1) {
        // The flags as the question has always been asked: Yes and No, exclamation, task-modal.
        if (MessageBox(LoadStr(19022), LoadStr(309), MB_TASKMODAL | MB_ICONWARNING | MB_YESNO) == IDYES) {
            // Five types share three presets: 1 and 4 take the atmospheric composition, 2 and 3
            // the exhaust one, and 0 fresh air. Any other index leaves the composition alone.
            if (t == kAdmision || t == kLumbreraAdmision)
                AsignarComposicionAdmision();
            else if (t == kEscape || t == kLumbreraEscape)
                AsignarComposicionEscape();
            else if (t == 0)
                AsignarComposicionAireFresco();
        }
        // Remembered after No as well as after Yes. Entering with type 1 and leaving with 2 asks
        // once; the next cell left finds 2 on both sides and does not ask again.
        tipoConductoRecordado_ = t;
    }
    if (sgDatos->ItemElegido(1, kFilaTempPared) == kTempParedConstante)
        return;
    // Type 1 or 2 gets heat transfer and layers, type 3 or 4 gets layers and the cylinder-head
    // box, and type 0 gets none of them.
    PageControl1->SetPaginaVisible(tsTransmisionCalor, t == kAdmision || t == kEscape);
    PageControl1->SetPaginaVisible(tsCapas, t >= kAdmision && t <= kLumbreraAdmision);
    cbObtenerDatosCulata->setVisible(t == kLumbreraEscape || t == kLumbreraAdmision);
}

void TfrmDefinirDatosTubo::sgTransmisionCalorExitCell() { HabilitarEnUso(); }

// Takes the grids of four pages in one call, so leaving a cell on one page also refreshes the
// others. A grid whose rows come under the pipe's limits must be listed here to be greyed.
void TfrmDefinirDatosTubo::HabilitarEnUso()
{
    HabilitarFilasEnUso({sgDatos, sgTransmisionCalor, sgCapas, sgModeloPrincipal, sgParametroCESE}, limites_);
}

void TfrmDefinirDatosTubo::sgModeloPrincipalExitCell()
{
    HabilitarEnUso();
    // Only the method row matters here. Leaving row 2 must not go on, or the preset would replace
    // the Courant number just typed there.
    if (sgModeloPrincipal->Row() != 1)
        return;
    const int m = sgModeloPrincipal->ItemElegido(1, 1);
    // Both sub-model grids appear with Lax-Wendroff; the sub-model 1 rule called below then hides
    // the second again when there is no correction. CE-SE shows only its parameter, and TVD none
    // of the three.
    Mostrar(sgSubModelo1, m == kLaxWendroff);
    Mostrar(sgSubModelo2, m == kLaxWendroff);
    Mostrar(sgParametroCESE, m == kCESE);
    if (Visible(sgSubModelo1))
        sgSubModelo1ExitCell();
    if (m == kCESE || m == kTVD)
        PonerCourant("1.0");
}

void TfrmDefinirDatosTubo::sgSubModelo1ExitCell()
{
    const int s1 = sgSubModelo1->ItemElegido(1, 1);
    // Only the copy is reset, and before any binding: after going from no correction to FCT, the
    // grid is bound with variant 0.
    if (sgModeloPrincipal->ItemElegido(1, 1) == kLaxWendroff && s1 == kSinCorreccion)
        modelo_.VarianteFCT = 0;
    Mostrar(sgSubModelo2, s1 > 0);
    if (s1 == kFCT)
        EnlazarSubModelo2();
    if (s1 == kSinCorreccion)
        PonerCourant("1.0");
    if (Visible(sgSubModelo2))
        sgSubModelo2ExitCell();
}

void TfrmDefinirDatosTubo::sgSubModelo2ExitCell()
{
    if (sgSubModelo1->ItemElegido(1, 1) != kFCT)
        return;
    const int s2 = sgSubModelo2->ItemElegido(1, 1);
    // Variants 0 to 2 preset 0.866 and 3 to 5 preset 1.0, so variant 4 gives 1.0. An index outside
    // 0 to 5 leaves the Courant number as it is.
    if (s2 >= 0 && s2 <= 2)
        PonerCourant("0.866");
    else if (s2 >= 3 && s2 <= 5)
        PonerCourant("1.0");
}

void TfrmDefinirDatosTubo::EnlazarSubModelo2() { EnlazarFilas(sgSubModelo2, modelo_, Modelos(otros_), FilasSubModelo2()); }

// A preset typed as the user would: with the user's decimal separator.
void TfrmDefinirDatosTubo::PonerCourant(const std::string& texto)
{
    // With a comma as the separator, 0.866 becomes 0,866.
    std::string local = texto;
    for (char& c : local)
        if (c == '.')
            c = DecimalSeparator();
    // Changes the text of the Courant row only; modelo_ receives it when the grid is committed.
    sgModeloPrincipal->SetCells(1, 2, local);
}

void TfrmDefinirDatosTubo::sgCapasExitCell()
{
    tablaCapas_->AplicarReglas();
    HabilitarEnUso();
}

void TfrmDefinirDatosTubo::PageControl1Change() { sgDatos->HideControls(); }

void TfrmDefinirDatosTubo::cmdAddTramoClick() { tablaTramos_->Agregar(); }
void TfrmDefinirDatosTubo::cmdEliminarClick() { tablaTramos_->Eliminar(); }
// Adding or deleting a layer changes which cells exist, so the greying is run again. The section
// buttons need no such step, because HabilitarEnUso does not take sgTramos.
void TfrmDefinirDatosTubo::cmdAddCapaClick()
{
    tablaCapas_->Agregar();
    HabilitarEnUso();
}
void TfrmDefinirDatosTubo::cmdEliminarCapaClick()
{
    tablaCapas_->Eliminar();
    HabilitarEnUso();
}

// Presets ---------------------------------------------------------------------------------

void TfrmDefinirDatosTubo::AsignarComposicionAdmision() { AsignarComposicion(*sgCompInicial, ComposicionAtmosferica()); }
void TfrmDefinirDatosTubo::AsignarComposicionEscape() { AsignarComposicion(*sgCompInicial, ComposicionEscape()); }
void TfrmDefinirDatosTubo::AsignarComposicionAireFresco()
{
    // The braces set every other component to zero, leaving a mixture of fresh air alone.
    stComposicion aire{};
    aire.AireFresco = 1.0f;
    AsignarComposicion(*sgCompInicial, aire);
}

// OK ----------------------------------------------------------------------------------------

void TfrmDefinirDatosTubo::EscribirDatos()
{
    // The CE-SE parameter counts only for a pipe that ends up with that method.
    if (modelo_.Metodo == kCESE)
        sgParametroCESE->RecoverData();
    *modeloTubo_ = modelo_;
    // The copies go to the edited pipe only; the other pipes receive just what the grids were
    // bound to. modelo_ has been copied above, after the CE-SE cell was recovered into it.
    tubo_->Tramos = tramos_;
    tubo_->Capas = capas_;
    tubo_->DatosGenerales.DatosDeCulata = cbObtenerDatosCulata->isChecked();
}

bool DefinirDatos(TTubo* tubo, const std::vector<TTubo*>& otros, QWidget* padre)
{
    bool aceptado = false;
    {
        // The inner block ends the dialog's life before the pipes are laid out, so none of its
        // grids is still bound to them when Recolocar runs. aceptado is declared outside because
        // it is read after that.
        TfrmDefinirDatosTubo dialogo(tubo, &aceptado, otros, &tubo->ModeloCalculo, &tubo->CompInicial, padre);
        Ui().ShowModal(&dialogo);
    }
    if (aceptado) {
        tubo->Recolocar();
        for (TTubo* otro : otros)
            otro->Recolocar();
    }
    return aceptado;
}
