#include "Entorno.h"
#include "Entradas.h"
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
    BorrarPrimeros(*desk, 8);
    return 0;
}

} // namespace fuzz
