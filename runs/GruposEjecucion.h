#pragma once
// The process groups of the runs that are running, program-wide, so that the program ends them
// when it is ended by a signal (Ctrl-C in its terminal, a hang-up, a plain kill), by exit() (as
// Qt ends it when the window system's connection breaks) or by its own crash, as when it is
// closed: each run leads a session of its own, which the terminal's signals no longer reach.
#include <csignal>
#include <cstddef>
#include <sys/types.h>

namespace gruposejecucion {

// How many groups are remembered at once; a run beyond them is only ended by closing.
constexpr int kMaxGrupos = 256;

// The signals taken: interrupt, termination, hang-up and quit, and those of a crash (a bad
// memory access, a bad instruction or arithmetic, an abort). SIGKILL and SIGSTOP cannot be
// taken: a program killed so leaves its runs running.
constexpr int kSenalesTomadas[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// The handler's spare stack, where it runs when the program's own stack is what failed (an
// overflow), with a page below it that no access may touch.
constexpr std::size_t kPilaSenales = 64 * 1024;

// Remembers a running run's group, and takes the signals above whose action is the default
// one: the handler ends every group remembered, then the program as the signal would have. An
// exit through exit() ends them too. Only the process that remembered a group ends it: a copy
// made by fork() that ends leaves the program's runs alone.
void Recordar(pid_t grupo);
// Forgets a group once its run's leader is reaped (its id may then pass to another process).
void Olvidar(pid_t grupo);

} // namespace gruposejecucion
