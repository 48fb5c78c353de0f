#pragma once
// TLamina: a reed valve between a pipe and a volume. It holds the model type (0D, 1D or 2D)
// with the data of each model, the opening direction, multiplying coefficients for the
// discharge coefficients and two lists of discharge coefficients (inlet and outlet), and it
// offers its own instantaneous result, the reed lift.
#include <cstdint>
#include <string>
#include <vector>

#include "model/UnionADepositoBase.h"
#include "model/VarEstParametrico.h"

// Stored as 68 bytes (64 before the opening direction existed). Lengths in metres.
struct stDatosLamina {
    std::int32_t TipoModelo = 0;  // 0 "0D", 1 "1D", 2 "2D"
    float DiametroReferencia = 0;
    float IncrementoX = 0;
    float MultiplicadorCdEntrada = 0;
    float MultiplicadorCdSalida = 0;
    float MasaAparente = 0;        // kg (1D)
    float CoefAmortiguamiento = 0; // 1D and 2D
    float Rigidez = 0;             // 1D
    float AreaLongitudinal = 0;    // m2 (1D)
    float DensidadPetalo = 0;      // kg/m3 (2D)
    float ModuloYoungPetalo = 0;   // 2D
    float AnchoPetalo = 0;         // 2D
    float EspesorPetalo = 0;       // 2D
    std::int32_t NumeroPetalos = 0; // 2D
    float LongitudPetalo = 0;      // 2D
    float LongitudSalidaReal = 0;  // 2D
    std::int32_t DireccionApertura = 0;  // 0 inlet to volume, 1 outlet from volume
};
static_assert(sizeof(stDatosLamina) == 68, "stored as 68 bytes");

// The reed's own instantaneous results, one byte each: 1 requested.
struct stGFResInstantLamina {
    bool Obtener = false;
    bool Levantamiento = false;
};

class TLamina : public TUnionADepositoBase {
public:
    static constexpr std::int16_t kTipo = 30;
    static constexpr int kNombreClase = 8100;
    static constexpr int kNombreElemento = 151;  // "Sheet ", the kind named by study variables

    TLamina(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado, TDepositoBase* secundario,
            TDepositoBase* principal);
    // Read from the project stream (type code already read), any stored version.
    TLamina(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
            const TGestorReferenciasPCS* gestor = nullptr);

    std::vector<float> CdEntrantes;
    std::vector<float> CdSalientes;
    stDatosLamina Datos{};
    stGFResInstantLamina ResInstantLamina{};
    stVarEstParametrico<float> VarDiametroReferencia;

    std::string ObtenerNombreTipo() override;
    // The connection's drawing; the results badge also when only the reed lift is requested.
    void Recolocar() override;
    // Model type, opening direction, number of inlet and of outlet coefficients. A stored
    // choice outside its list shows its line without a text.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    // The base sections, then this level's section in the newest version (4).
    void Guardar(platform::Stream& stream) override;
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // From another reed valve: IdTipo, Datos and both coefficient lists.
    void CopiarDatos(TObjeto* objeto) override;

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream);
};

void RegistrarLaminas();
