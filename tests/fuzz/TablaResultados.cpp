#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "Entradas.h"
#include "viewers/PlantillaResultados.h"
#include "viewers/TablaResultados.h"

namespace fuzz {

namespace {

// A broken promise of a reader stops the harness as a crash would, with what went wrong.
void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "result files: %s\n", que);
        std::abort();
    }
}

} // namespace

// The bytes read as a result table: a refusal leaves no table and names its line; an accepted
// one has columns of equal length holding finite values only, no more values than bytes, and
// written in the export's layout it reads back as the same names, the same values bit for bit
// and a text written the same again; each name is its own heading.
int TablaResultados(const std::uint8_t* datos, std::size_t tamano)
{
    stTablaResultados tabla;
    const char* texto = reinterpret_cast<const char*>(datos);
    std::string motivo;
    if (LeerTablaResultados(texto, tamano, tabla, &motivo) != ResultadoTabla::Leida) {
        Comprobar(tabla.Nombres.empty() && tabla.Valores.empty(), "a refused file left a table");
        Comprobar(motivo.rfind("Line ", 0) == 0, "a refusal names no line");
        return 0;
    }
    Comprobar(!tabla.Nombres.empty() && tabla.Nombres.size() == tabla.Valores.size(), "names and columns differ");
    const std::size_t filas = tabla.Valores[0].size();
    Comprobar(filas * tabla.Valores.size() <= tamano, "more values than the file has bytes");
    std::vector<const ColumnaTabla*> columnas;
    for (const auto& columna : tabla.Valores) {
        Comprobar(columna.size() == filas, "columns of different lengths");
        for (float v : columna)
            Comprobar(std::isfinite(v), "a value that is no finite number was kept");
        columnas.push_back(&columna);
    }
    const std::string escrito = TextoTablaResultados(tabla.Nombres, columnas, filas);
    stTablaResultados releida;
    Comprobar(LeerTablaResultados(escrito.data(), escrito.size(), releida) == ResultadoTabla::Leida,
              "its own text was refused");
    Comprobar(releida.Nombres == tabla.Nombres, "the names changed");
    for (std::size_t c = 0; c < tabla.Valores.size(); ++c)
        Comprobar(filas == 0 ||
                      std::memcmp(releida.Valores[c].data(), tabla.Valores[c].data(), filas * sizeof(float)) == 0,
                  "a value did not come back bit for bit");
    // A column name is its own heading: nothing of it changes on its way to a curve export.
    for (const std::string& nombre : tabla.Nombres)
        Comprobar(CabeceraDeNombre(nombre) == nombre, "a column name changed as a heading");
    std::vector<const ColumnaTabla*> otras;
    for (const auto& columna : releida.Valores)
        otras.push_back(&columna);
    Comprobar(TextoTablaResultados(releida.Nombres, otras, filas) == escrito, "write, read, write differ");
    return 0;
}

// The bytes read as a template over rows already listed: a damaged one adds nothing and names
// its line; a taken one has no more pairs than the file has bytes, and written and read back it
// gives the same rows.
int PlantillaResultados(const std::uint8_t* datos, std::size_t tamano)
{
    std::vector<stParCabecera> filas{{"TIME", "t"}};
    std::string motivo;
    const ResultadoPlantilla r = LeerPlantillaResultados(reinterpret_cast<const char*>(datos), tamano, filas, &motivo);
    if (r == ResultadoPlantilla::Danada) {
        Comprobar(filas.size() == 1, "a damaged template added rows");
        Comprobar(motivo.rfind("Line ", 0) == 0, "a refused template names no line");
        return 0;
    }
    Comprobar(filas.size() - 1 <= tamano, "more pairs than the file has bytes");
    const std::string escrito = TextoPlantillaResultados(filas);
    std::vector<stParCabecera> releidas;
    Comprobar(LeerPlantillaResultados(escrito.data(), escrito.size(), releidas) == ResultadoPlantilla::Leida,
              "its own text was refused");
    Comprobar(TextoPlantillaResultados(releidas) == escrito, "write, read, write differ");
    return 0;
}

} // namespace fuzz
