#include "viewers/CabeceraEspacioTiempo.h"

std::int64_t stCabeceraEspacioTiempo::PrimeraColumnaTubo(std::int32_t tubo) const
{
    std::int64_t c = std::int64_t(Cilindros) + Depositos + 1;
    for (std::int32_t i = 0; i < tubo; ++i)
        c += Secciones[std::size_t(i)];
    return c + 1;
}

bool LeerCabeceraEspacioTiempo(TLectorTexto& lector, stCabeceraEspacioTiempo& c)
{
    using E = TLectorTexto::Estado;
    if (lector.Entero(c.Cilindros) != E::Leido || lector.Entero(c.Depositos) != E::Leido ||
        lector.Entero(c.Tubos) != E::Leido)
        return false;
    if (c.Cilindros < 0 || c.Depositos < 0 || c.Tubos < 0)
        return false;
    const std::int64_t numeros = std::int64_t(c.Cilindros) + c.Depositos + c.Tubos;
    // Each number takes at least two bytes (a digit and a separator); the pipes also have
    // their section counts.
    if (!lector.Caben(2 * (numeros + c.Tubos)))
        return false;
    c.Numeros.assign(std::size_t(numeros), 0);
    for (auto& n : c.Numeros)
        if (lector.Entero(n) != E::Leido)
            return false;
    c.Secciones.assign(std::size_t(c.Tubos), 0);
    c.Columnas = std::int64_t(c.Cilindros) + c.Depositos + 1;
    for (auto& s : c.Secciones) {
        if (lector.Entero(s) != E::Leido || s < 0)
            return false;
        c.Columnas += s;
    }
    return lector.Entero(c.Instantes) == E::Leido && c.Instantes >= 0;
}
