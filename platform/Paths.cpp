#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <mutex>

#include "platform/Text.h"

namespace platform {

namespace {

std::mutex userDirMutex;
std::string userDir;

std::string WithSlash(std::string dir)
{
    if (dir.empty() || dir.back() != '/')
        dir += '/';
    return dir;
}

// The running program's file as the file system's bytes: the link /proc/self/exe names it
// whatever its folders are called.
std::string RunningProgram()
{
    std::string path(4096, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
        if (n < 0)
            return PathFromQ(QCoreApplication::applicationFilePath());
        if (static_cast<std::size_t>(n) < path.size()) {
            path.resize(static_cast<std::size_t>(n));
            return path;
        }
        path.resize(path.size() * 2);
    }
}

} // namespace

std::string ProgramPath() { return RunningProgram(); }

std::string ProgramDir() { return ExtractFilePath(RunningProgram()); }

std::string UserDataDir()
{
    std::lock_guard lock(userDirMutex);
    if (userDir.empty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (dir.isEmpty())
            dir = QDir::homePath() + QStringLiteral("/.local/share/Quarix");
        userDir = WithSlash(PathFromQ(dir));
    }
    ForceDirectories(userDir);
    return userDir;
}

void SetUserDataDir(const std::string& dir)
{
    std::lock_guard lock(userDirMutex);
    userDir = dir.empty() ? std::string() : WithSlash(dir);
}

std::string HomeDir()
{
    // The system's own bytes when it names the folder; Qt's decoded path otherwise.
    const char* home = std::getenv("HOME");
    return WithSlash(home && *home == '/' ? std::string(home) : PathFromQ(QDir::homePath()));
}

std::string AbsolutePath(const std::string& path)
{
    if (path.empty())
        return path;
    // std::filesystem keeps the bytes of a path as they are on this system.
    std::error_code error;
    std::filesystem::path absoluta = std::filesystem::absolute(std::filesystem::path(path), error);
    if (error)
        return path;
    return absoluta.lexically_normal().string();
}

} // namespace platform
