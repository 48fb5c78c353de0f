/*
 * Divides one wave's complex spectrum by another's, frequency by frequency, and combines the
 * quotient with the ratio of two circular areas into a loss in dB. The constructor works in a
 * fixed order: the areas, the two spectra, then the division. Both spectra are made from the same
 * angles, speed and maximum frequency, so that entry j stands for the same frequency in each. An
 * unusable value throws through Exigir, so a caller never gets a half-filled object.
 */
#include "viewers/CalculadorResAcustica.h"

#include <cmath>
#include <stdexcept>

#include "platform/Messages.h"
#include "platform/Text.h"

namespace {

// Pi as the single-precision value the areas have always been computed with.
constexpr float kPiSimple = 3.1415925f;

void Exigir(bool cierto, const char* que)
{
    if (!cierto)
        throw std::runtime_error(std::string("acoustic response: ") + que);
}

// Works out pi d² / 4 in long double and narrows it once. The second check catches a diameter
// whose square leaves the float range: 1e-30 passes the first one, but its area becomes 0.
float Area(float diametro)
{
    Exigir(std::isfinite(diametro) && diametro > 0.0f, "a diameter is not usable");
    const float area = float((long double)kPiSimple * diametro * diametro * 0.25L);
    Exigir(area > 0.0f && std::isfinite(area), "an area is not usable");
    return area;
}

} // namespace

TCalculadorResAcustica::TCalculadorResAcustica(std::vector<float> angulo, std::vector<float> senalIncidente,
                                               std::string nombreIncidente, std::vector<float> senalRespuesta,
                                               std::string nombreRespuesta, float regimen, float temperatura,
                                               float diametroEntrada, float diametroSalida, float frecuenciaMaxima)
    : Nombre(nombreIncidente + " - " + nombreRespuesta)
{
    // Done before the spectra, so that a bad diameter throws before either transform runs.
    const float areaEntrada = Area(diametroEntrada);
    const float areaSalida = Area(diametroSalida);
    incidente_ = std::make_unique<TCalculadorEspectro>(nombreIncidente, frecuenciaMaxima, temperatura, regimen,
                                                       senalIncidente, angulo);
    respuesta_ = std::make_unique<TCalculadorEspectro>(nombreRespuesta, frecuenciaMaxima, temperatura, regimen,
                                                       senalRespuesta, angulo);
    numPuntos_ = incidente_->NumeroPuntos();
    numFrecuencias_ = incidente_->NumeroFrecuencias();
    // The results cover half the count the spectrum reports. The loop below starts at 1, so entry
    // 0 keeps the zeros assigned here.
    const std::size_t entradas = std::size_t(numFrecuencias_ / 2);
    tl_.assign(entradas, 0.0f);
    parteReal_.assign(entradas, 0.0f);
    parteImaginaria_.assign(entradas, 0.0f);
    modulo_.assign(entradas, 0.0f);
    argumento_.assign(entradas, 0.0f);

    const std::vector<float>& a = incidente_->ObtenerParteReal();
    const std::vector<float>& b = incidente_->ObtenerParteImaginaria();
    const std::vector<float>& c = respuesta_->ObtenerParteReal();
    const std::vector<float>& d = respuesta_->ObtenerParteImaginaria();
    // The loop indexes both spectra up to entradas, so a difference in length has to stop here.
    Exigir(a.size() == entradas && c.size() == entradas, "the spectra differ in size");
    // The same for every frequency: equal diameters give 0 dB, an inlet twice as wide as the
    // outlet gives 10 log10(4) = 6.02 dB.
    const double perdidaAreas = 10.0 * std::log10(double(areaEntrada) / double(areaSalida));
    for (std::size_t j = 1; j < entradas; ++j) {
        const float den = float(double(a[j]) * a[j] + double(b[j]) * b[j]);
        // No incident amplitude: H is undefined, and the entry stays 0.
        if (den == 0.0f)
            continue;
        // Multiplies the response by the conjugate of the incident value. With a + ib = 3 + 4i and
        // c + id = 6 + 8i, den is 25, re is 50 / 25 = 2 and im is (24 - 24) / 25 = 0.
        const float re = float((double(a[j]) * c[j] + double(b[j]) * d[j]) / den);
        const float im = float((double(a[j]) * d[j] - double(b[j]) * c[j]) / den);
        // H = 0 has no logarithm: the entry stays 0.
        if (re == 0.0f && im == 0.0f)
            continue;
        parteReal_[j] = re;
        parteImaginaria_[j] = im;
        const stComplejo h = TCalculadorEspectro::CrearComplejo(re, im);
        modulo_[j] = TCalculadorEspectro::CalcularModulo(h);
        argumento_[j] = TCalculadorEspectro::CalcularArgumento(h);
        // Squared in double, so that a tiny H, whose square would be 0 as a float, still has a
        // logarithm.
        tl_[j] = float(perdidaAreas - 10.0 * std::log10(double(re) * re + double(im) * im));
        Exigir(std::isfinite(re) && std::isfinite(im) && std::isfinite(modulo_[j]) && std::isfinite(tl_[j]),
               "a result is not finite");
    }

    const auto f = [](float valor) { return platform::FormatFloat("0.###", valor); };
    Descripcion = platform::LoadStr(11008) + ": " + incidente_->Nombre + "\n" + platform::LoadStr(11009) + ": " +
                  respuesta_->Nombre + "\n\n" + platform::LoadStr(11011) + ": " + f(regimen) + "\n" +
                  platform::LoadStr(11012) + ": " + f(temperatura) + "\n" + platform::LoadStr(11013) + ": " +
                  f(diametroEntrada * 1000.0f) + "\n" + platform::LoadStr(11014) + ": " +
                  f(diametroSalida * 1000.0f) + "\n";
}
