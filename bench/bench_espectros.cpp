// The spectrum of 2^20 samples (resampling, transform and the per-entry results), against a
// real transform of the same size by KissFFT when it is installed, else by a plain radix-2
// double-precision FFT. Goals: the spectrum at most 150 ms, and within 3 times KissFFT's real
// transform of the same size in the same run.
#include <benchmark/benchmark.h>
#include <cmath>
#include <complex>
#include <vector>

#include "viewers/CalculadorEspectro.h"

#ifdef QUARIX_KISSFFT
#include <kissfft/kiss_fftr.h>
#endif

namespace {

constexpr int kMuestras = 1 << 20;

struct Onda {
    std::vector<float> angulo, senal;
    Onda()
    {
        for (int i = 0; i < kMuestras; ++i) {
            // A crank-angle step of 0.01 degrees: about 14.6 cycles of 720 degrees.
            angulo.push_back(float(i) * 0.01f);
            senal.push_back(float(1e5 + 2e4 * std::cos(i * 0.001) + 3e3 * std::sin(i * 0.037)));
        }
    }
};

const Onda& LaOnda()
{
    static const Onda onda;
    return onda;
}

void Espectro(benchmark::State& estado)
{
    const Onda& onda = LaOnda();
    for (auto _ : estado) {
        TCalculadorEspectro e("P1", 1e7f, 25.0f, 3000.0f, onda.senal, onda.angulo);
        benchmark::DoNotOptimize(e.ObtenerModulo().data());
    }
    estado.SetItemsProcessed(estado.iterations() * kMuestras);
}
BENCHMARK(Espectro)->Unit(benchmark::kMillisecond)->MinTime(2.0);

#ifdef QUARIX_KISSFFT
void KissFFTReal(benchmark::State& estado)
{
    const Onda& onda = LaOnda();
    kiss_fftr_cfg cfg = kiss_fftr_alloc(kMuestras, 0, nullptr, nullptr);
    std::vector<kiss_fft_cpx> salida(kMuestras / 2 + 1);
    for (auto _ : estado) {
        kiss_fftr(cfg, onda.senal.data(), salida.data());
        benchmark::DoNotOptimize(salida.data());
    }
    kiss_fftr_free(cfg);
    estado.SetItemsProcessed(estado.iterations() * kMuestras);
}
BENCHMARK(KissFFTReal)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#else
// A plain iterative radix-2 complex FFT in double precision of the N samples.
void FFTDoble(benchmark::State& estado)
{
    const Onda& onda = LaOnda();
    std::vector<std::complex<double>> x(kMuestras);
    for (auto _ : estado) {
        for (int i = 0; i < kMuestras; ++i)
            x[std::size_t(i)] = onda.senal[std::size_t(i)];
        for (int i = 1, j = 0; i < kMuestras; ++i) {
            int bit = kMuestras >> 1;
            for (; j & bit; bit >>= 1)
                j ^= bit;
            j ^= bit;
            if (i < j)
                std::swap(x[std::size_t(i)], x[std::size_t(j)]);
        }
        for (int largo = 2; largo <= kMuestras; largo <<= 1) {
            const std::complex<double> w = std::polar(1.0, -2.0 * M_PI / largo);
            for (int i = 0; i < kMuestras; i += largo) {
                std::complex<double> u = 1.0;
                for (int k = 0; k < largo / 2; ++k) {
                    const auto a = x[std::size_t(i + k)], b = x[std::size_t(i + k + largo / 2)] * u;
                    x[std::size_t(i + k)] = a + b;
                    x[std::size_t(i + k + largo / 2)] = a - b;
                    u *= w;
                }
            }
        }
        benchmark::DoNotOptimize(x.data());
    }
    estado.SetItemsProcessed(estado.iterations() * kMuestras);
}
BENCHMARK(FFTDoble)->Unit(benchmark::kMillisecond)->MinTime(2.0);
#endif

} // namespace

BENCHMARK_MAIN();
