#include "viewers/EjesGrafica.h"

#include <cmath>
#include <limits>
#include <utility>

#include "platform/CFormat.h"
#include "platform/Messages.h"

void TExtremos::AnadirLista(const std::vector<float>& v)
{
    if (v.empty()) {
        Anadir(0);
        return;
    }
    for (float x : v)
        Anadir(x);
}

void EnsancharRangoNulo(float& desde, float& hasta)
{
    if (desde != hasta)
        return;
    if (desde == 0) {
        desde = 0;
        hasta = 10;
        return;
    }
    const long double v = desde, mayor = std::numeric_limits<float>::max();
    long double bajo = v * 0.95L, alto = v * 1.05L;
    // A value near the float's end would be widened past it, to an infinity: the range moves
    // inward by what lies beyond, keeping its width, and so ends at the largest float.
    const long double fuera = std::fabs(alto) - mayor;
    if (fuera > 0) {
        const long double hacia = v > 0 ? -fuera : fuera;
        bajo += hacia;
        alto += hacia;
    }
    desde = static_cast<float>(bajo);
    hasta = static_cast<float>(alto);
    // A value so small that a twentieth of it is below a float's step keeps its ends apart by
    // its neighbours.
    if (desde == hasta) {
        desde = std::nextafter(static_cast<float>(v), v > 0 ? 0.0f : HUGE_VALF);
        hasta = std::nextafter(static_cast<float>(v), v > 0 ? HUGE_VALF : -HUGE_VALF);
    }
    // A negative value widens to a range whose 0.95 end lies above its 1.05 end: the axis stays
    // upright, its smaller end first.
    if (desde > hasta)
        std::swap(desde, hasta);
}

void AsignarRangoAutomatico(stEjeGrafica& eje, const TExtremos& extremos, bool sinCurvas)
{
    float desde = extremos.Desde, hasta = extremos.Hasta;
    if (sinCurvas) {
        desde = 0;
        hasta = 1;
    }
    EnsancharRangoNulo(desde, hasta);
    eje.Desde = desde;
    eje.Hasta = hasta;
    eje.Paso = static_cast<float>((static_cast<long double>(hasta) - desde) * 0.1L);
}

std::string TextoBloqueEjes(const EjesGrafica& ejes)
{
    std::string s;
    auto linea = [&s](auto valor) {
        for (int i = 0; i < 3; ++i) {
            s += valor(i);
            s += i < 2 ? " " : "\n";
        }
    };
    using platform::ShortestFloat;
    auto par = [&ejes](float stEjeGrafica::*desde, float stEjeGrafica::*hasta) {
        std::string t;
        for (std::size_t i = 0; i < 3; ++i)
            t += ShortestFloat(ejes[i].*desde) + " " + ShortestFloat(ejes[i].*hasta) + (i < 2 ? " " : "\n");
        return t;
    };
    s += par(&stEjeGrafica::Minimo, &stEjeGrafica::Maximo);
    s += par(&stEjeGrafica::Desde, &stEjeGrafica::Hasta);
    linea([&](int i) { return ShortestFloat(ejes[std::size_t(i)].Paso); });
    linea([&](int i) { return ejes[std::size_t(i)].Formato; });
    linea([&](int i) { return std::to_string(ejes[std::size_t(i)].Exponente); });
    linea([&](int i) { return std::string(ejes[std::size_t(i)].Automatico ? "1" : "0"); });
    return s;
}

int RangoManualRechazado(float desde, float hasta, float paso)
{
    if (!(desde < hasta) || !(paso > 0))
        return 11207;
    if ((static_cast<long double>(hasta) - desde) / paso > kMaxIntervalosEje)
        return 11209;
    return 0;
}

bool EjeAdmisible(const stEjeGrafica& eje)
{
    const std::string& f = eje.Formato;
    const bool formato = f.size() >= 2 && f.size() <= 2 + std::size_t(kMaxDecimalesEtiqueta) &&
                         f.compare(0, 2, "0.") == 0 && f.find_first_not_of('#', 2) == std::string::npos;
    const bool exponente = eje.Exponente >= -kMaxExponenteEje && eje.Exponente <= kMaxExponenteEje;
    return formato && exponente && (eje.Automatico || RangoManualRechazado(eje.Desde, eje.Hasta, eje.Paso) == 0);
}

bool LeerBloqueEjes(TLectorTexto& lector, EjesGrafica& destino, bool alFinal)
{
    // Read into a copy: a block damaged anywhere changes nothing. Each of its six lines holds one
    // field (or two) of each axis and nothing more.
    lector.PorLineas = true;
    EjesGrafica ejes = destino;
    const std::size_t inicio = lector.Posicion();
    const auto linea = [&](auto leer) {
        for (std::size_t i = 0; i < ejes.size(); ++i)
            if (!leer(ejes[i], i))
                return false;
        return lector.TomarFinDeLinea();
    };
    const auto real = [&](float& v) { return lector.TomarReal(v); };
    const bool leido =
        linea([&](stEjeGrafica& e, std::size_t) { return real(e.Minimo) && real(e.Maximo); }) &&
        linea([&](stEjeGrafica& e, std::size_t) { return real(e.Desde) && real(e.Hasta); }) &&
        linea([&](stEjeGrafica& e, std::size_t) { return real(e.Paso); }) &&
        linea([&](stEjeGrafica& e, std::size_t i) {
            if (!lector.TomarPalabra(e.Formato))
                return false;
            e.DecimalesAutomaticos = e.Formato == kFormatoInicial[i];
            return true;
        }) &&
        linea([&](stEjeGrafica& e, std::size_t) { return lector.TomarEntero(e.Exponente); }) &&
        linea([&](stEjeGrafica& e, std::size_t) {
            std::int32_t flag = 0;
            if (!lector.TomarEntero(flag, 0, 1))
                return false;
            e.Automatico = flag == 1;
            return true;
        });
    if (!leido)
        return false;
    for (const auto& eje : ejes)
        if (!EjeAdmisible(eje))
            return lector.Rechazar(platform::LoadStr(kMensajeEjeRechazado), inicio);  // at the block's first line
    if (alFinal && !lector.FinTrasBlancos())
        return lector.Rechazar(platform::LoadStr(kMensajeTrasUltimo));
    if (alFinal && !lector.TomarSaltoFinal())
        return false;
    destino = ejes;
    return true;
}
