#include <cstring>

#include "Entorno.h"
#include "Entradas.h"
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
    const bool leido = desk->LeerDatosPCS(entrada, 1, 1, false);
    const std::vector<TObjeto*> objetos = desk->Objetos();
    if (!leido) {
        Comprobar(objetos.size() == antes, kHarness, "a refused project left elements on the desk");
    } else {
        // Taken without a box: the desk holds exactly the records the count announces (none
        // dropped, no undefined node made by a link), each of a kind a record may carry.
        std::int32_t numero = -1;
        if (tamano >= sizeof numero)
            std::memcpy(&numero, datos, sizeof numero);
        Comprobar(numero >= 0 && objetos.size() == antes + static_cast<std::size_t>(numero), kHarness,
                  "a project opened without a box holds another number of elements than its count");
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
