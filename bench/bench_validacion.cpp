// The check a case file waits for, on a network of about 5,000 elements (RedValidable.h).
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"
#include "RedValidable.h"

#include "casefile/ValidacionCaso.h"

namespace {

using Red = benchred::RedValidable;

Red* red = nullptr;

void BM_ValidarRed5000(benchmark::State& state)
{
    state.counters["elementos"] = static_cast<double>(red->desk->Objetos().size());
    std::size_t mensajes = 0;  // none: the network passes
    for (auto _ : state) {
        const stResultadoValidacion resultado = TValidacionCaso(*red->desk).Validar();
        mensajes = resultado.Avisos.size() + resultado.Errores.size();
        benchmark::DoNotOptimize(mensajes);
    }
    state.counters["mensajes"] = static_cast<double>(mensajes);
}
BENCHMARK(BM_ValidarRed5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, red); }
