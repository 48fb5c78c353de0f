/*
 * Moves raw bytes and zero filler between a stream and memory, and picks little-endian words out
 * of a block already read.
 */
#include "model/LecturaEscritura.h"

using namespace platform;

std::vector<std::uint8_t> LeerBytes(Stream& stream, std::size_t n)
{
    std::vector<std::uint8_t> bytes(n);
    stream.ReadBuffer(bytes.data(), n);
    return bytes;
}

std::int32_t TBloqueBytes::I32(std::size_t o) const
{
    // Gathered unsigned so that a high top byte cannot overflow a signed shift; bytes 01 02 00 00
    // give 513.
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i)
        v |= static_cast<std::uint32_t>(U8(o + i)) << (8 * i);
    return static_cast<std::int32_t>(v);
}

void EscribirCeros(Stream& stream, std::size_t n)
{
    for (std::size_t i = 0; i < n; ++i)
        stream.WriteUInt8(0);
}

void SaltarBytes(Stream& stream, std::size_t n) { LeerBytes(stream, n); }
