#pragma once
// Where an element that hangs below another goes: trunc(top + ancho x 1.7 x veces) in extended
// precision, with 1.7 taken as its nearest double (just below 1.7), so that a width of 60
// gives top + 101 once and top + 203 twice, not 102 and 204 as double arithmetic would.
#include <cstdint>

#include "platform/Zoom.h"

inline std::int32_t PuntoBajoReferencia(int top, int ancho, int veces = 1)
{
    volatile long double factor = static_cast<long double>(1.7);
    return platform::TruncL(static_cast<long double>(top) +
                            static_cast<long double>(ancho) * factor * static_cast<long double>(veces));
}
