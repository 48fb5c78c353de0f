#pragma once
// A numbered pipe the case check passes on a network without engine: one section, an intake
// pipe with a constant wall temperature.
#include <cstdint>

#include "model/Tubo.h"

namespace testsupport {

inline TTubo* TuboCaso(TDesk* desk, TNodoBase* izquierdo, TNodoBase* derecho, std::int32_t numero)
{
    auto* t = new TTubo(desk, 0, 0, izquierdo, derecho);
    t->NumId = numero;
    t->Tramos = {{1.0f, 0.05f}};
    t->DatosGenerales.DiametroEntrada = 0.05f;
    t->DatosGenerales.MallaEspacial = 0.01f;
    t->DatosGenerales.TipoConducto = 1;
    t->DatosGenerales.CalculoTempPared = 2;
    return t;
}

} // namespace testsupport
