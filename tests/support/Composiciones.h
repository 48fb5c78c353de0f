#pragma once
// The check of the fresh-air composition new elements start with, to the stored bit.
#include "model/Composicion.h"

namespace testsupport {

// Fresh air 1 with the species of air (O2, CO2, H2O, N2 by their float bits), nothing else.
void ExpectAireFresco(const stComposicion& c);

// Burnt gas 0.3 and fresh air 0.7, nothing else: unlike every default, and adding up to 1 in
// the simple model.
stComposicion MezclaQuemadoAire();

} // namespace testsupport
