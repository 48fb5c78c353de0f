#include "shell/FrmPrincipal.h"

#include <QAction>
#include <algorithm>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QHBoxLayout>
#include <QMdiArea>
#include <QProgressBar>
#include <QStatusBar>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "platform/Accelerators.h"
#include "platform/Application.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Registry.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPortada.h"
#include "shell/Paleta.h"

using namespace platform;

TfrmPrincipal* frmPrincipal = nullptr;

namespace {

constexpr int kNumRecientes = 4;

QString Texto(int mensaje, bool puntos = false)
{
    return ToQ(LoadStr(mensaje) + (puntos ? "..." : ""));
}

} // namespace

TfrmPrincipal::TfrmPrincipal(QWidget* owner) : QMainWindow(owner)
{
    frmPrincipal = this;
    setObjectName("frmPrincipal");
    ProyectosRecientes.assign(kNumRecientes, std::string());
    CrearControles();
    CrearMenus();

    SetScreenCursor(6, LoadCursorResource("CREAR_TUBO"));
    SetScreenCursor(7, LoadCursorResource("ADD_UNION"));
    SetScreenCursor(8, LoadCursorResource("MOVER_UNION"));
    SetScreenCursor(9, LoadCursorResource("ASIGNAR_INDEF"));
    SetScreenCursor(10, LoadCursorResource("DEFDEPOSITO"));

    Application::Instance().OnShowHint = [this](std::string& hint, bool& puede, HintInfo& info) {
        MostrarHint(hint, puede, info);
    };
    cmdMostrarHints->setChecked(true);

    std::string titulo = LoadStr(53) + LoadStr(54) + "." + LoadStr(55) + "." + LoadStr(56);
    LeerConfiguracion();
    if (IsLittle)
        titulo += LoadStr(414);
    setWindowTitle(ToQ(titulo));

    CrearPaleta();

    // The copy file of an earlier run is cleared, but not while another run may still paste it.
    FicheroCopyPaste = UserDataDir() + "copypaste";
    marcaInstancia_ = std::make_unique<InstanceMark>();
    if (!marcaInstancia_->OthersRunning() && FileExists(FicheroCopyPaste))
        DeleteFile(FicheroCopyPaste);

    cmdMostrarHintsClick();
}

TfrmPrincipal::~TfrmPrincipal()
{
    Application::Instance().OnShowHint = nullptr;
    // Desks go first, while the main window they read their settings from still exists.
    for (TfrmDesk* desk : Desks())
        delete desk;
    if (frmPrincipal == this)
        frmPrincipal = nullptr;
}

void TfrmPrincipal::CrearControles()
{
    pnlPrincipal = new QWidget(this);
    pnlPrincipal->setObjectName("pnlPrincipal");
    pnlPrincipal->setMinimumHeight(74);

    auto boton = [this](QToolBar* barra, const char* nombre, const char* glifo) {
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

    // Commands whose work is not part of this program yet stay out of reach.
    for (QToolButton* b : {cmdVerCustomObjects, cmdEjecutar, cmdVerControlEjecuciones, cmdMostrarVentanaGrafica})
        b->setEnabled(false);
    // Enabled by the active desk.
    cmdGuardarArchivoPreproceso->setEnabled(false);
    cmdDeshacer->setEnabled(false);

    connect(cmdNuevoProyecto, &QToolButton::clicked, this, &TfrmPrincipal::mnuNuevoProyectoClick);
    connect(cmdMostrarHints, &QToolButton::clicked, this, &TfrmPrincipal::cmdMostrarHintsClick);
    connect(cmdZoomMas, &QToolButton::clicked, this, &TfrmPrincipal::cmdZoomMasClick);
    connect(cmdZoomMenos, &QToolButton::clicked, this, &TfrmPrincipal::cmdZoomMenosClick);
    connect(cmdAbrirProyecto, &QToolButton::clicked, this, &TfrmPrincipal::mnuAbrirProyectoClick);
    connect(cmdGuardarArchivoPreproceso, &QToolButton::clicked, this, &TfrmPrincipal::mnuGuardarArchivoPreproceso1Click);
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
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &TfrmPrincipal::DeskActivado);

    auto* central = new QWidget(this);
    auto* columna = new QVBoxLayout(central);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->setSpacing(0);
    columna->addWidget(pnlPrincipal);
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

void TfrmPrincipal::CrearMenus()
{
    auto entrada = [this](QMenu* menu, const char* nombre, int mensaje, bool puntos) {
        QAction* a = menu->addAction(Texto(mensaje, puntos));
        a->setObjectName(nombre);
        return a;
    };
    mnuArchivo = menuBar()->addMenu(Texto(100));
    mnuArchivo->setObjectName("mnuArchivo");
    mnuNuevoProyecto = entrada(mnuArchivo, "mnuNuevoProyecto", 101, false);
    mnuAbrirProyecto = entrada(mnuArchivo, "mnuAbrirProyecto", 102, true);
    mnuCerrarProyecto = entrada(mnuArchivo, "mnuCerrarProyecto", 103, false);
    mnuGuardarProyecto = mnuArchivo->addMenu(Texto(378, true));
    mnuGuardarProyecto->setObjectName("mnuGuardarProyecto");
    mnuGuardarArchivoPreproceso1 = entrada(mnuGuardarProyecto, "mnuGuardarArchivoPreproceso1", 377, true);
    mnuGuardarArchivoDatos1 = entrada(mnuGuardarProyecto, "mnuGuardarArchivoDatos1", 376, true);
    mnuGuardarAmbosArchivos = entrada(mnuGuardarProyecto, "mnuGuardarAmbosArchivos", 379, true);
    mnuArchivoVETRABeta = mnuGuardarProyecto->addAction("Archivo VETRA Beta");
    mnuArchivoVETRABeta->setObjectName("mnuArchivoVETRABeta");
    mnuArchivoVETRABeta->setVisible(false);
    mnuArchivo->addSeparator();
    mnuExportarVistaActual = entrada(mnuArchivo, "mnuExportarVistaActual", 302, true);
    mnuCrearEstudioParametrico = entrada(mnuArchivo, "mnuCrearEstudioParametrico", 160, true);
    mnuAbrirArchivoResInstant = entrada(mnuArchivo, "mnuAbrirArchivoResInstant", 312, true);
    mnuAbrirArchivoResEspacioTemporales = entrada(mnuArchivo, "mnuAbrirArchivoResEspacioTemporales", 313, true);
    mnuGestionResDominioFrecuencia = entrada(mnuArchivo, "mnuGestionResDominioFrecuencia", 138, true);
    mnuArchivo->addSeparator();
    QAction** recientes[] = {&mnuProyecto1, &mnuProyecto2, &mnuProyecto3, &mnuProyecto4};
    for (int i = 0; i < kNumRecientes; ++i) {
        QAction* a = mnuArchivo->addAction(QString());
        a->setObjectName(QString("mnuProyecto%1").arg(i + 1));
        a->setVisible(false);
        ExcludeFromAccelerators(a);
        connect(a, &QAction::triggered, this, [this, a] { mnuProyecto1Click(a); });
        *recientes[i] = a;
    }
    N6 = mnuArchivo->addSeparator();
    N6->setVisible(false);
    mnuSalir = entrada(mnuArchivo, "mnuSalir", 104, false);

    mnuVer = menuBar()->addMenu(Texto(105));
    mnuVer->setObjectName("mnuVer");
    mnuVerCustomObjectsManager = entrada(mnuVer, "mnuVerCustomObjectsManager", 106, false);
    mnuVerControlEjecuciones = entrada(mnuVer, "mnuVerControlEjecuciones", 137, false);
    mnuVerPanelPrincipal = entrada(mnuVer, "mnuVerPanelPrincipal", 107, false);
    mnuVerConexiones = entrada(mnuVer, "mnuVerConexiones", 159, false);
    mnuBibliotecaAplicacion = entrada(mnuVer, "mnuBibliotecaAplicacion", 164, false);
    mnuDefinirEntorno = entrada(mnuVer, "mnuDefinirEntorno", 139, true);
    mnuDefinirVariablesEntorno = entrada(mnuVer, "mnuDefinirVariablesEntorno", 175, true);
    mnuVerPanelPrincipal->setCheckable(true);
    mnuVerPanelPrincipal->setChecked(true);
    mnuVerConexiones->setCheckable(true);

    mnuVentana = menuBar()->addMenu(Texto(133));
    mnuVentana->setObjectName("mnuVentana");
    mnuCascada = entrada(mnuVentana, "mnuCascada", 134, false);
    mnuMosaico = entrada(mnuVentana, "mnuMosaico", 135, false);

    mnuAyuda = menuBar()->addMenu(Texto(170));
    mnuAyuda->setObjectName("mnuAyuda");
    mnuAyudaOnline = entrada(mnuAyuda, "mnuAyudaOnline", 171, false);
    mnuNotificarBug = entrada(mnuAyuda, "mnuNotificarBug", 172, false);
    mnuAcercaDe = entrada(mnuAyuda, "mnuAcercaDe", 173, false);

    // Commands whose work is not part of this program yet stay out of reach.
    for (QAction* a : {mnuGuardarArchivoDatos1, mnuGuardarAmbosArchivos, mnuCrearEstudioParametrico,
                       mnuAbrirArchivoResInstant, mnuAbrirArchivoResEspacioTemporales, mnuGestionResDominioFrecuencia,
                       mnuVerCustomObjectsManager, mnuVerControlEjecuciones, mnuBibliotecaAplicacion, mnuDefinirEntorno,
                       mnuDefinirVariablesEntorno, mnuAcercaDe})
        a->setEnabled(false);
    mnuGuardarProyecto->setEnabled(false);

    connect(mnuArchivo, &QMenu::aboutToShow, this, &TfrmPrincipal::mnuArchivoClick);
    connect(mnuVer, &QMenu::aboutToShow, this, &TfrmPrincipal::mnuVerClick);
    connect(mnuVentana, &QMenu::aboutToShow, this, [this] {
        // The frame's window menu: Cascade and Mosaic, then the open child windows.
        const auto acciones = mnuVentana->actions();
        for (QAction* a : acciones)
            if (a != mnuCascada && a != mnuMosaico)
                mnuVentana->removeAction(a), a->deleteLater();
        const auto ventanas = mdiArea->subWindowList();
        if (!ventanas.isEmpty())
            mnuVentana->addSeparator();
        int numero = 0;
        for (QMdiSubWindow* w : ventanas) {
            // Numbered as the class library numbers its window list: "&1 NAME".
            ++numero;
            const QString titulo = w->windowTitle().replace('&', "&&");
            QAction* a = mnuVentana->addAction(numero <= 9 ? QString("&%1 %2").arg(numero).arg(titulo) : titulo);
            ExcludeFromAccelerators(a);
            a->setCheckable(true);
            a->setChecked(w == mdiArea->activeSubWindow());
            connect(a, &QAction::triggered, this, [this, w] { mdiArea->setActiveSubWindow(w); });
        }
    });
    connect(mnuNuevoProyecto, &QAction::triggered, this, &TfrmPrincipal::mnuNuevoProyectoClick);
    connect(mnuAbrirProyecto, &QAction::triggered, this, &TfrmPrincipal::mnuAbrirProyectoClick);
    connect(mnuGuardarArchivoPreproceso1, &QAction::triggered, this, &TfrmPrincipal::mnuGuardarArchivoPreproceso1Click);
    connect(mnuExportarVistaActual, &QAction::triggered, this, [this] {
        if (TfrmDesk* desk = DeskActivo())
            desk->ExportarVista();
    });
    connect(mnuCerrarProyecto, &QAction::triggered, this, &TfrmPrincipal::mnuCerrarProyectoClick);
    connect(mnuSalir, &QAction::triggered, this, &TfrmPrincipal::mnuSalirClick);
    connect(mnuVerPanelPrincipal, &QAction::triggered, this, &TfrmPrincipal::mnuVerPanelPrincipalClick);
    connect(mnuVerConexiones, &QAction::triggered, this, &TfrmPrincipal::mnuVerConexionesClick);
    connect(mnuCascada, &QAction::triggered, this, &TfrmPrincipal::mnuCascadaClick);
    connect(mnuAyudaOnline, &QAction::triggered, this, &TfrmPrincipal::mnuAyudaOnlineClick);
    connect(mnuNotificarBug, &QAction::triggered, this, &TfrmPrincipal::mnuNotificarBugClick);
    connect(mnuMosaico, &QAction::triggered, this, &TfrmPrincipal::mnuMosaicoClick);

    // Keyboard access: a letter for every menu and entry, and F10 opens the first menu.
    AssignAccelerators(menuBar());
    for (QMenu* menu : {mnuArchivo, mnuVer, mnuVentana, mnuAyuda})
        AssignAccelerators(menu);
    auto* f10 = new QAction(this);
    f10->setObjectName("mnuTeclaF10");
    f10->setShortcut(QKeySequence(Qt::Key_F10));
    connect(f10, &QAction::triggered, this, [this] { menuBar()->setActiveAction(mnuArchivo->menuAction()); });
    addAction(f10);
}

void TfrmPrincipal::CrearPaleta()
{
    std::vector<QToolBar*> barras;
    for (const stPaginaPaleta& p : PaginasPaleta()) {
        auto* pagina = new QWidget;
        pagina->setObjectName(p.nombre);
        auto* barra = new QToolBar(pagina);
        barra->setIconSize(QSize(30, 30));
        auto* layout = new QHBoxLayout(pagina);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(barra);
        layout->addStretch();
        pcTools->addTab(pagina, p.mensaje ? Texto(p.mensaje) : QString(p.titulo));
        barras.push_back(barra);
    }
    for (const stBotonPaleta& b : BotonesPaleta()) {
        QToolBar* barra = barras[std::size_t(b.pagina)];
        if (b.separadorAntes)
            barra->addSeparator();
        auto* boton = new QToolButton(barra);
        boton->setObjectName(b.nombre);
        boton->setFixedSize(38, 38);
        boton->setIconSize(QSize(30, 30));
        boton->setIcon(QIcon(MakeGlyph(LoadBitmapResource(b.clave))));
        boton->setToolTip(Texto(b.mensajeHint));
        boton->setCheckable(true);
        boton->setAutoRaise(true);
        // A tool joins the palette when its element kind can be created on a desk.
        boton->setEnabled(ClaseDisponible(b.codigo));
        const std::int16_t codigo = b.codigo;
        connect(boton, &QToolButton::clicked, this, [this, codigo] { cmdHerramientaClick(codigo); });
        barra->addWidget(boton);
        BotonesHerramienta[codigo] = boton;
    }
    connect(pcTools, &QTabWidget::currentChanged, this, &TfrmPrincipal::pcToolsChange);
}

void TfrmPrincipal::LeerConfiguracion()
{
    const std::string dir = ProgramDir();
    Registry registro;
    if (!registro.KeyExists(kClaveRegistro)) {
        if (registro.OpenKey(kClaveRegistro, true)) {
            registro.WritePath("LibraryDir1", dir + "library/");
            registro.WritePath("LibraryDir2", dir + "library2/");
            for (int i = 1; i <= kNumRecientes; ++i)
                registro.WritePath("Proyecto" + std::to_string(i), "");
            registro.WritePath("DirExeVETRA", dir + "Calculo VETRA/");
            registro.WritePath("DirDatosVETRA", dir + "Calculo VETRA/");
            registro.CloseKey();
        }
    }
    ProyectosRecientes.assign(kNumRecientes, std::string());
    if (!registro.OpenKey(kClaveRegistro, true))
        return;
    // Each value is read only when present. A value of the wrong kind (only possible by
    // editing the store by hand) is skipped and the default kept, rather than leaving the
    // program unable to start.
    auto leer = [&](const std::string& nombre, auto&& lectura) {
        if (!registro.ValueExists(nombre))
            return;
        try {
            lectura(nombre);
        } catch (const ERegistryException&) {
        }
    };
    for (int i = 0; i < kNumRecientes; ++i)
        leer("Proyecto" + std::to_string(i + 1),
             [&](const std::string& n) { ProyectosRecientes[std::size_t(i)] = registro.ReadPath(n); });
    leer("GridActivo", [&](const std::string& n) { GridActivo = registro.ReadBool(n); });
    leer("DistanciaGrid", [&](const std::string& n) { DistanciaGrid = registro.ReadInteger(n); });
    leer("ColorFondo", [&](const std::string& n) { ColorFondo = registro.ReadInteger(n); });
    leer("ColorGrid", [&](const std::string& n) { ColorGrid = registro.ReadInteger(n); });
    leer("IsLittle", [&](const std::string& n) { IsLittle = registro.ReadBool(n); });
    leer("FicheroExeVETRA", [&](const std::string& n) { FicheroExeVETRA = registro.ReadPath(n); });
    registro.CloseKey();
}

void TfrmPrincipal::FormClose()
{
    Registry registro;
    if (!registro.OpenKey(kClaveRegistro, true))
        return;
    for (int i = 0; i < kNumRecientes; ++i)
        registro.WritePath("Proyecto" + std::to_string(i + 1), ProyectosRecientes[std::size_t(i)]);
    registro.WriteBool("GridActivo", GridActivo);
    registro.WriteInteger("DistanciaGrid", DistanciaGrid);
    registro.WriteInteger("ColorFondo", ColorFondo);
    registro.WriteInteger("ColorGrid", ColorGrid);
    registro.WriteBool("IsLittle", IsLittle);
    registro.WritePath("FicheroExeVETRA", FicheroExeVETRA);
    registro.CloseKey();
}

void TfrmPrincipal::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    if (!mostrado_) {
        mostrado_ = true;
        // Once the window is up: the splash, then the command line.
        QTimer::singleShot(0, this, &TfrmPrincipal::FormShow);
    }
}

void TfrmPrincipal::closeEvent(QCloseEvent* event)
{
    // Every desk is asked first; one that refuses keeps the program running.
    for (TfrmDesk* desk : Desks()) {
        if (!desk->FormCloseQuery()) {
            event->ignore();
            return;
        }
    }
    FormClose();
    for (TfrmDesk* desk : Desks())
        desk->CerrarSinPreguntar();
    event->accept();
}

void TfrmPrincipal::FormShow()
{
    {
        TfrmPortada portada(this);
        Ui().ShowModal(&portada);
    }
    if (Argumentos.empty()) {
        mnuNuevoProyectoClick();
        return;
    }
    for (const std::string& argumento : Argumentos)
        AbrirFicheroArgumento(argumento);
    if (Argumentos.size() > 1)
        mdiArea->cascadeSubWindows();
}

void TfrmPrincipal::AbrirFicheroArgumento(const std::string& argumento)
{
    const std::string u = UpperCase(argumento);
    const std::string extension = ExtractFileExt(u);
    if (extension == ".VETRA" || extension == ".PCS") {
        // The name is used as typed: on a case-sensitive file system the upper-cased name
        // would name another file.
        if (TfrmDesk::PuedeAbrir(argumento)) {
            MostrarDesk(new TfrmDesk(argumento, this));
            ActualizarProyectosRecientes(argumento);
            return;
        }
    } else if (!argumento.empty() && argumento[0] == '/') {
        if (u == "/BETA")
            mnuArchivoVETRABeta->setVisible(true);
        else
            MessageBox(PathForMessage(argumento) + "\nOpcion no reconocida", "Error", MB_ICONERROR | MB_TASKMODAL);
        mnuNuevoProyectoClick();
        return;
    }
    MessageBox(PathForMessage(ExtractFileName(u)) + "\n" + LoadStr(202), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
}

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

void TfrmPrincipal::ActualizarProyectosRecientes(const std::string& nombre)
{
    auto it = std::find(ProyectosRecientes.begin(), ProyectosRecientes.end(), nombre);
    if (it != ProyectosRecientes.end())
        ProyectosRecientes.erase(it);
    else
        ProyectosRecientes.pop_back();
    ProyectosRecientes.push_front(nombre);
}

void TfrmPrincipal::mnuArchivoClick()
{
    TfrmDesk* desk = DeskActivo();
    mnuCerrarProyecto->setEnabled(desk != nullptr);
    mnuGuardarProyecto->setEnabled(desk != nullptr);
    mnuExportarVistaActual->setEnabled(desk != nullptr);
    QAction* entradas[] = {mnuProyecto1, mnuProyecto2, mnuProyecto3, mnuProyecto4};
    bool alguna = false;
    for (int i = 0; i < kNumRecientes; ++i) {
        const std::string& nombre = ProyectosRecientes[std::size_t(i)];
        entradas[i]->setText(PathToQ(nombre).replace('&', "&&"));
        entradas[i]->setVisible(!nombre.empty());
        alguna = alguna || !nombre.empty();
    }
    N6->setVisible(alguna);
}

void TfrmPrincipal::mnuVerClick()
{
    mnuVerPanelPrincipal->setChecked(pnlPrincipal->isVisible());
    mnuVerConexiones->setChecked(VerConexiones);
}

void TfrmPrincipal::mnuProyecto1Click(QAction* entrada)
{
    QAction* entradas[] = {mnuProyecto1, mnuProyecto2, mnuProyecto3, mnuProyecto4};
    const auto i = std::size_t(std::find(std::begin(entradas), std::end(entradas), entrada) - std::begin(entradas));
    if (i >= ProyectosRecientes.size())
        return;
    const std::string nombre = ProyectosRecientes[i];
    if (nombre.empty())
        return;
    if (!FileExists(nombre)) {
        MessageBox(LoadStr(204), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    if (!TfrmDesk::PuedeAbrir(nombre)) {
        MessageBox(PathForMessage(ExtractFileName(nombre)) + "\n" + LoadStr(202), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
        return;
    }
    MostrarDesk(new TfrmDesk(nombre, this));
    ActualizarProyectosRecientes(nombre);
}

TfrmDesk* TfrmPrincipal::DeskActivo() const
{
    return dynamic_cast<TfrmDesk*>(mdiArea->activeSubWindow());
}

std::vector<TfrmDesk*> TfrmPrincipal::Desks() const
{
    std::vector<TfrmDesk*> desks;
    for (QMdiSubWindow* w : mdiArea->subWindowList())
        if (auto* d = dynamic_cast<TfrmDesk*>(w))
            desks.push_back(d);
    return desks;
}

void TfrmPrincipal::MostrarDesk(TfrmDesk* desk)
{
    if (!desk->mdiArea())
        mdiArea->addSubWindow(desk);
    desk->showMaximized();
    mdiArea->setActiveSubWindow(desk);
    desk->FormShow();
}

void TfrmPrincipal::DeskActivado(QMdiSubWindow* ventana)
{
    auto* desk = dynamic_cast<TfrmDesk*>(ventana);
    if (desk == deskActivo_)
        return;
    // The desk that was active may have been closed and destroyed meanwhile.
    const std::vector<TfrmDesk*> abiertos = Desks();
    if (std::find(abiertos.begin(), abiertos.end(), deskActivo_) != abiertos.end())
        deskActivo_->FormDeactivate();
    deskActivo_ = desk;
    if (desk)
        desk->FormActivate();
}

void TfrmPrincipal::mnuNuevoProyectoClick()
{
    MostrarDesk(new TfrmDesk(this));
}

void TfrmPrincipal::mnuAbrirProyectoClick()
{
    FileDialogRequest peticion;
    peticion.title = LoadStr(102) + "...";
    peticion.filter = LoadStr(200);
    peticion.multiSelect = true;
    if (TfrmDesk* desk = DeskActivo())
        peticion.initialDir = ExtractFilePath(desk->NombreFicheroPCS);
    std::vector<std::string> ficheros;
    if (!OpenFileDialog(peticion, ficheros))
        return;
    for (const std::string& fichero : ficheros) {
        if (!TfrmDesk::PuedeAbrir(fichero)) {
            // Solver case files cannot be imported yet.
            MessageBox(PathForMessage(ExtractFileName(fichero)) + "\n" + LoadStr(202), LoadStr(205), MB_ICONERROR | MB_TASKMODAL);
            continue;
        }
        MostrarDesk(new TfrmDesk(fichero, this));
        ActualizarProyectosRecientes(fichero);
    }
}

void TfrmPrincipal::mnuGuardarArchivoPreproceso1Click()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->GuardarFicheroPCS("");
}

void TfrmPrincipal::cmdDeshacerClick()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->mnuDeshacerClick();
}

void TfrmPrincipal::mnuCerrarProyectoClick()
{
    if (TfrmDesk* desk = DeskActivo())
        desk->close();
}

void TfrmPrincipal::mnuSalirClick() { close(); }

void TfrmPrincipal::mnuVerPanelPrincipalClick()
{
    pnlPrincipal->setVisible(!pnlPrincipal->isVisible());
    mnuVerPanelPrincipal->setChecked(pnlPrincipal->isVisible());
}

void TfrmPrincipal::mnuVerConexionesClick()
{
    VerConexiones = !VerConexiones;
    for (TfrmDesk* desk : Desks())
        desk->ActualizarDibujo();
}

void TfrmPrincipal::mnuCascadaClick() { mdiArea->cascadeSubWindows(); }
void TfrmPrincipal::mnuMosaicoClick() { mdiArea->tileSubWindows(); }

// The help pages open in the user's browser through the desktop's URL opener; the address
// comes from the message table and is never handed to a command interpreter. Nothing is
// reported when no browser can be started.
void TfrmPrincipal::mnuAyudaOnlineClick() { QDesktopServices::openUrl(QUrl(ToQ(LoadStr(62)))); }
void TfrmPrincipal::mnuNotificarBugClick() { QDesktopServices::openUrl(QUrl(ToQ(LoadStr(63)))); }

void TfrmPrincipal::cmdMostrarHintsClick()
{
    Application::Instance().ShowHint = cmdMostrarHints->isChecked();
    Application::Instance().HintHidePause = 7000;
}

void TfrmPrincipal::cmdHerramientaClick(std::int16_t codigo)
{
    auto it = BotonesHerramienta.find(codigo);
    QToolButton* boton = codigo == kHerramientaZoomMas    ? cmdZoomMas
                         : codigo == kHerramientaZoomMenos ? cmdZoomMenos
                         : it != BotonesHerramienta.end()  ? it->second
                                                           : nullptr;
    SeleccionarHerramienta(boton && boton->isChecked() ? codigo : kHerramientaSeleccion);
}

void TfrmPrincipal::cmdZoomMasClick() { cmdHerramientaClick(kHerramientaZoomMas); }
void TfrmPrincipal::cmdZoomMenosClick() { cmdHerramientaClick(kHerramientaZoomMenos); }

void TfrmPrincipal::pcToolsChange() { SeleccionarHerramienta(kHerramientaSeleccion); }

void TfrmPrincipal::SeleccionarHerramienta(std::int16_t codigo)
{
    for (auto& [c, boton] : BotonesHerramienta)
        boton->setChecked(false);
    cmdZoomMas->setChecked(false);
    cmdZoomMenos->setChecked(false);

    if (codigo == kHerramientaZoomMas || codigo == kHerramientaZoomMenos) {
        SetScreenCursor(5, LoadCursorResource(codigo == kHerramientaZoomMas ? "ZOOMMAS" : "ZOOMMENOS"));
        (codigo == kHerramientaZoomMas ? cmdZoomMas : cmdZoomMenos)->setChecked(true);
    } else if (const stBotonPaleta* b = BuscarBotonPaleta(codigo)) {
        SetScreenCursor(5, LoadCursorResource(b->clave));
        BotonesHerramienta[codigo]->setChecked(true);
        const QSignalBlocker bloqueo(pcTools);
        pcTools->setCurrentIndex(b->pagina);
    } else if (codigo != kHerramientaSeleccion) {
        return;
    }
    if (TfrmDesk* desk = DeskActivo()) {
        desk->HerramientaActual = codigo;
        desk->pnlFondo->SetBackgroundCursor(codigo == kHerramientaSeleccion ? QCursor(Qt::ArrowCursor)
                                                                             : ScreenCursor(5));
    }
}
