// The results viewer opening a solver result table of about 100 MB in 20 columns through the
// main window's command (the open dialog answered with the file), against the yardstick of
// reading the same file and parsing its values with std::from_chars. Goals (medians): the
// opening at most 1.5 times the yardstick; its peak memory (the highest resident size during
// the opening, less the size before it) at most 1.2 times the floats read plus 10 MB (counter
// "(pico-10MB)/floats").
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <fstream>
#include <malloc.h>
#include <string>

#include "BenchPrograma.h"
#include "TablaGrande.h"
#include "platform/UiDriver.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmGestorResInstant.h"

namespace {

// Answers the open dialog with the table's file and every box without showing it.
class DriverFichero : public platform::UiDriver {
public:
    std::string fichero;
    int MessageBox(const std::string&, const std::string&, int) override { return platform::IDOK; }
    void ShowMessage(const std::string&) override {}
    bool InputQuery(const std::string&, const std::string&, std::string&) override { return false; }
    bool OpenFile(const platform::FileDialogRequest&, std::vector<std::string>& files) override
    {
        files = {fichero};
        return true;
    }
    bool SaveFile(const platform::FileDialogRequest&, std::string&) override { return false; }
    bool SelectDirectory(const std::string&, std::string&) override { return false; }
    bool ChooseColor(int&) override { return false; }
    int ShowModal(QDialog*) override { return platform::mrCancel; }
    void PopupMenu(QMenu*, const QPoint&) override {}
};

struct Visor {
    Visor()
    {
        driver.fichero = carpeta.filePath("grandeMED.DAT").toStdString();
        escrito = EscribirTablaGrande(driver.fichero);
        platform::SetUiDriver(&driver);
        principal = new TfrmPrincipal;
    }
    ~Visor()
    {
        delete principal;
        platform::SetUiDriver(nullptr);
    }

    QTemporaryDir carpeta;
    DriverFichero driver;
    bool escrito = false;
    TfrmPrincipal* principal = nullptr;
};

Visor* visor = nullptr;

// A field of /proc/self/status in bytes ("VmRSS", "VmHWM").
double Memoria(const std::string& campo)
{
    std::ifstream status("/proc/self/status");
    for (std::string linea; std::getline(status, linea);)
        if (linea.rfind(campo + ":", 0) == 0)
            return std::stod(linea.substr(campo.size() + 1)) * 1024;
    return 0;
}

// Starts the highest resident size again from the present one.
bool ReiniciarPico()
{
    std::ofstream borrar("/proc/self/clear_refs");
    borrar << "5";
    return bool(borrar);
}

void BM_AbrirConElMenu(benchmark::State& state)
{
    if (!visor->escrito) {
        state.SkipWithError("cannot write the file");
        return;
    }
    double pico = 0, floats = 0;
    for (auto _ : state) {
        state.PauseTiming();
        malloc_trim(0);
        const bool medido = ReiniciarPico();
        const double antes = Memoria("VmRSS");
        state.ResumeTiming();
        visor->principal->mnuAbrirArchivoResInstantClick();
        state.PauseTiming();
        if (medido)
            pico = std::max(pico, Memoria("VmHWM") - antes);
        const auto visores = visor->principal->findChildren<TfrmGestorResInstant*>();
        if (visores.size() != 1 || visores.front()->Tablas().size() != 1) {
            state.SkipWithError("the viewer did not read the table");
            break;
        }
        const auto& valores = visores.front()->Tablas().front().Valores;
        floats = double(valores.size()) * double(valores.front().size()) * sizeof(float);
        delete visores.front();
        state.ResumeTiming();
    }
    if (floats > 0 && pico > 0) {
        state.counters["pico/floats"] = pico / floats;
        state.counters["(pico-10MB)/floats"] = (pico - 10e6) / floats;
    }
}

// The yardstick.
void BM_LecturaYFromChars(benchmark::State& state)
{
    for (auto _ : state) {
        float suma = 0;
        if (!LeerYConvertir(visor->driver.fichero, suma))
            state.SkipWithError("cannot read the file");
        benchmark::DoNotOptimize(suma);
    }
}

} // namespace

BENCHMARK(BM_LecturaYFromChars)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_AbrirConElMenu)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(true);

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, visor); }
