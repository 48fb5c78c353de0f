// The discharge-coefficient files of the reed valve (CL), port (LUM) and rotary disc (CD): what
// they take, and that whatever they refuse leaves the list as it was.
#include <gtest/gtest.h>

#include "model/FicherosCoefDescarga.h"

namespace {

// For a refused text, Valores repeats what the helper put in the list beforehand: 7, 8, 9 for LUM
// and 0.1, 0.2 for CL.
struct Caso {
    const char* Nombre;
    const char* Texto;
    bool Tomado;
    std::vector<float> Valores;  // the list after the read, point after point
};

// Lays the points out flat, three floats each in the order of a file row, so one vector comparison
// covers both the number of points and their values.
std::vector<float> LeerLUM(const std::string& texto, bool& tomado)
{
    std::vector<stCoefDescargaLumbrera> puntos = {{7, 8, 9}};
    tomado = LeerTextoLUM(texto, puntos);
    std::vector<float> v;
    for (const stCoefDescargaLumbrera& p : puntos)
        v.insert(v.end(), {p.Apertura, p.CdEntrada, p.CdSalida});
    return v;
}

// Starts with two values, so that taking a list of one also shows that the old second value is
// gone.
std::vector<float> LeerCL(const std::string& texto, bool& tomado)
{
    std::vector<float> cds = {0.1f, 0.2f};
    tomado = LeerTextoCL(texto, cds);
    return cds;
}

TEST(FicherosCoefDescargaTest, ThreeValueFilesAreTakenWholeOrRefused)
{
    // The layout counts as much as the numbers: "1 0.005 0.7" followed by 0.65 holds a count and
    // three values, yet is refused because they are not one point on its own line. The two rows
    // with 0.005 0.7 0.65 after the count differ in the final line break alone, and that decides
    // between taken and refused.
    const Caso casos[] = {
        {"empty", "", false, {7, 8, 9}},
        {"no count", "x\n", false, {7, 8, 9}},
        {"negative count", "-1\n0 0 0\n", false, {7, 8, 9}},
        {"count beyond the text", "1000000000\n0.5 0.6 0.7\n", false, {7, 8, 9}},
        {"short row", "2\n0.001 0.6 0.55\n0.002 0.7\n", false, {7, 8, 9}},
        {"letters", "2\n0.5 x 0.4\n0.1 0.2 0.3\n", false, {7, 8, 9}},
        {"beyond float", "1\n1e39 0.2 0.3\n", false, {7, 8, 9}},
        {"count and point on one line", "1 0.005\t0.7\r\n0.65", false, {7, 8, 9}},
        {"CR LF and tabs", "1\r\n0.005\t0.7 0.65\r\n", true, {0.005f, 0.7f, 0.65f}},
        {"a last line without its end", "1\r\n0.005\t0.7 0.65", false, {7, 8, 9}},
        {"zero points", "0\n", true, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nombre);
        // Starts as the opposite of the expected answer, so a result that was not stored cannot
        // pass by chance.
        bool tomado = !c.Tomado;
        EXPECT_EQ(LeerLUM(c.Texto, tomado), c.Valores);
        EXPECT_EQ(tomado, c.Tomado);
    }
}

TEST(FicherosCoefDescargaTest, ReedListsAreReplacedWholeOrKept)
{
    const Caso casos[] = {
        {"one value of three", "3\n0.9\n", false, {0.1f, 0.2f}},
        {"two values on a line", "1\n0.9 0.8\n", false, {0.1f, 0.2f}},
        {"letters", "2\nx\n0.8\n", false, {0.1f, 0.2f}},
        {"shorter list", "1\n0.9\n", true, {0.9f}},
        {"negative count", "-2\n", false, {0.1f, 0.2f}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Nombre);
        bool tomado = !c.Tomado;
        EXPECT_EQ(LeerCL(c.Texto, tomado), c.Valores);
        EXPECT_EQ(tomado, c.Tomado);
    }
    // The writers put the count on the first line, then one point a line with six decimals.
    EXPECT_EQ(TextoCL({0.5f, 0.25f}), "2\n0.500000\n0.250000\n");
    EXPECT_EQ(TextoCD({{30.0f, 0.5f, 0.45f}}), "1\n30.000000 0.500000 0.450000\n");
}

} // namespace
