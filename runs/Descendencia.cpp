#include "runs/Descendencia.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <set>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace descendencia {

namespace {

struct stEntrada {
    pid_t pid;
    pid_t padre;
    unsigned long long inicio;
    bool vivo;
};

// Calls cada(pid, stat line) for every process as /proc lists them (a process created meanwhile
// whose id comes later is listed too).
template <class F>
void RecorrerProcesos(F&& cada)
{
    DIR* d = opendir("/proc");
    while (dirent* e = d ? readdir(d) : nullptr) {
        char* fin = nullptr;
        const long pid = std::strtol(e->d_name, &fin, 10);
        stLineaEstado estado;
        if (pid > 0 && *fin == '\0' && LeerEstado(pid_t(pid), estado))
            cada(pid_t(pid), estado);
    }
    if (d)
        closedir(d);
}

std::vector<stEntrada> Procesos()
{
    std::vector<stEntrada> procesos;
    RecorrerProcesos([&procesos](pid_t pid, const stLineaEstado& e) {
        procesos.push_back({pid, e.padre, e.inicio, Vivo(e)});
    });
    return procesos;
}

// The live descendants of raiz among the processes seen, in no particular order.
std::vector<stProceso> Descendientes(std::vector<stEntrada>& procesos, pid_t raiz)
{
    std::sort(procesos.begin(), procesos.end(), [](const stEntrada& a, const stEntrada& b) { return a.padre < b.padre; });
    std::vector<stProceso> vivos;
    std::vector<pid_t> pendientes = {raiz};
    while (!pendientes.empty()) {
        const pid_t padre = pendientes.back();
        pendientes.pop_back();
        auto hijo = std::lower_bound(procesos.begin(), procesos.end(), padre,
                                     [](const stEntrada& e, pid_t p) { return e.padre < p; });
        for (; hijo != procesos.end() && hijo->padre == padre; ++hijo) {
            // A process that is its own parent's parent cannot be; the look stays finite anyway.
            if (hijo->pid == raiz)
                continue;
            pendientes.push_back(hijo->pid);
            if (hijo->vivo)
                vivos.push_back({hijo->pid, hijo->inicio});
        }
    }
    return vivos;
}

// SIGKILL to a process seen that is not a child, unless its id names another process by now. 0,
// or why not.
int Matar(const stProceso& p)
{
    // A process descriptor pins the process: once it is open and the process is still the one
    // seen, the signal reaches that one whatever happens to its id meanwhile.
    const int fd = int(syscall(SYS_pidfd_open, p.pid, 0));
    if (fd < 0 && errno != ENOSYS)
        return errno;
    stLineaEstado e;
    int error = 0;
    if (!LeerEstado(p.pid, e) || e.inicio != p.inicio)
        error = ESRCH;
    else if ((fd >= 0 ? syscall(SYS_pidfd_send_signal, fd, SIGKILL, nullptr, 0) : kill(p.pid, SIGKILL)) != 0)
        error = errno;
    if (fd >= 0)
        close(fd);
    return error;
}

// The ids of the calling process's children, as each of its threads lists them (an orphan
// passes to any thread of a child subreaper); false when the system gives no such list.
bool ListarHijos(std::vector<pid_t>& hijos)
{
    hijos.clear();
    DIR* tareas = opendir("/proc/self/task");
    if (!tareas)
        return false;
    bool listados = true;
    while (dirent* t = readdir(tareas)) {
        if (t->d_name[0] < '0' || t->d_name[0] > '9')
            continue;
        const std::string ruta = std::string("/proc/self/task/") + t->d_name + "/children";
        const int f = open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
        if (f < 0) {
            listados = false;
            break;
        }
        std::string texto;
        char bloque[4096];
        for (ssize_t n; (n = read(f, bloque, sizeof bloque)) != 0;) {
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                listados = false;
                break;
            }
            texto.append(bloque, std::size_t(n));
        }
        close(f);
        for (const char *c = texto.data(), *fin = c + texto.size(); c < fin;) {
            long long pid = 0;
            const auto [tras, error] = std::from_chars(c, fin, pid);
            if (error == std::errc() && pid > 0 && pid <= INT_MAX)
                hijos.push_back(pid_t(pid));
            c = tras == c ? c + 1 : tras;
        }
    }
    closedir(tareas);
    return listados;
}

long long AhoraMs()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

bool LeerLineaEstado(std::string_view linea, stLineaEstado& e)
{
    // The name may hold blanks and parentheses of its own: it ends at the last one.
    const std::size_t cierre = linea.rfind(')');
    if (cierre == std::string_view::npos || linea.size() < cierre + 3 || linea[cierre + 1] != ' ')
        return false;
    e.estado = linea[cierre + 2];
    // The fields after the state, each a whole number: the parent first, the start nineteenth.
    long long campos[19] = {};
    const char* c = linea.data() + cierre + 3;
    const char* fin = linea.data() + linea.size();
    for (long long& campo : campos) {
        if (c == fin || *c != ' ')
            return false;
        const auto [tras, error] = std::from_chars(c + 1, fin, campo);
        if (error != std::errc())
            return false;
        c = tras;
    }
    if (campos[0] < 0 || campos[0] > INT_MAX || campos[18] < 0)
        return false;
    e.padre = pid_t(campos[0]);
    e.inicio = (unsigned long long)campos[18];
    return true;
}

void RutaProceso(pid_t pid, const char* fichero, char (&ruta)[48])
{
    char cifras[12];
    int n = 0;
    for (long v = pid; v > 0 && n < 11; v /= 10)
        cifras[n++] = char('0' + v % 10);
    int i = 0;
    for (const char* c = "/proc/"; *c; ++c)
        ruta[i++] = *c;
    while (n > 0)
        ruta[i++] = cifras[--n];
    ruta[i++] = '/';
    for (const char* c = fichero; *c && i < int(sizeof ruta) - 1; ++c)
        ruta[i++] = *c;
    ruta[i] = '\0';
}

bool LeerEstado(pid_t pid, stLineaEstado& e)
{
    char ruta[48];
    RutaProceso(pid, "stat", ruta);
    const int f = open(ruta, O_RDONLY | O_CLOEXEC);
    if (f < 0)
        return false;
    char texto[1024];
    const ssize_t leidos = read(f, texto, sizeof texto);
    close(f);
    return leidos > 0 && LeerLineaEstado(std::string_view(texto, std::size_t(leidos)), e);
}

bool Vivo(const stLineaEstado& e) { return e.estado != 'Z' && e.estado != 'X' && e.estado != 'x'; }

std::vector<stProceso> Vivos(pid_t raiz)
{
    std::vector<stEntrada> procesos = Procesos();
    return Descendientes(procesos, raiz);
}

std::size_t TerminarHijos(const std::vector<pid_t>& aparte, const std::function<void(int ms)>& esperar,
                          const std::function<void(pid_t pid, int estado)>& recogido, std::size_t* quedan,
                          const TPaso& paso)
{
    const pid_t yo = getpid();
    // Every process signalled, as it was seen (an id reaped may be taken by a later process,
    // which counts as another). A process that forks and exits over and over leaves thousands.
    std::set<std::pair<pid_t, unsigned long long>> senalados;
    std::size_t apartados = 0;
    const auto senalado = [&](const stProceso& p) {
        if (senalados.insert({p.pid, p.inicio}).second &&
            std::find(aparte.begin(), aparte.end(), p.pid) != aparte.end())
            ++apartados;
    };
    // When the whole tree was last looked at: at the start, then at least this often. In between
    // only the children are looked at, which is cheap: every orphan below passes to this process,
    // so its children are where a process that forks and exits over and over is found.
    constexpr long long kMiraMs = 100;
    long long ultimaMirada = 0;
    bool arbolPedido = false;
    std::vector<pid_t> hijosVistos;
    for (bool primera = true;; primera = false) {
        std::size_t hijos = 0, intocables = 0;
        bool nuevos = false;
        // Every child alive gets the signal the moment it is seen: one that forks meanwhile
        // leaves a child that passes to this process, which the count of children does not miss.
        const auto hijo = [&](pid_t pid, const stLineaEstado& estado) {
            if (estado.padre != yo || !Vivo(estado))
                return;
            if (kill(pid, SIGKILL) == 0) {
                ++hijos;
                const std::size_t antes = senalados.size();
                senalado({pid, estado.inicio});
                nuevos = nuevos || senalados.size() != antes;
            } else if (errno == EPERM) {
                ++intocables;
            }
        };
        const bool listados = ListarHijos(hijosVistos);
        const bool arbol = primera || !listados || (paso ? arbolPedido : AhoraMs() - ultimaMirada >= kMiraMs);
        if (arbol) {
            std::vector<stEntrada> procesos;
            RecorrerProcesos([&](pid_t pid, const stLineaEstado& estado) {
                procesos.push_back({pid, estado.padre, estado.inicio, Vivo(estado)});
                hijo(pid, estado);
            });
            // The rest of the tree at once, so that no process of it waits for its parent's end
            // to be reached (nor lives on by itself meanwhile): those below the children, each
            // still the process seen.
            for (const stProceso& p : Descendientes(procesos, yo))
                if (senalados.count({p.pid, p.inicio}) == 0 && Matar(p) == 0) {
                    senalado(p);
                    nuevos = true;
                }
            ultimaMirada = AhoraMs();
        } else {
            for (const pid_t pid : hijosVistos) {
                stLineaEstado estado;
                if (LeerEstado(pid, estado))
                    hijo(pid, estado);
            }
        }
        if (paso)
            arbolPedido = paso(arbol);
        bool recogidos = false;
        pid_t p;
        int estado = 0;
        while ((p = waitpid(-1, &estado, WNOHANG)) > 0) {
            recogidos = true;
            recogido(p, estado);
        }
        const bool ninguno = p < 0 && errno == ECHILD;
        // Only children it may not signal are left: they stay (and so may what they start).
        if (ninguno || (hijos == 0 && !recogidos && intocables > 0)) {
            if (quedan)
                *quedan = ninguno ? 0 : intocables;
            return senalados.size() - apartados;
        }
        // Nothing new to end and none ended: the next child's end (or the next look) is waited
        // for.
        if (!nuevos && !recogidos)
            esperar(10);
    }
}

} // namespace descendencia
