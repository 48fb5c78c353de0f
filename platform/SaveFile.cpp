#include "platform/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/Exception.h"
#include "platform/Text.h"

namespace platform {

namespace {

std::string NoSePuede(const char* que, const std::string& path, int codigo)
{
    return std::string("Cannot ") + que + " file \"" + PathForMessage(path) + "\". " + std::strerror(codigo);
}

// The file a save replaces: a link is followed, so the file it names gets the new bytes and
// the link stays a link.
std::string Destino(const std::string& path)
{
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode))
        return path;
    char* real = ::realpath(path.c_str(), nullptr);
    if (!real)
        return path;
    std::string destino = real;
    std::free(real);
    return destino;
}

// A new temporary file beside the target, open for writing: with the old file's permissions
// when there is one, otherwise with those a new file gets. Its path goes in temporal.
int CrearTemporal(const std::string& destino, std::string& temporal)
{
    struct stat st {};
    const bool existe = ::stat(destino.c_str(), &st) == 0;
    if (existe && S_ISDIR(st.st_mode)) {
        errno = EISDIR;
        return -1;
    }
    static const char kLetras[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device semilla;
    std::mt19937 azar(semilla());
    for (int intento = 0; intento < 100; ++intento) {
        temporal = destino + ".";
        for (int i = 0; i < 6; ++i)
            temporal += kLetras[azar() % (sizeof kLetras - 1)];
        const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, existe ? 0600 : 0666);
        if (fd >= 0) {
            if (existe)
                ::fchmod(fd, st.st_mode & 07777);
            return fd;
        }
        if (errno != EEXIST)
            return -1;
    }
    return -1;
}

// Writes every byte; the system's error code, or 0.
int EscribirTodo(int fd, const void* data, std::size_t size)
{
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::write(fd, p, size);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return 0;
}

} // namespace

void SaveFile(const std::string& path, const void* data, std::size_t size, Durability durability)
{
    const std::string destino = Destino(path);
    std::string temporal;
    const int fd = CrearTemporal(destino, temporal);
    if (fd < 0)
        throw EFCreateError(NoSePuede("create", path, errno));
    int codigo = EscribirTodo(fd, data, size);
    // The user's files reach the disk before they replace the old ones.
    if (codigo == 0 && durability == Durability::Disk && ::fsync(fd) != 0)
        codigo = errno;
    if (::close(fd) != 0 && codigo == 0)
        codigo = errno;
    if (codigo == 0 && std::rename(temporal.c_str(), destino.c_str()) != 0)
        codigo = errno;
    if (codigo != 0) {
        ::unlink(temporal.c_str());
        throw EWriteError(NoSePuede("write", path, codigo));
    }
}

} // namespace platform
