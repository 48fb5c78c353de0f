#pragma once
// The sessions of the runs, program-wide. Each run's solver leads a session (and process group)
// of its own, which every process it starts stays in, one that moved to a process group of its
// own (setpgid) included; only a process that makes a session of its own (setsid) leaves it. A
// run's end, its stop and its window's closing end its session; and the program ends every
// session it still remembers before it is ended by a signal (Ctrl-C in its terminal, a hang-up,
// a plain kill, a user's or a timer's signal, a limit passed), by exit() (as Qt ends it when the
// window system's connection breaks) or by its own crash: the terminal's signals no longer reach
// them.
#include <csignal>
#include <cstddef>
#include <sys/types.h>

namespace gruposejecucion {

// How many sessions are remembered at once; a run beyond them is only ended by the program.
constexpr int kMaxSesiones = 256;

// The signals whose default action ends the process, besides the real-time ones (SIGRTMIN to
// SIGRTMAX), which are taken too: interrupt, termination, hang-up and quit; the user's, the
// timers' and the limits'; a broken pipe; and those of a crash (a bad memory access, a bad
// instruction or arithmetic, an abort, a trap, a bad system call). Each is taken unless the
// program already ignores it (a broken pipe and a file grown past its limit: the write fails
// and its writer says so) or handles it itself. SIGKILL and SIGSTOP cannot be taken: a program
// killed so leaves its runs running (and a stopped one is not ended).
constexpr int kSenalesTomadas[] = {SIGHUP,  SIGINT,  SIGQUIT,   SIGILL,  SIGTRAP, SIGABRT,   SIGBUS,  SIGFPE,
                                   SIGUSR1, SIGSEGV, SIGUSR2,   SIGPIPE, SIGALRM, SIGTERM,   SIGSTKFLT,
                                   SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,    SIGSYS};

// The handler's spare stack, where it runs when the program's own stack is what failed (an
// overflow), with a page below it that no access may touch.
constexpr std::size_t kPilaSenales = 64 * 1024;

// Remembers a running run's session, and takes the signals above whose action is the default
// one: the handler ends every session remembered, then the program as the signal would have.
// An exit through exit() ends them too. Only the process that remembered a session ends it: a
// copy made by fork() that ends leaves the program's runs alone.
void Recordar(pid_t sesion);
// Forgets a session once it was ended (its id may then pass to another process).
void Olvidar(pid_t sesion);

// Ends every process of the session, its leader's included: each process found whose session it
// is, and the process group of each, get SIGKILL. The processes are looked for again until a
// look finds none that was not signalled already. Gives how many processes were signalled
// besides the leader (one that had already ended, a zombie, is not). A process that left the
// session (setsid) is out of its reach.
std::size_t TerminarSesion(pid_t sesion);

} // namespace gruposejecucion
