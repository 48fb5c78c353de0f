// The interpolation table: what its reader takes and refuses, and the bilinear interpolation
// with its refusals.
#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "runs/TablaInterpolacion.h"

namespace {

// Drops the reader's optional reason, for tests that only need to know whether the text was taken.
bool Leer(const std::string& texto, TTablaInterpolacion& tabla) { return tabla.LeerTexto(texto); }

// The first line counts the columns. The next holds an unused corner, 0, and then the Y grid, 1
// and 2; each later line holds an X grid value and its row of results. So X 10 with Y 2 gives 200,
// and X 20 with Y 1 gives 300.
const std::string kTabla = "3\n0 1 2\n10 100 200\n20 300 400\n";

// Turns a refusal by Interpolar into its message, so that tests can compare it with a loaded text;
// an empty result means that nothing was thrown. Any other type of exception passes through and
// fails the test.
std::string Error(const TTablaInterpolacion& t, float x, float y)
{
    try {
        t.Interpolar(x, y);
    } catch (const platform::Exception& e) {
        return e.Message();
    }
    return "";
}

} // namespace

// A table is made by hand: its last line may lack its line break.
TEST(TablaInterpolacion, ReadsOneRowALine)
{
    // All of these hold the same numbers as kTabla; they differ only in blank lines, before,
    // between or after the rows, in CRLF line ends, and in how the last line ends.
    const std::vector<std::string> textos = {kTabla, kTabla + "  \n\n", "3\r\n0 1 2\r\n10 100 200\r\n20 300 400\r\n",
                                             "\n3\n0 1 2\n\n10 100 200\n20 300 400\n",
                                             "3\n0 1 2\n10 100 200\n20 300 400", "3\n0 1 2\n10 100 200\n20 300 400 "};
    for (const std::string& texto : textos) {
        TTablaInterpolacion t;
        ASSERT_TRUE(Leer(texto, t)) << texto;
        // The table is kept by columns, not by rows as in the text: the first column is the corner
        // and the X grid, and each other one starts with its Y grid value.
        EXPECT_EQ(t.Columnas, (std::vector<std::vector<float>>{{0, 10, 20}, {1, 100, 300}, {2, 200, 400}}));
    }
}

// A damaged file, or a table the interpolation cannot use, is refused whole, saying the line and
// why, and the table read before stays.
TEST(TablaInterpolacion, DamagedFilesAreRefusedNamingTheLineAndLeaveTheTable)
{
    const std::string noReal = platform::LoadStr(31852);
    using T = TTablaInterpolacion;
    // These constants are message numbers, the same ones that Defecto() gives in Mensaje for a
    // table already held.
    const std::string pocasX = platform::LoadStr(T::kPocasFilas), pocasY = platform::LoadStr(T::kPocasColumnas);
    const std::string xNoAsciende = platform::LoadStr(T::kEjeXNoAsciende);
    const std::string yNoAsciende = platform::LoadStr(T::kEjeYNoAsciende);
    const struct {
        const char* que;
        std::string texto, motivo;
    } casos[] = {
        {"a number split in two", "3\n0 1 2\n10-100 200\n20 300 400\n", "Line 3: \"10-100\"" + noReal},
        {"the count raised from 3 to 9", "9\n0 1 2\n10 100 200\n20 300 400\n",
         "Line 2: " + platform::LoadStr(32501)},
        {"the count lowered to 2", "2\n0 1 2\n10 100 200\n", "Line 2: \"2\"" + platform::LoadStr(32503)},
        {"cut in a row", "3\n0 1 2\n10 100 200\n20 300", "Line 4: " + platform::LoadStr(31850)},
        {"text after the last row", kTabla + "end\n", "Line 5: \"end\"" + noReal},
        {"text after the last number", "3\n0 1 2\n10 100 200 x\n", "Line 3: \"x\"" + platform::LoadStr(32503)},
        {"nothing", "", "Line 1: " + platform::LoadStr(31850)},
        {"a count that is no whole number", "2.5\n1 2\n", "Line 1: \"2.5\"" + platform::LoadStr(31851)},
        {"no column", "0\n", "Line 1: \"0\"" + platform::LoadStr(33310)},
        {"a count below 0", "-3\n1 2 3\n", "Line 1: \"-3\"" + platform::LoadStr(31855)},
        {"a count beyond the text", "99999\n1 2\n", "Line 1: \"99999\"" + platform::LoadStr(31855)},
        {"the count sharing its line", "3 0 1 2\n10 100 200\n", "Line 1: \"0\"" + platform::LoadStr(32503)},
        {"nan", "3\n0 1 2\n10 nan 200\n", "Line 3: \"nan\"" + noReal},
        {"beyond a float", "3\n0 1 2\n10 1e60 200\n", "Line 3: \"1e60\"" + noReal},
        {"cut after a row: one X grid value", "3\n0 1 2\n10 100 200\n\n", "Line 3: " + pocasX},
        {"no row, blank lines only: no X grid value", "3\n\n\n\n", "Line 1: " + pocasX},
        {"two columns: one Y grid value", "2\n0 1\n10 100\n20 300\n", "Line 1: \"2\"" + pocasY},
        {"one column: no Y grid value", "01\n0\n10\n20\n", "Line 1: \"01\"" + pocasY},
        {"an X grid that descends", "3\n0 1 2\n20 100 200\n10 300 400\n", "Line 4: \"10\"" + xNoAsciende},
        {"an X grid value repeated", "3\n0 1 2\n10 100 200\n\n30 0 0\n30.0 300 400\n",
         "Line 6: \"30.0\"" + xNoAsciende},
        {"a Y grid that descends", "3\n0 2 1\n10 100 200\n20 300 400\n", "Line 2: \"1\"" + yNoAsciende},
        {"a Y grid value repeated", "4\n0 1 2 2e0\n10 100 200 0\n20 300 400 0\n", "Line 2: \"2e0\"" + yNoAsciende},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        TTablaInterpolacion t;
        // A good table is read first, so that a refused reading has something it could spoil.
        ASSERT_TRUE(Leer(kTabla, t));
        const auto antes = t.Columnas;
        std::string motivo;
        EXPECT_FALSE(t.LeerTexto(c.texto, &motivo));
        EXPECT_EQ(motivo, c.motivo);
        EXPECT_EQ(t.Columnas, antes);
    }
}

TEST(TablaInterpolacion, InterpolatesInsideTheGrid)
{
    TTablaInterpolacion t;
    ASSERT_TRUE(Leer(kTabla, t));
    // The results are compared exactly. 15 and 1.5 lie halfway on both axes, giving the mean of
    // 100, 200, 300 and 400, which is 250; 12.5 is a quarter of the way from 200 to 400 at Y 2,
    // also 250.
    const struct {
        float x, y, z;
    } casos[] = {{15, 1.5f, 250}, {10, 1, 100}, {20, 2, 400}, {12.5f, 2, 250}};
    for (const auto& c : casos)
        EXPECT_EQ(t.Interpolar(c.x, c.y), c.z) << c.x << " " << c.y;
    // X 25 is past the grid's end at 20, and below, Y 0.5 is before its start at 1: there is no
    // extrapolation on either axis.
    EXPECT_EQ(Error(t, 25, 1.5f), platform::LoadStr(16029));
    EXPECT_EQ(Error(t, 15, 0.5f), platform::LoadStr(16029));
}

// On an inner grid value the interval that starts there is used.
TEST(TablaInterpolacion, AnInnerGridValueTakesTheIntervalThatStartsThere)
{
    TTablaInterpolacion t;
    // The added row makes 20 an inner value of the X grid, between 10 and 30.
    ASSERT_TRUE(Leer(kTabla + "30 0 0\n", t));
    EXPECT_EQ(t.Interpolar(20, 1), 300);
}

// Tables the interpolation cannot use, however they came to be held: no column, one grid value
// on an axis, columns of unequal length, a grid that does not ascend. The reading refuses them by
// the same rule.
TEST(TablaInterpolacion, UnusableTablesAreRefusedWhenApplied)
{
    using T = TTablaInterpolacion;
    const struct {
        std::vector<std::vector<float>> columnas;
        int mensaje;
    } casos[] = {
        {{}, T::kPocasColumnas},
        {{{0, 10, 20}, {1, 100, 300}}, T::kPocasColumnas},
        {{{0, 10}, {1, 100}, {2, 200}}, T::kPocasFilas},
        {{{0, 10, 20}, {1, 100, 300}, {2, 200}}, T::kColumnasDesiguales},
        {{{0, 10, 20}, {2, 100, 300}, {1, 200, 400}}, T::kEjeYNoAsciende},
        {{{0, 20, 10}, {1, 100, 300}, {2, 200, 400}}, T::kEjeXNoAsciende},
        {{{0, 10, 10}, {1, 100, 300}, {2, 200, 400}}, T::kEjeXNoAsciende},
    };
    for (const auto& c : casos) {
        TTablaInterpolacion t;
        // Filling the columns directly goes around the reader, which would refuse these tables.
        t.Columnas = c.columnas;
        // This must stop the test on failure, since the next line dereferences the result.
        ASSERT_TRUE(t.Defecto()) << c.mensaje;
        EXPECT_EQ(t.Defecto()->Mensaje, c.mensaje);
        // Whatever the defect, Interpolar gives one general message, not the one for a point
        // outside the grid. Each table but the empty one has 10 in its X grid and 1 in its Y grid,
        // so the point itself is no cause for refusal.
        EXPECT_EQ(Error(t, 10, 1), platform::LoadStr(16030)) << c.mensaje;
    }
}
