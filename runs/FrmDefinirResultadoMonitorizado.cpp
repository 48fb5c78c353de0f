/*
 * Turns pairs of result-file columns into curves and hands them to a graph window. Adding a pair
 * creates a TCurva that a row of the list owns. Placing the curves asks for a graph window, takes
 * all of them out of the list, and gives each pointer both to that window and to the caller's
 * curve vector before the run is told. OK offers to place what is still listed, while curves left
 * in the list when the dialog is destroyed go with it.
 */
#include "runs/FrmDefinirResultadoMonitorizado.h"

#include <QAction>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "model/Curva.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/GestorCalculo.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ListaCurvasPropias.h"

using platform::LoadStr;
using platform::ToQ;
using platform::Ui;

// The column names are copied into the boxes, but curvas is kept as a reference, so the caller's
// vector must outlive the dialog. CrearControles has to run first, as the loop below fills the
// boxes it makes.
TfrmDefinirResultadoMonitorizado::TfrmDefinirResultadoMonitorizado(QWidget* propietario, const std::string& fichero,
                                                                   TGestorCalculo* gestor,
                                                                   std::vector<TCurva*>& curvas,
                                                                   const std::vector<std::string>& columnas,
                                                                   QMdiArea* area)
    : QDialog(propietario), propietario_(propietario), fichero_(fichero), gestor_(gestor), curvas_(curvas),
      area_(area)
{
    setObjectName("TfrmDefinirResultadoMonitorizado");
    CrearControles();
    for (QComboBox* lista : {cmbEjeX, cmbEjeY}) {
        // The names keep the order of columnas, because cmdAddCurvaClick derives the column number
        // from the position in the box; sorting a box would make curves read the wrong column.
        for (const std::string& nombre : columnas)
            lista->addItem(ToQ(nombre));
        // With no columns the box is disabled and its index stays -1, which cmdAddCurvaClick
        // refuses.
        lista->setEnabled(lista->count() > 0);
        if (lista->count() > 0)
            lista->setCurrentIndex(0);
    }
}

// Deleting the list here also takes it out of the dialog's children, so the base destructor does
// not delete it again.
TfrmDefinirResultadoMonitorizado::~TfrmDefinirResultadoMonitorizado()
{
    // Rows still in the list free their curves, which never reached the run's set.
    delete ListView1;
}

void TfrmDefinirResultadoMonitorizado::CrearControles()
{
    setWindowTitle(ToQ(LoadStr(12000)));
    cmbEjeX = new QComboBox(this);
    cmbEjeY = new QComboBox(this);
    cmbEjeX->setObjectName("cmbEjeX");
    cmbEjeY->setObjectName("cmbEjeY");
    lblEjeX = new QLabel(ToQ(LoadStr(10001)), this);
    lblEjeY = new QLabel(ToQ(LoadStr(10002)), this);
    ListView1 = new TListaCurvasPropias(this);
    ListView1->setColumnWidth(0, 110);
    ListView1->setColumnWidth(1, 110);
    GroupBox1 = new QGroupBox(this);
    // The buttons are made as children of GroupBox1, so the box must exist before the first call.
    auto boton = [this](const char* nombre, QStyle::StandardPixmap icono, int pista) {
        auto* b = new QToolButton(GroupBox1);
        b->setObjectName(nombre);
        b->setIcon(style()->standardIcon(icono));
        b->setToolTip(ToQ(LoadStr(pista)));
        return b;
    };
    cmdAddCurva = boton("cmdAddCurva", QStyle::SP_ArrowDown, 10011);
    cmdMonitorizarCurvas = boton("cmdMonitorizarCurvas", QStyle::SP_ComputerIcon, 12001);
    // The list starts empty, so there is nothing to place until a curve is added.
    cmdMonitorizarCurvas->setEnabled(false);
    mnuCurvas = new QMenu(this);
    mnuCurvas->setObjectName("mnuCurvas");
    mnuEliminarCurva = mnuCurvas->addAction(ToQ(LoadStr(10202)));
    mnuEliminarCurva->setObjectName("mnuEliminarCurva");
    mnuEliminarCurva->setShortcut(QKeySequence(Qt::Key_Delete));
    // With this context, Delete works only while the list or a child of it has the focus. The
    // action must therefore be added to the list as well as to the menu.
    mnuEliminarCurva->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    ListView1->addAction(mnuEliminarCurva);
    mnuDefinirColor = mnuCurvas->addAction(ToQ(LoadStr(10003) + "..."));
    mnuDefinirColor->setObjectName("mnuDefinirColor");
    cmdAceptar = new QPushButton(ToQ(LoadStr(501)), this);
    cmdCancelar = new QPushButton(ToQ(LoadStr(502)), this);
    // An auto-default button in a dialog is pressed by Enter; without this, Enter in another
    // control could close the dialog.
    for (QPushButton* b : {cmdAceptar, cmdCancelar})
        b->setAutoDefault(false);

    // The labels and boxes were created as children of the dialog; adding them to this layout
    // moves them into GroupBox1.
    auto* grupo = new QGridLayout(GroupBox1);
    grupo->addWidget(lblEjeX, 0, 0);
    grupo->addWidget(cmbEjeX, 0, 1);
    grupo->addWidget(lblEjeY, 1, 0);
    grupo->addWidget(cmbEjeY, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdAddCurva);
    botones->addWidget(cmdMonitorizarCurvas);
    botones->addStretch();
    grupo->addLayout(botones, 2, 0, 1, 2);
    auto* todo = new QGridLayout(this);
    todo->addWidget(GroupBox1, 0, 0, 1, 3);
    todo->addWidget(ListView1, 1, 0, 1, 3);
    todo->addWidget(cmdAceptar, 2, 1);
    todo->addWidget(cmdCancelar, 2, 2);
    todo->setColumnStretch(0, 1);
    resize(460, 360);

    using T = TfrmDefinirResultadoMonitorizado;
    connect(cmdAddCurva, &QToolButton::clicked, this, &T::cmdAddCurvaClick);
    connect(cmdMonitorizarCurvas, &QToolButton::clicked, this, &T::cmdMonitorizarCurvasClick);
    connect(mnuEliminarCurva, &QAction::triggered, this, &T::mnuEliminarCurvaClick);
    connect(mnuDefinirColor, &QAction::triggered, this, &T::mnuDefinirColorClick);
    connect(mnuCurvas, &QMenu::aboutToShow, this, &T::mnuCurvasPopup);
    connect(cmdAceptar, &QPushButton::clicked, this, &T::cmdAceptarClick);
    connect(cmdCancelar, &QPushButton::clicked, this, &T::cmdCancelarClick);
    // A scroll area reports the point in its viewport's coordinates, so it is mapped from the
    // viewport; mapped from the list itself, the menu would be off by the header's height.
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { Ui().PopupMenu(mnuCurvas, ListView1->viewport()->mapToGlobal(p)); });
}

void TfrmDefinirResultadoMonitorizado::cmdAddCurvaClick()
{
    const int x = cmbEjeX->currentIndex(), y = cmbEjeY->currentIndex();
    if (x < 0 || y < 0)
        return;
    auto* curva = new TCurva;
    curva->Fichero = fichero_;
    curva->NombreX = platform::FromQ(cmbEjeX->currentText());
    curva->NombreY = platform::FromQ(cmbEjeY->currentText());
    // Column numbers in a curve count from 1 and box positions from 0: the third name, at index 2,
    // gives column 3.
    curva->ColumnaX = x + 1;
    curva->ColumnaY = y + 1;
    curva->AsignarGestorCalculo(gestor_);
    curva->TipoFichero = 1;
    cmdMonitorizarCurvas->setEnabled(true);
    ListView1->Anadir(curva);
}

// Reached from its button and from cmdAceptarClick, so it checks for an empty list itself.
void TfrmDefinirResultadoMonitorizado::cmdMonitorizarCurvasClick()
{
    if (ListView1->topLevelItemCount() == 0)
        return;
    TfrmGrafVectorResults* ventana = nullptr;
    // The window is chosen before any curve leaves the list: a cancelled choice returns here with
    // the rows still owning their curves.
    if (!DefinirVentanaGrafica(ventana, area_, propietario_) || !ventana)
        return;
    // Entregar ends the rows' ownership, so the list no longer frees these curves. The same
    // pointer then goes to the window and to the run's set; no copy is made.
    for (TCurva* curva : ListView1->Entregar()) {
        ventana->AddCurva(curva);
        curvas_.push_back(curva);
    }
    ventana->show();
    cmdMonitorizarCurvas->setEnabled(false);
    // The placed curves show at once what the result file already holds.
    if (gestor_)
        gestor_->CurvasAnadidas();
}

TCurva* TfrmDefinirResultadoMonitorizado::CurvaDeFila(int fila) const { return ListView1->Curva(fila); }

void TfrmDefinirResultadoMonitorizado::mnuEliminarCurvaClick()
{
    ListView1->EliminarSeleccionadas();
    // Removing the selection may leave other rows, so the button follows the count that remains.
    cmdMonitorizarCurvas->setEnabled(ListView1->topLevelItemCount() > 0);
}

void TfrmDefinirResultadoMonitorizado::mnuDefinirColorClick() { ListView1->ColorearSeleccionadas(); }

// Runs each time the menu is about to show, so its actions match the selection of that moment.
void TfrmDefinirResultadoMonitorizado::mnuCurvasPopup() { ListView1->HabilitarSegunSeleccion(mnuCurvas); }

// The question is asked only when unplaced curves remain. The dialog closes whatever the answer,
// and rows still listed then are freed by the destructor.
void TfrmDefinirResultadoMonitorizado::cmdAceptarClick()
{
    if (ListView1->topLevelItemCount() > 0 &&
        Ui().MessageBox(LoadStr(12002), LoadStr(12003),
                        platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) == platform::IDYES)
        cmdMonitorizarCurvasClick();
    accept();
}

// Curves already placed stay in their window and in the run's set; only those still listed are
// dropped.
void TfrmDefinirResultadoMonitorizado::cmdCancelarClick() { reject(); }
