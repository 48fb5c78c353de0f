#pragma once
// Pixel positions of values on a plot, worked out in extended precision and truncated toward
// zero. A value that is not finite, or whose position lies beyond the int range, has no pixel.
#include <cmath>
#include <cstdint>

// Whether a shown range maps onto pixels: both ends finite and apart.
inline bool RangoDibujable(float minimo, float maximo)
{
    return std::isfinite(minimo) && std::isfinite(maximo) && minimo != maximo;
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
