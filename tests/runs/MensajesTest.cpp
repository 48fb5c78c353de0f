#include <QScopeGuard>
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <functional>
#include <map>
#include <set>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "EjecucionesFixture.h"
#include "runs/CanalMensajes.h"
#include "runs/DecodificadorMensajes.h"
#include "runs/GruposEjecucion.h"

using testsupport::EjecucionesFixture;
using testsupport::Conectar;
using testsupport::AcabarConLaPrueba;
using testsupport::Enviar;
using testsupport::SesionPropia;
using testsupport::Bifurcar;
using testsupport::BifurcarEnHijo;
using testsupport::kSolver;

namespace {

// Records what the messages cause, as words.
class TRegistro : public TReceptorMensajes {
public:
    void MarcarMensajeRecibido() override { ++marcas; }
    void MostrarProgreso(double p) override { hechos.push_back("progreso " + std::to_string(p)); }
    void MostrarMensaje(const std::string& t) override { hechos.push_back("mensaje " + t); }
    void LeerCabeceraResMedios() override { hechos.push_back("cabecera medios"); }
    void LeerCabeceraResInstant() override { hechos.push_back("cabecera instant"); }
    void ActualizarResMedios() override { hechos.push_back("medios"); }
    void FinalizarCalculo() override { hechos.push_back("fin"); }
    void LeerSalidaConsola() override { ++drenajes; }
    std::vector<std::string> hechos;
    int marcas = 0;
    int drenajes = 0;
};

std::string Flotante(float p)
{
    std::string b(4, '\0');
    std::memcpy(b.data(), &p, 4);
    return b;
}

} // namespace

TEST(DecodificadorMensajesTest, KeywordsAndTheirValues)
{
    using V = std::vector<std::string>;
    struct stCaso {
        V mensajes;
        V hechos;
    } casos[] = {
        {{"NUEVOMENSAJE", "  hola \t"}, {"mensaje   hola \t"}},
        {{"NUEVOMENSAJE", "TERMINAR", "NUEVORESULTADO"}, {"fin"}},
        {{"TERMINAR", "NUEVOMENSAJE", "x"}, {"fin"}},
        {{std::string("TERMINAR\0", 9)}, {"fin"}},
        {{std::string("CABECERARESMEDIOSACTUALIZADA\0junk", 33)}, {"cabecera medios"}},
        {{"nuevomensaje", "x", "TERMINAR ", "NUEVORESULTADO", "FICHRESINSTANTACTUALIZADO"}, {}},
        {{"PROCESOTRANSCURRIDO", Flotante(100.0f)}, {"progreso 100.000000"}},
        {{"PROCESOTRANSCURRIDO", "ab", "NUEVOMENSAJE", "m"}, {"mensaje m"}},
        {{"PROCESOTRANSCURRIDO", Flotante(NAN), "PROCESOTRANSCURRIDO", Flotante(INFINITY)}, {}},
        {{"CABECERARESINSTANTACTUALIZADA", "FICHRESMEDIOSACTUALIZADO"}, {"cabecera instant", "medios"}},
    };
    for (const stCaso& c : casos) {
        TRegistro r;
        TDecodificadorMensajes d(r);
        for (const std::string& m : c.mensajes)
            d.Aplicar(m);
        EXPECT_EQ(r.hechos, c.hechos) << c.mensajes[0] << " " << c.mensajes.size();
    }
}

TEST(DecodificadorMensajesTest, EachMessageMarksAndDrainsUntilTheEnd)
{
    TRegistro r;
    TDecodificadorMensajes d(r);
    EXPECT_TRUE(d.Aplicar("x"));
    EXPECT_TRUE(d.Aplicar("NUEVORESULTADO"));
    EXPECT_FALSE(d.Aplicar("TERMINAR"));
    EXPECT_FALSE(d.Aplicar("NUEVOMENSAJE"));
    EXPECT_TRUE(d.Aplicar("NUEVORESULTADO", 2)) << "another connection is still read";
    EXPECT_EQ(r.marcas, 4);
    EXPECT_EQ(r.drenajes, 3);
}

// Each connection is decoded on its own: a message of another one between a keyword and its
// value is decoded as that connection's, and a connection that hung up leaves no keyword
// waiting.
TEST(DecodificadorMensajesTest, ValuesFollowTheirOwnConnection)
{
    using V = std::vector<std::string>;
    struct stPaso {
        unsigned long conexion;
        std::string mensaje;  // "" with olvidar: the connection hung up
        bool olvidar = false;
    };
    struct stCaso {
        std::vector<stPaso> pasos;
        V hechos;
    } casos[] = {
        {{{1, "PROCESOTRANSCURRIDO"}, {2, "NUEVOMENSAJE"}, {2, "intruso"}, {1, Flotante(50.0f)}},
         {"mensaje intruso", "progreso 50.000000"}},
        {{{1, "NUEVOMENSAJE"}, {2, "TERMINAR"}}, {"fin"}},
        {{{1, "NUEVOMENSAJE"}, {2, "PROCESOTRANSCURRIDO"}, {1, "uno"}, {2, Flotante(10.0f)}},
         {"mensaje uno", "progreso 10.000000"}},
        {{{1, "NUEVOMENSAJE"}, {1, "", true}, {1, "hola"}}, {}},
        {{{1, "NUEVOMENSAJE"}, {2, "", true}, {1, "hola"}}, {"mensaje hola"}},
        // After one connection's end, the others are still heard, and a further end ends
        // nothing more; what the ended one says is not heard.
        {{{1, "TERMINAR"}, {2, "NUEVOMENSAJE"}, {1, "NUEVOMENSAJE"}, {1, "tarde"}, {2, "otro"}, {2, "TERMINAR"}},
         {"fin", "mensaje otro"}},
        {{{2, "NUEVOMENSAJE"}, {1, "NUEVOMENSAJE"}, {1, "TERMINAR"}, {2, "TERMINAR"}, {3, "TERMINAR"}}, {"fin"}},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        TRegistro r;
        TDecodificadorMensajes d(r);
        for (const stPaso& p : casos[i].pasos)
            p.olvidar ? d.Olvidar(p.conexion) : void(d.Aplicar(p.mensaje, p.conexion));
        EXPECT_EQ(r.hechos, casos[i].hechos) << i;
    }
}

// The whole road through a real socket: progress, messages, garbage and long messages.
TEST_F(EjecucionesFixture, SolverReportsOnTheChannel)
{
    const std::string largo(5000, 'L');
    ventana->AddEjecucion(exe,
                          Caso("r.VETRA", {"connect", "raw 00ff10", "send NUEVORESULTADO zero", "progress 50",
                                           "message " + largo, "sleep 200", "hang"}),
                          "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones), platform::LoadStr(10865));
    EXPECT_FALSE(g->RutaCanal().empty());
    ASSERT_TRUE(Esperar([&] {
        return Texto(0, TfrmControlEjecuciones::kColObservaciones) == std::string(4096, 'L');
    }));
    EXPECT_EQ(g->UltimoPorcentaje(), 50);
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColFin).substr(0, 4), " In ");
    EXPECT_TRUE(g->HaRecibidoMensaje());
    g->Detener();
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_TRUE(g->RutaCanal().empty()) << "the socket goes with the run";
}

// An empty message is a message: an empty observation, and the channel goes on to the progress
// and the end that follow it.
TEST_F(EjecucionesFixture, EmptyMessageDoesNotEndTheChannel)
{
    ventana->AddEjecucion(exe,
                          Caso("v.VETRA", {"connect", "message", "sleep 300", "raw", "progress 100", "send TERMINAR",
                                           "hang"}),
                          "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Texto(0, TfrmControlEjecuciones::kColObservaciones).empty(); }));
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
    EXPECT_EQ(g->UltimoPorcentaje(), 100);
}

namespace {

// The system's pidfds taken away for one test, or left as they are.
class Pidfds {
public:
    explicit Pidfds(bool hay)
        : anterior_(hay ? TCanalMensajes::PidfdParSistema
                        : std::exchange(TCanalMensajes::PidfdParSistema, [](int) { return -1; }))
    {
    }
    ~Pidfds() { TCanalMensajes::PidfdParSistema = anterior_; }

private:
    TCanalMensajes::TPidfdPar anterior_;
};

} // namespace

// Who is heard: the started solver and its descendants (a wrapper that does not exec it), and
// a later connection of theirs in place of the earlier one.
TEST_F(EjecucionesFixture, SolverAndItsDescendantsAreHeard)
{
    struct stCaso {
        std::vector<std::string> guion;
    } casos[] = {
        {{"connect-child", "connect", "message propio", "progress 100", "send TERMINAR"}},
        {{"connect", "message uno", "connect", "progress 100", "send TERMINAR", "hang"}},
    };
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        ventana->AddEjecucion(exe, Caso("d" + std::to_string(i) + ".VETRA", casos[i].guion), "");
        Fila(int(i))->Lanzar();
        ASSERT_TRUE(Esperar([&] { return Terminada(int(i)); })) << i;
        EXPECT_EQ(Fila(int(i))->Imagen(), TGestorCalculo::kCompleto) << i;
    }
}

// A solver that reports and ends before the window looks at its connection is heard, wrapped or
// not, with the system's pidfds and without: the window is held until the solver has exited, so
// that its records wait on a connection whose peer is gone (and, wrapped, reaped).
TEST_F(EjecucionesFixture, SolverThatEndsBeforeTheWindowLooksIsHeard)
{
    const std::string sale = Guion("sale.sh", "\"" + kSolver + "\" \"$1\"\n: > \"$1.fin\"\n");
    const std::string queda = Guion("queda.sh", "\"" + kSolver + "\" \"$1\"\n: > \"$1.fin\"\nexec sleep 600\n");
    int n = 0;
    for (const bool pidfd : {true, false}) {
        Pidfds sistema(pidfd);
        for (const std::string& programa : {kSolver, sale, queda}) {
            const std::string caso = Caso("h" + std::to_string(n) + ".VETRA", {"connect", "progress 100", "send TERMINAR"});
            ventana->AddEjecucion(programa, caso, "");
            TGestorCalculo* g = Fila(n);
            g->Lanzar();
            const pid_t hijo = pid_t(g->PidHijo());
            ASSERT_TRUE(Retener([&] {
                return programa == kSolver ? Acabado(hijo) : QFile::exists(QString::fromStdString(caso + ".fin"));
            })) << programa;
            ASSERT_TRUE(Esperar([&] { return Terminada(n); })) << programa << " " << pidfd;
            EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto) << programa << " " << pidfd;
            ++n;
        }
    }
}

// The rule a peer is judged by, on real processes: a live peer is heard when it is in the
// run's session, in the process group it started in or in one of its own, and not once it made
// a session of its own; a peer that has ended is heard; nobody is heard before the session is
// known. Without the system's pidfds the same, except that a peer that ended but is not yet
// reaped still holds its id and is judged by its session there.
TEST_F(EjecucionesFixture, PeerRule)
{
    const std::string ruta = QFile::encodeName(dir.filePath("s")).toStdString();
    const int escucha = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
    ASSERT_EQ(bind(escucha, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)), 0);
    ASSERT_EQ(listen(escucha, 4), 0);
    // A live session this process's children are outside of.
    int lista[2];
    ASSERT_EQ(pipe2(lista, O_CLOEXEC), 0);
    const pid_t prueba = getpid();
    const pid_t ajena = Bifurcar();
    if (ajena == 0) {
        AcabarConLaPrueba(prueba);
        setsid();
        (void)!write(lista[1], "x", 1);
        for (;;)
            pause();
    }
    char byte = 0;
    ASSERT_EQ(read(lista[0], &byte, 1), 1);
    close(lista[0]);
    close(lista[1]);
    ASSERT_EQ(getsid(ajena), ajena);
    const pid_t propia = SesionPropia();
    ASSERT_GT(propia, 0);
    enum TPar { kVivo, kAcabado, kZombi, kGrupoPropio, kSesionPropia };
    struct stCaso {
        const char* nombre;
        pid_t sesion;
        TPar par;
        bool conPidfd, sinPidfd;
    } casos[] = {
        {"own, live", propia, kVivo, true, true},
        {"own, in a process group of its own", propia, kGrupoPropio, true, true},
        {"own, gone to a session of its own", propia, kSesionPropia, false, false},
        {"own, ended", propia, kAcabado, true, true},
        {"own, not yet reaped", propia, kZombi, true, true},
        {"outside, live", ajena, kVivo, false, false},
        {"outside, ended", ajena, kAcabado, true, true},
        {"outside, not yet reaped", ajena, kZombi, true, false},
        {"no session yet", 0, kVivo, false, false},
    };
    for (const stCaso& c : casos) {
        for (const bool pidfd : {true, false}) {
            Pidfds sistema(pidfd);
            int movido[2];
            ASSERT_EQ(pipe2(movido, O_CLOEXEC), 0);
            const pid_t par = Bifurcar();
            if (par == 0) {
                AcabarConLaPrueba(prueba);
                if (c.par == kGrupoPropio)
                    setpgid(0, 0);
                if (c.par == kSesionPropia)
                    setsid();
                (void)!write(movido[1], "x", 1);
                const int s = Conectar(ruta);
                if (c.par != kAcabado && c.par != kZombi)
                    for (;;)
                        pause();
                _exit(s >= 0 ? 0 : 1);
            }
            close(movido[1]);
            ASSERT_EQ(read(movido[0], &byte, 1), 1);
            close(movido[0]);
            const int s = accept4(escucha, nullptr, nullptr, SOCK_CLOEXEC);
            ASSERT_GE(s, 0);
            if (c.par == kAcabado) {
                waitpid(par, nullptr, 0);
            } else if (c.par == kZombi) {
                siginfo_t info{};
                waitid(P_PID, id_t(par), &info, WEXITED | WNOWAIT);
            }
            EXPECT_EQ(TCanalMensajes::Admitir(s, c.sesion), pidfd ? c.conPidfd : c.sinPidfd)
                << c.nombre << (pidfd ? "" : ", without pidfds");
            close(s);
            if (c.par != kAcabado) {
                kill(par, SIGKILL);
                waitpid(par, nullptr, 0);
            }
        }
    }
    kill(ajena, SIGKILL);
    waitpid(ajena, nullptr, 0);
    close(escucha);
}

namespace {

// A clock of the tests: it moves on by its step each time it is read.
class Reloj {
public:
    explicit Reloj(long long pasoNs)
        : anterior_(std::exchange(TCanalMensajes::RelojSistema, [this] { return ahora_ += paso_; })), paso_(pasoNs)
    {
    }
    ~Reloj() { TCanalMensajes::RelojSistema = anterior_; }

private:
    TCanalMensajes::TReloj anterior_;
    long long paso_;
    long long ahora_ = 0;
};

constexpr long long kMs = 1000000;

// A socket connected by a child that exits at once and is reaped: a peer that has ended by the
// time the channel looks, which the peer rule hears, while this process holds its end.
int ConectarDesdeHijo(const std::string& ruta)
{
    const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
    const pid_t hijo = Bifurcar();
    if (hijo == 0)
        _exit(::connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) == 0 ? 0 : 1);
    int estado = 0;
    waitpid(hijo, &estado, 0);
    if (WIFEXITED(estado) && WEXITSTATUS(estado) == 0)
        return s;
    close(s);
    return -1;
}

} // namespace

namespace {

// A channel that keeps the texts it hears, and the two pipes by which a test speaks with the
// children of a solver it forks: a gate they wait on until the test opens it (closes its end),
// and one on which each says whether it could send.
class HijosDelSolver : public EjecucionesFixture {
protected:
    void SetUp() override
    {
        EjecucionesFixture::SetUp();
        ASSERT_TRUE(canal.Crear());
        ASSERT_EQ(pipe2(puerta, O_CLOEXEC), 0);
        ASSERT_EQ(pipe2(hablado, O_CLOEXEC | O_NONBLOCK), 0);
        ruta = canal.Ruta();
    }
    void TearDown() override
    {
        for (int* f : {&puerta[0], &puerta[1], &hablado[0], &hablado[1]})
            Cerrar(*f);
        EjecucionesFixture::TearDown();
    }
    static void Cerrar(int& f)
    {
        if (f >= 0)
            close(f);
        f = -1;
    }
    // Forks a solver that leads a session of its own, forks n children that each run hijo(k)
    // (only calls of the system) and ends; gives the solver's id once it has ended, -1 if it
    // could not be waited for. The test keeps its own ends of the pipes, the children theirs. A
    // fork the machine refuses, here or in the solver, raises ForkRechazado at once (the
    // children the solver made before go with its session).
    pid_t Solver(int n, const std::function<void(int k)>& hijo)
    {
        const pid_t solver = Bifurcar();
        if (solver == 0) {
            setsid();
            close(puerta[1]);
            close(hablado[0]);
            for (int k = 0; k < n; ++k)
                if (BifurcarEnHijo() == 0) {
                    hijo(k);
                    _exit(0);
                }
            _exit(0);
        }
        Cerrar(puerta[0]);
        Cerrar(hablado[1]);
        int estado = 0;
        if (waitpid(solver, &estado, 0) != solver)
            return -1;
        if (WIFEXITED(estado) && WEXITSTATUS(estado) == testsupport::kSinFork) {
            gruposejecucion::TerminarSesion(solver);
            throw testsupport::ForkRechazado("the stand-in solver could not fork its children");
        }
        return solver;
    }
    void AbrirPuerta() { Cerrar(puerta[1]); }
    // Adds what the children said since it was last read.
    void LeerDichos(std::string& dichos)
    {
        char leidos[256];
        for (ssize_t n; (n = read(hablado[0], leidos, sizeof leidos)) > 0;)
            dichos.append(leidos, std::size_t(n));
    }

    std::set<std::string> oidos;
    TCanalMensajes canal{[this](const std::string& m, unsigned long) {
        oidos.insert(m);
        return true;
    }};
    int puerta[2] = {-1, -1}, hablado[2] = {-1, -1};
    std::string ruta;
};

} // namespace

// Descendants that speak after the solver has gone are heard, and go with the run. In the worst
// order, on purpose: a stand-in solver, leader of a session of its own, starts 200 children (a
// third of them move to a process group of their own) and has ended and been reaped before any
// of them connects: they are orphans by then, but still in the run's session. Each then connects,
// says one text and stays. Every text is heard at the run's end, nothing is dropped, and ending
// the session then ends every one of them.
TEST_F(HijosDelSolver, DescendantsLeftBehindAreHeardAndEndedWithTheRun)
{
    constexpr int kHijos = 200;
    // Made before the fork: the children only call the system.
    std::vector<std::string> textos;
    for (int k = 0; k < kHijos; ++k)
        textos.push_back("left " + std::to_string(k));
    const pid_t solver = Solver(kHijos, [&](int k) {
        if (k % 3 == 0)
            setpgid(0, 0);
        // Until the test closes the gate's other end.
        char c = 0;
        (void)!read(puerta[0], &c, 1);
        const int s = Conectar(ruta);
        (void)!write(hablado[1], s >= 0 && Enviar(s, textos[std::size_t(k)]) ? "y" : "n", 1);
        for (;;)
            pause();
    });
    ASSERT_GT(solver, 0);
    canal.AsignarSesion(solver);
    AbrirPuerta();
    // The window takes their connections as they come; those beyond the served wait.
    std::string dichos;
    ASSERT_TRUE(Esperar([&] {
        LeerDichos(dichos);
        return dichos.size() == std::size_t(kHijos);
    })) << dichos.size() << " children have spoken";
    EXPECT_EQ(dichos, std::string(kHijos, 'y'));
    int turnos = 1;
    for (; !canal.LeerPendientes() && turnos < 1000; ++turnos) {
    }
    EXPECT_EQ(oidos, std::set<std::string>(textos.begin(), textos.end())) << oidos.size() << " texts heard";
    EXPECT_EQ(VivosDeLaSesion(solver), kHijos);
    EXPECT_EQ(gruposejecucion::TerminarSesion(solver), std::size_t(kHijos));
    canal.Cerrar();
    EXPECT_EQ(canal.Descartadas(), 0u);
    EXPECT_TRUE(Esperar([&] { return VivosDeLaSesion(solver) == 0; }))
        << VivosDeLaSesion(solver) << " processes of the run were left running";
}

// A fork the machine refuses fails the test at once, with its reason, whether the test's own
// process or the solver it forked is refused: nothing waits for a child that was never made.
TEST_F(HijosDelSolver, AForkTheMachineRefusesFailsTheTestAtOnce)
{
    const struct {
        int permitidos;
        std::string motivo;
    } casos[] = {
        {0, std::string("fork() was refused: ") + std::strerror(EAGAIN)},
        {1, "the stand-in solver could not fork its children"},
    };
    for (const auto& c : casos) {
        const testsupport::ForkLimitado limite(c.permitidos);
        try {
            Solver(3, [](int) {});
            ADD_FAILURE() << c.permitidos << ": the refusal went unseen";
        } catch (const testsupport::ForkRechazado& x) {
            EXPECT_EQ(x.what(), c.motivo);
        }
    }
}

// A hundred descendants connect at once, each says one text, and says its second only once all
// first texts were heard (every connection has been empty meanwhile, the worst order for a
// channel that would drop an emptied connection for a later one): all 200 are heard, each
// connection's in its order, and no connection is closed while its peer lives.
TEST_F(EjecucionesFixture, EveryConnectionIsServedUntilItsPeerHangsUp)
{
    constexpr int kHijos = 100;
    std::map<unsigned long, std::vector<std::string>> recibidos;
    int total = 0;
    TCanalMensajes canal([&](const std::string& m, unsigned long c) {
        recibidos[c].push_back(m);
        ++total;
        return true;
    });
    ASSERT_TRUE(canal.Crear());
    canal.AsignarSesion(SesionPropia());
    const pid_t prueba = getpid();
    int segundo[2];
    ASSERT_EQ(pipe2(segundo, O_CLOEXEC), 0);
    std::vector<pid_t> hijos;
    const std::string ruta = canal.Ruta();
    for (int k = 0; k < kHijos; ++k) {
        // Made before the fork: the child only calls the system.
        const std::string uno = std::to_string(k) + "-1", dos = std::to_string(k) + "-2";
        const pid_t h = Bifurcar();
        if (h == 0) {
            AcabarConLaPrueba(prueba);
            close(segundo[1]);
            const int s = Conectar(ruta);
            char c = 0;
            const bool bien = s >= 0 && Enviar(s, uno) && read(segundo[0], &c, 1) == 0 && Enviar(s, dos);
            _exit(bien ? 0 : 1);
        }
        hijos.push_back(h);
    }
    close(segundo[0]);
    ASSERT_TRUE(Esperar([&] { return total >= kHijos; })) << total << " first texts heard";
    EXPECT_EQ(canal.Servidas(), std::size_t(kHijos)) << "a connection was closed while its peer lives";
    // Closing the pipe lets every child say its second text and exit.
    close(segundo[1]);
    int fallidos = 0;
    for (const pid_t h : hijos) {
        int estado = 0;
        waitpid(h, &estado, 0);
        fallidos += !(WIFEXITED(estado) && WEXITSTATUS(estado) == 0);
    }
    EXPECT_EQ(fallidos, 0) << "children whose second text could not be sent";
    ASSERT_TRUE(Esperar([&] { return total >= 2 * kHijos && !canal.Conectado(); })) << total << " texts heard";
    EXPECT_EQ(total, 2 * kHijos);
    EXPECT_EQ(recibidos.size(), std::size_t(kHijos));
    for (const auto& [conexion, textos] : recibidos) {
        ASSERT_EQ(textos.size(), 2u) << conexion;
        const std::string k = textos[0].substr(0, textos[0].find('-'));
        EXPECT_EQ(textos, (std::vector<std::string>{k + "-1", k + "-2"})) << conexion;
    }
}

// Another peer of the user's (one that passes a socket a child connected and exited) is heard,
// as the peer rule cannot tell it from the solver; but it neither splits the solver's keyword
// from its value nor cuts the solver's connection when it hangs up. The test speaks for both, in
// the worst order, each step applied before the next is sent.
TEST_F(EjecucionesFixture, AnotherPeerNeitherSplitsNorCutsTheSolversConnection)
{
    ventana->AddEjecucion(exe, Caso("x.VETRA", {"hang"}), "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    const int solver = ConectarDesdeHijo(g->RutaCanal());
    const int otro = ConectarDesdeHijo(g->RutaCanal());
    ASSERT_GE(solver, 0);
    ASSERT_GE(otro, 0);
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    ASSERT_TRUE(Enviar(solver, "PROCESOTRANSCURRIDO"));
    ASSERT_TRUE(Esperar([&] { return g->HaRecibidoMensaje(); }));
    ASSERT_TRUE(Enviar(otro, "NUEVOMENSAJE"));
    ASSERT_TRUE(Enviar(otro, "intruso"));
    ASSERT_TRUE(Esperar([&] { return Texto(0, obs) == "intruso"; }));
    ASSERT_TRUE(Enviar(solver, Flotante(50.0f)));
    ASSERT_TRUE(Esperar([&] { return g->UltimoPorcentaje() == 50; })) << Texto(0, TfrmControlEjecuciones::kColFin);
    close(otro);
    EXPECT_TRUE(Enviar(solver, "PROCESOTRANSCURRIDO")) << "the solver's connection was cut";
    EXPECT_TRUE(Enviar(solver, Flotante(100.0f)));
    EXPECT_TRUE(Enviar(solver, "TERMINAR"));
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(g->UltimoPorcentaje(), 100);
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
    close(solver);
    g->Detener();
}

// The solver's end message does not cut what the run's other connections already hold. In the
// worst order, on purpose: the window reads nothing while another peer queues its texts and the
// solver then says its end (and more after it, which is not heard). The other peer connects
// meanwhile, so that its connection still waits to be taken when the window reads the end: its
// texts can only be read after it. The solver's last turn before that read one message, so that
// its connection is not resting then. Every text of the other peer is heard, over several turns
// when they are many, and the run ends complete.
TEST_F(EjecucionesFixture, EndMessageWaitsForWhatOtherConnectionsHold)
{
    const int casos[] = {1, 3 * TCanalMensajes::kMensajesPorTurno};
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    for (std::size_t i = 0; i < std::size(casos); ++i) {
        const int textos = casos[i];
        ventana->AddEjecucion(exe, Caso("t" + std::to_string(i) + ".VETRA", {"hang"}), "");
        TGestorCalculo* g = Fila(int(i));
        g->Lanzar();
        const int solver = ConectarDesdeHijo(g->RutaCanal());
        ASSERT_GE(solver, 0) << i;
        ASSERT_TRUE(Enviar(solver, "PROCESOTRANSCURRIDO"));
        ASSERT_TRUE(Esperar([&] { return g->HaRecibidoMensaje(); })) << i;
        ASSERT_TRUE(Enviar(solver, Flotante(100.0f)));
        ASSERT_TRUE(Esperar([&] { return g->UltimoPorcentaje() == 100; })) << i;
        // From here on the window reads nothing until the end has been sent.
        const int otro = ConectarDesdeHijo(g->RutaCanal());
        ASSERT_GE(otro, 0) << i;
        for (int k = 0; k < textos; ++k)
            ASSERT_TRUE(Enviar(otro, "NUEVOMENSAJE") && Enviar(otro, "texto " + std::to_string(k))) << i << " " << k;
        ASSERT_TRUE(Enviar(solver, "TERMINAR"));
        ASSERT_TRUE(Enviar(solver, "NUEVOMENSAJE") && Enviar(solver, "tarde"));
        ASSERT_TRUE(Esperar([&] { return Terminada(int(i)); })) << i;
        g->MostrarTextosPendientes();
        // The last text heard, followed by the note that the solver still runs.
        const std::string ultimo = "texto " + std::to_string(textos - 1);
        EXPECT_EQ(Texto(int(i), obs).substr(0, ultimo.size() + 1), ultimo + " ") << i;
        EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto) << i;
        close(otro);
        close(solver);
    }
}

// One turn of taking connections lasts as long as its time allows, by the channel's clock read
// once before and once after each connection taken: what waits beyond is taken at later turns.
TEST_F(EjecucionesFixture, AcceptTurnKeepsToItsTime)
{
    struct stCaso {
        long long pasoNs;
        std::vector<int> turnos;
    } casos[] = {
        {1 * kMs, {8, 8, 0}},
        {3 * kMs, {3, 3, 3, 3, 3, 1, 0}},
        {0, {16, 0}},
        {TCanalMensajes::kTiempoLoteMs * kMs, {1, 1}},
    };
    for (const stCaso& c : casos) {
        TCanalMensajes canal([](const std::string&, unsigned long) { return true; });
        ASSERT_TRUE(canal.Crear());
        canal.AsignarSesion(SesionPropia());
        std::vector<int> clientes;
        for (int k = 0; k < TCanalMensajes::kCola; ++k)
            clientes.push_back(Conectar(canal.Ruta(), true));
        ASSERT_GE(*std::min_element(clientes.begin(), clientes.end()), 0);
        Reloj reloj(c.pasoNs);
        std::vector<int> turnos;
        for (std::size_t t = 0; t < c.turnos.size(); ++t)
            turnos.push_back(canal.AceptarTurno());
        EXPECT_EQ(turnos, c.turnos) << c.pasoNs;
        for (const int s : clientes)
            close(s);
    }
}

namespace {

// Connects to the channel until its listening queue is full and a turn takes nothing more; each
// client says its number (its place in the order of connection) as it connects and stays.
std::vector<int> Llenar(TCanalMensajes& canal)
{
    Reloj reloj(0);
    std::vector<int> clientes;
    for (;;) {
        for (int s; (s = Conectar(canal.Ruta(), true)) >= 0;) {
            Enviar(s, std::to_string(clientes.size()));
            clientes.push_back(s);
        }
        if (canal.AceptarTurno() == 0)
            return clientes;
    }
}

// A channel of this process's own with as many connections as it can take and its listening
// queue full; the numbers of the clients heard.
class CanalLleno : public EjecucionesFixture {
protected:
    void SetUp() override
    {
        EjecucionesFixture::SetUp();
        ASSERT_TRUE(canal.Crear());
        canal.AsignarSesion(SesionPropia());
        clientes = Llenar(canal);
    }
    void TearDown() override
    {
        for (const int s : clientes)
            if (s >= 0)
                close(s);
        EjecucionesFixture::TearDown();
    }
    std::set<int> oidos;
    TCanalMensajes canal{[this](const std::string& m, unsigned long) {
        oidos.insert(std::stoi(m));
        return true;
    }};
    std::vector<int> clientes;
};

} // namespace

// Connections beyond those served wait, at most kConexionesEnEspera of them; the rest stay in
// the listening queue. A served one whose peer hangs up makes room: the first waiting one is
// served, and one more is taken from the queue. The event loop does it, within seconds.
TEST_F(CanalLleno, AtMost64ConnectionsWait)
{
    const std::size_t servidas = TCanalMensajes::kConexionesServidas;
    EXPECT_EQ(canal.Servidas(), servidas);
    EXPECT_EQ(canal.EnEspera(), TCanalMensajes::kConexionesEnEspera);
    EXPECT_GT(clientes.size(), servidas + TCanalMensajes::kConexionesEnEspera) << "the listening queue holds the rest";
    ASSERT_TRUE(Esperar([&] { return oidos.size() == servidas; }, 5000))
        << oidos.size() << " texts heard of the " << servidas << " connections served";
    close(std::exchange(clientes.front(), -1));
    EXPECT_TRUE(Esperar([&] { return oidos.count(int(servidas)) && canal.EnEspera() == TCanalMensajes::kConexionesEnEspera; },
                        5000))
        << "a connection that ended made no room for the first waiting one: " << canal.Servidas() << " served, "
        << canal.EnEspera() << " waiting, " << oidos.size() << " texts heard";
    EXPECT_EQ(canal.Servidas(), servidas);
    EXPECT_EQ(oidos.size(), servidas + 1) << "only the connection served in its place was heard";
}

// Connections that reached the channel before the run's end are heard at its end, in the worst
// case where no connection ever makes room (every peer stays): the served ones, the heard ones
// that wait for a place and those the listening queue still holds, within the end's bounded
// turns. What each held then is all it ever holds: a peer that sends again once the end has
// served it, whether it was served before the end or only at it, fails, and is not heard.
TEST_F(CanalLleno, WaitingAndQueuedConnectionsAreHeardAtTheEnd)
{
    ASSERT_EQ(canal.EnEspera(), TCanalMensajes::kConexionesEnEspera);
    int turnos = 1;
    for (; !canal.LeerPendientes() && turnos < 1000; ++turnos) {
    }
    EXPECT_LT(turnos, 1000) << "the reading of the end did not end";
    EXPECT_EQ(oidos.size(), clientes.size()) << "texts heard of the connections made before the end";
    for (std::size_t i = 0; i < clientes.size(); ++i)
        EXPECT_FALSE(Enviar(clientes[i], "-1")) << "client " << i << " sent again after the end served it";
    canal.LeerTurno();
    EXPECT_EQ(oidos.count(-1), 0u);
}

// Whatever a channel closes unheard (as when its run is stopped) is counted: as closed unread,
// the served connections that hold a record not read yet and the heard ones waiting for a
// place; as never taken, those still in the listening queue.
TEST_F(CanalLleno, WhatIsClosedUnheardIsCounted)
{
    ASSERT_EQ(canal.EnEspera(), TCanalMensajes::kConexionesEnEspera);
    ASSERT_TRUE(oidos.empty());
    canal.Cerrar();
    const std::size_t tomadas = TCanalMensajes::kConexionesServidas + TCanalMensajes::kConexionesEnEspera;
    EXPECT_EQ(canal.SinLeer(), tomadas);
    EXPECT_EQ(canal.SinTomar(), clientes.size() - tomadas);
    EXPECT_EQ(canal.Ajenas(), 0u);
    EXPECT_EQ(canal.Descartadas(), clientes.size());
}

// The end takes from the listening queue at most the queue and one more, whatever comes while
// it is read: here each connection taken brings a new one that hangs up at once (made in the
// seam by which the channel judges a peer), as children that keep connecting and hanging up
// would, for as long as the end would take them. The end takes its share in its first turn,
// ends there, and counts what it left as never taken.
TEST_F(EjecucionesFixture, EndTakesNoMoreThanTheListeningQueue)
{
    TCanalMensajes canal([](const std::string&, unsigned long) { return true; });
    ASSERT_TRUE(canal.Crear());
    canal.AsignarSesion(SesionPropia());
    const std::string ruta = canal.Ruta();
    const Pidfds restaurar(true);
    int tomadas = 0;
    TCanalMensajes::PidfdParSistema = [&](int s) {
        if (++tomadas < 1000)
            if (const int otra = Conectar(ruta, true); otra >= 0)
                close(otra);
        return TCanalMensajes::PidfdPar(s);
    };
    const int primera = Conectar(ruta, true);
    ASSERT_GE(primera, 0);
    close(primera);
    int turnos = 1;
    for (; !canal.LeerPendientes() && turnos < 100; ++turnos) {
    }
    EXPECT_EQ(tomadas, TCanalMensajes::kCola + 1);
    EXPECT_EQ(turnos, 1);
    canal.Cerrar();
    EXPECT_GT(canal.SinTomar(), 0u);
    EXPECT_EQ(canal.SinLeer(), 0u);
}

// What the run's processes sent on a connection taken is read before it is closed, however late
// they sent it. In the worst order, on purpose: forty descendants of a solver that has ended
// each say a text on a connection already taken (and not read: the event loop does not run),
// more than one turn reads; the end's reading runs to its last turn, and only then does each try
// a second text. Every text sent is heard; a text tried once the end's reading began finds its
// connection closed to it (the send fails), so nothing that was sent is closed unread.
TEST_F(HijosDelSolver, WhatWasSentOnATakenConnectionIsRead)
{
    constexpr int kHijos = 40;
    // Made before the fork: the children only call the system.
    std::vector<std::string> primeros, segundos;
    for (int k = 0; k < kHijos; ++k) {
        primeros.push_back("first " + std::to_string(k));
        segundos.push_back("second " + std::to_string(k));
    }
    const pid_t solver = Solver(kHijos, [&](int k) {
        const int s = Conectar(ruta);
        (void)!write(hablado[1], s >= 0 && Enviar(s, primeros[std::size_t(k)]) ? "y" : "n", 1);
        // Until the test closes the gate's other end.
        char c = 0;
        (void)!read(puerta[0], &c, 1);
        (void)!write(hablado[1], s >= 0 && Enviar(s, segundos[std::size_t(k)]) ? "Y" : "N", 1);
        for (;;)
            pause();
    });
    ASSERT_GT(solver, 0);
    // The run's processes go whatever the checks say.
    const auto alFinal = qScopeGuard([solver] { gruposejecucion::TerminarSesion(solver); });
    canal.AsignarSesion(solver);
    std::string primerosDichos;
    ASSERT_TRUE(Retener([&] {
        canal.AceptarTurno();
        LeerDichos(primerosDichos);
        return primerosDichos.size() == std::size_t(kHijos) && canal.Servidas() == std::size_t(kHijos);
    })) << primerosDichos.size() << " children have spoken, " << canal.Servidas() << " connections taken";
    ASSERT_EQ(primerosDichos, std::string(kHijos, 'y'));
    ASSERT_TRUE(oidos.empty());
    int turnos = 1;
    for (; !canal.LeerPendientes() && turnos < 1000; ++turnos) {
    }
    EXPECT_GT(turnos, 1);
    AbrirPuerta();
    std::string segundosDichos;
    ASSERT_TRUE(Retener([&] {
        LeerDichos(segundosDichos);
        return segundosDichos.size() == std::size_t(kHijos);
    })) << segundosDichos.size() << " children have tried their second text";
    canal.Cerrar();
    std::set<std::string> enviados(primeros.begin(), primeros.end());
    for (int k = 0; k < kHijos; ++k)
        if (segundosDichos[std::size_t(k)] == 'Y')
            enviados.insert(segundos[std::size_t(k)]);
    EXPECT_EQ(oidos, enviados) << oidos.size() << " texts heard of " << enviados.size() << " sent";
    EXPECT_EQ(canal.SinLeer(), 0u);
    EXPECT_EQ(canal.SinTomar(), 0u);
}

// What the solver left when it ended is read in turns: at most kMensajesPorTurno messages each,
// fewer when the turn's time is up first, every one in its order, and the last turn says that
// nothing more waits.
TEST_F(EjecucionesFixture, WhatIsLeftAtTheEndIsReadInTurns)
{
    struct stCaso {
        long long pasoNs;
        int mensajes;
        std::vector<int> turnos;
    } casos[] = {
        {0, 100, {16, 16, 16, 16, 16, 16, 4}},
        {3 * kMs, 10, {3, 3, 3, 1}},
        {0, 16, {16, 0}},
        {0, 0, {0}},
    };
    for (const stCaso& c : casos) {
        Reloj reloj(c.pasoNs);
        std::vector<std::string> recibidos;
        TCanalMensajes canal([&](const std::string& m, unsigned long) {
            recibidos.push_back(m);
            return true;
        });
        int par[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0, par), 0);
        std::vector<std::string> enviados;
        for (int k = 0; k < c.mensajes; ++k) {
            enviados.push_back(std::to_string(k));
            ASSERT_TRUE(Enviar(par[1], enviados.back()));
        }
        close(par[1]);
        canal.AdoptarConexion(par[0]);
        std::vector<int> turnos;
        bool acabado = false;
        while (!acabado && turnos.size() < 100) {
            const std::size_t antes = recibidos.size();
            acabado = canal.LeerPendientes();
            turnos.push_back(int(recibidos.size() - antes));
        }
        EXPECT_EQ(turnos, c.turnos) << c.pasoNs << " " << c.mensajes;
        EXPECT_EQ(recibidos, enviados) << c.pasoNs << " " << c.mensajes;
        EXPECT_FALSE(canal.Conectado());
    }
}

// The reading of what was left goes on by itself until nothing more waits, even when no
// connection has anything more to say: here the last turn took a descendant's connection that
// stays silent. The exit poll is far off, so that only the process's end can end the run.
TEST_F(EjecucionesFixture, TheEndComesWhenALiveDescendantStaysSilent)
{
    auto ventanaLenta = std::make_unique<TfrmControlEjecuciones>(nullptr, &exe, 600000);
    const std::string caso = Caso("s.VETRA", {"connect-silent-child", "connect", "progress 100"});
    ventanaLenta->AddEjecucion(exe, caso, "");
    TGestorCalculo* g = ventanaLenta->Gestor(0);
    g->Lanzar();
    const pid_t hijo = pid_t(g->PidHijo());
    ASSERT_TRUE(Retener([&] { return Acabado(hijo) && Leer(caso + ".child").find('\n') != std::string::npos; }));
    const pid_t callado = pid_t(std::stol(Leer(caso + ".child")));
    EXPECT_TRUE(Esperar([&] { return !g->EstaCalculando(); }));
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
    kill(callado, SIGKILL);
    ventanaLenta.reset();
}

// A solver that says much and exits before the window looks has it all heard, over several
// turns, and its run ends as what it said tells.
TEST_F(EjecucionesFixture, ManyMessagesLeftAtTheEndAreAllHeard)
{
    ventana->AddEjecucion(exe, Caso("m.VETRA", {"connect", "burst 50", "message ultimo", "progress 100"}), "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    const pid_t hijo = pid_t(g->PidHijo());
    ASSERT_TRUE(Retener([&] { return Acabado(hijo); }));
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(g->UltimoPorcentaje(), 100);
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
}

// A process of this user outside the run's session (this one, the solver's parent) is refused,
// and the console counts the connection dropped when the run ends.
TEST_F(EjecucionesFixture, PeerOutsideTheSolverIsRefused)
{
    ventana->AddEjecucion(exe, Caso("i.VETRA", {"hang"}), "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, g->RutaCanal().c_str(), sizeof(direccion.sun_path) - 1);
    ASSERT_EQ(::connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)), 0);
    send(s, "NUEVOMENSAJE", 12, MSG_NOSIGNAL);
    send(s, "intruso", 7, MSG_NOSIGNAL);
    Esperar([] { return false; }, 300);
    EXPECT_FALSE(g->HaRecibidoMensaje());
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones), platform::LoadStr(10865));
    close(s);
    g->Detener();
    EXPECT_NE(Consola(g).find(platform::LoadStr(TGestorCalculo::kMensajeAjenas) + "1\n"), std::string::npos)
        << "the console did not count the connection dropped: " << Consola(g);
}

// A stopped run's console counts what its channel closed unheard: a connection taken that still
// held a message, and those never taken (the window handled nothing after they connected).
TEST_F(EjecucionesFixture, StoppedRunCountsWhatItClosedUnheard)
{
    ventana->AddEjecucion(exe, Caso("u.VETRA", {"hang"}), "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    const int tomada = ConectarDesdeHijo(g->RutaCanal());
    ASSERT_GE(tomada, 0);
    ASSERT_TRUE(Enviar(tomada, "NUEVORESULTADO"));
    ASSERT_TRUE(Esperar([&] { return g->HaRecibidoMensaje(); }));
    // From here on the window handles nothing until the run is stopped.
    ASSERT_TRUE(Enviar(tomada, "NUEVORESULTADO"));
    std::vector<int> sinTomar;
    for (int k = 0; k < 3; ++k) {
        sinTomar.push_back(Conectar(g->RutaCanal(), true));
        ASSERT_GE(sinTomar.back(), 0) << k;
    }
    g->Detener();
    const std::string consola = Consola(g);
    EXPECT_NE(consola.find(platform::LoadStr(TGestorCalculo::kMensajeSinLeer) + "1\n"), std::string::npos) << consola;
    EXPECT_NE(consola.find(platform::LoadStr(TGestorCalculo::kMensajeSinTomar) + "3\n"), std::string::npos) << consola;
    EXPECT_EQ(consola.find(platform::LoadStr(TGestorCalculo::kMensajeAjenas)), std::string::npos) << consola;
    close(tomada);
    for (const int s : sinTomar)
        close(s);
}

// Messages handed to a run that ended or was stopped are dropped: nothing of the row changes.
TEST_F(EjecucionesFixture, MessagesAfterTheEndAreDropped)
{
    ventana->AddEjecucion(exe, Caso("e1.VETRA", {"connect", "progress 20", "message TERMINAR", "hang"}), "");
    ventana->AddEjecucion(exe, Caso("e2.VETRA", {"connect", "progress 20", "message parada", "hang"}), "");
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); })) << "TERMINAR after NUEVOMENSAJE ends the run";
    ASSERT_TRUE(Esperar([&] { return Texto(1, TfrmControlEjecuciones::kColObservaciones) == "parada"; }))
        << "and starts the next queued one";
    Fila(1)->Detener();
    for (int i = 0; i < 2; ++i) {
        TGestorCalculo* g = Fila(i);
        const int imagen = g->Imagen();
        const std::string fin = Texto(i, TfrmControlEjecuciones::kColFin);
        const std::string observaciones = Texto(i, TfrmControlEjecuciones::kColObservaciones);
        for (const std::string& m : {std::string("NUEVOMENSAJE"), std::string("tarde"),
                                     std::string("PROCESOTRANSCURRIDO"), Flotante(100.0f), std::string("TERMINAR")})
            EXPECT_FALSE(g->AplicarMensaje(m)) << i << " " << m;
        EXPECT_EQ(g->Imagen(), imagen) << i;
        EXPECT_EQ(g->UltimoPorcentaje(), 20) << i;
        EXPECT_EQ(Texto(i, TfrmControlEjecuciones::kColFin), fin) << i;
        EXPECT_EQ(Texto(i, TfrmControlEjecuciones::kColObservaciones), observaciones) << i;
    }
}

// The texts a batch of messages gives the row are shown when the batch ends, and at most once
// a picture of the screen; a text set outside a batch shows at once and wins.
TEST_F(EjecucionesFixture, BatchTextsShowAtTheScreensRate)
{
    ventana->AddEjecucion(exe, Caso("b.VETRA", {}), "");
    TGestorCalculo* g = Fila(0);
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    g->ComenzarLote();
    g->MostrarMensaje("uno");
    g->MostrarMensaje("dos");
    EXPECT_EQ(Texto(0, obs), "") << "nothing shows during the batch";
    g->TerminarLote();
    EXPECT_EQ(Texto(0, obs), "dos") << "the first batch shows at once";
    g->ComenzarLote();
    g->MostrarMensaje("tres");
    g->TerminarLote();
    EXPECT_EQ(Texto(0, obs), "dos") << "the next waits for the screen";
    ASSERT_TRUE(Esperar([&] { return Texto(0, obs) == "tres"; }));
    g->ComenzarLote();
    g->MostrarMensaje("cuatro");
    g->TerminarLote();
    g->MostrarMensaje("cinco");
    EXPECT_EQ(Texto(0, obs), "cinco");
    Esperar([] { return false; }, 2 * TGestorCalculo::IntervaloPantallaMs() + 20);
    EXPECT_EQ(Texto(0, obs), "cinco") << "a waiting text does not come back over a later one";
}

namespace {

// An environment variable set (or unset, with nullptr) for one test.
class Variable {
public:
    Variable(const char* nombre, const char* valor) : nombre_(nombre), habia_(qEnvironmentVariableIsSet(nombre))
    {
        antes_ = qgetenv(nombre);
        valor ? qputenv(nombre, valor) : qunsetenv(nombre);
    }
    ~Variable() { habia_ ? qputenv(nombre_, antes_) : qunsetenv(nombre_); }

private:
    const char* nombre_;
    bool habia_;
    QByteArray antes_;
};

// The folder at one path taken for another user's, whatever user runs the tests.
class Ajena {
public:
    explicit Ajena(std::string carpeta)
        : anterior_(std::exchange(TCanalMensajes::PropietarioSistema,
                                  [carpeta, previo = TCanalMensajes::PropietarioSistema](const std::string& c,
                                                                                          const struct stat& st) {
                                      return c == carpeta ? uid_t(st.st_uid + 1) : previo(c, st);
                                  }))
    {
    }
    ~Ajena() { TCanalMensajes::PropietarioSistema = anterior_; }

private:
    TCanalMensajes::TPropietario anterior_;
};

bool Privada(const std::string& carpeta)
{
    struct stat st{};
    return lstat(carpeta.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == getuid() &&
           (st.st_mode & 0777) == 0700;
}

} // namespace

// Where the sockets go: the user's runtime folder or a folder of the user's in the temporary
// folder, each closed to others; a link there, another user's folder or a path too long for a
// socket is not used, and a fresh private folder takes its place.
TEST_F(EjecucionesFixture, SocketFolderIsAlwaysPrivate)
{
    const std::string base = QFile::encodeName(dir.path()).toStdString();
    const std::string uid = std::to_string(getuid());
    ASSERT_EQ(mkdir((base + "/elsewhere").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((base + "/runtime").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((base + "/loose").c_str(), 0755), 0);
    ASSERT_EQ(mkdir((base + "/loose/quarix").c_str(), 0777), 0);
    ASSERT_EQ(symlink((base + "/elsewhere").c_str(), (base + "/runtime/quarix").c_str()), 0);
    ASSERT_EQ(symlink((base + "/elsewhere").c_str(), (base + "/elsewhere/quarix-" + uid).c_str()), 0);
    const std::string largo = base + "/" + std::string(90, 'l');
    ASSERT_EQ(mkdir(largo.c_str(), 0700), 0);
    struct stCaso {
        std::string runtime;  // "": unset
        std::string tmp;
        std::string carpeta;  // the folder given, or the start of a fresh one's name
        bool fresca;
        std::string ajena = "";  // a folder that belongs to another user
    } casos[] = {
        {base + "/loose", base, base + "/loose/quarix", false},
        {base + "/loose", base, base + "/quarix-" + uid, false, base + "/loose/quarix"},
        {"", base, base + "/quarix-", true, base + "/quarix-" + uid},
        {"", base, base + "/quarix-" + uid, false},
        {base + "/runtime", base, base + "/quarix-" + uid, false},
        {"", base + "/elsewhere", base + "/elsewhere/quarix-", true},
        {"", largo, "/tmp/quarix-", true},
    };
    for (const stCaso& c : casos) {
        Variable xdg("XDG_RUNTIME_DIR", c.runtime.empty() ? nullptr : c.runtime.c_str());
        Variable tmp("TMPDIR", c.tmp.c_str());
        Ajena otro(c.ajena);
        bool fresca = false;
        const std::string carpeta = TCanalMensajes::CarpetaSockets(nullptr, &fresca);
        EXPECT_EQ(carpeta.substr(0, c.carpeta.size()), c.carpeta) << c.runtime << " " << c.tmp;
        EXPECT_EQ(fresca, c.fresca) << c.runtime << " " << c.tmp;
        EXPECT_TRUE(Privada(carpeta)) << carpeta;
        if (fresca)
            rmdir(carpeta.c_str());
    }
}

// When no channel can be made, the run's row says so and the solver is not started.
TEST_F(EjecucionesFixture, ChannelThatCannotBeMadeIsSaid)
{
    const std::string fichero = dir.filePath("no-folder").toStdString();
    Escribir(fichero, "");
    Variable xdg("XDG_RUNTIME_DIR", nullptr);
    Variable tmp("TMPDIR", fichero.c_str());
    const std::string caso = Caso("k.VETRA", {"exit 0"});
    ventana->AddEjecucion(exe, caso, "");
    Fila(0)->Lanzar();
    EXPECT_FALSE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto);
    const std::string texto = Texto(0, TfrmControlEjecuciones::kColObservaciones);
    EXPECT_EQ(texto.rfind("The solver's message channel could not be created: ", 0), 0u) << texto;
    EXPECT_NE(texto.find("Not a directory"), std::string::npos) << texto;
    EXPECT_FALSE(QFile::exists(QString::fromStdString(caso + ".argv"))) << "the solver was not started";
}
