#include "casefile/FormatoCaso.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <string_view>

#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {

// The message of a refused number: the text the solver would have met, and where.
constexpr int kNoEsNumero = 32200;
constexpr int kNoEsNumeroEn = 32204;
constexpr int kNoEsNumeroFin = 32205;

// The opening line of the block the text ends in, and of the entry of that block it ends in
// when it ends inside one: "<BLOQUE_IV id='TUBOS'> <TUBO id='2'>".
std::string Lugar(std::string_view texto)
{
    const auto linea = [&texto](std::size_t inicio) {
        const std::size_t fin = texto.find('\n', inicio);
        return std::string(texto.substr(inicio, fin == std::string_view::npos ? fin : fin - inicio));
    };
    const std::size_t bloque = texto.rfind("\n<BLOQUE_");
    if (bloque == std::string_view::npos)
        return "<VETRA>";
    std::string lugar = linea(bloque + 1);
    const std::size_t entrada = texto.rfind("\n<");
    if (entrada > bloque && texto[entrada + 2] != '/')
        lugar += " " + linea(entrada + 1);
    return lugar;
}

// A real the case file would hold that is no number: the file is not written. The text is
// what the file holds so far.
void ComprobarFinito(long double valor, const std::string& texto, std::size_t inicio)
{
    if (std::isfinite(valor))
        return;
    using platform::LoadStr;
    throw platform::Exception(LoadStr(kNoEsNumero) + platform::CFormat("%Le", valor) + LoadStr(kNoEsNumeroEn) +
                              Lugar(std::string_view(texto).substr(0, inicio)) + LoadStr(kNoEsNumeroFin));
}

// Walks the arguments of fmt as printf takes them and refuses a real that is not finite: the
// conversions formatted by printf itself.
void ComprobarArgumentos(const char* fmt, va_list args, const std::string& texto, std::size_t inicio)
{
    for (const char* p = std::strchr(fmt, '%'); p; p = std::strchr(p, '%')) {
        ++p;
        if (*p == '%') {
            ++p;
            continue;
        }
        p += std::strspn(p, "-+ #0'");
        for (int parte = 0; parte < 2; ++parte) {  // the width, then the precision
            if (parte == 1) {
                if (*p != '.')
                    break;
                ++p;
            }
            if (*p == '*') {
                (void)va_arg(args, int);
                ++p;
            } else {
                p += std::strspn(p, "0123456789");
            }
        }
        const std::string_view longitud(p, std::strspn(p, "hlLqjzt"));
        p += longitud.size();
        if (*p == '\0')
            return;
        switch (*p++) {
        case 'e': case 'E': case 'f': case 'F': case 'g': case 'G': case 'a': case 'A':
            ComprobarFinito(longitud == "L" ? va_arg(args, long double) : va_arg(args, double), texto, inicio);
            break;
        case 's': case 'p': case 'n':
            (void)va_arg(args, void*);
            break;
        default:  // an integer or a character
            if (longitud == "ll" || longitud == "q" || longitud == "j")
                (void)va_arg(args, long long);
            else if (longitud == "l" || longitud == "z" || longitud == "t")
                (void)va_arg(args, long);
            else
                (void)va_arg(args, int);
        }
    }
}

// A copy of a list of arguments, ended however the formatting ends (a refused real raises).
struct stCopiaArgumentos {
    explicit stCopiaArgumentos(va_list args) { va_copy(Lista, args); }
    ~stCopiaArgumentos() { va_end(Lista); }
    stCopiaArgumentos(const stCopiaArgumentos&) = delete;
    stCopiaArgumentos& operator=(const stCopiaArgumentos&) = delete;
    va_list Lista;
};

} // namespace

void FormatearCasoV(std::string& texto, const char* fmt, va_list args)
{
    // One pass over fmt: the text between conversions goes in whole, each conversion as it
    // comes. A conversion not formatted here puts back what was written and leaves the whole
    // text to printf, once its reals are known to be numbers.
    const std::size_t inicio = texto.size();
    stCopiaArgumentos copia(args);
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
            ComprobarFinito(valor, texto, inicio);
            const auto r = std::to_chars(cifras, cifras + sizeof cifras, valor, std::chars_format::scientific, 6);
            texto.append(cifras, std::size_t(r.ptr - cifras));
            break;
        }
        case 'f': {
            const double valor = va_arg(args, double);
            ComprobarFinito(valor, texto, inicio);
            texto += platform::CFormat("%f", valor);
            break;
        }
        case 's': {
            const char* s = va_arg(args, const char*);
            texto += s ? s : "(null)";
            break;
        }
        case '%':
            texto += '%';
            break;
        default: {  // a flag, width, precision, length or other conversion, or a lone '%' at the end
            texto.resize(inicio);
            {
                stCopiaArgumentos reales(copia.Lista);
                ComprobarArgumentos(fmt, reales.Lista, texto, inicio);
            }
            texto += platform::CFormatV(fmt, copia.Lista);
            return;
        }
        }
        literal = p + 1;
    }
}

void FormatearCaso(std::string& texto, const char* fmt, ...)
{
    va_list args;
    va_start(args, fmt);
    FormatearCasoV(texto, fmt, args);
    va_end(args);
}
