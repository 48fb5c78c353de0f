// Case file: the nodes block (VIII).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueVIIINodos(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

} // namespace bloquescaso
