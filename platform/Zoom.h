#pragma once
// Zoom arithmetic of the desk, in 80-bit extended precision. The constant 0.01 is held as
// the nearest 80-bit value (just below 0.01), so the factor is exactly 1 at zoom 100 and
// lies just below 0.2, 0.4 and 0.8 at the other zooms; the truncations below depend on it.
#include <cmath>
#include <cstdlib>
#include <cstdint>
#include <limits>

namespace platform {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the desk's zoom arithmetic needs the 80-bit extended format");

// Truncation toward zero of an extended value, as the class library's Trunc. The value goes
// through a double, which the processor truncates without switching the x87 unit's rounding
// (four switches a call otherwise, and the desk truncates at every point it draws); the double
// may have been rounded past an integer, which the comparison with the value itself mends.
inline std::int32_t TruncL(long double v)
{
    std::int64_t t = static_cast<std::int64_t>(static_cast<double>(v));
    if (v >= 0) {
        if (static_cast<long double>(t) > v)
            --t;
    } else if (static_cast<long double>(t) < v) {
        ++t;
    }
    return static_cast<std::int32_t>(t);
}

// f = zoom x 0.01, the product rounded to 80 bits.
inline long double ZoomFactor(int zoom)
{
    volatile long double hundredth = 0.01L;
    return static_cast<long double>(zoom) * hundredth;
}

// Size of a symbol of constant K at the zoom: trunc((K x zoom) x 0.01).
inline std::int32_t ZoomSize(long double k, int zoom)
{
    volatile long double product = k * static_cast<long double>(zoom);
    return TruncL(product * 0.01L);
}

// A desk-pixel coordinate at the zoom as stored in the project stream: trunc(v / f).
inline std::int32_t StoreCoordinate(std::int32_t v, int zoom)
{
    return TruncL(static_cast<long double>(v) / ZoomFactor(zoom));
}

// A stored coordinate back in desk pixels at the zoom: trunc(stored x f).
inline std::int32_t LoadCoordinate(std::int32_t stored, int zoom)
{
    volatile long double product = static_cast<long double>(stored) * ZoomFactor(zoom);
    return TruncL(product);
}

} // namespace platform

namespace platform {

// The class library's MulDiv: a x m / d rounded half away from zero, as used when a window
// and its controls are scaled by m/d.
inline std::int32_t MulDiv(std::int32_t a, std::int32_t m, std::int32_t d)
{
    const long long p = static_cast<long long>(a) * m;
    const long long half = (d > 0 ? d : -d) / 2;
    const long long q = (p >= 0) == (d > 0) ? (std::llabs(p) + half) / std::llabs(static_cast<long long>(d))
                                            : -((std::llabs(p) + half) / std::llabs(static_cast<long long>(d)));
    return static_cast<std::int32_t>(q);
}

} // namespace platform
