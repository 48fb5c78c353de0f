#pragma once
// TEntradaPresionEstatica: ends one pipe with a static pressure and temperature imposed over
// time, given as a table of points, and the composition of the gas that enters (type code 44).
#include <cstdint>
#include <string>
#include <vector>

#include "model/Composicion.h"
#include "model/NodoBase.h"

using stCompIniEntradaPresionEstatica = stComposicion;

struct stPuntoEntradaPresionEstatica {
    float Tiempo;           // s, shown in ms
    float PresionAbsoluta;  // bar, shown in mbar
    float Temperatura;      // degrees C
};
static_assert(sizeof(stPuntoEntradaPresionEstatica) == 12, "stored as 12 bytes");

class TEntradaPresionEstatica : public TNodoBase {
public:
    static constexpr std::int16_t kTipo = 44;
    static constexpr int kNombreClase = 22800;

    TEntradaPresionEstatica(TDesk* desk, std::int32_t x, std::int32_t y);
    TEntradaPresionEstatica(TDesk* desk, platform::Stream& stream);

    std::vector<stPuntoEntradaPresionEstatica> Puntos;
    stCompIniEntradaPresionEstatica CompInicial{};

    std::string ObtenerNombreTipo() override { return "ENTRADA_PRESION_ESTATICA"; }
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // "61" followed by the node's ordinal among the desk's static-pressure inlets.
    std::int32_t ObtenerCodigoContorno() override;
    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;
};

void RegistrarEntradasPresionEstatica();
