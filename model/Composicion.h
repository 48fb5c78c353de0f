#pragma once
// The gas composition that nodes and pipes carry: eleven mass fractions, stored as the raw
// 44 bytes of this structure in project files.
#include <cstdint>

namespace platform {
class Stream;
}

struct stComposicion {
    float Combustible;
    float GasQuemado;
    float AireFresco;
    float O2;
    float CO2;
    float H2O;
    float HC;
    float Hollin;
    float NOx;
    float CO;
    float N2;
};
static_assert(sizeof(stComposicion) == 44, "stored as 44 bytes");

// Fresh atmospheric air.
stComposicion ComposicionAtmosferica();
// Burnt gas of the exhaust.
stComposicion ComposicionEscape();

// The mass-fraction test of the case writer: the fractions of the chosen species model (burnt
// gas and fresh air, or the detailed species), plus the fuel with conCombustible, each as the
// case file holds it (fractions whose stored sum is 1 may be written summing otherwise), added in
// extended precision; the sum rounded to float must be exactly 1.
bool ComprobarFraccionMasica(const stComposicion& composicion, bool especiesDetalladas,
                             bool conCombustible);

// The eleven fractions as stored in project files: float32 each, in field order.
stComposicion LeerComposicion(platform::Stream& stream);
void EscribirComposicion(platform::Stream& stream, const stComposicion& composicion);
