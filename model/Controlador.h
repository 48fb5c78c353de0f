#pragma once
// TControlador: a PID controller block with separate gains for positive and negative errors,
// output limits and a filtered output. It reads a sensor on one input, may take its setpoint
// from another block on the other, and its output drives network elements or other blocks.
// It shows "C" and its own number, and its index in the common numbering of controllers,
// 1-D tables and decisors.
#include <array>
#include <cstdint>
#include <string>

#include "model/ControlQuarix.h"

class TPuerto;

class TControlador : public TControlQuarix {
public:
    static constexpr std::int16_t kTipo = 46;
    static constexpr int kNombreClase = 23500;
    static constexpr std::uint8_t kPosicionEntradaSensor = 6;
    static constexpr std::uint8_t kPosicionEntradaControlador = 7;

    TControlador(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo = kTipo);
    TControlador(TDesk* desk, platform::Stream& stream);

    // P, I, D for positive errors; P, I, D for negative errors; initial, constant, maximum and
    // minimum output; period; time constant (s); gain; setpoint.
    std::array<float, 14> DatosPID{};
    std::int32_t NumControlador = 0;
    // Output, error, proportional, integral, derivative and filtered output.
    std::array<bool, 6> SelResInstant{};
    bool ResInstant = false;
    bool ResMedios = false;
    std::array<bool, 6> SelResMedios{};

    std::string ObtenerNombreTipo() override { return "CONTROLADOR"; }
    stNumeroPropio NumeroPropio() override { return {&NumControlador, kTipo}; }
    // The block, then its common index and "C" with its number.
    void Recolocar() override;
    stFilasLimitadas FilasLimitadas() override;
    void Guardar(platform::Stream& stream) override;

    TPuerto* ObtenerPuertoEntradaSensor() const { return ObtenerPuerto(kPosicionEntradaSensor); }
    TPuerto* ObtenerPuertoEntradaControlador() const { return ObtenerPuerto(kPosicionEntradaControlador); }
    TPuerto* ObtenerPuertoSalida() const { return ObtenerPuerto(kPosicionSalida); }

private:
    void LeerSeccion(platform::Stream& stream, std::int32_t version);
};
