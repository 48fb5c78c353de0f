// The record toolkit: reads that run short are refused, filler is written as zeros and
// skipped on reading, field lists and word blocks keep the stored order and bits, and layout
// maps move words and bytes between versions.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <vector>

#include "model/LecturaEscritura.h"
#include "platform/Exception.h"
#include "platform/Stream.h"

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

struct stPrueba {
    std::uint8_t Marca = 0;
    float Valor = 0;
    std::int32_t Cuenta = 0;
    bool Activo = false;
};

template <class Campos, class Datos>
void CamposPrueba(Campos&& c, Datos& d)
{
    c(d.Marca, kRelleno, d.Valor, d.Cuenta, d.Activo);
}

struct stPalabras {
    std::int32_t Entero;
    float Real;
};

// A reader and the bytes it takes from the stream.
struct CasoLectura {
    const char* nombre;
    std::size_t bytes;
    std::function<void(Stream&)> leer;
};

const CasoLectura kLecturas[] = {
    {"LeerBytesFijo", 5, [](Stream& s) { LeerBytes<5>(s); }},
    {"LeerBytes", 7, [](Stream& s) { LeerBytes(s, 7); }},
    {"LeerPalabras", 12, [](Stream& s) { LeerPalabras<3>(s); }},
    {"LeerBloque", 8, [](Stream& s) { LeerBloque<stPalabras>(s); }},
    {"BloqueBytes", 6, [](Stream& s) { TBloqueBytes(s, 6); }},
    {"SaltarBytes", 3, [](Stream& s) { SaltarBytes(s, 3); }},
    {"ListaDeCampos", 13, [](Stream& s) {
         stPrueba p;
         CamposPrueba(TLectorCampos(s), p);
     }},
};

TEST(LecturaEscrituraTest, ReadsTakeTheirWholeSizeAndRefuseAShortStream)
{
    for (const CasoLectura& caso : kLecturas) {
        SCOPED_TRACE(caso.nombre);
        MemoryStream completo(Bytes(caso.bytes, 0x5A));
        EXPECT_NO_THROW(caso.leer(completo));
        EXPECT_EQ(completo.Position(), static_cast<std::int64_t>(caso.bytes));

        MemoryStream corto(Bytes(caso.bytes - 1, 0x5A));
        EXPECT_THROW(caso.leer(corto), EReadError);
    }
}

TEST(LecturaEscrituraTest, FieldListWritesFillerAsZerosAndReadsPastIt)
{
    const stPrueba p{0xAB, 1.5f, -2, true};
    MemoryStream escrito;
    CamposPrueba(TEscritorCampos(escrito), p);
    const auto v = std::bit_cast<std::uint32_t>(1.5f);
    const Bytes esperados{0xAB, 0, 0, 0, static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8),
                          static_cast<std::uint8_t>(v >> 16), static_cast<std::uint8_t>(v >> 24),
                          0xFE, 0xFF, 0xFF, 0xFF, 1};
    EXPECT_EQ(escrito.Bytes(), esperados);

    MemoryStream otro;
    EscribirCeros(otro, 5);
    EXPECT_EQ(otro.Bytes(), Bytes(5, 0));

    // Filler that is not zero in a stored record is skipped, not taken into a field.
    Bytes leidos = esperados;
    leidos[1] = leidos[2] = leidos[3] = 0x77;
    leidos[12] = 9;  // any nonzero flag is true
    MemoryStream lectura(leidos);
    stPrueba q;
    CamposPrueba(TLectorCampos(lectura), q);
    EXPECT_EQ(q.Marca, 0xAB);
    EXPECT_EQ(q.Valor, 1.5f);
    EXPECT_EQ(q.Cuenta, -2);
    EXPECT_TRUE(q.Activo);
    EXPECT_EQ(lectura.Position(), lectura.Size());
}

TEST(LecturaEscrituraTest, WordBlocksKeepEveryBitInDeclarationOrder)
{
    // A NaN with a payload comes back bit for bit.
    const stPalabras w{-3, std::bit_cast<float>(0x7F800123u)};
    MemoryStream s;
    EscribirBloque(s, w);
    EXPECT_EQ(s.Bytes(), (Bytes{0xFD, 0xFF, 0xFF, 0xFF, 0x23, 0x01, 0x80, 0x7F}));
    s.SetPosition(0);
    const auto leido = LeerBloque<stPalabras>(s);
    EXPECT_EQ(leido.Entero, -3);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(leido.Real), 0x7F800123u);
}

TEST(LecturaEscrituraTest, ByteBlockTakesLittleEndianFieldsAtOffsetsAndZeroPastItsEnd)
{
    MemoryStream s(Bytes{0x01, 0x78, 0x56, 0x34, 0x12, 0x00, 0x00, 0xC0, 0x3F});
    const TBloqueBytes b(s, 9);
    EXPECT_EQ(b.U8(0), 1);
    EXPECT_TRUE(b.B(0));
    EXPECT_EQ(b.I32(1), 0x12345678);
    EXPECT_EQ(b.F(5), 1.5f);
    EXPECT_EQ(b.U8(9), 0);
    EXPECT_EQ(b.I32(7), 0x3FC0) << "the bytes past the block read as zero";
}

// A layout map: the old words, the runs, the new words.
struct CasoMapa {
    const char* nombre;
    std::vector<std::uint32_t> viejo;
    std::vector<Tramo> tramos;
    std::array<std::uint32_t, 6> nuevo;
};

TEST(LecturaEscrituraTest, LayoutMapsMoveWordsBetweenVersions)
{
    const CasoMapa casos[] = {
        {"copia", {1, 2, 3, 4, 5, 6}, {{0, 0, 6}}, {1, 2, 3, 4, 5, 6}},
        {"hueco", {1, 2, 3, 4}, {{0, 0, 2}, {3, 2, 2}}, {1, 2, 0, 3, 4, 0}},
        {"quitados", {1, 2, 3, 4, 5, 6, 7, 8}, {{0, 0, 1}, {1, 4, 4}}, {1, 5, 6, 7, 8, 0}},
        {"reordenados", {1, 2, 3}, {{0, 2, 1}, {1, 0, 1}, {2, 1, 1}}, {3, 1, 2, 0, 0, 0}},
        {"repetido", {7, 8}, {{0, 0, 1}, {1, 0, 2}}, {7, 7, 8, 0, 0, 0}},
        {"tras el final", {1, 2, 3}, {{0, 1, 4}}, {2, 3, 0, 0, 0, 0}},
    };
    for (const CasoMapa& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        EXPECT_EQ(Convertir<6>(caso.viejo, caso.tramos), caso.nuevo);
    }
}

} // namespace
