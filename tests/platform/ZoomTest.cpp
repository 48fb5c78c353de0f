// The desk's zoom arithmetic in extended precision.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/Zoom.h"

using namespace platform;

// A tenth of the size or less is lost to no rounding here, as each product is whole: 35 at zoom 80
// is 28, with no step down to 27.
TEST(ZoomTest, SizesAreExactAtEveryZoom)
{
    struct Caso { int k, zoom, tamano; };
    const Caso casos[] = {{35, 100, 35}, {35, 80, 28}, {35, 40, 14}, {35, 20, 7},
                          {60, 40, 24},  {20, 20, 4},  {60, 80, 48}};
    for (const Caso& c : casos)
        EXPECT_EQ(ZoomSize(c.k, c.zoom), c.tamano) << "K " << c.k << " zoom " << c.zoom;
}

TEST(ZoomTest, StoredPositionsReadBackOneLessOnWholeProducts)
{
    struct Caso { int stored, zoom, leido; };
    // 500 at zoom 80 is exactly 400 and reads 399, while 501 at zoom 40 is 200.4 and reads 200.
    // The negative case moves toward zero: -200 reads -199.
    const Caso casos[] = {{500, 100, 500}, {500, 80, 399}, {500, 40, 199}, {500, 20, 99},
                          {501, 40, 200},  {302, 40, 120}, {7, 40, 2},     {0, 40, 0},
                          {-500, 40, -199}};
    for (const Caso& c : casos)
        EXPECT_EQ(LoadCoordinate(c.stored, c.zoom), c.leido) << c.stored << " at zoom " << c.zoom;
}

TEST(ZoomTest, StoringDividesByTheFactor)
{
    struct Caso { int centro, zoom, stored; };
    // The quotient is cut, not rounded: 399 at zoom 80 gives 498.75 and stores 498.
    const Caso casos[] = {{200, 40, 500}, {120, 40, 300}, {399, 80, 498}, {35, 100, 35}, {7, 20, 35}};
    for (const Caso& c : casos)
        EXPECT_EQ(StoreCoordinate(c.centro, c.zoom), c.stored) << c.centro << " at zoom " << c.zoom;
}

TEST(ZoomTest, MulDivRoundsHalfAwayFromZero)
{
    // 16.5 goes up to 17, and its negative below goes to -17, away from zero.
    EXPECT_EQ(MulDiv(33, 50, 100), 17);
    EXPECT_EQ(MulDiv(66, 50, 100), 33);
    EXPECT_EQ(MulDiv(83, 80, 100), 66);
    EXPECT_EQ(MulDiv(-33, 50, 100), -17);
    EXPECT_EQ(MulDiv(2400, 80, 100), 1920);
}

// Truncation toward zero, also of the extended values next to an integer that a double can
// not tell from it, and of halves, negatives and the ends of the range.
TEST(ZoomTest, TruncationIsTowardZeroForEveryExtendedValue)
{
    std::vector<long double> valores{0.0L, -0.0L, 0.5L, -0.5L, 0.999L, -0.999L, 2147483647.0L, -2147483648.0L,
                                     2147483646.75L, -2147483647.75L};
    std::mt19937_64 azar(7);
    for (int i = 0; i < 20000; ++i) {
        // The remainder becomes signed before the subtraction, so n runs from -2000000 to 2000000.
        const long double n = static_cast<long double>(static_cast<std::int64_t>(azar() % 4000001) - 2000000);
        // The second argument of nextafterl gives a direction, so these are the nearest neighbours
        // above and below n.
        const long double cerca[] = {n, std::nextafterl(n, n + 1), std::nextafterl(n, n - 1),
                                     n + static_cast<long double>(azar() % 1000000) / 1000000.0L};
        valores.insert(valores.end(), std::begin(cerca), std::end(cerca));
    }
    for (long double v : valores)
        ASSERT_EQ(TruncL(v), static_cast<std::int32_t>(std::trunc(v))) << static_cast<double>(v);
    // A double cannot hold these apart from 3 and -3.
    EXPECT_EQ(TruncL(std::nextafterl(3.0L, 0.0L)), 2);
    // This value lies just above -3, so dropping its fraction gives -2.
    EXPECT_EQ(TruncL(std::nextafterl(-3.0L, 0.0L)), -2);
}
