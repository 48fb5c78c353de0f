#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entradas.h"
#include "model/FicheroPuntos.h"

namespace fuzz {

namespace {

// A broken promise of the reader stops the harness as a crash would, with what went wrong.
void Comprobar(bool cierto, const char* que, std::size_t porPunto)
{
    if (!cierto) {
        std::fprintf(stderr, "point file, %zu values a point: %s\n", porPunto, que);
        std::abort();
    }
}

} // namespace

// The bytes read as point files of the widths the dialogs use: a refusal names its line and
// changes nothing; a file taken gives whole points of finite values only, and their text, written and read back, is written the same again.
int Puntos(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    for (std::size_t porPunto : {1, 2, 3, 9}) {
        const TFicheroPuntos fichero(porPunto);
        std::vector<float> valores = {1.5f, -2.0f};
        std::string motivo;
        if (!fichero.LeerTexto(texto, valores, &motivo)) {
            Comprobar(valores == std::vector<float>{1.5f, -2.0f}, "a refused file changed the points", porPunto);
            Comprobar(motivo.rfind("Line ", 0) == 0, "a refusal that names no line", porPunto);
            continue;
        }
        Comprobar(valores.size() % porPunto == 0, "a partial point was kept", porPunto);
        for (float v : valores)
            Comprobar(std::isfinite(v), "a value beyond float was kept", porPunto);
        const std::string escrito = fichero.Texto(valores);
        std::vector<float> releidos;
        Comprobar(fichero.LeerTexto(escrito, releidos), "its own text was refused", porPunto);
        Comprobar(releidos.size() == valores.size(), "its own text lost points", porPunto);
        Comprobar(fichero.Texto(releidos) == escrito, "write, read, write differ", porPunto);
    }
    return 0;
}

} // namespace fuzz
