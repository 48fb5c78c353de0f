#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entradas.h"
#include "model/FicheroTabla1D.h"

namespace fuzz {

namespace {

// A broken promise of the reader stops the harness as a crash would, with what went wrong.
void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "1-D table file: %s\n", que);
        std::abort();
    }
}

bool Iguales(const std::vector<stFilaTabla1D>& a, const std::vector<stFilaTabla1D>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].x != b[i].x || a[i].y != b[i].y)
            return false;
    return true;
}

} // namespace

// The bytes read as a T1D file: a refusal leaves the rows untouched, an accepted file gives no
// more pairs than it has bytes and finite values only, and its text, written and read back,
// is written the same again.
int Tabla1D(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    const std::vector<stFilaTabla1D> antes = {{1.5f, -2.0f}};
    std::vector<stFilaTabla1D> filas = antes;
    std::string motivo;
    if (!TFicheroTabla1D::LeerTexto(texto, filas, &motivo)) {
        Comprobar(Iguales(filas, antes), "a refused file changed the rows");
        Comprobar(motivo.rfind("Line ", 0) == 0, "a refusal that names no line");
        return 0;
    }
    Comprobar(filas.size() <= tamano, "more pairs than the file has bytes");
    for (const stFilaTabla1D& f : filas)
        Comprobar(std::isfinite(f.x) && std::isfinite(f.y), "a value beyond float was kept");
    const std::string escrito = TFicheroTabla1D::Texto(filas);
    std::vector<stFilaTabla1D> releidas;
    Comprobar(TFicheroTabla1D::LeerTexto(escrito, releidas), "its own text was refused");
    Comprobar(TFicheroTabla1D::Texto(releidas) == escrito, "write, read, write differ");
    return 0;
}

} // namespace fuzz
