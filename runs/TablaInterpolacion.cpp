#include "runs/TablaInterpolacion.h"

#include <cmath>
#include <cstdint>

#include "model/LecturaMapa.h"
#include "model/LectorTexto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {

constexpr int kSinColumnas = 33310;

bool LeerColumnas(TLectorTexto& l, std::vector<std::vector<float>>& columnas)
{
    SaltarLineasVacias(l);
    const std::size_t inicio = l.Posicion();
    std::int32_t n = 0;
    if (!l.TomarCuenta(n))
        return false;
    if (n < 1)
        return l.RechazarPalabra(std::to_string(n), inicio, platform::LoadStr(kSinColumnas));
    if (!l.TomarFinDeLinea())
        return false;
    columnas.assign(static_cast<std::size_t>(n), {});
    for (;;) {
        SaltarLineasVacias(l);
        if (l.Posicion() >= l.Tamano())
            return true;
        for (std::vector<float>& c : columnas) {
            float valor = 0;
            if (!l.TomarReal(valor))
                return false;
            c.push_back(valor);
        }
        if (!l.TomarFinDeLinea())
            return false;
    }
}

} // namespace

bool TTablaInterpolacion::LeerTexto(const std::string& texto, std::string* motivo)
{
    TLectorTexto lector(texto);
    lector.PorLineas = true;
    std::vector<std::vector<float>> columnas;
    if (LeerColumnas(lector, columnas)) {
        Columnas = std::move(columnas);
        return true;
    }
    if (motivo)
        *motivo = lector.Motivo();
    return false;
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
