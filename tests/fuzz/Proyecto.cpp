#include <cstring>

#include "Entorno.h"
#include "Entradas.h"
#include "model/NodoSimple.h"
#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "platform/Stream.h"
#include "runs/ContenidoFichero.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace fuzz {

namespace {

constexpr const char* kHarness = "opening a project";

} // namespace

int Proyecto(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;
    TfrmDesk* desk = entorno.Desk();
    const std::size_t antes = desk->Objetos().size();
    MemoryStream entrada(std::vector<std::uint8_t>(datos, datos + tamano));
    entorno.TomarUltimaCaja();
    const bool leido = desk->LeerDatosPCS(entrada, 1, 1, false);
    const std::vector<TObjeto*> objetos = desk->Objetos();
    if (!leido) {
        Comprobar(objetos.size() == antes, kHarness, "a refused project left elements on the desk");
        Comprobar(!PalabrasInternas(entorno.TomarUltimaCaja()), kHarness,
                  "a refused project's box shows the program's own words instead of the user's");
    } else {
        // Taken without a box: the desk holds the records the count announces (none dropped),
        // and besides them only what a library object (its origin not the corner (1, 1)) may
        // make: a new undefined end, holding one pipe, for each pipe end whose node it does not
        // hold; each element is of a kind a record may carry.
        std::int32_t cabecera[3] = {-1, 1, 1};
        if (tamano >= sizeof cabecera)
            std::memcpy(cabecera, datos, sizeof cabecera);
        const std::int32_t numero = cabecera[0];
        const bool biblioteca = cabecera[1] != 1 || cabecera[2] != 1;
        Comprobar(numero >= 0 && objetos.size() >= antes + static_cast<std::size_t>(numero), kHarness,
                  "a project opened without a box holds fewer elements than its count");
        std::size_t extremos = 0;
        for (std::size_t i = antes; i < objetos.size(); ++i) {
            const auto* nodo = dynamic_cast<const TNodoSimple*>(objetos[i]);
            extremos += nodo && nodo->TipoObjeto == CodigoTipo::NodoIndefinido && nodo->Tubos().size() == 1;
        }
        Comprobar(objetos.size() - antes - static_cast<std::size_t>(numero) <= (biblioteca ? extremos : 0), kHarness,
                  "a project opened without a box holds elements that are neither records nor new pipe ends");
        for (const TObjeto* o : objetos)
            Comprobar(GrupoStream(o->TipoObjeto) != TGrupoStream::Ninguno, kHarness,
                      "a project opened without a box holds an element of a kind no record carries");
        // A run's outlet never replaces it: its first bytes show what it is.
        const std::string_view bytes(reinterpret_cast<const char*>(datos), tamano);
        Comprobar(salidaejecucion::ContenidoFichero(bytes, tamano, {}) == salidaejecucion::TContenido::Proyecto,
                  kHarness, "a project the desk opens is not known as one by its first bytes");
    }
    BorrarPrimeros(*desk, 8);
    return 0;
}

} // namespace fuzz
