/*
 * Turns columns of result tables read from files into curves and sends them to a graph window.
 * Tables gather in tablas_, the chosen file's column names fill both axis lists, a chosen pair
 * becomes a curve in ListView1, and drawing hands the listed curves on. An entry of cmbFicheros
 * has the same index as its table in tablas_, so RellenarFicheros has to follow each batch of
 * reads. Tables are only ever appended here, which keeps earlier indexes valid.
 */
#include "viewers/FrmGestorResInstant.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>

#include "model/Curva.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/ColocacionVisor.h"
#include "viewers/FrmCrearFicheroRes.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ListaCurvasPropias.h"
#include "model/MensajeFichero.h"

using platform::LoadStr;
using platform::ToQ;
using platform::Ui;

namespace {

// Ties the wait cursor to a scope. Qt stacks override cursors, so each set needs its own restore;
// the destructor gives it on every way out, an exception included.
class TCursorEspera {
public:
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
};

// The parent owns the button and also supplies the style its icon comes from; hint is the number
// of a string, not the text itself.
QToolButton* Boton(QWidget* padre, const char* nombre, QStyle::StandardPixmap icono, int hint)
{
    auto* b = new QToolButton(padre);
    b->setObjectName(nombre);
    b->setIcon(padre->style()->standardIcon(icono));
    b->setToolTip(ToQ(LoadStr(hint)));
    b->setAutoRaise(true);
    return b;
}

} // namespace

// An empty list of files still opens the viewer, with nothing in it, and one readable file among
// several is enough to show it. When it gives up, the object lives on until the event loop handles
// deleteLater, so a caller must not keep the pointer.
TfrmGestorResInstant::TfrmGestorResInstant(const std::vector<std::string>& ficheros, QMdiArea* area, QWidget* owner)
    : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      area_(area)
{
    setObjectName("frmGestorResInstant");
    // Closing deletes the object, so it has to be created with new and must not be used after it
    // closes.
    setAttribute(Qt::WA_DeleteOnClose);
    CrearControles();
    // The files are read before the viewer shows: when none of them could be read, the boxes
    // have said why and no empty viewer is left behind them.
    for (const std::string& fichero : ficheros)
        LeerFicheroResultados(fichero);
    if (!ficheros.empty() && tablas_.empty()) {
        // Deletion is deferred because the constructor is still running; a direct delete here
        // would destroy an object its creator is about to receive.
        deleteLater();
        return;
    }
    ColocarJuntoAActiva(this);
    show();
    // Shown, the file choice has its width, to which the paths are shortened.
    RellenarFicheros();
}

TfrmGestorResInstant::~TfrmGestorResInstant() = default;

void TfrmGestorResInstant::CrearControles()
{
    setWindowTitle(ToQ(LoadStr(10000)));
    lblFicheros = new QLabel(ToQ(LoadStr(10007)), this);
    lblEjeX = new QLabel(ToQ(LoadStr(10001)), this);
    lblEjeY = new QLabel(ToQ(LoadStr(10002)), this);
    cmbFicheros = new QComboBox(this);
    cmbEjeX = new QComboBox(this);
    cmbEjeY = new QComboBox(this);
    cmbFicheros->setObjectName("cmbFicheros");
    cmbEjeX->setObjectName("cmbEjeX");
    cmbEjeY->setObjectName("cmbEjeY");
    cmbFicheros->setMinimumWidth(300);
    // Empty until a file is chosen.
    cmbEjeX->setEnabled(false);
    cmbEjeY->setEnabled(false);
    cmdAbrirNewFich = Boton(this, "cmdAbrirNewFich", QStyle::SP_DialogOpenButton, 10010);
    cmdAddCurva = Boton(this, "cmdAddCurva", QStyle::SP_ArrowDown, 10011);
    cmdDibujarCurvas = Boton(this, "cmdDibujarCurvas", QStyle::SP_ComputerIcon, 10012);
    cmdCrearFicheroRes = Boton(this, "cmdCrearFicheroRes", QStyle::SP_DialogSaveButton, 14200);

    ListView1 = new TListaCurvasPropias(this);
    ListView1->setColumnWidth(0, 120);
    ListView1->setColumnWidth(1, 120);
    ListView1->setColumnWidth(2, 200);

    mnuCurvas = new QMenu(this);
    mnuCurvas->setObjectName("mnuCurvas");
    mnuDefinirColor = mnuCurvas->addAction(ToQ(LoadStr(10003) + "..."));
    mnuDefinirColor->setObjectName("mnuDefinirColor");
    mnuEliminarCurva = mnuCurvas->addAction(ToQ(LoadStr(10202)));
    mnuEliminarCurva->setObjectName("mnuEliminarCurva");
    mnuEliminarCurva->setShortcut(QKeySequence(Qt::Key_Delete));
    // This context reaches the widgets the action is attached to, which is why it is also added to
    // ListView1: Delete then works while the list or a child of it has the focus, and leaves the
    // key alone in the file and axis choices.
    mnuEliminarCurva->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ListView1->addAction(mnuEliminarCurva);

    auto* rejilla = new QGridLayout(this);
    rejilla->addWidget(lblFicheros, 0, 0);
    rejilla->addWidget(cmbFicheros, 0, 1, 1, 3);
    rejilla->addWidget(lblEjeX, 1, 0);
    rejilla->addWidget(cmbEjeX, 1, 1, 1, 3);
    rejilla->addWidget(lblEjeY, 2, 0);
    rejilla->addWidget(cmbEjeY, 2, 1, 1, 3);
    auto* botones = new QHBoxLayout;
    for (QToolButton* b : {cmdAbrirNewFich, cmdAddCurva, cmdDibujarCurvas, cmdCrearFicheroRes})
        botones->addWidget(b);
    botones->addStretch();
    rejilla->addLayout(botones, 3, 0, 1, 4);
    rejilla->addWidget(ListView1, 4, 0, 1, 4);
    resize(520, 380);

    connect(cmdAbrirNewFich, &QToolButton::clicked, this, &TfrmGestorResInstant::cmdAbrirNewFichClick);
    connect(cmdAddCurva, &QToolButton::clicked, this, &TfrmGestorResInstant::cmdAddCurvaClick);
    connect(cmdDibujarCurvas, &QToolButton::clicked, this, &TfrmGestorResInstant::cmdDibujarCurvasClick);
    connect(cmdCrearFicheroRes, &QToolButton::clicked, this, &TfrmGestorResInstant::cmdCrearFicheroResClick);
    // activated fires for a choice by the user and not for setCurrentIndex, so code that selects a
    // file has to call cmbFicherosChange itself, as RellenarFicheros does.
    connect(cmbFicheros, &QComboBox::activated, this, &TfrmGestorResInstant::cmbFicherosChange);
    connect(mnuEliminarCurva, &QAction::triggered, this, &TfrmGestorResInstant::mnuEliminarCurvaClick);
    connect(mnuDefinirColor, &QAction::triggered, this, &TfrmGestorResInstant::mnuDefinirColorClick);
    connect(mnuCurvas, &QMenu::aboutToShow, this, &TfrmGestorResInstant::mnuCurvasPopup);
    // A scroll area reports the position in its viewport's coordinates, so the viewport and not
    // the list does the mapping; otherwise the menu would be off by the header's height.
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Ui().PopupMenu(mnuCurvas, ListView1->viewport()->mapToGlobal(p)); });
}

// Only appends to tablas_ and leaves the file choice alone, so that a caller can read several
// files and refill once.
void TfrmGestorResInstant::LeerFicheroResultados(const std::string& fichero)
{
    stTablaResultados tabla;
    ResultadoTabla r;
    std::string motivo;
    {
        // The inner scope ends before the switch, so the normal cursor is back when a message box
        // waits for the user.
        TCursorEspera espera;
        r = LeerFicheroTablaResultados(fichero, tabla, &motivo);
    }
    switch (r) {
    case ResultadoTabla::Leida:
        tablas_.push_back(std::move(tabla));
        break;
    case ResultadoTabla::NoAbre:
        Ui().MessageBox(LoadStr(10013) + platform::PathForMessage(fichero), LoadStr(10113),
                        platform::MB_ICONERROR | platform::MB_TASKMODAL);
        break;
    case ResultadoTabla::Invalida:
        // One box that names the line and why.
        Ui().MessageBox(MensajeFichero(fichero, LoadStr(10015) + "\n" + motivo), "",
                        platform::MB_ICONERROR | platform::MB_TASKMODAL);
        break;
    }
}

// A file that fails does not stop the ones after it. Cancelling changes nothing, but after any
// confirmed choice the list is rebuilt and the last table selected, even if no new one was read.
void TfrmGestorResInstant::cmdAbrirNewFichClick()
{
    platform::FileDialogRequest peticion;
    peticion.title = LoadStr(132) + "...";
    peticion.filter = LoadStr(203);
    peticion.multiSelect = true;
    std::vector<std::string> ficheros;
    if (!Ui().OpenFile(peticion, ficheros))
        return;
    for (const std::string& fichero : ficheros)
        LeerFicheroResultados(fichero);
    RellenarFicheros();
}

// Rebuilds the whole choice from tablas_ and selects the last table, the one read most recently.
// Paths are shortened in the middle to the current width less 10 pixels: at a width of 300, to
// 290. The entries are therefore display text; the full path is in the table's Fichero.
void TfrmGestorResInstant::RellenarFicheros()
{
    cmbFicheros->clear();
    const QFontMetrics metricas(cmbFicheros->font());
    for (const stTablaResultados& tabla : tablas_)
        cmbFicheros->addItem(
            metricas.elidedText(platform::PathToQ(tabla.Fichero), Qt::ElideMiddle, cmbFicheros->width() - 10));
    cmbFicheros->setEnabled(!tablas_.empty());
    if (tablas_.empty())
        return;
    cmbFicheros->setCurrentIndex(int(tablas_.size()) - 1);
    cmbFicherosChange();
}

// Refills both axis lists and keeps their positions, so that the same columns can be compared
// across files. The indexes are read first because clear() loses them. Positions are kept by
// number, not by name.
void TfrmGestorResInstant::cmbFicherosChange()
{
    const int x = cmbEjeX->currentIndex(), y = cmbEjeY->currentIndex();
    cmbEjeX->clear();
    cmbEjeY->clear();
    const int i = cmbFicheros->currentIndex();
    if (i >= 0 && i < int(tablas_.size()))
        for (const std::string& nombre : tablas_[std::size_t(i)].Nombres) {
            cmbEjeX->addItem(ToQ(nombre));
            cmbEjeY->addItem(ToQ(nombre));
        }
    // With Y at index 4, a file of 6 columns keeps 4, while one of 3 columns falls back to 0. A
    // list without names stays without a selection and is disabled.
    for (auto [choice, anterior] : {std::pair{cmbEjeX, x}, std::pair{cmbEjeY, y}}) {
        choice->setCurrentIndex(anterior >= 0 && anterior < choice->count() ? anterior : 0);
        choice->setEnabled(choice->count() > 0);
    }
}

// x and y are checked only for being chosen: they fit the table because cmbFicherosChange filled
// both lists from this same table's Nombres, and Valores needs a column for each name. The new
// curve passes to ListView1, whose row owns it.
void TfrmGestorResInstant::cmdAddCurvaClick()
{
    const int i = cmbFicheros->currentIndex(), x = cmbEjeX->currentIndex(), y = cmbEjeY->currentIndex();
    if (i < 0 || i >= int(tablas_.size()) || x < 0 || y < 0)
        return;
    const stTablaResultados& tabla = tablas_[std::size_t(i)];
    auto* curva = new TCurva(CopiaColumna(tabla.Valores[std::size_t(x)]), CopiaColumna(tabla.Valores[std::size_t(y)]));
    curva->Fichero = tabla.Fichero;
    curva->NombreX = tabla.Nombres[std::size_t(x)];
    curva->NombreY = tabla.Nombres[std::size_t(y)];
    // Columns are recorded counting from 1, so list index 0 is stored as 1.
    curva->ColumnaX = x + 1;
    curva->ColumnaY = y + 1;
    curva->TipoFichero = 1;
    cmdDibujarCurvas->setEnabled(true);
    ListView1->Anadir(curva);
}

// The window is chosen before Entregar takes the curves out of the rows, so a cancelled choice
// leaves the list as it was.
void TfrmGestorResInstant::cmdDibujarCurvasClick()
{
    if (ListView1->topLevelItemCount() == 0)
        return;
    TfrmGrafVectorResults* ventana = nullptr;
    // The chooser and the export belong to this window, which stays on top of the others:
    // owned by the main window they could open beneath it.
    if (!DefinirVentanaGrafica(ventana, area_, this) || !ventana)
        return;
    for (TCurva* curva : ListView1->Entregar())
        ventana->AddCurva(curva);
    ventana->show();
    // The viewer may have been given no area; then showing the window has to be enough.
    if (area_)
        area_->setActiveSubWindow(ventana);
}

// Passes one text per table, in the order of tablas_, so that both share an index. These are the
// shortened texts of the choice, not usable as paths.
void TfrmGestorResInstant::cmdCrearFicheroResClick()
{
    std::vector<std::string> entradas;
    for (int i = 0; i < cmbFicheros->count(); ++i)
        entradas.push_back(platform::FromQ(cmbFicheros->itemText(i)));
    TfrmCrearFicheroRes exportacion(tablas_, entradas, this);
    Ui().ShowModal(&exportacion);
}

TCurva* TfrmGestorResInstant::CurvaDeFila(int fila) const { return ListView1->Curva(fila); }

void TfrmGestorResInstant::mnuEliminarCurvaClick()
{
    ListView1->EliminarSeleccionadas();
    // Drawing stays possible while rows remain; cmdAddCurvaClick enables it again after the list
    // has been emptied.
    cmdDibujarCurvas->setEnabled(ListView1->topLevelItemCount() > 0);
}

void TfrmGestorResInstant::mnuDefinirColorClick() { ListView1->ColorearSeleccionadas(); }

// Runs on aboutToShow, so the entries match the selection each time the menu opens.
void TfrmGestorResInstant::mnuCurvasPopup() { ListView1->HabilitarSegunSeleccion(mnuCurvas); }
