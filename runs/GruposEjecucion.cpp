#include "runs/GruposEjecucion.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <unordered_set>
#include <vector>

#include "runs/Descendencia.h"
#include "runs/Guardian.h"

namespace gruposejecucion {

namespace {

using guardian::kLargoMarca;

// One run the program knows, read by the signal handler: only lock-free atomics, and the mark
// is written before its place is published as remembered.
struct stRanura {
    std::atomic<int> estado{0};
    std::atomic<pid_t> sesion{0};
    // The program's end of the link to the run's holder; -1 when it has none.
    std::atomic<int> enlace{-1};
    // The holders' process group (the outer holder's id); 0 when it has none.
    std::atomic<pid_t> custodios{0};
    std::atomic<std::size_t> largo{0};
    char marca[kLargoMarca];
};
// A place is free, taken by a start under way (the guardian knows it, the handler not yet), or
// holds a remembered run.
enum { kLibre = 0, kReservada = 1, kRecordada = 2 };

// The places come in blocks; a block is added when every place before it is taken, and none is
// ever freed, so that the handler walks them without a lock.
constexpr int kRanurasPorBloque = 256;
struct stBloque {
    stRanura ranuras[kRanurasPorBloque];
    std::atomic<stBloque*> siguiente{nullptr};
};
stBloque primerBloque;

// Calls cada(number, place) for every place (async-signal-safe).
template <class F>
void ParaCadaRanura(F&& cada)
{
    int i = 0;
    for (stBloque* b = &primerBloque; b; b = b->siguiente.load())
        for (stRanura& r : b->ranuras)
            cada(i++, r);
}

stRanura& Ranura(int i)
{
    stBloque* b = &primerBloque;
    for (; i >= kRanurasPorBloque; i -= kRanurasPorBloque)
        b = b->siguiente.load();
    return b->ranuras[i];
}

// The process that remembered the runs (a copy made by fork() is another).
std::atomic<pid_t> duenio{0};
// The thread (its kernel id) whose start holds the signals back; 0 when no start is under way.
std::atomic<pid_t> arrancando{0};
// Handlers that wait for that start.
std::atomic<int> enEspera{0};
// The program is ending: no run is started any more.
std::atomic<bool> terminando{false};
// The signals the handler takes, held back during a start.
sigset_t tomadas;
std::string programaGuardian;
std::string programaCustodio;

// How many times the processes are looked for at most: a run whose processes keep starting new
// ones as fast as they are found cannot hold the program for ever.
constexpr int kPasadas = 1000;
// How many sessions led by processes that carry a run's mark one ending keeps track of.
constexpr int kMaxLideradas = 256;

// What follows is called by the signal handler too: only async-signal-safe calls (open, read,
// close, getdents64, getsid, getpgid, kill, nanosleep), and no memory taken.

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

// True when the process has ended (a zombie), as its stat line says; a process whose line cannot
// be read is taken as live.
bool Acabado(pid_t pid)
{
    descendencia::stLineaEstado e;
    return descendencia::LeerEstado(pid, e) && !descendencia::Vivo(e);
}

// True when the environment the process was started with holds the entry marca, whole. Only a
// process of this user lets it be read.
bool TieneMarca(pid_t pid, const char* marca, std::size_t largo)
{
    char ruta[48];
    descendencia::RutaProceso(pid, "environ", ruta);
    const int f = open(ruta, O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    // The entries end with a zero byte; each is compared as it streams by.
    char bloque[4096];
    std::size_t igualHasta = 0;
    bool igual = true, hallada = false;
    while (!hallada) {
        const ssize_t n = read(f, bloque, sizeof bloque);
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n && !hallada; ++i) {
            if (bloque[i] == '\0') {
                hallada = igual && igualHasta == largo;
                igualHasta = 0;
                igual = true;
            } else if (igual) {
                igual = igualHasta < largo && bloque[i] == marca[igualHasta];
                igualHasta += igual;
            }
        }
    }
    close(f);
    return hallada || (igual && largo > 0 && igualHasta == largo);
}

// What makes a process one of a run's: its session, its mark, or a session that a process
// carrying the mark leads (such sessions are kept as they are found, so that their processes
// are found after their leader is gone).
struct stBusqueda {
    pid_t sesion = 0;
    const char* marca = nullptr;
    std::size_t largo = 0;
    pid_t lideradas[kMaxLideradas];
    int nLideradas = 0;
};

bool DeLaEjecucion(pid_t pid, stBusqueda& b, pid_t propia)
{
    const pid_t s = getsid(pid);
    if (s <= 0 || s == propia)
        return false;
    if (s == b.sesion)
        return true;
    for (int i = 0; i < b.nLideradas; ++i)
        if (s == b.lideradas[i])
            return true;
    if (b.largo == 0 || !TieneMarca(pid, b.marca, b.largo))
        return false;
    if (s == pid && b.nLideradas < kMaxLideradas)
        b.lideradas[b.nLideradas++] = s;
    return true;
}

// Calls cada(pid) for every process of the run that has not ended, never this process nor one
// of its own session; false when the processes could not be listed.
template <class F>
bool Recorrer(stBusqueda& b, F&& cada)
{
    const int dir = open("/proc", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return false;
    const pid_t yo = getpid();
    const pid_t propia = getsid(0);
    alignas(8) char bloque[4096];
    for (;;) {
        const long n = syscall(SYS_getdents64, dir, bloque, sizeof bloque);
        if (n <= 0)
            break;
        for (long desde = 0; desde < n;) {
            const auto* e = reinterpret_cast<const stEntrada*>(bloque + desde);
            desde += e->largo;
            const pid_t pid = Numero(e->nombre);
            if (pid > 0 && pid != yo && DeLaEjecucion(pid, b, propia) && !Acabado(pid))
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
    if (grupo > 1 && grupo != getpgrp())
        kill(-grupo, SIGKILL);
    return matado;
}

// A process a look found, ended the moment it is found (one that forks and exits over and over
// is caught before it can). Its group waits for the look's end (MatarGrupos), since ending it at
// once could end others the look would have found next, and count them out; but the group of a
// process that left the run's session for a session of its own goes at once, since a child it
// has just forked stays in it only until that child makes a session of its own in turn. True
// when the process is ended (one already gone too).
bool MatarHallado(pid_t pid, pid_t sesionEjecucion, std::vector<pid_t>& grupos)
{
    const pid_t grupo = getpgid(pid);
    if (grupo == pid && getsid(pid) == pid && pid != sesionEjecucion && grupo != getpgrp())
        kill(-grupo, SIGKILL);
    const bool matado = kill(pid, SIGKILL) == 0 || errno == ESRCH;
    if (grupo > 1)
        grupos.push_back(grupo);
    return matado;
}

void MatarGrupos(std::vector<pid_t>& grupos)
{
    std::sort(grupos.begin(), grupos.end());
    grupos.erase(std::unique(grupos.begin(), grupos.end()), grupos.end());
    for (const pid_t grupo : grupos)
        if (grupo != getpgrp())
            kill(-grupo, SIGKILL);
    grupos.clear();
}

void Buscar(stBusqueda& b, pid_t sesion, const char* marca, std::size_t largo)
{
    // The program's own session is never a run's.
    b.sesion = sesion > 0 && sesion != getsid(0) ? sesion : 0;
    b.marca = marca;
    b.largo = largo;
    b.nLideradas = 0;
}

// How an ending counts its looks: it is over once kMiradasVacias looks in a row found none of
// the runs' processes alive, or the passes ran out. A look that finds nothing new, or even none
// alive, is not enough: a process that forks and exits over and over may have a child born after
// it passed its place. No memory taken: the signal handler's ending counts so too.
struct stMiradas {
    int pasadas = 0;
    int vacias = 0;
    // A look is over, which found some process alive or none: true once the ending is.
    bool Mirada(bool vivos)
    {
        vacias = vivos ? 0 : vacias + 1;
        return vacias >= kMiradasVacias || ++pasadas >= kPasadas;
    }
};

// A start under way on another thread remembers its run before its signals are let through: a
// handler running meanwhile waits for it, a bounded time.
void EsperarArranque()
{
    const pid_t hilo = pid_t(syscall(SYS_gettid));
    ++enEspera;
    for (int ms = 0; ms < kEsperaArranqueMs; ++ms) {
        const pid_t otro = arrancando.load();
        if (otro == 0 || otro == hilo)
            break;
        timespec paso{0, 1000000};
        nanosleep(&paso, nullptr);
    }
    --enEspera;
}

void TerminarSesiones()
{
    if (getpid() != duenio.load())
        return;
    terminando.store(true);
    EsperarArranque();
    // The holders are let go of first: each ends its run's descendants at once, all of them
    // together, while the second net is cast here. The link is shut, not closed: its descriptor
    // stays the link's.
    ParaCadaRanura([](int, stRanura& r) {
        const int enlace = r.enlace.load();
        if (r.estado.load() == kRecordada && enlace >= 0)
            shutdown(enlace, SHUT_RDWR);
    });
    // Holders stopped by hand are let go on, to see that link closed.
    ParaCadaRanura([](int, stRanura& r) {
        if (const pid_t grupo = r.custodios.load(); r.estado.load() != kLibre && grupo > 1)
            kill(-grupo, SIGCONT);
    });
    ParaCadaRanura([](int, stRanura& r) {
        if (r.estado.load() == kRecordada)
            TerminarSinMemoria(r.sesion.load(), r.marca, std::min(r.largo.load(), kLargoMarca));
    });
}

// Only async-signal-safe calls: those above, shutdown, sigaction, sigprocmask, raise.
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

// Takes the signal unless the program ignores it or handles it itself; true when the handler
// has it.
bool Tomar(int senal)
{
    struct sigaction antes{};
    if (sigaction(senal, nullptr, &antes) != 0 || (antes.sa_flags & SA_SIGINFO))
        return false;
    if (antes.sa_handler == AlTerminar)
        return true;
    if (antes.sa_handler != SIG_DFL)
        return false;
    struct sigaction accion{};
    accion.sa_handler = AlTerminar;
    accion.sa_flags = SA_ONSTACK;
    sigemptyset(&accion.sa_mask);
    return sigaction(senal, &accion, nullptr) == 0;
}

void TomarSenales()
{
    // A copy of the program made by fork() starts with the program's runs: they are not its.
    if (duenio.load() != getpid()) {
        ParaCadaRanura([](int, stRanura& r) {
            r.estado.store(kLibre);
            r.sesion.store(0);
            r.enlace.store(-1);
            r.custodios.store(0);
        });
        terminando.store(false);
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
    sigemptyset(&tomadas);
    for (const int senal : kSenalesTomadas)
        if (Tomar(senal))
            sigaddset(&tomadas, senal);
    for (int senal = SIGRTMIN; senal <= SIGRTMAX; ++senal)
        if (Tomar(senal))
            sigaddset(&tomadas, senal);
}

// A place for a run, its mark written; a block of places is added when every place is taken.
int Reservar(const std::string& marca)
{
    int base = 0;
    for (stBloque* b = &primerBloque;; base += kRanurasPorBloque) {
        for (int k = 0; k < kRanurasPorBloque; ++k) {
            stRanura& r = b->ranuras[k];
            int libre = kLibre;
            if (!r.estado.compare_exchange_strong(libre, kReservada))
                continue;
            // A mark too long for its place matches nothing rather than a part of it.
            const std::size_t largo = marca.size() <= kLargoMarca ? marca.size() : 0;
            std::memcpy(r.marca, marca.data(), largo);
            r.largo.store(largo);
            r.sesion.store(0);
            r.enlace.store(-1);
            r.custodios.store(0);
            return base + k;
        }
        stBloque* siguiente = b->siguiente.load();
        if (!siguiente) {
            auto* nuevo = new stBloque;
            if (b->siguiente.compare_exchange_strong(siguiente, nuevo))
                siguiente = nuevo;
            else
                delete nuevo;
        }
        b = siguiente;
    }
}

guardian::stAviso AvisoDe(int i)
{
    guardian::stAviso aviso{};
    aviso.ranura = i;
    const stRanura& r = Ranura(i);
    if (r.estado.load() != kLibre) {
        aviso.sesion = r.sesion.load();
        aviso.custodios = r.custodios.load();
        aviso.largo = std::uint32_t(r.largo.load());
        std::memcpy(aviso.marca, r.marca, aviso.largo);
    }
    return aviso;
}

// Starts a guardian and tells it of every place taken; why it cannot keep the runs ("" when it
// can).
std::string AvisarTodas()
{
    if (std::string error = guardian::Arrancar(programaGuardian); !error.empty())
        return error;
    std::string error;
    ParaCadaRanura([&error](int k, stRanura& r) {
        if (error.empty() && r.estado.load() != kLibre && !guardian::Avisar(AvisoDe(k)))
            error = "it ended as soon as it started";
    });
    return error;
}

// Tells the guardian what a place now holds. Unless only a place is given back, a guardian is
// started when none runs (the first run, or one killed or stopped by hand) and told of every
// place. Gives why the guardian cannot keep the runs ("" when it can).
std::string AvisarGuardian(int i)
{
    if (programaGuardian.empty() || guardian::Avisar(AvisoDe(i)))
        return {};
    if (Ranura(i).estado.load() == kLibre)
        return {};
    return AvisarTodas();
}

} // namespace

// A run ended from a signal handler or at exit: looked for until kMiradasVacias looks in a row
// find none of its processes alive (a process signalled takes a moment to end). Only the
// async-signal-safe calls above, and no memory taken; the handler gives no trasPasada.
void TerminarSinMemoria(pid_t sesion, const char* marca, std::size_t largo, stTrasPasada trasPasada)
{
    stBusqueda b;
    Buscar(b, sesion, marca, largo);
    for (stMiradas miradas;; trasPasada()) {
        int vivos = 0;
        const bool listados = Recorrer(b, [&vivos](pid_t pid) { vivos += Matar(pid); });
        if (b.sesion > 0)
            kill(-b.sesion, SIGKILL);
        // Processes that could not be listed cannot be looked for again either.
        if (!listados || miradas.Mirada(vivos > 0))
            return;
    }
}

void AsignarGuardian(const std::string& programa)
{
    programaGuardian = programa;
    if (programa.empty())
        guardian::Soltar();
}

void AsignarCustodio(const std::string& programa) { programaCustodio = programa; }

const std::string& ProgramaCustodio() { return programaCustodio; }

std::string RelevarGuardian()
{
    if (programaGuardian.empty() || !guardian::Perdido())
        return {};
    bool alguna = false;
    ParaCadaRanura([&alguna](int, stRanura& r) { alguna = alguna || r.estado.load() != kLibre; });
    return alguna ? AvisarTodas() : std::string();
}

void AnunciarFin() { terminando.store(true); }

bool Terminando() { return terminando.load(); }

pid_t PidGuardian() { return guardian::Pid(); }

int ManejadoresEnEspera() { return enEspera.load(); }

TArranque::TArranque(const std::string& marca)
{
    TomarSenales();
    // Claimed before the signals are held back: a handler on this thread meanwhile does not
    // wait for itself.
    anterior_ = arrancando.exchange(pid_t(syscall(SYS_gettid)));
    pthread_sigmask(SIG_BLOCK, &tomadas, &mascara_);
    ranura_ = Reservar(marca);
    if (ranura_ >= 0)
        errorGuardian_ = AvisarGuardian(ranura_);
}

TArranque::~TArranque()
{
    if (ranura_ >= 0 && !recordado_) {
        Ranura(ranura_).estado.store(kLibre);
        AvisarGuardian(ranura_);
    }
    // A start under way around this one (a box shown during it runs the event loop) is still
    // under way.
    arrancando.store(anterior_);
    pthread_sigmask(SIG_SETMASK, &mascara_, nullptr);
}

void TArranque::Custodios(pid_t grupo)
{
    if (grupo <= 1 || ranura_ < 0 || recordado_)
        return;
    Ranura(ranura_).custodios.store(grupo);
    if (std::string error = AvisarGuardian(ranura_); errorGuardian_.empty())
        errorGuardian_ = std::move(error);
}

void TArranque::Recordar(pid_t sesion, int enlace)
{
    if (sesion <= 0 || ranura_ < 0 || recordado_)
        return;
    stRanura& r = Ranura(ranura_);
    r.sesion.store(sesion);
    r.enlace.store(enlace);
    r.estado.store(kRecordada);
    recordado_ = true;
    if (std::string error = AvisarGuardian(ranura_); errorGuardian_.empty())
        errorGuardian_ = std::move(error);
}

void Recordar(pid_t sesion, const std::string& marca)
{
    static_assert(std::atomic<pid_t>::is_always_lock_free && std::atomic<int>::is_always_lock_free &&
                  std::atomic<std::size_t>::is_always_lock_free);
    if (sesion <= 0)
        return;
    TomarSenales();
    const int i = Reservar(marca);
    Ranura(i).sesion.store(sesion);
    Ranura(i).estado.store(kRecordada);
    AvisarGuardian(i);
}

void Olvidar(pid_t sesion)
{
    if (sesion <= 0)
        return;
    int hallada = -1;
    ParaCadaRanura([&](int i, stRanura& r) {
        if (hallada < 0 && r.estado.load() == kRecordada && r.sesion.load() == sesion)
            hallada = i;
    });
    if (hallada < 0)
        return;
    // Forgotten before its link is closed: the handler never shuts a descriptor that names
    // something else by then.
    Ranura(hallada).enlace.store(-1);
    Ranura(hallada).custodios.store(0);
    Ranura(hallada).estado.store(kLibre);
    AvisarGuardian(hallada);
}

namespace {

// What an ending keeps from pass to pass: the processes it signalled, the groups its look found,
// and its looks (stMiradas).
struct stCuenta : stMiradas {
    std::unordered_set<pid_t> terminados;
    std::vector<pid_t> grupos;
    bool hecha = false;
    bool Mirada(bool vivos)
    {
        hecha = stMiradas::Mirada(vivos);
        return hecha;
    }
};

} // namespace

struct TTerminacionSesion::stEstado : stCuenta {
    std::string marca;
    pid_t sesion = 0;
    stBusqueda b;
};

TTerminacionSesion::TTerminacionSesion(pid_t sesion, const std::string& marca) : e_(std::make_unique<stEstado>())
{
    e_->marca = marca;
    e_->sesion = sesion;
    e_->hecha = sesion <= 0 && marca.empty();
    Buscar(e_->b, sesion, e_->marca.data(), e_->marca.size());
}

TTerminacionSesion::~TTerminacionSesion() = default;

bool TTerminacionSesion::Pasada()
{
    if (e_->hecha)
        return true;
    stBusqueda& b = e_->b;
    bool vivos = false;
    const bool listados = Recorrer(b, [this, &vivos](pid_t pid) {
        if (MatarHallado(pid, e_->sesion, e_->grupos)) {
            vivos = true;
            if (pid != e_->sesion)
                e_->terminados.insert(pid);
        }
    });
    MatarGrupos(e_->grupos);
    // The leader's group, whose processes a process starting new ones cannot escape.
    if (b.sesion > 0)
        kill(-b.sesion, SIGKILL);
    // Processes that could not be listed cannot be looked for again either.
    e_->hecha = e_->Mirada(vivos) || !listados;
    return e_->hecha;
}

std::size_t TTerminacionSesion::Terminados() const { return e_->terminados.size(); }

std::vector<pid_t> TTerminacionSesion::Vivos()
{
    // A look of its own, which keeps the sessions it finds apart from the ending's.
    stBusqueda b;
    Buscar(b, e_->sesion, e_->marca.data(), e_->marca.size());
    std::vector<pid_t> vivos;
    if (e_->sesion > 0 || !e_->marca.empty())
        Recorrer(b, [&vivos](pid_t pid) { vivos.push_back(pid); });
    return vivos;
}

namespace {

// Many runs looked for at once (the guardian's end of a killed program's runs): their sessions,
// their marks, and the sessions that processes carrying a mark lead.
struct stBusquedaVarias {
    std::unordered_set<pid_t> sesiones, lideradas;
    std::unordered_set<std::string> marcas;
    std::size_t largoMaximo = 0;
};

// True when an entry of the environment the process was started with is one of the marks.
bool TieneAlgunaMarca(pid_t pid, const stBusquedaVarias& b)
{
    char ruta[48];
    descendencia::RutaProceso(pid, "environ", ruta);
    const int f = open(ruta, O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    std::string entorno;
    char bloque[4096];
    for (ssize_t n; (n = read(f, bloque, sizeof bloque)) != 0;) {
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            break;
        entorno.append(bloque, std::size_t(n));
    }
    close(f);
    bool hallada = false;
    for (std::size_t desde = 0; desde < entorno.size() && !hallada;) {
        std::size_t hasta = entorno.find('\0', desde);
        if (hasta == std::string::npos)
            hasta = entorno.size();
        const std::size_t largo = hasta - desde;
        hallada = largo > 0 && largo <= b.largoMaximo && b.marcas.count(entorno.substr(desde, largo)) > 0;
        desde = hasta + 1;
    }
    return hallada;
}

} // namespace

struct TTerminacionEjecuciones::stEstado : stCuenta {
    stBusquedaVarias b;
};

TTerminacionEjecuciones::TTerminacionEjecuciones(const std::vector<stRed>& ejecuciones)
    : e_(std::make_unique<stEstado>())
{
    const pid_t propia = getsid(0);
    stBusquedaVarias& b = e_->b;
    for (const stRed& e : ejecuciones) {
        // The program's own session is never a run's.
        if (e.sesion > 0 && e.sesion != propia)
            b.sesiones.insert(e.sesion);
        if (!e.marca.empty() && e.marca.size() <= kLargoMarca) {
            b.marcas.insert(e.marca);
            b.largoMaximo = std::max(b.largoMaximo, e.marca.size());
        }
    }
    e_->hecha = b.sesiones.empty() && b.marcas.empty();
}

TTerminacionEjecuciones::~TTerminacionEjecuciones() = default;

bool TTerminacionEjecuciones::Pasada()
{
    if (e_->hecha)
        return true;
    const pid_t yo = getpid();
    const pid_t propia = getsid(0);
    stBusquedaVarias& b = e_->b;
    // One look over the processes for every run.
    bool vivos = false;
    DIR* d = opendir("/proc");
    if (!d) {
        e_->hecha = true;
        return true;
    }
    while (const dirent* entrada = readdir(d)) {
        const pid_t pid = Numero(entrada->d_name);
        const pid_t sesion = pid > 0 && pid != yo ? getsid(pid) : 0;
        if (sesion <= 0 || sesion == propia)
            continue;
        bool suyo = b.sesiones.count(sesion) > 0 || b.lideradas.count(sesion) > 0;
        if (!suyo && !b.marcas.empty() && TieneAlgunaMarca(pid, b)) {
            suyo = true;
            if (sesion == pid)
                b.lideradas.insert(sesion);
        }
        if (suyo && !Acabado(pid) && MatarHallado(pid, b.sesiones.count(pid) > 0 ? pid : 0, e_->grupos)) {
            vivos = true;
            if (b.sesiones.count(pid) == 0)
                e_->terminados.insert(pid);
        }
    }
    closedir(d);
    MatarGrupos(e_->grupos);
    for (const pid_t sesion : b.sesiones)
        kill(-sesion, SIGKILL);
    return e_->Mirada(vivos);
}

std::size_t TTerminacionEjecuciones::Terminados() const { return e_->terminados.size(); }

std::size_t TerminarEjecuciones(const std::vector<stRed>& ejecuciones, stTrasPasada trasPasada)
{
    TTerminacionEjecuciones terminacion(ejecuciones);
    while (!terminacion.Pasada())
        trasPasada();
    return terminacion.Terminados();
}

std::size_t TerminarSesion(pid_t sesion, const std::string& marca, stTrasPasada trasPasada)
{
    TTerminacionSesion terminacion(sesion, marca);
    while (!terminacion.Pasada())
        trasPasada();
    return terminacion.Terminados();
}

} // namespace gruposejecucion
