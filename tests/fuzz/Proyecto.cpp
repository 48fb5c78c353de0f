#include <algorithm>

#include "Entorno.h"
#include "Entradas.h"
#include "model/FormatoProyecto.h"
#include "model/Objeto.h"
#include "platform/Stream.h"
#include "shell/FrmDesk.h"

using namespace platform;

namespace fuzz {

int Proyecto(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;
    TfrmDesk* desk = entorno.Desk();
    MemoryStream entrada(std::vector<std::uint8_t>(datos, datos + tamano));
    desk->LeerDatosPCS(entrada, 1, 1, false);
    // The first elements destroyed in turn, with a snapshot written after each, as deleting
    // and undoing do: no element may keep a link to one that went. (Each deletion redraws the
    // whole desk, so a few of them; the rest go without redrawing.)
    for (int i = 0; i < 8 && !desk->Objetos().empty(); ++i) {
        delete desk->Objetos().front();
        MemoryStream instantanea;
        TFormatoProyecto(*desk).Escribir(instantanea, true, 1, 1);
    }
    return 0;
}

} // namespace fuzz
