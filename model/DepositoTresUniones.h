#pragma once
// TDepositoTresUniones: the constant-volume plenums that stand for a junction of three pipes,
// the venturi and the directional union. They take only node-to-plenum connections: two on the
// left border (in list order, the first and the second role) and one on the right border. A
// connection added to one fills the side that is still short of its place, and a junction with
// a role unfilled, or with more than three connections, shows the warning badge.
#include <array>
#include <cstdint>

#include "model/DepositoVolCte.h"
#include "model/UnionADepositoBase.h"

class TDepositoTresUniones : public TDepositoVolCteBase {
public:
    // Recolocar draws only its own picture, from its frame up: it may wait while a stream is read.
    bool ImagenAplazable() const override { return true; }
    using TDepositoVolCteBase::TDepositoVolCteBase;

    // With both left connections and no right one the connection goes right; with the right
    // one and fewer than two left ones it goes left; then the plenum's own attachment.
    void AgregarUnion(TUnionADepositoBase* unionDeposito) override;
    // One of its own connections, or a node-to-plenum connection.
    bool EsUnionPermitida(TUnionADepositoBase* unionDeposito) override;

    // The ordinal-th (1-based) connection on a side, in list order, or nullptr.
    TUnionADepositoBase* UnionEnLado(std::uint8_t lado, std::int32_t ordinal) const;
    // The last of its connections with that element number, or nullptr.
    TUnionADepositoBase* UnionNumerada(std::int32_t numero) const;
    // Whether the three roles are filled and nothing more is attached.
    bool UnionesCompletas() const;

    // What the desk's tool does after creating one: the two left node-to-plenum connections,
    // then the right one.
    static void CrearUniones(TDesk* desk, TObjeto* nuevo);

protected:
    // Its connections with those element numbers; a number none of them has raises an
    // exception naming the first such number, message noEsSuya and the plenum's number.
    std::array<TUnionADepositoBase*, 3> UnionesNumeradas(const std::array<std::int32_t, 3>& numeros, int noEsSuya) const;
    // Gives three of its connections their roles: the first and the second on the left border,
    // the third on the right, first in the list in that order.
    void ColocarUniones(TUnionADepositoBase* primera, TUnionADepositoBase* segunda, TUnionADepositoBase* derecha);
};
