#pragma once
// The program's artwork, compiled into the program from resources/quarix.qrc: element icons
// and badges (":/bitmaps/NAME.xpm"), cursors with their hot spots (":/cursors/NAME.xpm"),
// tool-bar glyphs (":/toolbar/NAME.xpm"), the splash pictures (":/splash/SPLASHn.xpm") and the
// program's icon.
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <string>

namespace platform {

// Element icon (30 x 30) or badge (18 x 18) by keyword; a null image when there is none.
// The pictures are opaque: the colour of the bottom-left pixel is their transparent key.
QImage LoadBitmapResource(const std::string& name);
bool HasBitmapResource(const std::string& name);

// Cursor by name, with the hot spot recorded in its XPM header ("w h ncolors cpp x y");
// the arrow cursor when there is none.
QCursor LoadCursorResource(const std::string& name);
bool HasCursorResource(const std::string& name);

// Hot spot of a cursor picture, (-1, -1) when the cursor does not exist.
QPoint CursorHotSpot(const std::string& name);

// Tool-bar glyph by name (NUEVO, ABRIR, ...); a null icon when there is none.
QIcon LoadToolbarIcon(const std::string& name);

// Splash picture 1..3; a null image for any other index.
QImage LoadSplashPicture(int index);

// The program's icon (":/icon/QUARIXn.xpm", 16, 32 and 48 pixels), the wheel of the splash
// logo: every window of the program shows it.
QIcon LoadProgramIcon();

// The bitmap with every pixel of its bottom-left pixel's colour made transparent: how the
// palette buttons and the desk show element icons. A null pixmap for a null bitmap.
QPixmap MakeGlyph(const QImage& bitmap);

} // namespace platform
