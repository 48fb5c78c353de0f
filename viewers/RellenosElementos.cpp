/*
 * Recolours an element's picture through the runs of pixels its fill covers, once those are known.
 * Preparar and Colorear both ask Vigente whether the stored runs still match the element; if not,
 * Aprender lays it out in two colours and compares the pictures. The caller's stRelleno carries
 * what was learnt from one call to the next.
 */
#include "viewers/RellenosElementos.h"

#include "model/Objeto.h"

using namespace platform;

namespace {
QRgb Rgb(TColor c) { return qRgb(RedOf(c), GreenOf(c), BlueOf(c)); }
} // namespace

void TRellenosElementos::Recolocar(TObjeto& o, TColor color)
{
    o.ColorRelleno = color;
    o.Recolocar();
    o.ColorRelleno = TObjeto::kColorRellenoDefecto;
}

bool TRellenosElementos::Vigente(const TObjeto& o, const stRelleno& r)
{
    return r.usable && !o.HasOverlay() && o.BoundsRect() == r.limites && o.KeyApartFromFills() == r.clave;
}

void TRellenosElementos::Preparar(TObjeto& o, TColor color, stRelleno& r)
{
    if (!Vigente(o, r))
        Aprender(o, color, r);
}

void TRellenosElementos::Colorear(TObjeto& o, TColor color, stRelleno& r)
{
    if (!Vigente(o, r)) {
        Aprender(o, color, r);
        return;
    }
    if (r.color == color)
        return;
    o.SetPendingFill(r.tramos, Rgb(color));
    r.color = color;
}

void TRellenosElementos::Aprender(TObjeto& o, TColor color, stRelleno& r)
{
    // The same element in another colour: every channel's top bit turned over.
    const TColor otro = color ^ MakeColor(128, 128, 128);
    // Each channel differs by 128 between the two colours (200 becomes 72), so a fill pixel can't
    // look the same in both. The wanted colour goes second, which leaves the element showing it.
    Recolocar(o, otro);
    const QImage antes = o.Picture();
    Recolocar(o, color);
    const QImage& ahora = o.Picture();
    r = stRelleno{};
    r.limites = o.BoundsRect();
    r.color = color;
    const bool directas = ahora.format() == QImage::Format_RGB32 || ahora.format() == QImage::Format_ARGB32;
    r.usable = !ahora.isNull() && directas && antes.format() == ahora.format() && antes.size() == ahora.size();
    auto tramos = std::make_shared<std::vector<GraphicControl::FillRun>>();
    const QRgb rgbOtro = Rgb(otro), rgb = Rgb(color);
    for (int y = 0; r.usable && y < ahora.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(antes.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(ahora.constScanLine(y));
        for (int x = 0; x < ahora.width(); ++x) {
            if (a[x] == b[x])
                continue;
            // A pixel that changed otherwise than from one fill to the other: the picture
            // depends on the colour in some other way, and is laid out at every colouring.
            if (a[x] != rgbOtro || b[x] != rgb) {
                // Ends both loops, as the outer one tests usable too; Vigente then turns the entry
                // down whatever runs it holds.
                r.usable = false;
                break;
            }
            // x2 is one past the run's end: pixels 5, 6 and 7 of row 3 give {3, 5, 8}.
            if (!tramos->empty() && tramos->back().y == y && tramos->back().x2 == x)
                ++tramos->back().x2;
            else
                tramos->push_back({y, x, x + 1});
        }
    }
    tramos->shrink_to_fit();
    r.tramos = std::move(tramos);
    r.clave = o.KeyApartFromFills();
}
