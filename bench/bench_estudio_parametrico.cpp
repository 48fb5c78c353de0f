// A parametric study of 100 cases on a network of about 5,000 elements (RedValidable.h), every
// cam valve's diameter varied, against 100 writes of the same desk's case file.
// Goal: generating the study takes at most 1.3 times as long as the 100 plain writes.
#include <QDialog>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <set>

#include "BenchPrograma.h"
#include "RedValidable.h"

#include "platform/Text.h"
#include "DriverSilencioso.h"
#include "runs/FrmCrearEstudioParam.h"
#include "runs/FrmDefinirInfoEstudioParam.h"
#include "shell/DestinoDesk.h"
#include "shell/FrmDesk.h"

namespace {

constexpr int kCasos = 100;

// Accepts the output settings as they are and every box; any other window is cancelled.
class DriverEstudio : public TDriverSilencioso {
public:
    int ShowModal(QDialog* d) override
    {
        if (auto* ajustes = qobject_cast<TfrmDefinirInfoEstudioParam*>(d)) {
            ajustes->cmdAceptarClick();
            return platform::mrOk;
        }
        return platform::mrCancel;
    }
};

struct Banco {
    Banco()
    {
        platform::SetUiDriver(&driver);
        desk = red.desk;
        desk->NombreFicheroDatos = platform::PathFromQ(dir.path()) + "/red.VETRA";
        for (TValvula* v : desk->BuscarObjetosPorTipo<TValvula>()) {
            v->VarDiametro.Parametrico = true;
            v->VarDiametro.Valores.clear();
            for (int k = 0; k < kCasos; ++k)
                v->VarDiametro.Valores.push_back(v->Datos.Diametro + 0.0001f * static_cast<float>(k % 7));
        }
        objetos = desk->Objetos();
        ventana = std::make_unique<TfrmCrearEstudioParam>(desk, destino, desk->NombreFicheroDatos, grupos, objetos);
    }
    ~Banco() { ventana.reset(); }
    DriverEstudio driver;
    benchred::RedValidable red;
    TfrmDesk* desk;
    QTemporaryDir dir;
    TDestinoDesk destino{*red.desk};
    std::set<std::string> grupos;
    std::vector<TObjeto*> objetos;
    std::unique_ptr<TfrmCrearEstudioParam> ventana;
};

Banco* banco = nullptr;

void BM_GenerarEstudio100Casos(benchmark::State& state)
{
    state.counters["elementos"] = static_cast<double>(banco->objetos.size());
    state.counters["variables"] = static_cast<double>(banco->ventana->VariablesEstudio.size());
    for (auto _ : state)
        banco->ventana->cmdCrearArchivoVETRAClick();
}
BENCHMARK(BM_GenerarEstudio100Casos)->Unit(benchmark::kMillisecond);

void BM_Escribir100CasosMismaRed(benchmark::State& state)
{
    const std::string carpeta = platform::PathFromQ(banco->dir.path()) + "/";
    for (auto _ : state)
        for (int k = 1; k <= kCasos; ++k)
            benchmark::DoNotOptimize(banco->desk->GuardarFicheroDatos(carpeta + "c" + std::to_string(k) + ".VETRA"));
}
BENCHMARK(BM_Escribir100CasosMismaRed)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, banco); }
