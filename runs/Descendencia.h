#pragma once
// A process's descendants as /proc gives them (each process's parent, from its stat line), and
// their ending. Descent is what no process can undo: whatever it does to its session, group,
// environment or title, a process stays a descendant of every process above it, and an orphan
// passes to the nearest process above it that is a child subreaper. No window and no Qt: the
// holder of a run (the guardian program in its other mode) uses it too.
#include <cstddef>
#include <functional>
#include <string_view>
#include <sys/types.h>
#include <vector>

namespace descendencia {

// A process as it was seen: its id and when it started (which tells it from a later process
// that took its id).
struct stProceso {
    pid_t pid = 0;
    unsigned long long inicio = 0;
    bool operator==(const stProceso& o) const { return pid == o.pid && inicio == o.inicio; }
};

// What the program takes from a process's stat line ("pid (name) state ppid ... starttime ..."):
// its state letter, its parent and when it started.
struct stLineaEstado {
    char estado = 0;
    pid_t padre = 0;
    unsigned long long inicio = 0;
};
// False when the bytes are no such line.
bool LeerLineaEstado(std::string_view linea, stLineaEstado& e);
// "/proc/<pid>/<fichero>" into ruta (async-signal-safe).
void RutaProceso(pid_t pid, const char* fichero, char (&ruta)[48]);
// Reads the stat line of a process; false when it is gone or its line is no such line. Only
// async-signal-safe calls: the signal path reads it too.
bool LeerEstado(pid_t pid, stLineaEstado& e);
// True for a process that has not ended (a zombie has).
bool Vivo(const stLineaEstado& e);

// The descendants of raiz that have not ended (a zombie has), in no particular order.
std::vector<stProceso> Vivos(pid_t raiz);

// Ends every descendant of raiz: each gets SIGKILL, and they are looked for again until a look
// finds none that was not signalled already (a process signalled can start no other, and what
// it started before is there to be found), so that none forks away meanwhile. Then it waits, at
// most esperaMs, until none of them is left alive. esperar(ms) is called between looks, for
// at most that long (the holder reaps its orphans there). A process it may not signal (one that
// changed its user) is left. Gives how many were ended besides aparte (the solver).
std::size_t Terminar(pid_t raiz, pid_t aparte, const std::function<void(int ms)>& esperar, int esperaMs = 5000);

} // namespace descendencia
