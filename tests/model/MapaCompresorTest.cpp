// The curve-form compressor map: its grid, its line interpolation, its form in the compressor's
// record and its map file.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <cmath>
#include <limits>

#include "ComparaBytes.h"
#include "ScriptedUiDriver.h"
#include "model/MapaCompresor.h"
#include "platform/Exception.h"
#include "platform/Stream.h"

using testsupport::Bits;

namespace {

// Two lines of three grid points with efficiency points, as a user fills a map in.
TMapaCompresor MapaDePrueba()
{
    TMapaCompresor m;
    m.IniciarMapa(1.01325f, 25.0f, 20000, 30000, 10000, 0.02f, 0.06f, 0.02f);
    const float ratios[2][3] = {{1.8f, 1.6f, 0}, {2.4f, 2.1f, 1.7f}};
    for (int j = 0; j < 2; ++j) {
        TCurvaRegCompresor& c = *m.ObtenerCurva(j);
        c.GastoRc1 = 0.1f + j * 0.02f;
        c.GastoBombeo = 0.015f;
        c.RelCompresionBombeo = 1.9f + j * 0.6f;
        for (int i = 0; i < 3; ++i)
            c.Puntos[std::size_t(i)].RelCompresion = ratios[j][i];
    }
    m.ObtenerCurva(0)->PuntosRendimiento = {{0.03f, 0.7f}, {0.02f, 0.65f}, {0.05f, 0.6f}};
    m.ObtenerCurva(1)->PuntosRendimiento = {{0.04f, 0.72f}};
    return m;
}

std::vector<std::uint8_t> BytesDe(const TMapaCompresor& m)
{
    platform::MemoryStream s;
    m.Escribir(s);
    return s.Bytes();
}

void EscribirFloats(platform::MemoryStream& s, std::initializer_list<float> valores)
{
    for (float v : valores)
        s.WriteFloat(v);
}

} // namespace

TEST(MapaCompresorTest, GridLinesAndPointsFollowTheHeader)
{
    struct Caso {
        float rMin, rMax, salto, gMin, gMax, intervalo;
        int lineas, puntos;
    };
    const Caso casos[] = {
        {20000, 100000, 10000, 0.02f, 0.2f, 0.02f, 9, 10},
        {20000, 100000, 0, 0.02f, 0.2f, 0.02f, 0, 10},      // step 0: no lines
        {20000, 100000, 10000, 0.02f, 0.2f, 0, 9, 0},       // interval 0: lines without points
        {20000, 95000, 10000, 0, 0.1f, 0.03f, 8, 4},        // lines truncate, points round
        {20000, 100000, -10000, 0.02f, 0.2f, -0.02f, 0, 0}, // negative steps count as none
    };
    for (const Caso& c : casos) {
        TMapaCompresor m = MapaDePrueba();
        m.IniciarMapa(1, 20, c.rMin, c.rMax, c.salto, c.gMin, c.gMax, c.intervalo);
        ASSERT_EQ(m.ContarCurvas(), c.lineas) << c.rMax << " " << c.salto;
        EXPECT_EQ(m.PuntosPorCurva, c.puntos) << c.gMax << " " << c.intervalo;
        for (int j = 0; j < m.ContarCurvas(); ++j) {
            const TCurvaRegCompresor& l = *m.ObtenerCurva(j);
            EXPECT_EQ(l.Regimen, c.rMin + j * c.salto);
            EXPECT_EQ(l.GastoRc1, 0);
            EXPECT_TRUE(l.PuntosRendimiento.empty());
            ASSERT_EQ(int(l.Puntos.size()), c.puntos);
            for (int i = 0; i < c.puntos; ++i) {
                EXPECT_EQ(l.Puntos[std::size_t(i)].Gasto, float(c.gMin + (long double)c.intervalo * i));
                EXPECT_EQ(l.Puntos[std::size_t(i)].RelCompresion, 0);
            }
        }
    }
    TMapaCompresor m;
    EXPECT_EQ(m.ObtenerCurva(0), nullptr);
    m.IniciarMapa(1, 20, 20000, 100000, 10000, 0.02f, 0.2f, 0.02f);
    EXPECT_EQ(m.ObtenerCurva(9), nullptr);
    EXPECT_EQ(m.ObtenerCurva(-1), nullptr);
}

TEST(MapaCompresorTest, StreamFormWritesReadsAndWritesTheSameBytes)
{
    const TMapaCompresor vacio;
    EXPECT_EQ(BytesDe(vacio).size(), 32u);

    const TMapaCompresor m = MapaDePrueba();
    const std::vector<std::uint8_t> bytes = BytesDe(m);
    // header, then per line 3 values + 3 ratios + count + its efficiency points
    EXPECT_EQ(bytes.size(), 32u + (12 + 12 + 4 + 3 * 8) + (12 + 12 + 4 + 8));
    for (const TMapaCompresor* original : {&vacio, &m}) {
        platform::MemoryStream s(BytesDe(*original));
        TMapaCompresor leido;
        leido.Leer(s);
        EXPECT_EQ(s.Remaining(), 0);
        TMapaCompresor otra = leido;
        platform::MemoryStream s2(BytesDe(leido));
        otra.Leer(s2);
        EXPECT_EQ(BytesDe(otra), BytesDe(leido));
        EXPECT_EQ(leido.ContarCurvas(), original->ContarCurvas());
    }
    platform::MemoryStream s(bytes);
    TMapaCompresor leido;
    leido.Leer(s);
    // Efficiency points come back sorted by mass flow; everything else as written.
    const auto& rend = leido.ObtenerCurva(0)->PuntosRendimiento;
    ASSERT_EQ(rend.size(), 3u);
    EXPECT_EQ(rend[0].Gasto, 0.02f);
    EXPECT_EQ(rend[1].Gasto, 0.03f);
    EXPECT_EQ(rend[2].Rendimiento, 0.6f);
    EXPECT_EQ(leido.ObtenerCurva(1)->Puntos[2].RelCompresion, 1.7f);
    EXPECT_EQ(leido.ObtenerCurva(1)->Puntos[2].Gasto, 0.06f);
    EXPECT_EQ(leido.ObtenerCurva(1)->Regimen, 30000);
    EXPECT_EQ(leido.ObtenerCurva(1)->RelCompresionBombeo, 2.5f);
    EXPECT_EQ(leido.PresionReferencia, 1.01325f);
}

TEST(MapaCompresorTest, DamagedStreamFormIsARefusedReadThatKeepsTheMap)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Caso {
        const char* nombre;
        std::vector<float> cabecera;
        bool conLinea;  // one line of one grid point follows
        std::int32_t puntosRend;
    };
    const Caso casos[] = {
        {"speed step 1e-30", {1, 20, 20000, 100000, 1e-30f, 0.02f, 0.2f, 0.02f}, true, 0},
        {"interval 1e-30", {1, 20, 20000, 20000, 10000, 0.02f, 0.2f, 1e-30f}, true, 0},
        {"infinite range", {1, 20, -inf, inf, 10000, 0.02f, 0.02f, 0.02f}, true, 0},
        {"NaN step", {1, 20, 20000, 20000, nan, 0.02f, 0.02f, 0.02f}, true, 0},
        {"NaN flow", {1, 20, 20000, 20000, 10000, nan, 0.02f, 0.02f}, true, 0},
        {"efficiency count beyond the stream", {1, 20, 20000, 20000, 10000, 0.02f, 0.02f, 0.02f}, true, 1000},
        {"negative efficiency count", {1, 20, 20000, 20000, 10000, 0.02f, 0.02f, 0.02f}, true, -1},
        {"line missing", {1, 20, 20000, 30000, 10000, 0.02f, 0.02f, 0.02f}, true, 0},
    };
    for (const Caso& c : casos) {
        platform::MemoryStream s;
        for (float v : c.cabecera)
            s.WriteFloat(v);
        if (c.conLinea) {
            EscribirFloats(s, {0.1f, 0.01f, 1.5f, 1.2f});
            s.WriteInt32(c.puntosRend);
        }
        s.SetPosition(0);
        TMapaCompresor m = MapaDePrueba();
        EXPECT_THROW(m.Leer(s), platform::EReadError) << c.nombre;
        EXPECT_EQ(BytesDe(m), BytesDe(MapaDePrueba())) << c.nombre;
    }
    // The same layout with sound values reads.
    platform::MemoryStream s;
    EscribirFloats(s, {1, 20, 20000, 20000, 10000, 0.02f, 0.02f, 0.02f, 0.1f, 0.01f, 1.5f, 1.2f});
    s.WriteInt32(0);
    s.SetPosition(0);
    TMapaCompresor m;
    m.Leer(s);
    ASSERT_EQ(m.ContarCurvas(), 1);
    EXPECT_EQ(m.ObtenerCurva(0)->Puntos.at(0).RelCompresion, 1.2f);
}
