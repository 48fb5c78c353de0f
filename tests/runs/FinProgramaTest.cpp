// A program that ends with runs going leaves none of their processes, however it ends: what
// ends them is the program itself for a signal it takes and for exit(), and the guardian for a
// kill it cannot take. Each program is a process of its own, ended for good.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "runs/GruposEjecucion.h"

using testsupport::Compartido;
using testsupport::EjecucionesFixture;
using testsupport::EnProcesoAparte;
using testsupport::kDescendencias;

namespace {

// How the program ends: by a signal (0: by exit()), with or without the guardian; whether the
// end comes in the middle of a start (its solver and descendants run, its run is not yet
// remembered); and whether another thread, which does not hold the signal back, is there to
// take it then.
struct stFinPrograma {
    const char* nombre;
    int senal;
    bool guardian;
    bool enArranque;
    bool otroHilo;
};

// Signals 32 and 33, which the C library keeps for itself: no handler may take them.
const stFinPrograma kFines[] = {
    {"Terminated", SIGTERM, false, false, false},
    {"Exited", 0, false, false, false},
    {"Killed", SIGKILL, true, false, false},
    {"Signal32", 32, true, false, false},
    {"Signal33", 33, true, false, false},
    {"TerminatedWhileStarting", SIGTERM, false, true, false},
    {"TerminatedWhileStartingOnAnotherThread", SIGTERM, false, true, true},
    {"KilledWhileStarting", SIGKILL, true, true, false},
};

class FinPrograma : public EjecucionesFixture, public ::testing::WithParamInterface<stFinPrograma> {
protected:
    // Whether a process ignores every one of the terminal's signals, as /proc says.
    static bool IgnoraLasDelTerminal(pid_t proceso)
    {
        const std::string estado = Leer("/proc/" + std::to_string(proceso) + "/status");
        const std::size_t en = estado.find("SigIgn:");
        const unsigned long long ignoradas = en == std::string::npos ? 0 : std::stoull(estado.substr(en + 7), nullptr, 16);
        for (const int senal : {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU})
            if (!((ignoradas >> (senal - 1)) & 1))
                return false;
        return true;
    }
};

// How many processes a run of each kind of descendants leaves, with its two descendants.
std::size_t ProcesosDeLasEjecuciones()
{
    std::size_t procesos = 0;
    for (const auto& d : kDescendencias)
        procesos += 1 + 2 * std::size_t(d.procesos);
    return procesos;
}

} // namespace

// One run of each kind of descendants is going when the program ends (the guardian, killed by
// hand after the first run, is started again with the next and told of every run); in the
// worst order, on purpose, a last run is being started then: its solver has started its
// descendants (in a session and in a group of their own) and its run is not remembered yet. A
// signal the program takes waits until it is (held back on the thread that starts the run;
// taken by another thread, whose handler waits for the start), and then ends that run with the
// others; a kill, or a signal the C library keeps, leaves every run to the guardian, which knew
// the last one's mark before it started. The guardian leads a session of its own and ignores
// the terminal's signals; once the runs are ended it ends itself. No process of any run is
// left.
TEST_P(FinPrograma, LeavesNoProcessOfItsRuns)
{
    const stFinPrograma fin = GetParam();
    const std::string registro = Compartido(dir, "pids");
    EnProcesoAparte(
        dir,
        [&] {
            if (!fin.guardian)
                gruposejecucion::AsignarGuardian("");
            std::vector<std::string> pids;
            const auto anotar = [&](const std::vector<pid_t>& estos) {
                for (const pid_t pid : estos)
                    pids.push_back(std::to_string(pid));
                std::string texto;
                for (const std::string& p : pids)
                    texto += p + "\n";
                Escribir(registro, texto);
            };
            for (const auto& [tipo, procesos] : kDescendencias) {
                const std::string caso = Caso(std::string(tipo) + ".VETRA", {"spawn " + std::string(tipo) + " 2", "hang"});
                ventana->AddEjecucion(exe, caso, "");
                TGestorCalculo* g = Fila(ventana->Filas() - 1);
                g->Lanzar();
                std::vector<pid_t> suyos;
                ASSERT_TRUE(
                    Esperar([&] { return (suyos = Pids(caso + ".pids")).size() == std::size_t(2 * procesos); }))
                    << tipo;
                suyos.push_back(pid_t(g->PidHijo()));
                anotar(suyos);
                if (const pid_t primero = gruposejecucion::PidGuardian(); fin.guardian && ventana->Filas() == 1) {
                    ASSERT_GT(primero, 0);
                    kill(primero, SIGKILL);
                    ASSERT_TRUE(Esperar([&] { return Acabado(primero); }));
                }
            }
            // A check that fails from here on ends the process before its end comes (ASSERT).
            const pid_t guardian = gruposejecucion::PidGuardian();
            if (!fin.guardian) {
                ASSERT_EQ(guardian, 0);
            } else {
                ASSERT_GT(guardian, 0);
                anotar({guardian});
                pid_t sesion = 0;
                ASSERT_NE(Estado(guardian, nullptr, &sesion), '\0');
                ASSERT_EQ(sesion, guardian) << "the guardian leads a session of its own";
                ASSERT_TRUE(Esperar([&] { return IgnoraLasDelTerminal(guardian); }))
                    << Leer("/proc/" + std::to_string(guardian) + "/status");
            }
            if (!fin.enArranque)
                return;
            if (fin.otroHilo)
                std::thread([] {
                    for (;;)
                        pause();
                }).detach();
            const std::string ultimo = Caso("last.VETRA", {"spawn session 2", "spawn group 2", "hang"});
            TGestorCalculo::AntesDeRecordar = [&](pid_t sesion) {
                // The solver's descendants are all there before the end comes.
                if (!Retener([&] { return Pids(ultimo + ".pids").size() == 4; })) {
                    std::fprintf(stderr, "the last run's descendants did not start\n");
                    std::exit(1);
                }
                std::vector<pid_t> suyos = Pids(ultimo + ".pids");
                suyos.push_back(sesion);
                anotar(suyos);
                dir.remove();
                kill(getpid(), fin.senal);
                // Taken by the other thread while the start goes on: its handler waits for the
                // start to end before it ends the runs.
                if (fin.otroHilo)
                    Retener([] { return gruposejecucion::ManejadoresEnEspera() > 0; });
            };
            ventana->AddEjecucion(exe, ultimo, "");
            Fila(ventana->Filas() - 1)->Lanzar();
            // A handler on another thread may still be ending the runs: the end is waited for.
            Retener([] { return false; });
            ADD_FAILURE() << "the program lived on";
        },
        fin.senal != 0 ? std::function<bool(int)>(::testing::KilledBySignal(fin.senal))
                       : std::function<bool(int)>(::testing::ExitedWithCode(0)),
        [&] {
            if (fin.senal != 0) {
                kill(getpid(), fin.senal);
                Retener([] { return false; });
            }
        });
    const std::vector<pid_t> pids = Pids(registro);
    const std::size_t esperados = ProcesosDeLasEjecuciones() + (fin.guardian ? 1 : 0) + (fin.enArranque ? 5 : 0);
    ASSERT_EQ(pids.size(), esperados) << Leer(registro);
    EXPECT_TRUE(NingunoQueda(pids)) << "processes of the runs (or the guardian) were left running";
}

INSTANTIATE_TEST_SUITE_P(Fines, FinPrograma, ::testing::ValuesIn(kFines),
                         [](const ::testing::TestParamInfo<stFinPrograma>& info) { return info.param.nombre; });

// A run whose guardian cannot be started runs all the same, and its console says that it would
// outlive the program if the program were killed, and why.
TEST_F(EjecucionesFixture, RunWithoutItsGuardianSaysSo)
{
    EnProcesoAparte(dir, [&] {
        gruposejecucion::AsignarGuardian(dir.filePath("nowhere/QuarixGuardian").toStdString());
        ventana->AddEjecucion(exe, Caso("g.VETRA", {"connect", "progress 100", "exit 0"}), "");
        TGestorCalculo* g = Fila(0);
        g->Lanzar();
        ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
        EXPECT_EQ(gruposejecucion::PidGuardian(), 0);
        EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeGuardian) + std::strerror(ENOENT) + "\n"),
                  std::string::npos)
            << Consola(g);
    });
}
