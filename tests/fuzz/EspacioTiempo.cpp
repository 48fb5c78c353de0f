#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

bool Vacio(const TResultadosEspacioTiempo& r)
{
    return r.Cilindros() == 0 && r.Depositos() == 0 && r.Tubos() == 0 && r.Instantes() == 0 &&
           r.Angulos().empty() && r.MaximoInstantes == 0 && r.MinimoMedias == 0;
}

// The results as a file that holds them: the header one group a line, each row on a line of its
// own, every value written so that it reads back as the same float.
std::string Texto(const TResultadosEspacioTiempo& r)
{
    const auto real = [](float v) {
        char t[32];
        std::snprintf(t, sizeof t, " %.9g", double(v));
        return std::string(t);
    };
    std::string s = std::to_string(r.Cilindros()) + " " + std::to_string(r.Depositos()) + " " +
                    std::to_string(r.Tubos()) + "\n";
    for (std::int32_t n : r.Cabecera().Numeros)
        s += std::to_string(n) + " ";
    s += "\n";
    for (std::int32_t p = 0; p < r.Tubos(); ++p)
        s += std::to_string(r.Secciones(p)) + " ";
    s += "\n" + std::to_string(r.Instantes()) + "\n";
    for (std::int32_t t = 0; t < r.Instantes(); ++t) {
        s += real(r.Angulo(t));
        for (std::int64_t k = 0; k < r.ValoresPorInstante(); ++k)
            s += real(r.Valor(t, k));
        s += "\n";
    }
    return s;
}

bool MismosBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

} // namespace

// The bytes read whole as a space-time result file, as the viewer reads it. A file refused names
// its line and keeps nothing; one taken holds what a file of its counts can (counts from 0,
// element numbers from 1, no more values than bytes), every value finite and within the bounds,
// and is what the same results written as a file of its size give back, value for value.
int EspacioTiempo(const std::uint8_t* datos, std::size_t tamano)
{
    TResultadosEspacioTiempo r;
    const LecturaEspacioTiempo lectura = r.Leer(std::string(reinterpret_cast<const char*>(datos), tamano));
    if (lectura != LecturaEspacioTiempo::Leida) {
        Comprobar(Vacio(r), "a file not taken kept data");
        Comprobar(lectura == LecturaEspacioTiempo::SinResultados || r.Motivo().rfind("Line ", 0) == 0,
                  "a refusal names no line");
        return 0;
    }
    Comprobar(r.Cilindros() >= 0 && r.Depositos() >= 0 && r.Tubos() >= 0 && r.Instantes() >= 0, "a count below 0");
    Comprobar(r.Cilindros() + std::int64_t(r.Depositos()) + r.Tubos() > 0, "a file of no element taken");
    for (std::int32_t n : r.Cabecera().Numeros)
        Comprobar(n >= 1, "an element number below 1");
    const std::int64_t valores = r.ValoresPorInstante();
    Comprobar(valores <= std::int64_t(tamano), "more values a row than bytes");
    Comprobar(std::int64_t(r.Instantes()) * valores <= std::int64_t(tamano), "more values than bytes");
    Comprobar(std::int64_t(r.Angulos().size()) == r.Instantes(), "an angle missing");
    std::int64_t secciones = 0;
    for (std::int32_t p = 0; p < r.Tubos(); ++p) {
        Comprobar(r.Secciones(p) >= 0, "a section count below 0");
        Comprobar(r.IndiceTubo(p) == std::int64_t(r.Cilindros()) + r.Depositos() + secciones, "a pipe misplaced");
        secciones += r.Secciones(p);
    }
    Comprobar(std::int64_t(r.Cilindros()) + r.Depositos() + secciones == valores, "a row miscounted");
    for (std::int64_t k = 0; k < valores; ++k) {
        Comprobar(std::isfinite(r.Media(k)), "a mean is not finite");
        for (std::int32_t t = 0; t < r.Instantes(); ++t) {
            Comprobar(std::isfinite(r.Valor(t, k)), "a value is not finite");
            Comprobar(r.Valor(t, k) <= r.MaximoInstantes && r.Valor(t, k) >= r.MinimoInstantes, "a value out of bounds");
        }
        if (r.Instantes() > 0)
            Comprobar(r.Media(k) <= r.MaximoMedias && r.Media(k) >= r.MinimoMedias, "a mean out of bounds");
    }
    // Written at least as long as the file read: the reader holds what a file lists to its size.
    std::string texto = Texto(r);
    if (texto.size() < tamano)
        texto.append(tamano - texto.size(), '\n');
    TResultadosEspacioTiempo otra;
    Comprobar(otra.Leer(texto) == LecturaEspacioTiempo::Leida, "the results written as a file are refused");
    Comprobar(otra.Cabecera().Numeros == r.Cabecera().Numeros && otra.Cabecera().Secciones == r.Cabecera().Secciones &&
                  otra.Instantes() == r.Instantes(),
              "the results written as a file give another header");
    for (std::int32_t t = 0; t < r.Instantes(); ++t) {
        Comprobar(MismosBits(otra.Angulo(t), r.Angulo(t)), "an angle read otherwise");
        for (std::int64_t k = 0; k < valores; ++k)
            Comprobar(MismosBits(otra.Valor(t, k), r.Valor(t, k)), "a value read otherwise");
    }
    return 0;
}

} // namespace fuzz
