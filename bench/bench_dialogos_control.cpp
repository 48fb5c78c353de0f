// The 1-D table dialog on a desk of 5,001 tables: opening on one table and on 1,000 and 5,000
// further selected ones (built, shown and painted once), and OK (the commit into every table
// and the desk's undo snapshot). The run settings dialog on a desk of 5,000 pipes: opening,
// and OK with the method copied into every pipe and the snapshot.
// Goals: the table dialog opens on one table in at most 15 ms and on 5,000 in at most 150 ms;
// its OK on 5,000 takes at most 150 ms; from 1,000 to 5,000 each grows at most 5.5 times. The
// run settings dialog opens in at most 150 ms and its propagating OK takes at most 150 ms.
#include <QApplication>
#include <QCheckBox>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/FrmDefinirDatosTabla1D.h"
#include "model/Ejecucion.h"
#include "model/NodoSimple.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

constexpr int kElementos = 5001;
constexpr int kTubos = 5000;

struct Escritorios {
    Escritorios()
    {
        principal = new TfrmPrincipal;
        auto nuevo = [this] {
            auto* d = new TfrmDesk(principal);
            principal->MostrarDesk(d);
            return d;
        };
        deskTablas = nuevo();
        for (int i = 0; i < kElementos; ++i) {
            auto* t = new TTabla1D(deskTablas, 40 + 80 * (i % 60), 40 + 80 * (i / 60));
            t->Filas = {{0, 1}, {1, 2}, {2, 4}, {3, 8}};
            tablas.push_back(t);
        }
        deskTubos = nuevo();
        ejecucion = deskTubos->BuscarObjetosPorTipo<TEjecucion>().front();
        for (int i = 0; i < kTubos; ++i) {
            const int x = 40 + 120 * (i % 40);
            const int y = 140 + 60 * (i / 40);
            tubos.push_back(new TTubo(deskTubos, 0, 0, new TNodoSimple(deskTubos, x, y, 1),
                                      new TNodoSimple(deskTubos, x + 60, y, 1)));
        }
    }
    ~Escritorios() { delete principal; }

    TfrmPrincipal* principal;
    TfrmDesk* deskTablas;
    TfrmDesk* deskTubos;
    std::vector<TTabla1D*> tablas;
    TEjecucion* ejecucion;
    std::vector<TTubo*> tubos;
};

Escritorios* escritorios = nullptr;

std::vector<TTabla1D*> Otras(std::int64_t n)
{
    const std::vector<TTabla1D*>& todas = escritorios->tablas;
    return {todas.begin() + 1, todas.begin() + 1 + n};
}

void BM_AbrirTabla1D(benchmark::State& state)
{
    const std::vector<TTabla1D*> otras = Otras(state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirDatosTabla1D d(escritorios->tablas[0], &aceptado, otras);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

void BM_AceptarTabla1D(benchmark::State& state)
{
    const std::vector<TTabla1D*> otras = Otras(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new TfrmDefinirDatosTabla1D(escritorios->tablas[0], &aceptado, otras);
        state.ResumeTiming();
        d->cmdAceptarClick();
        escritorios->deskTablas->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}

void BM_AbrirEjecucion(benchmark::State& state)
{
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirDatosEjecucion d(escritorios->ejecucion, escritorios->tubos, &aceptado);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

void BM_AceptarEjecucionPropagando(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new TfrmDefinirDatosEjecucion(escritorios->ejecucion, escritorios->tubos, &aceptado);
        d->cbPropagarCambios->setChecked(true);
        state.ResumeTiming();
        d->cmdAceptarClick();
        escritorios->deskTubos->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AbrirTabla1D)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceptarTabla1D)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirEjecucion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceptarEjecucionPropagando)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorios); }
