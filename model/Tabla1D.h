#pragma once
// TTabla1D: a control block that maps its input signal (from a sensor) to an output through a
// table of (x, y) points, interpolated linearly, by Hermite curves or in steps, optionally
// periodic. The rows are held in the block or read by the solver from a table file. It shows
// "T" and its own number, and its index in the common numbering of controllers, 1-D tables
// and decisors.
#include <cstdint>
#include <string>
#include <vector>

#include "model/ControlQuarix.h"

class TPuerto;

struct stFilaTabla1D {
    float x = 0;
    float y = 0;
};

class TTabla1D : public TControlQuarix {
public:
    static constexpr std::int16_t kTipo = 47;
    static constexpr int kNombreClase = 23450;
    static constexpr std::uint8_t kPosicionEntrada = 8;

    TTabla1D(TDesk* desk, std::int32_t x, std::int32_t y, std::int16_t tipo = kTipo);
    TTabla1D(TDesk* desk, platform::Stream& stream);

    float Periodo = 0;
    std::int32_t ModoInterpolacion = 0;  // 0 linear, 1 Hermite, 2 steps
    std::int32_t NumTabla = 0;
    std::vector<stFilaTabla1D> Filas;
    bool ResInstantSalida = false;
    bool ResInstant = false;
    bool ResMediosSalida = false;
    bool ResMedios = false;
    std::int32_t LeerDeFichero = 0;  // 1: the solver reads the rows from Fichero
    std::string Fichero;

    std::string ObtenerNombreTipo() override { return "TABLA_1D"; }
    stNumeroPropio NumeroPropio() override { return {&NumTabla, kTipo}; }
    // The block, then its common index and "T" with its number.
    void Recolocar() override;
    void Guardar(platform::Stream& stream) override;
    stFilasLimitadas FilasLimitadas() override;

    TPuerto* ObtenerPuertoEntrada() const { return ObtenerPuerto(kPosicionEntrada); }
    TPuerto* ObtenerPuertoSalida() const { return ObtenerPuerto(kPosicionSalida); }

private:
    void LeerSeccion(platform::Stream& stream, std::int32_t version);
};
