// Case file: the turbocompressor block (VII).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueVIITurbocompresor(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

} // namespace bloquescaso
