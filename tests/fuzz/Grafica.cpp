#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entradas.h"
#include "model/Curva.h"
#include "viewers/DatosCurva.h"
#include "viewers/FicheroGrafica.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "graph file: %s\n", que);
        std::abort();
    }
}

struct Leido {
    std::string caption;
    std::vector<stRegistroCurva> curvas;
    EjesGrafica ejes;
    bool completo = false;
};

Leido Leer(const std::string& texto)
{
    Leido l;
    TLectorTexto lector(texto);
    TLectorGrafica grafica(lector);
    std::int32_t cuenta = 0;
    if (!grafica.LeerCabecera(l.caption, cuenta))
        return l;
    for (std::int32_t i = 0; i < cuenta; ++i) {
        stRegistroCurva r;
        if (!grafica.LeerCurva(r))
            return l;
        l.curvas.push_back(r);
    }
    l.completo = grafica.LeerEjes(l.ejes);
    return l;
}

} // namespace

// The bytes read as a graph file with its axis block, as far as they go; what was read,
// written and read again, gives back every curve and a complete block.
int Grafica(const std::uint8_t* datos, std::size_t tamano)
{
    const Leido leido = Leer(std::string(reinterpret_cast<const char*>(datos), tamano));
    Comprobar(leido.curvas.size() <= tamano, "more curves than bytes");
    const std::string escrito = TextoFicheroGrafica(leido.caption, leido.curvas, leido.ejes);
    const Leido otra = Leer(escrito);
    Comprobar(otra.completo, "its own text is incomplete");
    Comprobar(otra.curvas.size() == leido.curvas.size(), "its own text lost curves");
    // The first writing may still change a caption (a line end of its own); from then on the
    // text stays the same.
    const std::string segundo = TextoFicheroGrafica(otra.caption, otra.curvas, otra.ejes);
    const Leido tercera = Leer(segundo);
    Comprobar(TextoFicheroGrafica(tercera.caption, tercera.curvas, tercera.ejes) == segundo,
              "write, read, write differ");
    return 0;
}

// The bytes read as the result file of curves of kinds 1, 2 and 4 with a few column pairs:
// equal X and Y counts, never more points than bytes.
int DatosCurva(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    for (std::uint8_t tipo : {1, 2, 4})
        for (auto [cx, cy] : {std::pair{1, 2}, std::pair{0, 3}, std::pair{2, 0}, std::pair{-1, 1}}) {
            TCurva curva;
            curva.TipoFichero = tipo;
            curva.ColumnaX = cx;
            curva.ColumnaY = cy;
            LeerPuntosCurva(texto, curva);
            Comprobar(curva.ObtenerX().size() == curva.ObtenerY().size(), "X and Y counts differ");
            Comprobar(std::size_t(curva.ContarPuntos()) <= tamano, "more points than bytes");
        }
    return 0;
}

} // namespace fuzz
