#pragma once
// What the program and a run's holder say to each other. The holder is the guardian program
// (QuarixGuardian) started in its other mode, one for each start of a run: it is the program's
// child, leads a session of its own, and is a child subreaper (PR_SET_CHILD_SUBREAPER), so that
// every process the run starts stays its descendant, whatever it does to its session, group,
// environment or title. It starts the solver, tells the program the solver's id and its end, and
// ends every descendant it has when the program asks it to (the run's end, Stop, the window's
// closing) or by itself the moment the program is gone (its end of the link closes), however the
// program ended.
//
// Its command line: the guardian program, kModo, the number of its descriptor of the link (a
// message socket; each message one stRegistro), the run's mark (the channel's entry in the
// environment), then the solver's arguments, the program first. Its environment is the solver's
// but for the mark, which the holder adds at its end for the solver alone: the holder carries no
// mark, so the run's second net (its session and mark) never ends the holder before it ended its
// descendants.
#include <cstdint>

namespace custodio {

constexpr const char* kModo = "--hold";

struct stRegistro {
    std::int32_t tipo;
    std::int32_t valor;
    std::int32_t error;
};

enum : std::int32_t {
    // Holder to program, once: the solver started (valor: its id) or could not be (error: the
    // system's error number; valor 0).
    kArrancado = 1,
    // Holder to program: the solver's process ended (valor: its status as waitpid gives it).
    kFinSolver = 2,
    // Holder to program, the last: every descendant is ended (valor: how many besides the
    // solver); the holder then ends.
    kTerminados = 3,
    // Program to holder: end every descendant, answer kTerminados and end.
    kTerminar = 4,
};

} // namespace custodio
