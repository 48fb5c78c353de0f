/*
 * Defines one kind of turbine connection as a thin layer over TUnionTurbina. Both constructors
 * pass the same constant traits record to the base and then call Recolocar, whether the object is
 * new or read from a stream.
 */
#include "model/EstatorTurbina.h"

namespace {
constexpr stRasgosUnionTurbina kRasgos{TEstatorTurbina::kTipo, "ESTATOR_TURBINA", TEstatorTurbina::kNombreClase, 155,
                                       2301, 2303, 2304, 2305, 28};
} // namespace

TEstatorTurbina::TEstatorTurbina(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                             TDepositoBase* secundario, TDepositoBase* principal)
    : TUnionTurbina(kRasgos, desk, orden, ubicacion, lado, secundario, principal)
{
    Recolocar();
}

TEstatorTurbina::TEstatorTurbina(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                             const TGestorReferenciasPCS* gestor)
    : TUnionTurbina(kRasgos, desk, stream, leidos, gestor)
{
    Recolocar();
}

void TEstatorTurbina::CopiarDatos(TObjeto* objeto)
{
    // The cast gives null for an object of another kind, and then nothing is copied.
    if (auto* otra = dynamic_cast<TEstatorTurbina*>(objeto))
        CopiarDe(*otra);
}

void RegistrarEstatorTurbina()
{
    RegistrarUnionTurbina<TEstatorTurbina>();
}
