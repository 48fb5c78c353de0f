#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Entradas.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Text.h"

using namespace platform;

namespace fuzz {

// The first 10 bytes, when there are that many, are an 80-bit value for FormatFloat; the rest
// is the text: parsed as a number and used as a pattern.
int Texto(const std::uint8_t* datos, std::size_t tamano)
{
    long double valor = 1234.5678L;
    if (tamano >= 10) {
        std::memcpy(&valor, datos, 10);
        datos += 10;
        tamano -= 10;
    }
    const std::string texto(reinterpret_cast<const char*>(datos), tamano);
    std::int32_t entero = 0;
    long double real = 0;
    TryStrToInt(texto, entero);
    TryStrToFloat(texto, real);
    // A real of the program's files that is taken is one a float holds, and the shortest text
    // the writers give it reads back as the same float.
    float guardado = 0;
    if (TryFileStrToFloat(texto, guardado)) {
        float otra = 0;
        if (!std::isfinite(guardado) || !TryFileStrToFloat(ShortestFloat(guardado), otra) ||
            std::memcmp(&otra, &guardado, sizeof otra) != 0) {
            std::fprintf(stderr, "text: a file's real does not read back as written\n");
            std::abort();
        }
    }
    try {
        StrToInt(texto);
    } catch (const Exception&) {
    }
    try {
        StrToFloat(texto);
    } catch (const Exception&) {
    }
    // Patterns run over the user's values, which are finite or not; both must format.
    FormatFloat(texto, valor);
    FormatFloat(texto, real);
    FloatToStr(valor);
    UpperCase(texto);
    Trim(texto);
    ExtractFileExt(texto);
    ChangeFileExt(texto, ".PCS");
    return 0;
}

} // namespace fuzz
