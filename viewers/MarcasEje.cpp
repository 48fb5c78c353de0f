#include "viewers/MarcasEje.h"

#include <algorithm>
#include <cmath>

#include "platform/Text.h"
#include "viewers/PixelGrafica.h"

namespace {

constexpr int kMaxMarcas = 1000;

// The axis's own ticks near its shown range: tick-from + k steps for k = 0, 1, ... while
// v ≤ tick-to + half a step. None when the step is not a positive finite number; at most
// kMaxMarcas. Only those about the shown range are made, so that a tick range of many steps
// far beyond it costs nothing.
std::vector<double> ValoresPropios(const stEjeGrafica& eje)
{
    std::vector<double> valores;
    const double desde = eje.Desde, hasta = eje.Hasta, paso = eje.Paso;
    if (!(paso > 0) || !std::isfinite(paso) || !std::isfinite(desde) || !std::isfinite(hasta))
        return valores;
    const double limite = hasta + 0.5 * paso;
    const double bajo = std::min(eje.Minimo, eje.Maximo), alto = std::max(eje.Minimo, eje.Maximo);
    const double primero = std::max(0.0, std::floor((bajo - desde) / paso) - 1);
    for (double k = primero; valores.size() < std::size_t(kMaxMarcas); ++k) {
        const double v = desde + k * paso;
        if (!(v <= limite) || v > alto + paso)
            break;
        valores.push_back(v);
    }
    return valores;
}

// The shown range cut into ten steps.
std::vector<double> ValoresVista(const stEjeGrafica& eje, double paso)
{
    std::vector<double> valores;
    for (int k = 0; k <= 10; ++k)
        valores.push_back(eje.Minimo + k * paso);
    return valores;
}

// The values whose pixels (+ 0.5, truncated) lie from desde to hasta, with their pixels.
std::vector<stMarca> EnVista(const stEjeGrafica& eje, const std::vector<double>& valores, float desde, float hasta,
                             bool vertical)
{
    std::vector<stMarca> marcas;
    for (double v : valores) {
        const long double p = vertical ? PosicionY(v, eje.Minimo, eje.Maximo, desde, hasta)
                                       : PosicionX(v, eje.Minimo, eje.Maximo, desde, hasta);
        int pixel;
        if (TruncarPixel(p, 0.5L, pixel) && pixel >= desde && pixel <= hasta)
            marcas.push_back({pixel, v, {}});
    }
    return marcas;
}

// The label of a value already scaled; empty when it is not finite.
std::string Texto(const std::string& formato, long double valor)
{
    return std::isfinite(valor) ? platform::FormatFloat(formato, valor) : std::string();
}

long double Escala(const stEjeGrafica& eje) { return std::pow(10.0L, static_cast<long double>(eje.Exponente)); }

// Whether two neighbouring values read back alike once written with the format.
bool Confundidas(const std::vector<long double>& valores, const std::string& formato)
{
    long double anterior = 0;
    bool hayAnterior = false;
    for (long double v : valores) {
        long double leido = 0;
        if (!std::isfinite(v) || !platform::TryStrToFloat(Texto(formato, v), leido)) {
            hayAnterior = false;
            continue;
        }
        if (hayAnterior && leido == anterior)
            return true;
        anterior = leido;
        hayAnterior = true;
    }
    return false;
}

// The labels of the ticks: the format applied to v × 10^n, n the axis's scale exponent. An
// automatic axis with the program's decimals takes the fewest decimals that put every label
// within a hundredth of a step of its tick; a range set by hand keeps its format's decimals
// unless two neighbouring labels would then read alike, and takes the fewest from there on that
// the same rule accepts.
void Etiquetar(stMarcasEje& r, const stEjeGrafica& eje)
{
    const long double escala = Escala(eje);
    std::vector<long double> valores;
    for (const stMarca& m : r.Marcas)
        valores.push_back(m.Valor * escala);
    r.Formato = eje.Formato;
    int desde = -1;
    if (eje.Automatico && eje.DecimalesAutomaticos)
        desde = 0;
    else if (!eje.Automatico && Confundidas(valores, eje.Formato))
        desde = Decimales(eje.Formato);
    if (desde >= 0) {
        const int decimales = DecimalesFieles(valores, std::fabs(r.Paso) * escala, desde);
        r.Fieles = decimales >= 0;
        r.Formato = FormatoDecimales(r.Fieles ? decimales : kMaxDecimalesEtiqueta);
    }
    for (stMarca& m : r.Marcas)
        m.Texto = Texto(r.Formato, m.Valor * escala);
}

stMarcasEje Marcar(const stEjeGrafica& eje, const std::vector<double>& valores, double paso, float desde,
                   float hasta, bool vertical, const MedidaEtiqueta& medida, int hueco)
{
    stMarcasEje r;
    r.Marcas = EnVista(eje, valores, desde, hasta, vertical);
    r.Paso = paso;
    Etiquetar(r, eje);
    AclararEtiquetas(r.Marcas, medida, hueco);
    return r;
}

} // namespace

int stMarcasEje::Etiquetadas() const
{
    return int(std::count_if(Marcas.begin(), Marcas.end(), [](const stMarca& m) { return !m.Texto.empty(); }));
}

bool stMarcasEje::Legible() const
{
    if (!Fieles || Etiquetadas() < 2)
        return false;
    const std::string* primera = nullptr;
    for (const stMarca& m : Marcas) {
        if (m.Texto.empty())
            continue;
        if (primera && m.Texto != *primera)
            return true;
        primera = &m.Texto;
    }
    return false;
}

std::string FormatoDecimales(int n) { return "0." + std::string(std::size_t(std::max(0, n)), '#'); }

int Decimales(const std::string& formato)
{
    const std::size_t punto = formato.find('.');
    return punto == std::string::npos ? 0 : int(formato.size() - punto - 1);
}

int DecimalesFieles(const std::vector<long double>& valores, long double paso, int desde)
{
    const long double tolerancia = std::fabs(paso) / 100;
    for (int d = std::max(0, desde); d <= kMaxDecimalesEtiqueta; ++d) {
        const std::string formato = FormatoDecimales(d);
        const bool fiel = std::all_of(valores.begin(), valores.end(), [&](long double v) {
            long double leido = 0;
            return !std::isfinite(v) ||
                   (platform::TryStrToFloat(platform::FormatFloat(formato, v), leido) &&
                    std::fabs(leido - v) < tolerancia);
        });
        if (fiel)
            return d;
    }
    return -1;
}

void AclararEtiquetas(std::vector<stMarca>& marcas, const MedidaEtiqueta& medida, int hueco)
{
    const std::size_t n = marcas.size();
    if (!medida || n < 2)
        return;
    // Each label measured once: its box along the axis, [desde, hasta).
    struct Caja {
        int desde = 0, hasta = 0;
        bool hay = false;
    };
    std::vector<Caja> cajas(n);
    for (std::size_t i = 0; i < n; ++i)
        if (!marcas[i].Texto.empty()) {
            const int largo = medida(marcas[i].Texto);
            cajas[i] = {marcas[i].Pixel - largo / 2, marcas[i].Pixel - largo / 2 + largo, true};
        }
    auto separadas = [&](std::size_t s) {
        const Caja* anterior = nullptr;
        for (std::size_t i = 0; i < n; i += s) {
            if (!cajas[i].hay)
                continue;
            if (anterior && std::max(cajas[i].desde - anterior->hasta, anterior->desde - cajas[i].hasta) < hueco)
                return false;
            anterior = &cajas[i];
        }
        return true;
    };
    std::size_t cada = n;
    for (std::size_t decena = 1; decena < n && cada == n; decena *= 10)
        for (std::size_t s : {decena, 2 * decena, 5 * decena})
            if (s < n && separadas(s)) {
                cada = s;
                break;
            }
    for (std::size_t i = 0; i < n; ++i)
        if (i % cada != 0)
            marcas[i].Texto.clear();
}

stMarcasEje MarcasEje(const stEjeGrafica& eje, float desde, float hasta, bool vertical, const MedidaEtiqueta& medida,
                      int hueco)
{
    if (!RangoDibujable(eje.Minimo, eje.Maximo))
        return {};
    stMarcasEje propias = Marcar(eje, ValoresPropios(eje), eje.Paso, desde, hasta, vertical, medida, hueco);
    if (propias.Etiquetadas() >= 2)
        return propias;
    const double paso = (static_cast<double>(eje.Maximo) - eje.Minimo) / 10;
    stMarcasEje vista = Marcar(eje, ValoresVista(eje, paso), paso, desde, hasta, vertical, medida, hueco);
    const auto cuenta = [](const stMarcasEje& m) { return std::pair(m.Etiquetadas(), m.Marcas.size()); };
    return cuenta(vista) > cuenta(propias) ? vista : propias;
}
