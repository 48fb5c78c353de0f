#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entradas.h"
#include "viewers/ResultadosEspacioTiempo.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "space-time file: %s\n", que);
        std::abort();
    }
}

} // namespace

// The bytes read whole as a space-time result file, as the viewer reads it; every value, mean
// and history it then offers is reached, nothing it holds came from an unchecked count, and the
// rows it notes as not whole are rows of the file.
int EspacioTiempo(const std::uint8_t* datos, std::size_t tamano)
{
    TResultadosEspacioTiempo r;
    const bool leido = r.Leer(std::string(reinterpret_cast<const char*>(datos), tamano));
    if (!leido) {
        Comprobar(r.Instantes() == 0 && r.Tubos() == 0 && r.MaximoInstantes == 0, "a refused file kept data");
        return 0;
    }
    const std::int64_t valores = r.ValoresPorInstante();
    Comprobar(valores <= std::int64_t(tamano), "more values a row than bytes");
    Comprobar(std::int64_t(r.Instantes()) * valores <= std::int64_t(tamano), "more values than bytes");
    Comprobar(std::int64_t(r.Angulos().size()) == r.Instantes(), "an angle missing");
    std::int64_t secciones = 0;
    for (std::int32_t p = 0; p < r.Tubos(); ++p) {
        Comprobar(r.IndiceTubo(p) == std::int64_t(r.Cilindros()) + r.Depositos() + secciones, "a pipe misplaced");
        secciones += r.Secciones(p);
    }
    Comprobar(std::int64_t(r.Cilindros()) + r.Depositos() + secciones == valores, "a row miscounted");
    // The rows noted as not whole lie within the file's rows, in order and apart; every row after
    // the one the end cut holds nothing but 0.
    std::int32_t siguiente = 0;
    for (const auto& [desde, hasta] : r.FilasConTexto) {
        Comprobar(desde >= siguiente && hasta >= desde && hasta < r.Instantes(), "rows with text misnoted");
        siguiente = hasta + 2;
    }
    Comprobar(r.PrimeraFilaIncompleta >= 0 && r.PrimeraFilaIncompleta <= r.Instantes(), "the cut row misnoted");
    for (std::int32_t t = r.PrimeraFilaIncompleta + 1; t < r.Instantes(); ++t) {
        Comprobar(r.Angulo(t) == 0, "an angle after the end");
        for (std::int64_t k = 0; k < valores; ++k)
            Comprobar(r.Valor(t, k) == 0, "a value after the end");
    }
    for (std::int64_t k = 0; k < valores; ++k) {
        Comprobar(std::isfinite(r.Media(k)), "a mean is not finite");
        for (std::int32_t t = 0; t < r.Instantes(); ++t) {
            Comprobar(std::isfinite(r.Valor(t, k)), "a value is not finite");
            Comprobar(r.Valor(t, k) <= r.MaximoInstantes && r.Valor(t, k) >= r.MinimoInstantes, "a value out of bounds");
        }
        if (r.Instantes() > 0)
            Comprobar(r.Media(k) <= r.MaximoMedias && r.Media(k) >= r.MinimoMedias, "a mean out of bounds");
    }
    return 0;
}

} // namespace fuzz
