#pragma once
// Registration of a connection kind whose constructors follow the connection base's two forms:
// T(desk, orden, ubicacion, lado, secundario, principal) for a new connection and
// T(desk, stream, leidos, gestor) for one read from the project stream. The desk's tool makes
// it unattached on the left side, the reader reads it, and the volumes create it on themselves.
#include "model/DepositoBase.h"
#include "model/TiposObjeto.h"
#include "model/UnionADepositoBase.h"

template <class T>
void RegistrarUnion()
{
    RegistrarClase(
        T::kTipo,
        [](TDesk* desk, std::int16_t, std::int32_t, std::int32_t) -> TObjeto* {
            return new T(desk, TUnionADepositoBase::kOrdenAlFinal, TUnionADepositoBase::kUbicacionDeposito,
                         TUnionADepositoBase::kLadoIzquierdo, nullptr, nullptr);
        },
        [](TDesk* desk, platform::Stream& stream, std::int16_t, TGestorReferenciasPCS* gestor,
           const std::vector<TObjeto*>& leidos, std::int32_t, std::int32_t) -> TObjeto* {
            return new T(desk, stream, leidos, gestor);
        });
    RegistrarUnionADeposito(T::kTipo,
                            [](TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                               TDepositoBase* secundario, TDepositoBase* principal) -> TUnionADepositoBase* {
                                return new T(desk, orden, ubicacion, lado, secundario, principal);
                            });
}
