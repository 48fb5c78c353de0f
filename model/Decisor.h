#pragma once
// TDecisor: a switch block that passes on one of two input signals, choosing by comparing a
// deciding signal (from a sensor) with a target, which a third input may drive. Its output
// drives network elements or other blocks. It shows "D" and its own number, and its index in
// the common numbering of controllers, 1-D tables and decisors.
#include <cstdint>
#include <string>

#include "model/ControlQuarix.h"

class TPuerto;

class TDecisor : public TControlQuarix {
public:
    static constexpr std::int16_t kTipo = 48;
    static constexpr int kNombreClase = 23460;
    // The first and second selectable inputs, the target's input, the deciding sensor.
    static constexpr std::uint8_t kPosicionEntrada6 = 6;
    static constexpr std::uint8_t kPosicionEntrada7 = 7;
    static constexpr std::uint8_t kPosicionEntrada2 = 2;
    static constexpr std::uint8_t kPosicionEntradaSensor = 5;

    TDecisor(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo = kTipo);
    TDecisor(TDesk* desk, platform::Stream& stream);

    float Objetivo = 0;  // the target; its initial value when an input drives it
    std::int32_t NumDecisor = 0;
    bool ResInstantSalida = false;
    bool ResInstant = false;
    bool ResMediosSalida = false;
    bool ResMedios = false;

    std::string ObtenerNombreTipo() override { return "DECISOR"; }
    stNumeroPropio NumeroPropio() override { return {&NumDecisor, kTipo}; }
    // The block, then its common index and "D" with its number.
    void Recolocar() override;
    void Guardar(platform::Stream& stream) override;
    stFilasLimitadas FilasLimitadas() override;

    TPuerto* ObtenerPuertoEntradaSensor() const { return ObtenerPuerto(kPosicionEntradaSensor); }
    TPuerto* ObtenerPuertoEntrada6() const { return ObtenerPuerto(kPosicionEntrada6); }
    TPuerto* ObtenerPuertoEntrada7() const { return ObtenerPuerto(kPosicionEntrada7); }
    TPuerto* ObtenerPuertoEntrada2() const { return ObtenerPuerto(kPosicionEntrada2); }
    TPuerto* ObtenerPuertoSalida() const { return ObtenerPuerto(kPosicionSalida); }

private:
    void LeerSeccion(platform::Stream& stream, std::int32_t version);
};
