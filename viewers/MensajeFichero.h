#pragma once
// A message about one file: the file's path on a line of its own, then the message, so that a
// refusal among several files says which one it was.
#include <string>

#include "platform/Text.h"

inline std::string MensajeFichero(const std::string& fichero, const std::string& texto)
{
    return platform::PathForMessage(fichero) + "\n" + texto;
}
