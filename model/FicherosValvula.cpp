#include "model/FicherosValvula.h"

#include <cstdint>

#include "model/FicheroDatos.h"
#include "model/FicheroMapa.h"
#include "model/MensajeFichero.h"
#include "platform/CFormat.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// " is not a row of three numbers a comma apart."
constexpr int kMensajeFilaFlujo = 32607;

const stRangoFichero kRangoCd{magnitud::kCoefDescarga, 1.0L};
const stRangoFichero kRangoLevantamiento{magnitud::kLevantamiento, 1.0L};
const stRangoFichero kRangoLibre{};

// The count on a line of its own, the rows read by leerFila (each ending its line, or leaving the
// line's end to be taken), and nothing after them.
template <class R, class Fila>
bool LeerLineas(const std::string& texto, std::vector<R>& filas, std::string* motivo, Fila leerFila)
{
    TLectorTexto lector(texto);
    lector.PorLineas = true;
    std::int32_t cuenta = 0;
    bool bien = lector.TomarCuenta(cuenta) && lector.TomarFinDeLinea();
    std::vector<R> leidas;
    for (std::int32_t i = 0; bien && i < cuenta; ++i) {
        R fila{};
        bien = leerFila(lector, fila) && lector.TomarInicioDeLinea();
        leidas.push_back(fila);
    }
    if (bien && TomarFinDeFichero(lector)) {
        filas = std::move(leidas);
        return true;
    }
    if (motivo)
        *motivo = lector.Motivo();
    return false;
}

// A flow row: the rest of the line, three numbers a comma apart (white space around the commas,
// and before and after the row, allowed, as around every number of these files; any other control
// character is part of the number it touches, which it spoils), the coefficients within their
// ranges.
bool TomarFilaFlujo(TLectorTexto& l, stCoefFlujoValvula& f)
{
    const std::size_t inicio = l.Posicion();
    std::string palabra;
    if (l.FinDeLineaDelante())
        return l.TomarPalabra(palabra);  // refused: the line ends where the row was expected
    std::string linea;
    if (!l.TomarLinea(linea))
        return false;
    std::vector<std::string> partes;
    for (std::size_t desde = 0;;) {
        const std::size_t coma = linea.find(',', desde);
        partes.push_back(
            TLectorTexto::RecortarBlancos(linea.substr(desde, coma == std::string::npos ? coma : coma - desde)));
        if (coma == std::string::npos)
            break;
        desde = coma + 1;
    }
    if (partes.size() != 3)
        return l.RechazarPalabra(TLectorTexto::Recortar(linea), inicio, LoadStr(kMensajeFilaFlujo));
    float* campos[] = {&f.CoefFlujoSalida, &f.CoefFlujoEntrada, &f.CoefTorbellino};
    const stRangoFichero* rangos[] = {&kRangoCd, &kRangoCd, &kRangoLibre};
    for (std::size_t i = 0; i < 3; ++i) {
        float v = 0;
        if (!TryFileStrToFloat(partes[i], v))
            return l.RechazarPalabra(partes[i], inicio, LoadStr(TLectorTexto::kMensajeNoReal));
        if (!ComprobarRangoDato(l, v, inicio, *rangos[i]))
            return false;
        *campos[i] = v;
    }
    return true;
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

bool LeerTextoCoefFlujo(const std::string& texto, std::vector<stCoefFlujoValvula>& filas, std::string* motivo)
{
    return LeerLineas(texto, filas, motivo, [](TLectorTexto& l, stCoefFlujoValvula& f) {
        return TomarFilaFlujo(l, f);
    });
}

bool LeerTextoLevantamientos(const std::string& texto, std::vector<float>& levantamientos, std::string* motivo)
{
    return LeerLineas(texto, levantamientos, motivo,
                      [](TLectorTexto& l, float& v) { return TomarDato(l, v, kRangoLevantamiento); });
}

bool LeerFicheroCoefFlujo(const std::string& fichero, std::vector<stCoefFlujoValvula>& filas)
{
    return LeerFicheroDatosLineas(
        fichero, [&filas](const std::string& t, std::string* m) { return LeerTextoCoefFlujo(t, filas, m); });
}

bool LeerFicheroLevantamientos(const std::string& fichero, std::vector<float>& levantamientos)
{
    return LeerFicheroDatosLineas(fichero, [&levantamientos](const std::string& t, std::string* m) {
        return LeerTextoLevantamientos(t, levantamientos, m);
    });
}

bool EscribirFicheroCoefFlujo(const std::string& fichero, const std::vector<stCoefFlujoValvula>& filas)
{
    return EscribirFicheroDatosLeible(fichero, TextoCoefFlujo(filas), [](const std::string& t, std::string* m) {
        std::vector<stCoefFlujoValvula> releidas;
        return LeerTextoCoefFlujo(t, releidas, m);
    });
}

bool EscribirFicheroLevantamientos(const std::string& fichero, const std::vector<float>& levantamientos)
{
    return EscribirFicheroDatosLeible(fichero, TextoLevantamientos(levantamientos),
                                      [](const std::string& t, std::string* m) {
                                          std::vector<float> releidos;
                                          return LeerTextoLevantamientos(t, releidos, m);
                                      });
}
