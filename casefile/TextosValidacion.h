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

} // namespace textosvalidacion
