#include "runs/Guardian.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace guardian {

namespace {

// The program's end of the socket, and the guardian's process; both belong to the process that
// started it (a copy made by fork() holds its parent's end, which is not its own).
int extremo = -1;
pid_t proceso = 0;
pid_t duenio = 0;
TVigia vigia = nullptr;

// A copy of the program made by fork() starts with its parent's end of the socket: it closes
// its copy, which leaves the parent's guardian to the parent.
void Propio()
{
    if (duenio == getpid())
        return;
    if (extremo >= 0)
        close(extremo);
    extremo = -1;
    proceso = 0;
    duenio = getpid();
}

void Olvidar()
{
    if (extremo >= 0 && vigia)
        vigia(-1);
    if (extremo >= 0)
        close(extremo);
    extremo = -1;
    // A guardian that ended while the program lives is the program's child: it is reaped here.
    if (proceso > 0)
        waitpid(proceso, nullptr, WNOHANG);
    proceso = 0;
}

// A guardian gone, or that takes no record any more, is ended (it knew an older state of the
// runs), reaped and forgotten; the next record starts another.
void Abandonar()
{
    if (proceso > 0 && kill(proceso, SIGKILL) == 0)
        waitpid(proceso, nullptr, 0);
    proceso = 0;
    Olvidar();
}

// Sends the record without waiting; true once it is sent, false with errno.
bool Enviar(const stAviso& aviso)
{
    for (;;) {
        const ssize_t n = send(extremo, &aviso, sizeof aviso, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR)
            continue;
        return n == ssize_t(sizeof aviso);
    }
}

} // namespace

std::string Arrancar(const std::string& programa)
{
    Propio();
    if (extremo >= 0)
        return {};
    if (programa.empty())
        return "no guardian program is named";
    int par[2];
    if (socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, par) != 0)
        return std::strerror(errno);
    // The guardian's end goes to its standard input; kept above the standard descriptors, so
    // that handing it over always clears its close-on-exec flag.
    const int suyo = fcntl(par[1], F_DUPFD_CLOEXEC, 3);
    close(par[1]);
    if (suyo < 0) {
        const int error = errno;
        close(par[0]);
        return std::strerror(error);
    }
    posix_spawn_file_actions_t acciones;
    posix_spawn_file_actions_init(&acciones);
    posix_spawn_file_actions_adddup2(&acciones, suyo, 0);
    posix_spawn_file_actions_addopen(&acciones, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&acciones, 2, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t atributos;
    posix_spawnattr_init(&atributos);
    // A session of its own, no signal held back, and every signal with its default action
    // (the program ignores some the guardian must not).
    sigset_t ninguna, todas;
    sigemptyset(&ninguna);
    sigfillset(&todas);
    posix_spawnattr_setsigmask(&atributos, &ninguna);
    posix_spawnattr_setsigdefault(&atributos, &todas);
    posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);
    char* argv[] = {const_cast<char*>(programa.c_str()), nullptr};
    pid_t pid = 0;
    const int error = posix_spawn(&pid, programa.c_str(), &acciones, &atributos, argv, environ);
    posix_spawn_file_actions_destroy(&acciones);
    posix_spawnattr_destroy(&atributos);
    close(suyo);
    if (error != 0) {
        close(par[0]);
        return std::strerror(error);
    }
    extremo = par[0];
    proceso = pid;
    if (vigia)
        vigia(extremo);
    return {};
}

bool Avisar(const stAviso& aviso)
{
    if (extremo < 0 || duenio != getpid())
        return false;
    if (Enviar(aviso))
        return true;
    if (errno == EAGAIN || errno == EWOULDBLOCK) {
        // It takes nothing (stopped by hand): let go on, it is given a moment to take the record.
        kill(proceso, SIGCONT);
        pollfd p{extremo, POLLOUT, 0};
        while (poll(&p, 1, kEsperaAvisoMs) < 0 && errno == EINTR) {
        }
        if (Enviar(aviso))
            return true;
        Abandonar();
        return false;
    }
    // Gone (killed by hand): it is forgotten, and another is started.
    Abandonar();
    return false;
}

void AsignarVigia(TVigia v) { vigia = v; }

int Descriptor() { return duenio == getpid() ? extremo : -1; }

bool Perdido()
{
    if (extremo < 0 || duenio != getpid())
        return false;
    char sonda;
    const ssize_t n = recv(extremo, &sonda, 1, MSG_PEEK | MSG_DONTWAIT);
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR))
        return false;
    Abandonar();
    return true;
}

void Soltar()
{
    Propio();
    Olvidar();
}

pid_t Pid() { return duenio == getpid() ? proceso : 0; }

} // namespace guardian
