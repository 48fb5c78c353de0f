#include "model/TorbellinoMedio.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "model/RangoValido.h"

namespace {

// A float's unit roundoff: a float sum, product or conversion is off by at most this share of its
// result.
constexpr long double kRedondeo = 0x1p-24L;
constexpr long double kInfinito = std::numeric_limits<long double>::infinity();

// The wider of the two gaps between the value and its float neighbours.
long double PasoReal(float valor)
{
    const float a = std::fabs(valor);
    const float arriba = std::nextafter(a, std::numeric_limits<float>::infinity());
    if (std::isfinite(arriba))
        return static_cast<long double>(arriba) - a;
    return static_cast<long double>(a) - std::nextafter(a, 0.0f);
}

// The decimal exponent of the value's "%e" text.
int ExponenteEscrito(float valor)
{
    char texto[64];
    const auto fin = std::to_chars(texto, texto + sizeof texto, static_cast<double>(valor),
                                   std::chars_format::scientific, 6).ptr;
    const char* e = std::find(texto, fin, 'e');
    int exponente = 0;
    std::from_chars(e + (e[1] == '+' ? 2 : 1), fin, exponente);
    return exponente;
}

// The lowest and highest swirl over a range of lift / interval, the row values each within
// their own bounds, and the largest swirl in size of the rows the range touches.
struct stTramo {
    long double Bajo = kInfinito, Alto = -kInfinito, Mayor = 0;
};

class TCotasFilas {
public:
    explicit TCotasFilas(const std::vector<float>& torbellinos)
    {
        for (float c : torbellinos) {
            const long double r = RadioEscrito(c);
            bajo_.push_back(c - r);
            alto_.push_back(c + r);
        }
    }

    // Over relative positions desde..hasta (lift / interval): at both ends, at every row inside,
    // and 0 where the range leaves the table.
    stTramo Entre(long double desde, long double hasta) const
    {
        stTramo t;
        const long double fin = static_cast<long double>(bajo_.size() - 1);
        if (desde < 0 || hasta > fin)
            t.Bajo = t.Alto = 0;
        Punto(desde, t);
        Punto(hasta, t);
        const long double primera = std::max(std::ceil(desde), 0.0L), ultima = std::min(std::floor(hasta), fin);
        if (primera <= ultima)
            for (auto k = static_cast<std::size_t>(primera); k <= static_cast<std::size_t>(ultima); ++k)
                Punto(static_cast<long double>(k), t);
        return t;
    }

    // Anywhere in the table or beyond it: what a lift gives whatever the interval.
    stTramo Todas() const
    {
        stTramo t{0, 0, 0};
        for (std::size_t i = 0; i < bajo_.size(); ++i) {
            t.Bajo = std::min(t.Bajo, bajo_[i]);
            t.Alto = std::max(t.Alto, alto_[i]);
            t.Mayor = std::max(t.Mayor, Tamano(i));
        }
        return t;
    }

private:
    long double Tamano(std::size_t fila) const { return std::max(std::fabs(bajo_[fila]), std::fabs(alto_[fila])); }
    // The swirl at a relative position inside the table: linear between its two rows.
    void Punto(long double p, stTramo& t) const
    {
        const long double fin = static_cast<long double>(bajo_.size() - 1);
        if (!(p >= 0 && p <= fin))
            return;
        const std::size_t k = std::min(static_cast<std::size_t>(p), bajo_.size() - 2);
        const long double f = p - static_cast<long double>(k);
        t.Bajo = std::min(t.Bajo, bajo_[k] + (bajo_[k + 1] - bajo_[k]) * f);
        t.Alto = std::max(t.Alto, alto_[k] + (alto_[k + 1] - alto_[k]) * f);
        t.Mayor = std::max({t.Mayor, Tamano(k), Tamano(k + 1)});
    }

    std::vector<long double> bajo_, alto_;
};

} // namespace

float TorbellinoEnLevantamiento(const stTablaTorbellino& tabla, float levantamiento)
{
    const std::vector<float>& c = tabla.Torbellinos;
    const long double intervalo = tabla.Intervalo;
    for (std::size_t i = 0; i + 1 < c.size(); ++i) {
        const float x0 = static_cast<float>(static_cast<long double>(i) * intervalo);
        const float x1 = static_cast<float>(static_cast<long double>(i + 1) * intervalo);
        if (x0 <= levantamiento && levantamiento <= x1) {
            const long double c0 = c[i], c1 = c[i + 1];
            // A segment of no length (a lift interval of 0) holds only its own lift: row i.
            if (x1 == x0)
                return static_cast<float>(c0);
            return static_cast<float>(c0 + (c1 - c0) / (static_cast<long double>(x1) - x0) *
                                               (static_cast<long double>(levantamiento) - x0));
        }
    }
    return 0.0f;
}

float TorbellinoMedio(const stTablaTorbellino& tabla)
{
    if (tabla.Levantamientos.empty())
        return 0.0f;
    float suma = 0.0f;
    for (float x : tabla.Levantamientos)
        suma = static_cast<float>(static_cast<long double>(suma) + TorbellinoEnLevantamiento(tabla, x));
    return static_cast<float>(static_cast<long double>(suma) / static_cast<long double>(tabla.Levantamientos.size()));
}

stTablaTorbellino TablaEscrita(const stTablaTorbellino& tabla)
{
    // A value the file cannot print (an infinity, a NaN) stays as it is: the check refuses it.
    stTablaTorbellino escrita = tabla;
    for (float& x : escrita.Levantamientos)
        x = RealEscrito(x);
    for (float& c : escrita.Torbellinos)
        c = RealEscrito(c);
    escrita.Intervalo = RealEscrito(tabla.Intervalo);
    return escrita;
}

long double RadioEscrito(float leido)
{
    if (!std::isfinite(leido))
        return kInfinito;
    // The text was read to a double, then to the nearest float.
    const long double lectura = PasoReal(leido) / 2 + std::fabs(static_cast<long double>(leido)) * 0x1p-52L;
    // A text that reads as 0 is 0 itself or lies within half the least float of it.
    if (leido == 0)
        return 2 * lectura;
    return lectura + 5 * std::pow(10.0L, ExponenteEscrito(leido) - 7);
}

bool stCotasTorbellinoMedio::Admite(float medio) const
{
    const long double r = RadioEscrito(medio);
    return medio - r <= Maximo && medio + r >= Minimo;
}

stCotasTorbellinoMedio CotasTorbellinoMedio(const stTablaTorbellino& leida)
{
    const std::size_t m = leida.Levantamientos.size();
    // No lift, or a table of no segment: every writer gives 0.
    if (m == 0 || leida.Torbellinos.size() < 2)
        return {};
    const TCotasFilas filas(leida.Torbellinos);
    const long double ri = RadioEscrito(leida.Intervalo);
    const long double intervaloBajo = leida.Intervalo - ri, intervaloAlto = leida.Intervalo + ri;
    long double sumaBajo = 0, sumaAlto = 0, sumaTamano = 0;
    // An interval that may be 0 or less: the swirl at any lift is 0 or one of the table's.
    const bool cualquiera = !(intervaloBajo > 0);
    const stTramo todas = cualquiera ? filas.Todas() : stTramo{};
    for (float x : leida.Levantamientos) {
        stTramo t;
        if (cualquiera) {
            t = todas;
        } else {
            // A lift keeps its printed sign: one read as +0 was 0 or a positive value too small
            // for a float.
            const long double rx = RadioEscrito(x);
            const long double xBajo = std::signbit(x) ? x - rx : std::max(x - rx, 0.0L), xAlto = x + rx;
            long double desde = std::min(xBajo / intervaloBajo, xBajo / intervaloAlto);
            long double hasta = std::max(xAlto / intervaloBajo, xAlto / intervaloAlto);
            // A writer's row ends are float products of the row and the interval, which its
            // comparisons and its interpolation read: each end off by a float's rounding of it.
            desde -= 4 * kRedondeo * (std::fabs(desde) + 1);
            hasta += 4 * kRedondeo * (std::fabs(hasta) + 1);
            // The first row is at lift 0 exactly, and a lift of 0 or more is never below it.
            if (xBajo >= 0)
                desde = std::max(desde, 0.0L);
            t = filas.Entre(desde, hasta);
        }
        // The interpolation's own arithmetic and its result's rounding to a float.
        t.Bajo -= 8 * kRedondeo * t.Mayor;
        t.Alto += 8 * kRedondeo * t.Mayor;
        sumaBajo += t.Bajo;
        sumaAlto += t.Alto;
        sumaTamano += std::max(std::fabs(t.Bajo), std::fabs(t.Alto));
    }
    // A float sum over m terms is off by at most (m - 1) roundings of the sum of their sizes; the
    // division by m and the mean's rounding to a float add one each.
    const long double n = static_cast<long double>(m);
    const long double pasos = (n + 1) * kRedondeo;
    const long double suma = pasos < 0.5L ? pasos / (1 - pasos) * sumaTamano / n : kInfinito;
    return {sumaBajo / n - suma, sumaAlto / n + suma};
}
