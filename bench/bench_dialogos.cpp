// The data dialogs on desks of 5,001 elements of their kind: opening a dialog on one element
// and on 1,000 and 5,000 further selected ones (built, shown and painted once), and OK (the
// commit into every element and the desk's undo snapshot).
// Readings: opening on one element at most 15 ms; on 5,000 at most 150 ms; OK at most 150 ms;
// from 1,000 to 5,000 each step grows at most 5.5 times.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirCoefsAjusteRendTurbina.h"
#include "dialogs/data/FrmDefinirDatosTurboGrupo.h"
#include "dialogs/data/FrmDefinirDatosUnionDireccional.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "dialogs/data/FrmDefinirPerdidaPresion.h"
#include "dialogs/data/FrmDefinirRendTurbinaFija.h"
#include "model/NodoPerdidaPresion.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

// The element the dialog opens on plus the 5,000 further ones of the largest Arg; a larger Arg
// needs a larger desk.
constexpr int kElementos = 5001;

// Calls crear once for each grid place, 80 to a row and 60 apart: i = 81 lands at (100, 100). T
// cannot be deduced from a lambda, so callers name it.
template <class T>
std::vector<T*> Rejilla(std::function<T*(int x, int y)> crear)
{
    std::vector<T*> v;
    for (int i = 0; i < kElementos; ++i)
        v.push_back(crear(40 + 60 * (i % 80), 40 + 60 * (i / 80)));
    return v;
}

// One desk for each kind of element, so the snapshot timed after OK is taken of a desk filled with
// that kind. The fixture is built once and shared by the runs, so what an OK commits stays in the
// elements for the runs after it.
struct Escritorios {
    Escritorios()
    {
        // Must come first, since nuevo hands principal to each desk.
        principal = new TfrmPrincipal;
        auto nuevo = [this] {
            auto* d = new TfrmDesk(principal);
            principal->MostrarDesk(d);
            return d;
        };
        deskNodos = nuevo();
        nodos = Rejilla<TNodoPerdidaPresion>([this](int x, int y) {
            return new TNodoPerdidaPresion(deskNodos, x, y, TNodoPerdidaPresion::kTipoLaminar);
        });
        deskUniones = nuevo();
        uniones = Rejilla<TUnionDireccional>([this](int x, int y) { return new TUnionDireccional(deskUniones, x, y); });
        deskTurbinas = nuevo();
        // The second argument is the turbo group; these turbines have none.
        turbinas = Rejilla<TTurbina>([this](int x, int y) { return new TTurbina(deskTurbinas, nullptr, x, y, 0); });
        deskGrupos = nuevo();
        grupos = Rejilla<TTurboGrupo>([this](int x, int y) { return new TTurboGrupo(deskGrupos, x, y); });
    }
    // Only principal is deleted here; the desks and vectors hold plain pointers and delete nothing
    // themselves.
    ~Escritorios() { delete principal; }

    TfrmPrincipal* principal;
    TfrmDesk* deskNodos;
    TfrmDesk* deskUniones;
    TfrmDesk* deskTurbinas;
    TfrmDesk* deskGrupos;
    std::vector<TNodoPerdidaPresion*> nodos;
    std::vector<TUnionDireccional*> uniones;
    std::vector<TTurbina*> turbinas;
    std::vector<TTurboGrupo*> grupos;
};

// Null until EjecutarBenchmarks fills it through its reference parameter, and null again
// afterwards. The benchmarks use it unchecked, so they can run only in between.
Escritorios* escritorios = nullptr;

template <class T>
std::vector<T*> Otros(const std::vector<T*>& todos, std::int64_t n)
{
    return {todos.begin() + 1, todos.begin() + 1 + n};
}

// Opening: the dialog built, shown and painted, then closed.
template <class Dialogo, class T>
void Abrir(benchmark::State& state, const std::vector<T*>& elementos)
{
    // Copied before the loop, so building the selection is not timed.
    const std::vector<T*> otros = Otros(elementos, state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        Dialogo d(elementos[0], &aceptado, otros);
        d.show();
        // grab() renders the dialog into a pixmap at once, so painting is timed without running an
        // event loop. The dialog's destructor runs at the end of each pass and is timed as well.
        benchmark::DoNotOptimize(d.grab());
    }
}

// OK: the commit into every element and the desk's undo snapshot.
template <class Dialogo, class T>
void Aceptar(benchmark::State& state, TfrmDesk* desk, const std::vector<T*>& elementos)
{
    const std::vector<T*> otros = Otros(elementos, state.range(0));
    for (auto _ : state) {
        // Building the dialog is kept out of the time. It lives on the heap so that it can be
        // deleted while the timer is paused; a local would be destroyed after the last
        // ResumeTiming.
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new Dialogo(elementos[0], &aceptado, otros);
        state.ResumeTiming();
        // The handler is called directly on a dialog that was not shown, so no painting or click
        // handling enters the time. desk must be the one holding elementos, or the snapshot would
        // be of other elements.
        d->cmdAceptarClick();
        desk->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        // The timer has to be running again when the pass ends, because the next pass starts by
        // pausing it.
        state.ResumeTiming();
    }
}

// BENCHMARK takes a plain function of State, so each pair of functions binds the templates to one
// dialog and its elements. Their names must fit the pattern that DIALOGO pastes together.
void BM_AbrirPerdidaPresion(benchmark::State& s) { Abrir<TfrmDefinirPerdidaPresion>(s, escritorios->nodos); }
void BM_AceptarPerdidaPresion(benchmark::State& s)
{
    Aceptar<TfrmDefinirPerdidaPresion>(s, escritorios->deskNodos, escritorios->nodos);
}
void BM_AbrirUnionDireccional(benchmark::State& s) { Abrir<TfrmDefinirDatosUnionDireccional>(s, escritorios->uniones); }
void BM_AceptarUnionDireccional(benchmark::State& s)
{
    Aceptar<TfrmDefinirDatosUnionDireccional>(s, escritorios->deskUniones, escritorios->uniones);
}
void BM_AbrirCoefsAjusteRend(benchmark::State& s) { Abrir<TfrmDefinirCoefsAjusteRendTurbina>(s, escritorios->turbinas); }
void BM_AceptarCoefsAjusteRend(benchmark::State& s)
{
    Aceptar<TfrmDefinirCoefsAjusteRendTurbina>(s, escritorios->deskTurbinas, escritorios->turbinas);
}
// Works on the same turbines and desk as the CoefsAjusteRend pair.
void BM_AbrirRendFijo(benchmark::State& s) { Abrir<TfrmDefinirRendTurbinaFija>(s, escritorios->turbinas); }
void BM_AceptarRendFijo(benchmark::State& s)
{
    Aceptar<TfrmDefinirRendTurbinaFija>(s, escritorios->deskTurbinas, escritorios->turbinas);
}

void BM_AbrirTurboGrupo(benchmark::State& s) { Abrir<TfrmDefinirDatosTurboGrupo>(s, escritorios->grupos); }
void BM_AceptarTurboGrupo(benchmark::State& s)
{
    Aceptar<TfrmDefinirDatosTurboGrupo>(s, escritorios->deskGrupos, escritorios->grupos);
}

// Registers both functions of a dialog with 0, 1000 and 5000 further elements, six runs for each
// use. The last line has no semicolon because the use supplies it.
#define DIALOGO(nombre)                                                                                          \
    BENCHMARK(BM_Abrir##nombre)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);                 \
    BENCHMARK(BM_Aceptar##nombre)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)

DIALOGO(PerdidaPresion);
DIALOGO(UnionDireccional);
DIALOGO(CoefsAjusteRend);
DIALOGO(RendFijo);
DIALOGO(TurboGrupo);

// This dialog edits a bare number through a pointer, so it needs neither a desk nor an Arg. numero
// is declared outside the loop and outlives each dialog.
void BM_AbrirNumero(benchmark::State& state)
{
    std::int32_t numero = 12;
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirNumId d(&numero, &aceptado);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}
BENCHMARK(BM_AbrirNumero)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorios); }
