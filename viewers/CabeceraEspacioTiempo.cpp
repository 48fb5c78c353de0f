#include "viewers/CabeceraEspacioTiempo.h"

#include "platform/Messages.h"

std::int64_t stCabeceraEspacioTiempo::PrimeraColumnaTubo(std::int32_t tubo) const
{
    std::int64_t c = std::int64_t(Cilindros) + Depositos + 1;
    for (std::int32_t i = 0; i < tubo; ++i)
        c += Secciones[std::size_t(i)];
    return c + 1;
}

bool LeerCabeceraEspacioTiempo(TLectorTexto& lector, stCabeceraEspacioTiempo& c)
{
    using platform::LoadStr;
    // The header's numbers may share lines or not; its last one, the number of instants, ends its
    // line, since the rows follow one a line.
    lector.PorLineas = false;
    const std::size_t inicio = lector.Posicion();
    if (!lector.TomarEntero(c.Cilindros, 0) || !lector.TomarEntero(c.Depositos, 0) || !lector.TomarEntero(c.Tubos, 0))
        return false;
    // A file of no element holds no results, whatever follows.
    if (c.Cilindros == 0 && c.Depositos == 0 && c.Tubos == 0)
        return true;
    const std::int64_t numeros = std::int64_t(c.Cilindros) + c.Depositos + c.Tubos;
    // Each number takes at least two bytes (a digit and a separator); the pipes also have
    // their section counts.
    if (!lector.Caben(2 * (numeros + c.Tubos)))
        return lector.RechazarPalabra(std::to_string(c.Cilindros) + " " + std::to_string(c.Depositos) + " " +
                                          std::to_string(c.Tubos),
                                      inicio, LoadStr(TLectorTexto::kMensajeCuenta));
    c.Numeros.assign(std::size_t(numeros), 0);
    for (auto& n : c.Numeros)
        if (!lector.TomarEntero(n, 1))
            return false;
    c.Secciones.assign(std::size_t(c.Tubos), 0);
    c.Columnas = std::int64_t(c.Cilindros) + c.Depositos + 1;
    for (auto& s : c.Secciones) {
        const std::size_t seccion = lector.Posicion();
        if (!lector.TomarEntero(s, 0))
            return false;
        // The window lists every section: no more of them than the file has bytes.
        c.Columnas += s;
        if (c.Columnas - 1 > std::int64_t(lector.Tamano()))
            return lector.RechazarPalabra(std::to_string(s), seccion, LoadStr(TLectorTexto::kMensajeCuenta));
    }
    const std::size_t instantes = lector.Posicion();
    if (!lector.TomarEntero(c.Instantes, 0) || !lector.TomarFinDeLinea())
        return false;
    // Every row takes its values, each at least a byte and a separator, and a line end.
    if (c.Instantes > 0 && !lector.Caben(std::int64_t(c.Instantes) * 2 * c.Columnas - 1))
        return lector.RechazarPalabra(std::to_string(c.Instantes), instantes, LoadStr(TLectorTexto::kMensajeCuenta));
    return true;
}
