#pragma once
// Drawing on an image with the class library's canvas rules: a persistent pen, brush and
// font; rectangles leave out their right and bottom edges; lines leave out their end pixel;
// text is written over a cell filled with the brush colour. No antialiasing anywhere, so
// every pixel is predictable.
#include "platform/Color.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class QPainter;
class QPen;

namespace platform {

enum class PenStyle { Solid, Dash, Dot, DashDot, Clear };
enum class BrushStyle { Solid, Clear };

struct Pen {
    TColor Color = clBlack;
    int Width = 1;
    PenStyle Style = PenStyle::Solid;
};

struct Brush {
    TColor Color = clWhite;
    BrushStyle Style = BrushStyle::Solid;
};

struct Font {
    std::string Name = "MS Sans Serif";
    int Size = 8;  // points; converted at 96 dpi whatever the screen
    TColor Color = clBlack;
    bool Bold = false;
    bool Italic = false;
};

class Canvas {
public:
    // Draws on image, which the canvas does not own and which must outlive it.
    explicit Canvas(QImage* image);
    // Measures text as a canvas on image does and draws nothing: every drawing leaves the
    // pixels and the pen position as they are (MoveTo still moves the pen). For drawings that
    // are made again, whole, later.
    static Canvas Measuring(QImage* image);

    platform::Pen Pen;
    platform::Brush Brush;
    platform::Font Font;

    QPoint PenPos() const { return penPos_; }
    void MoveTo(int x, int y);
    // Leaves out the end pixel (width-1 pens); the pen position becomes (x, y).
    void LineTo(int x, int y);
    // A line from (x, y1) to (x, y2) for each x, as MoveTo and LineTo draw them in turn.
    void VerticalLines(const std::vector<int>& xs, int y1, int y2);

    // Pixels x1..x2-1 by y1..y2-1: outline with the pen, inside with the brush. A clear pen
    // leaves a fill one pixel smaller in each direction.
    void Rectangle(int x1, int y1, int x2, int y2);
    // Each {x1, y1, x2, y2} as Rectangle draws it, in turn.
    void Rectangles(std::span<const std::array<int, 4>> rectangles);
    // The brush only, over x1..x2-1 by y1..y2-1.
    void FillRect(int x1, int y1, int x2, int y2);
    // A 1-pixel frame in the brush colour around x1..x2-1 by y1..y2-1.
    void FrameRect(int x1, int y1, int x2, int y2);
    // Inside the same extent as Rectangle.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Closed outline with the pen, inside filled (alternate rule) with the brush.
    void Polygon(const std::vector<QPoint>& points);
    // Lines through the points; the last point is left out; the pen position is not used.
    void Polyline(const std::vector<QPoint>& points);

    // Top-left of the text cell at (x, y). With a solid brush the cell is first filled with
    // the brush colour. The pen position moves to the end of the text.
    void TextOut(int x, int y, const std::string& latin1);
    // Height of the text cell (the font's Windows ascent + descent, internal leading
    // included) and advance width of the text, in pixels.
    int TextHeight(const std::string& latin1) const;
    int TextWidth(const std::string& latin1) const;
    // Every pixel TextOut(x, y, latin1) may set, before cutting to the picture; none when that
    // cannot be known before drawing (texts the painter draws).
    std::optional<QRect> TextOutBounds(int x, int y, const std::string& latin1) const;

    // At natural size, every pixel copied.
    void Draw(int x, int y, const QImage& bitmap);
    // Into x1..x2-1 by y1..y2-1, nearest neighbour. When transparent, the pixels of the
    // bitmap's bottom-left colour are left out. An empty or inverted rectangle draws nothing.
    void StretchDraw(int x1, int y1, int x2, int y2, const QImage& bitmap, bool transparent);

    // -1 outside the image.
    TColor Pixel(int x, int y) const;
    void SetPixel(int x, int y, TColor color);

    QImage* Image() { return image_; }

    // Every canvas shares what it has worked out once: the pixels of wide lines and filled
    // shapes, the widths and ink of texts, and icons stretched to a size. Each table is bounded
    // by its bytes (shapes and texts 32 MB together); a table that is full is emptied and
    // fills again with what is drawn next.
    static constexpr std::size_t kMaxShapeBytes = std::size_t(24) << 20;
    static constexpr std::size_t kMaxTextBytes = std::size_t(8) << 20;
    static constexpr std::size_t kMaxIconBytes = std::size_t(8) << 20;
    struct CacheBytes {
        std::size_t shapes = 0, texts = 0, icons = 0;
    };
    // What each table holds now, in bytes of memory.
    static CacheBytes CachedBytes();
    static void ClearCaches();
    // Limits every later drawing to the pixels x1..x2-1 by y1..y2-1 (a clipping region: right
    // and bottom edges left out) until the clip is cleared.
    void SetClipRect(int x1, int y1, int x2, int y2);
    void ClearClip();
    bool HasClip() const { return clipped_; }
    // The pixels drawing may set: the picture, cut to the clip rectangle when one is set.
    QRect Drawable() const;
    // Whether drawing sets pixels (not a canvas that only measures).
    bool Draws() const { return draws_; }

private:

    void PutPixel(int x, int y, TColor color);
    void FillSpan(int x1, int y1, int x2, int y2, TColor color);
    // Whether pixels can be written straight into 32-bit scan lines.
    bool IsDirect() const;
    struct LineContext;
    LineContext MakeLineContext();
    void StyledLine(const LineContext& context, QPoint from, QPoint to);
    void WideLine(const std::vector<QPoint>& points, bool closed);
    void Stroke(QPainter& painter, const QPen& pen, const std::vector<QPoint>& points, bool closed) const;
    // The segments of one piece of a long open wide line.
    static constexpr qsizetype kStrokePiece = 32;
    enum class ShapeKind { Fill, Stroke, ClosedStroke };
    // Sets the pixels draw sets with the painter in color, remembered per shape once drawn.
    void PaintShape(ShapeKind kind, int width, const std::vector<QPoint>& points, TColor color,
                    const std::function<void(QPainter&)>& draw);
    void Outline(const std::vector<QPoint>& points, bool closed);
    int PenWidth() const;

    QImage* image_;
    QPoint penPos_{0, 0};
    bool draws_ = true;
    bool clipped_ = false;
    QRect clip_;
};

} // namespace platform
