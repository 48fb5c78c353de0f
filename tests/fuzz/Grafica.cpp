#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "Entradas.h"
#include "model/Curva.h"
#include "platform/Messages.h"
#include "viewers/CabeceraEspacioTiempo.h"
#include "viewers/DatosCurva.h"
#include "viewers/FicheroGrafica.h"
#include "viewers/NombresEspacioTiempo.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "graph file: %s\n", que);
        std::abort();
    }
}

} // namespace

// The bytes read as a graph file: one refused is refused whole, naming its line; one taken,
// written, read and written again, gives back every curve, its caption and its axes.
int Grafica(const std::uint8_t* datos, std::size_t tamano)
{
    stFicheroGrafica leido;
    leido.Caption = "as it was";
    std::string motivo;
    if (!LeerFicheroGrafica(std::string(reinterpret_cast<const char*>(datos), tamano), leido, &motivo)) {
        Comprobar(leido.Caption == "as it was" && leido.Curvas.empty(), "a refused file changed what it was read into");
        Comprobar(motivo.rfind("Line ", 0) == 0, "a refusal names no line");
        return 0;
    }
    // What was taken is what a graph file the program writes can hold.
    Comprobar(leido.Curvas.size() <= tamano, "more curves than bytes");
    for (const stRegistroCurva& c : leido.Curvas) {
        Comprobar(c.EjeY <= 1, "a Y axis other than 0 or 1");
        Comprobar(TipoGuardable(c.TipoFichero), "a kind a graph file does not keep");
        Comprobar(c.Color >= 0 && c.Color <= kMaximoColor, "a colour beyond 0x00FFFFFF");
        Comprobar(c.ColumnaX >= 0 && c.ColumnaY >= 0, "a column below 0");
    }
    // Nor a caption or a path the program refuses to save: one holding a control character.
    Comprobar(LineaGuardable(leido.Caption), "a caption no graph file may hold");
    for (const stRegistroCurva& c : leido.Curvas)
        Comprobar(LineaGuardable(c.Fichero), "a path no graph file may hold");
    const std::string escrito = TextoFicheroGrafica(leido.Caption, leido.Curvas, leido.Ejes);
    stFicheroGrafica otra;
    Comprobar(LeerFicheroGrafica(escrito, otra), "its own text was refused");
    Comprobar(otra.Caption == leido.Caption, "its own text changed the caption");
    Comprobar(otra.Curvas.size() == leido.Curvas.size(), "its own text lost curves");
    Comprobar(TextoFicheroGrafica(otra.Caption, otra.Curvas, otra.Ejes) == escrito, "write, read, write differ");
    return 0;
}

// The bytes read as the result file of curves of kinds 1, 2 and 4 with a few column pairs,
// named as the file's own columns are (its first words; its first elements, when it starts as a
// space-time file does) and by names it lacks: equal X and Y counts, never more points than
// bytes, and a curve found by its names takes the positions that bear them.
int DatosCurva(const std::uint8_t* datos, std::size_t tamano)
{
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    std::vector<std::string> palabras;
    TLectorTexto lector(texto);
    for (std::string p; palabras.size() < 2 && lector.Palabra(p) == TLectorTexto::Estado::Leido;)
        palabras.push_back(p);
    palabras.resize(2, "?");
    std::string cilindro = "?", seccion = "?", tubo = "?";
    TLectorTexto otro(texto);
    stCabeceraEspacioTiempo cabecera;
    if (LeerCabeceraEspacioTiempo(otro, cabecera)) {
        if (cabecera.Cilindros > 0)
            cilindro = NombreCilindroEspacioTiempo(cabecera.Numeros[0]);
        if (cabecera.Tubos > 0) {
            const std::size_t antes = std::size_t(cabecera.Cilindros) + std::size_t(cabecera.Depositos);
            const std::int32_t numero = cabecera.Numeros[antes];
            tubo = NombreTuboEspacioTiempo(numero);
            seccion = NombreSeccionEspacioTiempo(numero, 0);
        }
    }
    const std::pair<std::string, std::string> nombres[3][2] = {
        {{palabras[0], palabras[1]}, {palabras[1], "?"}},
        {{platform::LoadStr(10110), cilindro}, {cilindro, seccion}},
        {{platform::LoadStr(10107), tubo}, {"", "?"}},
    };
    const std::uint8_t tipos[3] = {1, 2, 4};
    for (std::size_t t = 0; t < 3; ++t)
        for (const auto& [nx, ny] : nombres[t])
            for (auto [cx, cy] : {std::pair{1, 2}, std::pair{0, 3}, std::pair{2, 0}, std::pair{-1, 1}}) {
                TCurva curva;
                curva.TipoFichero = tipos[t];
                curva.ColumnaX = cx;
                curva.ColumnaY = cy;
                curva.NombreX = nx;
                curva.NombreY = ny;
                std::string motivo;
                const ResultadoDatosCurva r = LeerPuntosCurva(texto, curva, nullptr, &motivo);
                Comprobar(curva.ObtenerX().size() == curva.ObtenerY().size(), "X and Y counts differ");
                Comprobar(std::size_t(curva.ContarPuntos()) <= tamano, "more points than bytes");
                Comprobar(r != ResultadoDatosCurva::SinNombre || curva.ContarPuntos() == 0, "points of a name gone");
                Comprobar(r != ResultadoDatosCurva::FilaDistinta ||
                              (curva.ContarPuntos() == 0 && motivo.rfind("Line ", 0) == 0),
                          "a refused table gave points or named no line");
                if (tipos[t] == 1 && r == ResultadoDatosCurva::Leidos)
                    Comprobar(curva.ColumnaX >= 1 && curva.ColumnaY >= 1, "a table's column not found by name");
            }
    return 0;
}

} // namespace fuzz
