// Case file: the compressor relation and external-calculation blocks (XIII, XIV).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueXIIIRelacionCompresor(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

void BloqueXIVCalculosExternos(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

} // namespace bloquescaso
