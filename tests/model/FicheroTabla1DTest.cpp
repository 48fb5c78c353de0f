// The 1-D table's T1D files: their exact bytes, the forms a reader takes, and the files it
// refuses with the box naming the file, leaving the rows as they were.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "FicherosMapa.h"
#include "CajaFichero.h"
#include "model/MensajeFichero.h"
#include "model/FicheroTabla1D.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

namespace {

using testsupport::FicherosMapaFixture;
using V = std::vector<std::pair<float, float>>;

// Rows become pairs because std::pair brings the == and the printing that EXPECT_EQ needs; both
// floats are compared exactly, in row order.
V Pares(const std::vector<stFilaTabla1D>& filas)
{
    V pares;
    for (const stFilaTabla1D& f : filas)
        pares.emplace_back(f.x, f.y);
    return pares;
}

class FicheroTabla1DTest : public FicherosMapaFixture {
protected:
    // Every list handed to a reader here starts with this one row: a file that is taken must
    // replace it, down to an empty list for a count of 0, and a refused one must leave it.
    const std::vector<stFilaTabla1D> antes{{7, 8}};

    // Called before the read that is to fail. It fixes how the box starts, with the path and
    // message 202, and leaves open whatever reason follows.
    void EsperarCaja(const std::string& ruta) { ui->ExpectBoxStartingWith(testsupport::CajaFichero(ruta, platform::LoadStr(202))); }
    // Called after the failing operation. The ASSERT keeps back() from being taken on an empty
    // list, but it ends this helper, not the test that called it.
    void ComprobarCaja()
    {
        ASSERT_FALSE(ui->boxes.empty());
        EXPECT_EQ(ui->boxes.back().caption, platform::LoadStr(401));
        EXPECT_EQ(ui->boxes.back().flags, platform::MB_ICONERROR | platform::MB_TASKMODAL);
        ui->CheckBoxes();
    }
};

TEST_F(FicheroTabla1DTest, EachPairLineAfterTheFirstBeginsWithABlankAndTheFileEndsInOne)
{
    const std::string ruta = Ruta("tabla.T1D");
    ASSERT_TRUE(TFicheroTabla1D::Escribir(ruta, {{0, 1}, {1, 2.5f}}));
    // The blank follows each pair's line break, so it opens the next pair's line or, after the
    // last pair, ends the file. With 0 rows no pair is written and the file stops at the count's
    // line break.
    EXPECT_EQ(Leer(ruta), "2\n0.000000 1.000000\n 1.000000 2.500000\n ");
    ASSERT_TRUE(TFicheroTabla1D::Escribir(ruta, {{-0.0001f, 1e6f}}));
    EXPECT_EQ(Leer(ruta), "1\n-0.000100 1000000.000000\n ");
    ASSERT_TRUE(TFicheroTabla1D::Escribir(ruta, {}));
    EXPECT_EQ(Leer(ruta), "0\n");
    std::vector<stFilaTabla1D> leidas = antes;
    ASSERT_TRUE(TFicheroTabla1D::Leer(Escribir("propio.T1D", "2\n0.000000 1.000000\n 1.000000 2.500000\n "), leidas));
    EXPECT_EQ(Pares(leidas), (V{{0, 1}, {1, 2.5f}}));
    EXPECT_TRUE(ui->boxes.empty());
}

// Exactly the pairs the count announces, one a line, CR LF or LF, blanks before a pair.
TEST_F(FicheroTabla1DTest, TakesExactlyTheCountsPairsOneALine)
{
    const struct {
        const char* texto;
        V pares;
    } casos[] = {
        {"2\r\n0.5 1e2\r\n 1.5 -2\r\n ", {{0.5f, 100}, {1.5f, -2}}},
        {"1\n1 2\n", {{1, 2}}},
        {"0\n", {}},
    };
    for (const auto& c : casos) {
        std::vector<stFilaTabla1D> filas = antes;
        EXPECT_TRUE(TFicheroTabla1D::Leer(Escribir("caso.T1D", c.texto), filas)) << c.texto;
        EXPECT_EQ(Pares(filas), c.pares) << c.texto;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(FicheroTabla1DTest, AFileNotWholeIsRefusedAndTheRowsStay)
{
    // 2147483647 fits a 32-bit int but announces far more pairs than the text holds; 99999999999
    // does not fit that int at all. 5e39 exceeds the largest float, about 3.4e38. In "1 1 2" the
    // pair shares the count's line, and the last text is the accepted count 1 with pair 1 2, short
    // of its final line break.
    const char* textos[] = {"", " \n", "-1\n0 1\n", "x 1 2", "40\n1 2", "2147483647\n", "99999999999\n1 2",
                            "3\n0 1\n1 2\n", "1\n1 2 3 4", "3\n1 2 3", "3\n1 2 x 4 5 6", "2\n1 5e39\n3 4",
                            "2\n1 nan\n3 4", "1 1 2", "1\n1 2"};
    const std::string malo = Ruta("malo.T1D");
    for (const char* texto : textos) {
        EsperarCaja(malo);
        std::vector<stFilaTabla1D> filas = antes;
        EXPECT_FALSE(TFicheroTabla1D::Leer(Escribir("malo.T1D", texto), filas)) << texto;
        EXPECT_EQ(Pares(filas), Pares(antes)) << texto;
        ComprobarCaja();
    }
    const std::string falta = Ruta("no-existe.T1D");
    EsperarCaja(falta);
    std::vector<stFilaTabla1D> filas = antes;
    EXPECT_FALSE(TFicheroTabla1D::Leer(falta, filas));
    EXPECT_EQ(Pares(filas), Pares(antes));
    ComprobarCaja();
}

TEST_F(FicheroTabla1DTest, AFileThatCannotBeWrittenShowsTheBoxAndKeepsTheOldOne)
{
    // A regular file stands where the path needs a folder, so nothing can be created below it.
    const std::string encima = Escribir("fichero", "x");
    ui->ExpectBox(platform::LoadStr(202));
    EXPECT_FALSE(TFicheroTabla1D::Escribir(encima + "/dentro.T1D", antes));
    ComprobarCaja();
    EXPECT_EQ(Leer(encima), "x");
}

} // namespace
