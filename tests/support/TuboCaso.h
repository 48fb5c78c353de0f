#pragma once
// A numbered pipe the case check passes on a network without engine: one section, an intake
// pipe with a constant wall temperature.
#include <cmath>
#include <cstdint>

#include "model/RangoValido.h"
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

// Gives the pipe an inlet of 10 mm and one section whose cone, as the case file holds it, is
// exactly 10 degrees: a length and an outlet diameter of seven significant digits, which the file
// holds as they are. With guardadoMayor the outlet diameter is then held a float's step or two
// wider, so that the cone held is over 10 degrees, while the file still writes it as before.
// False when no such section is found.
inline bool ConoEscritoDeDiezGrados(TTubo* t, bool guardadoMayor = false)
{
    t->DatosGenerales.DiametroEntrada = 0.01f;
    const long double tangente = std::tan(10.0L * 3.14159265358979323846L / 180);
    for (int a = 0; a < 1000; ++a) {
        const float longitud = RealEscrito(1.0f + 1e-6f * static_cast<float>(a));
        const float cerca = static_cast<float>(0.01L + 2 * tangente * longitud);
        for (int b = -5; b <= 5; ++b) {
            const float escrito = RealEscrito(cerca + 1e-7f * static_cast<float>(b));
            t->Tramos = {{longitud, escrito}};
            if (t->ObtenerAnguloMaximoConoEscrito() != 10.0f)
                continue;
            if (!guardadoMayor)
                return true;
            for (float d = std::nextafter(escrito, 1.0f); RealEscrito(d) == escrito; d = std::nextafter(d, 1.0f)) {
                t->Tramos[0].DiametroSalida = d;
                if (t->ObtenerAnguloMaximoCono() > 10.0f)
                    return true;
            }
        }
    }
    return false;
}

} // namespace testsupport
