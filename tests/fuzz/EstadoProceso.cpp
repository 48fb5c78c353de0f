/*
 * Runs the stat-line parser over the raw bytes and checks no result, so only the call itself can
 * fail.
 */
#include <string_view>

#include "Entradas.h"
#include "runs/Descendencia.h"

namespace fuzz {

int EstadoProceso(const std::uint8_t* datos, std::size_t tamano)
{
    descendencia::stLineaEstado e;
    descendencia::LeerLineaEstado(std::string_view(reinterpret_cast<const char*>(datos), tamano), e);
    return 0;
}

} // namespace fuzz
