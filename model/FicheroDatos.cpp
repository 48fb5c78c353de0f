#include "model/FicheroDatos.h"

#include <charconv>

#include "model/FicheroMapa.h"
#include "model/LecturaMapa.h"
#include "model/MensajeFichero.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

constexpr int kMensajeTrasUltimo = 32605;    // " follows the last line the count at the head of the file announces."
constexpr int kMensajeNoReleido = 32606;     // "The file was not written: the program would not read it back."

// The range in the stored units the file holds, as the box words it.
stRangoValido EnGuardado(const stRangoFichero& r)
{
    stRangoValido g = r.Rango;
    g.Minimo /= r.Factor;
    g.Maximo /= r.Factor;
    if (g.Marca)
        g.Marca = *g.Marca / r.Factor;
    return g;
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
    return lector.RechazarPalabra(TextoValor(valor), inicio, MotivoFueraDeRango(EnGuardado(rango)));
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

bool TomarFinDeTexto(TLectorTexto& lector) { return lector.TomarFin(LoadStr(kMensajeTrasUltimo), false); }

bool TomarFinDeFichero(TLectorTexto& lector) { return lector.TomarFin(LoadStr(kMensajeTrasUltimo), true); }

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
