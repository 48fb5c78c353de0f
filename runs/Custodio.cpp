#include "runs/Custodio.h"

#include <QSocketNotifier>
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

#include "runs/Descendencia.h"

namespace {

long long AhoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

TCustodio::TCustodio(QObject* parent) : QObject(parent) {}

TCustodio::~TCustodio()
{
    SoltarExtremoHijo();
    Cerrar();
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
    // esperaMs < 0: for as long as it takes.
    const long long hasta = AhoraMs() + std::max(esperaMs, 0);
    for (;;) {
        const ssize_t n = recv(enlace_, &r, sizeof r, MSG_DONTWAIT);
        if (n == ssize_t(sizeof r))
            return TLeido::Registro;
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
            const long long queda = hasta - AhoraMs();
            if (esperaMs >= 0 && queda <= 0)
                return TLeido::Nada;
            pollfd p{enlace_, POLLIN, 0};
            poll(&p, 1, esperaMs < 0 ? -1 : int(queda));
            continue;
        }
        // A record of another size is no word of the holder's: the link is taken as ended.
        return TLeido::Fin;
    }
}

pid_t TCustodio::EsperarArranque(pid_t custodio, int& error)
{
    pid_ = custodio;
    custodio::stRegistro r{};
    // The holder answers once the solver has started or failed to; it ends only after it did.
    if (Recibir(r, -1) != TLeido::Registro || r.tipo != custodio::kArrancado) {
        perdido_ = true;
        error = ECHILD;
        return 0;
    }
    error = r.valor > 0 ? 0 : (r.error != 0 ? r.error : ECHILD);
    solver_ = error == 0 ? pid_t(r.valor) : 0;
    return solver_;
}

void TCustodio::Vigilar()
{
    if (enlace_ < 0 || notificador_)
        return;
    notificador_ = new QSocketNotifier(enlace_, QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, &TCustodio::Leer);
}

void TCustodio::Leer()
{
    custodio::stRegistro r{};
    for (;;) {
        const TLeido leido = Recibir(r, 0);
        if (leido == TLeido::Nada)
            return;
        if (leido == TLeido::Fin) {
            // Ended from outside the program: its link closed unasked.
            notificador_->setEnabled(false);
            perdido_ = true;
            emit Perdida();
            return;
        }
        if (r.tipo == custodio::kFinSolver && !estado_) {
            estado_ = r.valor;
            emit FinSolver();
            return;
        }
    }
}

bool TCustodio::ContinuarSiDetenido()
{
    if (pid_ <= 0 || perdido_ || pedido_)
        return false;
    descendencia::stLineaEstado e;
    if (!descendencia::LeerEstado(pid_, e) || e.estado != 'T')
        return false;
    kill(pid_, SIGCONT);
    return true;
}

std::size_t TCustodio::Terminar()
{
    if (enlace_ < 0 || pedido_ || pid_ <= 0)
        return 0;
    pedido_ = true;
    if (notificador_)
        notificador_->setEnabled(false);
    if (perdido_)
        return 0;
    // Stopped by hand it would not answer: it is let go on first.
    kill(pid_, SIGCONT);
    const custodio::stRegistro orden{custodio::kTerminar, 0, 0};
    if (send(enlace_, &orden, sizeof orden, MSG_NOSIGNAL | MSG_DONTWAIT) == ssize_t(sizeof orden)) {
        const long long hasta = AhoraMs() + kEsperaMs;
        custodio::stRegistro r{};
        TLeido leido;
        while ((leido = Recibir(r, int(std::max(1LL, hasta - AhoraMs())))) == TLeido::Registro) {
            if (r.tipo == custodio::kFinSolver && !estado_)
                estado_ = r.valor;
            if (r.tipo == custodio::kTerminados)
                return std::size_t(std::max(0, r.valor));
        }
        if (leido == TLeido::Fin) {
            // Ended meanwhile from outside: what it held has passed to the system.
            perdido_ = true;
            return 0;
        }
    } else if (errno != EAGAIN && errno != EWOULDBLOCK) {
        perdido_ = true;
        return 0;
    }
    // It does not answer (it hangs): the program ends its descendants itself, then the holder,
    // which has not ended (its link would say so), so its id is still its own.
    const auto esperar = [](int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); };
    const std::size_t terminados = descendencia::Terminar(pid_, solver_, esperar);
    kill(pid_, SIGKILL);
    return terminados;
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
