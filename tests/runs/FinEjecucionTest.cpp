// How runs end: stopped or closed, the whole run goes; ended, the row says so at once.
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "runs/GruposEjecucion.h"

using testsupport::EjecucionesFixture;
using testsupport::kDescendencias;
using testsupport::kSolver;

// Stop, stop all and closing the window end the whole run, not only the process started: here
// a wrapper that does not exec the solver, whose solver never ends and has left two children
// behind, one of which moved to a process group of its own and started one more there. No
// process of the run's session is left, the console says how many went besides the wrapper, and
// a stopped run stays stopped: its end check ends with it. So does closing the window on a run
// that its TERMINAR ended while its solver and the solver's children run on.
TEST_F(EjecucionesFixture, StopAndClosingEndTheWholeRun)
{
    const std::string envoltorio = Guion("envoltorio.sh", "\"" + kSolver + "\" \"$@\"\necho fin\n");
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    enum TAccion { kDetener, kPararTodo, kCerrar, kCerrarTerminada };
    for (const TAccion accion : {kDetener, kPararTodo, kCerrar, kCerrarTerminada}) {
        if (!ventana)
            ventana = new TfrmControlEjecuciones(nullptr, &exe, 30);
        std::vector<std::string> guion = {"connect", "progress 10", "leave 2 1"};
        if (accion == kCerrarTerminada)
            guion.push_back("send TERMINAR");
        guion.push_back("hang");
        ventana->AddEjecucion(envoltorio, Caso("g" + std::to_string(accion) + ".VETRA", guion), "");
        const int fila = ventana->Filas() - 1;
        TGestorCalculo* g = Fila(fila);
        g->Lanzar();
        const pid_t sesion = pid_t(g->PidHijo());
        ASSERT_TRUE(Esperar([&] {
            return g->UltimoPorcentaje() == 10 && VivosDelGrupo(sesion) == 3 && VivosDeLaSesion(sesion) == 5;
        })) << accion << ": the wrapper, its solver and one child in the run's own group, the rest in another";
        if (accion == kCerrarTerminada) {
            ASSERT_TRUE(Esperar([&] { return Terminada(fila); })) << accion;
        }
        const std::string nota = platform::LoadStr(TGestorCalculo::kMensajeTerminados) + "4\n";
        if (accion == kDetener) {
            ventana->Seleccionar(fila);
            ventana->mnuDetenerCalculoClick();
        } else if (accion == kPararTodo) {
            ventana->cmdPararTodoClick();
        } else {
            delete ventana;
            ventana = nullptr;
        }
        if (accion == kDetener || accion == kPararTodo) {
            EXPECT_FALSE(g->EstaCalculando()) << accion;
            EXPECT_EQ(g->Imagen(), TGestorCalculo::kIncompleto) << accion;
            EXPECT_FALSE(g->ComprobandoFin()) << accion << ": the end check ends with the run";
            // Said, with how many processes went, once they are gone.
            EXPECT_TRUE(Esperar([&] { return Texto(fila, obs) == platform::LoadStr(TGestorCalculo::kMensajeDetenida); }))
                << accion << ": " << Texto(fila, obs);
            EXPECT_NE(Consola(g).find(nota), std::string::npos) << accion << ": " << Consola(g);
        }
        EXPECT_TRUE(Esperar([&] { return VivosDeLaSesion(sesion) == 0; }))
            << accion << ": " << VivosDeLaSesion(sesion) << " processes of the run were left running";
    }
}

// Whatever a run started ends with it. The solver leaves six children behind and ends, with
// TERMINAR or without: three of them moved to a process group of their own, where each started
// one more. In the worst order, on purpose: the solver has ended before any child connects, and
// every child has spoken before the window looks at the run again. Each child is heard (no
// connection is dropped); once the row says "Process completed" no process of the run's session
// is left, and the console, not the output file, says how many went with the run.
TEST_F(EjecucionesFixture, WhatARunStartedEndsWithIt)
{
    constexpr int kHijos = 6, kPropios = 3;
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    int fila = 0;
    for (const bool terminar : {true, false}) {
        const std::string n = std::to_string(fila);
        const std::string puerta = dir.filePath("gate" + QString::fromStdString(n)).toStdString();
        std::vector<std::string> guion = {"out solver", "connect", "progress 100",
                                          "leave " + std::to_string(kHijos) + " " + std::to_string(kPropios) + " " + puerta};
        if (terminar)
            guion.push_back("send TERMINAR");
        guion.push_back("exit 0");
        const std::string caso = Caso("w" + n + ".VETRA", guion), salida = caso + ".out";
        ventana->AddEjecucion(exe, caso, salida);
        TGestorCalculo* g = Fila(fila);
        g->Lanzar();
        const pid_t sesion = pid_t(g->PidHijo());
        // From here on the window handles nothing until every child has spoken.
        ASSERT_TRUE(Retener([&] { return Acabado(sesion); })) << terminar;
        Escribir(puerta, "");
        ASSERT_TRUE(Retener([&] {
            const std::string hechos = Leer(caso + ".left");
            return std::count(hechos.begin(), hechos.end(), '\n') == kHijos;
        })) << terminar << ": " << Leer(caso + ".left");
        EXPECT_EQ(VivosDeLaSesion(sesion), kHijos + kPropios) << terminar;
        ASSERT_TRUE(Esperar([&] { return Terminada(fila) && Texto(fila, obs) == platform::LoadStr(10867); }))
            << terminar << ": " << Texto(fila, obs);
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto) << terminar;
        EXPECT_TRUE(Esperar([&] { return VivosDeLaSesion(sesion) == 0; }))
            << terminar << ": " << VivosDeLaSesion(sesion) << " processes of the run were left running";
        const std::string consola = Consola(g);
        EXPECT_NE(consola.find(platform::LoadStr(TGestorCalculo::kMensajeTerminados) +
                               std::to_string(kHijos + kPropios) + "\n"),
                  std::string::npos)
            << terminar << ": " << consola;
        for (const int nota : {TGestorCalculo::kMensajeAjenas, TGestorCalculo::kMensajeSinTomar,
                               TGestorCalculo::kMensajeSinLeer})
            EXPECT_EQ(consola.find(platform::LoadStr(nota)), std::string::npos)
                << terminar << ": a child's connection was dropped: " << consola;
        EXPECT_EQ(Leer(salida), "solver\n") << terminar << ": the output file holds the solver's output alone";
        ++fila;
    }
}

// Whatever a run started ends with it, wherever it went: into a process group of its own, a
// session of its own (as a daemon does, by a double fork too), and there into a child that
// cleared its whole environment. For each kind, the run's end (its solver exits and leaves them
// running) and the closing of its window (its solver runs on) leave none of them running, and
// at the run's end the console counts every one.
TEST_F(EjecucionesFixture, DescendantsEndWithTheRunWhereverTheyWent)
{
    constexpr int kDescendientes = 3;
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    int n = 0;
    for (const auto& [tipo, procesos] : kDescendencias) {
        for (const bool cerrar : {false, true}) {
            const std::string cual = std::string(tipo) + (cerrar ? " closed" : " ended");
            if (!ventana)
                ventana = new TfrmControlEjecuciones(nullptr, &exe, 30);
            const std::string caso = Caso("d" + std::to_string(n++) + ".VETRA",
                                          {"spawn " + std::string(tipo) + " " + std::to_string(kDescendientes),
                                           cerrar ? "hang" : "exit 0"});
            ventana->AddEjecucion(exe, caso, "");
            const int fila = ventana->Filas() - 1;
            TGestorCalculo* g = Fila(fila);
            g->Lanzar();
            const std::size_t esperados = std::size_t(kDescendientes * procesos);
            std::vector<pid_t> pids;
            ASSERT_TRUE(Esperar([&] { return (pids = Pids(caso + ".pids")).size() == esperados; })) << cual;
            if (cerrar) {
                delete ventana;
                ventana = nullptr;
            } else {
                ASSERT_TRUE(Esperar([&] { return Terminada(fila) && Texto(fila, obs) == platform::LoadStr(10867); }))
                    << cual << ": " << Texto(fila, obs);
                EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeTerminados) +
                                          std::to_string(esperados) + "\n"),
                          std::string::npos)
                    << cual << ": " << Consola(g);
            }
            EXPECT_TRUE(NingunoQueda(pids)) << cual << ": processes of the run were left running";
        }
    }
}

// A run's row agrees with how it ended as soon as it ends: after its TERMINAR the row no longer
// waits for data, and its process's end is seen when it comes, not at the next poll (which here
// would come after an hour).
TEST_F(EjecucionesFixture, RowSaysHowTheRunEndedAtOnce)
{
    TfrmControlEjecuciones v(nullptr, &exe, 3600000);
    const std::string completado = platform::LoadStr(10867);
    struct stCaso {
        std::vector<std::string> guion;
        int imagen;
        std::string observaciones;
    } casos[] = {
        // A solver that goes on after its end message is still the run's: the row says so.
        {{"connect", "progress 100", "send TERMINAR", "hang"}, TGestorCalculo::kCompleto,
         platform::LoadStr(TGestorCalculo::kMensajeSigueSolver)},
        {{"connect", "progress 100", "send TERMINAR"}, TGestorCalculo::kCompleto, completado},
        {{"connect", "progress 50", "exit 0"}, TGestorCalculo::kIncompleto, completado},
        {{"exit 3"}, TGestorCalculo::kIncompleto, completado + " (exit code 3)"},
        // A solver that fails after its end message: the run shows it failed once it is seen.
        {{"connect", "progress 100", "send TERMINAR", "exit 7"}, TGestorCalculo::kIncompleto,
         completado + " (exit code 7)"},
        {{"connect", "progress 100", "send TERMINAR", "sleep 100", "kill 9"}, TGestorCalculo::kIncompleto,
         completado + " (signal 9)"},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        v.AddEjecucion(exe, Caso("f" + std::to_string(i) + ".VETRA", casos[i].guion), "");
        TGestorCalculo* g = v.Gestor(int(i));
        const auto observaciones = [&] {
            g->MostrarTextosPendientes();
            return v.ListView1->topLevelItem(int(i))->text(TfrmControlEjecuciones::kColObservaciones).toStdString();
        };
        g->Lanzar();
        EXPECT_EQ(observaciones(), platform::LoadStr(10865)) << i;
        ASSERT_TRUE(Esperar([&] { return !g->EstaCalculando() && observaciones() == casos[i].observaciones; }))
            << i << ": " << observaciones();
        EXPECT_EQ(g->Imagen(), casos[i].imagen) << i;
    }
}

// A solver that said the calculation is over and goes on is still the run's: its row says so
// while the queue has gone on to the next run, Stop and Stop all are offered for it and end it
// and what it started. The run had finished and stays so: its picture and its end time stay,
// and once none of its processes is left the row says that the solver was ended, and the
// console too. Stop ends that run only; Stop all the next one too.
TEST_F(EjecucionesFixture, SolverGoingOnAfterItsEndIsEndedByStop)
{
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    for (const bool todas : {false, true}) {
        const std::string cual = todas ? "stop all" : "stop";
        delete ventana;
        ventana = new TfrmControlEjecuciones(nullptr, &exe, 30);
        const std::string caso = Caso(todas ? "ta.VETRA" : "t.VETRA",
                                      {"spawn retitle 1", "connect", "progress 100", "send TERMINAR", "hang"});
        ventana->AddEjecucion(exe, caso, "");
        ventana->AddEjecucion(exe, Caso(todas ? "na.VETRA" : "n.VETRA", {"hang"}), "");
        ventana->cmdEjecutarClick();
        TGestorCalculo* g = Fila(0);
        std::vector<pid_t> pids = {pid_t(g->PidHijo()), pid_t(g->PidCustodio()), pid_t(g->PidCustodioInterno())};
        ASSERT_TRUE(Esperar([&] {
            return Terminada(0) && Texto(0, obs) == platform::LoadStr(TGestorCalculo::kMensajeSigueSolver);
        })) << cual << ": " << Texto(0, obs);
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto) << cual;
        EXPECT_TRUE(Fila(1)->EstaCalculando()) << cual << ": the queue went on";
        ASSERT_EQ(Pids(caso + ".pids").size(), 1u) << cual;
        pids.push_back(Pids(caso + ".pids")[0]);
        EXPECT_EQ(VivosDe(pids), 4) << cual;
        const std::string fin = Texto(0, TfrmControlEjecuciones::kColFin);
        ASSERT_FALSE(fin.empty()) << cual;
        ventana->Seleccionar(0);
        ventana->PopupMenu1Popup();
        EXPECT_TRUE(ventana->mnuDetenerCalculo->isEnabled()) << cual;
        if (todas)
            ventana->cmdPararTodoClick();
        else
            ventana->mnuDetenerCalculoClick();
        ASSERT_TRUE(Esperar([&] { return Texto(0, obs) == platform::LoadStr(TGestorCalculo::kMensajeSolverDetenido); }))
            << cual << ": " << Texto(0, obs);
        EXPECT_EQ(VivosDe(pids), 0) << cual << ": the row said the solver was ended over processes of the run";
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto) << cual;
        EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColFin), fin) << cual << ": the end time stays";
        EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeSolverTerminado) + "\n"), std::string::npos)
            << cual << ": " << Consola(g);
        EXPECT_FALSE(g->SolverEnMarcha()) << cual;
        EXPECT_EQ(Fila(1)->EstaCalculando(), !todas) << cual;
        EXPECT_TRUE(NingunoQueda(pids)) << cual << ": processes of the run were left running";
    }
}

// A process that ends while a message of a batch shows a box (whose event loop runs) does not end
// the run under the batch: the messages after the box are applied first, and the run ends as they
// say, its process's end shown after them.
TEST_F(EjecucionesFixture, EndSeenUnderABoxWaitsForTheBatch)
{
    // The row written after the last message tells that every message is queued.
    const std::string caso = Caso("x.VETRA", {"connect", "med-header A B", "send CABECERARESMEDIOSACTUALIZADA",
                                              "progress 100", "send TERMINAR", "med-row 1 2", "hang"});
    ventana->AddEjecucion(exe, caso, "");
    TGestorCalculo* g = Fila(0);
    // A monitored curve whose column the new header lacks: the header's message shows a box.
    auto curva = std::make_unique<TCurva>();
    curva->NombreX = "A";
    curva->NombreY = "C";
    curva->AsignarGestorCalculo(g);
    g->ResMediosMonitorizados.Curvas.push_back(curva.get());
    ui->ExpectBoxStartingWith(platform::LoadStr(10861) + "C");
    pid_t hijo = 0;
    ui->whileBoxShown = [&] {
        // The solver is ended meanwhile, and its end is handled while the box shows.
        kill(hijo, SIGKILL);
        Esperar([&] { return Estado(hijo) == '\0'; });
    };
    g->Lanzar();
    hijo = pid_t(g->PidHijo());
    // The whole batch is queued before the window reads any of it, so that the box and the
    // solver's end come in the middle of one batch every time.
    const std::string medios = caso.substr(0, caso.size() - std::string(".VETRA").size()) + "MED.DAT";
    ASSERT_TRUE(Retener([&] { return Leer(medios).find("\n1") != std::string::npos; })) << Leer(medios);
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(g->UltimoPorcentaje(), 100) << "the messages after the box were applied first";
    // Its solver was killed: the run shows as failed, whatever its messages said.
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_TRUE(Esperar([&] {
        return Texto(0, TfrmControlEjecuciones::kColObservaciones) == TGestorCalculo::TextoFinProceso(true, SIGKILL);
    })) << Texto(0, TfrmControlEjecuciones::kColObservaciones);
    ui->whileBoxShown = nullptr;
}

// A program ended by a signal (Ctrl-C in its terminal, a hang-up, a plain kill, a quit, a user's
// or a timer's signal, a limit passed, any real-time signal), by its own crash (a bad memory
// access, an overflow of its stack, a trap, a bad system call) or by exit() (as Qt ends it when
// the window system's connection breaks) ends the runs it still runs first, each a session the
// terminal's signals no longer reach, then ends itself as it would have. The signals of a broken
// pipe and of a file past its size limit are ignored from the program's start-up on: the program
// lives on, a write to a pipe without reader failing with EPIPE, and so do its runs (until its
// exit). Each program is a process of its own, this test program started again, with one run
// remembered by its session (the second net, without a holder or the guardian): a leader, a
// process it started and another that moved to a process group of its own and started one more
// there. The program raises the signal, really reads memory it has not, overflows its stack or
// calls exit().
namespace {
#ifndef __SANITIZE_ADDRESS__
// Read through it, it really faults: the compiler cannot know that it points nowhere.
int* volatile ninguna = nullptr;
volatile bool seguir = true;

// Calls itself with a frame of 4 KB until the stack has no room left.
__attribute__((noinline)) int Desbordar(int n)
{
    volatile char marco[4096];
    marco[n % sizeof marco] = char(n);
    return seguir ? Desbordar(n + 1) + marco[0] : 0;
}
#endif

enum class TFin { Senal, Ignorada, FalloReal, Desbordamiento, Salida };

struct stFinSenal {
    int senal;
    TFin fin;
};

std::vector<stFinSenal> FinesSenal()
{
    std::vector<stFinSenal> casos;
    for (const int senal : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGUSR1,
                            SIGUSR2, SIGALRM, SIGXCPU, SIGTRAP, SIGSYS, SIGVTALRM, SIGPROF, SIGSTKFLT, SIGPWR, SIGIO,
                            SIGRTMIN, SIGRTMIN + 1, SIGRTMAX})
        casos.push_back({senal, TFin::Senal});
    casos.push_back({SIGPIPE, TFin::Ignorada});
    casos.push_back({SIGXFSZ, TFin::Ignorada});
#ifndef __SANITIZE_ADDRESS__
    // Under the sanitizers a real bad read or an overflow is theirs to report: they own the
    // fault's handler (exit() is seen there by the test of the descriptor budget).
    casos.push_back({SIGSEGV, TFin::FalloReal});
    casos.push_back({SIGSEGV, TFin::Desbordamiento});
    casos.push_back({0, TFin::Salida});
#endif
    return casos;
}

std::string NombreFinSenal(const ::testing::TestParamInfo<stFinSenal>& info)
{
    static const char* const kNombres[] = {"Signal", "Ignored", "RealFault", "StackOverflow", "Exit"};
    return std::string(kNombres[int(info.param.fin)]) + std::to_string(info.param.senal);
}

class FinPorSenal : public EjecucionesFixture, public ::testing::WithParamInterface<stFinSenal> {};

} // namespace

TEST_P(FinPorSenal, EndsTheProgramsRunsFirst)
{
    const int senal = GetParam().senal;
    const TFin fin = GetParam().fin;
    const std::string registro = testsupport::Compartido(dir, "leader");
    const auto final = fin == TFin::Salida     ? std::function<bool(int)>(::testing::ExitedWithCode(3))
                       : fin == TFin::Ignorada ? std::function<bool(int)>(::testing::ExitedWithCode(0))
                                               : std::function<bool(int)>(::testing::KilledBySignal(senal));
    testsupport::EnProcesoAparte(
        dir,
        [&] {
            int listo[2];
            ASSERT_EQ(pipe(listo), 0);
            const pid_t lider = testsupport::Bifurcar();
            if (lider == 0) {
                // It holds nothing of the test's (a pipe the test waits on would stay open).
                dup2(listo[1], 3);
                syscall(SYS_close_range, 4U, ~0U, 0U);
                setsid();
                // Only the one that says all is made holds the pipe: a refused fork closes it.
                using testsupport::BifurcarEnHijo;
                if (BifurcarEnHijo(true) == 0) {
                    close(3);
                    for (;;)
                        pause();
                }
                if (BifurcarEnHijo(true) == 0) {
                    setpgid(0, 0);
                    if (BifurcarEnHijo(true) == 0) {
                        close(3);
                        for (;;)
                            pause();
                    }
                    (void)!write(3, "x", 1);
                    for (;;)
                        pause();
                }
                close(3);
                for (;;)
                    pause();
            }
            close(listo[1]);
            char c;
            const ssize_t leido = read(listo[0], &c, 1);
            if (leido != 1)
                gruposejecucion::TerminarSesion(lider);
            ASSERT_EQ(leido, 1) << "the leader could not make its processes";
            Escribir(registro, std::to_string(lider) + "\n");
            ASSERT_TRUE(Retener([&] { return VivosDeLaSesion(lider) == 4; }));
            if (senal != 0 && fin != TFin::Ignorada)
                signal(senal, SIG_DFL);
            const rlimit sinVolcado{0, 0};
            setrlimit(RLIMIT_CORE, &sinVolcado);
            // Without the guardian, which would end the run once the process is gone: what is
            // seen here is the program's own ending of its runs.
            gruposejecucion::AsignarGuardian("");
            gruposejecucion::Recordar(lider);
            if (fin == TFin::Salida)
                std::exit(3);
#ifndef __SANITIZE_ADDRESS__
            if (fin == TFin::FalloReal)
                (void)*static_cast<volatile int*>(ninguna);
            if (fin == TFin::Desbordamiento) {
                // A stack of bounded size, so that it fills soon.
                rlimit pila{};
                getrlimit(RLIMIT_STACK, &pila);
                if (pila.rlim_cur == RLIM_INFINITY || pila.rlim_cur > (rlim_t(8) << 20))
                    pila.rlim_cur = rlim_t(8) << 20;
                setrlimit(RLIMIT_STACK, &pila);
                Desbordar(0);
            }
#endif
            raise(senal);
            // Still here: the signal was ignored. A write to a pipe without reader fails, and the
            // run goes on.
            ASSERT_EQ(fin, TFin::Ignorada);
            int sinLector[2];
            ASSERT_EQ(pipe(sinLector), 0);
            close(sinLector[0]);
            EXPECT_TRUE(write(sinLector[1], "x", 1) < 0 && errno == EPIPE);
            EXPECT_EQ(VivosDeLaSesion(lider), 4) << "the program's run ended with no cause";
        },
        final);
    const std::vector<pid_t> lider = Pids(registro);
    ASSERT_EQ(lider.size(), 1u);
    EXPECT_TRUE(Esperar([&] { return VivosDeLaSesion(lider[0]) == 0; }))
        << VivosDeLaSesion(lider[0]) << " processes of the run were left running";
}

INSTANTIATE_TEST_SUITE_P(Senales, FinPorSenal, ::testing::ValuesIn(FinesSenal()), NombreFinSenal);

// The solver is given the signals of a broken pipe and of a file past its size limit with their
// default action, as a program started from a shell is: the program's own choice to ignore them
// does not pass to it. It starts with the signals held back as the program held them before the
// start (here the user's second signal), not with those the start holds back meanwhile; and it
// is killed when the program is gone.
TEST_F(EjecucionesFixture, SolverGetsTheSignalsAsTheyWere)
{
    sigset_t retenida, antes;
    sigemptyset(&retenida);
    sigaddset(&retenida, SIGUSR2);
    ASSERT_EQ(pthread_sigmask(SIG_BLOCK, &retenida, &antes), 0);
    const std::string caso = Caso("s.VETRA", {"signals", "exit 0"});
    ventana->AddEjecucion(exe, caso, "");
    Fila(0)->Lanzar();
    pthread_sigmask(SIG_SETMASK, &antes, nullptr);
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(Leer(caso + ".signals"), "PIPE default XFSZ default\nblocked " + std::to_string(SIGUSR2) +
                                           "\nparent-death " + std::to_string(SIGKILL) + "\n");
}
