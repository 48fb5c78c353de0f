#pragma once
// A message about one file: the file's path on a line of its own, then the message, so that a
// refusal among several files says which one it was; and bytes read from a file as a message
// may quote them.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/Text.h"

// The message starts its line without the blanks many of the program's texts begin with, which
// would show there as an indent.
inline std::string MensajeFichero(const std::string& fichero, const std::string& texto)
{
    const std::size_t inicio = texto.find_first_not_of(' ');
    return platform::PathForMessage(fichero) + "\n" +
           (inicio == std::string::npos ? std::string() : texto.substr(inicio));
}

// The bytes with each one that is no text written as \xNN (two hexadecimal digits): the control
// characters, DEL and the controls 0x80 to 0x9F that Latin-1 has there. A name or caption read
// from a damaged or foreign file then shows what it holds instead of breaking the message.
inline std::string TextoDeFichero(const std::string& bytes)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string texto;
    texto.reserve(bytes.size());
    for (const char c : bytes) {
        const unsigned char b = static_cast<unsigned char>(c);
        if (b < 0x20 || (b >= 0x7F && b <= 0x9F)) {
            texto += "\\x";
            texto += kHex[b >> 4];
            texto += kHex[b & 0xF];
        } else {
            texto += c;
        }
    }
    return texto;
}

// The place of a refusal in a file's text: "Line n: " (lines counted from 1).
inline std::string EnLinea(std::size_t linea) { return "Line " + std::to_string(linea) + ": "; }

// A word read from a file, quoted in a refusal: in double quotes, its bytes that are no text as
// escapes, and cut after kMaxCitaFichero bytes (marked "...").
constexpr std::size_t kMaxCitaFichero = 40;
inline std::string CitaDeFichero(std::string_view palabra)
{
    const bool larga = palabra.size() > kMaxCitaFichero;
    return "\"" + TextoDeFichero(std::string(palabra.substr(0, kMaxCitaFichero))) + (larga ? "...\"" : "\"");
}
