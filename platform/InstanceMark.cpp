#include "platform/InstanceMark.h"

#include <QCoreApplication>
#include <QDir>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

namespace {
const QString kPrefix = QStringLiteral("instance-");
const QString kSuffix = QStringLiteral(".lock");
}

InstanceMark::InstanceMark()
{
    static std::atomic<int> counter{0};
    // The process id and a counter make the name unique among live runs (and among the main
    // windows of one process, as in the tests).
    path_ = UserDataDir() + FromQ(kPrefix) + std::to_string(QCoreApplication::applicationPid()) + "-" +
            std::to_string(++counter) + FromQ(kSuffix);
    fd_ = ::open(path_.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd_);
        fd_ = -1;
    }
}

InstanceMark::~InstanceMark()
{
    if (fd_ < 0)
        return;
    ::unlink(path_.c_str());
    ::close(fd_);
}

bool InstanceMark::OthersRunning() const
{
    const QDir dir(PathToQ(UserDataDir()));
    bool others = false;
    for (const QString& name : dir.entryList({kPrefix + "*" + kSuffix}, QDir::Files)) {
        const std::string path = PathFromQ(dir.filePath(name));
        if (path == path_)
            continue;
        const int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0)
            continue;
        // Locks are held per open file, so this fails for a mark another run (or another main
        // window of this process) holds, and succeeds for one whose run is gone.
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlink(path.c_str());
        else
            others = true;
        ::close(fd);
    }
    return others;
}

} // namespace platform
