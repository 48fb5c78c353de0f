#include "viewers/DatosCurva.h"

#include <vector>

#include "model/Curva.h"
#include "viewers/CabeceraEspacioTiempo.h"

namespace {

using E = TLectorTexto::Estado;
using R = ResultadoDatosCurva;

// Reads a row of n values; the values at the 1-based positions cx and cy (0: the value 0).
// Result values may be infinite or not a number: the drawing leaves them out.
E LeerFila(TLectorTexto& lector, std::int64_t n, std::int64_t cx, std::int64_t cy, float& x, float& y)
{
    x = y = 0;
    for (std::int64_t k = 1; k <= n; ++k) {
        float v = 0;
        const E e = lector.Real(v, true);
        if (e != E::Leido)
            return e;
        if (k == cx)
            x = v;
        if (k == cy)
            y = v;
    }
    return E::Leido;
}

R LeerTabla(TLectorTexto& lector, TCurva& curva)
{
    std::int64_t columnas = 0;
    std::string palabra;
    for (;;) {
        if (lector.Palabra(palabra) != E::Leido)
            return R::SinColumna;  // no "*": no point
        if (palabra == "*")
            break;
        ++columnas;
    }
    if (curva.ColumnaX < 0 || curva.ColumnaY < 0 || columnas < curva.ColumnaX || columnas < curva.ColumnaY)
        return R::SinColumna;
    while (!lector.FinTrasBlancos()) {
        float x, y;
        if (LeerFila(lector, columnas, curva.ColumnaX, curva.ColumnaY, x, y) != E::Leido)
            return R::Danado;
        curva.AnadirPunto(x, y);
    }
    return R::Leidos;
}

R LeerEspacioTiempo(TLectorTexto& lector, TCurva& curva)
{
    stCabeceraEspacioTiempo cabecera;
    if (!LeerCabeceraEspacioTiempo(lector, cabecera))
        return R::Danado;
    if (curva.ColumnaX < 0 || curva.ColumnaY < 0 || cabecera.Columnas < curva.ColumnaX ||
        cabecera.Columnas < curva.ColumnaY)
        return R::SinColumna;
    for (std::int32_t i = 0; i < cabecera.Instantes; ++i) {
        float x, y;
        if (LeerFila(lector, cabecera.Columnas, curva.ColumnaX, curva.ColumnaY, x, y) != E::Leido)
            return R::Danado;
        curva.AnadirPunto(x, y);
    }
    return R::Leidos;
}

R LeerPerfil(TLectorTexto& lector, TCurva& curva)
{
    stCabeceraEspacioTiempo cabecera;
    if (!LeerCabeceraEspacioTiempo(lector, cabecera))
        return R::Danado;
    const std::int32_t instante = curva.ColumnaX, tubo = curva.ColumnaY;
    if (instante < 0 || tubo < 0 || tubo >= cabecera.Tubos || std::int64_t(cabecera.Instantes) - 1 < instante)
        return R::SinColumna;
    const std::int64_t p1 = cabecera.PrimeraColumnaTubo(tubo), p2 = cabecera.UltimaColumnaTubo(tubo);
    for (std::int32_t fila = 0; fila < instante; ++fila) {
        float x, y;
        if (LeerFila(lector, cabecera.Columnas, 0, 0, x, y) != E::Leido)
            return R::Danado;
    }
    // The points are kept apart until the row is complete, so a damaged row adds none.
    std::vector<float> valores;
    for (std::int64_t k = 1; k <= cabecera.Columnas; ++k) {
        float v = 0;
        if (lector.Real(v, true) != E::Leido)
            return R::Danado;
        if (k >= p1 && k <= p2)
            valores.push_back(v);
    }
    for (std::size_t k = 0; k < valores.size(); ++k)
        curva.AnadirPunto(static_cast<float>(k), valores[k]);
    return R::Leidos;
}

} // namespace

ResultadoDatosCurva LeerPuntosCurva(const std::string& texto, TCurva& curva)
{
    TLectorTexto lector(texto);
    switch (curva.TipoFichero) {
    case 1: return LeerTabla(lector, curva);
    case 2: return LeerEspacioTiempo(lector, curva);
    case 4: return LeerPerfil(lector, curva);
    default: return R::TipoDesconocido;
    }
}
