#include "platform/SaveFile.h"

#include <QSaveFile>
#include <QTemporaryFile>
#include <cstdio>
#include <cerrno>
#include <cstring>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace platform {

namespace {

// Why the file could not be written. Qt leaves "Unknown error" when a write comes up short
// (a full disk, a file-size limit); the system's own reason, taken at once, says it then.
std::string Razon(const QFileDevice& archivo, int codigo)
{
    if (archivo.error() == QFileDevice::NoError && codigo != 0)
        return std::strerror(codigo);
    return FromQ(archivo.errorString());
}

std::string NoSePuede(const char* que, const std::string& path)
{
    return std::string("Cannot ") + que + " file \"" + PathForMessage(path) + "\". ";
}

// Writes the bytes into the open file and flushes them, then puts the file in its place with
// terminar; a failure at any step raises EWriteError with the system's reason.
template <class Terminar>
void EscribirYTerminar(QFileDevice& archivo, const std::string& path, const void* data, std::size_t size,
                       Terminar terminar)
{
    const auto tamano = static_cast<qint64>(size);
    errno = 0;
    const qint64 escritos = archivo.write(static_cast<const char*>(data), tamano);
    int codigo = errno;
    if (escritos == tamano) {
        // A small file sits in the device's buffer until it is flushed, and neither commit()
        // nor close() reports a flush that comes up short: flush first, so that the failure
        // is seen.
        errno = 0;
        if (!archivo.flush()) {
            const int razon = errno;
            throw EWriteError(NoSePuede("write", path) +
                              (razon != 0 ? std::string(std::strerror(razon)) : FromQ(archivo.errorString())));
        }
        errno = 0;
        if (terminar())
            return;
        codigo = errno;
    }
    throw EWriteError(NoSePuede("write", path) + Razon(archivo, codigo));
}

} // namespace

void SaveFile(const std::string& path, const void* data, std::size_t size, Durability durability)
{
    if (durability == Durability::WorkingFile) {
        // A working file: written to a temporary file beside the target and renamed over it,
        // without waiting for the disk. The temporary file goes when anything fails.
        QTemporaryFile archivo(PathToQ(path) + ".XXXXXX");
        if (!archivo.open())
            throw EFCreateError(NoSePuede("create", path) + FromQ(archivo.errorString()));
        EscribirYTerminar(archivo, path, data, size, [&] {
            archivo.close();
            if (std::rename(PathFromQ(archivo.fileName()).c_str(), path.c_str()) != 0)
                return false;
            archivo.setAutoRemove(false);
            return true;
        });
        return;
    }
    QSaveFile archivo(PathToQ(path));
    if (!archivo.open(QIODevice::WriteOnly))
        throw EFCreateError(NoSePuede("create", path) + FromQ(archivo.errorString()));
    EscribirYTerminar(archivo, path, data, size, [&] { return archivo.commit(); });
}

} // namespace platform
