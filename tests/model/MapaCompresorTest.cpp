// The curve-form compressor map: its grid, its line interpolation, its form in the compressor's
// record and its map file.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "ComparaBytes.h"
#include "FicherosMapa.h"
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
    // Speeds 20000 to 30000 in steps of 10000 give two lines, and mass flows 0.02 to 0.06 in steps
    // of 0.02 give three points on each. The loops below rely on that: ObtenerCurva returns null
    // for a line outside the grid, and it is dereferenced here without a check.
    m.IniciarMapa(1.01325f, 25.0f, 20000, 30000, 10000, 0.02f, 0.06f, 0.02f);
    // The 0 that ends the first row leaves that grid point without a measured ratio, so the map
    // holds a partly filled line beside a full one.
    const float ratios[2][3] = {{1.8f, 1.6f, 0}, {2.4f, 2.1f, 1.7f}};
    for (int j = 0; j < 2; ++j) {
        TCurvaRegCompresor& c = *m.ObtenerCurva(j);
        c.GastoRc1 = 0.1f + j * 0.02f;
        c.GastoBombeo = 0.015f;
        c.RelCompresionBombeo = 1.9f + j * 0.6f;
        for (int i = 0; i < 3; ++i)
            c.Puntos[std::size_t(i)].RelCompresion = ratios[j][i];
    }
    // These points are out of mass-flow order (0.03, 0.02, 0.05), which lets the tests see the
    // sorting done on reading. The second line has one point against three here, which brings out
    // the zero padding of the map file.
    m.ObtenerCurva(0)->PuntosRendimiento = {{0.03f, 0.7f}, {0.02f, 0.65f}, {0.05f, 0.6f}};
    m.ObtenerCurva(1)->PuntosRendimiento = {{0.04f, 0.72f}};
    return m;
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
    // A grid has (maximum - minimum) / step + 1 members. The first row gives 80000 / 10000 + 1 = 9
    // lines and 0.18 / 0.02 + 1 = 10 points. In the fourth row 75000 / 10000 = 7.5 is cut to 7,
    // giving 8 lines, while 0.1 / 0.03 = 3.33 rounds to 3, giving 4 points.
    const Caso casos[] = {
        {20000, 100000, 10000, 0.02f, 0.2f, 0.02f, 9, 10},
        {20000, 100000, 0, 0.02f, 0.2f, 0.02f, 0, 10},      // step 0: no lines
        {20000, 100000, 10000, 0.02f, 0.2f, 0, 9, 0},       // interval 0: lines without points
        {20000, 95000, 10000, 0, 0.1f, 0.03f, 8, 4},        // lines truncate, points round
        {20000, 100000, -10000, 0.02f, 0.2f, -0.02f, 0, 0}, // negative steps count as none
    };
    for (const Caso& c : casos) {
        // Each row starts from a filled map, so the zero ratios, zero unit-ratio flow and empty
        // efficiency lists checked below also show that IniciarMapa discards what the map held
        // before.
        TMapaCompresor m = MapaDePrueba();
        m.IniciarMapa(1, 20, c.rMin, c.rMax, c.salto, c.gMin, c.gMax, c.intervalo);
        ASSERT_EQ(m.ContarCurvas(), c.lineas) << c.rMax << " " << c.salto;
        // PuntosPorCurva follows the mass-flow range even when the speed step gives no lines, as
        // the second row shows with 0 lines and 10 points.
        EXPECT_EQ(m.PuntosPorCurva, c.puntos) << c.gMax << " " << c.intervalo;
        for (int j = 0; j < m.ContarCurvas(); ++j) {
            const TCurvaRegCompresor& l = *m.ObtenerCurva(j);
            EXPECT_EQ(l.Regimen, c.rMin + j * c.salto);
            EXPECT_EQ(l.GastoRc1, 0);
            EXPECT_TRUE(l.PuntosRendimiento.empty());
            ASSERT_EQ(int(l.Puntos.size()), c.puntos);
            for (int i = 0; i < c.puntos; ++i) {
                // The expected flow is worked out in long double and rounded to float once.
                // Rounding to float after the product and again after the sum could end on a
                // neighbouring float, and this comparison is exact.
                EXPECT_EQ(l.Puntos[std::size_t(i)].Gasto, float(c.gMin + (long double)c.intervalo * i));
                EXPECT_EQ(l.Puntos[std::size_t(i)].RelCompresion, 0);
            }
        }
    }
    // A default map has no lines, so index 0 is already outside it. After the call below nine
    // lines exist, which makes 8 the last valid index and 9 the first one past the end.
    TMapaCompresor m;
    EXPECT_EQ(m.ObtenerCurva(0), nullptr);
    m.IniciarMapa(1, 20, 20000, 100000, 10000, 0.02f, 0.2f, 0.02f);
    EXPECT_EQ(m.ObtenerCurva(9), nullptr);
    EXPECT_EQ(m.ObtenerCurva(-1), nullptr);
}

TEST(MapaCompresorTest, StreamFormWritesReadsAndWritesTheSameBytes)
{
    const TMapaCompresor vacio;
    // The header is eight 4-byte floats, 32 bytes in all. A map without lines writes nothing more,
    // not even a line count, because the reader works the count out from the header.
    EXPECT_EQ(testsupport::BytesMapa(vacio).size(), 32u);

    const TMapaCompresor m = MapaDePrueba();
    const std::vector<std::uint8_t> bytes = testsupport::BytesMapa(m);
    // header, then per line 3 values + 3 ratios + count + its efficiency points
    EXPECT_EQ(bytes.size(), 32u + (12 + 12 + 4 + 3 * 8) + (12 + 12 + 4 + 8));
    for (const TMapaCompresor* original : {&vacio, &m}) {
        platform::MemoryStream s(testsupport::BytesMapa(*original));
        TMapaCompresor leido;
        leido.Leer(s);
        EXPECT_EQ(s.Remaining(), 0);
        // The copy already holds lines when it reads the same record again. Reading has to replace
        // them: if it added to them, the form written afterwards would no longer match.
        TMapaCompresor otra = leido;
        platform::MemoryStream s2(testsupport::BytesMapa(leido));
        otra.Leer(s2);
        // The comparison is with the map as read and not with the original, because reading sorts
        // the efficiency points and the first line of the test map was written unsorted.
        EXPECT_EQ(testsupport::BytesMapa(otra), testsupport::BytesMapa(leido));
        EXPECT_EQ(leido.ContarCurvas(), original->ContarCurvas());
    }
    platform::MemoryStream s(bytes);
    TMapaCompresor leido;
    leido.Leer(s);
    // Efficiency points come back sorted by mass flow; everything else as written.
    const auto& rend = leido.ObtenerCurva(0)->PuntosRendimiento;
    // The size is asserted before the elements are indexed, since a shorter vector would make the
    // accesses below undefined.
    ASSERT_EQ(rend.size(), 3u);
    EXPECT_EQ(rend[0].Gasto, 0.02f);
    EXPECT_EQ(rend[1].Gasto, 0.03f);
    EXPECT_EQ(rend[2].Rendimiento, 0.6f);
    EXPECT_EQ(leido.ObtenerCurva(1)->Puntos[2].RelCompresion, 1.7f);
    // The record stores neither grid mass flows nor line speeds; both are made again from the
    // header. The third point lies at 0.02 + 2 x 0.02 = 0.06 and the second line at 20000 + 10000
    // = 30000.
    EXPECT_EQ(leido.ObtenerCurva(1)->Puntos[2].Gasto, 0.06f);
    EXPECT_EQ(leido.ObtenerCurva(1)->Regimen, 30000);
    EXPECT_EQ(leido.ObtenerCurva(1)->RelCompresionBombeo, 2.5f);
    EXPECT_EQ(leido.PresionReferencia, 1.01325f);
}

// The record's reader takes as many lines and grid points as the header gives. A map whose
// lines are not those (its header or its lines changed apart from the other) is refused by the
// writer, which writes nothing and says what disagrees; one whose header moved but still gives
// its own lines and points writes, and reads back as written.
TEST(MapaCompresorTest, LinesApartFromTheHeaderAreNotWritten)
{
    // The full message is this opening, the disagreement and the advice. Each row below gives the
    // middle part, in which the counts that follow from the header come first and those of the
    // lines actually held come second.
    const std::string rangos = "The speed and mass-flow ranges of its curve map give ";
    const std::string ayuda = ". Open its map and accept it to make the lines again from the ranges.";
    // Header rows worked out: a maximum of 40000 gives 20000 / 10000 + 1 = 3 lines, and an
    // interval of 0.04 gives 0.04 / 0.04 + 1 = 2 points. A maximum of 35000 gives 1.5, cut to 1,
    // so still 2 lines; a minimum flow of 0.025 gives 0.035 / 0.02 = 1.75, rounded to 2, so still
    // 3 points.
    const struct {
        const char* nombre;
        // Changes either a header field or the lines, directly and without IniciarMapa, so nothing
        // brings the two back into agreement before the map is written.
        std::function<void(TMapaCompresor&)> cambio;
        std::string motivo;  // empty: written
    } casos[] = {
        {"a line more", [](TMapaCompresor& m) { m.Curvas.push_back(std::make_unique<TCurvaRegCompresor>(3, 0.02f, 0.02f, 40000)); },
         "2 speed lines of 3 points, while the map holds 3 speed lines of 3 points"},
        {"a line fewer", [](TMapaCompresor& m) { m.Curvas.pop_back(); },
         "2 speed lines of 3 points, while the map holds 1 speed lines of 3 points"},
        {"no line", [](TMapaCompresor& m) { m.Curvas.clear(); },
         "2 speed lines of 3 points, while the map holds 0 speed lines"},
        {"a grid point more on one line", [](TMapaCompresor& m) { m.Curvas[1]->Puntos.push_back({0.08f, 1.2f}); },
         "2 speed lines of 3 points, while the map holds 2 speed lines of different numbers of points"},
        {"a maximum speed that gives a line more", [](TMapaCompresor& m) { m.RegimenMaximo = 40000; },
         "3 speed lines of 3 points, while the map holds 2 speed lines of 3 points"},
        {"a mass-flow interval that gives a point fewer", [](TMapaCompresor& m) { m.IntervaloGasto = 0.04f; },
         "2 speed lines of 2 points, while the map holds 2 speed lines of 3 points"},
        {"a maximum speed that gives the same lines", [](TMapaCompresor& m) { m.RegimenMaximo = 35000; }, ""},
        {"a minimum mass flow that gives the same points", [](TMapaCompresor& m) { m.GastoMinimo = 0.025f; }, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        TMapaCompresor m = MapaDePrueba();
        c.cambio(m);
        EXPECT_EQ(m.CurvasSegunCabecera(), c.motivo.empty());
        platform::MemoryStream s;
        // Four bytes stand in the stream before the map is written. A refused write must leave the
        // size at 4, which shows that the check comes before the first byte; an accepted map is
        // read back from position 4.
        s.WriteInt32(7);
        if (!c.motivo.empty()) {
            EXPECT_EQ(m.MotivoCurvasApartadas(), rangos + c.motivo + ayuda);
            EXPECT_THROW(m.Escribir(s), platform::EWriteError);
            EXPECT_EQ(s.Size(), 4);
            continue;
        }
        m.OrdenarCurvas();  // as the reading leaves the efficiency points
        m.Escribir(s);
        s.SetPosition(4);
        TMapaCompresor leido;
        leido.Leer(s);
        EXPECT_EQ(s.Remaining(), 0);
        // After the change of minimum mass flow the two maps differ in memory: the one read has
        // its grid at 0.025, 0.045 and 0.065, while the one written still starts at 0.02. Their
        // records agree because grid flows are not part of them.
        EXPECT_EQ(testsupport::BytesMapa(leido), testsupport::BytesMapa(m));
    }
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
    // A step of 1e-30 over a range of 80000 would ask for about 8e34 lines, so the count has to be
    // refused before memory is sized from it. An efficiency count of 1000 would need 8000 bytes
    // where none are left, and the last row announces two lines while one follows.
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
        // The target map is filled beforehand, so a read that failed after replacing the header or
        // some of the lines would show in the byte comparison below.
        TMapaCompresor m = MapaDePrueba();
        EXPECT_THROW(m.Leer(s), platform::EReadError) << c.nombre;
        EXPECT_EQ(testsupport::BytesMapa(m), testsupport::BytesMapa(MapaDePrueba())) << c.nombre;
    }
    // The same layout with sound values reads.
    platform::MemoryStream s;
    // Eight header floats come first, then the line's unit-ratio flow, its surge flow and ratio,
    // and one grid ratio. Equal minimum and maximum give 0 / step + 1 = 1, hence one line with one
    // point.
    EscribirFloats(s, {1, 20, 20000, 20000, 10000, 0.02f, 0.02f, 0.02f, 0.1f, 0.01f, 1.5f, 1.2f});
    s.WriteInt32(0);
    s.SetPosition(0);
    TMapaCompresor m;
    m.Leer(s);
    ASSERT_EQ(m.ContarCurvas(), 1);
    EXPECT_EQ(m.ObtenerCurva(0)->Puntos.at(0).RelCompresion, 1.2f);
}

TEST(MapaCompresorTest, LineInterpolatesBetweenMeasuredPointsAndTheUnitRatioPoint)
{
    // The arguments are the number of points, the first mass flow, the interval and the speed.
    TCurvaRegCompresor linea(4, 0.02f, 0.02f, 50000);  // mass flows 0.02 to 0.08
    linea.GastoRc1 = 0.1f;
    struct Caso {
        std::vector<float> ratios;
        float x, esperado;
    };
    // At 0.07 the ratio is 1.6 - 0.6 x 0.03 / 0.06 = 1.3. With the gap at 0.04 the next measured
    // point is (0.06, 1.4), so 0.03 gives 1.8 - 0.4 x 0.01 / 0.04 = 1.7. A result of 0 means that
    // there is no value, as on a line without measured points, where the unit-ratio point alone is
    // not enough.
    const Caso casos[] = {
        {{1.8f, 1.6f, 0, 0}, 0.07f, 1.3f},   // between (0.04, 1.6) and (0.1, 1.0)
        {{1.8f, 1.6f, 0, 0}, 0.03f, 1.7f},
        {{1.8f, 1.6f, 0, 0}, 0.1f, 1.0f},
        {{1.8f, 1.6f, 0, 0}, 0.01f, 0},      // before the first point
        {{1.8f, 1.6f, 0, 0}, 0.11f, 0},      // beyond the unit-ratio point
        {{1.8f, 0, 1.4f, 0}, 0.03f, 1.7f},   // a gap is passed over
        {{1.8f, 1.6f, 1.5f, 1.2f}, 0.09f, 1.1f},
        {{0, 0, 0, 0}, 0.05f, 0},
    };
    // The same line object serves all rows. Each row sets all four ratios, so nothing carries over
    // from the row before.
    for (const Caso& c : casos) {
        for (std::size_t i = 0; i < 4; ++i)
            linea.Puntos[i].RelCompresion = c.ratios[i];
        EXPECT_NEAR(linea.InterpolarOrdenada(c.x), c.esperado, 1e-6) << c.ratios[1] << " at " << c.x;
    }
}

TEST(MapaCompresorTest, SurgeRatioAtASpeedAndTheMapQueries)
{
    TMapaCompresor m;
    m.IniciarMapa(1, 20, 20000, 40000, 10000, 0.02f, 0.06f, 0.02f);
    const float bombeo[] = {1.5f, 2.0f, 2.6f};
    for (int j = 0; j < 3; ++j)
        m.ObtenerCurva(j)->RelCompresionBombeo = bombeo[j];
    // 35000 lies midway between the lines at 30000 and 40000, so the ratio is (2.0 + 2.6) / 2 =
    // 2.3. The first and last speeds belong to the range; anything outside gives 0 and is not
    // extrapolated.
    const float casos[][2] = {{35000, 2.3f}, {20000, 1.5f}, {40000, 2.6f}, {45000, 0}, {19999, 0}};
    for (const auto& c : casos)
        EXPECT_NEAR(m.InterpolarRelCompresionBombeo(c[0]), c[1], 1e-6) << c[0];

    EXPECT_EQ(m.ContarPuntosRendimientoMax(), 0);
    m.ObtenerCurva(1)->PuntosRendimiento = {{0.05f, 0.7f}, {0.03f, 0.6f}};
    m.ObtenerCurva(2)->PuntosRendimiento = {{0.04f, 0.7f}};
    // The lines hold 0, 2 and 1 efficiency points. The largest count is the one the map file pads
    // each line to.
    EXPECT_EQ(m.ContarPuntosRendimientoMax(), 2);
    EXPECT_EQ(m.OrdenarCurvas(), 3);
    EXPECT_EQ(m.ObtenerCurva(1)->PuntosRendimiento[0].Gasto, 0.03f);
    EXPECT_EQ(TMapaCompresor().ContarPuntosRendimientoMax(), 0);

    struct Validez {
        float rMin, rMax, salto, gMin, gMax, intervalo;
        bool valido;
    };
    // Each refused row puts a single zero into an otherwise valid header, so a failure points at
    // the one value whose check is wrong.
    const Validez validez[] = {
        {20000, 40000, 10000, 0, 0.06f, 0.02f, true},  // the smallest mass flow may be 0
        {0, 40000, 10000, 0.02f, 0.06f, 0.02f, false},
        {20000, 0, 10000, 0.02f, 0.06f, 0.02f, false},
        {20000, 40000, 0, 0.02f, 0.06f, 0.02f, false},
        {20000, 40000, 10000, 0.02f, 0, 0.02f, false},
        {20000, 40000, 10000, 0.02f, 0.06f, 0, false},
    };
    for (const Validez& v : validez) {
        m.IniciarMapa(1, 20, v.rMin, v.rMax, v.salto, v.gMin, v.gMax, v.intervalo);
        EXPECT_EQ(m.EsValido(), v.valido) << v.rMin << " " << v.rMax << " " << v.salto << " " << v.gMin << " " << v.gMax;
    }
}

class MapaCompresorFicheroTest : public testsupport::FicherosMapaFixture {};

TEST_F(MapaCompresorFicheroTest, FileLayoutIsWrittenByteForByteAndReadsBack)
{
    const TMapaCompresor m = MapaDePrueba();
    const std::string ruta = Ruta("mapa.cmp");
    ASSERT_TRUE(m.EscribirFichero(ruta));
    // The header line ends with the largest efficiency count, here 3. Each speed line then gives
    // its unit-ratio flow, its surge flow and ratio, one ratio per grid point, three efficiency
    // rows (the second line fills two with zeros) and a blank line.
    const std::string esperado =
        "1.01325 25.000 20000.000 30000.000 10000.000 2.000000e-02 6.000000e-02 2.000000e-02 3\n"
        "1.000000e-01\n"
        "1.500000e-02 1.900000e+00\n"
        "1.800000e+00\n1.600000e+00\n0.000000e+00\n"
        "3.000000e-02 7.000000e-01\n2.000000e-02 6.500000e-01\n5.000000e-02 6.000000e-01\n"
        "\n"
        // 0.1 + 0.02 as floats is not the float of 0.12: "%e" would lose it, so it takes the
        // nine digits that read back to it.
        "0.120000005\n"
        "1.500000e-02 2.500000e+00\n"
        "2.400000e+00\n2.100000e+00\n1.700000e+00\n"
        "4.000000e-02 7.200000e-01\n0.000000e+00 0.000000e+00\n0.000000e+00 0.000000e+00\n"
        "\n";
    EXPECT_EQ(Leer(ruta), esperado);

    TMapaCompresor leido;
    ASSERT_TRUE(leido.LeerFichero(ruta));
    ASSERT_EQ(leido.ContarCurvas(), 2);
    EXPECT_EQ(leido.ObtenerCurva(0)->ContarPuntosRend(), 3);  // the zero padding is dropped
    EXPECT_EQ(leido.ObtenerCurva(1)->ContarPuntosRend(), 1);
    // The efficiency points are sorted by mass flow, as the compressor's record sorts them.
    EXPECT_EQ(leido.ObtenerCurva(0)->PuntosRendimiento[0].Gasto, 0.02f);
    EXPECT_EQ(leido.ObtenerCurva(1)->Puntos[1].RelCompresion, 2.1f);
    const std::string otra = Ruta("otra.cmp");
    ASSERT_TRUE(leido.EscribirFichero(otra));
    // A second write differs from the first in one place only: the first line's efficiency rows
    // 0.03, 0.02, 0.05 come out as 0.02, 0.03, 0.05. The text to swap must match the expected text
    // exactly, since replace throws std::out_of_range when find returns npos.
    std::string ordenado = esperado;
    const std::string desordenados = "3.000000e-02 7.000000e-01\n2.000000e-02 6.500000e-01\n";
    ordenado.replace(ordenado.find(desordenados), desordenados.size(),
                     "2.000000e-02 6.500000e-01\n3.000000e-02 7.000000e-01\n");
    EXPECT_EQ(Leer(otra), ordenado);
}

TEST_F(MapaCompresorFicheroTest, RefusedFilesShowTheErrorAndLeaveTheMap)
{
    // The valid headers here announce two lines of three points. The rows that are cut short stop
    // at different depths: after two of the first line's three ratios, after the second line's
    // first value, or after a complete first line.
    const char* const danados[] = {
        "",                                                        // nothing at all
        "1 20 20000 30000 10000 0.02 0.06",                        // header cut short
        "1 20 20000 30000 10000 0.02 0.06 0.02 1\n0.1\nabc\n",     // not a number
        "1 20 20000 30000 10000 0.02 0.06 0.02 x",                 // efficiency count not a number
        "1 20 20000 30000 1e-30 0.02 0.06 0.02 0\n",               // a billion lines in 40 bytes
        "1 20 20000 30000 10000 0.02 0.06 1e-30 0\n",              // a billion points
        "1 20 20000 nan 10000 0.02 0.06 0.02 0\n",
        "1 20 20000 30000 10000 0.02 inf 0.02 0\n",
        "nan 20 20000 30000 10000 0.02 0.06 0.02 0\n",           // reference state not finite
        "1 20 20000 30000 10000 0.02 0.06 0.02 0\n0.1 0.2 1.5\nnan\n",  // a ratio not finite
        "1 20 20000 30000 10000 0.02 0.06 0.02 99999999999\n",     // count beyond 32 bits
        // files that end before all they announce: no efficiency count, ratios or speed lines
        // missing, the second speed line absent (with CR LF line ends)
        "1 20 20000 30000 10000 0.02 0.06 0.02",
        "1 20 20000 30000 10000 0.02 0.06 0.02 1\n0.1\n0.01 1.9\n1.8\n1.6",
        "1 20 20000 30000 10000 0.02 0.06 0.02 1\n0.1\n0.01 1.9\n1.8\n1.6\n1.5\n0.03 0.7\n\n0.12",
        "1 20 20000 30000 10000 0.02 0.06 0.02 1\r\n0.1\r\n0.01 1.9\r\n1.8\r\n1.6\r\n1.5\r\n0 0\r\n",
    };
    const TMapaCompresor original = MapaDePrueba();
    for (const char* texto : danados)
        ComprobarLecturaRechazada(original, texto, 7402);
    ComprobarLecturaRechazada(original, nullptr, 7402);
    // back() on an empty vector is undefined, so the test stops here if the refused reads showed
    // no box.
    ASSERT_FALSE(ui->boxes.empty());
    EXPECT_EQ(ui->boxes.back().caption, "");
    EXPECT_EQ(ui->boxes.back().flags, platform::MB_ICONERROR | platform::MB_TASKMODAL);
    ComprobarEscrituraFallida(original, 7403);
}
