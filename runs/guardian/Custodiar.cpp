// A run's holder (see runs/ProtocoloCustodio.h): an outer process, which the program asks, and an
// inner one, its child, which starts the solver. Each reaps the processes of the run that pass to
// it, ends them when the program asks or is gone, and ends the run when the other is ended from
// outside.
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
// The holder's signals as a descriptor: it waits on them and on the link at once.
int senales = -1;
pid_t solver = 0, interno = 0, externo = 0;
// This process is the outer holder (the program's child), not the inner one.
bool esExterno = false;
bool finDicho = false;
// The inner holder: told to end the run (SIGTERM: its parent's death, or its parent's word).
bool acabar = false;
// The outer holder: the inner one has ended.
bool internoAcabado = false;
// The signals and the child's signal's action as the holder was started with them, which the
// solver gets back.
sigset_t mascaraInicial;
struct sigaction hijoInicial{};

void Decir(std::int32_t tipo, std::int32_t valor, std::int32_t error = 0)
{
    const custodio::stRegistro r{tipo, valor, error};
    // The program gone, nothing is said: its end of the link tells the holder so.
    while (send(enlace, &r, sizeof r, MSG_NOSIGNAL) < 0 && errno == EINTR) {
    }
}

// A child reaped: the solver's end is told by the holder that reaps it, once.
void Recogido(pid_t p, int estado)
{
    if (p == solver && !finDicho) {
        finDicho = true;
        Decir(custodio::kFinSolver, estado);
    }
    if (p == interno && interno > 0)
        internoAcabado = true;
}

// Takes the signals that came: the inner holder's SIGTERM tells it to end the run.
void LeerSenales()
{
    signalfd_siginfo info;
    while (read(senales, &info, sizeof info) == ssize_t(sizeof info))
        acabar = acabar || int(info.ssi_signo) == SIGTERM;
}

// Waits up to ms for a signal, then takes them (the children are reaped by the caller).
void Esperar(int ms)
{
    pollfd p{senales, POLLIN, 0};
    if (ms > 0)
        poll(&p, 1, ms);
    LeerSenales();
}

// Reaps every child that has ended. The outer holder also hears of its inner one's stop, and
// lets it go on at once.
void Recoger()
{
    int estado = 0;
    for (pid_t p; (p = waitpid(-1, &estado, WNOHANG | (interno > 0 ? WUNTRACED : 0))) > 0;) {
        if (WIFSTOPPED(estado)) {
            if (p == interno)
                kill(interno, SIGCONT);
            continue;
        }
        Recogido(p, estado);
    }
}

// Ends every child until none is left; gives how many besides the solver and the inner holder.
std::int32_t TerminarHijos(std::size_t* quedan = nullptr)
{
    return std::int32_t(descendencia::TerminarHijos({solver, interno}, Esperar, Recogido, quedan));
}

// The holder's last words: how many it ended, and how many it could not, which run on (unless
// another holder is left, to which they pass, and which says so); then, from the last holder,
// that the holders have ended the run.
void Acabar()
{
    std::size_t quedan = 0;
    const std::int32_t terminados = TerminarHijos(&quedan);
    const bool ultimo = esExterno || getppid() != externo;
    if (quedan > 0 && ultimo)
        Decir(custodio::kQuedan, std::int32_t(quedan));
    Decir(custodio::kTerminados, terminados);
    if (ultimo)
        Decir(custodio::kAcabado, 0);
}

// The signals a holder waits on, held back and read from a descriptor.
bool TomarSenales(std::initializer_list<int> cuales)
{
    sigset_t conjunto;
    sigemptyset(&conjunto);
    for (const int s : cuales)
        sigaddset(&conjunto, s);
    sigprocmask(SIG_BLOCK, &conjunto, nullptr);
    senales = signalfd(-1, &conjunto, SFD_CLOEXEC | SFD_NONBLOCK);
    return senales >= 0;
}

// Holds neither a folder (one that could not be unmounted) nor the solver's output, which is the
// solver's alone to end.
void Apartarse()
{
    if (chdir("/") != 0) {
        // Nothing else to do: the folder it was started in stays held.
    }
    if (const int nulo = open("/dev/null", O_WRONLY | O_CLOEXEC); nulo >= 0) {
        dup2(nulo, 1);
        close(nulo);
    }
}

// Starts the solver as the leader of a session of its own, with the signals and the child's
// signal as the holder got them, and its environment with the mark; gives why not (0 when it
// runs).
int ArrancarSolver(char** argumentos, char* marca)
{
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
        // A session of its own, as the solver was always started; killed with its holder.
        setsid();
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != yo)
            _exit(127);
        sigaction(SIGCHLD, &hijoInicial, nullptr);
        sigprocmask(SIG_SETMASK, &mascaraInicial, nullptr);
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

// Reads or writes the whole of a small record on the start's socket; false when it closed.
bool Todo(int s, void* datos, std::size_t largo, bool escribir)
{
    auto* p = static_cast<char*>(datos);
    for (std::size_t hecho = 0; hecho < largo;) {
        const ssize_t n = escribir ? send(s, p + hecho, largo - hecho, MSG_NOSIGNAL) : recv(s, p + hecho, largo - hecho, 0);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        hecho += std::size_t(n);
    }
    return true;
}

// The outer holder waits for the inner one's word on the start (the solver's id and the error,
// two ints, into arranque), letting the inner one go on whenever it is stopped. The start is
// given up (ECANCELED) when the program is gone or asks for the run's end meanwhile; the inner
// holder ended without a word gives ECHILD.
void EsperarInterno(int inicio, int (&arranque)[2])
{
    for (;;) {
        pollfd p[3] = {{inicio, POLLIN, 0}, {senales, POLLIN, 0}, {enlace, POLLIN, 0}};
        if (poll(p, 3, -1) < 0) {
            if (errno == EINTR)
                continue;
            arranque[0] = 0, arranque[1] = errno;
            return;
        }
        if (p[1].revents) {
            LeerSenales();
            Recoger();
        }
        if (p[0].revents) {
            if (!Todo(inicio, arranque, sizeof arranque, false))
                arranque[0] = 0, arranque[1] = ECHILD;
            return;
        }
        if (!p[2].revents)
            continue;
        custodio::stRegistro r{};
        const ssize_t n = recv(enlace, &r, sizeof r, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        if (n <= 0 || r.tipo == custodio::kTerminar) {
            arranque[0] = 0, arranque[1] = ECANCELED;
            return;
        }
    }
}

// The inner holder: starts the solver, tells the outer one on inicio (the solver's id and the
// error, two ints) and waits until the outer one has told the program, so that the program hears
// of the start before anything else; then holds the run until the program or the outer holder is
// gone, or the outer one tells it to end the run.
int Interno(char** argumentos, char* marca, int inicio)
{
    // Its parent's end is its cue, as its parent's word is: SIGTERM, which it reads with its
    // children's signal.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    const bool conPadre = getppid() == externo;
    int arranque[2] = {0, ECHILD};
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0)
        arranque[1] = errno;
    else if (!conPadre || !TomarSenales({SIGCHLD, SIGTERM}))
        arranque[1] = conPadre ? errno : ECHILD;
    else if ((arranque[1] = ArrancarSolver(argumentos, marca)) == 0)
        arranque[0] = solver;
    // The solver runs in the program's folder; its holder leaves it before the program hears of
    // the start.
    Apartarse();
    char seguir = 0;
    if (!Todo(inicio, arranque, sizeof arranque, true) || arranque[0] == 0) {
        close(inicio);
        // The outer holder gone before it heard of the start: what the solver started meanwhile
        // is ended here, as at any end of the run.
        if (solver > 0)
            Acabar();
        return 1;
    }
    // Its parent gone meanwhile, the signal at its death says so.
    (void)!Todo(inicio, &seguir, 1, false);
    close(inicio);
    for (;;) {
        // The link is watched for its end only: what the program says is the outer holder's.
        pollfd p[2] = {{enlace, 0, 0}, {senales, POLLIN, 0}};
        if (poll(p, 2, -1) < 0 && errno != EINTR)
            break;
        LeerSenales();
        Recoger();
        if (acabar || (p[0].revents & (POLLHUP | POLLERR | POLLNVAL)))
            break;
    }
    // The program or the outer holder is gone, or the latter asks: the run ends here, and says so
    // of the outer holder gone.
    if (getppid() != externo)
        Decir(custodio::kPerdido, 0);
    Acabar();
    // An outer holder stopped by hand goes on, to see that the run ended and end itself.
    if (getppid() == externo)
        kill(externo, SIGCONT);
    return 0;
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
    externo = getpid();
    // Every orphan of the run passes to a holder, not to the system's first process.
    if (prctl(PR_SET_CHILD_SUBREAPER, 1) != 0) {
        Decir(custodio::kArrancado, 0, errno);
        Decir(custodio::kAcabado, 0);
        return 1;
    }
    sigprocmask(SIG_SETMASK, nullptr, &mascaraInicial);
    sigaction(SIGCHLD, nullptr, &hijoInicial);
    // Ignored, the system would reap the holders' children itself.
    if (hijoInicial.sa_handler == SIG_IGN)
        signal(SIGCHLD, SIG_DFL);
    sigset_t soloHijos;
    sigemptyset(&soloHijos);
    sigaddset(&soloHijos, SIGCHLD);
    sigprocmask(SIG_BLOCK, &soloHijos, nullptr);
    int inicio[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, inicio) != 0) {
        Decir(custodio::kArrancado, 0, errno);
        Decir(custodio::kAcabado, 0);
        return 1;
    }
    esExterno = true;
    interno = fork();
    if (interno == 0) {
        close(inicio[0]);
        interno = 0;
        esExterno = false;
        return Interno(argv + 4, argv[3], inicio[1]);
    }
    const int errorFork = errno;
    close(inicio[1]);
    if (interno < 0) {
        close(inicio[0]);
        Decir(custodio::kArrancado, 0, errorFork);
        Decir(custodio::kAcabado, 0);
        return 1;
    }
    // The program knows the inner holder from now on: it lets it go on, should it be stopped,
    // while it waits for the start.
    Decir(custodio::kInterno, interno);
    int arranque[2] = {0, ECHILD};
    if (!TomarSenales({SIGCHLD}))
        arranque[1] = errno;
    else
        EsperarInterno(inicio[0], arranque);
    if (arranque[0] <= 0) {
        // No start: the program hears why, and whatever the inner holder started is ended.
        close(inicio[0]);
        Decir(custodio::kArrancado, 0, arranque[1] != 0 ? arranque[1] : ECHILD);
        Apartarse();
        Acabar();
        return 1;
    }
    solver = arranque[0];
    Apartarse();
    Decir(custodio::kArrancado, solver);
    // The inner holder may go on: the program knows of the start.
    char seguir = 1;
    (void)!Todo(inicio[0], &seguir, 1, true);
    close(inicio[0]);
    bool perdidoDicho = false, terminando = false;
    for (;;) {
        // Once it is ending, the link (read to its end) is no longer watched.
        pollfd p[2] = {{senales, POLLIN, 0}, {enlace, POLLIN, 0}};
        if (poll(p, terminando ? 1 : 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            break;
        }
        if (p[0].revents) {
            LeerSenales();
            Recoger();
        }
        if (internoAcabado && !terminando && !perdidoDicho) {
            // Ended from outside the program: what it held has passed here, and is ended now.
            perdidoDicho = true;
            Decir(custodio::kPerdido, 0);
            Decir(custodio::kTerminados, TerminarHijos());
        }
        // Ending: once the inner holder has ended the run and itself, what is left is ended here.
        if (terminando && internoAcabado)
            break;
        if (terminando || !p[1].revents)
            continue;
        custodio::stRegistro r{};
        const ssize_t n = recv(enlace, &r, sizeof r, MSG_DONTWAIT);
        if (n < 0 && (errno == EINTR || errno == EAGAIN))
            continue;
        // Asked to end the run; or the program is gone (its end of the link closed), or the link
        // failed. The inner holder ends it, let go on should a descendant stop it: killing it
        // would pass its descendants here, to a holder that such a descendant may be stopping
        // over and over, with no one left to let it go on.
        if ((n == ssize_t(sizeof r) && r.tipo == custodio::kTerminar) || n <= 0) {
            terminando = true;
            if (internoAcabado)
                break;
            kill(interno, SIGTERM);
            kill(interno, SIGCONT);
        }
    }
    Acabar();
    return 0;
}
