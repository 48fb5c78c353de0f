// The descriptors the program may open: it takes all the system allows at start and gives its
// solvers back the limit it was given; its runs' connections stop at their budget, which keeps a
// place for each run's first connection and leaves the rest to the window system, files and
// saves; a peer the system lacked descriptors to verify is tried again. What lowers the limit on
// descriptors, or ends the program by exit(), runs in a process of its own.
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest-spi.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <set>
#include <signal.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "runs/CanalMensajes.h"
#include "runs/FicheroGrupo.h"
#include "runs/PresupuestoConexiones.h"

using testsupport::EjecucionesFixture;

namespace {

// Marks every descriptor but the standard ones to be closed when a program is started: the
// solvers of the separate process must not hold the pipe by which the test learns that the
// process ended, or a run left running would keep the test waiting for good.
void NadaHeredado()
{
    DIR* d = opendir("/proc/self/fd");
    while (dirent* e = d ? readdir(d) : nullptr)
        if (const int f = std::atoi(e->d_name); f > 2)
            fcntl(f, F_SETFD, fcntl(f, F_GETFD) | FD_CLOEXEC);
    if (d)
        closedir(d);
}

// The variable by which the test's separate process learns the test's folder.
constexpr const char* kCarpetaCompartida = "QUARIX_PRUEBA_CARPETA";

// A file of the test's folder that the test and its separate process share: the process, which
// runs the test again from its start, finds the folder of the test that started it.
std::string Compartido(const QTemporaryDir& dir, const std::string& nombre)
{
    setenv(kCarpetaCompartida, QFile::encodeName(dir.path()).constData(), 0);
    return std::string(std::getenv(kCarpetaCompartida)) + "/" + nombre;
}

// Runs cuerpo in a process of its own: this test program started again to run this test alone,
// up to here, then cuerpo, then exit(), with status 0 unless a check of cuerpo failed there.
// (A forked copy of this process would hold none of the threads it may have by now.) The test
// fails otherwise and shows the checks that failed, which the process writes on its standard
// error, the one the test reads. The process leaves nothing behind: its folder goes.
void EnProcesoAparte(QTemporaryDir& propia, const std::function<void()>& cuerpo)
{
    const std::string estilo = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            NadaHeredado();
            ::testing::TestPartResultArray fallos;
            {
                const ::testing::ScopedFakeTestPartResultReporter captura(
                    ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallos);
                cuerpo();
            }
            for (int i = 0; i < fallos.size(); ++i) {
                const ::testing::TestPartResult& r = fallos.GetTestPartResult(i);
                std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "", r.line_number(), r.message());
            }
            propia.remove();
            std::exit(fallos.size() > 0 ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, estilo);
    unsetenv(kCarpetaCompartida);
}

// The lowest descriptor not in use.
int PrimeroLibre()
{
    const int f = fcntl(0, F_DUPFD_CLOEXEC, 0);
    close(f);
    return f;
}

} // namespace

// At start the program raises its limit on descriptors to the hard one, and a run's solver gets
// back the limit the program was given.
TEST_F(EjecucionesFixture, LimitRaisedAtStartAndGivenBackToTheSolver)
{
    EnProcesoAparte(dir, [&] {
        rlimit dado{};
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &dado), 0);
        ASSERT_GT(dado.rlim_max, rlim_t(300));
        dado.rlim_cur = 300;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &dado), 0);
        presupuestoconexiones::ElevarLimite();
        rlimit elevado{};
        getrlimit(RLIMIT_NOFILE, &elevado);
        EXPECT_EQ(elevado.rlim_cur, dado.rlim_max);
        const std::string caso = Caso("l.VETRA", {"limits", "exit 0"});
        ventana->AddEjecucion(exe, caso, "");
        Fila(0)->Lanzar();
        ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
        EXPECT_EQ(Leer(caso + ".limits"), "300 " + std::to_string(dado.rlim_max) + "\n");
    });
}

// Under a limit of 256 descriptors (a budget of 128 for the runs' connections), one run whose
// solver has 200 descendants that each connect, say a text and stay connected: its connections
// stop short of the budget, leaving the place kept for the other open run and those kept for
// runs yet to start, and its console says that connections were refused. The other run's
// solver, connecting later, is heard, and so is the solver of a run started after that. What is
// left serves the rest of the program: 64 more files open at once, and the run list and a file
// are saved. Then exit(), with the runs running, ends every run's group.
TEST_F(EjecucionesFixture, RunsConnectionsLeaveTheRestOfTheDescriptorsAndExitEndsTheRuns)
{
    // The separate process writes the runs' groups here.
    const std::string registro = Compartido(dir, "groups");
    EnProcesoAparte(dir, [&] {
        const rlimit limite{256, 256};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limite), 0);
        const std::size_t presupuesto = presupuestoconexiones::Presupuesto();
        ASSERT_EQ(presupuesto, 128u);
        const std::string sigue = dir.filePath("go-on").toStdString();
        ventana->AddEjecucion(exe, Caso("many.VETRA", {"connect", "stay-descendants 200", "progress 50", "hang"}), "");
        ventana->AddEjecucion(exe, Caso("late.VETRA", {"wait-file " + sigue, "connect", "progress 70", "hang"}), "");
        TGestorCalculo* muchos = Fila(0);
        TGestorCalculo* tarde = Fila(1);
        muchos->Lanzar();
        tarde->Lanzar();
        ASSERT_TRUE(Esperar(
            [&] {
                return muchos->UltimoPorcentaje() == 50 &&
                       muchos->ConexionesRechazadas() + presupuestoconexiones::EnUso() == 201;
            },
            30000))
            << muchos->ConexionesRechazadas() << " refused, " << presupuestoconexiones::EnUso() << " held";
        const std::size_t libres = presupuestoconexiones::PlazasParaPrimeras();
        EXPECT_EQ(libres, 16u);
        EXPECT_EQ(presupuestoconexiones::EnUso(), presupuesto - 1 - libres)
            << "places are kept for the other run and for runs yet to start";
        Escribir(sigue, "");
        EXPECT_TRUE(Esperar([&] { return tarde->UltimoPorcentaje() == 70; }, 10000)) << "the other run was not heard";
        ventana->AddEjecucion(exe, Caso("later.VETRA", {"connect", "progress 80", "hang"}), "");
        TGestorCalculo* despues = Fila(2);
        despues->Lanzar();
        EXPECT_TRUE(Esperar([&] { return despues->UltimoPorcentaje() == 80; }, 10000))
            << "the run started after the budget was taken was not heard";
        EXPECT_EQ(presupuestoconexiones::EnUso(), presupuesto + 1 - libres);
        // The console says that connections were refused, once.
        ventana->Seleccionar(0);
        ASSERT_TRUE(Esperar([&] { return !ventana->mmSalidaEjec->toPlainText().isEmpty(); }, 5000));
        const std::string consola = ventana->mmSalidaEjec->toPlainText().toStdString();
        const std::string nota = platform::LoadStr(TGestorCalculo::kMensajeRechazo) + std::to_string(presupuesto) +
                                 platform::LoadStr(TGestorCalculo::kMensajeRechazo + 1);
        EXPECT_NE(consola.find(nota), std::string::npos) << consola;
        EXPECT_EQ(consola.find(nota), consola.rfind(nota)) << consola;
        for (const std::string& trozo : tarde->SalidaConsola())
            EXPECT_EQ(trozo.find(platform::LoadStr(TGestorCalculo::kMensajeRechazo)), std::string::npos) << trozo;

        // The rest of the program still has what it needs.
        std::vector<int> abiertos;
        for (int k = 0; k < 64; ++k) {
            abiertos.push_back(open("/dev/null", O_RDONLY | O_CLOEXEC));
            EXPECT_GE(abiertos.back(), 0) << k << ": " << std::strerror(errno);
        }
        const std::string lista = dir.filePath("runs.GRU").toStdString();
        ui->AnswerSaveFile(lista);
        ventana->cmdSalvarLoteClick();
        ui->CheckBoxes();
        EXPECT_EQ(Leer(lista), TFicheroGrupo::Escribir({{exe, muchos->FicheroDatos(), ""},
                                                        {exe, tarde->FicheroDatos(), ""},
                                                        {exe, despues->FicheroDatos(), ""}}));
        const std::string datos(1 << 20, 'd');
        EXPECT_NO_THROW(platform::SaveFile(dir.filePath("data").toStdString(), datos.data(), datos.size()));
        for (const int f : abiertos)
            close(f);
        std::string grupos;
        for (int i = 0; i < 3; ++i) {
            EXPECT_TRUE(Fila(i)->EstaCalculando()) << i;
            grupos += std::to_string(Fila(i)->PidHijo()) + "\n";
        }
        Escribir(registro, grupos);
    });
    std::vector<pid_t> grupos;
    std::istringstream leido(Leer(registro));
    for (pid_t g = 0; leido >> g;)
        grupos.push_back(g);
    ASSERT_EQ(grupos.size(), 3u) << Leer(registro);
    EXPECT_TRUE(Esperar(
        [&] { return std::all_of(grupos.begin(), grupos.end(), [](pid_t g) { return VivosDelGrupo(g) == 0; }); },
        10000))
        << "exit() left the runs running";
    for (const pid_t g : grupos)
        kill(-g, SIGKILL);
}

// A peer whose parents cannot be read for lack of descriptors is no stranger: its connection is
// kept and judged again, and what it said is heard once descriptors are free again.
TEST_F(EjecucionesFixture, PeerNotVerifiedForLackOfDescriptorsIsTriedAgain)
{
    EnProcesoAparte(dir, [&] {
        std::vector<std::string> oidos;
        TCanalMensajes canal([&](const std::string& m, unsigned long) {
            oidos.push_back(m);
            return true;
        });
        ASSERT_TRUE(canal.Crear());
        canal.AsignarProceso(getpid());
        int listo[2];
        ASSERT_EQ(pipe2(listo, O_CLOEXEC), 0);
        const std::string ruta = canal.Ruta();
        const pid_t par = fork();
        if (par == 0) {
            const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
            sockaddr_un direccion{};
            direccion.sun_family = AF_UNIX;
            std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
            const bool bien = ::connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) == 0 &&
                              send(s, "hola", 4, MSG_NOSIGNAL) == 4;
            (void)!write(listo[1], bien ? "y" : "n", 1);
            for (;;)
                pause();
        }
        char c = 0;
        ASSERT_EQ(read(listo[0], &c, 1), 1);
        ASSERT_EQ(c, 'y');
        // Room for the connection's own descriptor and none more while it is taken.
        rlimit antes{};
        getrlimit(RLIMIT_NOFILE, &antes);
        rlimit justo = antes;
        justo.rlim_cur = rlim_t(PrimeroLibre() + 1);
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &justo), 0);
        const int tomadas = canal.AceptarTurno();
        setrlimit(RLIMIT_NOFILE, &antes);
        EXPECT_EQ(tomadas, 1);
        EXPECT_EQ(canal.PorVerificar(), 1u) << "the connection was closed as a stranger's";
        EXPECT_TRUE(oidos.empty());
        EXPECT_TRUE(Esperar([&] { return oidos == std::vector<std::string>{"hola"}; }, 5000))
            << "its text was not heard once descriptors were free";
        EXPECT_EQ(canal.PorVerificar(), 0u);
        kill(par, SIGKILL);
        waitpid(par, nullptr, 0);
    });
}
