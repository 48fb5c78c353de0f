#include "runs/TablaInterpolacion.h"

#include <cmath>

#include "model/FicheroMapa.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

bool TTablaInterpolacion::Leer(TLectorNumeros& lector)
{
    std::int32_t columnas = 0;
    if (lector.Entero(columnas) != TLectorNumeros::Estado::Leido || columnas < 1 || !lector.CabenEnTexto(columnas)) {
        Columnas.clear();
        return false;
    }
    Columnas.assign(static_cast<std::size_t>(columnas), {});
    for (;;) {
        for (std::size_t c = 0; c < Columnas.size(); ++c) {
            float valor = 0;
            const TLectorNumeros::Estado estado = lector.Real(valor);
            // The end of the text is welcome before a row, never inside one.
            if (estado == TLectorNumeros::Estado::Fin)
                return c == 0;
            if (estado == TLectorNumeros::Estado::Error || !std::isfinite(valor))
                return false;
            Columnas[c].push_back(valor);
        }
    }
}

bool TTablaInterpolacion::Valida() const
{
    // At least two grid values along each axis, every column as long as the first, and both
    // grids strictly ascending: otherwise the interpolation has no interval or divides by zero.
    if (Columnas.size() < 3 || Columnas[0].size() < 3)
        return false;
    const std::size_t filas = Columnas[0].size();
    for (const std::vector<float>& c : Columnas)
        if (c.size() != filas)
            return false;
    for (std::size_t r = 2; r < filas; ++r)
        if (!(Columnas[0][r - 1] < Columnas[0][r]))
            return false;
    for (std::size_t c = 2; c < Columnas.size(); ++c)
        if (!(Columnas[c - 1][0] < Columnas[c][0]))
            return false;
    return true;
}

float TTablaInterpolacion::Interpolar(float x, float y) const
{
    if (!Valida())
        throw platform::Exception(platform::LoadStr(16030));
    const std::vector<float>& ejeX = Columnas[0];
    const std::size_t filas = ejeX.size(), columnas = Columnas.size();
    if (!(x >= ejeX[1] && x <= ejeX[filas - 1] && y >= Columnas[1][0] && y <= Columnas[columnas - 1][0]))
        throw platform::Exception(platform::LoadStr(16029));
    // The last interval that holds the point wins, so a point on an inner grid value takes the
    // interval that starts there.
    std::size_t r0 = 1, c0 = 1;
    for (std::size_t i = 1; i + 1 < filas; ++i)
        if (ejeX[i] <= x && x <= ejeX[i + 1])
            r0 = i;
    for (std::size_t j = 1; j + 1 < columnas; ++j)
        if (Columnas[j][0] <= y && y <= Columnas[j + 1][0])
            c0 = j;
    const std::size_t r1 = r0 + 1, c1 = c0 + 1;
    auto enColumna = [&](std::size_t c) {
        const long double pendiente = (static_cast<long double>(Columnas[c][r1]) - Columnas[c][r0]) /
                                      (static_cast<long double>(ejeX[r1]) - ejeX[r0]);
        return static_cast<float>(Columnas[c][r0] + (x - static_cast<long double>(ejeX[r0])) * pendiente);
    };
    const float z0 = enColumna(c0), z1 = enColumna(c1);
    const long double pendiente = (static_cast<long double>(z1) - z0) /
                                  (static_cast<long double>(Columnas[c1][0]) - Columnas[c0][0]);
    return static_cast<float>(z0 + (y - static_cast<long double>(Columnas[c0][0])) * pendiente);
}
