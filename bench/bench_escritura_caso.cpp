// Writing the solver's case file of a network of about 5,000 elements (RedValidable.h), and
// saving the same desk as a project for comparison: the case file, which also runs the
// network check, should take at most three times as long.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"
#include "RedValidable.h"

#include "platform/Text.h"
#include "shell/FrmDesk.h"

namespace {

struct Banco {
    benchred::RedValidable red;
    QTemporaryDir dir;
    std::string Ruta(const char* nombre) const { return platform::FromQ(dir.filePath(nombre)); }
};

Banco* banco = nullptr;

void BM_EscribirCaso5000(benchmark::State& state)
{
    const std::string ruta = banco->Ruta("red.VETRA");
    state.counters["elementos"] = static_cast<double>(banco->red.desk->Objetos().size());
    int resultado = 0;
    for (auto _ : state) {
        resultado = banco->red.desk->GuardarFicheroDatos(ruta);
        benchmark::DoNotOptimize(resultado);
    }
    if (resultado != 0)
        state.SkipWithError("the case file was not written");
}
BENCHMARK(BM_EscribirCaso5000)->Unit(benchmark::kMillisecond);

void BM_GuardarProyectoMismaRed(benchmark::State& state)
{
    const std::string ruta = banco->Ruta("red.PCS");
    for (auto _ : state)
        banco->red.desk->EscribirObjetosPCS(ruta, true, 1, 1);
}
BENCHMARK(BM_GuardarProyectoMismaRed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, banco); }
