#include "platform/ImagenVista.h"

#include <QBuffer>
#include <QImageWriter>

#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

namespace platform {

namespace {

struct stFormatoImagen {
    const char* Extension;  // in lower case, with its dot
    const char* Formato;    // Qt's name of the format
};
const stFormatoImagen kFormatos[] = {{".bmp", "BMP"}, {".png", "PNG"}, {".jpg", "JPEG"}, {".jpeg", "JPEG"}};

bool SeEscribe(const char* formato) { return QImageWriter::supportedImageFormats().contains(QByteArray(formato).toLower()); }

// Qt's format for the file's extension; nullptr when it names none written here.
const char* FormatoDe(const std::string& fichero)
{
    const std::string extension = LowerCase(ExtractFileExt(fichero));
    if (extension.empty())
        return "BMP";
    for (const stFormatoImagen& f : kFormatos)
        if (extension == f.Extension)
            return SeEscribe(f.Formato) ? f.Formato : nullptr;
    return nullptr;
}

std::string ExtensionesEscritas()
{
    std::string lista;
    for (const stFormatoImagen& f : kFormatos)
        if (SeEscribe(f.Formato))
            lista += (lista.empty() ? "" : ", ") + std::string(f.Extension);
    return lista;
}

} // namespace

void GuardarImagenVista(const QImage& imagen, const std::string& fichero)
{
    const char* formato = FormatoDe(fichero);
    if (!formato)
        throw Exception(PathForMessage(fichero) + "\n" + LoadStr(kMensajeExtensionImagen) + "\"" +
                        PathForMessage(ExtractFileExt(fichero)) + "\"" + LoadStr(kMensajeExtensionImagen + 1) +
                        ExtensionesEscritas() + ".");
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A bitmap of the picture's colours alone, without the alpha channel Windows programs misread.
    const QImage escrita = std::string(formato) == "BMP" ? imagen.convertToFormat(QImage::Format_RGB888) : imagen;
    if (!escrita.save(&buffer, formato))
        throw EWriteError("Cannot write file \"" + PathForMessage(fichero) + "\".");
    SaveFile(fichero, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

} // namespace platform
