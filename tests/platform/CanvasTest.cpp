// Pixel checks of the canvas. Pictures are written as text, one character a pixel, read
// through a legend of colours; '*' in an expected picture means "any colour".
#include "platform/Canvas.h"

#include <QFont>
#include <QPainter>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <limits>
#include <map>
#include <tuple>
#include <string>
#include <vector>

using namespace platform;

namespace {

using Picture = std::vector<std::string>;
using Legend = std::map<char, TColor>;

constexpr TColor kBack = MakeColor(200, 200, 200);
constexpr TColor kPen = MakeColor(255, 0, 0);
constexpr TColor kBrush = MakeColor(0, 0, 255);
constexpr TColor kGreen = MakeColor(0, 160, 0);
constexpr TColor kMagenta = MakeColor(255, 0, 255);

const Legend kShapeLegend{{'.', kBack}, {'P', kPen}, {'B', kBrush}};

QImage BlankImage(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(ToQColor(kBack));
    return image;
}

// The image as a picture; a colour missing from the legend shows as '?'.
Picture ToPicture(const QImage& image, const Legend& legend)
{
    Picture picture;
    for (int y = 0; y < image.height(); ++y) {
        std::string row;
        for (int x = 0; x < image.width(); ++x) {
            char c = '?';
            for (const auto& [key, color] : legend)
                if (FromQColor(image.pixelColor(x, y)) == color)
                    c = key;
            row += c;
        }
        picture.push_back(row);
    }
    return picture;
}

// The actual picture with the expected picture's wildcards copied in, for a plain comparison.
Picture Masked(Picture actual, const Picture& expected)
{
    for (std::size_t y = 0; y < actual.size() && y < expected.size(); ++y)
        for (std::size_t x = 0; x < actual[y].size() && x < expected[y].size(); ++x)
            if (expected[y][x] == '*')
                actual[y][x] = '*';
    return actual;
}

struct ShapeCase {
    const char* name;
    std::function<void(Canvas&)> draw;
    Picture expected;
};

void SetPen(Canvas& c, PenStyle style, int width = 1) { c.Pen.Style = style; c.Pen.Width = width; }

const std::vector<ShapeCase> kShapeCases{
    {"Rectangle leaves out right and bottom", [](Canvas& c) { c.Rectangle(1, 1, 5, 5); },
     {"......", ".PPPP.", ".PBBP.", ".PBBP.", ".PPPP.", "......"}},
    {"Rectangle with clear pen fills one pixel less",
     [](Canvas& c) { SetPen(c, PenStyle::Clear); c.Rectangle(1, 1, 5, 5); },
     {"......", ".BBB..", ".BBB..", ".BBB..", "......", "......"}},
    {"Rectangle with clear brush is an outline",
     [](Canvas& c) { c.Brush.Style = BrushStyle::Clear; c.Rectangle(1, 1, 5, 4); },
     {"......", ".PPPP.", ".P..P.", ".PPPP.", "......", "......"}},
    {"FillRect is brush only", [](Canvas& c) { c.FillRect(1, 2, 4, 4); },
     {"......", "......", ".BBB..", ".BBB..", "......", "......"}},
    {"FillRect with clear brush paints nothing",
     [](Canvas& c) { c.Brush.Style = BrushStyle::Clear; c.FillRect(1, 2, 4, 4); },
     {"......", "......", "......", "......", "......", "......"}},
    {"FrameRect in the brush colour", [](Canvas& c) { c.FrameRect(0, 1, 5, 5); },
     {"......", "BBBBB.", "B...B.", "B...B.", "BBBBB.", "......"}},
    {"LineTo horizontal", [](Canvas& c) { c.LineTo(5, 0); },
     {"PPPPP.", "......", "......", "......", "......", "......"}},
    {"LineTo vertical upwards", [](Canvas& c) { c.MoveTo(2, 4); c.LineTo(2, 1); },
     {"......", "......", "..P...", "..P...", "..P...", "......"}},
    {"LineTo diagonal", [](Canvas& c) { c.LineTo(4, 4); },
     {"P.....", ".P....", "..P...", "...P..", "......", "......"}},
    {"LineTo shallow slope", [](Canvas& c) { c.MoveTo(0, 1); c.LineTo(6, 3); },
     {"......", "PP....", "..PPP.", ".....P", "......", "......"}},
    {"LineTo continues from the last end",
     [](Canvas& c) { c.MoveTo(0, 5); c.LineTo(0, 2); c.LineTo(3, 2); },
     {"......", "......", "PPP...", "P.....", "P.....", "P....."}},
    {"Dotted line has gaps in the brush colour",
     [](Canvas& c) { SetPen(c, PenStyle::Dot); c.MoveTo(0, 1); c.LineTo(6, 1); },
     {"......", "PPPBBB", "......", "......", "......", "......"}},
    {"Clear pen draws no line", [](Canvas& c) { SetPen(c, PenStyle::Clear); c.LineTo(5, 5); },
     {"......", "......", "......", "......", "......", "......"}},
    {"Polyline leaves out its last point", [](Canvas& c) { c.Polyline({{0, 0}, {3, 0}, {3, 3}}); },
     {"PPPP..", "...P..", "...P..", "......", "......", "......"}},
    {"Polygon is closed and filled", [](Canvas& c) { c.Polygon({{1, 1}, {4, 1}, {4, 4}, {1, 4}}); },
     {"......", ".PPPP.", ".PBBP.", ".PBBP.", ".PPPP.", "......"}},
    {"Ellipse stays inside its rectangle", [](Canvas& c) { c.Ellipse(0, 0, 5, 5); },
     {"*PPP*.", "PBBBP.", "PBBBP.", "PBBBP.", "*PPP*.", "......"}},
    {"Wide pen paints its end with a round cap",
     [](Canvas& c) { SetPen(c, PenStyle::Solid, 3); c.MoveTo(1, 2); c.LineTo(3, 2); },
     {"......", "*PPP*.", "PPPPP.", "*PPP*.", "......", "......"}},
};

TEST(CanvasShapes, PaintExactlyTheirPixels)
{
    for (const ShapeCase& shape : kShapeCases) {
        SCOPED_TRACE(shape.name);
        QImage image = BlankImage(int(shape.expected[0].size()), int(shape.expected.size()));
        Canvas canvas(&image);
        canvas.Pen.Color = kPen;
        canvas.Brush.Color = kBrush;
        shape.draw(canvas);
        EXPECT_EQ(shape.expected, Masked(ToPicture(image, kShapeLegend), shape.expected));
        EXPECT_EQ(QImage::Format_RGB32, image.format());
    }
}

// A rectangle's outline is its four sides drawn as lines, whatever its size and however far
// it reaches past the picture.
TEST(CanvasShapes, RectangleOutlineIsItsFourSides)
{
    const QRect rectangulos[] = {{1, 1, 5, 4}, {2, 2, 2, 2}, {3, 1, 1, 6}, {1, 3, 6, 1}, {4, 4, 1, 1}, {-3, 5, 9, 9}, {0, 0, 8, 8}};
    for (const QRect& r : rectangulos) {
        SCOPED_TRACE(std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                     std::to_string(r.height()));
        const int x1 = r.x(), y1 = r.y(), x2 = r.x() + r.width(), y2 = r.y() + r.height();
        QImage rectangulo = BlankImage(8, 8), lados = BlankImage(8, 8);
        Canvas a(&rectangulo), b(&lados);
        for (Canvas* c : {&a, &b}) {
            c->Pen.Color = kPen;
            c->Brush.Style = BrushStyle::Clear;
        }
        a.Rectangle(x1, y1, x2, y2);
        b.Polyline({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}});
        EXPECT_EQ(ToPicture(rectangulo, kShapeLegend), ToPicture(lados, kShapeLegend));
    }
}

// A rectangle whose pen has the brush's colour covers what its filling and its outline cover,
// thin and clipped ones too.
TEST(CanvasShapes, RectangleInOneColourIsItsFillingAndOutline)
{
    const QRect rectangulos[] = {{1, 1, 5, 4}, {2, 2, 2, 2}, {3, 1, 1, 6}, {1, 3, 6, 1}, {4, 4, 1, 1}, {-3, 5, 9, 9}, {5, 5, 0, 3}};
    for (const QRect& r : rectangulos) {
        SCOPED_TRACE(std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
                     std::to_string(r.height()));
        const int x1 = r.x(), y1 = r.y(), x2 = r.x() + r.width(), y2 = r.y() + r.height();
        QImage rectangulo = BlankImage(8, 8), partes = BlankImage(8, 8);
        Canvas a(&rectangulo), b(&partes);
        for (Canvas* c : {&a, &b})
            c->Pen.Color = c->Brush.Color = kPen;
        // Drawn from its far corner: the corners may come in either order.
        a.Rectangle(x2, y2, x1, y1);
        b.FillRect(x1, y1, x2, y2);
        if (x2 > x1 && y2 > y1)
            b.Polyline({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}, {x1, y1}});
        EXPECT_EQ(ToPicture(partes, kShapeLegend), ToPicture(rectangulo, kShapeLegend));
    }
}

// Rectangles drawn together set the pixels the same rectangles set one after another, with a
// pen of the brush's colour or of another, reversed, thin, overlapping and clipped ones.
TEST(CanvasShapes, RectanglesAreRectanglesInTurn)
{
    const std::vector<std::array<int, 4>> rectangulos{{1, 1, 5, 4}, {4, 3, 2, 1}, {2, 2, 2, 6}, {3, 3, 8, 4},
                                                      {-3, 5, 3, 12}, {6, -2, 11, 2}, {5, 5, 6, 8}, {9, 8, 7, 6}};
    for (const TColor pen : {kBrush, kPen})
        for (const PenStyle estilo : {PenStyle::Solid, PenStyle::Dot}) {
            SCOPED_TRACE(std::to_string(pen) + (estilo == PenStyle::Solid ? " solid" : " dotted"));
            QImage juntos = BlankImage(9, 9), unoAUno = BlankImage(9, 9);
            Canvas a(&juntos), b(&unoAUno);
            for (Canvas* c : {&a, &b}) {
                c->Pen.Color = pen;
                c->Pen.Style = estilo;
                c->Brush.Color = kBrush;
            }
            a.Rectangles(rectangulos);
            for (const auto& [x1, y1, x2, y2] : rectangulos)
                b.Rectangle(x1, y1, x2, y2);
            EXPECT_EQ(ToPicture(unoAUno, kShapeLegend), ToPicture(juntos, kShapeLegend));
        }
}

// Vertical lines drawn together set the pixels and leave the pen where the same lines drawn
// one after another do, past the picture's edges too.
TEST(CanvasShapes, VerticalLinesAreLinesInTurn)
{
    struct Caso {
        std::vector<int> xs;
        int y1, y2;
        PenStyle estilo;
    };
    const Caso casos[] = {
        {{0, 3, 6}, 0, 6, PenStyle::Solid}, {{-2, 1, 7, 9}, -3, 11, PenStyle::Solid}, {{2, 5}, 6, 1, PenStyle::Solid},
        {{1, 4}, 2, 2, PenStyle::Solid},    {{0, 2, 4}, 0, 8, PenStyle::Dot},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.y1) + " to " + std::to_string(c.y2));
        QImage juntas = BlankImage(8, 8), unaTrasOtra = BlankImage(8, 8);
        Canvas a(&juntas), b(&unaTrasOtra);
        for (Canvas* canvas : {&a, &b}) {
            canvas->Pen.Color = kPen;
            canvas->Pen.Style = c.estilo;
        }
        a.VerticalLines(c.xs, c.y1, c.y2);
        for (int x : c.xs) {
            b.MoveTo(x, c.y1);
            b.LineTo(x, c.y2);
        }
        EXPECT_EQ(ToPicture(juntas, kShapeLegend), ToPicture(unaTrasOtra, kShapeLegend));
        EXPECT_EQ(a.PenPos(), b.PenPos());
    }
}

TEST(CanvasShapes, LineToMovesThePenPosition)
{
    QImage image = BlankImage(8, 8);
    Canvas canvas(&image);
    EXPECT_EQ(QPoint(0, 0), canvas.PenPos());
    canvas.MoveTo(2, 3);
    EXPECT_EQ(QPoint(2, 3), canvas.PenPos());
    canvas.LineTo(6, 1);
    EXPECT_EQ(QPoint(6, 1), canvas.PenPos());
}

// A line that starts far outside the picture paints, inside it, exactly what the same line
// paints on a picture large enough to hold it whole: the clipping keeps the pixels and the
// phase of the dashes.
TEST(CanvasLines, ClippedToThePicturePaintTheSamePixels)
{
    struct Caso {
        PenStyle estilo;
        int ancho;
        QPoint desde, hasta;
    };
    const Caso casos[] = {
        {PenStyle::Solid, 1, {-2900, -1700}, {31, 17}}, {PenStyle::Dash, 1, {-2900, -1700}, {31, 17}},
        {PenStyle::DashDot, 1, {35, -1900}, {3, 29}},   {PenStyle::Dot, 1, {2950, 1900}, {5, 3}},
        {PenStyle::Solid, 1, {-2999, 12}, {2999, 12}},  {PenStyle::Dash, 1, {20, 1999}, {20, -1999}},
    };
    constexpr int kW = 40, kH = 30, kDx = 3000, kDy = 2000;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.desde.x()) + "," + std::to_string(c.desde.y()));
        QImage pequena = BlankImage(kW, kH), grande = BlankImage(2 * kDx + kW, 2 * kDy + kH);
        for (auto [imagen, dx, dy] : {std::tuple{&pequena, 0, 0}, std::tuple{&grande, kDx, kDy}}) {
            Canvas canvas(imagen);
            SetPen(canvas, c.estilo, c.ancho);
            canvas.Pen.Color = kPen;
            canvas.Brush.Color = kBrush;
            canvas.MoveTo(c.desde.x() + dx, c.desde.y() + dy);
            canvas.LineTo(c.hasta.x() + dx, c.hasta.y() + dy);
        }
        EXPECT_EQ(ToPicture(grande.copy(kDx, kDy, kW, kH), kShapeLegend), ToPicture(pequena, kShapeLegend));
    }
}

// A line's pixel at step i of its longer extent lies at the start plus d * i / steps along
// each axis, rounded to the nearest pixel with halves rounded down; the end is left out. Lines
// of every slope, from within and from outside the picture.
TEST(CanvasLines, EachStepIsTheRoundedPointOfTheExactLine)
{
    auto redondeo = [](long long num, long long den) {
        // ceil((2 num - den) / (2 den)), den > 0
        const long long a = 2 * num - den, b = 2 * den;
        return a >= 0 ? (a + b - 1) / b : -((-a) / b);
    };
    constexpr int kW = 24, kH = 20;
    const QPoint puntos[] = {{0, 0},  {23, 19}, {5, 17},  {19, 2},  {-7, 9},  {30, 11},
                             {12, -9}, {3, 26},  {11, 10}, {-40, -3}, {50, 31}, {17, 8}};
    for (const QPoint& a : puntos)
        for (const QPoint& b : puntos) {
            SCOPED_TRACE(std::to_string(a.x()) + "," + std::to_string(a.y()) + " - " + std::to_string(b.x()) + "," +
                         std::to_string(b.y()));
            QImage dibujada = BlankImage(kW, kH), esperada = BlankImage(kW, kH);
            Canvas canvas(&dibujada);
            canvas.Pen.Color = kPen;
            canvas.MoveTo(a.x(), a.y());
            canvas.LineTo(b.x(), b.y());
            const long long dx = b.x() - a.x(), dy = b.y() - a.y();
            const long long pasos = std::max(std::llabs(dx), std::llabs(dy));
            for (long long i = 0; i < pasos; ++i) {
                const long long x = a.x() + redondeo(dx * i, pasos), y = a.y() + redondeo(dy * i, pasos);
                if (x >= 0 && x < kW && y >= 0 && y < kH)
                    esperada.setPixelColor(int(x), int(y), ToQColor(kPen));
            }
            EXPECT_EQ(ToPicture(dibujada, kShapeLegend), ToPicture(esperada, kShapeLegend));
        }
}

// A line covers the same pixels whichever end it starts from, also where a step falls
// halfway between two pixels (each end is left out, so it is set by hand).
TEST(CanvasLines, CoverTheSamePixelsFromEitherEnd)
{
    const std::pair<QPoint, QPoint> lineas[] = {
        {{1, 1}, {5, 3}}, {{1, 5}, {5, 3}}, {{1, 1}, {3, 5}}, {{3, 0}, {0, 6}}, {{6, 1}, {0, 4}}, {{7, 2}, {1, 5}},
    };
    for (const auto& [a, b] : lineas) {
        SCOPED_TRACE(std::to_string(a.x()) + "," + std::to_string(a.y()) + " - " + std::to_string(b.x()) + "," +
                     std::to_string(b.y()));
        QImage ida = BlankImage(8, 8), vuelta = BlankImage(8, 8);
        for (auto [imagen, desde, hasta] : {std::tuple{&ida, a, b}, std::tuple{&vuelta, b, a}}) {
            Canvas canvas(imagen);
            canvas.Pen.Color = kPen;
            canvas.MoveTo(desde.x(), desde.y());
            canvas.LineTo(hasta.x(), hasta.y());
            canvas.SetPixel(hasta.x(), hasta.y(), kPen);
        }
        EXPECT_EQ(ToPicture(ida, kShapeLegend), ToPicture(vuelta, kShapeLegend));
    }
}

// Wide lines and filled polygons are drawn by the painter once and then set from the pixels
// kept: drawn again, in another colour and over other pixels, they look as the painter
// draws them (on a 24-bit picture, which the painter always draws on).
// A wide line of many points, zigzagging and crossing itself as a noisy curve does, goes in
// pieces: it sets the pixels the painter sets drawing it in one go with round joins, but for
// the odd pixel on the rim of a join where two pieces meet (their round caps stand for it).
TEST(CanvasLines, ALongWideLineSetsThePixelsOfOnePolylineButAtTheJoinsOfItsPieces)
{
    std::vector<QPoint> puntos;
    std::uint32_t azar = 12345;
    for (int i = 0; i < 500; ++i) {
        azar = azar * 1103515245u + 12345u;
        puntos.emplace_back(5 + i * 190 / 500, 5 + int(azar >> 16) % 90);
    }
    for (const int ancho : {2, 3, 6}) {
        SCOPED_TRACE(ancho);
        QImage dibujada = BlankImage(200, 100), esperada = BlankImage(200, 100);
        Canvas canvas(&dibujada);
        canvas.Pen.Color = kPen;
        canvas.Pen.Width = ancho;
        canvas.Polyline(puntos);
        QPainter painter(&esperada);
        painter.setPen(QPen(ToQColor(kPen), ancho, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPolygonF poligono;
        for (const QPoint& p : puntos)
            poligono << QPointF(p.x() + 0.5, p.y() + 0.5);
        painter.drawPolyline(poligono);
        painter.end();
        const QRgb fondo = BlankImage(1, 1).pixel(0, 0);
        int pintados = 0, distintos = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x) {
                pintados += dibujada.pixel(x, y) != fondo;
                if (dibujada.pixel(x, y) == esperada.pixel(x, y))
                    continue;
                ++distintos;
                // On the rim of a join where two pieces meet: a shared end, every 32 segments.
                bool junto = false;
                for (std::size_t k = 32; k + 1 < puntos.size(); k += 32)
                    junto = junto || (std::abs(puntos[k].x() - x) <= ancho && std::abs(puntos[k].y() - y) <= ancho);
                EXPECT_TRUE(junto) << "pixel " << x << "," << y;
            }
        EXPECT_LE(distintos, 2 * int(puntos.size() / 32));
        EXPECT_GT(pintados, 2000);
    }
}

TEST(CanvasShapes, KeptShapesSetThePaintersPixels)
{
    struct Caso {
        const char* nombre;
        std::function<void(Canvas&)> dibujar;
    };
    auto linea = [](int ancho, QPoint a, QPoint b) {
        return [=](Canvas& c) { SetPen(c, PenStyle::Solid, ancho); c.MoveTo(a.x(), a.y()); c.LineTo(b.x(), b.y()); };
    };
    const Caso casos[] = {
        {"width 2", linea(2, {3, 4}, {27, 19})},
        {"width 3 steep", linea(3, {20, 2}, {14, 27})},
        {"width 5 level", linea(5, {2, 15}, {29, 15})},
        {"width 4 past the edge", linea(4, {-6, 25}, {12, 33})},
        {"triangle", [](Canvas& c) { c.Polygon({{4, 3}, {26, 11}, {9, 24}}); }},
        {"the triangle and a corner", [](Canvas& c) { c.Polygon({{4, 3}, {26, 11}, {9, 24}, {0, 0}}); }},
        {"wide outline", [](Canvas& c) { SetPen(c, PenStyle::Solid, 3); c.Polygon({{6, 5}, {25, 8}, {14, 26}}); }},
    };
    // A background with the pen's colour in it.
    auto fondo = [](QImage::Format formato) {
        QImage imagen(32, 30, formato);
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                imagen.setPixelColor(x, y, ToQColor((x * 7 + y * 3) % 5 == 0 ? kPen : (x + y) % 2 ? kBack : kGreen));
        return imagen;
    };
    auto pintar = [](const Caso& c, QImage imagen, TColor color) {
        Canvas canvas(&imagen);
        canvas.Pen.Color = color;
        canvas.Brush.Color = color;
        c.dibujar(canvas);
        return imagen.convertToFormat(QImage::Format_RGB32);
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (TColor color : {kMagenta, kPen, kPen}) {
            const QImage esperada = pintar(c, fondo(QImage::Format_RGB888), color);
            EXPECT_NE(esperada, fondo(QImage::Format_RGB32));
            EXPECT_EQ(pintar(c, fondo(QImage::Format_RGB32), color), esperada);
        }
    }
}

// Ends at the limits of int: no overflow, and only the visible part is walked (a line of
// 2^32 pixels drawn pixel by pixel would take minutes).
TEST(CanvasLines, EndsAtTheLimitsOfIntDrawTheVisiblePart)
{
    constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
    for (int ancho : {1, 3}) {
        QImage image = BlankImage(40, 30);
        Canvas canvas(&image);
        SetPen(canvas, PenStyle::Solid, ancho);
        canvas.Pen.Color = kPen;
        canvas.MoveTo(kMin, 10);
        canvas.LineTo(kMax, 10);
        canvas.MoveTo(kMin, kMin);
        canvas.LineTo(kMax, kMax);
        canvas.MoveTo(20, kMax);
        canvas.LineTo(20, kMin);
        for (QPoint p : {QPoint(0, 10), QPoint(39, 10), QPoint(5, 5), QPoint(29, 29), QPoint(20, 0), QPoint(20, 29)})
            EXPECT_EQ(canvas.Pixel(p.x(), p.y()), kPen) << "width " << ancho << " at " << p.x() << "," << p.y();
    }
}

TEST(CanvasPixels, ReadBackWhatIsSetAndIgnoreOutside)
{
    QImage image = BlankImage(3, 3);
    Canvas canvas(&image);
    canvas.SetPixel(1, 2, MakeColor(1, 2, 3));
    EXPECT_EQ(QColor(1, 2, 3), image.pixelColor(1, 2));  // 0x00BBGGRR lands as red 1
    EXPECT_EQ(MakeColor(1, 2, 3), canvas.Pixel(1, 2));
    canvas.SetPixel(3, 0, kPen);
    canvas.SetPixel(0, -1, kPen);
    EXPECT_EQ(Picture({"...", "...", ".x."}),
              ToPicture(image, {{'.', kBack}, {'x', MakeColor(1, 2, 3)}}));
    EXPECT_EQ(-1, canvas.Pixel(3, 0));
    EXPECT_EQ(-1, canvas.Pixel(0, -1));
}

// A 2x2 bitmap: red, green on top; magenta (the transparent colour), blue below.
QImage Swatch()
{
    QImage bitmap(2, 2, QImage::Format_RGB32);
    bitmap.setPixelColor(0, 0, ToQColor(kPen));
    bitmap.setPixelColor(1, 0, ToQColor(kGreen));
    bitmap.setPixelColor(0, 1, ToQColor(kMagenta));
    bitmap.setPixelColor(1, 1, ToQColor(kBrush));
    return bitmap;
}

struct BitmapCase {
    const char* name;
    std::function<void(Canvas&, const QImage&)> draw;
    Picture expected;
};

const std::vector<BitmapCase> kBitmapCases{
    {"Transparent stretch leaves out the bottom-left colour",
     [](Canvas& c, const QImage& b) { c.StretchDraw(1, 1, 5, 5, b, true); },
     {"......", ".rrgg.", ".rrgg.", "...bb.", "...bb.", "......"}},
    {"Opaque stretch paints every pixel",
     [](Canvas& c, const QImage& b) { c.StretchDraw(1, 1, 5, 5, b, false); },
     {"......", ".rrgg.", ".rrgg.", ".mmbb.", ".mmbb.", "......"}},
    {"Stretch into a rectangle partly outside is clipped",
     [](Canvas& c, const QImage& b) { c.StretchDraw(-2, -2, 2, 2, b, false); },
     {"bb....", "bb....", "......", "......", "......", "......"}},
    {"Transparent stretch partly outside is clipped on each side",
     [](Canvas& c, const QImage& b) {
         c.StretchDraw(-2, -2, 2, 2, b, true);
         c.StretchDraw(4, 4, 8, 8, b, true);
     },
     {"bb....", "bb....", "......", "......", "....rr", "....rr"}},
    {"Transparent stretch drawn again at the same size lands where it is drawn",
     [](Canvas& c, const QImage& b) {
         c.StretchDraw(0, 0, 4, 4, b, true);
         c.StretchDraw(2, 2, 6, 6, b, true);
     },
     {"rrgg..", "rrgg..", "..rrgg", "..rrgg", "....bb", "....bb"}},
    {"Stretch shrinks by picking pixels",
     [](Canvas& c, const QImage& b) { c.StretchDraw(0, 0, 1, 1, b, false); },
     {"b.....", "......", "......", "......", "......", "......"}},
    {"Draw copies at natural size", [](Canvas& c, const QImage& b) { c.Draw(4, 0, b); },
     {"....rg", "....mb", "......", "......", "......", "......"}},
};

TEST(CanvasBitmaps, StretchAndDraw)
{
    const Legend legend{{'.', kBack}, {'r', kPen}, {'g', kGreen}, {'m', kMagenta}, {'b', kBrush}};
    for (const BitmapCase& bitmapCase : kBitmapCases) {
        SCOPED_TRACE(bitmapCase.name);
        QImage image = BlankImage(6, 6);
        Canvas canvas(&image);
        bitmapCase.draw(canvas, Swatch());
        EXPECT_EQ(bitmapCase.expected, ToPicture(image, legend));
    }
}

class CanvasText : public ::testing::Test {
protected:
    void SetUp() override
    {
        QFont::insertSubstitution("Garamond", "EB Garamond");
        canvas_.Font.Name = "Garamond";
        canvas_.Font.Color = kPen;
        canvas_.Brush.Color = kBrush;
    }
    QImage image_ = BlankImage(40, 30);
    Canvas canvas_{&image_};
};

TEST_F(CanvasText, GaramondAtEightPointsIsTallerThanASmallElement)
{
    const int height = canvas_.TextHeight("12");
    // 8 points are 11 pixels of em; the cell adds the font's internal leading on top.
    EXPECT_GT(height, 11);
    EXPECT_LT(height, 35);
}

// The desk's Garamond draws lining figures: "10" must not read "IO". A lining 0 stands as tall
// as a capital; an old-style 0 only as tall as an x. Texts still measure as EB Garamond's.
TEST_F(CanvasText, GaramondDigitsAreLiningFiguresMeasuredAsBefore)
{
    auto altoTinta = [](const std::string& texto) {
        QImage imagen = BlankImage(120, 90);
        Canvas c(&imagen);
        c.Font.Name = "Garamond";
        c.Font.Size = 40;
        c.Font.Color = kPen;
        c.Brush.Style = BrushStyle::Clear;
        c.TextOut(5, 5, texto);
        int arriba = imagen.height(), abajo = -1;
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                if (FromQColor(imagen.pixelColor(x, y)) != kBack) {
                    arriba = std::min(arriba, y);
                    abajo = std::max(abajo, y);
                }
        return abajo - arriba + 1;
    };
    const int capital = altoTinta("H");
    ASSERT_GT(capital, 20);
    for (const char* digito : {"0", "1", "5"})
        EXPECT_GE(altoTinta(digito), capital * 9 / 10) << digito;
    EXPECT_LT(altoTinta("x"), capital * 8 / 10) << "the x-height the old-style figures had";

    for (int puntos : {8, 40}) {
        QImage a = BlankImage(4, 4), b = BlankImage(4, 4);
        Canvas garamond(&a), original(&b);
        garamond.Font.Name = "Garamond";
        original.Font.Name = "EB Garamond";
        garamond.Font.Size = original.Font.Size = puntos;
        EXPECT_EQ(garamond.TextWidth("1234567890"), original.TextWidth("1234567890")) << puntos;
        EXPECT_EQ(garamond.TextHeight("10"), original.TextHeight("10")) << puntos;
    }
}

TEST_F(CanvasText, SizeIsInPointsAtNinetySixDpiWhateverTheImage)
{
    const int atScreen = canvas_.TextHeight("1");
    QImage fine = BlankImage(4, 4);
    fine.setDotsPerMeterX(11811);  // 300 dpi
    fine.setDotsPerMeterY(11811);
    Canvas fineCanvas(&fine);
    fineCanvas.Font = canvas_.Font;
    EXPECT_EQ(atScreen, fineCanvas.TextHeight("1"));
    EXPECT_EQ(canvas_.TextWidth("1234"), fineCanvas.TextWidth("1234"));

    fineCanvas.Font.Size = 16;
    EXPECT_GE(fineCanvas.TextHeight("1"), 2 * atScreen - 2);
}

TEST_F(CanvasText, WidthGrowsWithTheText)
{
    EXPECT_EQ(0, canvas_.TextWidth(""));
    EXPECT_GT(canvas_.TextWidth("1"), 0);
    EXPECT_GT(canvas_.TextWidth("18"), canvas_.TextWidth("1"));
}

// Colours found in the text cell at (x, y) and outside it.
struct TextCellColours {
    int brush = 0, font = 0, other = 0, paintedOutside = 0;
};

TEST_F(CanvasText, TextOutFillsItsCellWithASolidBrushOnly)
{
    for (BrushStyle style : {BrushStyle::Solid, BrushStyle::Clear}) {
        SCOPED_TRACE(style == BrushStyle::Solid ? "solid brush" : "clear brush");
        image_.fill(ToQColor(kBack));
        canvas_.Brush.Style = style;
        const int x = 3, y = 2;
        canvas_.TextOut(x, y, "H8");
        const QRect cell(x, y, canvas_.TextWidth("H8"), canvas_.TextHeight("H8"));
        const TColor cellBack = style == BrushStyle::Solid ? kBrush : kBack;
        TextCellColours seen;
        for (int py = 0; py < image_.height(); ++py)
            for (int px = 0; px < image_.width(); ++px) {
                const TColor c = canvas_.Pixel(px, py);
                if (!cell.contains(px, py))
                    seen.paintedOutside += c != kBack;
                else if (c == cellBack)
                    ++seen.brush;
                else if (c == kPen)
                    ++seen.font;
                else
                    ++seen.other;
            }
        EXPECT_EQ(cellBack, canvas_.Pixel(x, y));  // the cell's corner is above the glyphs
        EXPECT_GT(seen.font, 10);
        EXPECT_GT(seen.brush, seen.font);
        EXPECT_EQ(0, seen.other);  // no antialiasing: glyph pixels are the font colour
        EXPECT_EQ(0, seen.paintedOutside);
        EXPECT_EQ(QPoint(x + cell.width(), y), canvas_.PenPos());
    }
}

// Texts are drawn from the pixels kept for their font and text; the ink must be what the
// painter draws, also where it is cut by the picture's edge. A picture of another format is
// always drawn by the painter.
TEST_F(CanvasText, KeptTextInkIsThePaintersInk)
{
    struct Caso {
        const char* fuente;
        int puntos;
        bool negrita;
        const char* texto;
        QPoint en;
    };
    const Caso casos[] = {
        {"Garamond", 8, false, "0", {3, 2}},       {"Garamond", 8, false, "1234", {3, 2}},
        {"Garamond", 8, true, "-57", {30, 20}},    {"Garamond", 14, false, "809", {-4, -6}},
        {"MS Sans Serif", 8, false, "12", {0, 0}}, {"MS Sans Serif", 10, true, "Pipe 7", {5, 25}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.fuente) + " " + c.texto);
        QImage directa = BlankImage(40, 30);
        QImage pintada = BlankImage(40, 30).convertToFormat(QImage::Format_RGB888);
        for (QImage* imagen : {&directa, &pintada}) {
            Canvas lienzo(imagen);
            lienzo.Font = canvas_.Font;
            lienzo.Font.Name = c.fuente;
            lienzo.Font.Size = c.puntos;
            lienzo.Font.Bold = c.negrita;
            lienzo.Brush.Style = BrushStyle::Clear;
            // Twice: drawn once to keep its ink, then from what was kept.
            lienzo.TextOut(c.en.x(), c.en.y(), c.texto);
            lienzo.TextOut(c.en.x() + 1, c.en.y(), c.texto);
        }
        EXPECT_EQ(directa, pintada.convertToFormat(QImage::Format_RGB32));
    }
}

} // namespace

// A canvas that only measures: every shape, bitmap and text leaves the picture and the pen
// as they were, and texts measure as on a canvas that draws.
TEST_F(CanvasText, AMeasuringCanvasMeasuresAndDrawsNothing)
{
    const QImage before = image_;
    Canvas measuring = Canvas::Measuring(&image_);
    measuring.Font = canvas_.Font;
    measuring.Pen.Color = kPen;
    measuring.Brush.Color = kBrush;
    for (const ShapeCase& shape : kShapeCases) {
        SCOPED_TRACE(shape.name);
        shape.draw(measuring);
    }
    for (const BitmapCase& bitmapCase : kBitmapCases) {
        SCOPED_TRACE(bitmapCase.name);
        bitmapCase.draw(measuring, Swatch());
    }
    measuring.MoveTo(2, 3);
    measuring.TextOut(0, 0, "12");
    measuring.LineTo(9, 9);
    measuring.VerticalLines({1, 2, 3}, 0, 10);
    measuring.SetPixel(1, 1, kGreen);
    EXPECT_EQ(QPoint(2, 3), measuring.PenPos());
    EXPECT_EQ(before, image_);
    EXPECT_EQ(canvas_.TextHeight("12"), measuring.TextHeight("12"));
    EXPECT_EQ(canvas_.TextWidth("1234"), measuring.TextWidth("1234"));
}
