#pragma once
// The factories a connection kind registers, for kinds whose constructors take the usual
// arguments: the desk tool's new connection (sort key 9999, plenum location, left side, no
// volume), the one a volume creates on itself, and the stream reader's.
#include <cstdint>
#include <vector>

#include "model/UnionADepositoBase.h"

template <class T>
TObjeto* NuevaUnionADeposito(TDesk* desk, std::int16_t, std::int32_t, std::int32_t)
{
    return new T(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                 TUnionADepositoBase::kLadoIzquierdo, nullptr, nullptr);
}

template <class T>
TUnionADepositoBase* UnionEnDeposito(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                                     TDepositoBase* secundario, TDepositoBase* principal)
{
    return new T(desk, orden, ubicacion, lado, secundario, principal);
}

// For kinds read with (desk, stream, elements read so far, reference table).
template <class T>
TObjeto* LeerUnionADeposito(TDesk* desk, platform::Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
                            const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t)
{
    return new T(desk, stream, leidos, gestor);
}
