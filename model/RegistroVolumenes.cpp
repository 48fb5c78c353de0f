/*
 * Connects the two plenum classes to the type-code table with a pair of plain functions each, one
 * for a new plenum at (x, y) and one for a plenum read from the stream. The node-to-volume
 * connection is registered by its own function.
 */
#include "model/RegistroVolumenes.h"

#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/NodoADeposito.h"
#include "model/TiposObjeto.h"

namespace {
TObjeto* NuevoDepositoVolCte(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TDepositoVolCte(desk, x, y);
}

// The reference manager and the elements already read go unused: a plenum is built from the desk
// and the stream alone.
TObjeto* LeerDepositoVolCte(TDesk* desk, platform::Stream& stream, std::int16_t, TGestorReferenciasPCS*,
                            const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new TDepositoVolCte(desk, stream);
}

TObjeto* NuevoDepositoVolVariable(TDesk* desk, std::int16_t, std::int32_t x, std::int32_t y)
{
    return new TDepositoVolVariable(desk, x, y);
}

TObjeto* LeerDepositoVolVariable(TDesk* desk, platform::Stream& stream, std::int16_t, TGestorReferenciasPCS*,
                                 const std::vector<TObjeto*>&, std::int32_t, std::int32_t)
{
    return new TDepositoVolVariable(desk, stream);
}
}

void RegistrarVolumenes()
{
    RegistrarClase(TDepositoVolCte::kTipo, NuevoDepositoVolCte, LeerDepositoVolCte);
    RegistrarClase(TDepositoVolVariable::kTipo, NuevoDepositoVolVariable, LeerDepositoVolVariable);
    RegistrarNodoADeposito();
}
