#pragma once
// TNodoPulsoPresion: closes one pipe with an imposed pressure pulse, a table of (time, relative
// pressure, entropy level) points, and the gas composition at the boundary (type code 36).
#include <cstdint>
#include <string>
#include <vector>

#include "model/Composicion.h"
#include "model/NodoBase.h"

using stCompIniNodoPulsoPresion = stComposicion;

struct stPuntoPulsoPresion {
    float Tiempo;           // s, shown in ms
    float PresionRelativa;  // bar, shown in mbar
    float NivelEntropia;    // dimensionless
};
static_assert(sizeof(stPuntoPulsoPresion) == 12, "stored as 12 bytes");

class TNodoPulsoPresion : public TNodoBase {
public:
    static constexpr std::int16_t kTipo = 36;
    static constexpr int kNombreClase = 11600;

    TNodoPulsoPresion(TDesk* desk, std::int32_t x, std::int32_t y);
    TNodoPulsoPresion(TDesk* desk, platform::Stream& stream);

    std::vector<stPuntoPulsoPresion> Puntos;
    stCompIniNodoPulsoPresion CompInicial{};

    std::string ObtenerNombreTipo() override { return "PULSO_PRESION"; }
    void ObtenerTextoAyuda() override;
    void Guardar(platform::Stream& stream) override;
    // "61" followed by the node's ordinal among the desk's pressure-pulse ends.
    std::int32_t ObtenerCodigoContorno() override;
    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;
    // Its initial composition.
    stFilasLimitadas FilasLimitadas() override;
};

void RegistrarNodosPulsoPresion();
