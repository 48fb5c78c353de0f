// Case file: the valves and connections block (V).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueVValvulasUniones(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

} // namespace bloquescaso
