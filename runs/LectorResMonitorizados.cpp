#include "runs/LectorResMonitorizados.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "model/Curva.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Text.h"

namespace {

// An open file, closed when it goes.
class TDescriptor {
public:
    explicit TDescriptor(const std::string& fichero) : f_(open(fichero.c_str(), O_RDONLY | O_CLOEXEC))
    {
        if (f_ < 0)
            throw platform::Exception("Cannot open file \"" + platform::PathForMessage(fichero) + "\"");
    }
    ~TDescriptor() { close(f_); }
    TDescriptor(const TDescriptor&) = delete;
    TDescriptor& operator=(const TDescriptor&) = delete;
    int f() const { return f_; }

private:
    int f_;
};

// The bytes from the offset to the end of the file, or up to the first line break when
// primeraLinea.
std::string LeerDesde(const std::string& fichero, int f, long long desde, bool primeraLinea)
{
    std::string bytes;
    char bloque[65536];
    for (;;) {
        const ssize_t n = pread(f, bloque, sizeof bloque, off_t(desde) + off_t(bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw platform::Exception("Cannot read file \"" + fichero + "\"");
        if (n == 0)
            return bytes;
        bytes.append(bloque, std::size_t(n));
        if (primeraLinea && std::string_view(bloque, std::size_t(n)).find('\n') != std::string_view::npos)
            return bytes;
    }
}

// The lines of the bytes, each without its line break and a CR before it; a last line without
// a line break counts when it holds anything. completas: how many ended with a line break;
// consumido: the bytes up to the last line break.
std::vector<std::string_view> Lineas(std::string_view bytes, std::size_t& completas, std::size_t& consumido)
{
    std::vector<std::string_view> lineas;
    completas = 0;
    consumido = 0;
    std::size_t desde = 0;
    while (desde < bytes.size()) {
        std::size_t fin = bytes.find('\n', desde);
        const bool completa = fin != std::string_view::npos;
        if (!completa)
            fin = bytes.size();
        std::size_t largo = fin - desde;
        if (largo > 0 && bytes[desde + largo - 1] == '\r')
            --largo;
        lineas.push_back(bytes.substr(desde, largo));
        if (completa) {
            ++completas;
            consumido = fin + 1;
        }
        desde = fin + 1;
    }
    return lineas;
}

} // namespace

std::vector<std::string> TLectorResMonitorizados::Palabras(std::string_view linea)
{
    std::vector<std::string> palabras;
    std::size_t i = 0;
    while (i < linea.size()) {
        while (i < linea.size() && std::uint8_t(linea[i]) <= ' ')
            ++i;
        if (i >= linea.size())
            break;
        std::string palabra;
        while (i < linea.size() && std::uint8_t(linea[i]) > ' ') {
            if (linea[i] == '"') {
                const std::size_t cierre = linea.find('"', i + 1);
                const std::size_t fin = cierre == std::string_view::npos ? linea.size() : cierre;
                palabra += linea.substr(i + 1, fin - i - 1);
                i = fin == linea.size() ? fin : fin + 1;
            } else {
                palabra += linea[i++];
            }
        }
        palabras.push_back(std::move(palabra));
    }
    return palabras;
}

float TLectorResMonitorizados::Numero(std::string_view palabra)
{
    const std::string texto(palabra);
    char* fin = nullptr;
    const float v = strtof_l(texto.c_str(), &fin, platform::CLocale());
    // Read straight into a float: a value beyond its range comes out infinite and is refused.
    if (texto.empty() || fin != texto.c_str() + texto.size() || !std::isfinite(v))
        throw platform::EConvertError("'" + texto + "' is not a valid floating point value");
    return v;
}

std::vector<std::string> TLectorResMonitorizados::LeerCabecera(const std::string& fichero)
{
    const TDescriptor f(fichero);
    const std::string bytes = LeerDesde(fichero, f.f(), 0, true);
    std::size_t completas = 0, consumido = 0;
    const std::vector<std::string_view> lineas = Lineas(bytes, completas, consumido);
    return lineas.empty() ? std::vector<std::string>() : Palabras(lineas[0]);
}

void TLectorResMonitorizados::Reiniciar()
{
    desplazamiento_ = 0;
    lineas_ = 0;
    estrella_ = false;
}

void TLectorResMonitorizados::Actualizar(const std::string& fichero, const std::vector<TCurva*>& curvas)
{
    bytesLeidos_ = 0;
    const TDescriptor f(fichero);
    struct stat st{};
    if (fstat(f.f(), &st) != 0)
        throw platform::Exception("Cannot read file \"" + fichero + "\"");
    // Another file in its place, or the same one written again shorter: read from the start.
    if (st.st_dev != dispositivo_ || st.st_ino != nodo_ || st.st_size < desplazamiento_) {
        Reiniciar();
        dispositivo_ = st.st_dev;
        nodo_ = st.st_ino;
    }
    long long desde = desplazamiento_, lineaBase = lineas_;
    if (lineas_ >= 2) {
        const long long primera = estrella_ ? 2 : 1;
        for (const TCurva* c : curvas)
            if (primera + c->ContarPuntos() < lineas_) {
                desde = 0;
                lineaBase = 0;
                break;
            }
    }
    const std::string bytes = LeerDesde(fichero, f.f(), desde, false);
    bytesLeidos_ = bytes.size();
    std::size_t completas = 0, consumido = 0;
    const std::vector<std::string_view> lineas = Lineas(bytes, completas, consumido);
    if (lineaBase <= 1 && lineaBase + (long long)completas >= 2)
        estrella_ = lineas[std::size_t(1 - lineaBase)] == "*";
    desplazamiento_ = desde + (long long)consumido;
    lineas_ = lineaBase + (long long)completas;

    const long long total = lineaBase + (long long)lineas.size();
    long long primera = 1;
    if (total >= 2)
        primera = (lineaBase <= 1 ? lineas[std::size_t(1 - lineaBase)] == "*" : estrella_) ? 2 : 1;
    // Each line is split once, however many curves take it.
    std::vector<std::vector<std::string>> palabras(lineas.size());
    std::vector<bool> partida(lineas.size(), false);
    for (TCurva* c : curvas) {
        for (long long g = std::max(primera + c->ContarPuntos(), lineaBase); g < total; ++g) {
            const std::size_t i = std::size_t(g - lineaBase);
            if (!partida[i]) {
                palabras[i] = Palabras(lineas[i]);
                partida[i] = true;
            }
            const std::vector<std::string>& p = palabras[i];
            if (c->ColumnaX < 1 || c->ColumnaY < 1 || std::size_t(c->ColumnaX) > p.size() ||
                std::size_t(c->ColumnaY) > p.size())
                throw platform::Exception("List index out of bounds (" +
                                          std::to_string(std::max(c->ColumnaX, c->ColumnaY) - 1) + ")");
            const float y = Numero(p[std::size_t(c->ColumnaY) - 1]);
            const float x = Numero(p[std::size_t(c->ColumnaX) - 1]);
            c->AnadirPunto(x, y);
        }
    }
}
