/*
 * Runs the application's main window: it builds the tool bars, the tool tabs and the MDI area that
 * holds the desks, and ties their signals to the commands. The constructor prepares controls,
 * menus, cursors, settings and the per-run file mark; the first show then queues the splash, after
 * which the command-line files or a new project are opened. Closing asks every desk and then the
 * running calculations before anything is shut. The hint handler and the MDI signals point back to
 * this window, so the destructor detaches them.
 */
#include "shell/FrmPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Objeto.h"
#include "platform/Application.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPortada.h"

using namespace platform;

TfrmPrincipal::TfrmPrincipal(QWidget* owner) : QMainWindow(owner)
{
    setObjectName("frmPrincipal");
    // Fills the list with kNumRecientes empty entries before the settings are read, so every slot
    // exists from the start.
    ProyectosRecientes.assign(kNumRecientes, std::string());
    // The controls must exist before the rest of the constructor runs, which checks
    // cmdMostrarHints and later reads its state.
    CrearControles();
    CrearMenus();

    SetScreenCursor(6, LoadCursorResource("CREAR_TUBO"));
    SetScreenCursor(7, LoadCursorResource("ADD_UNION"));
    SetScreenCursor(8, LoadCursorResource("MOVER_UNION"));
    SetScreenCursor(9, LoadCursorResource("ASIGNAR_INDEF"));
    SetScreenCursor(10, LoadCursorResource("DEFDEPOSITO"));

    // The handler captures this window but is stored in the application object, which is why the
    // destructor resets it.
    Application::Instance().OnShowHint = [this](std::string& hint, bool& puede, HintInfo& info) {
        MostrarHint(hint, puede, info);
    };
    // setChecked does not emit clicked, so the connected slot does not run here; the constructor
    // calls cmdMostrarHintsClick itself at the end to apply the state.
    cmdMostrarHints->setChecked(true);

    std::string titulo = LoadStr(53) + LoadStr(54) + "." + LoadStr(55) + "." + LoadStr(56);
    LeerConfiguracion();
    if (IsLittle)
        titulo += LoadStr(414);
    setWindowTitle(ToQ(titulo));

    CrearPaleta();

    // The files of runs that are gone are cleared (the mark does that); the copy file of an
    // earlier run too, but not while another run may still paste it.
    FicheroCopyPaste = UserDataDir() + "copypaste";
    // The mark must be created before FicheroPropio is called, since that method dereferences it
    // without a check.
    marcaInstancia_ = std::make_unique<InstanceMark>();
    if (!marcaInstancia_->OthersRunning()) {
        if (FileExists(FicheroCopyPaste))
            DeleteFile(FicheroCopyPaste);
        BorrarInstantaneasAntiguas();
    }

    cmdMostrarHintsClick();
}

std::string TfrmPrincipal::FicheroPropio(const std::string& nombre) const { return marcaInstancia_->OwnFile(nombre); }

// Deletes only files whose name is digits followed by ".tmp": "123.tmp" goes, "12a.tmp" stays. The
// length test matters because all_of is true for an empty range, so a file named just ".tmp" would
// otherwise match. The constructor calls this only when no other run is active, as such names do
// not tell whose they are.
void TfrmPrincipal::BorrarInstantaneasAntiguas()
{
    // Earlier versions named undo snapshots by a number alone, with no run to tell whose.
    const std::string carpeta = UserDataDir();
    for (const DirEntry& e : ListDirectory(carpeta)) {
        const std::string& n = e.name;
        if (e.isFile && n.size() > 4 && n.compare(n.size() - 4, 4, ".tmp") == 0 &&
            std::all_of(n.begin(), n.end() - 4, [](char c) { return c >= '0' && c <= '9'; }))
            DeleteFile(carpeta + n);
    }
}

// Members outlive the destructor's body, so marcaInstancia_ and the settings are still there while
// the desks are deleted.
TfrmPrincipal::~TfrmPrincipal()
{
    Application::Instance().OnShowHint = nullptr;
    // Desks go first, while the main window they read their settings from still exists.
    for (TfrmDesk* desk : Desks())
        delete desk;
    // Closing the remaining windows as the base class takes the children down activates one
    // after another; by then this window's own part is gone, so nothing may reach it.
    disconnect(mdiArea, nullptr, this, nullptr);
    disconnect(pcTools, nullptr, this, nullptr);
}

void TfrmPrincipal::CrearControles()
{
    pnlPrincipal = new QWidget(this);
    pnlPrincipal->setObjectName("pnlPrincipal");
    pnlPrincipal->setMinimumHeight(74);

    // Makes a flat icon button owned by its tool bar and returns it, so the caller can keep the
    // pointer, make it checkable and connect it.
    auto boton = [](QToolBar* barra, const char* nombre, const char* glifo) {
        auto* b = new QToolButton(barra);
        b->setObjectName(nombre);
        b->setIcon(LoadToolbarIcon(glifo));
        b->setAutoRaise(true);
        barra->addWidget(b);
        return b;
    };
    ToolBar1 = new QToolBar(pnlPrincipal);
    ToolBar1->setObjectName("ToolBar1");
    cmdNuevoProyecto = boton(ToolBar1, "cmdNuevoProyecto", "NUEVO");
    cmdAbrirProyecto = boton(ToolBar1, "cmdAbrirProyecto", "ABRIR");
    cmdGuardarArchivoPreproceso = boton(ToolBar1, "cmdGuardarArchivoPreproceso", "GUARDAR");
    cmdVerCustomObjects = boton(ToolBar1, "cmdVerCustomObjects", "BIBLIOTECA");
    cmdEjecutar = boton(ToolBar1, "cmdEjecutar", "EJECUTAR");
    cmdVerControlEjecuciones = boton(ToolBar1, "cmdVerControlEjecuciones", "CONTROL_EJECUCIONES");
    cmdMostrarHints = boton(ToolBar1, "cmdMostrarHints", "HINTS");
    cmdMostrarVentanaGrafica = boton(ToolBar1, "cmdMostrarVentanaGrafica", "VENTANA_GRAFICA");
    cmdMostrarHints->setCheckable(true);

    ToolBar2 = new QToolBar(pnlPrincipal);
    ToolBar2->setObjectName("ToolBar2");
    cmdZoomMas = boton(ToolBar2, "cmdZoomMas", "ZOOM_MAS");
    cmdZoomMenos = boton(ToolBar2, "cmdZoomMenos", "ZOOM_MENOS");
    cmdDeshacer = boton(ToolBar2, "cmdDeshacer", "DESHACER");
    cmdZoomMas->setCheckable(true);
    cmdZoomMenos->setCheckable(true);
    // Each tool-bar button names its command when the mouse rests on it.
    const std::pair<QToolButton*, int> ayudas[] = {
        {cmdNuevoProyecto, 101}, {cmdAbrirProyecto, 102}, {cmdGuardarArchivoPreproceso, 30002},
        {cmdVerCustomObjects, 106}, {cmdEjecutar, 30003}, {cmdVerControlEjecuciones, 137},
        {cmdMostrarHints, 30004}, {cmdMostrarVentanaGrafica, 30005}, {cmdZoomMas, 30006},
        {cmdZoomMenos, 30007}, {cmdDeshacer, 30008}};
    // Inside this loop boton is the button of the pair and hides the lambda of the same name.
    for (const auto& [boton, mensaje] : ayudas)
        boton->setToolTip(ToQ(Trim(LoadStr(mensaje))));

    // Enabled by the active desk.
    cmdGuardarArchivoPreproceso->setEnabled(false);
    cmdDeshacer->setEnabled(false);

    connect(cmdNuevoProyecto, &QToolButton::clicked, this, &TfrmPrincipal::mnuNuevoProyectoClick);
    connect(cmdVerCustomObjects, &QToolButton::clicked, this, &TfrmPrincipal::mnuVerCustomObjectsManagerClick);
    connect(cmdMostrarHints, &QToolButton::clicked, this, &TfrmPrincipal::cmdMostrarHintsClick);
    connect(cmdEjecutar, &QToolButton::clicked, this, &TfrmPrincipal::cmdEjecutarClick);
    connect(cmdVerControlEjecuciones, &QToolButton::clicked, this, &TfrmPrincipal::mnuVerControlEjecucionesClick);
    connect(cmdMostrarVentanaGrafica, &QToolButton::clicked, this, &TfrmPrincipal::cmdMostrarVentanaGraficaClick);
    connect(cmdZoomMas, &QToolButton::clicked, this, &TfrmPrincipal::cmdZoomMasClick);
    connect(cmdZoomMenos, &QToolButton::clicked, this, &TfrmPrincipal::cmdZoomMenosClick);
    connect(cmdAbrirProyecto, &QToolButton::clicked, this, &TfrmPrincipal::mnuAbrirProyectoClick);
    // The tool-bar Save button saves both files, as the "Both files" entry.
    connect(cmdGuardarArchivoPreproceso, &QToolButton::clicked, this, &TfrmPrincipal::mnuGuardarAmbosArchivosClick);
    connect(cmdDeshacer, &QToolButton::clicked, this, &TfrmPrincipal::cmdDeshacerClick);

    pcTools = new QTabWidget(pnlPrincipal);
    pcTools->setObjectName("pcTools");
    pcTools->setDocumentMode(true);

    auto* barras = new QVBoxLayout;
    barras->setContentsMargins(0, 0, 0, 0);
    barras->setSpacing(0);
    barras->addWidget(ToolBar1);
    barras->addWidget(ToolBar2);
    barras->addStretch();
    auto* fila = new QHBoxLayout(pnlPrincipal);
    fila->setContentsMargins(2, 2, 2, 2);
    fila->addLayout(barras);
    fila->addWidget(pcTools, 1);

    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName("mdiArea");
    mdiArea->setBackground(QApplication::palette().color(QPalette::Dark));
    mdiArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    mdiArea->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Activation of a subwindow, including when another one closes, reaches DeskActivado through
    // this connection until the destructor cuts it.
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &TfrmPrincipal::DeskActivado);

    auto* central = new QWidget(this);
    auto* columna = new QVBoxLayout(central);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(pnlPrincipal);
    // The stretch of 1 gives the MDI area all the height the top panel does not use, so hiding
    // that panel enlarges the desks' space.
    columna->addWidget(mdiArea, 1);
    setCentralWidget(central);

    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName("ProgressBar1");
    ProgressBar1->setRange(0, 100);
    ProgressBar1->setValue(0);
    ProgressBar1->setMaximumWidth(200);
    // The bar alone shows how far a read has got; idle it shows nothing.
    ProgressBar1->setTextVisible(false);
    statusBar()->addPermanentWidget(ProgressBar1);
}

// Qt sends a show event each time the window is shown again, so mostrado_ limits the start
// sequence to the first one. The zero timer defers FormShow to the event loop; called directly,
// the modal splash would run inside this event handler.
void TfrmPrincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!mostrado_) {
        mostrado_ = true;
        // Once the window is up: the splash, then the command line.
        QTimer::singleShot(0, this, &TfrmPrincipal::FormShow);
    }
}

// Works in two stages so that a refusal leaves everything open: first the desks and the running
// calculations may each veto the close, and only then is anything closed. With three desks where
// the second refuses, the third is not asked and none is closed.
void TfrmPrincipal::closeEvent(QCloseEvent* event)
{
    // Every desk is asked first; one that refuses keeps the program running.
    for (TfrmDesk* desk : Desks()) {
        if (!desk->FormCloseQuery()) {
            event->ignore();
            return;
        }
    }
    if (!DetenerEjecucionesAlSalir()) {
        event->ignore();
        return;
    }
    FormClose();
    // The desks have already given their answer in the first loop, so they are closed here without
    // a second question.
    for (TfrmDesk* desk : Desks())
        desk->CerrarSinPreguntar();
    event->accept();
}

void TfrmPrincipal::FormShow()
{
    {
        // ShowModal returns when the splash accepts itself, and the inner block destroys the
        // dialog before any project is opened.
        TfrmPortada portada(this);
        Ui().ShowModal(&portada);
    }
    if (Argumentos.empty()) {
        mnuNuevoProyectoClick();
        return;
    }
    for (const std::string& argumento : Argumentos)
        AbrirFicheroArgumento(argumento);
    // With a single file the subwindow keeps the place it was given; cascading is done only for
    // two or more arguments.
    if (Argumentos.size() > 1)
        mdiArea->cascadeSubWindows();
}

// Called before a hint is shown. For a network element the text is refreshed first with
// ObtenerTextoAyuda and then read, so the hint reflects the element's current state; it is written
// to both hint and info. Other controls keep their own text. The pause set here is shorter over
// elements (100) than elsewhere (500).
void TfrmPrincipal::MostrarHint(std::string& hint, bool&, HintInfo& info)
{
    if (auto* objeto = dynamic_cast<TObjeto*>(info.control)) {
        objeto->ObtenerTextoAyuda();
        hint = objeto->Hint();
        info.hint = hint;
        info.color = clAqua;
        Application::Instance().HintPause = 100;
    } else {
        Application::Instance().HintPause = 500;
    }
}

void TfrmPrincipal::mnuVerPanelPrincipalClick()
{
    // Visibility is read again after the change so that the menu's check mark follows what the
    // panel really shows.
    pnlPrincipal->setVisible(!pnlPrincipal->isVisible());
    mnuVerPanelPrincipal->setChecked(pnlPrincipal->isVisible());
}

void TfrmPrincipal::mnuVerConexionesClick()
{
    // The flag is flipped before the loop, and every desk is redrawn because the setting belongs
    // to the main window and not to one desk.
    VerConexiones = !VerConexiones;
    for (TfrmDesk* desk : Desks())
        desk->ActualizarDibujo();
}

void TfrmPrincipal::mnuCascadaClick() { mdiArea->cascadeSubWindows(); }
void TfrmPrincipal::mnuMosaicoClick() { mdiArea->tileSubWindows(); }

void TfrmPrincipal::MostrarEstado(const QString& texto)
{
    // Without a timeout the message stays until another replaces it or it is cleared; the progress
    // bar, added as a permanent widget, remains visible beside it.
    statusBar()->showMessage(texto);
}

// Both help entries open the program's guide, the README installed beside the program, with
// the desktop's program for it; a box says so when nothing can open it.
void TfrmPrincipal::AbrirGuia()
{
    OpenDocumentOrSay(ProgramDir() + "README.md", LoadStr(30001));
}

void TfrmPrincipal::mnuAyudaOnlineClick() { AbrirGuia(); }
void TfrmPrincipal::mnuNotificarBugClick() { AbrirGuia(); }

// Copies the button's checked state to the application's hint switch. It serves both the click and
// the constructor, so the button is the single source of that state.
void TfrmPrincipal::cmdMostrarHintsClick()
{
    Application::Instance().ShowHint = cmdMostrarHints->isChecked();
    Application::Instance().HintHidePause = 7000;
}

