#include "runs/GruposEjecucion.h"

#include <atomic>
#include <csignal>
#include <signal.h>

namespace gruposejecucion {

namespace {

// Read by the signal handler: only lock-free atomics.
std::atomic<pid_t> grupos[kMaxGrupos];

// Where the handler runs when the program's stack itself is what failed (an overflow).
alignas(16) char pilaSenales[64 * 1024];

// Only async-signal-safe calls: kill, sigaction, sigprocmask, raise.
void AlTerminar(int senal)
{
    for (std::atomic<pid_t>& g : grupos) {
        const pid_t grupo = g.load();
        if (grupo > 0)
            kill(-grupo, SIGKILL);
    }
    // Then the signal takes its own course: its default action, raised again and let through.
    struct sigaction porDefecto{};
    porDefecto.sa_handler = SIG_DFL;
    sigemptyset(&porDefecto.sa_mask);
    sigaction(senal, &porDefecto, nullptr);
    sigset_t esta;
    sigemptyset(&esta);
    sigaddset(&esta, senal);
    raise(senal);
    sigprocmask(SIG_UNBLOCK, &esta, nullptr);
}

void TomarSenales()
{
    stack_t pila{};
    pila.ss_sp = pilaSenales;
    pila.ss_size = sizeof pilaSenales;
    sigaltstack(&pila, nullptr);
    for (const int senal : kSenalesTomadas) {
        struct sigaction antes{};
        if (sigaction(senal, nullptr, &antes) != 0 || (antes.sa_flags & SA_SIGINFO) || antes.sa_handler != SIG_DFL)
            continue;
        struct sigaction accion{};
        accion.sa_handler = AlTerminar;
        accion.sa_flags = SA_ONSTACK;
        sigemptyset(&accion.sa_mask);
        sigaction(senal, &accion, nullptr);
    }
}

} // namespace

void Recordar(pid_t grupo)
{
    static_assert(std::atomic<pid_t>::is_always_lock_free);
    if (grupo <= 0)
        return;
    TomarSenales();
    for (std::atomic<pid_t>& g : grupos) {
        pid_t libre = 0;
        if (g.compare_exchange_strong(libre, grupo))
            return;
    }
}

void Olvidar(pid_t grupo)
{
    if (grupo <= 0)
        return;
    for (std::atomic<pid_t>& g : grupos) {
        pid_t este = grupo;
        if (g.compare_exchange_strong(este, 0))
            return;
    }
}

} // namespace gruposejecucion
