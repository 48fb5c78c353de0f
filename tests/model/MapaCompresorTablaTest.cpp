// The table-form compressor map: its sorted rows and lookups, its form in the compressor's
// record and its table file.
#include <gtest/gtest.h>

#include "FicherosMapa.h"
#include "model/MapaCompresorTabla.h"
#include "platform/Exception.h"
#include "platform/Stream.h"

namespace {

// The rows are out of order, speed 2000 first and flow 0.5 before 0.2 at speed 1000, and
// AsignarFilas leaves them so. Tests can then tell a step that sorts from one that keeps the
// order.
TMapaCompresorTabla TablaDePrueba()
{
    TMapaCompresorTabla t;
    t.AsignarCondicionesReferencia(1.0f, 25.0f);
    t.AsignarFilas({{2000, 0.3f, 1.6f, 0.7f}, {1000, 0.5f, 1.2f, 0.72f}, {1000, 0.2f, 1.0f, 0.65f}});
    return t;
}

} // namespace

TEST(MapaCompresorTablaTest, StreamFormKeepsTheRowsAsStoredAndChecksTheCount)
{
    const TMapaCompresorTabla t = TablaDePrueba();
    const std::vector<std::uint8_t> bytes = testsupport::BytesMapa(t);
    // Twelve bytes come before the rows, the last four of them the row count at offset 8, and each
    // row takes 16 bytes: 60 in all for three rows.
    ASSERT_EQ(bytes.size(), 12u + 3 * 16);
    EXPECT_EQ(testsupport::BytesMapa(TMapaCompresorTabla{}).size(), 12u);
    platform::MemoryStream s(bytes);
    TMapaCompresorTabla leida;
    leida.Leer(s);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(testsupport::BytesMapa(leida), bytes);
    EXPECT_EQ(leida.Filas[0].Regimen, 2000);  // not sorted on reading
    EXPECT_EQ(leida.TemperaturaReferencia, 25.0f);

    // Three rows follow the count, so 4 and 0x7fffffff both run past the end of the stream, and -1
    // is no count at all.
    for (std::int32_t cuenta : {4, -1, 0x7fffffff}) {
        platform::MemoryStream danado(bytes);
        danado.SetPosition(8);
        danado.WriteInt32(cuenta);
        danado.SetPosition(0);
        TMapaCompresorTabla u = TablaDePrueba();
        // The extra row makes this table differ from the one in the stream. Without it, a read
        // that replaced the rows before failing could go unnoticed.
        u.AnadirFila(3000, 0.1f, 2, 0.5f);
        const std::vector<std::uint8_t> antes = testsupport::BytesMapa(u);
        EXPECT_THROW(u.Leer(danado), platform::EReadError) << cuenta;
        EXPECT_EQ(testsupport::BytesMapa(u), antes) << cuenta;
    }
}

TEST(MapaCompresorTablaTest, RowsSortBySpeedThenFlowAndKeepTheOrderOfEqualRows)
{
    TMapaCompresorTabla t = TablaDePrueba();
    t.OrdenarFilas();
    const float orden[3][2] = {{1000, 0.2f}, {1000, 0.5f}, {2000, 0.3f}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t.Filas[i].Regimen, orden[i][0]) << i;
        EXPECT_EQ(t.Filas[i].Gasto, orden[i][1]) << i;
    }
    // Rows equal in speed and flow stay in their order (told apart by the ratio).
    t.AsignarFilas({{1000, 0.5f, 3, 0}, {1000, 0.2f, 1, 0}, {1000, 0.5f, 2, 0}, {1000, 0.5f, 1, 0}});
    // The three rows of flow 0.5 enter with ratios 3, 2, 1 and must leave in that order behind the
    // 0.2 row. An unstable sort, or one that also compared the ratio, could reorder them.
    t.OrdenarFilas();
    EXPECT_EQ(t.Filas[1].RelCompresion, 3);
    EXPECT_EQ(t.Filas[2].RelCompresion, 2);
    EXPECT_EQ(t.Filas[3].RelCompresion, 1);

    t = TablaDePrueba();
    // The table is unsorted again here, and adding one row sorts all of it: the two rows at 1000
    // come first, so 1500 lands at index 2.
    t.AnadirFila(1500, 0.4f, 1.3f, 0.7f);
    EXPECT_EQ(t.Filas[2].Regimen, 1500);
    t.InsertarFila(4);  // a row of zeros, sorted to the front
    ASSERT_EQ(t.ContarFilas(), 5);
    EXPECT_EQ(t.Filas[0].Regimen, 0);
    EXPECT_EQ(t.Filas[4].Regimen, 2000);
    t.BorrarFila(0);
    t.BorrarFila(7);  // nothing there
    ASSERT_EQ(t.ContarFilas(), 4);
    EXPECT_EQ(t.Filas[0].Gasto, 0.2f);
    EXPECT_TRUE(t.TieneFilas());
    EXPECT_FALSE(TMapaCompresorTabla().TieneFilas());
}

TEST(MapaCompresorTablaTest, SpeedsAndTheirLookups)
{
    TMapaCompresorTabla t;
    t.AsignarFilas({{0, 0.1f, 1.5f, 0.5f}, {1000, 0.2f, 1.0f, 0.6f}, {1000, 0.4f, 1.0f, 0.8f},
                    {1000, 0.3f, 1.2f, 0.75f}, {2000, 0.5f, 1.05f, 0.7f}, {2000, 0.6f, 1.9f, 0.4f}});
    std::vector<float> regimenes{7};
    t.ObtenerRegimenes(regimenes);
    EXPECT_EQ(regimenes, (std::vector<float>{1000, 2000}));  // speed 0 is never listed
    std::vector<const stFilaMapaCompresorTabla*> filas{nullptr};
    t.ObtenerFilasRegimen(1000, filas);
    ASSERT_EQ(filas.size(), 3u);
    // The list holds pointers into the table's own rows, in stored order. Sorting or replacing the
    // rows changes what they refer to, so use them before the next edit.
    EXPECT_EQ(filas[2], &t.Filas[3]);
    // This is the largest number of rows sharing one speed, the three at 1000, and not the number
    // at the highest speed, which is two.
    EXPECT_EQ(t.ContarFilasRegimenMax(), 3);
    EXPECT_EQ(t.ObtenerGastoMaximo(), 0.6f);
    EXPECT_EQ(t.ObtenerRelCompresionMaxima(), 1.9f);
    EXPECT_EQ(t.ObtenerRendimientoMaximo(), 0.8f);
    EXPECT_EQ(t.ObtenerRendimientoMinimo(), 0.4f);

    struct PorRegimen {
        float regimen, relMinima, gastoUnidad, gastoMinimo;
    };
    // Speed 2000 has no row of ratio 1 and gives a flow of 0. For an absent speed the two minimum
    // lookups return large values that differ: 99999 for the ratio, 999999 for the flow.
    const PorRegimen casos[] = {
        {1000, 1.0f, 0.4f, 0.2f},  // the last row of ratio 1 gives the flow
        {2000, 1.05f, 0, 0.5f},
        {3000, 99999.0f, 0, 999999.0f},  // an absent speed
    };
    for (const PorRegimen& c : casos) {
        EXPECT_EQ(t.ObtenerRelCompresionMinima(c.regimen), c.relMinima) << c.regimen;
        EXPECT_EQ(t.ObtenerGastoRelCompresionUnidad(c.regimen), c.gastoUnidad) << c.regimen;
        const stFilaMapaCompresorTabla f = t.ObtenerFilaGastoMinimo(c.regimen);
        EXPECT_EQ(f.Gasto, c.gastoMinimo) << c.regimen;
        // The returned row carries the speed asked for even when the table has no row of it, so
        // only its flow tells the two cases apart.
        EXPECT_EQ(f.Regimen, c.regimen);
    }
    EXPECT_EQ(t.ObtenerFilaGastoMinimo(1000).Rendimiento, 0.6f);
    EXPECT_FALSE(t.ComprobarRelCompresionMinima());  // 2000 rpm never reaches 1.0
    // Lowering the 1.05 at 2000 is enough to pass, although the row at speed 0 has ratio 1.5: that
    // speed is left out of the check, as it is out of the list of speeds.
    t.Filas[4].RelCompresion = 1.0f;
    EXPECT_TRUE(t.ComprobarRelCompresionMinima());

    const TMapaCompresorTabla vacia;
    EXPECT_TRUE(vacia.ComprobarRelCompresionMinima());
    EXPECT_EQ(vacia.ContarFilasRegimenMax(), 0);
    EXPECT_EQ(vacia.ObtenerGastoMaximo(), 0);
    EXPECT_EQ(vacia.ObtenerRendimientoMinimo(), 999999.0f);
}

class MapaCompresorTablaFicheroTest : public testsupport::FicherosMapaFixture {};

TEST_F(MapaCompresorTablaFicheroTest, SortedTableIsWrittenWithSixDecimalsAndReadsBack)
{
    TMapaCompresorTabla t = TablaDePrueba();
    t.OrdenarFilas();
    const std::string ruta = Ruta("tabla.txt");
    ASSERT_TRUE(t.EscribirFichero(ruta));
    const std::string esperado =
        "1.00000 25.000 3\n"
        "1000.000000 0.200000 1.000000 0.650000\n"
        "1000.000000 0.500000 1.200000 0.720000\n"
        "2000.000000 0.300000 1.600000 0.700000\n";
    EXPECT_EQ(Leer(ruta), esperado);

    TMapaCompresorTabla leida;
    leida.AnadirFila(5, 5, 5, 5);
    ASSERT_TRUE(leida.LeerFichero(Escribir("desordenada.txt", "1 25 3\n2000 0.3 1.6 0.7\n1000 0.5 1.2 0.72\n"
                                                              "1000 0.2 1.0 0.65\n")));
    const std::string otra = Ruta("otra.txt");
    ASSERT_TRUE(leida.EscribirFichero(otra));
    EXPECT_EQ(Leer(otra), esperado);  // sorted on reading, the old rows gone

    // Values six decimals would round are written with the digits that read back to them.
    leida.AsignarFilas({{1234.5678f, 0.1234567f, 1.23456789f, 0.5f}});
    ASSERT_TRUE(leida.EscribirFichero(otra));
    // Six decimals would turn 0.1234567 into 0.123457, another float, so nine significant digits
    // are written, enough for any float to read back exactly. The speed keeps six decimals because
    // 1234.567749 already reads back to the same float.
    EXPECT_EQ(Leer(otra), "1.00000 25.000 1\n1234.567749 0.123456702 1.23456788 0.500000\n");
    ASSERT_TRUE(leida.LeerFichero(otra));
    EXPECT_EQ(leida.Filas[0].Gasto, 0.1234567f);
    EXPECT_EQ(leida.Filas[0].RelCompresion, 1.23456789f);
}

TEST_F(MapaCompresorTablaFicheroTest, ShortAndDamagedFilesLeaveTheTable)
{
    // In the cases below, 1e39 is refused because the largest float is about 3.4e38, and the text
    // ending in 1.0 breaks off inside its second row of three. A row found after a count of 0 is
    // refused too, not ignored.
    const TMapaCompresorTabla original = TablaDePrueba();
    // A value that is not finite (as written, or beyond a float's range) is no value: a table
    // holding it could not be saved and read back the same.
    for (const char* texto : std::initializer_list<const char*>{"", "1 25", "1 25 x", "1 25 -1\n", "1 25 2\n1000 0.5 1.2 0.72\n1000 ? 1 1\n",
                                                                "nan 25 1\n1000 0.5 1.2 0.72\n", "1 inf 0\n", "1 25 1\n1000 nan 1.2 0.72\n",
                                                                "1 25 1\n1000 0.5 1e39 0.72\n", "1 25 1\n-inf 0.5 1.2 0.72\n",
                                                                // rows announced and not there, or there and not announced
                                                                "1 25 3\n1000 0.5 1.2 0.72\n1000 0.2 1.0", "1 25 2000000000\n",
                                                                "1 25 0\n2000 0.3 1.6 0.7\n", nullptr})
        ComprobarLecturaRechazada(original, texto, 7402);
    ComprobarEscrituraFallida(original, 7403);
}
