#include "casefile/FormatoCaso.h"

#include <charconv>
#include <cmath>

#include "platform/CFormat.h"

void FormatearCasoV(std::string& texto, const char* fmt, va_list args)
{
    // One pass over fmt: the text between conversions goes in whole, each conversion as it
    // comes. A conversion not formatted here puts back what was written and leaves the whole
    // text to printf.
    const std::size_t inicio = texto.size();
    va_list copia;
    va_copy(copia, args);
    char cifras[64];
    const char* literal = fmt;
    for (const char* p = fmt;; ++p) {
        if (*p != '%' && *p != '\0')
            continue;
        texto.append(literal, std::size_t(p - literal));
        if (*p == '\0')
            break;
        switch (*++p) {
        case 'd': {
            const auto r = std::to_chars(cifras, cifras + sizeof cifras, va_arg(args, int));
            texto.append(cifras, std::size_t(r.ptr - cifras));
            break;
        }
        case 'e': {
            const double valor = va_arg(args, double);
            // Infinities and NaNs are written as printf writes them.
            if (!std::isfinite(valor)) {
                texto += platform::CFormat("%e", valor);
                break;
            }
            const auto r = std::to_chars(cifras, cifras + sizeof cifras, valor, std::chars_format::scientific, 6);
            texto.append(cifras, std::size_t(r.ptr - cifras));
            break;
        }
        case 'f':
            texto += platform::CFormat("%f", va_arg(args, double));
            break;
        case 's': {
            const char* s = va_arg(args, const char*);
            texto += s ? s : "(null)";
            break;
        }
        case '%':
            texto += '%';
            break;
        default:  // a flag, width, precision, length or other conversion, or a lone '%' at the end
            texto.resize(inicio);
            texto += platform::CFormatV(fmt, copia);
            va_end(copia);
            return;
        }
        literal = p + 1;
    }
    va_end(copia);
}

void FormatearCaso(std::string& texto, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatearCasoV(texto, fmt, args);
    va_end(args);
}
