#pragma once
// The colour a curve prints in on white paper: the screen's black background lets light curves
// show that white paper would swallow.
#include "platform/Color.h"

// The perceived brightness of a colour, 0 (black) to 255 (white).
int Brillo(platform::TColor color);
// A curve of the background's colour prints black; one too light for white paper (brighter than
// kBrilloMaximoPapel, like the default yellow) prints in a dark version of its colour, of the same
// hue and kBrilloPapel bright; any other keeps its colour.
constexpr int kBrilloMaximoPapel = 160;
constexpr int kBrilloPapel = 100;
platform::TColor ColorEnPapel(platform::TColor color, platform::TColor fondo);
