/*
 * Supplies two preset gas compositions, checks that fractions sum to 1, and moves compositions to
 * and from a stream. The presets fill both species models at once, each summing to 1, so either
 * can be chosen. Reading and writing walk the same member table, which keeps their order equal.
 */
#include "model/Composicion.h"

#include <initializer_list>

#include "model/RangoValido.h"
#include "platform/Stream.h"

stComposicion ComposicionAtmosferica()
{
    stComposicion c{};
    c.AireFresco = 1.0f;
    c.O2 = 0.2275754f;
    c.CO2 = 0.0004918f;
    c.H2O = 0.016358f;
    c.N2 = 0.7555748f;
    return c;
}

stComposicion ComposicionEscape()
{
    stComposicion c{};
    c.GasQuemado = 1.0f;
    c.O2 = 0.076266f;
    c.CO2 = 0.1359475f;
    c.H2O = 0.0638535f;
    c.N2 = 0.723933f;
    return c;
}

bool ComprobarFraccionMasica(const stComposicion& c, bool especiesDetalladas, bool conCombustible)
{
    long double suma = 0;
    const auto sumar = [&suma](float f) { suma += RealEscrito(f); };
    if (especiesDetalladas) {
        for (float f : {c.O2, c.CO2, c.H2O, c.HC, c.Hollin, c.NOx, c.CO, c.N2})
            sumar(f);
    } else {
        sumar(c.GasQuemado);
        sumar(c.AireFresco);
    }
    if (conCombustible)
        sumar(c.Combustible);
    // Rounding to float absorbs tiny residues, so 1.00000001 passes. Burnt gas 0.9 with fresh air
    // 0.1 passes too, but counting a fuel fraction of 0.05 gives 1.05 and fails.
    return static_cast<float>(suma) == 1.0f;
}

namespace {
// This order is the stored order. The assertion below catches a field left out, but not two fields
// swapped.
constexpr float stComposicion::*kFracciones[] = {
    &stComposicion::Combustible, &stComposicion::GasQuemado, &stComposicion::AireFresco, &stComposicion::O2,
    &stComposicion::CO2,         &stComposicion::H2O,        &stComposicion::HC,         &stComposicion::Hollin,
    &stComposicion::NOx,         &stComposicion::CO,         &stComposicion::N2,
};
static_assert(sizeof(kFracciones) / sizeof(kFracciones[0]) * sizeof(float) == sizeof(stComposicion));
} // namespace

stComposicion LeerComposicion(platform::Stream& stream)
{
    stComposicion c{};
    for (auto fraccion : kFracciones)
        c.*fraccion = stream.ReadFloat();
    return c;
}

void EscribirComposicion(platform::Stream& stream, const stComposicion& composicion)
{
    for (auto fraccion : kFracciones)
        stream.WriteFloat(composicion.*fraccion);
}
