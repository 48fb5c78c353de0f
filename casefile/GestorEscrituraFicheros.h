#pragma once
// Writes the network of one desk as the solver's case file (.VETRA). One call gathers and
// checks the network, shows the warnings and errors, builds the whole file in memory block by
// block and, only when every step succeeded, replaces the file on disk in one atomic step: a
// refused network or a failed write leaves the old file as it was.
#include <string>

class TDesk;

class TGestorEscrituraFicheros {
public:
    explicit TGestorEscrituraFicheros(TDesk& desk) : desk_(desk) {}

    // Writes the case file at path (the file system's bytes). Returns 0 after a complete
    // write, 1 when the check found an error or the file could not be built or saved; a
    // failure is shown to the user under "Error " (401).
    int EscribirFichero(const std::string& path);

private:
    TDesk& desk_;
};
