// How runs end: stopped or closed, the whole run goes; ended, the row says so at once.
#include <csignal>
#include <cstdlib>
#include <memory>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "runs/GruposEjecucion.h"

using testsupport::EjecucionesFixture;
using testsupport::kSolver;

// Stop, stop all and closing the window end the whole run, not only the process started: here
// a wrapper that does not exec the solver, whose solver never ends. No process of the run's
// group is left, and a stopped run stays stopped: its end check ends with it.
TEST_F(EjecucionesFixture, StopAndClosingEndTheWholeRun)
{
    const std::string envoltorio = Guion("envoltorio.sh", "\"" + kSolver + "\" \"$@\"\necho fin\n");
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    enum TAccion { kDetener, kPararTodo, kCerrar };
    for (const TAccion accion : {kDetener, kPararTodo, kCerrar}) {
        ventana->AddEjecucion(envoltorio, Caso("g" + std::to_string(accion) + ".VETRA", {"connect", "progress 10", "hang"}),
                              "");
        const int fila = ventana->Filas() - 1;
        TGestorCalculo* g = Fila(fila);
        g->Lanzar();
        const pid_t grupo = pid_t(g->PidHijo());
        ASSERT_TRUE(Esperar([&] { return g->UltimoPorcentaje() == 10 && VivosDelGrupo(grupo) == 2; }))
            << accion << ": the wrapper and its solver run in the run's own group";
        if (accion == kDetener) {
            ventana->Seleccionar(fila);
            ventana->mnuDetenerCalculoClick();
        } else if (accion == kPararTodo) {
            ventana->cmdPararTodoClick();
        } else {
            delete ventana;
            ventana = nullptr;
        }
        if (accion != kCerrar) {
            EXPECT_FALSE(g->EstaCalculando()) << accion;
            EXPECT_EQ(g->Imagen(), TGestorCalculo::kIncompleto) << accion;
            EXPECT_FALSE(g->ComprobandoFin()) << accion << ": the end check ends with the run";
            EXPECT_EQ(Texto(fila, obs), platform::LoadStr(TGestorCalculo::kMensajeDetenida)) << accion;
        }
        EXPECT_TRUE(Esperar([&] { return VivosDelGrupo(grupo) == 0; })) << accion << ": the solver was left running";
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
        {{"connect", "progress 100", "send TERMINAR", "hang"}, TGestorCalculo::kCompleto, ""},
        {{"connect", "progress 100", "send TERMINAR"}, TGestorCalculo::kCompleto, completado},
        {{"connect", "progress 50", "exit 0"}, TGestorCalculo::kIncompleto, completado},
        {{"exit 3"}, TGestorCalculo::kSinMensajes, completado + " (exit code 3)"},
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
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
    EXPECT_TRUE(Esperar([&] {
        return Texto(0, TfrmControlEjecuciones::kColObservaciones) == TGestorCalculo::TextoFinProceso(true, SIGKILL);
    })) << Texto(0, TfrmControlEjecuciones::kColObservaciones);
    ui->whileBoxShown = nullptr;
}

// A program ended by a signal (Ctrl-C in its terminal, a hang-up, a plain kill, a quit), by its
// own crash (a bad memory access, an overflow of its stack) or by exit() (as Qt ends it when the
// window system's connection breaks) ends the runs it still runs first, each a session the
// terminal's signals no longer reach, then ends itself as it would have. Here a forked program
// with one run: a leader and a process it started. The program raises the signal, really reads
// memory it has not, overflows its stack or calls exit().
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

enum class TFin { Senal, FalloReal, Desbordamiento, Salida };
} // namespace

TEST_F(EjecucionesFixture, SignalThatEndsTheProgramEndsItsRuns)
{
    struct stCaso {
        int senal;
        TFin fin;
    };
    std::vector<stCaso> casos = {{SIGINT, TFin::Senal},  {SIGTERM, TFin::Senal}, {SIGHUP, TFin::Senal},
                                 {SIGQUIT, TFin::Senal}, {SIGSEGV, TFin::Senal}, {SIGBUS, TFin::Senal},
                                 {SIGFPE, TFin::Senal},  {SIGILL, TFin::Senal},  {SIGABRT, TFin::Senal}};
#ifndef __SANITIZE_ADDRESS__
    // Under the sanitizers a real bad read or an overflow is theirs to report: they own the
    // fault's handler. And the exit() of a forked copy runs their leak check, which takes the
    // memory of the threads the copy does not have for leaks (exit() is seen there by the test
    // of the descriptor budget, in a process of its own).
    casos.push_back({SIGSEGV, TFin::FalloReal});
    casos.push_back({SIGSEGV, TFin::Desbordamiento});
    casos.push_back({0, TFin::Salida});
#endif
    for (const auto& [senal, fin] : casos) {
        const std::string caso = std::to_string(senal) + "/" + std::to_string(int(fin));
        int tubo[2];
        ASSERT_EQ(pipe(tubo), 0);
        const pid_t programa = fork();
        if (programa == 0) {
            int listo[2];
            if (pipe(listo) != 0)
                _exit(2);
            const pid_t lider = fork();
            if (lider == 0) {
                setsid();
                if (fork() == 0)
                    for (;;)
                        pause();
                (void)!write(listo[1], "x", 1);
                for (;;)
                    pause();
            }
            char c;
            (void)!read(listo[0], &c, 1);
            (void)!write(tubo[1], &lider, sizeof lider);
            if (senal != 0)
                signal(senal, SIG_DFL);
            const rlimit sinVolcado{0, 0};
            setrlimit(RLIMIT_CORE, &sinVolcado);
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
            _exit(0);
        }
        close(tubo[1]);
        pid_t grupo = 0;
        ASSERT_EQ(read(tubo[0], &grupo, sizeof grupo), ssize_t(sizeof grupo)) << caso;
        close(tubo[0]);
        int estado = 0;
        waitpid(programa, &estado, 0);
        if (fin == TFin::Salida)
            EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 3) << caso << " " << estado;
        else
            EXPECT_TRUE(WIFSIGNALED(estado) && WTERMSIG(estado) == senal) << caso << " " << estado;
        EXPECT_TRUE(Esperar([&] { return VivosDelGrupo(grupo) == 0; })) << caso << ": the run was left running";
        kill(-grupo, SIGKILL);
    }
}
