/*
 * Supplies the rotor's traits to TUnionTurbina, which both constructors build on, one for a new
 * connection and one for a stored one. Registration goes through the template shared by turbine
 * connections.
 */
#include "model/RotorTurbina.h"

namespace {
constexpr stRasgosUnionTurbina kRasgos{TRotorTurbina::kTipo, "ROTOR_TURBINA", TRotorTurbina::kNombreClase, 156,
                                       2401, 2403, 2404, 2405, 40};
} // namespace

TRotorTurbina::TRotorTurbina(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                             TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionTurbina(kRasgos, desk, orden, ubicacion, lado, secundario, principal)
{
    // Placed here, in the body, the call runs once the base part is complete.
    Recolocar();
}

TRotorTurbina::TRotorTurbina(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                             const TGestorReferenciasPCS* gestor)
    : TUnionTurbina(kRasgos, desk, stream, leidos, gestor)
{
    Recolocar();
}

void TRotorTurbina::CopiarDatos(TObjeto* objeto)
{
    // The cast also gives null for a null pointer, so nothing is copied then.
    if (auto* otra = dynamic_cast<TRotorTurbina*>(objeto))
        CopiarDe(*otra);
}

void RegistrarRotorTurbina()
{
    RegistrarUnionTurbina<TRotorTurbina>();
}
