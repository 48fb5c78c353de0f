#include "platform/InstanceMark.h"

#include <QCoreApplication>
#include <atomic>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

namespace {
const std::string kPrefix = "instance-";
const std::string kSuffix = ".lock";
}

InstanceMark::InstanceMark()
{
    static std::atomic<int> counter{0};
    // The process id and a counter make the name unique among live runs (and among the main
    // windows of one process, as in the tests).
    path_ = UserDataDir() + kPrefix + std::to_string(QCoreApplication::applicationPid()) + "-" +
            std::to_string(++counter) + kSuffix;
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
    const std::string dir = UserDataDir();
    bool others = false;
    for (const DirEntry& entry : ListDirectory(dir)) {
        const std::string& name = entry.name;
        if (!entry.isFile || name.size() < kPrefix.size() + kSuffix.size() || name.compare(0, kPrefix.size(), kPrefix) != 0 ||
            name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0)
            continue;
        const std::string path = dir + name;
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
