// Naming the file a path of many parts names, as the outlet's judgement does for every file a
// case file names (a file not there is named by its path made normal): a folder followed by n
// parts that are not there ("/a"), by n pairs of a folder and its parent ("/sub/..", each
// resolved on the disk), and by n pairs of a link and its parent ("/atajo/..", resolved until
// the links are more than a path may follow), at 1,000 to 200,000 pairs or parts. The time grows
// with n alone.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "runs/SalidaEjecucion.h"

namespace {

struct Carpeta {
    Carpeta()
    {
        QDir().mkdir(dir.filePath("sub"));
        QFile::link(dir.filePath("sub"), dir.filePath("atajo"));
    }
    std::string Ruta(const std::string& parte, std::size_t n) const
    {
        std::string r = dir.path().toStdString();
        r.reserve(r.size() + parte.size() * n + 2);
        for (std::size_t i = 0; i < n; ++i)
            r += parte;
        return r + "/x";
    }
    QTemporaryDir dir;
};

void Medir(benchmark::State& state, const std::string& parte)
{
    static const Carpeta carpeta;
    const std::size_t n = std::size_t(state.range(0));
    const std::string ruta = carpeta.Ruta(parte, n);
    for (auto _ : state)
        benchmark::DoNotOptimize(salidaejecucion::IdentidadFichero(ruta));
    state.SetComplexityN(state.range(0));
    state.counters["parts"] = double(n);
}

void BM_RutaPartesQueFaltan(benchmark::State& state) { Medir(state, "/a"); }
void BM_RutaCarpetaYPadre(benchmark::State& state) { Medir(state, "/sub/.."); }
void BM_RutaEnlaceYPadre(benchmark::State& state) { Medir(state, "/atajo/.."); }

BENCHMARK(BM_RutaPartesQueFaltan)->RangeMultiplier(10)->Range(1000, 100000)->Arg(200000)->Complexity()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_RutaCarpetaYPadre)->RangeMultiplier(10)->Range(1000, 100000)->Arg(200000)->Complexity()->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_RutaEnlaceYPadre)->RangeMultiplier(10)->Range(1000, 100000)->Arg(200000)->Complexity()->Unit(
    benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
