/*
 * Turns the bytes into calculator parameters and three sample series, then runs the spectrum and
 * the acoustic-response calculators on them. The low four bits of the first byte choose the shape
 * of the input, and TLector supplies the rest in order. A std::runtime_error counts as a valid
 * refusal; a result that does come back must pass ComprobarEspectro and ComprobarVectores, where a
 * failure aborts the process.
 */
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "Entorno.h"
#include "Entradas.h"
#include "viewers/CalculadorEspectro.h"
#include "viewers/CalculadorResAcustica.h"

namespace fuzz {

namespace {

constexpr std::size_t kMaximoMuestras = 4096;
constexpr double kDosPi = 6.283185307179586;

void Comprobar(bool cierto, const char* que)
{
    if (!cierto) {
        std::fprintf(stderr, "spectra: %s\n", que);
        std::abort();
    }
}

// Reads the bytes in order; zeros once they run out.
class TLector {
public:
    TLector(const std::uint8_t* datos, std::size_t tamano) : p_(datos), fin_(datos + tamano) {}
    std::uint8_t Byte() { return p_ < fin_ ? *p_++ : 0; }
    float Real()
    {
        // Braced initialisers are evaluated left to right, so the four bytes are taken in input
        // order; memcpy then lets them form any bit pattern.
        std::uint8_t b[4] = {Byte(), Byte(), Byte(), Byte()};
        float v;
        std::memcpy(&v, b, sizeof v);
        return v;
    }
    std::size_t Quedan() const { return std::size_t(fin_ - p_); }

private:
    const std::uint8_t* p_;
    const std::uint8_t* fin_;
};

void ComprobarVectores(const std::vector<std::vector<float>>& vectores, std::size_t entradas)
{
    for (const auto& v : vectores) {
        Comprobar(v.size() == entradas, "a vector of another size than promised");
        for (float x : v)
            Comprobar(std::isfinite(x), "a value that is not finite");
    }
}

void ComprobarEspectro(const TCalculadorEspectro& e, std::size_t muestras)
{
    const std::int32_t n = e.NumeroPuntos(), b = e.NumeroFrecuencias();
    // For 5 samples n must be 8: 8 >= 5 and 4 < 5, while 16 fails because 8 is not below 5. As n
    // is at least 2, fewer than two samples cannot pass, so the calculator has to raise for them.
    Comprobar(n >= 2 && (n & (n - 1)) == 0 && std::size_t(n) >= muestras && std::size_t(n / 2) < muestras,
              "the point count is not the power of two not below the samples");
    Comprobar(b >= 1 && b <= n, "the frequency count is outside 1 .. N");
    // The vectors hold half the count, rounded down: b = 5 gives 2 entries and b = 1 none.
    const std::size_t entradas = std::size_t(b / 2);
    ComprobarVectores({e.ObtenerFrecuencia(), e.ObtenerFrecuenciaAdim(), e.ObtenerNivel(), e.ObtenerModulo(),
                       e.ObtenerArgumento(), e.ObtenerParteReal(), e.ObtenerParteImaginaria()},
                      entradas);
    // The bound is cast because the float nearest 2 pi lies slightly above the double, and an
    // argument rounded to it must pass.
    for (float a : e.ObtenerArgumento())
        Comprobar(a >= 0.0f && a <= float(kDosPi), "an argument outside [0, 2 pi]");
    for (float m : e.ObtenerModulo())
        Comprobar(m >= 0.0f, "a negative modulus");
}

} // namespace

// Angles, two signals and the parameters built from the bytes, through both calculators: each
// either raises or gives finite vectors of the sizes it promises.
int Espectros(const std::uint8_t* datos, std::size_t tamano)
{
    EntornoDesk entorno;  // the quiet UI driver answers the too-low-frequency box
    TLector lector(datos, tamano);
    const std::uint8_t modo = lector.Byte();
    float frecuencia, temperatura, regimen, entrada, salida;
    if (modo & 1) {
        // Raw values: any bit pattern, infinities and NaN included.
        frecuencia = lector.Real();
        temperatura = lector.Real();
        regimen = lector.Real();
        entrada = lector.Real();
        salida = lector.Real();
    } else {
        // One byte each keeps the values moderate: frecuencia 0 to 10200, temperatura -40 to 215,
        // regimen 0 to 6375, entrada and salida 0 to 0.255.
        frecuencia = float(lector.Byte()) * 40.0f;
        temperatura = float(lector.Byte()) - 40.0f;
        regimen = float(lector.Byte()) * 25.0f;
        entrada = float(lector.Byte()) / 1000.0f;
        salida = float(lector.Byte()) / 1000.0f;
    }
    std::vector<float> angulo, incidente, respuesta;
    float a = (modo & 2) ? float(lector.Byte()) * 10.0f : 0.0f;
    // A sample takes three bytes; when they run out midway, TLector's zeros complete it, so the
    // three vectors stay equally long here.
    while (lector.Quedan() > 0 && angulo.size() < kMaximoMuestras) {
        // Steps mostly forward; a zero or negative one makes the calculators refuse.
        a += float(std::int8_t(lector.Byte())) * 0.5f;
        angulo.push_back(a);
        // With bit 2 set a value reaches 1.28e38 in size, still a finite float, but its square
        // overflows one.
        incidente.push_back(float(std::int8_t(lector.Byte())) * ((modo & 4) ? 1e30f : 0.1f));
        respuesta.push_back(float(std::int8_t(lector.Byte())) * 0.01f);
    }
    if ((modo & 8) && !respuesta.empty())
        respuesta.pop_back();  // different lengths
    const std::size_t muestras = angulo.size();

    // Separate try blocks let the second calculator run after the first refuses; an exception of
    // another kind is not caught here.
    try {
        const TCalculadorEspectro e("W", frecuencia, temperatura, regimen, incidente, angulo);
        ComprobarEspectro(e, muestras);
    } catch (const std::runtime_error&) {
    }
    try {
        const TCalculadorResAcustica r(angulo, incidente, "A", respuesta, "B", regimen, temperatura, entrada, salida,
                                       frecuencia);
        ComprobarEspectro(*r.ObtenerEspectroIncidente(), muestras);
        ComprobarEspectro(*r.ObtenerEspectroRespuesta(), muestras);
        Comprobar(r.NumeroFrecuencias() == r.ObtenerEspectroIncidente()->NumeroFrecuencias(),
                  "the result's count differs from its spectrum's");
        ComprobarVectores({r.ObtenerTL(), r.ObtenerModulo(), r.ObtenerArgumento(), r.ObtenerParteReal(),
                           r.ObtenerParteImaginaria(), r.ObtenerFrecuencia(), r.ObtenerFrecuenciaAdim()},
                          std::size_t(r.NumeroFrecuencias() / 2));
    } catch (const std::runtime_error&) {
    }
    return 0;
}

} // namespace fuzz
