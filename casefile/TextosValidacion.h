#pragma once
// The pieces the check's texts are joined from: a message-table text, a number written as a
// plain decimal integer or a real with the decimals it needs, and the joining of a text with a
// number as a sentence reads.
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/Messages.h"
#include "platform/Text.h"

namespace textosvalidacion {

inline std::string M(int mensaje) { return platform::LoadStr(mensaje); }
inline std::string N(std::int64_t numero) { return platform::IntToStr(numero); }

// A shown value (a value stored, times the factor) with the decimals it needs to read back as
// the float stored, three at least: a value refused against a limit never reads as the limit
// itself (0.1700001 on a pipe 0.17 long, -0.000001 below 0), two values a float's step apart
// read apart, and a plain one reads as before.
inline std::string R(long double mostrado, long double factor = 1)
{
    if (!std::isfinite(mostrado))
        return platform::FormatFloat("0.###", mostrado);
    const float guardado = static_cast<float>(mostrado / factor);
    std::string decimales = "###";
    std::string texto;
    for (int i = 0; i < 60; ++i, decimales += '#') {
        texto = platform::FormatFloat("0." + decimales, mostrado);
        long double leido = 0;
        if (platform::TryStrToFloat(texto, leido) && static_cast<float>(leido / factor) == guardado)
            break;
    }
    return texto;
}

// antes, the number (or a list of numbers) and despues, as a sentence reads (JoinNumber).
inline std::string Junto(const std::string& antes, const std::string& numero, const std::string& despues = {})
{
    return platform::JoinNumber(antes, numero, despues);
}
inline std::string Junto(const std::string& antes, std::int64_t numero, const std::string& despues = {})
{
    return platform::JoinNumber(antes, numero, despues);
}

// A line about one element: its name, then the fault. A fault that begins with a capital is a
// sentence of its own and follows the name after a colon ("Duct number 1: A principal layer is
// not defined"); any other goes on from the name ("Duct number 1 has not defined strecht.").
inline std::string SobreElemento(const std::string& nombre, const std::string& falta)
{
    const std::size_t inicio = falta.find_first_not_of(' ');
    if (inicio == std::string::npos)
        return nombre;
    const std::string texto = falta.substr(inicio);
    const unsigned char primera = static_cast<unsigned char>(texto.front());
    return nombre + (primera >= 'A' && primera <= 'Z' ? ": " : " ") + texto;
}

} // namespace textosvalidacion
