// Case file: the mean, instantaneous and space-time results blocks (X, XI, XII).
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void BloqueXResultadosMedios(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

void BloqueXIResultadosInstantaneos(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

void BloqueXIIResultadosET(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

} // namespace bloquescaso
