#include "runs/GruposEjecucion.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

namespace gruposejecucion {

namespace {

// Read by the signal handler: only lock-free atomics.
std::atomic<pid_t> sesiones[kMaxSesiones];
// The process that remembered the sessions (a copy made by fork() is another).
std::atomic<pid_t> duenio{0};

// How many times the processes are looked for at most: a session whose processes keep starting
// new ones as fast as they are found cannot hold the program for ever.
constexpr int kPasadas = 1000;

// What follows is called by the signal handler too: only async-signal-safe calls (open, read,
// close, getdents64, getsid, getpgid, kill), and no memory taken.

// A directory entry as getdents64 gives it.
struct stEntrada {
    std::uint64_t inodo;
    std::int64_t desplazamiento;
    unsigned short largo;
    unsigned char tipo;
    char nombre[1];
};

// The number a /proc entry is named by; 0 for any other name.
pid_t Numero(const char* nombre)
{
    long n = 0;
    for (const char* c = nombre; *c; ++c) {
        if (*c < '0' || *c > '9' || n > 100000000)
            return 0;
        n = n * 10 + (*c - '0');
    }
    return pid_t(n);
}

// "/proc/<pid>/stat" into ruta.
void RutaEstado(pid_t pid, char (&ruta)[32])
{
    char cifras[12];
    int n = 0;
    for (long v = pid; v > 0 && n < 11; v /= 10)
        cifras[n++] = char('0' + v % 10);
    const char inicio[] = "/proc/";
    int i = 0;
    for (const char* c = inicio; *c; ++c)
        ruta[i++] = *c;
    while (n > 0)
        ruta[i++] = cifras[--n];
    for (const char* c = "/stat"; *c; ++c)
        ruta[i++] = *c;
    ruta[i] = '\0';
}

// True when the process has ended (a zombie) or is gone, as its stat line says; a process whose
// line cannot be read is taken as live.
bool Acabado(pid_t pid)
{
    char ruta[32];
    RutaEstado(pid, ruta);
    const int f = open(ruta, O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    char texto[512];
    const ssize_t n = read(f, texto, sizeof texto);
    close(f);
    // "pid (name) state ...": the name may hold blanks and parentheses of its own.
    ssize_t cierre = -1;
    for (ssize_t i = 0; i < n; ++i)
        if (texto[i] == ')')
            cierre = i;
    if (cierre < 0 || cierre + 2 >= n)
        return false;
    const char estado = texto[cierre + 2];
    return estado == 'Z' || estado == 'X' || estado == 'x';
}

// Calls cada(pid) for every process of the session that has not ended; false when the processes
// could not be listed.
template <class F>
bool Recorrer(pid_t sesion, F&& cada)
{
    const int dir = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    alignas(8) char bloque[4096];
    for (;;) {
        const long n = syscall(SYS_getdents64, dir, bloque, sizeof bloque);
        if (n <= 0)
            break;
        for (long desde = 0; desde < n;) {
            const auto* e = reinterpret_cast<const stEntrada*>(bloque + desde);
            desde += e->largo;
            const pid_t pid = Numero(e->nombre);
            if (pid > 0 && getsid(pid) == sesion && !Acabado(pid))
                cada(pid);
        }
    }
    close(dir);
    return true;
}

// Ends a process and its process group, which is of its session (a group never spans two); true
// when the process is ended. One already gone is ended too: the end of a group found before it
// may have taken it, and its parent reaped it, by the time it is reached.
bool Matar(pid_t pid)
{
    const pid_t grupo = getpgid(pid);
    const bool matado = kill(pid, SIGKILL) == 0 || errno == ESRCH;
    if (grupo > 1)
        kill(-grupo, SIGKILL);
    return matado;
}

// The session ended from a signal handler or at exit: looked for until none of its processes is
// left alive (a process signalled takes a moment to end).
void TerminarSinMemoria(pid_t sesion)
{
    for (int pasada = 0; pasada < kPasadas; ++pasada) {
        int vivos = 0;
        const bool listados = Recorrer(sesion, [&vivos](pid_t pid) {
            Matar(pid);
            ++vivos;
        });
        kill(-sesion, SIGKILL);
        if (!listados || vivos == 0)
            return;
    }
}

void TerminarSesiones()
{
    if (getpid() != duenio.load())
        return;
    for (std::atomic<pid_t>& s : sesiones) {
        const pid_t sesion = s.load();
        if (sesion > 0)
            TerminarSinMemoria(sesion);
    }
}

// Only async-signal-safe calls: those above, sigaction, sigprocmask, raise.
void AlTerminar(int senal)
{
    TerminarSesiones();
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

// Takes the signal unless the program ignores it or handles it itself.
void Tomar(int senal)
{
    struct sigaction antes{};
    if (sigaction(senal, nullptr, &antes) != 0 || (antes.sa_flags & SA_SIGINFO) || antes.sa_handler != SIG_DFL)
        return;
    struct sigaction accion{};
    accion.sa_handler = AlTerminar;
    accion.sa_flags = SA_ONSTACK;
    sigemptyset(&accion.sa_mask);
    sigaction(senal, &accion, nullptr);
}

void TomarSenales()
{
    // A copy of the program made by fork() starts with the program's sessions: they are not its.
    if (duenio.load() != getpid()) {
        for (std::atomic<pid_t>& s : sesiones)
            s.store(0);
        duenio.store(getpid());
    }
    static const bool alSalir = std::atexit(TerminarSesiones) == 0;
    (void)alSalir;
    // The spare stack belongs to the thread that asks for it: the GUI thread, which starts runs.
    if (void* pila = PilaSenales()) {
        stack_t s{};
        s.ss_sp = pila;
        s.ss_size = kPilaSenales;
        sigaltstack(&s, nullptr);
    }
    for (const int senal : kSenalesTomadas)
        Tomar(senal);
    for (int senal = SIGRTMIN; senal <= SIGRTMAX; ++senal)
        Tomar(senal);
}

} // namespace

void Recordar(pid_t sesion)
{
    static_assert(std::atomic<pid_t>::is_always_lock_free);
    if (sesion <= 0)
        return;
    TomarSenales();
    for (std::atomic<pid_t>& s : sesiones) {
        pid_t libre = 0;
        if (s.compare_exchange_strong(libre, sesion))
            return;
    }
}

void Olvidar(pid_t sesion)
{
    if (sesion <= 0)
        return;
    for (std::atomic<pid_t>& s : sesiones) {
        pid_t esta = sesion;
        if (s.compare_exchange_strong(esta, 0))
            return;
    }
}

std::size_t TerminarSesion(pid_t sesion)
{
    if (sesion <= 0)
        return 0;
    std::unordered_set<pid_t> terminados;
    std::vector<pid_t> hallados;
    for (int pasada = 0; pasada < kPasadas; ++pasada) {
        // All are found before any is ended, so that each live one is counted: ending a process's
        // group may end others the look would have found next.
        hallados.clear();
        const bool listados = Recorrer(sesion, [&hallados](pid_t pid) { hallados.push_back(pid); });
        bool nuevos = false;
        for (const pid_t pid : hallados)
            if (Matar(pid) && pid != sesion)
                nuevos = terminados.insert(pid).second || nuevos;
        // The leader's group, whose processes a process starting new ones cannot escape.
        kill(-sesion, SIGKILL);
        if (!listados || !nuevos)
            break;
    }
    return terminados.size();
}

} // namespace gruposejecucion
