#pragma once
// Colours as the class library keeps them: a 32-bit value with red in the low byte
// (0x00BBGGRR).
#include <QColor>
#include <cstdint>

namespace platform {

using TColor = std::int32_t;

constexpr TColor MakeColor(int r, int g, int b) { return TColor(r | (g << 8) | (b << 16)); }
constexpr int RedOf(TColor c) { return c & 0xFF; }
constexpr int GreenOf(TColor c) { return (c >> 8) & 0xFF; }
constexpr int BlueOf(TColor c) { return (c >> 16) & 0xFF; }

constexpr TColor clBlack = MakeColor(0, 0, 0);
constexpr TColor clWhite = MakeColor(255, 255, 255);
constexpr TColor clRed = MakeColor(255, 0, 0);
constexpr TColor clBlue = MakeColor(0, 0, 255);
constexpr TColor clGray = MakeColor(128, 128, 128);
constexpr TColor clSilver = MakeColor(192, 192, 192);
constexpr TColor clAqua = MakeColor(0, 255, 255);

inline QColor ToQColor(TColor c) { return QColor(RedOf(c), GreenOf(c), BlueOf(c)); }
inline TColor FromQColor(const QColor& c) { return MakeColor(c.red(), c.green(), c.blue()); }

} // namespace platform
