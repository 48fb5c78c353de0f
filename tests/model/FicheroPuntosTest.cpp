// The point files of the point tables: their exact bytes, write -> read -> write, the forms a
// reader takes, and the damaged or unreachable files it refuses with the box naming the file.
#include <gtest/gtest.h>

#include <QDir>
#include <bit>
#include <cstdint>
#include <limits>

#include "FicherosMapa.h"
#include "CajaFichero.h"
#include "model/MensajeFichero.h"
#include "model/FicheroPuntos.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

namespace {

using testsupport::FicherosMapaFixture;

class FicheroPuntosTest : public FicherosMapaFixture {
protected:
    const TFicheroPuntos tres{3};
    const std::vector<float> antes{7.0f, 8.0f, 9.0f};

    // The one box of every failure: "Not valid file " under "Error ", error icon, task-modal.
    void EsperarCaja() { EsperarError(202); }
    void ComprobarCaja()
    {
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(401));
        EXPECT_EQ(ui->boxes.back().flags, platform::MB_ICONERROR | platform::MB_TASKMODAL);
        ui->CheckBoxes();
    }
};

TEST_F(FicheroPuntosTest, FileHoldsALineBreakBeforeEachPointAndNothingAfterTheLast)
{
    const std::string ruta = Ruta("pulso.dat");
    ASSERT_TRUE(tres.Escribir(ruta, {0.005f, 1.25f, 1.0f, -30.0f, 0.0f, 1e-7f}));
    EXPECT_EQ(Leer(ruta), "\n5.000000e-03 1.250000e+00 1.000000e+00"
                          "\n-3.000000e+01 0.000000e+00 1.000000e-07");
    ASSERT_TRUE(TFicheroPuntos(1).Escribir(ruta, {2.5f, 100.0f}));
    EXPECT_EQ(Leer(ruta), "\n2.500000e+00\n1.000000e+02");
    ASSERT_TRUE(tres.Escribir(ruta, {}));
    EXPECT_EQ(Leer(ruta), "");
    EXPECT_TRUE(ui->boxes.empty());
}

// "%e" keeps seven digits, fewer than a float needs, yet the text it writes reads back to a
// float that writes the same text again: for awkward values and a sweep of bit patterns.
TEST_F(FicheroPuntosTest, WriteReadWriteGivesTheSameBytes)
{
    std::vector<float> valores = {1.0f / 3, -0.0f, 1e-40f, std::numeric_limits<float>::max(),
                                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::denorm_min(),
                                  123456789.0f, 9.999999e9f, 0.1f};
    for (std::uint32_t bits = 0x00000001u; bits < 0x7f800000u; bits += 0x000fedcbu) {
        valores.push_back(std::bit_cast<float>(bits));
        valores.push_back(-std::bit_cast<float>(bits ^ 0x5555u));
    }
    valores.resize(valores.size() - valores.size() % 3);
    const std::string ruta = Ruta("ida-y-vuelta.dat");
    ASSERT_TRUE(tres.Escribir(ruta, valores));
    const std::string primero = Leer(ruta);
    std::vector<float> leidos;
    ASSERT_TRUE(tres.Leer(ruta, leidos));
    ASSERT_EQ(leidos.size(), valores.size());
    ASSERT_TRUE(tres.Escribir(ruta, leidos));
    EXPECT_EQ(Leer(ruta), primero);
}

struct CasoLectura {
    const char* nombre;
    const char* texto;
    std::vector<float> valores;
};

// One point a line, blank lines passed over, CR LF or LF.
const CasoLectura kLecturas[] = {
    {"empty", "", {}},
    {"only line breaks", "\n\n\r\n\n", {}},
    {"as written", "\n1.000000e-03 2.000000e+00 3.000000e+00", {1e-3f, 2, 3}},
    {"line ends after rows", "1 2 3\r\n4 5 6\r\n\r\n", {1, 2, 3, 4, 5, 6}},
    {"tabs", "\t1\t2 3 \n", {1, 2, 3}},
};

TEST_F(FicheroPuntosTest, ReadsWholePointsOneALine)
{
    for (const CasoLectura& caso : kLecturas) {
        SCOPED_TRACE(caso.nombre);
        std::vector<float> valores = antes;
        EXPECT_TRUE(tres.Leer(Escribir("bien.dat", caso.texto), valores));
        EXPECT_EQ(valores, caso.valores);
    }
    EXPECT_TRUE(ui->boxes.empty());
}

// Whatever is not a whole point of numbers a float holds refuses the file, naming its line; the
// list stays as it was.
TEST_F(FicheroPuntosTest, ADamagedFileIsRefusedNamingItsLine)
{
    const std::pair<const char*, int> casos[] = {
        {"\t1\t2\n3 \n", 1},
        {"\n1 2 3\n4 5", 3},
        {"1 2\n", 1},
        {"1e-50 0 1", 1},
        {"\n1 2 3\nabc\n4 5 6", 3},
        {"\n1 2 3\npoint 5 6", 3},
        {"\n1 2 x3", 2},
        {"1,5 2 3", 1},
        {"\n1 2 3\n3.5e39 0 1", 3},
        {"\n0 inf 1", 2},
        {"\n1 2 3\n0 1 nan", 3},
        {"\n1 2 3\n4 5 \x01", 3},
        {"\n1 2 3 4\n", 2},
        {"\n1 2 3\n4 5 6 7 8 9", 3},
        {"\n1 2 3\n4 5\x7f 6", 3},
    };
    const std::string malo = Ruta("malo.dat");
    for (const auto& [texto, linea] : casos) {
        SCOPED_TRACE(texto);
        std::vector<float> valores = antes;
        std::string motivo;
        EXPECT_FALSE(tres.LeerTexto(texto, valores, &motivo));
        EXPECT_EQ(motivo.rfind(EnLinea(std::size_t(linea)), 0), 0u) << motivo;
        EXPECT_EQ(valores, antes);
    }
    ui->ExpectBoxStartingWith(testsupport::CajaFichero(malo, platform::LoadStr(202) + "\n" + EnLinea(3)));
    std::vector<float> valores = antes;
    EXPECT_FALSE(tres.Leer(Escribir("malo.dat", "\n1 2 3\n0 1 nan"), valores));
    EXPECT_EQ(valores, antes);
    ComprobarCaja();
}

TEST_F(FicheroPuntosTest, MissingOrUnreadableFilesShowTheBoxAndLeaveTheList)
{
    for (const std::string& ruta : {Ruta("no-existe.dat"), Ruta("")}) {
        SCOPED_TRACE(ruta);
        ui->ExpectBox(testsupport::CajaFichero(ruta, platform::LoadStr(202)));
        std::vector<float> valores = antes;
        EXPECT_FALSE(tres.Leer(ruta, valores));
        EXPECT_EQ(valores, antes);
        ComprobarCaja();
    }
}

TEST_F(FicheroPuntosTest, AFileThatCannotBeWrittenShowsTheBoxAndKeepsTheOldFile)
{
    const std::string encima = Escribir("fichero", "x");
    EsperarCaja();
    EXPECT_FALSE(tres.Escribir(encima + "/dentro", antes));
    ComprobarCaja();
    // A folder stands where the file would go.
    ASSERT_TRUE(QDir(platform::PathToQ(Ruta(""))).mkdir("carpeta"));
    EsperarCaja();
    EXPECT_FALSE(tres.Escribir(Ruta("carpeta"), antes));
    ComprobarCaja();
    EXPECT_EQ(Leer(encima), "x");
}

} // namespace
