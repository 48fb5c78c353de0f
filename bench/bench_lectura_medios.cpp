// One turn of reading a monitored mean file with 20 curves, the file having grown by 100 MB at
// once (goal: each turn about 50 ms at most, so the window answers while it is read), and the
// whole of those 100 MB read turn after turn (the turns a second show the throughput).
#include <QFile>
#include <QTemporaryDir>
#include <memory>
#include <string>
#include <vector>

#include "BenchPrograma.h"
#include "model/Curva.h"
#include "runs/LectorResMonitorizados.h"

namespace {

struct Fichero {
    QTemporaryDir dir;
    std::string ruta = dir.filePath("benchMED.DAT").toStdString();
    std::vector<std::unique_ptr<TCurva>> curvas;
    std::vector<TCurva*> punteros;

    Fichero()
    {
        // A header of 21 columns, then rows of 21 values, about 100 MB in all.
        std::string texto = "TIME";
        for (int c = 1; c <= 20; ++c)
            texto += " V" + std::to_string(c);
        texto += "\n*";
        QFile f(QString::fromStdString(ruta));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (long long fila = 0; f.size() + qint64(texto.size()) < (qint64(100) << 20); ++fila) {
            texto += "\n" + std::to_string(fila * 0.001);
            for (int c = 1; c <= 20; ++c)
                texto += " " + std::to_string(c + fila * 0.01);
            if (texto.size() > (1u << 20)) {
                f.write(texto.data(), qint64(texto.size()));
                texto.clear();
            }
        }
        f.write(texto.data(), qint64(texto.size()));
        for (int c = 1; c <= 20; ++c) {
            curvas.push_back(std::make_unique<TCurva>());
            curvas.back()->ColumnaX = 1;
            curvas.back()->ColumnaY = c + 1;
            punteros.push_back(curvas.back().get());
        }
    }
    void Vaciar()
    {
        for (auto& c : curvas)
            c->BorrarPuntos();
    }
};

Fichero* fichero = nullptr;

// One turn, the reading going on through the file (and from its start again once read).
void BM_TurnoLectura20Curvas(benchmark::State& state)
{
    TLectorResMonitorizados lector;
    fichero->Vaciar();
    std::size_t bytes = 0;
    for (auto _ : state) {
        lector.Actualizar(fichero->ruta, fichero->punteros, true);
        bytes += lector.BytesLeidos();
        if (!lector.QuedaPorLeer()) {
            state.PauseTiming();
            lector.Reiniciar();
            fichero->Vaciar();
            state.ResumeTiming();
        }
    }
    state.counters["bytes_por_turno"] = benchmark::Counter(double(bytes) / double(state.iterations()));
    state.SetBytesProcessed(std::int64_t(bytes));
}
BENCHMARK(BM_TurnoLectura20Curvas)->Unit(benchmark::kMillisecond);

// The whole file, turn after turn.
void BM_Lectura100MB20Curvas(benchmark::State& state)
{
    int turnos = 0;
    for (auto _ : state) {
        TLectorResMonitorizados lector;
        fichero->Vaciar();
        do {
            lector.Actualizar(fichero->ruta, fichero->punteros, true);
            ++turnos;
        } while (lector.QuedaPorLeer());
    }
    state.counters["turnos"] = benchmark::Counter(double(turnos) / double(state.iterations()));
}
BENCHMARK(BM_Lectura100MB20Curvas)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, fichero); }
