#pragma once
// The process groups of the runs that are running, program-wide, so that the program ends them
// when it is ended by a signal (Ctrl-C in its terminal, a hang-up, a plain kill) as when it is
// closed: each run leads a session of its own, which the terminal's signals no longer reach.
#include <csignal>
#include <sys/types.h>

namespace gruposejecucion {

// How many groups are remembered at once; a run beyond them is only ended by closing.
constexpr int kMaxGrupos = 256;

// The signals taken: interrupt, termination, hang-up and quit, and those of a crash (a bad
// memory access, a bad instruction or arithmetic, an abort). SIGKILL and SIGSTOP cannot be
// taken: a program killed so leaves its runs running.
constexpr int kSenalesTomadas[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Remembers a running run's group, and takes the signals above whose action is the default
// one: the handler ends every group remembered, then the program as the signal would have.
void Recordar(pid_t grupo);
// Forgets a group once its run's leader is reaped (its id may then pass to another process).
void Olvidar(pid_t grupo);

} // namespace gruposejecucion
