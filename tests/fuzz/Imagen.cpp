/*
 * Writes the same bytes under one name per extension and hands each file to the map dialog's
 * loader; the first broken promise prints the extension and aborts.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entradas.h"
#include "dialogs/maps/FrmDefinirMapaCompDeImagen.h"
#include "platform/Text.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que, const char* extension)
{
    if (!cierto) {
        std::fprintf(stderr, "chart picture %s: %s\n", extension, que);
        std::abort();
    }
}

} // namespace

// The bytes as a chart picture under each name the picture dialog offers: either refused, or
// a picture of pixels; a metafile name is always refused.
int Imagen(const std::uint8_t* datos, std::size_t tamano)
{
    QTemporaryDir carpeta;
    for (const char* extension : {".png", ".bmp", ".jpg", ".gif", ".ico", ".emf", ".wmf"}) {
        const QString ruta = carpeta.filePath(QStringLiteral("grafica") + QString::fromLatin1(extension));
        QFile f(ruta);
        if (!f.open(QIODevice::WriteOnly))
            return 0;
        f.write(reinterpret_cast<const char*>(datos), static_cast<qint64>(tamano));
        // Closing flushes the buffered bytes, so the loader, which gets only the path, finds them
        // all.
        f.close();
        // Null again for each extension, so pixels found after a refusal cannot come from an
        // earlier name.
        QImage imagen;
        const bool leida = TfrmDefinirMapaCompDeImagen::CargarImagen(platform::PathFromQ(ruta), imagen);
        const std::string ext(extension);
        // With ".emf" the bracket is false, so the check passes only when leida is false.
        Comprobar(!leida || (ext != ".emf" && ext != ".wmf"), "a metafile was taken", extension);
        Comprobar(!leida || (!imagen.isNull() && imagen.format() == QImage::Format_RGB32),
                  "an accepted picture has no pixels to draw on", extension);
        Comprobar(leida || imagen.isNull(), "a refused picture left pixels", extension);
    }
    return 0;
}

} // namespace fuzz
