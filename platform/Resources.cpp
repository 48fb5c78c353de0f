#include "platform/Resources.h"

#include <map>

#include <QFile>
#include <QString>
#include <mutex>

// The resources live in the static library quarix_core; Qt only registers them once
// Q_INIT_RESOURCE has run, which must be called from the global namespace.
static void QuarixInitResources()
{
    Q_INIT_RESOURCE(quarix);
}

namespace platform {

namespace {

void EnsureResources()
{
    static std::once_flag once;
    std::call_once(once, [] { QuarixInitResources(); });
}

QString PathOf(const char* folder, const std::string& name)
{
    return QStringLiteral(":/%1/%2.xpm").arg(QLatin1String(folder), QString::fromStdString(name));
}

bool Exists(const char* folder, const std::string& name)
{
    EnsureResources();
    if (name.empty())
        return false;
    return QFile::exists(PathOf(folder, name));
}

// Pictures are decoded once and then shared; elements ask for their icon at every redraw.
QImage LoadImage(const char* folder, const std::string& name)
{
    static std::map<std::string, QImage> cache;
    const std::string key = std::string(folder) + '/' + name;
    if (auto it = cache.find(key); it != cache.end())
        return it->second;
    QImage image = Exists(folder, name) ? QImage(PathOf(folder, name), "XPM") : QImage();
    // One 32-bit format for every picture, so that drawing never converts it again.
    if (!image.isNull() && image.format() != QImage::Format_ARGB32 && image.format() != QImage::Format_RGB32)
        image = image.convertToFormat(QImage::Format_ARGB32);
    cache.emplace(key, image);
    return image;
}

// Reads the hot spot from the XPM values line: "width height ncolors cpp x_hot y_hot".
QPoint ReadHotSpot(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QPoint(-1, -1);
    const QByteArray text = file.readAll();
    // The values line is the first string after the array's opening brace.
    const qsizetype brace = text.indexOf('{');
    const qsizetype open = text.indexOf('"', brace < 0 ? 0 : brace);
    const qsizetype close = open < 0 ? -1 : text.indexOf('"', open + 1);
    if (open < 0 || close < 0)
        return QPoint(0, 0);
    const QList<QByteArray> values =
        text.mid(open + 1, close - open - 1).simplified().split(' ');
    if (values.size() >= 6) {
        bool okX = false, okY = false;
        const int x = values[4].toInt(&okX);
        const int y = values[5].toInt(&okY);
        if (okX && okY)
            return QPoint(x, y);
    }
    return QPoint(0, 0);
}

} // namespace

QImage LoadBitmapResource(const std::string& name)
{
    return LoadImage("bitmaps", name);
}

bool HasBitmapResource(const std::string& name)
{
    return Exists("bitmaps", name);
}

bool HasCursorResource(const std::string& name)
{
    return Exists("cursors", name);
}

QPoint CursorHotSpot(const std::string& name)
{
    if (!HasCursorResource(name))
        return QPoint(-1, -1);
    return ReadHotSpot(PathOf("cursors", name));
}

QCursor LoadCursorResource(const std::string& name)
{
    const QImage image = LoadImage("cursors", name);
    if (image.isNull())
        return QCursor(Qt::ArrowCursor);
    const QPoint hot = ReadHotSpot(PathOf("cursors", name));
    return QCursor(QPixmap::fromImage(image), hot.x(), hot.y());
}

QIcon LoadToolbarIcon(const std::string& name)
{
    if (!Exists("toolbar", name))
        return QIcon();
    return QIcon(QPixmap::fromImage(QImage(PathOf("toolbar", name), "XPM")));
}

QImage LoadSplashPicture(int index)
{
    if (index < 1 || index > 3)
        return QImage();
    return LoadImage("splash", "SPLASH" + std::to_string(index));
}

QIcon LoadProgramIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addPixmap(QPixmap::fromImage(LoadImage("icon", "QUARIX" + std::to_string(size))));
    return icon;
}

QPixmap MakeGlyph(const QImage& bitmap)
{
    if (bitmap.isNull())
        return QPixmap();
    QImage image = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1) | 0xFF000000u;
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] | 0xFF000000u) == key)
                line[x] = 0;
        }
    }
    return QPixmap::fromImage(image);
}

} // namespace platform
