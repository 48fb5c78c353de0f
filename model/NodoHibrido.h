#pragma once
// TNodoHibrido: ends one pipe with an acoustic boundary given in the frequency or time domain
// (a transfer matrix, a reflection coefficient or measured incident and reflected waves), mean
// conditions and an optional noise estimate (type code 37). The palette has no tool for it:
// hybrid nodes come from older files and element copies, and a project may not hold one.
#include <cstdint>
#include <string>
#include <vector>

#include "model/NodoBase.h"

struct stDatosNodoHibrido {
    float PresionMedia;                // bar
    float TempMedia;                   // degrees C
    float TempEntropia;                // entropy calculation temperature, degrees C
    std::int32_t ModoCoefReflexion;    // 0 incident-reflected, 1 reflection coefficient
    float TempBancoImpulsos;           // impulse bench temperature (incident-reflected mode)
    std::int32_t CalcularRuido;        // 0 no, 1 yes
    float DistanciaRuido;              // m from the exhaust to the noise point, shown in mm
    float DiametroCanula;              // m, shown in mm
};
static_assert(sizeof(stDatosNodoHibrido) == 32, "stored as 32 bytes");

struct stPuntoOndaIncRefl {
    float Tiempo;            // s, shown in ms
    float PresionIncidente;  // bar
    float PresionReflejada;  // bar
};
static_assert(sizeof(stPuntoOndaIncRefl) == 12, "stored as 12 bytes");

struct stPuntoCoefReflexion {
    float FA;  // f/a
    float Real;
    float Imaginaria;
};
static_assert(sizeof(stPuntoCoefReflexion) == 12, "stored as 12 bytes");

struct stPuntoMatrizTransferencia {
    float FA;  // f/a
    float Mt11Real, Mt11Imaginaria;
    float Mt12Real, Mt12Imaginaria;
    float Mt21Real, Mt21Imaginaria;
    float Mt22Real, Mt22Imaginaria;
};
static_assert(sizeof(stPuntoMatrizTransferencia) == 36, "stored as 36 bytes");

class TNodoHibrido : public TNodoBase {
public:
    static constexpr std::int16_t kTipo = 37;
    static constexpr int kNombreClase = 11800;

    TNodoHibrido(TDesk* desk, std::int32_t x, std::int32_t y);
    TNodoHibrido(TDesk* desk, platform::Stream& stream);

    stDatosNodoHibrido DatosHibrido{};
    std::vector<stPuntoOndaIncRefl> PuntosOndaIncRefl;
    std::vector<stPuntoCoefReflexion> PuntosCoefReflexion;
    std::vector<stPuntoMatrizTransferencia> PuntosMatrizTransferencia;

    std::string ObtenerNombreTipo() override { return "NODO_HIBRIDO"; }
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // "200" followed by the node's ordinal among the desk's hybrid nodes.
    std::int32_t ObtenerCodigoContorno() override;
};

void RegistrarNodosHibridos();
