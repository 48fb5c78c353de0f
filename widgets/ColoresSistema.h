#pragma once
// The desktop colours the bound widgets draw with, fixed so that every desktop theme shows
// the same cells: button face for fixed and differing cells, the inactive-caption blue for
// disabled and differing texts, the selection highlight.
#include "platform/Color.h"

namespace colores {

using platform::MakeColor;

constexpr platform::TColor clBtnFace = MakeColor(236, 233, 216);
constexpr platform::TColor clBtnHighlight = MakeColor(255, 255, 255);
constexpr platform::TColor clBtnShadow = MakeColor(172, 168, 153);
constexpr platform::TColor clInactiveCaption = MakeColor(122, 150, 223);
constexpr platform::TColor clHighlight = MakeColor(49, 106, 197);
constexpr platform::TColor clHighlightText = MakeColor(255, 255, 255);
constexpr platform::TColor clWindow = MakeColor(255, 255, 255);
constexpr platform::TColor clWindowText = MakeColor(0, 0, 0);
constexpr platform::TColor clGridLine = MakeColor(192, 192, 192);

} // namespace colores
