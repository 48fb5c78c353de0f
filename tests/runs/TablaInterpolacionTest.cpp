// The interpolation table: what its reader takes and refuses, and the bilinear interpolation
// with its refusals.
#include <gtest/gtest.h>

#include "model/FicheroMapa.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "runs/TablaInterpolacion.h"

namespace {

bool Leer(const std::string& texto, TTablaInterpolacion& tabla)
{
    TLectorNumeros lector = TLectorNumeros::DeTexto(texto);
    return tabla.Leer(lector);
}

const char* const kTabla = "3\n0 1 2\n10 100 200\n20 300 400";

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

TEST(TablaInterpolacion, ReadsColumnsWithOrWithoutAFinalBreak)
{
    for (const std::string fin : {"", "\n", "  \r\n"}) {
        TTablaInterpolacion t;
        ASSERT_TRUE(Leer(kTabla + fin, t)) << fin.size();
        EXPECT_EQ(t.Columnas, (std::vector<std::vector<float>>{{0, 10, 20}, {1, 100, 300}, {2, 200, 400}}));
    }
}

TEST(TablaInterpolacion, DamagedFilesAreRefused)
{
    const char* const malos[] = {
        "",                              // nothing
        "x\n1 2",                        // first token no integer
        "2.5\n1 2",                      // nor this
        "0\n",                           // no column
        "-3\n1 2 3",                     // a count below 1
        "99999\n1 2",                    // beyond what the text can hold
        "3\n0 1 2\n10 nan 200\n",        // not a number
        "3\n0 1 2\n10 1e60 200\n",       // beyond float
        "3\n0 1 2\n10 100",              // a row cut short
        "3\n0 1 2\n10 100 a\n",          // a letter
    };
    for (const char* texto : malos) {
        TTablaInterpolacion t;
        EXPECT_FALSE(Leer(texto, t)) << texto;
    }
}

TEST(TablaInterpolacion, InterpolatesInsideTheGrid)
{
    TTablaInterpolacion t;
    ASSERT_TRUE(Leer(kTabla, t));
    const struct {
        float x, y, z;
    } casos[] = {{15, 1.5f, 250}, {10, 1, 100}, {20, 2, 400}, {12.5f, 2, 250}};
    for (const auto& c : casos)
        EXPECT_EQ(t.Interpolar(c.x, c.y), c.z) << c.x << " " << c.y;
    EXPECT_EQ(Error(t, 25, 1.5f), platform::LoadStr(16029));
    EXPECT_EQ(Error(t, 15, 0.5f), platform::LoadStr(16029));
}

// On an inner grid value the interval that starts there is used.
TEST(TablaInterpolacion, AnInnerGridValueTakesTheIntervalThatStartsThere)
{
    TTablaInterpolacion t;
    ASSERT_TRUE(Leer("3\n0 1 2\n10 100 200\n20 300 400\n30 0 0\n", t));
    EXPECT_EQ(t.Interpolar(20, 1), 300);
}

// Tables the interpolation cannot use: no column, one grid value on an axis, a grid that
// does not ascend.
TEST(TablaInterpolacion, UnusableTablesAreRefusedWhenApplied)
{
    const char* const tablas[] = {
        "2\n0 1\n10 100\n20 300\n",
        "3\n0 1 2\n10 100 200\n",
        "3\n0 2 1\n10 100 200\n20 300 400\n",
        "3\n0 1 2\n20 100 200\n10 300 400\n",
        "3\n0 1 2\n10 100 200\n10 300 400\n",
    };
    EXPECT_EQ(Error(TTablaInterpolacion{}, 1, 1), platform::LoadStr(16030));
    for (const char* texto : tablas) {
        TTablaInterpolacion t;
        ASSERT_TRUE(Leer(texto, t)) << texto;
        EXPECT_EQ(Error(t, 10, 1), platform::LoadStr(16030)) << texto;
    }
}
