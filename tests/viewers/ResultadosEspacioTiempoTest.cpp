// The space-time result file read whole: values, means and the scale's bounds, and the
// files that hold no results.
#include <gtest/gtest.h>

#include "platform/Messages.h"

#include "viewers/FrmGestorResET.h"
#include "viewers/ResultadosEspacioTiempo.h"

namespace {

// One cylinder (1), one plenum (2), pipes 3 (2 sections) and 5 (3 sections), two instants.
const char* const kDosInstantes = "1 1 2\n1\n2\n3 5\n2 3\n2\n"
                                  "0.0 101325.0 100000.0 1.0 2.0 3.0 4.0 5.0\n"
                                  "360.0 101000.0 99000.0 1.5 2.5 3.5 4.5 5.5";

TEST(ResultadosEspacioTiempo, TwoInstantsGiveValuesMeansAndBounds)
{
    TResultadosEspacioTiempo r;
    ASSERT_TRUE(r.Leer(kDosInstantes));
    EXPECT_EQ(r.Cilindros(), 1);
    EXPECT_EQ(r.Depositos(), 1);
    EXPECT_EQ(r.Tubos(), 2);
    EXPECT_EQ(r.Instantes(), 2);
    EXPECT_EQ(r.NumeroCilindro(0), 1);
    EXPECT_EQ(r.NumeroDeposito(0), 2);
    EXPECT_EQ(r.NumeroTubo(0), 3);
    EXPECT_EQ(r.NumeroTubo(1), 5);
    EXPECT_EQ(r.ValoresPorInstante(), 7);
    EXPECT_EQ(r.Angulos(), (std::vector<float>{0.0f, 360.0f}));
    EXPECT_FLOAT_EQ(r.Media(r.IndiceCilindro(0)), 101162.5f);
    EXPECT_FLOAT_EQ(r.Media(r.IndiceDeposito(0)), 99500.0f);
    EXPECT_FLOAT_EQ(r.Media(r.IndiceTubo(0)), 1.25f);
    EXPECT_FLOAT_EQ(r.Media(r.IndiceTubo(1) + 2), 5.25f);
    EXPECT_FLOAT_EQ(r.Valor(1, r.IndiceTubo(1)), 3.5f);
    EXPECT_EQ(r.Historia(r.IndiceDeposito(0)), (std::vector<float>{100000.0f, 99000.0f}));
    EXPECT_FLOAT_EQ(r.MaximoInstantes, 101325.0f);
    EXPECT_FLOAT_EQ(r.MinimoInstantes, 1.0f);
    EXPECT_FLOAT_EQ(r.MaximoMedias, 101162.5f);
    EXPECT_FLOAT_EQ(r.MinimoMedias, 1.25f);
}

TEST(ResultadosEspacioTiempo, FilesWithoutResultsAreRefusedWithZeroBounds)
{
    const char* const casos[] = {
        "0 0 0\n3\n",                       // all counts 0
        "",                                  // empty
        "abc",                               // not three integers
        "1 1\n",                             // ends inside the counts
        "-1 0 1\n5\n3\n1\n0 1 2 3\n",        // a negative count
        "1 0 0\n1\n2000000000\n0 1\n",       // more instants than the text holds
        "0 0 1\n3\n2000000000\n0\n",         // more sections than the text holds
        "1 0 0\n1 x\n",                      // a word in the header
    };
    for (const char* texto : casos) {
        TResultadosEspacioTiempo r;
        EXPECT_FALSE(r.Leer(texto)) << texto;
        EXPECT_EQ(r.Cilindros() + r.Depositos() + r.Tubos() + r.Instantes(), 0) << texto;
        EXPECT_EQ(r.MaximoInstantes, 0.0f) << texto;
        EXPECT_EQ(r.MinimoMedias, 0.0f) << texto;
    }
}

// Values missing at the end, and words that are no finite number, count as 0 in the values, the
// bounds and the means; the rows that held such a word and the first row the end cut are noted.
TEST(ResultadosEspacioTiempo, BoundsHoldEveryValueAndMissingOnesCountAsZero)
{
    using Rangos = std::vector<std::pair<std::int32_t, std::int32_t>>;
    struct Caso {
        const char* texto;
        std::vector<float> cilindro;  // the cylinder's values at both instants
        float maximo, minimo, mediaMaxima;
        Rangos conTexto;
        std::int32_t incompleta;  // the first row cut by the end; 2 for none
    };
    const Caso casos[] = {
        {"1 0 0\n1\n2\n0 5\n90 7", {5, 7}, 7, 5, 6, {}, 2},
        // The file ends before the second value (as far short of its rows as it may be).
        {"1 0 0\n1\n2\n0 5\n90", {5, 0}, 5, 0, 2.5, {}, 1},
        // A word that is no finite number is 0; the reading goes on with the next word.
        {"1 0 0\n1\n2\n0 nan\n90 7", {0, 7}, 7, 0, 3.5, {{0, 0}}, 2},
        {"1 0 0\n1\n2\n0 5\n90 inf", {5, 0}, 5, 0, 2.5, {{1, 1}}, 2},
        {"1 0 0\n1\n2\nab 999\n90 7", {999, 7}, 999, 7, 503, {{0, 0}}, 2},
        {"1 0 0\n1\n2\n0 5x\n9o 7", {0, 7}, 7, 0, 3.5, {{0, 1}}, 2},
        {"1 0 0\n1\n2\n0 5\n90 ab", {5, 0}, 5, 0, 2.5, {{1, 1}}, 2},
        // Bounds hold values wherever they lie, beyond 1e10 on either side too (2^34 and 2^35).
        {"1 0 0\n1\n2\n0 17179869184\n90 34359738368", {0x1p34f, 0x1p35f}, 0x1p35f, 0x1p34f, 0x1.8p34f, {}, 2},
        {"1 0 0\n1\n2\n0 -34359738368\n90 -17179869184", {-0x1p35f, -0x1p34f}, -0x1p34f, -0x1p35f, -0x1.8p34f, {}, 2},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TResultadosEspacioTiempo r;
        ASSERT_TRUE(r.Leer(c.texto));
        EXPECT_EQ(r.Historia(0), c.cilindro);
        EXPECT_EQ(r.MaximoInstantes, c.maximo);
        EXPECT_EQ(r.MinimoInstantes, c.minimo);
        EXPECT_EQ(r.MaximoMedias, c.mediaMaxima);
        EXPECT_EQ(r.FilasConTexto, c.conTexto);
        EXPECT_EQ(r.PrimeraFilaIncompleta, c.incompleta);
        EXPECT_EQ(r.Completo(), c.conTexto.empty() && c.incompleta == 2);
    }
}

// The viewer's word for a file not whole names the rows from 1, runs of them as ranges, and
// stops listing after twenty ranges.
TEST(ResultadosEspacioTiempo, TheRowsNotWholeAreNamedFromOne)
{
    using platform::LoadStr;
    TResultadosEspacioTiempo r;
    // The blanks at the end keep the file as long as six rows could be (shorter, it is refused).
    ASSERT_TRUE(r.Leer("1 0 0\n1\n6\n0 x\n1 1\n2 x\n3 x\n4" + std::string(8, ' ')));
    EXPECT_EQ(TfrmGestorResET::FilasIncompletas(r),
              LoadStr(31304) + "\n" + LoadStr(31305) + " 1, 3-4\n" + LoadStr(31306) + " 5-6");
    std::string texto = "1 0 0\n1\n50\n";
    for (int t = 0; t < 50; ++t)
        texto += t % 2 ? "1 1\n" : "1 x\n";
    ASSERT_TRUE(r.Leer(texto));
    const std::string dicho = TfrmGestorResET::FilasIncompletas(r);
    EXPECT_NE(dicho.find(", 37, 39, ..."), std::string::npos) << dicho;
    EXPECT_EQ(dicho.find("41"), std::string::npos) << dicho;
    EXPECT_EQ(dicho.find(LoadStr(31306)), std::string::npos) << dicho;
}

TEST(ResultadosEspacioTiempo, NoInstantsGiveZeroBoundsAndMeans)
{
    TResultadosEspacioTiempo r;
    ASSERT_TRUE(r.Leer("1 0 1\n4\n7\n3\n0\n"));
    EXPECT_EQ(r.Instantes(), 0);
    EXPECT_EQ(r.Secciones(0), 3);
    EXPECT_EQ(r.Media(r.IndiceTubo(0) + 2), 0.0f);
    EXPECT_EQ(r.MaximoInstantes, 0.0f);
    EXPECT_EQ(r.MinimoInstantes, 0.0f);
    EXPECT_EQ(r.MaximoMedias, 0.0f);
}

TEST(ResultadosEspacioTiempo, ColourScaleRunsFromBlueToRed)
{
    struct Caso {
        float valor, minimo, maximo;
        platform::TColor color;
    };
    const Caso casos[] = {
        {0.0f, 0, 1, 0xFF0000},  {0.25f, 0, 1, 0xFFFF00}, {0.5f, 0, 1, 0x00FF00},
        {0.75f, 0, 1, 0x00FFFF}, {1.0f, 0, 1, 0x0000FF},  {-3.0f, 0, 1, 0xFF0000},
        {9.0f, 0, 1, 0x0000FF},  {0.125f, 0, 1, 0xFF8000}, {0.875f, 0, 1, 0x007FFF},
        {5.0f, 2, 2, 0xFF0000},  {-1.0f, 2, 2, 0xFF0000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TfrmGestorResET::ObtenerColor(c.valor, c.minimo, c.maximo), c.color)
            << c.valor << " in [" << c.minimo << ", " << c.maximo << "]";
}

} // namespace
