// The case file's own number formatting writes what printf writes, byte for byte.
#include "casefile/FormatoCaso.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "platform/CFormat.h"
#include "platform/Exception.h"

namespace {

std::string Propio(double v)
{
    std::string texto;
    FormatearCaso(texto, "%e", v);
    return texto;
}

// Every kind of double: the floats the elements keep, widened; exact halves at the seventh
// digit, which round to even; the ends of the range; and random bit patterns.
TEST(FormatoCaso, ExponentialIsWhatPrintfWrites)
{
    std::vector<double> valores{0.0, -0.0, 1.0, -1.0, 0.1, 2.5e-7, 12345665.0, 12345675.0, 1234567.5, 9999995.0,
                                9999994.999, 0.9999995, 1e-310, std::numeric_limits<double>::denorm_min(),
                                std::numeric_limits<double>::min(), std::numeric_limits<double>::max(),
                                -std::numeric_limits<double>::max(), 1e100, 1e-100, 3.0e-5f, 101325.0f, 0.04f};
    std::mt19937_64 azar(20261213);
    for (int i = 0; i < 200000; ++i) {
        const std::uint64_t bits = azar();
        double d;
        std::memcpy(&d, &bits, sizeof d);
        if (std::isfinite(d))
            valores.push_back(d);
        std::uint32_t b32 = static_cast<std::uint32_t>(bits);
        float f;
        std::memcpy(&f, &b32, sizeof f);
        if (std::isfinite(f))
            valores.push_back(static_cast<double>(f));
        // Integers with eight digits and more: halves at the seventh digit.
        valores.push_back(static_cast<double>(bits % 1000000000ULL));
    }
    int distintos = 0;
    for (double v : valores) {
        const std::string esperado = platform::CFormat("%e", v);
        if (Propio(v) != esperado && ++distintos < 10)
            ADD_FAILURE() << esperado << " written as " << Propio(v);
    }
    EXPECT_EQ(distintos, 0);
}

TEST(FormatoCaso, EveryConversionIsWhatPrintfWrites)
{
    struct Caso {
        std::string propio, esperado;
    };
    auto caso = [](auto... args) {
        std::string texto = "before ";
        FormatearCaso(texto, args...);
        return Caso{texto, "before " + platform::CFormat(args...)};
    };
    const Caso casos[] = {
        caso("%d %e %e %d\n", 7, 1.5, -2.25e-3, -12),
        caso("%d %d %d", 0, INT_MIN, INT_MAX),
        caso("%f %f %e", 3.14159265, -1e20, 1e-320),
        caso("<%s id='%s'>%% %d", "TUBO", "x", 3),
        caso("no conversion at all\n"),
        // Not formatted here: printf itself.
        caso("%5d|%-8.3e|%ld|%g|%x", 42, 2.5, 123456789012L, 0.0001, 255u),
        // ... also when own conversions came before.
        caso("%d %e %s then %5.2f %d\n", 7, 1.5, "x", 2.25, -3),
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.propio, c.esperado);
}

// No number of the case file is an infinity or a NaN, whichever conversion writes it: the
// formatting refuses it, naming what the solver would have read and the block and entry it would
// have gone to.
TEST(FormatoCaso, ARealThatIsNoNumberIsRefusedNamingWhereItWouldGo)
{
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
    const std::string antes = "<VETRA>\n<BLOQUE_IV id='TUBOS'>\n1\n<TUBO id='1'>\n1 2 ";
    const std::string donde = ", which is no number, in <BLOQUE_IV id='TUBOS'> <TUBO id='1'>.";
    struct Caso {
        std::function<void(std::string&)> escribir;
        std::string escrito;  // as printf would have written it
    };
    const Caso casos[] = {
        {[&](std::string& t) { FormatearCaso(t, "%e", inf); }, "inf"},
        {[&](std::string& t) { FormatearCaso(t, "%d %e\n", 3, -inf); }, "-inf"},
        {[&](std::string& t) { FormatearCaso(t, "%e", nan); }, platform::CFormat("%e", nan)},
        {[&](std::string& t) { FormatearCaso(t, "%f", -inf); }, "-inf"},
        // Conversions printf writes: each real is looked at, after the integers before it.
        {[&](std::string& t) { FormatearCaso(t, "%5d %-8.3e", 4, inf); }, "inf"},
        {[&](std::string& t) { FormatearCaso(t, "%ld %*.*f %s", 7L, 3, 2, nan, "x"); }, platform::CFormat("%e", nan)},
        {[&](std::string& t) { FormatearCaso(t, "%lld %g", 1LL, -inf); }, "-inf"},
    };
    for (const Caso& c : casos) {
        std::string texto = antes;
        try {
            c.escribir(texto);
            ADD_FAILURE() << c.escrito << " written: " << texto;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), "The case file has not been written: it would hold " + c.escrito + donde);
        }
    }
    // After an entry, the block alone is named; before any block, the file's root.
    for (const auto& [escrito, lugar] : {std::pair{antes + "\n</TUBO>\n", "<BLOQUE_IV id='TUBOS'>"},
                                         std::pair{std::string("<VETRA>\n"), "<VETRA>"}}) {
        std::string texto = escrito;
        try {
            FormatearCaso(texto, "%e", inf);
            ADD_FAILURE() << "written: " << texto;
        } catch (const platform::Exception& e) {
            EXPECT_EQ(e.Message(), std::string("The case file has not been written: it would hold inf, which is no "
                                               "number, in ") + lugar + ".");
        }
    }
    // Finite reals among them are written.
    std::string texto;
    EXPECT_NO_THROW(FormatearCaso(texto, "%5.2f %e %ld", 1.5, -2.0, 3L));
    EXPECT_EQ(texto, platform::CFormat("%5.2f %e %ld", 1.5, -2.0, 3L));
}

} // namespace
