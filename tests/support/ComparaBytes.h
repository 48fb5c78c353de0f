#pragma once
// Byte-for-byte comparison of plain data blocks and lists, as the records store them.
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace testsupport {

template <typename T>
bool MismosBytes(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
bool MismasListas(const std::vector<T>& a, const std::vector<T>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(T)) == 0);
}

// The stored bits of a float, to compare exactly and to print in hex.
inline std::uint32_t Bits(float f) { return std::bit_cast<std::uint32_t>(f); }

} // namespace testsupport
