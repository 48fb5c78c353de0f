// A desk of 3,000 nodes and 2,000 pipes: one undo snapshot, saving the project, opening it on
// a new desk, and one element created with the palette (its undo snapshot included).
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"

#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

struct Proyecto {
    Proyecto()
    {
        principal = new TfrmPrincipal;
        desk = new TfrmDesk(principal);
        principal->MostrarDesk(desk);
        // 60 columns by 50 rows of nodes; in each row the nodes form a chain of branches
        // joined by pipes, 40 pipes a row.
        std::vector<TNodoSimple*> fila;
        for (int f = 0; f < 50; ++f) {
            fila.clear();
            for (int c = 0; c < 60; ++c)
                fila.push_back(new TNodoSimple(desk, 100 + 38 * c, 60 + 30 * f, c < 41 ? 1 : 10));
            for (int c = 0; c < 40; ++c)
                new TTubo(desk, 0, 0, fila[std::size_t(c)], fila[std::size_t(c) + 1]);
        }
        desk->ActualizarDibujo();
        fichero = dir.filePath("red.pcs").toStdString();
        desk->EscribirObjetosPCS(fichero, true, 1, 1);
    }
    ~Proyecto() { delete principal; }

    QTemporaryDir dir;
    TfrmPrincipal* principal;
    TfrmDesk* desk;
    std::string fichero;
};

Proyecto* proyecto = nullptr;

void BM_InstantaneaDeshacer(benchmark::State& state)
{
    for (auto _ : state)
        proyecto->desk->GuardarDeshacer(platform::LoadStr(317));
}
BENCHMARK(BM_InstantaneaDeshacer)->Unit(benchmark::kMillisecond);

void BM_GuardarProyecto(benchmark::State& state)
{
    for (auto _ : state)
        proyecto->desk->GuardarFicheroPCS(proyecto->fichero);
}
BENCHMARK(BM_GuardarProyecto)->Unit(benchmark::kMillisecond);

void BM_AbrirProyecto(benchmark::State& state)
{
    for (auto _ : state) {
        auto* desk = new TfrmDesk(proyecto->fichero, proyecto->principal);
        state.PauseTiming();
        delete desk;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AbrirProyecto)->Unit(benchmark::kMillisecond);

void BM_CrearElementoConPaleta(benchmark::State& state)
{
    TfrmDesk* desk = proyecto->desk;
    for (auto _ : state) {
        // A click on the background with the atmosphere end's tool, as the palette leaves it.
        desk->HerramientaActual = 10;
        desk->imgFondoMouseDown(platform::MouseButton::Left, 0, 2200, 1500);
        state.PauseTiming();
        delete desk->Objetos().back();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_CrearElementoConPaleta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, proyecto); }
