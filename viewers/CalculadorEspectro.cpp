#include "viewers/CalculadorEspectro.h"

#include <algorithm>
#include <cmath>
#include <limits>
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

// Without an early exit and counting in an integer, so the loop vectorises; a NaN fails the
// comparison.
bool TodosFinitos(std::span<const float> v)
{
    const float* x = v.data();
    int finitos = 1;
    for (std::size_t i = 0; i < v.size(); ++i)
        finitos &= std::fabs(x[i]) <= std::numeric_limits<float>::max();
    return finitos != 0;
}

// The times of the samples, 32-bit floats formed in double, a slice at a time into a small buffer
// (so the divisions vectorise) rather than kept for the whole file. Read in increasing order.
class TTiempos {
public:
    TTiempos(std::span<const float> angulo, double divisor) : angulo_(angulo), divisor_(divisor) {}

    float operator[](std::size_t i)
    {
        if (i - base_ >= kTrozo)
            Formar(i);
        return trozo_[i - base_];
    }

    // Whether every time is finite and each is above the one before.
    bool FinitosYCrecientes()
    {
        bool finitos = true, crecientes = true;
        float anterior = -std::numeric_limits<float>::infinity();
        for (std::size_t desde = 0; desde < angulo_.size(); desde += kTrozo) {
            Formar(desde);
            const std::size_t cuantos = std::min(kTrozo, angulo_.size() - desde);
            crecientes &= desde == 0 || trozo_[0] > anterior;
            for (std::size_t i = 0; i < cuantos; ++i)
                finitos &= std::fabs(trozo_[i]) <= std::numeric_limits<float>::max();
            for (std::size_t i = 1; i < cuantos; ++i)
                crecientes &= trozo_[i] > trozo_[i - 1];
            anterior = trozo_[cuantos - 1];
        }
        return finitos && crecientes;
    }

private:
    static constexpr std::size_t kTrozo = 1024;

    void Formar(std::size_t desde)
    {
        base_ = desde;
        const std::size_t cuantos = std::min(kTrozo, angulo_.size() - desde);
        const float* angulo = angulo_.data() + desde;
        for (std::size_t i = 0; i < cuantos; ++i)
            trozo_[i] = float(double(angulo[i]) / divisor_);
    }

    std::span<const float> angulo_;
    const double divisor_;
    std::size_t base_ = std::numeric_limits<std::size_t>::max() / 2;
    float trozo_[kTrozo];
};

} // namespace

TCalculadorEspectro::TCalculadorEspectro(const std::string& nombre, float frecuenciaMaxima, float temperatura,
                                         float regimen, std::span<const float> senal,
                                         std::span<const float> angulo)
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

    // Times as 32-bit floats, formed again wherever they are needed rather than kept; the first
    // and the last also in double, for the frequency step.
    const double divisor = 6.0 * double(regimen);
    const double primero = double(angulo.front()) / divisor;
    const double ultimo = double(angulo.back()) / divisor;
    // Each time must be finite; equal times would divide by zero in the interpolation, and a
    // smaller one would leave the cursor below the first sample.
    Exigir(TTiempos(angulo, divisor).FinitosYCrecientes(), "a time is not finite or the angles do not increase");
    Exigir(ultimo > primero, "the last time is not after the first");
    pasoFrecuencia_ = 1.0 / (ultimo - primero);
    Exigir(std::isfinite(pasoFrecuencia_), "the frequency step is not finite");

    std::int64_t puntos = 1;
    while (puntos < std::int64_t(n))
        puntos *= 2;
    numPuntos_ = std::int32_t(puntos);
    Remuestrear(angulo, divisor, senal);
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
        // The value the box says it corrects to: the smallest float that keeps every entry.
        float corregida = float(double(numPuntos_) * pasoFrecuencia_ / 2.0);
        while (2.0 * double(corregida) / pasoFrecuencia_ < double(numPuntos_))
            corregida = std::nextafter(corregida, std::numeric_limits<float>::infinity());
        frecuenciaCorregida_ = corregida;
    }

    // Entry 0 of every result is 0: the mean and the Nyquist term carry no result. Each result
    // is filled by a loop of its own, so the ones without a library call vectorise.
    const std::size_t entradas = std::size_t(numFrecuencias_ / 2);
    for (std::vector<float>* v : {&parteReal_, &parteImaginaria_, &frecuencia_, &frecuenciaAdim_, &nivel_, &modulo_,
                                  &argumento_})
        v->resize(entradas);
    if (entradas > 0) {
        parteReal_[0] = 0.0f;
        parteImaginaria_[0] = 0.0f;
    }
    // A 32-bit index converts to double in vectors.
    for (std::int32_t j = 1; j < std::int32_t(entradas); ++j)
        frecuencia_[std::size_t(j)] = float(double(j) * pasoFrecuencia_);
    for (std::size_t j = 1; j < entradas; ++j)
        frecuenciaAdim_[j] = float(double(frecuencia_[j]) / double(velocidadSonido_));
    for (std::size_t j = 1; j < entradas; ++j) {
        const double re = parteReal_[j], im = parteImaginaria_[j];
        const double amplitud = std::sqrt(re * re + im * im);
        // A zero amplitude has no logarithm; its level is shown as 0.
        nivel_[j] = amplitud > 0.0 ? float(20.0 * std::log10(amplitud * 5e9)) : 0.0f;
    }
    for (std::size_t j = 1; j < entradas; ++j) {
        const stComplejo z = CrearComplejo(parteReal_[j], parteImaginaria_[j]);
        modulo_[j] = CalcularModulo(z);
        argumento_[j] = CalcularArgumento(z);
    }
    Exigir(TodosFinitos(frecuencia_) && TodosFinitos(frecuenciaAdim_) && TodosFinitos(nivel_) &&
               TodosFinitos(modulo_),
           "a result is not finite");

    Descripcion = platform::LoadStr(11033) + ": " + Nombre + "\n\n" + platform::LoadStr(11011) + ": " +
                  platform::FormatFloat("0.###", regimen) + "\n" + platform::LoadStr(11012) + ": " +
                  platform::FormatFloat("0.###", temperatura) + "\n";
}

// Resamples the signal onto the N equally spaced times and packs it into the M = N/2 complex
// values the transform takes: even samples real, odd ones imaginary.
void TCalculadorEspectro::Remuestrear(std::span<const float> angulo, double divisor,
                                      std::span<const float> senal)
{
    const std::size_t n = angulo.size();
    const std::size_t puntos = std::size_t(numPuntos_);
    parteReal_.resize(puntos / 2);
    parteImaginaria_.resize(puntos / 2);
    float* re = parteReal_.data();
    float* im = parteImaginaria_.data();
    TTiempos tiempo(angulo, divisor);
    const float inicio = tiempo[0];
    const float final = float(double(angulo.back()) / divisor);
    const float paso = float(double(final - inicio) / double(puntos - 1));
    re[0] = senal.front();
    im[puntos / 2 - 1] = senal.back();

    // The sample cursor j with its time and the time before it.
    std::size_t j = 0;
    float tj = inicio, tAnterior = inicio;
    for (std::size_t i = 1; i + 1 < puntos; ++i) {
        const float t = float(i) * paso + inicio;
        while (tj < t && j < n - 1) {
            tAnterior = tj;
            tj = tiempo[++j];
        }
        // A grid point that rounds onto the first time interpolates on the first interval.
        const std::size_t k = j == 0 ? 1 : j;
        const float tk = j == 0 ? tiempo[1] : tj, tk1 = j == 0 ? tj : tAnterior;
        const float pendiente = (senal[k] - senal[k - 1]) / (tk - tk1);
        const float y = (t - tk) * pendiente + senal[k];
        if (i % 2 == 0)
            re[i / 2] = y;
        else
            im[i / 2] = y;
    }
}

namespace {

// For j = 0 ... cuantos - 1, x[a + j] +- x[b + j] * conj(u_j) on complex values held as real and
// imaginary parts: formed in double and stored as floats.
inline void Mariposas(float* __restrict re, float* __restrict im, std::size_t a, std::size_t b,
                      const double* __restrict giroReal, const double* __restrict giroImag, std::int32_t cuantos)
{
    for (std::int32_t j = 0; j < cuantos; ++j) {
        const double ur = giroReal[j], ui = giroImag[j];
        const double br = re[b + std::size_t(j)], bi = im[b + std::size_t(j)];
        const double tr = br * ur + bi * ui;
        const double ti = bi * ur - br * ui;
        const double ar = re[a + std::size_t(j)], ai = im[a + std::size_t(j)];
        re[b + std::size_t(j)] = float(ar - tr);
        im[b + std::size_t(j)] = float(ai - ti);
        re[a + std::size_t(j)] = float(ar + tr);
        im[a + std::size_t(j)] = float(ai + ti);
    }
}

// The rotations of one stage, u_0 = 1 and u_(j+1) = u_j (c + i s), continued from (ur, ui).
inline void Giros(double* real, double* imag, std::int32_t cuantos, double& ur, double& ui, double coseno,
                  double seno)
{
    for (std::int32_t j = 0; j < cuantos; ++j) {
        real[j] = ur;
        imag[j] = ui;
        const double nr = ur * coseno - ui * seno;
        ui = ur * seno + ui * coseno;
        ur = nr;
    }
}

// Moves entry k of the m values (m a power of two) to the place whose index has the bits of k
// in reverse order. Large arrays go by tiles of 16 x 16 entries, whose 16-entry rows are
// contiguous both where they are read and where they are written, instead of entry by entry
// across the whole array.
void InvertirBits(float* x, std::int32_t m)
{
    int bits = 0;
    while ((std::int32_t(1) << bits) < m)
        ++bits;
    constexpr int kBitsLado = 4;
    constexpr std::size_t kLado = std::size_t(1) << kBitsLado;
    const auto invertir = [](std::size_t k, int cuantos) {
        std::size_t r = 0;
        for (int b = 0; b < cuantos; ++b)
            r |= ((k >> b) & 1u) << (cuantos - 1 - b);
        return r;
    };
    if (bits < 2 * kBitsLado) {
        for (std::size_t k = 0; k < std::size_t(m); ++k) {
            const std::size_t r = invertir(k, bits);
            if (r > k)
                std::swap(x[k], x[r]);
        }
        return;
    }
    // Index k = a 2^(bits-4) + c 2^4 + d goes to rev(d) 2^(bits-4) + rev(c) 2^4 + rev(a): the tile
    // of middle part c goes whole to the tile of middle part rev(c).
    const int bitsMedio = bits - 2 * kBitsLado;
    const std::size_t fila = std::size_t(1) << (bits - kBitsLado);
    std::size_t invertidoLado[kLado];
    for (std::size_t a = 0; a < kLado; ++a)
        invertidoLado[a] = invertir(a, kBitsLado);
    float uno[kLado][kLado], otro[kLado][kLado];
    const auto leer = [&](float (&t)[kLado][kLado], std::size_t c) {
        for (std::size_t a = 0; a < kLado; ++a)
            for (std::size_t d = 0; d < kLado; ++d)
                t[a][d] = x[a * fila + c * kLado + d];
    };
    const auto escribir = [&](const float (&t)[kLado][kLado], std::size_t destino) {
        for (std::size_t d = 0; d < kLado; ++d)
            for (std::size_t a = 0; a < kLado; ++a)
                x[invertidoLado[d] * fila + destino * kLado + invertidoLado[a]] = t[a][d];
    };
    for (std::size_t c = 0; c < (std::size_t(1) << bitsMedio); ++c) {
        const std::size_t cInvertido = invertir(c, bitsMedio);
        if (cInvertido < c)
            continue;
        leer(uno, c);
        if (cInvertido != c) {
            leer(otro, cInvertido);
            escribir(otro, c);
        }
        escribir(uno, cInvertido);
    }
}

// Where the compiler can make them, the stages have a second version for processors with AVX2,
// chosen when the program starts, that forms four butterflies at a time. The results are the
// same bits: the operations are the same and none is fused into a multiply-add (the file is
// compiled without contraction).
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__linux__)
#define QUARIX_TAMBIEN_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define QUARIX_TAMBIEN_AVX2
#endif

// The butterfly stages of the transform, on values already in bit-reversed order.
QUARIX_TAMBIEN_AVX2 void Etapas(float* re, float* im, std::int32_t m)
{
    // Stages of half span 1, 2, 4, ... m/2. Each stage's rotation comes from the previous
    // stage's cosine, and its twiddles from that rotation by recurrence, so no trigonometric
    // function is evaluated per butterfly. Every butterfly is formed exactly so; only the order
    // of the independent ones changes: the short stages run one block of the values at a time,
    // all of them while the block sits in the cache, and the long ones walk the values in
    // order, a slice of twiddles at a time.
    std::vector<double> cosenos, senos;
    {
        double cosenoAnterior = 1.0;
        for (std::int32_t mitad = 1; mitad < m; mitad *= 2) {
            const double seno = std::sqrt((1.0 - cosenoAnterior) / 2.0);
            double coseno = std::sqrt((1.0 + cosenoAnterior) / 2.0);
            if (mitad == 1)
                coseno = -coseno;
            cosenoAnterior = coseno;
            cosenos.push_back(coseno);
            senos.push_back(seno);
        }
    }
    constexpr std::int32_t kBloque = 2048;
    const std::int32_t bloque = std::min(m, kBloque);
    // The twiddles of every short stage, those of the stage of half span h from entry h - 1.
    std::vector<double> cortoReal(static_cast<std::size_t>(bloque)), cortoImag(static_cast<std::size_t>(bloque));
    std::size_t etapa = 0;
    for (std::int32_t mitad = 1; mitad < bloque; mitad *= 2, ++etapa) {
        double ur = 1.0, ui = 0.0;
        Giros(&cortoReal[std::size_t(mitad - 1)], &cortoImag[std::size_t(mitad - 1)], mitad, ur, ui, cosenos[etapa],
              senos[etapa]);
    }
    for (std::int32_t base = 0; base < m; base += bloque)
        for (std::int32_t mitad = 1; mitad < bloque; mitad *= 2)
            for (std::int32_t inicio = base; inicio < base + bloque; inicio += 2 * mitad)
                Mariposas(re, im, std::size_t(inicio), std::size_t(inicio + mitad), &cortoReal[std::size_t(mitad - 1)],
                          &cortoImag[std::size_t(mitad - 1)], mitad);
    double giroReal[kBloque], giroImag[kBloque];
    for (std::int32_t mitad = bloque; mitad < m; mitad *= 2, ++etapa) {
        double ur = 1.0, ui = 0.0;
        for (std::int32_t desde = 0; desde < mitad; desde += kBloque) {
            const std::int32_t cuantos = std::min(kBloque, mitad - desde);
            Giros(giroReal, giroImag, cuantos, ur, ui, cosenos[etapa], senos[etapa]);
            for (std::int32_t inicio = desde; inicio < m; inicio += 2 * mitad)
                Mariposas(re, im, std::size_t(inicio), std::size_t(inicio + mitad), giroReal, giroImag, cuantos);
        }
    }
}

} // namespace

// A radix-2 transform of the m complex values held in the real and imaginary parts, then the
// split into the one-sided spectrum of the 2m real values, normalised.
void TCalculadorEspectro::CalcularFFT(std::int32_t m)
{
    float* re = parteReal_.data();
    float* im = parteImaginaria_.data();
    InvertirBits(re, m);
    InvertirBits(im, m);

    Etapas(re, im, m);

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
