// Reading a solver result table of about 100 MB in 20 columns, from its bytes and from its
// file, against the yardstick of reading the same file and parsing its values with
// std::from_chars. Goals: the file read at most 1.5 times the yardstick (medians); the table's
// memory (its columns' whole mappings where they have their own) at most 1.5 times the floats it
// holds (counter "memoria/floats").
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

#include "TablaGrande.h"
#include "viewers/TablaResultados.h"

namespace {

std::size_t MemoriaTabla(const stTablaResultados& tabla)
{
    std::size_t bytes = tabla.Valores.capacity() * sizeof(ColumnaTabla);
    for (const auto& columna : tabla.Valores)
        bytes += platform::BigBlockFootprint(columna.data(), columna.capacity() * sizeof(float));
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
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(TextoTablaGrande().size()));
}

// The table's file, written once.
const std::string& Fichero()
{
    static QTemporaryDir carpeta;
    static const std::string ruta = [] {
        const std::string r = carpeta.filePath("grandeMED.DAT").toStdString();
        return EscribirTablaGrande(r) ? r : std::string();
    }();
    return ruta;
}

void BM_TablaDesdeBytes(benchmark::State& state)
{
    const std::string& texto = TextoTablaGrande();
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
    if (Fichero().empty()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    stTablaResultados tabla;
    for (auto _ : state) {
        if (LeerFicheroTablaResultados(Fichero(), tabla) != ResultadoTabla::Leida)
            state.SkipWithError("table refused");
        benchmark::DoNotOptimize(tabla.Valores.data());
    }
    Contadores(state, tabla);
}

// The yardstick.
void BM_LecturaYFromChars(benchmark::State& state)
{
    if (Fichero().empty()) {
        state.SkipWithError("cannot write the file");
        return;
    }
    for (auto _ : state) {
        float suma = 0;
        if (!LeerYConvertir(Fichero(), suma))
            state.SkipWithError("cannot read the file");
        benchmark::DoNotOptimize(suma);
    }
    state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(TextoTablaGrande().size()));
}

} // namespace

BENCHMARK(BM_LecturaYFromChars)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TablaDesdeFichero)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TablaDesdeBytes)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
