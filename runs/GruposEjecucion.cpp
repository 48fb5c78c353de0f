#include "runs/GruposEjecucion.h"

#include <atomic>
#include <csignal>
#include <signal.h>

namespace gruposejecucion {

namespace {

// Read by the signal handler: only lock-free atomics.
std::atomic<pid_t> grupos[kMaxGrupos];

void AlTerminar(int senal)
{
    for (std::atomic<pid_t>& g : grupos) {
        const pid_t grupo = g.load();
        if (grupo > 0)
            kill(-grupo, SIGKILL);
    }
    // The signal's own action follows once the handler returns.
    signal(senal, SIG_DFL);
    raise(senal);
}

void TomarSenales()
{
    for (const int senal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
        struct sigaction antes{};
        if (sigaction(senal, nullptr, &antes) != 0 || antes.sa_handler != SIG_DFL)
            continue;
        struct sigaction accion{};
        accion.sa_handler = AlTerminar;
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
