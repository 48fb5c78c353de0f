// A run's holder (see runs/ProtocoloCustodio.h). It starts the solver, reaps every process of
// the run that ends (each orphan of the run passes to it), tells the program the solver's id
// and end, and ends its descendants when the program asks or is gone.
#include "runs/guardian/Custodiar.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/signalfd.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "runs/Descendencia.h"
#include "runs/ErrorHijo.h"
#include "runs/ProtocoloCustodio.h"

extern char** environ;

namespace {

int enlace = -1;
// SIGCHLD as a descriptor: the holder waits on it and on the link at once.
int hijos = -1;
pid_t solver = 0;
bool finDicho = false;

void Decir(std::int32_t tipo, std::int32_t valor, std::int32_t error = 0)
{
    const custodio::stRegistro r{tipo, valor, error};
    // The program gone, nothing is said: its end of the link tells the holder so.
    while (send(enlace, &r, sizeof r, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

// Reaps every child that has ended; the solver's end is told once.
void Recoger()
{
    int estado = 0;
    for (pid_t p; (p = waitpid(-1, &estado, WNOHANG)) > 0;)
        if (p == solver && !finDicho) {
            finDicho = true;
            Decir(custodio::kFinSolver, estado);
        }
}

// Waits up to ms for a child's end, then reaps.
void Esperar(int ms)
{
    pollfd p{hijos, POLLIN, 0};
    if (ms > 0)
        poll(&p, 1, ms);
    signalfd_siginfo info;
    while (read(hijos, &info, sizeof info) > 0) {
    }
    Recoger();
}

std::int32_t TerminarDescendientes()
{
    const std::size_t terminados = descendencia::Terminar(getpid(), solver, Esperar);
    Recoger();
    return std::int32_t(terminados);
}

// Starts the solver as the leader of a session of its own, with the signals held back and the
// child's signal as the holder got them, and its environment with the mark; gives why not (0
// when it runs).
int ArrancarSolver(char** argumentos, char* marca)
{
    sigset_t mascara;
    sigprocmask(SIG_SETMASK, nullptr, &mascara);
    struct sigaction alHijo{};
    sigaction(SIGCHLD, nullptr, &alHijo);
    // Ignored, the system would reap the holder's children itself.
    if (alHijo.sa_handler == SIG_IGN)
        signal(SIGCHLD, SIG_DFL);
    sigset_t soloHijos;
    sigemptyset(&soloHijos);
    sigaddset(&soloHijos, SIGCHLD);
    sigprocmask(SIG_BLOCK, &soloHijos, nullptr);
    hijos = signalfd(-1, &soloHijos, SFD_CLOEXEC | SFD_NONBLOCK);
    if (hijos < 0)
        return errno;
    std::vector<char*> entorno;
    for (char** e = environ; *e; ++e)
        entorno.push_back(*e);
    entorno.push_back(marca);
    entorno.push_back(nullptr);
    int aviso[2];
    if (pipe2(aviso, O_CLOEXEC) != 0)
        return errno;
    const pid_t yo = getpid();
    solver = fork();
    if (solver == 0) {
        // A session of its own, as the solver was always started; killed with the holder.
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != yo)
            _exit(127);
        sigaction(SIGCHLD, &alHijo, nullptr);
        sigprocmask(SIG_SETMASK, &mascara, nullptr);
        execve(argumentos[0], argumentos, entorno.data());
        const int error = errno;
        if (write(aviso[1], &error, sizeof error) < 0)
            _exit(126);
        _exit(127);
    }
    const int errorFork = errno;
    close(aviso[1]);
    const int error = solver > 0 ? errorhijo::Leer(aviso[0]) : errorFork;
    close(aviso[0]);
    if (solver > 0 && error != 0) {
        waitpid(solver, nullptr, 0);
        solver = 0;
    }
    return error;
}

} // namespace

int Custodiar(int argc, char** argv)
{
    if (argc < 5)
        return 2;
    char* fin = nullptr;
    const long descriptor = std::strtol(argv[2], &fin, 10);
    if (*fin != '\0' || descriptor < 0 || fcntl(int(descriptor), F_SETFD, FD_CLOEXEC) != 0)
        return 2;
    enlace = int(descriptor);
    // Every orphan of the run passes to the holder, not to the system's first process.
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        Decir(custodio::kArrancado, 0, errno);
        return 1;
    }
    if (const int error = ArrancarSolver(argv + 4, argv[3]); error != 0) {
        Decir(custodio::kArrancado, 0, error);
        return 1;
    }
    // It holds no folder (one that could not be unmounted) and not the solver's output, which
    // is the solver's alone to end.
    if (chdir("/") != 0) {
        // Nothing else to do: the folder it was started in stays held.
    }
    if (const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC); nulo >= 0) {
        dup2(nulo, 1);
        close(nulo);
    }
    Decir(custodio::kArrancado, solver);
    for (;;) {
        pollfd p[2] = {{enlace, POLLIN, 0}, {hijos, POLLIN, 0}};
        if (poll(p, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (p[1].revents)
            Esperar(0);
        if (!p[0].revents)
            continue;
        custodio::stRegistro r{};
        const ssize_t n = recv(enlace, &r, sizeof r, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n == ssize_t(sizeof r) && r.tipo == custodio::kTerminar) {
            Decir(custodio::kTerminados, TerminarDescendientes());
            return 0;
        }
        // The program is gone (its end of the link closed), or the link failed.
        if (n <= 0)
            break;
    }
    TerminarDescendientes();
    return 0;
}
