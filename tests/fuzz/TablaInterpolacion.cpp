#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entradas.h"
#include "platform/Exception.h"
#include "runs/TablaInterpolacion.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "interpolation table: %s\n", que);
        std::abort();
    }
}

} // namespace

// The bytes read as an interpolation table: a refused text leaves the table read before as it
// was and says which line; an accepted table has no more columns than the file has bytes,
// columns of one length and finite values only, and is one the interpolation uses: in the
// middle of each cell it gives a finite value, and outside the grid it refuses with the
// library's error.
int TablaInterpolacion(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    TTablaInterpolacion tabla;
    Comprobar(tabla.LeerTexto("3\n0 1 2\n5 6 7\n8 9 10\n"), "the table read before");
    const auto antes = tabla.Columnas;
    std::string motivo;
    const bool leida = tabla.LeerTexto(texto, &motivo);
    if (!leida) {
        Comprobar(tabla.Columnas == antes, "a refused text changed the table");
        Comprobar(motivo.rfind("Line ", 0) == 0, "a refusal that names no line");
        return 0;
    }
    Comprobar(tabla.Columnas.size() <= tamano, "more columns than the file has bytes");
    const std::size_t filas = tabla.Columnas.at(0).size();
    for (const auto& c : tabla.Columnas) {
        Comprobar(c.size() == filas, "columns of different lengths");
        for (float v : c)
            Comprobar(std::isfinite(v), "a value that is not finite");
    }
    Comprobar(!tabla.Defecto(), "a table taken that the interpolation cannot use");
    for (std::size_t r = 1; r + 1 < filas && r < 8; ++r)
        for (std::size_t c = 1; c + 1 < tabla.Columnas.size() && c < 8; ++c) {
            const float x = static_cast<float>((static_cast<long double>(tabla.Columnas[0][r]) + tabla.Columnas[0][r + 1]) / 2);
            const float y = static_cast<float>((static_cast<long double>(tabla.Columnas[c][0]) + tabla.Columnas[c + 1][0]) / 2);
            try {
                const float z = tabla.Interpolar(x, y);
                Comprobar(std::isfinite(z), "an interpolated value that is not finite");
            } catch (const platform::Exception&) {
                Comprobar(false, "a point inside the grid refused");
            }
        }
    bool fuera = false;
    try {
        tabla.Interpolar(std::nextafter(tabla.Columnas[0][1], -INFINITY), tabla.Columnas[1][0]);
    } catch (const platform::Exception&) {
        fuera = true;
    }
    Comprobar(fuera, "a point outside the grid taken");
    return 0;
}

} // namespace fuzz
