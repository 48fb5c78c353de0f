#include <QTreeWidgetItem>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Entradas.h"
#include "runs/DecodificadorMensajes.h"
#include "runs/FicheroGrupo.h"
#include "runs/GestorCalculo.h"

namespace fuzz {

namespace {

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "runs: %s\n", que);
        std::abort();
    }
}

} // namespace

int GrupoEjecuciones(const std::uint8_t* datos, std::size_t tamano)
{
    const std::vector<stEjecucion> leido =
        TFicheroGrupo::Leer(std::string(reinterpret_cast<const char*>(datos), tamano));
    Comprobar(leido.size() <= tamano, "more runs than bytes");
    const std::string escrito = TFicheroGrupo::Escribir(leido);
    const std::vector<stEjecucion> otra = TFicheroGrupo::Leer(escrito);
    // A path read with a line break inside (a lone CR) may read back otherwise once; from then
    // on the text stays the same.
    const std::string segundo = TFicheroGrupo::Escribir(otra);
    Comprobar(TFicheroGrupo::Escribir(TFicheroGrupo::Leer(segundo)) == segundo, "write, read, write differ");
    Comprobar(otra.size() <= leido.size(), "runs appeared");
    return 0;
}

int MensajesSolver(const std::uint8_t* datos, std::size_t tamano)
{
    QTreeWidgetItem item;
    TGestorCalculo gestor("/nonexistent/solver", "/nonexistent/case.VETRA", nullptr, nullptr, &item, "");
    TDecodificadorMensajes decodificador(gestor);
    std::size_t i = 0;
    while (i < tamano) {
        const std::size_t largo = std::min<std::size_t>(datos[i], tamano - i - 1);
        const std::string mensaje(reinterpret_cast<const char*>(datos + i + 1), largo);
        i += 1 + largo;
        const bool sigue = decodificador.Aplicar(mensaje);
        Comprobar(sigue != decodificador.Terminado(), "ended but reads on");
        if (!sigue)
            break;
    }
    Comprobar(!gestor.EstaCalculando(), "a run without a process runs");
    return 0;
}

} // namespace fuzz
