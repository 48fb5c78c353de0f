#include "casefile/LectorCaso.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {
constexpr int kMensajeDanado = 6454;

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

std::size_t ContarValores(std::string_view linea)
{
    std::size_t n = 0;
    bool dentro = false;
    for (std::size_t i = 0; i < linea.size(); ++i) {
        const bool blanco = EsBlanco(linea[i]);
        if (!blanco && !dentro)
            ++n;
        dentro = !blanco;
    }
    return n;
}
} // namespace

TLectorCaso::TLectorCaso(TTextoCaso texto) : texto_(std::move(texto))
{
    valoresDesde_.assign(texto_.Cuantas() + 1, 0);
    for (std::size_t i = texto_.Cuantas(); i-- > 0;)
        valoresDesde_[i] = valoresDesde_[i + 1] + ContarValores(texto_.Linea(i));
}

void TLectorCaso::Danado() { throw platform::Exception(platform::LoadStr(kMensajeDanado)); }

void TLectorCaso::Saltar()
{
    while (linea_ < texto_.Cuantas()) {
        const std::string_view l = texto_.Linea(linea_);
        while (columna_ < l.size() && EsBlanco(l[columna_]))
            ++columna_;
        if (columna_ < l.size())
            return;
        ++linea_;
        columna_ = 0;
        leidosEnLinea_ = 0;
    }
}

bool TLectorCaso::SiguienteValor(std::string_view& valor)
{
    Saltar();
    if (linea_ >= texto_.Cuantas())
        return false;
    const std::string_view l = texto_.Linea(linea_);
    std::size_t fin = columna_;
    while (fin < l.size() && !EsBlanco(l[fin]))
        ++fin;
    valor = l.substr(columna_, fin - columna_);
    columna_ = fin;
    ++leidosEnLinea_;
    return true;
}

bool TLectorCaso::ProbarEntero(std::int32_t& valor)
{
    const std::size_t linea = linea_, columna = columna_, leidos = leidosEnLinea_;
    std::string_view v;
    std::int32_t leido = 0;
    if (SiguienteValor(v)) {
        const char* primero = v.data() + (!v.empty() && v[0] == '+' ? 1 : 0);
        auto [fin, ec] = std::from_chars(primero, v.data() + v.size(), leido);
        if (ec == std::errc() && fin == v.data() + v.size()) {
            valor = leido;
            return true;
        }
    }
    linea_ = linea;
    columna_ = columna;
    leidosEnLinea_ = leidos;
    return false;
}

TEnteroCaso TLectorCaso::Entero()
{
    std::int32_t valor = 0;
    if (!ProbarEntero(valor))
        Danado();
    return TEnteroCaso(valor);
}

float TLectorCaso::Real()
{
    std::string_view valor;
    if (!SiguienteValor(valor))
        Danado();
    // Plain decimal numbers are read without the C library; anything else (hexadecimal, out
    // of range) goes to strtod, which follows the C locale the program runs its files in. Both
    // round to the nearest double.
    const char* const fin = valor.data() + valor.size();
    const char* primero = valor.data() + (valor[0] == '+' ? 1 : 0);
    double rapido = 0;
    if (auto [hasta, ec] = std::from_chars(primero, fin, rapido);
        ec == std::errc() && hasta == fin && (*primero != '-' || primero == valor.data()))
        return static_cast<float>(rapido);
    const std::string terminado(valor);
    char* leido = nullptr;
    errno = 0;
    const double d = std::strtod(terminado.c_str(), &leido);
    if (leido != terminado.c_str() + terminado.size())
        Danado();
    return static_cast<float>(d);
}

std::size_t TLectorCaso::ValoresRestantes() const
{
    // Counted from what the lines hold, not by scanning the rest of the line: a file of one
    // long line is read in linear time.
    if (linea_ >= texto_.Cuantas())
        return 0;
    return valoresDesde_[linea_] - leidosEnLinea_;
}

std::int32_t TLectorCaso::Cuenta(std::size_t valoresPorEntrada)
{
    const std::int32_t n = Entero();
    if (n < 0)
        Danado();
    if (valoresPorEntrada > 0 && static_cast<std::size_t>(n) > ValoresRestantes() / valoresPorEntrada)
        Danado();
    return n;
}

std::int32_t TLectorCaso::Posicion(std::int32_t n)
{
    const std::int32_t p = Entero();
    if (p < 1 || p > n)
        Danado();
    return p;
}

bool TLectorCaso::Linea(std::string& linea)
{
    if (linea_ >= texto_.Cuantas())
        return false;
    const std::string_view l = texto_.Linea(linea_);
    linea = std::string(l.substr(std::min(columna_, l.size())));
    ++linea_;
    columna_ = 0;
    leidosEnLinea_ = 0;
    return true;
}
