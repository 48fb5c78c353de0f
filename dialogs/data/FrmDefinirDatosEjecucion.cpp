/*
 * Edits the settings of a run: general data, external calculations, Matlab files, the pipes'
 * numerical method and the gas composition, each on its page. The constructor builds and binds the
 * grids, hooks their exit events and runs the rules once. The rules read the choices shown in the
 * lists: sgDatosExitCell decides pages and enabled rows, while ReglaMetodo, continued by
 * sgSubModelo1ExitCell and sgSubModelo2ExitCell, picks the visible method grids and a Courant
 * preset. On acceptance EscribirDatos recovers the grids not registered for commit and, if the box
 * is ticked, copies the method to the pipes.
 */
#include "dialogs/data/FrmDefinirDatosEjecucion.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "dialogs/data/PaginaComposicion.h"
#include "dialogs/data/RejillaControlados.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using E = TEjecucion;

const std::vector<int> kNoSi = {6118, 6119};

// Rows of sgDatos.
constexpr int kFilaEspecies = 6;
// These numbers count from 1 in the order of FilasDatos: CalculoEspecies is its sixth entry,
// PermitirCalcExternos its seventh. A row inserted above them shifts all four.
constexpr int kFilaCalcExternos = 7;
constexpr int kFilaCombustible = 8;
constexpr int kFilaSustancia = 9;
// Rows of the numerical-method grids.
constexpr int kFilaMetodo = 1;
constexpr int kFilaCourant = 2;

// Positions in three different lists, counted from 0: kLaxWendroff and kCESE belong to the method
// list, kFCT to the sub-model list and kPrimeraVarianteDS to the six FCT variants. That kCESE and
// kFCT are both 1 is no link between them.
constexpr int kLaxWendroff = 0;
constexpr int kCESE = 1;
constexpr int kFCT = 1;
constexpr int kPrimeraVarianteDS = 3;

const std::vector<stFilaDatos<E>>& FilasDatos()
{
    static const std::vector<stFilaDatos<E>> filas = {
        {6171, 6172, [](E& e) -> TPunteroDato { return &e.Datos.Metodologia; }, "", 1.0L, {6173, 6174}},
        {6103, 6128, [](E& e) -> TPunteroDato { return &e.Datos.Ciclos; }, "0.####"},
        {6106, 6131, [](E& e) -> TPunteroDato { return &e.Datos.TipoGamma; }, "", 1.0L, {6190, 6191, 6192}},
        {6107, 6132, [](E& e) -> TPunteroDato { return &e.Datos.PresionAmbiente; }},
        {6108, 6133, [](E& e) -> TPunteroDato { return &e.Datos.TemperaturaAmbiente; }},
        {6146, 6147, [](E& e) -> TPunteroDato { return &e.Datos.CalculoEspecies; }, "", 1.0L, {6193, 6194}},
        {6113, 6114, [](E& e) -> TPunteroDato { return &e.CalcExternos.PermitirCalcExternos; }, "", 1.0L, kNoSi},
        {6195, 6195, [](E& e) -> TPunteroDato { return &e.Datos.EspecieCombustible; }, "", 1.0L, kNoSi},
        {6196, 6196, [](E& e) -> TPunteroDato { return &e.Datos.SustanciaCombustible; }, "", 1.0L, {6197, 6198}},
    };
    return filas;
}

// PermitirMatlab has to stay first: both exit rules that show or hide the Matlab page read row 1
// of this grid.
const std::vector<stFilaDatos<E>>& FilasCalcExternos()
{
    static const std::vector<stFilaDatos<E>> filas = {
        {6112, 6137, [](E& e) -> TPunteroDato { return &e.CalcExternos.PermitirMatlab; }, "", 1.0L, kNoSi},
        {6120, 6138, [](E& e) -> TPunteroDato { return &e.CalcExternos.ActuadorSistemaInyeccion; }, "", 1.0L, kNoSi},
        {6121, 6139, [](E& e) -> TPunteroDato { return &e.CalcExternos.ActuadorMasaInyectada; }, "", 1.0L, kNoSi},
        {6184, 6185, [](E& e) -> TPunteroDato { return &e.CalcExternos.LeyLiberacionCalorExterna; }, "", 1.0L, kNoSi},
        {6186, 6187, [](E& e) -> TPunteroDato { return &e.CalcExternos.ActuadorCoefsTransmisionCalor; }, "", 1.0L,
         kNoSi},
        {19025, 19026, [](E& e) -> TPunteroDato { return &e.CalcExternos.ActuadorFraccionMasicaCierreEscape; }, "",
         1.0L, kNoSi},
        {6127, 6145, [](E& e) -> TPunteroDato { return &e.CalcExternos.NumVariablesGrafica; }},
    };
    return filas;
}

const std::vector<stFilaDatos<E>>& FilasMetodo()
{
    static const std::vector<stFilaDatos<E>> filas = {
        {6149, 6150, [](E& e) -> TPunteroDato { return &e.ModeloNumerico.Metodo; }, "", 1.0L, {6151, 6153, 6189}},
        {6167, 6168, [](E& e) -> TPunteroDato { return &e.ModeloNumerico.NumeroCourant; }},
    };
    return filas;
}

const std::vector<stFilaDatos<E>>& FilaSubModelo1()
{
    static const std::vector<stFilaDatos<E>> filas = {
        {6154, 6155, [](E& e) -> TPunteroDato { return &e.ModeloNumerico.Submodelo; }, "", 1.0L, {6156, 6157}},
    };
    return filas;
}

const std::vector<stFilaDatos<E>>& FilaParametroCESE()
{
    static const std::vector<stFilaDatos<E>> filas = {
        {6169, 6170, [](E& e) -> TPunteroDato { return &e.ModeloNumerico.ParametroCESE; }},
    };
    return filas;
}

// A property grid of the rows, its value column anchoValor wide, fitted to its rows plus
// margen (a negative margin keeps the grid's own height).
void PrepararRejilla(TAdvStringGrid& sg, E& e, const std::vector<stFilaDatos<E>>& filas, int anchoValor, int margen,
                     bool conMemo)
{
    // The row count comes from the table itself, so the two cannot disagree. The empty list of
    // other elements means a single run is edited.
    PrepararRejillaPropiedades(sg, static_cast<int>(filas.size()), anchoValor);
    sg.SetWithMemo(conMemo);
    EnlazarFilas<E>(&sg, e, {}, filas);
    if (margen >= 0)
        AjustarAltoRejilla(sg, margen);
}

FileDialogRequest PeticionMFile(int titulo)
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(titulo);
    peticion.filter = LoadStr(6183);
    return peticion;
}

// The Courant presets as the cell would show them in the user's notation.
std::string CourantUno() { return std::string("1") + DecimalSeparator() + "0"; }
// The format 0.### drops trailing zeros and would show the preset of one as a bare 1, hence its
// text is joined by hand; with a decimal comma the two presets read 1,0 and 0,866.
std::string CourantDD() { return FormatFloat("0.###", 0.866L); }

} // namespace

TfrmDefinirDatosEjecucion::TfrmDefinirDatosEjecucion(TEjecucion* ejecucion, const std::vector<TTubo*>& tubos,
                                                     bool* aceptado, QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), ejecucion_(ejecucion), tubos_(tubos)
{
    setWindowTitle(ToQ(LoadStr(6100)));
    PageControl1 = new TPageControl;
    tsDatosGenerales = PaginaConRejilla(sgDatos);
    tsCalcExternos = PaginaConRejilla(sgCalcExternos);
    tsDatosMatlab = PaginaConRejilla(sgControlMatlab);
    tsModeloCalculoTubos = new QWidget;
    tsCompAtmosferica = PaginaConRejilla(sgCompAtmosferica);
    PageControl1->addTab(tsDatosGenerales, ToQ(LoadStr(6101)));
    PageControl1->addTab(tsCalcExternos, ToQ(LoadStr(6104)));
    PageControl1->addTab(tsDatosMatlab, ToQ(LoadStr(6102)));
    PageControl1->addTab(tsModeloCalculoTubos, ToQ(LoadStr(6148)));
    PageControl1->addTab(tsCompAtmosferica, ToQ(LoadStr(19023)));

    PrepararRejilla(*sgDatos, *ejecucion, FilasDatos(), 150, 14, true);
    sgDatos->SetRow(4);
    PrepararRejilla(*sgCalcExternos, *ejecucion, FilasCalcExternos(), 120, 4, true);
    sgCalcExternos->SetRow(7);

    PrepararRejillaPropiedades(*sgControlMatlab, 4, 120);
    sgControlMatlab->SetWithMemo(true);
    EtiquetarFila(sgControlMatlab, 1, 6175);
    sgControlMatlab->AddData(1, 1, &ejecucion->DirTrabajo, LoadStr(6176), {}, false, true);
    EtiquetarFila(sgControlMatlab, 2, 6123);
    sgControlMatlab->AddData(1, 2, &ejecucion->FicheroGenerador, LoadStr(6141), PeticionMFile(6178), true, false);
    EtiquetarFila(sgControlMatlab, 3, 6125);
    sgControlMatlab->AddData(1, 3, &ejecucion->FicheroMatlab, LoadStr(6143), PeticionMFile(6180), true, false);
    // The first three rows are texts and are bound one by one; the final argument makes this table
    // start at row 4, after them.
    EnlazarFilas<E>(sgControlMatlab, *ejecucion, {},
                    {{6126, 6144, [](E& e) -> TPunteroDato { return &e.CalcExternos.PeriodoMuestreo; }, "0.###",
                      1000.0L}},
                    4);
    AjustarAltoRejilla(*sgControlMatlab);
    sgControlMatlab->SetRow(4);

    // Has to precede the event hooks below, since it creates the three method grids they are set
    // on.
    ConstruirPaginaMetodo();
    PrepararPaginaComposicion(*sgCompAtmosferica, ejecucion->CompInicial, {}, *ejecucion->Desk);

    sgDatos->OnExitCell = [this](TAdvStringGrid*) { sgDatosExitCell(); };
    sgCompAtmosferica->OnExitCell = [this](TAdvStringGrid*) { sgDatosExitCell(); };
    sgCalcExternos->OnExitCell = [this](TAdvStringGrid*) { sgCalcExternosExitCell(); };
    sgModeloPrincipal->OnExitCell = [this](TAdvStringGrid*) { sgModeloPrincipalExitCell(); };
    sgSubModelo1->OnExitCell = [this](TAdvStringGrid*) { sgSubModelo1ExitCell(); };
    sgSubModelo2->OnExitCell = [this](TAdvStringGrid*) { sgSubModelo2ExitCell(); };

    // What the lists show decides the pages, the enabled rows and the method's grids; the
    // Courant cell then shows the stored number, whatever preset the method rule wrote.
    sgDatosExitCell();
    // Called directly because sgModeloPrincipalExitCell would apply the rule only if the current
    // row were the method's.
    ReglaMetodo();
    // With a stored 0.7 and Lax-Wendroff under sub-model 0, the rule has just written 1.0 and this
    // line brings 0.7 back, so it must stay after the rule.
    sgModeloPrincipal->SetCells(1, kFilaCourant, FormatFloat("0.###", ejecucion->ModeloNumerico.NumeroCourant));

    // sgParametroCESE and sgCompAtmosferica are left out of this list because EscribirDatos
    // recovers them itself.
    ComprometerAlAceptar(sgDatos);
    ComprometerAlAceptar(sgCalcExternos);
    ComprometerAlAceptar(sgControlMatlab);
    ComprometerAlAceptar(sgModeloPrincipal);
    ComprometerAlAceptar(sgSubModelo1);
    ComprometerAlAceptar(sgSubModelo2);
    PageControl1->SetActivePage(tsDatosGenerales);
    Disponer(PageControl1);
}

void TfrmDefinirDatosEjecucion::ConstruirPaginaMetodo()
{
    auto* capas = new QVBoxLayout(tsModeloCalculoTubos);
    for (TAdvStringGrid** sg : {&sgModeloPrincipal, &sgSubModelo1, &sgParametroCESE, &sgSubModelo2}) {
        *sg = new TAdvStringGrid(tsModeloCalculoTubos);
        capas->addWidget((*sg)->Contenedor());
    }
    cbPropagarCambios = new QCheckBox(ToQ(LoadStr(19021)), tsModeloCalculoTubos);
    capas->addWidget(cbPropagarCambios);
    capas->addStretch();

    PrepararRejilla(*sgModeloPrincipal, *ejecucion_, FilasMetodo(), 170, 4, false);
    PrepararRejilla(*sgSubModelo1, *ejecucion_, FilaSubModelo1(), 170, 4, false);
    // Its value cell is bound by the sub-model rule, while FCT is chosen.
    PrepararRejillaPropiedades(*sgSubModelo2, 1, 170);
    EtiquetarFila(sgSubModelo2, 1, 6154);
    AjustarAltoRejilla(*sgSubModelo2);
    PrepararRejilla(*sgParametroCESE, *ejecucion_, FilaParametroCESE(), 170, 4, false);
    for (TAdvStringGrid* sg : {sgSubModelo1, sgSubModelo2, sgParametroCESE})
        sg->Contenedor()->hide();
}

// The Matlab page needs two yeses, external calculations here and PermitirMatlab in the other
// grid; turning the first off hides both pages whatever the second says. The substance is open
// only with the fuel species on, and the composition rows follow the species and fuel choices.
void TfrmDefinirDatosEjecucion::sgDatosExitCell()
{
    const bool externos = sgDatos->ItemElegido(1, kFilaCalcExternos) == 1;
    PageControl1->SetPaginaVisible(tsCalcExternos, externos);
    PageControl1->SetPaginaVisible(tsDatosMatlab, externos && sgCalcExternos->ItemElegido(1, 1) == 1);
    const int combustible = sgDatos->ItemElegido(1, kFilaCombustible);
    sgDatos->SetCellEnabled(1, kFilaSustancia, combustible == 1);
    HabilitarFilasComposicion(*sgCompAtmosferica, sgDatos->ItemElegido(1, kFilaEspecies), combustible);
}

// Only the Matlab switch is tested, as this grid's own page is shown only while external
// calculations are on.
void TfrmDefinirDatosEjecucion::sgCalcExternosExitCell()
{
    PageControl1->SetPaginaVisible(tsDatosMatlab, sgCalcExternos->ItemElegido(1, 1) == 1);
}

void TfrmDefinirDatosEjecucion::sgModeloPrincipalExitCell()
{
    // A typed Courant number is not overwritten by a preset.
    if (sgModeloPrincipal->Row() == kFilaMetodo)
        ReglaMetodo();
}

// For method 0 both sub-model grids are shown first, and sgSubModelo1ExitCell then hides the
// second again under sub-model 0. Method 1 shows the CESE parameter, and the third method shows
// none of the three grids; both get a Courant number of 1.0.
void TfrmDefinirDatosEjecucion::ReglaMetodo()
{
    const int metodo = sgModeloPrincipal->ItemElegido(1, kFilaMetodo);
    sgSubModelo1->Contenedor()->setVisible(metodo == kLaxWendroff);
    sgSubModelo2->Contenedor()->setVisible(metodo == kLaxWendroff);
    sgParametroCESE->Contenedor()->setVisible(metodo == kCESE);
    if (metodo == kLaxWendroff)
        sgSubModelo1ExitCell();
    else
        sgModeloPrincipal->SetCells(1, kFilaCourant, CourantUno());
}

// Sub-model 0 hides the variant grid and writes a Courant number of 1.0. Sub-model 1 fills the
// variant list first and leaves the number to sgSubModelo2ExitCell, which has to read that list.
void TfrmDefinirDatosEjecucion::sgSubModelo1ExitCell()
{
    const int subModelo = sgSubModelo1->ItemElegido(1, 1);
    sgSubModelo2->Contenedor()->setVisible(subModelo > 0);
    if (subModelo == kFCT) {
        // Each binding replaces the list, which shows the stored variant again.
        std::vector<std::string> variantes;
        for (int m : {6159, 6160, 6161, 6162, 6163, 6164})
            variantes.push_back(LoadStr(m));
        stModeloNumericoEjecucion& modelo = ejecucion_->ModeloNumerico;
        sgSubModelo2->AddCombo(1, 1, &modelo.VarianteFCT, modelo.VarianteFCT, LoadStr(6155), variantes);
    } else if (subModelo == 0) {
        sgModeloPrincipal->SetCells(1, kFilaCourant, CourantUno());
    }
    if (subModelo > 0)
        sgSubModelo2ExitCell();
}

// Variants 0 to 2 get 0.866 and 3 to 5 get 1.0; a stored variant 4, for instance, gives 1.0.
// Without FCT the variant list may not have been bound, so nothing is read from it.
void TfrmDefinirDatosEjecucion::sgSubModelo2ExitCell()
{
    if (sgSubModelo1->ItemElegido(1, 1) != kFCT)
        return;
    const bool dd = sgSubModelo2->ItemElegido(1, 1) < kPrimeraVarianteDS;
    sgModeloPrincipal->SetCells(1, kFilaCourant, dd ? CourantDD() : CourantUno());
}

// The test reads the stored method, so the method grid must have been committed before this runs.
// Under another method an edit of the CESE parameter is not recovered here.
void TfrmDefinirDatosEjecucion::EscribirDatos()
{
    stModeloNumericoEjecucion& modelo = ejecucion_->ModeloNumerico;
    if (modelo.Metodo == kCESE)
        sgParametroCESE->RecoverData();
    sgCompAtmosferica->RecoverData();
    ejecucion_->CompletarDirTrabajo();
    if (!cbPropagarCambios->isChecked())
        return;
    // The values are matched by position, so their order must follow the fields of ModeloCalculo.
    // Each pipe's whole record is replaced, the CESE parameter included even when another method
    // is chosen.
    for (TTubo* tubo : tubos_)
        tubo->ModeloCalculo = {modelo.Metodo, modelo.Submodelo, modelo.VarianteFCT, modelo.NumeroCourant,
                               modelo.ParametroCESE};
}

bool DefinirDatos(TEjecucion* ejecucion, const std::vector<TTubo*>& tubos, QWidget* padre)
{
    bool aceptado = false;
    TfrmDefinirDatosEjecucion dialogo(ejecucion, tubos, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}
