#pragma once
// TUnionDireccional: a junction in which two inlet flows merge into one outlet, with an outlet
// discharge coefficient that depends on each inlet's speed. It is a constant-volume plenum
// with three node-to-plenum connections: inlet 1 and inlet 2 on its left border, the outlet on
// its right border.
#include <cstdint>
#include <string>

#include "model/DepositoTresUniones.h"

// Six float32: for inlet 1, then inlet 2, the maximum outlet discharge coefficient, the cut
// speed and the end speed.
struct stGFDatosUnionDireccional {
    float CdSalidaMaximo1 = 0;
    float VelocidadCorte1 = 0;
    float VelocidadFin1 = 0;
    float CdSalidaMaximo2 = 0;
    float VelocidadCorte2 = 0;
    float VelocidadFin2 = 0;
};
static_assert(sizeof(stGFDatosUnionDireccional) == 24, "stored as 24 bytes");

class TUnionDireccional : public TDepositoTresUniones {
public:
    static constexpr std::int16_t kTipo = 43;
    // The display name in the stream trail, "TUnionDireccional".
    static constexpr int kNombreClase = 20050;

    // A new directional union centred at (x, y); the desk's tool then creates its connections.
    TUnionDireccional(TDesk* desk, std::int32_t x, std::int32_t y);
    // A directional union read from the project stream (type code already read).
    TUnionDireccional(TDesk* desk, platform::Stream& stream);

    stGFDatosUnionDireccional Datos{};
    // A directional union has no sensor dialog: no sensors of its own to limit.
    std::span<stSensor> SensoresPropios() override { return {}; }

    std::string ObtenerNombreTipo() override;
    // The plenum's rows, then the union's own data.
    stFilasLimitadas FilasLimitadas() override;
    // The plenum's drawing, and the warning badge unless exactly its three roles are filled.
    void Recolocar() override;
    // The plenum's hint and inlet 1's maximum outlet discharge coefficient.
    void ObtenerTextoAyuda() override;
    void Guardar(platform::Stream& stream) override;

    TUnionADepositoBase* ObtenerUnionEntrada1() const { return UnionEnLado(TUnionADepositoBase::kLadoIzquierdo, 1); }
    TUnionADepositoBase* ObtenerUnionEntrada2() const { return UnionEnLado(TUnionADepositoBase::kLadoIzquierdo, 2); }
    TUnionADepositoBase* ObtenerUnionSalida() const { return UnionEnLado(TUnionADepositoBase::kLadoDerecho, 1); }
    // Gives the connections numbered entrada1, entrada2 and salida their roles: the inlets on
    // the left in that order, the outlet on the right, first in the list in that order. A number
    // that none of its connections has raises an exception naming it and the union's number, and
    // nothing changes.
    void AsignarUniones(std::int32_t entrada1, std::int32_t entrada2, std::int32_t salida);
};

// Makes the directional union available to the desk's tool 43 (with its three connections)
// and to the project reader.
void RegistrarUnionesDireccionales();
