/*
 * Checks one gas composition field by field with gtest expectations and builds another with just
 * two non-zero fields.
 */
#include "Composiciones.h"

#include <gtest/gtest.h>

#include "ComparaBytes.h"

namespace testsupport {

void ExpectAireFresco(const stComposicion& c)
{
    EXPECT_EQ(c.AireFresco, 1.0f);
    EXPECT_EQ(Bits(c.O2), 0x3E690987u);
    EXPECT_EQ(Bits(c.CO2), 0x3A00EC24u);
    EXPECT_EQ(Bits(c.H2O), 0x3C860136u);
    EXPECT_EQ(Bits(c.N2), 0x3F416D5Au);
    // Compared as floats, so a stored negative zero passes too.
    for (float f : {c.Combustible, c.GasQuemado, c.HC, c.Hollin, c.NOx, c.CO})
        EXPECT_EQ(f, 0.0f);
}

stComposicion MezclaQuemadoAire()
{
    stComposicion c{};
    c.GasQuemado = 0.3f;
    c.AireFresco = 0.7f;
    return c;
}

} // namespace testsupport
