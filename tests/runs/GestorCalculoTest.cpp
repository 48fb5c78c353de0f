#include <QBuffer>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <utility>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EjecucionesFixture.h"
#include "Excepciones.h"
#include "platform/Text.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

using testsupport::EjecucionesFixture;

TEST(NombresResultadosTest, ExtensionGoesBeforeTheSuffix)
{
    struct stCaso {
        const char* caso;
        const char* sufijo;
        const char* esperado;
    } casos[] = {
        {"/runs/motor.VETRA", "MED.DAT", "/runs/motorMED.DAT"},
        {"/runs/motor.vetra", "INS.DAT", "/runs/motorINS.DAT"},
        {"/runs/motor.VeTrA", ".PCS", "/runs/motor.PCS"},
        {"/runs/motor.dat", "MED.DAT", "/runs/motorMED.DAT"},
        {"/runs/a.b/motor", "MED.DAT", "/runs/a.b/motorMED.DAT"},
    };
    for (const stCaso& c : casos)
        EXPECT_EQ(TGestorCalculo::NombreDerivado(c.caso, c.sufijo), c.esperado) << c.caso;
}

// How a run ends decides its picture (no message, progress short of 100, or 100; a solver that
// ended by a signal or with an exit status other than 0 shows the incomplete run's picture
// whatever its messages said) and, when its process ended, its observations say how.
TEST_F(EjecucionesFixture, EndPictureAndObservationsSayHowTheRunEnded)
{
    const std::string completado = platform::LoadStr(10867);
    struct stCaso {
        std::vector<std::string> guion;
        int imagen;
        std::string observaciones;  // "" when not looked at: the run ends by its TERMINAR, before
                                    // its process, or by a crash a sanitizer may turn into another
    } casos[] = {
        {{"out hola", "exit 0"}, TGestorCalculo::kSinMensajes, completado},
        {{"connect", "progress 99.7", "sleep 100", "exit 0"}, TGestorCalculo::kIncompleto, completado},
        {{"connect", "progress 100.0", "send TERMINAR"}, TGestorCalculo::kCompleto, ""},
        {{"connect", "send TERMINAR zero", "hang"}, TGestorCalculo::kIncompleto, ""},
        {{"crash"}, TGestorCalculo::kIncompleto, ""},
        {{"kill 15"}, TGestorCalculo::kIncompleto, completado + " (signal 15)"},
        {{"exit 7"}, TGestorCalculo::kIncompleto, completado + " (exit code 7)"},
        {{"connect", "progress 100", "sleep 100", "exit 7"}, TGestorCalculo::kIncompleto, completado + " (exit code 7)"},
        {{"connect", "progress 50", "sleep 100", "kill 9"}, TGestorCalculo::kIncompleto, completado + " (signal 9)"},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        ventana->AddEjecucion(exe, Caso("fin" + std::to_string(i) + ".VETRA", casos[i].guion), "");
        TGestorCalculo* g = Fila(int(i));
        g->Lanzar();
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kCalculando);
        ASSERT_TRUE(Esperar([&] { return Terminada(int(i)); })) << i;
        EXPECT_EQ(g->Imagen(), casos[i].imagen) << i;
        // Said once the run's processes are gone.
        if (!casos[i].observaciones.empty()) {
            EXPECT_TRUE(Esperar([&] {
                return Texto(int(i), TfrmControlEjecuciones::kColObservaciones) == casos[i].observaciones;
            })) << i << ": " << Texto(int(i), TfrmControlEjecuciones::kColObservaciones);
        }
    }
}

// The solver gets the case path as its one argument, untouched by any shell.
TEST_F(EjecucionesFixture, CasePathIsTheOneArgument)
{
    const std::string caso = Caso("a b $(touch x) 'q'.VETRA", {"exit 0"});
    ventana->AddEjecucion(exe, caso, "");
    Fila(0)->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(Leer(caso + ".argv"), caso + "\n");
    EXPECT_FALSE(QFile::exists(dir.filePath("x")));
}

// The case path reaches the solver as the file system's bytes: a folder whose name is not valid
// UTF-8 holds a case that runs.
TEST_F(EjecucionesFixture, CasePathGoesAsItsBytes)
{
    const std::string carpeta = QFile::encodeName(dir.path()).toStdString() + "/caf\xE9 \xFF";
    ASSERT_EQ(mkdir(carpeta.c_str(), 0700), 0);
    const std::string caso = carpeta + "/motor.VETRA";
    std::ofstream(caso, std::ios::binary) << "caso\n";
    std::ofstream(caso + ".script", std::ios::binary) << "connect\nprogress 100\nsend TERMINAR\n";
    ventana->AddEjecucion(exe, caso, "");
    Fila(0)->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kCompleto);
    std::ifstream argumentos(caso + ".argv", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(argumentos), {}), caso + "\n");
    // The temporary folder cannot remove what its name does not reach.
    for (const char* resto : {"", ".script", ".argv"})
        unlink((caso + resto).c_str());
    rmdir(carpeta.c_str());
}

// A case file that is not there is not handed to the solver: the row names it, the run stops and
// the queue goes on to the next run.
TEST_F(EjecucionesFixture, MissingCaseFileIsNotStarted)
{
    const std::string falta = dir.filePath("falta.VETRA").toStdString();
    ventana->AddEjecucion(exe, falta, "");
    ventana->AddEjecucion(exe, Caso("sigue.VETRA", {"hang"}), "");
    ventana->cmdEjecutarClick();
    EXPECT_FALSE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones),
              platform::LoadStr(10818) + ":" + platform::LoadStr(10013) + " " + falta);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(falta + ".argv")));
    EXPECT_TRUE(Fila(1)->EstaCalculando()) << "the queue went on";
    Fila(1)->Detener();
}

// A solver that cannot be started ends its run at once: the row says why in the system's words,
// the run no longer counts as running (it can be deleted or started again, the window closed)
// and the queue goes on to the next run.
TEST_F(EjecucionesFixture, RunThatCannotStartEndsAndTheQueueGoesOn)
{
    const std::string caso = Caso("m.VETRA", {"exit 0"});
    const std::string sinPermiso = Guion("sin_permiso", "exit 0\n");
    QFile::setPermissions(QString::fromStdString(sinPermiso), QFileDevice::ReadOwner);
    const std::string sinFormato = dir.filePath("sin_formato").toStdString();
    Escribir(sinFormato, "not a program\n");
    QFile::setPermissions(QString::fromStdString(sinFormato), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::string largo = dir.filePath(QString(200, 'x')).toStdString();
    // A script whose interpreter is missing: the system says that a file is missing, and the
    // row names the line that names it.
    const std::string sinInterprete = dir.filePath("sin_interprete").toStdString();
    Escribir(sinInterprete, "#!/nonexistent/interp -x\r\nexit 0\n");
    QFile::setPermissions(QString::fromStdString(sinInterprete), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    struct stCaso {
        std::string exe;
        int error;
        std::string detalle;
    };
    const stCaso casos[] = {{dir.filePath("nada").toStdString(), ENOENT, ""},
                            {sinPermiso, EACCES, ""},
                            {dir.path().toStdString(), EISDIR, ""},
                            {largo, ENOENT, ""},
                            {sinFormato, ENOEXEC, ""},
                            {sinInterprete, ENOENT, platform::LoadStr(30703) + "#!/nonexistent/interp -x"}};
    for (const stCaso& c : casos)
        ventana->AddEjecucion(c.exe, caso, "");
    ventana->AddEjecucion(exe, Caso("bien.VETRA", {"hang"}), "");
    ventana->cmdEjecutarClick();
    const int buena = int(std::size(casos));
    for (int i = 0; i < buena; ++i) {
        const std::string porque = platform::LoadStr(10818) + ": " + std::strerror(casos[i].error) + casos[i].detalle;
        EXPECT_FALSE(Fila(i)->EstaCalculando()) << i;
        EXPECT_FALSE(Fila(i)->Pendiente()) << i;
        EXPECT_EQ(Fila(i)->Imagen(), TGestorCalculo::kIncompleto) << i;
        EXPECT_EQ(Texto(i, TfrmControlEjecuciones::kColObservaciones), porque) << i;
        EXPECT_EQ(ventana->ListView1->topLevelItem(i)->toolTip(TfrmControlEjecuciones::kColObservaciones).toStdString(),
                  porque)
            << i;
    }
    EXPECT_TRUE(Fila(buena)->EstaCalculando()) << "the queue went on";
    Fila(buena)->Detener();
    EXPECT_TRUE(ventana->FormCloseQuery());

    // Started again by itself, it ends again and the queued run starts; deleted, its row goes.
    Fila(buena)->AsignarPendiente(true);
    ventana->Seleccionar(0);
    ventana->mnuComenzarCalculoClick();
    EXPECT_FALSE(Fila(0)->EstaCalculando());
    EXPECT_TRUE(Fila(buena)->EstaCalculando()) << "the queue went on";
    Fila(buena)->Detener();
    ventana->mnuEliminarCalculoClick();
    EXPECT_EQ(ventana->Filas(), buena);
}

// A start that an exception breaks off (reading a case file too large for the memory at hand
// for the files it names fails so) ends as any start that cannot be made: the row says why and
// no longer counts as running (the window closes, the row starts again and is deleted), what the
// start had started is ended (the console says the start failed), and the queue goes on. The
// exception comes once the solver runs, the latest a start can fail.
TEST_F(EjecucionesFixture, AStartBrokenOffByAnExceptionEndsAsARefusedStartDoes)
{
    const std::vector<testsupport::stExcepcion> casos = testsupport::Excepciones();
    const testsupport::TGancho gancho(TGestorCalculo::AntesDeRecordar);
    for (std::size_t i = 0; i < casos.size(); ++i) {
        const auto& c = casos[i];
        ventana->AddEjecucion(exe, Caso("roto" + std::to_string(i) + ".VETRA", {"hang"}), "");
        ventana->AddEjecucion(exe, Caso("sigue" + std::to_string(i) + ".VETRA", {"hang"}), "");
        pid_t solver = 0;
        TGestorCalculo::AntesDeRecordar = [&](pid_t sesion) {
            if (solver != 0)
                return;
            solver = sesion;
            c.lanzar();
        };
        ventana->cmdEjecutarClick();
        const std::string porque = platform::LoadStr(10818) + ": " + c.porque;
        EXPECT_FALSE(Fila(0)->EstaCalculando()) << c.nombre;
        EXPECT_FALSE(Fila(0)->Pendiente()) << c.nombre;
        EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto) << c.nombre;
        ASSERT_GT(solver, 0) << c.nombre;
        EXPECT_TRUE(Esperar([&] { return Acabado(solver); })) << c.nombre << ": its solver was not ended";
        EXPECT_TRUE(Esperar([&] { return Texto(0, TfrmControlEjecuciones::kColObservaciones) == porque; }))
            << c.nombre << ": " << Texto(0, TfrmControlEjecuciones::kColObservaciones);
        // The console says that the start failed, as after a start whose holder did not answer.
        const std::deque<std::string>& consola = Fila(0)->SalidaConsola();
        EXPECT_NE(std::find(consola.begin(), consola.end(),
                            platform::LoadStr(TGestorCalculo::kMensajeArranqueFallido) + porque + "\n"),
                  consola.end())
            << c.nombre;
        EXPECT_TRUE(Fila(1)->EstaCalculando()) << c.nombre << ": the queue went on";
        Fila(1)->Detener();
        EXPECT_TRUE(ventana->FormCloseQuery()) << c.nombre;
        // Started again by itself, it runs; deleted, its row goes.
        ventana->Seleccionar(0);
        ventana->mnuComenzarCalculoClick();
        EXPECT_TRUE(Fila(0)->EstaCalculando()) << c.nombre;
        Fila(0)->Detener();
        for (int n = 2; n > 0; --n) {
            ventana->Seleccionar(0);
            ventana->mnuEliminarCalculoClick();
            EXPECT_EQ(ventana->Filas(), n - 1) << c.nombre;
        }
        if (HasFailure())
            break;
    }
}

// Qt starts a child in the window's own memory (as vfork does) and runs the set-up code there
// before the program replaces it (the desktop's opener; a run's child is a forked copy). That
// code must leave the window's stack as it found it: the address checker marks a function's
// local arrays, and marks left by a child that never returned made later calls of the window
// fail at random. The stack just below this frame must carry no mark after a solver started, one
// that could not start, and the desktop's opener.
__attribute__((noinline)) static const char* MarcaDebajoDeLaPila()
{
#if defined(__SANITIZE_ADDRESS__)
    char* marco = static_cast<char*>(__builtin_frame_address(0));
    const std::size_t alcance = 256 * 1024;
    return static_cast<const char*>(__asan_region_is_poisoned(marco - alcance, alcance - 1024));
#else
    return nullptr;
#endif
}

TEST_F(EjecucionesFixture, ChildSetUpLeavesTheWindowsStackUnmarked)
{
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only the address checker marks the stack";
#endif
    const std::string sinFormato = dir.filePath("sin_formato").toStdString();
    Escribir(sinFormato, "not a program\n");
    QFile::setPermissions(QString::fromStdString(sinFormato), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const std::string salida = dir.filePath("s.txt").toStdString();
    ventana->AddEjecucion(exe, Caso("bien.VETRA", {"exit 0"}), salida);
    ventana->AddEjecucion(sinFormato, Caso("mal.VETRA", {"exit 0"}), "");
    ASSERT_EQ(MarcaDebajoDeLaPila(), nullptr) << "marked before any child";
    ventana->Seleccionar(0);
    ventana->mnuComenzarCalculoClick();
    EXPECT_EQ(MarcaDebajoDeLaPila(), nullptr) << "a solver started";
    ASSERT_TRUE(Esperar([&] { return !Fila(0)->EstaCalculando(); }));
    ventana->Seleccionar(1);
    ventana->mnuComenzarCalculoClick();
    EXPECT_EQ(MarcaDebajoDeLaPila(), nullptr) << "a solver that could not start";
    const std::string antes = TfrmControlEjecuciones::AbridorEscritorio;
    TfrmControlEjecuciones::AbridorEscritorio = Guion("abre", "exit 0\n");
    Escribir(salida, "console\n");
    ventana->Seleccionar(0);
    ventana->mnuVisualizarFichSalidaClick();
    TfrmControlEjecuciones::AbridorEscritorio = antes;
    EXPECT_EQ(MarcaDebajoDeLaPila(), nullptr) << "the desktop's opener";
    ASSERT_TRUE(Esperar([] { return TfrmControlEjecuciones::AbridoresEnMarcha() == 0; }));
}

// A run group file whose solver is wrong runs through every row, each ending at once.
TEST_F(EjecucionesFixture, GroupWithAWrongSolverRunsThroughAndEnds)
{
    const std::string grupo = dir.filePath("mal.gro").toStdString();
    const std::string nada = dir.filePath("nada").toStdString();
    const std::string caso = Caso("m.VETRA", {"exit 0"});
    Escribir(grupo, "3\n0 " + nada + "\n" + caso + "\n0 " + nada + "\n" + caso + "\n0 " + nada + "\n" + caso + "\n");
    ventana->CargarFicheroGrupo(grupo);
    ASSERT_EQ(ventana->Filas(), 3);
    ventana->cmdEjecutarClick();
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(Fila(i)->EstaCalculando() || Fila(i)->Pendiente()) << i;
        EXPECT_EQ(Texto(i, TfrmControlEjecuciones::kColObservaciones),
                  platform::LoadStr(10818) + ": " + std::strerror(ENOENT))
            << i;
    }
}

// 4000 bytes come as one chunk; with an output file the file holds the whole console, and a
// new start empties it.
TEST_F(EjecucionesFixture, ConsoleChunksAndOutputFile)
{
    const std::string salida = dir.filePath("salida.txt").toStdString();
    ventana->AddEjecucion(exe, Caso("c.VETRA", {"outbytes 4000", "sleep 200", "out fin", "exit 0"}), salida);
    ventana->Seleccionar(0);
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    ASSERT_EQ(g->SalidaConsola().size(), 2u);
    EXPECT_EQ(g->SalidaConsola()[0], std::string(4000, 'x'));
    EXPECT_EQ(g->SalidaConsola()[1], "fin\n");
    EXPECT_EQ(Leer(salida), std::string(4000, 'x') + "fin\n");
    // The pane shows that long line on lines of at most 1000 characters.
    std::string mostrado;
    for (int i = 0; i < 4; ++i)
        mostrado += std::string(1000, 'x') + "\n";
    EXPECT_EQ(ventana->mmSalidaEjec->toPlainText().toStdString(), mostrado + "fin\n");
    Escribir(dir.filePath("c.VETRA.script").toStdString(), "hang\n");
    g->Lanzar();
    EXPECT_EQ(Leer(salida), "");
    EXPECT_TRUE(g->SalidaConsola().empty());
    g->Detener();
}

TEST_F(EjecucionesFixture, SamePriorityTwiceAsksTheSystemOnce)
{
    ventana->AddEjecucion(exe, Caso("p.VETRA", {"hang"}), "");
    TGestorCalculo* g = Fila(0);
    g->AsignarPrioridad(TGestorCalculo::kAlta);
    EXPECT_EQ(g->LlamadasPrioridad(), 0) << "no process yet";
    g->AsignarPrioridad(TGestorCalculo::kBaja);
    g->Lanzar();
    EXPECT_EQ(g->LlamadasPrioridad(), 1);
    EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(g->PidHijo())), 19);
    g->AsignarPrioridad(TGestorCalculo::kBaja);
    EXPECT_EQ(g->LlamadasPrioridad(), 1);
    g->AsignarPrioridad(TGestorCalculo::kBajoNormal);
    g->AsignarPrioridad(TGestorCalculo::kBajoNormal);
    if (geteuid() == 0) {
        EXPECT_EQ(g->LlamadasPrioridad(), 2);
        EXPECT_EQ(getpriority(PRIO_PROCESS, id_t(g->PidHijo())), 5);
        EXPECT_EQ(g->Prioridad(), TGestorCalculo::kBajoNormal);
    } else {
        EXPECT_EQ(g->Prioridad(), TGestorCalculo::kBaja) << "a refused priority is not shown";
    }
    g->Detener();
}

namespace {

// The system's priority call replaced for one test.
class PrioridadSimulada {
public:
    explicit PrioridadSimulada(TGestorCalculo::TFijarPrioridad f)
        : anterior_(std::exchange(TGestorCalculo::FijarPrioridadSistema, std::move(f)))
    {
    }
    ~PrioridadSimulada() { TGestorCalculo::FijarPrioridadSistema = anterior_; }

private:
    TGestorCalculo::TFijarPrioridad anterior_;
};

} // namespace

// Each priority class of the menu gives the solver's process its nice value.
TEST_F(EjecucionesFixture, PriorityClassesAndTheirNiceValues)
{
    std::vector<std::pair<pid_t, int>> llamadas;
    PrioridadSimulada sistema([&](pid_t p, int nice) {
        llamadas.emplace_back(p, nice);
        return true;
    });
    ventana->AddEjecucion(exe, Caso("n.VETRA", {"hang"}), "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    ASSERT_EQ(llamadas.size(), 1u) << "the start applies the run's class, low";
    EXPECT_EQ(llamadas[0], std::make_pair(pid_t(g->PidHijo()), 19));
    const std::pair<int, int> clases[] = {
        {TGestorCalculo::kTiempoReal, -20}, {TGestorCalculo::kAlta, -10}, {TGestorCalculo::kSobreNormal, -5},
        {TGestorCalculo::kNormal, 0},       {TGestorCalculo::kBajoNormal, 5}, {TGestorCalculo::kBaja, 19},
    };
    for (const auto& [clase, nice] : clases) {
        EXPECT_EQ(TGestorCalculo::NiceDePrioridad(clase), nice) << clase;
        g->AsignarPrioridad(clase);
        EXPECT_EQ(llamadas.back(), std::make_pair(pid_t(g->PidHijo()), nice)) << clase;
        EXPECT_EQ(g->Prioridad(), clase);
    }
    g->Detener();
}

// A priority the system refuses (an ordinary user raising it) is not taken: the menu shows the
// run's actual priority, right after the choice and when it opens again.
TEST_F(EjecucionesFixture, RefusedPriorityLeavesTheMenuOnTheActualOne)
{
    PrioridadSimulada sistema([](pid_t, int nice) { return nice >= 0; });
    ventana->AddEjecucion(exe, Caso("r.VETRA", {"hang"}), "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    ventana->Seleccionar(0);
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->mnuPrioridadBaja->isChecked());
    ventana->mnuPrioridadAlta->trigger();
    EXPECT_EQ(g->Prioridad(), TGestorCalculo::kBaja);
    EXPECT_TRUE(ventana->mnuPrioridadBaja->isChecked());
    EXPECT_FALSE(ventana->mnuPrioridadAlta->isChecked());
    ventana->mnuPrioridadNormal->trigger();
    EXPECT_EQ(g->Prioridad(), TGestorCalculo::kNormal);
    EXPECT_TRUE(ventana->mnuPrioridadNormal->isChecked());
    g->Detener();
}

TEST_F(EjecucionesFixture, ProgressText)
{
    ventana->AddEjecucion(exe, Caso("t.VETRA", {}), "");
    TGestorCalculo* g = Fila(0);
    g->HoraComienzo = 1000000;
    struct stCaso {
        double p;
        int transcurrido;
        const char* texto;
        int porcentaje;
    } casos[] = {
        {50.0, 3725, " In 01:02:05 (50%)", 50},
        {42.5, 600, " In 00:13:31 (42.5%)", 42},
        {100.0, 60, " In 00:00:00 (100%)", 100},
        {double(99.99f), 60, " In 00:00:00 (100%)", 99},
        {1.0, 3600, " In 99:00:00 (1%)", 1},
        // A value no progress can have (a stray number of some peer) is not shown as progress:
        // the row keeps the last one.
        {150.0, 60, " In 99:00:00 (1%)", 1},
        {5.42e13, 60, " In 99:00:00 (1%)", 1},
        {-0.5, 60, " In 99:00:00 (1%)", 1},
        {std::nan(""), 60, " In 99:00:00 (1%)", 1},
        {0.0, 60, " In 00:00:00 (0%)", 0},
        {1e-30, 60, " In 00:00:00 (0%)", 0},
    };
    for (const stCaso& c : casos) {
        g->MostrarProgreso(c.p, g->HoraComienzo + c.transcurrido);
        EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColFin), c.texto) << c.p;
        EXPECT_EQ(g->UltimoPorcentaje(), c.porcentaje) << c.p;
    }
}

TEST_F(EjecucionesFixture, StopAndQueueOnIdleRuns)
{
    ventana->AddEjecucion(exe, Caso("s.VETRA", {}), "");
    TGestorCalculo* g = Fila(0);
    g->AsignarPendiente(true);
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kPendiente);
    g->Detener();
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kSinLanzar);
    EXPECT_FALSE(g->Pendiente());
}

// The console shows what the solver printed: valid UTF-8 as UTF-8, other bytes as Latin-1 (as the
// program's 8-bit texts show), and a character whose bytes two reads of the pipe split, whole.
TEST_F(EjecucionesFixture, ConsoleShowsUtf8AndOtherBytesAsLatin1)
{
    ventana->AddEjecucion(exe, Caso("u.VETRA", {"outhex 323520C2B0432061C3B16F0A", "exit 0"}), "");
    ventana->Seleccionar(0);
    Fila(0)->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(ventana->mmSalidaEjec->toPlainText(), QString::fromUtf8("25 \u00B0C a\u00F1o\n"));

    // The pieces as the pipe may cut them, fed to a running run's drain one after another.
    ventana->AddEjecucion(exe, Caso("p.VETRA", {"hang"}), "");
    ventana->Seleccionar(1);
    TGestorCalculo* g = Fila(1);
    const struct stCaso {
        std::vector<std::string> piezas;
        QString esperado;
    } casos[] = {
        {{"25 \xC2", "\xB0" "C a\xC3", "\xB1o"}, QString::fromUtf8("25 \u00B0C a\u00F1o")},
        {{"\xF0\x9F", "\x98", "\x80!"}, QString::fromUtf8("\U0001F600!")},
        {{"25 \xB0" "C a\xF1o"}, QString::fromUtf8("25 \u00B0C a\u00F1o")},
        {{"\xC3(", " \xED\xB0\x80"}, QString::fromLatin1("\xC3( \xED\xB0\x80")},
        {{"end \xC3"}, QString::fromLatin1("end \xC3")},  // never completed: shown once the run stops
    };
    for (const stCaso& c : casos) {
        g->Lanzar();
        for (const std::string& p : c.piezas) {
            QByteArray bytes = QByteArray::fromStdString(p);
            QBuffer origen(&bytes);
            origen.open(QIODevice::ReadOnly);
            g->LeerSalidaConsola(origen);
            g->MostrarConsola();
            EXPECT_TRUE(c.esperado.startsWith(ventana->mmSalidaEjec->toPlainText()))
                << ventana->mmSalidaEjec->toPlainText().toStdString() << " is no beginning of " << c.esperado.toStdString();
        }
        g->Detener();
        EXPECT_EQ(ventana->mmSalidaEjec->toPlainText(), c.esperado);
        // Selected again, the pane shows the same.
        ventana->Seleccionar(0);
        ventana->Seleccionar(1);
        EXPECT_EQ(ventana->mmSalidaEjec->toPlainText(), c.esperado);
    }
}

// The console keeps its last lines in memory and in the pane; the output file holds them all.
TEST_F(EjecucionesFixture, ConsoleKeepsItsLastLinesAndTheFileHoldsAll)
{
    const std::string salida = dir.filePath("salida.txt").toStdString();
    ventana->AddEjecucion(exe, Caso("l.VETRA", {"outlines 30000", "outbytes 3000000", "out", "exit 0"}), salida);
    ventana->Seleccionar(0);
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    std::string todo;
    for (int i = 1; i <= 30000; ++i)
        todo += "line " + std::to_string(i) + "\n";
    todo += std::string(3000000, 'x') + "\n";
    EXPECT_EQ(Leer(salida), todo);
    std::string guardado;
    for (const std::string& t : g->SalidaConsola())
        guardado += t;
    EXPECT_LE(guardado.size(), TGestorCalculo::kBytesConsola);
    EXPECT_GE(guardado.size(), TGestorCalculo::kBytesConsola - 4000);
    EXPECT_EQ(todo.compare(todo.size() - guardado.size(), guardado.size(), guardado), 0) << "the end of the console";
    EXPECT_LE(ventana->mmSalidaEjec->blockCount(), int(TGestorCalculo::kLineasConsola) + 1);
    EXPECT_LE(ventana->mmSalidaEjec->document()->characterCount(), int(2 * TGestorCalculo::kBytesConsola + 1));
    // The long line shows on lines of at most kAnchoConsola characters, all of what is kept.
    const QStringList panel = ventana->mmSalidaEjec->toPlainText().split('\n');
    EXPECT_TRUE(std::all_of(panel.begin(), panel.end(),
                            [](const QString& l) { return l.size() <= TGestorCalculo::kAnchoConsola; }));
    std::string sinSaltos = guardado;
    sinSaltos.erase(std::remove(sinSaltos.begin(), sinSaltos.end(), '\n'), sinSaltos.end());
    EXPECT_TRUE(panel.join("").endsWith(QString::fromStdString(sinSaltos)));

    // Lines: the last ten thousand at least, within a chunk.
    Escribir(dir.filePath("l.VETRA.script").toStdString(), "outlines 30000\nexit 0\n");
    g->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    guardado.clear();
    for (const std::string& t : g->SalidaConsola())
        guardado += t;
    const auto lineas = std::size_t(std::count(guardado.begin(), guardado.end(), '\n'));
    EXPECT_GE(lineas, TGestorCalculo::kLineasConsola);
    EXPECT_LE(lineas, TGestorCalculo::kLineasConsola + 4000 / 7);
    EXPECT_TRUE(guardado.ends_with("\nline 30000\n"));
    EXPECT_TRUE(ventana->mmSalidaEjec->toPlainText().endsWith("\nline 30000\n"));
}

// A zero byte the solver printed is kept like any other: the output file holds every byte, and
// the pane shows the replacement character in its place.
TEST_F(EjecucionesFixture, ZeroBytesOfTheConsoleAreKept)
{
    const std::string salida = dir.filePath("salida.txt").toStdString();
    ventana->AddEjecucion(exe, Caso("z.VETRA", {"outhex 61620063640A65660A", "exit 0"}), salida);
    ventana->Seleccionar(0);
    Fila(0)->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    const std::string impreso("ab\0cd\nef\n", 9);
    EXPECT_EQ(Leer(salida), impreso);
    std::string guardado;
    for (const std::string& t : Fila(0)->SalidaConsola())
        guardado += t;
    EXPECT_EQ(guardado, impreso);
    EXPECT_EQ(ventana->mmSalidaEjec->toPlainText(), QString::fromUtf8("ab\uFFFDcd\nef\n"));
}

// The pane keeps the console's last lines only, however much text it is handed.
TEST_F(EjecucionesFixture, ConsolePaneKeepsItsLastLines)
{
    ventana->AddEjecucion(exe, Caso("b.VETRA", {"hang"}), "");
    ventana->Seleccionar(0);
    const int limite = int(TGestorCalculo::kLineasConsola) + 1;
    for (const int lineas : {limite - 1, limite, limite + 1, 3 * limite}) {
        ventana->PonerConsola(Fila(0), "");
        QString texto;
        for (int i = 1; i <= lineas; ++i)
            texto += QString("line %1\n").arg(i);
        // Handed over in two steps, as the run hands the pane what comes.
        const int mitad = texto.indexOf('\n', texto.size() / 2) + 1;
        ventana->AnadirConsola(Fila(0), texto.left(mitad));
        ventana->AnadirConsola(Fila(0), texto.mid(mitad));
        const QTextDocument* documento = ventana->mmSalidaEjec->document();
        // The last block is the empty one after the last line break.
        EXPECT_EQ(documento->blockCount(), std::min(lineas + 1, limite)) << lineas;
        EXPECT_EQ(documento->lastBlock().previous().text(), QString("line %1").arg(lineas)) << lineas;
        EXPECT_EQ(documento->firstBlock().text(), QString("line %1").arg(std::max(1, lineas + 2 - limite))) << lineas;
    }
}

// Each chunk is appended to the output file as it comes: the start made the file before its
// solver ran, and every chunk goes on in the same file, which is never written again whole.
TEST_F(EjecucionesFixture, OutputFileGrowsChunkByChunk)
{
    const std::string salida = dir.filePath("salida.txt").toStdString();
    ventana->AddEjecucion(exe, Caso("a.VETRA", {"hang"}), salida);
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    auto drenar = [&](const std::string& texto) {
        QByteArray bytes = QByteArray::fromStdString(texto);
        QBuffer origen(&bytes);
        origen.open(QIODevice::ReadOnly);
        g->LeerSalidaConsola(origen);
    };
    auto nodo = [&] {
        struct stat st{};
        return stat(salida.c_str(), &st) == 0 ? st.st_ino : ino_t(0);
    };
    EXPECT_EQ(Leer(salida), "");
    drenar("first\n");
    EXPECT_EQ(Leer(salida), "first\n");
    const ino_t primero = nodo();
    drenar("second\n");
    drenar(std::string(10000, 'y'));
    EXPECT_EQ(Leer(salida), "first\nsecond\n" + std::string(10000, 'y'));
    EXPECT_EQ(nodo(), primero) << "the same file, appended to";
    g->Detener();
    // A new start begins the file again.
    Escribir(dir.filePath("a.VETRA.script").toStdString(), "hang\n");
    g->Lanzar();
    EXPECT_EQ(Leer(salida), "");
    drenar("again\n");
    EXPECT_EQ(Leer(salida), "again\n");
    g->Detener();
}

// A failed start says why in full: the tooltip holds the whole text, and cut to its column the
// text keeps its start and its end, the file's name.
TEST_F(EjecucionesFixture, FailedStartSaysWhyInFull)
{
    const std::string carpeta = dir.filePath(QString(120, 'd') + "/" + QString(120, 'e')).toStdString();
    const std::string falta = carpeta + "/missing.VETRA";
    ventana->AddEjecucion(exe, falta, "");
    Fila(0)->Lanzar();
    const QTreeWidgetItem* fila = ventana->ListView1->topLevelItem(0);
    const QString texto = fila->text(TfrmControlEjecuciones::kColObservaciones);
    EXPECT_TRUE(texto.endsWith("/missing.VETRA")) << texto.toStdString();
    EXPECT_EQ(fila->toolTip(TfrmControlEjecuciones::kColObservaciones), texto);
    EXPECT_EQ(fila->toolTip(TfrmControlEjecuciones::kColDatos).toStdString(), falta);
    const QFontMetrics medidas(ventana->ListView1->font());
    for (const int ancho : {250, 600}) {
        const QString visto = medidas.elidedText(texto, ventana->ListView1->textElideMode(), ancho);
        EXPECT_TRUE(visto.startsWith(" Error")) << visto.toStdString();
        EXPECT_TRUE(visto.endsWith("missing.VETRA")) << visto.toStdString();
    }
}

// A flood of output does not hold the window: the pane takes in only the newest text while it
// lasts, and the whole kept console once a little text comes again.
TEST_F(EjecucionesFixture, FloodOfConsoleShowsItsNewestThenAll)
{
    ventana->AddEjecucion(exe, Caso("f.VETRA", {"hang"}), "");
    ventana->Seleccionar(0);
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    auto drenar = [&](const std::string& texto) {
        QByteArray bytes = QByteArray::fromStdString(texto);
        QBuffer origen(&bytes);
        origen.open(QIODevice::ReadOnly);
        while (origen.bytesAvailable() > 0)
            g->LeerSalidaConsola(origen);
        g->MostrarConsola();
    };
    std::string lineas;
    for (int i = 1; i <= 5000; ++i)
        lineas += "line " + std::to_string(i) + "\n";
    drenar(lineas);
    const QString parcial = ventana->mmSalidaEjec->toPlainText();
    EXPECT_LE(parcial.size(), qsizetype(TGestorCalculo::kTrozoPanel));
    EXPECT_TRUE(parcial.startsWith("line ")) << "from a whole line";
    EXPECT_TRUE(parcial.endsWith("\nline 5000\n"));
    drenar("end\n");
    EXPECT_EQ(ventana->mmSalidaEjec->toPlainText().toStdString(), lineas + "end\n");
    g->Detener();
}
