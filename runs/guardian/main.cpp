// The guardian of the runs (see runs/Guardian.h). Started by the program with its end of a
// message socket as its standard input, it keeps what the program tells it of its runs, each
// record a run's place, session and mark, until the program's end closes the socket; then it
// ends every run it still holds and ends itself.
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "runs/GruposEjecucion.h"
#include "runs/Guardian.h"

namespace {

struct stEjecucion {
    bool usada = false;
    pid_t sesion = 0;
    std::string marca;
};

stEjecucion ejecuciones[gruposejecucion::kMaxSesiones];

// Holds nothing of the program's: no other descriptor (a pipe the program's reader waits on
// would stay open), no folder (one that could not be unmounted), no terminal.
void Apartarse()
{
    if (syscall(SYS_close_range, 3U, ~0U, 0U) != 0)
        for (int f = 3; f < 1024; ++f)
            close(f);
    if (chdir("/") != 0) {
        // Nothing else to do: the folder it was started in stays held.
    }
    setsid();
    for (const int senal : {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        std::signal(senal, SIG_IGN);
}

void Tomar(const guardian::stAviso& aviso)
{
    if (aviso.ranura < 0 || aviso.ranura >= gruposejecucion::kMaxSesiones || aviso.largo > guardian::kLargoMarca)
        return;
    stEjecucion& e = ejecuciones[aviso.ranura];
    e.usada = aviso.sesion > 0 || aviso.largo > 0;
    e.sesion = aviso.sesion > 0 ? aviso.sesion : 0;
    e.marca.assign(aviso.marca, aviso.largo);
}

} // namespace

int main()
{
    Apartarse();
    for (;;) {
        guardian::stAviso aviso{};
        const ssize_t n = recv(0, &aviso, sizeof aviso, 0);
        if (n < 0 && errno == EINTR)
            continue;
        // The program is gone (the socket's other end is closed), or its end failed.
        if (n <= 0)
            break;
        if (n == ssize_t(sizeof aviso))
            Tomar(aviso);
    }
    for (const stEjecucion& e : ejecuciones)
        if (e.usada)
            gruposejecucion::TerminarSesion(e.sesion, e.marca);
    return 0;
}
