// The valves and connections block of the case file: one entry per connection kind, read into
// records that the nodes block later places.
#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

using platform::Exception;
using platform::LoadStr;

namespace {
constexpr std::int32_t kNodoADeposito = 0, kUltimoCodigoUnion = 10;
} // namespace

void TGestorLecturaFicheros::LeerUniones(TLectorCaso& lector)
{
    uniones_.resize(static_cast<std::size_t>(lector.Cuenta(4)));
    for (stDatosNodoADeposito& d : uniones_) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || codigo > kUltimoCodigoUnion)
            throw Exception(LoadStr(6401));
        if (codigo != kNodoADeposito)
            NoImportable("BLOQUE_V");
        // A coefficient above 1 carries the kinetic-energy recovery.
        d.CoefDescargaTuboDeposito = lector.Real();
        d.RecuperacionEnergiaCinetica = d.CoefDescargaTuboDeposito > 1.0f;
        if (d.RecuperacionEnergiaCinetica)
            d.CoefDescargaTuboDeposito -= 1.0f;
        d.CoefDescargaDepositoTubo = lector.Real();
        d.DiametroReferenciaActivo = lector.Entero() == 1;
        if (d.DiametroReferenciaActivo)
            d.DiametroReferencia = lector.Real();
    }
    idTipoUnion_.assign(uniones_.size(), 0);
}
