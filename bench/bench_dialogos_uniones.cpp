// The connection dialogs on desks of many elements: the cam valve dialog opened on one valve
// and on 1,000 and 5,000 further selected valves (built, shown and painted once), OK on them
// (the commit into every valve, a new data-type id for each and the desk's undo snapshot),
// and the waste-gate dialog on a desk of 5,000 pipes, whose numbers fill its pipe list.
// Readings: opening on one valve at most 15 ms; on 5,000 at most 150 ms; OK on 5,000 at most
// 150 ms; from 1,000 to 5,000 each step grows at most 5.5 times; the waste-gate dialog on
// 5,000 pipes at most 150 ms.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirDatosValvula.h"
#include "dialogs/data/FrmDefinirDatosValvulaWasteGate.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Valvula.h"
#include "model/ValvulaWasteGate.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

constexpr int kElementos = 5001;

struct Escritorios {
    Escritorios()
    {
        principal = new TfrmPrincipal;
        deskValvulas = Nuevo();
        for (int i = 0; i < kElementos; ++i) {
            auto* v = static_cast<TValvula*>(CrearObjetoPorTipo(deskValvulas, TValvula::kTipo, 40 + 60 * (i % 80),
                                                                40 + 60 * (i / 80)));
            v->CoefFlujo.assign(20, {0.3f, 0.4f, 0.1f});
            v->Levantamientos.assign(90, 1.5f);
            valvulas.push_back(v);
        }
        deskTubos = Nuevo();
        for (int i = 0; i < kElementos - 1; ++i) {
            auto* t = new TTubo(deskTubos, 0, 0, nullptr, nullptr, false);
            t->NumId = i + 1;
            tubos.push_back(t);
        }
        wasteGate = static_cast<TValvulaWasteGate*>(CrearObjetoPorTipo(deskTubos, TValvulaWasteGate::kTipo, 100, 100));
        wasteGate->Datos.IdTuboControl = tubos.back()->IdTubo;
    }
    ~Escritorios() { delete principal; }

    TfrmDesk* Nuevo()
    {
        auto* d = new TfrmDesk(principal);
        principal->MostrarDesk(d);
        return d;
    }

    TfrmPrincipal* principal;
    TfrmDesk* deskValvulas;
    TfrmDesk* deskTubos;
    std::vector<TValvula*> valvulas;
    std::vector<TTubo*> tubos;
    TValvulaWasteGate* wasteGate;
};

Escritorios* escritorios = nullptr;

std::vector<TValvula*> Otras(std::int64_t n)
{
    return {escritorios->valvulas.begin() + 1, escritorios->valvulas.begin() + 1 + n};
}

void BM_AbrirValvula(benchmark::State& state)
{
    const std::vector<TValvula*> otras = Otras(state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirDatosValvula d(escritorios->valvulas[0], &aceptado, otras);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

// OK as the desk's command carries it out: the commit, a new id for every valve, the snapshot.
void BM_AceptarValvula(benchmark::State& state)
{
    const std::vector<TValvula*> otras = Otras(state.range(0));
    TValvula* primera = escritorios->valvulas[0];
    TfrmDesk* desk = escritorios->deskValvulas;
    int vuelta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new TfrmDefinirDatosValvula(primera, &aceptado, otras);
        // A diameter for all of them, another one each time, so that every OK changes them.
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->TerminarEdicion(1, 1, ++vuelta % 2 ? "40" : "41");
        state.ResumeTiming();
        d->cmdAceptarClick();
        primera->IdTipo = desk->ObtenerNuevoIdTipo();
        for (TValvula* v : otras)
            v->IdTipo = desk->ObtenerNuevoIdTipo();
        desk->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}

void BM_AbrirWasteGate(benchmark::State& state)
{
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirDatosValvulaWasteGate d(escritorios->wasteGate, &aceptado, escritorios->tubos, {});
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

BENCHMARK(BM_AbrirValvula)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceptarValvula)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirWasteGate)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorios); }
