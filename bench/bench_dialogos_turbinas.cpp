// The turbine and compressor editors: the turbine data dialog on a desk of 5,001 turbines
// (opened on one and on 1,000 and 5,000 further selected ones, and OK with the desk's undo
// snapshot), the compressor map editor on a map of 50 speed lines of 200 points, and the
// rotor/stator pipes dialog.
// Readings: map editor opening at most 100 ms; turbine dialog on one turbine at most 15 ms,
// on 5,000 at most 150 ms, OK at most 150 ms, 1,000 to 5,000 at most 5.5 times; rotor/stator
// dialog at most 15 ms.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

#include "BenchPrograma.h"

#include "dialogs/data/FrmDefinirDatosTurbina.h"
#include "dialogs/data/FrmDefinirRotorEstatorCompresor.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "model/Compresor.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

constexpr int kTurbinas = 5001;

struct Escritorios {
    Escritorios()
    {
        principal = new TfrmPrincipal;
        deskTurbinas = new TfrmDesk(principal);
        principal->MostrarDesk(deskTurbinas);
        for (int i = 0; i < kTurbinas; ++i) {
            auto* t = new TTurbina(deskTurbinas, nullptr, 40 + 60 * (i % 80), 40 + 60 * (i / 80), 0);
            t->Tipo = 2;
            t->Datos.NumPuntosRack = 3;
            t->Mapa->CrearCurvas(3);
            for (auto& c : t->Mapa->Curvas)
                c->Puntos.assign(10, {1, 2, 3, 0.5f});
            turbinas.push_back(t);
        }
        deskCompresor = new TfrmDesk(principal);
        principal->MostrarDesk(deskCompresor);
        compresor = new TCompresor(deskCompresor, 400, 300, nullptr);
        // 50 lines from 1000 rpm by 1000 rpm, 200 points from 0.001 kg/s by 0.001 kg/s.
        compresor->Mapa->IniciarMapa(1.0f, 20.0f, 1000, 50000, 1000, 0.001f, 0.2f, 0.001f);
        for (auto& l : compresor->Mapa->Curvas) {
            l->GastoBombeo = 0.05f;
            l->GastoRc1 = 0.15f;
            l->PuntosRendimiento.assign(20, {0.1f, 0.7f});
        }
        for (int i = 0; i < 2; ++i)
            new TTubo(deskCompresor, 0, 0, compresor, new TNodoSimple(deskCompresor, 300 + 200 * i, 600, 1));
    }
    ~Escritorios() { delete principal; }

    TfrmPrincipal* principal;
    TfrmDesk* deskTurbinas;
    TfrmDesk* deskCompresor;
    std::vector<TTurbina*> turbinas;
    TCompresor* compresor;
};

Escritorios* escritorios = nullptr;

std::vector<TTurbina*> Otras(std::int64_t n)
{
    return {escritorios->turbinas.begin() + 1, escritorios->turbinas.begin() + 1 + n};
}

void BM_AbrirTurbina(benchmark::State& state)
{
    const std::vector<TTurbina*> otras = Otras(state.range(0));
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirDatosTurbina d(escritorios->turbinas[0], &aceptado, otras);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}
BENCHMARK(BM_AbrirTurbina)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_AceptarTurbina(benchmark::State& state)
{
    const std::vector<TTurbina*> otras = Otras(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        bool aceptado = false;
        auto* d = new TfrmDefinirDatosTurbina(escritorios->turbinas[0], &aceptado, otras);
        state.ResumeTiming();
        d->cmdAceptarClick();
        escritorios->deskTurbinas->GuardarDeshacer("OK");
        state.PauseTiming();
        delete d;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AceptarTurbina)->Arg(0)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_AbrirMapaCompresor(benchmark::State& state)
{
    TCompresor* c = escritorios->compresor;
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirMapaCompresor e(c->Mapa.get(), c->MapaTabla.get(), &c->TipoMapa, &aceptado, c->FilasLimitadas());
        e.show();
        benchmark::DoNotOptimize(e.grab());
    }
}
BENCHMARK(BM_AbrirMapaCompresor)->Unit(benchmark::kMillisecond);

void BM_AbrirRotorEstator(benchmark::State& state)
{
    for (auto _ : state) {
        bool aceptado = false;
        TfrmDefinirRotorEstatorCompresor d(escritorios->compresor, escritorios->deskCompresor, &aceptado);
        d.show();
        benchmark::DoNotOptimize(d.grab());
    }
}
BENCHMARK(BM_AbrirRotorEstator)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, escritorios); }
