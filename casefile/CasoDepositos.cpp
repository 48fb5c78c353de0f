// Case file: the plenums block (VI).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueVIDepositos(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

} // namespace bloquescaso
