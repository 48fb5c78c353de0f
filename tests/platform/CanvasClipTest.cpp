// The canvas's clip rectangle: every kind of drawing sets, inside the rectangle, exactly the
// pixels it sets without one, and nothing outside it (right and bottom edges left out).
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <string>

#include "platform/Canvas.h"

using platform::Canvas;

namespace {

// One drawing to compare with and without the clip; nombre labels its failures, and dibujar gets a
// canvas with pen, brush and clip already set.
struct CasoClip {
    std::string nombre;
    std::function<void(Canvas&)> dibujar;
};

// Runs the case on a fresh black picture each time, so two calls for the same case differ only in
// the clip.
QImage Dibujo(const CasoClip& caso, bool conClip)
{
    QImage imagen(60, 50, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    Canvas canvas(&imagen);
    canvas.Pen.Color = platform::clWhite;
    canvas.Brush.Color = platform::clRed;
    if (conClip)
        canvas.SetClipRect(10, 10, 40, 30);
    caso.dibujar(canvas);
    return imagen;
}

const std::vector<CasoClip>& Casos()
{
    static const std::vector<CasoClip> casos{
        {"diagonal line", [](Canvas& c) { c.MoveTo(0, 0); c.LineTo(59, 49); }},
        {"horizontal line", [](Canvas& c) { c.MoveTo(-100, 20); c.LineTo(100, 20); }},
        {"far line", [](Canvas& c) { c.MoveTo(-2000000000, 15); c.LineTo(2000000000, 25); }},
        {"wide polyline", [](Canvas& c) { c.Pen.Width = 3; c.Polyline({{0, 45}, {25, 5}, {55, 40}}); }},
        {"dashed line", [](Canvas& c) { c.Pen.Style = platform::PenStyle::Dash; c.MoveTo(0, 12); c.LineTo(59, 28); }},
        {"rectangle", [](Canvas& c) { c.Rectangle(5, 5, 30, 45); }},
        {"rectangles", [](Canvas& c) { c.Pen.Color = c.Brush.Color; std::array<std::array<int, 4>, 2> r{{{0, 0, 15, 15}, {35, 25, 55, 45}}}; c.Rectangles(r); }},
        {"ellipse", [](Canvas& c) { c.Ellipse(20, 5, 55, 45); }},
        {"polygon", [](Canvas& c) { c.Polygon({{0, 0}, {50, 20}, {5, 45}}); }},
        {"vertical lines", [](Canvas& c) { c.VerticalLines({5, 10, 20, 39, 40}, 0, 49); }},
        {"text", [](Canvas& c) { c.TextOut(5, 15, "Clip 123"); }},
        {"pixels", [](Canvas& c) { for (int i = 0; i < 50; ++i) c.SetPixel(i, i, platform::clWhite); }},
        {"stretched bitmap", [](Canvas& c) {
             QImage b(4, 4, QImage::Format_RGB32);
             b.fill(Qt::green);
             // The bottom-left pixel gives the colour a transparent stretch leaves out. Being
             // unlike the green, it drops only its own block, which lands below the clip's rows,
             // so green still shows inside.
             b.setPixel(0, 3, qRgb(1, 2, 3));
             c.StretchDraw(0, 0, 60, 50, b, true);
         }},
    };
    return casos;
}

} // namespace

TEST(CanvasClip, EachDrawingKeepsToTheClipRectangle)
{
    // QRect built from two points includes both corners, so (39, 29) matches the left-out edges 40
    // and 30 given to SetClipRect.
    const QRect clip(QPoint(10, 10), QPoint(39, 29));
    for (const CasoClip& caso : Casos()) {
        const QImage libre = Dibujo(caso, false), recortado = Dibujo(caso, true);
        int dentro = 0;
        for (int y = 0; y < libre.height(); ++y)
            for (int x = 0; x < libre.width(); ++x) {
                // Outside the clip the picture must keep its black background, even where the
                // unclipped drawing painted.
                const QRgb esperado = clip.contains(x, y) ? libre.pixel(x, y) : qRgb(0, 0, 0);
                // The first wrong pixel ends the whole test, so later cases are not run.
                ASSERT_EQ(recortado.pixel(x, y), esperado) << caso.nombre << " at " << x << "," << y;
                dentro += clip.contains(x, y) && libre.pixel(x, y) != qRgb(0, 0, 0);
            }
        // A case that paints nothing inside the clip would pass the comparison without testing it.
        EXPECT_GT(dentro, 0) << caso.nombre << " draws inside the clip";
    }
}

TEST(CanvasClip, ClearingTheClipDrawsEverywhereAgain)
{
    QImage imagen(20, 20, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    Canvas canvas(&imagen);
    canvas.Pen.Color = platform::clWhite;
    canvas.SetClipRect(5, 5, 10, 10);
    EXPECT_TRUE(canvas.HasClip());
    canvas.ClearClip();
    canvas.MoveTo(0, 0);
    // Row 0 lies wholly outside the earlier clip, which began at row 5, so any white here shows
    // the clip is gone.
    canvas.LineTo(19, 0);
    EXPECT_EQ(canvas.Pixel(0, 0), platform::clWhite);
    // LineTo leaves out its end, so a line to 19 paints up to 18.
    EXPECT_EQ(canvas.Pixel(18, 0), platform::clWhite);
}
