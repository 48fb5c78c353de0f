// A run's outlet never replaces a file that a row's case file names for its solver (a 1-D table's
// data file, an M-file or the work path of the external calculation, the work path whether it is
// there yet or not), read from the case file when the row is
// judged, whatever the row's state: the new-run dialog, a loaded group file and Run all refuse
// it, and so the other way round a run whose case file names another row's outlet file. The
// named files keep their bytes, and nothing is started. A case file that cannot be read fails
// its start, naming it. Each start closes what it opened.
#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>

#include "DialogoNuevaEjecucion.h"
#include "EjecucionesFixture.h"
#include "platform/Text.h"
#include "runs/FicheroGrupo.h"

using platform::LoadStr;
using testsupport::EjecucionesFixture;

namespace {

constexpr int kSalidaNombrada = 34600, kNombradoPropio = 34601, kNombradoAjeno = 34602, kElFichero = 34603,
              kQueElCaso = 34604, kNombra = 34605, kIlegible = 34606, kElCaso = 32100, kDeLaFila = 32102;
constexpr int kFallo = 10818;
const std::string kTabla = "0 1\n100 2\n";

// Runs in the test's folder, which is the program's current folder while the test runs.
class EnCarpeta : public EjecucionesFixture {
protected:
    void SetUp() override
    {
        EjecucionesFixture::SetUp();
        // Relative names are the solver's, which runs in the program's current folder.
        antes = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(dir.path()));
    }
    void TearDown() override
    {
        QDir::setCurrent(antes);
        EjecucionesFixture::TearDown();
    }
    std::string Ruta(const std::string& nombre) const { return dir.filePath(QString::fromStdString(nombre)).toStdString(); }
    // A row's run is over and its processes are gone.
    static bool Acabada(const TGestorCalculo* g)
    {
        return !g->EstaCalculando() && !g->ComprobandoFin() && !g->Pendiente() &&
               g->Item()->text(TfrmControlEjecuciones::kColObservaciones).toStdString() !=
                   LoadStr(TGestorCalculo::kMensajeTerminando);
    }

    QString antes;
};

class FicherosNombrados : public EnCarpeta {
protected:
    void SetUp() override
    {
        EnCarpeta::SetUp();
        ASSERT_TRUE(QDir().mkdir(dir.filePath("m")));
        ASSERT_TRUE(QDir().mkdir(dir.filePath("otra")));
        for (const char* f : {"tabla-idle.T1D", "tabla-corre.T1D", "tabla-fin.T1D", "tabla-propia.T1D", "salida.T1D",
                              "m/gen.m", "mat.m", "primero.m", "segundo.m", "tabla-rel.T1D", "otra/tabla-rel.T1D",
                              "estudio_caso2.T1D"}) {
            Escribir(Ruta(f), kTabla);
            protegidos.push_back(Ruta(f));
        }
        // Another window: an idle row whose case reads its table by a relative name and names
        // its M-files (the generator within the work path), a running row and a finished row
        // whose tables are named whole and through a folder, an idle row with an outlet, and an
        // idle row whose damaged case file holds two external-calculation blocks, the second
        // naming its Matlab M-file relatively with its ".m" on.
        nombran = std::make_unique<TfrmControlEjecuciones>(nullptr, &exe, 30);
        nombran->AddEjecucion(exe, CasoQueNombra("idle.VETRA", {"exit 0"}, "tabla-idle.T1D", Ruta("m"), "gen", Ruta("mat")), "");
        nombran->AddEjecucion(exe, CasoQueNombra("corre.VETRA", {"hang"}, Ruta("tabla-corre.T1D")), "");
        nombran->AddEjecucion(exe, CasoQueNombra("fin.VETRA", {"exit 0"}, "m/../tabla-fin.T1D"), "");
        nombran->AddEjecucion(exe, Caso("sal.VETRA", {"exit 0"}), Ruta("salida.T1D"));
        nombran->AddEjecucion(exe,
                              CasoQueNombra("dos.VETRA", {"exit 0"}, "tabla-idle.T1D", Ruta("m"), "gen", Ruta("primero"),
                                            BloqueMatlab(Ruta("m"), "gen", "segundo.m")),
                              "");
        // An idle row whose case file names a work path not made yet.
        nombran->AddEjecucion(
            exe, CasoQueNombra("falta.VETRA", {"exit 0"}, "tabla-idle.T1D", Ruta("trabajo-nuevo"), "gen", Ruta("mat")),
            "");
        nombran->Gestor(2)->Lanzar();
        ASSERT_TRUE(Esperar([&] { return Acabada(nombran->Gestor(2)); }));
        ASSERT_EQ(nombran->Gestor(2)->Imagen(), TGestorCalculo::kSinMensajes);
        nombran->Gestor(1)->Lanzar();
        ASSERT_TRUE(nombran->Gestor(1)->EstaCalculando());
    }
    void TearDown() override
    {
        if (nombran) {
            nombran->cmdPararTodoClick();
            EXPECT_TRUE(Esperar([&] { return Acabada(nombran->Gestor(1)); })) << "the running row ended";
        }
        nombran.reset();
        EnCarpeta::TearDown();
    }
    // A case file of the program's sample whose one 1-D table reads its rows from a file, and
    // that allows access to Matlab when a work path is given; with the stand-in's script.
    // The external-calculation block of a case that allows access to Matlab, after its tag.
    static std::string BloqueMatlab(const std::string& trabajo, const std::string& generador, const std::string& matlab)
    {
        return "1\n1 0 0 0 0 0 0\n1.000000e-03\n" + trabajo + "\n" + generador + "\n" + matlab + "\n\n";
    }
    // otroBloque: a second external-calculation block, after the first (a damaged case file).
    std::string CasoQueNombra(const std::string& nombre, const std::vector<std::string>& guion, const std::string& tabla,
                              const std::string& trabajo = "", const std::string& generador = "",
                              const std::string& matlab = "", const std::string& otroBloque = "")
    {
        const std::string ruta = Caso(nombre, guion);
        std::string texto = Leer(std::string(QUARIX_TEST_DATA_DIR) + "/caso-motor.VETRA");
        const auto cambiar = [&texto](const std::string& de, const std::string& a) {
            const std::size_t en = texto.find(de);
            EXPECT_NE(en, std::string::npos) << de;
            if (en != std::string::npos)
                texto.replace(en, de.size(), a);
        };
        cambiar("<TABLA1D id='1'>\n2\n0\n3\n0.000000e+00 1.000000e-01\n5.000000e+01 5.000000e-01\n"
                "1.000000e+02 9.000000e-01\n",
                "<TABLA1D id='1'>\n2\n1\n" + tabla + "\n");
        const std::string xiv = "<BLOQUE_XIV id='VARIABLES ACCESO A CALCULOS EXTERNOS'>\n";
        if (!trabajo.empty())
            cambiar(xiv + "0\n", xiv + BloqueMatlab(trabajo, generador, matlab));
        if (!otroBloque.empty())
            cambiar("</BLOQUE_XIV>\n", "</BLOQUE_XIV>\n" + xiv + otroBloque + "</BLOQUE_XIV>\n");
        Escribir(ruta, texto);
        return ruta;
    }
    // Nothing was started for a case, and no named file lost its bytes.
    void NadaTocado(const std::string& que, const std::string& caso)
    {
        EXPECT_EQ(Leer(caso + ".argv"), "<none>") << que << ": its solver was started";
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Ruta("trabajo-nuevo")))) << que << ": a work path was made";
        for (const std::string& f : protegidos)
            EXPECT_EQ(Leer(f), kTabla) << que << ": " << f;
    }

    std::vector<std::string> protegidos;
    std::unique_ptr<TfrmControlEjecuciones> nombran;
};

// The outlet names a file a row's case file names, the run's own among them; or the run's case
// file names another row's outlet file. Each is refused by the new-run dialog, shown in a loaded
// row and refused at its start (Run all); and while the run is in a window, the other row's
// start is refused too. A run may come after another of the same dialog and group file (several
// cases chosen at once, or a study's group file): its own case is judged as the first one is.
TEST_F(FicherosNombrados, AnOutletNeverReplacesAFileAnyRowsCaseFileNames)
{
    const std::string llano = Caso("c.VETRA", {"out escrito", "exit 0"});
    const std::string propia = CasoQueNombra("propia.VETRA", {"out escrito", "exit 0"}, "tabla-propia.T1D");
    const std::string nombra = CasoQueNombra("nombra.VETRA", {"out escrito", "exit 0"}, "salida.T1D");
    // Its case file in another folder: the relative name is the solver's, in the current folder.
    const std::string lejos = CasoQueNombra("otra/rel.VETRA", {"out escrito", "exit 0"}, "tabla-rel.T1D");
    const std::string primero = Caso("primero.VETRA", {"out escrito", "exit 0"});
    const std::string segundo = CasoQueNombra("caso2.VETRA", {"out escrito", "exit 0"}, "estudio_caso2.T1D");
    const auto propio = [](const std::string& nombrado, const std::string& caso) {
        return LoadStr(kSalidaNombrada) + nombrado + LoadStr(kNombradoPropio) + caso;
    };
    const auto ajeno = [](const std::string& nombrado, const std::string& caso) {
        return LoadStr(kSalidaNombrada) + nombrado + LoadStr(kNombradoAjeno) + caso;
    };
    const struct {
        const char* nombre;
        std::string caso, salida, motivo;
        int otra;  // the row of the other window whose start the run blocks, -1 for none
        std::string antes = "";  // a case file chosen and loaded before it, along with it
    } casos[] = {
        {"an idle row's table named relative, the outlet whole", llano, Ruta("tabla-idle.T1D"),
         ajeno("tabla-idle.T1D", Ruta("idle.VETRA")), 0},
        {"a running row's table named whole, the outlet relative", llano, "tabla-corre.T1D",
         ajeno(Ruta("tabla-corre.T1D"), Ruta("corre.VETRA")), -1},
        {"a finished row's table named through a folder", llano, "./tabla-fin.T1D",
         ajeno("m/../tabla-fin.T1D", Ruta("fin.VETRA")), 2},
        {"an idle row's generator M-file, within its work path", llano, Ruta("m/gen.m"),
         ajeno(Ruta("m") + "/gen.m", Ruta("idle.VETRA")), 0},
        {"an idle row's Matlab M-file", llano, Ruta("mat.m"), ajeno(Ruta("mat") + ".m", Ruta("idle.VETRA")), 0},
        {"an idle row's work path, not made yet", llano, Ruta("trabajo-nuevo"),
         ajeno(Ruta("trabajo-nuevo"), Ruta("falta.VETRA")), 5},
        {"an M-file of the first of two external-calculation blocks", llano, Ruta("primero.m"),
         ajeno(Ruta("primero") + ".m", Ruta("dos.VETRA")), 4},
        {"an M-file named with its \".m\" on", llano, "segundo.m", ajeno("segundo.m", Ruta("dos.VETRA")), 4},
        {"the run's own table", propia, Ruta("tabla-propia.T1D"), propio("tabla-propia.T1D", propia), -1},
        {"the run's own table named relatively from a case file in another folder", lejos, Ruta("tabla-rel.T1D"),
         propio("tabla-rel.T1D", lejos), -1},
        {"the later case's own table, the outlet made for it", segundo, Ruta("estudio.T1D"),
         propio("estudio_caso2.T1D", segundo), -1, primero},
        {"a case file that names an idle row's outlet", nombra, "",
         LoadStr(kElFichero) + "salida.T1D" + LoadStr(kQueElCaso) + nombra + LoadStr(kNombra) + LoadStr(kDeLaFila) +
             Ruta("sal.VETRA"),
         3},
    };
    const int obs = TfrmControlEjecuciones::kColObservaciones;
    const std::string fallo = LoadStr(kFallo) + ": ";
    for (const auto& c : casos) {
        const std::vector<std::string> elegidos =
            c.antes.empty() ? std::vector<std::string>{c.caso} : std::vector<std::string>{c.antes, c.caso};
        // Each run writes an outlet of its own, made from the one given.
        const std::vector<std::string> salidas = NombresSalida(c.salida, elegidos);
        const int ultima = int(elegidos.size()) - 1;
        {
            TfrmControlEjecuciones v(nullptr, &exe, 30);
            ui->ExpectBox(c.motivo);
            testsupport::ProponerEjecucion(*ui, v, elegidos, c.salida);
            ui->CheckBoxes();
            EXPECT_EQ(v.Filas(), 0) << c.nombre;
        }
        for (const bool cargada : {true, false}) {
            TfrmControlEjecuciones v(nullptr, &exe, 30);
            std::vector<stEjecucion> grupo;
            for (std::size_t i = 0; i < elegidos.size(); ++i)
                grupo.push_back({exe, elegidos[i], salidas[i]});
            if (cargada) {
                Escribir(Ruta("lote.GRU"), TFicheroGrupo::Escribir(grupo));
                v.CargarFicheroGrupo(Ruta("lote.GRU"));
                ASSERT_EQ(v.Filas(), ultima + 1) << c.nombre;
                for (int i = 0; i < ultima; ++i)
                    EXPECT_EQ(v.ListView1->topLevelItem(i)->text(obs).toStdString(), "") << c.nombre;
                EXPECT_EQ(v.ListView1->topLevelItem(ultima)->text(obs).toStdString(), c.motivo) << c.nombre;
            } else {
                for (const stEjecucion& e : grupo)
                    v.AddEjecucion(e.Exe, e.Datos, e.Salida);
            }
            v.cmdEjecutarClick();
            for (int i = 0; i <= ultima; ++i)
                EXPECT_TRUE(Esperar([&] { return Acabada(v.Gestor(i)); })) << c.nombre << " " << i;
            for (int i = 0; i < ultima; ++i)
                EXPECT_EQ(v.Gestor(i)->Imagen(), TGestorCalculo::kSinMensajes) << c.nombre;
            EXPECT_EQ(v.Gestor(ultima)->Imagen(), TGestorCalculo::kIncompleto) << c.nombre;
            EXPECT_EQ(v.ListView1->topLevelItem(ultima)->text(obs).toStdString(), fallo + c.motivo) << c.nombre;
            if (c.otra >= 0) {
                TGestorCalculo* otra = nombran->Gestor(c.otra);
                otra->Lanzar();
                const bool corre = otra->EstaCalculando();
                if (corre) {
                    otra->Detener();
                    EXPECT_TRUE(Esperar([&] { return Acabada(otra); })) << c.nombre;
                }
                EXPECT_FALSE(corre) << c.nombre << ": the other row started";
                EXPECT_EQ(otra->Item()->text(obs).toStdString().rfind(fallo, 0), 0u) << c.nombre;
            }
            NadaTocado(c.nombre, c.caso);
        }
        if (HasFailure())
            break;
    }
}

// A case file its solver could not read either (reading it fails, as reading this process's
// memory from its start does) is refused by the dialog, and its start fails naming it, starting
// nothing.
TEST_F(FicherosNombrados, ACaseFileThatCannotBeReadIsNotStarted)
{
    const std::string ilegible = Ruta("ilegible.VETRA");
    ASSERT_TRUE(QFile::link(QStringLiteral("/proc/self/mem"), QString::fromStdString(ilegible)));
    Escribir(ilegible + ".script", "out escrito\nexit 0\n");
    const std::string motivo = LoadStr(kElCaso) + ilegible + LoadStr(kIlegible) + std::strerror(EIO);
    {
        TfrmControlEjecuciones v(nullptr, &exe, 30);
        ui->ExpectBox(motivo);
        testsupport::ProponerEjecucion(*ui, v, ilegible, "");
        ui->CheckBoxes();
        EXPECT_EQ(v.Filas(), 0);
    }
    ventana->AddEjecucion(exe, ilegible, "");
    ventana->cmdEjecutarClick();
    ASSERT_TRUE(Esperar([&] { return Acabada(Fila(0)); }));
    EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kIncompleto);
    EXPECT_EQ(Texto(0, TfrmControlEjecuciones::kColObservaciones), LoadStr(kFallo) + ": " + motivo);
    NadaTocado("a case that cannot be read", ilegible);
}

// The open descriptors of this process.
int Descriptores()
{
    int n = 0;
    DIR* d = opendir("/proc/self/fd");
    while (dirent* e = d ? readdir(d) : nullptr)
        n += e->d_name[0] != '.';
    if (d)
        closedir(d);
    return n;
}

// Each start of a run with an outlet closes all it opened to judge and open it (the outlet's
// folder among them): twenty starts leave no more descriptors open than one.
TEST_F(EnCarpeta, StartsLeaveNoDescriptorBehind)
{
    ventana->AddEjecucion(exe, Caso("d.VETRA", {"out x", "exit 0"}), Ruta("d.txt"));
    const auto correr = [&] {
        Fila(0)->Lanzar();
        EXPECT_TRUE(Esperar([&] { return Acabada(Fila(0)); }));
        EXPECT_EQ(Fila(0)->Imagen(), TGestorCalculo::kSinMensajes);
    };
    correr();
    const int antesDe = Descriptores();
    for (int i = 0; i < 20 && !HasFailure(); ++i)
        correr();
    EXPECT_EQ(Leer(Ruta("d.txt")), "x\n");
    EXPECT_LE(Descriptores(), antesDe);
}

} // namespace
