#pragma once
// The one-sided frequency spectrum of one wave of an instantaneous result file: the signal,
// sampled against crank angle, is turned into times through the engine speed, resampled onto
// N equally spaced times (N the smallest power of two not below the sample count) and
// transformed; per kept frequency the calculator holds the frequency, the frequency over the
// speed of sound, the level in dB, the modulus, the argument and the real and imaginary parts.
// The whole calculation runs in the constructor; afterwards only the colour changes. The time
// grid and the resampled signal are not kept: on a large file they would double the memory the
// results take.
// Plain C++: no window, apart from the message box telling that a maximum frequency was too
// low (through the program's UI driver).
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// A complex value of two 32-bit floats.
struct stComplejo {
    float Real = 0.0f;
    float Imaginaria = 0.0f;
};

class TCalculadorEspectro {
public:
    // Throws std::runtime_error when the inputs cannot give a spectrum: fewer than two samples,
    // a signal and angles of different lengths, angles that do not strictly increase (as
    // times), a value that is not finite, a maximum frequency that is negative or not finite,
    // an engine speed or temperature that gives no time or speed of sound, or a result that
    // would not be finite. Shows message 11042 when the maximum frequency keeps no entry, and
    // then keeps every entry the transform gives.
    TCalculadorEspectro(const std::string& nombre, float frecuenciaMaxima, float temperatura, float regimen,
                        std::span<const float> senal, std::span<const float> angulo);
    TCalculadorEspectro(const TCalculadorEspectro&) = delete;
    TCalculadorEspectro& operator=(const TCalculadorEspectro&) = delete;

    const std::vector<float>& ObtenerFrecuencia() const { return frecuencia_; }
    const std::vector<float>& ObtenerFrecuenciaAdim() const { return frecuenciaAdim_; }
    const std::vector<float>& ObtenerNivel() const { return nivel_; }
    const std::vector<float>& ObtenerModulo() const { return modulo_; }
    const std::vector<float>& ObtenerArgumento() const { return argumento_; }
    const std::vector<float>& ObtenerParteReal() const { return parteReal_; }
    const std::vector<float>& ObtenerParteImaginaria() const { return parteImaginaria_; }

    std::int32_t NumeroPuntos() const { return numPuntos_; }
    std::int32_t NumeroFrecuencias() const { return numFrecuencias_; }
    float Regimen() const { return regimen_; }
    float VelocidadSonido() const { return velocidadSonido_; }
    // The frequency step, 1 / (last time - first time), in Hz.
    double PasoFrecuencia() const { return pasoFrecuencia_; }
    // When the maximum frequency kept no entry (message 11042): the maximum frequency that keeps
    // every entry, as the calculation went on with; 0 otherwise.
    float FrecuenciaCorregida() const { return frecuenciaCorregida_; }

    std::string Nombre;
    std::string Descripcion;
    std::int32_t Color = 0xFFFF;

    // The scaled hypotenuse and the argument in [0, 2 pi) of a complex value, shared with the
    // acoustic transfer calculator.
    static stComplejo CrearComplejo(float real, float imaginaria) { return {real, imaginaria}; }
    static float CalcularModulo(stComplejo z);
    static float CalcularArgumento(stComplejo z);

private:
    void Remuestrear(std::span<const float> angulo, double divisor, std::span<const float> senal);
    void CalcularFFT(std::int32_t m);

    std::vector<float> frecuencia_;
    std::vector<float> frecuenciaAdim_;
    std::vector<float> nivel_;
    std::vector<float> modulo_;
    std::vector<float> argumento_;
    std::vector<float> parteReal_;
    std::vector<float> parteImaginaria_;
    std::int32_t numPuntos_ = 0;
    std::int32_t numFrecuencias_ = 0;
    float regimen_ = 0.0f;
    float velocidadSonido_ = 0.0f;
    double pasoFrecuencia_ = 0.0;
    float frecuenciaCorregida_ = 0.0f;
};
