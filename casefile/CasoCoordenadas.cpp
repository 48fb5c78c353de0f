// Case file: the additional text block (XV) and the coordinates.
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueXVTextoAdicional(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

void Coordenadas(stContextoEscritura&)
{
    // Not written yet: the block's lines follow in the next commits.
}

} // namespace bloquescaso
