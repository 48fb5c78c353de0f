#pragma once
// Pixel positions of values on a plot, worked out in extended precision and truncated toward
// zero. A value that is not finite, or whose position lies beyond the int range, has no pixel.
#include <algorithm>
#include <cmath>
#include <cstdint>

// Whether a shown range maps onto pixels: both ends finite and apart.
inline bool RangoDibujable(float minimo, float maximo)
{
    return std::isfinite(minimo) && std::isfinite(maximo) && minimo != maximo;
}

// The fewest steps between neighbouring floats that a zoomed range must span. Curves store their
// values, and axes their ranges, as floats: a narrower range could not be told by its ends within
// a hundredth of its width, so the view would no longer show the area asked for, and the curves'
// values would stand in it as a few flat steps.
constexpr int kPasosFloatMinimos = 50;

// Whether a range is wide enough for its floats to resolve (see kPasosFloatMinimos): both ends
// finite and at least that many float steps apart, the step taken at the end of larger magnitude.
inline bool RangoResoluble(float minimo, float maximo)
{
    if (!std::isfinite(minimo) || !std::isfinite(maximo))
        return false;
    const float mayor = std::max(std::fabs(minimo), std::fabs(maximo));
    const long double paso = static_cast<long double>(std::nextafter(mayor, HUGE_VALF)) - mayor;
    return std::fabs(static_cast<long double>(maximo) - minimo) >= kPasosFloatMinimos * paso;
}

// The pixel of position p (plus mas before truncating); false when there is none.
inline bool TruncarPixel(long double p, long double mas, int& pixel)
{
    const long double q = p + mas;
    if (!std::isfinite(q) || q <= -2147483648.0L || q >= 2147483648.0L)
        return false;
    pixel = static_cast<int>(q);
    return true;
}

// x = L + (v − min) × (R − L) / (max − min).
inline long double PosicionX(long double v, float minimo, float maximo, float L, float R)
{
    return L + (v - minimo) * (static_cast<long double>(R) - L) / (static_cast<long double>(maximo) - minimo);
}

// y = ((T − B) × v + B × max − T × min) / (max − min).
inline long double PosicionY(long double v, float minimo, float maximo, float T, float B)
{
    return ((static_cast<long double>(T) - B) * v + static_cast<long double>(B) * maximo -
            static_cast<long double>(T) * minimo) /
           (static_cast<long double>(maximo) - minimo);
}
