// The cam valve's flow-coefficient and lift files: the texts written, what damaged texts give
// or refuse, and the error box of a file that cannot be read or written.
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "CajaFichero.h"
#include "model/MensajeFichero.h"
#include "model/FicherosValvula.h"
#include "platform/Messages.h"

using namespace platform;

namespace {

using Filas = std::vector<stCoefFlujoValvula>;

// The table goes to the reader already holding one row, 7, 8, 9, so a refusal shows as that row
// still being there.
Filas LeerFlu(const std::string& texto, bool& tomado)
{
    Filas filas = {{7, 8, 9}};
    tomado = LeerTextoCoefFlujo(texto, filas);
    return filas;
}

// Flattens the rows so that a whole table compares with one list of floats. Each row gives outlet,
// inlet, swirl, while the struct is initialised inlet first: the row {7, 8, 9} comes out as 8, 7,
// 9.
std::vector<float> Valores(const Filas& filas)
{
    std::vector<float> v;
    for (const stCoefFlujoValvula& f : filas)
        v.insert(v.end(), {f.CoefFlujoSalida, f.CoefFlujoEntrada, f.CoefTorbellino});
    return v;
}

TEST(FicherosValvulaTest, FlowCoefficientsAreWrittenOutletFirstAndReadBack)
{
    const Filas filas = {{0.4f, 0.5f, 0.1f}};
    // The inlet value 0.4 comes first in the struct but second in the text. The blank before the
    // line end is part of the format, so the comparison includes it.
    EXPECT_EQ(TextoCoefFlujo(filas), "1\n0.500000, 0.400000, 0.100000 \n");
    EXPECT_EQ(TextoCoefFlujo({}), "0\n");
    bool tomado = false;
    const Filas leidas = LeerFlu(TextoCoefFlujo(filas), tomado);
    EXPECT_TRUE(tomado);
    EXPECT_EQ(Valores(leidas), Valores(filas));
    EXPECT_EQ(TextoLevantamientos({0.0f, 2.25f}), "2\n0.000000\n2.250000\n");
}

struct CasoFlu {
    const char* Nombre;
    const char* Texto;
    bool Tomado;
    std::vector<float> Valores;  // outlet, inlet, swirl per row; the old table when refused
};

TEST(FicherosValvulaTest, FlowCoefficientFilesAreTakenWholeOrRefused)
{
    // In the refused cases 8, 7, 9 is the row LeerFlu starts with. One bad row refuses the whole
    // file: in the short row case the good first and third rows are not kept either. An accepted
    // file replaces the old row, so a count of zero leaves an empty table.
    const CasoFlu casos[] = {
        {"empty", "", false, {8, 7, 9}},
        {"no count", "abc\n", false, {8, 7, 9}},
        {"negative count", "-1\n", false, {8, 7, 9}},
        {"count beyond the text", "5\n1, 2, 3 \n", false, {8, 7, 9}},
        {"huge count", "2147483647\n", false, {8, 7, 9}},
        {"rows missing at the end", "2\n1, 0.5, 3 \n", false, {8, 7, 9}},
        {"short row", "3\r\n1, 0.5, 3 \r\n0.4, 0.5\r\n0.7, 0.8, 9 \r\n", false, {8, 7, 9}},
        {"rows without commas", "2\n1 0.5 3\n0.4 0.5 6\n", false, {8, 7, 9}},
        {"letters", "2\n1, x, 3 \n0.4, 0.5, 6 \n", false, {8, 7, 9}},
        {"beyond float", "2\n1, 0.5, 3 \n0.4, 5e39, 6 \n", false, {8, 7, 9}},
        {"CR LF, blanks around the commas", "2\r\n1 , 0.5,3\r\n0.4, 0.5, -6 \r\n", true, {1, 0.5f, 3, 0.4f, 0.5f, -6}},
        {"zero rows", "0\n", true, {}},
    };
    for (const CasoFlu& c : casos) {
        SCOPED_TRACE(c.Nombre);
        bool tomado = !c.Tomado;
        const Filas filas = LeerFlu(c.Texto, tomado);
        EXPECT_EQ(tomado, c.Tomado);
        EXPECT_EQ(Valores(filas), c.Valores);
    }
}

TEST(FicherosValvulaTest, LiftFilesAreTakenWholeOrRefused)
{
    // A list of just -1 is both the starting content and the mark of a refusal, so an accepted
    // case must not expect exactly that list.
    const std::pair<const char*, std::vector<float>> casos[] = {
        {"3\n1.5\n2.5\n", {-1}},
        {"2\n1.5\nx\n", {-1}},
        {"2\r\n1.5\r\n2.5\r\n", {1.5f, 2.5f}},
        {"-2\n1\n2\n", {-1}},
        {"9\n1\n", {-1}},
        {"", {-1}},
    };
    for (const auto& [texto, esperado] : casos) {
        SCOPED_TRACE(texto);
        std::vector<float> valores = {-1};
        const bool tomado = LeerTextoLevantamientos(texto, valores);
        EXPECT_EQ(tomado, esperado != std::vector<float>{-1});
        EXPECT_EQ(valores, esperado);
    }
}

class FicherosValvulaBoxTest : public testsupport::DeskFixture {};

TEST_F(FicherosValvulaBoxTest, AFileThatCannotBeReadOrWrittenShowsTheBoxAndChangesNothing)
{
    QTemporaryDir carpeta;
    const std::string falta = carpeta.filePath("falta.LEV").toStdString();
    std::vector<float> levantamientos = {1};
    Filas filas = {{0.2f, 0.1f, 3}};
    ui->ExpectBox(testsupport::CajaFichero(falta, LoadStr(202)), 2);
    ui->ExpectBox(LoadStr(202), 2);
    EXPECT_FALSE(LeerFicheroLevantamientos(falta, levantamientos));
    EXPECT_FALSE(LeerFicheroCoefFlujo(falta, filas));
    // The folder "no" is never created inside the temporary one, so neither file can be opened for
    // writing.
    EXPECT_FALSE(EscribirFicheroLevantamientos(carpeta.filePath("no/x.LEV").toStdString(), levantamientos));
    EXPECT_FALSE(EscribirFicheroCoefFlujo(carpeta.filePath("no/x.FLU").toStdString(), filas));
    ui->CheckBoxes();
    for (const testsupport::ShownBox& b : ui->boxes)
        EXPECT_EQ(b.caption, LoadStr(401));
    // Both tables were filled before the failed reads, so a reader that cleared its table first
    // would show here.
    EXPECT_EQ(levantamientos, std::vector<float>{1});
    EXPECT_EQ(Valores(filas), (std::vector<float>{0.1f, 0.2f, 3}));

    const std::string lev = carpeta.filePath("bien.LEV").toStdString();
    ASSERT_TRUE(EscribirFicheroLevantamientos(lev, {0.5f, 1.75f}));
    ASSERT_TRUE(LeerFicheroLevantamientos(lev, levantamientos));
    EXPECT_EQ(levantamientos, (std::vector<float>{0.5f, 1.75f}));
}

} // namespace
