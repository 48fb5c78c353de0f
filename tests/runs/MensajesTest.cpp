#include <chrono>
#include <csignal>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

#include "EjecucionesFixture.h"
#include "runs/CanalMensajes.h"
#include "runs/DecodificadorMensajes.h"

using testsupport::EjecucionesFixture;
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
    EXPECT_EQ(r.marcas, 3);
    EXPECT_EQ(r.drenajes, 2);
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

// A client socket connected to a path; -1 when it cannot be.
int Conectar(const std::string& ruta)
{
    const int s = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
    if (s >= 0 && ::connect(s, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)) == 0)
        return s;
    if (s >= 0)
        close(s);
    return -1;
}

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

// The rule a peer is judged by, on real processes: with a live peer the walk of its parents
// decides; a peer that has ended is heard; nobody is heard before the root is known. Without
// the system's pidfds the same, except that a peer that ended but is not yet reaped still holds
// its id and is judged by its parents there.
TEST_F(EjecucionesFixture, PeerRule)
{
    const std::string ruta = QFile::encodeName(dir.filePath("s")).toStdString();
    const int escucha = socket(AF_UNIX, SOCK_SEQPACKET | SOCK_CLOEXEC, 0);
    sockaddr_un direccion{};
    direccion.sun_family = AF_UNIX;
    std::strncpy(direccion.sun_path, ruta.c_str(), sizeof(direccion.sun_path) - 1);
    ASSERT_EQ(bind(escucha, reinterpret_cast<sockaddr*>(&direccion), sizeof(direccion)), 0);
    ASSERT_EQ(listen(escucha, 4), 0);
    // A live process that is no parent of this one's children: the root they are outside of.
    const pid_t ajena = fork();
    if (ajena == 0) {
        for (;;)
            pause();
    }
    enum TPar { kVivo, kAcabado, kZombi };
    struct stCaso {
        const char* nombre;
        pid_t raiz;
        TPar par;
        bool conPidfd, sinPidfd;
    } casos[] = {
        {"own, live", getpid(), kVivo, true, true},
        {"own, ended", getpid(), kAcabado, true, true},
        {"own, not yet reaped", getpid(), kZombi, true, true},
        {"outside, live", ajena, kVivo, false, false},
        {"outside, ended", ajena, kAcabado, true, true},
        {"outside, not yet reaped", ajena, kZombi, true, false},
        {"no root yet", 0, kVivo, false, false},
    };
    for (const stCaso& c : casos) {
        for (const bool pidfd : {true, false}) {
            Pidfds sistema(pidfd);
            const pid_t par = fork();
            if (par == 0) {
                const int s = Conectar(ruta);
                if (c.par == kVivo)
                    for (;;)
                        pause();
                _exit(s >= 0 ? 0 : 1);
            }
            const int s = accept4(escucha, nullptr, nullptr, SOCK_CLOEXEC);
            ASSERT_GE(s, 0);
            if (c.par == kAcabado) {
                waitpid(par, nullptr, 0);
            } else if (c.par == kZombi) {
                siginfo_t info{};
                waitid(P_PID, id_t(par), &info, WEXITED | WNOWAIT);
            }
            EXPECT_EQ(TCanalMensajes::Admitir(s, c.raiz), pidfd ? c.conPidfd : c.sinPidfd)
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

// A later connection waits until the earlier one has said all it queued or hung up, however
// many batches that takes: every record arrives, connection after connection, in order, and an
// earlier connection is closed once read.
TEST_F(EjecucionesFixture, EarlierConnectionIsReadToItsEnd)
{
    std::vector<std::string> recibidos;
    TCanalMensajes canal([&](const std::string& m) {
        recibidos.push_back(m);
        // Each message takes longer than a batch may, so that each batch reads one.
        const auto hasta = std::chrono::steady_clock::now() + std::chrono::milliseconds(TCanalMensajes::kTiempoLoteMs + 1);
        while (std::chrono::steady_clock::now() < hasta) {
        }
        return true;
    });
    ASSERT_TRUE(canal.Crear());
    canal.AsignarProceso(getpid());
    struct stCaso {
        int conexiones;
        bool cuelgan;
    } casos[] = {{2, false}, {2, true}, {3, false}};
    for (const stCaso& c : casos) {
        recibidos.clear();
        std::vector<int> clientes;
        std::vector<std::string> esperados;
        for (int k = 0; k < c.conexiones; ++k) {
            const int s = Conectar(canal.Ruta());
            ASSERT_GE(s, 0);
            clientes.push_back(s);
            for (int r = 0; r < 10; ++r) {
                esperados.push_back(std::to_string(k) + "-" + std::to_string(r));
                ASSERT_EQ(send(s, esperados.back().data(), esperados.back().size(), MSG_NOSIGNAL),
                          ssize_t(esperados.back().size()));
            }
            if (c.cuelgan && k + 1 < c.conexiones) {
                close(s);
                clientes.back() = -1;
            }
        }
        ASSERT_TRUE(Esperar([&] { return recibidos.size() >= esperados.size(); }))
            << c.conexiones << " " << c.cuelgan << ": " << recibidos.size() << " arrived";
        EXPECT_EQ(recibidos, esperados) << c.conexiones << " " << c.cuelgan;
        for (int k = 0; k + 1 < c.conexiones; ++k)
            if (clientes[std::size_t(k)] >= 0) {
                EXPECT_LT(send(clientes[std::size_t(k)], "x", 1, MSG_NOSIGNAL), 0) << k << ": still open";
            }
        for (const int s : clientes)
            if (s >= 0)
                close(s);
        // The last connection's hang-up is seen before the next case connects.
        ASSERT_TRUE(Esperar([&] { return !canal.Conectado(); }));
    }
}

// A process of this user that is not the solver's descendant (this one, its parent) is refused.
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
