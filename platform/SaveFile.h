#pragma once
// The one way the program writes a whole file: the bytes go to a temporary file beside the
// target, which replaces the target only once complete and flushed. A failed write leaves the
// old file as it was and raises EFCreateError (cannot create) or EWriteError (cannot write).
// The user's files are also forced to the disk before they replace the old ones; the program's
// own working files (undo snapshots, gone with the desk) need not wait for the disk.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

enum class Durability { Disk, WorkingFile };

// path holds the file system's bytes.
void SaveFile(const std::string& path, const void* data, std::size_t size,
              Durability durability = Durability::Disk);
inline void SaveFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                     Durability durability = Durability::Disk)
{
    SaveFile(path, bytes.data(), bytes.size(), durability);
}

} // namespace platform
