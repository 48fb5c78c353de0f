// The graph window: a full redraw of 10 curves at 1600 × 1000, a redraw that is nearly all axes,
// and the automatic ranges (a full update without the drawing) of one curve of 10^5 and of 10^6
// points.
//
// The redraw is measured on five signals of 100,000 points a curve: a smooth sine, the sine
// with uniform noise of 3, 12 and 47 pixels, and pure noise over the plot's height. Its
// yardstick, run beside it on the same curves, is the M4 drawing: the background filled, then
// each curve drawn through only the first, last, lowest and highest point of each pixel column
// (positions in double precision, no check). The redraw is also measured at 10^4 and 10^6
// points a curve (10^5 and 10^7 points in all), and with every curve selected, which draws
// each with a pen two pixels wide through every point.
// Readings: the redraw at most 1.5 times the M4 drawing of the same signal (medians, CPU
// time); from 10^5 to 10^7 points in all at most 4 times; the ranges linear, 10^6 points at
// most 12 times 10^5.
#include <QImage>
#include <QMdiArea>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "BenchPrograma.h"
#include "viewers/ListaCurvas.h"
#include "model/Curva.h"
#include "platform/Canvas.h"
#include "viewers/FrmGrafVectorResults.h"

namespace {

constexpr int kAncho = 1600, kAlto = 1000;

enum Senal { kSuave, kRuido3, kRuido12, kRuido47, kSoloRuido };
const char* const kNombres[] = {"suave", "ruido3", "ruido12", "ruido47", "soloRuido"};

// Uniform in [0, 1), the same on every machine.
struct Azar {
    std::uint64_t estado;
    double Siguiente()
    {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        return double(estado >> 11) * (1.0 / 9007199254740992.0);
    }
};

// A curve of the signal. The plot is about 935 pixels high and the values span about as many
// units, so a unit of noise is about a pixel.
TCurva* Curva(int puntos, Senal senal, int fase)
{
    std::vector<float> x(static_cast<std::size_t>(puntos)), y(x.size());
    Azar azar{std::uint64_t(fase) * 7919u + std::uint64_t(senal) + 1};
    const double ruido = senal == kRuido3 ? 3 : senal == kRuido12 ? 12 : senal == kRuido47 ? 47 : 0;
    for (int i = 0; i < puntos; ++i) {
        x[std::size_t(i)] = 720.0f * float(i) / float(puntos);
        const double onda = 450 * std::sin(6.283185307179586 * 16 * i / puntos + fase);
        y[std::size_t(i)] = senal == kSoloRuido ? float(900 * azar.Siguiente())
                                                : float(onda + ruido * (2 * azar.Siguiente() - 1));
    }
    auto* c = new TCurva(std::move(x), std::move(y));
    c->EjeY = std::uint8_t(fase % 2);
    return c;
}

struct Graficas {
    QMdiArea area;
    // Ten curves of a signal, made at their first use.
    std::map<std::pair<int, int>, TfrmGrafVectorResults*> diez;
    TfrmGrafVectorResults* cienMil = nullptr;
    TfrmGrafVectorResults* unMillon = nullptr;

    Graficas()
    {
        cienMil = new TfrmGrafVectorResults(&area);
        cienMil->AddCurva(Curva(100000, kSuave, 0));
        unMillon = new TfrmGrafVectorResults(&area);
        unMillon->AddCurva(Curva(1000000, kSuave, 0));
    }
    // With seleccionadas, in another window where every curve is selected (drawn with a pen
    // two pixels wide).
    TfrmGrafVectorResults* Diez(int puntos, Senal senal, bool seleccionadas = false)
    {
        TfrmGrafVectorResults*& v = (seleccionadas ? diezSeleccionadas : diez)[{puntos, senal}];
        if (!v) {
            v = new TfrmGrafVectorResults(&area);
            for (int i = 0; i < 10; ++i)
                v->AddCurva(Curva(puntos, senal, i));
            for (int i = 0; seleccionadas && i < v->ContarFilas(); ++i)
                v->lvListaCurvas->topLevelItem(i)->setSelected(true);
        }
        return v;
    }
    std::map<std::pair<int, int>, TfrmGrafVectorResults*> diezSeleccionadas;
};

Graficas* graficas = nullptr;

void Redibujar(TfrmGrafVectorResults* v, QImage& imagen)
{
    platform::Canvas canvas(&imagen);
    v->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, kAncho, kAlto, false, 5);
}

void Redibujo(benchmark::State& state, bool seleccionadas)
{
    TfrmGrafVectorResults* v = graficas->Diez(int(state.range(0)), Senal(state.range(1)), seleccionadas);
    state.SetLabel(kNombres[state.range(1)]);
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    for (auto _ : state) {
        Redibujar(v, imagen);
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

void BM_Redibujar10Curvas(benchmark::State& state) { Redibujo(state, false); }

// One curve through the M4 points of its pixel columns, in the order they come.
void DibujarM4(platform::Canvas& canvas, const TCurva& curva, const stEjeGrafica& ex, const stEjeGrafica& ey, float L,
               float T, float R, float B)
{
    const std::vector<float>& xs = curva.ValoresX();
    const std::vector<float>& ys = curva.ValoresY();
    const double kx = (double(R) - L) / (double(ex.Maximo) - ex.Minimo);
    const double ky = (double(T) - B) / (double(ey.Maximo) - ey.Minimo);
    const double cy = (double(B) * ey.Maximo - double(T) * ey.Minimo) / (double(ey.Maximo) - ey.Minimo);
    std::vector<QPoint> puntos;
    std::size_t i = 0;
    const std::size_t n = std::min(xs.size(), ys.size());
    auto px = [&](std::size_t k) { return int(L + (double(xs[k]) - ex.Minimo) * kx); };
    auto py = [&](std::size_t k) { return int(ky * ys[k] + cy); };
    while (i < n) {
        const int columna = px(i);
        std::size_t primero = i, menor = i, mayor = i, j = i + 1;
        int yMenor = py(i), yMayor = yMenor, y = yMenor;
        for (; j < n && px(j) == columna; ++j) {
            y = py(j);
            if (y < yMenor) {
                yMenor = y;
                menor = j;
            } else if (y > yMayor) {
                yMayor = y;
                mayor = j;
            }
        }
        std::size_t orden[4] = {primero, std::min(menor, mayor), std::max(menor, mayor), j - 1};
        for (std::size_t k : orden) {
            const QPoint p(columna, py(k));
            if (puntos.empty() || puntos.back() != p)
                puntos.push_back(p);
        }
        i = j;
    }
    if (puntos.size() > 1)
        canvas.Polyline(puntos);
}

void BM_DibujoM4(benchmark::State& state)
{
    TfrmGrafVectorResults* v = graficas->Diez(int(state.range(0)), Senal(state.range(1)));
    state.SetLabel(kNombres[state.range(1)]);
    QImage imagen(kAncho, kAlto, QImage::Format_RGB32);
    Redibujar(v, imagen);  // the plot rectangle
    const std::vector<TCurva*> curvas = v->Curvas();
    for (auto _ : state) {
        platform::Canvas canvas(&imagen);
        canvas.Brush.Color = platform::clBlack;
        canvas.Pen.Color = platform::clSilver;
        canvas.Rectangle(0, 0, kAncho - 1, kAlto - 1);
        canvas.SetClipRect(int(v->L), int(v->T), int(v->R), int(v->B));
        for (const TCurva* c : curvas) {
            canvas.Pen.Color = c->Color;
            DibujarM4(canvas, *c, v->Ejes[kEjeX], v->Ejes[c->EjeY == 0 ? kEjeY1 : kEjeY2], v->L, v->T, v->R, v->B);
        }
        benchmark::DoNotOptimize(imagen.constBits());
    }
}

// The redraw with every curve selected: wide lines of every point.
void BM_Redibujar10CurvasSeleccionadas(benchmark::State& state) { Redibujo(state, true); }

void Senales(benchmark::internal::Benchmark* b)
{
    for (int s = kSuave; s <= kSoloRuido; ++s)
        b->Args({100000, s});
}
void Escalas(benchmark::internal::Benchmark* b)
{
    for (int puntos : {10000, 1000000})
        for (int s : {kSuave, kRuido12, kSoloRuido})
            b->Args({puntos, s});
}

BENCHMARK(BM_Redibujar10Curvas)->Apply(Senales)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_DibujoM4)->Apply(Senales)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_Redibujar10CurvasSeleccionadas)->Apply(Senales)->Unit(benchmark::kMillisecond)->Repetitions(3)->ReportAggregatesOnly(true);
BENCHMARK(BM_Redibujar10Curvas)->Apply(Escalas)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The redraw of a window whose three curves have two points each, at 1600 × 1000 and at
// 410 × 291: the axes, their ticks, labels and grid lines are nearly all of it. Reading: at
// most 1.2 times what it took before labels were measured for their decimals and their room.
void BM_RedibujarEjes(benchmark::State& state)
{
    static TfrmGrafVectorResults* v = nullptr;
    if (!v) {
        v = new TfrmGrafVectorResults(&graficas->area);
        for (std::uint8_t eje : {0, 1, 0}) {
            auto* c = new TCurva(std::vector<float>{0.04f, 1.3f}, std::vector<float>{101325.1f, 101325.9f});
            c->EjeY = eje;
            v->AddCurva(c);
        }
    }
    const int w = int(state.range(0)), h = int(state.range(1));
    QImage imagen(w, h, QImage::Format_RGB32);
    for (auto _ : state) {
        platform::Canvas canvas(&imagen);
        v->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, w, h, false, 5);
        benchmark::DoNotOptimize(imagen.constBits());
    }
}
BENCHMARK(BM_RedibujarEjes)->Args({1600, 1000})->Args({410, 291})->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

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
