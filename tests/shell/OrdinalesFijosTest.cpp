// The desk's ordinals counted once for a pass (the case writer's gathering) answer as the
// walk over the desk does, and count again once the pass is over.
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoSimple.h"

namespace {

using OrdinalesFijosTest = testsupport::UnDeskFixture;

TEST_F(OrdinalesFijosTest, CountedOnceTheyMatchTheWalkAndFollowChangesAfterwards)
{
    std::vector<TObjeto*> nodos;
    const std::int16_t tipos[] = {17, 18, 10, 17, 18, 17};
    int x = 40;
    for (std::int16_t t : tipos) {
        if (t == 10)
            nodos.push_back(new TNodoSimple(desk, x += 50, 200, t));
        else
            nodos.push_back(new TNodoPerdidaPresion(desk, x += 50, 200, t));
    }
    std::vector<std::int32_t> recorridos;
    for (TObjeto* n : nodos)
        recorridos.push_back(desk->ObtenerOrdinalObjeto(n));
    EXPECT_EQ(recorridos, (std::vector<std::int32_t>{1, 1, 1, 2, 2, 3}));
    {
        const TOrdinalesFijos fijos(*desk);
        for (std::size_t i = 0; i < nodos.size(); ++i)
            EXPECT_EQ(desk->ObtenerOrdinalObjeto(nodos[i]), recorridos[i]) << i;
    }
    nodos[0]->TipoObjeto = 18;
    EXPECT_EQ(desk->ObtenerOrdinalObjeto(nodos[1]), 2) << "counted again once the pass is over";
}

} // namespace
