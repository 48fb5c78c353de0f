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

// Ends every child of the calling process and goes on until it has none left, which waitpid
// tells (ECHILD). For a child subreaper that means no descendant is left either: every orphan
// below it passes to it, and a process that forks and exits passes its child on before it can be
// reaped. Looks at the processes alone could miss such a child, born and orphaned between two
// looks; the count of children cannot. Each child seen alive gets SIGKILL as it is seen (a
// child's id is its own until its parent reaps it, so the signal reaches no other process), and
// every process below the children that the same look saw gets it too, unless its id names
// another process by then; each child that ended is reaped and handed to recogido(pid, status).
// Between two looks at the whole tree (the first at once, then one every 100 ms) it looks at its
// children alone, which costs a few reads however many processes the system runs, so that a
// process that forks and exits over and over is caught at the pace of its hops; when a pass
// found nothing new to end and no child ended, it waits at most esperar(ms) for a child's end
// (the holder wakes at its SIGCHLD). A
// child it may not signal (one that changed its user) is left: once only such children are left,
// it stops, and gives their number in quedan. Gives how many processes were ended, those of
// aparte (the solver, a holder) not counted.
// For the tests, which step the ending a look at a time: paso is called after each look, before
// the children that ended are reaped, with whether the look took in the whole tree; its answer
// says whether the next one does, in place of the clock (the first look, and every look when the
// system gives no list of children, take in the whole tree all the same).
using TPaso = std::function<bool(bool arbol)>;
std::size_t TerminarHijos(const std::vector<pid_t>& aparte, const std::function<void(int ms)>& esperar,
                          const std::function<void(pid_t pid, int estado)>& recogido, std::size_t* quedan = nullptr,
                          const TPaso& paso = {});

} // namespace descendencia
