// The artwork compiled into the program: element icons, badges, cursors, tool-bar glyphs and
// splash pictures, and the transparency rule of the icons (bottom-left pixel is the key).
#include <QSet>
#include <gtest/gtest.h>

#include "platform/Resources.h"

namespace {

// Each name must have a 30 pixel picture and, unless kNoToolCursor lists it, a cursor of the same
// name. Adding a keyword here therefore brings both checks.
const char* const kIconKeywords[] = {
    "UNION_DOS_CONDUCTOS", "RAMIFICACION", "DEPOSITO_VOL_CTE", "NODO_A_DEPOSITO",
    "DEPOSITO_VOL_VARIABLE", "TURBINA", "TURBINA_TWIN", "VENTURI", "TUBO",
    "EXTREMO_ATMOSFERA", "COMPRESOR", "EXTREMO_REMANSO", "EXTREMO_ANECOICO",
    "EXTREMO_CERRADO", "PERDIDA_PRES_LAMINAR", "PERDIDA_PRES_TURBULENTA", "MOTOR4T",
    "VALVULA", "EXTREMO_INYECCION", "CILINDRO4T", "TURBOGRUPO", "NODO_INDEFINIDO",
    "EJECUCION", "MOTOR2T", "CILINDRO2T", "VALVULA_SWIRL", "LUMBRERA", "LAMINA",
    "DISCO_ROTATIVO", "VALVULA_EGR", "VALVULA_WASTEGATE", "ESTATOR_TURBINA", "ROTOR_TURBINA",
    "PULSO_PRESION", "NODO_HIBRIDO", "NODO_MATLAB", "COMPRESOR_TORNILLO", "EXTREMO_MATLAB",
    "ENTRADA_COMPRESOR", "UNION_DIRECCIONAL", "ENTRADA_PRESION_ESTATICA", "SENSOR",
    "CONTROLADOR", "TABLA_1D", "DECISOR", "PUERTO_ENTRADA", "PUERTO_SALIDA",
    "VALVULA_MARIPOSA", "CONEXION_EXTERNA",
};

const char* const kBadges[] = {"PET_RESULTADOS", "WARNING", "CONTROLADO"};

// Icon keywords that have no palette tool, so need no tool cursor.
const char* const kNoToolCursor[] = {
    "TUBO", "EXTREMO_INYECCION", "VALVULA_SWIRL", "VALVULA_EGR", "NODO_HIBRIDO",
    "ENTRADA_COMPRESOR", "PUERTO_ENTRADA", "PUERTO_SALIDA",
};

// None of these is an icon keyword, so the cursor test has to add them separately.
const char* const kActionCursors[] = {
    "CREAR_TUBO", "ADD_UNION", "MOVER_UNION", "ASIGNAR_INDEF", "DEFDEPOSITO", "ZOOMMAS",
    "ZOOMMENOS",
};

// These are held to other rules than the icons: a width from 16 to 24 pixels and an alpha channel
// instead of a key colour.
const char* const kToolbarGlyphs[] = {
    "NUEVO", "ABRIR", "GUARDAR", "BIBLIOTECA", "EJECUTAR", "CONTROL_EJECUCIONES", "HINTS",
    "VENTANA_GRAFICA", "ZOOM_MAS", "ZOOM_MENOS", "DESHACER",
};

// Rows count downwards from 0, so the bottom one is height - 1. The image must not be null: its
// height of 0 would ask for row -1.
QRgb BottomLeft(const QImage& image)
{
    return image.pixel(0, image.height() - 1);
}

// Checks one opaque picture drawn with a transparent key.
void ExpectKeyedPicture(const std::string& name, int size)
{
    SCOPED_TRACE(name);
    // A failed ASSERT leaves only this function, not the test that called it, so the caller goes
    // on to its next name.
    ASSERT_TRUE(platform::HasBitmapResource(name));
    const QImage image = platform::LoadBitmapResource(name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), size);
    EXPECT_EQ(image.height(), size);
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            colours.insert(image.pixel(x, y));
    // The limit of 16 distinct colours includes the key colour itself.
    EXPECT_LE(colours.size(), 16);
    EXPECT_TRUE(colours.contains(BottomLeft(image)));
    EXPECT_GT(colours.size(), 1) << "the picture is nothing but its key colour";
    EXPECT_EQ(qAlpha(BottomLeft(image)), 255) << "icons are opaque; the key makes them clear";
}

} // namespace

TEST(ResourcesBitmaps, EveryIconKeywordIsA30PixelKeyedPicture)
{
    // Holds the key colour of the first icon that loads; the later icons are compared with it.
    QRgb key = 0;
    bool first = true;
    for (const char* name : kIconKeywords) {
        ExpectKeyedPicture(name, 30);
        const QImage image = platform::LoadBitmapResource(name);
        // ExpectKeyedPicture has already recorded the failure. Skipping here avoids reading a
        // pixel of a null image and leaves the key to be set by the next icon that loads.
        if (image.isNull())
            continue;
        // One background key colour for all icons.
        if (first)
            key = BottomLeft(image);
        first = false;
        EXPECT_EQ(BottomLeft(image), key) << name;
    }
}

// Size and colours are checked badge by badge; unlike the icons, badges are not required to share
// one key colour.
TEST(ResourcesBitmaps, EveryBadgeIsAn18PixelKeyedPicture)
{
    for (const char* name : kBadges)
        ExpectKeyedPicture(name, 18);
}

TEST(ResourcesBitmaps, MissingNamesGiveNothing)
{
    EXPECT_FALSE(platform::HasBitmapResource("NO_SUCH_ELEMENT"));
    EXPECT_TRUE(platform::LoadBitmapResource("NO_SUCH_ELEMENT").isNull());
    EXPECT_TRUE(platform::LoadBitmapResource("").isNull());
    EXPECT_FALSE(platform::HasCursorResource("NO_SUCH_CURSOR"));
    // An unknown cursor name falls back to the ordinary arrow, whereas unknown bitmaps, glyphs and
    // splash pictures come back null.
    EXPECT_EQ(platform::LoadCursorResource("NO_SUCH_CURSOR").shape(), Qt::ArrowCursor);
    EXPECT_TRUE(platform::LoadToolbarIcon("NO_SUCH_GLYPH").isNull());
    // Splash pictures are numbered from 1 to 3, so 0 and 4 are the nearest indexes outside the
    // range.
    EXPECT_TRUE(platform::LoadSplashPicture(0).isNull());
    EXPECT_TRUE(platform::LoadSplashPicture(4).isNull());
}

TEST(ResourcesCursors, EveryCursorLoadsWithAHotSpotInsideThePicture)
{
    // Action cursors come first, then the icon keywords that have a palette tool: 7 + 49 - 8 = 48
    // names.
    std::vector<std::string> names(std::begin(kActionCursors), std::end(kActionCursors));
    // Holds QString rather than char pointers so that a lookup compares the text and not the
    // addresses of the literals.
    const QSet<QString> noTool = [] {
        QSet<QString> s;
        for (const char* n : kNoToolCursor)
            s.insert(QString::fromLatin1(n));
        return s;
    }();
    for (const char* n : kIconKeywords)
        if (!noTool.contains(QString::fromLatin1(n)))
            names.push_back(n);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        // This ASSERT stands in the test body, so the first missing cursor ends the whole test,
        // unlike those in ExpectKeyedPicture.
        ASSERT_TRUE(platform::HasCursorResource(name));
        const QCursor cursor = platform::LoadCursorResource(name);
        // Tells a loaded picture from the arrow that LoadCursorResource returns when it finds
        // nothing.
        EXPECT_EQ(cursor.shape(), Qt::BitmapCursor);
        const QPixmap picture = cursor.pixmap();
        ASSERT_FALSE(picture.isNull());
        EXPECT_EQ(picture.width(), 32);
        EXPECT_EQ(picture.height(), 32);
        const QPoint hot = cursor.hotSpot();
        EXPECT_EQ(hot, platform::CursorHotSpot(name));
        // For a 32 pixel picture the rectangle accepts coordinates 0 to 31; it refuses 32 and also
        // the (-1, -1) given for unknown names.
        EXPECT_TRUE(QRect(0, 0, picture.width(), picture.height()).contains(hot)) << hot.x()
                                                                                   << "," << hot.y();
        EXPECT_TRUE(picture.hasAlphaChannel()) << "cursors are drawn over a clear background";
    }
    // The magnifiers point with the centre of their lens, not with a corner.
    EXPECT_NE(platform::CursorHotSpot("ZOOMMAS"), QPoint(0, 0));
    // A point that lies outside every picture, so it cannot be mistaken for a real hot spot.
    EXPECT_EQ(platform::CursorHotSpot("NO_SUCH_CURSOR"), QPoint(-1, -1));
}

TEST(ResourcesPictures, ToolbarGlyphsAndSplashPicturesLoad)
{
    for (const char* name : kToolbarGlyphs) {
        SCOPED_TRACE(name);
        const QIcon icon = platform::LoadToolbarIcon(name);
        ASSERT_FALSE(icon.isNull());
        // With no sizes, value(0) gives an invalid QSize of width -1, so the check below fails
        // instead of reading past the list.
        const QSize size = icon.availableSizes().value(0);
        EXPECT_GE(size.width(), 16);
        EXPECT_LE(size.width(), 24);
        EXPECT_TRUE(icon.pixmap(size).hasAlphaChannel());
    }
    for (int index = 1; index <= 3; ++index) {
        const QImage picture = platform::LoadSplashPicture(index);
        ASSERT_FALSE(picture.isNull()) << index;
        // Only upper limits: a smaller splash picture passes.
        EXPECT_LE(picture.width(), 480);
        EXPECT_LE(picture.height(), 300);
    }
}

TEST(ResourcesGlyph, MakeGlyphClearsExactlyTheKeyColour)
{
    for (const char* name : {"VALVULA", "TURBINA", "WARNING"}) {
        SCOPED_TRACE(name);
        const QImage bitmap = platform::LoadBitmapResource(name);
        ASSERT_FALSE(bitmap.isNull());
        // Brought to a format with an alpha channel so that each pixel can be compared directly
        // with its source.
        const QImage glyph =
            platform::MakeGlyph(bitmap).toImage().convertToFormat(QImage::Format_ARGB32);
        ASSERT_EQ(glyph.size(), bitmap.size());
        const QRgb key = BottomLeft(bitmap);
        int clear = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x) {
                const QRgb source = bitmap.pixel(x, y);
                const QRgb made = glyph.pixel(x, y);
                // For a key pixel only the alpha matters, as the colour under full transparency is
                // not seen.
                if (source == key) {
                    EXPECT_EQ(qAlpha(made), 0) << x << "," << y;
                    ++clear;
                } else {
                    // Compares alpha as well as colour, so an opaque source pixel must stay fully
                    // opaque.
                    EXPECT_EQ(made, source) << x << "," << y;
                }
            }
        // Together these two limits rule out a glyph with nothing cleared and one cleared
        // entirely.
        EXPECT_GT(clear, 0);
        EXPECT_LT(clear, bitmap.width() * bitmap.height());
    }
    // A hand-made picture: the key is whatever colour sits at the bottom left.
    QImage tiny(3, 2, QImage::Format_RGB32);
    // The fill makes (0, 1), the bottom-left pixel, the key colour. The pixel at (0, 0) shares
    // that colour and must clear too, while the red one at (2, 0) must stay.
    tiny.fill(qRgb(10, 20, 30));
    tiny.setPixel(2, 0, qRgb(200, 0, 0));
    const QImage glyph = platform::MakeGlyph(tiny).toImage().convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(qAlpha(glyph.pixel(0, 0)), 0);
    EXPECT_EQ(glyph.pixel(2, 0), qRgb(200, 0, 0));
    // A null picture has no bottom-left pixel to take a key from, and gives a null glyph.
    EXPECT_TRUE(platform::MakeGlyph(QImage()).isNull());
}
