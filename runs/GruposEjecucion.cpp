#include "runs/GruposEjecucion.h"

#include <atomic>
#include <csignal>
#include <cstdlib>
#include <signal.h>
#include <sys/mman.h>
#include <unistd.h>

namespace gruposejecucion {

namespace {

// Read by the signal handler: only lock-free atomics.
std::atomic<pid_t> grupos[kMaxGrupos];
// The process that remembered the groups (a copy made by fork() is another).
std::atomic<pid_t> duenio{0};

// Only async-signal-safe calls: getpid, kill.
void TerminarGrupos()
{
    if (getpid() != duenio.load())
        return;
    for (std::atomic<pid_t>& g : grupos) {
        const pid_t grupo = g.load();
        if (grupo > 0)
            kill(-grupo, SIGKILL);
    }
}

// Only async-signal-safe calls: kill, sigaction, sigprocmask, raise.
void AlTerminar(int senal)
{
    TerminarGrupos();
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

// The spare stack with its guard page below (stacks grow down), made once.
void* PilaSenales()
{
    static void* pila = [] () -> void* {
        const long pagina = sysconf(_SC_PAGESIZE);
        const std::size_t guarda = pagina > 0 ? std::size_t(pagina) : 4096;
        void* zona = mmap(nullptr, guarda + kPilaSenales, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (zona == MAP_FAILED)
            return nullptr;
        if (mprotect(zona, guarda, PROT_NONE) != 0) {
            munmap(zona, guarda + kPilaSenales);
            return nullptr;
        }
        return static_cast<char*>(zona) + guarda;
    }();
    return pila;
}

void TomarSenales()
{
    // A copy of the program made by fork() starts with the program's groups: they are not its.
    if (duenio.load() != getpid()) {
        for (std::atomic<pid_t>& g : grupos)
            g.store(0);
        duenio.store(getpid());
    }
    static const bool alSalir = std::atexit(TerminarGrupos) == 0;
    (void)alSalir;
    // The spare stack belongs to the thread that asks for it: the GUI thread, which starts runs.
    if (void* pila = PilaSenales()) {
        stack_t s{};
        s.ss_sp = pila;
        s.ss_size = kPilaSenales;
        sigaltstack(&s, nullptr);
    }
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
