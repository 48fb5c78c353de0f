#include "platform/Canvas.h"

#include "platform/Pixeles.h"

#include <map>
#include <tuple>
#include <unordered_map>

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPolygonF>
#include <QRawFont>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <limits>
#include <utility>

namespace platform {

namespace {

// Runs of a width-1 styled pen, starting with a painted run; the gaps get the background.
const std::vector<int>& DashPattern(PenStyle style)
{
    static const std::vector<int> solid{1};
    static const std::vector<int> dash{18, 6};
    static const std::vector<int> dot{3, 3};
    static const std::vector<int> dashDot{9, 6, 3, 6};
    switch (style) {
    case PenStyle::Dash: return dash;
    case PenStyle::Dot: return dot;
    case PenStyle::DashDot: return dashDot;
    default: return solid;
    }
}

// num / den rounded to the nearest integer, halves toward minus infinity, so a line covers
// the same pixels whichever end it starts from. den > 0.
// Lines may run between any two int points, so the products are taken in 128 bits.
template <class Int>
long long RoundHalfDownIn(Int num, long long den)
{
    const Int a = 2 * num - den;
    const Int b = 2 * static_cast<Int>(den);
    return static_cast<long long>(a >= 0 ? (a + b - 1) / b : a / b);
}
long long RoundHalfDown(__int128 num, long long den) { return RoundHalfDownIn<__int128>(num, den); }

// Whether d * i for every step i of a line of that many steps, doubled, fits in 64 bits, so
// the stepping can leave out the slow 128-bit division.
bool FitsIn64(long long d, long long steps)
{
    constexpr long long limit = 1LL << 30;
    return std::llabs(d) < limit && steps < limit;
}

QRgb ToRgb(TColor color) { return qRgb(RedOf(color), GreenOf(color), BlueOf(color)); }

void PreparePainter(QPainter& painter)
{
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

// Shapes go through QPainter with their points at pixel centres, so an aliased fill or wide
// stroke lies symmetrically around the integer coordinates the caller gives.
QPolygonF AtPixelCentres(const std::vector<QPoint>& points)
{
    QPolygonF polygon;
    for (const QPoint& p : points)
        polygon << QPointF(p.x() + 0.5, p.y() + 0.5);
    return polygon;
}

Qt::PenStyle ToQtPenStyle(PenStyle style)
{
    switch (style) {
    case PenStyle::Dash: return Qt::DashLine;
    case PenStyle::Dot: return Qt::DotLine;
    case PenStyle::DashDot: return Qt::DashDotLine;
    case PenStyle::Clear: return Qt::NoPen;
    default: return Qt::SolidLine;
    }
}

// Points at 96 dpi as the library converts them, so text never depends on the screen.
int PixelSize(int points)
{
    return std::max(1, (std::abs(points) * 96 + 36) / 72);
}

// Made once per name, size, weight and slant: elements write their numbers in the same few
// fonts again and again, and making a font resolves its family each time.
QFont ToQFont(const Font& font)
{
    using Key = std::tuple<std::string, int, bool, bool>;
    static std::map<Key, QFont> cache;
    Key key(font.Name, font.Size, font.Bold, font.Italic);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    QFont result(QString::fromLatin1(font.Name.c_str()));
    result.setPixelSize(PixelSize(font.Size));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    result.setStyleStrategy(QFont::NoAntialias);
    if (cache.size() < 256)
        cache.emplace(std::move(key), result);
    return result;
}

struct LineMetrics {
    int ascent;
    int descent;
};

int BigEndian16(const QByteArray& table, int offset)
{
    return (static_cast<unsigned char>(table[offset]) << 8) | static_cast<unsigned char>(table[offset + 1]);
}

// The library's text cell is as tall as the font's Windows ascent plus descent (the OS/2
// table), which for many fonts is taller than the line Qt reports on this platform; the
// difference is the internal leading above the capitals.
LineMetrics MeasureFont(const QFont& font, const QPaintDevice* device)
{
    const QRawFont raw = QRawFont::fromFont(font);
    const QByteArray os2 = raw.fontTable("OS/2");
    const QByteArray head = raw.fontTable("head");
    const int winAscentAt = 74, winDescentAt = 76, unitsPerEmAt = 18;
    if (os2.size() < winDescentAt + 2 || head.size() < unitsPerEmAt + 2 || BigEndian16(head, unitsPerEmAt) == 0) {
        const QFontMetrics metrics(font, device);
        return {metrics.ascent(), metrics.descent()};
    }
    const double scale = double(font.pixelSize()) / BigEndian16(head, unitsPerEmAt);
    return {qRound(BigEndian16(os2, winAscentAt) * scale), qRound(BigEndian16(os2, winDescentAt) * scale)};
}

// Measuring reads the font's tables, so each font is measured once per resolution.
LineMetrics MetricsOf(const QFont& font, const QPaintDevice* device)
{
    // Our fonts differ only in family, size, weight and slant.
    using Key = std::tuple<QString, int, bool, bool, int>;
    static std::map<Key, LineMetrics> cache;
    const Key key(font.family(), font.pixelSize(), font.bold(), font.italic(), device ? device->logicalDpiY() : 0);
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    const LineMetrics metrics = MeasureFont(font, device);
    if (cache.size() < 256)
        cache.emplace(key, metrics);
    return metrics;
}

// The pixels a text sets when drawn aliased, relative to the pen point (the text's left end
// on its baseline), as a one-bit mask over their bounding box: eight pixels a byte, so a
// network's every number fits in the text table. Not usable when the drawing is not all or
// nothing for some pixel; the text is then drawn by the painter each time.
struct TextInk {
    bool usable = false;
    std::int16_t left = 0, top = 0, width = 0, height = 0;
    std::vector<std::uint8_t> bits;  // rows of (width + 7) / 8 bytes

    int RowBytes() const { return (width + 7) / 8; }
};

TextInk InkOf(const QFont& font, const QImage& target, const QString& text, qreal fraction = 0)
{
    TextInk result;
    const QFontMetrics metrics(font, &target);
    const int margin = std::max(font.pixelSize(), 1) * 2;
    QImage blank(metrics.horizontalAdvance(text) + 2 * margin, 2 * margin + metrics.height(),
                 QImage::Format_ARGB32_Premultiplied);
    blank.setDotsPerMeterX(target.dotsPerMeterX());
    blank.setDotsPerMeterY(target.dotsPerMeterY());
    blank.fill(Qt::transparent);
    const QPoint origin(margin, margin + metrics.ascent());
    {
        QPainter painter(&blank);
        PreparePainter(painter);
        painter.setFont(font);
        painter.setPen(QColor(Qt::black));
        painter.drawText(QPointF(origin) + QPointF(fraction, 0), text);
    }
    QRect box;
    for (int y = 0; y < blank.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(blank.constScanLine(y));
        for (int x = 0; x < blank.width(); ++x) {
            const int alpha = qAlpha(line[x]);
            if (alpha == 0)
                continue;
            // Partly covered pixels, or ink on the border that may have been cut off.
            const bool edge = x == 0 || y == 0 || x == blank.width() - 1 || y == blank.height() - 1;
            if (alpha != 255 || edge)
                return result;
            box |= QRect(x, y, 1, 1);
        }
    }
    const auto fits16 = [](int v) { return v >= std::numeric_limits<std::int16_t>::min() &&
                                           v <= std::numeric_limits<std::int16_t>::max(); };
    if (!fits16(box.width()) || !fits16(box.height()) || !fits16(box.left() - origin.x()) ||
        !fits16(box.top() - origin.y()))
        return result;
    result.usable = true;
    result.left = std::int16_t(box.left() - origin.x());
    result.top = std::int16_t(box.top() - origin.y());
    result.width = std::int16_t(box.width());
    result.height = std::int16_t(box.height());
    result.bits.assign(std::size_t(result.RowBytes()) * std::size_t(result.height), 0);
    for (int y = 0; y < result.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(blank.constScanLine(box.top() + y));
        for (int x = 0; x < result.width; ++x)
            if (qAlpha(line[box.left() + x]) != 0)
                result.bits[std::size_t(y * result.RowBytes() + x / 8)] |= std::uint8_t(1u << (x % 8));
    }
    return result;
}

// What the allocator takes for a block of n bytes: its header, rounded up to 16 bytes.
std::size_t HeapBytes(std::size_t n) { return n == 0 ? 0 : std::max<std::size_t>(32, (n + 8 + 15) / 16 * 16); }

// One node of a node-based hash table: its link, value and kept hash.
template <class Map>
std::size_t NodeBytes()
{
    return HeapBytes(sizeof(void*) + sizeof(typename Map::value_type) + sizeof(std::size_t));
}

// What the bucket array of a hash table takes now, and after the insertion that comes: a
// table that is full doubles it.
template <class Map>
std::size_t BucketBytes(const Map& map)
{
    return HeapBytes(map.bucket_count() * sizeof(void*));
}
template <class Map>
std::size_t BucketBytesAfterInsert(const Map& map)
{
    const bool grows = float(map.size() + 1) > map.max_load_factor() * float(map.bucket_count());
    return grows ? HeapBytes((2 * map.bucket_count() + 16) * sizeof(void*)) : BucketBytes(map);
}

} // namespace

Canvas::Canvas(QImage* image) : image_(image) {}

Canvas Canvas::Measuring(QImage* image)
{
    Canvas canvas(image);
    canvas.draws_ = false;
    return canvas;
}

void Canvas::MoveTo(int x, int y) { penPos_ = QPoint(x, y); }

void Canvas::SetClipRect(int x1, int y1, int x2, int y2)
{
    clipped_ = true;
    clip_ = QRect(QPoint(x1, y1), QPoint(x2 - 1, y2 - 1));
}

void Canvas::ClearClip() { clipped_ = false; }

QRect Canvas::Drawable() const { return clipped_ ? image_->rect().intersected(clip_) : image_->rect(); }

void Canvas::LineTo(int x, int y)
{
    if (!draws_)
        return;
    Outline({penPos_, QPoint(x, y)}, false);
    penPos_ = QPoint(x, y);
}

void Canvas::VerticalLines(const std::vector<int>& xs, int y1, int y2)
{
    if (!draws_)
        return;
    if (xs.empty())
        return;
    if (Pen.Style != PenStyle::Solid || PenWidth() != 1 || !IsDirect() || y2 < y1 || clipped_) {
        for (int x : xs) {
            MoveTo(x, y1);
            LineTo(x, y2);
        }
        return;
    }
    // Row by row, as the picture lies in memory: the same pixels as one line after another.
    const QRgb rgb = ToRgb(Pen.Color);
    const int w = image_->width();
    for (int y = std::max(y1, 0); y < std::min(y2, image_->height()); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(image_->scanLine(y));
        for (int x : xs)
            if (x >= 0 && x < w)
                row[x] = rgb;
    }
    penPos_ = QPoint(xs.back(), y2);
}

void Canvas::Rectangle(int x1, int y1, int x2, int y2)
{
    if (!draws_)
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    const bool hasPen = Pen.Style != PenStyle::Clear;
    if (Brush.Style == BrushStyle::Solid && Pen.Style == PenStyle::Solid && PenWidth() == 1 &&
        Pen.Color == Brush.Color) {
        // A frame of the filling's own colour: one block (the selection marks are thousands
        // of these).
        FillSpan(x1, y1, x2, y2, Brush.Color);
        return;
    }
    if (Brush.Style == BrushStyle::Solid) {
        const int shrink = hasPen ? 0 : 1;
        FillSpan(x1, y1, x2 - shrink, y2 - shrink, Brush.Color);
    }
    if (!hasPen || x2 <= x1 || y2 <= y1)
        return;
    if (Pen.Style == PenStyle::Solid && PenWidth() == 1 && x2 - 1 > x1 && y2 - 1 > y1) {
        // The four sides, each without its end pixel, make the whole frame.
        FillSpan(x1, y1, x2, y1 + 1, Pen.Color);
        FillSpan(x1, y2 - 1, x2, y2, Pen.Color);
        FillSpan(x1, y1 + 1, x1 + 1, y2 - 1, Pen.Color);
        FillSpan(x2 - 1, y1 + 1, x2, y2 - 1, Pen.Color);
        return;
    }
    Outline({{x1, y1}, {x2 - 1, y1}, {x2 - 1, y2 - 1}, {x1, y2 - 1}}, true);
}

void Canvas::Rectangles(std::span<const std::array<int, 4>> rectangles)
{
    if (!draws_)
        return;
    if (!(Brush.Style == BrushStyle::Solid && Pen.Style == PenStyle::Solid && PenWidth() == 1 &&
          Pen.Color == Brush.Color && IsDirect() && !clipped_)) {
        for (const auto& [x1, y1, x2, y2] : rectangles)
            Rectangle(x1, y1, x2, y2);
        return;
    }
    // Rectangles framed in their own filling's colour are blocks of it (the selection marks
    // are thousands of these): the picture is asked for its rows once for all of them.
    const int w = image_->width(), h = image_->height();
    const qsizetype stride = image_->bytesPerLine();
    uchar* bits = nullptr;
    const QRgb rgb = ToRgb(Brush.Color);
    const std::array<QRgb, 4> cuatro{rgb, rgb, rgb, rgb};
    for (auto [x1, y1, x2, y2] : rectangles) {
        if (x1 > x2)
            std::swap(x1, x2);
        if (y1 > y2)
            std::swap(y1, y2);
        x1 = std::max(x1, 0);
        y1 = std::max(y1, 0);
        x2 = std::min(x2, w);
        y2 = std::min(y2, h);
        if (x1 >= x2 || y1 >= y2)
            continue;
        if (!bits)
            bits = image_->bits();
        uchar* row = bits + stride * y1;
        const int n = x2 - x1;
        for (int y = y1; y < y2; ++y, row += stride) {
            QRgb* p = reinterpret_cast<QRgb*>(row) + x1;
            int i = 0;
            // Four pixels a store: a mark's row is one.
            for (; i + 4 <= n; i += 4)
                std::memcpy(p + i, cuatro.data(), sizeof cuatro);
            for (; i < n; ++i)
                p[i] = rgb;
        }
    }
}

void Canvas::FillRect(int x1, int y1, int x2, int y2)
{
    if (!draws_)
        return;
    if (Brush.Style == BrushStyle::Solid)
        FillSpan(x1, y1, x2, y2, Brush.Color);
}

void Canvas::FrameRect(int x1, int y1, int x2, int y2)
{
    if (!draws_)
        return;
    if (Brush.Style != BrushStyle::Solid || x2 <= x1 || y2 <= y1)
        return;
    FillSpan(x1, y1, x2, y1 + 1, Brush.Color);
    FillSpan(x1, y2 - 1, x2, y2, Brush.Color);
    FillSpan(x1, y1, x1 + 1, y2, Brush.Color);
    FillSpan(x2 - 1, y1, x2, y2, Brush.Color);
}

void Canvas::Ellipse(int x1, int y1, int x2, int y2)
{
    if (!draws_ || image_->isNull())
        return;
    if (x1 > x2)
        std::swap(x1, x2);
    if (y1 > y2)
        std::swap(y1, y2);
    QPainter painter(image_);
    PreparePainter(painter);
    if (clipped_)
        painter.setClipRect(clip_);
    if (Pen.Style == PenStyle::Clear)
        painter.setPen(Qt::NoPen);
    else
        painter.setPen(QPen(ToQColor(Pen.Color), PenWidth(),
                            PenWidth() > 1 ? Qt::SolidLine : ToQtPenStyle(Pen.Style)));
    if (Brush.Style == BrushStyle::Solid)
        painter.setBrush(ToQColor(Brush.Color));
    // An aliased QPainter outline of QRect(x, y, w, h) covers x..x+w, hence the minus one.
    painter.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void Canvas::Polygon(const std::vector<QPoint>& points)
{
    if (!draws_ || image_->isNull())
        return;
    if (points.empty())
        return;
    if (Brush.Style == BrushStyle::Solid) {
        const QColor color = ToQColor(Brush.Color);
        PaintShape(ShapeKind::Fill, 0, points, Brush.Color, [&](QPainter& painter) {
            painter.setPen(Qt::NoPen);
            painter.setBrush(color);
            painter.drawPolygon(AtPixelCentres(points), Qt::OddEvenFill);
        });
    }
    Outline(points, true);
}

void Canvas::Polyline(const std::vector<QPoint>& points)
{
    if (draws_)
        Outline(points, false);
}

namespace {

// What drawing one text in one font needs: its width and, once it has been drawn, its ink.
struct TextEntry {
    int width = 0;
    bool drawn = false;
    TextInk ink;
};

using TextTable = std::unordered_map<std::string, TextEntry>;

// A font's digits, when its numbers can be drawn from them. The painter lays a text's glyphs
// at advances in 64ths of a pixel and draws each glyph at the whole pixel its position falls
// in, the same pixels wherever in that pixel the position lies; so where digits are never
// moved apart or together as neighbours, a number's pixels are its digits' pixels, each
// digit at the sum of the advances before it. Whether the font does all this is worked out
// once: every digit at fractions of a pixel, every pair of digits' advance, and a long run of
// digits drawn whole. A network's thousands of numbers then cost nothing to keep and no lookup
// to find; a font that fails draws its numbers as any other text.
struct DigitTable {
    enum State : std::uint8_t { Unknown, Yes, No };
    State state = Unknown;
    std::array<TextInk, 10> inks;
    std::array<int, 10> advances{};  // in 64ths of a pixel
    // Each ink's set pixels, from the corner of its mask: a number's digits are written pixel
    // by pixel, with no mask to read.
    std::array<std::vector<std::pair<std::int16_t, std::int16_t>>, 10> pixels;
};

// A font at one picture resolution with its line and the texts already measured or drawn in
// it. Elements write their numbers in the same few fonts, so a text is found by its bytes
// without making a QString or a font each time; the colour is not part of the key, since the
// ink is kept as a mask.
struct FontEntry {
    QFont font;
    LineMetrics line;
    TextTable texts;
    DigitTable digits;
};

using FontKey = std::tuple<std::string, int, bool, bool, int, int>;

// Every font's texts, bounded together by their bytes: when a new text would not fit, every
// text is forgotten and the table fills again with the texts in use. A network's numbers
// (a few bytes of key and a small mask each) fit many times over.
struct TextCache {
    std::map<FontKey, FontEntry> fonts;
    std::size_t entryBytes = 0;  // the texts' nodes, keys and masks
    FontEntry* last = nullptr;
    FontKey lastKey;
    // The last text found, forgotten whenever a text leaves its table.
    TextEntry* lastText = nullptr;
    const FontEntry* lastTextFont = nullptr;
    std::string lastTextKey;

    std::size_t Bytes() const
    {
        std::size_t bytes = entryBytes;
        for (const auto& [key, font] : fonts)
            bytes += BucketBytes(font.texts);
        return bytes;
    }
    void Clear()
    {
        for (auto& [key, font] : fonts)
            TextTable().swap(font.texts);
        entryBytes = 0;
        lastText = nullptr;
    }
    // Every font forgotten, its digits with it.
    void ClearFonts()
    {
        Clear();
        fonts.clear();
        last = nullptr;
    }
};

TextCache& Texts()
{
    static TextCache cache;
    return cache;
}

std::size_t TextBytes(const std::string& key, const TextEntry& entry)
{
    return NodeBytes<TextTable>() + (key.capacity() > 15 ? HeapBytes(key.capacity() + 1) : 0) +
           HeapBytes(entry.ink.bits.capacity());
}

FontEntry& FontFor(const Font& font, const QImage& image)
{
    TextCache& cache = Texts();
    FontKey key(font.Name, font.Size, font.Bold, font.Italic, image.dotsPerMeterX(), image.dotsPerMeterY());
    if (cache.last && key == cache.lastKey)
        return *cache.last;
    auto it = cache.fonts.find(key);
    if (it == cache.fonts.end()) {
        // Fonts are few; a program that asks for very many starts the table again.
        if (cache.fonts.size() >= 256)
            cache.ClearFonts();
        FontEntry entry;
        entry.font = ToQFont(font);
        entry.line = MetricsOf(entry.font, &image);
        it = cache.fonts.emplace(key, std::move(entry)).first;
    }
    cache.last = &it->second;
    cache.lastKey = std::move(key);
    return *cache.last;
}

// Keeps a text's entry within the bound, forgetting every text first when it does not fit.
TextEntry& Keep(FontEntry& font, const std::string& latin1, TextEntry entry)
{
    TextCache& cache = Texts();
    const std::size_t bytes = TextBytes(latin1, entry);
    // A text too large to share the table is not kept.
    if (bytes > Canvas::kMaxTextBytes / 8) {
        static TextEntry spare;
        spare = std::move(entry);
        return spare;
    }
    auto fits = [&] {
        return cache.Bytes() - BucketBytes(font.texts) + BucketBytesAfterInsert(font.texts) + bytes <=
               Canvas::kMaxTextBytes;
    };
    if (!fits())
        cache.Clear();
    cache.entryBytes += bytes;
    return font.texts.emplace(latin1, std::move(entry)).first->second;
}

QString ToQString(const std::string& latin1) { return QString::fromLatin1(latin1.data(), qsizetype(latin1.size())); }

// The entry of a text, measured the first time. The last text found is remembered: an element
// asks for the place of its number and then writes it, one lookup after the other.
TextEntry& TextOf(FontEntry& font, const QImage& image, const std::string& latin1)
{
    TextCache& cache = Texts();
    if (cache.lastText && cache.lastTextFont == &font && cache.lastTextKey == latin1)
        return *cache.lastText;
    if (auto it = font.texts.find(latin1); it != font.texts.end()) {
        cache.lastText = &it->second;
        cache.lastTextFont = &font;
        cache.lastTextKey = latin1;
        return it->second;
    }
    TextEntry entry;
    entry.width = QFontMetrics(font.font, &image).horizontalAdvance(ToQString(latin1));
    return Keep(font, latin1, std::move(entry));
}

// The entry of a text with its ink, drawn the first time.
const TextEntry& DrawnTextOf(FontEntry& font, const QImage& image, const std::string& latin1)
{
    TextEntry& measured = TextOf(font, image, latin1);
    if (measured.drawn)
        return measured;
    TextEntry entry{measured.width, true, InkOf(font.font, image, ToQString(latin1))};
    // Measured, the entry was counted without its mask: it is counted again whole.
    if (auto it = font.texts.find(latin1); it != font.texts.end()) {
        TextCache& cache = Texts();
        cache.entryBytes -= std::min(cache.entryBytes, TextBytes(latin1, it->second));
        if (cache.lastText == &it->second)
            cache.lastText = nullptr;
        font.texts.erase(it);
    }
    return Keep(font, latin1, std::move(entry));
}

// Where each digit of latin1 is drawn, from the pen point, in 64ths of a pixel; the last is
// where the text ends.
template <class Each>
long long EachDigit(const DigitTable& table, const std::string& latin1, Each each)
{
    long long at = 0;
    for (char c : latin1) {
        const std::size_t d = std::size_t(c - '0');
        each(d, at);
        at += table.advances[d];
    }
    return at;
}

// A text's advance as the painter rounds it.
int WholePixels(long long sixtyFourths) { return int((sixtyFourths + 32) / 64); }

// Whether whole's pixels are those of parts, each moved right by its offset.
bool SameInk(const TextInk& whole, const std::vector<std::pair<const TextInk*, int>>& parts)
{
    if (!whole.usable)
        return false;
    std::vector<std::uint8_t> bits(whole.bits.size(), 0);
    for (const auto& [part, offset] : parts)
        for (int y = 0; y < part->height; ++y)
            for (int x = 0; x < part->width; ++x) {
                if (!(part->bits[std::size_t(y * part->RowBytes() + x / 8)] & (1u << (x % 8))))
                    continue;
                const int wx = offset + part->left + x - whole.left, wy = part->top + y - whole.top;
                if (wx < 0 || wy < 0 || wx >= whole.width || wy >= whole.height)
                    return false;
                bits[std::size_t(wy * whole.RowBytes() + wx / 8)] |= std::uint8_t(1u << (wx % 8));
            }
    return bits == whole.bits;
}

bool DigitsDrawAlone(FontEntry& font, const QImage& image)
{
    DigitTable& table = font.digits;
    const QFontMetrics metrics(font.font, &image);
    const QFontMetricsF exact(font.font, &image);
    const auto sixtyFourths = [](qreal v, int& out) {
        const qreal scaled = v * 64;
        if (!(scaled >= 0 && scaled < 1e6) || scaled != std::floor(scaled))
            return false;
        out = int(scaled);
        return true;
    };
    for (int d = 0; d < 10; ++d) {
        const QString digit(QChar(char16_t(u'0' + d)));
        if (!sixtyFourths(exact.horizontalAdvance(digit), table.advances[std::size_t(d)]))
            return false;
        TextInk& ink = table.inks[std::size_t(d)];
        ink = InkOf(font.font, image, digit);
        if (!ink.usable)
            return false;
        for (int k = 1; k < 8; ++k)
            if (!SameInk(InkOf(font.font, image, digit, k / 8.0), {{&ink, 0}}))
                return false;
        auto& pixels = table.pixels[std::size_t(d)];
        pixels.clear();
        for (int y = 0; y < ink.height; ++y)
            for (int x = 0; x < ink.width; ++x)
                if (ink.bits[std::size_t(y * ink.RowBytes() + x / 8)] & (1u << (x % 8)))
                    pixels.emplace_back(std::int16_t(x), std::int16_t(y));
    }
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b) {
            const QChar digits[] = {QChar(char16_t(u'0' + a)), QChar(char16_t(u'0' + b))};
            int pair = 0;
            if (!sixtyFourths(exact.horizontalAdvance(QString(digits, 2)), pair) ||
                pair != table.advances[std::size_t(a)] + table.advances[std::size_t(b)])
                return false;
        }
    const std::string run = "0123456789091827364554637281900011223344556677889";
    std::vector<std::pair<const TextInk*, int>> parts;
    const long long end =
        EachDigit(table, run, [&](std::size_t d, long long at) { parts.push_back({&table.inks[d], int(at / 64)}); });
    const QString qrun = QString::fromLatin1(run.data(), qsizetype(run.size()));
    return metrics.horizontalAdvance(qrun) == WholePixels(end) && SameInk(InkOf(font.font, image, qrun), parts);
}

// Whether latin1 is a number drawn from its digits in font.
bool FromDigits(FontEntry& font, const QImage& image, const std::string& latin1)
{
    if (latin1.empty() || latin1.size() > 64 ||
        !std::all_of(latin1.begin(), latin1.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    DigitTable& table = font.digits;
    if (table.state == DigitTable::Unknown)
        table.state = DigitsDrawAlone(font, image) ? DigitTable::Yes : DigitTable::No;
    return table.state == DigitTable::Yes;
}

int DigitsWidth(const FontEntry& font, const std::string& latin1)
{
    return WholePixels(EachDigit(font.digits, latin1, [](std::size_t, long long) {}));
}

// Sets the pixels of ink whose corner lies at (ox, oy) on image, within drawable.
void DrawInk(QImage& image, const QRect& drawable, const TextInk& ink, long long ox, long long oy, QRgb rgb)
{
    // The part of the mask that lies in the drawable part of the picture (the picture, or its
    // clip).
    const int fromY = int(std::max<long long>(0, drawable.top() - oy));
    const int toY = int(std::min<long long>(ink.height, drawable.bottom() + 1 - oy));
    const int fromX = int(std::max<long long>(0, drawable.left() - ox));
    const int toX = int(std::min<long long>(ink.width, drawable.right() + 1 - ox));
    const qsizetype stride = image.bytesPerLine();
    uchar* bits = image.bits();
    // Every pixel of the mask's rows chooses between the ink and what is there, without a
    // branch: which bits are set follows no pattern a branch could learn.
    for (int my = fromY; my < toY; ++my) {
        QRgb* row = reinterpret_cast<QRgb*>(bits + (oy + my) * stride) + ox;
        const std::uint8_t* mask = ink.bits.data() + std::size_t(my * ink.RowBytes());
        for (int mx = fromX; mx < toX; ++mx) {
            const bool set = (mask[mx / 8] >> (mx % 8)) & 1u;
            row[mx] = set ? rgb : row[mx];
        }
    }
}

} // namespace

void Canvas::TextOut(int x, int y, const std::string& latin1)
{
    if (!draws_ || image_->isNull())
        return;
    FontEntry& font = FontFor(Font, *image_);
    const LineMetrics line = font.line;
    const bool direct = IsDirect();
    const bool digits = FromDigits(font, *image_, latin1);
    // Only a picture whose pixels are written straight needs the text's ink; on others the
    // painter draws it.
    const TextEntry* text = digits   ? nullptr
                            : direct ? &DrawnTextOf(font, *image_, latin1)
                                     : &TextOf(font, *image_, latin1);
    const int width = digits ? DigitsWidth(font, latin1) : text->width;
    if (Brush.Style == BrushStyle::Solid)
        FillSpan(x, y, x + width, y + line.ascent + line.descent, Brush.Color);
    const QRgb rgb = ToRgb(Font.Color);
    if (digits && direct) {
        const QRect drawable = Drawable();
        const qsizetype stride = image_->bytesPerLine();
        uchar* bits = image_->bits();
        EachDigit(font.digits, latin1, [&](std::size_t d, long long at) {
            const TextInk& ink = font.digits.inks[d];
            const long long ox = x + at / 64 + ink.left, oy = static_cast<long long>(y) + line.ascent + ink.top;
            if (ox >= drawable.left() && oy >= drawable.top() && ox + ink.width <= drawable.right() + 1 &&
                oy + ink.height <= drawable.bottom() + 1) {
                uchar* corner = bits + oy * stride + ox * qsizetype(sizeof(QRgb));
                for (const auto& [px, py] : font.digits.pixels[d])
                    reinterpret_cast<QRgb*>(corner + py * stride)[px] = rgb;
            } else {
                DrawInk(*image_, drawable, ink, ox, oy, rgb);
            }
        });
    } else if (direct && text->ink.usable) {
        const TextInk& ink = text->ink;
        DrawInk(*image_, Drawable(), ink, static_cast<long long>(x) + ink.left,
                static_cast<long long>(y) + line.ascent + ink.top, rgb);
    } else {
        QPainter painter(image_);
        PreparePainter(painter);
        if (clipped_)
            painter.setClipRect(clip_);
        painter.setFont(font.font);
        painter.setPen(ToQColor(Font.Color));
        painter.drawText(QPoint(x, y + line.ascent), ToQString(latin1));
    }
    penPos_ = QPoint(x + width, y);
}

// The line height is the font's, whatever the text.
int Canvas::TextHeight(const std::string&) const
{
    const LineMetrics line = FontFor(Font, *image_).line;
    return line.ascent + line.descent;
}

int Canvas::TextWidth(const std::string& latin1) const
{
    FontEntry& font = FontFor(Font, *image_);
    if (FromDigits(font, *image_, latin1))
        return DigitsWidth(font, latin1);
    return TextOf(font, *image_, latin1).width;
}

std::optional<QRect> Canvas::TextOutBounds(int x, int y, const std::string& latin1) const
{
    FontEntry& font = FontFor(Font, *image_);
    if (IsDirect() && FromDigits(font, *image_, latin1)) {
        const LineMetrics line = font.line;
        QRect bounds;
        if (Brush.Style == BrushStyle::Solid)
            bounds = QRect(x, y, DigitsWidth(font, latin1), line.ascent + line.descent);
        EachDigit(font.digits, latin1, [&](std::size_t d, long long at) {
            const TextInk& ink = font.digits.inks[d];
            bounds |= QRect(x + int(at / 64) + ink.left, y + line.ascent + ink.top, ink.width, ink.height);
        });
        return bounds;
    }
    const TextEntry& text = DrawnTextOf(font, *image_, latin1);
    if (!text.ink.usable || !IsDirect())
        return std::nullopt;
    const LineMetrics line = font.line;
    QRect bounds;
    if (Brush.Style == BrushStyle::Solid)
        bounds = QRect(x, y, text.width, line.ascent + line.descent);
    const TextInk& ink = text.ink;
    return bounds | QRect(x + ink.left, y + line.ascent + ink.top, ink.width, ink.height);
}

void Canvas::Draw(int x, int y, const QImage& bitmap)
{
    StretchDraw(x, y, x + bitmap.width(), y + bitmap.height(), bitmap, false);
}

namespace {

// The stretched icons, bounded by their bytes: when a new one would not fit, every one is
// forgotten and the table fills again with the icons in use.
struct IconCache {
    using Key = std::tuple<qint64, int, int>;
    using Table = std::map<Key, std::vector<QRgb>>;
    Table icons;
    std::size_t bytes = 0;

    void Clear()
    {
        icons.clear();
        bytes = 0;
    }
};

IconCache& Icons()
{
    static IconCache cache;
    return cache;
}

// A transparent bitmap stretched to a size: each destination pixel as it is written, 0 where
// the transparent colour leaves the picture as it was. Worked out once per bitmap and size,
// since the elements draw the same icons at the same sizes again and again.
const std::vector<QRgb>* StretchedIcon(const QImage& bitmap, int dw, int dh)
{
    IconCache& cache = Icons();
    const IconCache::Key key(bitmap.cacheKey(), dw, dh);
    if (auto it = cache.icons.find(key); it != cache.icons.end())
        return &it->second;
    // Bytes of the node (its links and value) and of the pixels.
    const std::size_t bytes =
        HeapBytes(4 * sizeof(void*) + sizeof(IconCache::Table::value_type)) + HeapBytes(std::size_t(dw) * std::size_t(dh) * sizeof(QRgb));
    if (bytes > Canvas::kMaxIconBytes / 8)
        return nullptr;
    if (cache.bytes + bytes > Canvas::kMaxIconBytes)
        cache.Clear();
    const QImage source = bitmap.format() == QImage::Format_RGB32 || bitmap.format() == QImage::Format_ARGB32
                              ? bitmap
                              : bitmap.convertToFormat(QImage::Format_ARGB32);
    const long long sw = source.width(), sh = source.height();
    const QRgb transparentKey = source.pixel(0, int(sh - 1)) & RGB_MASK;
    std::vector<QRgb> pixels(std::size_t(dw) * std::size_t(dh));
    for (long long dy = 0; dy < dh; ++dy) {
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(int((2 * dy + 1) * sh / (2 * dh))));
        for (long long dx = 0; dx < dw; ++dx) {
            const QRgb rgb = from[(2 * dx + 1) * sw / (2 * dw)] & RGB_MASK;
            pixels[std::size_t(dy * dw + dx)] = rgb == transparentKey ? 0 : 0xff000000u | rgb;
        }
    }
    cache.bytes += bytes;
    return &cache.icons.emplace(key, std::move(pixels)).first->second;
}

} // namespace

void Canvas::StretchDraw(int x1, int y1, int x2, int y2, const QImage& bitmap, bool transparent)
{
    if (!draws_)
        return;
    const long long dw = x2 - x1, dh = y2 - y1;
    const long long sw = bitmap.width(), sh = bitmap.height();
    if (bitmap.isNull() || dw <= 0 || dh <= 0)
        return;
    if (transparent && IsDirect())
        if (const std::vector<QRgb>* icon = StretchedIcon(bitmap, int(dw), int(dh))) {
            const QRect drawable = Drawable();
            const int top = std::max(y1, drawable.top()), bottom = std::min(y2, drawable.bottom() + 1);
            const int left = std::max(x1, drawable.left()), right = std::min(x2, drawable.right() + 1);
            for (int y = top; y < bottom; ++y) {
                const QRgb* from = icon->data() + std::size_t(y - y1) * std::size_t(dw);
                auto* to = reinterpret_cast<QRgb*>(image_->scanLine(y));
                for (int x = left; x < right; ++x)
                    if (const QRgb rgb = from[x - x1])
                        to[x] = rgb;
            }
            return;
        }
    // A picture of 32-bit pixels is read as it is; others are converted first.
    QImage converted;
    if (bitmap.format() != QImage::Format_RGB32 && bitmap.format() != QImage::Format_ARGB32)
        converted = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QImage& source = converted.isNull() ? bitmap : converted;
    // The transparent colour is only read when there is one.
    const QRgb key = transparent ? source.pixel(0, int(sh - 1)) & RGB_MASK : 0;
    if (IsDirect()) {
        // Only the destination pixels that may be drawn are walked; the source column under the
        // centre of each destination column is worked out once for all rows, and at natural
        // size it is the same column.
        const QRect drawable = Drawable();
        const long long left = std::max<long long>(x1, drawable.left()), right = std::min<long long>(x2, drawable.right() + 1LL);
        const long long top = std::max<long long>(y1, drawable.top()), bottom = std::min<long long>(y2, drawable.bottom() + 1LL);
        if (left >= right || top >= bottom)
            return;
        const bool natural = sw == dw;
        std::vector<int> columnas;
        if (!natural) {
            columnas.resize(static_cast<std::size_t>(right - left));
            for (long long x = left; x < right; ++x)
                columnas[std::size_t(x - left)] = int((2 * (x - x1) + 1) * sw / (2 * dw));
        }
        uchar* bits = image_->bits();
        const qsizetype stride = image_->bytesPerLine();
        const uchar* sourceBits = source.constBits();
        const qsizetype sourceStride = source.bytesPerLine();
        const int n = int(right - left);
        for (long long y = top; y < bottom; ++y) {
            const long long dy = y - y1;
            const int sy = int((2 * dy + 1) * sh / (2 * dh));  // the source pixel under the centre
            const auto* from = reinterpret_cast<const QRgb*>(sourceBits + sy * sourceStride);
            QRgb* to = reinterpret_cast<QRgb*>(bits + y * stride) + left;
            if (natural) {
                const QRgb* de = from + (left - x1);
                if (transparent) {
                    for (int i = 0; i < n; ++i)
                        if ((de[i] & RGB_MASK) != key)
                            to[i] = 0xff000000u | de[i];
                } else {
                    CopyOpaquePixels(to, de, n);
                }
            } else {
                for (int i = 0; i < n; ++i) {
                    const QRgb rgb = from[columnas[std::size_t(i)]] & RGB_MASK;
                    if (!transparent || rgb != key)
                        to[i] = 0xff000000u | rgb;
                }
            }
        }
        return;
    }
    // Only the destination columns on the picture are drawn; the source column under the centre
    // of each is worked out once for all rows.
    const long long desde = std::max<long long>(0, -static_cast<long long>(x1));
    const long long hasta = std::min<long long>(dw, static_cast<long long>(image_->width()) - x1);
    if (desde >= hasta)
        return;
    std::vector<int> columnas(static_cast<std::size_t>(hasta - desde));
    for (long long dx = desde; dx < hasta; ++dx)
        columnas[std::size_t(dx - desde)] = int((2 * dx + 1) * sw / (2 * dw));
    for (long long dy = 0; dy < dh; ++dy) {
        const long long y = y1 + dy;
        if (y < 0 || y >= image_->height())
            continue;
        const int sy = int((2 * dy + 1) * sh / (2 * dh));  // the source pixel under the centre
        const auto* from = reinterpret_cast<const QRgb*>(source.constScanLine(sy));
        for (long long dx = desde; dx < hasta; ++dx) {
            const QRgb rgb = from[columnas[std::size_t(dx - desde)]] & RGB_MASK;
            if (transparent && rgb == key)
                continue;
            PutPixel(int(x1 + dx), int(y), MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb)));
        }
    }
}

TColor Canvas::Pixel(int x, int y) const
{
    if (!image_->valid(x, y))
        return -1;
    const QRgb rgb = image_->pixel(x, y);
    return MakeColor(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

void Canvas::SetPixel(int x, int y, TColor color)
{
    if (draws_)
        PutPixel(x, y, color);
}

void Canvas::PutPixel(int x, int y, TColor color)
{
    if (!image_->valid(x, y) || (clipped_ && !clip_.contains(x, y)))
        return;
    switch (image_->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
        reinterpret_cast<QRgb*>(image_->scanLine(y))[x] = ToRgb(color);
        break;
    default:
        image_->setPixelColor(x, y, ToQColor(color));
    }
}

void Canvas::FillSpan(int x1, int y1, int x2, int y2, TColor color)
{
    const QRect drawable = Drawable();
    x1 = std::max(x1, drawable.left());
    y1 = std::max(y1, drawable.top());
    x2 = std::min(x2, drawable.right() + 1);
    y2 = std::min(y2, drawable.bottom() + 1);
    if (x1 >= x2 || y1 >= y2)
        return;
    if (!IsDirect()) {
        for (int y = y1; y < y2; ++y)
            for (int x = x1; x < x2; ++x)
                PutPixel(x, y, color);
        return;
    }
    // The picture is made writable once, not at every row: selection marks and frames are
    // many small spans.
    const QRgb rgb = ToRgb(color);
    const qsizetype stride = image_->bytesPerLine();
    uchar* row = image_->bits() + stride * y1;
    for (int y = y1; y < y2; ++y, row += stride)
        FillPixels(reinterpret_cast<QRgb*>(row) + x1, x2 - x1, rgb);
}

bool Canvas::IsDirect() const
{
    const QImage::Format f = image_->format();
    return f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
}

int Canvas::PenWidth() const { return std::max(1, Pen.Width); }

namespace {

// The steps i in [0, steps) at which a coordinate from + RoundHalfDown(d * i, steps), which
// moves one way only, lies in [0, limit): an interval, found by halving.
std::pair<long long, long long> StepsInside(long long from, long long d, long long steps, long long limit)
{
    auto at = [&](long long i) { return from + RoundHalfDown(static_cast<__int128>(d) * i, steps); };
    // The first step at which pred holds, pred being false then true along the steps.
    auto first = [&](auto pred) {
        long long lo = 0, hi = steps;
        while (lo < hi) {
            const long long mid = lo + (hi - lo) / 2;
            if (pred(at(mid)))
                hi = mid;
            else
                lo = mid + 1;
        }
        return lo;
    };
    if (d >= 0)
        return {first([](long long v) { return v >= 0; }), first([&](long long v) { return v >= limit; })};
    return {first([&](long long v) { return v < limit; }), first([](long long v) { return v < 0; })};
}

// Cuts the segment a-b to the rectangle (Liang-Barsky); false when nothing of it is inside.
bool ClipToRect(QPointF& a, QPointF& b, const QRectF& r)
{
    const long double x0 = a.x(), y0 = a.y(), dx = static_cast<long double>(b.x()) - x0,
                      dy = static_cast<long double>(b.y()) - y0;
    long double t0 = 0, t1 = 1;
    const long double p[4] = {-dx, dx, -dy, dy};
    const long double q[4] = {x0 - r.left(), r.right() - x0, y0 - r.top(), r.bottom() - y0};
    for (int k = 0; k < 4; ++k) {
        if (p[k] == 0) {
            if (q[k] < 0)
                return false;
            continue;
        }
        const long double t = q[k] / p[k];
        if (p[k] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 > t1)
            return false;
    }
    b = QPointF(double(x0 + t1 * dx), double(y0 + t1 * dy));
    a = QPointF(double(x0 + t0 * dx), double(y0 + t0 * dy));
    return true;
}

} // namespace

// What every width-1 line of one outline needs from the canvas, worked out once for all of
// them: a polyline of thousands of points is thousands of lines.
struct Canvas::LineContext {
    const std::vector<int>* pattern;
    int patternTotal;
    bool solid;
    bool direct;
    uchar* bits;
    qsizetype bpl;
    QRect drawable;
    QRgb pen, brush;
    bool brushSolid;
};

Canvas::LineContext Canvas::MakeLineContext()
{
    LineContext c;
    c.pattern = &DashPattern(Pen.Style);
    c.patternTotal = 0;
    for (int run : *c.pattern)
        c.patternTotal += run;
    c.solid = c.pattern->size() == 1;
    c.direct = IsDirect();
    // Long lines (the grid) write straight into the scan lines, found once per line.
    c.bits = c.direct ? image_->bits() : nullptr;
    c.bpl = image_->bytesPerLine();
    c.drawable = Drawable();
    c.pen = ToRgb(Pen.Color);
    c.brush = ToRgb(Brush.Color);
    c.brushSolid = Brush.Style == BrushStyle::Solid;
    return c;
}

namespace {

// One coordinate along a line of `steps` steps that moves it by d: at step i it lies at
// RoundHalfDown(d × i, steps) from its start, kept as a quotient and a remainder that each step
// moves without dividing. With D = 2 × steps: the offset is ceil((2 d i − steps) / D), and the
// remainder r = offset × D − (2 d i − steps) stays in [0, D).
struct LineStepper {
    long long offset, r, D, twoD;

    LineStepper(long long d, long long steps, long long i)
    {
        D = 2 * steps;
        twoD = 2 * d;
        offset = FitsIn64(d, steps) ? RoundHalfDownIn<long long>(d * i, steps)
                                    : RoundHalfDown(static_cast<__int128>(d) * i, steps);
        r = static_cast<long long>(static_cast<__int128>(offset) * D -
                                   (2 * static_cast<__int128>(d) * i - steps));
    }
    void Next()
    {
        r -= twoD;
        if (r < 0) {
            r += D;
            ++offset;
        } else if (r >= D) {
            r -= D;
            --offset;
        }
    }
};

} // namespace

// A width-1 line by Bresenham without its end pixel. Styled pens fill their gaps with the
// brush colour when the brush is solid, as the library's opaque background mode does. Only the
// steps that fall inside the picture are walked, so a line costs what its visible part costs.
void Canvas::StyledLine(const LineContext& c, QPoint from, QPoint to)
{
    const long long dx = static_cast<long long>(to.x()) - from.x(), dy = static_cast<long long>(to.y()) - from.y();
    const long long steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0)
        return;
    const QRect& drawable = c.drawable;
    // Every pixel of a line lies between its ends: a line wholly to one side of the drawable
    // part sets none.
    if ((from.x() < drawable.left() && to.x() < drawable.left()) ||
        (from.x() > drawable.right() && to.x() > drawable.right()) ||
        (from.y() < drawable.top() && to.y() < drawable.top()) ||
        (from.y() > drawable.bottom() && to.y() > drawable.bottom()))
        return;
    // A line with both ends in the drawable part stays in it all along.
    const bool inside = drawable.contains(from) && drawable.contains(to);
    const auto [x0, x1] = inside ? std::pair<long long, long long>(0, steps)
                                 : StepsInside(static_cast<long long>(from.x()) - drawable.left(), dx, steps, drawable.width());
    const auto [y0, y1] = inside ? std::pair<long long, long long>(0, steps)
                                 : StepsInside(static_cast<long long>(from.y()) - drawable.top(), dy, steps, drawable.height());
    const long long begin = std::max(x0, y0), end = std::min(x1, y1);
    if (begin >= end)
        return;
    uchar* const bits = c.bits;
    const qsizetype bpl = c.bpl;
    if (c.direct && c.solid && (dx == 0 || dy == 0)) {
        // Solid horizontal or vertical line: the same pixels, without the stepping.
        const int sx = dx > 0 ? 1 : (dx < 0 ? -1 : 0), sy = dy > 0 ? 1 : (dy < 0 ? -1 : 0);
        QRgb* p = reinterpret_cast<QRgb*>(bits + (from.y() + sy * begin) * bpl) + (from.x() + sx * begin);
        const qsizetype stride = sx + sy * qsizetype(bpl / qsizetype(sizeof(QRgb)));
        for (long long i = begin; i < end; ++i, p += stride)
            *p = c.pen;
        return;
    }
    LineStepper sx(dx, steps, begin), sy(dy, steps, begin);
    // Where the pattern stands at the first step walked.
    int position = c.solid ? 0 : int(begin % c.patternTotal);
    std::size_t run = 0;
    int left = c.solid ? 0 : (*c.pattern)[0];
    if (!c.solid) {
        int p = position;
        while (p >= (*c.pattern)[run]) {
            p -= (*c.pattern)[run];
            ++run;
        }
        left = (*c.pattern)[run] - p;
    }
    for (long long i = begin; i < end; ++i, sx.Next(), sy.Next()) {
        const int x = int(from.x() + sx.offset), y = int(from.y() + sy.offset);
        bool paints = true;
        if (!c.solid) {
            paints = run % 2 == 0;
            if (--left == 0) {
                run = run + 1 == c.pattern->size() ? 0 : run + 1;
                left = (*c.pattern)[run];
            }
        }
        if (!paints && !c.brushSolid)
            continue;
        if (!c.direct)
            PutPixel(x, y, paints ? Pen.Color : Brush.Color);
        else
            reinterpret_cast<QRgb*>(bits + y * bpl)[x] = paints ? c.pen : c.brush;
    }
}

namespace {

// The pixels an aliased shape drawn by QPainter sets, as runs of pixels x1..x2-1 on row y,
// relative to the corner of the shape's reach. A shape is drawn where it lies relative to
// that corner, so the same shape sets the same pixels wherever it is: the network's pipes,
// drawn again at every redraw and the same in every part of the network, fill their runs
// instead of going through the painter, and the table stays small however large the network.
struct Run {
    int y, x1, x2;
};
struct ShapeKey {
    static constexpr std::size_t kMaxPoints = 6;
    std::array<int, 3 + 2 * kMaxPoints> values{};
    bool operator==(const ShapeKey&) const = default;
};
// Shapes that reach over a larger area are drawn each time.
constexpr long long kMaxShapeArea = 1 << 16;

struct ShapeKeyHash {
    std::size_t operator()(const ShapeKey& key) const
    {
        std::size_t h = 14695981039346656037ull;
        for (int v : key.values)
            h = (h ^ static_cast<std::uint32_t>(v)) * 1099511628211ull;
        return h;
    }
};

using ShapeTable = std::unordered_map<ShapeKey, std::vector<Run>, ShapeKeyHash>;

// The kept shapes, bounded by their bytes: when a new shape would not fit, every shape is
// forgotten and the table fills again with the shapes in use.
struct ShapeCache {
    ShapeTable shapes;
    std::size_t entryBytes = 0;  // the nodes and their runs

    std::size_t Bytes() const { return entryBytes + BucketBytes(shapes); }
    void Clear()
    {
        ShapeTable().swap(shapes);
        entryBytes = 0;
    }
    void Keep(ShapeKey key, std::vector<Run> runs)
    {
        runs.shrink_to_fit();
        const std::size_t bytes = NodeBytes<ShapeTable>() + HeapBytes(runs.capacity() * sizeof(Run));
        if (bytes > Canvas::kMaxShapeBytes / 8)
            return;
        if (entryBytes + BucketBytesAfterInsert(shapes) + bytes > Canvas::kMaxShapeBytes)
            Clear();
        entryBytes += bytes;
        shapes.emplace(std::move(key), std::move(runs));
    }
};

ShapeCache& KeptShapes()
{
    static ShapeCache cache;
    return cache;
}

} // namespace

void Canvas::PaintShape(ShapeKind kind, int width, const std::vector<QPoint>& points, TColor color,
                        const std::function<void(QPainter&)>& draw)
{
    auto paint = [&] {
        QPainter painter(image_);
        PreparePainter(painter);
        if (clipped_)
            painter.setClipRect(clip_);
        draw(painter);
    };
    // Where the shape may set pixels: around its points by more than half the pen width.
    const long long margin = width + 2;
    long long left = std::numeric_limits<int>::max(), top = std::numeric_limits<int>::max();
    long long right = std::numeric_limits<int>::min(), bottom = std::numeric_limits<int>::min();
    for (const QPoint& p : points) {
        left = std::min<long long>(left, p.x());
        top = std::min<long long>(top, p.y());
        right = std::max<long long>(right, p.x());
        bottom = std::max<long long>(bottom, p.y());
    }
    const long long reachLeft = left - margin, reachTop = top - margin;
    const long long reachWidth = right - left + 2 * margin + 1, reachHeight = bottom - top + 2 * margin + 1;
    // Kept only when the whole reach lies on the picture: a shape cut by the border is drawn
    // by the painter each time.
    // (The area is taken once the reach is known to lie on the picture, so it cannot overflow.)
    if (points.empty() || !IsDirect() || image_->devicePixelRatio() != 1.0 ||
        points.size() > ShapeKey::kMaxPoints || reachLeft < 0 || reachTop < 0 ||
        reachLeft + reachWidth > image_->width() || reachTop + reachHeight > image_->height() ||
        reachWidth * reachHeight > kMaxShapeArea ||
        (clipped_ && !clip_.contains(QRect(int(reachLeft), int(reachTop), int(reachWidth), int(reachHeight))))) {
        paint();
        return;
    }
    // The shape's kind, its pen width and the number of points, then the points relative to
    // the reach's corner.
    ShapeKey key;
    key.values[0] = static_cast<int>(kind);
    key.values[1] = width;
    key.values[2] = static_cast<int>(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        key.values[3 + 2 * i] = static_cast<int>(points[i].x() - reachLeft);
        key.values[4 + 2 * i] = static_cast<int>(points[i].y() - reachTop);
    }
    const QRgb rgb = ToRgb(color);
    uchar* bits = image_->bits();
    const qsizetype stride = image_->bytesPerLine();
    const int ox = static_cast<int>(reachLeft), oy = static_cast<int>(reachTop);
    auto fill = [&](const std::vector<Run>& runs) {
        for (const Run& r : runs) {
            QRgb* row = reinterpret_cast<QRgb*>(bits + (r.y + oy) * stride);
            FillPixels(row + ox + r.x1, r.x2 - r.x1, rgb);
        }
    };
    ShapeTable& kept = KeptShapes().shapes;
    if (auto it = kept.find(key); it != kept.end()) {
        fill(it->second);
        return;
    }
    // The shape is drawn on a picture of its reach filled with another colour, moved so that
    // the reach's corner is at its origin; the pixels it sets show.
    QImage scratch(static_cast<int>(reachWidth), static_cast<int>(reachHeight), QImage::Format_RGB32);
    const QRgb other = 0xff000000u | (~rgb & RGB_MASK);
    scratch.fill(other);
    {
        QPainter painter(&scratch);
        PreparePainter(painter);
        painter.translate(-reachLeft, -reachTop);
        draw(painter);
    }
    std::vector<Run> runs;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x) {
            if ((row[x] & RGB_MASK) != (rgb & RGB_MASK))
                continue;
            if (!runs.empty() && runs.back().y == y && runs.back().x2 == x)
                ++runs.back().x2;
            else
                runs.push_back({y, x, x + 1});
        }
    }
    fill(runs);
    KeptShapes().Keep(std::move(key), std::move(runs));
}

// Wide pens are solid whatever their style, with round caps and joins; both ends painted.
void Canvas::WideLine(const std::vector<QPoint>& points, bool closed)
{
    if (image_->isNull())
        return;
    // The pen is made only when the painter draws: a kept shape (the network's pipes, drawn
    // again and again) needs none. One pointer captured, so the call keeps no memory.
    const auto stroke = [&](QPainter& painter) {
        Stroke(painter, QPen(ToQColor(Pen.Color), PenWidth(), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin), points,
               closed);
    };
    PaintShape(closed ? ShapeKind::ClosedStroke : ShapeKind::Stroke, PenWidth(), points, Pen.Color,
               [&stroke](QPainter& painter) { stroke(painter); });
}

void Canvas::Stroke(QPainter& painter, const QPen& pen, const std::vector<QPoint>& points, bool closed) const
{
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QPolygonF polygon = AtPixelCentres(points);
    const qreal margin = PenWidth() + 2;
    const QRectF bounds(-margin, -margin, image_->width() + 2 * margin, image_->height() + 2 * margin);
    if (std::all_of(polygon.begin(), polygon.end(), [&](const QPointF& p) { return bounds.contains(p); })) {
        if (closed) {
            painter.drawPolygon(polygon);
            return;
        }
        // A long line (a graph's curve of thousands of points) goes in pieces that share their
        // ends: the round caps where two meet cover what the round join covers, and the painter
        // fills a few small outlines instead of one that crosses itself thousands of times,
        // which takes it minutes.
        const qsizetype n = polygon.size();
        for (qsizetype desde = 0; desde == 0 || desde + 1 < n; desde += kStrokePiece)
            painter.drawPolyline(polygon.constData() + desde, int(std::min<qsizetype>(kStrokePiece + 1, n - desde)));
        return;
    }
    // A point far outside the picture: each side is cut to the picture (and the pen's reach
    // around it) first, so the rasteriser neither walks nor overflows on the unseen part. The
    // round caps of the pieces make the round joins.
    const qsizetype n = polygon.size();
    for (qsizetype i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        QPointF a = polygon[i], b = polygon[(i + 1) % n];
        if (ClipToRect(a, b, bounds))
            painter.drawLine(a, b);
    }
}

void Canvas::Outline(const std::vector<QPoint>& points, bool closed)
{
    if (Pen.Style == PenStyle::Clear || points.empty())
        return;
    if (PenWidth() > 1) {
        WideLine(points, closed);
        return;
    }
    const LineContext context = MakeLineContext();
    for (std::size_t i = 0; i + 1 < points.size(); ++i)
        StyledLine(context, points[i], points[i + 1]);
    if (closed)
        StyledLine(context, points.back(), points.front());
}

Canvas::CacheBytes Canvas::CachedBytes()
{
    return {KeptShapes().Bytes(), Texts().Bytes(), Icons().bytes};
}

void Canvas::ClearCaches()
{
    KeptShapes().Clear();
    Texts().ClearFonts();
    Icons().Clear();
}

} // namespace platform
