#pragma once
// What the program and a run's holder say to each other. The holder is the guardian program
// (QuarixGuardian) started in its other mode, one for each start of a run: it is the program's
// child, leads a session of its own and is a child subreaper (PR_SET_CHILD_SUBREAPER). It is two
// processes that hold each other: the outer one, which the program starts and asks, and the
// inner one, its child, also a child subreaper, which starts the solver. Every process the run
// starts stays a descendant of both, whatever it does to its session, group, environment or
// title; an orphan passes to the inner one, and to the outer one once the inner one is gone.
// Either can be killed or stopped by hand without freeing the run:
// - the inner one killed, its orphans pass to the outer one, which ends them all, says so and
//   waits for the program to ask for the run's end; the inner one stopped, the outer one lets it
//   go on at once (it hears of its child's stop);
// - the outer one killed, the inner one hears it (its signal at its parent's death, SIGTERM),
//   ends every descendant and ends; the outer one stopped, the program lets it go on whenever it
//   asks it anything, and the inner one, should the program be gone, ends the run itself and lets
//   the outer one go on.
// Each ends its descendants until it has no child left (descendencia::TerminarHijos): a look at
// the processes that finds nothing new is not enough, since a process may fork and exit between
// two looks. Both end the run by themselves the moment the program is gone (their end of the link
// closes), however the program ended, also while the start is under way: the outer one watches
// the link and lets the inner one go on, should it be stopped, while it waits for its word. The
// last holder to end says so (kAcabado) once it has no child left: a link that ends without that
// word tells that the holders were lost before they had ended the run (both killed, say), and
// that what they held passed to the system, where only the run's second net reaches it.
//
// The outer one's command line: the guardian program, kModo, the number of its descriptor of the
// link (a message socket; each message one stRegistro, which both holders share), the run's mark
// (the channel's entry in the environment), then the solver's arguments, the program first. Its
// environment is the solver's but for the mark, which the inner one adds for the solver alone:
// the holders carry no mark, so the run's second net (its session and mark) never ends them
// before they ended their descendants.
#include <cstdint>

namespace custodio {

constexpr const char* kModo = "--hold";

struct stRegistro {
    std::int32_t tipo;
    std::int32_t valor;
    std::int32_t error;
};

enum : std::int32_t {
    // Outer holder to program, once, first, as soon as the inner holder exists: its id.
    kInterno = 5,
    // Outer holder to program, once: the solver started (valor: its id) or could not be (error:
    // the system's error number; valor 0).
    kArrancado = 1,
    // Holder to program: the solver's process ended (valor: its status as waitpid gives it),
    // told by the holder that reaped it.
    kFinSolver = 2,
    // Holder to program: it ended valor processes of the run besides the solver and the holders.
    // Either holder may say it, more than once; the run's processes are all gone once the link
    // reads as ended (both holders have ended, each after it had no child left).
    kTerminados = 3,
    // Program to outer holder: end every descendant, say how many, and end.
    kTerminar = 4,
    // Holder to program: the other holder was ended from outside the program; what it held is
    // ended (kTerminados follows).
    kPerdido = 6,
    // Holder to program, with its last kTerminados: valor processes of the run it may not signal
    // (they changed their user) were left running.
    kQuedan = 7,
    // Holder to program, its last word: it has no child left and no holder is left above it (the
    // outer one; the inner one once the outer one is gone), so nothing of the run is left under
    // the holders but what kQuedan counted.
    kAcabado = 8,
};

} // namespace custodio
