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
        // A row a line: blank lines and tabs change nothing.
        {"A\tB\t*\n\n1\t2\r\n\n\t3 4", {"A", "B"}, {{1, 3}, {2, 4}}},
        // Sign, exponent and the forms "%e" writes; an underflow reads as zero.
        {"A B *\n+1.5 -2.5e+02\n1e-50 3.25E1", {"A", "B"}, {{1.5f, 0.0f}, {-250.0f, 32.5f}}},
        // Ending right after the "*", or after a line break there (a solver stopped before its
        // first row): every column empty.
        {"A B C *", {"A", "B", "C"}, {{}, {}, {}}},
        {"A B C *\n", {"A", "B", "C"}, {{}, {}, {}}},
        // White space after the last whole row: the row that was begun holds nothing.
        {"A B *\n1 2\n3 4\n", {"A", "B"}, {{1, 3}, {2, 4}}},
        {"A B *\n1 2 ", {"A", "B"}, {{1}, {2}}},
        // Names may hold any byte but white space.
        {"p[bar] T(K) *\n1 2", {"p[bar]", "T(K)"}, {{1}, {2}}},
    };
    for (const Caso& c : casos) {
        const stTablaResultados t = Leer(c.texto, R::Leida);
        EXPECT_EQ(t.Nombres, c.nombres) << c.texto;
        EXPECT_EQ(t.Valores, c.valores) << c.texto;
    }
}

// A solver stopped while it wrote a row leaves the file cut anywhere in that row: after its line
// break, inside or after one of its values, inside a number ("-", "1.2e", "1.2e+"). The cut row
// is left out; a row whose last value is whole is taken.
TEST(TablaResultados, ARowCutByTheEndOfTheBytesIsLeftOut)
{
    const std::string escrito = "TIME  P  T  \n*\n0.000000  1.000000  300.000000\n0.100000  1.100000  301.000000";
    const struct {
        std::string resto;
        std::size_t filas;
    } casos[] = {
        {"\n", 2},           {"\n0", 2},         {"\n0.2", 2},       {"\n0.2  ", 2},     {"\n0.2  -", 2},
        {"\n0.2  1.2e", 2},  {"\n0.2  1.2e+", 2}, {"\n0.2  1.2  ", 2}, {"\n0.2  1.2  3", 3}, {"", 2},
    };
    for (const auto& c : casos) {
        const stTablaResultados t = Leer(escrito + c.resto, R::Leida);
        ASSERT_EQ(t.Valores.size(), 3u) << c.resto;
        for (const ColumnaTabla& columna : t.Valores)
            EXPECT_EQ(columna.size(), c.filas) << c.resto;
        EXPECT_EQ(t.Valores[2][1], 301.0f) << c.resto;
    }
}

// Bytes that are no table are refused, naming the line and why; no table is left.
TEST(TablaResultados, DamagedFilesAreRefusedWithTheirLineAndLeaveNoTable)
{
    const std::string nombre256(256, 'n');
    const std::string sinCierre = "the file ends before its column names are closed by \"*\" or a value.";
    const struct {
        std::string texto, motivo;
    } casos[] = {
        {"A B *\n1 nan\n3 4", "Line 2: \"nan\" is not a finite number."},
        {"A B *\n1 2\ninf 4", "Line 3: \"inf\" is not a finite number."},
        {"A B *\n1 2\n3 1e39", "Line 3: \"1e39\" is beyond what a 32-bit float holds."},
        {"A B *\n1 2\r\n\r\nx 4", "Line 4: \"x\" is not a number."},
        // A word at the end that is no start of a number is no cut row.
        {"A B *\n1 2\n3 x", "Line 3: \"x\" is not a number."},
        {"A B *\n1 2\n3 \x01\x1b", "Line 3: \"\\x01\\x1B\" is not a number."},
        // "12" ends the header of one name: its row holds the words that follow on its line.
        {"A 12 B *\n1 2", "Line 1: " + MotivoFilaDistinta(3, 1)},
        {"A 12\nB *\n1 2", "Line 2: \"B\" is not a number."},
        {"", "Line 1: " + sinCierre},
        {"A B\nC", "Line 2: " + sinCierre},
        {"*\n1 2", "Line 1: the file holds no column names."},
        {"1 2 3", "Line 1: the file holds no column names."},
        {nombre256 + " *\n1", "Line 1: a column name is longer than 255 characters."},
        {"A *\n" + std::string(50, 'q'), "Line 2: \"" + std::string(40, 'q') + "...\" is not a number."},
        // A row ends at its line's end: one that holds another number of values than the header
        // names is refused (the values would move across rows and columns).
        {"T ME P1 T1\n*\n0 1 300\n0.1 1.1 301", "Line 3: " + MotivoFilaDistinta(3, 4)},
        {"A B C *\n1 2\n3 4\n5 6", "Line 2: " + MotivoFilaDistinta(2, 3)},
        {"A B *\n1 2\n3\n\n4 5", "Line 3: " + MotivoFilaDistinta(1, 2)},
        {"A B *\n1 2 3\n4 5", "Line 2: " + MotivoFilaDistinta(3, 2)},
        {"A B *\n1 2\n3 4 5 6 ", "Line 3: " + MotivoFilaDistinta(4, 2)},
    };
    for (const auto& c : casos) {
        stTablaResultados tabla;
        std::string motivo;
        EXPECT_EQ(LeerTablaResultados(c.texto.data(), c.texto.size(), tabla, &motivo), R::Invalida) << c.texto;
        EXPECT_EQ(motivo, c.motivo) << c.texto;
        EXPECT_TRUE(tabla.Nombres.empty()) << c.texto;
        EXPECT_TRUE(tabla.Valores.empty()) << c.texto;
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

    // Lines are counted across the blocks: a value that is no number names its own.
    Escribir(ruta, texto + "\nnan 1");
    std::string motivo;
    EXPECT_EQ(LeerFicheroTablaResultados(ruta, t, &motivo), R::Invalida);
    EXPECT_EQ(motivo, "Line 300003: \"nan\" is not a finite number.");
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
