#include "casefile/FormatoCaso.h"

#include <charconv>
#include <cmath>
#include <cstring>

#include "platform/CFormat.h"

namespace {

// Whether every conversion of fmt is one formatted here.
bool SoloConversionesPropias(const char* fmt)
{
    for (const char* p = fmt; *p; ++p)
        if (*p == '%' && (*++p == '\0' || !std::strchr("defs%", *p)))
            return false;
    return true;
}

} // namespace

void FormatearCasoV(std::string& texto, const char* fmt, va_list args)
{
    if (!SoloConversionesPropias(fmt)) {
        texto += platform::CFormatV(fmt, args);
        return;
    }
    char cifras[64];
    for (const char* p = fmt; *p; ++p) {
        if (*p != '%') {
            const char* fin = std::strchr(p, '%');
            const std::size_t largo = fin ? std::size_t(fin - p) : std::strlen(p);
            texto.append(p, largo);
            p += largo - 1;
            continue;
        }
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
        default:  // "%%"
            texto += '%';
        }
    }
}

void FormatearCaso(std::string& texto, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatearCasoV(texto, fmt, args);
    va_end(args);
}
