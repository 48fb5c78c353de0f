/*
 * Checks the values, blank lines and end of a map's text as a reader works through it, and guards
 * the map's file on both sides. A value is parsed first and then held against its range, whose
 * limits are also put into words for the refusal. Reading and writing files end in a text and a
 * reason, and the reason goes into the message box when the map is refused.
 */
#include "model/LecturaMapa.h"

#include <limits>

#include "model/FicheroMapa.h"
#include "model/MensajeFichero.h"
#include "platform/CFormat.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

constexpr int kNoSeLee = 32900, kFueraDeRango = 32901, kAlMenos = 32902, kMayorQue = 32903, kComoMucho = 32904,
              kMenorQue = 32905, kY = 32906, kO = 32907, kTrasElFin = 32908, kNoSeLeeria = 32912;

// With the seven significant digits of a float, so that a limit kept as a float (absolute zero)
// reads as typed.
std::string Numero(long double v) { return CFormat("%.7g", static_cast<double>(v)); }

} // namespace

std::string TextoRango(const stRangoValido& rango)
{
    std::string texto;
    // An infinite limit is left out, so kY joins the two halves only when the range has both.
    if (rango.Minimo > -std::numeric_limits<long double>::infinity())
        texto = LoadStr(rango.MinimoAbierto ? kMayorQue : kAlMenos) + Numero(rango.Minimo);
    if (rango.Maximo < std::numeric_limits<long double>::infinity())
        texto += (texto.empty() ? "" : LoadStr(kY)) + LoadStr(rango.MaximoAbierto ? kMenorQue : kComoMucho) +
                 Numero(rango.Maximo);
    if (rango.Marca)
        texto += LoadStr(kO) + Numero(*rango.Marca);
    return texto;
}

std::string MotivoFueraDeRango(const stRangoValido& rango) { return LoadStr(kFueraDeRango) + TextoRango(rango) + "."; }

bool TomarValorMapa(TLectorTexto& lector, float& valor, const stRangoValido& rango)
{
    // Parsed into a local, so a refused word leaves valor as it was.
    float leido = 0;
    if (!lector.TomarReal(leido))
        return false;
    if (!AdmiteGuardado(rango, 1.0L, leido)) {
        // The word just read, quoted as the file holds it.
        const std::string& texto = lector.Texto();
        const std::size_t fin = lector.Posicion();
        // The reader stands just past the number, so the word's start is found by walking back to
        // a blank, a control character or the start of the text. The cast keeps bytes above 127
        // inside the word where char is signed.
        std::size_t inicio = fin;
        while (inicio > 0 && static_cast<unsigned char>(texto[inicio - 1]) > ' ')
            --inicio;
        return lector.RechazarPalabra(texto.substr(inicio, fin - inicio), inicio, MotivoFueraDeRango(rango));
    }
    valor = leido;
    return true;
}

void SaltarLineasVacias(TLectorTexto& lector)
{
    // The size test ends the loop at the end of the text, whatever FinDeLineaDelante answers
    // there.
    while (lector.Posicion() < lector.Tamano() && lector.FinDeLineaDelante())
        lector.TomarFinDeLinea();
}

bool TomarFinDeMapa(TLectorTexto& lector) { return lector.TomarFin(LoadStr(kTrasElFin), true); }

bool TextoFicheroMapa(const std::string& fichero, std::string& texto, std::string& motivo)
{
    if (TLectorTexto::LeerFichero(fichero, texto))
        return true;
    motivo = LoadStr(kNoSeLee);
    return false;
}

void AvisarMapaRechazado(const std::string& fichero, int mensaje, const std::string& motivo)
{
    MessageBox(MensajeFichero(fichero, LoadStr(mensaje) + "\n" + motivo), std::string(), MB_ICONERROR | MB_TASKMODAL);
}

bool EscribirMapaLegible(const std::string& fichero, const std::string& texto, bool leido, const std::string& motivo,
                         int mensajeError)
{
    if (!leido) {
        // Returns before the file is touched, so its previous content stays.
        AvisarMapaRechazado(fichero, mensajeError, LoadStr(kNoSeLeeria) + motivo);
        return false;
    }
    return EscribirFicheroMapa(fichero, texto, mensajeError);
}
