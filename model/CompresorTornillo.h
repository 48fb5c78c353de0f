#pragma once
// TCompresorTornillo: a rotary screw compressor at the end of one pipe (type code 39). Three
// empirical equations describe it, for the flow (C1 to C3), the outlet temperature (D1 to D3)
// and the power (E1 to E6), with its inlet conditions, its speed (its own or a ratio of the
// engine's) and an initial gas composition. Its own number is shown in its symbol.
#include <cstdint>
#include <string>
#include <vector>

#include "model/Composicion.h"
#include "model/NodoBase.h"

struct stDatosCompresorTornillo {
    // The engine-speed ratio of the oldest records: kept, written and shown, edited by no dialog.
    float RelacionRegimenAnterior;
    float PresionEntrada;      // bar
    float TemperaturaEntrada;
    float C1, C2, C3;          // flow equation
    float D1, D2, D3;          // temperature equation
    float E1, E2, E3, E4, E5, E6;  // power equation
    std::int32_t ControlRegimen;   // 0 own speed, 1 engine speed
    float Regimen;
    float RelacionRegimen;         // speed ratio to the engine
};
static_assert(sizeof(stDatosCompresorTornillo) == 72, "stored as 72 bytes");

using stCompInicialCompresorTornillo = stComposicion;

// The results that may be asked of a screw compressor, one flag each.
struct stResultadosCompresorTornillo {
    bool PotenciaConsumida;
    bool GastoSuministrado;
    bool PresionSalida;
};
static_assert(sizeof(stResultadosCompresorTornillo) == 3, "stored as 3 bytes");
using stResInstantCompresorTornillo = stResultadosCompresorTornillo;
using stResMediosCompresorTornillo = stResultadosCompresorTornillo;

class TCompresorTornillo : public TNodoBase {
public:
    static constexpr std::int16_t kTipo = 39;
    static constexpr int kNombreClase = 10400;

    TCompresorTornillo(TDesk* desk, std::int32_t x, std::int32_t y);
    TCompresorTornillo(TDesk* desk, platform::Stream& stream);

    stDatosCompresorTornillo Datos{};
    std::int32_t NumCompresor = 0;
    stCompInicialCompresorTornillo CompInicial{};
    bool ResInstantPedidos = false;
    stResInstantCompresorTornillo ResInstant{};
    bool ResMediosPedidos = false;
    stResMediosCompresorTornillo ResMedios{};

    std::string ObtenerNombreTipo() override { return "COMPRESOR_TORNILLO"; }
    // The node's drawing, the results badge when results are asked, and "CV" with its number.
    void Recolocar() override;
    // The fifteen equation and inlet values, a line each; the speed settings are not shown.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // "6" followed by the ordinal among the desk's screw compressors, at least two digits.
    std::int32_t ObtenerCodigoContorno() override;

    // Sets the compressor's own number, or with -9999 opens the number dialog on it; redraws
    // when accepted.
    bool AsignarNumId(std::int32_t numero);
    stNumeroPropio NumeroPropio() override { return {&NumCompresor, kTipo}; }
    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;
};

void RegistrarCompresoresTornillo();
