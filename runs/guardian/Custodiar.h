#pragma once
// The guardian program's other mode: a run's holder (see runs/ProtocoloCustodio.h).

// argv: the program, custodio::kModo, the link's descriptor, the run's mark, the solver's
// arguments. Gives the exit code.
int Custodiar(int argc, char** argv);
