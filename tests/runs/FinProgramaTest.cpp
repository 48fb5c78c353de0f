// A program that ends with runs going leaves none of their processes, however it ends: each
// run's holder ends its descendants once the program is gone; behind it, the program itself ends
// what the run's session and mark find for a signal it takes and for exit(), and the guardian
// for a kill it cannot take. Each program is a process of its own, ended for good, which shares
// nothing with the tests before it.
#include <cerrno>
#include <poll.h>
#include <fcntl.h>
#include <spawn.h>
#include <cstdio>
#include <cstring>
#include <csignal>
#include <string>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "runs/GruposEjecucion.h"
#include "runs/Guardian.h"

using testsupport::Compartido;
using testsupport::EjecucionesFixture;
using testsupport::EnProcesoAparte;
using testsupport::kDescendencias;
using testsupport::kFormas;

namespace {

// How the program ends: by a signal (0: by exit()), with or without the guardian; whether the
// end comes in the middle of a start (its solver and descendants run, its run is not yet
// remembered); whether another thread, which does not hold the signal back, is there to take it
// then; whether each run has its holder (its descendants then take the shapes only their
// descent ties to the run; without holders, the second net is what is seen); and whether the
// holders were stopped by hand before the end.
struct stFinPrograma {
    const char* nombre;
    int senal;
    bool guardian;
    bool enArranque;
    bool otroHilo;
    bool custodios;
    bool custodiosDetenidos;
};

// Signal 32, which the C library keeps for itself: no handler may take it.
const stFinPrograma kFines[] = {
    {"Terminated", SIGTERM, false, false, false, false, false},
    {"Exited", 0, false, false, false, false, false},
    {"Killed", SIGKILL, true, false, false, false, false},
    {"Signal32", 32, true, false, false, false, false},
    {"TerminatedWhileStarting", SIGTERM, false, true, false, false, false},
    {"TerminatedWhileStartingOnAnotherThread", SIGTERM, false, true, true, false, false},
    {"KilledWhileStarting", SIGKILL, true, true, false, false, false},
    {"HeldExited", 0, false, false, false, true, false},
    {"HeldTerminated", SIGTERM, false, false, false, true, false},
    {"HeldKilled", SIGKILL, false, false, false, true, false},
    {"HeldSignal32", 32, false, false, false, true, false},
    {"HeldKilledWhileStarting", SIGKILL, false, true, false, true, false},
    {"HeldKilledWithItsHoldersStopped", SIGKILL, false, false, false, true, true},
};

// Whether a process ignores every one of the terminal's signals, as /proc says: the guardian's
// last step in setting itself apart.
bool IgnoraLasDelTerminal(pid_t proceso)
{
    QFile f(QString("/proc/%1/status").arg(proceso));
    const std::string estado = f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    const std::size_t en = estado.find("SigIgn:");
    const unsigned long long ignoradas = en == std::string::npos ? 0 : std::stoull(estado.substr(en + 7), nullptr, 16);
    for (const int senal : {SIGHUP, SIGINT, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU})
        if (!((ignoradas >> (senal - 1)) & 1))
            return false;
    return true;
}

// The process that stops the guardian below: at the first SIGCONT the guardian sends its group
// (the guardian's ending has begun), it stops the guardian, once, and says so on its pipe.
pid_t guardianAParar = 0;
int avisoParada = -1;
volatile sig_atomic_t guardianParado = 0;

void PararGuardian(int)
{
    if (guardianParado)
        return;
    guardianParado = 1;
    kill(guardianAParar, SIGSTOP);
    const char c = 's';
    (void)!write(avisoParada, &c, 1);
}

// Reads one byte from the pipe within 20 s; false when none came.
bool LeerAviso(int f)
{
    pollfd p{f, POLLIN, 0};
    char c = 0;
    return poll(&p, 1, 20000) == 1 && read(f, &c, 1) == 1;
}

class FinPrograma : public EjecucionesFixture, public ::testing::WithParamInterface<stFinPrograma> {};

// How many processes the runs of each kind of descendants have: held, each shape's with its
// solver and its two holders; else each kind's solver with its two descendants.
std::size_t ProcesosDeLasEjecuciones(bool custodios)
{
    std::size_t procesos = 0;
    if (custodios)
        for (const auto& f : kFormas)
            procesos += 3 + std::size_t(f.cuantos);
    else
        for (const auto& d : kDescendencias)
            procesos += 1 + 2 * std::size_t(d.procesos);
    return procesos;
}

} // namespace

// One run of each kind of descendants is going when the program ends (the guardian, killed by
// hand after the first run, is started again at once and told of every run); in the worst
// order, on purpose, a last run is being started then: its solver has started its descendants
// (in a session and in a group of their own) and its run is not remembered yet. Without
// holders: a signal the program takes waits until it is (held back on the thread that starts
// the run; taken by another thread, whose handler waits for the start), and then ends that run
// with the others; a kill, or a signal the C library keeps, leaves every run to the guardian,
// which knew the last one's mark before it started. The guardian leads a session of its own and
// ignores the terminal's signals; once the runs are ended it ends itself. With holders, and no
// guardian, whatever shape their descendants took: each holder ends its run once the program is
// gone, stopped by hand too (it is let go on when its parent dies), and then ends itself. No
// process of any run is left.
TEST_P(FinPrograma, LeavesNoProcessOfItsRuns)
{
    const stFinPrograma fin = GetParam();
    const std::string registro = Compartido(dir, "pids");
    EnProcesoAparte(
        dir,
        [&] {
            if (!fin.guardian)
                gruposejecucion::AsignarGuardian("");
            if (!fin.custodios)
                gruposejecucion::AsignarCustodio("");
            std::vector<std::string> pids;
            const auto anotar = [&](const std::vector<pid_t>& estos) {
                for (const pid_t pid : estos)
                    pids.push_back(std::to_string(pid));
                std::string texto;
                for (const std::string& p : pids)
                    texto += p + "\n";
                Escribir(registro, texto);
            };
            std::vector<std::pair<std::string, std::size_t>> ejecuciones;
            if (fin.custodios)
                for (const auto& [tipo, cuantos] : kFormas)
                    ejecuciones.emplace_back("spawn " + std::string(tipo) + " " + std::to_string(cuantos), cuantos);
            else
                for (const auto& [tipo, procesos] : kDescendencias)
                    ejecuciones.emplace_back("spawn " + std::string(tipo) + " 2", 2 * procesos);
            for (const auto& ejecucion : ejecuciones) {
                const std::string& orden = ejecucion.first;
                const std::size_t cuantos = ejecucion.second;
                const std::string caso = Caso("r" + std::to_string(ventana->Filas()) + ".VETRA", {orden, "hang"});
                ventana->AddEjecucion(exe, caso, "");
                TGestorCalculo* g = Fila(ventana->Filas() - 1);
                g->Lanzar();
                std::vector<pid_t> suyos;
                ASSERT_TRUE(Esperar([&] { return (suyos = Pids(caso + ".pids")).size() == cuantos; })) << orden;
                suyos.push_back(pid_t(g->PidHijo()));
                ASSERT_EQ(g->PidCustodio() > 0, fin.custodios) << orden;
                if (fin.custodios) {
                    ASSERT_GT(g->PidCustodioInterno(), 0) << orden;
                    suyos.push_back(pid_t(g->PidCustodio()));
                    suyos.push_back(pid_t(g->PidCustodioInterno()));
                }
                anotar(suyos);
                if (const pid_t primero = gruposejecucion::PidGuardian(); fin.guardian && ventana->Filas() == 1) {
                    ASSERT_GT(primero, 0);
                    kill(primero, SIGKILL);
                    ASSERT_TRUE(Esperar([&] {
                        const pid_t otro = gruposejecucion::PidGuardian();
                        return Acabado(primero) && otro > 0 && otro != primero;
                    })) << "the guardian killed by hand is started again at once";
                }
            }
            if (fin.custodiosDetenidos)
                for (int i = 0; i < ventana->Filas(); ++i) {
                    const pid_t custodio = pid_t(Fila(i)->PidCustodio());
                    kill(custodio, SIGSTOP);
                    // Held, the window does not let it go on meanwhile (its end check would).
                    ASSERT_TRUE(Retener([&] { return Estado(custodio) == 'T'; })) << i;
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
            ventana->AddEjecucion(exe, ultimo, "");
            TGestorCalculo* ultima = Fila(ventana->Filas() - 1);
            TGestorCalculo::AntesDeRecordar = [&](pid_t sesion) {
                // The solver's descendants are all there before the end comes.
                if (!Retener([&] { return Pids(ultimo + ".pids").size() == 4; })) {
                    std::fprintf(stderr, "the last run's descendants did not start\n");
                    std::exit(1);
                }
                std::vector<pid_t> suyos = Pids(ultimo + ".pids");
                suyos.push_back(sesion);
                if (fin.custodios) {
                    suyos.push_back(pid_t(ultima->PidCustodio()));
                    suyos.push_back(pid_t(ultima->PidCustodioInterno()));
                }
                anotar(suyos);
                dir.remove();
                kill(getpid(), fin.senal);
                // Taken by the other thread while the start goes on: its handler waits for the
                // start to end before it ends the runs.
                if (fin.otroHilo)
                    Retener([] { return gruposejecucion::ManejadoresEnEspera() > 0; });
            };
            ultima->Lanzar();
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
    const std::size_t esperados = ProcesosDeLasEjecuciones(fin.custodios) + (fin.guardian ? 1 : 0) +
                                  (fin.enArranque ? (fin.custodios ? 7 : 5) : 0);
    ASSERT_EQ(pids.size(), esperados) << Leer(registro);
    EXPECT_TRUE(NingunoQueda(pids)) << "processes of the runs (or the guardian) were left running";
}

INSTANTIATE_TEST_SUITE_P(Fines, FinPrograma, ::testing::ValuesIn(kFines),
                         [](const ::testing::TestParamInfo<stFinPrograma>& info) { return info.param.nombre; });

// A run whose guardian, or whose holder, cannot be started runs all the same, and its console
// says so, and why: without its guardian it would outlive a program killed with it; without its
// holder, it is held by its session and mark alone.
TEST_F(EjecucionesFixture, RunWithoutItsGuardianOrHolderSaysSo)
{
    for (const bool guardian : {true, false}) {
        EnProcesoAparte(dir, [&] {
            const std::string ninguno = dir.filePath("nowhere/QuarixGuardian").toStdString();
            if (guardian)
                gruposejecucion::AsignarGuardian(ninguno);
            else
                gruposejecucion::AsignarCustodio(ninguno);
            ventana->AddEjecucion(exe, Caso("g.VETRA", {"connect", "progress 100", "exit 0"}), "");
            TGestorCalculo* g = Fila(0);
            g->Lanzar();
            EXPECT_EQ(g->PidCustodio() > 0, guardian);
            ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
            EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
            EXPECT_EQ(gruposejecucion::PidGuardian() > 0, !guardian);
            const int nota = guardian ? TGestorCalculo::kMensajeGuardian : TGestorCalculo::kMensajeSinCustodio;
            EXPECT_NE(Consola(g).find(platform::LoadStr(nota) + std::strerror(ENOENT) + "\n"), std::string::npos)
                << Consola(g);
        });
    }
}

// Signal 33 the C library takes for itself once the program runs a second thread, as the
// program does as soon as its window is drawn: it does not end the program, and its runs go on.
TEST_F(EjecucionesFixture, Signal33EndsNeitherTheProgramNorItsRuns)
{
    EnProcesoAparte(dir, [&] {
        std::thread([] {}).join();
        const std::string estado = Leer("/proc/self/status");
        const unsigned long long tomadas = std::stoull(estado.substr(estado.find("SigCgt:") + 7), nullptr, 16);
        ASSERT_TRUE((tomadas >> (33 - 1)) & 1) << "the C library does not take signal 33 here";
        const std::string caso = Caso("s.VETRA", {"spawn retitle 1", "hang"});
        ventana->AddEjecucion(exe, caso, "");
        TGestorCalculo* g = Fila(0);
        g->Lanzar();
        ASSERT_TRUE(Esperar([&] { return Pids(caso + ".pids").size() == 1; }));
        kill(getpid(), 33);
        EXPECT_TRUE(g->EstaCalculando());
        EXPECT_EQ(VivosDe({Pids(caso + ".pids")[0], pid_t(g->PidHijo()), pid_t(g->PidCustodio())}), 3);
    });
}

// 300 runs at once, and the program killed: none of their processes is left. Held, each run's
// holder ends its own, whose descendants here are of a shape only descent reaches. Without
// holders, the guardian ends them all by their session and mark, though it was stopped by hand
// from the first run on: a guardian that does not take its records is let go on, so that it
// never holds up the program's starts, and one stopped when the program is killed is let go on
// by its parent's death.
struct stMuchas {
    const char* nombre;
    bool custodios;
    const char* forma;
};

class MuchasEjecuciones : public EjecucionesFixture, public ::testing::WithParamInterface<stMuchas> {};

TEST_P(MuchasEjecuciones, ProgramKilledLeavesNoneOfTheirProcesses)
{
    constexpr int kEjecuciones = 300;
    const stMuchas caso = GetParam();
    const std::string registro = Compartido(dir, "pids");
    EnProcesoAparte(
        dir,
        [&] {
            if (caso.custodios)
                gruposejecucion::AsignarGuardian("");
            else
                gruposejecucion::AsignarCustodio("");
            // Stopped once it has set itself apart (its signal at its parent's death set).
            const auto detenerGuardian = [] {
                const pid_t guardian = gruposejecucion::PidGuardian();
                if (!Esperar([&] { return IgnoraLasDelTerminal(guardian); }))
                    return false;
                kill(guardian, SIGSTOP);
                return Esperar([&] { return Estado(guardian) == 'T'; });
            };
            std::vector<std::string> casos;
            for (int i = 0; i < kEjecuciones; ++i) {
                const std::string orden = "spawn " + std::string(caso.forma) + " 1";
                casos.push_back(Caso("m" + std::to_string(i) + ".VETRA", {orden, "hang"}));
                ventana->AddEjecucion(exe, casos.back(), "");
                Fila(i)->Lanzar();
                ASSERT_TRUE(Fila(i)->EstaCalculando())
                    << i << ": " << Texto(i, TfrmControlEjecuciones::kColObservaciones);
                if (i == 0 && !caso.custodios) {
                    ASSERT_TRUE(detenerGuardian());
                }
            }
            std::string pids;
            for (int i = 0; i < kEjecuciones; ++i) {
                ASSERT_TRUE(Esperar([&] { return Pids(casos[std::size_t(i)] + ".pids").size() == 1; })) << i;
                pids += std::to_string(Pids(casos[std::size_t(i)] + ".pids")[0]) + "\n" +
                        std::to_string(Fila(i)->PidHijo()) + "\n";
                if (caso.custodios)
                    pids += std::to_string(Fila(i)->PidCustodio()) + "\n" + std::to_string(Fila(i)->PidCustodioInterno()) +
                            "\n";
            }
            if (!caso.custodios) {
                pids += std::to_string(gruposejecucion::PidGuardian()) + "\n";
                ASSERT_TRUE(detenerGuardian());
            }
            Escribir(registro, pids);
        },
        ::testing::KilledBySignal(SIGKILL),
        [] {
            kill(getpid(), SIGKILL);
            Retener([] { return false; });
        });
    const std::vector<pid_t> pids = Pids(registro);
    ASSERT_EQ(pids.size(), std::size_t(kEjecuciones * (caso.custodios ? 4 : 2) + (caso.custodios ? 0 : 1)));
    EXPECT_TRUE(NingunoQueda(pids)) << "processes of the runs were left running";
}

const stMuchas kMuchas[] = {{"Held", true, "retitle"}, {"ByAStoppedGuardian", false, "session"}};

INSTANTIATE_TEST_SUITE_P(Muchas, MuchasEjecuciones, ::testing::ValuesIn(kMuchas),
                         [](const ::testing::TestParamInfo<stMuchas>& info) { return info.param.nombre; });

// A descendant that stops a holder of its run every millisecond, and then the program killed:
// the other holder ends the run and lets the stopped one go on (or kills it), so that no process
// of the run is left, the holders included. One run's descendant stops its inner holder, the
// other run's its outer one; there is no guardian, whose second net would end the stopper first.
TEST_F(EjecucionesFixture, HolderStoppedOverAndOverThenProgramKilledLeavesNothing)
{
    const std::string registro = Compartido(dir, "pids");
    const std::string puerta = Compartido(dir, "gate");
    Escribir(puerta, "");
    EnProcesoAparte(
        dir,
        [&] {
            gruposejecucion::AsignarGuardian("");
            std::string pids;
            for (const int nivel : {1, 2}) {
                const std::string caso =
                    Caso("s" + std::to_string(nivel) + ".VETRA",
                         {"spawn retitle 1", "stopper " + std::to_string(nivel) + " " + puerta, "out stopping", "hang"});
                ventana->AddEjecucion(exe, caso, "");
                TGestorCalculo* g = Fila(ventana->Filas() - 1);
                g->Lanzar();
                ASSERT_TRUE(Esperar([&] { return Consola(g).find("stopping") != std::string::npos; })) << nivel;
                ASSERT_EQ(Pids(caso + ".pids").size(), 2u) << nivel;
                for (const pid_t pid : Pids(caso + ".pids"))
                    pids += std::to_string(pid) + "\n";
                for (const qint64 pid : {g->PidHijo(), g->PidCustodio(), g->PidCustodioInterno()})
                    pids += std::to_string(pid) + "\n";
            }
            Escribir(registro, pids);
        },
        ::testing::KilledBySignal(SIGKILL),
        [] {
            kill(getpid(), SIGKILL);
            Retener([] { return false; });
        });
    const std::vector<pid_t> pids = Pids(registro);
    const bool ninguno = pids.size() == 10 && NingunoQueda(pids);
    std::remove(puerta.c_str());
    ASSERT_EQ(pids.size(), 10u) << Leer(registro);
    EXPECT_TRUE(ninguno) << "processes of the runs were left running";
}

// Both holders of a run stopped over and over by its descendants (one stops the inner holder every
// millisecond, the other the outer one), and the program killed: nothing of the program is left
// to let them go on but the runs' guardian, which ends what carries the run's mark (the stoppers
// among it) and lets the holders go on until they have ended the rest and themselves. No process
// of the run is left, the holders included.
TEST_F(EjecucionesFixture, BothHoldersStoppedOverAndOverThenProgramKilledLeaveNoHolder)
{
    const std::string registro = Compartido(dir, "pids");
    const std::string puerta = Compartido(dir, "gate");
    Escribir(puerta, "");
    EnProcesoAparte(
        dir,
        [&] {
            const std::string caso = Caso("s.VETRA", {"spawn retitle 1", "stopper 1 " + puerta, "stopper 2 " + puerta,
                                                      "out stopping", "hang"});
            ventana->AddEjecucion(exe, caso, "");
            TGestorCalculo* g = Fila(0);
            g->Lanzar();
            ASSERT_TRUE(Esperar([&] { return Consola(g).find("stopping") != std::string::npos; }));
            std::string pids;
            for (const pid_t pid : Pids(caso + ".pids"))
                pids += std::to_string(pid) + "\n";
            for (const qint64 pid : {g->PidHijo(), g->PidCustodio(), g->PidCustodioInterno(),
                                     qint64(gruposejecucion::PidGuardian())})
                pids += std::to_string(pid) + "\n";
            Escribir(registro, pids);
        },
        ::testing::KilledBySignal(SIGKILL),
        [] {
            kill(getpid(), SIGKILL);
            Retener([] { return false; });
        });
    const std::vector<pid_t> pids = Pids(registro);
    const bool ninguno = pids.size() == 7 && NingunoQueda(pids);
    std::remove(puerta.c_str());
    ASSERT_EQ(pids.size(), 7u) << Leer(registro);
    EXPECT_TRUE(ninguno) << "processes of the run were left running";
}

// A guardian that has seen the program's end is not let go on by the program's death after that:
// the signal at its parent's death lets a guardian stopped by hand go on to see the end, and once
// it has seen it, coming later, it would undo a stop made meanwhile (a leak checker stops the
// process at its exit, and would wait for that stop for good). The program lets its guardian go
// while it lives, having told it of a run whose holders' group is a process that stops the
// guardian as soon as the guardian lets that group go on (its ending of the runs has begun); then
// the program's process ends. The guardian stays stopped.
TEST_F(EjecucionesFixture, GuardianThatSawTheEndIsNotLetGoOnByTheProgramsDeath)
{
    const std::string registro = Compartido(dir, "pids");
    EnProcesoAparte(dir, [&] {
        ASSERT_EQ(guardian::Arrancar(platform::ProgramDir() + "QuarixGuardian"), "");
        guardianAParar = guardian::Pid();
        ASSERT_GT(guardianAParar, 0);
        // Set apart, its signal at its parent's death is set.
        ASSERT_TRUE(Esperar([] { return IgnoraLasDelTerminal(guardianAParar); }));
        int aviso[2];
        ASSERT_EQ(pipe2(aviso, O_CLOEXEC), 0);
        avisoParada = aviso[1];
        const pid_t parador = testsupport::BifurcarEnHijo();
        if (parador == 0) {
            // It holds nothing of the program's but its pipe: neither the guardian's socket,
            // whose end the guardian must see, nor the pipe the test reads this process's end on.
            const unsigned suyo = unsigned(aviso[1]);
            syscall(SYS_close_range, 3U, suyo - 1, 0U);
            syscall(SYS_close_range, suyo + 1, ~0U, 0U);
            setpgid(0, 0);
            struct sigaction accion {};
            accion.sa_handler = PararGuardian;
            sigaction(SIGCONT, &accion, nullptr);
            sigset_t continuar;
            sigemptyset(&continuar);
            sigaddset(&continuar, SIGCONT);
            sigprocmask(SIG_UNBLOCK, &continuar, nullptr);
            const char listo = 'r';
            (void)!write(aviso[1], &listo, 1);
            for (;;)
                pause();
        }
        setpgid(parador, parador);
        Escribir(registro, std::to_string(guardianAParar) + "\n" + std::to_string(parador) + "\n");
        ASSERT_TRUE(LeerAviso(aviso[0])) << "the stopper did not start";
        guardian::stAviso ejecucion{};
        ejecucion.ranura = 0;
        ejecucion.custodios = parador;
        ASSERT_TRUE(guardian::Avisar(ejecucion));
        guardian::Soltar();
        ASSERT_TRUE(LeerAviso(aviso[0])) << "the guardian let go did not end its run";
        ASSERT_TRUE(Esperar([] { return Estado(guardianAParar) == 'T'; }));
    });
    const std::vector<pid_t> pids = Pids(registro);
    ASSERT_EQ(pids.size(), 2u) << Leer(registro);
    const pid_t guardianPid = pids[0], parador = pids[1];
    const char estado = Estado(guardianPid);
    // Both passed to this program with the program's end: the stopper's group goes, and the
    // guardian, let go on, finds it gone and ends.
    kill(-parador, SIGKILL);
    waitpid(parador, nullptr, 0);
    kill(guardianPid, SIGCONT);
    EXPECT_EQ(estado, 'T') << "the program's death let its guardian go on after it had seen the end";
    EXPECT_TRUE(NingunoQueda(pids));
}

// More runs than a block of the program's table of runs holds (256), neither held nor kept by a
// guardian (as when its program is missing), and the program ended by SIGTERM: the program itself ends
// every one of them, those past the first block too. Each run here is a process leading a session
// of its own, remembered by it: a solver started alone and the processes it forked.
TEST_F(EjecucionesFixture, SignalEndsRunsPastTheFirstBlockOfTheTable)
{
    // Past the first block of 256 places.
    constexpr int kEjecuciones = 260;
    const std::string registro = Compartido(dir, "pids");
    EnProcesoAparte(
        dir,
        [&] {
            gruposejecucion::AsignarGuardian("");
            std::string caso = Caso("c.VETRA", {"spawn session " + std::to_string(kEjecuciones - 1), "hang"});
            char* argv[] = {const_cast<char*>(exe.c_str()), caso.data(), nullptr};
            // It holds nothing of the test's (a pipe the test waits on would stay open).
            posix_spawn_file_actions_t acciones;
            posix_spawn_file_actions_init(&acciones);
            for (const int f : {0, 1, 2})
                posix_spawn_file_actions_addopen(&acciones, f, "/dev/null", O_RDWR, 0);
            posix_spawnattr_t atributos;
            posix_spawnattr_init(&atributos);
            posix_spawnattr_setflags(&atributos, POSIX_SPAWN_SETSID);
            pid_t solver = 0;
            const int error = posix_spawn(&solver, exe.c_str(), &acciones, &atributos, argv, environ);
            posix_spawn_file_actions_destroy(&acciones);
            posix_spawnattr_destroy(&atributos);
            ASSERT_EQ(error, 0);
            std::vector<pid_t> lideres;
            ASSERT_TRUE(Retener([&] { return (lideres = Pids(caso + ".pids")).size() == kEjecuciones - 1; }));
            lideres.push_back(solver);
            std::string pids;
            for (const pid_t lider : lideres) {
                gruposejecucion::Recordar(lider);
                pids += std::to_string(lider) + "\n";
            }
            Escribir(registro, pids);
        },
        ::testing::KilledBySignal(SIGTERM),
        [] {
            kill(getpid(), SIGTERM);
            Retener([] { return false; });
        });
    const std::vector<pid_t> pids = Pids(registro);
    ASSERT_EQ(pids.size(), std::size_t(kEjecuciones)) << Leer(registro);
    EXPECT_TRUE(NingunoQueda(pids)) << "processes of the runs were left running";
}
