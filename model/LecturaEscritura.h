#pragma once
// What the elements' records in the project stream share to read and write their fields:
// blocks of bytes and of 4-byte words, zero padding, the maps that bring an old layout up to
// a newer one, and the two visitors through which one field list serves both directions.
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <type_traits>
#include <vector>

#include "platform/Stream.h"

// ---------------------------------------------------------------------------------------------
// Blocks of bytes. A short read throws EReadError, as every stream read does.

std::vector<std::uint8_t> LeerBytes(platform::Stream& stream, std::size_t n);

template <std::size_t N>
std::array<std::uint8_t, N> LeerBytes(platform::Stream& stream)
{
    std::array<std::uint8_t, N> bytes{};
    stream.ReadBuffer(bytes.data(), bytes.size());
    return bytes;
}

// A block of an old layout read whole, its fields then taken little-endian at their byte
// offsets. A field past the stored bytes reads as zero.
class TBloqueBytes {
public:
    TBloqueBytes(platform::Stream& stream, std::size_t tamano) : bytes_(LeerBytes(stream, tamano)) {}

    std::uint8_t U8(std::size_t o) const { return o < bytes_.size() ? bytes_[o] : 0; }
    bool B(std::size_t o) const { return U8(o) != 0; }
    std::int32_t I32(std::size_t o) const;
    float F(std::size_t o) const { return std::bit_cast<float>(I32(o)); }

private:
    std::vector<std::uint8_t> bytes_;
};

// ---------------------------------------------------------------------------------------------
// Blocks of 4-byte words, each word read and written whole so that every field keeps its bits.

template <std::size_t N>
std::array<std::uint32_t, N> LeerPalabras(platform::Stream& stream)
{
    std::array<std::uint32_t, N> palabras{};
    for (std::uint32_t& p : palabras)
        p = stream.ReadUInt32();
    return palabras;
}

// A word of an old block taken as the real or the integer its layout says it holds.
inline float PalabraReal(std::uint32_t palabra) { return std::bit_cast<float>(palabra); }
inline std::int32_t PalabraEntera(std::uint32_t palabra) { return static_cast<std::int32_t>(palabra); }

template <class T>
constexpr std::size_t PalabrasDe()
{
    static_assert(sizeof(T) % 4 == 0 && std::is_trivially_copyable_v<T>, "a block of 4-byte fields");
    return sizeof(T) / 4;
}

// A structure whose every field is a 4-byte word (int32 or float) is stored as those words in
// declaration order: its declaration is its field list for both directions.
template <class T>
T LeerBloque(platform::Stream& stream)
{
    return std::bit_cast<T>(LeerPalabras<PalabrasDe<T>()>(stream));
}

template <class T>
void EscribirBloque(platform::Stream& stream, const T& bloque)
{
    for (std::uint32_t p : std::bit_cast<std::array<std::uint32_t, PalabrasDe<T>()>>(bloque))
        stream.WriteUInt32(p);
}

// A counted list of such blocks: an int32 count, checked against the bytes left before it sizes
// the list, then the blocks one after the other.
template <class T>
std::vector<T> LeerListaBloques(platform::Stream& stream)
{
    const std::int32_t cuenta = stream.ReadInt32();
    stream.CheckCount(cuenta, static_cast<std::int64_t>(sizeof(T)));
    std::vector<T> lista(static_cast<std::size_t>(cuenta));
    for (T& bloque : lista)
        bloque = LeerBloque<T>(stream);
    return lista;
}

template <class T>
void EscribirListaBloques(platform::Stream& stream, const std::vector<T>& lista)
{
    stream.WriteInt32(static_cast<std::int32_t>(lista.size()));
    for (const T& bloque : lista)
        EscribirBloque(stream, bloque);
}

// ---------------------------------------------------------------------------------------------
// Padding: a one-byte field in a 4-byte slot is followed by three filler bytes, written as
// zeros and skipped on reading.

constexpr std::size_t kRellenoSlot = 3;

void EscribirCeros(platform::Stream& stream, std::size_t n);
// Reads and drops n bytes.
void SaltarBytes(platform::Stream& stream, std::size_t n);

// ---------------------------------------------------------------------------------------------
// Version-to-version layout maps.

// A run of a new layout taken from an old one: new [nuevo, nuevo + n) from old [viejo, viejo + n).
struct Tramo {
    std::size_t nuevo, viejo, n;
};

// The N elements (bytes or words) of a new layout built from an old one by runs. What no run
// fills is zero, and so is what a run takes from past the old layout's end: appending zeros
// is a copy into the longer layout.
template <std::size_t N, class Viejo, class Tramos = std::initializer_list<Tramo>>
std::array<typename Viejo::value_type, N> Convertir(const Viejo& viejo, const Tramos& tramos)
{
    std::array<typename Viejo::value_type, N> nuevo{};
    for (const Tramo& t : tramos) {
        assert(t.nuevo + t.n <= N);
        for (std::size_t i = 0; i < t.n; ++i)
            if (t.viejo + i < viejo.size())
                nuevo[t.nuevo + i] = viejo[t.viejo + i];
    }
    return nuevo;
}

// ---------------------------------------------------------------------------------------------
// Field lists. A structure's stored fields are named once, in order, by a function template
//     template <class Campos, class Datos> void CamposX(Campos&& c, Datos& d) { c(d.A, kRelleno, d.B); }
// that a TLectorCampos walks to read them and a TEscritorCampos (with const Datos) to write
// them, so that the two directions cannot drift apart.

// In a field list: filler bytes, written as zeros and skipped on reading.
struct stRelleno {
    std::size_t n;
};
constexpr stRelleno kRelleno{kRellenoSlot};

class TLectorCampos {
public:
    explicit TLectorCampos(platform::Stream& stream) : stream_(stream) {}

    template <class... T>
    void operator()(T&&... campos)
    {
        (Leer(campos), ...);
    }

private:
    void Leer(float& v) { v = stream_.ReadFloat(); }
    void Leer(std::int32_t& v) { v = stream_.ReadInt32(); }
    void Leer(std::uint8_t& v) { v = stream_.ReadUInt8(); }
    void Leer(bool& v) { v = stream_.ReadBool(); }  // nonzero is true
    void Leer(stRelleno r) { SaltarBytes(stream_, r.n); }

    platform::Stream& stream_;
};

class TEscritorCampos {
public:
    explicit TEscritorCampos(platform::Stream& stream) : stream_(stream) {}

    template <class... T>
    void operator()(const T&... campos)
    {
        (Escribir(campos), ...);
    }

private:
    void Escribir(float v) { stream_.WriteFloat(v); }
    void Escribir(std::int32_t v) { stream_.WriteInt32(v); }
    void Escribir(std::uint8_t v) { stream_.WriteUInt8(v); }
    void Escribir(bool v) { stream_.WriteBool(v); }
    void Escribir(stRelleno r) { EscribirCeros(stream_, r.n); }

    platform::Stream& stream_;
};
