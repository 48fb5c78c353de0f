// The space-time viewer: one frame (DibujarInstante, through the step button's command) on a
// desk of 5,000 elements: 1,750 cylinders, 1,750 plenums and 500 pipes of 10 sections, all
// listed in the file, and the 1,000 pipe ends; beside it, a full redraw of the same desk in the
// same mode (ActualizarDibujo). Readings (medians, CPU time): at most 33 ms a frame, and at most
// the time of the full redraw.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

#include "BenchPrograma.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmGestorResET.h"

namespace {

constexpr int kCilindros = 1750, kDepositos = 1750, kTubos = 500, kSecciones = 10, kInstantes = 50;

std::string Fichero()
{
    std::string t = std::to_string(kCilindros) + " " + std::to_string(kDepositos) + " " + std::to_string(kTubos) + "\n";
    for (int n : {kCilindros, kDepositos, kTubos})
        for (int i = 1; i <= n; ++i)
            t += std::to_string(i) + " ";
    for (int i = 0; i < kTubos; ++i)
        t += std::to_string(kSecciones) + " ";
    t += "\n" + std::to_string(kInstantes) + "\n";
    const int valores = kCilindros + kDepositos + kTubos * kSecciones;
    for (int k = 0; k < kInstantes; ++k) {
        t += std::to_string(k * 7.2);
        for (int v = 0; v < valores; ++v)
            t += " " + std::to_string((v * 37 + k * 11) % 1000);
        t += "\n";
    }
    return t;
}

struct Red {
    Red()
    {
        principal = new TfrmPrincipal;
        desk = new TfrmDesk(principal);
        principal->MostrarDesk(desk);
        for (int i = 0; i < kCilindros; ++i)
            (new TCilindro4T(desk, nullptr, 40 + 45 * (i % 50), 40 + 45 * (i / 50)))->AsignarNumero(i + 1);
        for (int i = 0; i < kDepositos; ++i)
            (new TDepositoVolCte(desk, 60 + 45 * (i % 50), 60 + 45 * (i / 50)))->AsignarNumero(i + 1);
        for (int i = 0; i < kTubos; ++i) {
            const int x = 30 + 90 * (i % 25), y = 50 + 80 * (i / 25);
            auto* t = new TTubo(desk, 0, 0, new TNodoSimple(desk, x, y, 10), new TNodoSimple(desk, x + 80, y + 20, 10));
            t->AsignarNumero(i + 1);
        }
        const QString ruta = carpeta.filePath("red.PRE");
        QFile f(ruta);
        const std::string texto = Fichero();
        f.open(QIODevice::WriteOnly);
        f.write(texto.data(), qint64(texto.size()));
        f.close();
        visor = TfrmGestorResET::Abrir(ruta.toStdString(), *desk);
    }
    ~Red() { delete principal; }

    QTemporaryDir carpeta;
    TfrmPrincipal* principal;
    TfrmDesk* desk;
    TfrmGestorResET* visor;
};

Red* red = nullptr;

void BM_DibujarInstante5000(benchmark::State& state)
{
    state.counters["elementos"] = double(red->desk->Objetos().size());
    for (auto _ : state)
        red->visor->cmdPasoAdelanteClick();
}
BENCHMARK(BM_DibujarInstante5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_RedibujoCompleto5000(benchmark::State& state)
{
    for (auto _ : state)
        red->desk->ActualizarDibujo();
}
BENCHMARK(BM_RedibujoCompleto5000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, red); }
