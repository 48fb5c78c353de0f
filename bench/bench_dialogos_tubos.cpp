// The pipe data dialog on a desk of 5,001 pipes: opening it on one pipe and on 1,000 and 5,000
// further selected ones (built, shown and painted once), and OK (the commit into every pipe,
// their new layout and the desk's undo snapshot).
// Readings: opening on one pipe at most 15 ms; on 5,000 at most 150 ms; OK at most 150 ms;
// from 1,000 to 5,000 each step grows at most 5.5 times.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirDatosTubo.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

constexpr int kTubos = 5001;

struct Escritorio {
    Escritorio()
    {
        principal = new TfrmPrincipal;
        desk = new TfrmDesk(principal);
        principal->MostrarDesk(desk);
        for (int i = 0; i < kTubos; ++i) {
            auto* t = new TTubo(desk, 60 + 100 * (i % 60), 60 + 100 * (i / 60), nullptr, nullptr);
            t->DatosGenerales.TipoConducto = 2;
            t->DatosGenerales.CalculoTempPared = 0;
            t->ModeloCalculo = {0, 1, 1, 0.866f, 2.0f};
            t->Tramos = {{0.3f, 0.04f}, {0.2f, 0.045f}};
            t->Capas = {stCapaTubo{1, 0, 0.002f, 7800, 460, 50, 0, 0}};
            tubos.push_back(t);
        }
    }
    ~Escritorio() { delete principal; }

    TfrmPrincipal* principal;
    TfrmDesk* desk;
    std::vector<TTubo*> tubos;
};

Escritorio* escritorio = nullptr;

std::vector<TTubo*> Otros(std::int64_t n)
{
    return {escritorio->tubos.begin() + 1, escritorio->tubos.begin() + 1 + n};
}

TTubo* Primero() { return escritorio->tubos[0]; }

void BM_AbrirTubo(benchmark::State& state)
{
    const std::vector<TTubo*> otros = Otros(state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirDatosTubo d(Primero(), &aceptado, otros, &Primero()->ModeloCalculo, &Primero()->CompInicial);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

// OK as the desk's command sees it: the commit, the pipes laid out again, the snapshot.
void BM_AceptarTubo(benchmark::State& state)
{
    const std::vector<TTubo*> otros = Otros(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new TfrmDefinirDatosTubo(Primero(), &aceptado, otros, &Primero()->ModeloCalculo,
                                           &Primero()->CompInicial);
        state.ResumeTiming();
        d->cmdAceptarClick();
        Primero()->Recolocar();
        for (TTubo* t : otros)
            t->Recolocar();
        escritorio->desk->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AbrirTubo)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceptarTubo)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorio); }
