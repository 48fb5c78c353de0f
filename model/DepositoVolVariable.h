#pragma once
// TDepositoVolVariable: a plenum whose volume is swept by a crank-driven piston. Besides the
// plenum data it carries the crank gear (connecting rod, stroke, bore, misalignment,
// compression ratio, phase to cylinder 1) and how its speed is driven. It has no study
// variable.
#include <cstdint>
#include <string>

#include "model/DepositoVolCte.h"

// Stored as 72 bytes in this order.
struct stDatosDepositoVolVariable {
    float Volumen = 0.0f;         // m3, shown in cm3
    float TempInicial = 0.0f;     // degrees C
    float PresionInicial = 0.0f;  // bar
    float Otros1[2] = {};         // kept as read; no dialog edits them
    float LongitudBiela = 0.0f;   // m
    float Carrera = 0.0f;         // m
    float Diametro = 0.0f;        // m
    float Descentramiento = 0.0f; // m
    float RelacionCompresion = 0.0f;
    float Desfase = 0.0f;         // degrees to cylinder 1
    float Otros2[4] = {};         // kept as read
    std::uint8_t ControlRegimen = 0;  // 0 externally driven, 1 driven by the engine; 3 padding bytes follow
    float Regimen = 0.0f;
    float RelacionRegimen = 0.5f;
};

class TDepositoVolVariable : public TDepositoBase {
public:
    // Recolocar draws only its own picture, from its frame up: it may wait while a stream is read.
    bool ImagenAplazable() const override { return true; }
    static constexpr std::int16_t kTipo = 4;
    static constexpr int kNombreClase = 8800;

    TDepositoVolVariable(TDesk* desk, std::int32_t x, std::int32_t y);
    TDepositoVolVariable(TDesk* desk, platform::Stream& stream);

    stDatosDepositoVolVariable Datos{};
    stCompInicialDepVolCte CompInicial = ComposicionAtmosferica();
    bool ObtenerResInstant = false;
    stResInstantDeposito ResInstant{};
    bool ObtenerResMedios = false;
    stResMediosDeposito ResMedios{};

    void CrearMenuContextual() override;
    std::string ObtenerNombreTipo() override;
    void Recolocar() override;
    void ObtenerTextoAyuda() override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // The connection takes the plenum location first.
    void AgregarUnion(TUnionADepositoBase* unionDeposito) override;
    // Every connection kind but ports, waste-gate valves, turbine stators and rotors.
    bool EsUnionPermitida(TUnionADepositoBase* unionDeposito) override;
    void Numerar(TNumerador& numerador) override;

    bool ComprobarFraccionMasica(bool especiesDetalladas, bool conCombustible) const;

private:
    void LeerSeccion(platform::Stream& stream);
};
