// A run's processes are held by their descent: each start has a holder of which every process
// the run starts stays a descendant, whatever it does to its session, environment or title.
#include <climits>
#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "runs/Descendencia.h"
#include "runs/GruposEjecucion.h"

using testsupport::EjecucionesFixture;
using testsupport::kFormas;

namespace {

// The folder a process works in, as /proc gives it.
std::string Carpeta(pid_t proceso)
{
    char ruta[PATH_MAX];
    const ssize_t n = readlink(("/proc/" + std::to_string(proceso) + "/cwd").c_str(), ruta, sizeof ruta);
    return n > 0 ? std::string(ruta, std::size_t(n)) : std::string();
}

// A stat line as /proc writes it, with the fields between the parent and the start as 0.
std::string Linea(const std::string& nombre, char estado, const std::string& padre, const std::string& inicio)
{
    std::string linea = "4242 (" + nombre + ") " + estado + " " + padre;
    for (int campo = 5; campo < 22; ++campo)
        linea += campo == 19 ? " -20" : " 0";
    return linea + " " + inicio + " 6004736 402\n";
}

} // namespace

// A process's stat line: its name ends at the last parenthesis, whatever it holds (a process
// names itself); a line cut short, or whose fields are no whole numbers, is no line.
TEST(LineaEstadoTest, ReadsStateParentAndStart)
{
    struct stCaso {
        std::string linea;
        bool leida;
        char estado;
        pid_t padre;
        unsigned long long inicio;
    } casos[] = {
        {Linea("SolverSimulado", 'S', "4241", "495500"), true, 'S', 4241, 495500},
        {Linea("(a) b) Z 1 (c", 'Z', "1", "99"), true, 'Z', 1, 99},
        {Linea("x", 'R', "7", "18446744073709551616"), false, 0, 0, 0},
        {Linea("x", 'R', "x", "1"), false, 0, 0, 0},
        {"4242 (x) S 4241 0 0", false, 0, 0, 0},
        {"4242 (x", false, 0, 0, 0},
    };
    for (const stCaso& c : casos) {
        descendencia::stLineaEstado e;
        ASSERT_EQ(descendencia::LeerLineaEstado(c.linea, e), c.leida) << c.linea;
        if (c.leida) {
            EXPECT_EQ(e.estado, c.estado) << c.linea;
            EXPECT_EQ(e.padre, c.padre) << c.linea;
            EXPECT_EQ(e.inicio, c.inicio) << c.linea;
        }
    }
}

// Whatever shape a run's descendants took (kFormas: the session and mark reach none of three of
// them), the run's own end (its solver exits), Stop and the window's closing leave none of them,
// nor the solver or its holder, and the console counts every one the run started.
TEST_F(EjecucionesFixture, HeldRunLeavesNoDescendantWhateverItsShape)
{
    enum TFin { kFinPropio, kDetener, kCerrar };
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    int n = 0;
    for (const auto& forma : kFormas) {
        const char* tipo = forma.tipo;
        const int cuantos = forma.cuantos;
        for (const TFin fin : {kFinPropio, kDetener, kCerrar}) {
            const std::string cual = std::string(tipo) + " " + std::to_string(fin);
            if (!ventana)
                ventana = new TfrmControlEjecuciones(nullptr, &exe, 30);
            const std::string caso = Caso("h" + std::to_string(n++) + ".VETRA",
                                          {"spawn " + std::string(tipo) + " " + std::to_string(cuantos),
                                           fin == kFinPropio ? "exit 0" : "hang"});
            ventana->AddEjecucion(exe, caso, "");
            const int fila = ventana->Filas() - 1;
            TGestorCalculo* g = Fila(fila);
            g->Lanzar();
            std::vector<pid_t> pids = {pid_t(g->PidHijo()), pid_t(g->PidCustodio())};
            ASSERT_GT(pids.back(), 0) << cual;
            ASSERT_TRUE(Esperar([&] { return Pids(caso + ".pids").size() == std::size_t(cuantos); })) << cual;
            for (const pid_t pid : Pids(caso + ".pids"))
                pids.push_back(pid);
            if (fin == kCerrar) {
                delete ventana;
                ventana = nullptr;
            } else {
                if (fin == kDetener)
                    g->Detener();
                ASSERT_TRUE(Esperar([&] {
                    return Terminada(fila) && (fin == kDetener || Texto(fila, obs) == platform::LoadStr(10867));
                })) << cual << ": " << Texto(fila, obs);
                EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeTerminados) +
                                          std::to_string(cuantos) + "\n"),
                          std::string::npos)
                    << cual << ": " << Consola(g);
            }
            EXPECT_TRUE(NingunoQueda(pids)) << cual << ": processes of the run were left running";
        }
    }
}

// A holder killed by hand during its run: the program notices at once (its link closes; the
// run's end check here would come after an hour), the solver went with it (its parent's death
// kills it), the run ends, and what the session and mark still find is ended, which the console
// says. One stopped by hand is let go on at the run's next end check, which the console says;
// the run goes on held and ends as it would have.
TEST_F(EjecucionesFixture, HolderEndedOrStoppedByHandLeavesNothingUnheld)
{
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    for (const bool matado : {true, false}) {
        delete ventana;
        ventana = new TfrmControlEjecuciones(nullptr, &exe, matado ? 3600000 : 30);
        const std::string puerta = dir.filePath(matado ? "gate-k" : "gate-s").toStdString();
        const std::string caso = Caso(matado ? "k.VETRA" : "s.VETRA",
                                      {"spawn session 1", "spawn child 1", "wait-file " + puerta, "exit 0"});
        ventana->AddEjecucion(exe, caso, "");
        const int fila = ventana->Filas() - 1;
        TGestorCalculo* g = Fila(fila);
        g->Lanzar();
        const pid_t custodio = pid_t(g->PidCustodio());
        std::vector<pid_t> pids = {pid_t(g->PidHijo()), custodio};
        ASSERT_TRUE(Esperar([&] { return Pids(caso + ".pids").size() == 2; })) << matado;
        for (const pid_t pid : Pids(caso + ".pids"))
            pids.push_back(pid);
        kill(custodio, matado ? SIGKILL : SIGSTOP);
        if (!matado) {
            ASSERT_TRUE(Retener([&] { return Estado(custodio) == 'T'; }));
            // The solver ends while its holder is stopped: only the holder can say so.
            Escribir(puerta, "");
            ASSERT_TRUE(Retener([&] { return Estado(pids[0]) == 'Z'; }));
        }
        ASSERT_TRUE(Esperar([&] { return Terminada(fila) && !Texto(fila, obs).empty(); })) << matado;
        const std::string nota = matado ? platform::LoadStr(TGestorCalculo::kMensajeCustodioPerdido) + "2\n"
                                        : platform::LoadStr(TGestorCalculo::kMensajeCustodioDetenido) + "\n";
        EXPECT_NE(Consola(g).find(nota), std::string::npos) << matado << ": " << Consola(g);
        EXPECT_EQ(Texto(fila, obs), matado ? TGestorCalculo::TextoFinProceso(true, SIGKILL) : platform::LoadStr(10867))
            << matado;
        if (!matado) {
            EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeTerminados) + "2\n"), std::string::npos)
                << Consola(g);
        }
        EXPECT_TRUE(NingunoQueda(pids)) << matado << ": processes of the run were left running";
    }
}

// The holder and the guardian hold no folder (one the user could then not unmount); the solver
// works in the program's folder.
TEST_F(EjecucionesFixture, HolderAndGuardianHoldNoFolder)
{
    ventana->AddEjecucion(exe, Caso("c.VETRA", {"hang"}), "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    ASSERT_GT(g->PidCustodio(), 0);
    ASSERT_GT(gruposejecucion::PidGuardian(), 0);
    EXPECT_EQ(Carpeta(pid_t(g->PidCustodio())), "/");
    EXPECT_EQ(Carpeta(pid_t(g->PidHijo())), Carpeta(getpid()));
    EXPECT_NE(Carpeta(getpid()), "/");
    EXPECT_TRUE(Esperar([] { return Carpeta(gruposejecucion::PidGuardian()) == "/"; }))
        << Carpeta(gruposejecucion::PidGuardian());
    g->Detener();
}
