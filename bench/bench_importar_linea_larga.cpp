// Importing a case file whose pipes block is one long line of counted pipe entries, the last
// block of the file (the import reads every entry, then finds the next block missing): the
// reading time alone, at 1, 4, 16 and 100 MB (the goal: 100 MB in under 2 seconds).
#include <benchmark/benchmark.h>

#include "BenchPrograma.h"

#include "casefile/GestorLecturaFicheros.h"
#include "DriverSilencioso.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"

namespace {

struct LineaLarga {
    LineaLarga()
    {
        platform::SetUiDriver(&driver);
        principal = new TfrmPrincipal;
        desk = new TfrmDesk(principal);
    }
    ~LineaLarga() { delete principal; }

    // The version, run-settings, atmosphere and engine blocks of a network without engine, then
    // the pipes block: its count and n pipe entries, each between its tags, on one line. No
    // block follows: the file is refused once every pipe is read.
    static std::string Texto(std::size_t megas)
    {
        const std::string tubo = "<TUBO id='1'> 1 4 2 1 1.5e-02 30.5 22.5 1.1 2.5 1 1.1 0.9 0 0.0625 0.9375 0.02 2 0 1 4 "
                                 "0.85 0.05 0.4 0.05 0.35 0.06 </TUBO> ";
        const std::size_t n = megas * 1024 * 1024 / tubo.size();
        std::string t = "<BLOQUE_0 id='NUMERO VERSION'>\n1102\n</BLOQUE_0>\n"
                        "<BLOQUE_I id='DATOS DE LA EJECUCION'>\n0 1.0 2.0 1.013 25.0 0 0\n0\n0\n</BLOQUE_I>\n"
                        "<BLOQUE_II id='COMPOSICION ATMOSFERICA'>\n0.0 1.0\n</BLOQUE_II>\n"
                        "<BLOQUE_III id='DATOS MOTOR'>\n</BLOQUE_III>\n<BLOQUE_IV id='TUBOS'>\n" +
                        std::to_string(n) + " ";
        t.reserve(t.size() + n * tubo.size() + 1);
        for (std::size_t i = 0; i < n; ++i)
            t += tubo;
        return t + "\n</BLOQUE_IV>\n";
    }

    TDriverSilencioso driver;  // answers the damaged-file box without showing it
    TfrmPrincipal* principal = nullptr;
    TfrmDesk* desk = nullptr;
};

LineaLarga* fixture = nullptr;

void BM_ImportarLineaLarga(benchmark::State& state)
{
    const std::string texto = fixture->Texto(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state) {
        TGestorLecturaFicheros::Importar(texto, fixture->desk);
        state.PauseTiming();
        for (std::vector<TObjeto*> o = fixture->desk->Objetos(); !o.empty(); o = fixture->desk->Objetos())
            delete o.back();
        state.ResumeTiming();
    }
    state.counters["MB"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_ImportarLineaLarga)->Arg(1)->Arg(4)->Arg(16)->Arg(100)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return EjecutarBenchmarks(argc, argv, fixture); }
