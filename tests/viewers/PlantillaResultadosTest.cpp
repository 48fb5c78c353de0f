// The export's result-file text and its templates, written and read back.
#include <gtest/gtest.h>

#include "viewers/PlantillaResultados.h"
#include "viewers/TablaResultados.h"

namespace {

TEST(ExportacionResultados, ThreeColumnsTwoRowsInTheExportLayoutReadBack)
{
    const ColumnaTabla t{0.0f, 0.1f}, p{1.0f, 1.1f}, temp{300.0f, 301.0f};
    // Each name is followed by two spaces, while values have them just between one another, and
    // the last row has no newline. The reader must still take that row as whole.
    const std::string texto = TextoTablaResultados({"TIME", "P1", "T1"}, {&t, &p, &temp}, 2);
    EXPECT_EQ(texto, "TIME  P1  T1  \n*\n0  1  300\n0.1  1.1  301");
    stTablaResultados tabla;
    ASSERT_EQ(LeerTablaResultados(texto.data(), texto.size(), tabla), ResultadoTabla::Leida);
    EXPECT_EQ(tabla.Nombres, (std::vector<std::string>{"TIME", "P1", "T1"}));
    EXPECT_EQ(tabla.Valores, (std::vector<ColumnaTabla>{t, p, temp}));
    // The row count comes from the last argument, not from the column: t holds two values, yet 0
    // rows leave the text ending at the asterisk.
    EXPECT_EQ(TextoTablaResultados({"A"}, {&t}, 0), "A  \n*");
}

// Any name becomes one heading that the table reader takes back whole.
TEST(ExportacionResultados, NamesBecomeHeadingsTheReaderTakesBackWhole)
{
    // A run of white space becomes one underscore and is dropped at the ends. An empty name, a
    // lone asterisk or a number would be misread in the heading, so each gets an underscore. The
    // last case shows the order: 300 sevens and an x are no number, but cut to 255 characters they
    // are, so the check follows the cut and the prefix still fits in 255.
    const std::pair<std::string, std::string> casos[] = {
        {"Noise estimation (dB) (P1)", "Noise_estimation_(dB)_(P1)"},
        {" Frequency", "Frequency"},
        {" Duct5  Partition2 ", "Duct5_Partition2"},
        {"a\tb\r\nc\v\fd\x01", "a_b_c_d\x01"},
        {"", "_"},
        {"*", "_*"},
        {"12.5", "_12.5"},
        {"-1e5", "_-1e5"},
        {std::string(300, 'x'), std::string(255, 'x')},
        {std::string(300, '7') + "x", "_" + std::string(254, '7')},
    };
    std::vector<std::string> cabeceras;
    for (const auto& [nombre, cabecera] : casos) {
        EXPECT_EQ(CabeceraDeNombre(nombre), cabecera) << nombre;
        cabeceras.push_back(CabeceraDeNombre(nombre));
    }
    const ColumnaTabla valor{1.5f};
    const std::vector<const ColumnaTabla*> columnas(cabeceras.size(), &valor);
    const std::string texto = TextoTablaResultados(cabeceras, columnas, 1);
    stTablaResultados tabla;
    ASSERT_EQ(LeerTablaResultados(texto.data(), texto.size(), tabla), ResultadoTabla::Leida) << texto;
    EXPECT_EQ(tabla.Nombres, cabeceras);
}

TEST(PlantillaResultados, ThreePairsWrittenAndReadTwiceGiveSixRows)
{
    const std::vector<stParCabecera> tres{{"TIME", "t"}, {"P1", "p_in"}, {"P1", "again"}};
    const std::string texto = TextoPlantillaResultados(tres);
    EXPECT_EQ(texto, "3\nTIME t\nP1 p_in\nP1 again\n");
    std::vector<stParCabecera> filas;
    EXPECT_EQ(LeerPlantillaResultados(texto.data(), texto.size(), filas), ResultadoPlantilla::Leida);
    // Reading appends to filas, so the second call adds three more and index 4 is the second pair
    // of that call.
    EXPECT_EQ(LeerPlantillaResultados(texto.data(), texto.size(), filas), ResultadoPlantilla::Leida);
    ASSERT_EQ(filas.size(), 6u);
    EXPECT_EQ(filas[4].Nombre, "P1");
    EXPECT_EQ(filas[4].Cabecera, "p_in");
}

TEST(PlantillaResultados, TemplatesNotWholeAddNothingAndNameTheirLine)
{
    using R = ResultadoPlantilla;
    const std::string largo(400, 'w');
    struct Caso {
        std::string texto;
        R resultado;
        std::size_t filas;
        int linea;  // of the refusal
    };
    const Caso casos[] = {
        {"5\nA a\nB b\n", R::Danada, 0, 3},
        {"2\nA a\nB", R::Danada, 0, 3},
        {"99999999999999999999999\nA a", R::Danada, 0, 1},
        {"-1\nA a\n", R::Danada, 0, 1},
        {"x\nA a\n", R::Danada, 0, 1},
        {"", R::Danada, 0, 1},
        {"2\nA a\nB " + largo + "\n", R::Danada, 0, 3},
        {"2\nTI\nME t\nP1 p\n", R::Danada, 0, 2},
        {"1\nTIME t\nP1 p\n", R::Danada, 0, 3},
        {"1\nTIME t extra\n", R::Danada, 0, 2},
        {"1 A a", R::Danada, 0, 1},
        {"1\n" + largo.substr(1) + " a\n", R::Leida, 1, 0},
        {"0\n", R::Leida, 0, 0},
        {"+2\r\nA a\r\n B b\r\n\r\n", R::Leida, 2, 0},
    };
    for (const Caso& c : casos) {
        // The row already there shows that a refusal neither clears the list nor leaves behind
        // pairs read before the bad line.
        std::vector<stParCabecera> filas{{"keep", "k"}};
        std::string motivo;
        EXPECT_EQ(LeerPlantillaResultados(c.texto.data(), c.texto.size(), filas, &motivo), c.resultado) << c.texto;
        EXPECT_EQ(filas.size(), 1 + c.filas) << c.texto;
        EXPECT_EQ(filas[0].Nombre, "keep");
        if (c.linea) {
            // Searching backwards from position 0 can match just at the start, so this tests for a
            // prefix.
            EXPECT_EQ(motivo.rfind("Line " + std::to_string(c.linea) + ": ", 0), 0u) << c.texto << motivo;
        }
    }
}

} // namespace
