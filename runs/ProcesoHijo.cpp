#include "runs/ProcesoHijo.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace {

long long AhoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// How often the window is let go on while a start waits, and how often the end of a child is
// looked for where the system gives no process descriptor.
constexpr int kPasoMs = 100;
constexpr int kSondeoMs = 50;
// How long the destruction of a child that still runs waits for the end it asked for.
constexpr int kEsperaDestruccionMs = 100;

// The descriptor moved above the standard ones (the child puts its own there), closed on exec;
// -1 with errno when it cannot be.
int Alto(int fd)
{
    if (fd < 0 || fd > 2)
        return fd;
    const int alto = fcntl(fd, F_DUPFD_CLOEXEC, 3);
    const int error = errno;
    close(fd);
    errno = error;
    return alto;
}

void Cerrar(int& fd)
{
    if (fd >= 0)
        close(fd);
    fd = -1;
}

// Waits at most ms for the descriptor to be readable; true when it is.
bool Legible(int fd, int ms)
{
    const long long hasta = AhoraMs() + std::max(ms, 0);
    for (;;) {
        pollfd p{fd, POLLIN, 0};
        const int r = poll(&p, 1, int(std::max<long long>(0, hasta - AhoraMs())));
        if (r >= 0 || errno != EINTR)
            return r > 0;
    }
}

} // namespace

int TProcesoHijo::EsperaEjecucionMs = TProcesoHijo::kEsperaEjecucionMs;
TProcesoHijo::TEnHijo TProcesoHijo::AntesDeEjecutar = nullptr;

TProcesoHijo::TProcesoHijo(QObject* parent) : QIODevice(parent) {}

TProcesoHijo::~TProcesoHijo()
{
    CerrarAviso();
    // A child that still runs goes with it (nothing else would reap it); its end is not told.
    if (EnMarcha()) {
        Matar();
        if (pidfd_ >= 0)
            Legible(pidfd_, kEsperaDestruccionMs);
        Recoger(false);
    }
    Cerrar(salida_);
    Cerrar(pidfd_);
}

std::string TProcesoHijo::Arrancar(char** argv, char** envp, const std::function<void()>& preparar)
{
    int nulo = -1, tuberia[2] = {-1, -1}, aviso[2] = {-1, -1};
    const auto soltar = [&] {
        for (int* fd : {&nulo, &tuberia[0], &tuberia[1], &aviso[0], &aviso[1]})
            Cerrar(*fd);
    };
    bool bien = (nulo = Alto(::open("/dev/null", O_RDWR | O_CLOEXEC))) >= 0 && pipe2(tuberia, O_CLOEXEC) == 0 &&
                pipe2(aviso, O_CLOEXEC) == 0;
    for (int* fd : {&tuberia[0], &tuberia[1], &aviso[0], &aviso[1]})
        bien = bien && (*fd = Alto(*fd)) >= 0;
    if (!bien) {
        const std::string error = std::strerror(errno);
        soltar();
        return error;
    }
    const TEnHijo antes = AntesDeEjecutar;
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(nulo, STDIN_FILENO);
        dup2(tuberia[1], STDOUT_FILENO);
        dup2(nulo, STDERR_FILENO);
        preparar();
        if (antes)
            antes();
        execve(argv[0], argv, envp);
        // A program that could not run says why through the pipe, which a program that runs
        // closes by running.
        const int error = errno;
        if (::write(aviso[1], &error, sizeof error) < 0)
            _exit(126);
        _exit(127);
    }
    if (pid < 0) {
        const std::string error = std::strerror(errno);
        soltar();
        return error;
    }
    pid_ = pid;
    salida_ = std::exchange(tuberia[0], -1);
    aviso_ = std::exchange(aviso[0], -1);
    soltar();
    fcntl(salida_, F_SETFL, fcntl(salida_, F_GETFL) | O_NONBLOCK);
    fcntl(aviso_, F_SETFL, fcntl(aviso_, F_GETFL) | O_NONBLOCK);
    // Taken while the child surely has its id: it is this program's and has not been reaped.
    pidfd_ = int(syscall(SYS_pidfd_open, pid_, 0));
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    return {};
}

bool TProcesoHijo::LeerAviso(int& error)
{
    for (;;) {
        char* hasta = reinterpret_cast<char*>(&errorAviso_) + leidoAviso_;
        const ssize_t n = ::read(aviso_, hasta, sizeof errorAviso_ - leidoAviso_);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            return false;
        if (n < 0) {
            error = errno;
            return true;
        }
        // The pipe closed with no word: the program runs (or the child ended before it could
        // say anything, which its end tells).
        if (n == 0) {
            error = 0;
            return true;
        }
        leidoAviso_ += std::size_t(n);
        if (leidoAviso_ == sizeof errorAviso_) {
            error = errorAviso_ != 0 ? errorAviso_ : ECHILD;
            return true;
        }
    }
}

bool TProcesoHijo::EsperarEjecucion(int limiteMs, int& error)
{
    error = 0;
    if (aviso_ < 0)
        return true;
    const long long hasta = AhoraMs() + std::max(limiteMs, 0);
    // The window goes on meanwhile: the pipe and the clock wake it. Without an application the
    // wait is a plain one, with the same limit.
    std::unique_ptr<QSocketNotifier> notificador;
    std::unique_ptr<QTimer> reloj;
    if (QCoreApplication::instance()) {
        notificador = std::make_unique<QSocketNotifier>(aviso_, QSocketNotifier::Read);
        reloj = std::make_unique<QTimer>();
        reloj->setTimerType(Qt::PreciseTimer);
        reloj->start(std::clamp(limiteMs, 1, kPasoMs));
    }
    for (;;) {
        if (LeerAviso(error))
            break;
        const long long queda = hasta - AhoraMs();
        if (queda <= 0) {
            error = ETIMEDOUT;
            break;
        }
        if (notificador)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        else
            Legible(aviso_, int(queda));
    }
    notificador.reset();
    CerrarAviso();
    return error == 0;
}

void TProcesoHijo::CerrarAviso() { Cerrar(aviso_); }

void TProcesoHijo::Seguir()
{
    if (seguido_ || pid_ <= 0)
        return;
    seguido_ = true;
    if (salida_ >= 0) {
        notificadorSalida_ = new QSocketNotifier(salida_, QSocketNotifier::Read, this);
        connect(notificadorSalida_, &QSocketNotifier::activated, this, [this] { LeerTuberia(); });
    }
    if (acabado_)
        return;
    if (pidfd_ >= 0) {
        notificadorFin_ = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
        connect(notificadorFin_, &QSocketNotifier::activated, this, [this] { Recoger(true); });
    } else {
        sondeo_ = new QTimer(this);
        connect(sondeo_, &QTimer::timeout, this, [this] { Recoger(true); });
        sondeo_->start(kSondeoMs);
    }
}

bool TProcesoHijo::LeerTuberia()
{
    if (salida_ < 0)
        return false;
    // What waits now, and no more: a child that prints without end does not hold the window.
    int disponibles = 0;
    if (ioctl(salida_, FIONREAD, &disponibles) != 0 || disponibles < 1)
        disponibles = 1;
    const qsizetype antes = leido_.size();
    leido_.resize(antes + disponibles);
    qsizetype total = 0;
    bool fin = false;
    while (total < disponibles) {
        const ssize_t n = ::read(salida_, leido_.data() + antes + total, std::size_t(disponibles - total));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        if (n <= 0) {
            fin = true;
            break;
        }
        total += n;
    }
    leido_.resize(antes + total);
    if (fin)
        CerrarTuberia();
    if (total > 0)
        emit readyRead();
    return total > 0;
}

void TProcesoHijo::CerrarTuberia()
{
    if (notificadorSalida_) {
        notificadorSalida_->setEnabled(false);
        notificadorSalida_->deleteLater();
        notificadorSalida_ = nullptr;
    }
    Cerrar(salida_);
}

bool TProcesoHijo::Recoger(bool avisar)
{
    if (pid_ <= 0 || acabado_)
        return acabado_;
    siginfo_t info{};
    int r;
    while ((r = waitid(P_PID, id_t(pid_), &info, WEXITED | WNOHANG)) != 0 && errno == EINTR) {
    }
    if (r == 0 && info.si_pid == 0)
        return false;
    if (info.si_pid == pid_) {
        porSenal_ = info.si_code != CLD_EXITED;
        codigo_ = info.si_status;
    } else {
        // Reaped elsewhere: how it ended is not known.
        porSenal_ = false;
        codigo_ = -1;
    }
    // What it printed up to its end is taken first; what its descendants print later goes
    // nowhere.
    if (avisar)
        LeerTuberia();
    CerrarTuberia();
    acabado_ = true;
    if (notificadorFin_) {
        notificadorFin_->setEnabled(false);
        notificadorFin_->deleteLater();
        notificadorFin_ = nullptr;
    }
    if (sondeo_)
        sondeo_->stop();
    Cerrar(pidfd_);
    if (avisar)
        emit Acabado();
    return true;
}

void TProcesoHijo::Matar()
{
    if (!EnMarcha())
        return;
    // Its own child, not reaped: the id is still its own.
    kill(pid_, SIGKILL);
}

bool TProcesoHijo::EsperarFin(int ms)
{
    if (!EnMarcha())
        return true;
    if (pidfd_ >= 0) {
        Legible(pidfd_, ms);
        return Recoger(true);
    }
    const long long hasta = AhoraMs() + std::max(ms, 0);
    while (!Recoger(true) && AhoraMs() < hasta)
        usleep(10000);
    return acabado_;
}

bool TProcesoHijo::EsperarSalida(int ms)
{
    return salida_ >= 0 && Legible(salida_, ms) && LeerTuberia();
}

void TProcesoHijo::CerrarSalida()
{
    CerrarTuberia();
    leido_.clear();
    inicio_ = 0;
}

qint64 TProcesoHijo::bytesAvailable() const { return leido_.size() - inicio_ + QIODevice::bytesAvailable(); }

qint64 TProcesoHijo::readData(char* datos, qint64 maximo)
{
    const qint64 n = std::min<qint64>(maximo, leido_.size() - inicio_);
    if (n <= 0)
        return 0;
    std::memcpy(datos, leido_.constData() + inicio_, std::size_t(n));
    inicio_ += n;
    if (inicio_ == leido_.size()) {
        leido_.clear();
        inicio_ = 0;
    }
    return n;
}

qint64 TProcesoHijo::writeData(const char*, qint64) { return -1; }
