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
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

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
                          const std::function<void(pid_t pid, int estado)>& recogido, std::size_t* quedan)
{
    const pid_t yo = getpid();
    // Every process signalled, as it was seen (an id reaped may be taken by a later process,
    // which counts as another), and those of them not known to be gone yet.
    std::vector<stProceso> senalados, pendientes;
    const auto senalado = [&](const stProceso& p) {
        if (std::find(senalados.begin(), senalados.end(), p) != senalados.end())
            return false;
        senalados.push_back(p);
        pendientes.push_back(p);
        return true;
    };
    // When the processes were last looked at; a look is made again once every process signalled
    // is gone while children are left (born after the look), and at least this often.
    constexpr long long kMiraMs = 100;
    long long ultimaMirada = 0;
    for (bool mirar = true;;) {
        std::size_t hijos = 0, intocables = 0;
        if (mirar) {
            // Every child alive gets the signal the moment it is seen: one that forks meanwhile
            // leaves a child that passes to this process, which the count of children does not
            // miss.
            std::vector<stEntrada> procesos;
            RecorrerProcesos([&](pid_t pid, const stLineaEstado& estado) {
                procesos.push_back({pid, estado.padre, estado.inicio, Vivo(estado)});
                if (estado.padre != yo || !Vivo(estado))
                    return;
                if (kill(pid, SIGKILL) == 0) {
                    ++hijos;
                    senalado({pid, estado.inicio});
                } else if (errno == EPERM) {
                    ++intocables;
                }
            });
            // The rest of the tree at once, so that no process of it waits for its parent's end
            // to be reached (nor lives on by itself meanwhile): those below the children, each
            // still the process seen.
            for (const stProceso& p : Descendientes(procesos, yo))
                if (std::find(senalados.begin(), senalados.end(), p) == senalados.end() && Matar(p) == 0)
                    senalado(p);
            ultimaMirada = AhoraMs();
        }
        bool recogidos = false;
        pid_t p;
        int estado = 0;
        while ((p = waitpid(-1, &estado, WNOHANG)) > 0) {
            recogidos = true;
            recogido(p, estado);
        }
        const bool ninguno = p < 0 && errno == ECHILD;
        // Only children it may not signal are left: they stay (and so may what they start).
        if (ninguno || (mirar && hijos == 0 && !recogidos && intocables > 0)) {
            if (quedan)
                *quedan = ninguno ? 0 : intocables;
            return std::size_t(std::count_if(senalados.begin(), senalados.end(), [&aparte](const stProceso& s) {
                return std::find(aparte.begin(), aparte.end(), s.pid) == aparte.end();
            }));
        }
        pendientes.erase(std::remove_if(pendientes.begin(), pendientes.end(),
                                        [](const stProceso& s) {
                                            stLineaEstado e;
                                            return !LeerEstado(s.pid, e) || e.inicio != s.inicio || !Vivo(e);
                                        }),
                         pendientes.end());
        mirar = pendientes.empty() || AhoraMs() - ultimaMirada >= kMiraMs;
        if (!mirar || !recogidos)
            esperar(10);
    }
}

} // namespace descendencia
