/*
 * Reads numbers, words and lines from a text held whole in memory by moving one shared position,
 * pos_, through it. The lower readers report an Estado and differ in where they leave pos_ after a
 * refusal. The Tomar methods build on them, turn that Estado into a bool and put the reason for a
 * refusal in motivo_, where the first one stays because later refusals find it filled. With
 * PorLineas set, numbers and words stop at a line feed, so the caller has to take the line end
 * before asking for the next line's values.
 */
#include "model/LectorTexto.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "platform/CFormat.h"
#include "platform/Files.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "model/MensajeFichero.h"

namespace {

// A CR counts as blank here, so the CRs before an LF are skipped and the scan stops on the LF
// itself.
bool BlancoEnLinea(char c) { return c != '\n' && TLectorTexto::Blanco(c); }

} // namespace

bool TLectorTexto::Blanco(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string TLectorTexto::RecortarBlancos(const std::string& texto)
{
    std::size_t a = 0, b = texto.size();
    while (a < b && Blanco(texto[a]))
        ++a;
    while (b > a && Blanco(texto[b - 1]))
        --b;
    return texto.substr(a, b - a);
}

bool TLectorTexto::LeerFichero(const std::string& fichero, std::string& texto)
{
    QByteArray datos;
    if (!platform::ReadWholeFile(fichero, datos))
        return false;
    texto = datos.toStdString();
    return true;
}

bool TLectorTexto::Linea(std::string& linea)
{
    if (pos_ >= texto_.size())
        return false;
    const std::size_t fin = texto_.find('\n', pos_);
    const std::size_t hasta = fin == std::string::npos ? texto_.size() : fin;
    linea.assign(texto_, pos_, hasta - pos_);
    // Drops every trailing CR, so "a\r\r\n" gives "a"; an empty line still returns true with an
    // empty string.
    while (!linea.empty() && linea.back() == '\r')
        linea.pop_back();
    pos_ = fin == std::string::npos ? texto_.size() : fin + 1;
    return true;
}

bool TLectorTexto::LineaRecortada(std::string& linea)
{
    if (!Linea(linea))
        return false;
    linea = Recortar(linea);
    return true;
}

std::string TLectorTexto::Recortar(const std::string& texto)
{
    // The unsigned parameter matters: as signed chars, bytes from 128 up would be negative, pass
    // the <= ' ' test and be cut from accented UTF-8 text.
    auto corta = [](unsigned char c) { return c <= ' ' || c == 127; };
    std::size_t a = 0, b = texto.size();
    while (a < b && corta(static_cast<unsigned char>(texto[a])))
        ++a;
    while (b > a && corta(static_cast<unsigned char>(texto[b - 1])))
        --b;
    return texto.substr(a, b - a);
}

bool TLectorTexto::FinTrasBlancos()
{
    // The blanks stay consumed even when the answer is false; the readers rely on this to find
    // pos_ on the first byte of a word.
    while (pos_ < texto_.size() && Blanco(texto_[pos_]))
        ++pos_;
    return pos_ >= texto_.size();
}

TLectorTexto::Estado TLectorTexto::Entero(std::int32_t& valor)
{
    if (FinTrasBlancos())
        return Estado::Fin;
    const char* inicio = texto_.c_str() + pos_;
    char* fin = nullptr;
    // strtoll sets errno on overflow but never clears it, so an old ERANGE would refuse a good
    // number.
    errno = 0;
    const long long v = std::strtoll(inicio, &fin, 10);
    if (fin == inicio || errno == ERANGE || v < std::numeric_limits<std::int32_t>::min() ||
        v > std::numeric_limits<std::int32_t>::max())
        return Estado::Error;
    // Only the digits are consumed: "12abc" yields 12 and leaves pos_ on the "a". EnteroPalabra
    // refuses that same word.
    pos_ += static_cast<std::size_t>(fin - inicio);
    valor = static_cast<std::int32_t>(v);
    return Estado::Leido;
}

TLectorTexto::Estado TLectorTexto::Real(float& valor, bool noFinitos)
{
    if (FinTrasBlancos())
        return Estado::Fin;
    const char* inicio = texto_.c_str() + pos_;
    char* fin = nullptr;
    const float v = strtof_l(inicio, &fin, platform::CLocale());
    // A number too large for a float, such as 1e50, comes back from strtof_l as infinity, so this
    // test refuses overflow as well as a written "inf".
    if (fin == inicio || (!noFinitos && !std::isfinite(v)))
        return Estado::Error;
    pos_ += static_cast<std::size_t>(fin - inicio);
    valor = v;
    return Estado::Leido;
}

TLectorTexto::Estado TLectorTexto::ValorPalabra(float& valor)
{
    if (FinTrasBlancos())
        return Estado::Fin;
    const char* inicio = texto_.c_str() + pos_;
    char* fin = nullptr;
    const float v = strtof_l(inicio, &fin, platform::CLocale());
    const std::size_t hasta = pos_ + static_cast<std::size_t>(fin - inicio);
    // The number must end at a blank or at the end of the text, so "1.5x" is refused whole instead
    // of read as 1.5.
    if (fin != inicio && std::isfinite(v) && (hasta == texto_.size() || Blanco(texto_[hasta]))) {
        pos_ = hasta;
        valor = v;
        return Estado::Leido;
    }
    // pos_ has not moved since the start of the word, so this skips the whole refused word,
    // including any part that did parse.
    while (pos_ < texto_.size() && !Blanco(texto_[pos_]))
        ++pos_;
    return Estado::Error;
}

TLectorTexto::Estado TLectorTexto::Palabra(std::string& palabra)
{
    if (FinTrasBlancos())
        return Estado::Fin;
    const std::size_t inicio = pos_;
    // Stops on the blank after the word without taking it, which leaves a line break there for
    // TomarFinDeLinea to find. Palabra never returns Error.
    while (pos_ < texto_.size() && !Blanco(texto_[pos_]))
        ++pos_;
    palabra.assign(texto_, inicio, pos_ - inicio);
    return Estado::Leido;
}

TLectorTexto::Estado TLectorTexto::EnteroPalabra(std::int32_t& valor)
{
    // Taken before the blanks are skipped, so a refusal also gives the blanks back and the same
    // word can be read again.
    const std::size_t inicio = pos_;
    std::string palabra;
    const Estado estado = Palabra(palabra);
    if (estado != Estado::Leido)
        return estado;
    char* fin = nullptr;
    errno = 0;
    const long long v = std::strtoll(palabra.c_str(), &fin, 10);
    if (fin == palabra.c_str() || fin != palabra.c_str() + palabra.size() || errno == ERANGE ||
        v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
        pos_ = inicio;
        return Estado::Error;
    }
    valor = static_cast<std::int32_t>(v);
    return Estado::Leido;
}

TLectorTexto::Estado TLectorTexto::RealPalabra(float& valor)
{
    const std::size_t inicio = pos_;
    std::string palabra;
    const Estado estado = Palabra(palabra);
    if (estado != Estado::Leido)
        return estado;
    if (!platform::TryFileStrToFloat(palabra, valor)) {
        pos_ = inicio;
        return Estado::Error;
    }
    return Estado::Leido;
}

bool TLectorTexto::FinDeLineaDelante() const
{
    std::size_t p = pos_;
    while (p < texto_.size() && Blanco(texto_[p]) && texto_[p] != '\n')
        ++p;
    return p >= texto_.size() || texto_[p] == '\n';
}

std::size_t TLectorTexto::PalabrasHastaFinDeLinea() const
{
    // find returns npos, the largest value, when no LF is left, and min then turns it into the end
    // of the text.
    const std::size_t fin = std::min(texto_.find('\n', pos_), texto_.size());
    std::size_t palabras = 0;
    // A word is counted at its first byte. If pos_ lies inside a word, its remainder counts as
    // one: in "12 34" from position 1 the result is 2.
    for (std::size_t p = pos_; p < fin; ++p)
        if (!Blanco(texto_[p]) && (p == pos_ || Blanco(texto_[p - 1])))
            ++palabras;
    return palabras;
}

std::size_t TLectorTexto::NumeroLinea(std::size_t posicion) const
{
    const auto hasta = texto_.begin() + std::ptrdiff_t(std::min(posicion, texto_.size()));
    return std::size_t(std::count(texto_.begin(), hasta, '\n')) + 1;
}

bool TLectorTexto::Rechazar(const std::string& porque, std::size_t posicion)
{
    // The line of the next word; at the end of the text, the line of its last byte.
    while (posicion < texto_.size() && Blanco(texto_[posicion]))
        ++posicion;
    if (posicion >= texto_.size() && !texto_.empty())
        posicion = texto_.size() - 1;
    if (motivo_.empty())
        motivo_ = EnLinea(NumeroLinea(posicion)) + porque;
    return false;
}

bool TLectorTexto::Rechazar(const std::string& porque) { return Rechazar(porque, pos_); }

// Unlike Rechazar, it does not skip blanks first, so an empty or indented line is named itself and
// not the line of the next word.
bool TLectorTexto::RechazarEnLinea(std::size_t posicion, const std::string& porque)
{
    if (motivo_.empty())
        motivo_ = EnLinea(NumeroLinea(posicion)) + porque;
    return false;
}

bool TLectorTexto::TomarFin(const std::string& sobra, bool saltoFinal)
{
    if (!FinTrasBlancos()) {
        const std::size_t inicio = pos_;
        std::string palabra;
        Palabra(palabra);
        return RechazarPalabra(palabra, inicio, sobra);
    }
    return !saltoFinal || TomarSaltoFinal();
}

bool TLectorTexto::TomarSaltoFinal()
{
    // Scans back from the end of the text, whatever pos_ is. ultima ends just past the last word:
    // in "0.6\n" it is 3 and the LF is found there, while "0.6" alone is refused at its last byte.
    std::size_t ultima = texto_.size();
    while (ultima > 0 && Blanco(texto_[ultima - 1]))
        --ultima;
    if (ultima == 0 || texto_.find('\n', ultima) != std::string::npos)
        return true;
    return RechazarEnLinea(ultima - 1, platform::LoadStr(kMensajeSinSaltoFinal));
}

bool TLectorTexto::RechazarPalabra(const std::string& palabra, std::size_t inicio, const std::string& porque)
{
    return Rechazar(CitaDeFichero(palabra) + porque, inicio);
}

bool TLectorTexto::HayPalabraEnLinea(int mensaje)
{
    if (!PorLineas)
        return true;
    while (pos_ < texto_.size() && BlancoEnLinea(texto_[pos_]))
        ++pos_;
    // The end of the text passes as true, so that the reader called next returns Fin and the
    // refusal says the text ended, not the line.
    if (pos_ >= texto_.size() || texto_[pos_] != '\n')
        return true;
    // The line that ended, not the next one.
    if (motivo_.empty())
        motivo_ = EnLinea(NumeroLinea(pos_)) + platform::LoadStr(mensaje);
    return false;
}

bool TLectorTexto::TomarFinDeLinea()
{
    while (pos_ < texto_.size() && BlancoEnLinea(texto_[pos_]))
        ++pos_;
    if (pos_ >= texto_.size())
        return true;
    if (texto_[pos_] == '\n') {
        ++pos_;
        return true;
    }
    const std::size_t inicio = pos_;
    std::string palabra;
    Palabra(palabra);
    return RechazarPalabra(palabra, inicio, platform::LoadStr(kMensajeTrasFinDeLinea));
}

bool TLectorTexto::TomarInicioDeLinea()
{
    // At a line start nothing is consumed, so an empty line there is not swallowed. The pos_ == 0
    // test must come first because it guards the index pos_ - 1.
    return pos_ == 0 || texto_[pos_ - 1] == '\n' || TomarFinDeLinea();
}

bool TLectorTexto::TomarEntero(std::int32_t& valor, std::int32_t minimo, std::int32_t maximo)
{
    if (!HayPalabraEnLinea(kMensajeLineaSinEntero))
        return false;
    const std::size_t inicio = pos_;
    std::int32_t v = 0;
    switch (EnteroPalabra(v)) {
    case Estado::Fin:
        return Rechazar(platform::LoadStr(kMensajeFinAntes));
    case Estado::Error: {
        std::string palabra;
        // EnteroPalabra put pos_ back, so this reads the refused word again to quote it.
        Palabra(palabra);
        return RechazarPalabra(palabra, inicio, platform::LoadStr(kMensajeNoEntero));
    }
    case Estado::Leido:
        break;
    }
    // An out-of-range number has already been consumed, but valor keeps its old value; the quote
    // shows the parsed number, so "007" appears as 7.
    if (v < minimo || v > maximo)
        return RechazarPalabra(std::to_string(v), inicio,
                               platform::LoadStr(kMensajeFueraDeRango) + std::to_string(minimo) +
                                   platform::LoadStr(kMensajeY) + std::to_string(maximo) + ".");
    valor = v;
    return true;
}

bool TLectorTexto::TomarCuenta(std::int32_t& cuenta)
{
    const std::size_t inicio = pos_;
    std::int32_t n = 0;
    if (!TomarEntero(n))
        return false;
    // The room is measured after the count itself: in "5 ab" three bytes remain, so 5 is refused.
    // Caben also refuses a negative count.
    if (!Caben(n))
        return RechazarPalabra(std::to_string(n), inicio, platform::LoadStr(kMensajeCuenta));
    cuenta = n;
    return true;
}

bool TLectorTexto::TomarReal(float& valor) { return TomarFlotante(valor, &TLectorTexto::RealPalabra); }

bool TLectorTexto::TomarValor(float& valor) { return TomarFlotante(valor, &TLectorTexto::ValorPalabra); }

// leer chooses which words are accepted. RealPalabra goes back on a refusal and ValorPalabra moves
// past the word, so the position is reset before quoting.
bool TLectorTexto::TomarFlotante(float& valor, Estado (TLectorTexto::*leer)(float&))
{
    if (!HayPalabraEnLinea(kMensajeLineaSinReal))
        return false;
    const std::size_t inicio = pos_;
    switch ((this->*leer)(valor)) {
    case Estado::Leido:
        return true;
    case Estado::Fin:
        return Rechazar(platform::LoadStr(kMensajeFinAntes));
    case Estado::Error:
        break;
    }
    // The word refused, from its start whichever reading left the position after it.
    std::string palabra;
    pos_ = inicio;
    Palabra(palabra);
    return RechazarPalabra(palabra, inicio, platform::LoadStr(kMensajeNoReal));
}

bool TLectorTexto::TomarPalabra(std::string& palabra)
{
    // Palabra can only fail here by reaching the end of the text, hence the fixed reason.
    return HayPalabraEnLinea(kMensajeLineaSinPalabra) &&
           (Palabra(palabra) == Estado::Leido || Rechazar(platform::LoadStr(kMensajeFinAntes)));
}


bool TLectorTexto::TomarLinea(std::string& linea, bool recortada)
{
    // Takes what is left of the current line even with PorLineas: right after the 5 of "5\nabc" it
    // gives an empty line, unless TomarInicioDeLinea is called first.
    return (recortada ? LineaRecortada(linea) : Linea(linea)) || Rechazar(platform::LoadStr(kMensajeFinAntes));
}
