/*
 * Builds the graph window and keeps its curve list, its picture and its size in step. The
 * constructor creates the widgets, then the menus, then the connections, and only at the end the
 * bitmap, whose absence holds back drawing until then. Curves live in the rows of lvListaCurvas,
 * and the queries here read those rows afresh at each call instead of keeping a second list. A
 * change of curves goes through ActualizarGrafica, which recomputes the axes and then redraws; a
 * change of size or selection redraws with the ranges as they are.
 */
#include "viewers/FrmGrafVectorResults.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMdiArea>
#include <QMenu>
#include <QPainter>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Curva.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/FilaCurva.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/ListaCurvas.h"

using namespace platform;

namespace {

// The rubber band: a yellow outline over the picture that lets the mouse through.
class TBandaZoom : public QWidget {
public:
    // Mouse events must pass through the band, or it would take the moves and the release of the
    // drag that is stretching it over the picture. Without a system background the picture stays
    // visible inside the outline.
    explicit TBandaZoom(QWidget* parent) : QWidget(parent)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(Qt::yellow);
        // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size:
        // for a band 100 wide they would fall on column 100, outside the widget, so the rectangle
        // is shrunk to end on column 99.
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

// Counts up and never takes a number back, so a window's serie_ differs from that of a destroyed
// window even if both had the same address. The increment is not atomic; windows are created on
// the GUI thread.
std::uint64_t siguienteSerie = 1;

} // namespace

TfrmGrafVectorResults::TfrmGrafVectorResults(QMdiArea* area) : serie_(siguienteSerie++)
{
    // Closing the window also destroys it, so it must be created with new, and a pointer to it is
    // not valid once it has been closed and freed.
    setAttribute(Qt::WA_DeleteOnClose);
    Vivas().push_back(this);
    for (std::size_t i = 0; i < Ejes.size(); ++i)
        Ejes[i].Formato = kFormatoInicial[i];
    SetCaption("Gr\xe1" "fica vector resultados");
    // The order matters: CrearMenus adds an action to the curve list, and Conectar uses the
    // widgets and actions of both.
    CrearControles();
    CrearMenus();
    Conectar();
    // 399 pixels for the picture and the list together, plus the 28 of the tool bar.
    resize(411, 399 + 28);
    if (area)
        area->addSubWindow(this);

    // Created last because FormResize does nothing while the bitmap is null, so resize events
    // during construction draw nothing. The size is at least 1 by 1, since a QImage with a zero
    // side is itself null and would block drawing for good.
    Bitmap = QImage(std::max(1, Image1->width()), std::max(1, Image1->height()), QImage::Format_RGB32);
    Bitmap.fill(Qt::black);
    show();
}

TfrmGrafVectorResults::~TfrmGrafVectorResults()
{
    // The rows go first, so that each curve is destroyed while the window still exists; no
    // redraw follows their going.
    lvListaCurvas->blockSignals(true);
    lvListaCurvas->clear();
    // Leaving the list of living windows here keeps a later search through it from meeting a
    // destroyed window.
    auto& vivas = Vivas();
    vivas.erase(std::remove(vivas.begin(), vivas.end(), this), vivas.end());
}

std::string TfrmGrafVectorResults::Caption() const { return FromQ(windowTitle()); }

void TfrmGrafVectorResults::SetCaption(const std::string& caption) { setWindowTitle(ToQ(caption)); }

void TfrmGrafVectorResults::CrearControles()
{
    // Created without a parent; setWidget at the end of this method hands it to the window, which
    // then destroys it with everything inside.
    pnlContenido = new QWidget;
    pnlContenido->setAutoFillBackground(true);
    QPalette paleta = pnlContenido->palette();
    paleta.setColor(QPalette::Window, Qt::black);
    pnlContenido->setPalette(paleta);
    ToolBar1 = new QToolBar(pnlContenido);
    ToolBar1->setFixedHeight(28);
    // The tool bar keeps the application's colours over the black window.
    ToolBar1->setPalette(QApplication::palette());
    ToolBar1->setAutoFillBackground(true);
    // grupo only makes the button stay down when pressed. No QButtonGroup is set up, so pressing
    // one zoom button does not by itself release the others.
    auto boton = [this](const char* nombre, const char* texto, bool grupo) {
        auto* b = new QToolButton(ToolBar1);
        b->setObjectName(nombre);
        b->setText(texto);
        b->setCheckable(grupo);
        ToolBar1->addWidget(b);
        return b;
    };
    cmdAbrirGrafica = boton("cmdAbrirGrafica", "Open", false);
    cmdGrabarGrafica = boton("cmdGrabarGrafica", "Save", false);
    cmdImprimir = boton("cmdImprimir", "Print", false);
    ToolBar1->addSeparator();
    cmdZoomMas = boton("cmdZoomMas", "Zoom +", true);
    cmdZoomTotal = boton("cmdZoomTotal", "Zoom 1:1", false);
    cmdZoomX = boton("cmdZoomX", "Zoom X", true);
    cmdZoomY = boton("cmdZoomY", "Zoom Y", true);
    ToolBar1->addSeparator();
    cmdLeerConfigEjes = boton("cmdLeerConfigEjes", "Read axes", false);
    cmdSalvarConfigEjes = boton("cmdSalvarConfigEjes", "Save axes", false);

    Splitter1 = new QSplitter(Qt::Vertical, pnlContenido);
    Splitter1->setHandleWidth(7);
    // Dragging the handle can shrink the picture and the list to their minimum sizes but not hide
    // them.
    Splitter1->setChildrenCollapsible(false);
    Image1 = new TImagenGrafica;
    Image1->setObjectName("Image1");
    Image1->setMinimumSize(kAnchoMinimo, kAltoMinimo);
    lvListaCurvas = new TListaCurvas;
    lvListaCurvas->setObjectName("lvListaCurvas");
    lvListaCurvas->setColumnCount(3);
    lvListaCurvas->setHeaderLabels({ToQ(LoadStr(10206)), ToQ(LoadStr(10207)), ToQ(LoadStr(10208))});
    lvListaCurvas->setColumnWidth(0, 120);
    lvListaCurvas->setColumnWidth(1, 120);
    lvListaCurvas->setColumnWidth(2, 200);
    lvListaCurvas->setMinimumHeight(30);
    Splitter1->addWidget(Image1);
    Splitter1->addWidget(lvListaCurvas);
    // Height gained by enlarging the window goes to the picture; the list keeps its own.
    Splitter1->setStretchFactor(0, 1);
    // 399 less 73 for the list and 7 for the handle leaves 319 for the picture.
    Splitter1->setSizes({399 - 73 - 7, 73});
    // A child of the panel and not of Image1, so its geometry is in the panel's coordinates, below
    // the tool bar's height. Being created after the splitter it lies above the picture, and it
    // stays out of the layout so that it can be placed freely.
    spZoom = new TBandaZoom(pnlContenido);
    spZoom->hide();

    auto* layout = new QVBoxLayout(pnlContenido);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(ToolBar1);
    layout->addWidget(Splitter1, 1);
    setWidget(pnlContenido);
}

void TfrmGrafVectorResults::CrearMenus()
{
    // The menu owns the action it creates, so nothing here has to delete it.
    auto accion = [](QMenu* menu, const char* nombre, const std::string& texto) {
        auto* a = menu->addAction(ToQ(texto));
        a->setObjectName(nombre);
        return a;
    };
    mnuCurvas = new QMenu(this);
    mnuCurvas->setObjectName("mnuCurvas");
    mnuDefinirColor = accion(mnuCurvas, "mnuDefinirColor", LoadStr(10201) + "...");
    mnuSalvarAFichero = accion(mnuCurvas, "mnuSalvarAFichero", LoadStr(10203) + "...");
    mnuAjustarZoomACurva = accion(mnuCurvas, "mnuAjustarZoomACurva", LoadStr(10213));
    mnuCurvas->addSeparator();
    mnuEjeY1 = accion(mnuCurvas, "mnuEjeY1", LoadStr(10214));
    mnuEjeY2 = accion(mnuCurvas, "mnuEjeY2", LoadStr(10215));
    mnuEjeY1->setCheckable(true);
    mnuEjeY2->setCheckable(true);
    mnuCurvas->addSeparator();
    mnuEliminarCurva = accion(mnuCurvas, "mnuEliminarCurva", LoadStr(10202));
    mnuEliminarCurva->setShortcut(QKeySequence::Delete);
    // The key works only while the list has the focus, so Delete pressed elsewhere removes no
    // curve. This context needs the action to belong to the list as well as to the menu, hence the
    // addAction that follows.
    mnuEliminarCurva->setShortcutContext(Qt::WidgetShortcut);
    lvListaCurvas->addAction(mnuEliminarCurva);

    mnuPaneles = new QMenu(this);
    mnuPaneles->setObjectName("mnuPaneles");
    mnuVerBarraHerramientas = accion(mnuPaneles, "mnuVerBarraHerramientas", LoadStr(10229));
    mnuVerListaCurvas = accion(mnuPaneles, "mnuVerListaCurvas", LoadStr(10230));
    mnuVerBarraHerramientas->setCheckable(true);
    mnuVerListaCurvas->setCheckable(true);
}

void TfrmGrafVectorResults::Conectar()
{
    // clicked, like triggered for the actions below, is not emitted by setChecked, so code may set
    // or release a button or a tick without running its command again.
    connect(cmdZoomMas, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdZoomMasClick);
    connect(cmdZoomX, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdZoomXClick);
    connect(cmdZoomY, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdZoomYClick);
    connect(cmdZoomTotal, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdZoomTotalClick);
    connect(cmdImprimir, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdImprimirClick);
    connect(cmdAbrirGrafica, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdAbrirGraficaClick);
    connect(cmdGrabarGrafica, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdGrabarGraficaClick);
    connect(cmdLeerConfigEjes, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdLeerConfigEjesClick);
    connect(cmdSalvarConfigEjes, &QToolButton::clicked, this, &TfrmGrafVectorResults::cmdSalvarConfigEjesClick);
    connect(mnuDefinirColor, &QAction::triggered, this, &TfrmGrafVectorResults::mnuDefinirColorClick);
    connect(mnuSalvarAFichero, &QAction::triggered, this, &TfrmGrafVectorResults::mnuSalvarAFicheroClick);
    connect(mnuAjustarZoomACurva, &QAction::triggered, this, &TfrmGrafVectorResults::mnuAjustarZoomACurvaClick);
    connect(mnuEjeY1, &QAction::triggered, this, &TfrmGrafVectorResults::mnuEjeY1Click);
    connect(mnuEjeY2, &QAction::triggered, this, &TfrmGrafVectorResults::mnuEjeY2Click);
    connect(mnuEliminarCurva, &QAction::triggered, this, &TfrmGrafVectorResults::mnuEliminarCurvaClick);
    connect(mnuVerBarraHerramientas, &QAction::triggered, this, &TfrmGrafVectorResults::mnuVerBarraHerramientasClick);
    connect(mnuVerListaCurvas, &QAction::triggered, this, &TfrmGrafVectorResults::mnuVerListaCurvasClick);
    connect(mnuCurvas, &QMenu::aboutToShow, this, &TfrmGrafVectorResults::mnuCurvasPopup);
    connect(mnuPaneles, &QMenu::aboutToShow, this, &TfrmGrafVectorResults::mnuPanelesPopup);
    // Selecting rows only redraws: the axis ranges, and with them a zoom, stay as they are.
    connect(lvListaCurvas, &QTreeWidget::itemSelectionChanged, this, &TfrmGrafVectorResults::Redibujar);
    connect(Splitter1, &QSplitter::splitterMoved, this, &TfrmGrafVectorResults::FormResize);

    lvListaCurvas->setContextMenuPolicy(Qt::CustomContextMenu);
    // An item view reports this position relative to its viewport, which starts below the header;
    // mapping it from the list itself would open the menu too high by the header's height.
    connect(lvListaCurvas, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Ui().PopupMenu(mnuCurvas, lvListaCurvas->viewport()->mapToGlobal(p)); });
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Ui().PopupMenu(mnuPaneles, Image1->mapToGlobal(p)); });
    // Inside the lambda the name means the window's method, not the list's member of the same
    // name.
    lvListaCurvas->DatosArrastre = [this] { return DatosArrastre(); };
    lvListaCurvas->OnDragOver = [this](const QMimeData* d) { return lvListaCurvasDragOver(d); };
    lvListaCurvas->OnDragDrop = [this](const QMimeData* d) { lvListaCurvasDragDrop(d); };
    Image1->OnMouseDown = [this](Qt::MouseButton b, bool doble, int x, int y) { Image1MouseDown(b, doble, x, y); };
    Image1->OnMouseMove = [this](Qt::MouseButtons b, int x, int y) { Image1MouseMove(b, x, y); };
    Image1->OnMouseUp = [this](Qt::MouseButton b, int x, int y) { Image1MouseUp(b, x, y); };
    Image1->OnResize = [this] { FormResize(); };
}

// The full update sets the shown ranges back to the tick ranges, so a zoom does not survive the
// adding of a curve.
void TfrmGrafVectorResults::AddCurva(TCurva* curva)
{
    AnadirCurvaSinActualizar(curva);
    ActualizarGrafica();
}

// The new row owns the curve, so the curve must not sit in another window's row at the same time.
// Row and curve are linked both ways, and Ventana points back to this window; these links must be
// set again whenever a curve changes windows.
void TfrmGrafVectorResults::AnadirCurvaSinActualizar(TCurva* curva)
{
    auto* fila = new TFilaCurva(curva);
    lvListaCurvas->addTopLevelItem(fila);
    curva->AsignarItemLista(fila);
    curva->Ventana = this;
}

// The ranges come first because the drawing uses them. FormResize redraws even when the size has
// not changed, which this call relies on.
void TfrmGrafVectorResults::ActualizarGrafica()
{
    RecalcularEjes();
    FormResize();
}

void TfrmGrafVectorResults::FormResize()
{
    if (Bitmap.isNull())
        return;
    // The bitmap is replaced only when the picture's size differs, so a plain redraw reuses its
    // memory. A picture squeezed to zero still gets one pixel, as in the constructor.
    const QSize tamano(std::max(1, Image1->width()), std::max(1, Image1->height()));
    if (Bitmap.size() != tamano) {
        Bitmap = QImage(tamano, QImage::Format_RGB32);
        Bitmap.fill(Qt::black);
    }
    Redibujar();
}

// The cast is unchecked: each top-level row has to be a TFilaCurva. An index outside 0 to
// ContarFilas() - 1 gives null, which callers must not dereference.
TFilaCurva* TfrmGrafVectorResults::Fila(int indice) const
{
    return static_cast<TFilaCurva*>(lvListaCurvas->topLevelItem(indice));
}

int TfrmGrafVectorResults::ContarFilas() const { return lvListaCurvas->topLevelItemCount(); }

// The curves in row order, as pointers that still belong to the rows: they are good only until the
// row is removed.
std::vector<TCurva*> TfrmGrafVectorResults::Curvas() const
{
    std::vector<TCurva*> curvas;
    for (int i = 0; i < ContarFilas(); ++i)
        curvas.push_back(Fila(i)->Curva());
    return curvas;
}

// Walks the rows so that the result follows the order of the list, not the order in which the user
// selected them. It is empty when nothing is selected.
std::vector<TCurva*> TfrmGrafVectorResults::CurvasSeleccionadas() const
{
    std::vector<TCurva*> curvas;
    for (int i = 0; i < ContarFilas(); ++i)
        if (Fila(i)->isSelected())
            curvas.push_back(Fila(i)->Curva());
    return curvas;
}

// EjeY is 0 for the left axis and 1 for the right. Without curves both this and TieneCurvasEjeY2
// give false.
bool TfrmGrafVectorResults::TieneCurvasEjeY1() const
{
    const auto curvas = Curvas();
    return std::any_of(curvas.begin(), curvas.end(), [](const TCurva* c) { return c->EjeY == 0; });
}

bool TfrmGrafVectorResults::TieneCurvasEjeY2() const
{
    const auto curvas = Curvas();
    return std::any_of(curvas.begin(), curvas.end(), [](const TCurva* c) { return c->EjeY == 1; });
}

// Ignoring the event keeps the window and its curves. Once the base class accepts it, the window
// is freed, so the question has to come first.
void TfrmGrafVectorResults::closeEvent(QCloseEvent* evento)
{
    if (!FormCloseQuery()) {
        evento->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(evento);
}
