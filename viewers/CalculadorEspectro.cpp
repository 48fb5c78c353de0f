#include "viewers/CalculadorEspectro.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void Exigir(bool cierto, const char* que)
{
    if (!cierto)
        throw std::runtime_error(std::string("spectrum: ") + que);
}

bool TodosFinitos(const std::vector<float>& v)
{
    for (float x : v)
        if (!std::isfinite(x))
            return false;
    return true;
}

} // namespace

TCalculadorEspectro::TCalculadorEspectro(const std::string& nombre, float frecuenciaMaxima, float temperatura,
                                         float regimen, std::vector<float> senal, std::vector<float> angulo)
    : Nombre(nombre), regimen_(regimen)
{
    const std::size_t n = angulo.size();
    Exigir(n >= 2, "fewer than two samples");
    Exigir(senal.size() == n, "the signal and the angles differ in length");
    Exigir(TodosFinitos(senal) && TodosFinitos(angulo), "a sample is not finite");
    Exigir(std::isfinite(frecuenciaMaxima) && frecuenciaMaxima >= 0.0f, "the maximum frequency is not usable");
    Exigir(std::isfinite(regimen) && regimen != 0.0f, "the engine speed is not usable");
    // The size of the transform must stay a 32-bit count.
    Exigir(n <= (std::size_t(1) << 30), "too many samples");

    const double absoluta = double(temperatura) + 273.15;
    Exigir(std::isfinite(absoluta) && absoluta > 0.0, "the temperature gives no speed of sound");
    velocidadSonido_ = float(std::sqrt(absoluta * 401.8));

    // Times in double, for the frequency step; kept as 32-bit floats for the resampling, in
    // place of the angles.
    std::vector<float>& tiempos = angulo;
    const double divisor = 6.0 * double(regimen);
    const double primero = double(angulo.front()) / divisor;
    const double ultimo = double(angulo.back()) / divisor;
    for (std::size_t i = 0; i < n; ++i) {
        tiempos[i] = float(double(angulo[i]) / divisor);
        Exigir(std::isfinite(tiempos[i]), "a time is not finite");
        // Equal times would divide by zero in the interpolation, and a smaller one would
        // leave the cursor below the first sample.
        Exigir(i == 0 || tiempos[i] > tiempos[i - 1], "the angles do not increase");
    }
    Exigir(ultimo > primero, "the last time is not after the first");
    pasoFrecuencia_ = 1.0 / (ultimo - primero);
    Exigir(std::isfinite(pasoFrecuencia_), "the frequency step is not finite");

    std::int64_t puntos = 1;
    while (puntos < std::int64_t(n))
        puntos *= 2;
    numPuntos_ = std::int32_t(puntos);
    Remuestrear(tiempos, senal);
    PrepararDatos();
    CalcularFFT(numPuntos_ / 2);
    Exigir(TodosFinitos(parteReal_) && TodosFinitos(parteImaginaria_), "the transform overflowed");

    // The count is formed in double and held to N before it becomes an integer, so a large
    // maximum frequency cannot overflow it.
    const double frecuencias = std::min(2.0 * double(frecuenciaMaxima) / pasoFrecuencia_, double(numPuntos_));
    numFrecuencias_ = std::int32_t(frecuencias);
    if (numFrecuencias_ == 0) {
        platform::Ui().MessageBox(platform::LoadStr(11042), platform::LoadStr(401),
                                  platform::MB_ICONERROR | platform::MB_TASKMODAL);
        numFrecuencias_ = numPuntos_;
    }

    const std::size_t entradas = std::size_t(numFrecuencias_ / 2);
    parteReal_.resize(entradas);
    parteImaginaria_.resize(entradas);
    if (entradas > 0) {
        // The mean and the Nyquist term carry no result.
        parteReal_[0] = 0.0f;
        parteImaginaria_[0] = 0.0f;
    }
    // Filled in order rather than zeroed first: on a large transform the zeroing of fresh
    // memory cost more than the results.
    for (std::vector<float>* v : {&frecuencia_, &frecuenciaAdim_, &nivel_, &modulo_, &argumento_}) {
        v->reserve(entradas);
        if (entradas > 0)
            v->push_back(0.0f);
    }
    for (std::size_t j = 1; j < entradas; ++j) {
        const float frecuencia = float(double(j) * pasoFrecuencia_);
        frecuencia_.push_back(frecuencia);
        frecuenciaAdim_.push_back(float(double(frecuencia) / double(velocidadSonido_)));
        const double re = parteReal_[j], im = parteImaginaria_[j];
        const double amplitud = std::sqrt(re * re + im * im);
        // A zero amplitude has no logarithm; its level is shown as 0.
        nivel_.push_back(amplitud > 0.0 ? float(20.0 * std::log10(amplitud * 5e9)) : 0.0f);
        const stComplejo z = CrearComplejo(parteReal_[j], parteImaginaria_[j]);
        modulo_.push_back(CalcularModulo(z));
        argumento_.push_back(CalcularArgumento(z));
    }
    Exigir(TodosFinitos(frecuencia_) && TodosFinitos(frecuenciaAdim_) && TodosFinitos(nivel_) &&
               TodosFinitos(modulo_),
           "a result is not finite");

    Descripcion = platform::LoadStr(11033) + ": " + Nombre + "\n\n" + platform::LoadStr(11011) + ": " +
                  platform::FormatFloat("0.###", regimen) + "\n" + platform::LoadStr(11012) + ": " +
                  platform::FormatFloat("0.###", temperatura) + "\n";
}

void TCalculadorEspectro::Remuestrear(const std::vector<float>& tiempos, const std::vector<float>& senal)
{
    const std::size_t n = tiempos.size();
    const std::size_t puntos = std::size_t(numPuntos_);
    const float paso = float(double(tiempos.back() - tiempos.front()) / double(puntos - 1));
    tiempos_.reserve(puntos);
    for (std::size_t i = 0; i < puntos; ++i)
        tiempos_.push_back(float(i) * paso + tiempos.front());
    senalRemuestreada_.reserve(puntos);
    senalRemuestreada_.push_back(senal.front());
    std::size_t j = 0;
    for (std::size_t i = 1; i + 1 < puntos; ++i) {
        while (tiempos[j] < tiempos_[i] && j < n - 1)
            ++j;
        // A grid point that rounds onto the first time interpolates on the first interval.
        const std::size_t k = j == 0 ? 1 : j;
        const float pendiente = (senal[k] - senal[k - 1]) / (tiempos[k] - tiempos[k - 1]);
        senalRemuestreada_.push_back((tiempos_[i] - tiempos[k]) * pendiente + senal[k]);
    }
    senalRemuestreada_.push_back(senal.back());
}

void TCalculadorEspectro::PrepararDatos()
{
    const std::size_t m = senalRemuestreada_.size() / 2;
    parteReal_.reserve(m);
    parteImaginaria_.reserve(m);
    for (std::size_t k = 0; k < m; ++k) {
        parteReal_.push_back(senalRemuestreada_[2 * k]);
        parteImaginaria_.push_back(senalRemuestreada_[2 * k + 1]);
    }
}

// A radix-2 transform of the m complex values held in the real and imaginary parts, then the
// split into the one-sided spectrum of the 2m real values, normalised.
void TCalculadorEspectro::CalcularFFT(std::int32_t m)
{
    std::vector<float>& re = parteReal_;
    std::vector<float>& im = parteImaginaria_;

    // Bit-reversal permutation.
    std::int32_t r = 0;
    for (std::int32_t i = 1; i < m; ++i) {
        std::int32_t q = m / 2;
        while (q >= 1 && q <= r) {
            r -= q;
            q /= 2;
        }
        r += q;
        if (r > i) {
            std::swap(re[std::size_t(i)], re[std::size_t(r)]);
            std::swap(im[std::size_t(i)], im[std::size_t(r)]);
        }
    }

    // Stages of half span 1, 2, 4, ... m/2; the rotation of each comes from the previous
    // stage's cosine, so no trigonometric function is evaluated per butterfly. Short stages
    // make their twiddles first, one per offset by the same recurrence, and then walk the values
    // in order; long stages, whose blocks are few, go offset by offset.
    constexpr std::int32_t kMitadConTabla = 4096;
    double giroReal[kMitadConTabla], giroImag[kMitadConTabla];
    double cosenoAnterior = 1.0;
    for (std::int32_t mitad = 1; mitad < m; mitad *= 2) {
        const double seno = std::sqrt((1.0 - cosenoAnterior) / 2.0);
        double coseno = std::sqrt((1.0 + cosenoAnterior) / 2.0);
        if (mitad == 1)
            coseno = -coseno;
        cosenoAnterior = coseno;
        // x[a] +- x[b] * conj(u), in double, stored as 32-bit floats.
        const auto mariposa = [&re, &im](std::size_t a, std::size_t b, double wr, double wi) {
            const double tr = double(re[b]) * wr + double(im[b]) * wi;
            const double ti = double(im[b]) * wr - double(re[b]) * wi;
            const double ar = re[a], ai = im[a];
            re[b] = float(ar - tr);
            im[b] = float(ai - ti);
            re[a] = float(ar + tr);
            im[a] = float(ai + ti);
        };
        double ur = 1.0, ui = 0.0;
        if (mitad <= kMitadConTabla) {
            for (std::int32_t j = 0; j < mitad; ++j) {
                giroReal[j] = ur;
                giroImag[j] = ui;
                const double nr = ur * coseno - ui * seno;
                ui = ur * seno + ui * coseno;
                ur = nr;
            }
            for (std::int32_t inicio = 0; inicio < m; inicio += 2 * mitad)
                for (std::int32_t j = 0; j < mitad; ++j)
                    mariposa(std::size_t(inicio + j), std::size_t(inicio + j + mitad), giroReal[j], giroImag[j]);
        } else {
            for (std::int32_t j = 0; j < mitad; ++j) {
                for (std::int32_t p = j; p < m; p += 2 * mitad)
                    mariposa(std::size_t(p), std::size_t(p + mitad), ur, ui);
                const double nr = ur * coseno - ui * seno;
                ui = ur * seno + ui * coseno;
                ur = nr;
            }
        }
    }

    // Split into the spectrum of the 2m real values.
    const double theta = kPi / double(m);
    const double c = std::cos(theta), s = std::sin(theta);
    double wr = 1.0, wi = 0.0;
    {
        const double a = re[0], b = im[0];
        re[0] = float((a + b) / 2.0);
        im[0] = float((a - b) / 2.0);
    }
    for (std::int32_t k = 1; k < m / 2; ++k) {
        const double nr = wr * c - wi * s;
        wi = wi * c + wr * s;
        wr = nr;
        const std::size_t i = std::size_t(k), o = std::size_t(m - k);
        const double a = re[i], b = im[i], cc = re[o], d = im[o];
        const double w = a + cc;
        const double y = (b + d) * wr - (a - cc) * wi;
        const double aa = b - d;
        const double bb = (a - cc) * wr + (b + d) * wi;
        re[i] = float((w + y) / 2.0);
        im[i] = float((aa - bb) / 2.0);
        re[o] = float((w - y) / 2.0);
        im[o] = float(-(aa + bb) / 2.0);
    }
    if (m / 2 >= 1)
        im[std::size_t(m / 2)] = -im[std::size_t(m / 2)];

    for (std::size_t k = 0; k < std::size_t(m); ++k) {
        re[k] = float(double(re[k]) / double(m));
        im[k] = float(double(im[k]) / double(m));
    }
}

float TCalculadorEspectro::CalcularModulo(stComplejo z)
{
    const float a = std::fabs(z.Real), b = std::fabs(z.Imaginaria);
    if (a == 0.0f)
        return b;
    if (b == 0.0f)
        return a;
    if (a > b) {
        const float cociente = b / a;
        return float(double(a) * std::sqrt(double(cociente) * double(cociente) + 1.0));
    }
    const float cociente = a / b;
    return float(double(b) * std::sqrt(double(cociente) * double(cociente) + 1.0));
}

float TCalculadorEspectro::CalcularArgumento(stComplejo z)
{
    const double re = z.Real, im = z.Imaginaria;
    double argumento;
    if (re > 0.0)
        argumento = std::atan(im / re);
    else if (re < 0.0)
        argumento = im > 0.0 ? std::atan(im / re) + kPi : im < 0.0 ? std::atan(im / re) - kPi : kPi;
    else
        argumento = im > 0.0 ? kPi / 2.0 : im < 0.0 ? -kPi / 2.0 : 0.0;
    if (argumento < 0.0)
        argumento += 2.0 * kPi;
    return float(argumento);
}
