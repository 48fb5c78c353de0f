// Loading a monitoring file into a run: files of 30 and 100 graph windows, each window showing
// one mean curve of its own, which load (goal: a time that grows near linearly with the file's
// size, the windows made, placed and drawn in it), and files of 300, 1,000 and 3,000, beyond the
// windows a monitoring file may make, which are refused before any window is made (goal: a time
// of reading the file alone); and files of 250, 1,000 and 4,000 mean curves in one window (goal:
// a time that grows near linearly with the curves, the window drawn once after its last curve,
// not once for each).
#include <QCoreApplication>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTreeWidgetItem>
#include <string>

#include "BenchPrograma.h"
#include "DriverSilencioso.h"
#include "runs/GestorCalculo.h"
#include "viewers/EjesGrafica.h"
#include "viewers/FrmGrafVectorResults.h"

namespace {

struct Entorno {
    QTemporaryDir dir;
    QMdiArea area;
    TDriverSilencioso driver;
    Entorno()
    {
        platform::SetUiDriver(&driver);
        area.resize(1200, 900);
        area.show();
    }
    ~Entorno() { platform::SetUiDriver(nullptr); }
    std::string Ruta(const std::string& nombre) const
    {
        return dir.filePath(QString::fromStdString(nombre)).toStdString();
    }
};

Entorno* entorno = nullptr;

// A monitoring file of the given windows, window k named " Graphic k" and showing the mean
// curve TIME / Pk, as the program writes it.
std::string TextoMonitorizacion(int ventanas)
{
    EjesGrafica ejes;
    for (std::size_t i = 0; i < ejes.size(); ++i)
        ejes[i].Formato = kFormatoInicial[i];
    const std::string bloque = TextoBloqueEjes(ejes);
    std::string texto = std::to_string(ventanas) + "\n";
    for (int k = 0; k < ventanas; ++k)
        texto += " Graphic" + std::to_string(k + 1) + "\n" + std::to_string(k) + "\n" + bloque;
    texto += std::to_string(ventanas + 1) + "\nTIME\n";
    for (int k = 0; k < ventanas; ++k)
        texto += "P" + std::to_string(k) + "\n";
    texto += std::to_string(ventanas) + "\n";
    for (int k = 0; k < ventanas; ++k)
        texto += "1 " + std::to_string(k + 2) + " /runs/motorMED.DAT\nTIME\nP" + std::to_string(k) +
                 "\n0 65535 1\n" + std::to_string(k) + "\n";
    return texto + "0\n0\n";
}

void BM_CargarMonitorizacion(benchmark::State& state)
{
    const int ventanas = int(state.range(0));
    const std::string fichero = entorno->Ruta("m" + std::to_string(ventanas) + ".mon");
    {
        const std::string texto = TextoMonitorizacion(ventanas);
        QFile f(QString::fromStdString(fichero));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(texto.data(), qint64(texto.size()));
        state.counters["bytes"] = double(texto.size());
    }
    for (auto _ : state) {
        QTreeWidgetItem item;
        TGestorCalculo g("/nonexistent/solver", entorno->Ruta("motor.VETRA"), nullptr, nullptr, &item, "");
        entorno->driver.cajas = 0;
        const bool cargado = g.CargarMonitorizacion(fichero, &entorno->area);
        QCoreApplication::processEvents();
        state.PauseTiming();
        const bool admitido = ventanas <= TGestorCalculo::kMaximoVentanasMonitorizacion;
        if (admitido && (!cargado || entorno->area.subWindowList().size() != ventanas))
            state.SkipWithError("the file did not load whole");
        if (!admitido && (cargado || !entorno->area.subWindowList().isEmpty() || entorno->driver.cajas != 1))
            state.SkipWithError("the file was not refused before any window was made");
        for (QMdiSubWindow* s : entorno->area.subWindowList())
            delete s;
        state.ResumeTiming();
    }
    state.counters["ventanas"] = ventanas;
}
// A monitoring file of one window showing the given mean curves TIME / Pk.
std::string TextoCurvasEnUnaVentana(int curvas)
{
    EjesGrafica ejes;
    for (std::size_t i = 0; i < ejes.size(); ++i)
        ejes[i].Formato = kFormatoInicial[i];
    std::string texto = "1\n Graphic1\n0\n" + TextoBloqueEjes(ejes) + "0\n" + std::to_string(curvas) + "\n";
    for (int k = 0; k < curvas; ++k)
        texto += "1 " + std::to_string(k + 2) + " /runs/motorMED.DAT\nTIME\nP" + std::to_string(k) + "\n0 65535 1\n0\n";
    return texto + "0\n0\n";
}

void BM_CargarCurvasMonitorizacion(benchmark::State& state)
{
    const int curvas = int(state.range(0));
    const std::string fichero = entorno->Ruta("c" + std::to_string(curvas) + ".mon");
    {
        const std::string texto = TextoCurvasEnUnaVentana(curvas);
        QFile f(QString::fromStdString(fichero));
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(texto.data(), qint64(texto.size()));
    }
    for (auto _ : state) {
        QTreeWidgetItem item;
        TGestorCalculo g("/nonexistent/solver", entorno->Ruta("motor.VETRA"), nullptr, nullptr, &item, "");
        const bool cargado = g.CargarMonitorizacion(fichero, &entorno->area);
        QCoreApplication::processEvents();
        state.PauseTiming();
        if (!cargado || g.ResMediosMonitorizados.Curvas.size() != std::size_t(curvas))
            state.SkipWithError("the file did not load whole");
        for (QMdiSubWindow* s : entorno->area.subWindowList())
            delete s;
        state.ResumeTiming();
    }
    state.counters["curvas"] = curvas;
}
BENCHMARK(BM_CargarCurvasMonitorizacion)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_CargarMonitorizacion)->Arg(30)->Arg(100)->Arg(300)->Arg(1000)->Arg(3000)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, entorno); }
