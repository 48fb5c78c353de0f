#pragma once
// TNodoExtremoInyeccion: ends one pipe with an injection of fluid, a mass flow at a temperature
// during a crank-angle window, with the composition of the injected gas (type code 21). The
// palette has no tool for it: the case importer builds it, and a project may not hold one.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Composicion.h"
#include "model/NodoBase.h"

struct stDatosExtremoInyeccion {
    float GastoInyectado;     // kg/s, shown in g/s
    float TempFluido;         // degrees C
    float InicioInyeccion;    // degrees
    float DuracionInyeccion;  // degrees
};
static_assert(sizeof(stDatosExtremoInyeccion) == 16, "stored as 16 bytes");

using stCompInicialExtremoInyeccion = stComposicion;

class TNodoExtremoInyeccion : public TNodoBase {
public:
    static constexpr std::int16_t kTipo = 21;
    static constexpr int kNombreClase = 7200;

    // A new node has its data and every fraction at zero.
    TNodoExtremoInyeccion(TDesk* desk, std::int32_t x, std::int32_t y);
    TNodoExtremoInyeccion(TDesk* desk, platform::Stream& stream);

    stDatosExtremoInyeccion DatosInyeccion{};
    stCompInicialExtremoInyeccion CompInicial{};

    std::string ObtenerNombreTipo() override { return "EXTREMO_INYECCION"; }
    // Mass flow (g/s), fluid temperature, start and duration of the injection, a line each.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // "5" followed by the node's ordinal among the desk's injection ends.
    std::int32_t ObtenerCodigoContorno() override;
    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;
};

void RegistrarExtremosInyeccion();
