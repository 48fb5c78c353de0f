#include "model/FicheroDatos.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "model/FicheroMapa.h"
#include "model/MensajeFichero.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

constexpr int kMensajeFueraDeRango = 32600;  // " is out of range: the value must be "
constexpr int kMensajeAlMenos = 32601;       // "at least "
constexpr int kMensajeMayorQue = 32602;      // "greater than "
constexpr int kMensajeAlMas = 32603;         // "at most "
constexpr int kMensajeMenorQue = 32604;      // "less than "
constexpr int kMensajeTrasUltimo = 32605;    // " follows the last point the file's count announces."
constexpr int kMensajeNoReleido = 32606;     // "The file was not written: the program would not read it back."

// A limit of the range in stored units, as a message shows it.
std::string Limite(long double valor, long double factor)
{
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, static_cast<double>(valor / factor), std::chars_format::general, 7);
    return std::string(texto, r.ptr);
}

// "between 0 and 1", "at least 0", "greater than 0 and at most 90"...
std::string Regla(const stRangoFichero& r)
{
    const stRangoValido& g = r.Rango;
    const bool conMinimo = g.Minimo > -std::numeric_limits<long double>::infinity();
    const bool conMaximo = g.Maximo < std::numeric_limits<long double>::infinity();
    if (conMinimo && conMaximo && !g.MinimoAbierto && !g.MaximoAbierto)
        return LoadStr(TLectorTexto::kMensajeFueraDeRango) + Limite(g.Minimo, r.Factor) +
               LoadStr(TLectorTexto::kMensajeY) + Limite(g.Maximo, r.Factor);
    std::string regla = LoadStr(kMensajeFueraDeRango);
    if (conMinimo)
        regla += LoadStr(g.MinimoAbierto ? kMensajeMayorQue : kMensajeAlMenos) + Limite(g.Minimo, r.Factor);
    if (conMinimo && conMaximo)
        regla += LoadStr(TLectorTexto::kMensajeY);
    if (conMaximo)
        regla += LoadStr(g.MaximoAbierto ? kMensajeMenorQue : kMensajeAlMas) + Limite(g.Maximo, r.Factor);
    return regla;
}

// The float as its shortest text that reads back to it.
std::string TextoValor(float valor)
{
    char texto[32];
    const auto r = std::to_chars(texto, texto + sizeof texto, valor);
    return std::string(texto, r.ptr);
}

} // namespace

bool ComprobarRangoDato(TLectorTexto& lector, float valor, std::size_t inicio, const stRangoFichero& rango)
{
    if (!rango.Rango.Activo() || AdmiteGuardado(rango.Rango, rango.Factor, valor))
        return true;
    return lector.RechazarPalabra(TextoValor(valor), inicio, Regla(rango) + ".");
}

bool TomarDato(TLectorTexto& lector, float& valor, const stRangoFichero& rango)
{
    const std::size_t inicio = lector.Posicion();
    float v = 0;
    if (!lector.TomarReal(v) || !ComprobarRangoDato(lector, v, inicio, rango))
        return false;
    valor = v;
    return true;
}

bool TomarFinDeTexto(TLectorTexto& lector)
{
    if (lector.FinTrasBlancos())
        return true;
    const std::size_t inicio = lector.Posicion();
    std::string palabra;
    lector.Palabra(palabra);
    return lector.RechazarPalabra(palabra, inicio, LoadStr(kMensajeTrasUltimo));
}

void AvisarFicheroDatosNoValido(const std::string& fichero, const std::string& motivo)
{
    MessageBox(MensajeFichero(fichero, LoadStr(202) + (motivo.empty() ? "" : "\n" + motivo)), LoadStr(401),
               MB_ICONERROR | MB_TASKMODAL);
}

bool LeerFicheroDatosLineas(const std::string& fichero, const TLecturaDatos& leer)
{
    std::string texto;
    std::string motivo;
    if (!TLectorTexto::LeerFichero(fichero, texto)) {
        AvisarFicheroDatosNoValido(fichero, "");
        return false;
    }
    if (leer(texto, &motivo))
        return true;
    AvisarFicheroDatosNoValido(fichero, motivo);
    return false;
}

bool EscribirFicheroDatosLeible(const std::string& fichero, const std::string& texto, const TLecturaDatos& releer)
{
    std::string motivo;
    if (!releer(texto, &motivo)) {
        MessageBox(MensajeFichero(fichero, LoadStr(kMensajeNoReleido) + "\n" + motivo), LoadStr(401),
                   MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
    return EscribirFicheroDatos(fichero, texto);
}
