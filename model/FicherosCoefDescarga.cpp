/*
 * Reads and writes three kinds of coefficient list that share one layout: a count, then a line per
 * point. LeerLineas does the reading for all three and takes the parsing of a point as a callable;
 * the two three-value tables also share a writer and a reader, told apart by a pointer to their
 * first field. Functions on files wrap those on text, and the writing ones first read their own
 * text back.
 */
#include "model/FicherosCoefDescarga.h"

#include <cstdint>

#include "model/FicheroDatos.h"
#include "model/FicheroMapa.h"
#include "platform/CFormat.h"

using namespace platform;

namespace {

// A factor of 1 means the values in the file are already in the units of the range.
const stRangoFichero kRangoCd{magnitud::kCoefDescarga, 1.0L};
const stRangoFichero kRangoApertura{magnitud::kLevantamiento, 1.0L};
// Left at its defaults, so an angle is not bounded and any finite float is taken.
const stRangoFichero kRangoAngulo{};

// The count on a line of its own, the points read by leerPunto (each then ends its line), and
// nothing after them.
template <class R, class Punto>
bool LeerLineas(const std::string& texto, std::vector<R>& puntos, std::string* motivo, Punto leerPunto)
{
    TLectorTexto lector(texto);
    lector.PorLineas = true;
    std::int32_t cuenta = 0;
    bool bien = lector.TomarCuenta(cuenta) && lector.TomarFinDeLinea();
    std::vector<R> leidos;
    // Stops at the first refused line, since bien guards both the loop and the end check below. A
    // count of 0 skips the loop and yields an empty list if nothing follows.
    for (std::int32_t i = 0; bien && i < cuenta; ++i) {
        R punto{};
        bien = leerPunto(lector, punto) && lector.TomarFinDeLinea();
        leidos.push_back(punto);
    }
    // The stricter end check suits these files because their writers close every line with a
    // break, the last one included. The caller's list is replaced only after it passes.
    if (bien && TomarFinDeFichero(lector)) {
        puntos = std::move(leidos);
        return true;
    }
    if (motivo)
        *motivo = lector.Motivo();
    return false;
}

// The three-value tables of the port and the rotary disc: their first, second and third field.
template <class R>
std::string TextoTres(const std::vector<R>& puntos, float R::*primero)
{
    // One point with first value 10 and coefficients 0.6 and 0.7 gives "1\n10.000000 0.600000
    // 0.700000\n". A value that six decimals cannot hold exactly gets more digits from
    // ValorExacto.
    std::string texto = CFormat("%d\n", int(puntos.size()));
    for (const R& p : puntos)
        texto += ValorExacto("%f", p.*primero) + " " + ValorExacto("%f", p.CdEntrada) + " " +
                 ValorExacto("%f", p.CdSalida) + "\n";
    return texto;
}

// The order of the reads must match the order in TextoTres. The first field and its range come
// from the caller, while both coefficients use kRangoCd; && stops at the first value refused, so
// the reason kept by the reader is about that one.
template <class R>
bool LeerTextoTres(const std::string& texto, std::vector<R>& puntos, std::string* motivo, float R::*primero,
                   const stRangoFichero& rangoPrimero)
{
    return LeerLineas(texto, puntos, motivo, [&](TLectorTexto& l, R& p) {
        return TomarDato(l, p.*primero, rangoPrimero) && TomarDato(l, p.CdEntrada, kRangoCd) &&
               TomarDato(l, p.CdSalida, kRangoCd);
    });
}

} // namespace

std::string TextoCL(const std::vector<float>& cds)
{
    // Coefficients 0.5 and 0.75 give "2\n0.500000\n0.750000\n".
    std::string texto = CFormat("%d\n", int(cds.size()));
    for (float cd : cds)
        texto += ValorExacto("%f", cd) + "\n";
    return texto;
}

std::string TextoLUM(const std::vector<stCoefDescargaLumbrera>& puntos)
{
    return TextoTres(puntos, &stCoefDescargaLumbrera::Apertura);
}

std::string TextoCD(const std::vector<stCoefDescargaDiscoRotativo>& puntos)
{
    return TextoTres(puntos, &stCoefDescargaDiscoRotativo::Angulo);
}

bool LeerTextoCL(const std::string& texto, std::vector<float>& cds, std::string* motivo)
{
    // The element type is a plain float here, so the callable fills the list's element directly.
    return LeerLineas(texto, cds, motivo, [](TLectorTexto& l, float& cd) { return TomarDato(l, cd, kRangoCd); });
}

bool LeerTextoLUM(const std::string& texto, std::vector<stCoefDescargaLumbrera>& puntos, std::string* motivo)
{
    return LeerTextoTres(texto, puntos, motivo, &stCoefDescargaLumbrera::Apertura, kRangoApertura);
}

bool LeerTextoCD(const std::string& texto, std::vector<stCoefDescargaDiscoRotativo>& puntos, std::string* motivo)
{
    return LeerTextoTres(texto, puntos, motivo, &stCoefDescargaDiscoRotativo::Angulo, kRangoAngulo);
}

bool LeerFicheroCL(const std::string& fichero, std::vector<float>& cds)
{
    return LeerFicheroDatosLineas(fichero, [&cds](const std::string& t, std::string* m) { return LeerTextoCL(t, cds, m); });
}

bool LeerFicheroLUM(const std::string& fichero, std::vector<stCoefDescargaLumbrera>& puntos)
{
    return LeerFicheroDatosLineas(fichero,
                                  [&puntos](const std::string& t, std::string* m) { return LeerTextoLUM(t, puntos, m); });
}

bool LeerFicheroCD(const std::string& fichero, std::vector<stCoefDescargaDiscoRotativo>& puntos)
{
    return LeerFicheroDatosLineas(fichero,
                                  [&puntos](const std::string& t, std::string* m) { return LeerTextoCD(t, puntos, m); });
}

bool EscribirFicheroCL(const std::string& fichero, const std::vector<float>& cds)
{
    return EscribirFicheroDatosLeible(fichero, TextoCL(cds), [](const std::string& t, std::string* m) {
        // Receives the trial reading and is thrown away; what counts is whether LeerTextoCL
        // accepts the text. A coefficient outside its range therefore stops the save before the
        // old file is touched.
        std::vector<float> releidos;
        return LeerTextoCL(t, releidos, m);
    });
}

bool EscribirFicheroLUM(const std::string& fichero, const std::vector<stCoefDescargaLumbrera>& puntos)
{
    return EscribirFicheroDatosLeible(fichero, TextoLUM(puntos), [](const std::string& t, std::string* m) {
        std::vector<stCoefDescargaLumbrera> releidos;
        return LeerTextoLUM(t, releidos, m);
    });
}

bool EscribirFicheroCD(const std::string& fichero, const std::vector<stCoefDescargaDiscoRotativo>& puntos)
{
    return EscribirFicheroDatosLeible(fichero, TextoCD(puntos), [](const std::string& t, std::string* m) {
        std::vector<stCoefDescargaDiscoRotativo> releidos;
        return LeerTextoCD(t, releidos, m);
    });
}
