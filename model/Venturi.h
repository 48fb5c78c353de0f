#pragma once
// TVenturi: a venturi junction, modelled as a constant-volume plenum with three node-to-plenum
// connections: the inlet and the side duct on its left border, the outlet on its right border.
// It adds the venturi data with their study variables, six sensors, its own results requests
// and its own number, and draws the side duct's path into its centre.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/DatosSensor.h"
#include "model/DepositoTresUniones.h"
#include "model/VarEstParametrico.h"

struct stGFDatosVenturi {
    float RelacionSecciones = 0;     // inlet / throat section ratio
    float RendimientoEvolucion = 0;  // evolution efficiency
    float PerdidaCalor = 0;          // heat loss
};
static_assert(sizeof(stGFDatosVenturi) == 12, "stored as 12 bytes");

// Inlet pressure, throat pressure, inlet speed, side-duct speed, inlet flow, side-duct flow.
struct stSensoresVenturi {
    static constexpr int kNumSensores = 6;
    std::array<stSensor, kNumSensores> Sensor{};
};

// One byte a variable, 1 requested: inlet pressure, inlet speed, inlet Mach number, inlet flow,
// throat pressure, throat Mach number, side-duct speed, side-duct flow.
using stResVenturi = std::array<std::uint8_t, 8>;

class TVenturi : public TDepositoTresUniones {
public:
    static constexpr std::int16_t kTipo = 6;
    static constexpr int kNombreClase = 9200;
    static constexpr int kNombreElemento = 118;  // "Venturi", the kind named by study variables

    // A new venturi centred at (x, y), numbered after the desk's venturis; the desk's tool then
    // creates its three connections.
    TVenturi(TDesk* desk, std::int32_t x, std::int32_t y);
    // A venturi read from the project stream (type code already read), any stored version.
    TVenturi(TDesk* desk, platform::Stream& stream);

    stGFDatosVenturi Datos{};
    // The venturi's own sensors and results requests; they stand beside the plenum's.
    bool SensoresDefinidos = false;
    stSensoresVenturi Sensores{};
    std::span<stSensor> SensoresPropios() override { return Sensores.Sensor; }
    bool ObtenerResInstant = false;
    bool ObtenerResMedios = false;
    stResVenturi ResMedios{};
    std::int32_t NumVenturi = 0;
    stResVenturi ResInstant{};
    stVarEstParametrico<float> VarRelacionSecciones;
    stVarEstParametrico<float> VarRendimiento;
    stVarEstParametrico<float> VarPerdidaCalor;

    std::string ObtenerNombreTipo() override;
    // The plenum's rows, then the venturi's own data.
    stFilasLimitadas FilasLimitadas() override;
    // The plenum's drawing, the side duct's elbow, the badges and the label "V" + number.
    void Recolocar() override;
    // The plenum's hint and the section ratio.
    void ObtenerTextoAyuda() override;
    void Guardar(platform::Stream& stream) override;
    // The plenum's volume, then section ratio, efficiency and heat loss.
    void ObtenerVariablesParametricas(std::vector<stVarEstParametricoBase*>& variables) override;

    TUnionADepositoBase* ObtenerUnionEntrada() const { return UnionEnLado(TUnionADepositoBase::kLadoIzquierdo, 1); }
    TUnionADepositoBase* ObtenerUnionLateral() const { return UnionEnLado(TUnionADepositoBase::kLadoIzquierdo, 2); }
    TUnionADepositoBase* ObtenerUnionSalida() const { return UnionEnLado(TUnionADepositoBase::kLadoDerecho, 1); }
    // Gives the connections numbered entrada, salida and lateral their roles: the inlet and the
    // side duct on the left, the outlet on the right, first in the list in that order. A
    // number that none of the venturi's connections has raises an exception naming it and the
    // venturi's number, and nothing changes.
    void AsignarUniones(std::int32_t entrada, std::int32_t salida, std::int32_t lateral);
    // Sets NumVenturi, or with -9999 opens the number dialog on it.
    bool AsignarNumId(std::int32_t numero) { return AsignarNumeroEn(NumVenturi, numero); }
    stNumeroPropio NumeroPropio() override { return {&NumVenturi, kTipo}; }

private:
    void VincularVariables();
    void LeerSeccion(platform::Stream& stream);
    void DibujarConductoLateral();
};

// Makes the venturi available to the desk's tool 6 (with its three connections) and to the
// project reader.
void RegistrarVenturis();
