// The runs' second net (their sessions and marks), used where no holder can end a run: one look
// at the processes that finds none of a run's processes alive does not end it, since a process
// may be born after a look passed its place (a hopper forks, and its child makes a session of its
// own, between two looks); five looks in a row must find none. Here the look that misses it is
// made certain: a hopper stays in the test program's own session, which no look takes for a
// run's, until the test lets it hop, after the fourth look in a row that found nothing; and a
// second one hops after the four looks in a row that follow the one that found the first, so
// that the looks must be counted in a row, not in all. Every way the program ends runs by the
// second net is seen so: its ending stepped a pass at a time (as the window's thread steps it),
// and the loops run to the end in one call by the program, by the guardian once the program is
// gone, and by the signal handler.
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <poll.h>
#include <string>
#include <sys/prctl.h>
#include <unistd.h>
#include <utility>
#include <vector>

#include "ProcesoAparte.h"
#include "ProcesosPrueba.h"
#include "runs/GruposEjecucion.h"

namespace {

using testsupport::Bifurcar;

// Looks in a row that find nothing alive before a hopper hops: one less than the five the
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
bool Acabados(const std::vector<pid_t>& pids) { return testsupport::AcabanEn(pids, kEsperaMs); }

// What the test does after each pass of the ending that did not end it. After the first, which
// kills what the runs still run, it waits for their end (so that no look finds them dying). Then
// each hopper in turn hops once kMiradasAntes looks in a row found nothing alive; the look after
// it finds the hopper's child and kills it, and the test waits for the child's end before the
// next hopper's looks begin.
class TCaza {
public:
    TCaza(std::vector<pid_t> visibles, std::vector<TSaltador*> saltadores)
        : visibles_(std::move(visibles)), saltadores_(std::move(saltadores))
    {
    }

    void TrasPasada()
    {
        ++pasadas_;
        constexpr int kPeriodo = kMiradasAntes + 1;
        const int hechos = int(hijos_.size());
        if (pasadas_ == 1) {
            EXPECT_TRUE(Acabados(visibles_)) << "the first look did not end the runs' processes";
        } else if (pasadas_ % kPeriodo == 0 && pasadas_ / kPeriodo == hechos + 1 && hechos < int(saltadores_.size())) {
            Saltar();
        } else if (pasadas_ % kPeriodo == 1 && pasadas_ / kPeriodo == hechos && hijos_.back() > 0) {
            EXPECT_TRUE(Acabados({hijos_.back()}))
                << "the look after hopper " << hechos << " hopped did not end its child";
        }
    }

    // For an ending run to its end in one call.
    gruposejecucion::stTrasPasada Paso()
    {
        return {[](void* caza) { static_cast<TCaza*>(caza)->TrasPasada(); }, this};
    }

    // The ending is over: a hopper that has not hopped yet hops now, and no hopper's child may
    // outlive the ending.
    void Final()
    {
        while (hijos_.size() < saltadores_.size())
            Saltar();
        for (std::size_t i = 0; i < hijos_.size(); ++i) {
            if (hijos_[i] <= 0)
                continue;
            const bool acabado = Acabados({hijos_[i]});
            if (!acabado)
                kill(hijos_[i], SIGKILL);
            EXPECT_TRUE(acabado) << "hopper " << i + 1 << "'s child, in a session of its own after " << kMiradasAntes
                                 << " looks in a row found nothing, outlived the ending (over after " << pasadas_ + 1
                                 << " passes)";
        }
        for (TSaltador* saltador : saltadores_)
            EXPECT_TRUE(Acabados({saltador->Pid()}));
    }

private:
    void Saltar()
    {
        const pid_t hijo = saltadores_[hijos_.size()]->Saltar();
        EXPECT_GT(hijo, 0) << "hopper " << hijos_.size() + 1 << " did not hop";
        hijos_.push_back(hijo);
    }

    int pasadas_ = 0;
    std::vector<pid_t> visibles_;
    std::vector<TSaltador*> saltadores_;
    std::vector<pid_t> hijos_;
};

// How the ending is run: its classes stepped a pass at a time, as the window's thread steps a
// run's; the loops that run it to its end in one call (the program's for one run, the guardian's
// for a program's runs once the program is gone, the signal handler's and exit()'s for each run
// they remember).
enum class TModo { SesionPorPasadas, SesionDeUnaVez, SinMemoria, EjecucionesPorPasadas, EjecucionesDeUnaVez };

struct stModo {
    const char* nombre;
    TModo modo;
    // Of many runs at once: eight runs, the hoppers carrying two of their marks.
    bool varias;
};

constexpr stModo kModos[] = {
    {"OneRunStepped", TModo::SesionPorPasadas, false},
    {"OneRunsLoop", TModo::SesionDeUnaVez, false},
    {"SignalHandlersLoop", TModo::SinMemoria, false},
    {"ManyRunsStepped", TModo::EjecucionesPorPasadas, true},
    {"GuardiansLoop", TModo::EjecucionesDeUnaVez, true},
};

void PrintTo(const stModo& modo, std::ostream* os) { *os << modo.nombre; }

class SegundaRed : public ::testing::TestWithParam<stModo> {};

// Steps an ending until it is over (within far more passes than it may make).
template <class TTerminacion>
void PorPasadas(TTerminacion& terminacion, TCaza& caza)
{
    bool hecha = false;
    for (int i = 0; i < 2000 && !(hecha = terminacion.Pasada()); ++i)
        caza.TrasPasada();
    EXPECT_TRUE(hecha);
}

} // namespace

// Runs whose holders are lost: their sessions' leaders are ended at the first look; two hoppers,
// each born after four looks in a row found nothing, the second after the look that found the
// first, are ended all the same.
TEST_P(SegundaRed, EndingCatchesHoppersEachBornAfterFourEmptyLooksInARow)
{
    const stModo modo = GetParam();
    const int ejecuciones = modo.varias ? 8 : 1;
    std::vector<gruposejecucion::stRed> redes;
    std::vector<pid_t> lideres;
    for (int i = 0; i < ejecuciones; ++i) {
        redes.push_back({Shell("exec sleep 600", Marca(i), true), Marca(i)});
        ASSERT_GT(redes.back().sesion, 0);
        lideres.push_back(redes.back().sesion);
    }
    TSaltador primero(Marca(ejecuciones / 2)), segundo(Marca((ejecuciones / 2 + 1) % ejecuciones));
    ASSERT_GT(primero.Pid(), 0);
    ASSERT_GT(segundo.Pid(), 0);
    TCaza caza(lideres, {&primero, &segundo});
    const gruposejecucion::stRed& red = redes.front();
    // How many processes the ending says it signalled besides the leaders: the two hoppers'
    // children (the signal handler's ending keeps no count).
    std::optional<std::size_t> terminados;
    switch (modo.modo) {
    case TModo::SesionPorPasadas: {
        gruposejecucion::TTerminacionSesion terminacion(red.sesion, red.marca);
        PorPasadas(terminacion, caza);
        terminados = terminacion.Terminados();
        break;
    }
    case TModo::SesionDeUnaVez:
        terminados = gruposejecucion::TerminarSesion(red.sesion, red.marca, caza.Paso());
        break;
    case TModo::SinMemoria:
        gruposejecucion::TerminarSinMemoria(red.sesion, red.marca.data(), red.marca.size(), caza.Paso());
        break;
    case TModo::EjecucionesPorPasadas: {
        gruposejecucion::TTerminacionEjecuciones terminacion(redes);
        PorPasadas(terminacion, caza);
        terminados = terminacion.Terminados();
        break;
    }
    case TModo::EjecucionesDeUnaVez:
        terminados = gruposejecucion::TerminarEjecuciones(redes, caza.Paso());
        break;
    }
    caza.Final();
    if (terminados) {
        EXPECT_EQ(*terminados, 2u) << "the hoppers' children were not counted";
    }
}

INSTANTIATE_TEST_SUITE_P(Modos, SegundaRed, ::testing::ValuesIn(kModos),
                         [](const ::testing::TestParamInfo<stModo>& info) { return std::string(info.param.nombre); });
