// The runs' second net (their sessions and marks), used where no holder can end a run: one look
// at the processes that finds none of a run's processes alive does not end it, since a process
// may be born after a look passed its place (a hopper forks, and its child makes a session of its
// own, between two looks); five looks in a row must find none. Here the look that misses it is
// made certain: the hopper stays in the test program's own session, which no look takes for a
// run's, until the test lets it hop, after the fourth look in a row that found nothing.
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <vector>

#include "ProcesoAparte.h"
#include "ProcesosPrueba.h"
#include "runs/GruposEjecucion.h"

namespace {

using testsupport::Bifurcar;
using testsupport::ProcesoAcabado;

// Looks in a row that find nothing alive before the hopper hops: one less than the five the
// ending promises, so that an ending that stops sooner misses the hop.
constexpr int kMiradasAntes = 4;
constexpr int kEsperaMs = 10000;

// A run's mark, as its channel variable's entry in the environment.
std::string Marca(int n)
{
    return "QUARIX_PIPE=/tmp/quarix-test-net-" + std::to_string(getpid()) + "-" + std::to_string(n);
}

// Starts /bin/sh -c guion with marca as its whole environment, its descriptors 3 and 4 those
// given (-1: none); ended with the test program. nuevaSesion: it leads a session of its own.
// Returns once the shell runs (its session made, its mark in place), 0 when it did not in time.
pid_t Shell(const std::string& guion, const std::string& marca, bool nuevaSesion, int tres = -1, int cuatro = -1)
{
    int ejecutado[2];
    if (pipe2(ejecutado, O_CLOEXEC) != 0)
        return 0;
    const pid_t prueba = getpid();
    const pid_t hijo = Bifurcar();
    if (hijo == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != prueba)
            _exit(0);
        if (nuevaSesion)
            setsid();
        if ((tres >= 0 && dup2(tres, 3) < 0) || (cuatro >= 0 && dup2(cuatro, 4) < 0))
            _exit(70);
        char* const argumentos[] = {const_cast<char*>("sh"), const_cast<char*>("-c"), const_cast<char*>(guion.c_str()),
                                    nullptr};
        char* const entorno[] = {const_cast<char*>(marca.c_str()), nullptr};
        execve("/bin/sh", argumentos, entorno);
        _exit(127);
    }
    close(ejecutado[1]);
    // The pipe closes when the child runs the shell.
    pollfd p{ejecutado[0], POLLIN, 0};
    char c;
    const bool corre = poll(&p, 1, kEsperaMs) == 1 && read(ejecutado[0], &c, 1) == 0;
    close(ejecutado[0]);
    if (!corre)
        kill(hijo, SIGKILL);
    return corre ? hijo : 0;
}

// A hopper that carries a run's mark and stays in the test program's session until the test
// writes a byte: then it forks a child that makes a session of its own, and exits. The child
// says its id once it leads its session, and stays.
class TSaltador {
public:
    explicit TSaltador(const std::string& marca)
    {
        if (pipe2(paso_, O_CLOEXEC) != 0 || pipe2(aviso_, O_CLOEXEC) != 0)
            return;
        pid_ = Shell("read x <&3; setsid sh -c 'echo $$ >&4; exec 4>&-; read y <&3' & exit 0", marca, false, paso_[0],
                     aviso_[1]);
        close(aviso_[1]);
        aviso_[1] = -1;
    }
    ~TSaltador()
    {
        for (const int f : {paso_[0], paso_[1], aviso_[0], aviso_[1]})
            if (f >= 0)
                close(f);
    }
    pid_t Pid() const { return pid_; }
    // Lets it hop; the child's id once it leads its session (0 when it did not say so in time).
    pid_t Saltar()
    {
        if (write(paso_[1], "x\n", 2) != 2)
            return 0;
        std::string texto;
        for (;;) {
            pollfd p{aviso_[0], POLLIN, 0};
            if (poll(&p, 1, kEsperaMs) <= 0)
                return 0;
            char bloque[32];
            const ssize_t n = read(aviso_[0], bloque, sizeof bloque);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                break;
            texto.append(bloque, std::size_t(n));
        }
        return pid_t(std::atol(texto.c_str()));
    }

private:
    int paso_[2] = {-1, -1}, aviso_[2] = {-1, -1};
    pid_t pid_ = 0;
};

// True once every process has ended (within the limit).
bool Acabados(const std::vector<pid_t>& pids)
{
    for (int ms = 0; ms < kEsperaMs; ms += 5) {
        bool todos = true;
        for (const pid_t pid : pids)
            todos = todos && ProcesoAcabado(pid);
        if (todos)
            return true;
        usleep(5000);
    }
    return false;
}

// The ending's passes: those the first of which kills what the runs still run, then the looks
// that find nothing alive (the test waits for each killed process's end, so that no look finds
// it dying), then the hop, then the passes to the end; the hopper's child must not outlive it.
template <class TTerminacion>
void CazarSaltador(TTerminacion& terminacion, const std::vector<pid_t>& visibles, TSaltador& saltador)
{
    ASSERT_GT(saltador.Pid(), 0);
    bool hecha = terminacion.Pasada();
    ASSERT_TRUE(Acabados(visibles)) << "the first look did not end the runs' processes";
    for (int i = 0; i < kMiradasAntes && !hecha; ++i)
        hecha = terminacion.Pasada();
    const pid_t hijo = saltador.Saltar();
    ASSERT_GT(hijo, 0) << "the hopper did not hop";
    for (int i = 0; i < 2000 && !hecha; ++i)
        hecha = terminacion.Pasada();
    EXPECT_TRUE(hecha);
    const bool acabado = Acabados({hijo});
    if (!acabado)
        kill(hijo, SIGKILL);
    EXPECT_TRUE(acabado) << "the hopper's child, in a session of its own after " << kMiradasAntes
                         << " looks in a row found nothing, outlived the ending";
    EXPECT_TRUE(Acabados({saltador.Pid()}));
}

} // namespace

// One run, its holders lost: its session's leader is ended at the first look; the hopper hops
// after four more looks found nothing, and is ended all the same.
TEST(SegundaRedTest, OneRunsEndingCatchesAHopperBornAfterLooksFoundNothing)
{
    const std::string marca = Marca(0);
    const pid_t lider = Shell("exec sleep 600", marca, true);
    ASSERT_GT(lider, 0);
    TSaltador saltador(marca);
    gruposejecucion::TTerminacionSesion terminacion(lider, marca);
    CazarSaltador(terminacion, {lider}, saltador);
    EXPECT_EQ(terminacion.Terminados(), 1u) << "the hopper's child was not counted";
}

// Many runs ended together, as the guardian ends a program's runs once the program is gone: a
// hopper among eight runs is ended as in a run alone.
TEST(SegundaRedTest, ManyRunsEndingCatchesAHopperAmongThem)
{
    constexpr int kEjecuciones = 8;
    std::vector<gruposejecucion::stRed> redes;
    std::vector<pid_t> lideres;
    for (int i = 0; i < kEjecuciones; ++i) {
        redes.push_back({Shell("exec sleep 600", Marca(i), true), Marca(i)});
        ASSERT_GT(redes.back().sesion, 0);
        lideres.push_back(redes.back().sesion);
    }
    TSaltador saltador(Marca(kEjecuciones / 2));
    gruposejecucion::TTerminacionEjecuciones terminacion(redes);
    CazarSaltador(terminacion, lideres, saltador);
    EXPECT_EQ(terminacion.Terminados(), 1u) << "the hopper's child was not counted";
}
