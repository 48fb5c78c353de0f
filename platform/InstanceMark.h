#pragma once
// InstanceMark: a file in the per-user folder that one run of the program holds locked for as
// long as it lasts. The folder's shared files (the copy-and-paste file, undo snapshots) may
// belong to another run; a starting run asks whether any other holds a mark before it clears
// them. The lock is the system's (flock), so it goes with its process however that ends.
#include <string>

namespace platform {

class InstanceMark {
public:
    // Creates and locks this run's mark in UserDataDir().
    InstanceMark();
    ~InstanceMark();
    InstanceMark(const InstanceMark&) = delete;
    InstanceMark& operator=(const InstanceMark&) = delete;

    // Whether another live run holds a mark in the folder. Marks whose lock is gone (their run
    // ended without removing them) are removed on the way.
    bool OthersRunning() const;

private:
    std::string path_;
    int fd_ = -1;
};

} // namespace platform
