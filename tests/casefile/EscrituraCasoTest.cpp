// The case writer: the frame (check, message window, refusal, the atomic save) and the blocks
// of the file that describe the network, byte for byte.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMdiArea>
#include <QMenu>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QToolButton>
#include <csignal>
#include <functional>
#include <map>
#include <iostream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ComparaBytes.h"
#include "DeskFixture.h"
#include "FilasLimitadasPrueba.h"
#include "TuboCaso.h"
#include "casefile/ContextoEscritura.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/Puerto.h"
#include "model/DepositoVolCte.h"
#include "model/DiscoRotativo.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoCalcExterno.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "model/UnionTurbina.h"
#include "model/Valvula.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/CFormat.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

namespace {

using platform::FromQ;

// A small network the check passes: the run settings (sampling every degree) and numbered
// pipes between atmosphere ends, with a constant wall temperature.
struct Red {
    TfrmDesk* desk;
    int x = 40;

    TEjecucion* Ejecucion() const { return desk->BuscarObjetosPorTipo<TEjecucion>().at(0); }
    TNodoSimple* Extremo(std::int32_t numero, std::int16_t tipo = 10)
    {
        auto* n = new TNodoSimple(desk, x += 60, 300, tipo);
        n->NumId = numero;
        return n;
    }
    TTubo* Tubo(std::int32_t numero, TNodoBase* izquierdo, TNodoBase* derecho)
    {
        return testsupport::TuboCaso(desk, izquierdo, derecho, numero);
    }
    // Makes an end node a union of two pipes.
    static void Union(TNodoSimple* n)
    {
        n->TipoObjeto = 0;
        n->AsignarMaxTubos();
    }
    // An engine with its cylinders numbered 1 to n in attachment order, pipe 1 measuring its
    // volumetric efficiency.
    TMotor* Motor(int cilindros)
    {
        auto* m = new TMotor4T(desk, 600, 60);
        m->Datos.ParMaximaPotencia = 200;
        m->AsignarTuboRendVolumetrico(desk->BuscarObjetosPorTipo<TTubo>().at(0)->IdTubo);
        for (int i = 0; i < cilindros; ++i)
            (new TCilindro4T(desk, m, 0, 0))->NumId = i + 1;
        return m;
    }
    // A connection of the kind on the plenum at the end of pipe tubo from the atmosphere end
    // nodo; the connection is node nodo + 1.
    template <class Union>
    Union* Rama(TDepositoBase* deposito, std::int32_t nodo, std::int32_t tubo)
    {
        auto* u = new Union(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                            TUnionADepositoBase::kLadoDerecho, nullptr, deposito);
        u->NumId = nodo + 1;
        Tubo(tubo, Extremo(nodo), u);
        return u;
    }
    TDepositoVolCte* Deposito(std::int32_t numero)
    {
        auto* d = new TDepositoVolCte(desk, 200 + 100 * numero, 200);
        d->NumId = numero;
        d->Datos.Volumen = 0.001f;
        return d;
    }
    // Pipe 1 between the atmosphere ends 1 and 2.
    TTubo* Base()
    {
        TNodoSimple* izquierdo = Extremo(1);
        return Tubo(1, izquierdo, Extremo(2));
    }
};

class EscrituraCasoTest : public testsupport::DeskFixture {
protected:
    void SetUp() override
    {
        DeskFixture::SetUp();
        desk = NuevoDesk();
        // Results sampled every degree, the air at 1 bar and a run of one cycle: what every
        // network here needs to pass the check.
        Red{desk}.Ejecucion()->Resultados.IntervaloMuestreo = 1;
        Red{desk}.Ejecucion()->Datos.PresionAmbiente = 1;
        Red{desk}.Ejecucion()->Datos.Ciclos = 1;
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            auto* m = static_cast<TfrmMostrarMensaje*>(d);
            ventanas.push_back({FromQ(m->windowTitle()), FromQ(m->reMensaje->toPlainText())});
            return platform::mrOk;
        });
    }

    std::string Ruta(const char* nombre) const { return FromQ(dir.filePath(nombre)); }
    // Filled in first as a user fills what new elements leave empty.
    int Escribir(const std::string& ruta)
    {
        testsupport::LlenarCeros(*desk);
        return desk->GuardarFicheroDatos(ruta);
    }
    static std::string Texto(const std::string& ruta)
    {
        const std::vector<std::uint8_t> b = testsupport::BytesFichero(ruta);
        return {b.begin(), b.end()};
    }
    // The written file of the desk's network (the write must succeed).
    std::string Caso()
    {
        const std::string ruta = Ruta("caso.VETRA");
        EXPECT_EQ(Escribir(ruta), 0) << (ventanas.empty() ? "" : ventanas.back().texto);
        return Texto(ruta);
    }
    // What lies between a block's open line and its close line.
    static std::string Bloque(const std::string& texto, const std::string& etiqueta)
    {
        const std::size_t apertura = texto.find("<" + etiqueta);
        const std::size_t inicio = texto.find('\n', apertura) + 1;
        const std::size_t fin = texto.find("</" + etiqueta + ">\n", inicio);
        if (apertura == std::string::npos || fin == std::string::npos)
            return "(no " + etiqueta + ")";
        return texto.substr(inicio, fin - inicio);
    }

    struct stVentana {
        std::string titulo, texto;
    };
    std::vector<stVentana> ventanas;
    TfrmDesk* desk = nullptr;
    QTemporaryDir dir;
};

TEST_F(EscrituraCasoTest, TheFileOpensWithTheDeclarationAndTheFirstBlocksAndEndsWithTheVersion)
{
    Red{desk}.Base();
    const std::string caso = Caso();
    const std::string cabeza = "<?xml version=\"1.0\" encoding='iso-8859-1' ?>\n<VETRA>\n"
                               "<BLOQUE_0 id='NUMERO VERSION'>\n1102\n</BLOQUE_0>\n"
                               "<BLOQUE_I id='DATOS DE LA EJECUCION'>\n";
    EXPECT_EQ(caso.substr(0, cabeza.size()), cabeza);
    const std::string cola = "\nQuarix Beta version 2.0.2\n</COORDENADAS>\n</VETRA>\n";
    ASSERT_GE(caso.size(), cola.size());
    EXPECT_EQ(caso.substr(caso.size() - cola.size()), cola);
    EXPECT_TRUE(ventanas.empty()) << "nothing to say, no window";
    // Every block once, in file order.
    std::size_t desde = 0;
    for (const char* b : {"BLOQUE_0", "BLOQUE_I ", "BLOQUE_II ", "BLOQUE_III ", "BLOQUE_IV ", "BLOQUE_V ",
                          "BLOQUE_VI ", "BLOQUE_VII ", "BLOQUE_VIII ", "BLOQUE_IX ", "BLOQUE_S ", "BLOQUE_C ",
                          "BLOQUE_X ", "BLOQUE_XI ", "BLOQUE_XII ", "BLOQUE_XIII ", "BLOQUE_XIV ", "BLOQUE_XV ",
                          "COORDENADAS>"}) {
        const std::size_t en = caso.find(std::string("<") + b, desde);
        ASSERT_NE(en, std::string::npos) << b << " in order";
        desde = en;
    }
}

// Positions are stored at zoom 100: the centre divided by the zoom factor, truncated.
TEST_F(EscrituraCasoTest, CoordinatesAreStoredAtZoomHundredWhateverTheDesksZoom)
{
    struct Zoom {
        int zoom;
        const char* punto;
    };
    const Zoom casos[] = {{100, "301 100"}, {80, "376 125"}, {40, "752 250"}, {20, "1505 500"}};
    Red red{desk};
    red.Base();
    for (const Zoom& c : casos) {
        while (desk->ZoomActual() > c.zoom)
            desk->CambiarZoom(CodigoTipo::ZoomMenos, 0, 0);
        ASSERT_EQ(desk->ZoomActual(), c.zoom);
        red.Ejecucion()->CentrarEnPunto(301, 100);
        const std::string coordenadas = Bloque(Caso(), "COORDENADAS");
        // Marker, no cylinder, no plenum, two nodes, the pipe centred by itself, run settings.
        const std::size_t tubo = coordenadas.find("\n\n0 0\n\n");
        ASSERT_NE(tubo, std::string::npos) << coordenadas;
        EXPECT_EQ(coordenadas.substr(tubo + 7, std::string(c.punto).size() + 1), std::string(c.punto) + "\n")
            << "zoom " << c.zoom << "\n" << coordenadas;
    }
}

// The nodes' points carry 0 0 as side and order, except the connections to a plenum; cylinders,
// plenums, nodes and pipes come in groups ended by an empty line.
TEST_F(EscrituraCasoTest, CoordinateGroupsHoldEachKindInNumberOrder)
{
    Red red{desk};
    auto* deposito = new TDepositoVolCte(desk, 400, 200);
    deposito->NumId = 1;
    deposito->Datos.Volumen = 0.001f;
    TNodoSimple* extremo = red.Extremo(1);
    TUnionADepositoBase* u = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho,
                                                           TUnionADepositoBase::kUbicacionDeposito);
    u->NumId = 2;
    TTubo* tubo = red.Tubo(1, extremo, u);
    extremo->CentrarEnPunto(101, 51);
    deposito->CentrarEnPunto(401, 201);
    u->CentrarEnPunto(431, 211);
    red.Ejecucion()->CentrarEnPunto(50, 30);
    tubo->Rigido = false;
    tubo->CentrarEnPunto(250, 120);
    EXPECT_EQ(Bloque(Caso(), "COORDENADAS"), "COORDENADAS\n"
                                             "\n"
                                             "401 201\n\n"
                                             "101 51 0 0\n431 211 0 1\n\n"
                                             "250 120\n\n"
                                             "50 30\n"
                                             "\nQuarix Beta version 2.0.2\n");
}

// The plenum and stagnation-end entries as the solver reads them: the plenum's volume before
// its pressure and temperature, the end's loss coefficient after its pressure and temperature.
TEST_F(EscrituraCasoTest, PlenumAndStagnationEndEntries)
{
    Red red{desk};
    auto* deposito = new TDepositoVolCte(desk, 400, 200);
    deposito->NumId = 1;
    deposito->Datos = {0.001f, 25.0f, 1.0f, {}};
    deposito->CompInicial.GasQuemado = 0;
    deposito->CompInicial.AireFresco = 1;
    auto unir = [&](std::int32_t numero) {
        TUnionADepositoBase* u = deposito->CrearUnionADeposito(
            TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho, TUnionADepositoBase::kUbicacionDeposito);
        u->NumId = numero;
        return u;
    };
    red.Tubo(1, red.Extremo(1), unir(2));
    TNodoSimple* remanso = red.Extremo(3, CodigoTipo::ExtremoRemanso);
    remanso->Datos.Presion = 1.5f;
    remanso->Datos.Temperatura = 30.0f;
    remanso->Datos.CoefPerdidas = 1.0f;
    remanso->Datos.ModeloEscape = 0;
    remanso->CompInicial.GasQuemado = 0;
    remanso->CompInicial.AireFresco = 1;
    TUnionADepositoBase* segunda = unir(4);
    red.Tubo(2, remanso, segunda);
    segunda->IdTipo = deposito->ObtenerUnion(0)->IdTipo;

    const std::string caso = Caso();
    EXPECT_EQ(Bloque(caso, "BLOQUE_VI"), "1\n0\n0\n0\n"
                                         "<DEPOSITO id='1' type='Volumen constante'>\n"
                                         "0\n"
                                         "0.000000e+00 1.000000e+00\n"
                                         "1.000000e-03 1.000000e+00 2.500000e+01\n"
                                         "</DEPOSITO>\n");
    const std::string nodos = Bloque(caso, "BLOQUE_VIII");
    EXPECT_NE(nodos.find("<NODO id='3' type='EXTREMO REMANSO'>\n"
                         "1\n"
                         "1.500000e+00 3.000000e+01 1.000000e+00 0\n"
                         "0.000000e+00 1.000000e+00\n"
                         "</NODO>\n"),
              std::string::npos)
        << nodos;
    // Both connections share one data entry (same data-type id) and name it by position.
    EXPECT_EQ(Bloque(caso, "BLOQUE_V").substr(0, 2), "1\n");
    EXPECT_NE(nodos.find("<NODO id='4' type='UNION A DEPOSITO'>\n11\n4\n1\n1\n</NODO>\n"), std::string::npos)
        << nodos;
}

// Lists follow the element numbers, not the order of creation.
TEST_F(EscrituraCasoTest, PipesAreWrittenInNumberOrderInEveryList)
{
    Red red{desk};
    const std::int32_t numeros[] = {3, 1, 2};
    for (std::int32_t n : numeros) {
        TNodoSimple* izquierdo = red.Extremo(2 * n - 1);
        TTubo* t = red.Tubo(n, izquierdo, red.Extremo(2 * n));
        t->Rigido = false;
        t->CentrarEnPunto(100 * n, 10 * n);
    }
    const std::string caso = Caso();
    const std::string tubos = Bloque(caso, "BLOQUE_IV");
    std::size_t desde = 0;
    for (std::int32_t n = 1; n <= 3; ++n) {
        const std::string entrada = "<TUBO id='" + std::to_string(n) + "'>\n" + std::to_string(2 * n - 1) + " " +
                                    std::to_string(2 * n) + " ";
        const std::size_t en = tubos.find(entrada, desde);
        ASSERT_NE(en, std::string::npos) << "pipe " << n << " in place\n" << tubos;
        desde = en;
    }
    EXPECT_NE(Bloque(caso, "COORDENADAS").find("\n100 10\n200 20\n300 30\n\n"), std::string::npos);
}

// Warnings alone are shown, under a caption of warnings, then the file is written; with an error
// too the old file stays and the caption says so.
TEST_F(EscrituraCasoTest, WarningsAreShownBeforeWritingAndErrorsLeaveTheOldFile)
{
    TTubo* tubo = Red{desk}.Base();
    tubo->Tramos = {{1.0f, 1.0f}};  // a cone too wide: a warning
    const std::string ruta = Ruta("a.VETRA");
    EXPECT_EQ(Escribir(ruta), 0);
    ASSERT_EQ(ventanas.size(), 1u);
    EXPECT_EQ(ventanas[0].titulo, "Warnings exporting archive data") << "the file is written";
    EXPECT_EQ(ventanas[0].texto.rfind("- WARNING: ", 0), 0u) << ventanas[0].texto;
    EXPECT_EQ(ventanas[0].texto.find("ERROR"), std::string::npos);
    const std::string escrito = Texto(ruta);
    ASSERT_NE(escrito.find("</VETRA>\n"), std::string::npos) << "written after the window";

    tubo->NumId = 0;  // an element without number: an error
    EXPECT_EQ(Escribir(ruta), 1);
    ASSERT_EQ(ventanas.size(), 2u);
    const std::string& texto = ventanas[1].texto;
    EXPECT_EQ(ventanas[1].titulo, "Error exporting archive data");
    EXPECT_LT(texto.find("- WARNING: "), texto.find("- ERROR: ")) << texto;
    EXPECT_EQ(Texto(ruta), escrito) << "the old file is left as it was";
}

// A write that cannot be completed leaves the old file byte for byte, shows one box under
// "Error " and returns 1; nothing half-written is left behind.
TEST_F(EscrituraCasoTest, AFailedSaveLeavesTheOldFileAndShowsOneBox)
{
    struct Fallo {
        const char* que;
        std::function<std::string()> preparar;  // the path to write
        std::function<void()> deshacer;
    };
    rlimit anterior{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    const auto senal = std::signal(SIGXFSZ, SIG_IGN);
    const std::vector<Fallo> fallos = {
        {"a folder that does not exist", [this] { return Ruta("no/a.VETRA"); }, [] {}},
        {"a full disk",
         [this] {
             rlimit limite{};
             getrlimit(RLIMIT_FSIZE, &limite);
             limite.rlim_cur = 512;
             setrlimit(RLIMIT_FSIZE, &limite);
             return Ruta("a.VETRA");
         },
         [&] { setrlimit(RLIMIT_FSIZE, &anterior); }},
        {"a read-only folder",
         [this] {
             QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
             return Ruta("a.VETRA");
         },
         [this] { QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner); }},
    };
    Red{desk}.Base();
    const std::vector<std::uint8_t> viejo(100, 'v');
    platform::SaveFile(Ruta("a.VETRA"), viejo);
    for (const Fallo& f : fallos) {
        if (std::string(f.que) == "a read-only folder" && geteuid() == 0) {
            std::cout << "[ SKIPPED  ] " << f.que << ": the super-user writes into read-only folders\n";
            continue;
        }
        ui->boxes.clear();
        ui->AnswerBoxes({platform::IDOK});
        const std::string ruta = f.preparar();
        const int resultado = Escribir(ruta);
        f.deshacer();
        EXPECT_EQ(resultado, 1) << f.que;
        ASSERT_EQ(ui->boxes.size(), 1u) << f.que;
        EXPECT_EQ(ui->boxes[0].caption, platform::LoadStr(401)) << f.que;
        EXPECT_EQ(testsupport::BytesFichero(Ruta("a.VETRA")), viejo) << f.que;
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"a.VETRA"}) << f.que;
    }
    std::signal(SIGXFSZ, senal);
}

// A connection the file has no entry for stops the write with 6325.
TEST_F(EscrituraCasoTest, AnUnknownConnectionKindStopsTheWrite)
{
    Red red{desk};
    auto* deposito = new TDepositoVolCte(desk, 400, 200);
    deposito->NumId = 1;
    TUnionADepositoBase* u = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho,
                                                           TUnionADepositoBase::kUbicacionDeposito);
    u->NumId = 2;
    red.Tubo(1, red.Extremo(1), u);
    u->TipoObjeto = 99;
    const std::string ruta = Ruta("a.VETRA");
    platform::SaveFile(ruta, std::vector<std::uint8_t>(10, 'v'));
    ui->ExpectBox(platform::LoadStr(6325));
    EXPECT_EQ(Escribir(ruta), 1);
    EXPECT_EQ(testsupport::BytesFichero(ruta), std::vector<std::uint8_t>(10, 'v'));
}

// The desk's case-file save: its dialog, the refused extension, and on a write the names, the
// caption and the recent list; the project's saved state does not change.
TEST_F(EscrituraCasoTest, TheDeskAsksForTheCaseFileAndTakesItsName)
{
    Red{desk}.Base();
    desk->MarcarCambiado();
    const std::string propuesto = desk->NombreFicheroDatos;

    ui->AnswerSaveFile("");
    EXPECT_EQ(desk->GuardarFicheroDatos(""), 1) << "cancelled";
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    const platform::FileDialogRequest& peticion = ui->fileRequests[0];
    EXPECT_EQ(peticion.title, platform::LoadStr(300) + "...");
    EXPECT_EQ(peticion.defaultExtension, "VETRA");
    EXPECT_EQ(peticion.filter, platform::LoadStr(206));
    EXPECT_EQ(peticion.fileName, propuesto);

    ui->AnswerSaveFile(Ruta("a.txt"));
    ui->ExpectBox(platform::LoadStr(202));
    EXPECT_EQ(desk->GuardarFicheroDatos(""), 1) << "a name without the extension is refused";
    EXPECT_EQ(desk->NombreFicheroDatos, propuesto);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());

    ui->AnswerSaveFile(Ruta("a.VETRA"));
    EXPECT_EQ(desk->GuardarFicheroDatos(""), 0);
    EXPECT_NE(Texto(Ruta("a.VETRA")).find("</VETRA>"), std::string::npos);
    EXPECT_EQ(desk->NombreFicheroDatos, Ruta("a.VETRA"));
    EXPECT_EQ(desk->NombreFicheroPCS, Ruta("a.PCS"));
    EXPECT_EQ(FromQ(desk->windowTitle()), "A");
    EXPECT_EQ(principal->ProyectosRecientes.front(), Ruta("a.VETRA"));
    EXPECT_FALSE(desk->ProyectoGuardado) << "the project itself is not saved";

    // A name given (the parametric study) is written as it is and changes no name.
    EXPECT_EQ(desk->GuardarFicheroDatos(Ruta("b.VETRA")), 0);
    EXPECT_EQ(desk->NombreFicheroDatos, Ruta("a.VETRA"));
    EXPECT_EQ(principal->ProyectosRecientes.front(), Ruta("a.VETRA"));
    EXPECT_EQ(ui->fileRequests.size(), 3u);
}

// Only a case file that was written names the desk, enters the recent list and is named in
// the status bar: a save the check refuses, or one that fails, leaves them as they were.
TEST_F(EscrituraCasoTest, OnlyAWrittenCaseFileNamesTheDeskAndEntersTheRecentList)
{
    Red red{desk};
    TDepositoVolCte* deposito = red.Deposito(1);
    auto* wasteGate = red.Rama<TValvulaWasteGate>(deposito, 1, 1);
    testsupport::LlenarCeros(*desk);
    const std::string antes = principal->ProyectosRecientes.front();
    const std::string datos = desk->NombreFicheroDatos, proyecto = desk->NombreFicheroPCS;
    const QString titulo = desk->windowTitle();
    auto sinCambios = [&] {
        EXPECT_EQ(principal->ProyectosRecientes.front(), antes);
        EXPECT_TRUE(principal->statusBar()->currentMessage().isEmpty());
        EXPECT_EQ(desk->NombreFicheroDatos, datos);
        EXPECT_EQ(desk->NombreFicheroPCS, proyecto);
        EXPECT_EQ(desk->windowTitle(), titulo);
    };
    ui->AnswerSaveFile(Ruta("r.VETRA"));
    EXPECT_EQ(desk->GuardarFicheroDatos(""), 1) << "the waste-gate has no control pipe";
    EXPECT_FALSE(platform::FileExists(Ruta("r.VETRA")));
    sinCambios();

    wasteGate->Datos.IdTuboControl = desk->BuscarObjetosPorTipo<TTubo>().at(0)->IdTubo;
    ui->AnswerBoxes({platform::IDOK});  // the error of the write
    ui->AnswerSaveFile(Ruta("falta/r.VETRA"));
    EXPECT_EQ(desk->GuardarFicheroDatos(""), 1) << "the folder is missing";
    sinCambios();

    wasteGate->Datos.IdTuboControl = desk->BuscarObjetosPorTipo<TTubo>().at(0)->IdTubo;
    ui->AnswerBoxes({platform::IDNO});  // the sensors-order report is not saved
    ui->AnswerSaveFile(Ruta("r.VETRA"));
    EXPECT_EQ(desk->GuardarFicheroDatos(""), 0);
    EXPECT_EQ(principal->ProyectosRecientes.front(), Ruta("r.VETRA"));
    const QString escrito = platform::ToQ(platform::LoadStr(30000)) + platform::PathToQ(Ruta("r.VETRA"));
    EXPECT_EQ(principal->statusBar()->currentMessage(), escrito);

    // The status bar follows the active desk: a new desk has nothing to say, the first says its
    // file again when it is active again, and with no desk left the bar is empty.
    TfrmDesk* nuevo = NuevoDesk();
    EXPECT_TRUE(principal->statusBar()->currentMessage().isEmpty());
    principal->mdiArea->setActiveSubWindow(desk);
    EXPECT_EQ(principal->statusBar()->currentMessage(), escrito);
    nuevo->CerrarSinPreguntar();
    desk->CerrarSinPreguntar();
    QApplication::processEvents();
    EXPECT_TRUE(principal->mdiArea->subWindowList().isEmpty());
    EXPECT_TRUE(principal->statusBar()->currentMessage().isEmpty());
}

// "Data file" saves the case file; "Both files" and the tool-bar Save button save the project,
// then the case file.
TEST_F(EscrituraCasoTest, TheSaveEntriesAndTheToolBarButtonWriteTheirFiles)
{
    Red{desk}.Base();
    principal->mnuArchivo->aboutToShow();
    struct Orden {
        const char* que;
        std::function<void()> ejecutar;
        std::vector<const char*> ficheros;
    };
    const std::vector<Orden> ordenes = {
        {"Data file", [this] { principal->mnuGuardarArchivoDatos1->trigger(); }, {"d.VETRA"}},
        {"Both files", [this] { principal->mnuGuardarAmbosArchivos->trigger(); }, {"e.PCS", "e.VETRA"}},
        {"Save button", [this] { principal->cmdGuardarArchivoPreproceso->click(); }, {"f.PCS", "f.VETRA"}},
    };
    EXPECT_TRUE(principal->cmdGuardarArchivoPreproceso->isEnabled());
    for (const Orden& o : ordenes) {
        EXPECT_TRUE(principal->mnuGuardarArchivoDatos1->isEnabled());
        EXPECT_TRUE(principal->mnuGuardarAmbosArchivos->isEnabled());
        ui->fileRequests.clear();
        for (const char* f : o.ficheros)
            ui->AnswerSaveFile(Ruta(f));
        o.ejecutar();
        ASSERT_EQ(ui->fileRequests.size(), o.ficheros.size()) << o.que;
        for (std::size_t i = 0; i < o.ficheros.size(); ++i) {
            EXPECT_EQ(ui->fileRequests[i].defaultExtension, platform::ExtractFileExt(o.ficheros[i]).substr(1)) << o.que;
            EXPECT_FALSE(Texto(Ruta(o.ficheros[i])).empty()) << o.que << " " << o.ficheros[i];
        }
    }
}

// A pipe entry: the main data on two lines (the second begun by a blank), the composition,
// the mesh, the method line holding only the fields of its method, the geometry, and the wall
// lines its duct type and wall calculation call for.
TEST_F(EscrituraCasoTest, PipeEntriesCarryTheLinesOfTheirMethodAndWall)
{
    struct CasoTubo {
        const char* que;
        std::function<void(TTubo&)> preparar;
        const char* tipo;    // duct type and wall calculation on the main data and mesh lines
        const char* metodo;
        const char* pared;   // the lines after the geometry
    };
    const stCapaTubo capa{1, 0, 0.002f, 7800.0f, 460.0f, 50.0f, 0.5f, 0.25f};
    const char* lineaCapa = "1 0 7.800000e+03 4.600000e+02 5.000000e+01 2.000000e-03 5.000000e-01 2.500000e-01\n";
    const std::vector<CasoTubo> casos = {
        {"Lax-Wendroff without correction", [](TTubo&) {}, "1|2", "0 0 1.000000e+00\n", ""},
        {"FCT variant 4", [](TTubo& t) { t.ModeloCalculo = {0, 1, 4, 0.9f, 2.0f}; }, "1|2",
         "0 1 4 9.000000e-01\n", ""},
        {"CE-SE", [](TTubo& t) { t.ModeloCalculo = {1, 1, 4, 0.9f, 3.0f}; }, "1|2", "1 3.000000e+00 9.000000e-01\n", ""},
        {"TVD", [](TTubo& t) { t.ModeloCalculo = {2, 1, 4, 0.9f, 3.0f}; }, "1|2", "2 9.000000e-01\n", ""},
        {"undefined duct", [](TTubo& t) { t.DatosGenerales.TipoConducto = 0, t.DatosGenerales.CalculoTempPared = 0; },
         "0|0", "0 0 1.000000e+00\n", ""},
        {"intake pipe cooled by air",
         [&](TTubo& t) {
             t.DatosGenerales.CalculoTempPared = 1;
             t.DatosGenerales.CoefConveccionExterna = 2;
             t.DatosGenerales.EmisividadExterna = 0.75f;
             t.DatosGenerales.TempAguaRefrigeracion = 80;
             t.Capas = {capa, capa};
         },
         "1|1", "0 0 1.000000e+00\n", nullptr},
        {"exhaust pipe cooled by water",
         [&](TTubo& t) {
             t.DatosGenerales.TipoConducto = 2;
             t.DatosGenerales.CalculoTempPared = 0;
             t.DatosGenerales.TipoRefrigerante = 1;
             t.DatosGenerales.TempAguaRefrigeracion = 80;
             t.Capas = {capa};
         },
         "2|0", "0 0 1.000000e+00\n", nullptr},
        {"exhaust port with the engine head's wall",
         [&](TTubo& t) {
             t.DatosGenerales.TipoConducto = 3;
             t.DatosGenerales.CalculoTempPared = 0;
             t.DatosGenerales.DatosDeCulata = true;
             t.Capas = {capa};
         },
         "3|0", "0 0 1.000000e+00\n",
         "1\n1\n1 0 8.000000e+03 5.000000e+02 4.000000e+01 1.000000e-02 0.000000e+00 0.000000e+00\n"},
        {"intake port with its own wall",
         [&](TTubo& t) {
             t.DatosGenerales.TipoConducto = 4;
             t.DatosGenerales.CalculoTempPared = 0;
             t.Capas = {capa};
         },
         "4|0", "0 0 1.000000e+00\n", nullptr},
        {"port at constant wall temperature", [&](TTubo& t) { t.DatosGenerales.TipoConducto = 4; }, "4|2",
         "0 0 1.000000e+00\n", "0\n"},
    };
    const std::map<std::string, std::string> paredes = {
        {"intake pipe cooled by air", std::string("2.000000e+00 7.500000e-01 0\n2\n") + lineaCapa + lineaCapa},
        {"exhaust pipe cooled by water", std::string("0.000000e+00 5.000000e-01 1 8.000000e+01\n1\n") + lineaCapa},
        {"intake port with its own wall", std::string("0\n1\n") + lineaCapa},
    };
    Red red{desk};
    TTubo* tubo = red.Base();
    tubo->Tramos = {{0.5f, 0.05f}, {0.25f, 0.04f}};
    tubo->DatosGenerales.NumConductosIntercooler = 1;
    tubo->DatosGenerales.PresionInicial = 1.5f;
    TMotor* motor = red.Motor(1);
    motor->Datos.DensidadCulata = 8000;
    motor->Datos.CalorEspecificoCulata = 500;
    motor->Datos.ConductividadCulata = 40;
    motor->Datos.EspesorCulata = 0.01f;
    const stGFDatosTubo datos = tubo->DatosGenerales;
    const stModeloCalculoTubos modelo = tubo->ModeloCalculo;
    for (const CasoTubo& c : casos) {
        tubo->DatosGenerales = datos;
        tubo->ModeloCalculo = modelo;
        tubo->Capas.clear();
        c.preparar(*tubo);
        const std::string tipos = c.tipo;
        const std::string tipo = tipos.substr(0, 1), calculo = tipos.substr(2);
        const std::string esperado = "1\n<TUBO id='1'>\n"
                                     "1 2 2 1 0.000000e+00 0.000000e+00 0.000000e+00 1.500000e+00 0.000000e+00 \n " +
                                     tipo + " 0.000000e+00 0.000000e+00 \n" +
                                     "0.000000e+00 1.000000e+00\n"
                                     "1.000000e-02 " + calculo + "\n" + c.metodo +
                                     "5.000000e-02 5.000000e-01 5.000000e-02 2.500000e-01 4.000000e-02 \n" +
                                     (c.pared ? std::string(c.pared) : paredes.at(c.que)) + "</TUBO>\n\n";
        EXPECT_EQ(Bloque(Caso(), "BLOQUE_IV"), esperado) << c.que;
    }
}

// Block V: one entry per data-type id in desk order, each with the lines of its kind.
TEST_F(EscrituraCasoTest, ConnectionEntriesCarryTheLinesOfTheirKind)
{
    Red red{desk};
    TDepositoVolCte* deposito = red.Deposito(1);
    auto* nodo = red.Rama<TNodoADeposito>(deposito, 1, 1);
    nodo->Datos = {0.8f, 0.7f, true, 0.03f, true};
    auto* leva = red.Rama<TValvula>(deposito, 3, 2);
    leva->Datos = {0.04f, 10.0f, 0.035f, 2.0f, 0.5f, 1, 100.0f, 0.5f};
    for (int i = 0; i < 25; ++i)
        leva->Levantamientos.push_back(static_cast<float>(i));
    leva->CoefFlujo = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}};
    auto* otra = red.Rama<TValvula>(deposito, 5, 3);
    otra->IdTipo = leva->IdTipo;  // shares the cam valve's data: no entry of its own
    auto* lamina = red.Rama<TLamina>(deposito, 7, 4);
    lamina->Datos.DiametroReferencia = 0.02f;
    lamina->Datos.DireccionApertura = 1;
    lamina->CdEntrantes = {0.5f};
    auto* disco = red.Rama<TDiscoRotativo>(deposito, 9, 5);
    disco->Datos = {0.02f, 0, 3000.0f, 0.5f};
    disco->CoefDescarga = {{10, 0.5f, 0.6f}};
    auto* lumbrera = red.Rama<TLumbrera>(deposito, 11, 6);
    lumbrera->Datos = {0.01f, 0.02f, 0.001f, 0.002f, 0.05f, 0.03f};

    const std::string valores10 = "0.000000e+00 1.000000e+00 2.000000e+00 3.000000e+00 4.000000e+00 5.000000e+00 "
                                  "6.000000e+00 7.000000e+00 8.000000e+00 9.000000e+00 \n";
    std::string lift;
    for (int i = 0; i < 25; ++i)
        lift += platform::CFormat("%e ", static_cast<double>(i)) + ((i + 1) % 10 == 0 ? "\n" : "");
    ASSERT_EQ(lift.substr(0, valores10.size()), valores10);
    const std::string esperado =
        "5\n"
        "<VALVULA id='1' type='Nodo a deposito'>\n"
        "0 1.800000e+00 7.000000e-01 1 3.000000e-02 </VALVULA>\n\n\n"
        "<VALVULA id='2' type='Valvula leva'>\n"
        "1 4.000000e-02 25 2.000000e+00 1.000000e+01 3.500000e-02\n" +
        platform::CFormat("%e\n", static_cast<double>(leva->CalcularCoefTorbellinoMedio())) + lift + "\n" +
        "2 5.000000e-01\n"
        "1.000000e-01 4.000000e-01 \n"
        "2.000000e-01 5.000000e-01 \n"
        "3.000000e-01 6.000000e-01 \n"
        "1\n"  // driven by the engine, and there is none: no ratio
        "0\n"  // no controller link
        "</VALVULA>\n\n\n"
        "<VALVULA id='3' type='Lamina'>\n"
        "2 0 2.000000e-02 1 1 0 0.000000e+00 0.000000e+00 0.000000e+00\n"
        "5.000000e-01 \n"
        "\n"
        "</VALVULA>\n\n\n"
        "<VALVULA id='4' type='Disco rotativo'>\n"
        "3 2.000000e-02 1\n"
        "1.000000e+01 \n5.000000e-01 \n6.000000e-01 \n"
        "0\n3.000000e+03\n"
        "</VALVULA>\n\n\n"
        "<VALVULA id='5' type='Lumbrera'>\n"
        "4 1.000000e-02 2.000000e-02 1.000000e-03 2.000000e-03 5.000000e-02 3.000000e-02 0\n"
        "\n\n\n"
        "</VALVULA>\n\n\n";
    EXPECT_EQ(Bloque(Caso(), "BLOQUE_V"), esperado);
}

// A value list breaks its line after every tenth value and ends with a line break, so a list
// of a multiple of ten values ends with an empty line.
TEST_F(EscrituraCasoTest, ValueListsBreakAfterEveryTenthValue)
{
    const std::string a = "1.000000e+00 ";
    std::string diez;
    for (int i = 0; i < 10; ++i)
        diez += a;
    const struct {
        std::size_t n;
        std::string texto;
    } casos[] = {{0, "\n"}, {3, a + a + a + "\n"}, {10, diez + "\n\n"}, {20, diez + "\n" + diez + "\n\n"},
                 {25, diez + "\n" + diez + "\n" + a + a + a + a + a + "\n"}};
    stRecogidaCaso r;
    for (const auto& c : casos) {
        stContextoEscritura contexto(*desk, r, "");
        contexto.ListaValores(std::vector<float>(c.n, 1.0f));
        EXPECT_EQ(contexto.Texto, c.texto) << c.n << " values";
    }
}

// Block VIII: the ten counts, then every node in number order with its case code and data;
// point lists break after every tenth point and their entries end with an empty line.
TEST_F(EscrituraCasoTest, NodeEntriesCarryTheirCodeAndData)
{
    Red red{desk};
    TDepositoVolCte* deposito = red.Deposito(1);
    TDepositoVolCte* otro = red.Deposito(2);
    red.Rama<TNodoADeposito>(deposito, 1, 1)->IdTipo = 7;
    auto* entre = new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                                     TUnionADepositoBase::kLadoDerecho, otro, deposito);
    entre->NumId = 3;
    entre->IdTipo = 8;
    entre->Datos.DiametroReferenciaActivo = true;
    entre->Datos.DiametroReferencia = 0.02f;
    auto* pulso = new TNodoPulsoPresion(desk, 500, 400);
    pulso->NumId = 4;
    for (int i = 0; i < 25; ++i)
        pulso->Puntos.push_back({0.001f * static_cast<float>(i), 0.5f, 1.0f});
    pulso->CompInicial.AireFresco = 1;
    auto* estatica = new TEntradaPresionEstatica(desk, 600, 400);
    estatica->NumId = 6;
    estatica->CompInicial.AireFresco = 1;
    TNodoSimple* union2 = red.Extremo(5, 0);
    Red::Union(union2);
    union2->Datos.EspesorPared = 2;
    union2->Datos.Conductancia = 40;
    red.Tubo(2, pulso, union2);
    red.Tubo(3, union2, estatica);

    const std::string nodos = Bloque(Caso(), "BLOQUE_VIII");
    std::string puntos;
    for (int i = 0; i < 25; ++i)
        puntos += platform::CFormat("%e %e %e ", static_cast<double>(0.001f * static_cast<float>(i)), 0.5, 1.0) + ((i + 1) % 10 == 0 ? "\n" : "");
    const std::string esperado =
        "6\n2\n1\n1\n0\n0\n0\n1\n0\n1\n"
        "<NODO id='1' type='EXTREMO ATMOSFERA'>\n0\n1.000000e+00\n</NODO>\n"
        "<NODO id='2' type='UNION A DEPOSITO'>\n11\n2\n1\n1\n</NODO>\n"
        "<NODO id='3' type='UNION ENTRE DEPOSITOS'>\n16\n3 1 2\n2\n</NODO>\n"
        "<NODO id='4' type='PULSO DE PRESION'>\n5\n25\n" + puntos + "\n0.000000e+00 1.000000e+00\n</NODO>\n\n"
        "<NODO id='5' type='UNION ENTRE TUBOS'>\n6\n2.000000e+00 4.000000e+01\n</NODO>\n"
        "<NODO id='6' type='ENTRADA PRESION EST\xC1TICA'>\n18\n0\n\n0.000000e+00 1.000000e+00\n</NODO>\n\n";
    EXPECT_EQ(nodos, esperado);
}

// The engine: its flags on the run line, its block's first line, and at its end the phasing
// in firing order and the controller links of the engine and of each cylinder in ascending
// number; a control element is named by its place among the controllers, then the 1-D
// tables, and a link without a driving element is neither counted nor written.
TEST_F(EscrituraCasoTest, EngineLinesPhasingAndControllerLinks)
{
    Red red{desk};
    red.Base();
    TMotor* motor = red.Motor(2);
    motor->Datos.CondicionFuncionamiento = 1;
    motor->Datos.CiclosSinInerciaTermica = 5;
    TCilindro* primero = motor->Cilindros()[0];
    TCilindro* segundo = motor->Cilindros()[1];
    primero->NumId = 2;
    segundo->NumId = 1;
    motor->OrdenEncendido = {segundo->IdCilindro, primero->IdCilindro};
    red.Ejecucion()->Datos.Ciclos = 10;
    auto* a = new TControlador(desk, 300, 500);
    auto* b = new TControlador(desk, 400, 500);
    auto* tabla = new TTabla1D(desk, 500, 500);
    motor->AnadirControlador(TMotor::kVariableRegimen, tabla->ObtenerPuertoSalida());
    motor->AnadirEnlaceControlador(std::make_unique<stEnlaceControlador>());
    primero->AnadirControlador(TCilindro::kVariableMasaCombustible, b->ObtenerPuertoSalida());
    segundo->AnadirControlador(TCilindro::kVariableMasaCombustible, a->ObtenerPuertoSalida());
    ASSERT_LT(a->NumControlador, b->NumControlador);

    const std::string caso = Caso();
    const std::string ejecucion = Bloque(caso, "BLOQUE_I");
    EXPECT_EQ(ejecucion.substr(ejecucion.find('\n') + 1), "1 0 1 0 5 0\n") << ejecucion;
    const std::string bloque = Bloque(caso, "BLOQUE_III");
    EXPECT_EQ(bloque.substr(0, 4), "0 2\n");
    const std::string cola = "\n1 1 2 \n"  // constant phasing, in firing order
                             "1\n0 3\n"    // the engine: the table comes after the two controllers
                             "1\n0 1\n"    // cylinder 1, attached second: the first controller
                             "1\n0 2\n";   // cylinder 2
    ASSERT_GE(bloque.size(), cola.size());
    EXPECT_EQ(bloque.substr(bloque.size() - cola.size()), cola) << bloque;
}

// The composition line in the four forms the run's species model and fuel option choose.
TEST_F(EscrituraCasoTest, TheCompositionLineFollowsTheSpeciesModel)
{
    stComposicion y{};
    float v = 1;
    for (float* campo : {&y.Combustible, &y.GasQuemado, &y.AireFresco, &y.O2, &y.CO2, &y.H2O, &y.HC, &y.Hollin,
                         &y.NOx, &y.CO, &y.N2})
        *campo = v++;
    const struct {
        std::int32_t especies, combustible;
        const char* linea;
    } casos[] = {
        {0, 0, "2.000000e+00 3.000000e+00\n"},
        {0, 1, "2.000000e+00 1.000000e+00 3.000000e+00\n"},
        {1, 0, "4.000000e+00 5.000000e+00 6.000000e+00 7.000000e+00 8.000000e+00 9.000000e+00 1.000000e+01 "
               "1.100000e+01\n"},
        {1, 1, "4.000000e+00 5.000000e+00 6.000000e+00 7.000000e+00 8.000000e+00 9.000000e+00 1.000000e+01 "
               "1.000000e+00 1.100000e+01\n"},
    };
    stRecogidaCaso r;
    r.Ejecucion = Red{desk}.Ejecucion();
    for (const auto& c : casos) {
        r.Ejecucion->Datos.CalculoEspecies = c.especies;
        r.Ejecucion->Datos.EspecieCombustible = c.combustible;
        stContextoEscritura contexto(*desk, r, "");
        contexto.Composicion(y);
        EXPECT_EQ(contexto.Texto, c.linea) << "species " << c.especies << ", fuel " << c.combustible;
    }
}

// Venturis and directional unions are plenums with a line of their own naming their three
// connections; a venturi is named by its place among the venturis of the block.
TEST_F(EscrituraCasoTest, VenturiAndDirectionalUnionEntries)
{
    Red red{desk};
    std::int32_t nodo = 0, tubo = 0;
    auto conectar = [&](TDepositoTresUniones* d, std::int32_t numero) {
        d->NumId = numero;
        d->TDepositoVolCteBase::Datos = {0.001f, 25.0f, 1.0f, {}};
        d->CompInicial = ComposicionAtmosferica();
        TDepositoTresUniones::CrearUniones(desk, d);
        for (std::int32_t i = 0; i < d->ContarUniones(); ++i) {
            TUnionADepositoBase* u = d->ObtenerUnion(i);
            u->NumId = ++nodo;
            red.Tubo(++tubo, red.Extremo(++nodo), u);
        }
    };
    auto* direccional = new TUnionDireccional(desk, 300, 100);
    conectar(direccional, 1);
    direccional->Datos = {0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f};
    auto* venturi = new TVenturi(desk, 600, 100);
    conectar(venturi, 2);
    venturi->NumVenturi = 7;
    venturi->Datos = {2.0f, 0.9f, 0.1f};
    const std::string estado = "0.000000e+00 1.000000e+00\n1.000000e-03 1.000000e+00 2.500000e+01\n";
    const std::string esperado =
        "2\n0\n1\n1\n"
        "<DEPOSITO id='1' type='Union direccional 1'>\n5\n" + estado +
        platform::CFormat("1 %d %d %d ", direccional->ObtenerUnionEntrada1()->NumId,
                          direccional->ObtenerUnionEntrada2()->NumId, direccional->ObtenerUnionSalida()->NumId) +
        "1.000000e-01 2.000000e-01 3.000000e-01 4.000000e-01 5.000000e-01 6.000000e-01\n</DEPOSITO>\n"
        "<DEPOSITO id='2' type='Venturi 1'>\n4\n1\n" + estado +
        platform::CFormat("2 %d %d %d ", venturi->ObtenerUnionEntrada()->NumId, venturi->ObtenerUnionSalida()->NumId,
                          venturi->ObtenerUnionLateral()->NumId) +
        "2.000000e+00 9.000000e-01 1.000000e-01\n</DEPOSITO>\n";
    EXPECT_EQ(Bloque(Caso(), "BLOQUE_VI"), esperado);
    EXPECT_NE(venturi->ObtenerUnionEntrada()->NumId, venturi->ObtenerUnionSalida()->NumId);
    EXPECT_NE(venturi->ObtenerUnionSalida()->NumId, venturi->ObtenerUnionLateral()->NumId);
}

// The waste-gate names its control pipe by number and stops the write without one;
// the throttle valve lists its lift rows and its controller links; the external-calculation
// node its three starting coefficients.
TEST_F(EscrituraCasoTest, WasteGateThrottleAndExternalCalculationEntries)
{
    Red red{desk};
    red.Ejecucion()->CalcExternos.PermitirCalcExternos = 1;  // the external-calculation node needs it
    TDepositoVolCte* deposito = red.Deposito(1);
    auto* wasteGate = red.Rama<TValvulaWasteGate>(deposito, 1, 1);
    auto* mariposa = red.Rama<TValvulaMariposa>(deposito, 3, 2);
    auto* calculo = red.Rama<TNodoCalcExterno>(deposito, 5, 3);
    for (int i = 0; i < 3; ++i)
        new TControlador(desk, 100 + 50 * i, 500);
    new TTabla1D(desk, 300, 550);
    auto* tabla = new TTabla1D(desk, 400, 550);
    mariposa->AnadirControlador(0, tabla->ObtenerPuertoSalida());
    mariposa->DiametroReferencia = 0.05f;
    mariposa->Levantamientos = {{0.0f, 0.1f, 0.2f}, {1.0f, 0.3f, 0.4f}};
    mariposa->LevantamientoInicial = 0.5f;
    calculo->Datos = {0.7f, 0.8f, 0.9f};
    const std::string ruta = Ruta("a.VETRA");
    platform::SaveFile(ruta, std::vector<std::uint8_t>(10, 'v'));
    // The check refuses the valve before anything is written.
    EXPECT_EQ(Escribir(ruta), 1) << "the waste-gate has no control pipe";
    EXPECT_EQ(testsupport::BytesFichero(ruta), std::vector<std::uint8_t>(10, 'v'));
    ASSERT_EQ(ventanas.size(), 1u);
    const std::string refusal = "\n- ERROR: Waste-gate valve number 2 has no intake duct assigned.";
    EXPECT_TRUE(ventanas[0].texto.ends_with(refusal)) << ventanas[0].texto;
    ventanas.clear();

    wasteGate->Datos.IdTuboControl = desk->BuscarObjetosPorTipo<TTubo>().at(1)->IdTubo;  // pipe 2
    wasteGate->Datos.DistanciaExtremoIzquierdo = 0.1f;
    wasteGate->Datos.MasaPartesMoviles = 0.05f;
    wasteGate->Datos.AreaDiafragma = 0.002f;
    wasteGate->Datos.Diametro = 0.03f;
    wasteGate->Datos.TipoActuacion = 1;
    ui->AnswerBoxes({platform::IDNO});  // the sensors-order report is not saved
    const std::string bloque = Bloque(Caso(), "BLOQUE_V");
    EXPECT_EQ(bloque, "3\n"
                      "<VALVULA id='1' type='Valvula waste-gate'>\n"
                      "6 2 1.000000e-01 0.000000e+00 0.000000e+00 0.000000e+00 5.000000e-02 0.000000e+00 "
                      "0.000000e+00 0.000000e+00 2.000000e-03 0.000000e+00 3.000000e-02 1\n"
                      "</VALVULA>\n\n"
                      "<VALVULA id='2' type='Valvula mariposa'>\n"
                      "10 2 5.000000e-02\n"
                      "0.000000e+00 1.000000e-01 2.000000e-01\n"
                      "1.000000e+00 3.000000e-01 4.000000e-01\n"
                      "5.000000e-01\n"
                      "1\n0 5\n"  // the second table after three controllers
                      "</VALVULA>\n\n"
                      "<VALVULA id='3' type='Nodo calculo externo'>\n"
                      "9 7.000000e-01 8.000000e-01 9.000000e-01 \n"
                      "</VALVULA>\n");
}

// A turbocharger: the turbine's plenum entry with its map (points in speed order) and, without
// controller links, its initial rack position; its stator and rotor in block V; the compressor
// node with its own number; the group's point after the run settings.
TEST_F(EscrituraCasoTest, TurbochargerEntries)
{
    Red red{desk};
    auto* grupo = new TTurboGrupo(desk, 700, 100);
    auto* turbina = new TTurbina(desk, grupo, 0, 0, 2);
    turbina->NumId = 1;
    turbina->NumTurbina = 1;
    turbina->TDepositoVolCteBase::Datos = {0.001f, 25.0f, 1.0f, {}};
    turbina->CompInicial = ComposicionAtmosferica();
    turbina->Datos.DiametroRodete = 0.05f;
    turbina->Datos.DiametroSalida = 0.04f;
    turbina->Datos.DiametroEntrada = 0.045f;
    turbina->Datos.PosicionRackInicial = 0.3f;
    turbina->CoefsAjusteRend = {0.9f};
    turbina->Mapa->CrearCurvas(1);
    TCurvaRegTurbina* curva = turbina->Mapa->ObtenerCurva(0);
    curva->PosicionRack = 5;
    curva->Angulo = 15;
    curva->Puntos = {{2.0f, 1.5f, 0.1f, 0.6f}, {1.0f, 1.2f, 0.05f, 0.5f}};
    red.Rama<TEstatorTurbina>(turbina, 1, 1);
    auto* rotor = new TRotorTurbina(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                                    TUnionADepositoBase::kLadoIzquierdo, nullptr, turbina);
    rotor->NumId = 4;
    red.Tubo(2, rotor, red.Extremo(3));
    auto* compresor = new TCompresor(desk, 0, 0, grupo);
    compresor->NumId = 5;
    compresor->NumCompresor = 1;
    red.Tubo(3, red.Extremo(6), compresor);
    grupo->CentrarEnPunto(700, 100);
    // What the network check asks of a group: an inertia at variable speed, a compressor map
    // (of the curve form, the one written: one speed line of one measured point).
    grupo->MomentoInercia = 1e-4f;
    compresor->Mapa->IniciarMapa(1, 25, 1000, 1000, 1000, 0.1f, 0.1f, 0.1f);
    compresor->Mapa->Curvas[0]->Puntos[0].RelCompresion = 1.5f;
    compresor->Mapa->Curvas[0]->PuntosRendimiento = {{0.1f, 0.7f}};

    const std::string caso = Caso();
    EXPECT_EQ(Bloque(caso, "BLOQUE_VI"), "1\n1\n0\n0\n"
                                         "<DEPOSITO id='1' type='Turbina 1'>\n"
                                         "2\n1\n"
                                         "0.000000e+00 1.000000e+00\n"
                                         "1.000000e-03 1.000000e+00 2.500000e+01\n"
                                         "2\n"
                                         "5.000000e-02\n"
                                         "4.000000e-02 0.000000e+00 4.500000e-02 0.000000e+00\n"
                                         "1\n"
                                         "2 5 1.500000e+01\n"
                                         "1.000000e+00 1.200000e+00 5.000000e-02 5.000000e-01\n"
                                         "2.000000e+00 1.500000e+00 1.000000e-01 6.000000e-01\n"
                                         "0 3.000000e-01\n"
                                         "9.000000e-01\n"
                                         "</DEPOSITO>\n");
    EXPECT_EQ(curva->Puntos[0].Regimen, 2.0f) << "the map itself is left as it is";
    const std::string uniones = Bloque(caso, "BLOQUE_V");
    EXPECT_NE(uniones.find("<VALVULA id='1' type='Estator turbina'>\n7 1.000000e+00 1.000000e+00 0.000000e+00\n"
                           "</VALVULA>\n<VALVULA id='2' type='Rotor turbina'>\n8 "),
              std::string::npos)
        << uniones;
    EXPECT_NE(Bloque(caso, "BLOQUE_VIII").find("<NODO id='5' type='COMPRESOR'>\n17\n1\n</NODO>\n"), std::string::npos);
    EXPECT_NE(Bloque(caso, "COORDENADAS").find("\n50 35\n700 100\n"), std::string::npos) << "run settings, then the group";
}


// Block III whole, for a spark-ignited engine of the ACT model in a vehicle: every field has
// its own value (the n-th value of the block's lines is n, or n / 100 for the fractions and
// efficiencies, which lie within 0 and 1), so a field out of place shows.
TEST_F(EscrituraCasoTest, TheEngineBlockWritesEveryFieldInItsPlace)
{
    Red red{desk};
    red.Base();
    TMotor* m = red.Motor(1);
    stDatosMotor& d = m->Datos;
    d.ModeloCombustion = 1;
    d.ConstanteMezcla = 0.5f;
    d.RegimenInicial = 3, d.PresionCierreAdmision = 4, d.MasaCierreAdmision = 5;
    m->CompInicial.ImponerCompEnAE = 1;
    m->CompInicial.Composicion = ComposicionAtmosferica();
    d.PresionCierreEscapeImpuesta = 1, d.PresionCierreEscape = 6;
    d.TipoMotor = 1, d.DosadoRelativo = 7, d.MasaCombustible = 999;
    d.RendimientoCombustion = 0.08f, d.PoderCalorifico = 9, d.DensidadCombustible = 10;
    d.TempPiston = 11, d.TempCulata = 12, d.TempCilindro = 13, d.AreaPiston = 14, d.AreaCulata = 15;
    d.EspesorPiston = 16, d.ConductividadPiston = 17, d.DensidadPiston = 18, d.CalorEspecificoPiston = 19;
    d.EspesorCulata = 20, d.ConductividadCulata = 21, d.DensidadCulata = 22, d.CalorEspecificoCulata = 23;
    d.EspesorCilindro = 24, d.ConductividadCilindro = 25, d.DensidadCilindro = 26, d.CalorEspecificoCilindro = 27;
    d.CoefAjusteAdmision = 28, d.CoefAjusteEscape = 29, d.ParMaximaPotencia = 30, d.TempAguaRefrigeracion = 31;
    d.CalculoTempPared = 2;
    d.CW1 = 32, d.CW2 = 33, d.Xpe = 34;
    // The bore and the bowl's height trade values: a bowl is no wider than the bore.
    d.LongitudBiela = 35, d.Carrera = 36, d.Diametro = 40, d.RelacionCompresion = 38, d.DiametroBowl = 39;
    d.AlturaBowl = 37, d.DistanciaValvulas = 41, d.SeccionBlowBy = 42, d.CoefBlowBy = 43, d.Excentricidad = 44;
    d.DiametroBulon = 45, d.AlturaPiston = 46, d.MasaBiela = 47, d.MasaPiston = 48, d.ModuloElasticidad = 49;
    d.CoefDeformacion = 50;
    stPerdidasVehiculoMotor& v = m->PerdidasVehiculo;
    v.K0 = 51, v.K1 = 52, v.K2 = 53, v.K3 = 54;
    d.CondicionFuncionamiento = 2;
    d.CiclosSinInerciaTermica = 0;
    red.Ejecucion()->Datos.Ciclos = 10;
    v.MasaVehiculo = 55, v.MasaTransmision = 56, v.MasaRuedas = 57;
    v.InerciaMotor = 58, v.InerciaTransmision = 59, v.InerciaRuedas = 60;
    v.RelacionCaja = 61, v.RendimientoCaja = 0.62f, v.RelacionTransmision = 63;
    v.RadioRueda = 64, v.AnguloCarretera = 65;
    v.A0 = 66, v.B0 = 67, v.C0 = 68, v.ExponenteN = 69, v.CD = 70, v.DensidadAire = 71, v.AreaFrontal = 72;
    m->SistemaInyeccion = {5, 73, 0.74f, 75, 76, 77, 78, 79, 80, 81, 82, 83};
    auto* pid = new TControlador(desk, 300, 500);
    m->PulsosInyeccion = {{84, 0.85f, pid->ObtenerPuertoSalida(), nullptr}};

    auto e = [](int desde, int hasta) {
        std::string t;
        for (int i = desde; i <= hasta; ++i)
            t += platform::CFormat(i == desde ? "%e" : " %e", static_cast<double>(i));
        return t;
    };
    auto c = [](float centesimas) { return platform::CFormat("%e", static_cast<double>(centesimas)); };
    const std::string esperado = "1 5.000000e-01\n"
                                 "1\n" +
                                 e(3, 5) + " 1\n" +
                                 "0.000000e+00 1.000000e+00\n"
                                 "\n"
                                 "1\n" +
                                 e(6, 6) + "\n" +
                                 "1 " + e(7, 7) + " " + c(0.08f) + " " + e(9, 10) + " 1\n" +
                                 e(11, 15) + "\n" + e(16, 19) + "\n" + e(20, 23) + "\n" + e(24, 27) + "\n" +
                                 e(28, 31) + " 2\n" + e(32, 34) + "\n" + e(35, 36) + " " + e(40, 40) + " " + e(38, 39) +
                                 " " + e(37, 37) + " " + e(41, 50) + "\n" + e(51, 54) + "\n" +
                                 e(55, 57) + "\n" + e(58, 60) + "\n" + e(61, 61) + " " + c(0.62f) + " " + e(63, 63) + "\n" +
                                 e(64, 64) + "\n" +
                                 e(65, 65) + "\n" + e(66, 72) + "\n" +
                                 "<DATOS_ACT>\n"
                                 "5 " + e(73, 73) + " " + c(0.74f) + " " + e(75, 83) + "\n" +
                                 "1\n" + e(84, 84) + " " + c(0.85f) + " 1 0\n" +
                                 "</DATOS_ACT>\n"
                                 "\n"
                                 "0\n"   // no engine link
                                 "0\n";  // no link on the one cylinder
    EXPECT_EQ(Bloque(Caso(), "BLOQUE_III"), esperado);
}

} // namespace
