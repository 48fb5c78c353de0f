/*
 * Darkens colours too bright for paper by scaling the three components alike, which keeps their
 * hue.
 */
#include "viewers/ColorPapel.h"

using namespace platform;

int Brillo(TColor color) { return (299 * RedOf(color) + 587 * GreenOf(color) + 114 * BlueOf(color)) / 1000; }

TColor ColorEnPapel(TColor color, TColor fondo)
{
    if (color == fondo)
        return clBlack;
    const int brillo = Brillo(color);
    if (brillo <= kBrilloMaximoPapel)
        return color;
    // Yellow (255, 255, 0) has brightness 225, so 255 * 100 / 225 gives (113, 113, 0). The return
    // above keeps brillo from being 0.
    auto oscuro = [brillo](int componente) { return componente * kBrilloPapel / brillo; };
    return MakeColor(oscuro(RedOf(color)), oscuro(GreenOf(color)), oscuro(BlueOf(color)));
}
