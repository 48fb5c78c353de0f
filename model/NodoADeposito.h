#pragma once
// TNodoADeposito: the plain connection of a pipe to a volume, an opening with a discharge
// coefficient for each direction of flow, an optional reference diameter, an optional
// recovery of the inflow's kinetic energy, and one mass-flow sensor that control elements
// can read.
#include <cstdint>
#include <string>
#include <vector>

#include "model/DatosSensor.h"
#include "model/UnionADepositoBase.h"
#include "model/VarEstParametrico.h"

// Stored as 20 bytes: the two flags each take a 4-byte slot whose first byte counts.
struct stDatosNodoADeposito {
    float CoefDescargaTuboDeposito = 1.0f;  // pipe into volume; with recovery on, the recovery coefficient
    float CoefDescargaDepositoTubo = 1.0f;  // volume into pipe
    bool DiametroReferenciaActivo = false;
    float DiametroReferencia = 0.0f;  // m
    bool RecuperacionEnergiaCinetica = false;
};

// The mass-flow sensor.
using stSensoresNodoADeposito = stSensor;

class TNodoADeposito : public TUnionADepositoBase {
public:
    static constexpr std::int16_t kTipo = 3;
    static constexpr int kNombreClase = 7600;

    // A new connection; see TUnionADepositoBase for the arguments.
    TNodoADeposito(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                   TDepositoBase* secundario, TDepositoBase* principal);
    // A connection read from the project stream (type code already read), any stored version.
    // The stream reader passes its reference table (see TUnionADepositoBase).
    TNodoADeposito(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                   const TGestorReferenciasPCS* gestor = nullptr);

    stDatosNodoADeposito Datos{};
    bool SensoresDefinidos = false;
    stSensoresNodoADeposito Sensores{};

    stVarEstParametrico<float> VarCoefDescargaTuboDeposito;
    stVarEstParametrico<float> VarCoefDescargaDepositoTubo;
    stVarEstParametrico<float> VarDiametroReferencia;

    std::string ObtenerNombreTipo() override;
    // Both discharge coefficients, and the reference diameter in mm while it applies.
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // The two coefficients, then the reference diameter, which may be chosen only while it
    // applies.
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;
    // IdTipo and Datos from another node-to-volume connection; the sensor is not copied.
    void CopiarDatos(TObjeto* objeto) override;

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream);
};

// Makes the node-to-volume connection available to the desk's tool 3, to the project reader
// and to the volumes that create connections on themselves.
void RegistrarNodoADeposito();
