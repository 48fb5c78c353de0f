#pragma once
// InstanceMark: a file in the per-user folder that one run of the program holds locked for as
// long as it lasts. The folder's shared files (the copy-and-paste file) may belong to another
// run; a starting run asks whether any other holds a mark before it clears them. The files a
// run makes for itself alone (undo snapshots) carry its mark's name, so that once the run is
// gone, however it ended, the next start removes them with the mark. The lock is the system's
// (flock), so it goes with its process however that ends.
#include <string>

namespace platform {

class InstanceMark {
public:
    // Creates and locks this run's mark in UserDataDir().
    InstanceMark();
    // Removes this run's own files and its mark.
    ~InstanceMark();
    InstanceMark(const InstanceMark&) = delete;
    InstanceMark& operator=(const InstanceMark&) = delete;

    // The path in UserDataDir() of a file of this run alone, named name there.
    std::string OwnFile(const std::string& name) const;

    // Whether another live run holds a mark in the folder. The files of runs that are gone
    // (their marks, and the files named after them) are removed on the way.
    bool OthersRunning() const;

private:
    std::string stem_;  // "instance-<process>-<count>": the mark and every own file begin so
    std::string path_;
    int fd_ = -1;
};

} // namespace platform
