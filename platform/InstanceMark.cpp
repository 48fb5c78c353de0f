#include "platform/InstanceMark.h"

#include <QCoreApplication>
#include <QDir>
#include <QLockFile>
#include <atomic>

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
    lock_ = std::make_unique<QLockFile>(PathToQ(path_));
    lock_->setStaleLockTime(0);
    lock_->tryLock(0);
}

InstanceMark::~InstanceMark() = default;

bool InstanceMark::OthersRunning() const
{
    const QDir dir(PathToQ(UserDataDir()));
    const QStringList marks = dir.entryList({kPrefix + "*" + kSuffix}, QDir::Files);
    bool others = false;
    for (const QString& name : marks) {
        const QString path = dir.filePath(name);
        if (path == PathToQ(path_))
            continue;
        QLockFile other(path);
        other.setStaleLockTime(0);
        // A mark whose run is gone is taken over (it was stale) and removed at once.
        if (other.tryLock(0))
            other.unlock();
        else
            others = true;
    }
    return others;
}

} // namespace platform
