// The guardian of the runs (see runs/Guardian.h). Started by the program with its end of a
// message socket as its standard input, it keeps what the program tells it of its runs, each
// record a run's place, session and mark, until the program's end closes the socket; then it
// ends every run it still holds and ends itself. Started with custodio::kModo first, it is a
// run's holder instead (runs/ProtocoloCustodio.h).
#include <cerrno>
#include <csignal>
#include <cstring>
#include <map>
#include <string>
#include <ctime>
#include <vector>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "runs/GruposEjecucion.h"
#include "runs/Guardian.h"
#include "runs/ProtocoloCustodio.h"
#include "runs/guardian/Custodiar.h"

namespace {

struct stEjecucion {
    pid_t sesion = 0;
    pid_t custodios = 0;
    std::string marca;
};

// How long the guardian lets the runs' holders go on, once the program is gone, before it ends
// those still there (stopped over and over, they would never end by themselves), and how often.
constexpr int kEsperaCustodiosMs = 10000;
constexpr int kPasoCustodiosMs = 10;

// The runs told, by their place in the program's table (which has no fixed size).
std::map<std::int32_t, stEjecucion> ejecuciones;

// Holds nothing of the program's: no other descriptor (a pipe the program's reader waits on
// would stay open), no folder (one that could not be unmounted), no terminal. Stopped by hand,
// it is let go on again when the program ends, to see that it did.
void Apartarse()
{
    if (syscall(SYS_close_range, 3U, ~0U, 0U) != 0)
        for (int f = 3; f < 1024; ++f)
            close(f);
    if (chdir("/") != 0) {
        // Nothing else to do: the folder it was started in stays held.
    }
    setsid();
    prctl(PR_SET_PDEATHSIG, SIGCONT);
    for (const int senal : {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        std::signal(senal, SIG_IGN);
}

void Tomar(const guardian::stAviso& aviso)
{
    if (aviso.ranura < 0 || aviso.largo > guardian::kLargoMarca)
        return;
    if (aviso.sesion <= 0 && aviso.custodios <= 1 && aviso.largo == 0) {
        ejecuciones.erase(aviso.ranura);
        return;
    }
    stEjecucion& e = ejecuciones[aviso.ranura];
    e.sesion = aviso.sesion > 0 ? aviso.sesion : 0;
    e.custodios = aviso.custodios > 1 ? aviso.custodios : 0;
    e.marca.assign(aviso.marca, aviso.largo);
}

// Lets every holders' group go on that is still there; false once none is.
bool ContinuarCustodios(std::vector<pid_t>& grupos, int senal)
{
    std::vector<pid_t> quedan;
    for (const pid_t grupo : grupos)
        if (kill(-grupo, senal) == 0)
            quedan.push_back(grupo);
    grupos = std::move(quedan);
    return !grupos.empty();
}

// The runs of a program that is gone: their holders are let go on (each ends its run once it
// sees the program gone), and what the runs' sessions and marks find is ended, every run in the
// same looks at the processes. Holders stopped over and over are let go on again until they have
// ended, for a while; then what is left of them is ended.
void TerminarEjecuciones()
{
    std::vector<gruposejecucion::stRed> redes;
    std::vector<pid_t> custodios;
    for (const auto& [ranura, e] : ejecuciones) {
        redes.push_back({e.sesion, e.marca});
        if (e.custodios > 1)
            custodios.push_back(e.custodios);
    }
    ContinuarCustodios(custodios, SIGCONT);
    gruposejecucion::TerminarEjecuciones(redes);
    const timespec paso{0, kPasoCustodiosMs * 1000000L};
    for (int ms = 0; ms < kEsperaCustodiosMs && ContinuarCustodios(custodios, SIGCONT); ms += kPasoCustodiosMs)
        nanosleep(&paso, nullptr);
    ContinuarCustodios(custodios, SIGKILL);
}

int Guardar()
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
    // It has seen the program's end: the signal at its parent's death has done its work (or is
    // of no use any more, the program having let it go) and is cleared. Coming later, it would
    // undo any stop made meanwhile: one by hand, or the stop of a leak checker that looks at the
    // process's memory as it exits (as the test builds do), which would then wait for that stop
    // for good.
    prctl(PR_SET_PDEATHSIG, 0);
    TerminarEjecuciones();
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    // Either ends at once, without the exit handlers: nothing of its own needs them, and a
    // handler that stops the process as it exits (the leak checker of the sanitized test builds
    // stops it to look at its memory) would wait for good should another process let it go on
    // meanwhile, as a holder's other half does whenever it finds it stopped.
    if (argc > 1 && std::strcmp(argv[1], custodio::kModo) == 0)
        _exit(Custodiar(argc, argv));
    _exit(Guardar());
}
