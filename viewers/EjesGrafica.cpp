#include "viewers/EjesGrafica.h"

#include "platform/CFormat.h"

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
    } else {
        const long double v = desde;
        desde = static_cast<float>(v * 0.95L);
        hasta = static_cast<float>(v * 1.05L);
    }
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

bool LeerBloqueEjes(TLectorTexto& lector, EjesGrafica& ejes)
{
    using E = TLectorTexto::Estado;
    auto real = [&](float& v) { return lector.Real(v) == E::Leido; };
    for (auto& eje : ejes)
        if (!real(eje.Minimo) || !real(eje.Maximo))
            return false;
    for (auto& eje : ejes)
        if (!real(eje.Desde) || !real(eje.Hasta))
            return false;
    for (auto& eje : ejes)
        if (!real(eje.Paso))
            return false;
    for (std::size_t i = 0; i < ejes.size(); ++i) {
        if (lector.Palabra(ejes[i].Formato) != E::Leido)
            return false;
        ejes[i].DecimalesAutomaticos = ejes[i].Formato == kFormatoInicial[i];
    }
    for (auto& eje : ejes)
        if (lector.Entero(eje.Exponente) != E::Leido)
            return false;
    for (auto& eje : ejes) {
        std::int32_t flag = 0;
        if (lector.Entero(flag) != E::Leido || (flag != 0 && flag != 1))
            return false;
        eje.Automatico = flag == 1;
    }
    return true;
}
