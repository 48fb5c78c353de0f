/*
 * Turns text into numbers one at a time and turns floats into text that reads back to the same
 * float. The reader holds the whole text, a position and a state; a successful read moves the
 * position, while an end or an error stays in the state and stops later reads. The writers hand a
 * finished text to SaveFile and turn its exception into a message box and false.
 */
#include "model/FicheroMapa.h"

#include <cmath>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

TLectorNumeros::TLectorNumeros(const std::string& fichero)
{
    FileStream stream(fichero, FileMode::OpenRead);
    texto_.resize(static_cast<std::size_t>(stream.Size()));
    stream.ReadBuffer(texto_.data(), texto_.size());
}

TLectorNumeros TLectorNumeros::DeTexto(std::string texto)
{
    TLectorNumeros lector;
    lector.texto_ = std::move(texto);
    return lector;
}

bool TLectorNumeros::SaltarBlancos()
{
    if (estado_ != Estado::Leido)
        return false;
    // The span from tab to carriage return also takes in line feed, vertical tab and form feed, so
    // line breaks count as plain blanks here.
    while (pos_ < texto_.size() && (texto_[pos_] == ' ' || (texto_[pos_] >= '\t' && texto_[pos_] <= '\r')))
        ++pos_;
    if (pos_ == texto_.size())
        estado_ = Estado::Fin;
    return estado_ == Estado::Leido;
}

TLectorNumeros::Estado TLectorNumeros::Real(float& valor)
{
    if (!SaltarBlancos())
        return estado_;
    const char* inicio = texto_.c_str() + pos_;
    char* fin = nullptr;
    // Conversion stops at the first character that cannot belong to the number: in "1.5,2" it
    // takes 1.5 and leaves pos_ on the comma, ready for Literal.
    const float leido = strtof_l(inicio, &fin, CLocale());
    // "nan", "inf" and numbers beyond a float's range are not values a file can hold: a map
    // holding one could not be written and read back the same.
    if (fin == inicio || !std::isfinite(leido))
        return estado_ = Estado::Error;
    pos_ += static_cast<std::size_t>(fin - inicio);
    valor = leido;
    return Estado::Leido;
}

TLectorNumeros::Estado TLectorNumeros::Entero(std::int32_t& valor)
{
    if (!SaltarBlancos())
        return estado_;
    const char* inicio = texto_.c_str() + pos_;
    char* fin = nullptr;
    // strtol sets errno on overflow but never clears it, so an older ERANGE would refuse a good
    // number. Where long has 32 bits an overflow is clamped to a limit that passes the comparisons
    // below, and errno alone reveals it.
    errno = 0;
    const long leido = std::strtol(inicio, &fin, 10);
    if (fin == inicio || errno == ERANGE || leido < INT32_MIN || leido > INT32_MAX)
        return estado_ = Estado::Error;
    pos_ += static_cast<std::size_t>(fin - inicio);
    valor = static_cast<std::int32_t>(leido);
    return Estado::Leido;
}

TLectorNumeros::Estado TLectorNumeros::Literal(char c)
{
    if (estado_ != Estado::Leido)
        return estado_;
    if (pos_ == texto_.size())
        return estado_ = Estado::Fin;
    if (texto_[pos_] != c)
        return estado_ = Estado::Error;
    ++pos_;
    return Estado::Leido;
}

bool EscribirFicheroMapa(const std::string& fichero, const std::string& texto, int mensajeError)
{
    try {
        SaveFile(fichero, texto.data(), texto.size());
        return true;
    } catch (const Exception&) {
        AvisarErrorFicheroMapa(mensajeError);
        return false;
    }
}

void AvisarErrorFicheroMapa(int mensaje) { MessageBox(LoadStr(mensaje), std::string(), MB_ICONERROR | MB_TASKMODAL); }

void AvisarFicheroNoValido() { MessageBox(LoadStr(202), LoadStr(401), MB_ICONERROR | MB_TASKMODAL); }

bool LeerRealFinito(TLectorNumeros& lector, float& valor)
{
    float leido = 0;
    if (lector.Real(leido) != TLectorNumeros::Estado::Leido || !std::isfinite(leido))
        return false;
    valor = leido;
    return true;
}

bool EscribirFicheroDatos(const std::string& fichero, const std::string& texto)
{
    try {
        SaveFile(fichero, texto.data(), texto.size());
        return true;
    } catch (const Exception&) {
        AvisarFicheroNoValido();
        return false;
    }
}

std::string ValorMapa(float valor, std::string texto)
{
    const float leido = strtof_l(texto.c_str(), nullptr, CLocale());
    // Comparing bytes tells -0 from 0, which == would not. A NaN may come back with other bits, so
    // two NaNs count as equal.
    if (std::memcmp(&leido, &valor, sizeof valor) == 0 || (std::isnan(leido) && std::isnan(valor)))
        return texto;
    // For example, 1e-7 in "%f" gives "0.000000", which reads back as 0, so "1.00000001e-07" is
    // returned instead.
    return CFormat("%.9g", double(valor));
}

std::string ValorExacto(const char* formato, float valor)
{
    return ValorMapa(valor, CFormat(formato, double(valor)));
}

void ErrorLecturaMapa() { throw EReadError("Stream read error"); }
