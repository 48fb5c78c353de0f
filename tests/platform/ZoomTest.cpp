// The desk's zoom arithmetic in extended precision.
#include <gtest/gtest.h>

#include "platform/Zoom.h"

using namespace platform;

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
    const Caso casos[] = {{500, 100, 500}, {500, 80, 399}, {500, 40, 199}, {500, 20, 99},
                          {501, 40, 200},  {302, 40, 120}, {7, 40, 2},     {0, 40, 0},
                          {-500, 40, -199}};
    for (const Caso& c : casos)
        EXPECT_EQ(LoadCoordinate(c.stored, c.zoom), c.leido) << c.stored << " at zoom " << c.zoom;
}

TEST(ZoomTest, StoringDividesByTheFactor)
{
    struct Caso { int centro, zoom, stored; };
    const Caso casos[] = {{200, 40, 500}, {120, 40, 300}, {399, 80, 498}, {35, 100, 35}, {7, 20, 35}};
    for (const Caso& c : casos)
        EXPECT_EQ(StoreCoordinate(c.centro, c.zoom), c.stored) << c.centro << " at zoom " << c.zoom;
}

TEST(ZoomTest, MulDivRoundsHalfAwayFromZero)
{
    EXPECT_EQ(MulDiv(33, 50, 100), 17);
    EXPECT_EQ(MulDiv(66, 50, 100), 33);
    EXPECT_EQ(MulDiv(83, 80, 100), 66);
    EXPECT_EQ(MulDiv(-33, 50, 100), -17);
    EXPECT_EQ(MulDiv(2400, 80, 100), 1920);
}
