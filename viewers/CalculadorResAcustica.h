#pragma once
// The acoustic response of the stretch between two measuring points: the spectra of an
// incident and a response wave sampled at the same crank angles, and per kept frequency the
// response coefficient H = response amplitude / incident amplitude, its modulus and argument,
// and the transmission loss TL = 10 log10(A_in / A_out) - 10 log10(|H|^2). The whole
// calculation runs in the constructor; afterwards only the colour changes.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "viewers/CalculadorEspectro.h"

class TCalculadorResAcustica {
public:
    // Throws std::runtime_error when either spectrum cannot be made (see TCalculadorEspectro),
    // when a diameter is zero, negative or not finite, or when a result would not be finite.
    TCalculadorResAcustica(std::vector<float> angulo, std::vector<float> senalIncidente, std::string nombreIncidente,
                           std::vector<float> senalRespuesta, std::string nombreRespuesta, float regimen,
                           float temperatura, float diametroEntrada, float diametroSalida, float frecuenciaMaxima);
    TCalculadorResAcustica(const TCalculadorResAcustica&) = delete;
    TCalculadorResAcustica& operator=(const TCalculadorResAcustica&) = delete;

    // Still owned by this object.
    TCalculadorEspectro* ObtenerEspectroIncidente() const { return incidente_.get(); }
    TCalculadorEspectro* ObtenerEspectroRespuesta() const { return respuesta_.get(); }
    std::vector<float> ObtenerFrecuencia() const { return incidente_->ObtenerFrecuencia(); }
    std::vector<float> ObtenerFrecuenciaAdim() const { return incidente_->ObtenerFrecuenciaAdim(); }
    std::vector<float> ObtenerTL() const { return tl_; }
    std::vector<float> ObtenerModulo() const { return modulo_; }
    std::vector<float> ObtenerArgumento() const { return argumento_; }
    std::vector<float> ObtenerParteReal() const { return parteReal_; }
    std::vector<float> ObtenerParteImaginaria() const { return parteImaginaria_; }

    std::int32_t NumeroPuntos() const { return numPuntos_; }
    std::int32_t NumeroFrecuencias() const { return numFrecuencias_; }

    std::string Nombre;
    std::string Descripcion;
    std::int32_t Color = 0xFFFF00;

private:
    std::unique_ptr<TCalculadorEspectro> incidente_;
    std::unique_ptr<TCalculadorEspectro> respuesta_;
    std::int32_t numPuntos_ = 0;
    std::int32_t numFrecuencias_ = 0;
    std::vector<float> tl_;
    std::vector<float> parteReal_;
    std::vector<float> parteImaginaria_;
    std::vector<float> modulo_;
    std::vector<float> argumento_;
};
