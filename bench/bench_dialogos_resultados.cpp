// The pipe mean-results and sensor dialogs on a desk of 5,001 pipes, each with two measuring
// points and two sensor positions: opening them on one pipe and on 1,000 and 5,000 further
// selected ones (built, shown and painted once), and OK (the commit into every pipe, their new
// layout and the desk's undo snapshot).
// Readings: opening on one pipe at most 15 ms; on 5,000 at most 150 ms; OK at most 150 ms;
// from 1,000 to 5,000 each step grows at most 5.5 times.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/results/FrmDefinirResTubo.h"
#include "dialogs/results/FrmDefinirSensoresTubo.h"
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
        stSensoresTubo posicion{};
        for (stSensorTubo& s : posicion.Sensores)
            s.Ganancia = 1.0f;
        posicion.Sensores[0].Activado = true;
        for (int i = 0; i < kTubos; ++i) {
            auto* t = new TTubo(desk, 60 + 100 * (i % 60), 60 + 100 * (i / 60), nullptr, nullptr);
            stResMediosTubo cerca{}, lejos{};
            cerca.Distancia = 0.1f;
            cerca.TempGas = true;
            lejos.Distancia = 0.2f;
            lejos.TempGas = i % 2 == 0;
            t->ResMedios = {cerca, lejos};
            t->Sensores = {posicion, posicion};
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

template <class Dialogo>
void BM_Abrir(benchmark::State& state)
{
    const std::vector<TTubo*> otros = Otros(state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        Dialogo d(Primero(), otros, &aceptado);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

// OK as the desk's command sees it: the commit, the pipes laid out again, the snapshot.
template <class Dialogo>
void BM_Aceptar(benchmark::State& state)
{
    const std::vector<TTubo*> otros = Otros(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new Dialogo(Primero(), otros, &aceptado);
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

BENCHMARK(BM_Abrir<TfrmDefinirResMediosTubo>)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aceptar<TfrmDefinirResMediosTubo>)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Abrir<TfrmDefinirSensoresTubo>)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Aceptar<TfrmDefinirSensoresTubo>)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorio); }
