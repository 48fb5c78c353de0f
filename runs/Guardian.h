#pragma once
// The guardian of the runs: a small program of its own (QuarixGuardian, beside the program) that
// the program starts with its first run and tells of every run it has, each a record on a socket
// only the two of them hold. When the program is gone, however it ended (a signal it cannot
// take, kill -KILL, the out-of-memory killer), the guardian finds its end of the socket closed,
// ends every run it was told of and not told to forget, and ends itself. It leads a session of
// its own, so the terminal's signals do not reach it, ignores them besides, holds no descriptor
// but its socket and no folder, and does nothing else.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace guardian {

// The longest mark a run carries: its channel variable's whole entry in the environment.
constexpr std::size_t kLargoMarca = 128;

// One record to the guardian: a run's place in the program's table, its session (0 while it
// is not known yet) and its mark; a place with neither is forgotten.
struct stAviso {
    std::int32_t ranura;
    std::int32_t sesion;
    std::uint32_t largo;
    char marca[kLargoMarca];
};

// Starts the guardian program at that path for this process, unless one already runs for it.
// "" when it runs, else why it could not be started. A copy of the program made by fork() does
// not share its parent's guardian.
std::string Arrancar(const std::string& programa);
// Hands the guardian one record; false when there is none or it is gone.
bool Avisar(const stAviso& aviso);
// Lets go of the guardian (it then ends every run it holds, as when the program ends) and
// forgets it.
void Soltar();
// The guardian's process id, 0 while none runs for this process.
pid_t Pid();

} // namespace guardian
