// The turbine map: its curves, the order of their points, its form in the turbine's record
// and its map file.
#include <gtest/gtest.h>

#include <limits>

#include "FicherosMapa.h"
#include "model/MapaTurbina.h"
#include "platform/Exception.h"
#include "platform/Stream.h"

namespace {

// Two curves, the first with three points, the second with none.
TMapaTurbina MapaDePrueba()
{
    TMapaTurbina m;
    m.CrearCurvas(2);
    m.ObtenerCurva(0)->PosicionRack = 3;
    m.ObtenerCurva(0)->Angulo = 12.5f;
    // Two points share the speed 0.5 with ratios 2.0 and 1.5 in falling order, so sorting by speed
    // alone would not be enough. The first three members are speed, expansion ratio and mass flow.
    m.ObtenerCurva(0)->Puntos = {{0.5f, 2.0f, 1.1f, 0.61f}, {0.3f, 1.8f, 0.9f, 0.55f}, {0.5f, 1.5f, 0.8f, 0.66f}};
    m.ObtenerCurva(1)->PosicionRack = 7;
    m.ObtenerCurva(1)->Angulo = -4.0f;
    return m;
}

} // namespace

TEST(MapaTurbinaTest, CurvesAreCreatedEmptyAndPointsSortBySpeedThenRatio)
{
    TMapaTurbina m = MapaDePrueba();
    // A mark in the reserved field, together with the rack, angle and points already there, shows
    // whether CrearCurvas makes new curves or merely resizes the list and keeps the old contents.
    m.ObtenerCurva(0)->Reservado = 9;
    EXPECT_EQ(m.CrearCurvas(3), 3);
    ASSERT_EQ(m.ContarCurvas(), 3);
    for (int i = 0; i < 3; ++i) {
        const TCurvaRegTurbina& c = *m.ObtenerCurva(i);
        EXPECT_EQ(c.Reservado, 0);
        EXPECT_EQ(c.PosicionRack, 0);
        EXPECT_EQ(c.Angulo, 0);
        EXPECT_TRUE(c.Puntos.empty());
    }
    EXPECT_EQ(m.ObtenerCurva(3), nullptr);
    // Asking for 0 curves is a valid request that empties the map.
    EXPECT_EQ(m.CrearCurvas(0), 0);
    EXPECT_FALSE(m.TieneCurvas());

    m = MapaDePrueba();
    EXPECT_TRUE(m.TieneCurvas());
    // Two points equal in speed and ratio keep their order (told apart by their flow).
    m.ObtenerCurva(0)->Puntos.push_back({0.3f, 1.8f, 0.95f, 0});
    m.OrdenarCurvas();
    const auto& p = m.ObtenerCurva(0)->Puntos;
    ASSERT_EQ(p.size(), 4u);
    const float esperados[4][3] = {{0.3f, 1.8f, 0.9f}, {0.3f, 1.8f, 0.95f}, {0.5f, 1.5f, 0.8f}, {0.5f, 2.0f, 1.1f}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(p[i].Regimen, esperados[i][0]) << i;
        EXPECT_EQ(p[i].RelExpansion, esperados[i][1]) << i;
        EXPECT_EQ(p[i].Gasto, esperados[i][2]) << i;
    }
}

TEST(MapaTurbinaTest, StreamFormWritesReadsAndWritesTheSameBytes)
{
    TMapaTurbina m = MapaDePrueba();
    // Reading sorts the points, so the map is sorted before it is written; otherwise the bytes
    // written after reading could not equal these.
    m.OrdenarCurvas();
    const std::vector<std::uint8_t> bytes = testsupport::BytesMapa(m);
    // The curve count takes 4 bytes. Each curve has a 16-byte head (reserved value, rack position,
    // angle and point count) and 16 bytes per point: 4 + 64 + 16 = 84.
    ASSERT_EQ(bytes.size(), 4u + (16 + 3 * 16) + 16);
    platform::MemoryStream s(bytes);
    EXPECT_EQ(s.ReadInt32(), 2);
    EXPECT_EQ(s.ReadInt32(), 0);        // reserved
    EXPECT_EQ(s.ReadFloat(), 3.0f);     // the rack position as a float
    EXPECT_EQ(s.ReadFloat(), 12.5f);
    EXPECT_EQ(s.ReadInt32(), 3);
    s.SetPosition(0);

    TMapaTurbina leido;
    leido.Leer(s);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(testsupport::BytesMapa(leido), bytes);
    EXPECT_EQ(leido.ObtenerCurva(1)->PosicionRack, 7);

    // Points are sorted as they are read.
    platform::MemoryStream desordenado(testsupport::BytesMapa(MapaDePrueba()));
    // The map still holds the curves of the previous read, so equal bytes show both that reading
    // replaces them and that it sorts the points.
    leido.Leer(desordenado);
    EXPECT_EQ(testsupport::BytesMapa(leido), bytes);
}

TEST(MapaTurbinaTest, RackPositionIsTruncatedAndDamagedFormsAreRefused)
{
    const float inf = std::numeric_limits<float>::infinity();
    // One curve of no points with the given rack float.
    auto curva = [](std::int32_t curvas, float rack, std::int32_t puntos) {
        // One curve head is written whatever the curve count says, and no points follow it. A
        // count of 2, or a point count of 1, therefore announces more than the stream holds.
        platform::MemoryStream s;
        s.WriteInt32(curvas);
        s.WriteInt32(0);
        s.WriteFloat(rack);
        s.WriteFloat(0);
        s.WriteInt32(puntos);
        s.SetPosition(0);
        return s;
    };
    struct Leido {
        float rack;
        std::int32_t posicion;
    };
    // Fractions are cut towards zero, so -2.7 gives -2 and not -3. The lowest value, -2^31, is
    // exact as a float and still fits an int32.
    for (const Leido c : {Leido{2.7f, 2}, Leido{-2.7f, -2}, Leido{3.0f, 3}, Leido{-2147483648.0f, INT32_MIN}}) {
        platform::MemoryStream s = curva(1, c.rack, 0);
        TMapaTurbina m;
        m.Leer(s);
        EXPECT_EQ(m.ObtenerCurva(0)->PosicionRack, c.posicion) << c.rack;
    }
    struct Danado {
        const char* nombre;
        std::int32_t curvas;
        float rack;
        std::int32_t puntos;
    };
    // Converting a NaN, an infinity or a float outside the int32 range to an integer is undefined
    // in C++, so these must be refused before the conversion. 2147483648 is 2^31, one more than
    // the largest int32.
    const Danado danados[] = {
        {"rack NaN", 1, std::numeric_limits<float>::quiet_NaN(), 0},
        {"rack infinite", 1, inf, 0},
        {"rack beyond 32 bits", 1, 2147483648.0f, 0},
        {"rack below 32 bits", 1, -3e9f, 0},
        {"curve count beyond the stream", 2, 1, 0},
        {"negative curve count", -1, 1, 0},
        {"point count beyond the stream", 1, 1, 1},
        {"negative point count", 1, 1, -5},
    };
    for (const Danado& d : danados) {
        platform::MemoryStream s = curva(d.curvas, d.rack, d.puntos);
        TMapaTurbina m = MapaDePrueba();
        EXPECT_THROW(m.Leer(s), platform::EReadError) << d.nombre;
        EXPECT_EQ(testsupport::BytesMapa(m), testsupport::BytesMapa(MapaDePrueba())) << d.nombre;
    }
}

class MapaTurbinaFicheroTest : public testsupport::FicherosMapaFixture {};

TEST_F(MapaTurbinaFicheroTest, FileLayoutIsWrittenByteForByteAndReadsBack)
{
    const TMapaTurbina m = MapaDePrueba();
    const std::string ruta = Ruta("turbina.map");
    ASSERT_TRUE(m.EscribirFichero(ruta));
    // The first line is the number of curves. Each curve line gives its point count, rack position
    // and angle, so "0 7" is a curve without points at rack position 7. The reserved value of the
    // record has no place in the file.
    const std::string esperado =
        "2\n"
        "3 3 1.250000e+01\n"
        "5.000000e-01 2.000000e+00 1.100000e+00 6.100000e-01\n"
        "3.000000e-01 1.800000e+00 9.000000e-01 5.500000e-01\n"
        "5.000000e-01 1.500000e+00 8.000000e-01 6.600000e-01\n"
        "0 7 -4.000000e+00\n";
    EXPECT_EQ(Leer(ruta), esperado);

    TMapaTurbina leido;
    // Five curves are there before the read and two after it, which shows that the file's curves
    // replace the old ones.
    leido.CrearCurvas(5);
    ASSERT_TRUE(leido.LeerFichero(ruta));
    ASSERT_EQ(leido.ContarCurvas(), 2);
    EXPECT_EQ(leido.ObtenerCurva(0)->ContarPuntos(), 3);
    EXPECT_EQ(leido.ObtenerCurva(1)->ContarPuntos(), 0);
    EXPECT_EQ(leido.ObtenerCurva(1)->PosicionRack, 7);
    const std::string otra = Ruta("otra.map");
    ASSERT_TRUE(leido.EscribirFichero(otra));
    // Sorted on reading by speed, then ratio, as the turbine's record sorts them.
    EXPECT_EQ(Leer(otra), "2\n"
                          "3 3 1.250000e+01\n"
                          "3.000000e-01 1.800000e+00 9.000000e-01 5.500000e-01\n"
                          "5.000000e-01 1.500000e+00 8.000000e-01 6.600000e-01\n"
                          "5.000000e-01 2.000000e+00 1.100000e+00 6.100000e-01\n"
                          "0 7 -4.000000e+00\n");
}

TEST_F(MapaTurbinaFicheroTest, ShortAndDamagedFilesLeaveTheMap)
{
    // Among the refused rack positions, 16777217 is 2^24 + 1, the first whole number that a float
    // cannot hold; the turbine's record stores the rack position as a float. The row that
    // announces 2000000000 curves in a few bytes needs its count refused before memory is sized
    // from it.
    const TMapaTurbina original = MapaDePrueba();
    // A rack position outside the rack's travel, and a file that ends before all it announces,
    // make the file unreadable.
    for (const char* texto : std::initializer_list<const char*>{"", "x", "-1\n", "2000000000\n0 1 5\n", "1\n-2 1 5\n", "1\n1 1 5\n0.3 1.8 ? 0.5\n",
                                                                "1\n0 2147483647 5\n", "1\n0 16777217 5\n", "1 0\n2147483647", "1\n1 1 nan\n", "1\n1 1 5\n0.3 inf 0.9 0.5\n",
                                                                // points or curves announced and not there
                                                                "2\n3 1 5\n0.3 1.8 0.9 0.5\n0.5 1.5 0.8", "3\n0 1 5.000000e+00\n",
                                                                "1\n2000000000 4 5\n0.3 1.8 0.9 0.5\n", nullptr})
        ComprobarLecturaRechazada(original, texto, 9106);
    ComprobarEscrituraFallida(original, 9107);
}
