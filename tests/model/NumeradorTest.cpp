// The numbering walk's service: counters and the order of the waiting nodes.
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/NodoSimple.h"
#include "model/Numerador.h"
#include "model/Tubo.h"

namespace {

// Each test fills its own local TNumerador, by hand or from nodes built on the fixture's desk,
// then checks the numbers handed out or the lists left behind.
class NumeradorTest : public testsupport::UnDeskFixture {
protected:
    // A junction (code 0) with n pipes to atmosphere ends.
    TNodoSimple* NodoConTubos(int y, int n)
    {
        auto* nodo = new TNodoSimple(desk, 100, y, 0);
        nodo->MaxTubos = 10;
        // Far ends sit 60 apart on the junction's own row, so callers give each junction a
        // different y to keep the groups from overlapping.
        for (int i = 0; i < n; ++i)
            new TTubo(desk, 200, y, nodo, new TNodoSimple(desk, 300 + 60 * i, y, 10));
        return nodo;
    }
};

TEST_F(NumeradorTest, CountersStartAtOneAndRunSeparately)
{
    TNumerador n;
    EXPECT_EQ(n.SiguienteNumeroNodo(), 1);
    EXPECT_EQ(n.SiguienteNumeroNodo(), 2);
    // Two node numbers are already taken here, so a counter shared with the nodes would give 3.
    EXPECT_EQ(n.SiguienteNumeroDeposito(), 1);
    EXPECT_EQ(n.SiguienteNumeroTubo(), 1);
    EXPECT_EQ(n.SiguienteNumeroCilindro(), 1);
}

TEST_F(NumeradorTest, QueuesEachNodeOnceReservoirEndsApart)
{
    TNumerador n;
    auto* rama = new TNodoSimple(desk, 100, 100, 1);
    auto* remanso = new TNodoSimple(desk, 300, 100, 12);
    n.AnadirNodo(rama);
    n.AnadirNodo(rama);
    n.AnadirNodo(remanso);
    n.AnadirNodo(remanso);
    // Comparing whole vectors catches a duplicate as well as a node put in the wrong list.
    EXPECT_EQ(n.Frontera, std::vector<TNodoBase*>{rama});
    EXPECT_EQ(n.ExtremosRemanso, std::vector<TNodoBase*>{remanso});
}

TEST_F(NumeradorTest, VisitsNodesWithFewerUnnumberedPipesFirstStably)
{
    TNumerador n;
    TNodoSimple* dos = NodoConTubos(100, 2);
    TNodoSimple* unoA = NodoConTubos(300, 1);
    TNodoSimple* unoB = NodoConTubos(500, 1);
    // The two-pipe node goes in first, so plain insertion order would number it 1 and fail.
    n.AnadirNodo(dos);
    n.AnadirNodo(unoA);
    n.AnadirNodo(unoB);
    n.Numerar();
    // unoA takes 1 and its far end 2, unoB 3 and its end 4, leaving 5 for dos; unoA before unoB
    // shows that ties keep insertion order.
    EXPECT_EQ(std::vector<int>({unoA->NumId, unoB->NumId, dos->NumId}), std::vector<int>({1, 3, 5}))
        << "each node is followed by the far end of its pipe";
    EXPECT_TRUE(n.Frontera.empty());
    EXPECT_TRUE(n.ExtremosRemanso.empty());
    EXPECT_FALSE(n.Drenando);
}

} // namespace
