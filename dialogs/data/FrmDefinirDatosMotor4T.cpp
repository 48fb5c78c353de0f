// The engine dialog's frame: its pages, the working conditions with their enabling rules, the
// volumetric-efficiency duct list, and what OK writes besides the grids.
#include "dialogs/data/FrmDefinirDatosMotor4T.h"

#include <QCheckBox>
#include <QComboBox>
#include <QScrollBar>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Desk.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using M = stDatosMotor;

constexpr int kAnchoValorCondFunc = 150;
constexpr int kAltoRejillaPagina = 300;  // the working conditions and heat transfer scroll
constexpr int kAltoFila = 20;

// Rows 1 to 15; row 16 is the duct list.
const std::vector<stFilaDatos<M>>& FilasCondFunc()
{
    // The order fixes the row numbers that FilaCondFunc names, so inserting an entry shifts the
    // rows the rules below refer to. The factors turn stored values into shown ones: a fuel mass
    // of 0.00002 reads 20, a trapped mass of 0.0005 reads 0.5, and a heating value of 42000000
    // reads 42000.
    static const std::vector<stFilaDatos<M>> filas = {
        {1507, 1519, [](M& d) -> TPunteroDato { return &d.TipoMotor; }, "", 1.0L, {1644, 1645}},
        {1508, 1520, [](M& d) -> TPunteroDato { return &d.CondicionFuncionamiento; }, "", 1.0L, {1646, 1647, 1648, 1654}},
        {1555, 1556, [](M& d) -> TPunteroDato { return &d.CalculoEGR; }, "", 1.0L, {3209, 3210}},
        {1633, 1634, [](M& d) -> TPunteroDato { return &d.CiclosSinInerciaTermica; }},
        {1625, 1629, [](M& d) -> TPunteroDato { return &d.CalculoTempPared; }, "", 1.0L, {1626, 1627, 1628}},
        {1509, 1521, [](M& d) -> TPunteroDato { return &d.RegimenInicial; }},
        {1510, 1522, [](M& d) -> TPunteroDato { return &d.PresionCierreAdmision; }},
        {1511, 1523, [](M& d) -> TPunteroDato { return &d.MasaCierreAdmision; }, "0.###", 1000.0L},
        // No message of the table is this row's note.
        {19100, 0, [](M& d) -> TPunteroDato { return &d.PresionCierreEscapeImpuesta; }, "", 1.0L, {19101, 19102}},
        {1512, 1524, [](M& d) -> TPunteroDato { return &d.PresionCierreEscape; }},
        {1513, 1525, [](M& d) -> TPunteroDato { return &d.MasaCombustible; }, "0.###", 1000000.0L},
        {1514, 1526, [](M& d) -> TPunteroDato { return &d.DosadoRelativo; }},
        {1515, 1527, [](M& d) -> TPunteroDato { return &d.RendimientoCombustion; }},
        {1516, 1528, [](M& d) -> TPunteroDato { return &d.PoderCalorifico; }, "0.###", 0.001L},
        {1517, 1529, [](M& d) -> TPunteroDato { return &d.DensidadCombustible; }},
    };
    return filas;
}

// Rows 17 and 18.
const std::vector<stFilaDatos<M>>& FilasCombustion()
{
    static const std::vector<stFilaDatos<M>> filas = {
        {19119, 19120, [](M& d) -> TPunteroDato { return &d.ModeloCombustion; }, "", 1.0L, {19121, 19122}},
        {19123, 19124, [](M& d) -> TPunteroDato { return &d.ConstanteMezcla; }},
    };
    return filas;
}

// A page holding one grid (with its note memo) at the top. A grid that scrolls takes the height
// the page gains when the dialog grows; a grid as high as its rows leaves it blank below.
QWidget* PaginaRejilla(TAdvStringGrid*& sg)
{
    // Created without a parent; addTab in CrearPaginas later gives the page its owner. sg is a
    // reference to the dialog's pointer, so the call also fills that member.
    auto* pagina = new QWidget;
    sg = new TAdvStringGrid(pagina);
    sg->SetDefaultRowHeight(kAltoFila);
    auto* capas = new QVBoxLayout(pagina);
    capas->addWidget(sg->Contenedor(), 1);
    capas->addStretch(0);
    return pagina;
}

// The value of a cell's text, when it is a number.
bool NumeroNoNulo(const std::string& texto)
{
    // Text that does not parse counts like zero: "0.0" and "abc" give false, "12.5" gives true.
    long double valor = 0;
    return TryStrToFloat(texto, valor) && valor != 0;
}
} // namespace

// The data pointers are kept, not copied, so they must stay valid while the dialog lives; the
// injection pulses are the exception, edited in the copy Pulsos. CrearPaginas has to run first,
// because the Preparar methods fill grids that it creates.
TfrmDefinirDatosMotor4T::TfrmDefinirDatosMotor4T(TMotor* motor, stDatosMotor* datosGenerales,
                                                 stPerdidasVehiculoMotor* perdidasVehiculo,
                                                 stCompInicialMotor* compInicial,
                                                 stSistemaInyeccionMotor* sistemaInyeccion, bool* aceptado,
                                                 QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::A, parent), Pulsos(motor->PulsosInyeccion), motor_(motor),
      datos_(datosGenerales), perdidas_(perdidasVehiculo), compInicial_(compInicial),
      sistemaInyeccion_(sistemaInyeccion)
{
    setWindowTitle(ToQ(LoadStr(1500)));
    CrearPaginas();
    PrepararCondFunc();
    PrepararGeometria();
    PrepararPerdidas();
    // Taken here from the stored condition; from then on sgCondFuncExitCell follows the list on
    // screen.
    PageControl1->SetPaginaVisible(tsModeloVehiculo, datos_->CondicionFuncionamiento == 2);
    PrepararModeloVehiculo();
    PrepararTransmisionCalor();
    PrepararComposicion();
    PrepararSistemaInyeccion();
    PrepararPulsos();
    PrepararControl();

    for (TAdvStringGrid* sg : {sgCondFunc, sgGeometria, sgTransmisionCalor, sgModeloVehiculo, sgPerdidas,
                               sgCompInicial, sgSistemaInyeccion, sgPulsos, sgVariablesControladas})
        ComprometerAlAceptar(sg);
    // Leaving a cell in these three grids reruns the whole set of rules. Repeating them does no
    // harm: a value that ReglaTipoMotor has set to 0 does not raise its message again.
    for (TAdvStringGrid* sg : {sgCondFunc, sgModeloVehiculo, sgVariablesControladas})
        sg->OnExitCell = [this](TAdvStringGrid*) { sgCondFuncExitCell(); };
    // The geometry's values affect the valid rows but not the visible pages, so the shorter rule
    // is enough.
    sgGeometria->OnExitCell = [this](TAdvStringGrid*) { AplicarFilasLimitadas(); };
    PageControl1->OnChange = [this] { PageControl1Change(); };

    // The handlers are attached after the grids are filled, so the rules run once by hand here. A
    // stored value that the motor type excludes brings up its message at this point, before the
    // window is shown.
    sgCondFuncExitCell();
    PageControl1->SetActivePage(tsCondFuncionamiento);
    MostrarControladoresPulso(sgPulsos->Row());
    Disponer(PageControl1);
}

TfrmDefinirDatosMotor4T::~TfrmDefinirDatosMotor4T() = default;

void TfrmDefinirDatosMotor4T::CrearPaginas()
{
    PageControl1 = new TPageControl;
    PageControl1->setUsesScrollButtons(true);
    tsCondFuncionamiento = PaginaRejilla(sgCondFunc);
    tsTransmisionCalor = PaginaRejilla(sgTransmisionCalor);
    tsGeometria = PaginaRejilla(sgGeometria);
    tsPerdidas = PaginaRejilla(sgPerdidas);
    tsModeloVehiculo = PaginaRejilla(sgModeloVehiculo);
    tsCompInicial = PaginaRejilla(sgCompInicial);
    tsSistemaInyeccion = PaginaRejilla(sgSistemaInyeccion);
    // This page starts empty, unlike its neighbours, which PaginaRejilla creates with their grid.
    tsPulsosInyeccion = new QWidget;
    tsControl = PaginaRejilla(sgVariablesControladas);
    const std::pair<QWidget*, int> paginas[] = {
        {tsCondFuncionamiento, 1501}, {tsTransmisionCalor, 1502}, {tsGeometria, 1503},
        {tsPerdidas, 1505},           {tsModeloVehiculo, 1655},   {tsCompInicial, 19024},
        {tsSistemaInyeccion, 1506},   {tsPulsosInyeccion, 19149}, {tsControl, 19154},
    };
    for (const auto& [pagina, titulo] : paginas)
        PageControl1->addTab(pagina, ToQ(LoadStr(titulo)));
}

void TfrmDefinirDatosMotor4T::PrepararCondFunc()
{
    // The heading row is not a data row, hence the subtraction.
    PrepararRejillaPropiedades(*sgCondFunc, FilaCondFunc::Filas - 1, kAnchoValorCondFunc);
    sgCondFunc->SetWithMemo(true);
    FijarAltoConDesplazamiento(*sgCondFunc, kAltoRejillaPagina);
    const stFilasLimitadas limites = motor_->FilasLimitadas();
    // The grid is bound in three stretches: rows 1 to 15 here, row 16 by PrepararListaTubos, and
    // the combustion rows from ModeloCombustion on.
    EnlazarFilas<M>(sgCondFunc, *datos_, {}, FilasCondFunc(), 1, limites);
    PrepararListaTubos();
    EnlazarFilas<M>(sgCondFunc, *datos_, {}, FilasCombustion(), FilaCondFunc::ModeloCombustion, limites);
    sgCondFunc->SetRow(5);
}

// "Not defined ", then the desk's pipes by number (panel order among equal numbers); the
// engine's duct is chosen when one of them is it.
void TfrmDefinirDatosMotor4T::PrepararListaTubos()
{
    const int fila = FilaCondFunc::TuboRendVolumetrico;
    EtiquetarFila(sgCondFunc, fila, 1518);
    // Entry 0 stands for no duct; IndiceTuboRendVolumetrico is the variable bound to the choice,
    // which EscribirDatos turns back into a pipe identifier.
    sgCondFunc->AddCombo(1, fila, &IndiceTuboRendVolumetrico, 0, LoadStr(1530), {LoadStr(6115)});
    tubos_.clear();
    for (TObjeto* o : motor_->Desk->Objetos())
        if (auto* tubo = dynamic_cast<TTubo*>(o))
            tubos_.push_back(tubo);
    // This order has to stay unchanged while the dialog is open, because EscribirDatos finds the
    // pipe by its position in tubos_.
    std::stable_sort(tubos_.begin(), tubos_.end(), [](const TTubo* a, const TTubo* b) { return a->NumId < b->NumId; });

    QComboBox* lista = sgCondFunc->GetCombo(1, fila);
    QStringList numeros;
    numeros.reserve(static_cast<qsizetype>(tubos_.size()));
    int elegido = 0;
    for (std::size_t i = 0; i < tubos_.size(); ++i) {
        numeros.append(QString::number(tubos_[i]->NumId));
        // An identifier of 0 means no duct and is not searched for. The first match wins, and the
        // added 1 skips the "not defined" entry: a match at i = 2 selects entry 3.
        if (elegido == 0 && datos_->IdTuboRendVolumetrico != 0 && tubos_[i]->IdTubo == datos_->IdTuboRendVolumetrico)
            elegido = static_cast<int>(i) + 1;
    }
    lista->addItems(numeros);
    if (elegido > 0) {
        lista->setCurrentIndex(elegido);
        // The cell's text is set along with the list's index so that the two agree.
        sgCondFunc->SetCells(1, fila, FromQ(lista->currentText()));
    }
}

// Motor type: a compression-ignited engine takes no fuel-to-air ratio, a spark-ignited one no
// injected fuel mass; a value found there is replaced by 0 with a word to the user. The fuel
// mass row follows the engine's limited rows (HabilitarFilasEnUso).
void TfrmDefinirDatosMotor4T::ReglaTipoMotor()
{
    const bool encendidoPorCompresion = sgCondFunc->ItemElegido(1, FilaCondFunc::TipoMotor) == 0;
    // For example, switching to compression ignition with a ratio of 0.8 in the grid shows message
    // 1643 and leaves "0" in that cell. An empty cell brings no message.
    const int anulada = encendidoPorCompresion ? FilaCondFunc::Dosado : FilaCondFunc::MasaCombustible;
    const int libre = encendidoPorCompresion ? FilaCondFunc::MasaCombustible : FilaCondFunc::Dosado;
    if (NumeroNoNulo(sgCondFunc->Cells(1, anulada))) {
        MessageBox(LoadStr(encendidoPorCompresion ? 1643 : 1642), LoadStr(309), MB_ICONINFORMATION | MB_TASKMODAL);
        sgCondFunc->SetCells(1, anulada, "0");
    }
    sgCondFunc->SetCellEnabled(1, FilaCondFunc::Dosado, libre == FilaCondFunc::Dosado);
}

// Applies the rules that depend on several choices at once, reading them from the lists on screen
// rather than from the stored data. It decides which rows can be edited and which of the vehicle,
// injection system and pulse pages are visible.
void TfrmDefinirDatosMotor4T::sgCondFuncExitCell()
{
    ReglaTipoMotor();
    const int condicion = sgCondFunc->ItemElegido(1, FilaCondFunc::Condicion);
    const bool act = sgCondFunc->ItemElegido(1, FilaCondFunc::ModeloCombustion) == 1;
    PageControl1->SetPaginaVisible(tsModeloVehiculo, condicion == 2);
    // The condition list has four entries, 0 to 3, so the row is closed for the first entry and
    // also when the index lies outside the list.
    sgCondFunc->SetCellEnabled(1, FilaCondFunc::CiclosSinInercia, condicion >= 1 && condicion <= 3);
    sgCondFunc->SetCellEnabled(1, FilaCondFunc::ConstanteMezcla, act);
    AplicarFilasLimitadas();
    // The second combustion model is the one that uses the mixing constant, the injection system
    // and the pulses, so the row and both pages open and close together.
    PageControl1->SetPaginaVisible(tsSistemaInyeccion, act);
    PageControl1->SetPaginaVisible(tsPulsosInyeccion, act);
}

// The rows the engine's choices put in use, and the geometry's rows that bound each other.
void TfrmDefinirDatosMotor4T::AplicarFilasLimitadas()
{
    HabilitarFilasEnUso({sgCondFunc, sgModeloVehiculo, sgTransmisionCalor, sgGeometria, sgSistemaInyeccion},
                        motor_->FilasLimitadas());
}

// Puts away the controls of the working-conditions grid when the user moves to another page.
void TfrmDefinirDatosMotor4T::PageControl1Change() { sgCondFunc->HideControls(); }

// Writes what the registered grids cannot reach by themselves: the working copy of the pulses, the
// check box and the chosen duct.
void TfrmDefinirDatosMotor4T::EscribirDatos()
{
    motor_->PulsosInyeccion = Pulsos;
    compInicial_->ImponerCompEnAE = cbImponerCompEnAE->isChecked() ? 1 : 0;
    const auto indice = static_cast<std::size_t>(IndiceTuboRendVolumetrico);
    // Undoes the offset of the list: entry 3 is tubos_[2]. Entry 0, or an index beyond the pipes,
    // stores 0 for no duct. The test for a positive index comes first, so a negative one converted
    // to an unsigned value is not used.
    datos_->IdTuboRendVolumetrico =
        IndiceTuboRendVolumetrico > 0 && indice <= tubos_.size() ? tubos_[indice - 1]->IdTubo : 0;
}

bool DefinirDatos(TMotor* motor, QWidget* padre)
{
    bool aceptado = false;
    // The addresses point inside the engine itself, so what the grids commit on OK lands directly
    // in its data.
    TfrmDefinirDatosMotor4T dialogo(motor, &motor->Datos, &motor->PerdidasVehiculo, &motor->CompInicial,
                                    &motor->SistemaInyeccion, &aceptado, padre);
    Ui().ShowModal(&dialogo);
    return aceptado;
}

// Gives a long grid a minimum height and a permanent scroll bar. Call it once, after the column
// widths are set: each call narrows column 0 again.
void FijarAltoConDesplazamiento(TAdvStringGrid& sg, int alto)
{
    sg.setMinimumHeight(alto);
    sg.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The label column gives up the width the bar takes: with a 17-pixel bar, a column of 200
    // becomes 183, and the value column keeps its size.
    sg.SetColWidth(0, sg.ColWidth(0) - sg.verticalScrollBar()->sizeHint().width());
}
