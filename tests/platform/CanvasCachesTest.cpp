// The tables every canvas shares: numbers drawn from them look as the painter draws them, and
// each table stays within its bytes however much is drawn.
#include "platform/Canvas.h"

#include <QFont>
#include <functional>
#include <gtest/gtest.h>
#include <malloc.h>
#include <string>

using namespace platform;

namespace {

constexpr TColor kBack = MakeColor(200, 200, 200);

QImage Blank(int width, int height, QImage::Format format)
{
    QImage image(width, height, format);
    image.fill(ToQColor(kBack));
    return image;
}

// Numbers as the elements write them, in the fonts, colours and brushes they use: a picture of
// another format is always drawn by the painter, so both pictures must be the same pixel for
// pixel. Each number is drawn twice, the second time from what was kept, the third time after
// every table was emptied. The numbers come from their digits: none of them is kept as a text.
TEST(CanvasCaches, NumbersDrawnFromTheTablesAreThePaintersPixels)
{
    QFont::insertSubstitution("Garamond", "EB Garamond");
    struct Caso {
        const char* font;
        int size;
        bool bold;
        TColor color;
        BrushStyle brush;
    };
    const Caso casos[] = {
        {"Garamond", 8, false, clBlack, BrushStyle::Solid},
        {"Garamond", 8, true, MakeColor(255, 0, 0), BrushStyle::Clear},
        {"Garamond", 14, false, MakeColor(0, 0, 255), BrushStyle::Solid},
        {"MS Sans Serif", 8, false, MakeColor(0, 128, 0), BrushStyle::Clear},
    };
    constexpr int kNumbers = 2400, kColumns = 60, kCellWidth = 40, kCellHeight = 24;
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.font) + " " + std::to_string(c.size) + (c.bold ? " bold" : ""));
        const int w = kColumns * kCellWidth, h = (kNumbers / kColumns) * kCellHeight;
        QImage direct = Blank(w, h, QImage::Format_RGB32);
        QImage painted = Blank(w, h, QImage::Format_RGB888);
        for (int pass = 0; pass < 3; ++pass) {
            if (pass == 2)
                Canvas::ClearCaches();
            for (QImage* image : {&direct, &painted}) {
                Canvas canvas(image);
                canvas.Font.Name = c.font;
                canvas.Font.Size = c.size;
                canvas.Font.Bold = c.bold;
                canvas.Font.Color = c.color;
                canvas.Brush.Style = c.brush;
                canvas.Brush.Color = MakeColor(255, 255, 0);
                for (int i = 0; i < kNumbers; ++i)
                    canvas.TextOut((i % kColumns) * kCellWidth + pass, (i / kColumns) * kCellHeight + pass,
                                   std::to_string(i + 1));
                // Numbers cut by every edge of the picture.
                for (int k = 0; k < 12; ++k) {
                    canvas.TextOut(w - 2 - 3 * k, k * kCellHeight + pass, "9081726354");
                    canvas.TextOut(-30 + 3 * k, k * kCellHeight + 5, "9081726354");
                    canvas.TextOut(k * kCellWidth * 4, h - 2 - k, "4455667788");
                    canvas.TextOut(k * kCellWidth * 4 + 9, -9 + k, "4455667788");
                }
            }
        }
        ASSERT_EQ(direct, painted.convertToFormat(QImage::Format_RGB32));
        EXPECT_LT(Canvas::CachedBytes().texts, 1024u);  // an empty table, not 2,400 texts
    }
}

// Heap bytes in use, as the allocator counts them.
std::size_t HeapInUse() { return mallinfo2().uordblks; }

struct Tabla {
    const char* name;
    std::size_t limit;
    std::function<std::size_t()> bytes;
    // Draws the i-th thing to keep, different from every other.
    std::function<void(Canvas&, int)> draw;
    int count;  // enough to fill the table about twice
};

// Each table is filled past its bound: what it reports, and the heap the program really
// uses, stay within the bound, and the table was really filled up to it.
TEST(CanvasCaches, EachTableStaysWithinItsBytesWhenFilled)
{
    const QImage icon = Blank(16, 16, QImage::Format_RGB32);
    const Tabla tablas[] = {
        {"shapes (six-point polygons)", Canvas::kMaxShapeBytes, [] { return Canvas::CachedBytes().shapes; },
         [](Canvas& c, int i) {
             const int a = i % 120, b = (i / 120) % 120;
             c.Polygon({{10, 10}, {210, 10 + a}, {220, 120}, {200, 230}, {60 + b, 220}, {5, 110}});
         },
         16000},
        {"texts", Canvas::kMaxTextBytes, [] { return Canvas::CachedBytes().texts; },
         [](Canvas& c, int i) { c.TextOut(0, 0, "Numbered element " + std::to_string(i) + " of a large desk"); },
         40000},
        {"stretched icons", Canvas::kMaxIconBytes, [] { return Canvas::CachedBytes().icons; },
         [&icon](Canvas& c, int i) { c.StretchDraw(0, 0, 100, 60 + i, icon, true); }, 400},
    };
    QImage image = Blank(400, 600, QImage::Format_RGB32);
    Canvas canvas(&image);
    canvas.Pen.Style = PenStyle::Clear;
    for (const Tabla& t : tablas) {
        SCOPED_TRACE(t.name);
        Canvas::ClearCaches();
        const std::size_t before = HeapInUse();
        std::size_t most = 0, heap = 0;
        bool emptied = false;
        for (int i = 0; i < t.count; ++i) {
            const std::size_t previous = t.bytes();
            t.draw(canvas, i);
            const std::size_t now = t.bytes();
            emptied = emptied || now < previous;
            most = std::max(most, now);
            if (i % 16 == 0)
                heap = std::max(heap, HeapInUse() - std::min(HeapInUse(), before));
        }
        EXPECT_TRUE(emptied);
        EXPECT_LE(most, t.limit);
        EXPECT_GT(most, t.limit * 9 / 10);
        // The heap also holds what drawing needs for a moment: a little more is allowed.
        EXPECT_LE(heap, t.limit + t.limit / 8);
        const Canvas::CacheBytes all = Canvas::CachedBytes();
        EXPECT_LE(all.shapes + all.texts, std::size_t(32) << 20);
    }
    Canvas::ClearCaches();
}

} // namespace
