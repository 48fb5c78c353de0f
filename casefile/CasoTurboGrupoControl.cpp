// Case file: the turbo group, sensors and controllers blocks (IX, S, C).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueIXTurboGrupo(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

void BloqueSSensores(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

void BloqueCControladores(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

} // namespace bloquescaso
