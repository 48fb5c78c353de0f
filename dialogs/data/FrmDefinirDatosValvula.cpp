/*
 * Builds the valve dialog: property grids for the general data, flow coefficients and lift, two
 * editable point tables with file reading and saving, a preview of the lift curve, and the
 * controller links. The tables work on copies held by the dialog, coefFlujo_ and levantamientos_,
 * which EscribirDatos puts back into the valve. Buttons act through the TTablaPuntos objects, and
 * lift changes also redraw the preview. When several valves are selected the point tables are
 * hidden and the property rows remain.
 */
#include "dialogs/data/FrmDefinirDatosValvula.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include "dialogs/data/FrmDatosUnion.h"
#include "dialogs/data/RejillaControladores.h"
#include "model/CurvaEnImagen.h"
#include "model/FicherosValvula.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {
using V = TValvula;

constexpr int kAnchoPagina = 400;
// These row numbers follow the order of FilasDatos, counted from 1: its third entry is the speed
// control choice, the fourth and fifth the two values that depend on it. Reordering that table
// means changing them too.
constexpr int kFilaControlVelocidad = 3;
constexpr int kFilaVelocidad = 4;
constexpr int kFilaRelacionVelocidad = 5;
constexpr int kAnchoPrevia = 193;
constexpr int kAltoPrevia = 189;

// Built on first use and shared by later dialogs; the entries find the field in whichever valve
// they are given.
const std::vector<stFilaDatos<V>>& FilasDatos()
{
    static const std::vector<stFilaDatos<V>> filas = {
        {3304, 3306, [](V& v) -> TPunteroDato { return &v.Datos.Diametro; }, "0.###", 1000.0L},
        {3305, 3307, [](V& v) -> TPunteroDato { return &v.Datos.AnguloApertura; }},
        {3327, 3330, [](V& v) -> TPunteroDato { return &v.Datos.ControlVelocidad; }, "", 1.0L, {3328, 3329}},
        {3331, 3332, [](V& v) -> TPunteroDato { return &v.Datos.Velocidad; }},
        {3333, 3334, [](V& v) -> TPunteroDato { return &v.Datos.RelacionVelocidad; }},
    };
    return filas;
}

const std::vector<stFilaDatos<V>>& FilasCoefFlujo()
{
    static const std::vector<stFilaDatos<V>> filas = {
        {3308, 3310, [](V& v) -> TPunteroDato { return &v.Datos.IntervaloLevantamiento; }, "0.#####"},
        {3309, 3311, [](V& v) -> TPunteroDato { return &v.Datos.DiametroReferencia; }, "0.###", 1000.0L},
    };
    return filas;
}

// The note number is 0 here: this row has no note, and its grid is prepared without the memo.
const std::vector<stFilaDatos<V>>& FilasLevantamiento()
{
    static const std::vector<stFilaDatos<V>> filas = {
        {3316, 0, [](V& v) -> TPunteroDato { return &v.Datos.PasoAngulo; }, "0.#####"},
    };
    return filas;
}

// When texto is given the icon argument is ignored, so the "+" and "-" buttons pass SP_CustomBase
// merely to fill the place.
QPushButton* Boton(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, const char* texto = nullptr)
{
    auto* b = new QPushButton(padre);
    b->setObjectName(nombre);
    if (texto)
        b->setText(texto);
    else
        b->setIcon(QApplication::style()->standardIcon(icono));
    b->setFixedSize(28, 28);
    // Without this, Qt could make the button the dialog's default, and Enter typed in the dialog
    // would press it.
    b->setAutoDefault(false);
    return b;
}

QVBoxLayout* Columna(std::initializer_list<QPushButton*> botones)
{
    auto* columna = new QVBoxLayout;
    for (QPushButton* b : botones)
        columna->addWidget(b);
    // The stretch takes the spare height, which keeps the buttons together at the top.
    columna->addStretch();
    return columna;
}

// Column 0 of a table takes the grid's client width less its value columns and the room of
// the vertical scroll bar that a long table shows.
void AnchoNumero(TAdvStringGrid& sg, int ancho)
{
    sg.setMinimumWidth(ancho);
    sg.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // For example, a width of 360 with a frame of 1, a scroll bar of 16 and three value columns of
    // 100 leaves 360 - 2 - 2 - 16 - 300 = 40 for column 0.
    int resto = ancho - 2 * sg.frameWidth() - 2 - sg.style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    for (int c = 1; c < sg.ColCount(); ++c)
        resto -= sg.ColWidth(c);
    // The floor of 20 keeps the number column visible, and its width positive, when the value
    // columns use up the room.
    sg.SetColWidth(0, std::max(resto, 20));
}
} // namespace

TfrmDefinirDatosValvula::TfrmDefinirDatosValvula(TValvula* valvula, bool* aceptado, const std::vector<TValvula*>& otras,
                                                 QWidget* parent)
    : TfrmDatosBase(aceptado, TVarianteAceptacion::B, parent), valvula_(valvula), coefFlujo_(valvula->CoefFlujo)
{
    // Each lift is wrapped in a one-field struct because the table's columns are described by
    // pointers to members, which a bare float cannot offer. EscribirDatos unwraps them again.
    for (float l : valvula->Levantamientos)
        levantamientos_.push_back({l});
    const bool hayOtras = !otras.empty();
    PonerTitulo(3300, valvula->NumId);
    PageControl1 = new TPageControl;

    sgDatos = new TAdvStringGrid;
    tsDatos = PaginaDatos(sgDatos, 5, true);
    // The cast holds because PaginaDatos gives each page a QVBoxLayout; the plain QLayout returned
    // by layout() has no addStretch. The other two grid pages get their stretch later, after their
    // group box, so that the box stays directly under the grid.
    static_cast<QVBoxLayout*>(tsDatos->layout())->addStretch();
    EnlazarFilas(sgDatos, *valvula, otras, FilasDatos());
    AjustarAltoRejilla(*sgDatos);
    FilaInicial(sgDatos, hayOtras);

    sgDatosCoefFlujo = new TAdvStringGrid;
    tsCoefFlujo = PaginaDatos(sgDatosCoefFlujo, 2, false);
    EnlazarFilas(sgDatosCoefFlujo, *valvula, otras, FilasCoefFlujo());
    AjustarAltoRejilla(*sgDatosCoefFlujo);
    FilaInicial(sgDatosCoefFlujo, hayOtras);
    // Needs tsCoefFlujo to exist, since it adds its group box to that page's layout, and it
    // creates the gbCoefFlujo that the next line shows or hides.
    CrearTablaCoefFlujo();
    // A point table belongs to one valve, so it is offered only when no others are selected.
    gbCoefFlujo->setVisible(!hayOtras);

    sgDatosLev = new TAdvStringGrid;
    tsLevantamiento = PaginaDatos(sgDatosLev, 1, false);
    EnlazarFilas(sgDatosLev, *valvula, otras, FilasLevantamiento());
    AjustarAltoRejilla(*sgDatosLev);
    CrearTablaLevantamientos();
    gbLevantamientos->setVisible(!hayOtras);

    sgVariablesControladas = new TAdvStringGrid;
    tsControl = new QWidget;
    PrepararRejillaControladores(*sgVariablesControladas, valvula->ObtenerControladores(), 3336,
                                 {TValvula::ObtenerNombreVariableControlada(TValvula::kVariableAngulo),
                                  TValvula::ObtenerNombreVariableControlada(TValvula::kVariableLevantamiento),
                                  TValvula::ObtenerNombreVariableControlada(TValvula::kVariableDuracion)},
                                 3339);
    auto* capasControl = new QVBoxLayout(tsControl);
    capasControl->addWidget(sgVariablesControladas->Contenedor());
    capasControl->addStretch();

    PageControl1->addTab(tsDatos, ToQ(LoadStr(3301)));
    PageControl1->addTab(tsCoefFlujo, ToQ(LoadStr(3302)));
    PageControl1->addTab(tsLevantamiento, ToQ(LoadStr(3303)));
    PageControl1->addTab(tsControl, ToQ(LoadStr(3335)));
    PageControl1->SetActivePage(tsDatos);

    sgDatos->OnExitCell = [this](TAdvStringGrid* sg) { sgDatosExitCell(sg); };
    // Called once by hand to set which speed rows are enabled at opening. It must follow
    // EnlazarFilas, as it reads the choice shown in the grid.
    sgDatosExitCell(sgDatos);

    // The point tables' grids are included as well as the property grids, so a cell still being
    // edited there is not left out of the commit.
    for (TAdvStringGrid* sg : {sgDatos, sgDatosCoefFlujo, sgDatosLev, sgCoefFlujo, sgLevantamientos,
                               sgVariablesControladas})
        ComprometerAlAceptar(sg);
    // A list of base pointers is needed, and the valves' own list has another element type, so
    // they are copied over one by one with the main valve first.
    std::vector<TObjeto*> editadas{valvula};
    editadas.insert(editadas.end(), otras.begin(), otras.end());
    VigilarElementos(std::move(editadas));
    Disponer(PageControl1);
}

TfrmDefinirDatosValvula::~TfrmDefinirDatosValvula() = default;

// A page with a property grid of the valve's rows at its top.
QWidget* TfrmDefinirDatosValvula::PaginaDatos(TAdvStringGrid* sg, int filas, bool conMemo)
{
    // The page gets no stretch here; callers add it once they have placed whatever goes below the
    // grid.
    auto* pagina = new QWidget;
    PrepararRejillaPropiedades(*sg, filas, 130, kAnchoPagina);
    sg->SetWithMemo(conMemo);
    auto* capas = new QVBoxLayout(pagina);
    capas->addWidget(sg->Contenedor());
    return pagina;
}

// Builds the flow coefficient group: the grid, its four buttons and the TTablaPuntos that joins
// the grid to coefFlujo_. The page must already exist, and the click handlers rely on the table
// created here.
void TfrmDefinirDatosValvula::CrearTablaCoefFlujo()
{
    gbCoefFlujo = new QGroupBox(ToQ(LoadStr(3302)));
    sgCoefFlujo = new TAdvStringGrid(gbCoefFlujo);
    sgCoefFlujo->setObjectName("sgCoefFlujo");
    cmdAddCoefFlujo = Boton(gbCoefFlujo, "cmdAddCoefFlujo", QStyle::SP_CustomBase, "+");
    cmdEliminar = Boton(gbCoefFlujo, "cmdEliminar", QStyle::SP_CustomBase, "-");
    cmdLeerFichero = Boton(gbCoefFlujo, "cmdLeerFichero", QStyle::SP_DialogOpenButton);
    cmdSalvarFichero = Boton(gbCoefFlujo, "cmdSalvarFichero", QStyle::SP_DialogSaveButton);
    using C = stCoefFlujoValvula;
    // The valve supplies the limits, and RangoDe picks the one for a column by its label's message
    // number. The third column is given no range.
    const stFilasLimitadas limites = valvula_->FilasLimitadas();
    tablaCoefFlujo_ = std::make_unique<TTablaPuntos>(
        sgCoefFlujo, coefFlujo_, 3312,
        std::vector<stColumnaPunto<C>>{
            {3313, &C::CoefFlujoSalida, "0.#####", 1.0L, "", 100, RangoDe(limites, 3313)},
            {3314, &C::CoefFlujoEntrada, "0.#####", 1.0L, "", 100, RangoDe(limites, 3314)},
            {3315, &C::CoefTorbellino, "0.#####", 1.0L, "", 100}},
        C{0, 0, 0});
    tablaCoefFlujo_->Vincular(sgCoefFlujo, cmdEliminar);
    tablaCoefFlujo_->Construir();
    // Comes after the table is built, because it subtracts the widths of the columns then in
    // place. The grid takes 360 of the page's 400, leaving room for the buttons, which are 28
    // wide.
    AnchoNumero(*sgCoefFlujo, kAnchoPagina - 40);

    auto* capas = new QHBoxLayout(gbCoefFlujo);
    capas->addWidget(sgCoefFlujo->Contenedor(), 0, Qt::AlignTop);
    capas->addLayout(Columna({cmdAddCoefFlujo, cmdEliminar, cmdLeerFichero, cmdSalvarFichero}));
    tsCoefFlujo->layout()->addWidget(gbCoefFlujo);
    static_cast<QVBoxLayout*>(tsCoefFlujo->layout())->addStretch();

    connect(cmdAddCoefFlujo, &QPushButton::clicked, this, &TfrmDefinirDatosValvula::cmdAddCoefFlujoClick);
    connect(cmdEliminar, &QPushButton::clicked, this, &TfrmDefinirDatosValvula::cmdEliminarClick);
    connect(cmdLeerFichero, &QPushButton::clicked, this, &TfrmDefinirDatosValvula::cmdLeerFicheroClick);
    connect(cmdSalvarFichero, &QPushButton::clicked, this, &TfrmDefinirDatosValvula::cmdSalvarFicheroClick);
}

// Follows the same steps as CrearTablaCoefFlujo with a single value column, and adds the preview
// label between the grid and the buttons.
void TfrmDefinirDatosValvula::CrearTablaLevantamientos()
{
    gbLevantamientos = new QGroupBox(ToQ(LoadStr(3303)));
    sgLevantamientos = new TAdvStringGrid(gbLevantamientos);
    sgLevantamientos->setObjectName("sgLevantamientos");
    imgLevantamiento = new QLabel(gbLevantamientos);
    imgLevantamiento->setObjectName("imgLevantamiento");
    // The same size as the image drawn by DibujarLevantamiento, so the curve fits without scaling.
    imgLevantamiento->setFixedSize(kAnchoPrevia, kAltoPrevia);
    cmdAddLevantamiento = Boton(gbLevantamientos, "cmdAddLevantamiento", QStyle::SP_CustomBase, "+");
    cmdEliminarLevantamiento = Boton(gbLevantamientos, "cmdEliminarLevantamiento", QStyle::SP_CustomBase, "-");
    cmdLeerFicheroLevantamiento = Boton(gbLevantamientos, "cmdLeerFicheroLevantamiento", QStyle::SP_DialogOpenButton);
    cmdSalvarFicheroLevantamiento =
        Boton(gbLevantamientos, "cmdSalvarFicheroLevantamiento", QStyle::SP_DialogSaveButton);
    using L = stLevantamientoValvula;
    const stFilasLimitadas limites = valvula_->FilasLimitadas();
    tablaLevantamientos_ = std::make_unique<TTablaPuntos>(
        sgLevantamientos, levantamientos_, 3312,
        std::vector<stColumnaPunto<L>>{{3317, &L::Levantamiento, "0.#####", 1.0L, "", 95, RangoDe(limites, 3317)}},
        L{0});
    tablaLevantamientos_->Vincular(sgLevantamientos, cmdEliminarLevantamiento);
    tablaLevantamientos_->Construir();
    AnchoNumero(*sgLevantamientos, 165);
    // The grid keeps the preview's height however many lifts there are; longer tables scroll,
    // which is why AnchoNumero sets aside room for the scroll bar.
    sgLevantamientos->setFixedHeight(kAltoPrevia);
    sgLevantamientos->OnExitCell = [this](TAdvStringGrid* sg) { sgLevantamientosExitCell(sg); };

    auto* capas = new QHBoxLayout(gbLevantamientos);
    capas->addWidget(sgLevantamientos->Contenedor(), 0, Qt::AlignTop);
    capas->addWidget(imgLevantamiento, 0, Qt::AlignTop);
    capas->addLayout(Columna({cmdAddLevantamiento, cmdEliminarLevantamiento, cmdLeerFicheroLevantamiento,
                              cmdSalvarFicheroLevantamiento}));
    tsLevantamiento->layout()->addWidget(gbLevantamientos);
    static_cast<QVBoxLayout*>(tsLevantamiento->layout())->addStretch();
    // The first drawing waits until here because it reads the cells of the built table and writes
    // to the label.
    DibujarLevantamiento();

    connect(cmdAddLevantamiento, &QPushButton::clicked, this, &TfrmDefinirDatosValvula::cmdAddLevantamientoClick);
    connect(cmdEliminarLevantamiento, &QPushButton::clicked, this,
            &TfrmDefinirDatosValvula::cmdEliminarLevantamientoClick);
    connect(cmdLeerFicheroLevantamiento, &QPushButton::clicked, this,
            &TfrmDefinirDatosValvula::cmdLeerFicheroLevantamientoClick);
    connect(cmdSalvarFicheroLevantamiento, &QPushButton::clicked, this,
            &TfrmDefinirDatosValvula::cmdSalvarFicheroLevantamientoClick);
}

void TfrmDefinirDatosValvula::sgDatosExitCell(TAdvStringGrid* sg)
{
    // Choice 0 enables the speed row alone and choice 1 the ratio row alone. With any other index
    // both rows are disabled.
    const int control = sg->ItemElegido(1, kFilaControlVelocidad);
    sg->SetCellEnabled(1, kFilaVelocidad, control == 0);
    sg->SetCellEnabled(1, kFilaRelacionVelocidad, control == 1);
}

// Tables ----------------------------------------------------------------------------------

std::string TfrmDefinirDatosValvula::ElegirFichero(bool abrir, int titulo, const char* extension, int filtro)
{
    // Returns an empty string when the user cancels, and callers take that as a request to do
    // nothing.
    FileDialogRequest peticion;
    peticion.title = LoadStr(titulo);
    peticion.defaultExtension = extension;
    peticion.filter = LoadStr(filtro);
    if (abrir) {
        std::vector<std::string> ficheros;
        // The open dialog answers with a list, of which the first name is used; an accepted but
        // empty list counts as cancelled.
        return OpenFileDialog(peticion, ficheros) && !ficheros.empty() ? ficheros.front() : std::string();
    }
    std::string fichero;
    return SaveFileDialog(peticion, fichero) ? fichero : std::string();
}

// Replaces all the rows of a table. The order matters: assigning the vector releases its old
// storage, so the grid is cut loose from those rows first and joined to the new ones afterwards by
// Reconstruir.
template <class Fila>
void TfrmDefinirDatosValvula::Sustituir(TTablaPuntos& tabla, std::vector<Fila>& destino, std::vector<Fila> filas)
{
    tabla.Desenlazar();
    destino = std::move(filas);
    tabla.Reconstruir();
}

void TfrmDefinirDatosValvula::cmdAddCoefFlujoClick() { tablaCoefFlujo_->Agregar(); }

void TfrmDefinirDatosValvula::cmdEliminarClick() { tablaCoefFlujo_->Eliminar(); }

void TfrmDefinirDatosValvula::cmdLeerFicheroClick()
{
    const std::string fichero = ElegirFichero(true, 3318, "FLU", 3319);
    // The file is read into a local vector, so a cancelled dialog or a failed read leaves the
    // table and its rows as they were.
    std::vector<stCoefFlujoValvula> filas;
    if (fichero.empty() || !LeerFicheroCoefFlujo(fichero, filas))
        return;
    Sustituir(*tablaCoefFlujo_, coefFlujo_, std::move(filas));
    // Makes the last row current after the load.
    sgCoefFlujo->SetRow(sgCoefFlujo->RowCount() - 1);
}

void TfrmDefinirDatosValvula::cmdSalvarFicheroClick()
{
    const std::string fichero = ElegirFichero(false, 3320, "FLU", 3319);
    if (fichero.empty())
        return;
    // Brings the edits still in the grid into coefFlujo_ before it is written. The file takes the
    // dialog's copy, so it can hold values that the valve does not have yet.
    tablaCoefFlujo_->Confirmar();
    EscribirFicheroCoefFlujo(fichero, coefFlujo_);
}

void TfrmDefinirDatosValvula::cmdAddLevantamientoClick()
{
    tablaLevantamientos_->Agregar();
    // An added row is one more point on the curve, so the preview is drawn again.
    DibujarLevantamiento();
}

void TfrmDefinirDatosValvula::cmdEliminarLevantamientoClick()
{
    // Redraws only if a row was really removed, which Eliminar reports.
    if (tablaLevantamientos_->Eliminar())
        DibujarLevantamiento();
}

void TfrmDefinirDatosValvula::cmdLeerFicheroLevantamientoClick()
{
    const std::string fichero = ElegirFichero(true, 3321, "LEV", 3322);
    std::vector<float> valores;
    if (fichero.empty() || !LeerFicheroLevantamientos(fichero, valores))
        return;
    // The file routine deals in plain floats; they are wrapped into table rows here, and
    // cmdSalvarFicheroLevantamientoClick does the opposite.
    std::vector<stLevantamientoValvula> filas;
    filas.reserve(valores.size());
    for (float v : valores)
        filas.push_back({v});
    Sustituir(*tablaLevantamientos_, levantamientos_, std::move(filas));
    DibujarLevantamiento();
}

void TfrmDefinirDatosValvula::cmdSalvarFicheroLevantamientoClick()
{
    const std::string fichero = ElegirFichero(false, 3323, "LEV", 3322);
    if (fichero.empty())
        return;
    // As with the coefficients, pending edits must reach levantamientos_ before the values are
    // gathered from it.
    tablaLevantamientos_->Confirmar();
    std::vector<float> valores;
    valores.reserve(levantamientos_.size());
    for (const stLevantamientoValvula& l : levantamientos_)
        valores.push_back(l.Levantamiento);
    EscribirFicheroLevantamientos(fichero, valores);
}

void TfrmDefinirDatosValvula::sgLevantamientosExitCell(TAdvStringGrid*) { DibujarLevantamiento(); }

// Draws the curve from the text in the grid and not from levantamientos_, so it follows what is
// shown there. Each row gives one point, with its row number as x.
void TfrmDefinirDatosValvula::DibujarLevantamiento()
{
    std::vector<float> x;
    std::vector<float> y;
    for (int fila = 1; fila < sgLevantamientos->RowCount(); ++fila) {
        long double valor = 0;
        // Text that is not a number counts as 0 and is not skipped, so later points keep their
        // place: cells "1", "" and "2.5" give (1, 1), (2, 0) and (3, 2.5).
        if (!TryStrToFloat(sgLevantamientos->Cells(1, fila), valor))
            valor = 0;
        x.push_back(float(fila));
        y.push_back(float(valor));
    }
    imagen_ = QImage(kAnchoPrevia, kAltoPrevia, QImage::Format_RGB32);
    DibujarCurvaEnImagen(imagen_, x, y, 1.0f, 1.0f, LoadStr(3324), LoadStr(3325), false, true);
    imgLevantamiento->setPixmap(QPixmap::fromImage(imagen_));
}

void TfrmDefinirDatosValvula::EscribirDatos()
{
    // Only the point tables are written here, and only to the main valve; the others selected keep
    // their own points.
    valvula_->CoefFlujo = coefFlujo_;
    // The valve's list is emptied first, since the loop appends; otherwise the edited lifts would
    // follow the old ones.
    valvula_->Levantamientos.clear();
    for (const stLevantamientoValvula& l : levantamientos_)
        valvula_->Levantamientos.push_back(l.Levantamiento);
}

bool DefinirDatos(TValvula* valvula, const std::vector<TValvula*>& otras, QWidget* padre)
{
    // The shared template needs just the dialog's type; the valve, the others and the parent
    // window are passed on as they came.
    return AbrirDialogoUnion<TfrmDefinirDatosValvula>(valvula, otras, padre);
}
