#pragma once
// The pieces the check's texts are joined from: a message-table text and a number written as
// a plain decimal integer.
#include <cstdint>
#include <string>

#include "platform/Messages.h"
#include "platform/Text.h"

namespace textosvalidacion {

inline std::string M(int mensaje) { return platform::LoadStr(mensaje); }
inline std::string N(std::int64_t numero) { return platform::IntToStr(numero); }

} // namespace textosvalidacion
