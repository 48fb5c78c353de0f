// The data dialogs of pipe-end nodes on desks of 5,001 elements of their kind: opening a dialog
// on one element and on 1,000 and 5,000 further selected ones (built, shown and painted once),
// and OK (the commit into every element and the desk's undo snapshot). The elements carry a
// few points, so that the point tables are built too.
// Readings: opening on one element at most 15 ms; on 5,000 at most 150 ms; OK at most 150 ms;
// from 1,000 to 5,000 each step grows at most 5.5 times.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirDatosCompresorTornillo.h"
#include "dialogs/data/FrmDefinirDatosEntradaPresionEstatica.h"
#include "dialogs/data/FrmDefinirDatosExtremoInyeccion.h"
#include "dialogs/data/FrmDefinirDatosNodoHibrido.h"
#include "dialogs/data/FrmDefinirDatosNodoSimple.h"
#include "dialogs/data/FrmDefinirDatosPulsoPresion.h"
#include "model/CompresorTornillo.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

constexpr int kElementos = 5001;
constexpr int kPuntos = 20;

// A desk of its own holding kElementos elements of one kind.
template <class T>
struct stEscritorio {
    TfrmDesk* desk = nullptr;
    std::vector<T*> elementos;
};

struct Escritorios {
    Escritorios()
    {
        principal = new TfrmPrincipal;
        Llenar(simples, [](TDesk* d, int x, int y) { return new TNodoSimple(d, x, y, 12); });
        Llenar(pulsos, [](TDesk* d, int x, int y) {
            auto* n = new TNodoPulsoPresion(d, x, y);
            n->Puntos.assign(kPuntos, {0.001f, 0.05f, 1.0f});
            return n;
        });
        Llenar(hibridos, [](TDesk* d, int x, int y) {
            auto* n = new TNodoHibrido(d, x, y);
            n->DatosHibrido.CalcularRuido = 1;
            n->PuntosOndaIncRefl.assign(kPuntos, {0.005f, 1, 2});
            n->PuntosMatrizTransferencia.assign(kPuntos, {0.5f, 1, 2, 3, 4, 5, 6, 7, 8});
            return n;
        });
        Llenar(inyecciones, [](TDesk* d, int x, int y) { return new TNodoExtremoInyeccion(d, x, y); });
        Llenar(entradas, [](TDesk* d, int x, int y) {
            auto* e = new TEntradaPresionEstatica(d, x, y);
            e->Puntos.assign(kPuntos, {0.015f, 1.013f, 20});
            return e;
        });
        Llenar(tornillos, [](TDesk* d, int x, int y) { return new TCompresorTornillo(d, x, y); });
    }
    ~Escritorios() { delete principal; }

    template <class T, class Crear>
    void Llenar(stEscritorio<T>& e, Crear crear)
    {
        e.desk = new TfrmDesk(principal);
        principal->MostrarDesk(e.desk);
        for (int i = 0; i < kElementos; ++i)
            e.elementos.push_back(crear(e.desk, 40 + 60 * (i % 80), 40 + 60 * (i / 80)));
    }

    TfrmPrincipal* principal;
    stEscritorio<TNodoSimple> simples;
    stEscritorio<TNodoPulsoPresion> pulsos;
    stEscritorio<TNodoHibrido> hibridos;
    stEscritorio<TNodoExtremoInyeccion> inyecciones;
    stEscritorio<TEntradaPresionEstatica> entradas;
    stEscritorio<TCompresorTornillo> tornillos;
};

Escritorios* escritorios = nullptr;

template <class T>
std::vector<T*> Otros(const std::vector<T*>& todos, std::int64_t n)
{
    return {todos.begin() + 1, todos.begin() + 1 + n};
}

// Opening: the dialog built, shown and painted, then closed.
template <class Dialogo, class T>
void Abrir(benchmark::State& state, const stEscritorio<T>& e)
{
    const std::vector<T*> otros = Otros(e.elementos, state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        Dialogo d(e.elementos[0], &aceptado, otros);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}

// OK: the commit into every element and the desk's undo snapshot.
template <class Dialogo, class T>
void Aceptar(benchmark::State& state, const stEscritorio<T>& e)
{
    const std::vector<T*> otros = Otros(e.elementos, state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new Dialogo(e.elementos[0], &aceptado, otros);
        state.ResumeTiming();
        d->cmdAceptarClick();
        e.desk->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}

#define DIALOGO(nombre, Dialogo, escritorio)                                                                     \
    void BM_Abrir##nombre(benchmark::State& s) { Abrir<Dialogo>(s, escritorios->escritorio); }                   \
    void BM_Aceptar##nombre(benchmark::State& s) { Aceptar<Dialogo>(s, escritorios->escritorio); }               \
    BENCHMARK(BM_Abrir##nombre)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);                 \
    BENCHMARK(BM_Aceptar##nombre)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)

DIALOGO(NodoSimple, TfrmDefinirDatosNodoSimple, simples);
DIALOGO(PulsoPresion, TfrmDefinirDatosPulsoPresion, pulsos);
DIALOGO(NodoHibrido, TfrmDefinirDatosNodoHibrido, hibridos);
DIALOGO(ExtremoInyeccion, TfrmDefinirDatosExtremoInyeccion, inyecciones);
DIALOGO(EntradaPresionEstatica, TfrmDefinirDatosEntradaPresionEstatica, entradas);
DIALOGO(CompresorTornillo, TfrmDefinirDatosCompresorTornillo, tornillos);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorios); }
