// A desk of 2,000 nodes and 1,000 pipes: painting the panel, redrawing the network, and
// moving a selection of 500 elements one step with the arrow keys.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"

#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

struct Red {
    Red()
    {
        principal = new TfrmPrincipal;
        desk = new TfrmDesk(principal);
        principal->MostrarDesk(desk);
        // 50 columns by 40 rows of atmosphere ends; each pair of neighbours in a row is a pipe.
        std::vector<TNodoSimple*> nodos;
        for (int fila = 0; fila < 40; ++fila)
            for (int columna = 0; columna < 50; ++columna)
                nodos.push_back(new TNodoSimple(desk, 30 + 46 * columna, 30 + 38 * fila, 10));
        for (std::size_t i = 0; i + 1 < nodos.size(); i += 2)
            new TTubo(desk, 0, 0, nodos[i], nodos[i + 1]);
        desk->ActualizarDibujo();
        // The selection: the first 500 elements in panel order.
        const std::vector<TObjeto*> objetos = desk->Objetos();
        for (std::size_t i = 0; i < 500; ++i)
            objetos[i]->AsignarSeleccionado(true);
        imagen = QImage(desk->pnlFondo->size(), QImage::Format_RGB32);
    }
    ~Red() { delete principal; }
    void Pintar()
    {
        QPainter painter(&imagen);
        desk->pnlFondo->render(&painter);
    }

    TfrmPrincipal* principal;
    TfrmDesk* desk;
    QImage imagen;
};

Red* red = nullptr;

void BM_PintarPanel(benchmark::State& state)
{
    for (auto _ : state) {
        red->Pintar();
        benchmark::DoNotOptimize(red->imagen.constBits());
    }
}
BENCHMARK(BM_PintarPanel)->Unit(benchmark::kMillisecond);

void BM_ActualizarDibujoYPintar(benchmark::State& state)
{
    for (auto _ : state) {
        red->desk->ActualizarDibujo();
        red->Pintar();
    }
}
BENCHMARK(BM_ActualizarDibujoYPintar)->Unit(benchmark::kMillisecond);

void BM_MoverSeleccion500(benchmark::State& state)
{
    bool derecha = true;
    for (auto _ : state) {
        red->desk->FormKeyDown(derecha ? Qt::Key_Right : Qt::Key_Left);
        red->Pintar();
        derecha = !derecha;
    }
}
BENCHMARK(BM_MoverSeleccion500)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, red); }
