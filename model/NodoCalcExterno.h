#pragma once
// TNodoCalcExterno: a connection between a pipe and a volume whose flow the solver obtains
// from an external calculation program. It holds the initial discharge and swirl coefficients
// that the external program starts from.
#include <cstdint>
#include <string>
#include <vector>

#include "model/UnionADepositoBase.h"

// Stored as 12 bytes, three float32.
struct stDatosNodoCalcExterno {
    float CoefDescargaEntrada = 1.0f;  // initial inlet discharge coefficient
    float CoefDescargaSalida = 1.0f;   // initial outlet discharge coefficient
    float CoefTorbellino = 0.0f;       // initial swirl coefficient
};
static_assert(sizeof(stDatosNodoCalcExterno) == 12, "stored as 12 bytes");

class TNodoCalcExterno : public TUnionADepositoBase {
public:
    static constexpr std::int16_t kTipo = 38;
    static constexpr int kNombreClase = 7700;

    // A new connection; see TUnionADepositoBase for the arguments.
    TNodoCalcExterno(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                     TDepositoBase* secundario, TDepositoBase* principal);
    // A connection read from the project stream (type code already read).
    TNodoCalcExterno(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                     const TGestorReferenciasPCS* gestor = nullptr);

    stDatosNodoCalcExterno Datos{};

    std::string ObtenerNombreTipo() override;
    // The three initial coefficients, one line each.
    void ObtenerTextoAyuda() override;
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // IdTipo and the three coefficients from another external-calculation node.
    void CopiarDatos(TObjeto* objeto) override;
};

// Makes the external-calculation node available to the desk's tool 38, to the project reader
// and to the volumes that create connections on themselves.
void RegistrarNodosCalcExterno();
