#include "viewers/MarcasEje.h"

#include <cmath>

#include "platform/Text.h"
#include "viewers/PixelGrafica.h"

namespace {

constexpr int kMaxMarcas = 1000;
constexpr int kMaxDecimales = 10;

// The tick values from desde while v ≤ hasta + half a step. None when the step is not a positive
// finite number; at most kMaxMarcas, and none more once adding the step no longer moves v.
std::vector<float> Valores(float desde, float hasta, float paso)
{
    std::vector<float> valores;
    if (!(paso > 0) || !std::isfinite(paso) || !std::isfinite(desde) || !std::isfinite(hasta))
        return valores;
    const long double limite = static_cast<long double>(hasta) + 0.5L * paso;
    float v = desde;
    for (int n = 0; n < kMaxMarcas && v <= limite; ++n) {
        valores.push_back(v);
        const float siguiente = v + paso;
        if (!(siguiente > v))
            break;
        v = siguiente;
    }
    return valores;
}

// The values whose pixels (+ 0.5, truncated) lie from desde to hasta, with their pixels.
std::vector<stMarca> EnVista(const stEjeGrafica& eje, const std::vector<float>& valores, float desde, float hasta,
                             bool vertical)
{
    std::vector<stMarca> marcas;
    for (float v : valores) {
        const long double p = vertical ? PosicionY(v, eje.Minimo, eje.Maximo, desde, hasta)
                                       : PosicionX(v, eje.Minimo, eje.Maximo, desde, hasta);
        int pixel;
        if (TruncarPixel(p, 0.5L, pixel) && pixel >= desde && pixel <= hasta)
            marcas.push_back({pixel, v, {}});
    }
    return marcas;
}

// The label: the format applied to v × 10^n; empty when that is not finite.
std::string Texto(const std::string& formato, std::int32_t exponente, float v)
{
    const long double valor = static_cast<long double>(v) * std::pow(10.0L, static_cast<long double>(exponente));
    return std::isfinite(valor) ? platform::FormatFloat(formato, valor) : std::string();
}

std::string FormatoDecimales(int n) { return "0." + std::string(std::size_t(n), '#'); }

// The digits a format shows after its point.
int Decimales(const std::string& formato)
{
    const std::size_t punto = formato.find('.');
    return punto == std::string::npos ? 0 : int(formato.size() - punto - 1);
}

bool VecinasDistintas(const std::string& formato, std::int32_t exponente, const std::vector<float>& valores)
{
    for (std::size_t i = 1; i < valores.size(); ++i)
        if (Texto(formato, exponente, valores[i - 1]) == Texto(formato, exponente, valores[i]))
            return false;
    return true;
}

} // namespace

std::string FormatoMarcas(const stEjeGrafica& eje, const std::vector<float>& valores)
{
    if (!eje.Automatico || !eje.DecimalesAutomaticos || VecinasDistintas(eje.Formato, eje.Exponente, valores))
        return eje.Formato;
    const int desde = Decimales(eje.Formato);
    if (desde >= kMaxDecimales)
        return eje.Formato;
    for (int n = desde + 1; n < kMaxDecimales; ++n)
        if (VecinasDistintas(FormatoDecimales(n), eje.Exponente, valores))
            return FormatoDecimales(n);
    return FormatoDecimales(kMaxDecimales);
}

std::vector<stMarca> MarcasEje(const stEjeGrafica& eje, float desde, float hasta, bool vertical)
{
    if (!RangoDibujable(eje.Minimo, eje.Maximo))
        return {};
    std::vector<stMarca> marcas = EnVista(eje, Valores(eje.Desde, eje.Hasta, eje.Paso), desde, hasta, vertical);
    const bool zoom = eje.Minimo != eje.Desde || eje.Maximo != eje.Hasta;
    if (zoom && marcas.size() < 2) {
        const float paso = static_cast<float>((static_cast<long double>(eje.Maximo) - eje.Minimo) * 0.1L);
        marcas = EnVista(eje, Valores(eje.Minimo, eje.Maximo, paso), desde, hasta, vertical);
    }
    std::vector<float> valores;
    for (const stMarca& m : marcas)
        valores.push_back(m.Valor);
    const std::string formato = FormatoMarcas(eje, valores);
    for (stMarca& m : marcas)
        m.Texto = Texto(formato, eje.Exponente, m.Valor);
    return marcas;
}
