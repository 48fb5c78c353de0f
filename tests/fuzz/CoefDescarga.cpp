/*
 * Feeds arbitrary bytes to the readers of three discharge coefficient formats, CL, LUM and CD.
 * Each entry point copies its input into a string and hands it to one shared template, along with
 * that format's reader, writer and a marker value. The template reads the text, checks the
 * outcome, then writes the list and reads it again. A broken rule aborts the process, so a normal
 * return of 0 means that every check held.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Entradas.h"
#include "model/FicherosCoefDescarga.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* fichero, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "%s file: %s\n", fichero, que);
        std::abort();
    }
}

template <class R>
bool CdsFinitos(const R& p)
{
    return std::isfinite(p.CdEntrada) && std::isfinite(p.CdSalida);
}
bool Finito(const stCoefDescargaLumbrera& p) { return std::isfinite(p.Apertura) && CdsFinitos(p); }
bool Finito(const stCoefDescargaDiscoRotativo& p) { return std::isfinite(p.Angulo) && CdsFinitos(p); }
bool Finito(float v) { return std::isfinite(v); }

// Compares bytes rather than values, so 0 and -0 differ and a NaN equals an identical NaN.
template <class R>
bool Iguales(const R& a, const R& b)
{
    return std::memcmp(&a, &b, sizeof(R)) == 0;
}

// A refused text leaves the list as it was; a taken one sizes the list within the text and
// holds finite values only; its own text is read back as it was written.
template <class R, class Lectura, class Escritura>
void Probar(const std::string& texto, const char* fichero, Lectura leer, Escritura escribir, const R& marca)
{
    // Starting with two marked points exposes a reader that clears, appends or overwrites before
    // refusing. An empty text, if taken, must also remove them, since the size may then be at most
    // 0.
    std::vector<R> lista = {marca, marca};
    std::string motivo;
    if (!leer(texto, lista, &motivo)) {
        Comprobar(motivo.rfind("Line ", 0) == 0, fichero, "a refusal that names no line");
        Comprobar(lista.size() == 2 && Iguales(lista[0], marca) && Iguales(lista[1], marca), fichero,
                  "a refused file changed the list");
        return;
    }
    Comprobar(lista.size() <= texto.size(), fichero, "more points than the text could hold");
    for (const R& p : lista)
        Comprobar(Finito(p), fichero, "a value beyond float was kept");
    const std::string escrito = escribir(lista);
    std::vector<R> releida;
    Comprobar(leer(escrito, releida, nullptr), fichero, "its own text was refused");
    Comprobar(releida.size() == lista.size(), fichero, "its own text lost points");
    // Comparing texts, not values, tolerates rounding in the first write but not further drift.
    Comprobar(escribir(releida) == escrito, fichero, "write, read, write differ");
}

std::string Bytes(const std::uint8_t* datos, std::size_t tamano)
{
    return std::string(reinterpret_cast<const char*>(datos), tamano);
}

} // namespace

int FicheroCL(const std::uint8_t* datos, std::size_t tamano)
{
    // The list's type is deduced from the marker alone: 7.0f gives floats, where 7 would give
    // ints.
    Probar(Bytes(datos, tamano), "CL", LeerTextoCL, TextoCL, 7.0f);
    return 0;
}

int FicheroLUM(const std::uint8_t* datos, std::size_t tamano)
{
    Probar(Bytes(datos, tamano), "LUM", LeerTextoLUM, TextoLUM, stCoefDescargaLumbrera{7, 8, 9});
    return 0;
}

int FicheroCD(const std::uint8_t* datos, std::size_t tamano)
{
    Probar(Bytes(datos, tamano), "CD", LeerTextoCD, TextoCD, stCoefDescargaDiscoRotativo{7, 8, 9});
    return 0;
}

} // namespace fuzz
