/*
 * Keeps the three roles of a junction plenum, first left, second left and right, purely as a side
 * plus an order in the volume's connection list. Attaching steers a newcomer to the side still
 * short, and the lookups by side or element number walk that same list. Element numbers resolved
 * by UnionesNumeradas give non-null connections, which is what ColocarUniones needs.
 */
#include "model/DepositoTresUniones.h"

#include "model/NodoADeposito.h"
#include "model/UnionADepositoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace {
constexpr std::uint8_t kIzquierdo = TUnionADepositoBase::kLadoIzquierdo;
constexpr std::uint8_t kDerecho = TUnionADepositoBase::kLadoDerecho;
}

void TDepositoTresUniones::AgregarUnion(TUnionADepositoBase* u)
{
    // The sides are counted before the base attaches u. With 2 left and 0 right it goes right;
    // with 1 and 1 it goes left; otherwise, as on an empty plenum, it keeps its own side.
    if (u && u->ObtenerDepositoPrincipal() != this) {
        const std::int32_t izquierda = ContarUnionesLado(kIzquierdo), derecha = ContarUnionesLado(kDerecho);
        if (izquierda == 2 && derecha == 0)
            u->AsignarLado(kDerecho);
        else if (derecha == 1 && izquierda < 2)
            u->AsignarLado(kIzquierdo);
    }
    TDepositoVolCteBase::AgregarUnion(u);
}

bool TDepositoTresUniones::EsUnionPermitida(TUnionADepositoBase* u)
{
    if (!u)
        return false;
    return u->ObtenerDepositoPrincipal() == this || u->TipoObjeto == TNodoADeposito::kTipo;
}

TUnionADepositoBase* TDepositoTresUniones::UnionEnLado(std::uint8_t lado, std::int32_t ordinal) const
{
    // ordinal counts down only on a matching side, so 0 finds nothing.
    for (TUnionADepositoBase* u : Uniones())
        if (u && u->Lado == lado && --ordinal == 0)
            return u;
    return nullptr;
}

TUnionADepositoBase* TDepositoTresUniones::UnionNumerada(std::int32_t numero) const
{
    TUnionADepositoBase* encontrada = nullptr;
    for (TUnionADepositoBase* u : Uniones())
        if (u && u->NumId == numero)
            encontrada = u;
    return encontrada;
}

std::array<TUnionADepositoBase*, 3> TDepositoTresUniones::UnionesNumeradas(const std::array<std::int32_t, 3>& numeros,
                                                                        int noEsSuya) const
{
    std::array<TUnionADepositoBase*, 3> uniones{};
    for (std::size_t k = 0; k < numeros.size(); ++k)
        if (!(uniones[k] = UnionNumerada(numeros[k])))
            throw platform::Exception(platform::LoadStr(9201) + platform::IntToStr(numeros[k]) +
                                      platform::LoadStr(noEsSuya) + platform::IntToStr(NumId));
    return uniones;
}

void TDepositoTresUniones::ColocarUniones(TUnionADepositoBase* primera, TUnionADepositoBase* segunda,
                                          TUnionADepositoBase* derecha)
{
    primera->AsignarLado(kIzquierdo);
    // Filled from index 0 upwards, so a later move does not shift a role already placed.
    MoverUnionAIndice(primera, 0);
    segunda->AsignarLado(kIzquierdo);
    MoverUnionAIndice(segunda, 1);
    derecha->AsignarLado(kDerecho);
    MoverUnionAIndice(derecha, 2);
    // Drawn in their new places at once: a connection's place is where the drawing has it, so
    // one left where it stood would be written, and read back, in another's place.
    Recolocar();
}

bool TDepositoTresUniones::UnionesCompletas() const
{
    // Two left and one right already make three, so the count only rejects extras: 2 left and 2
    // right give 4 and fail.
    return UnionEnLado(kIzquierdo, 1) && UnionEnLado(kIzquierdo, 2) && UnionEnLado(kDerecho, 1) &&
           ContarUniones() <= 3;
}

void TDepositoTresUniones::CrearUniones(TDesk*, TObjeto* nuevo)
{
    auto* deposito = dynamic_cast<TDepositoTresUniones*>(nuevo);
    if (!deposito)
        return;
    // The new connections share one sort key, so creation order becomes list order and fixes which
    // left one is first.
    for (std::uint8_t lado : {kIzquierdo, kIzquierdo, kDerecho})
        deposito->CrearUnionADeposito(TNodoADeposito::kTipo, lado, TUnionADepositoBase::kUbicacionDeposito);
}
