#pragma once
// The pieces the check's texts are joined from: a message-table text and a number written as
// a plain decimal integer, and the joining of a text with a number as a sentence reads.
#include <cctype>
#include <cstdint>
#include <string>

#include "platform/Messages.h"
#include "platform/Text.h"

namespace textosvalidacion {

inline std::string M(int mensaje) { return platform::LoadStr(mensaje); }
inline std::string N(std::int64_t numero) { return platform::IntToStr(numero); }

// antes, the number (or a list of numbers) and despues, with one blank between a text and the
// number whatever blanks the table's texts end or begin with; no blank before a stop, a comma
// or a colon that follows the number, and a text that begins with a line break stays as it is.
inline std::string Junto(const std::string& antes, const std::string& numero, const std::string& despues = {})
{
    std::string texto = antes;
    while (!texto.empty() && texto.back() == ' ')
        texto.pop_back();
    if (!texto.empty() && texto.back() != '\n')
        texto += ' ';
    texto += numero;
    std::size_t inicio = 0;
    while (inicio < despues.size() && despues[inicio] == ' ')
        ++inicio;
    if (inicio == despues.size())
        return texto;
    const unsigned char primero = static_cast<unsigned char>(despues[inicio]);
    if (primero == '\n')
        return texto + despues;
    if (primero == '.' || primero == ',' || primero == ':' || primero == ';')
        return texto + despues.substr(inicio);
    return texto + ' ' + despues.substr(inicio);
}
inline std::string Junto(const std::string& antes, std::int64_t numero, const std::string& despues = {})
{
    return Junto(antes, N(numero), despues);
}

} // namespace textosvalidacion
