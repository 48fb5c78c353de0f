#include "runs/GestorCalculo.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSocketNotifier>
#include <QTimer>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <climits>
#include <cmath>
#include <cstring>
#include <exception>
#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/Application.h"
#include "platform/Messages.h"
#include "platform/Platform.h"
#include "platform/UiDriver.h"
#include "viewers/FrmGrafVectorResults.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "platform/ForeignText.h"
#include "runs/CanalMensajes.h"
#include "runs/CierreEjecucion.h"
#include "runs/Custodio.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GruposEjecucion.h"
#include "runs/Guardian.h"
#include "runs/ImagenesEstado.h"
#include "runs/PresupuestoConexiones.h"
#include "runs/ProcesoHijo.h"
#include "runs/SalidaEjecucion.h"

namespace {

constexpr int kTamTrozo = 4000;
// How long one drain of the console may hold the event loop, in milliseconds.
constexpr qint64 kPresupuestoConsolaMs = 8;

// The time of day and the date in the user's short formats.
std::string Ahora()
{
    const QDateTime t = QDateTime::currentDateTime();
    const QLocale l;
    return (l.toString(t.time(), QLocale::ShortFormat) + " " + l.toString(t.date(), QLocale::ShortFormat))
        .toLatin1()
        .toStdString();
}

std::string DosCifras(long long n)
{
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

// Why the system would not run the program, in its own words; "" when nothing stands in the
// way yet. A folder is named as such: running one would only say that access is denied.
std::string ObstaculoPrograma(const std::string& programa)
{
    struct stat st{};
    if (stat(programa.c_str(), &st) != 0)
        return std::strerror(errno);
    return S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : std::string();
}

// The first line of a script that names its interpreter ("#!..."), "" when the file has none.
std::string LineaInterprete(const std::string& programa)
{
    // The system reads no more of it than this.
    char inicio[256];
    const int f = open(programa.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (f < 0)
        return {};
    const ssize_t n = read(f, inicio, sizeof inicio);
    close(f);
    if (n < 2 || inicio[0] != '#' || inicio[1] != '!')
        return {};
    const std::string texto(inicio, std::size_t(n));
    std::string linea = texto.substr(0, texto.find('\n'));
    while (!linea.empty() && (linea.back() == '\r' || linea.back() == ' ' || linea.back() == '\t'))
        linea.pop_back();
    return linea;
}

// The watch on the runs' guardian: killed by hand, another is started at once and told of
// every run (it is the program's child, so its end of the socket reads as ended then).
QPointer<QSocketNotifier> vigiaGuardian;

void SeguirGuardian(int descriptor)
{
    if (vigiaGuardian) {
        vigiaGuardian->setEnabled(false);
        vigiaGuardian->deleteLater();
        vigiaGuardian = nullptr;
    }
    if (descriptor < 0 || !QCoreApplication::instance())
        return;
    vigiaGuardian = new QSocketNotifier(descriptor, QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(vigiaGuardian, &QSocketNotifier::activated, [] { gruposejecucion::RelevarGuardian(); });
}

// Why the system would not run the program, in its words: for a script whose interpreter is
// missing (the file is there), with the first line that names it.
std::string MotivoEjecucion(int error, const std::string& programa)
{
    std::string motivo = std::strerror(error);
    if (error == ENOENT)
        if (const std::string linea = LineaInterprete(programa); !linea.empty())
            motivo += platform::LoadStr(TGestorCalculo::kMensajeInterprete) + linea;
    return motivo;
}

std::vector<char*> Punteros(std::vector<std::string>& textos)
{
    std::vector<char*> p;
    for (std::string& t : textos)
        p.push_back(t.data());
    p.push_back(nullptr);
    return p;
}

} // namespace

TGestorCalculo::TFijarPrioridad TGestorCalculo::FijarPrioridadSistema = &TGestorCalculo::FijarPrioridadProceso;
std::function<void(pid_t)> TGestorCalculo::AntesDeRecordar;

TGestorCalculo::TGestorCalculo(const std::string& ficheroExe, const std::string& ficheroDatos, QWidget* propietario,
                               TfrmControlEjecuciones* ventana, QTreeWidgetItem* item,
                               const std::string& ficheroSalida, int intervaloFinMs)
    : ficheroExe_(ficheroExe), ficheroDatos_(ficheroDatos), ficheroSalida_(ficheroSalida),
      propietario_(propietario), ventana_(ventana), item_(item)
{
    ResMediosMonitorizados.Fichero = NombreDerivado(ficheroDatos, kSufijosResultados[0]);
    ResInstantMonitorizados.Fichero = NombreDerivado(ficheroDatos, kSufijosResultados[1]);
    temporizador_ = new QTimer(this);
    temporizador_->setInterval(intervaloFinMs);
    connect(temporizador_, &QTimer::timeout, this, &TGestorCalculo::ComprobarFinProceso);
    canal_ = new TCanalMensajes([this](const std::string& m, unsigned long c) { return AplicarMensaje(m, c); }, this);
    canal_->AsignarAvisoCierre([this](unsigned long c) {
        if (decodificador_)
            decodificador_->Olvidar(c);
    });
    canal_->AsignarAvisoLote([this](bool comienza) { comienza ? ComenzarLote() : TerminarLote(); });
    canal_->AsignarAvisoRechazo([this] { ConexionRechazada(); });
    refrescoFila_ = new QTimer(this);
    refrescoFila_->setSingleShot(true);
    connect(refrescoFila_, &QTimer::timeout, this, &TGestorCalculo::MostrarTextosPendientes);
    refrescoGraficas_ = new QTimer(this);
    refrescoGraficas_->setSingleShot(true);
    connect(refrescoGraficas_, &QTimer::timeout, this, &TGestorCalculo::RedibujarGraficas);
    refrescoConsola_ = new QTimer(this);
    refrescoConsola_->setSingleShot(true);
    connect(refrescoConsola_, &QTimer::timeout, this, &TGestorCalculo::MostrarConsola);
    continuarConsola_ = new QTimer(this);
    continuarConsola_->setSingleShot(true);
    connect(continuarConsola_, &QTimer::timeout, this, [this] { DrenarConsola(false); });
    continuarMedios_ = new QTimer(this);
    continuarMedios_->setSingleShot(true);
    connect(continuarMedios_, &QTimer::timeout, this, &TGestorCalculo::LeerResMedios);
    continuarFin_ = new QTimer(this);
    continuarFin_->setSingleShot(true);
    connect(continuarFin_, &QTimer::timeout, this, &TGestorCalculo::LeerAntesDelFin);
    AsignarPrioridad(kBaja);
    ActualizarVentanasGraficas();
    guardian::AsignarVigia(&SeguirGuardian);
    if (item_) {
        PonerImagen(kSinLanzar);
        // A path cut to the column's width shows whole in its tooltip.
        const std::string* rutas[] = {&ficheroExe_, &ficheroDatos_, &ficheroSalida_};
        for (int columna = 0; columna < 3; ++columna) {
            item_->setText(columna, platform::PathToQ(*rutas[columna]));
            item_->setToolTip(columna, platform::PathToQ(*rutas[columna]));
        }
    }
}

TGestorCalculo::~TGestorCalculo()
{
    // A child still running goes with its run: nothing else would ever stop it.
    temporizador_->stop();
    CerrarProceso();
    CerrarFicheroSalida();
    canal_->Cerrar();
    for (stResMonitorizados* set : {&ResMediosMonitorizados, &ResInstantMonitorizados}) {
        for (TCurva* c : set->Curvas)
            c->AsignarGestorCalculo(nullptr);
        set->Curvas.clear();
        set->Columnas.clear();
        set->Ventanas.clear();
    }
}

std::string TGestorCalculo::NombreDerivado(const std::string& caso, const std::string& sufijo)
{
    const std::size_t barra = caso.find_last_of('/');
    const std::size_t punto = caso.find_last_of('.');
    if (punto == std::string::npos || (barra != std::string::npos && punto < barra))
        return caso + sufijo;
    return caso.substr(0, punto) + sufijo;
}

int TGestorCalculo::NiceDePrioridad(int clase)
{
    switch (clase) {
    case kTiempoReal: return -20;
    case kAlta: return -10;
    case kSobreNormal: return -5;
    case kNormal: return 0;
    case kBajoNormal: return 5;
    default: return 19;
    }
}

bool TGestorCalculo::FijarPrioridadProceso(pid_t proceso, int nice)
{
    // A nice value belongs to one thread: each thread of the solver gets it.
    const QStringList hilos =
        QDir(QString("/proc/%1/task").arg(proceso)).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    if (hilos.isEmpty())
        return setpriority(PRIO_PROCESS, id_t(proceso), nice) == 0;
    bool bien = true;
    for (const QString& hilo : hilos)
        bien = setpriority(PRIO_PROCESS, id_t(hilo.toInt()), nice) == 0 && bien;
    return bien;
}

int TGestorCalculo::IntervaloPantallaMs()
{
    const QScreen* pantalla = QGuiApplication::primaryScreen();
    const qreal hz = pantalla ? pantalla->refreshRate() : 0;
    return hz >= 1 ? std::max(1, int(1000.0 / hz)) : 16;
}

std::string TGestorCalculo::TextoFinProceso(bool senal, int codigo)
{
    const std::string texto = platform::LoadStr(10867);
    if (senal)
        return texto + " (signal " + std::to_string(codigo) + ")";
    if (codigo != 0)
        return texto + " (exit code " + std::to_string(codigo) + ")";
    return texto;
}

std::string TGestorCalculo::RutaCanal() const { return canal_->Ruta(); }

bool TGestorCalculo::ComprobandoFin() const { return temporizador_->isActive(); }

qint64 TGestorCalculo::PidHijo() const { return solver_ > 0 ? solver_ : proceso_ ? proceso_->Pid() : 0; }

qint64 TGestorCalculo::PidCustodio() const { return custodio_ && proceso_ ? proceso_->Pid() : 0; }

qint64 TGestorCalculo::PidCustodioInterno() const { return custodio_ ? custodio_->PidInterno() : 0; }

bool TGestorCalculo::SolverEnMarcha() const { return Parado && (proceso_ || custodio_) && !SolverAcabado(); }

void TGestorCalculo::PonerImagen(int imagen)
{
    imagen_ = imagen;
    if (item_)
        item_->setIcon(0, IconoEstado(imagen));
}

void TGestorCalculo::PonerTexto(int columna, const std::string& texto)
{
    PonerTextoQ(columna, platform::TextForDisplay(texto));
}

void TGestorCalculo::PonerTextoQ(int columna, const QString& texto)
{
    if (columna == 5)
        esperaDatos_ = false;
    if (!item_)
        return;
    auto& pendiente = textosPendientes_[std::size_t(columna)];
    if (enLote_) {
        pendiente = texto;
        return;
    }
    pendiente.reset();
    PonerCelda(columna, texto);
}

void TGestorCalculo::PonerCelda(int columna, const QString& texto)
{
    item_->setText(columna, texto);
    // The observations may be longer than their column: the tooltip holds them whole.
    if (columna == TfrmControlEjecuciones::kColObservaciones)
        item_->setToolTip(columna, texto);
}

void TGestorCalculo::ComenzarLote() { enLote_ = true; }

void TGestorCalculo::TerminarLote()
{
    enLote_ = false;
    if (finAnunciado_ && !Parado)
        continuarFin_->start(0);
    if (finPendiente_)
        QTimer::singleShot(0, this, [this] {
            // Unless the run was stopped or started again meanwhile.
            if (finPendiente_) {
                finPendiente_ = false;
                ComprobarFinProceso();
            }
        });
    if (std::none_of(textosPendientes_.begin(), textosPendientes_.end(), [](const auto& t) { return t.has_value(); }))
        return;
    const qint64 intervalo = IntervaloPantallaMs();
    const qint64 pasado = ultimoRefrescoFila_.isValid() ? ultimoRefrescoFila_.elapsed() : intervalo;
    if (pasado >= intervalo)
        MostrarTextosPendientes();
    else if (!refrescoFila_->isActive())
        refrescoFila_->start(int(intervalo - pasado));
}

void TGestorCalculo::MostrarTextosPendientes()
{
    refrescoFila_->stop();
    ultimoRefrescoFila_.start();
    for (std::size_t c = 0; c < textosPendientes_.size(); ++c)
        if (textosPendientes_[c]) {
            if (item_)
                PonerCelda(int(c), *textosPendientes_[c]);
            textosPendientes_[c].reset();
        }
}

void TGestorCalculo::Lanzar()
{
    // An ending program starts nothing.
    if (!Parado || gruposejecucion::Terminando())
        return;
    // A start that fails on an exception (a case file too large for the memory at hand, read for
    // the files it names) ends as any start that cannot be made: the row says why, what did
    // start is ended, and the queue goes on.
    std::string guardian, custodio;
    bool arrancado = false;
    try {
        arrancado = Arrancar(guardian, custodio);
    } catch (...) {
        ArranqueInterrumpido(std::current_exception());
        return;
    }
    if (arrancado)
        EnMarcha(guardian, custodio);
}

bool TGestorCalculo::Arrancar(std::string& guardian, std::string& custodio)
{
    Parado = false;
    pendiente_ = false;
    ++inicios_;
    observacionesFin_.clear();
    leyendoSalida_ = false;
    finPendiente_ = false;
    finAnunciado_ = false;
    solverFallido_ = false;
    continuarFin_->stop();
    ultimoPorcentaje_ = 0;
    rechazadas_ = 0;
    mediosDeEstaEjecucion_ = false;
    resultadosAbiertos_ = true;
    salidaConsola_.clear();
    bytesConsola_ = lineasConsola_ = 0;
    porMostrar_.clear();
    rehacerConsola_ = false;
    mostradoDesdeRehacer_ = 0;
    columnaConsola_ = 0;
    panelParcial_ = false;
    refrescoConsola_->stop();
    continuarConsola_->stop();
    if (ventana_)
        ventana_->VaciarConsola(this);
    HoraComienzo = std::time(nullptr);
    ConservarResultados(ResMediosMonitorizados, false);
    ConservarResultados(ResInstantMonitorizados, true);
    ActualizarVentanasGraficas();
    lectorMedios_.Reiniciar();
    CerrarProceso();
    CerrarFicheroSalida();
    salidaFallida_ = false;
    salidaAcabada_ = false;
    for (int c : {3, 4, 5})
        PonerTexto(c, "");
    // A case file that is not there is not handed to the solver.
    if (!platform::StatusOf(ficheroDatos_).isFile) {
        ArranqueImposible(platform::ToQ(platform::LoadStr(10818) + ":" + platform::LoadStr(10013) + " ") +
                          platform::PathToQ(ficheroDatos_));
        return false;
    }
    // The channel listens before the solver starts; without it the solver is not started.
    if (!canal_->Crear()) {
        ArranqueImposible("The solver's message channel could not be created: " +
                          QFile::decodeName(QByteArray::fromStdString(canal_->Error())));
        return false;
    }
    // The outlet file is judged and opened through its folder before the solver starts, which
    // may change the folders on its path at once: nothing is deleted or written by a path from
    // then on. A start refused touches nothing.
    std::string motivoSalida;
    ficheroSalidaFd_ = salidaejecucion::PrepararSalida(ficheroSalida_, ficheroExe_, {ficheroDatos_}, this, motivoSalida);
    if (!motivoSalida.empty()) {
        ArranqueImposible(platform::TextForDisplay(platform::LoadStr(10818) + ": " + motivoSalida));
        return false;
    }
    salidaLista_ = false;
    salidaEnEspera_.clear();
    decodificador_ = std::make_unique<TDecodificadorMensajes>(*this);
    PonerTexto(3, Ahora());
    sinEjecutar_ = false;
    // The window goes on while the child or its holder is awaited; what the solver prints
    // meanwhile waits for the start's end (the outlet file is emptied only then).
    arrancando_ = true;
    ++arranques_;
    const std::string motivo = ArrancarProceso(guardian, custodio);
    arrancando_ = false;
    --arranques_;
    TfrmControlEjecuciones::ReanudarColas();
    if (!motivo.empty()) {
        const QString texto = platform::ToQ(platform::LoadStr(10818)) + ": " + QString::fromLocal8Bit(motivo);
        // A holder that did not answer, or that was lost before it did, may leave what it
        // started, and a child that did not run its program in time may not end: the console
        // says that the start failed, and the row, once the ending is over, what is left of it.
        const bool contar = sinEjecutar_ || (custodio_ && (custodio_->SinRespuesta() || custodio_->Cerrado()));
        if (contar)
            NotaConsola(platform::LoadStr(kMensajeArranqueFallido) + platform::FromQ(texto));
        ArranqueImposible(texto, contar);
        return false;
    }
    return true;
}

void TGestorCalculo::EnMarcha(const std::string& guardian, const std::string& custodio)
{
    // Only a start that is sure empties the last start's outlet file, through its descriptor.
    SalidaLista();
    if (!guardian.empty())
        NotaConsola(platform::LoadStr(kMensajeGuardian) + guardian);
    if (!custodio.empty())
        NotaConsola(platform::LoadStr(kMensajeSinCustodio) + custodio);
    if (custodio_ && custodio_->ContinuadoEnArranque())
        NotaConsola(platform::LoadStr(kMensajeCustodioDetenido));
    MensajeRecibido = false;
    canal_->AsignarSesion(sesion_);
    PonerTexto(5, platform::LoadStr(10865));
    esperaDatos_ = true;
    const int clase = prioridad_;
    prioridad_ = kNormal;
    if (clase != kNormal)
        AsignarPrioridad(clase);
    PonerImagen(kCalculando);
    temporizador_->start();
    DrenarConsola(false);
}

std::string TGestorCalculo::ArrancarProceso(std::string& guardian, std::string& custodio)
{
    const std::string programa = salidaejecucion::Programa(ficheroExe_);
    if (std::string obstaculo = ObstaculoPrograma(programa); !obstaculo.empty())
        return obstaculo;
    // The case path goes to the solver as the file system's bytes: a Qt argument list would
    // pass through text and lose a name that is not valid UTF-8. So the child runs the solver
    // (or its holder) itself from lists made here, with the channel's path added to the
    // solver's environment.
    entornoHijo_.clear();
    const std::string variable = std::string(TCanalMensajes::kVariableEntorno) + "=";
    for (char** e = environ; *e; ++e)
        if (std::strncmp(*e, variable.c_str(), variable.size()) != 0)
            entornoHijo_.emplace_back(*e);
    // The channel's variable is the run's mark too: every process the run starts inherits it.
    marca_ = variable + canal_->Ruta();
    // From here until the run is remembered, a signal that would end the program waits, and the
    // guardian knows the run's mark.
    gruposejecucion::TArranque arranque(marca_);
    guardian = arranque.ErrorGuardian();
    std::string motivo;
    if (!gruposejecucion::ProgramaCustodio().empty())
        motivo = ArrancarConCustodio(programa, arranque, custodio);
    if (gruposejecucion::ProgramaCustodio().empty() || !custodio.empty()) {
        argumentosHijo_ = {programa, ficheroDatos_};
        entornoHijo_.push_back(marca_);
        motivo = ArrancarHijo(arranque.Mascara(), -1);
        marcaDada_ = motivo.empty();
        solver_ = proceso_ ? proceso_->Pid() : 0;
    }
    // What did start is ended by the caller, which says why.
    if (!motivo.empty())
        return motivo;
    sesion_ = solver_;
    if (AntesDeRecordar)
        AntesDeRecordar(sesion_);
    arranque.Recordar(sesion_, custodio_ ? custodio_->Enlace() : -1);
    if (guardian.empty())
        guardian = arranque.ErrorGuardian();
    return {};
}

std::string TGestorCalculo::ArrancarConCustodio(const std::string& programa, gruposejecucion::TArranque& arranque,
                                                std::string& custodio)
{
    custodio_ = new TCustodio(this);
    if (!custodio_->Crear(custodio)) {
        delete custodio_;
        custodio_ = nullptr;
        return {};
    }
    argumentosHijo_ = {gruposejecucion::ProgramaCustodio(), custodio::kModo, std::to_string(custodio_->ExtremoHijo()),
                       marca_, programa, ficheroDatos_};
    const std::string motivo = ArrancarHijo(arranque.Mascara(), custodio_->ExtremoHijo());
    custodio_->SoltarExtremoHijo();
    // A holder that did not run its program in time fails the start (no solver is started
    // alone after it): it holds nothing, and is ended as a process alone.
    if (sinEjecutar_) {
        delete custodio_;
        custodio_ = nullptr;
        return motivo;
    }
    if (!motivo.empty()) {
        // The holder itself did not start: nothing did, and the mark waits for the solver.
        custodio = motivo;
        CerrarProceso();
        return {};
    }
    // From here on the mark may reach the solver, and the holders lead a process group of their
    // own, which is let go on should the program end while they are stopped.
    marcaDada_ = true;
    const pid_t externo = proceso_->Pid();
    arranque.Custodios(externo);
    int error = 0;
    solver_ = custodio_->EsperarArranque(externo, error);
    if (solver_ <= 0)
        return error == ETIMEDOUT && custodio_->SinRespuesta() ? MotivoSinRespuesta()
                                                               : MotivoEjecucion(error, programa);
    // The run ends as soon as its solver does, not at the next poll.
    connect(custodio_, &TCustodio::FinSolver, this, &TGestorCalculo::ComprobarFinProceso);
    connect(custodio_, &TCustodio::Perdida, this, &TGestorCalculo::CustodioPerdido);
    connect(proceso_, &TProcesoHijo::Acabado, this, &TGestorCalculo::CustodioTerminado);
    custodio_->Vigilar();
    return {};
}

std::string TGestorCalculo::ArrancarHijo(const sigset_t& mascara, int enlace)
{
    argvHijo_ = Punteros(argumentosHijo_);
    envpHijo_ = Punteros(entornoHijo_);
    const pid_t programaPid = getpid();
    proceso_ = new TProcesoHijo(this);
    const std::string error = proceso_->Arrancar(argvHijo_.data(), envpHijo_.data(), [mascara, programaPid, enlace] {
        // A session and process group of its own: the terminal's signals do not reach it, and
        // the solver's session is the run's second net.
        setsid();
        // A solver started alone is killed with the program (the guardian ends what it started
        // by then, by its mark). A holder is let go on should the program end while it is
        // stopped by hand, so that it sees its link closed.
        prctl(PR_SET_PDEATHSIG, enlace >= 0 ? SIGCONT : SIGKILL);
        if (getppid() != programaPid)
            _exit(127);
        if (enlace >= 0)
            fcntl(enlace, F_SETFD, 0);
        presupuestoconexiones::RestaurarEnHijo();
        platform::RestoreWriteSignalsInChild();
        // The child starts with the signals the program held back as they were before.
        sigprocmask(SIG_SETMASK, &mascara, nullptr);
    });
    if (!error.empty())
        return error;
    // The window goes on while the child has not run its program, for a bounded time: a child
    // that has not by then (a program on a folder that does not answer, a child stopped before
    // it ran it) fails the start, and is ended with it.
    int errorHijo = 0;
    if (!proceso_->EsperarEjecucion(TProcesoHijo::EsperaEjecucionMs, errorHijo)) {
        sinEjecutar_ = errorHijo == ETIMEDOUT;
        return sinEjecutar_ ? MotivoSinEjecutar() : MotivoEjecucion(errorHijo, argumentosHijo_.front());
    }
    connect(proceso_, &QIODevice::readyRead, this, qOverload<>(&TGestorCalculo::LeerSalidaConsola));
    // The run ends as soon as its process does, not at the next poll (under a holder, as soon
    // as the holder says the solver's did).
    if (enlace < 0)
        connect(proceso_, &TProcesoHijo::Acabado, this, &TGestorCalculo::ComprobarFinProceso);
    proceso_->Seguir();
    return {};
}

void TGestorCalculo::TerminarProcesos(const std::optional<QString>& observaciones, const std::string& nota)
{
    if (proceso_)
        proceso_->disconnect(this);
    if (custodio_)
        custodio_->disconnect(this);
    if (!proceso_ && !custodio_ && sesion_ <= 0) {
        if (observaciones) {
            if (!nota.empty())
                NotaConsola(nota);
            PonerTextoQ(5, *observaciones);
            AcabarSalida();
        }
        return;
    }
    TCierreEjecucion::TAviso aviso;
    if (observaciones) {
        // Told to the row only while it shows this start.
        PonerTexto(5, platform::LoadStr(kMensajeTerminando));
        QPointer<TGestorCalculo> yo(this);
        const unsigned long inicio = inicios_;
        aviso = [yo, inicio, texto = *observaciones, nota](const TCierreEjecucion::stResultado& r) {
            if (yo && yo->inicios_ == inicio)
                yo->ProcesosTerminados(texto, nota, r.terminados, r.quedan, r.perdido, r.perdidos);
        };
    }
    // Remembered until its ending is over: an ending of the program meanwhile ends the run too.
    // The second net looks for the mark only once it went to a process that was started: a start
    // whose holder could not start keeps its mark for the solver it starts next, alone.
    TCierreEjecucion::Terminar(proceso_, custodio_, sesion_, marcaDada_ ? marca_ : std::string(), std::move(aviso));
    proceso_ = nullptr;
    custodio_ = nullptr;
    solver_ = 0;
    sesion_ = 0;
    marcaDada_ = false;
}

void TGestorCalculo::ProcesosTerminados(const QString& observaciones, const std::string& nota, std::size_t terminados,
                                        std::size_t quedan, bool perdido, bool perdidos)
{
    if (!nota.empty())
        NotaConsola(nota);
    // Both holders lost: the console says how many the run's session and mark still found, and
    // whether any of them is left.
    if (perdidos)
        NotaConsola(platform::LoadStr(kMensajeCustodioPerdido) + std::to_string(terminados) +
                    (quedan == 0 ? platform::LoadStr(kMensajeNingunoQueda) : std::string()));
    else if (perdido)
        NotaConsola(platform::LoadStr(kMensajeMitadPerdida) + std::to_string(terminados));
    else if (terminados > 0)
        NotaConsola(platform::LoadStr(kMensajeTerminados) + std::to_string(terminados));
    if (quedan > 0)
        NotaConsola(platform::LoadStr(kMensajeQuedanConsola) + std::to_string(quedan));
    // No row says that its run ended, or was stopped, over a process of the run that still runs.
    PonerTextoQ(5, quedan > 0 ? observaciones +
                                    platform::ToQ(platform::LoadStr(kMensajeQuedan) + std::to_string(quedan) + ")")
                              : observaciones);
    // The notes above were the run's last words: the outlet file is closed after them.
    AcabarSalida();
}

bool TGestorCalculo::SolverAcabado() const
{
    // Under a holder: once one of them said so, or once both are gone (the solver went with
    // them).
    if (custodio_)
        return custodio_->EstadoSolver() || custodio_->Cerrado();
    return !proceso_ || !proceso_->EnMarcha();
}

TGestorCalculo::stFinSolver TGestorCalculo::FinSolver() const
{
    if (custodio_ && custodio_->EstadoSolver()) {
        const int estado = *custodio_->EstadoSolver();
        return WIFSIGNALED(estado) ? stFinSolver{true, WTERMSIG(estado)} : stFinSolver{false, WEXITSTATUS(estado)};
    }
    if (!proceso_)
        return {};
    return {proceso_->PorSenal(), proceso_->Codigo()};
}

void TGestorCalculo::CustodioPerdido()
{
    // Both ended from outside the program: the solver went with them (its parent's death kills
    // it), and what else the run started has passed to the system. The outer holder's own end
    // (it has closed its end of the link: it is ending) is what is known of it; the run ends
    // now, and the second net ends what it finds.
    if (proceso_)
        proceso_->EsperarFin(1000);
    ComprobarFinProceso();
}

void TGestorCalculo::CustodioTerminado()
{
    if (!custodio_ || custodio_->Pedido())
        return;
    // Ended from outside the program: the inner holder ends the run (its solver's end and then
    // the link's end say when).
    custodio_->PerdidoExterno();
    if (custodio_->Cerrado())
        ComprobarFinProceso();
}

void TGestorCalculo::ArranqueInterrumpido(const std::exception_ptr& excepcion)
{
    if (arrancando_) {
        arrancando_ = false;
        --arranques_;
        TfrmControlEjecuciones::ReanudarColas();
    }
    const QString texto =
        platform::TextForDisplay(platform::LoadStr(10818) + ": " + salidaejecucion::MotivoExcepcion(excepcion));
    // What was started before the failure (the holder, the solver) is ended as after a start
    // that failed so, and the console says so.
    const bool contar = proceso_ || custodio_ || sesion_ > 0;
    if (contar)
        NotaConsola(platform::LoadStr(kMensajeArranqueFallido) + platform::FromQ(texto));
    ArranqueImposible(texto, contar);
}

void TGestorCalculo::ArranqueImposible(const QString& motivo, bool contar)
{
    // A run that could not start has ended at once: it says why, and the queue goes on. Its
    // outlet file keeps what it held.
    temporizador_->stop();
    CerrarFicheroSalida();
    salidaEnEspera_.clear();
    salidaAcabada_ = true;
    canal_->Cerrar();
    PonerTexto(4, Ahora());
    Parado = true;
    pendiente_ = false;
    PonerImagen(kIncompleto);
    if (contar) {
        TerminarProcesos(motivo);
    } else {
        CerrarProceso();
        PonerTextoQ(5, motivo);
    }
    ActualizarVentanasGraficas();
    if (ventana_)
        ventana_->LanzarSiguientePendiente();
}

std::string TGestorCalculo::MotivoSinEjecutar()
{
    return platform::LoadStr(kMensajeSinEjecutar) +
           platform::FormatFloat("0.#", (long double)TProcesoHijo::EsperaEjecucionMs / 1000.0L) +
           platform::LoadStr(kMensajeSinEjecutar + 1);
}

std::string TGestorCalculo::MotivoSinRespuesta()
{
    return platform::LoadStr(kMensajeSinRespuesta) +
           platform::FormatFloat("0.#", (long double)TCustodio::EsperaArranqueMs / 1000.0L) +
           platform::LoadStr(kMensajeSinRespuesta + 1);
}

void TGestorCalculo::ConservarResultados(stResMonitorizados& set, bool tabulado)
{
    for (TCurva* c : std::vector<TCurva*>(set.Curvas)) {
        if (c->ContarPuntos() > 0) {
            const std::string sep = tabulado ? "\n\n\t" : "\n";
            const std::string texto = platform::LoadStr(10839) + sep + c->NombreX + (tabulado ? "\n\t" : "\n") +
                                      c->NombreY + (tabulado ? "\n\n" : "\n") + platform::LoadStr(10840);
            if (platform::MessageBox(texto, platform::LoadStr(10841),
                                     platform::MB_YESNO | platform::MB_ICONWARNING | platform::MB_TASKMODAL) ==
                    platform::IDYES &&
                c->Ventana)
                static_cast<TfrmGrafVectorResults*>(c->Ventana)->AddCurva(new TCurva(*c));
        }
        c->BorrarPuntos();
        if (c->Ventana)
            static_cast<TfrmGrafVectorResults*>(c->Ventana)->ActualizarGrafica();
    }
}

void TGestorCalculo::CerrarProceso() { TerminarProcesos(std::nullopt); }

void TGestorCalculo::LeerSalidaConsola() { DrenarConsola(false); }

void TGestorCalculo::DrenarConsola(bool entera)
{
    if (proceso_)
        LeerSalidaConsola(*proceso_, entera);
}

void TGestorCalculo::LeerSalidaConsola(QIODevice& origen, bool entera)
{
    if (origen.bytesAvailable() <= 0 || leyendoSalida_ || arrancando_)
        return;
    leyendoSalida_ = true;
    QElapsedTimer reloj;
    reloj.start();
    bool leido = false;
    while (origen.bytesAvailable() > 0) {
        // A solver that prints faster than the window takes it in does not hold the window:
        // what waits is read at the next turn of the event loop.
        if (leido && !entera && reloj.elapsed() >= kPresupuestoConsolaMs) {
            if (&origen == proceso_)
                continuarConsola_->start(0);
            break;
        }
        const QByteArray trozo = origen.read(kTamTrozo);
        if (trozo.isEmpty())
            break;
        // Every byte counts, a zero byte too: the output file holds what the solver printed.
        TomarTrozo(trozo.toStdString());
        leido = true;
    }
    leyendoSalida_ = false;
    if (leido)
        PedirConsola();
}

void TGestorCalculo::TomarTrozo(const std::string& texto, bool delSolver)
{
    if (delSolver && !ficheroSalida_.empty())
        GuardarTrozo(texto);
    salidaConsola_.push_back(texto);
    bytesConsola_ += texto.size();
    lineasConsola_ += std::size_t(std::count(texto.begin(), texto.end(), '\n'));
    // The oldest chunks go once the rest holds the lines the pane keeps, or when they are too
    // many bytes.
    while (salidaConsola_.size() > 1) {
        const std::string& primero = salidaConsola_.front();
        const std::size_t lineas = std::size_t(std::count(primero.begin(), primero.end(), '\n'));
        if (bytesConsola_ <= kBytesConsola && lineasConsola_ - lineas < kLineasConsola)
            break;
        bytesConsola_ -= primero.size();
        lineasConsola_ -= lineas;
        salidaConsola_.pop_front();
    }
    porMostrar_ += texto;
    if (porMostrar_.size() > kBytesConsola) {
        porMostrar_.clear();
        rehacerConsola_ = true;
    }
}

void TGestorCalculo::GuardarTrozo(const std::string& texto)
{
    if (salidaFallida_ || salidaAcabada_)
        return;
    // Until the start is sure, its outlet file keeps the last start's console: what comes
    // meanwhile waits.
    if (!salidaLista_) {
        salidaEnEspera_ += texto;
        return;
    }
    // A console read outside a start (none is, in the program) makes its file as it comes.
    std::string error;
    if (ficheroSalidaFd_ < 0)
        ficheroSalidaFd_ = salidaejecucion::AbrirSalida(ficheroSalida_, error);
    // Every chunk is appended as it comes, so the file grows with the console, never written
    // again whole.
    for (std::size_t hecho = 0; ficheroSalidaFd_ >= 0 && hecho < texto.size() && error.empty();) {
        const ssize_t n = write(ficheroSalidaFd_, texto.data() + hecho, texto.size() - hecho);
        if (n < 0 && errno != EINTR)
            error = std::strerror(errno);
        else if (n > 0)
            hecho += std::size_t(n);
    }
    if (!error.empty())
        FalloSalida(error);
}

void TGestorCalculo::SalidaLista()
{
    salidaLista_ = true;
    if (ficheroSalidaFd_ < 0)
        return;
    if (!salidaejecucion::VaciarSalida(ficheroSalidaFd_)) {
        FalloSalida(std::strerror(errno));
        return;
    }
    std::string enEspera;
    enEspera.swap(salidaEnEspera_);
    if (!enEspera.empty())
        GuardarTrozo(enEspera);
}

void TGestorCalculo::FalloSalida(const std::string& error)
{
    // Said once, after the drain: the console goes on in the window, the file stays as it is.
    salidaFallida_ = true;
    CerrarFicheroSalida();
    const std::string aviso = "The console could not be written to the output file " +
                               platform::PathForMessage(ficheroSalida_) + ": " + error +
                               "\nThe file holds the console up to this point only.";
    QTimer::singleShot(0, this, [aviso] {
        platform::MessageBox(aviso, platform::LoadStr(401), platform::MB_OK | platform::MB_ICONERROR);
    });
}

void TGestorCalculo::CerrarFicheroSalida()
{
    if (ficheroSalidaFd_ >= 0)
        close(ficheroSalidaFd_);
    ficheroSalidaFd_ = -1;
}

void TGestorCalculo::AcabarSalida()
{
    // What the run's processes wrote up to their end goes to the file before it is closed.
    DrenarConsola(true);
    CerrarFicheroSalida();
    salidaAcabada_ = true;
}

void TGestorCalculo::PedirConsola()
{
    if (refrescoConsola_->isActive())
        return;
    // At most at the screen's rate, and leaving the event loop at least as long as the last
    // showing took.
    const qint64 espera = std::max<qint64>(IntervaloPantallaMs(), duracionConsola_);
    const qint64 pasado = ultimoRefrescoConsola_.isValid() ? ultimoRefrescoConsola_.elapsed() : espera;
    refrescoConsola_->start(int(std::max<qint64>(0, espera - pasado)));
}

QString TGestorCalculo::PartirLineas(const QString& texto, int& columna)
{
    QString partido;
    partido.reserve(texto.size() + texto.size() / kAnchoConsola);
    for (const QChar leido : texto) {
        // A zero byte the solver printed shows as the replacement character, not as nothing.
        const QChar c = leido.isNull() ? QChar(QChar::ReplacementCharacter) : leido;
        const bool salto = c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
                           c == QChar::ParagraphSeparator;
        // A character of two halves stays whole.
        if (!salto && columna >= kAnchoConsola && !c.isLowSurrogate()) {
            partido += QLatin1Char('\n');
            columna = 0;
        }
        partido += c;
        columna = salto ? 0 : columna + 1;
    }
    return partido;
}

void TGestorCalculo::MostrarConsola()
{
    refrescoConsola_->stop();
    QElapsedTimer reloj;
    reloj.start();
    // While the run goes on, a character whose bytes have not all come waits for them.
    const std::size_t espera = Parado ? 0 : platform::IncompleteUtf8Tail(porMostrar_);
    if (!ventana_ || !ventana_->MuestraConsola(this)) {
        porMostrar_.erase(0, porMostrar_.size() - espera);
        rehacerConsola_ = false;
    } else if (!Parado && (rehacerConsola_ || porMostrar_.size() > kTrozoPanel)) {
        // A flood of output: a text pane takes long to take in much text at once, so while it
        // lasts the pane shows only the newest; the rest shows once the flood is over (at the
        // next showing of a little text, or when the run ends).
        ventana_->PonerConsola(this, TextoConsola(kTrozoPanel));
        panelParcial_ = true;
    } else if (panelParcial_ || rehacerConsola_ || mostradoDesdeRehacer_ + porMostrar_.size() > 2 * kBytesConsola) {
        // The pane keeps about what the memory keeps: past that, it takes the kept text again.
        ventana_->PonerConsola(this, TextoConsola());
    } else if (porMostrar_.size() > espera) {
        const std::string_view nuevo = std::string_view(porMostrar_).substr(0, porMostrar_.size() - espera);
        ventana_->AnadirConsola(this, PartirLineas(platform::Utf8OrLatin1(nuevo), columnaConsola_));
        mostradoDesdeRehacer_ += nuevo.size();
        porMostrar_.erase(0, nuevo.size());
    }
    duracionConsola_ = reloj.elapsed();
    ultimoRefrescoConsola_.start();
}

QString TGestorCalculo::TextoConsola(std::size_t maximo)
{
    // The last chunks that hold the bytes asked for.
    std::size_t bytes = 0;
    auto desde = salidaConsola_.end();
    while (desde != salidaConsola_.begin() && bytes < maximo)
        bytes += (--desde)->size();
    std::string todo;
    todo.reserve(bytes);
    for (auto t = desde; t != salidaConsola_.end(); ++t)
        todo += *t;
    if (todo.size() > maximo) {
        // From the first whole line of the last maximo bytes.
        const std::size_t salto = todo.find('\n', todo.size() - maximo);
        todo.erase(0, salto == std::string::npos ? todo.size() - maximo : salto + 1);
    }
    const std::size_t espera = Parado ? 0 : platform::IncompleteUtf8Tail(todo);
    porMostrar_.assign(todo, todo.size() - espera, espera);
    rehacerConsola_ = false;
    panelParcial_ = maximo < bytesConsola_;
    mostradoDesdeRehacer_ = todo.size() - espera;
    todo.resize(todo.size() - espera);
    columnaConsola_ = 0;
    return PartirLineas(platform::Utf8OrLatin1(todo), columnaConsola_);
}

void TGestorCalculo::ComprobarFinProceso()
{
    // Nothing is left to look at once the start's processes were handed to their ending.
    if (!proceso_ && !custodio_)
        return;
    // A holder stopped by hand is let go on, so that it says when its solver ends.
    if (custodio_ && custodio_->ContinuarSiDetenido())
        NotaConsola(platform::LoadStr(kMensajeCustodioDetenido));
    const bool acabado = SolverAcabado();
    // Under a holder that lives on, what the solver wrote before it ended is taken now, as it is
    // taken when the child itself ends.
    if (acabado && custodio_ && proceso_ && proceso_->EnMarcha())
        proceso_->EsperarSalida(0);
    DrenarConsola(acabado);
    if (!acabado)
        return;
    const stFinSolver fin = FinSolver();
    // A solver that failed (a signal, an exit code other than 0) shows as failed, whatever its
    // messages said, also when the run ends by the messages it left.
    solverFallido_ = proceso_ && (fin.senal || fin.codigo != 0);
    FinEscrituraResultados(proceso_ && !fin.senal);
    // A batch of messages being applied (a box shown meanwhile runs the event loop) goes on
    // first: the end waits for the batch's end.
    if (canal_->Leyendo()) {
        finPendiente_ = true;
        return;
    }
    // The solver may have ended before its last messages were read: they are read first, a
    // turn at a time so that the window stays responsive, and the end waits for the last turn.
    if (!Parado && !canal_->LeerPendientes()) {
        finPendiente_ = true;
        QTimer::singleShot(0, this, [this] {
            // Unless the run was stopped or started again meanwhile.
            if (finPendiente_) {
                finPendiente_ = false;
                ComprobarFinProceso();
            }
        });
        return;
    }
    const QString texto = platform::TextForDisplay(proceso_ ? TextoFinProceso(fin.senal, fin.codigo)
                                                            : platform::LoadStr(10867));
    temporizador_->stop();
    // What the run's processes said was heard: the processes the solver left go now, without
    // holding the window, and the row says how the solver ended once they are gone. They are
    // handed over first: the queue's next start, which the run's end makes, may show a box.
    const bool corria = !Parado;
    TerminarProcesos(texto);
    if (corria)
        FinalizarCalculo();
    else if (solverFallido_ && (imagen_ == kCompleto || imagen_ == kSinMensajes))
        PonerImagen(kIncompleto);  // it had ended by its end message
}

void TGestorCalculo::FinAnunciado()
{
    if (Parado)
        return;
    // The end message comes within a turn of messages: the reading goes on once it is over.
    finAnunciado_ = true;
    continuarFin_->start(0);
}

void TGestorCalculo::LeerAntesDelFin()
{
    if (!finAnunciado_ || Parado) {
        finAnunciado_ = false;
        return;
    }
    // A turn being applied (a box shown meanwhile runs the event loop) goes on first; its end
    // brings the reading back.
    if (canal_->Leyendo())
        return;
    // Other connections of the run may hold messages sent before the end: they are heard first,
    // a bounded turn at a time, within the caps of the reading at a process's end, so that a
    // peer that keeps sending cannot hold the end off.
    if (!canal_->LeerPendientes()) {
        if (finAnunciado_ && !Parado)
            continuarFin_->start(0);
        return;
    }
    if (!Parado)
        FinalizarCalculo();
}

void TGestorCalculo::FinalizarCalculo()
{
    finAnunciado_ = false;
    continuarFin_->stop();
    PonerTexto(4, Ahora());
    DrenarConsola(true);
    PonerImagen(solverFallido_ ? kIncompleto
                : !MensajeRecibido ? kSinMensajes
                : ultimoPorcentaje_ == 100 ? kCompleto : kIncompleto);
    // A run that ended no longer waits for data.
    if (esperaDatos_)
        PonerTexto(5, "");
    // The solver said the calculation is over and its process goes on: the row says so after
    // its last message, and Stop ends it.
    if ((proceso_ || custodio_) && !SolverAcabado()) {
        const QString antes = textosPendientes_[5] ? *textosPendientes_[5] : item_ ? item_->text(5) : QString();
        const QString nota = platform::ToQ(platform::LoadStr(kMensajeSigueSolver));
        observacionesFin_ = antes;
        PonerTextoQ(5, antes.isEmpty() ? nota : antes + " / " + nota);
    }
    Parado = true;
    pendiente_ = false;
    canal_->Cerrar();
    ResumirConexiones();
    MostrarConsola();
    ActualizarVentanasGraficas();
    if (ventana_)
        ventana_->LanzarSiguientePendiente();
}

void TGestorCalculo::Detener()
{
    // A solver that goes on after its end message is still the run's: it is ended, and the run,
    // which has ended, stays as it ended.
    if (SolverEnMarcha()) {
        AcabarSolverRezagado();
        return;
    }
    if (Parado) {
        PonerImagen(kSinLanzar);
        pendiente_ = false;
        return;
    }
    Parar(platform::LoadStr(kMensajeDetenida));
}

void TGestorCalculo::AcabarSolverRezagado()
{
    temporizador_->stop();
    finPendiente_ = false;
    // Queued again since it ended (its texts cleared), it leaves the queue, as an idle run does.
    if (pendiente_) {
        pendiente_ = false;
        PonerImagen(kSinLanzar);
        TerminarProcesos(QString(), platform::LoadStr(kMensajeSolverTerminado));
        return;
    }
    const QString nota = platform::ToQ(platform::LoadStr(kMensajeSolverDetenido));
    TerminarProcesos(observacionesFin_.isEmpty() ? nota : observacionesFin_ + " / " + nota,
                     platform::LoadStr(kMensajeSolverTerminado));
}

void TGestorCalculo::DetenerPorError(const std::string& error)
{
    if (!Parado)
        Parar(error);
}

void TGestorCalculo::Parar(const std::string& observaciones)
{
    const bool corria = !Parado;
    // A stopped run stays stopped: its end check ends with it.
    temporizador_->stop();
    finPendiente_ = false;
    finAnunciado_ = false;
    continuarFin_->stop();
    PonerTexto(4, Ahora());
    DrenarConsola(true);
    Parado = true;
    pendiente_ = false;
    // A solver that went on after its end message: its channel was closed at that end.
    if (corria) {
        canal_->Cerrar();
        ResumirConexiones();
    }
    MostrarConsola();
    ActualizarVentanasGraficas();
    PonerImagen(kIncompleto);
    // Its processes end without holding the window; the row says so once they are gone.
    TerminarProcesos(platform::TextForDisplay(observaciones));
}

void TGestorCalculo::AsignarPendiente(bool pendiente)
{
    pendiente_ = pendiente;
    PonerImagen(kPendiente);
    for (int c : {3, 4, 5})
        PonerTexto(c, "");
    if (!Parado && pendiente) {
        Detener();
        ActualizarVentanasGraficas();
    }
}

void TGestorCalculo::AsignarPrioridad(int clase)
{
    if (clase == prioridad_)
        return;
    // A class the system refuses (an ordinary user cannot raise a priority) is not taken, so
    // the menu never shows a priority the run does not have.
    if (proceso_ && proceso_->EnMarcha() && !FijarPrioridadHijo(clase))
        return;
    prioridad_ = clase;
}

bool TGestorCalculo::FijarPrioridadHijo(int clase)
{
    ++llamadasPrioridad_;
    return FijarPrioridadSistema(pid_t(PidHijo()), NiceDePrioridad(clase));
}

bool TGestorCalculo::TieneCurvasMonitorizadas() const
{
    return !ResMediosMonitorizados.Curvas.empty() || !ResInstantMonitorizados.Curvas.empty();
}

bool TGestorCalculo::AplicarMensaje(const std::string& mensaje, unsigned long conexion)
{
    // A message for a run that ended or was stopped is dropped.
    if (Parado || !decodificador_)
        return false;
    try {
        // Once the solver's end message is heard, the channel goes on serving the run's other
        // connections until the run ends.
        return decodificador_->Aplicar(mensaje, conexion) || (finAnunciado_ && !Parado);
    } catch (const std::exception&) {
        std::fputs("ERROR: Leyendo de la tuberia\n", stdout);
        std::fflush(stdout);
        const std::string titulo = platform::Application::Instance().Title;
        platform::MessageBox("Error leyendo de la tuberia", titulo.empty() ? "Quarix" : titulo,
                             platform::MB_OK | platform::MB_ICONERROR);
        return false;
    }
}

void TGestorCalculo::MostrarProgreso(double porcentaje) { MostrarProgreso(porcentaje, std::time(nullptr)); }

void TGestorCalculo::MostrarProgreso(double p, std::time_t ahora)
{
    // A value that no progress can have (a stray number of some peer) is not shown as one.
    if (!(p >= 0 && p <= 100))
        return;
    const double transcurrido = double(ahora - HoraComienzo);
    long long restante = 0;
    if (p > 0) {
        const double r = std::trunc(100.0 / p * transcurrido - transcurrido);
        if (r >= 0 && r <= double(INT_MAX))
            restante = (long long)r;
    }
    ultimoPorcentaje_ = int(std::trunc(p));
    const std::string texto = platform::LoadStr(10819) + " " + DosCifras(restante / 3600) + ":" +
                              DosCifras((restante % 3600) / 60) + ":" + DosCifras(restante % 60) + " (" +
                              platform::FormatFloat("0.#", (long double)p) + "%)";
    PonerTexto(4, texto);
    // Data came: the observations no longer say that the run waits for it.
    if (esperaDatos_)
        PonerTexto(5, "");
    if (ficheroSalida_.empty())
        LeerSalidaConsola();
}

void TGestorCalculo::MostrarMensaje(const std::string& texto)
{
    // The solver's text reads as its console does.
    PonerTextoQ(5, platform::Utf8OrLatin1(texto));
}

void TGestorCalculo::NotaConsola(const std::string& texto)
{
    // On a line of its own, whatever the solver's last line was.
    const bool aparte = !salidaConsola_.empty() && !salidaConsola_.back().empty() &&
                        salidaConsola_.back().back() != '\n';
    TomarTrozo((aparte ? "\n" : "") + texto + "\n", false);
    PedirConsola();
}

void TGestorCalculo::ConexionRechazada()
{
    if (++rechazadas_ == 1)
        NotaConsola(platform::LoadStr(kMensajeRechazo) + std::to_string(presupuestoconexiones::Presupuesto()) +
                    platform::LoadStr(kMensajeRechazo + 1));
}

void TGestorCalculo::ResumirConexiones()
{
    if (rechazadas_ > 1)
        NotaConsola(platform::LoadStr(kMensajeRechazos) + std::to_string(rechazadas_));
    const std::pair<int, unsigned long> cuentas[] = {
        {kMensajeAjenas, canal_->Ajenas()}, {kMensajeSinTomar, canal_->SinTomar()}, {kMensajeSinLeer, canal_->SinLeer()}};
    for (const auto& [mensaje, cuenta] : cuentas)
        if (cuenta > 0)
            NotaConsola(platform::LoadStr(mensaje) + std::to_string(cuenta));
}

unsigned long TGestorCalculo::ConexionesRechazadas() const { return rechazadas_; }
