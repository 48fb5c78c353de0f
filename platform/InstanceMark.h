#pragma once
// InstanceMark: a lock file in the per-user folder held for as long as one run of the program
// lasts. The folder's shared files (the copy-and-paste file, undo snapshots) may belong to
// another run; a starting run asks whether any other holds a mark before it clears them.
#include <memory>
#include <string>

class QLockFile;

namespace platform {

class InstanceMark {
public:
    // Creates and holds this run's mark in UserDataDir().
    InstanceMark();
    ~InstanceMark();
    InstanceMark(const InstanceMark&) = delete;
    InstanceMark& operator=(const InstanceMark&) = delete;

    // Whether another live run holds a mark in the folder. Marks left by runs that ended
    // without removing them (a crash) are cleared on the way.
    bool OthersRunning() const;

private:
    std::string path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
