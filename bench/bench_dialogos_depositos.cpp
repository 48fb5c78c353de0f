// The plenum and throttle valve dialogs on desks of many elements: the constant-volume plenum
// dialog opened on one plenum and on 1,000 and 5,000 further selected plenums (built, shown and
// painted once), OK on them (the commit into every plenum and the desk's undo snapshot), and
// the same for the throttle valve dialog with a new data-type id for each valve.
// Readings: opening on one element at most 15 ms; on 5,000 at most 150 ms; OK on 5,000 at most
// 150 ms; from 1,000 to 5,000 each step grows at most 5.5 times.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirDatosDepositoVolCte.h"
#include "dialogs/data/FrmDefinirDatosValvulaMariposa.h"
#include "model/DepositoVolCte.h"
#include "model/TiposObjeto.h"
#include "model/ValvulaMariposa.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

constexpr int kElementos = 5001;

struct Escritorios {
    Escritorios()
    {
        principal = new TfrmPrincipal;
        deskDepositos = Nuevo();
        deskValvulas = Nuevo();
        for (int i = 0; i < kElementos; ++i) {
            const int x = 40 + 60 * (i % 80);
            const int y = 40 + 60 * (i / 80);
            depositos.push_back(new TDepositoVolCte(deskDepositos, x, y));
            auto* v = static_cast<TValvulaMariposa*>(CrearObjetoPorTipo(deskValvulas, TValvulaMariposa::kTipo, x, y));
            v->Levantamientos.assign(20, {1.0f, 0.6f, 0.5f});
            valvulas.push_back(v);
        }
    }
    ~Escritorios() { delete principal; }

    TfrmDesk* Nuevo()
    {
        auto* d = new TfrmDesk(principal);
        principal->MostrarDesk(d);
        return d;
    }

    TfrmPrincipal* principal;
    TfrmDesk* deskDepositos;
    TfrmDesk* deskValvulas;
    std::vector<TDepositoVolCteBase*> depositos;
    std::vector<TValvulaMariposa*> valvulas;
};

Escritorios* escritorios = nullptr;

template <class T>
std::vector<T*> Otros(const std::vector<T*>& todos, std::int64_t n)
{
    return {todos.begin() + 1, todos.begin() + 1 + n};
}

template <class Dialogo, class T>
void Abrir(benchmark::State& state, const std::vector<T*>& todos)
{
    const std::vector<T*> otros = Otros(todos, state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        Dialogo d(todos[0], &aceptado, otros);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

// OK as the desk's command carries it out: the commit (a value typed for all of them, another
// each time, so that every OK changes them), then what the opener adds, then the snapshot.
template <class Dialogo, class T, class Despues>
void Aceptar(benchmark::State& state, const std::vector<T*>& todos, TfrmDesk* desk, Despues despues)
{
    const std::vector<T*> otros = Otros(todos, state.range(0));
    int vuelta = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new Dialogo(todos[0], &aceptado, otros);
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->TerminarEdicion(1, 1, ++vuelta % 2 ? "40" : "41");
        state.ResumeTiming();
        d->cmdAceptarClick();
        despues(todos[0], otros);
        desk->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}

void BM_AbrirDeposito(benchmark::State& state)
{
    Abrir<TfrmDefinirDatosDepositoVolCte>(state, escritorios->depositos);
}

void BM_AceptarDeposito(benchmark::State& state)
{
    Aceptar<TfrmDefinirDatosDepositoVolCte>(state, escritorios->depositos, escritorios->deskDepositos,
                                            [](TDepositoVolCteBase*, const std::vector<TDepositoVolCteBase*>&) {});
}

void BM_AbrirValvulaMariposa(benchmark::State& state)
{
    Abrir<TfrmDefinirDatosValvulaMariposa>(state, escritorios->valvulas);
}

void BM_AceptarValvulaMariposa(benchmark::State& state)
{
    TfrmDesk* desk = escritorios->deskValvulas;
    Aceptar<TfrmDefinirDatosValvulaMariposa>(
        state, escritorios->valvulas, desk, [desk](TValvulaMariposa* primera, const std::vector<TValvulaMariposa*>& otras) {
            primera->IdTipo = desk->ObtenerNuevoIdTipo();
            for (TValvulaMariposa* v : otras)
                v->IdTipo = desk->ObtenerNuevoIdTipo();
        });
}

BENCHMARK(BM_AbrirDeposito)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceptarDeposito)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AbrirValvulaMariposa)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceptarValvulaMariposa)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorios); }
