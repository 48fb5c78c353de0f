// The descriptors the program may open: it takes all the system allows at start and gives its
// solvers back the limit it was given; its runs' connections stop at their budget, which keeps a
// place for each run's first connection and leaves the rest to the window system, files and
// saves; a peer is judged by its session even when no descriptor is left to spare. What lowers
// the limit on descriptors, or ends the program by exit(), runs in a process of its own.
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
#include "runs/GruposEjecucion.h"
#include "runs/PresupuestoConexiones.h"

using testsupport::AcabarConLaPrueba;
using testsupport::Compartido;
using testsupport::Conectar;
using testsupport::EjecucionesFixture;
using testsupport::EnProcesoAparte;
using testsupport::Enviar;
using testsupport::SesionPropia;

namespace {

// A child that connects n times to the path, each connection saying its number, and stays; it
// writes one byte to aviso once every connection was made (or failed).
pid_t Clientes(const std::string& ruta, int n, int aviso)
{
    const pid_t prueba = getpid();
    const pid_t hijo = testsupport::Bifurcar();
    if (hijo != 0)
        return hijo;
    AcabarConLaPrueba(prueba);
    for (int k = 0; k < n; ++k) {
        const int s = Conectar(ruta);
        const char numero[] = {char('0' + k / 100 % 10), char('0' + k / 10 % 10), char('0' + k % 10)};
        if (s >= 0)
            send(s, numero, sizeof numero, MSG_NOSIGNAL);
    }
    (void)!write(aviso, "x", 1);
    for (;;)
        pause();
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

// Under a limit of 256 descriptors (a budget of 128 for the runs' connections), a connection that
// hangs up gives its place back: three times the budget of connections, one batch after another,
// each saying a text and hanging up, are all heard. And a run whose connections all hung up
// keeps the place for its next one: another run's descendants then take every place they may,
// sixteen runs started later take their first connections, and the first run's next connection
// is heard still.
TEST_F(EjecucionesFixture, HungUpConnectionsGiveTheirPlacesBack)
{
    EnProcesoAparte(dir, [&] {
        const rlimit limite{256, 256};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limite), 0);
        const std::size_t presupuesto = presupuestoconexiones::Presupuesto();
        ASSERT_EQ(presupuesto, 128u);
        // The tests' clients are in this process's own session.
        const pid_t propia = SesionPropia();
        ASSERT_GT(propia, 0);
        std::vector<std::string> oidos;
        TCanalMensajes canal([&](const std::string& m, unsigned long) {
            oidos.push_back(m);
            return true;
        });
        ASSERT_TRUE(canal.Crear());
        canal.AsignarSesion(propia);
        std::vector<std::string> dichos;
        while (dichos.size() < 3 * presupuesto) {
            for (int k = 0; k < TCanalMensajes::kCola; ++k) {
                const int s = Conectar(canal.Ruta(), true);
                ASSERT_GE(s, 0) << dichos.size();
                dichos.push_back(std::to_string(dichos.size()));
                ASSERT_TRUE(Enviar(s, dichos.back()));
                close(s);
            }
            ASSERT_TRUE(Esperar([&] { return oidos.size() == dichos.size() && !canal.Conectado(); }, 10000))
                << oidos.size() << " of " << dichos.size() << " texts heard, " << canal.Rechazadas() << " refused";
        }
        EXPECT_EQ(oidos, dichos);
        EXPECT_EQ(presupuestoconexiones::EnUso(), 0u);

        // Another run's descendants take every place they may: the rest of theirs are refused.
        TCanalMensajes otro([](const std::string&, unsigned long) { return true; });
        ASSERT_TRUE(otro.Crear());
        otro.AsignarSesion(propia);
        int aviso[2];
        ASSERT_EQ(pipe2(aviso, O_CLOEXEC | O_NONBLOCK), 0);
        const pid_t clientes = Clientes(otro.Ruta(), int(presupuesto) + 32, aviso[1]);
        close(aviso[1]);
        char c = 0;
        EXPECT_TRUE(Esperar([&] { return read(aviso[0], &c, 1) == 1; }, 20000)) << "the descendants are not through";
        close(aviso[0]);
        const std::size_t libres = presupuestoconexiones::PlazasParaPrimeras();
        EXPECT_EQ(presupuestoconexiones::EnUso(), presupuesto - 1 - libres)
            << "the place kept for the run whose connections all hung up was taken";
        // Sixteen runs started later take the places kept for first connections.
        std::vector<std::unique_ptr<TCanalMensajes>> tardios;
        std::vector<int> suyos;
        for (std::size_t i = 0; i < libres; ++i) {
            tardios.push_back(std::make_unique<TCanalMensajes>([](const std::string&, unsigned long) { return true; }));
            ASSERT_TRUE(tardios.back()->Crear());
            tardios.back()->AsignarSesion(propia);
            suyos.push_back(Conectar(tardios.back()->Ruta(), true));
            tardios.back()->AceptarTurno();
            EXPECT_EQ(tardios.back()->Servidas(), 1u) << i;
        }
        // The first run's next connection is heard.
        const int siguiente = Conectar(canal.Ruta(), true);
        EXPECT_TRUE(Enviar(siguiente, "next"));
        EXPECT_TRUE(Esperar([&] { return oidos.back() == "next"; }, 5000))
            << "the first run's next connection was not heard: " << canal.Rechazadas() << " refused";
        close(siguiente);
        for (const int s : suyos)
            close(s);
        kill(clientes, SIGKILL);
        waitpid(clientes, nullptr, 0);
    });
}

// Under a limit of 256 descriptors (a budget of 128 for the runs' connections), one run whose
// solver has 200 descendants that each connect, say a text and stay connected: its connections
// stop short of the budget, leaving the place kept for the other open run and those kept for
// runs yet to start, and its console says that connections were refused. The other run's
// solver, connecting later, is heard, and so is the solver of a run started after that. What is
// left serves the rest of the program: 64 more files open at once, and the run list and a file
// are saved. The run's output file holds its solver's output alone, not the program's note, and
// when that run is stopped its console says how many connections were refused. Then exit(), with
// the other runs running, ends every run's session.
TEST_F(EjecucionesFixture, RunsConnectionsLeaveTheRestOfTheDescriptorsAndExitEndsTheRuns)
{
    // The separate process writes the runs' groups here.
    const std::string registro = Compartido(dir, "groups");
    EnProcesoAparte(dir, [&] {
        // Without the guardian, which would end the runs once the process is gone: what is seen
        // here is exit() ending them.
        gruposejecucion::AsignarGuardian("");
        const rlimit limite{256, 256};
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limite), 0);
        const std::size_t presupuesto = presupuestoconexiones::Presupuesto();
        ASSERT_EQ(presupuesto, 128u);
        const std::string sigue = dir.filePath("go-on").toStdString();
        const std::string salida = dir.filePath("many.out").toStdString();
        ventana->AddEjecucion(
            exe, Caso("many.VETRA", {"out many", "connect", "stay-descendants 200", "progress 50", "hang"}), salida);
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
        EXPECT_EQ(Leer(lista), TFicheroGrupo::Escribir({{exe, muchos->FicheroDatos(), salida},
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
        EXPECT_EQ(Leer(salida), "many\n");
        ventana->mnuDetenerCalculoClick();
        EXPECT_NE(Consola(muchos).find(platform::LoadStr(TGestorCalculo::kMensajeRechazos) +
                                       std::to_string(muchos->ConexionesRechazadas()) + "\n"),
                  std::string::npos)
            << "the stopped run did not say how many connections were refused: " << Consola(muchos);
        EXPECT_EQ(Leer(salida), "many\n");
        Escribir(registro, grupos);
    });
    std::vector<pid_t> grupos;
    std::istringstream leido(Leer(registro));
    for (pid_t g = 0; leido >> g;)
        grupos.push_back(g);
    ASSERT_EQ(grupos.size(), 3u) << Leer(registro);
    EXPECT_TRUE(Esperar(
        [&] { return std::all_of(grupos.begin(), grupos.end(), [](pid_t g) { return VivosDeLaSesion(g) == 0; }); },
        10000))
        << "exit() left the runs running";
    for (const pid_t g : grupos)
        gruposejecucion::TerminarSesion(g);
}

// A peer judged while no descriptor is left to spare (not even one for its process descriptor)
// is judged by its session all the same, which needs none: it is heard at once, not taken for a
// stranger.
TEST_F(EjecucionesFixture, PeerJudgedWithNoDescriptorToSpareIsHeard)
{
    EnProcesoAparte(dir, [&] {
        std::vector<std::string> oidos;
        TCanalMensajes canal([&](const std::string& m, unsigned long) {
            oidos.push_back(m);
            return true;
        });
        ASSERT_TRUE(canal.Crear());
        canal.AsignarSesion(SesionPropia());
        int listo[2];
        ASSERT_EQ(pipe2(listo, O_CLOEXEC), 0);
        const std::string ruta = canal.Ruta();
        const pid_t prueba = getpid();
        const pid_t par = testsupport::Bifurcar();
        if (par == 0) {
            AcabarConLaPrueba(prueba);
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
        EXPECT_EQ(canal.Servidas(), 1u) << "the connection was closed as a stranger's";
        EXPECT_EQ(canal.Descartadas(), 0u);
        EXPECT_TRUE(Esperar([&] { return oidos == std::vector<std::string>{"hola"}; }, 5000))
            << "its text was not heard";
        kill(par, SIGKILL);
        waitpid(par, nullptr, 0);
    });
}
