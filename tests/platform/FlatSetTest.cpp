// The flat set against the standard one, over long random runs of inserts, erases and
// look-ups on few values (long probe runs that wrap around the array) and on many.
#include "platform/FlatSet.h"

#include <gtest/gtest.h>
#include <random>
#include <unordered_set>
#include <vector>

using platform::FlatSet;

namespace {

template <class T, class Valor>
void ComoElConjuntoEstandar(Valor valor, int rango, int pasos)
{
    std::mt19937 azar(12345u + static_cast<unsigned>(rango));
    FlatSet<T> plano;
    std::unordered_set<T> referencia;
    for (int paso = 0; paso < pasos; ++paso) {
        const T v = valor(static_cast<int>(azar() % static_cast<unsigned>(rango)));
        switch (azar() % 5) {
        case 0:
        case 1: ASSERT_EQ(plano.insert(v), referencia.insert(v).second) << paso; break;
        case 2: ASSERT_EQ(plano.erase(v), referencia.erase(v) == 1) << paso; break;
        default: ASSERT_EQ(plano.contains(v), referencia.count(v) == 1) << paso; break;
        }
        ASSERT_EQ(plano.size(), referencia.size()) << paso;
        if (paso % 20000 == 19999) {
            plano.clear();
            referencia.clear();
        }
    }
    for (int i = 0; i < rango; ++i)
        EXPECT_EQ(plano.contains(valor(i)), referencia.count(valor(i)) == 1) << i;
}

} // namespace

TEST(FlatSet, AnswersAsTheStandardSetForIntegersAndPointers)
{
    // Values around zero, zero itself (which has no slot) and negative ones.
    for (const int rango : {7, 40, 5000})
        ComoElConjuntoEstandar<std::int32_t>([](int i) { return static_cast<std::int32_t>(i - 3); }, rango, 60000);
    // Ids drawn at random, as the desk's link ids are.
    ComoElConjuntoEstandar<std::int32_t>([](int i) { return static_cast<std::int32_t>(i * 2654435761u); }, 3000,
                                         60000);
    // Pointers a few bytes apart, as controls lie in memory, and the null pointer.
    static char bloque[100000];
    ComoElConjuntoEstandar<const char*>([](int i) { return i == 0 ? nullptr : bloque + 48 * i; }, 2000, 60000);
}

TEST(FlatSet, ReservedRoomKeepsWhatItHolds)
{
    FlatSet<std::int32_t> s;
    for (std::int32_t i = 1; i <= 100; ++i)
        s.insert(i * 7);
    s.reserve(10000);
    EXPECT_EQ(s.size(), 100u);
    for (std::int32_t i = 1; i <= 100; ++i)
        EXPECT_TRUE(s.contains(i * 7)) << i;
    EXPECT_FALSE(s.contains(8));
    const std::vector<std::int32_t> mas{1, 2, 7, 3};
    s.insert(mas.begin(), mas.end());
    EXPECT_EQ(s.size(), 103u);
}
