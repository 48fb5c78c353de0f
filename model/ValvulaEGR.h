#pragma once
// TValvulaEGR: an exhaust-gas recirculation valve between a pipe and a volume, given by the
// crank angles of two opening events and the discharge coefficient of the open valve. Volumes
// create it on themselves; a project file may not hold it.
#include <cstdint>

#include "model/UnionBloqueDatos.h"

// Stored as 24 bytes; angles in degrees. The data dialog edits the closing increase, the
// difference between each event's end and start; the start angles and the reserved field keep
// their values unless copied.
struct stDatosValvulaEGR {
    float AnguloFinal1 = 7200.0f;
    float AnguloInicial1 = 7200.0f;
    float AnguloFinal2 = 7200.0f;
    float AnguloInicial2 = 7200.0f;
    float CdAbierta = 1.0f;
    float Reservado = 0;
};
static_assert(sizeof(stDatosValvulaEGR) == 24, "stored as 24 bytes");

class TValvulaEGR : public TUnionBloqueDatos<TValvulaEGR, stDatosValvulaEGR> {
public:
    static constexpr std::int16_t kTipo = 32;
    static constexpr int kNombreClase = 8300;

    TValvulaEGR(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                TDepositoBase* secundario, TDepositoBase* principal);
    // Read from the project stream (type code already read); only version 1 exists.
    TValvulaEGR(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                const TGestorReferenciasPCS* gestor = nullptr);

    std::string ObtenerNombreTipo() override;
    // Open-valve Cd and the closing increase of the first event.
    void ObtenerTextoAyuda() override;
    stFilasLimitadas FilasLimitadas() override;
};

void RegistrarValvulasEGR();
