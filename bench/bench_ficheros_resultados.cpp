// Reading a solver result table of about 100 MB in 20 columns, from its bytes and from its
// file, against a plain strtof loop over the same bytes. Goals: the file read at most 1.5 s and
// within 3 times the strtof loop; the table's memory at most 1.5 times the floats it holds
// (counter "memoria/floats").
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/CFormat.h"
#include "viewers/TablaResultados.h"

namespace {

constexpr int kColumnas = 20;
constexpr std::size_t kBytes = 100u * 1000u * 1000u;

// A table as the solver writes it: names, "*", then rows of "%f" values.
const std::string& Texto()
{
    static const std::string texto = [] {
        std::string t;
        t.reserve(kBytes + 4096);
        for (int k = 0; k < kColumnas; ++k)
            t += "VAR" + std::to_string(k) + "  ";
        t += "\n*";
        for (long fila = 0; t.size() < kBytes; ++fila) {
            t += '\n';
            for (int k = 0; k < kColumnas; ++k) {
                if (k)
                    t += "  ";
                t += platform::CFormat("%f", double(fila) * 0.001 + double(k) * 1013.25 - 5000.0);
            }
        }
        return t;
    }();
    return texto;
}

std::size_t MemoriaTabla(const stTablaResultados& tabla)
{
    std::size_t bytes = tabla.Valores.capacity() * sizeof(std::vector<float>);
    for (const auto& columna : tabla.Valores)
        bytes += columna.capacity() * sizeof(float);
    for (const auto& nombre : tabla.Nombres)
        bytes += sizeof(std::string) + nombre.capacity();
    return bytes;
}

void Contadores(benchmark::State& state, const stTablaResultados& tabla)
{
    if (tabla.Valores.empty())
        return;
    const double floats = double(tabla.Valores[0].size()) * double(tabla.Valores.size()) * sizeof(float);
    state.counters["filas"] = double(tabla.Valores[0].size());
    state.counters["memoria/floats"] = double(MemoriaTabla(tabla)) / floats;
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(Texto().size()));
}

void BM_TablaDesdeBytes(benchmark::State& state)
{
    const std::string& texto = Texto();
    stTablaResultados tabla;
    for (auto _ : state) {
        if (LeerTablaResultados(texto.data(), texto.size(), tabla) != ResultadoTabla::Leida)
            state.SkipWithError("table refused");
        benchmark::DoNotOptimize(tabla.Valores.data());
    }
    Contadores(state, tabla);
}

void BM_TablaDesdeFichero(benchmark::State& state)
{
    QTemporaryDir carpeta;
    const std::string ruta = carpeta.filePath("grandeMED.DAT").toStdString();
    FILE* f = std::fopen(ruta.c_str(), "wb");
    if (!f || std::fwrite(Texto().data(), 1, Texto().size(), f) != Texto().size()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    std::fclose(f);
    stTablaResultados tabla;
    for (auto _ : state) {
        if (LeerFicheroTablaResultados(ruta, tabla) != ResultadoTabla::Leida)
            state.SkipWithError("table refused");
        benchmark::DoNotOptimize(tabla.Valores.data());
    }
    Contadores(state, tabla);
}

// The yardstick: every value of the same bytes through strtof, summed, nothing kept.
void BM_BucleStrtof(benchmark::State& state)
{
    const std::string& texto = Texto();
    const char* inicio = texto.c_str() + texto.find('*') + 1;
    for (auto _ : state) {
        float suma = 0;
        const char* p = inicio;
        char* fin = nullptr;
        for (;;) {
            const float v = strtof_l(p, &fin, platform::CLocale());
            if (fin == p)
                break;
            suma += v;
            p = fin;
        }
        benchmark::DoNotOptimize(suma);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(texto.size()));
}

} // namespace

BENCHMARK(BM_BucleStrtof)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TablaDesdeBytes)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_TablaDesdeFichero)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
