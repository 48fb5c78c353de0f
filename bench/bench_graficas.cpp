// The graph window: a full redraw of 10 curves of 100,000 points each at 1600 × 1000, and the
// automatic ranges (a full update without the drawing) of one curve of 10^5 and of 10^6 points.
// Readings: the redraw at most 100 ms (median); the ranges linear, 10^6 points at most 12 times
// 10^5.
#include <QImage>
#include <QMdiArea>
#include <benchmark/benchmark.h>
#include <cmath>
#include <vector>

#include "BenchPrograma.h"
#include "model/Curva.h"
#include "platform/Canvas.h"
#include "viewers/FrmGrafVectorResults.h"

namespace {

TCurva* Curva(int puntos, int fase, std::uint8_t eje)
{
    std::vector<float> x(static_cast<std::size_t>(puntos)), y(x.size());
    for (int i = 0; i < puntos; ++i) {
        x[std::size_t(i)] = 720.0f * float(i) / float(puntos);
        y[std::size_t(i)] = 50 + 40 * std::sin(float(i) * 0.001f + float(fase));
    }
    auto* c = new TCurva(std::move(x), std::move(y));
    c->EjeY = eje;
    return c;
}

struct Graficas {
    QMdiArea area;
    TfrmGrafVectorResults* diez = nullptr;
    TfrmGrafVectorResults* cienMil = nullptr;
    TfrmGrafVectorResults* unMillon = nullptr;

    Graficas()
    {
        diez = new TfrmGrafVectorResults(&area);
        for (int i = 0; i < 10; ++i)
            diez->AddCurva(Curva(100000, i, std::uint8_t(i % 2)));
        cienMil = new TfrmGrafVectorResults(&area);
        cienMil->AddCurva(Curva(100000, 0, 0));
        unMillon = new TfrmGrafVectorResults(&area);
        unMillon->AddCurva(Curva(1000000, 0, 0));
    }
};

Graficas* graficas = nullptr;

void BM_Redibujar10x100000(benchmark::State& state)
{
    QImage imagen(1600, 1000, QImage::Format_RGB32);
    for (auto _ : state) {
        platform::Canvas canvas(&imagen);
        graficas->diez->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, 1600,
                                       1000, false, 5);
        benchmark::DoNotOptimize(imagen.constBits());
    }
}
BENCHMARK(BM_Redibujar10x100000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RangosAutomaticos(benchmark::State& state)
{
    TfrmGrafVectorResults* v = state.range(0) == 100000 ? graficas->cienMil : graficas->unMillon;
    for (auto _ : state) {
        v->RecalcularEjes();
        benchmark::DoNotOptimize(v->Ejes[0].Hasta);
    }
}
BENCHMARK(BM_RangosAutomaticos)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, graficas); }
