#pragma once
// TValvulaWasteGate: a waste-gate valve between a pipe and a volume, opened or closed by the
// pressure measured at a point of a control intake pipe against the actuator's spring. It
// names its control pipe by the pipe's link id (IdTubo), so that the link survives renumbering
// and follows a pipe pasted with it.
#include <cstdint>
#include <string>
#include <vector>

#include "model/RangoValido.h"
#include "model/UnionADepositoBase.h"

class TTubo;

// Stored as 52 bytes; TipoActuacion is followed by 3 padding bytes, written as zeros.
struct stDatosValvulaWasteGate {
    std::int32_t IdTuboControl = 0;         // the control pipe's IdTubo; 0 none
    float DistanciaExtremoIzquierdo = 0;    // m, from the control pipe's left end
    float PresionControl = 0;               // bar
    float CoefC1 = 0;                       // discharge-coefficient fit
    float CoefC2 = 0;
    float MasaPartesMoviles = 0;            // kg
    float AmortiguamientoMuelle = 0;        // N.s/m
    float ConstanteMuelle = 0;              // N/m
    float PrecargaMuelle = 0;               // N
    float AreaDiafragma = 0;                // m2
    float AreaPlato = 0;                    // m2
    float Diametro = 0;                     // m
    std::uint8_t TipoActuacion = 0;         // 0 pressure opens the valve, 1 closes it
};
static_assert(sizeof(stDatosValvulaWasteGate) == 52, "stored as 52 bytes");

// The valve's own instantaneous results, one byte each.
struct stGFResInstantWasteGate {
    bool Obtener = false;
    bool Levantamiento = false;
};

class TValvulaWasteGate : public TUnionADepositoBase {
public:
    static constexpr std::int16_t kTipo = 33;
    static constexpr int kNombreClase = 8400;

    // A new valve; see TUnionADepositoBase for the arguments.
    TValvulaWasteGate(TDesk* desk, std::int32_t orden, std::uint8_t ubicacion, std::uint8_t lado,
                      TDepositoBase* secundario, TDepositoBase* principal);
    // A valve read from the project stream (type code already read).
    TValvulaWasteGate(TDesk* desk, platform::Stream& stream, const std::vector<TObjeto*>& leidos,
                      const TGestorReferenciasPCS* gestor = nullptr);

    stDatosValvulaWasteGate Datos{};
    stGFResInstantWasteGate ResInstantWasteGate{};

    std::string ObtenerNombreTipo() override;
    // The connection's drawing, then the results badge when the valve's own results are asked.
    void Recolocar() override;
    // The control pipe's number (-1 when no pipe of the desk has the id) and the actuation.
    void ObtenerTextoAyuda() override;
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;
    // IdTipo and all of Datos, control pipe included, from another waste-gate valve.
    void CopiarDatos(TObjeto* objeto) override;
    // A pipe read with it from one stream took a new id: the valve follows it.
    void SeguirIdRenovado(TClaseIdEnlace clase, std::int32_t anterior, std::int32_t nuevo) override;
    void IdsSeguidos(std::vector<stIdUnico>& ids) const override { ids.push_back({TClaseIdEnlace::Tubo, Datos.IdTuboControl}); }

    void AsignarTuboControl(std::int32_t id) { Datos.IdTuboControl = id; }
    // The desk's pipe whose link id the valve names (the first of that id), or null.
    TTubo* TuboControl() const;
    // What the distance from the control pipe's left end takes, in mm: a point of that pipe, as
    // the case file holds both (any distance never negative without a pipe).
    static stRangoValido RangoDistancia(const TTubo* tubo);
};

// Makes the waste-gate valve available to the desk's tool 33, to the project reader and to the
// volumes that create connections on themselves.
void RegistrarValvulasWasteGate();
