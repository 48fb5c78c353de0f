// The sensors-order report: its lines and the offer to save it.
#include "casefile/BloquesCaso.h"

namespace bloquescaso {

void InformeActuadores(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

void OfrecerInformeSensores(stContextoEscritura&)
{
    // The block's contents come with the second half of the case writer.
}

} // namespace bloquescaso
