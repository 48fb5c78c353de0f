#include "model/FicherosValvula.h"

#include <cstdint>

#include "model/FicheroMapa.h"
#include "platform/CFormat.h"

using namespace platform;

namespace {

using Estado = TLectorNumeros::Estado;

// The count at the head of the text, when it can size a table of that many rows of
// numerosPorFila numbers: each number takes at least one byte of the text.
bool LeerCuenta(TLectorNumeros& lector, std::int64_t numerosPorFila, std::int32_t& cuenta)
{
    return lector.Entero(cuenta) == Estado::Leido && cuenta >= 0 && lector.CabenEnTexto(cuenta * numerosPorFila);
}

} // namespace

std::string TextoCoefFlujo(const std::vector<stCoefFlujoValvula>& filas)
{
    std::string texto = CFormat("%d\n", int(filas.size()));
    for (const stCoefFlujoValvula& f : filas)
        texto += ValorExacto("%f", f.CoefFlujoSalida) + ", " + ValorExacto("%f", f.CoefFlujoEntrada) + ", " +
                 ValorExacto("%f", f.CoefTorbellino) + " \n";
    return texto;
}

std::string TextoLevantamientos(const std::vector<float>& levantamientos)
{
    std::string texto = CFormat("%d\n", int(levantamientos.size()));
    for (float l : levantamientos)
        texto += ValorExacto("%f", l) + "\n";
    return texto;
}

bool LeerTextoCoefFlujo(TLectorNumeros& lector, std::vector<stCoefFlujoValvula>& filas)
{
    std::int32_t cuenta = 0;
    if (!LeerCuenta(lector, 3, cuenta))
        return false;
    std::vector<stCoefFlujoValvula> leidas(std::size_t(cuenta), stCoefFlujoValvula{0, 0, 0});
    for (stCoefFlujoValvula& f : leidas) {
        stCoefFlujoValvula fila{0, 0, 0};
        if (!LeerRealFinito(lector, fila.CoefFlujoSalida) || lector.Literal(',') != Estado::Leido ||
            !LeerRealFinito(lector, fila.CoefFlujoEntrada) || lector.Literal(',') != Estado::Leido ||
            !LeerRealFinito(lector, fila.CoefTorbellino))
            break;
        f = fila;
    }
    filas = std::move(leidas);
    return true;
}

bool LeerTextoLevantamientos(TLectorNumeros& lector, std::vector<float>& levantamientos)
{
    std::int32_t cuenta = 0;
    if (!LeerCuenta(lector, 1, cuenta))
        return false;
    std::vector<float> leidos(std::size_t(cuenta), 0.0f);
    for (float& l : leidos)
        if (!LeerRealFinito(lector, l))
            break;
    levantamientos = std::move(leidos);
    return true;
}

bool LeerFicheroCoefFlujo(const std::string& fichero, std::vector<stCoefFlujoValvula>& filas)
{
    return LeerFicheroDatos(fichero, [&filas](TLectorNumeros& l) { return LeerTextoCoefFlujo(l, filas); });
}

bool LeerFicheroLevantamientos(const std::string& fichero, std::vector<float>& levantamientos)
{
    return LeerFicheroDatos(fichero,
                            [&levantamientos](TLectorNumeros& l) { return LeerTextoLevantamientos(l, levantamientos); });
}

bool EscribirFicheroCoefFlujo(const std::string& fichero, const std::vector<stCoefFlujoValvula>& filas)
{
    return EscribirFicheroDatos(fichero, TextoCoefFlujo(filas));
}

bool EscribirFicheroLevantamientos(const std::string& fichero, const std::vector<float>& levantamientos)
{
    return EscribirFicheroDatos(fichero, TextoLevantamientos(levantamientos));
}
