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

std::string NoSePuedeEscribir(const std::string& path) { return "Cannot write file \"" + PathForMessage(path) + "\". "; }

// A working file: written to a temporary file beside the target and renamed over it, without
// waiting for the disk. The temporary file goes when anything fails.
void GuardarFicheroTrabajo(const std::string& path, const void* data, std::size_t size)
{
    QTemporaryFile archivo(PathToQ(path) + ".XXXXXX");
    if (!archivo.open())
        throw EFCreateError("Cannot create file \"" + PathForMessage(path) + "\". " + FromQ(archivo.errorString()));
    const auto tamano = static_cast<qint64>(size);
    errno = 0;
    const qint64 escritos = archivo.write(static_cast<const char*>(data), tamano);
    int codigo = errno;
    if (escritos == tamano) {
        // As for the user's files: a flush that comes up short is seen here, with its reason.
        errno = 0;
        if (!archivo.flush()) {
            const int razon = errno;
            throw EWriteError(NoSePuedeEscribir(path) +
                              (razon != 0 ? std::string(std::strerror(razon)) : FromQ(archivo.errorString())));
        }
        archivo.close();
        if (std::rename(PathFromQ(archivo.fileName()).c_str(), path.c_str()) == 0) {
            archivo.setAutoRemove(false);
            return;
        }
        codigo = errno;
    }
    throw EWriteError(NoSePuedeEscribir(path) + Razon(archivo, codigo));
}

} // namespace

void SaveFile(const std::string& path, const void* data, std::size_t size, Durability durability)
{
    if (durability == Durability::WorkingFile) {
        GuardarFicheroTrabajo(path, data, size);
        return;
    }
    QSaveFile archivo(PathToQ(path));
    if (!archivo.open(QIODevice::WriteOnly))
        throw EFCreateError("Cannot create file \"" + PathForMessage(path) + "\". " + FromQ(archivo.errorString()));
    const auto tamano = static_cast<qint64>(size);
    errno = 0;
    const qint64 escritos = archivo.write(static_cast<const char*>(data), tamano);
    int codigo = errno;
    if (escritos == tamano) {
        // A small file sits in the device's buffer until it is flushed, and commit() does not
        // report a flush that comes up short: flush first, so that the failure is seen.
        errno = 0;
        if (!archivo.flush()) {
            const int razon = errno;
            throw EWriteError("Cannot write file \"" + PathForMessage(path) + "\". " +
                              (razon != 0 ? std::string(std::strerror(razon)) : FromQ(archivo.errorString())));
        }
        errno = 0;
        if (archivo.commit())
            return;
        codigo = errno;
    }
    throw EWriteError("Cannot write file \"" + PathForMessage(path) + "\". " + Razon(archivo, codigo));
}

} // namespace platform
