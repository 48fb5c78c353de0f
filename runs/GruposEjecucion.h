#pragma once
// The runs' processes, program-wide. A run's processes are held by their descent: each start
// of a run has a holder (runs/ProtocoloCustodio.h) of which every process of the run stays a
// descendant, and which ends them all when the program asks it or is gone. Behind it, a second
// net that nothing depends on alone: each run's solver leads a session (and process group) of
// its own, which every process it starts stays in unless it makes a session of its own; and
// every process it starts carries the run's mark, its channel variable in the environment,
// unless it clears it or writes over it. By that net a run's processes are those of its session,
// those that carry its mark, and those of a session that a process carrying it leads. The
// program ends every run it still remembers (it lets go of their holders, then ends what the
// second net finds) before it is ended by a signal it can take (Ctrl-C in its terminal, a
// hang-up, a plain kill, a user's or a timer's signal, a limit passed), by exit() (as Qt ends it
// when the window system's connection breaks) or by its own crash; when it is gone by any other
// way, each holder finds its link closed and ends its run, and the guardian (runs/Guardian.h)
// ends what the second net finds. The runs remembered have no fixed number.
#include <csignal>
#include <cstddef>
#include <signal.h>
#include <memory>
#include <string>
#include <sys/types.h>
#include <vector>

namespace gruposejecucion {

// The signals whose default action ends the process, besides the real-time ones (SIGRTMIN to
// SIGRTMAX), which are taken too: interrupt, termination, hang-up and quit; the user's, the
// timers' and the limits'; a broken pipe; and those of a crash (a bad memory access, a bad
// instruction or arithmetic, an abort, a trap, a bad system call). Each is taken unless the
// program already ignores it (a broken pipe and a file grown past its limit: the write fails
// and its writer says so) or handles it itself. SIGKILL and SIGSTOP cannot be taken: a program
// killed so leaves its runs to their holders and the guardian (and a stopped one is not ended).
constexpr int kSenalesTomadas[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE,
                                   SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM,   SIGSTKFLT,
                                   SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

// The handler's spare stack, where it runs when the program's own stack is what failed (an
// overflow), with a page below it that no access may touch.
constexpr std::size_t kPilaSenales = 64 * 1024;

// How long a signal's handler on another thread waits for a start under way to remember its
// run, in milliseconds; past that it ends the runs it knows (the guardian ends the rest).
constexpr int kEsperaArranqueMs = 5000;

// Names the guardian's program; "" for none (a run then is left to its holder alone when the
// program is killed by a signal it cannot take). Set at start-up, before any run: a guardian let
// go ends the runs it holds.
void AsignarGuardian(const std::string& programa);
// Names the program each run's holder is (the guardian's, started in its other mode); "" for
// none: a run is then started as its solver alone, held only by the second net.
void AsignarCustodio(const std::string& programa);
const std::string& ProgramaCustodio();
// When the guardian is found gone (killed by hand; the program watches its end of the socket,
// guardian::Descriptor), another is started at once and told of every run. Gives why it could
// not ("" when it could, or when no run needs one).
std::string RelevarGuardian();

// The program is ending (a signal it takes, exit(), or Quit): from then on no run is started.
void AnunciarFin();
bool Terminando();
// The guardian's process id, 0 while none runs.
pid_t PidGuardian();
// How many signal handlers, run on other threads, wait for a start to end (the tests make a
// signal come during a start).
int ManejadoresEnEspera();

// One run's start, from before its solver is started until its session is remembered. Meanwhile
// the signals the program takes are held back on this thread (a handler running on another
// thread waits for the start's end), and the guardian already knows the run's mark. Once the
// start ends, a signal that came meanwhile takes its course: it ends every run, the new one too.
// GUI thread only.
class TArranque {
public:
    explicit TArranque(const std::string& marca);
    ~TArranque();
    TArranque(const TArranque&) = delete;
    TArranque& operator=(const TArranque&) = delete;
    // The signals held back before the start, which the solver is to start with.
    const sigset_t& Mascara() const { return mascara_; }
    // Why the guardian cannot keep this run ("" when it does).
    const std::string& ErrorGuardian() const { return errorGuardian_; }
    // The run's holder was started: its process group (the outer holder's id) is known, which
    // is let go on, should it be stopped, when the program ends.
    void Custodios(pid_t grupo);
    // The solver started, leading the session: the run is remembered, with the program's end of
    // the link to its holder (-1 when it has none), which the program lets go of when it ends.
    // Without this call the start gives its place back.
    void Recordar(pid_t sesion, int enlace = -1);

private:
    sigset_t mascara_;
    int ranura_ = -1;
    // The start under way when this one began (its thread), if any.
    pid_t anterior_ = 0;
    bool recordado_ = false;
    std::string errorGuardian_;
};

// Remembers a running run's session and mark, and takes the signals above whose action is the
// default one: the handler ends every run remembered, then the program as the signal would
// have. An exit through exit() ends them too. Only the process that remembered a run ends it: a
// copy made by fork() that ends leaves the program's runs alone.
void Recordar(pid_t sesion, const std::string& marca = {});
// Forgets a session once it was ended (its id may then pass to another process).
void Olvidar(pid_t sesion);

// How many looks in a row must find no process of a run alive before its ending is over: a
// process that leaves its session over and over (forking, its parent ending at once) may be born
// after a look has passed its place, so one look that finds none is not enough.
constexpr int kMiradasVacias = 5;

// What an ending run to its end in one call does between its passes: calls llamar(datos) after
// every pass that did not end it; nothing by default. The tests let a process start at an exact
// pass of the very loop the program, the guardian and the signal handler run. A plain function
// and its data: the signal handler's ending takes no memory.
struct stTrasPasada {
    void (*llamar)(void* datos) = nullptr;
    void* datos = nullptr;
    void operator()() const
    {
        if (llamar)
            llamar(datos);
    }
};

// Ends every process of the run: each process found in its session, carrying its mark or in a
// session such a process leads, and the process group of each, get SIGKILL (never this process,
// nor its own session). The processes are looked for again until kMiradasVacias looks in a row
// find none of them alive (one it may not signal aside). Gives how many processes were signalled
// besides the session's leader (one that had already ended, a zombie, is not). Out of its reach:
// a process of another user (one that changed its user), and one without the mark (it cleared
// its environment) outside the run's session whose session's leader carries no mark either.
std::size_t TerminarSesion(pid_t sesion, const std::string& marca = {}, stTrasPasada trasPasada = {});

// The same ending, taking no memory and no lock: what the signal handler and exit() cast for
// each run they remember (the mark its largo bytes at marca, none when 0).
void TerminarSinMemoria(pid_t sesion, const char* marca, std::size_t largo, stTrasPasada trasPasada = {});

// One run for TerminarEjecuciones: its session (0 for none) and its mark ("" for none).
struct stRed {
    pid_t sesion = 0;
    std::string marca;
};
// Ends every process of every run as TerminarSesion does, all runs at once: each look over the
// processes is one for them all, so that many runs end in the time of one. The guardian's end of
// the runs of a program that is gone. Gives how many processes were signalled besides the
// sessions' leaders.
std::size_t TerminarEjecuciones(const std::vector<stRed>& ejecuciones, stTrasPasada trasPasada = {});

// The same ending of many runs, a pass at a time (each pass one look over every process for
// them all).
class TTerminacionEjecuciones {
public:
    explicit TTerminacionEjecuciones(const std::vector<stRed>& ejecuciones);
    ~TTerminacionEjecuciones();
    TTerminacionEjecuciones(const TTerminacionEjecuciones&) = delete;
    TTerminacionEjecuciones& operator=(const TTerminacionEjecuciones&) = delete;
    // One pass: true once the ending is over (kMiradasVacias passes in a row found none of the
    // runs' processes alive, the processes could not be listed, or the passes ran out).
    bool Pasada();
    // How many processes were signalled besides the sessions' leaders.
    std::size_t Terminados() const;

private:
    struct stEstado;
    std::unique_ptr<stEstado> e_;
};

// The same ending, a pass at a time (each pass one look over every process), so that the GUI
// thread can let the window answer between passes.
class TTerminacionSesion {
public:
    TTerminacionSesion(pid_t sesion, const std::string& marca);
    ~TTerminacionSesion();
    TTerminacionSesion(const TTerminacionSesion&) = delete;
    TTerminacionSesion& operator=(const TTerminacionSesion&) = delete;
    // One pass: true once the ending is over (kMiradasVacias passes in a row found none of the
    // run's processes alive, the processes could not be listed, or the passes ran out).
    bool Pasada();
    // How many processes were signalled besides the session's leader.
    std::size_t Terminados() const;
    // The run's processes found by its session and mark that have not ended (none is signalled).
    std::vector<pid_t> Vivos();

private:
    struct stEstado;
    std::unique_ptr<stEstado> e_;
};

} // namespace gruposejecucion
