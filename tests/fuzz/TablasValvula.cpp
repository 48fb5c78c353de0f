/*
 * Feeds the same input bytes to two valve table readers, the flow-coefficient one and the lift
 * one. Both go through one template, which takes the reader, the writer and a marker row, and
 * reaches the row type through overloaded helpers. A broken check aborts the process, so the
 * fuzzer records it as a crash.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entradas.h"
#include "model/FicherosValvula.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* fichero, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "%s file: %s\n", fichero, que);
        std::abort();
    }
}

bool Finito(const stCoefFlujoValvula& f)
{
    return std::isfinite(f.CoefFlujoEntrada) && std::isfinite(f.CoefFlujoSalida) && std::isfinite(f.CoefTorbellino);
}
// Keep these overloads above Probar: for a float row the template finds only those declared before
// it.
bool Finito(float v) { return std::isfinite(v); }

bool Iguales(const stCoefFlujoValvula& a, const stCoefFlujoValvula& b)
{
    return a.CoefFlujoEntrada == b.CoefFlujoEntrada && a.CoefFlujoSalida == b.CoefFlujoSalida &&
           a.CoefTorbellino == b.CoefTorbellino;
}
bool Iguales(float a, float b) { return a == b; }

// A refused text leaves the table as it was; a taken one sizes the table within the text and
// holds finite values only; its own text is read back as it was written.
template <class Fila, class Lectura, class Escritura>
void Probar(const std::string& texto, const char* fichero, Lectura leer, Escritura escribir, const Fila& marca)
{
    // Starting with two known rows makes a refusal that cleared, grew or overwrote the table
    // visible.
    std::vector<Fila> tabla = {marca, marca};
    std::string motivo;
    if (!leer(texto, tabla, &motivo)) {
        Comprobar(motivo.rfind("Line ", 0) == 0, fichero, "a refusal that names no line");
        Comprobar(tabla.size() == 2 && Iguales(tabla[0], marca) && Iguales(tabla[1], marca), fichero,
                  "a refused file changed the table");
        return;
    }
    Comprobar(tabla.size() <= texto.size(), fichero, "more rows than the text could hold");
    for (const Fila& f : tabla)
        Comprobar(Finito(f), fichero, "a value beyond float was kept");
    const std::string escrito = escribir(tabla);
    std::vector<Fila> releida;
    Comprobar(leer(escrito, releida, nullptr), fichero, "its own text was refused");
    Comprobar(releida.size() == tabla.size(), fichero, "its own text lost rows");
    // Texts are compared, not values, so digits lost in the first writing are allowed if the
    // second loses no more.
    Comprobar(escribir(releida) == escrito, fichero, "write, read, write differ");
}

} // namespace

int TablasValvula(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    Probar(texto, "flow-coefficient", LeerTextoCoefFlujo, TextoCoefFlujo, stCoefFlujoValvula{7, 8, 9});
    // The row type is deduced from the marker, so 7.0f must stay a float; a plain 7 would make a
    // table of int.
    Probar(texto, "lift", LeerTextoLevantamientos, TextoLevantamientos, 7.0f);
    return 0;
}

} // namespace fuzz
