#include "platform/InstanceMark.h"

#include <QCoreApplication>
#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <unistd.h>
#include <vector>

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

namespace platform {

namespace {
const std::string kPrefix = "instance-";
// A mark is made under the first name, locked, and then given the second: a run that starts
// at the same moment never finds it unlocked under the name it looks for.
const std::string kStarting = ".new";
const std::string kMark = ".lock";

// The run a file of the folder belongs to: the part of an "instance-" name before its first
// point; "" for the folder's other files.
std::string Owner(const std::string& name)
{
    if (name.compare(0, kPrefix.size(), kPrefix) != 0)
        return {};
    return name.substr(0, name.find('.'));
}

// Whether the file exists and a live run holds it locked. Locks are held per open file, so
// this is true also for a mark another main window of this process holds.
bool Held(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool held = ::flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

// The files of the folder by the run they belong to.
std::map<std::string, std::vector<std::string>> FilesByOwner(const std::string& dir)
{
    std::map<std::string, std::vector<std::string>> owners;
    for (const DirEntry& entry : ListDirectory(dir)) {
        const std::string owner = entry.isFile ? Owner(entry.name) : std::string();
        if (!owner.empty())
            owners[owner].push_back(entry.name);
    }
    return owners;
}

// Removes the files, the mark last.
void RemoveAll(const std::string& dir, const std::string& owner, std::vector<std::string> names)
{
    std::stable_partition(names.begin(), names.end(), [&owner](const std::string& n) { return n != owner + kMark; });
    for (const std::string& name : names)
        ::unlink((dir + name).c_str());
}
} // namespace

InstanceMark::InstanceMark()
{
    static std::atomic<int> counter{0};
    const std::string dir = UserDataDir();
    // The process id and a counter make the name unique among live runs (and among the main
    // windows of one process, as in the tests); a name a dead run left is not taken again.
    for (int attempt = 0; attempt < 100 && fd_ < 0; ++attempt) {
        stem_ = kPrefix + std::to_string(QCoreApplication::applicationPid()) + "-" + std::to_string(++counter);
        const std::string starting = dir + stem_ + kStarting;
        if (FileExists(dir + stem_ + kMark))
            continue;
        fd_ = ::open(starting.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            if (errno == EEXIST)
                continue;
            return;  // the folder cannot be written: no mark
        }
        // Another start may have taken the new file for a dead run's and removed it: then
        // the lock or the rename fails, and the next name is tried.
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0 && std::rename(starting.c_str(), (dir + stem_ + kMark).c_str()) == 0) {
            path_ = dir + stem_ + kMark;
        } else {
            ::close(fd_);
            fd_ = -1;
        }
    }
}

InstanceMark::~InstanceMark()
{
    if (fd_ < 0)
        return;
    const std::string dir = UserDataDir();
    const auto owners = FilesByOwner(dir);
    const auto own = owners.find(stem_);
    if (own != owners.end())
        RemoveAll(dir, stem_, own->second);
    ::unlink(path_.c_str());
    ::close(fd_);
}

std::string InstanceMark::OwnFile(const std::string& name) const { return UserDataDir() + stem_ + "." + name; }

bool InstanceMark::OthersRunning() const
{
    const std::string dir = UserDataDir();
    bool others = false;
    for (const auto& [owner, names] : FilesByOwner(dir)) {
        if (owner == stem_)
            continue;
        // A run that is starting holds its new mark, then the same file renamed: asked in
        // that order, a live run is never missed.
        if (Held(dir + owner + kStarting) || Held(dir + owner + kMark))
            others = true;
        else
            RemoveAll(dir, owner, names);
    }
    return others;
}

} // namespace platform
