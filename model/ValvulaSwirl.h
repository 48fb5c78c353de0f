#pragma once
// TValvulaSwirl: a swirl valve between a pipe and a volume, opened and closed by the injected
// fuel mass: its discharge coefficient when fully open, the fuel per stroke above which it
// opens and the fuel per stroke above which it closes. Volumes create it on themselves; a
// project file may not hold it.
#include <cstdint>

#include "model/UnionBloqueDatos.h"

// Stored as 24 bytes. The two copies follow their fields when the data dialog accepts; they
// and the reserved field are otherwise only copied and stored.
struct stDatosValvulaSwirl {
    float CombustibleMaximoCierre = 0;        // kg per stroke
    float CombustibleMaximoCierreCopia = 0;   // kg per stroke
    float CombustibleMinimoApertura = 0;      // kg per stroke
    float CombustibleMinimoAperturaCopia = 0; // kg per stroke
    float Reservado = 0;
    float CdAbierta = 1.0f;
};
static_assert(sizeof(stDatosValvulaSwirl) == 24, "stored as 24 bytes");

class TValvulaSwirl : public TUnionBloqueDatos<TValvulaSwirl, stDatosValvulaSwirl> {
public:
    static constexpr std::int16_t kTipo = 28;
    static constexpr int kNombreClase = 8200;

    TValvulaSwirl(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                  TDepositoBase* secundario, TDepositoBase* principal);
    // Read from the project stream (type code already read); only version 1 exists.
    TValvulaSwirl(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                  const TGestorReferenciasPCS* gestor = nullptr);

    std::string ObtenerNombreTipo() override;
    // Full-open Cd, minimum opening fuel and maximum closing fuel (both in mg per stroke).
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
};

void RegistrarValvulasSwirl();
