// Importing the case file of a network of 3,000 nodes and 2,000 pipes, against opening the
// project file of the same network (the import should take no longer).
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"

#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

// 50 rows of 60 nodes; in each row 41 branches chained by 40 pipes, then 19 atmosphere ends.
std::string TextoCaso()
{
    constexpr int kFilas = 50, kColumnas = 60, kTubosFila = 40;
    const int nodos = kFilas * kColumnas, tubos = kFilas * kTubosFila;
    std::string t = "<BLOQUE_0 id='NUMERO VERSION'>\n1102\n</BLOQUE_0>\n";
    t += "0 1.000000e+00 2.000000e+00 1.000000e+00 2.500000e+01 0 0\n0\n0\n0.000000e+00 1.000000e+00\n";
    t += "<BLOQUE_IV id='TUBOS'>\n" + std::to_string(tubos) + "\n";
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kTubosFila; ++c) {
            const int izquierdo = f * kColumnas + c + 1;
            t += "<TUBO id='x'>\n" + std::to_string(izquierdo) + " " + std::to_string(izquierdo + 1) +
                 " 0 1 0.000000e+00 2.500000e+01 2.500000e+01 1.000000e+00 0.000000e+00 \n 0 1.000000e+00 "
                 "1.000000e+00 \n0.000000e+00 1.000000e+00\n1.000000e-02 2\n0 0 1.000000e+00\n"
                 "3.000000e-02 \n</TUBO>\n\n";
        }
    t += "</BLOQUE_IV>\n0\n0\n0\n0\n0\n0\n<BLOQUE_VIII id='NODOS'>\n" + std::to_string(nodos) + "\n" +
         std::to_string(nodos) + "\n0\n0\n0\n0\n0\n0\n0\n0\n";
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            t += c <= kTubosFila ? "12\n" : "0\n1.000000e+00\n";
    // No turbo group, sensor or controller; no result requested; no external calculation.
    t += "</BLOQUE_VIII>\n0\n0\n0\n";
    t += "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    t += "0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n0\n";
    t += "0\n0\n";
    t += "<BLOQUE_XV id='TEXTO ADICIONAL'>\n\n</BLOQUE_XV>\n<COORDENADAS>\nCOORDENADAS\n\n\n";
    for (int f = 0; f < kFilas; ++f)
        for (int c = 0; c < kColumnas; ++c)
            t += std::to_string(100 + 38 * c) + " " + std::to_string(60 + 30 * f) + " 0 0\n";
    t += "\n";
    for (int i = 0; i < tubos; ++i)
        t += "0 0\n";
    t += "\n50 50\n\nQuarix Beta version 2.0.2\n</COORDENADAS>\n";
    return t;
}

struct Red {
    Red()
    {
        principal = new TfrmPrincipal;
        caso = dir.filePath("red.VETRA").toStdString();
        QFile f(QString::fromStdString(caso));
        f.open(QIODevice::WriteOnly);
        f.write(QByteArray::fromStdString(TextoCaso()));
        f.close();
        auto* desk = new TfrmDesk(caso, principal);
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

Red* red = nullptr;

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
