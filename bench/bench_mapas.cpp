// Compressor maps: a curve map of 20 lines of 50 points interpolated at 10^6 points (line ratios
// and surge ratios), and a table map of 10,000 rows written to and read from its file.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"

#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"

namespace {

constexpr int kPuntos = 1000000;

struct Mapas {
    Mapas()
    {
        // (210000 - 20000) / 10000 + 1 gives the 20 lines, and 0.5 / 0.01 the 50 points.
        curvas.IniciarMapa(1, 25, 20000, 210000, 10000, 0.01f, 0.5f, 0.01f);  // 20 lines of 50 points
        for (int j = 0; j < curvas.ContarCurvas(); ++j) {
            TCurvaRegCompresor& c = *curvas.ObtenerCurva(j);
            c.RelCompresionBombeo = 1.2f + 0.1f * j;
            c.GastoRc1 = 0.52f;
            // The measured part shortens with the speed; the grid points beyond it stay 0.
            for (std::size_t i = 0; i + std::size_t(j) / 2 < c.Puntos.size(); ++i)
                c.Puntos[i].RelCompresion = 3.0f + 0.1f * j - 0.04f * float(i);
        }
        // Each 50 rows share their first value while the second runs from 0.01 to 0.50: row 0
        // starts 10000, 0.01 and row 9999 starts 209000, 0.50, which makes 200 groups.
        for (int f = 0; f < 10000; ++f)
            tabla.Filas.push_back({float(10000 + 1000 * (f / 50)), 0.01f * float(f % 50 + 1), 1.0f + 0.001f * float(f % 997),
                                   0.5f + 0.00002f * float(f)});
        tabla.AsignarCondicionesReferencia(1.0f, 25.0f);
        fichero = dir.filePath("tabla.txt").toStdString();
        tabla.EscribirFichero(fichero);
    }

    QTemporaryDir dir;
    TMapaCompresor curvas;
    TMapaCompresorTabla tabla;
    std::string fichero;
};

Mapas* mapas = nullptr;

// Each call takes the next line, and k % 20 relies on the map having 20 of them. The abscissas run
// from 0.005 to about 0.524, so they fall on both sides of the 0.01 to 0.5 grid as well as inside
// it.
void BM_InterpolarLineasMapaCompresor(benchmark::State& state)
{
    for (auto _ : state) {
        float suma = 0;
        for (int k = 0; k < kPuntos; ++k)
            suma += mapas->curvas.ObtenerCurva(k % 20)->InterpolarOrdenada(0.005f + 0.52f * float(k % 1000) / 1000.0f);
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * kPuntos);
}
BENCHMARK(BM_InterpolarLineasMapaCompresor)->Unit(benchmark::kMillisecond);

// The argument climbs from 15000 to just under 215000, passing both ends of the 20000 to 210000
// range of the lines.
void BM_InterpolarBombeoMapaCompresor(benchmark::State& state)
{
    for (auto _ : state) {
        float suma = 0;
        for (int k = 0; k < kPuntos; ++k)
            suma += mapas->curvas.InterpolarRelCompresionBombeo(15000.0f + 0.2f * float(k));
        benchmark::DoNotOptimize(suma);
    }
    state.SetItemsProcessed(state.iterations() * kPuntos);
}
BENCHMARK(BM_InterpolarBombeoMapaCompresor)->Unit(benchmark::kMillisecond);

void BM_EscribirTablaMapa10000(benchmark::State& state)
{
    // A file apart from the fixture's own, so that writing never touches the one
    // BM_LeerTablaMapa10000 reads.
    const std::string salida = mapas->dir.filePath("salida.txt").toStdString();
    for (auto _ : state)
        benchmark::DoNotOptimize(mapas->tabla.EscribirFichero(salida));
}
BENCHMARK(BM_EscribirTablaMapa10000)->Unit(benchmark::kMillisecond);

void BM_LeerTablaMapa10000(benchmark::State& state)
{
    // One table takes every reading, so the count after the loop also shows that repeated readings
    // do not add up their rows.
    TMapaCompresorTabla leida;
    for (auto _ : state)
        benchmark::DoNotOptimize(leida.LeerFichero(mapas->fichero));
    if (leida.ContarFilas() != 10000)
        state.SkipWithError("the table file did not read back whole");
}
BENCHMARK(BM_LeerTablaMapa10000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, mapas); }
