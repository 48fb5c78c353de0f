// The engine's data dialog on desks of 1, 1,000 and 5,000 pipes, whose duct list offers them
// all: opening it (built, shown and painted once) and OK (the commit and the desk's undo
// snapshot).
// Readings: opening with 1 pipe at most 15 ms; with 5,000 at most 150 ms; OK with 5,000 at most
// 150 ms; from 1,000 to 5,000 pipes each step grows at most 5.5 times.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "model/Motor.h"
#include "model/Tubo.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

struct Escritorios {
    Escritorios()
    {
        principal = new TfrmPrincipal;
        for (int tubos : {1, 1000, 5000}) {
            auto* desk = new TfrmDesk(principal);
            principal->MostrarDesk(desk);
            for (int i = 0; i < tubos; ++i) {
                auto* t = new TTubo(desk, 0, 0, nullptr, nullptr, false);
                t->NumId = (i * 7919) % tubos + 1;  // numbers out of panel order
            }
            auto* motor = new TMotor4T(desk, 60, 60);
            motor->Datos.ModeloCombustion = 1;
            motor->Datos.CondicionFuncionamiento = 2;
            desks[tubos] = desk;
            motores[tubos] = motor;
        }
    }
    ~Escritorios() { delete principal; }

    TfrmPrincipal* principal;
    std::map<int, TfrmDesk*> desks;
    std::map<int, TMotor*> motores;
};

Escritorios* escritorios = nullptr;

TfrmDefinirDatosMotor4T* Nuevo(TMotor* m, bool* aceptado)
{
    return new TfrmDefinirDatosMotor4T(m, &m->Datos, &m->PerdidasVehiculo, &m->CompInicial, &m->SistemaInyeccion,
                                       aceptado);
}

void BM_AbrirMotor(benchmark::State& state)
{
    TMotor* motor = escritorios->motores.at(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        bool aceptado = false;
        std::unique_ptr<TfrmDefinirDatosMotor4T> d(Nuevo(motor, &aceptado));
        d->show();
        benchmark::DoNotOptimize(d->grab());
    }
}

void BM_AceptarMotor(benchmark::State& state)
{
    const int tubos = static_cast<int>(state.range(0));
    TMotor* motor = escritorios->motores.at(tubos);
    TfrmDesk* desk = escritorios->desks.at(tubos);
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = Nuevo(motor, &aceptado);
        state.ResumeTiming();
        d->cmdAceptarClick();
        desk->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}

BENCHMARK(BM_AbrirMotor)->Arg(1)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AceptarMotor)->Arg(1)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorios); }
