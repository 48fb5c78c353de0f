// A run's processes are held by their descent: each start has a holder of which every process
// the run starts stays a descendant, whatever it does to its session, environment or title.
#include <climits>
#include <linux/capability.h>
#include <sys/ptrace.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <poll.h>
#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cctype>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <sys/prctl.h>
#include <cstdio>
#include <sstream>
#include <csignal>
#include <string>
#include <unistd.h>
#include <vector>

#include <QTimer>

#include "EjecucionesFixture.h"
#include "platform/Messages.h"
#include "runs/CierreEjecucion.h"
#include "runs/Custodio.h"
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

namespace {

constexpr int kEsperaHopMs = 20000;

// A hopper started in this process between two of its looks: /bin/sh forks a child that says its
// id and stays, and exits, so that its child passes to this process (a child subreaper). Gives
// the child's id once it has passed, 0 when that did not happen within the limit.
pid_t Saltador()
{
    int aviso[2];
    if (pipe2(aviso, O_CLOEXEC) != 0)
        return 0;
    const pid_t saltador = testsupport::Bifurcar();
    if (saltador == 0) {
        // Only calls the system: this process runs threads.
        if (dup2(aviso[1], 4) < 0)
            _exit(70);
        char* const argumentos[] = {const_cast<char*>("sh"), const_cast<char*>("-c"),
                                    const_cast<char*>("sh -c 'echo $$ >&4; exec 4>&-; exec sleep 600' & exit 0"),
                                    nullptr};
        execv("/bin/sh", argumentos);
        _exit(127);
    }
    close(aviso[1]);
    std::string texto;
    for (;;) {
        pollfd p{aviso[0], POLLIN, 0};
        char bloque[32];
        const ssize_t n = poll(&p, 1, kEsperaHopMs) == 1 ? read(aviso[0], bloque, sizeof bloque) : 0;
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        texto.append(bloque, std::size_t(n));
    }
    close(aviso[0]);
    const pid_t hijo = pid_t(std::atol(texto.c_str()));
    if (hijo <= 0)
        return 0;
    descendencia::stLineaEstado e;
    for (int ms = 0; ms < kEsperaHopMs; ms += 5) {
        if (descendencia::LeerEstado(hijo, e) && e.padre == getpid())
            return hijo;
        usleep(5000);
    }
    kill(hijo, SIGKILL);
    return 0;
}

// Whether the system lists a process's children (/proc/<pid>/task/<tid>/children).
bool HijosListados()
{
    return access(("/proc/self/task/" + std::to_string(getpid()) + "/children").c_str(), R_OK) == 0;
}

} // namespace

// Between two looks at the whole tree the holder looks at its children alone, and ends each one
// it sees alive then: a hopper whose child passes to the holder just after a look at the whole
// tree (the ending stepped a look at a time, the next look being of the children alone) has that
// child ended by the next look, not by a later look at the whole tree.
TEST(TerminarHijosTest, ALookAtTheChildrenAloneEndsAHoppersChildBornJustAfterALookAtTheWholeTree)
{
    if (!HijosListados())
        GTEST_SKIP() << "the system lists no process's children: every look takes in the whole tree";
    QTemporaryDir propia;
    testsupport::EnProcesoAparte(propia, [] {
        ASSERT_EQ(prctl(PR_SET_CHILD_SUBREAPER, 1), 0) << std::strerror(errno);
        pid_t hijo = 0;
        int miradas = 0;
        std::vector<pid_t> recogidos;
        const std::size_t terminados = descendencia::TerminarHijos(
            {}, [](int) {}, [&](pid_t pid, int) { recogidos.push_back(pid); }, nullptr, [&](bool arbol) {
                ++miradas;
                if (miradas == 1) {
                    EXPECT_TRUE(arbol) << "the first look takes in the whole tree";
                    hijo = Saltador();
                    EXPECT_GT(hijo, 0) << "the hopper did not hop";
                    return false;
                }
                if (miradas == 2) {
                    EXPECT_FALSE(arbol) << "the test asked for a look at the children alone";
                    const bool acabado = hijo > 0 && testsupport::AcabanEn({hijo}, kEsperaHopMs);
                    EXPECT_TRUE(acabado) << "the look at the children alone after the hop left the hopper's child";
                    if (!acabado && hijo > 0)
                        kill(hijo, SIGKILL);
                }
                return true;
            });
        EXPECT_EQ(miradas, 2) << "the ending went on after the hopper's child was ended";
        EXPECT_EQ(terminados, 1u) << "the hopper's child was not counted";
        EXPECT_NE(std::find(recogidos.begin(), recogidos.end(), hijo), recogidos.end()) << "its child was not reaped";
    });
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
                                           "out spawned", fin == kFinPropio ? "exit 0" : "hang"});
            ventana->AddEjecucion(exe, caso, "");
            const int fila = ventana->Filas() - 1;
            TGestorCalculo* g = Fila(fila);
            g->Lanzar();
            std::vector<pid_t> pids = {pid_t(g->PidHijo()), pid_t(g->PidCustodio())};
            ASSERT_GT(pids.back(), 0) << cual;
            // Every descendant is under way (one that runs this program again has told the solver
            // so: it would end by itself, its pipe broken, were the solver gone first).
            ASSERT_TRUE(Esperar([&] {
                return Pids(caso + ".pids").size() == std::size_t(cuantos) &&
                       Consola(g).find("spawned") != std::string::npos;
            })) << cual;
            for (const pid_t pid : Pids(caso + ".pids"))
                pids.push_back(pid);
            if (fin == kCerrar) {
                delete ventana;
                ventana = nullptr;
            } else {
                if (fin == kDetener)
                    g->Detener();
                const int texto = fin == kDetener ? TGestorCalculo::kMensajeDetenida : 10867;
                ASSERT_TRUE(Esperar([&] { return Terminada(fila) && Texto(fila, obs) == platform::LoadStr(texto); }))
                    << cual << ": " << Texto(fila, obs);
                EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeTerminados) +
                                          std::to_string(cuantos) + "\n"),
                          std::string::npos)
                    << cual << ": " << Consola(g);
            }
            EXPECT_TRUE(NingunoQueda(pids)) << cual << ": processes of the run were left running";
        }
    }
}

// Either of a run's two holders killed or stopped by hand during the run never frees it, here
// with descendants that left the run's session and its mark (a session of their own, a new title
// written over their environment) and thirty that did not. Killed: the other holder ends every
// process of the run at once (the program would otherwise hear of it only at its end check,
// here after an hour), the row says how the solver ended and the console what happened and how
// many went, every one of them: so many keep the holder busy after the solver's end, so that
// the program's word to end the run comes before the holder's last words, which the program
// still reads whole. Stopped: the outer one is let go on by the program, the inner one by the
// outer one, and the run ends as it would have once its solver exits. Either way no process of
// the run is left, the holders included.
TEST_F(EjecucionesFixture, HolderKilledOrStoppedByHandNeverFreesItsRun)
{
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    struct stCaso {
        const char* nombre;
        bool interno;
        int senal;
    } casos[] = {{"outer killed", false, SIGKILL},
                 {"inner killed", true, SIGKILL},
                 {"outer stopped", false, SIGSTOP},
                 {"inner stopped", true, SIGSTOP}};
    int n = 0;
    for (const stCaso& c : casos) {
        delete ventana;
        ventana = new TfrmControlEjecuciones(nullptr, &exe, 3600000);
        const std::string puerta = dir.filePath("gate" + QString::number(n)).toStdString();
        const std::string caso = Caso("k" + std::to_string(n++) + ".VETRA",
                                      {"spawn retitle 1", "spawn session 1", "spawn child 30", "out spawned",
                                       "wait-file " + puerta, "exit 0"});
        ventana->AddEjecucion(exe, caso, "");
        TGestorCalculo* g = Fila(0);
        g->Lanzar();
        const pid_t externo = pid_t(g->PidCustodio()), interno = pid_t(g->PidCustodioInterno());
        ASSERT_GT(externo, 0) << c.nombre;
        ASSERT_GT(interno, 0) << c.nombre;
        std::vector<pid_t> pids = {pid_t(g->PidHijo()), externo, interno};
        // Every descendant is under way and has told the solver so (one that told it once the
        // solver is gone would end by itself, its pipe broken).
        ASSERT_TRUE(Esperar([&] {
            return Pids(caso + ".pids").size() == 32 && Consola(g).find("spawned") != std::string::npos;
        })) << c.nombre;
        for (const pid_t pid : Pids(caso + ".pids"))
            pids.push_back(pid);
        kill(c.interno ? interno : externo, c.senal);
        if (c.senal == SIGSTOP) {
            // The outer one stays stopped until the program lets it go on (the inner one is let
            // go on at once): the solver ends while it is.
            if (!c.interno) {
                ASSERT_TRUE(Retener([&] { return Estado(externo) == 'T'; })) << c.nombre;
            }
            Escribir(puerta, "");
        }
        ASSERT_TRUE(Esperar([&] { return Terminada(0) && Texto(0, obs).find("Process") == 0; }))
            << c.nombre << ": " << Texto(0, obs);
        EXPECT_EQ(Texto(0, obs), c.senal == SIGKILL ? TGestorCalculo::TextoFinProceso(true, SIGKILL)
                                                    : platform::LoadStr(10867))
            << c.nombre;
        // Once the row says how the run ended, none of its processes is left.
        EXPECT_EQ(VivosDe(pids), 0) << c.nombre;
        // The console says how many descendants were ended: all 32.
        const int nota = c.senal == SIGKILL ? TGestorCalculo::kMensajeMitadPerdida : TGestorCalculo::kMensajeTerminados;
        EXPECT_NE(Consola(g).find(platform::LoadStr(nota) + "32\n"), std::string::npos) << c.nombre << ": " << Consola(g);
        if (c.senal == SIGSTOP && !c.interno) {
            EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeCustodioDetenido)), std::string::npos)
                << Consola(g);
        }
        EXPECT_TRUE(NingunoQueda(pids)) << c.nombre << ": processes of the run were left running";
    }
}

// Both holders of a run lost together (stopped first, so that neither hears of the other's end,
// then killed), once the run is going or during its start (its solver has left its processes,
// its run is not yet remembered): the processes the program can still reach by the run's session
// and mark are ended, here two that the solver left in its session. The console says how many
// were ended and that none is left, and the row says how the run ended only once none is.
TEST_F(EjecucionesFixture, BothHoldersLostTogetherLeaveNothingTheProgramReaches)
{
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    int n = 0;
    for (const bool enArranque : {false, true}) {
        const char* cual = enArranque ? "at start" : "mid-run";
        delete ventana;
        ventana = new TfrmControlEjecuciones(nullptr, &exe, 3600000);
        const std::string caso = Caso("p" + std::to_string(n++) + ".VETRA", {"spawn child 2", "out spawned", "hang"});
        ventana->AddEjecucion(exe, caso, "");
        TGestorCalculo* g = Fila(0);
        std::vector<pid_t> pids;
        const auto perder = [&] {
            const pid_t externo = pid_t(g->PidCustodio()), interno = pid_t(g->PidCustodioInterno());
            pids = Pids(caso + ".pids");
            pids.insert(pids.end(), {pid_t(g->PidHijo()), externo, interno});
            if (externo <= 0 || interno <= 0)
                return;
            kill(externo, SIGSTOP);
            kill(interno, SIGSTOP);
            Retener([&] { return Estado(externo) == 'T' && Estado(interno) == 'T'; });
            kill(interno, SIGKILL);
            kill(externo, SIGKILL);
        };
        if (enArranque)
            TGestorCalculo::AntesDeRecordar = [&](pid_t) {
                Retener([&] { return Pids(caso + ".pids").size() == 2; });
                perder();
            };
        g->Lanzar();
        TGestorCalculo::AntesDeRecordar = nullptr;
        if (!enArranque) {
            ASSERT_TRUE(Esperar([&] { return Consola(g).find("spawned") != std::string::npos; })) << cual;
            perder();
        }
        ASSERT_EQ(pids.size(), 5u) << cual;
        ASSERT_GT(pids.back(), 0) << cual;
        const std::string nota = platform::LoadStr(TGestorCalculo::kMensajeCustodioPerdido);
        ASSERT_TRUE(Esperar([&] { return Consola(g).find(nota) != std::string::npos; })) << cual << ": " << Consola(g);
        // The row says how the run ended once the note is there, and not before: none of the
        // run's processes is left then.
        EXPECT_EQ(Texto(0, obs), TGestorCalculo::TextoFinProceso(true, SIGKILL)) << cual;
        EXPECT_EQ(VivosDe(pids), 0) << cual;
        EXPECT_NE(Consola(g).find(nota + "2" + platform::LoadStr(TGestorCalculo::kMensajeNingunoQueda) + "\n"),
                  std::string::npos)
            << cual << ": " << Consola(g);
        EXPECT_TRUE(NingunoQueda(pids)) << cual << ": processes of the run were left running";
    }
}

// A start whose holder never answers (here one that stops itself over and over, as a holder that
// a descendant of its run keeps stopping would stay) fails within its limit (shortened here), the
// window going on meanwhile: the row and the console say why. The program then waits for what the
// holder held to end; once it stops waiting (its limit shortened too), the row names what is
// still running (the holder's own child, in one case), and the holder is ended, so that none is
// left.
TEST_F(EjecucionesFixture, HolderThatNeverAnswersFailsItsStartWithinItsLimit)
{
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    // Named before any separate process runs, which then finds the same files.
    const std::string registros[] = {testsupport::Compartido(dir, "pids0"), testsupport::Compartido(dir, "pids1")};
    for (const bool conHijo : {false, true}) {
        const std::string& registro = registros[conHijo];
        testsupport::EnProcesoAparte(dir, [&] {
            TCustodio::EsperaArranqueMs = 1000;
            TCierreEjecucion::EsperaMs = 1000;
            const std::string hijo = conHijo ? "sleep 600 &\necho $! >> " + registro + "\n" : "";
            gruposejecucion::AsignarCustodio(
                Guion("holder.sh", hijo + "echo $$ >> " + registro + "\nwhile :; do kill -STOP $$; done\n"));
            ventana->AddEjecucion(exe, Caso("n.VETRA", {"hang"}), "");
            TGestorCalculo* g = Fila(0);
            bool dentro = false, respondio = false;
            QTimer::singleShot(0, [&] { respondio = dentro; });
            dentro = true;
            g->Lanzar();
            dentro = false;
            // The holder is under way, its child too, before the program can stop waiting for them.
            ASSERT_TRUE(Retener([&] { return Pids(registro).size() == (conHijo ? 2u : 1u); }));
            EXPECT_TRUE(respondio) << "the window did not go on while the start waited";
            EXPECT_FALSE(g->EstaCalculando());
            const std::string motivo = platform::LoadStr(10818) + ": " +
                                       platform::LoadStr(TGestorCalculo::kMensajeSinRespuesta) + "1" +
                                       platform::LoadStr(TGestorCalculo::kMensajeSinRespuesta + 1);
            EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeArranqueFallido) + motivo + "\n"),
                      std::string::npos)
                << Consola(g);
            const std::string fila = motivo + (conHijo ? platform::LoadStr(TGestorCalculo::kMensajeQuedan) + "1)" : "");
            EXPECT_TRUE(Esperar([&] { return Texto(0, obs) == fila; })) << Texto(0, obs);
            const std::vector<pid_t> pids = Pids(registro);
            EXPECT_TRUE(NingunoQueda({pids.back()})) << "the holder was left";
            if (conHijo) {
                EXPECT_FALSE(Acabado(pids.front())) << "the row named a process that had ended";
                kill(pids.front(), SIGKILL);
            }
        });
        EXPECT_TRUE(NingunoQueda(Pids(registro))) << conHijo;
    }
}

namespace {

// Waits for a stop of a traced process, at most 10 s; its status, or -1.
int ParadaTrazada(pid_t pid)
{
    for (int ms = 0; ms < 10000; ++ms) {
        int estado = 0;
        const pid_t r = waitpid(pid, &estado, __WALL | WNOHANG);
        if (r == pid && WIFSTOPPED(estado))
            return estado;
        if (r < 0 && errno != EINTR)
            return -1;
        usleep(1000);
    }
    return -1;
}

// The system call a process waits in (its number, as /proc gives it; -1 when it runs or is gone).
long LlamadaEnEspera(pid_t pid)
{
    std::ifstream f("/proc/" + std::to_string(pid) + "/syscall");
    std::string texto;
    std::getline(f, texto);
    char* fin = nullptr;
    const long n = std::strtol(texto.c_str(), &fin, 10);
    return fin != texto.c_str() ? n : -1;
}

// A start's real holder held before it can answer: its outer process, started through a script
// that waits for the test's word, is traced until it has forked its inner one, which is kept
// stopped by the tracer from its first instruction on (a tracer's stop, which the program does not
// take for a stop by hand that it may let go on). The outer holder then waits for the inner one
// for good: neither ever answers. Gives why not when it could not.
std::string RetenerCustodio(pid_t envoltura, const std::string& puerta, pid_t& interno)
{
    if (ptrace(PTRACE_SEIZE, envoltura, nullptr, PTRACE_O_TRACEEXEC | PTRACE_O_TRACEFORK) != 0)
        return std::string("ptrace: ") + std::strerror(errno);
    int f = -1;
    for (int ms = 0; f < 0 && ms < 10000; ++ms, usleep(1000))
        f = open(puerta.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (f < 0 || write(f, "\n", 1) != 1)
        return "the holder's script did not open its gate";
    close(f);
    const auto evento = [](int estado) { return estado >> 16; };
    int estado = ParadaTrazada(envoltura);
    if (estado < 0 || evento(estado) != PTRACE_EVENT_EXEC)
        return "the holder did not start";
    ptrace(PTRACE_CONT, envoltura, nullptr, nullptr);
    unsigned long hijo = 0;
    estado = ParadaTrazada(envoltura);
    if (estado < 0 || evento(estado) != PTRACE_EVENT_FORK || ptrace(PTRACE_GETEVENTMSG, envoltura, nullptr, &hijo) != 0)
        return "the holder did not fork its inner one";
    interno = pid_t(hijo);
    ptrace(PTRACE_DETACH, envoltura, nullptr, nullptr);
    if (ParadaTrazada(interno) < 0)
        return "the inner holder did not stop";
    return "";
}

} // namespace

// A start whose real holder never answers (both its processes under way, held as above), both
// holders stopped by hand and then only the outer one killed, during the start: the inner one,
// which the outer one's end would have told to end the run, cannot hear it. The start fails within
// its limit (shortened), the window going on meanwhile (the holders are stopped and killed from
// it); once the program stops waiting for the ending (its limit shortened too), it ends the
// holder it still reaches, and neither holder is left.
TEST_F(EjecucionesFixture, RealHolderThatNeverAnswersWithItsOuterOneKilledLeavesNeither)
{
    const std::string registro = testsupport::Compartido(dir, "pids");
    testsupport::EnProcesoAparte(dir, [&] {
        TCustodio::EsperaArranqueMs = 1000;
        TCierreEjecucion::EsperaMs = 1000;
        const std::string puerta = dir.filePath("gate").toStdString();
        ASSERT_EQ(mkfifo(puerta.c_str(), 0600), 0) << std::strerror(errno);
        const std::string envoltura =
            Guion("wrap.sh", "read x < " + puerta + "\nexec " + gruposejecucion::ProgramaCustodio() + " \"$@\"\n");
        gruposejecucion::AsignarCustodio(envoltura);
        ventana->AddEjecucion(exe, Caso("r.VETRA", {"exit 0"}), "");
        TGestorCalculo* g = Fila(0);
        pid_t externo = 0, interno = 0;
        std::string error = "the start did not wait for its holder";
        bool enArranque = true, respondio = false, perdido = false;
        // Once the program knows both holders: both stopped, the outer one killed.
        std::function<void()> perder = [&] {
            if (perdido)
                return;
            if (enArranque && g->PidCustodioInterno() != interno) {
                QTimer::singleShot(0, perder);
                return;
            }
            perdido = true;
            kill(externo, SIGSTOP);
            kill(interno, SIGSTOP);
            EXPECT_TRUE(Retener([&] { return Estado(externo) == 'T' && std::tolower(Estado(interno)) == 't'; }));
            kill(externo, SIGKILL);
        };
        QTimer::singleShot(0, [&] {
            respondio = enArranque;
            std::vector<pid_t> hallados;
            if (!Retener([&] { return (hallados = testsupport::ProcesosCon({envoltura})).size() == 1; }))
                return;
            externo = hallados[0];
            error = RetenerCustodio(externo, puerta, interno);
            Escribir(registro, std::to_string(externo) + "\n" + std::to_string(interno) + "\n");
            // The outer holder has told the program of its inner one once it waits for it.
            if (error.empty() && !Retener([&] {
                    const long llamada = LlamadaEnEspera(externo);
                    return llamada == SYS_poll || llamada == SYS_ppoll;
                }))
                error = "the outer holder did not wait for its inner one";
            if (error.empty())
                QTimer::singleShot(0, perder);
        });
        g->Lanzar();
        enArranque = false;
        ASSERT_EQ(error, "");
        EXPECT_TRUE(respondio) << "the window did not go on while the start waited";
        // On a machine so slow that the start was over before the holders were lost, they are
        // lost while the program ends what the start left, which comes to the same.
        perder();
        EXPECT_FALSE(g->EstaCalculando());
        const std::string motivo = platform::LoadStr(10818) + ": " + platform::LoadStr(TGestorCalculo::kMensajeSinRespuesta) +
                                   "1" + platform::LoadStr(TGestorCalculo::kMensajeSinRespuesta + 1);
        EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeArranqueFallido) + motivo + "\n"),
                  std::string::npos)
            << Consola(g);
        EXPECT_TRUE(TCierreEjecucion::EsperarTodas(20000)) << "the ending of the start never ended";
        EXPECT_TRUE(NingunoQueda({externo, interno})) << "a holder was left";
    });
    EXPECT_TRUE(NingunoQueda(Pids(registro)));
}

// While a start waits for its holder, the window goes on, and a run of another window may end
// meanwhile: that window's queue does not start its next run in the middle of the start (here it
// would wait for a holder that never answers too), but once the start is over. The holder that
// never answered is ended once the program stops waiting for it (its limit shortened too): none
// of the processes is left.
TEST_F(EjecucionesFixture, QueueThatAsksDuringAStartGoesOnOnceItIsOver)
{
    testsupport::EnProcesoAparte(dir, [&] {
        TCustodio::EsperaArranqueMs = 1000;
        TCierreEjecucion::EsperaMs = 1000;
        const std::string puerta = dir.filePath("gate").toStdString();
        TfrmControlEjecuciones otra(nullptr, &exe, 30);
        otra.AddEjecucion(exe, Caso("o1.VETRA", {"wait-file " + puerta, "exit 0"}), "");
        otra.AddEjecucion(exe, Caso("o2.VETRA", {"exit 0"}), "");
        otra.cmdEjecutarClick();
        ASSERT_TRUE(otra.Gestor(0)->EstaCalculando());
        ASSERT_TRUE(otra.Gestor(1)->Pendiente());
        gruposejecucion::AsignarCustodio(Guion("holder.sh", "while :; do kill -STOP $$; done\n"));
        ventana->AddEjecucion(exe, Caso("n.VETRA", {"hang"}), "");
        bool acabo = false;
        QTimer::singleShot(0, [&] {
            Escribir(puerta, "");
            acabo = Esperar([&] { return !otra.Gestor(0)->EstaCalculando(); });
        });
        Fila(0)->Lanzar();
        ASSERT_TRUE(acabo) << "the other window's run did not end during the start";
        EXPECT_TRUE(otra.Gestor(1)->Pendiente()) << "the other queue went on in the middle of the start";
        // Its next run starts alone, once the start is over.
        gruposejecucion::AsignarCustodio("");
        EXPECT_TRUE(Esperar([&] {
            return !otra.Gestor(1)->Pendiente() && !otra.Gestor(1)->EstaCalculando() &&
                   otra.ListView1->topLevelItem(1)->text(TfrmControlEjecuciones::kColObservaciones).toStdString() ==
                       platform::LoadStr(10867);
        })) << otra.ListView1->topLevelItem(1)->text(TfrmControlEjecuciones::kColObservaciones).toStdString();
        EXPECT_TRUE(TCierreEjecucion::EsperarTodas(20000));
        EXPECT_TRUE(Esperar([] { return testsupport::ProcesosDeLaPrueba().empty(); }))
            << testsupport::Describir(testsupport::AcabarProcesosDeLaPrueba());
    });
}

// A process of the run that its holders may not end (it changed its user) is not hidden under
// the end of its run: once the holders have ended the rest, the row says how many still run and
// the console says so too. It left the run's session and mark, so that only its holders know of
// it. Only root starts such a process; the copy of the program that starts the run here keeps the
// right to signal other users' processes from its holders.
TEST_F(EjecucionesFixture, ProcessTheHoldersMayNotEndIsNamedInTheRow)
{
    if (geteuid() != 0)
        GTEST_SKIP() << "only root can start a process of another user";
    const std::string registro = testsupport::Compartido(dir, "pids");
    testsupport::EnProcesoAparte(dir, [&] {
        ASSERT_EQ(prctl(PR_CAPBSET_DROP, CAP_KILL, 0, 0, 0), 0);
        const std::string caso = Caso("u.VETRA", {"spawn user 1", "out ready", "hang"});
        ventana->AddEjecucion(exe, caso, "");
        TGestorCalculo* g = Fila(0);
        g->Lanzar();
        ASSERT_TRUE(Esperar([&] { return Consola(g).find("ready") != std::string::npos; }));
        const std::vector<pid_t> ajeno = Pids(caso + ".pids");
        ASSERT_EQ(ajeno.size(), 1u);
        Escribir(registro, std::to_string(ajeno[0]) + "\n");
        g->Detener();
        const std::string texto = platform::LoadStr(TGestorCalculo::kMensajeDetenida) +
                                  platform::LoadStr(TGestorCalculo::kMensajeQuedan) + "1)";
        EXPECT_TRUE(Esperar([&] { return Texto(0, TfrmControlEjecuciones::kColObservaciones) == texto; }))
            << Texto(0, TfrmControlEjecuciones::kColObservaciones);
        EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeQuedanConsola) + "1\n"), std::string::npos)
            << Consola(g);
        EXPECT_FALSE(Acabado(ajeno[0]));
    });
    const std::vector<pid_t> ajeno = Pids(registro);
    ASSERT_EQ(ajeno.size(), 1u);
    kill(ajeno[0], SIGKILL);
    EXPECT_TRUE(NingunoQueda(ajeno));
}

// How a run ends: by itself (its solver exits), Stop, Stop all, Quit, or the program killed
// (kill -KILL); the last two in a copy of the program of their own.
enum class TFinal { Propio, Detener, PararTodo, Salir, Matar };

class FinConSaltador : public EjecucionesFixture, public ::testing::WithParamInterface<TFinal> {};

// However a run ends, the hoppers it left behind end with it: at each hop one makes a session of
// its own, forks and exits at once (with no environment, so that only descent ties it to its run),
// so that a look at the processes may see a hop that has already forked its next one and then
// find nothing new. Four runs, each with two hoppers, end so at once, and once each row says
// how its run ended (for Quit, once the program has waited for them), none of their processes is
// left, the holders included; killed, the program's runs end all the same.
TEST_P(FinConSaltador, LeavesNothingOfTheRuns)
{
    constexpr int kEjecuciones = 4;
    const TFinal fin = GetParam();
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    // The hoppers hop while it exists (they end by themselves once the test is over). A copy of
    // the program tells its cases in the registry.
    const bool aparte = fin == TFinal::Salir || fin == TFinal::Matar;
    const std::string puerta = aparte ? testsupport::Compartido(dir, "gate") : dir.filePath("gate").toStdString();
    const std::string registro = aparte ? testsupport::Compartido(dir, "cases") : std::string();
    Escribir(puerta, "");
    std::vector<std::string> casos;
    const auto ejecutar = [&] {
        for (int i = 0; i < kEjecuciones; ++i) {
            casos.push_back(Caso("h" + std::to_string(i) + ".VETRA",
                                 {"hop " + puerta, "hop " + puerta, "out hopping", fin == TFinal::Propio ? "exit 0" : "hang"}));
            ventana->AddEjecucion(exe, casos.back(), "");
            Fila(i)->Lanzar();
        }
        std::string texto;
        for (const std::string& caso : casos)
            texto += caso + "\n";
        if (aparte)
            Escribir(registro, texto);
        ASSERT_TRUE(Esperar([&] {
            for (int i = 0; i < kEjecuciones; ++i)
                if (Consola(Fila(i)).find("hopping") == std::string::npos)
                    return false;
            return true;
        }));
    };
    const auto final = [&](int i) {
        return platform::LoadStr(fin == TFinal::Propio ? 10867 : TGestorCalculo::kMensajeDetenida) ==
               Texto(i, obs);
    };
    if (aparte) {
        testsupport::EnProcesoAparte(
            dir,
            [&] {
                ejecutar();
                if (fin == TFinal::Matar)
                    return;
                EXPECT_TRUE(TfrmControlEjecuciones::DetenerTodasAlSalir(20000));
                EXPECT_EQ(testsupport::ProcesosCon(casos).size(), 0u);
                for (int i = 0; i < kEjecuciones; ++i)
                    EXPECT_TRUE(final(i)) << Texto(i, obs);
            },
            fin == TFinal::Matar ? std::function<bool(int)>(::testing::KilledBySignal(SIGKILL))
                                 : std::function<bool(int)>(::testing::ExitedWithCode(0)),
            [&] {
                if (fin == TFinal::Matar) {
                    kill(getpid(), SIGKILL);
                    Retener([] { return false; });
                }
            });
        std::istringstream leidos(Leer(registro));
        for (std::string caso; std::getline(leidos, caso);)
            casos.push_back(caso);
        ASSERT_EQ(casos.size(), std::size_t(kEjecuciones)) << Leer(registro);
    } else {
        ejecutar();
        if (fin == TFinal::Detener)
            for (int i = 0; i < kEjecuciones; ++i)
                Fila(i)->Detener();
        else if (fin == TFinal::PararTodo)
            ventana->cmdPararTodoClick();
        for (int i = 0; i < kEjecuciones; ++i) {
            ASSERT_TRUE(Esperar([&] { return Terminada(i) && final(i); })) << i << ": " << Texto(i, obs);
            EXPECT_EQ(testsupport::ProcesosCon({casos[std::size_t(i)]}).size(), 0u) << i;
        }
    }
    const bool ninguno = Esperar([&] { return testsupport::ProcesosCon(casos).empty(); });
    std::remove(puerta.c_str());
    EXPECT_TRUE(ninguno) << testsupport::ProcesosCon(casos).size() << " processes of the runs were left running";
}

std::string NombreFinal(const ::testing::TestParamInfo<TFinal>& info)
{
    static const char* const kNombres[] = {"OwnEnd", "Stop", "StopAll", "Quit", "Killed"};
    return kNombres[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Finales, FinConSaltador,
                         ::testing::Values(TFinal::Propio, TFinal::Detener, TFinal::PararTodo, TFinal::Salir,
                                           TFinal::Matar),
                         NombreFinal);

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
    EXPECT_EQ(Carpeta(pid_t(g->PidCustodioInterno())), "/");
    EXPECT_EQ(Carpeta(pid_t(g->PidHijo())), Carpeta(getpid()));
    EXPECT_NE(Carpeta(getpid()), "/");
    EXPECT_TRUE(Esperar([] { return Carpeta(gruposejecucion::PidGuardian()) == "/"; }))
        << Carpeta(gruposejecucion::PidGuardian());
    g->Detener();
}
