#pragma once
// A message about one file: the file's path on a line of its own, then the message, so that a
// refusal among several files says which one it was; and bytes read from a file as a message
// may quote them.
#include <string>

#include "platform/Text.h"

inline std::string MensajeFichero(const std::string& fichero, const std::string& texto)
{
    return platform::PathForMessage(fichero) + "\n" + texto;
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
