#include "runs/Custodio.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <memory>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "runs/Descendencia.h"

namespace {

long long AhoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// A descriptor of the process, which names it and no later one that took its id; -1 when the
// system gives none.
int DescriptorProceso(pid_t pid)
{
    return pid > 0 ? int(syscall(SYS_pidfd_open, pid, 0)) : -1;
}

// True while the process the descriptor names has not ended.
bool DescriptorVivo(int pidfd)
{
    pollfd p{pidfd, POLLIN, 0};
    return pidfd >= 0 && poll(&p, 1, 0) == 0;
}

} // namespace

TCustodio::TCustodio(QObject* parent) : QObject(parent) {}

TCustodio::~TCustodio()
{
    SoltarExtremoHijo();
    Cerrar();
    for (const int f : {pidfd_, pidfdInterno_})
        if (f >= 0)
            close(f);
}

bool TCustodio::Crear(std::string& error)
{
    int par[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, par) != 0) {
        error = std::strerror(errno);
        return false;
    }
    enlace_ = par[0];
    hijo_ = par[1];
    return true;
}

void TCustodio::SoltarExtremoHijo()
{
    if (hijo_ >= 0)
        close(hijo_);
    hijo_ = -1;
}

TCustodio::TLeido TCustodio::Recibir(custodio::stRegistro& r, int esperaMs)
{
    const long long hasta = AhoraMs() + std::max(esperaMs, 0);
    for (;;) {
        const ssize_t n = recv(enlace_, &r, sizeof r, MSG_DONTWAIT);
        if (n == ssize_t(sizeof r))
            return TLeido::Registro;
        // The holders' end closed with a word of the program's unread (a holder that ends the run
        // by itself reads none): the system says so once, before what they said last, which is
        // read next.
        if (n < 0 && (errno == EINTR || errno == ECONNRESET))
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const long long queda = hasta - AhoraMs();
            if (esperaMs >= 0 && queda <= 0)
                return TLeido::Nada;
            pollfd p{enlace_, POLLIN, 0};
            poll(&p, 1, esperaMs < 0 ? -1 : int(queda));
            continue;
        }
        // A record of another size is no word of the holders': the link is taken as ended.
        return TLeido::Fin;
    }
}

int TCustodio::EsperaArranqueMs = TCustodio::kEsperaArranqueMs;

pid_t TCustodio::EsperarArranque(pid_t custodio, int& error)
{
    pid_ = custodio;
    // Taken while the holder is surely alive: it is the program's child and has not been reaped.
    pidfd_ = DescriptorProceso(custodio);
    const long long hasta = AhoraMs() + std::max(EsperaArranqueMs, 0);
    // The window goes on while the holder has not answered: the link's records and the clock
    // wake it. Without an application the wait is a plain one, with the same limit.
    std::unique_ptr<QSocketNotifier> aviso;
    std::unique_ptr<QTimer> reloj;
    if (QCoreApplication::instance()) {
        aviso = std::make_unique<QSocketNotifier>(enlace_, QSocketNotifier::Read);
        reloj = std::make_unique<QTimer>();
        reloj->start(kContinuarMs);
    }
    custodio::stRegistro r{};
    long long continuar = 0;
    // The holder answers once the solver has started or failed to; it ends only after it did.
    for (;;) {
        const TLeido leido = Recibir(r, 0);
        if (leido == TLeido::Fin) {
            cerrado_ = true;
            error = ECHILD;
            return 0;
        }
        if (leido == TLeido::Registro) {
            if (r.tipo == custodio::kArrancado)
                break;
            Tomar(r);
            continue;
        }
        const long long queda = hasta - AhoraMs();
        if (queda <= 0) {
            sinRespuesta_ = true;
            error = ETIMEDOUT;
            return 0;
        }
        // Stopped by hand (a descendant may stop its holder as its first act), it would never
        // answer: it is let go on.
        if (AhoraMs() >= continuar) {
            continuadoEnArranque_ = ContinuarSiDetenido() || continuadoEnArranque_;
            continuar = AhoraMs() + kContinuarMs;
        }
        if (aviso) {
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
        } else {
            pollfd p{enlace_, POLLIN, 0};
            poll(&p, 1, int(std::min<long long>(queda, kContinuarMs)));
        }
    }
    error = r.valor > 0 ? 0 : (r.error != 0 ? r.error : ECHILD);
    solver_ = error == 0 ? pid_t(r.valor) : 0;
    return solver_;
}

bool TCustodio::MatarSinRespuesta()
{
    if (!sinRespuesta_)
        return false;
    bool alguno = false;
    for (const int f : {pidfdInterno_, pidfd_})
        if (DescriptorVivo(f))
            alguno = syscall(SYS_pidfd_send_signal, f, SIGKILL, nullptr, 0) == 0 || alguno;
    return alguno;
}

void TCustodio::Tomar(const custodio::stRegistro& r)
{
    switch (r.tipo) {
    case custodio::kInterno: {
        // The outer holder waits for the inner one: its id is still its own, which its parent
        // confirms once the descriptor holds it.
        interno_ = pid_t(r.valor);
        pidfdInterno_ = DescriptorProceso(interno_);
        descendencia::stLineaEstado e;
        if (pidfdInterno_ >= 0 && (!descendencia::LeerEstado(interno_, e) || e.padre != pid_)) {
            close(pidfdInterno_);
            pidfdInterno_ = -1;
        }
        break;
    }
    case custodio::kFinSolver:
        if (!estado_)
            estado_ = r.valor;
        break;
    case custodio::kPerdido:
        perdido_ = true;
        break;
    case custodio::kTerminados:
        terminados_ += std::size_t(std::max(0, r.valor));
        break;
    case custodio::kQuedan:
        quedan_ += std::size_t(std::max(0, r.valor));
        break;
    case custodio::kAcabado:
        acabado_ = true;
        break;
    default:
        break;
    }
}

void TCustodio::Vigilar()
{
    if (enlace_ < 0 || notificador_ || cerrado_)
        return;
    notificador_ = new QSocketNotifier(enlace_, QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, &TCustodio::Leer);
    // The solver's end heard during the start is told now.
    if (estado_)
        QTimer::singleShot(0, this, [this] { emit FinSolver(); });
}

void TCustodio::Leer()
{
    custodio::stRegistro r{};
    for (;;) {
        const TLeido leido = Recibir(r, 0);
        if (leido == TLeido::Nada)
            return;
        if (leido == TLeido::Fin) {
            notificador_->setEnabled(false);
            cerrado_ = true;
            // Ended from outside the program: the link closed unasked.
            if (!pedido_)
                emit Perdida();
            emit Cerrada();
            return;
        }
        const bool fin = r.tipo == custodio::kFinSolver && !estado_;
        Tomar(r);
        if (fin) {
            // The rest is read at the next turn, after the run has heard of its solver's end.
            emit FinSolver();
            return;
        }
    }
}

void TCustodio::PerdidoExterno()
{
    if (pedido_ || cerrado_)
        return;
    // The inner holder ends the run now, and says so: stopped by hand, it is let go on.
    Continuar(interno_, pidfdInterno_);
}

bool TCustodio::Continuar(pid_t pid, int pidfd)
{
    descendencia::stLineaEstado e;
    if (pidfd < 0 || !descendencia::LeerEstado(pid, e) || e.estado != 'T')
        return false;
    return syscall(SYS_pidfd_send_signal, pidfd, SIGCONT, nullptr, 0) == 0;
}

bool TCustodio::ContinuarSiDetenido()
{
    if (cerrado_)
        return false;
    const bool externo = Continuar(pid_, pidfd_);
    const bool interno = Continuar(interno_, pidfdInterno_);
    return externo || interno;
}

void TCustodio::PedirTerminar()
{
    if (enlace_ < 0 || pedido_)
        return;
    pedido_ = true;
    if (cerrado_) {
        QTimer::singleShot(0, this, [this] { emit Cerrada(); });
        return;
    }
    // Stopped by hand they would not answer: they are let go on first.
    ContinuarSiDetenido();
    const custodio::stRegistro orden{custodio::kTerminar, 0, 0};
    // The outer holder gone, the inner one ends the run by itself: the link's end tells when.
    while (send(enlace_, &orden, sizeof orden, MSG_NOSIGNAL | MSG_DONTWAIT) < 0 && errno == EINTR) {
    }
    Vigilar();
    if (notificador_)
        notificador_->setEnabled(true);
}

std::vector<pid_t> TCustodio::Vivos(bool externoVivo) const
{
    std::vector<descendencia::stProceso> vivos;
    if (externoVivo && pid_ > 0)
        vivos = descendencia::Vivos(pid_);
    else if (DescriptorVivo(pidfdInterno_))
        vivos = descendencia::Vivos(interno_);
    std::vector<pid_t> pids;
    for (const descendencia::stProceso& p : vivos)
        if (p.pid != interno_)
            pids.push_back(p.pid);
    return pids;
}

void TCustodio::Cerrar()
{
    if (notificador_) {
        notificador_->setEnabled(false);
        notificador_->deleteLater();
        notificador_ = nullptr;
    }
    if (enlace_ >= 0)
        close(enlace_);
    enlace_ = -1;
}
