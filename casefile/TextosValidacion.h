#pragma once
// The pieces the check's texts are joined from: a message-table text and a number written as
// a plain decimal integer, and the joining of a text with a number as a sentence reads.
#include <cstdint>
#include <string>

#include "platform/Messages.h"
#include "platform/Text.h"

namespace textosvalidacion {

inline std::string M(int mensaje) { return platform::LoadStr(mensaje); }
inline std::string N(std::int64_t numero) { return platform::IntToStr(numero); }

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
