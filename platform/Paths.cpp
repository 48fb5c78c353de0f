#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include <filesystem>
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

QString RunningProgram()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

} // namespace

std::string ProgramPath() { return PathFromQ(RunningProgram()); }

std::string ProgramDir() { return WithSlash(PathFromQ(QFileInfo(RunningProgram()).absolutePath())); }

std::string UserDataDir()
{
    std::lock_guard lock(userDirMutex);
    if (userDir.empty()) {
        QString dir = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
        if (dir.isEmpty())
            dir = QDir::homePath() + QStringLiteral("/.local/share/Quarix");
        userDir = WithSlash(PathFromQ(dir));
    }
    QDir().mkpath(PathToQ(userDir));
    return userDir;
}

void SetUserDataDir(const std::string& dir)
{
    std::lock_guard lock(userDirMutex);
    userDir = dir.empty() ? std::string() : WithSlash(dir);
}

std::string HomeDir()
{
    return WithSlash(PathFromQ(QDir::homePath()));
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
