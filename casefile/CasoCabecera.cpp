// Case file: the version, run, atmosphere and engine blocks (0 to III).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void Bloque0Version(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

void BloqueIEjecucion(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

void BloqueIIAtmosfera(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

void BloqueIIIMotor(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

} // namespace bloquescaso
