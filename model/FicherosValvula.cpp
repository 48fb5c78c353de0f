#include "model/FicherosValvula.h"

#include <cmath>
#include <cstdint>

#include "model/FicheroMapa.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

using Estado = TLectorNumeros::Estado;

constexpr int kFicheroNoValido = 202;
constexpr int kCaptionError = 401;

void AvisarFicheroNoValido()
{
    MessageBox(LoadStr(kFicheroNoValido), LoadStr(kCaptionError), MB_ICONERROR | MB_TASKMODAL);
}

// The count at the head of the text, when it can size a table of that many rows of
// numerosPorFila numbers: each number takes at least one byte of the text.
bool LeerCuenta(TLectorNumeros& lector, std::int64_t numerosPorFila, std::int32_t& cuenta)
{
    return lector.Entero(cuenta) == Estado::Leido && cuenta >= 0 && lector.CabenEnTexto(cuenta * numerosPorFila);
}

bool LeerValor(TLectorNumeros& lector, float& valor)
{
    float leido = 0;
    if (lector.Real(leido) != Estado::Leido || !std::isfinite(leido))
        return false;
    valor = leido;
    return true;
}

template <class Tabla, class Lectura>
bool LeerFichero(const std::string& fichero, Tabla& tabla, Lectura leer)
{
    try {
        TLectorNumeros lector(fichero);
        if (leer(lector, tabla))
            return true;
    } catch (const Exception&) {
    }
    AvisarFicheroNoValido();
    return false;
}

bool EscribirTexto(const std::string& fichero, const std::string& texto)
{
    try {
        SaveFile(fichero, texto.data(), texto.size());
        return true;
    } catch (const Exception&) {
        AvisarFicheroNoValido();
        return false;
    }
}

} // namespace

std::string TextoCoefFlujo(const std::vector<stCoefFlujoValvula>& filas)
{
    std::string texto = CFormat("%d\n", int(filas.size()));
    for (const stCoefFlujoValvula& f : filas)
        texto += CFormat("%f, %f, %f \n", double(f.CoefFlujoSalida), double(f.CoefFlujoEntrada),
                         double(f.CoefTorbellino));
    return texto;
}

std::string TextoLevantamientos(const std::vector<float>& levantamientos)
{
    std::string texto = CFormat("%d\n", int(levantamientos.size()));
    for (float l : levantamientos)
        texto += CFormat("%f\n", double(l));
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
        if (!LeerValor(lector, fila.CoefFlujoSalida) || lector.Literal(',') != Estado::Leido ||
            !LeerValor(lector, fila.CoefFlujoEntrada) || lector.Literal(',') != Estado::Leido ||
            !LeerValor(lector, fila.CoefTorbellino))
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
        if (!LeerValor(lector, l))
            break;
    levantamientos = std::move(leidos);
    return true;
}

bool LeerFicheroCoefFlujo(const std::string& fichero, std::vector<stCoefFlujoValvula>& filas)
{
    return LeerFichero(fichero, filas, LeerTextoCoefFlujo);
}

bool LeerFicheroLevantamientos(const std::string& fichero, std::vector<float>& levantamientos)
{
    return LeerFichero(fichero, levantamientos, LeerTextoLevantamientos);
}

bool EscribirFicheroCoefFlujo(const std::string& fichero, const std::vector<stCoefFlujoValvula>& filas)
{
    return EscribirTexto(fichero, TextoCoefFlujo(filas));
}

bool EscribirFicheroLevantamientos(const std::string& fichero, const std::vector<float>& levantamientos)
{
    return EscribirTexto(fichero, TextoLevantamientos(levantamientos));
}
