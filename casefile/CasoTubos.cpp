// Case file: the pipes block (IV).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueIVTubos(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

} // namespace bloquescaso
