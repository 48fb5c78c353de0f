#include "platform/SaveFile.h"

#include <QSaveFile>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace platform {

void SaveFile(const std::string& path, const void* data, std::size_t size)
{
    QSaveFile archivo(PathToQ(path));
    if (!archivo.open(QIODevice::WriteOnly))
        throw EFCreateError("Cannot create file \"" + PathForMessage(path) + "\". " + FromQ(archivo.errorString()));
    const auto tamano = static_cast<qint64>(size);
    if (archivo.write(static_cast<const char*>(data), tamano) != tamano || !archivo.commit())
        throw EWriteError("Cannot write file \"" + PathForMessage(path) + "\". " + FromQ(archivo.errorString()));
}

} // namespace platform
