#include "runs/TablaInterpolacion.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "model/LecturaMapa.h"
#include "model/LectorTexto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {

constexpr int kSinColumnas = 33310;

// The word that begins at or after posicion.
std::string PalabraEn(const std::string& texto, std::size_t posicion)
{
    while (posicion < texto.size() && TLectorTexto::Blanco(texto[posicion]))
        ++posicion;
    std::size_t fin = posicion;
    while (fin < texto.size() && !TLectorTexto::Blanco(texto[fin]))
        ++fin;
    return texto.substr(posicion, fin - posicion);
}

// The table as read, with where its grid values lie in the text, so that a table the
// interpolation cannot use is refused naming the line of the value at fault.
struct stLectura {
    std::vector<std::vector<float>> Columnas;
    std::size_t InicioCuenta = 0;
    std::vector<std::size_t> InicioFila;  // where each row begins: its X grid value
    std::vector<std::size_t> InicioFila0; // where each value of the first row begins: the Y grid
};

bool LeerColumnas(TLectorTexto& l, stLectura& lectura)
{
    SaltarLineasVacias(l);
    lectura.InicioCuenta = l.Posicion();
    std::int32_t n = 0;
    if (!l.TomarCuenta(n))
        return false;
    if (n < 1)
        return l.RechazarPalabra(PalabraEn(l.Texto(), lectura.InicioCuenta), lectura.InicioCuenta,
                                 platform::LoadStr(kSinColumnas));
    if (!l.TomarFinDeLinea())
        return false;
    std::vector<std::vector<float>>& columnas = lectura.Columnas;
    columnas.assign(static_cast<std::size_t>(n), {});
    for (;;) {
        SaltarLineasVacias(l);
        if (l.Posicion() >= l.Tamano())
            return true;
        lectura.InicioFila.push_back(l.Posicion());
        for (std::vector<float>& c : columnas) {
            if (lectura.InicioFila.size() == 1)
                lectura.InicioFila0.push_back(l.Posicion());
            float valor = 0;
            if (!l.TomarReal(valor))
                return false;
            c.push_back(valor);
        }
        if (!l.TomarFinDeLinea())
            return false;
    }
}

// Refuses a table the interpolation cannot use, naming the line of the value at fault: the
// count for too few columns, the grid value that does not ascend, and otherwise the last row
// (the count when there is none), where the file ends too soon.
bool RechazarDefecto(TLectorTexto& l, const stLectura& lectura, const TTablaInterpolacion::stDefecto& d)
{
    const std::string porque = platform::LoadStr(d.Mensaje);
    switch (d.Mensaje) {
    case TTablaInterpolacion::kPocasColumnas:
        return l.RechazarPalabra(PalabraEn(l.Texto(), lectura.InicioCuenta), lectura.InicioCuenta, porque);
    case TTablaInterpolacion::kEjeXNoAsciende:
    case TTablaInterpolacion::kEjeYNoAsciende: {
        const std::size_t inicio =
            d.Mensaje == TTablaInterpolacion::kEjeXNoAsciende ? lectura.InicioFila.at(d.Fila) : lectura.InicioFila0.at(d.Columna);
        return l.RechazarPalabra(PalabraEn(l.Texto(), inicio), inicio, porque);
    }
    default:
        return l.Rechazar(porque, lectura.InicioFila.empty() ? lectura.InicioCuenta : lectura.InicioFila.back());
    }
}

} // namespace

bool TTablaInterpolacion::LeerTexto(const std::string& texto, std::string* motivo)
{
    TLectorTexto lector(texto);
    lector.PorLineas = true;
    stLectura lectura;
    if (LeerColumnas(lector, lectura)) {
        TTablaInterpolacion leida;
        leida.Columnas = std::move(lectura.Columnas);
        const std::optional<stDefecto> defecto = leida.Defecto();
        if (!defecto) {
            Columnas = std::move(leida.Columnas);
            return true;
        }
        RechazarDefecto(lector, lectura, *defecto);
    }
    if (motivo)
        *motivo = lector.Motivo();
    return false;
}

std::optional<TTablaInterpolacion::stDefecto> TTablaInterpolacion::Defecto() const
{
    if (Columnas.size() < 3)
        return stDefecto{kPocasColumnas, 0, 0};
    const std::size_t filas = Columnas[0].size();
    if (filas < 3)
        return stDefecto{kPocasFilas, 0, filas};
    for (std::size_t c = 1; c < Columnas.size(); ++c)
        if (Columnas[c].size() != filas)
            return stDefecto{kColumnasDesiguales, c, std::min(filas, Columnas[c].size())};
    for (std::size_t r = 2; r < filas; ++r)
        if (!(Columnas[0][r - 1] < Columnas[0][r]))
            return stDefecto{kEjeXNoAsciende, 0, r};
    for (std::size_t c = 2; c < Columnas.size(); ++c)
        if (!(Columnas[c - 1][0] < Columnas[c][0]))
            return stDefecto{kEjeYNoAsciende, c, 0};
    return std::nullopt;
}

float TTablaInterpolacion::Interpolar(float x, float y) const
{
    if (Defecto())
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
