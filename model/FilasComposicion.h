#pragma once
// The rows of a composition page as limited rows of the element that carries the composition:
// every mass fraction lies within 0 and 1, and a fraction is in use while the species model of
// the desk's run settings takes it (the detailed species, the fuel, or burnt gas and fresh air).
#include "model/Composicion.h"
#include "model/FilasLimitadas.h"

class TDesk;

// Adds the composition's rows to the element's.
void AnadirFilasComposicion(stFilasLimitadas& filas, stComposicion& composicion, const TDesk& desk);
// The composition's rows alone, for the page that shows them.
stFilasLimitadas FilasComposicion(stComposicion& composicion, const TDesk& desk);
