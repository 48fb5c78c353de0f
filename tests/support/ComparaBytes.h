#pragma once
// Byte-for-byte comparison of plain data blocks and lists, as the records store them.
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include <QFile>
#include <string>

#include "platform/Text.h"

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

// The whole content of a file (a path in the file system's bytes); empty when it cannot be read.
inline std::vector<std::uint8_t> BytesFichero(const std::string& fichero)
{
    QFile f(platform::PathToQ(fichero));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QByteArray datos = f.readAll();
    return {datos.begin(), datos.end()};
}

} // namespace testsupport
