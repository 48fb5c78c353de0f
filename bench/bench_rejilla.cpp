// The bound grid as a data dialog uses it for many selected elements: a 12-row grid bound to
// the fields of 1,000 and of 5,000 further elements per row, painted once, then committed.
// Reading: the time per iteration at 5,000 should be at most 5.5 times the time at 1,000.
#include <QWidget>
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "BenchPrograma.h"

#include "widgets/AdvStringGrid.h"

namespace {

struct Elemento {
    float longitud = 0.25f;
    float diametro = 0.05f;
    float espesor = 0.002f;
    float temperatura = 300.0f;
    std::int32_t celdas = 20;
    std::int32_t numero = 1;
    std::string nombre = "runner";
    std::string fichero = "/data/map.cmp";
    std::int32_t tipo = 1;
    std::int32_t metodo = 0;
    std::uint8_t modelo = 2;
    bool activo = true;
};

struct Nada {};
Nada* nada = nullptr;

void Enlazar(TAdvStringGrid& sg, Elemento& e, bool principal)
{
    const std::vector<std::string> tipos = {"Cylindrical", "Conical", "Tapered"};
    sg.AddSubData(1, 1, &e.longitud, "0.###", "", 1000.0L);
    sg.AddSubData(1, 2, &e.diametro, "0.###", "", 1000.0L);
    sg.AddSubData(1, 3, &e.espesor, "0.###", "", 1000.0L);
    sg.AddSubData(1, 4, &e.temperatura, "0.#", "", 1.0L);
    sg.AddSubData(1, 5, &e.celdas, "");
    sg.AddSubData(1, 6, &e.numero, "");
    sg.AddSubData(1, 7, &e.nombre, "");
    sg.AddSubData(1, 8, &e.fichero, "");
    sg.AddSubData(1, 12, &e.activo, "", "No", "Yes");
    if (principal) {
        sg.AddCombo(1, 9, &e.tipo, e.tipo, "", tipos);
        sg.AddCombo(1, 10, &e.metodo, e.metodo, "", tipos);
        sg.AddCombo(1, 11, &e.modelo, e.modelo, "", tipos);
    } else {
        sg.AddSubDataCombo(1, 9, &e.tipo);
        sg.AddSubDataCombo(1, 10, &e.metodo);
        sg.AddSubDataCombo(1, 11, &e.modelo);
    }
}

void BM_RejillaEnlazadaPintadaYRecuperada(benchmark::State& state)
{
    const int otros = static_cast<int>(state.range(0));
    std::vector<Elemento> elementos(otros + 1);
    for (int i = 0; i < otros + 1; i += 2)
        elementos[i].diametro = 0.06f;  // one row whose elements differ
    for (auto _ : state) {
        QWidget forma;
        auto* sg = new TAdvStringGrid(&forma);
        sg->SetColCount(2);
        sg->SetRowCount(13);
        sg->SetColWidth(1, 190);
        sg->Contenedor()->resize(400, 400);
        sg->ReservarSubDatos(otros);  // as the dialog frame does
        Enlazar(*sg, elementos[0], true);
        for (int i = 1; i <= otros; ++i)
            Enlazar(*sg, elementos[i], false);
        benchmark::DoNotOptimize(sg->viewport()->grab());
        sg->RecoverData();
        benchmark::DoNotOptimize(elementos.back().longitud);
    }
    state.SetItemsProcessed(state.iterations() * otros * 12);
}
BENCHMARK(BM_RejillaEnlazadaPintadaYRecuperada)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, nada); }
