#pragma once
// TSensor: a control block that measures one quantity of a network element (the one its
// objects input is linked to) and offers it, filtered by a first-order lag and scaled by a
// gain, on its output to controllers, 1-D tables and decisors. It shows "S" and its number.
#include <cstdint>
#include <string>

#include "model/ControlQuarix.h"

class TPuerto;

class TSensor : public TControlQuarix {
public:
    static constexpr std::int16_t kTipo = 45;
    static constexpr int kNombreClase = 23400;
    static constexpr std::uint8_t kPosicionEntrada = 8;

    // A new sensor centred at (x, y) with its objects input and its output; its number is its
    // place among the desk's sensors.
    TSensor(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo = kTipo);
    // A sensor read from the project stream (type code already read), any stored version.
    TSensor(TDesk* desk, platform::Stream& stream);

    // Measured quantity: 0 undefined, 1 time, 2 pressure, 3 temperature, 4 mass flow, 5 fuel,
    // 6 speed.
    std::uint8_t TipoSensor = 0;
    static constexpr std::uint8_t kUltimaVariable = 6;
    float ConstanteTiempo = 0;  // s
    float Ganancia = 0;
    float PosicionSensor = 0;  // from the measured element's left end
    std::int32_t NumSensor = 0;
    bool ResInstantSalida = false;
    bool ResInstantEntrada = false;
    bool ResInstant = false;
    bool ResMedios = false;
    bool ResMediosSalida = false;
    bool ResMediosEntrada = false;

    std::string ObtenerNombreTipo() override { return "SENSOR"; }
    // The block, then "S" and its number.
    void Recolocar() override;
    void Guardar(platform::Stream& stream) override;
    // The rows of its data dialogs that limit their values.
    stFilasLimitadas FilasLimitadas() override;

    // Sets NumSensor, or with -9999 opens the number dialog on it; redraws when accepted.
    bool AsignarNumId(std::int32_t numero);
    stNumeroPropio NumeroPropio() override { return {&NumSensor, kTipo}; }
    TPuerto* ObtenerPuertoEntrada() const { return ObtenerPuerto(kPosicionEntrada); }
    TPuerto* ObtenerPuertoSalida() const { return ObtenerPuerto(kPosicionSalida); }
    // The element wired to its objects input, or null.
    const TObjeto* Medido() const;

private:
    void LeerSeccion(platform::Stream& stream, std::int32_t version);
};
