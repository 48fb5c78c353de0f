// The case file's own number formatting writes what printf writes, byte for byte.
#include "casefile/FormatoCaso.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <random>

#include "platform/CFormat.h"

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
    const double inf = std::numeric_limits<double>::infinity(), nan = std::numeric_limits<double>::quiet_NaN();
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
        caso("%e %e %e %e", inf, -inf, nan, -nan),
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

} // namespace
