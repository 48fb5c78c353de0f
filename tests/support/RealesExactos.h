#pragma once
// Floats that a file writing six significant digits would change, and the check that one came
// back bit for bit: a pressure in Pa with a half, a neighbouring float of it, the float just
// above 2.5e7 (25000002: 2.5e7 + 1 itself is no float, it rounds to 2.5e7), a tiny value, a small negative interval, the largest float and the
// smallest subnormal one.
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "platform/CFormat.h"

namespace testsupport {

inline const std::vector<float> kRealesExactos{
    101325.5f, 101325.49219f, std::nextafter(2.5e7f, 3e7f), 1e-12f, -0.0015625f, std::numeric_limits<float>::max(),
    std::numeric_limits<float>::denorm_min(),
};

inline std::uint32_t Bits(float v) { return std::bit_cast<std::uint32_t>(v); }

// "101325.5 (0x47c5e6c0)": the value as the files write it, and its bits.
inline std::string Describir(float v)
{
    char bits[16];
    std::snprintf(bits, sizeof bits, "%08x", unsigned(Bits(v)));
    return platform::ShortestFloat(v) + " (0x" + bits + ")";
}

} // namespace testsupport
