/*
 * Draws links straight onto the desk's background canvas: each function takes both centres from
 * the elements' bounds, sets the pen or brush, draws, and asks the elements' panel to update. The
 * canvas is shared, so the pen one function leaves behind is the one the next starts with.
 */
#include "model/DibujoEnlaces.h"

#include <cmath>

#include "model/Desk.h"
#include "model/Objeto.h"
#include "platform/Canvas.h"
#include "platform/ControlPanel.h"
#include "platform/Zoom.h"

using namespace platform;

namespace {
constexpr TColor kGris = MakeColor(128, 128, 128);
constexpr TColor kAzulMarino = MakeColor(0, 0, 128);

QPoint Centro(const TObjeto& o) { return QPoint(o.Left() + o.Width() / 2, o.Top() + o.Height() / 2); }
}

void DibujarLineaGris(const TObjeto& a, const TObjeto& b)
{
    Canvas& canvas = a.ObtenerDesk()->LienzoFondo();
    canvas.Pen.Color = kGris;
    canvas.Pen.Width = 2;
    const QPoint desde = Centro(a), hasta = Centro(b);
    canvas.MoveTo(desde.x(), desde.y());
    canvas.LineTo(hasta.x(), hasta.y());
    // Back to thin for later strokes on the shared canvas; the pen's colour stays grey.
    canvas.Pen.Width = 1;
    a.ObtenerDesk()->PanelElementos()->update();
}

void DibujarFlechaDesde(const TObjeto& a, const TObjeto& b)
{
    const QPoint ca = Centro(a), cb = Centro(b);
    const long double cx = ca.x(), cy = ca.y();
    const long double dx = cx - cb.x(), dy = cy - cb.y();
    if (dx == 0 && dy == 0)
        return;
    const long double d = std::sqrt(dx * dx + dy * dy);
    const long double w = a.Width() / 5;
    // (r, q) points from b to a with length w, and (q, -r) is its perpendicular, which moves the
    // arrow 4w aside from the link. With a 60 wide and b level on its left, w = 12, r = 12, q = 0:
    // tip at (cx + 12, cy - 48), tail at (cx - 48, cy - 48).
    const long double q = w * dy / d, r = w * dx / d;
    const int px = TruncL(cx - r + 4 * q), py = TruncL(cy - q - 4 * r);
    const QPoint p2(TruncL(cx + r + 4 * q), TruncL(cy + q - 4 * r));
    const QPoint p3(TruncL(cx - 4 * r + 4 * q), TruncL(cy - 4 * q - 4 * r));
    Canvas& canvas = a.ObtenerDesk()->LienzoFondo();
    canvas.Brush.Color = kGris;
    // Outline and shaft use the pen as it stands; only the fill is set here.
    canvas.Polygon({QPoint(TruncL(px + q), TruncL(py - r)), p2, QPoint(TruncL(px - q), TruncL(py + r))});
    canvas.MoveTo(p3.x(), p3.y());
    canvas.LineTo(p2.x(), p2.y());
    a.ObtenerDesk()->PanelElementos()->update();
}

void DibujarEnlaceGrupo(const TObjeto& elemento, const TObjeto& grupo)
{
    const QPoint c = Centro(elemento), g = Centro(grupo);
    if (c.x() == 0 && c.y() == 0)
        return;
    Canvas& canvas = elemento.ObtenerDesk()->LienzoFondo();
    canvas.Pen.Color = kAzulMarino;
    canvas.Pen.Width = 2;
    canvas.MoveTo(c.x(), c.y());
    canvas.LineTo(c.x(), g.y());
    canvas.LineTo(g.x(), g.y());
    canvas.Pen.Width = 1;
    elemento.ObtenerDesk()->PanelElementos()->update();
}
