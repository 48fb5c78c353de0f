// Solver runs with the stand-in solver and real sockets: a run that connects and ends, alone
// and with a burst of 10,000 progress messages between, from the start to the end applied
// (goal: the burst applied within 1 s of its end); one update of 20 monitored curves on a
// 10,000-row mean file with one new row, with the graph window's redraw (goal 10 ms); the
// start command up to a running child (goal 50 ms).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMdiArea>
#include <QTemporaryDir>
#include <chrono>
#include <string>

#include "BenchPrograma.h"
#include "runs/FrmControlEjecuciones.h"
#include "runs/GestorCalculo.h"
#include "viewers/FrmGrafVectorResults.h"

namespace {

void Escribir(const std::string& ruta, const std::string& texto, bool anadir = false)
{
    QFile f(QString::fromStdString(ruta));
    f.open(anadir ? QIODevice::Append : (QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.data(), qint64(texto.size()));
}

struct Ejecuciones {
    QTemporaryDir dir;
    std::string exe = QUARIX_SOLVER_SIMULADO;
    TfrmControlEjecuciones ventana{nullptr, &exe, 10000};
    QMdiArea area;

    std::string Caso(const std::string& nombre, const std::string& guion)
    {
        const std::string ruta = dir.filePath(QString::fromStdString(nombre)).toStdString();
        Escribir(ruta, "caso\n");
        Escribir(ruta + ".script", guion);
        return ruta;
    }
};

Ejecuciones* ejecuciones = nullptr;

void Esperar(TGestorCalculo* g)
{
    while (g->EstaCalculando())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

void BM_RafagaProgreso(benchmark::State& state)
{
    const std::string guion = "connect\nburst " + std::to_string(state.range(0)) + "\nsend TERMINAR\n";
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, ejecuciones->Caso("rafaga.VETRA", guion), "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    for (auto _ : state) {
        const auto inicio = std::chrono::steady_clock::now();
        g->Lanzar();
        Esperar(g);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count());
    }
}
BENCHMARK(BM_RafagaProgreso)
    ->Arg(0)
    ->Arg(10000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

void BM_ActualizarMedios20Curvas(benchmark::State& state)
{
    const std::string caso = ejecuciones->Caso("medios.VETRA", "hang\n");
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, caso, "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    std::string texto = "TIME";
    for (int c = 1; c <= 20; ++c)
        texto += " V" + std::to_string(c);
    texto += "\n*";
    for (int f = 0; f < 10000; ++f) {
        texto += "\n" + std::to_string(f * 0.001);
        for (int c = 1; c <= 20; ++c)
            texto += " " + std::to_string(c + f * 0.01);
    }
    Escribir(g->ResMediosMonitorizados.Fichero, texto);
    auto* grafica = new TfrmGrafVectorResults(&ejecuciones->area);
    for (int c = 1; c <= 20; ++c) {
        auto* curva = new TCurva;
        curva->NombreX = "TIME";
        curva->NombreY = "V" + std::to_string(c);
        curva->AsignarGestorCalculo(g);
        grafica->AddCurva(curva);
        g->ResMediosMonitorizados.Curvas.push_back(curva);
    }
    g->LeerCabeceraResMedios();
    g->ActualizarResMedios();
    int fila = 10000;
    for (auto _ : state) {
        state.PauseTiming();
        std::string nueva = "\n" + std::to_string(fila * 0.001);
        for (int c = 1; c <= 20; ++c)
            nueva += " " + std::to_string(c + fila * 0.01);
        Escribir(g->ResMediosMonitorizados.Fichero, nueva, true);
        ++fila;
        state.ResumeTiming();
        g->ActualizarResMedios();
    }
    delete grafica;
}
BENCHMARK(BM_ActualizarMedios20Curvas)->Unit(benchmark::kMillisecond);

void BM_ArranqueHastaHijo(benchmark::State& state)
{
    ejecuciones->ventana.AddEjecucion(ejecuciones->exe, ejecuciones->Caso("arranque.VETRA", "hang\n"), "");
    TGestorCalculo* g = ejecuciones->ventana.Gestor(ejecuciones->ventana.Filas() - 1);
    for (auto _ : state) {
        g->Lanzar();
        state.PauseTiming();
        if (g->PidHijo() <= 0)
            state.SkipWithError("the child did not start");
        g->Detener();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ArranqueHastaHijo)->Unit(benchmark::kMillisecond)->Iterations(30);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, ejecuciones); }
