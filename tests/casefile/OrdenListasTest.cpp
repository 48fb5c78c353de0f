// The order the import gives a kind from the lists of the case file that list it in the desk's
// order: every list kept, ties in number order, the connections' data types opened in their
// order, and a preferred list that cannot hold with the others left out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casefile/OrdenListas.h"

using namespace ordenlistas;

namespace {

TEST(OrdenListasTest, EveryListKeptAndTiesInNumberOrder)
{
    const struct {
        const char* caso;
        std::size_t elementos;
        std::vector<std::int32_t> grupos;
        std::vector<TLista> firmes, preferidas;
        std::vector<std::size_t> orden;
    } casos[] = {
        {"no list: number order", 3, {}, {}, {}, {0, 1, 2}},
        {"one list: the others where their numbers put them", 3, {}, {{2, 0}}, {}, {1, 2, 0}},
        {"two lists chained", 4, {}, {{3, 1}}, {{1, 0}}, {2, 3, 1, 0}},
        {"an element given twice stands where first given", 2, {}, {{1, 0, 1}}, {}, {1, 0}},
        {"a preferred list against a firm one is left out, a later one kept", 3, {}, {{2, 0}}, {{0, 2}, {1, 0}},
         {1, 2, 0}},
        {"a preferred list against an earlier preferred one is left out", 3, {}, {}, {{2, 1}, {1, 2}, {0, 2}},
         {0, 2, 1}},
        {"groups open in their order", 4, {2, 1, 1, 2}, {}, {}, {1, 0, 2, 3}},
        {"a list reaching a later group waits for an element of the earlier one", 4, {1, 2, 3, 1}, {{2, 0}}, {},
         {3, 1, 2, 0}},
        {"a number the lists leave free opens its group", 3, {2, 1, 2}, {{2, 0}}, {}, {1, 2, 0}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        const stResultado r = OrdenarConPreferidas({c.elementos, c.grupos}, c.firmes, c.preferidas);
        EXPECT_TRUE(r.Completo);
        EXPECT_EQ(r.Orden, c.orden);
    }
}

// The firm lists alone cannot hold: the elements placed before, and the group that had to open.
TEST(OrdenListasTest, FirmListsThatCannotHoldSayWhichGroupWasDue)
{
    // Element 1 (group 2) is listed before element 0, the only one of group 1.
    stResultado r = OrdenarConPreferidas({2, {1, 2}}, {{1, 0}}, {});
    EXPECT_FALSE(r.Completo);
    EXPECT_TRUE(r.Orden.empty());
    EXPECT_EQ(r.GrupoSiguiente, 1);
    // Group 1 opened by element 2, which no list names; group 2's only element listed after one
    // of group 3.
    r = OrdenarConPreferidas({4, {3, 2, 1, 3}}, {{0, 1}}, {});
    EXPECT_FALSE(r.Completo);
    EXPECT_EQ(r.Orden, (std::vector<std::size_t>{2}));
    EXPECT_EQ(r.GrupoSiguiente, 2);
}

} // namespace
