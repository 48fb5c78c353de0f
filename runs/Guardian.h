#pragma once
// The guardian of the runs: a small program of its own (QuarixGuardian, beside the program) that
// the program starts with its first run and tells of every run it has, each a record on a socket
// only the two of them hold. When the program is gone, however it ended (a signal it cannot
// take, kill -KILL, the out-of-memory killer), the guardian finds its end of the socket closed,
// ends every run it was told of and not told to forget (by its session and mark: the runs'
// second net, behind each run's holder; every run in the same looks at the processes, so that
// many runs end in the time of one), lets each run's holders go on should they be stopped (they
// then end their runs, having found the program gone) until they have ended, ends those still
// there after a while, and ends itself. It leads a session of its own, so the terminal's
// signals do not reach it, ignores them besides, holds no descriptor but its socket and no
// folder, and does nothing else. Stopped by hand, it is let go on when the program ends (its
// signal at its parent's death, cleared once it has seen that end), and by the program when it
// does not take a record.
#include <cstddef>
#include <cstdint>
#include <string>
#include <sys/types.h>

namespace guardian {

// The longest mark a run carries: its channel variable's whole entry in the environment.
constexpr std::size_t kLargoMarca = 128;

// One record to the guardian: a run's place in the program's table, its session (0 while it
// is not known yet), its holders' process group (the outer holder's id, which leads it; 0 for
// none) and its mark; a place with none of them is forgotten.
struct stAviso {
    std::int32_t ranura;
    std::int32_t sesion;
    std::int32_t custodios;
    std::uint32_t largo;
    char marca[kLargoMarca];
};

// Starts the guardian program at that path for this process, unless one already runs for it.
// "" when it runs, else why it could not be started. A copy of the program made by fork() does
// not share its parent's guardian.
std::string Arrancar(const std::string& programa);
// How long the program waits for a guardian that does not take a record (stopped by hand), once
// let go on, before it takes it for lost.
constexpr int kEsperaAvisoMs = 1000;

// Hands the guardian one record, never waiting longer than kEsperaAvisoMs; false when there is
// none or it is gone. A guardian that does not take the record is ended and forgotten.
bool Avisar(const stAviso& aviso);
// The program's end of the socket (-1 when no guardian runs): it reads as ended once the
// guardian is gone, which the program watches for.
int Descriptor();
// True when the guardian is gone (its end of the socket is closed); it is then forgotten.
bool Perdido();
// Called with the program's end of the socket once a guardian is started, and with -1 before
// that end is closed, so that a watch on it never outlives it.
using TVigia = void (*)(int descriptor);
void AsignarVigia(TVigia vigia);
// Lets go of the guardian (it then ends every run it holds, as when the program ends) and
// forgets it.
void Soltar();
// The guardian's process id, 0 while none runs for this process.
pid_t Pid();

} // namespace guardian
