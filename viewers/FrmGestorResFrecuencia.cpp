/*
 * Turns columns of a results table into spectra and acoustic results, and sends their curves to
 * graph windows. The user says which columns are the angle, the incident wave and the response
 * wave; a calculation checks these choices and the typed parameters, runs under an hourglass, and
 * ends as a list row that owns it. The context menus work on the selected rows: plot, inspect,
 * colour or delete. The table, the parameters and the X axis mode are shared by these steps. The
 * controls must exist before the menus, which attach themselves to the two lists, and both before
 * the file is read.
 */
#include "viewers/FrmGestorResFrecuencia.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <memory>

#include "model/Curva.h"
#include "model/RangoValido.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "platform/WindowTitle.h"
#include "viewers/CalculadorEspectro.h"
#include "viewers/CalculadorResAcustica.h"
#include "viewers/ColocacionVisor.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/FrmRuidoModeloMonopolar.h"
#include "model/MensajeFichero.h"
#include "viewers/RejillaParametros.h"
#include "widgets/AdvStringGrid.h"

using platform::LoadStr;
using platform::ToQ;
using platform::Ui;

namespace {

// A header word longer than this refuses the file.
constexpr std::size_t kLargoMaximoNombre = 199;
// Lower bound of the window's width; the parameter grid takes 16 less, 309.
constexpr int kAnchoCliente = 325;

// A list row owns the calculation it shows: removing the row destroys it.
template <class T>
class TFilaCalculo : public QTreeWidgetItem {
public:
    // The calculation must not be null, as its name is read at once. The text is set just this
    // once, so a later change of the name would not show in the list.
    explicit TFilaCalculo(std::unique_ptr<T> objeto) : Objeto(std::move(objeto))
    {
        setText(0, ToQ(Objeto->Nombre));
    }
    std::unique_ptr<T> Objeto;
};

// The cast is unchecked, so T must be the type with which the rows of that list were made. A row
// number outside the list gives a null item and so nullptr.
template <class T>
T* ObjetoDeFila(QTreeWidget* lista, int fila)
{
    auto* item = static_cast<TFilaCalculo<T>*>(lista->topLevelItem(fila));
    return item ? item->Objeto.get() : nullptr;
}

// The hourglass while it lives.
class TCursorReloj {
public:
    // Qt stacks the override cursors, so each one set here must be taken off exactly once. The
    // destructor does so also when a calculation throws, and before the catch block shows its box.
    TCursorReloj() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorReloj() { QApplication::restoreOverrideCursor(); }
    // A copy would restore the cursor a second time and take off one that somebody else had set.
    TCursorReloj(const TCursorReloj&) = delete;
    TCursorReloj& operator=(const TCursorReloj&) = delete;
};

// Both arguments are message numbers, not texts; the box is modal to the whole application.
void CajaError(int texto, int titulo)
{
    Ui().MessageBox(LoadStr(texto), LoadStr(titulo), platform::MB_ICONERROR | platform::MB_TASKMODAL);
}

QTreeWidget* Lista(QWidget* padre, const char* nombre)
{
    auto* l = new QTreeWidget(padre);
    l->setObjectName(nombre);
    l->setColumnCount(1);
    l->setColumnWidth(0, 350);
    l->setHeaderHidden(true);
    l->setRootIsDecorated(false);
    // Several rows can be selected together, and the plot, colour and delete commands then work on
    // all of them.
    l->setSelectionMode(QAbstractItemView::ExtendedSelection);
    l->setSelectionBehavior(QAbstractItemView::SelectRows);
    l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With this policy the list emits customContextMenuRequested, the signal to which CrearMenus
    // ties the popup menus.
    l->setContextMenuPolicy(Qt::CustomContextMenu);
    return l;
}

// The menu owns the action it returns; the members that keep the pointer must not delete it.
QAction* Entrada(QMenu* menu, const char* nombre, const std::string& texto)
{
    QAction* a = menu->addAction(ToQ(texto));
    a->setObjectName(nombre);
    return a;
}

// The vector of a spectrum a plot mode shows.
std::vector<float> ValoresEspectro(const TCalculadorEspectro& e, int modo)
{
    // The mode numbers are positions in kMensajesModo, so a change of order here has to be made
    // there and in the menu arrays too. Anything outside 0 to 3 gives the imaginary part.
    switch (modo) {
    case 0:
        return e.ObtenerNivel();
    case 1:
        return e.ObtenerModulo();
    case 2:
        return e.ObtenerArgumento();
    case 3:
        return e.ObtenerParteReal();
    default:
        return e.ObtenerParteImaginaria();
    }
}

// Modes 1 to 4 mean the same as in ValoresEspectro, so the two share their captions; only mode 0
// differs and gives the TL.
std::vector<float> ValoresResAcustica(const TCalculadorResAcustica& r, int modo)
{
    switch (modo) {
    case 0:
        return r.ObtenerTL();
    case 1:
        return r.ObtenerModulo();
    case 2:
        return r.ObtenerArgumento();
    case 3:
        return r.ObtenerParteReal();
    default:
        return r.ObtenerParteImaginaria();
    }
}

// Entry 0 carries no result and is never plotted.
std::vector<float> SinPrimera(std::vector<float> v)
{
    // Erasing from an empty vector is undefined, hence the test. X and Y both pass through here,
    // so the points stay paired: X {0, 10, 20} with Y {5, 6, 7} becomes {10, 20} with {6, 7}.
    if (!v.empty())
        v.erase(v.begin());
    return v;
}

// Captions by mode, in the order of the cases in ValoresEspectro.
constexpr int kMensajesModo[5] = {11003, 11004, 11005, 11006, 11007};

} // namespace

TfrmGestorResFrecuencia::TfrmGestorResFrecuencia(const std::string& fichero, QMdiArea* area, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      area_(area)
{
    setObjectName("frmGestorResFrecuencia");
    // Closing the window deletes it, along with its lists and the calculations in their rows, so
    // it must be created with new.
    setAttribute(Qt::WA_DeleteOnClose);
    CrearControles();
    CrearMenus();
    ColocarJuntoAActiva(this);
    // Shown and painted at once, without waiting for the event loop, so that the window is already
    // drawn while the file is being read. If the file is refused, the window stays open with empty
    // choices.
    show();
    repaint();
    LeerFicheroResultados(fichero);
}

TfrmGestorResFrecuencia::~TfrmGestorResFrecuencia() = default;

void TfrmGestorResFrecuencia::CrearControles()
{
    setWindowTitle(ToQ(LoadStr(11000)));
    sgDatos = new TAdvStringGrid(this);
    sgDatos->setObjectName("sgDatos");
    // The rows are bound to the member fields by address, and their order must agree with the
    // kFila constants used below and in TomarFrecuenciaCorregida. The two diameters carry a factor
    // of 1000 between field and cell; the other quantities carry 1.
    PrepararRejillaParametros(*sgDatos, kAnchoCliente - 16,
                              {{11011, &regimen_, "0.#", 1.0L, ""},
                               {11012, &temperatura_, "0.##", 1.0L, ""},
                               {11013, &diametroEntrada_, "0.###", 1000.0L, ""},
                               {11014, &diametroSalida_, "0.###", 1000.0L, ""},
                               {11043, &frecuenciaMaxima_, "0.###", 1.0L, ""}});
    // What each quantity cannot be is refused where it is typed, with the range it must lie in: an
    // engine speed, a diameter or a frequency at or below 0, and a temperature at or below
    // absolute zero (the spectra take the speed of sound from it).
    sgDatos->AsignarRango(1, kFilaRegimen, magnitud::kRegimenMotor);
    sgDatos->AsignarRango(1, kFilaTemperatura, magnitud::kTemperaturaC);
    sgDatos->AsignarRango(1, kFilaDiametroEntrada, magnitud::kDiametro);
    sgDatos->AsignarRango(1, kFilaDiametroSalida, magnitud::kDiametro);
    sgDatos->AsignarRango(1, kFilaFrecuenciaMaxima, magnitud::kPositiva);
    sgDatos->OnExitCell = [this](TAdvStringGrid*) { sgDatosExitCell(); };

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName("GroupBox1");
    lblAngulo = new QLabel(ToQ(LoadStr(11001)), GroupBox1);
    lblOndaIncidente = new QLabel(ToQ(LoadStr(11008)), GroupBox1);
    lblOndaRespuesta = new QLabel(ToQ(LoadStr(11009)), GroupBox1);
    // The three lists share one handler because the state of each button depends on more than one
    // of them.
    auto lista = [this](const char* nombre) {
        auto* c = new QComboBox(GroupBox1);
        c->setObjectName(nombre);
        // Only a change, by the user or the program, outside the filling runs the event.
        connect(c, &QComboBox::currentIndexChanged, this, [this] { cmbAnguloChange(); });
        return c;
    };
    cmbAngulo = lista("cmbAngulo");
    cmbOndaIncidente = lista("cmbOndaIncidente");
    cmbOndaRespuesta = lista("cmbOndaRespuesta");
    auto boton = [this](const char* nombre, int mensaje) {
        auto* b = new QPushButton(ToQ(LoadStr(mensaje)), GroupBox1);
        b->setObjectName(nombre);
        // Nothing is chosen at the start, so the buttons stay disabled until cmbAnguloChange finds
        // the choices they need.
        b->setEnabled(false);
        return b;
    };
    cmdCalcularOndaIncidente = boton("cmdCalcularOndaIncidente", 11028);
    cmdCalcularOndaRespuesta = boton("cmdCalcularOndaRespuesta", 11028);
    cmdCalcularResAcustica = boton("cmdCalcularResAcustica", 11029);
    connect(cmdCalcularOndaIncidente, &QPushButton::clicked, this,
            &TfrmGestorResFrecuencia::cmdCalcularOndaIncidenteClick);
    connect(cmdCalcularOndaRespuesta, &QPushButton::clicked, this,
            &TfrmGestorResFrecuencia::cmdCalcularOndaRespuestaClick);
    connect(cmdCalcularResAcustica, &QPushButton::clicked, this,
            &TfrmGestorResFrecuencia::cmdCalcularResAcusticaClick);
    auto* grupo = new QGridLayout(GroupBox1);
    grupo->addWidget(lblAngulo, 0, 0);
    grupo->addWidget(cmbAngulo, 0, 1);
    grupo->addWidget(lblOndaIncidente, 1, 0);
    grupo->addWidget(cmbOndaIncidente, 1, 1);
    grupo->addWidget(cmdCalcularOndaIncidente, 2, 1);
    grupo->addWidget(lblOndaRespuesta, 3, 0);
    grupo->addWidget(cmbOndaRespuesta, 3, 1);
    grupo->addWidget(cmdCalcularOndaRespuesta, 4, 1);
    grupo->addWidget(cmdCalcularResAcustica, 5, 0, 1, 2);

    lblCalculoEspectros = new QLabel(ToQ(LoadStr(11030)), this);
    lblCalculoResAcustica = new QLabel(ToQ(LoadStr(11031)), this);
    lvCalculoEspectro = Lista(this, "lvCalculoEspectro");
    lvCalculoResAcustica = Lista(this, "lvCalculoResAcustica");

    // The two lists have the stretch factors, so they share the extra height when the window
    // grows.
    auto* capas = new QVBoxLayout(this);
    capas->addWidget(sgDatos->Contenedor());
    capas->addWidget(GroupBox1);
    capas->addWidget(lblCalculoEspectros);
    capas->addWidget(lvCalculoEspectro, 1);
    capas->addWidget(lblCalculoResAcustica);
    capas->addWidget(lvCalculoResAcustica, 1);
    // The form's client width, or wider when the title would be cut.
    resize(std::max(kAnchoCliente, platform::WholeTitleWidth(*this)), 494);
}

void TfrmGestorResFrecuencia::CrearMenus()
{
    mnuCalculoEspectro = new QMenu(this);
    mnuCalculoEspectro->setObjectName("mnuCalculoEspectro");
    QMenu* m = mnuCalculoEspectro;
    // The arrays pair each mode with the member that keeps its action and with its object name, so
    // the three must stay in the same order.
    QAction** ver[5] = {&mnuVerAmplitud, &mnuVerModulo, &mnuVerArgumento, &mnuVerParteReal, &mnuVerParteImaginaria};
    const char* nombres[5] = {"mnuVerAmplitud", "mnuVerModulo", "mnuVerArgumento", "mnuVerParteReal",
                              "mnuVerParteImaginaria"};
    for (int modo = 0; modo < 5; ++modo) {
        const std::string texto = LoadStr(kMensajesModo[modo]);
        *ver[modo] = Entrada(m, nombres[modo], texto + "...");
        // Text and mode are captured by value because the action fires long after this loop has
        // ended. The captured text lacks the dots of the menu entry, since it becomes the start of
        // the curve's name.
        connect(*ver[modo], &QAction::triggered, this, [this, texto, modo] { MostrarEspectros(texto, modo); });
    }
    m->addSeparator();
    mnuCalcularEstimacionRuido = m->addMenu(ToQ(LoadStr(11040)));
    mnuCalcularEstimacionRuido->setObjectName("mnuCalcularEstimacionRuido");
    mnuModeloMonopolar = Entrada(mnuCalcularEstimacionRuido, "mnuModeloMonopolar", LoadStr(11041));
    connect(mnuModeloMonopolar, &QAction::triggered, this, &TfrmGestorResFrecuencia::mnuModeloMonopolarClick);
    m->addSeparator();
    mnuEjeXFrec = Entrada(m, "mnuEjeXFrec", LoadStr(11036));
    mnuEjeXFrecAdim = Entrada(m, "mnuEjeXFrecAdim", LoadStr(11037));
    m->addSeparator();
    mnuPropiedades = Entrada(m, "mnuPropiedades", LoadStr(11032) + "...");
    mnuDefinirColorEspectro = Entrada(m, "mnuDefinirColorEspectro", LoadStr(11038) + "...");
    mnuEliminarEspectro = Entrada(m, "mnuEliminarEspectro", LoadStr(10202));
    connect(mnuPropiedades, &QAction::triggered, this, &TfrmGestorResFrecuencia::mnuPropiedadesClick);
    connect(mnuDefinirColorEspectro, &QAction::triggered, this,
            &TfrmGestorResFrecuencia::mnuDefinirColorEspectroClick);
    connect(mnuEliminarEspectro, &QAction::triggered, this, &TfrmGestorResFrecuencia::mnuEliminarEspectroClick);

    mnuCalculoResAcustica = new QMenu(this);
    mnuCalculoResAcustica->setObjectName("mnuCalculoResAcustica");
    m = mnuCalculoResAcustica;
    mnuVerTL = Entrada(m, "mnuVerTL", LoadStr(11025) + "...");
    const std::string tl = LoadStr(11025);
    // Mode 0 makes ValoresResAcustica return the TL.
    connect(mnuVerTL, &QAction::triggered, this, [this, tl] { MostrarResAcustica(tl, 0); });
    QAction** coef[4] = {&mnuVerModuloCoefRespuesta, &mnuVerArgumentoCoefRespuesta, &mnuVerParteRealCoefRespuesta,
                         &mnuVerParteImagCoefRespuesta};
    const char* nombresCoef[4] = {"mnuVerModuloCoefRespuesta", "mnuVerArgumentoCoefRespuesta",
                                  "mnuVerParteRealCoefRespuesta", "mnuVerParteImagCoefRespuesta"};
    // Starts at 1 because mode 0 has just been given its own entry; the arrays therefore run one
    // behind, mode 1 using position 0.
    for (int modo = 1; modo < 5; ++modo) {
        const std::string texto = LoadStr(kMensajesModo[modo]);
        *coef[modo - 1] = Entrada(m, nombresCoef[modo - 1], texto + " " + LoadStr(11024) + "...");
        connect(*coef[modo - 1], &QAction::triggered, this, [this, texto, modo] { MostrarResAcustica(texto, modo); });
    }
    const char* incidentes[5] = {"mnuVerAmplitudIncidente", "mnuVerModuloIncidente", "mnuVerArgumentoIncidente",
                                 "mnuVerParteRealIncidente", "mnuVerParteImaginariaIncidente"};
    const char* respuestas[5] = {"mnuVerAmplitudRespuesta", "mnuVerModuloRespuesta", "mnuVerArgumentoRespuesta",
                                 "mnuVerParteRealRespuesta", "mnuVerParteImaginariaRespuesta"};
    // Ten entries, five modes for each wave: cual 0 is the incident wave and 1 the response, the
    // same numbers that MostrarEspectrosResAcustica expects.
    for (int cual = 0; cual < 2; ++cual) {
        m->addSeparator();
        for (int modo = 0; modo < 5; ++modo) {
            const std::string texto = LoadStr(kMensajesModo[modo]);
            QAction* a = Entrada(m, cual == 0 ? incidentes[modo] : respuestas[modo],
                                 texto + " " + LoadStr(cual == 0 ? 11008 : 11009) + "...");
            (cual == 0 ? mnuVerIncidente : mnuVerRespuesta)[modo] = a;
            connect(a, &QAction::triggered, this,
                    [this, texto, cual, modo] { MostrarEspectrosResAcustica(texto, cual, modo); });
        }
    }
    m->addSeparator();
    mnuEjeXFrec2 = Entrada(m, "mnuEjeXFrec2", LoadStr(11036));
    mnuEjeXFrecAdim2 = Entrada(m, "mnuEjeXFrecAdim2", LoadStr(11037));
    m->addSeparator();
    mnuPropiedades2 = Entrada(m, "mnuPropiedades2", LoadStr(11032) + "...");
    mnuDefinirColorResAcustica = Entrada(m, "mnuDefinirColorResAcustica", LoadStr(11038) + "...");
    mnuEliminarResAcustica = Entrada(m, "mnuEliminarResAcustica", LoadStr(10202));
    connect(mnuPropiedades2, &QAction::triggered, this, &TfrmGestorResFrecuencia::mnuPropiedades2Click);
    connect(mnuDefinirColorResAcustica, &QAction::triggered, this,
            &TfrmGestorResFrecuencia::mnuDefinirColorResAcusticaClick);
    connect(mnuEliminarResAcustica, &QAction::triggered, this,
            &TfrmGestorResFrecuencia::mnuEliminarResAcusticaClick);

    // Triggering a checkable action flips its mark, so the mark is not the state: modoEjeX_ is,
    // and the popup handlers set the marks from it each time. That also keeps the two menus in
    // agreement.
    for (QAction* a : {mnuEjeXFrec, mnuEjeXFrecAdim, mnuEjeXFrec2, mnuEjeXFrecAdim2})
        a->setCheckable(true);
    for (QAction* a : {mnuEjeXFrec, mnuEjeXFrec2})
        connect(a, &QAction::triggered, this, &TfrmGestorResFrecuencia::mnuEjeXFrecClick);
    for (QAction* a : {mnuEjeXFrecAdim, mnuEjeXFrecAdim2})
        connect(a, &QAction::triggered, this, &TfrmGestorResFrecuencia::mnuEjeXFrecAdimClick);

    // Del removes the selected rows of the list that has the focus.
    for (auto [lista, borrar] : {std::pair{lvCalculoEspectro, mnuEliminarEspectro},
                                 std::pair{lvCalculoResAcustica, mnuEliminarResAcustica}}) {
        // Both actions use the same key. The context confines each to its own list, to which it
        // must be added for this to work; with a context of the whole window the key would be
        // ambiguous and neither would run.
        borrar->setShortcut(QKeySequence(Qt::Key_Delete));
        borrar->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        lista->addAction(borrar);
    }
    // The signal comes before the menu appears, so entries and marks are up to date with the
    // selection when it is seen.
    connect(mnuCalculoEspectro, &QMenu::aboutToShow, this, &TfrmGestorResFrecuencia::mnuCalculoEspectroPopup);
    connect(mnuCalculoResAcustica, &QMenu::aboutToShow, this, &TfrmGestorResFrecuencia::mnuCalculoResAcusticaPopup);
    // The position arrives in the coordinates of the list's viewport, not of the list itself, so
    // it is the viewport that maps it to the screen.
    connect(lvCalculoEspectro, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        Ui().PopupMenu(mnuCalculoEspectro, lvCalculoEspectro->viewport()->mapToGlobal(p));
    });
    connect(lvCalculoResAcustica, &QWidget::customContextMenuRequested, this, [this](const QPoint& p) {
        Ui().PopupMenu(mnuCalculoResAcustica, lvCalculoResAcustica->viewport()->mapToGlobal(p));
    });
}

void TfrmGestorResFrecuencia::LeerFicheroResultados(const std::string& fichero)
{
    // The old table goes first, so a failed reading cannot leave earlier results in use.
    tabla_ = stTablaResultados();
    ResultadoTabla r;
    {
        // The block ends the hourglass before any of the message boxes below opens.
        TCursorReloj reloj;
        r = LeerFicheroTablaResultados(fichero, tabla_);
        // One name that is too long refuses the whole file, even if it was read without trouble:
        // 199 bytes pass, 200 do not.
        for (const std::string& nombre : tabla_.Nombres)
            if (nombre.size() > kLargoMaximoNombre)
                r = ResultadoTabla::Invalida;
    }
    if (r != ResultadoTabla::Leida) {
        // Whatever had been read of a refused file is dropped, and the three lists are left as
        // they were.
        tabla_ = stTablaResultados();
        if (r == ResultadoTabla::NoAbre) {
            Ui().ShowMessage(MensajeFichero(fichero, "Fichero incorrecto"));
        } else {
            Ui().MessageBox(MensajeFichero(fichero, LoadStr(10016)), "", platform::MB_ICONERROR | platform::MB_TASKMODAL);
            Ui().MessageBox(MensajeFichero(fichero, LoadStr(10015)), "", platform::MB_ICONERROR | platform::MB_TASKMODAL);
        }
        return;
    }
    for (QComboBox* c : {cmbAngulo, cmbOndaIncidente, cmbOndaRespuesta}) {
        // Adding the first item moves the index from -1 to 0, which would run cmbAnguloChange in
        // the middle of the filling.
        const QSignalBlocker sinEvento(c);
        c->clear();
        // Item 0 stands for no choice, so the column is the list's index less one: with two names,
        // index 2 is column 1.
        c->addItem(ToQ(LoadStr(11015)));
        for (const std::string& nombre : tabla_.Nombres)
            c->addItem(ToQ(nombre));
        c->setCurrentIndex(0);
    }
}

// Both item 0 and an empty list, whose index is -1, count as not chosen. A spectrum needs the
// angle and its own wave; the acoustic result needs all three.
void TfrmGestorResFrecuencia::cmbAnguloChange()
{
    const bool angulo = cmbAngulo->currentIndex() > 0;
    const bool incidente = cmbOndaIncidente->currentIndex() > 0;
    const bool respuesta = cmbOndaRespuesta->currentIndex() > 0;
    cmdCalcularOndaIncidente->setEnabled(angulo && incidente);
    cmdCalcularOndaRespuesta->setEnabled(angulo && respuesta);
    cmdCalcularResAcustica->setEnabled(angulo && incidente && respuesta);
}

// The calculations read the bound fields and never the grid itself; RecoverData runs each time a
// cell is left.
void TfrmGestorResFrecuencia::sgDatosExitCell() { sgDatos->RecoverData(); }

// Stops at the first failure, so the user sees one box at a time and the order of the list decides
// which. The conditions have already been evaluated by the caller, so none of them can rely on an
// earlier one having passed.
bool TfrmGestorResFrecuencia::Comprobar(const std::vector<std::pair<bool, int>>& fallos) const
{
    for (auto [falla, mensaje] : fallos)
        if (falla) {
            CajaError(mensaje, 11022);
            return false;
        }
    return true;
}

// The two buttons differ only in the list they read and in the message for a missing wave.
void TfrmGestorResFrecuencia::cmdCalcularOndaIncidenteClick() { CalcularEspectro(cmbOndaIncidente, 11017); }

void TfrmGestorResFrecuencia::cmdCalcularOndaRespuestaClick() { CalcularEspectro(cmbOndaRespuesta, 11010); }

// Checks, calculates and adds a row; on a failed check or an exception no row is added and the
// fields keep their values.
void TfrmGestorResFrecuencia::CalcularEspectro(QComboBox* onda, int mensajeOnda)
{
    if (!Comprobar({{cmbAngulo->currentIndex() <= 0, 11016},
                    {onda->currentIndex() <= 0, mensajeOnda},
                    {regimen_ == 0.0f, 11018},
                    {temperatura_ == 0.0f, 11019},
                    {frecuenciaMaxima_ == 0.0f, 11044}}))
        return;
    // Declared outside the try block so that the result outlives it, while the hourglass inside
    // ends with it.
    std::unique_ptr<TCalculadorEspectro> espectro;
    try {
        TCursorReloj reloj;
        // Takes off the item for no choice. A column that the table lacks makes at() throw, which
        // ends in the same error box as a failed calculation.
        const std::size_t columna = std::size_t(onda->currentIndex() - 1);
        espectro = std::make_unique<TCalculadorEspectro>(
            tabla_.Nombres.at(columna), frecuenciaMaxima_, temperatura_, regimen_, tabla_.Valores.at(columna),
            tabla_.Valores.at(std::size_t(cmbAngulo->currentIndex() - 1)));
    } catch (const std::exception&) {
        CajaError(11026, 401);
        return;
    }
    // This has to come before the row is made, as the move leaves the pointer null.
    TomarFrecuenciaCorregida(*espectro);
    lvCalculoEspectro->addTopLevelItem(new TFilaCalculo<TCalculadorEspectro>(std::move(espectro)));
}

void TfrmGestorResFrecuencia::TomarFrecuenciaCorregida(const TCalculadorEspectro& espectro)
{
    // Zero or less means that the calculation kept the maximum frequency it was given.
    if (espectro.FrecuenciaCorregida() <= 0.0f)
        return;
    // The calculation said it corrects the maximum frequency: the field shows what it took.
    frecuenciaMaxima_ = espectro.FrecuenciaCorregida();
    // Binds the cell again with the same format and factor as in CrearControles, so the new value
    // shows; the next calculation starts from it.
    sgDatos->AddData(1, kFilaFrecuenciaMaxima, &frecuenciaMaxima_, "0.###", "", 1.0L);
}

// Works like CalcularEspectro, but needs both waves and both diameters, and adds its row to the
// second list.
void TfrmGestorResFrecuencia::cmdCalcularResAcusticaClick()
{
    if (!Comprobar({{cmbAngulo->currentIndex() <= 0, 11016},
                    {cmbOndaIncidente->currentIndex() <= 0, 11017},
                    {cmbOndaRespuesta->currentIndex() <= 0, 11010},
                    {regimen_ == 0.0f, 11018},
                    {temperatura_ == 0.0f, 11019},
                    {diametroEntrada_ == 0.0f, 11020},
                    {diametroSalida_ == 0.0f, 11021},
                    {frecuenciaMaxima_ == 0.0f, 11044}}))
        return;
    std::unique_ptr<TCalculadorResAcustica> resultado;
    try {
        TCursorReloj reloj;
        const std::size_t incidente = std::size_t(cmbOndaIncidente->currentIndex() - 1);
        const std::size_t respuesta = std::size_t(cmbOndaRespuesta->currentIndex() - 1);
        const auto copia = [this](std::size_t k) { return CopiaColumna(tabla_.Valores.at(k)); };
        resultado = std::make_unique<TCalculadorResAcustica>(
            copia(std::size_t(cmbAngulo->currentIndex() - 1)), copia(incidente),
            tabla_.Nombres.at(incidente), copia(respuesta), tabla_.Nombres.at(respuesta), regimen_,
            temperatura_, diametroEntrada_, diametroSalida_, frecuenciaMaxima_);
    } catch (const std::exception&) {
        CajaError(11027, 401);
        return;
    }
    // The corrected frequency is taken from the incident spectrum alone, and before the move
    // empties the pointer.
    TomarFrecuenciaCorregida(*resultado->ObtenerEspectroIncidente());
    lvCalculoResAcustica->addTopLevelItem(new TFilaCalculo<TCalculadorResAcustica>(std::move(resultado)));
}

// Returns nullptr when no window is chosen. The callers ask before they build any curve, so a
// cancelled choice leaves nothing to undo.
TfrmGrafVectorResults* TfrmGestorResFrecuencia::ElegirVentana()
{
    TfrmGrafVectorResults* ventana = nullptr;
    // The chooser belongs to this window, which stays on top of the others: owned by the main
    // window it could open beneath it.
    if (!DefinirVentanaGrafica(ventana, area_, this))
        return nullptr;
    return ventana;
}

void TfrmGestorResFrecuencia::MostrarVentana(TfrmGrafVectorResults* ventana) const
{
    ventana->show();
    // The viewer can work without a document area; the window is then shown but not activated
    // through one.
    if (area_)
        area_->setActiveSubWindow(ventana);
}

// The X caption follows modoEjeX_, so the caller has to pick the frequencies by the same mode, or
// the axis would be named wrongly. Both vectors lose entry 0 here, so callers pass them complete.
void TfrmGestorResFrecuencia::AnadirCurva(TfrmGrafVectorResults* ventana, std::vector<float> x, std::vector<float> y,
                                          const std::string& nombreY, int color) const
{
    auto* curva = new TCurva(SinPrimera(std::move(x)), SinPrimera(std::move(y)));
    curva->Fichero = LoadStr(11039) + tabla_.Fichero;
    curva->NombreX = LoadStr(modoEjeX_ == 0 ? 11002 : 11023);
    curva->NombreY = nombreY;
    curva->ColumnaX = 0;
    curva->ColumnaY = 0;
    curva->TipoFichero = 3;
    curva->Color = platform::TColor(color);
    // The window takes over the curve; it must not be deleted here.
    ventana->AddCurva(curva);
}

void TfrmGestorResFrecuencia::MostrarEspectros(const std::string& texto, int modo)
{
    TfrmGrafVectorResults* ventana = ElegirVentana();
    if (!ventana)
        return;
    // The selection is read after the window has been chosen, and its row numbers exist in the
    // list, so the pointer from Espectro is not null. Each selected row adds one curve to the same
    // window.
    for (int fila : Seleccionadas(lvCalculoEspectro)) {
        const TCalculadorEspectro& e = *Espectro(fila);
        AnadirCurva(ventana, modoEjeX_ == 0 ? e.ObtenerFrecuencia() : e.ObtenerFrecuenciaAdim(),
                    ValoresEspectro(e, modo), texto + "(" + e.Nombre + ")", e.Color);
    }
    MostrarVentana(ventana);
}

void TfrmGestorResFrecuencia::MostrarResAcustica(const std::string& texto, int modo)
{
    TfrmGrafVectorResults* ventana = ElegirVentana();
    if (!ventana)
        return;
    for (int fila : Seleccionadas(lvCalculoResAcustica)) {
        const TCalculadorResAcustica& r = *ResAcustica(fila);
        AnadirCurva(ventana, modoEjeX_ == 0 ? r.ObtenerFrecuencia() : r.ObtenerFrecuenciaAdim(),
                    ValoresResAcustica(r, modo), texto + "(" + r.Nombre + ")", r.Color);
    }
    MostrarVentana(ventana);
}

void TfrmGestorResFrecuencia::MostrarEspectrosResAcustica(const std::string& texto, int cual, int modo)
{
    TfrmGrafVectorResults* ventana = ElegirVentana();
    if (!ventana)
        return;
    for (int fila : Seleccionadas(lvCalculoResAcustica)) {
        const TCalculadorResAcustica& r = *ResAcustica(fila);
        // The curve is named after the spectrum and not after the result, so the two waves of one
        // row can be told apart in the graph.
        const TCalculadorEspectro& e = cual == 0 ? *r.ObtenerEspectroIncidente() : *r.ObtenerEspectroRespuesta();
        // The X values are the incident spectrum's; both spectra take the result's colour.
        AnadirCurva(ventana, modoEjeX_ == 0 ? r.ObtenerFrecuencia() : r.ObtenerFrecuenciaAdim(),
                    ValoresEspectro(e, modo), texto + "(" + e.Nombre + ")", r.Color);
    }
    MostrarVentana(ventana);
}

void TfrmGestorResFrecuencia::mnuModeloMonopolarClick()
{
    // The outlet diameter is checked here because the spectra do not need it: one may have been
    // calculated while it was still 0.
    if (diametroSalida_ == 0.0f) {
        CajaError(11021, 11022);
        return;
    }
    const std::vector<int> filas = Seleccionadas(lvCalculoEspectro);
    // The model works on a single spectrum; the popup enables the entry under the same condition.
    if (filas.size() != 1)
        return;
    // The reference points into the list's row, so that row must stay in place until the curve has
    // been added.
    const TCalculadorEspectro& e = *Espectro(filas.front());
    // The dialog leaves its levels here; if the vector is still empty when it closes, there is
    // nothing to plot. The block destroys the dialog before the window chooser opens.
    std::vector<float> niveles;
    {
        TfrmRuidoModeloMonopolar dialogo(niveles, e.ObtenerParteImaginaria(), e.ObtenerParteReal(),
                                         e.ObtenerFrecuencia(), diametroSalida_, this);
        Ui().ShowModal(&dialogo);
    }
    if (niveles.empty())
        return;
    TfrmGrafVectorResults* ventana = ElegirVentana();
    if (!ventana)
        return;
    AnadirCurva(ventana, modoEjeX_ == 0 ? e.ObtenerFrecuencia() : e.ObtenerFrecuenciaAdim(), std::move(niveles),
                LoadStr(11040) + " (" + e.Nombre + ")", e.Color);
    MostrarVentana(ventana);
}

void TfrmGestorResFrecuencia::mnuPropiedadesClick()
{
    const std::vector<int> filas = Seleccionadas(lvCalculoEspectro);
    // With several rows selected, only the topmost one is described.
    if (!filas.empty())
        Ui().MessageBox(Espectro(filas.front())->Descripcion, LoadStr(11034),
                        platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);
}

void TfrmGestorResFrecuencia::mnuPropiedades2Click()
{
    const std::vector<int> filas = Seleccionadas(lvCalculoResAcustica);
    if (!filas.empty())
        Ui().MessageBox(ResAcustica(filas.front())->Descripcion, LoadStr(11035),
                        platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);
}

void TfrmGestorResFrecuencia::mnuDefinirColorEspectroClick()
{
    const std::vector<int> filas = Seleccionadas(lvCalculoEspectro);
    if (filas.empty())
        return;
    // The chooser opens on the colour of the first selected row, and its answer goes to every
    // selected row. A curve copies the colour when it is added, so those already plotted keep
    // theirs.
    int color = Espectro(filas.front())->Color;
    if (!Ui().ChooseColor(color))
        return;
    for (int fila : filas)
        Espectro(fila)->Color = color;
}

void TfrmGestorResFrecuencia::mnuDefinirColorResAcusticaClick()
{
    const std::vector<int> filas = Seleccionadas(lvCalculoResAcustica);
    if (filas.empty())
        return;
    int color = ResAcustica(filas.front())->Color;
    if (!Ui().ChooseColor(color))
        return;
    // The colour belongs to the result, and the curves of both its spectra take it too.
    for (int fila : filas)
        ResAcustica(fila)->Color = color;
}

void TfrmGestorResFrecuencia::mnuEliminarEspectroClick()
{
    const std::vector<int> filas = Seleccionadas(lvCalculoEspectro);
    // Goes from the last row to the first, because taking one out moves up those below it: with
    // rows 1 and 3 selected, removing 1 first would turn 3 into 2. Taking an item only detaches
    // it; the delete destroys the row and the calculation it owns.
    for (auto k = filas.rbegin(); k != filas.rend(); ++k)
        delete lvCalculoEspectro->takeTopLevelItem(*k);
}

void TfrmGestorResFrecuencia::mnuEliminarResAcusticaClick()
{
    const std::vector<int> filas = Seleccionadas(lvCalculoResAcustica);
    // Backwards for the same reason as in mnuEliminarEspectroClick; the two spectra are reached
    // through the result, so pointers to them must not be kept beyond this.
    for (auto k = filas.rbegin(); k != filas.rend(); ++k)
        delete lvCalculoResAcustica->takeTopLevelItem(*k);
}

// Changes only the mode; windows already open keep their curves, and the next plot uses the new
// axis.
void TfrmGestorResFrecuencia::mnuEjeXFrecClick() { modoEjeX_ = 0; }

void TfrmGestorResFrecuencia::mnuEjeXFrecAdimClick() { modoEjeX_ = 1; }

void TfrmGestorResFrecuencia::mnuCalculoEspectroPopup()
{
    const std::size_t seleccionadas = Seleccionadas(lvCalculoEspectro).size();
    // The blanket setting comes first, and the lines after it narrow the noise submenu to exactly
    // one selected row; in the other order it would be enabled again for several.
    for (QAction* a : mnuCalculoEspectro->actions())
        a->setEnabled(seleccionadas > 0);
    mnuCalcularEstimacionRuido->setEnabled(seleccionadas == 1);
    mnuCalcularEstimacionRuido->menuAction()->setEnabled(seleccionadas == 1);
    // Sets both marks from the mode, whichever of the two menus it was changed in.
    mnuEjeXFrec->setChecked(modoEjeX_ == 0);
    mnuEjeXFrecAdim->setChecked(modoEjeX_ == 1);
}

void TfrmGestorResFrecuencia::mnuCalculoResAcusticaPopup()
{
    const bool seleccion = !Seleccionadas(lvCalculoResAcustica).empty();
    // Without a selection the axis entries are disabled as well, though their marks still show the
    // mode.
    for (QAction* a : mnuCalculoResAcustica->actions())
        a->setEnabled(seleccion);
    mnuEjeXFrec2->setChecked(modoEjeX_ == 0);
    mnuEjeXFrecAdim2->setChecked(modoEjeX_ == 1);
}

// The rows come out in ascending order; the delete commands rely on this when they walk them
// backwards, and the single-row commands take the first as the topmost.
std::vector<int> TfrmGestorResFrecuencia::Seleccionadas(QTreeWidget* lista) const
{
    std::vector<int> filas;
    for (int k = 0; k < lista->topLevelItemCount(); ++k)
        if (lista->topLevelItem(k)->isSelected())
            filas.push_back(k);
    return filas;
}

// The row keeps ownership, so the pointer is good only until the row is deleted; nullptr when
// there is no such row.
TCalculadorEspectro* TfrmGestorResFrecuencia::Espectro(int fila) const
{
    return ObjetoDeFila<TCalculadorEspectro>(lvCalculoEspectro, fila);
}

TCalculadorResAcustica* TfrmGestorResFrecuencia::ResAcustica(int fila) const
{
    return ObjetoDeFila<TCalculadorResAcustica>(lvCalculoResAcustica, fila);
}
