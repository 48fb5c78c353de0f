#pragma once
// Text that another program wrote (a solver's console), which may be UTF-8 or 8-bit.
#include <QString>
#include <cstddef>
#include <string_view>

namespace platform {

// Bytes another program printed, as the user reads them: each valid UTF-8 sequence as its
// character, every other byte as its Latin-1 character, as the program's 8-bit texts show.
QString Utf8OrLatin1(std::string_view bytes);
// How many bytes at the end (0 to 3) begin a UTF-8 sequence that bytes still to come could
// complete: they wait, so that a character split between two reads shows whole.
std::size_t IncompleteUtf8Tail(std::string_view bytes);

} // namespace platform
