// Importing the case file of a network of 3,000 nodes and 2,000 pipes, against opening the
// project file of the same network (the import should take no longer).
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"
#include "CasoRejilla.h"

#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

// Both files come from one desk: the case text is imported once, and the project is written from
// the result, so the two benchmarks open the same network.
struct Red {
    Red()
    {
        principal = new TfrmPrincipal;
        caso = dir.filePath("red.VETRA").toStdString();
        QFile f(QString::fromStdString(caso));
        f.open(QIODevice::WriteOnly);
        // 50 * 100 asks for 5,000 elements, the 3,000 nodes plus the 2,000 pipes.
        f.write(QByteArray::fromStdString(TextoCasoRejilla(50 * 100)));
        f.close();
        auto* desk = new TfrmDesk(caso, principal);
        // Counted before the desk is deleted; Abrir holds every later opening to this number.
        elementos = desk->Objetos().size();
        proyecto = dir.filePath("red.pcs").toStdString();
        desk->EscribirObjetosPCS(proyecto, true, 1, 1);
        delete desk;
    }
    ~Red() { delete principal; }

    QTemporaryDir dir;
    TfrmPrincipal* principal;
    std::string caso, proyecto;
    std::size_t elementos = 0;
};

// The benchmarks dereference it unchecked, so it must point to a Red before they run.
Red* red = nullptr;

// Only the construction of the desk is timed. The count check and the deletion run with the clock
// paused, and deleting in each iteration keeps desks from piling up.
void Abrir(benchmark::State& state, const std::string& fichero)
{
    for (auto _ : state) {
        auto* desk = new TfrmDesk(fichero, red->principal);
        state.PauseTiming();
        if (desk->Objetos().size() != red->elementos)
            state.SkipWithError("the desk does not hold the whole network");
        delete desk;
        state.ResumeTiming();
    }
    state.counters["elementos"] = static_cast<double>(red->elementos);
}

void BM_ImportarCaso(benchmark::State& state) { Abrir(state, red->caso); }
BENCHMARK(BM_ImportarCaso)->Unit(benchmark::kMillisecond);

void BM_AbrirProyecto(benchmark::State& state) { Abrir(state, red->proyecto); }
BENCHMARK(BM_AbrirProyecto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, red); }
