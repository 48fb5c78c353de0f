#pragma once
// The text of a box about one file as the scripted driver records it: the file's path as its
// plain bytes on a line of its own, then the message.
#include <string>

#include "model/MensajeFichero.h"
#include "platform/Text.h"

namespace testsupport {

inline std::string CajaFichero(const std::string& fichero, const std::string& texto)
{
    return platform::TextWithPlainPaths(MensajeFichero(fichero, texto));
}

} // namespace testsupport
