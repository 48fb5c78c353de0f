#include "runs/FrmControlEjecuciones.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QDateTime>
#include <QFontMetrics>
#include <QLocale>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMdiArea>
#include <QMenu>
#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <QTimer>
#include <algorithm>
#include <utility>
#include <cstdint>
#include <memory>
#include <optional>
#include <unistd.h>

#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Platform.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "runs/CierreEjecucion.h"
#include "runs/FicheroGrupo.h"
#include "runs/FrmDefinirNuevaEjecucion.h"
#include "runs/GestorCalculo.h"
#include "runs/GruposEjecucion.h"
#include "runs/SalidaEjecucion.h"
#include "platform/Files.h"
#include "viewers/FilaCurva.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ListaCurvas.h"

namespace {

int ventanasCreadas = 0;
std::vector<TfrmControlEjecuciones*> abiertas;
int abridoresEnMarcha = 0;
// True while a queued run is being started, program-wide.
bool lanzandoPendiente = false;
// Windows whose queue could not go on while a start was under way: they go on once it is over.
std::vector<QPointer<TfrmControlEjecuciones>> colasEnEspera;

QString Texto(int mensaje) { return platform::ToQ(platform::LoadStr(mensaje)); }

// An entry of the monitored-curves list. It names its curve by its run and the curve's address,
// which is looked up among the run's monitored curves before the curve is touched: an entry
// that outlived its run or its curve names nothing, whatever the list still shows.
class TEntradaCurva : public QTreeWidgetItem {
public:
    static constexpr int kTipo = QTreeWidgetItem::UserType + 1;
    TEntradaCurva(QTreeWidget* lista, TGestorCalculo* gestor, const TCurva* curva)
        : QTreeWidgetItem(lista, kTipo), gestor_(gestor), clave_(curva)
    {
    }
    TCurva* Curva() const { return gestor_ ? gestor_->CurvaMonitorizada(clave_) : nullptr; }

private:
    QPointer<TGestorCalculo> gestor_;
    const void* clave_;
};

// The group-file filter: the program's own ".GRU" files and ".gro" ones, in any letter case.
std::string FiltroGrupo()
{
    return " Execution file|*.gro;*.GRO;*.Gro;*.gru;*.GRU;*.Gru|All the files|*.*|";
}

} // namespace

TfrmControlEjecuciones::TfrmControlEjecuciones(QWidget* propietario, std::string* ficheroExe, int intervaloFinMs)
    : QWidget(nullptr), propietario_(propietario), ficheroExe_(ficheroExe), intervaloFinMs_(intervaloFinMs)
{
    setObjectName("TfrmControlEjecuciones");
    setAttribute(Qt::WA_DeleteOnClose);
    ++ventanasCreadas;
    abiertas.push_back(this);
    setWindowTitle(Texto(10800) + " " + QString::number(ventanasCreadas));
    CrearControles();
    CrearMenu();
    ActualizarBotones();
}

TfrmControlEjecuciones::~TfrmControlEjecuciones()
{
    abiertas.erase(std::find(abiertas.begin(), abiertas.end(), this));
    // The runs go first: each stops its child and forgets the window.
    while (Filas() > 0)
        BorrarFila(Filas() - 1);
}

int TfrmControlEjecuciones::VentanasCreadas() { return ventanasCreadas; }

const std::vector<TfrmControlEjecuciones*>& TfrmControlEjecuciones::Abiertas() { return abiertas; }

void TfrmControlEjecuciones::CrearControles()
{
    auto* panel = new QHBoxLayout;
    auto boton = [&](const char* nombre, const QString& texto, void (TfrmControlEjecuciones::*orden)()) {
        auto* b = new QToolButton(this);
        b->setObjectName(nombre);
        b->setText(texto);
        b->setToolTip(texto);
        panel->addWidget(b);
        connect(b, &QToolButton::clicked, this, orden);
        return b;
    };
    cmdAddNuevaEjecucion = boton("cmdAddNuevaEjecucion", "+", &TfrmControlEjecuciones::cmdAddNuevaEjecucionClick);
    cmdEjecutar = boton("cmdEjecutar", QString::fromUtf8("\u25B6"), &TfrmControlEjecuciones::cmdEjecutarClick);
    cmdLeerLote = boton("cmdLeerLote", Texto(10808).trimmed(), &TfrmControlEjecuciones::cmdLeerLoteClick);
    cmdSalvarLote = boton("cmdSalvarLote", Texto(10810).trimmed(), &TfrmControlEjecuciones::cmdSalvarLoteClick);
    cmdPararTodo = boton("cmdPararTodo", QString::fromUtf8("\u25A0"), &TfrmControlEjecuciones::cmdPararTodoClick);
    cmdEjecutar->setToolTip(Texto(10820).trimmed());
    cmdPararTodo->setToolTip(Texto(10821).trimmed());
    panel->addStretch();

    ListView1 = new QTreeWidget(this);
    ListView1->setObjectName("ListView1");
    ListView1->setRootIsDecorated(false);
    ListView1->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A path or a failed start's reason cut to its column keeps its end (the file's name) in
    // sight; the tooltips hold the whole texts.
    ListView1->setTextElideMode(Qt::ElideMiddle);
    ListView1->setHeaderLabels({Texto(10801), Texto(10802), Texto(10803), Texto(10804), Texto(10805), Texto(10811)});
    ListView1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(ListView1, &QTreeWidget::itemSelectionChanged, this, &TfrmControlEjecuciones::ListView1Click);
    connect(ListView1, &QTreeWidget::currentItemChanged, this, &TfrmControlEjecuciones::MostrarCurvasSeleccionado);
    connect(ListView1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { platform::Ui().PopupMenu(PopupMenu1, ListView1->viewport()->mapToGlobal(p)); });

    lvGrafMonitorizadas = new QTreeWidget(this);
    lvGrafMonitorizadas->setObjectName("lvGrafMonitorizadas");
    lvGrafMonitorizadas->setRootIsDecorated(false);
    lvGrafMonitorizadas->setHeaderLabels({Texto(10206), Texto(10207), Texto(10208)});
    connect(lvGrafMonitorizadas, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvGrafMonitorizadasClick(item); });
    mmSalidaEjec = new QPlainTextEdit(this);
    mmSalidaEjec->setObjectName("mmSalidaEjec");
    mmSalidaEjec->setReadOnly(true);
    mmSalidaEjec->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The pane keeps the console's last lines, as the run keeps them (the output file holds all).
    mmSalidaEjec->setMaximumBlockCount(int(TGestorCalculo::kLineasConsola) + 1);

    auto* Splitter1 = new QSplitter(Qt::Vertical, this);
    Splitter1->addWidget(ListView1);
    auto* Splitter2 = new QSplitter(Qt::Horizontal, Splitter1);
    Splitter2->addWidget(lvGrafMonitorizadas);
    Splitter2->addWidget(mmSalidaEjec);
    Splitter1->addWidget(Splitter2);
    Splitter1->setStretchFactor(0, 2);
    Splitter1->setStretchFactor(1, 1);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(panel);
    todo->addWidget(Splitter1);
    resize(760, 440);
    AjustarColumnas();
}

void TfrmControlEjecuciones::AjustarColumnas()
{
    // The widest texts the time and progress columns hold: a date and time in the user's short
    // format, and the progress of a run with more than a hundred hours to go.
    const QFontMetrics medidas(ListView1->font());
    const QDateTime muestra(QDate(2088, 12, 28), QTime(23, 58, 58));
    const QLocale l;
    const QString hora = l.toString(muestra.time(), QLocale::ShortFormat) + " " +
                         l.toString(muestra.date(), QLocale::ShortFormat);
    const QString progreso = Texto(10819) + " 888:88:88 (88.8%)";
    const int margen = 3 * medidas.horizontalAdvance('M');
    const int anchoHora = medidas.horizontalAdvance(hora) + margen;
    ListView1->setColumnWidth(kColComienzo, anchoHora);
    ListView1->setColumnWidth(kColFin, std::max(anchoHora, medidas.horizontalAdvance(progreso) + margen));
    // The paths share what is left beside the observations, a third each; the observations
    // keep room for how a run ended, its signal or exit code included.
    const int observaciones =
        std::max(2 * medidas.horizontalAdvance(Texto(10811)),
                 medidas.horizontalAdvance(QString::fromStdString(TGestorCalculo::TextoFinProceso(false, 255))));
    const int resto = width() - ListView1->columnWidth(kColComienzo) - ListView1->columnWidth(kColFin) -
                      observaciones - margen;
    // Once shown, the paths keep the shares the user gave them by hand.
    int partes[3] = {1, 1, 1}, total = 3;
    if (mostrada_ && ListView1->columnWidth(0) + ListView1->columnWidth(1) + ListView1->columnWidth(2) > 0) {
        total = 0;
        for (int c = 0; c < 3; ++c)
            total += partes[c] = ListView1->columnWidth(c);
    }
    for (int c = 0; c < 3; ++c)
        ListView1->setColumnWidth(c, std::max(int(std::int64_t(resto) * partes[c] / total),
                                              8 * medidas.horizontalAdvance('M')));
}

void TfrmControlEjecuciones::CrearMenu()
{
    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName("PopupMenu1");
    auto entrada = [&](QMenu* menu, const char* nombre, const QString& texto, void (TfrmControlEjecuciones::*orden)()) {
        QAction* a = menu->addAction(texto);
        a->setObjectName(nombre);
        if (orden)
            connect(a, &QAction::triggered, this, orden);
        return a;
    };
    using T = TfrmControlEjecuciones;
    mnuEliminarCalculo = entrada(PopupMenu1, "mnuEliminarCalculo", Texto(10822), &T::mnuEliminarCalculoClick);
    PopupMenu1->addSeparator();
    mnuComenzarCalculo = entrada(PopupMenu1, "mnuComenzarCalculo", Texto(10820), &T::mnuComenzarCalculoClick);
    mnuDetenerCalculo = entrada(PopupMenu1, "mnuDetenerCalculo", Texto(10821), &T::mnuDetenerCalculoClick);
    mnuAddToCalculosPendientes =
        entrada(PopupMenu1, "mnuAddToCalculosPendientes", Texto(10823), &T::mnuAddToCalculosPendientesClick);
    PopupMenu1->addSeparator();
    mnuMonitorizarResMedios = entrada(PopupMenu1, "mnuMonitorizarResMedios", Texto(10824) + "...",
                                      &T::mnuMonitorizarResMediosClick);
    mnuMonitorizarResInstant = entrada(PopupMenu1, "mnuMonitorizarResInstant", Texto(10826) + "...",
                                       &T::mnuMonitorizarResInstantClick);
    mnuVisualizarFichSalida =
        entrada(PopupMenu1, "mnuVisualizarFichSalida", Texto(10825), &T::mnuVisualizarFichSalidaClick);
    mnuDefinirOrden = PopupMenu1->addMenu(Texto(10827));
    mnuDefinirOrden->setObjectName("mnuDefinirOrden");
    connect(mnuDefinirOrden, &QMenu::aboutToShow, this, &T::mnuDefinirOrdenClick);
    mnuColocarPrimerLugar =
        entrada(mnuDefinirOrden, "mnuColocarPrimerLugar", Texto(10830), &T::mnuColocarPrimerLugarClick);
    mnuAdelantarPosicion = entrada(mnuDefinirOrden, "mnuAdelantarPosicion", Texto(10828), &T::mnuAdelantarPosicionClick);
    mnuRetrasarPosicion = entrada(mnuDefinirOrden, "mnuRetrasarPosicion", Texto(10829), &T::mnuRetrasarPosicionClick);
    mnuColocarUltimoLugar =
        entrada(mnuDefinirOrden, "mnuColocarUltimoLugar", Texto(10831), &T::mnuColocarUltimoLugarClick);
    PopupMenu1->addSeparator();
    mnuEstablecerPrioridad = PopupMenu1->addMenu(Texto(10832));
    mnuEstablecerPrioridad->setObjectName("mnuEstablecerPrioridad");
    auto* grupo = new QActionGroup(this);
    auto prioridad = [&](const char* nombre, int mensaje, int clase) {
        QAction* a = mnuEstablecerPrioridad->addAction(Texto(mensaje));
        a->setObjectName(nombre);
        a->setCheckable(true);
        a->setData(clase);
        grupo->addAction(a);
        connect(a, &QAction::triggered, this, [this, clase] { AsignarPrioridadSeleccionado(clase); });
        return a;
    };
    mnuPrioridadTiempoReal = prioridad("mnuPrioridadTiempoReal", 10833, TGestorCalculo::kTiempoReal);
    mnuPrioridadAlta = prioridad("mnuPrioridadAlta", 10834, TGestorCalculo::kAlta);
    mnuPrioridadArribaDeLoNormal = prioridad("mnuPrioridadArribaDeLoNormal", 10859, TGestorCalculo::kSobreNormal);
    mnuPrioridadNormal = prioridad("mnuPrioridadNormal", 10835, TGestorCalculo::kNormal);
    mnuPrioridadDebajoDeLoNormal = prioridad("mnuPrioridadDebajoDeLoNormal", 10860, TGestorCalculo::kBajoNormal);
    mnuPrioridadBaja = prioridad("mnuPrioridadBaja", 10836, TGestorCalculo::kBaja);
    mnuPrioridadArribaDeLoNormal->setVisible(false);
    mnuPrioridadDebajoDeLoNormal->setVisible(false);
    PopupMenu1->addSeparator();
    mnuAbrirProyectoVETRA = entrada(PopupMenu1, "mnuAbrirProyectoVETRA", Texto(10837), &T::mnuAbrirProyectoVETRAClick);
    mnuAbrirProyectoPCS = entrada(PopupMenu1, "mnuAbrirProyectoPCS", Texto(10838), &T::mnuAbrirProyectoPCSClick);
    PopupMenu1->addSeparator();
    mnuCargarConfigCurvasMonitorizadas = entrada(PopupMenu1, "mnuCargarConfigCurvasMonitorizadas", Texto(10842),
                                                 &T::mnuCargarConfigCurvasMonitorizadasClick);
    mnuSalvarConfigCurvasMonitorizadas = entrada(PopupMenu1, "mnuSalvarConfigCurvasMonitorizadas", Texto(10843),
                                                 &T::mnuSalvarConfigCurvasMonitorizadasClick);
    connect(PopupMenu1, &QMenu::aboutToShow, this, &T::PopupMenu1Popup);
    // The Del key deletes the selected run, as the menu entry does.
    auto* suprimir = new QShortcut(QKeySequence::Delete, ListView1);
    connect(suprimir, &QShortcut::activated, this, &T::mnuEliminarCalculoClick);
}

int TfrmControlEjecuciones::Filas() const { return ListView1->topLevelItemCount(); }

TGestorCalculo* TfrmControlEjecuciones::Gestor(int fila) const
{
    QTreeWidgetItem* item = ListView1->topLevelItem(fila);
    return item ? static_cast<TGestorCalculo*>(item->data(0, Qt::UserRole).value<void*>()) : nullptr;
}

TGestorCalculo* TfrmControlEjecuciones::Seleccionado() const
{
    QTreeWidgetItem* item = ListView1->currentItem();
    if (!item || !item->isSelected())
        return nullptr;
    return Gestor(ListView1->indexOfTopLevelItem(item));
}

void TfrmControlEjecuciones::Seleccionar(int fila)
{
    QTreeWidgetItem* item = ListView1->topLevelItem(fila);
    if (!item) {
        ListView1->clearSelection();
        return;
    }
    ListView1->setCurrentItem(item);
    item->setSelected(true);
}

QTreeWidgetItem* TfrmControlEjecuciones::NuevaFila(int posicion, const std::string& exe, const std::string& datos,
                                                    const std::string& salida)
{
    auto* item = new QTreeWidgetItem;
    ListView1->insertTopLevelItem(posicion, item);
    auto* gestor = new TGestorCalculo(exe, datos, propietario_, this, item, salida, intervaloFinMs_);
    item->setData(0, Qt::UserRole, QVariant::fromValue<void*>(gestor));
    ActualizarBotones();
    return item;
}

void TfrmControlEjecuciones::BorrarFila(int fila)
{
    // The row leaves the list before its run goes, so that no handler of the list's signals
    // meets a row whose run is gone; the monitored curves shown are those of the run then
    // selected.
    TGestorCalculo* gestor = Gestor(fila);
    QTreeWidgetItem* item = ListView1->takeTopLevelItem(fila);
    delete gestor;
    delete item;
    ActualizarBotones();
    MostrarCurvasSeleccionado();
}

void TfrmControlEjecuciones::ActualizarBotones() { cmdEjecutar->setEnabled(Filas() > 0); }

bool TfrmControlEjecuciones::AlgunoCalculando() const
{
    for (int i = 0; i < Filas(); ++i)
        if (Gestor(i)->EstaCalculando())
            return true;
    return false;
}

void TfrmControlEjecuciones::AddEjecucion(const std::string& exe, const std::string& datos, const std::string& salida)
{
    NuevaFila(Filas(), exe, datos, salida);
}

void TfrmControlEjecuciones::AddEjecucionYLanzar(const std::string& exe, const std::string& datos,
                                                 const std::string& salida)
{
    AddEjecucion(exe, datos, salida);
    cmdEjecutarClick();
}

void TfrmControlEjecuciones::CargarFicheroGrupo(const std::string& fichero)
{
    // A file is taken whole or not at all: one that cannot be opened, or is damaged anywhere,
    // loads no run, and a box says where and why.
    std::string informe;
    const std::vector<stEjecucion> ejecuciones = TFicheroGrupo::Cargar(fichero, informe);
    if (!informe.empty()) {
        platform::MessageBox(informe, platform::LoadStr(10113),
                             platform::MB_OK | platform::MB_ICONERROR | platform::MB_TASKMODAL);
        return;
    }
    const int primera = Filas();
    for (const stEjecucion& e : ejecuciones)
        NuevaFila(Filas(), e.Exe, e.Datos, e.Salida);
    // Each run is judged among every row, those of the file too: a row whose outlet file another
    // row needs, or whose files another row's outlet would replace, shows why; its start
    // refuses it again. A row whose judgement an exception breaks off (a case file too large for
    // the memory at hand) shows why too, and the other rows are judged all the same.
    std::optional<std::vector<salidaejecucion::stFila>> filas;
    for (int i = primera; i < Filas(); ++i) {
        const TGestorCalculo* g = Gestor(i);
        const std::string motivo = salidaejecucion::Juzgar([&] {
            if (!filas)
                filas = salidaejecucion::Filas();
            return salidaejecucion::MotivoRechazo(g->FicheroSalida(), g->FicheroExe(), {g->FicheroDatos()}, g, *filas);
        });
        if (!motivo.empty()) {
            g->Item()->setText(kColObservaciones, platform::TextForDisplay(motivo));
            g->Item()->setToolTip(kColObservaciones, platform::TextForDisplay(motivo));
        }
    }
}

void TfrmControlEjecuciones::LanzarSiguientePendiente()
{
    if (AlgunoCalculando())
        return;
    // A start under way (the window goes on while its holder is awaited, and a run that ends
    // meanwhile asks its queue to go on) starts nothing else: this queue goes on once it is over.
    if (lanzandoPendiente || TGestorCalculo::Arrancando()) {
        if (std::find(colasEnEspera.begin(), colasEnEspera.end(), this) == colasEnEspera.end())
            colasEnEspera.emplace_back(this);
        return;
    }
    lanzandoPendiente = true;
    // A run that could not even start (its case file gone) stops at once: the next one goes.
    for (int i = 0; i < Filas() && !AlgunoCalculando(); ++i)
        if (Gestor(i)->Pendiente())
            Gestor(i)->Lanzar();
    lanzandoPendiente = false;
    ReanudarColas();
}

void TfrmControlEjecuciones::ReanudarColas()
{
    if (lanzandoPendiente || TGestorCalculo::Arrancando())
        return;
    for (const QPointer<TfrmControlEjecuciones>& ventana : std::exchange(colasEnEspera, {}))
        if (TfrmControlEjecuciones* v = ventana.data())
            QTimer::singleShot(0, v, [v] { v->LanzarSiguientePendiente(); });
}

void TfrmControlEjecuciones::cmdAddNuevaEjecucionClick()
{
    std::string exe = ficheroExe_ ? *ficheroExe_ : std::string();
    std::string salida;
    std::vector<std::string> casos;
    if (!DefinirNuevaEjecucion(exe, salida, casos))
        return;
    // Runs that would share an output file each write their own.
    const std::vector<std::string> salidas = NombresSalida(salida, casos);
    for (std::size_t i = 0; i < casos.size(); ++i)
        AddEjecucion(exe, casos[i], salidas[i]);
}

void TfrmControlEjecuciones::cmdEjecutarClick()
{
    const bool alguno = AlgunoCalculando();
    for (int i = 0; i < Filas(); ++i)
        if (!Gestor(i)->EstaCalculando())
            Gestor(i)->AsignarPendiente(true);
    if (!alguno)
        LanzarSiguientePendiente();
}

void TfrmControlEjecuciones::cmdPararTodoClick()
{
    for (int i = 0; i < Filas(); ++i)
        if (Gestor(i)->EstaCalculando() || Gestor(i)->Pendiente() || Gestor(i)->SolverEnMarcha())
            Gestor(i)->Detener();
}

bool TfrmControlEjecuciones::DetenerTodasAlSalir(int limiteMs)
{
    gruposejecucion::AnunciarFin();
    for (TfrmControlEjecuciones* ventana : std::vector<TfrmControlEjecuciones*>(abiertas))
        ventana->cmdPararTodoClick();
    return TCierreEjecucion::EsperarTodas(limiteMs);
}

void TfrmControlEjecuciones::cmdLeerLoteClick()
{
    platform::FileDialogRequest r;
    r.title = platform::LoadStr(10808) + "...";
    r.filter = FiltroGrupo();
    std::vector<std::string> f;
    if (platform::OpenFileDialog(r, f) && !f.empty())
        CargarFicheroGrupo(f[0]);
}

void TfrmControlEjecuciones::cmdSalvarLoteClick()
{
    platform::FileDialogRequest r;
    r.title = platform::LoadStr(10810) + "...";
    r.filter = FiltroGrupo();
    r.defaultExtension = "GRU";
    r.overwritePrompt = true;
    std::string fichero;
    if (!platform::SaveFileDialog(r, fichero))
        return;
    std::vector<stEjecucion> ejecuciones;
    for (int i = 0; i < Filas(); ++i)
        ejecuciones.push_back({Gestor(i)->FicheroExe(), Gestor(i)->FicheroDatos(), Gestor(i)->FicheroSalida()});
    try {
        const std::string texto = TFicheroGrupo::Escribir(ejecuciones);
        platform::SaveFile(fichero, texto.data(), texto.size());
    } catch (const std::exception& e) {
        platform::MessageBox(e.what(), platform::LoadStr(401), platform::MB_OK | platform::MB_ICONERROR);
    }
}

void TfrmControlEjecuciones::mnuComenzarCalculoClick()
{
    if (TGestorCalculo* g = Seleccionado(); g && !g->EstaCalculando())
        g->Lanzar();
}

void TfrmControlEjecuciones::mnuDetenerCalculoClick()
{
    TGestorCalculo* g = Seleccionado();
    if (!g || (!g->EstaCalculando() && !g->Pendiente() && !g->SolverEnMarcha()))
        return;
    // Only that run stops: the queue goes on with the next pending one (Stop all ends it).
    const bool corria = g->EstaCalculando();
    g->Detener();
    if (corria)
        LanzarSiguientePendiente();
}

void TfrmControlEjecuciones::mnuEliminarCalculoClick()
{
    TGestorCalculo* g = Seleccionado();
    if (g && !g->EstaCalculando())
        BorrarFila(ListView1->indexOfTopLevelItem(g->Item()));
}

void TfrmControlEjecuciones::mnuAddToCalculosPendientesClick()
{
    TGestorCalculo* g = Seleccionado();
    if (!g)
        return;
    const bool alguno = AlgunoCalculando();
    if (!g->EstaCalculando() || !g->Pendiente())
        g->AsignarPendiente(true);
    if (!alguno)
        g->Lanzar();
}

void TfrmControlEjecuciones::mnuVisualizarFichSalidaClick()
{
    TGestorCalculo* g = Seleccionado();
    if (g && !g->FicheroSalida().empty())
        AbrirConEscritorio(g->FicheroSalida());
}

std::string TfrmControlEjecuciones::AbridorEscritorio = "xdg-open";

int TfrmControlEjecuciones::AbridoresEnMarcha() { return abridoresEnMarcha; }

void TfrmControlEjecuciones::AbrirConEscritorio(const std::string& fichero)
{
    const auto decir = [fichero](const std::string& texto) {
        platform::MessageBox(texto + "\n" + platform::PathForMessage(fichero), platform::LoadStr(401),
                             platform::MB_ICONERROR | platform::MB_TASKMODAL);
    };
    const QString abridor = QStandardPaths::findExecutable(platform::PathToQ(AbridorEscritorio));
    if (!platform::FileExists(fichero) || abridor.isEmpty()) {
        decir(platform::LoadStr(30030));
        return;
    }
    // The opener gets the path as the file system's bytes; it runs on its own (it may wait for
    // the program it starts), and its failure is said when it ends.
    // The child runs its set-up in this program's memory before the opener replaces it (Qt
    // starts it as vfork does), so the argument list is made here, whole, and the child only
    // runs it: a local array there would leave the address checker's marks on this stack.
    struct stArgumentos {
        std::string programa, fichero;
        char* argv[3];
    };
    auto argumentos = std::make_shared<stArgumentos>();
    argumentos->programa = QFile::encodeName(abridor).toStdString();
    argumentos->fichero = fichero;
    argumentos->argv[0] = argumentos->programa.data();
    argumentos->argv[1] = argumentos->fichero.data();
    argumentos->argv[2] = nullptr;
    auto* proceso = new QProcess(qApp);
    proceso->setProgram(abridor);
    proceso->setStandardInputFile(QProcess::nullDevice());
    proceso->setProcessChannelMode(QProcess::ForwardedChannels);
    char** argv = argumentos->argv;
    proceso->setChildProcessModifier([argumentos, argv] {
        platform::RestoreWriteSignalsInChild();
        execv(argv[0], argv);
        _exit(127);
    });
    ++abridoresEnMarcha;
    QObject::connect(proceso, &QProcess::finished, proceso, [proceso, decir](int codigo, QProcess::ExitStatus estado) {
        --abridoresEnMarcha;
        proceso->deleteLater();
        if (estado == QProcess::CrashExit || codigo == 127)
            decir(platform::LoadStr(30030));
        else if (codigo != 0)
            decir(platform::LoadStr(kMensajeAbridorFallido) + std::to_string(codigo) + "):");
    });
    QObject::connect(proceso, &QProcess::errorOccurred, proceso, [proceso, decir](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart)
            return;
        --abridoresEnMarcha;
        proceso->deleteLater();
        decir(platform::LoadStr(30030));
    });
    proceso->start();
}

void TfrmControlEjecuciones::MoverSeleccionado(int destino)
{
    TGestorCalculo* g = Seleccionado();
    const std::string exe = g->FicheroExe(), datos = g->FicheroDatos(), salida = g->FicheroSalida();
    BorrarFila(ListView1->indexOfTopLevelItem(g->Item()));
    NuevaFila(destino, exe, datos, salida);
    Seleccionar(destino);
}

QMdiArea* TfrmControlEjecuciones::AreaVentanas() const
{
    for (QWidget* w = parentWidget(); w; w = w->parentWidget())
        if (auto* area = qobject_cast<QMdiArea*>(w))
            return area;
    return nullptr;
}

void TfrmControlEjecuciones::mnuMonitorizarResMediosClick()
{
    if (TGestorCalculo* g = Seleccionado())
        g->DefinirResMediosMonitorizados(AreaVentanas());
}

void TfrmControlEjecuciones::mnuMonitorizarResInstantClick()
{
    if (TGestorCalculo* g = Seleccionado())
        g->DefinirResInstantMonitorizados(AreaVentanas());
}

std::string TfrmControlEjecuciones::FicheroProyecto(bool pcs) const
{
    TGestorCalculo* g = Seleccionado();
    if (!g || !AbrirProyecto)
        return {};
    const std::string fichero = pcs ? TGestorCalculo::NombreDerivado(g->FicheroDatos(), ".PCS") : g->FicheroDatos();
    return platform::FileExists(fichero) ? fichero : std::string();
}

void TfrmControlEjecuciones::mnuAbrirProyectoVETRAClick()
{
    if (const std::string fichero = FicheroProyecto(false); !fichero.empty())
        AbrirProyecto(fichero);
}

void TfrmControlEjecuciones::mnuAbrirProyectoPCSClick()
{
    if (const std::string fichero = FicheroProyecto(true); !fichero.empty())
        AbrirProyecto(fichero);
}

void TfrmControlEjecuciones::mnuCargarConfigCurvasMonitorizadasClick()
{
    TGestorCalculo* g = Seleccionado();
    if (!g)
        return;
    platform::FileDialogRequest r;
    r.title = platform::LoadStr(10844) + "...";
    r.filter = platform::LoadStr(10845);
    std::vector<std::string> f;
    if (platform::OpenFileDialog(r, f) && !f.empty())
        g->CargarMonitorizacion(f[0], AreaVentanas());
}

void TfrmControlEjecuciones::mnuSalvarConfigCurvasMonitorizadasClick()
{
    TGestorCalculo* g = Seleccionado();
    if (!g)
        return;
    platform::FileDialogRequest r;
    r.title = platform::LoadStr(10846) + "...";
    r.filter = platform::LoadStr(10845);
    r.defaultExtension = "MON";
    r.overwritePrompt = true;
    std::string f;
    if (platform::SaveFileDialog(r, f) && g->TieneCurvasMonitorizadas())
        g->GuardarMonitorizacion(f);
}

void TfrmControlEjecuciones::mnuAdelantarPosicionClick()
{
    TGestorCalculo* g = Seleccionado();
    const int fila = g ? ListView1->indexOfTopLevelItem(g->Item()) : -1;
    if (g && fila > 0 && !g->EstaCalculando())
        MoverSeleccionado(fila - 1);
}

void TfrmControlEjecuciones::mnuRetrasarPosicionClick()
{
    TGestorCalculo* g = Seleccionado();
    const int fila = g ? ListView1->indexOfTopLevelItem(g->Item()) : -1;
    if (g && fila >= 0 && fila < Filas() - 1 && !g->EstaCalculando())
        MoverSeleccionado(fila + 1);
}

void TfrmControlEjecuciones::mnuColocarPrimerLugarClick()
{
    TGestorCalculo* g = Seleccionado();
    const int fila = g ? ListView1->indexOfTopLevelItem(g->Item()) : -1;
    if (g && fila > 0 && !g->EstaCalculando())
        MoverSeleccionado(0);
}

void TfrmControlEjecuciones::mnuColocarUltimoLugarClick()
{
    TGestorCalculo* g = Seleccionado();
    const int fila = g ? ListView1->indexOfTopLevelItem(g->Item()) : -1;
    if (g && fila >= 0 && fila < Filas() - 1 && !g->EstaCalculando())
        MoverSeleccionado(Filas() - 1);
}

void TfrmControlEjecuciones::mnuDefinirOrdenClick()
{
    TGestorCalculo* g = Seleccionado();
    const int fila = g ? ListView1->indexOfTopLevelItem(g->Item()) : -1;
    mnuAdelantarPosicion->setEnabled(fila > 0);
    mnuColocarPrimerLugar->setEnabled(fila > 0);
    mnuRetrasarPosicion->setEnabled(fila >= 0 && fila < Filas() - 1);
    mnuColocarUltimoLugar->setEnabled(fila >= 0 && fila < Filas() - 1);
}

void TfrmControlEjecuciones::AsignarPrioridadSeleccionado(int clase)
{
    if (TGestorCalculo* g = Seleccionado())
        g->AsignarPrioridad(clase);
    // The entry chosen took the mark; a priority the system refused gives it back.
    MarcarPrioridad();
}

void TfrmControlEjecuciones::MarcarPrioridad()
{
    const TGestorCalculo* g = Seleccionado();
    for (QAction* a : mnuEstablecerPrioridad->actions())
        a->setChecked(g && a->data().toInt() == g->Prioridad());
}

void TfrmControlEjecuciones::PopupMenu1Popup()
{
    mnuComenzarCalculo->setEnabled(Filas() > 0);
    mnuDefinirOrden->setEnabled(Filas() > 1);
    mnuEstablecerPrioridad->setEnabled(true);
    for (QAction* a : {mnuDetenerCalculo, mnuEliminarCalculo, mnuMonitorizarResMedios, mnuMonitorizarResInstant,
                       mnuAddToCalculosPendientes, mnuVisualizarFichSalida, mnuCargarConfigCurvasMonitorizadas,
                       mnuSalvarConfigCurvasMonitorizadas, mnuAbrirProyectoVETRA, mnuAbrirProyectoPCS})
        a->setEnabled(false);
    TGestorCalculo* g = Seleccionado();
    if (!g)
        return;
    const bool calculando = g->EstaCalculando();
    mnuComenzarCalculo->setEnabled(!calculando);
    mnuAddToCalculosPendientes->setEnabled(!calculando && !g->Pendiente());
    mnuDetenerCalculo->setEnabled(calculando || g->Pendiente() || g->SolverEnMarcha());
    mnuEliminarCalculo->setEnabled(!calculando);
    mnuVisualizarFichSalida->setEnabled(!calculando && !g->FicheroSalida().empty() &&
                                        platform::StatusOf(g->FicheroSalida()).exists);
    mnuDefinirOrden->setEnabled(!calculando && Filas() > 1);
    // The instantaneous entry keeps its disabled state.
    mnuMonitorizarResMedios->setEnabled(!g->ResMediosMonitorizados.Columnas.empty());
    mnuAbrirProyectoVETRA->setEnabled(!FicheroProyecto(false).empty());
    mnuAbrirProyectoPCS->setEnabled(!FicheroProyecto(true).empty());
    mnuCargarConfigCurvasMonitorizadas->setEnabled(true);
    mnuSalvarConfigCurvasMonitorizadas->setEnabled(g->TieneCurvasMonitorizadas());
    MarcarPrioridad();
}

void TfrmControlEjecuciones::ListView1Click()
{
    mmSalidaEjec->clear();
    MostrarCurvasSeleccionado();
    if (TGestorCalculo* g = Seleccionado())
        PonerConsola(g, g->TextoConsola());
}

void TfrmControlEjecuciones::lvGrafMonitorizadasClick(QTreeWidgetItem* item)
{
    if (!item || item->type() != TEntradaCurva::kTipo)
        return;
    // A monitored curve belongs to the graph window that shows it: while the curve is, so is
    // its window.
    const TCurva* curva = static_cast<TEntradaCurva*>(item)->Curva();
    auto* grafica = curva ? qobject_cast<TfrmGrafVectorResults*>(curva->Ventana) : nullptr;
    if (!grafica)
        return;
    for (int i = 0; i < grafica->ContarFilas(); ++i) {
        TFilaCurva* fila = grafica->Fila(i);
        if (fila->Curva() != curva)
            continue;
        grafica->lvListaCurvas->clearSelection();
        grafica->lvListaCurvas->setCurrentItem(fila);
        fila->setSelected(true);
        grafica->lvListaCurvas->scrollToItem(fila);
        break;
    }
    if (QMdiArea* area = grafica->mdiArea())
        area->setActiveSubWindow(grafica);
    grafica->show();
    grafica->raise();
}

void TfrmControlEjecuciones::VaciarConsola(const TGestorCalculo* gestor)
{
    if (gestor == Seleccionado())
        mmSalidaEjec->clear();
}

bool TfrmControlEjecuciones::MuestraConsola(const TGestorCalculo* gestor) const { return gestor == Seleccionado(); }

void TfrmControlEjecuciones::AnadirConsola(const TGestorCalculo* gestor, const QString& texto)
{
    // The text goes on where the last stopped, so the console reads as the solver wrote it.
    if (!MuestraConsola(gestor))
        return;
    mmSalidaEjec->moveCursor(QTextCursor::End);
    mmSalidaEjec->insertPlainText(texto);
    mmSalidaEjec->ensureCursorVisible();
}

void TfrmControlEjecuciones::PonerConsola(const TGestorCalculo* gestor, const QString& texto)
{
    if (!MuestraConsola(gestor))
        return;
    mmSalidaEjec->setPlainText(texto);
    mmSalidaEjec->moveCursor(QTextCursor::End);
    mmSalidaEjec->ensureCursorVisible();
}

void TfrmControlEjecuciones::MostrarCurvas(TGestorCalculo* gestor)
{
    // The list shows the selected run's curves; another run's change leaves it alone. With no
    // run selected, it shows the run whose curves changed last.
    TGestorCalculo* seleccionado = Seleccionado();
    if (!seleccionado || gestor == seleccionado)
        MostrarCurvasDe(gestor);
}

void TfrmControlEjecuciones::MostrarCurvasSeleccionado() { MostrarCurvasDe(Seleccionado()); }

void TfrmControlEjecuciones::MostrarCurvasDe(TGestorCalculo* gestor)
{
    lvGrafMonitorizadas->clear();
    if (!gestor)
        return;
    for (const stResMonitorizados* set : {&gestor->ResMediosMonitorizados, &gestor->ResInstantMonitorizados})
        for (const TCurva* c : set->Curvas) {
            auto* item = new TEntradaCurva(lvGrafMonitorizadas, gestor, c);
            item->setText(0, platform::ToQ(c->NombreX));
            item->setText(1, platform::ToQ(c->NombreY));
            item->setText(2, platform::PathToQ(c->Fichero));
        }
}

bool TfrmControlEjecuciones::FormCloseQuery()
{
    if (!AlgunoCalculando())
        return true;
    // The refusal names what frees the window: stopping the runs (a running row cannot be
    // deleted).
    platform::MessageBox(platform::LoadStr(kMensajeCierreRechazado), platform::LoadStr(10807),
                         platform::MB_OK | platform::MB_ICONERROR | platform::MB_TASKMODAL);
    return false;
}

void TfrmControlEjecuciones::showEvent(QShowEvent* event)
{
    // The columns share the width the window is first shown with.
    if (!mostrada_)
        AjustarColumnas();
    mostrada_ = true;
    QWidget::showEvent(event);
}

void TfrmControlEjecuciones::resizeEvent(QResizeEvent* event)
{
    // The paths follow the window's width (a window opened small and then maximised among
    // them), in the shares they have.
    if (mostrada_ && event->size().width() != event->oldSize().width())
        AjustarColumnas();
    QWidget::resizeEvent(event);
}

void TfrmControlEjecuciones::closeEvent(QCloseEvent* event)
{
    if (FormCloseQuery())
        event->accept();
    else
        event->ignore();
}
