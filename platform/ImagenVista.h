#pragma once
// The picture of a view saved to a file in the format its name asks for: the extension .bmp, .png,
// .jpg or .jpeg (in any case) names BMP, PNG or JPEG, and a name without an extension is a BMP.
// Any other extension (".gif", ".png " with a blank) is refused, naming it: no file is written
// under one format's name in another's.
#include <QImage>
#include <string>

namespace platform {

// The message that says a name's extension names no format the view is saved in (two pieces
// around the extension, followed by the list of the extensions it takes).
constexpr int kMensajeExtensionImagen = 32530;

// Writes the picture to the file (path: the file system's bytes) through the one atomic writer.
// Raises Exception with the reason when the extension names no format written here (also one
// Qt's image writer cannot write on this system), or EFCreateError / EWriteError when the
// writing fails; nothing is written then.
void GuardarImagenVista(const QImage& imagen, const std::string& fichero);

} // namespace platform
