#pragma once
// The one way the program writes a whole file: the bytes go to a temporary file beside the
// target, which replaces the target only once complete and flushed. A failed write leaves the
// old file as it was and raises EFCreateError (cannot create) or EWriteError (cannot write).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// path holds the file system's bytes.
void SaveFile(const std::string& path, const void* data, std::size_t size);
inline void SaveFile(const std::string& path, const std::vector<std::uint8_t>& bytes)
{
    SaveFile(path, bytes.data(), bytes.size());
}

} // namespace platform
