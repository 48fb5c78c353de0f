// The table-form compressor map: its sorted rows and lookups, its form in the compressor's
// record and its table file.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "ScriptedUiDriver.h"
#include "model/MapaCompresorTabla.h"
#include "platform/Exception.h"
#include "platform/Stream.h"

namespace {

TMapaCompresorTabla TablaDePrueba()
{
    TMapaCompresorTabla t;
    t.AsignarCondicionesReferencia(1.0f, 25.0f);
    t.AsignarFilas({{2000, 0.3f, 1.6f, 0.7f}, {1000, 0.5f, 1.2f, 0.72f}, {1000, 0.2f, 1.0f, 0.65f}});
    return t;
}

std::vector<std::uint8_t> BytesDe(const TMapaCompresorTabla& t)
{
    platform::MemoryStream s;
    t.Escribir(s);
    return s.Bytes();
}

} // namespace

TEST(MapaCompresorTablaTest, StreamFormKeepsTheRowsAsStoredAndChecksTheCount)
{
    const TMapaCompresorTabla t = TablaDePrueba();
    const std::vector<std::uint8_t> bytes = BytesDe(t);
    ASSERT_EQ(bytes.size(), 12u + 3 * 16);
    EXPECT_EQ(BytesDe(TMapaCompresorTabla{}).size(), 12u);
    platform::MemoryStream s(bytes);
    TMapaCompresorTabla leida;
    leida.Leer(s);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(BytesDe(leida), bytes);
    EXPECT_EQ(leida.Filas[0].Regimen, 2000);  // not sorted on reading
    EXPECT_EQ(leida.TemperaturaReferencia, 25.0f);

    for (std::int32_t cuenta : {4, -1, 0x7fffffff}) {
        platform::MemoryStream danado(bytes);
        danado.SetPosition(8);
        danado.WriteInt32(cuenta);
        danado.SetPosition(0);
        TMapaCompresorTabla u = TablaDePrueba();
        u.AnadirFila(3000, 0.1f, 2, 0.5f);
        const std::vector<std::uint8_t> antes = BytesDe(u);
        EXPECT_THROW(u.Leer(danado), platform::EReadError) << cuenta;
        EXPECT_EQ(BytesDe(u), antes) << cuenta;
    }
}
