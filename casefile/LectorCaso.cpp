#include "casefile/LectorCaso.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <charconv>
#include <cstdlib>
#include <limits>

#include "model/MensajeFichero.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {
constexpr int kMensajeDanado = 6454;
constexpr int kMensajeNoReal = 31852;             // " is not a number a 32-bit float holds."
constexpr int kMensajeBloque = 32800;             // "the block "
constexpr int kMensajeBloqueSinValor = 32809;     // " ends where a value was expected."
constexpr int kMensajeFicheroSinValor = 32810;    // "the file ends where a value was expected."
constexpr int kMensajeTrasBloque = 32811;         // " follows the last value of the block "
constexpr int kMensajeFueraDeBloque = 32812;      // " lies outside every block."
constexpr int kMensajeBloqueEsperado = 32813;     // " was expected here."
constexpr int kPunto = 31864;                     // "."
constexpr int kMensajeFueraDeSitio = 32817;       // " is not in its place here."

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
    limite_ = texto_.Cuantas();
}

void TLectorCaso::Danado() { throw platform::Exception(platform::LoadStr(kMensajeDanado)); }

void TLectorCaso::Rechazar(const std::string& motivo) { throw platform::Exception(motivo); }

void TLectorCaso::FaltaValor()
{
    using platform::LoadStr;
    if (bloque_) {
        lineaValor_ = bloque_->LineaCierre != 0 ? bloque_->LineaCierre : std::max<std::size_t>(texto_.LineasFuente, 1);
        Rechazar(LoadStr(kMensajeBloque) + "<" + bloque_->Nombre + ">" + LoadStr(kMensajeBloqueSinValor));
    }
    lineaValor_ = std::max<std::size_t>(texto_.LineasFuente, 1);
    Rechazar(LoadStr(kMensajeFicheroSinValor));
}

void TLectorCaso::ComprobarMarco()
{
    if (texto_.Fallo.Linea == 0)
        return;
    lineaValor_ = texto_.Fallo.Linea;
    Rechazar(texto_.Fallo.Motivo);
}

void TLectorCaso::NadaHasta(std::size_t hasta, const std::string& porque)
{
    const std::size_t limite = limite_;
    limite_ = std::max(hasta, linea_);
    std::string_view valor;
    const bool hay = SiguienteValor(valor);
    limite_ = limite;
    if (hay)
        Rechazar(CitaDeFichero(valor) + porque);
}

bool TLectorCaso::HayBloque(std::string_view nombre) const
{
    return siguienteBloque_ < texto_.Bloques.size() && texto_.Bloques[siguienteBloque_].Nombre == nombre;
}

void TLectorCaso::Bloque(std::string_view nombre)
{
    using platform::LoadStr;
    if (!Enmarcado())
        return;
    CerrarBloque();
    if (!HayBloque(nombre)) {
        lineaValor_ = siguienteBloque_ < texto_.Bloques.size() ? texto_.Bloques[siguienteBloque_].LineaApertura
                                                                : std::max<std::size_t>(texto_.LineasFuente, 1);
        Rechazar(LoadStr(kMensajeBloque) + "<" + std::string(nombre) + ">" + LoadStr(kMensajeBloqueEsperado));
    }
    const TTextoCaso::stBloque& b = texto_.Bloques[siguienteBloque_++];
    // Values before the block lie outside every block; those already read from the block
    // (the version, read before its block is entered) stay read, and one read from beyond it
    // was not the block's.
    if (linea_ > b.Hasta || (linea_ == b.Hasta && leidosEnLinea_ > 0))
        Rechazar(LoadStr(kMensajeBloque) + "<" + b.Nombre + ">" + LoadStr(kMensajeBloqueEsperado));
    if (linea_ < b.Desde) {
        NadaHasta(b.Desde, LoadStr(kMensajeFueraDeBloque));
        linea_ = b.Desde;
        columna_ = leidosEnLinea_ = 0;
    }
    bloque_ = &b;
    limite_ = b.Hasta;
}

void TLectorCaso::CerrarBloque()
{
    if (!bloque_)
        return;
    using platform::LoadStr;
    NadaHasta(limite_, LoadStr(kMensajeTrasBloque) + "<" + bloque_->Nombre + ">" + LoadStr(kPunto));
    linea_ = limite_;
    columna_ = leidosEnLinea_ = 0;
    bloque_ = nullptr;
    limite_ = texto_.Cuantas();
}

void TLectorCaso::Fin()
{
    if (!Enmarcado())
        return;
    using platform::LoadStr;
    CerrarBloque();
    if (siguienteBloque_ < texto_.Bloques.size()) {
        const TTextoCaso::stBloque& b = texto_.Bloques[siguienteBloque_];
        lineaValor_ = b.LineaApertura;
        Rechazar(LoadStr(kMensajeBloque) + "<" + b.Nombre + ">" + LoadStr(kMensajeFueraDeSitio));
    }
    NadaHasta(texto_.Cuantas(), LoadStr(kMensajeFueraDeBloque));
}

void TLectorCaso::Saltar()
{
    while (linea_ < limite_) {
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
    if (linea_ >= limite_)
        return false;
    lineaValor_ = texto_.Origen[linea_];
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
    if (!ProbarEntero(valor)) {
        Saltar();
        if (linea_ >= limite_)
            FaltaValor();
        Danado();
    }
    return TEnteroCaso(valor);
}

float TLectorCaso::Real()
{
    std::string_view valor;
    if (!SiguienteValor(valor))
        FaltaValor();
    // A number a float cannot hold (one that becomes infinite, or no number at all) is damage,
    // never a value the next case file written would carry.
    const double real = LeerReal(valor);
    if (!(std::fabs(real) <= std::numeric_limits<float>::max()))
        Rechazar(CitaDeFichero(valor) + platform::LoadStr(kMensajeNoReal));
    return static_cast<float>(real);
}

double TLectorCaso::LeerReal(std::string_view valor)
{
    // Plain decimal numbers are read without the C library; anything else (hexadecimal, out
    // of range) goes to strtod, which follows the C locale the program runs its files in. Both
    // round to the nearest double.
    const char* const fin = valor.data() + valor.size();
    const char* primero = valor.data() + (valor[0] == '+' ? 1 : 0);
    double rapido = 0;
    if (auto [hasta, ec] = std::from_chars(primero, fin, rapido);
        ec == std::errc() && hasta == fin && (*primero != '-' || primero == valor.data()))
        return rapido;
    const std::string terminado(valor);
    char* leido = nullptr;
    errno = 0;
    const double d = std::strtod(terminado.c_str(), &leido);
    if (leido != terminado.c_str() + terminado.size())
        Danado();
    return d;
}

std::size_t TLectorCaso::ValoresRestantes() const
{
    // Counted from what the lines hold, not by scanning the rest of the line: a file of one
    // long line is read in linear time.
    if (linea_ >= limite_)
        return 0;
    return valoresDesde_[linea_] - leidosEnLinea_ - valoresDesde_[limite_];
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
    if (linea_ >= limite_)
        return false;
    lineaValor_ = texto_.Origen[linea_];
    const std::string_view l = texto_.Linea(linea_);
    linea = std::string(l.substr(std::min(columna_, l.size())));
    ++linea_;
    columna_ = 0;
    leidosEnLinea_ = 0;
    return true;
}
