// The case writer: the frame (check, message window, refusal, the atomic save) and the blocks
// of the file that describe the network, byte for byte.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTextEdit>
#include <csignal>
#include <functional>
#include <iostream>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ComparaBytes.h"
#include "DeskFixture.h"
#include "casefile/GestorEscrituraFicheros.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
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
        auto* t = new TTubo(desk, 0, 0, izquierdo, derecho);
        t->NumId = numero;
        t->Tramos = {{1.0f, 0.05f}};
        t->DatosGenerales.DiametroEntrada = 0.05f;
        t->DatosGenerales.MallaEspacial = 0.01f;
        t->DatosGenerales.TipoConducto = 1;
        t->DatosGenerales.CalculoTempPared = 2;
        return t;
    }
    // Pipe 1 between the atmosphere ends 1 and 2.
    TTubo* Base()
    {
        Ejecucion()->Resultados.IntervaloMuestreo = 1;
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
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            auto* m = static_cast<TfrmMostrarMensaje*>(d);
            ventanas.push_back({FromQ(m->windowTitle()), FromQ(m->reMensaje->toPlainText())});
            return platform::mrOk;
        });
    }

    std::string Ruta(const char* nombre) const { return FromQ(dir.filePath(nombre)); }
    int Escribir(const std::string& ruta) { return TGestorEscrituraFicheros(*desk).EscribirFichero(ruta); }
    static std::string Texto(const std::string& ruta)
    {
        const std::vector<std::uint8_t> b = testsupport::BytesFichero(ruta);
        return {b.begin(), b.end()};
    }
    // The written file of the desk's network (the write must succeed).
    std::string Caso()
    {
        const std::string ruta = Ruta("caso.VETRA");
        EXPECT_EQ(Escribir(ruta), 0);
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
    red.Ejecucion()->Resultados.IntervaloMuestreo = 1;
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
    red.Ejecucion()->Resultados.IntervaloMuestreo = 1;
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
    red.Ejecucion()->Resultados.IntervaloMuestreo = 1;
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


// Warnings alone are shown, then the file is written; with an error too the old file stays.
TEST_F(EscrituraCasoTest, WarningsAreShownBeforeWritingAndErrorsLeaveTheOldFile)
{
    TTubo* tubo = Red{desk}.Base();
    tubo->Tramos = {{1.0f, 1.0f}};  // a cone too wide: a warning
    const std::string ruta = Ruta("a.VETRA");
    EXPECT_EQ(Escribir(ruta), 0);
    ASSERT_EQ(ventanas.size(), 1u);
    EXPECT_EQ(ventanas[0].titulo, platform::LoadStr(6300));
    EXPECT_EQ(ventanas[0].texto.rfind("- WARNING: ", 0), 0u) << ventanas[0].texto;
    EXPECT_EQ(ventanas[0].texto.find("ERROR"), std::string::npos);
    const std::string escrito = Texto(ruta);
    ASSERT_NE(escrito.find("</VETRA>\n"), std::string::npos) << "written after the window";

    tubo->NumId = 0;  // an element without number: an error
    EXPECT_EQ(Escribir(ruta), 1);
    ASSERT_EQ(ventanas.size(), 2u);
    const std::string& texto = ventanas[1].texto;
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
    red.Ejecucion()->Resultados.IntervaloMuestreo = 1;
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

} // namespace
