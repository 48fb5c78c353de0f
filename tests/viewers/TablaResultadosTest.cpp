// The solver's result tables read from bytes: the header rules, the rows as one stream of
// values, and every way a file is refused.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/Text.h"
#include "viewers/TablaResultados.h"

namespace {

using R = ResultadoTabla;

stTablaResultados Leer(const std::string& texto, R esperado)
{
    stTablaResultados tabla;
    tabla.Nombres = {"old"};
    tabla.Valores = {{9.0f}};
    EXPECT_EQ(LeerTablaResultados(texto.data(), texto.size(), tabla), esperado) << texto;
    return tabla;
}

using Columnas = std::vector<ColumnaTabla>;
using Nombres = std::vector<std::string>;

TEST(TablaResultados, AcceptedLayoutsGiveTheirColumns)
{
    struct Caso {
        std::string texto;
        Nombres nombres;
        Columnas valores;
    };
    const Caso casos[] = {
        // The export's own layout, and the same table without the "*" line.
        {"TIME  P1  T1  \n*\n0.000000  1.000000  300.000000\n0.100000  1.100000  301.000000",
         {"TIME", "P1", "T1"}, {{0.0f, 0.1f}, {1.0f, 1.1f}, {300.0f, 301.0f}}},
        {"TIME  P1  T1  \n0.000000  1.000000  300.000000\n0.100000  1.100000  301.000000",
         {"TIME", "P1", "T1"}, {{0.0f, 0.1f}, {1.0f, 1.1f}, {300.0f, 301.0f}}},
        // Rows are one stream of values: two values a line, blank lines and tabs change nothing.
        {"A B C *\n1 2\n3 4\n5 6", {"A", "B", "C"}, {{1, 4}, {2, 5}, {3, 6}}},
        {"A\tB\t*\n\n1\t2\r\n\n\t3 4", {"A", "B"}, {{1, 3}, {2, 4}}},
        // Sign, exponent and the forms "%e" writes; an underflow reads as zero.
        {"A B *\n+1.5 -2.5e+02\n1e-50 3.25E1", {"A", "B"}, {{1.5f, 0.0f}, {-250.0f, 32.5f}}},
        // Ending right after the "*": every column empty.
        {"A B C *", {"A", "B", "C"}, {{}, {}, {}}},
        // Names may hold any byte but white space.
        {"p[bar] T(K) *\n1 2", {"p[bar]", "T(K)"}, {{1}, {2}}},
    };
    for (const Caso& c : casos) {
        const stTablaResultados t = Leer(c.texto, R::Leida);
        EXPECT_EQ(t.Nombres, c.nombres) << c.texto;
        EXPECT_EQ(t.Valores, c.valores) << c.texto;
    }
}

TEST(TablaResultados, DamagedFilesAreRefusedAndLeaveNoTable)
{
    const std::string nombre256(256, 'n');
    const std::string casos[] = {
        "A B *\n1 2\n3 4\n",          // a line break after the last value
        "A B *\n1 2 ",                // a blank after it
        "A B *\n1 2\n3",              // a value missing at the end
        "A B *\n1 nan\n3 4",          // not a number
        "A B *\n1 2\ninf 4",          // not finite
        "A B *\n1 2\n3 1e39",         // beyond float
        "A B *\n1 2\nx 4",            // a word
        "A B C *\n",                  // a line break after the "*"
        "A 12 B *\n1 2",              // "12" ends the header; "B" is then a value that is no number
        "",                           // empty
        "A B C",                      // the header is never closed
        "*\n1 2",                     // no column names
        "1 2 3",                      // the first word is already a value
        nombre256 + " *\n1",          // a name over 255 characters
    };
    for (const std::string& texto : casos) {
        const stTablaResultados t = Leer(texto, R::Invalida);
        EXPECT_TRUE(t.Nombres.empty()) << texto;
        EXPECT_TRUE(t.Valores.empty()) << texto;
    }
    const std::string nombre255(255, 'n');
    EXPECT_EQ(Leer(nombre255 + " *\n1", R::Leida).Nombres, Nombres{nombre255});
}

TEST(TablaResultados, ANumberEndsTheHeaderAndIsReadAgainAsTheFirstValue)
{
    const stTablaResultados t = Leer("A B 12 7\n3 4", R::Leida);
    EXPECT_EQ(t.Nombres, (Nombres{"A", "B"}));
    EXPECT_EQ(t.Valores, (Columnas{{12, 3}, {7, 4}}));
}

TEST(TablaResultados, TheHeaderNumberTestFollowsTheUserSeparatorAndValuesAlwaysUseThePoint)
{
    platform::SetDecimalSeparator(',');
    // "1,5" is a number to the user, so it ends the header; read as a value it is no number.
    stTablaResultados t;
    const std::string coma = "A 1,5 2";
    EXPECT_EQ(LeerTablaResultados(coma.data(), coma.size(), t), R::Invalida);
    // "1.5" is a name to this user, and the values still read with a point.
    const std::string punto = "A 1.5 * 2.25 3";
    EXPECT_EQ(LeerTablaResultados(punto.data(), punto.size(), t), R::Leida);
    EXPECT_EQ(t.Nombres, (Nombres{"A", "1.5"}));
    EXPECT_EQ(t.Valores, (Columnas{{2.25f}, {3}}));
    platform::SetDecimalSeparator('.');
}

void Escribir(const std::string& ruta, const std::string& texto)
{
    FILE* f = std::fopen(ruta.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(texto.data(), 1, texto.size(), f);
    std::fclose(f);
}

// Files are read block by block: words and values that cross a block's end, and a value longer
// than a block, read as from the whole bytes.
TEST(TablaResultados, AFileReadsAsItsBytesAndAMissingOneCannotBeOpened)
{
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.filePath("runMED.DAT").toStdString();
    std::string texto = "T P *";
    for (int i = 0; i < 300000; ++i)
        texto += "\n" + std::to_string(i) + " " + std::to_string(i % 7);
    texto += "\n1." + std::string(1500000, '0') + " 2";
    Escribir(ruta, texto);

    stTablaResultados t, bytes;
    ASSERT_EQ(LeerFicheroTablaResultados(ruta, t), R::Leida);
    ASSERT_EQ(LeerTablaResultados(texto.data(), texto.size(), bytes), R::Leida);
    EXPECT_EQ(t.Fichero, ruta);
    EXPECT_EQ(t.Nombres, bytes.Nombres);
    EXPECT_EQ(t.Valores, bytes.Valores);
    ASSERT_EQ(t.Valores[0].size(), 300001u);
    EXPECT_EQ(t.Valores[0][299999], 299999.0f);
    EXPECT_EQ(t.Valores[0].back(), 1.0f);

    Escribir(ruta, texto + "\n");
    EXPECT_EQ(LeerFicheroTablaResultados(ruta, t), R::Invalida);
    EXPECT_TRUE(t.Nombres.empty());
    EXPECT_EQ(LeerFicheroTablaResultados(ruta + ".no", t), R::NoAbre);
    EXPECT_EQ(LeerFicheroTablaResultados(carpeta.path().toStdString(), t), R::NoAbre);
}

// A value with a sign, point and exponent cut by the end of the first block (a mebibyte) at
// every place reads whole, as it does from the bytes.
TEST(TablaResultados, AValueCutByTheBlockEndAnywhereReadsWhole)
{
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.filePath("cutMED.DAT").toStdString();
    const std::string valor = "-2.5e+01";
    const std::size_t bloque = std::size_t(1) << 20;
    for (std::size_t k = 1; k < valor.size(); ++k) {
        std::string texto = "A B *\n1";
        texto.resize(bloque - k, ' ');
        texto += valor;
        Escribir(ruta, texto);
        stTablaResultados t;
        ASSERT_EQ(LeerFicheroTablaResultados(ruta, t), R::Leida) << k;
        EXPECT_EQ(t.Valores, (Columnas{{1}, {-25}})) << k;
    }
}

} // namespace
