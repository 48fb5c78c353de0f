#include <cstring>

#include "EjecucionesFixture.h"
#include "runs/CanalMensajes.h"
#include "runs/DecodificadorMensajes.h"

using testsupport::EjecucionesFixture;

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
    EXPECT_TRUE(g->RutaCanal().empty()) << "the socket's name goes once the solver connected";
    g->Detener();
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kIncompleto);
}

// Only the started solver itself is heard: a process it forked is refused.
TEST_F(EjecucionesFixture, PeerOtherThanTheChildIsRefused)
{
    ventana->AddEjecucion(exe,
                          Caso("i.VETRA", {"connect-child", "connect", "message propio", "progress 100",
                                           "send TERMINAR"}),
                          "");
    TGestorCalculo* g = Fila(0);
    g->Lanzar();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    // The solver's own last message, or the end of its process when that was seen later; never
    // the forked child's words. Hearing the solver's own "progress 100" makes the run complete.
    const std::string observaciones = Texto(0, TfrmControlEjecuciones::kColObservaciones);
    EXPECT_TRUE(observaciones == "propio" || observaciones == platform::LoadStr(10867)) << observaciones;
    EXPECT_EQ(g->Imagen(), TGestorCalculo::kCompleto);
}

// Messages of a run that ended are dropped; TERMINAR after "NUEVOMENSAJE" ends the run and
// starts the next queued one.
TEST_F(EjecucionesFixture, TerminarAsMessageTextEndsTheRun)
{
    ventana->AddEjecucion(exe, Caso("e1.VETRA", {"connect", "message TERMINAR", "message tarde", "hang"}), "");
    ventana->AddEjecucion(exe, Caso("e2.VETRA", {"hang"}), "");
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(Esperar([&] { return Terminada(0); }));
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_TRUE(Fila(1)->EstaCalculando());
    EXPECT_FALSE(Fila(0)->AplicarMensaje("NUEVOMENSAJE"));
    Esperar([] { return false; }, 300);
    EXPECT_NE(Texto(0, TfrmControlEjecuciones::kColObservaciones), "tarde");
    ventana->cmdPararTodoClick();
}

// The sockets' folder must be this user's own folder: a link there is refused and the solver is
// not started; a folder of ours with looser modes is closed to others.
TEST_F(EjecucionesFixture, SocketFolderMustBeOurOwn)
{
    const QByteArray antes = qgetenv("XDG_RUNTIME_DIR");
    const QString runtime = dir.filePath("runtime");
    ASSERT_TRUE(QDir().mkpath(runtime + "/elsewhere"));
    ASSERT_TRUE(QFile::link(runtime + "/elsewhere", runtime + "/quarix"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    const std::string caso = Caso("k.VETRA", {"exit 0"});
    ventana->AddEjecucion(exe, caso, "");
    Fila(0)->Lanzar();
    EXPECT_FALSE(Fila(0)->EstaCalculando());
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(caso + ".argv"))) << "the solver was not started";

    ASSERT_TRUE(QFile::remove(runtime + "/quarix"));
    ASSERT_TRUE(QDir().mkpath(runtime + "/quarix"));
    QFile::setPermissions(runtime + "/quarix", QFileDevice::Permissions(0x7777));
    EXPECT_EQ(TCanalMensajes::CarpetaSockets(), QFile::encodeName(runtime).toStdString() + "/quarix");
    EXPECT_EQ(QFile::permissions(runtime + "/quarix") & 0x0077, 0);
    if (antes.isEmpty())
        qunsetenv("XDG_RUNTIME_DIR");
    else
        qputenv("XDG_RUNTIME_DIR", antes);
}
