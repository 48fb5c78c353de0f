#include "runs/CanalMensajes.h"

#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

// Distinguishes the sockets of one program.
std::atomic<unsigned> contadorSockets{0};

// The longest name a socket gets inside its folder: "/pipe", a process id, "-", a counter.
constexpr std::size_t kLargoNombre = 5 + 10 + 1 + 10;

bool CabeSocket(const std::string& carpeta)
{
    return carpeta.size() + kLargoNombre < sizeof(sockaddr_un::sun_path);
}

// The folder at the path is ours and closed to others, or is made so; false when it cannot be.
bool CarpetaPropia(const std::string& carpeta, std::string& error)
{
    if (mkdir(carpeta.c_str(), 0700) != 0 && errno != EEXIST) {
        error = carpeta + ": " + std::strerror(errno);
        return false;
    }
    struct stat st{};
    if (lstat(carpeta.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        TCanalMensajes::PropietarioSistema(carpeta, st) != getuid()) {
        error = carpeta + ": not a folder of this user's own";
        return false;
    }
    if ((st.st_mode & 0777) != 0700 && chmod(carpeta.c_str(), 0700) != 0) {
        error = carpeta + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

// The temporary folder as the environment names it, as bytes.
std::string CarpetaTemporal()
{
    const char* tmp = std::getenv("TMPDIR");
    std::string carpeta = tmp && *tmp ? tmp : "/tmp";
    while (carpeta.size() > 1 && carpeta.back() == '/')
        carpeta.pop_back();
    return carpeta;
}

long long AhoraNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The socket option that gives the peer's pidfd, which older system headers do not name; where
// its number is not known the peer is judged without it.
#if defined(SO_PEERPIDFD)
constexpr int kOpcionPidfdPar = SO_PEERPIDFD;
#elif defined(__x86_64__) || defined(__i386__) || defined(__aarch64__) || defined(__arm__) || defined(__riscv)
constexpr int kOpcionPidfdPar = 77;
#else
constexpr int kOpcionPidfdPar = -1;
#endif

// True once the process a pidfd names has ended (a zombie included).
bool Terminado(int pidfd)
{
    pollfd p{pidfd, POLLIN, 0};
    int n;
    while ((n = poll(&p, 1, 0)) < 0 && errno == EINTR) {
    }
    return n > 0;
}

// True while a process has the id (a zombie included).
bool Existe(pid_t proceso) { return kill(proceso, 0) == 0 || errno == EPERM; }

// True when a record waits on the socket, an empty one too.
bool RegistroEsperando(int socket)
{
    ssize_t largo = 0;
    return TCanalMensajes::Asomar(socket, largo) == TCanalMensajes::TLectura::Mensaje;
}

} // namespace

TCanalMensajes::TPropietario TCanalMensajes::PropietarioSistema = [](const std::string&, const struct stat& st) {
    return st.st_uid;
};
TCanalMensajes::TPidfdPar TCanalMensajes::PidfdParSistema = &TCanalMensajes::PidfdPar;
TCanalMensajes::TReloj TCanalMensajes::RelojSistema = &AhoraNs;

TCanalMensajes::TCanalMensajes(TManejador manejador, QObject* parent)
    : QObject(parent), manejador_(std::move(manejador))
{
}

TCanalMensajes::~TCanalMensajes() { Cerrar(); }

std::string TCanalMensajes::CarpetaSockets(std::string* error, bool* creada)
{
    std::string motivo;
    if (creada)
        *creada = false;
    std::vector<std::string> candidatas;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime)
        candidatas.push_back(std::string(runtime) + "/quarix");
    const std::string temporal = CarpetaTemporal();
    candidatas.push_back(temporal + "/quarix-" + std::to_string(getuid()));
    for (const std::string& c : candidatas) {
        if (!CabeSocket(c)) {
            motivo = c + ": the socket's path would be too long";
            continue;
        }
        if (CarpetaPropia(c, motivo))
            return c;
    }
    // A fresh folder of our own, where nobody else can have made it first.
    std::string plantilla = (CabeSocket(temporal + "/quarix-XXXXXX") ? temporal : std::string("/tmp")) + "/quarix-XXXXXX";
    if (mkdtemp(plantilla.data())) {
        if (creada)
            *creada = true;
        return plantilla;
    }
    motivo = plantilla + ": " + std::strerror(errno);
    if (error)
        *error = motivo;
    return {};
}

int TCanalMensajes::PidfdPar(int socket)
{
    int pidfd = -1;
    socklen_t tam = sizeof pidfd;
    if (kOpcionPidfdPar < 0)
        return -1;
    if (getsockopt(socket, SOL_SOCKET, kOpcionPidfdPar, &pidfd, &tam) != 0 || pidfd < 0)
        return -1;
    fcntl(pidfd, F_SETFD, FD_CLOEXEC);
    return pidfd;
}

bool TCanalMensajes::Admitir(int socket, pid_t sesion)
{
    ucred credenciales{};
    socklen_t tam = sizeof(credenciales);
    if (sesion <= 0 || getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &credenciales, &tam) != 0 ||
        credenciales.uid != getuid() || credenciales.pid <= 0)
        return false;
    const pid_t par = credenciales.pid;
    const int pidfd = PidfdParSistema(socket);
    if (pidfd >= 0) {
        // The session looked up is the peer's when the peer lives on after it: its id cannot
        // have passed to another process meanwhile. A peer that ended before or during the
        // look-up is heard.
        const bool admitido = Terminado(pidfd) || getsid(par) == sesion || Terminado(pidfd);
        close(pidfd);
        return admitido;
    }
    // Without a pidfd (an older system, or one that gives none for a peer already gone, or none
    // left to give): a peer whose id names no process any more has ended. A process found under
    // its id is the peer or one that took the id after the peer ended; it is heard only in the
    // session, so that no live process from outside passes.
    return getsid(par) == sesion || !Existe(par);
}

bool TCanalMensajes::Crear()
{
    Cerrar();
    error_.clear();
    rechazadas_ = 0;
    ajenas_ = sinTomar_ = sinLeer_ = 0;
    bool creada = false;
    const std::string carpeta = CarpetaSockets(&error_, &creada);
    if (carpeta.empty())
        return false;
    if (creada)
        carpetaCreada_ = carpeta;
    const std::string ruta = carpeta + "/pipe" + std::to_string(getpid()) + "-" + std::to_string(++contadorSockets);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::memcpy(direccion.sun_path, ruta.c_str(), ruta.size() + 1);
    escucha_ = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (escucha_ < 0) {
        error_ = std::strerror(errno);
        Cerrar();
        return false;
    }
    unlink(ruta.c_str());
    if (bind(escucha_, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) != 0) {
        error_ = ruta + ": " + std::strerror(errno);
        Cerrar();
        return false;
    }
    ruta_ = ruta;
    if (listen(escucha_, kCola) != 0) {
        error_ = ruta + ": " + std::strerror(errno);
        Cerrar();
        return false;
    }
    cuota_.Abrir();
    notificadorEscucha_ = new QSocketNotifier(escucha_, QSocketNotifier::Read, this);
    notificadorEscucha_->setEnabled(false);
    connect(notificadorEscucha_, &QSocketNotifier::activated, this, &TCanalMensajes::Aceptar);
    return true;
}

void TCanalMensajes::AsignarSesion(pid_t sesion)
{
    sesion_ = sesion;
    ActualizarEscucha();
}

void TCanalMensajes::ActualizarEscucha()
{
    if (notificadorEscucha_)
        notificadorEscucha_->setEnabled(escucha_ >= 0 && sesion_ > 0 && !leyendo_ && !escuchaEnPausa_ && HayHueco());
}

bool TCanalMensajes::HayHueco() const
{
    // Once the end is being read nobody waits: every heard connection is served.
    return espera_.size() < kConexionesEnEspera;
}

void TCanalMensajes::Aceptar()
{
    // A connection taken while a turn is being applied (a box shown meanwhile runs the event
    // loop) waits for the turn's end.
    if (leyendo_) {
        ActualizarEscucha();
        return;
    }
    AceptarTurno();
}

int TCanalMensajes::AceptarTurno()
{
    const int tomadas = AceptarConexiones(RelojSistema() + kTiempoLoteMs * 1000000LL, INT_MAX);
    ActualizarEscucha();
    return tomadas;
}

int TCanalMensajes::AceptarConexiones(long long hastaNs, int maximo)
{
    int tomadas = 0;
    while (escucha_ >= 0 && sesion_ > 0 && tomadas < maximo && HayHueco()) {
        const int s = accept4(escucha_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (s < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK && notificadorEscucha_) {
                // Out of descriptors or memory: the connections wait a moment rather than
                // being tried again at every turn of the event loop.
                escuchaEnPausa_ = true;
                QTimer::singleShot(50, this, [this] {
                    escuchaEnPausa_ = false;
                    ActualizarEscucha();
                });
            }
            break;
        }
        ++tomadas;
        if (!cuota_.Tomar()) {
            // The runs' connections hold their whole budget: what is left is the rest of the
            // program's (the window system, files, saves).
            close(s);
            ++rechazadas_;
            if (avisoRechazo_)
                avisoRechazo_();
        } else if (Admitir(s, sesion_)) {
            Incorporar(s);
        } else {
            Soltar(s);
            ++ajenas_;
        }
        if (hastaNs >= 0 && RelojSistema() >= hastaNs)
            break;
    }
    return tomadas;
}

void TCanalMensajes::Soltar(int socket)
{
    close(socket);
    cuota_.Devolver();
}

unsigned long TCanalMensajes::AdoptarConexion(int socket)
{
    cuota_.Anotar();
    Incorporar(socket);
    return ultimoNumero_;
}

void TCanalMensajes::Incorporar(int socket)
{
    // With credentials passed, every record comes with them, an empty one too, while the
    // peer's hang-up comes with none: that is how the two are told apart.
    const int si = 1;
    setsockopt(socket, SOL_SOCKET, SO_PASSCRED, &si, sizeof si);
    const unsigned long numero = ++ultimoNumero_;
    if (finComenzado_ || (servidas_.size() < kConexionesServidas && espera_.empty()))
        Servir(socket, numero);
    else
        espera_.emplace_back(socket, numero);
}

void TCanalMensajes::Servir(int socket, unsigned long numero)
{
    // Once the end is being read, its peers can add nothing more to what it holds.
    if (finComenzado_)
        shutdown(socket, SHUT_RD);
    auto* notificador = new QSocketNotifier(socket, QSocketNotifier::Read, this);
    servidas_.emplace(numero, TConexion{socket, notificador});
    connect(notificador, &QSocketNotifier::activated, this, [this, numero] { Leer(numero); });
    // What it sent before it was served is read at the next turn of the event loop, as its
    // notifier tells; within a turn it waits for the turn's end.
    if (leyendo_) {
        notificador->setEnabled(false);
        aplazadas_.push_back(numero);
    }
}

TCanalMensajes::TLectura TCanalMensajes::LeerRegistro(int socket, std::string& registro)
{
    for (;;) {
        ssize_t largo = 0;
        const TLectura asomada = Asomar(socket, largo);
        if (asomada != TLectura::Mensaje)
            return asomada;
        char sonda = 0;
        registro.resize(std::size_t(largo));
        const ssize_t n = recv(socket, largo > 0 ? registro.data() : &sonda, largo > 0 ? registro.size() : 1,
                               MSG_DONTWAIT);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return TLectura::Fin;
        }
        registro.resize(std::size_t(n));
        return TLectura::Mensaje;
    }
}

TCanalMensajes::TLectura TCanalMensajes::Asomar(int socket, ssize_t& largo)
{
    for (;;) {
        char sonda = 0;
        alignas(cmsghdr) char control[CMSG_SPACE(sizeof(ucred))];
        iovec v{&sonda, 1};
        msghdr m{};
        m.msg_iov = &v;
        m.msg_iovlen = 1;
        m.msg_control = control;
        m.msg_controllen = sizeof control;
        largo = recvmsg(socket, &m, MSG_PEEK | MSG_TRUNC | MSG_DONTWAIT | MSG_CMSG_CLOEXEC);
        if (largo < 0) {
            if (errno == EINTR)
                continue;
            return errno == EAGAIN || errno == EWOULDBLOCK ? TLectura::Nada : TLectura::Fin;
        }
        return largo == 0 && m.msg_controllen == 0 ? TLectura::Fin : TLectura::Mensaje;
    }
}

void TCanalMensajes::ComenzarTurno()
{
    leyendo_ = true;
    if (avisoLote_)
        avisoLote_(true);
}

void TCanalMensajes::TerminarTurno()
{
    leyendo_ = false;
    for (const unsigned long numero : std::exchange(aplazadas_, {}))
        ReanudarLectura(numero);
    ActualizarEscucha();
    if (avisoLote_)
        avisoLote_(false);
}

TCanalMensajes::TFin TCanalMensajes::LeerDe(unsigned long numero, int& cuenta, int maximo, long long hastaNs)
{
    QPointer<TCanalMensajes> vivo(this);
    std::string registro;
    for (;;) {
        const auto c = servidas_.find(numero);
        if (c == servidas_.end())
            return TFin::Cerrada;
        // A turn reads one message at least, whatever its clock says.
        if (cuenta >= maximo || (cuenta > 0 && hastaNs >= 0 && RelojSistema() >= hastaNs))
            return TFin::Turno;
        const TLectura lectura = LeerRegistro(c->second.socket, registro);
        if (lectura == TLectura::Nada)
            return TFin::Vacia;
        if (lectura == TLectura::Fin) {
            CerrarConexion(numero);
            return TFin::Cerrada;
        }
        ++cuenta;
        // A record longer than the largest message arrives as consecutive messages of that size.
        for (std::size_t desde = 0; desde < registro.size() || desde == 0; desde += kTamMensaje) {
            if (!manejador_(registro.substr(desde, kTamMensaje), numero)) {
                if (vivo)
                    Cerrar();
                return TFin::Acabada;
            }
            if (!vivo)
                return TFin::Acabada;
            if (!servidas_.count(numero))
                return TFin::Cerrada;
        }
    }
}

bool TCanalMensajes::LeerPendientes()
{
    if (leyendo_)
        return false;
    QPointer<TCanalMensajes> vivo(this);
    ComenzarTurno();
    if (!finComenzado_)
        Sellar();
    int cuenta = 0;
    bool acabada = false;
    const bool queda = LeerServidas(cuenta, int(std::min<long>(kMensajesPorTurno, porLeerFin_)), acabada);
    if (!vivo)
        return true;
    porLeerFin_ -= cuenta;
    TerminarTurno();
    return acabada || porLeerFin_ <= 0 || !queda;
}

void TCanalMensajes::LeerTurno()
{
    if (leyendo_)
        return;
    QPointer<TCanalMensajes> vivo(this);
    ComenzarTurno();
    int cuenta = 0;
    bool acabada = false;
    LeerServidas(cuenta, kMensajesPorTurno, acabada);
    if (vivo)
        TerminarTurno();
}

void TCanalMensajes::Sellar()
{
    finComenzado_ = true;
    porLeerFin_ = kMensajesFin;
    // What each connection holds now is all it will ever hold: a peer's later send fails, so the
    // reading of it comes to its end, whoever still holds its other end.
    for (const auto& [numero, conexion] : servidas_)
        shutdown(conexion.socket, SHUT_RD);
    // The heard connections that waited for a place hold what their peers sent before the end:
    // each is served now, its descriptor already held.
    for (const auto& [socket, numero] : std::exchange(espera_, {}))
        Servir(socket, numero);
    // Those the listening queue holds are taken, but no more than the queue and one more: peers
    // that keep connecting cannot hold the end off. Then nobody else is taken.
    AceptarConexiones(-1, kCola + 1);
    CerrarEscucha();
}

bool TCanalMensajes::LeerServidas(int& cuenta, int maximo, bool& acabada)
{
    const long long hasta = RelojSistema() + kTiempoLoteMs * 1000000LL;
    // Each turn begins where the last one stopped, so that a connection that floods does not
    // keep the others waiting.
    std::vector<unsigned long> numeros;
    for (auto c = servidas_.lower_bound(siguiente_); c != servidas_.end(); ++c)
        numeros.push_back(c->first);
    for (auto c = servidas_.begin(); c != servidas_.end() && c->first < siguiente_; ++c)
        numeros.push_back(c->first);
    for (const unsigned long numero : numeros) {
        const TFin fin = LeerDe(numero, cuenta, maximo, hasta);
        if (fin == TFin::Acabada) {
            acabada = true;
            return false;
        }
        if (fin == TFin::Turno) {
            siguiente_ = numero;
            return true;
        }
    }
    return false;
}

void TCanalMensajes::Leer(unsigned long numero)
{
    const auto c = servidas_.find(numero);
    if (c == servidas_.end())
        return;
    if (leyendo_) {
        // Read again from within a turn's nested event loop: the reading waits for its end.
        c->second.notificador->setEnabled(false);
        aplazadas_.push_back(numero);
        return;
    }
    QPointer<TCanalMensajes> vivo(this);
    ComenzarTurno();
    int cuenta = 0;
    const TFin fin = LeerDe(numero, cuenta, kMensajesPorTurno, RelojSistema() + kTiempoLoteMs * 1000000LL);
    if (!vivo)
        return;
    // A solver that talks fast finds the socket empty after each message read: waking for
    // every one would cost more than the messages. Once a turn has emptied the connection, the
    // next waits a moment, so that what the solver sends meanwhile comes in one turn.
    if (fin == TFin::Vacia && cuenta > 1) {
        if (const auto d = servidas_.find(numero); d != servidas_.end()) {
            d->second.notificador->setEnabled(false);
            QTimer::singleShot(kPausaMs, Qt::PreciseTimer, d->second.notificador,
                               [this, numero] { ReanudarLectura(numero); });
        }
    }
    TerminarTurno();
}

void TCanalMensajes::ReanudarLectura(unsigned long numero)
{
    if (const auto c = servidas_.find(numero); c != servidas_.end())
        c->second.notificador->setEnabled(true);
}

void TCanalMensajes::CerrarConexion(unsigned long numero)
{
    const auto c = servidas_.find(numero);
    if (c == servidas_.end())
        return;
    // It may be the notifier whose signal is being handled: it goes once that is over.
    c->second.notificador->setEnabled(false);
    c->second.notificador->deleteLater();
    Soltar(c->second.socket);
    servidas_.erase(c);
    if (avisoCierre_)
        avisoCierre_(numero);
    if (!espera_.empty()) {
        const auto [socket, siguiente] = espera_.front();
        espera_.pop_front();
        Servir(socket, siguiente);
    }
    ActualizarEscucha();
}

unsigned long TCanalMensajes::DescartarCola()
{
    unsigned long descartadas = 0;
    for (int k = 0; k <= kCola; ++k) {
        const int s = accept4(escucha_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (s < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            break;
        }
        close(s);
        ++descartadas;
    }
    return descartadas;
}

void TCanalMensajes::QuitarFichero()
{
    if (!ruta_.empty())
        unlink(ruta_.c_str());
    ruta_.clear();
    if (!carpetaCreada_.empty())
        rmdir(carpetaCreada_.c_str());
    carpetaCreada_.clear();
}

void TCanalMensajes::CerrarEscucha()
{
    if (notificadorEscucha_) {
        notificadorEscucha_->setEnabled(false);
        notificadorEscucha_->deleteLater();
        notificadorEscucha_ = nullptr;
    }
    if (escucha_ < 0)
        return;
    sinTomar_ += DescartarCola();
    close(escucha_);
    escucha_ = -1;
}

void TCanalMensajes::Cerrar()
{
    cuota_.Cerrar();
    CerrarEscucha();
    sinLeer_ += espera_.size();
    for (const auto& [socket, numero] : std::exchange(espera_, {}))
        Soltar(socket);
    while (!servidas_.empty()) {
        const auto c = servidas_.begin();
        sinLeer_ += RegistroEsperando(c->second.socket);
        CerrarConexion(c->first);
    }
    aplazadas_.clear();
    finComenzado_ = false;
    siguiente_ = 0;
    sesion_ = 0;
    escuchaEnPausa_ = false;
    QuitarFichero();
}
