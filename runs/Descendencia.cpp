#include "runs/Descendencia.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace descendencia {

namespace {

struct stEntrada {
    pid_t pid;
    pid_t padre;
    unsigned long long inicio;
    bool vivo;
};

std::vector<stEntrada> Procesos()
{
    std::vector<stEntrada> procesos;
    DIR* d = opendir("/proc");
    while (dirent* e = d ? readdir(d) : nullptr) {
        char* fin = nullptr;
        const long pid = std::strtol(e->d_name, &fin, 10);
        stLineaEstado estado;
        if (pid > 0 && *fin == '\0' && LeerEstado(pid_t(pid), estado))
            procesos.push_back({pid_t(pid), estado.padre, estado.inicio, Vivo(estado)});
    }
    if (d)
        closedir(d);
    return procesos;
}

// SIGKILL to the process seen, unless its id names another process by now. 0, or why not.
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

bool Contiene(const std::vector<stProceso>& lista, const stProceso& p)
{
    return std::find(lista.begin(), lista.end(), p) != lista.end();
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
    std::sort(procesos.begin(), procesos.end(),
              [](const stEntrada& a, const stEntrada& b) { return a.padre < b.padre; });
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

std::size_t Terminar(pid_t raiz, pid_t aparte, const std::function<void(int ms)>& esperar, int esperaMs)
{
    std::vector<stProceso> senalados, intocables;
    std::size_t terminados = 0;
    for (bool nuevos = true; nuevos;) {
        nuevos = false;
        for (const stProceso& p : Vivos(raiz)) {
            if (Contiene(senalados, p) || Contiene(intocables, p))
                continue;
            const int error = Matar(p);
            if (error == 0) {
                senalados.push_back(p);
                terminados += p.pid != aparte;
                nuevos = true;
            } else if (error == EPERM) {
                intocables.push_back(p);
            }
        }
        if (nuevos)
            esperar(0);
    }
    // Signalled, they take a moment to end: none is left alive when this returns (unless one
    // cannot end, as in an uninterruptible wait, for longer than the wait).
    const long long hasta = AhoraMs() + esperaMs;
    while (AhoraMs() < hasta) {
        const std::vector<stProceso> vivos = Vivos(raiz);
        if (std::none_of(vivos.begin(), vivos.end(), [&](const stProceso& p) { return Contiene(senalados, p); }))
            break;
        esperar(10);
    }
    return terminados;
}

} // namespace descendencia
