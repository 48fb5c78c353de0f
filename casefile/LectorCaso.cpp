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
constexpr int kMensajeEtiqueta = 32818;           // "the tag "
constexpr int kMensajeEtiquetaPorValor = 33400;   // " stands where a value was expected."
constexpr int kMensajeEtiquetaDonde = 33401;      // " was expected where "
constexpr int kMensajeEsta = 33402;               // " stands."
constexpr int kMensajeEtiquetaPegada = 33403;     // " joins a tag to other text without a blank."
constexpr int kMensajeEtiquetaAbierta = 33404;    // " is not closed on its line."
constexpr int kMensajeFinDeLinea = 33405;         // " stands where its line should end."
constexpr int kMensajeLineaCorta = 33406;         // "the line ends where a value was expected."

bool EsBlanco(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

bool EsEtiqueta(std::string_view palabra) { return !palabra.empty() && palabra[0] == '<'; }

// Where the word that starts at i ends: a tag at its ">" (the end of the line when it has
// none), any other word at the next blank.
std::size_t FinDePalabra(std::string_view linea, std::size_t i)
{
    if (linea[i] == '<') {
        const std::size_t cierre = linea.find('>', i + 1);
        return cierre == std::string_view::npos ? linea.size() : cierre + 1;
    }
    while (i < linea.size() && !EsBlanco(linea[i]))
        ++i;
    return i;
}

// The words of a line, a tag counting as one.
std::size_t ContarValores(std::string_view linea)
{
    std::size_t n = 0;
    for (std::size_t i = 0; i < linea.size();) {
        if (EsBlanco(linea[i])) {
            ++i;
            continue;
        }
        ++n;
        i = FinDePalabra(linea, i);
    }
    return n;
}

// Whether the tag word is the opening tag of that name: "<" and the name, then its end or a
// blank before its attributes.
bool EsApertura(std::string_view palabra, std::string_view nombre)
{
    if (palabra.size() < nombre.size() + 2 || palabra[0] != '<' || palabra.substr(1, nombre.size()) != nombre)
        return false;
    const char sigue = palabra[nombre.size() + 1];
    return sigue == '>' || EsBlanco(sigue);
}

bool EsCierre(std::string_view palabra, std::string_view nombre)
{
    if (palabra.size() < nombre.size() + 3 || palabra.substr(0, 2) != "</" || palabra.substr(2, nombre.size()) != nombre)
        return false;
    const std::string_view resto = palabra.substr(nombre.size() + 2);
    return resto.back() == '>' && resto.find_first_not_of(" \t") == resto.size() - 1;
}

// The value of the attribute of that name in an opening tag (quoted with ' or "), empty when
// it has none.
std::string_view Atributo(std::string_view etiqueta, std::string_view nombre)
{
    for (std::size_t i = etiqueta.find(nombre); i != std::string_view::npos; i = etiqueta.find(nombre, i + 1)) {
        std::size_t j = i + nombre.size();
        if (i == 0 || !EsBlanco(etiqueta[i - 1]))
            continue;
        while (j < etiqueta.size() && EsBlanco(etiqueta[j]))
            ++j;
        if (j >= etiqueta.size() || etiqueta[j] != '=')
            continue;
        ++j;
        while (j < etiqueta.size() && EsBlanco(etiqueta[j]))
            ++j;
        if (j >= etiqueta.size() || (etiqueta[j] != '\'' && etiqueta[j] != '"'))
            continue;
        const std::size_t fin = etiqueta.find(etiqueta[j], j + 1);
        if (fin == std::string_view::npos)
            return {};
        return etiqueta.substr(j + 1, fin - j - 1);
    }
    return {};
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

void TLectorCaso::RechazarEn(std::size_t linea, const std::string& motivo)
{
    lineaValor_ = linea;
    Rechazar(motivo);
}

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
    std::string_view palabra;
    const bool hay = SiguientePalabra(palabra);
    limite_ = limite;
    if (hay)
        Rechazar(CitaDeFichero(palabra) + porque);
}

bool TLectorCaso::HayBloque(std::string_view nombre) const
{
    return siguienteBloque_ < texto_.Bloques.size() && texto_.Bloques[siguienteBloque_].Nombre == nombre;
}

void TLectorCaso::Bloque(std::string_view nombre)
{
    using platform::LoadStr;
    CerrarBloque();
    if (!HayBloque(nombre)) {
        // What stands before the place of the block is outside every block: a text without
        // the frame is refused at its first value.
        const bool hayOtro = siguienteBloque_ < texto_.Bloques.size();
        NadaHasta(hayOtro ? texto_.Bloques[siguienteBloque_].Desde : texto_.Cuantas(), LoadStr(kMensajeFueraDeBloque));
        RechazarEn(hayOtro ? texto_.Bloques[siguienteBloque_].LineaApertura : std::max<std::size_t>(texto_.LineasFuente, 1),
                   LoadStr(kMensajeBloque) + "<" + std::string(nombre) + ">" + LoadStr(kMensajeBloqueEsperado));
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

bool TLectorCaso::SiguientePalabra(std::string_view& palabra)
{
    using platform::LoadStr;
    const std::size_t linea = linea_;
    Saltar();
    if (enLinea_ && lineaFija_ != std::string::npos && linea_ != linea)
        RechazarEn(texto_.Origen[lineaFija_], LoadStr(kMensajeLineaCorta));
    if (linea_ >= limite_)
        return false;
    lineaValor_ = texto_.Origen[linea_];
    if (enLinea_)
        lineaFija_ = linea_;
    const std::string_view l = texto_.Linea(linea_);
    const std::size_t inicio = columna_;
    const std::size_t fin = FinDePalabra(l, inicio);
    palabra = l.substr(inicio, fin - inicio);
    columna_ = fin;
    ++leidosEnLinea_;
    if (EsEtiqueta(palabra) && palabra.back() != '>')
        Rechazar(LoadStr(kMensajeEtiqueta) + CitaDeFichero(palabra) + LoadStr(kMensajeEtiquetaAbierta));
    // A tag stands apart from the values: a number glued to one is no number of the file.
    const bool pegada = EsEtiqueta(palabra) ? fin < l.size() && !EsBlanco(l[fin])
                                            : palabra.find('<') != std::string_view::npos;
    if (pegada) {
        std::size_t hasta = fin;
        while (hasta < l.size() && !EsBlanco(l[hasta]))
            hasta = FinDePalabra(l, hasta);
        Rechazar(CitaDeFichero(l.substr(inicio, hasta - inicio)) + LoadStr(kMensajeEtiquetaPegada));
    }
    return true;
}

bool TLectorCaso::SiguienteValor(std::string_view& valor)
{
    if (!SiguientePalabra(valor))
        return false;
    if (EsEtiqueta(valor))
        Rechazar(platform::LoadStr(kMensajeEtiqueta) + CitaDeFichero(valor) + platform::LoadStr(kMensajeEtiquetaPorValor));
    return true;
}

bool TLectorCaso::ProbarEntero(std::int32_t& valor)
{
    const stLugar antes = Lugar();
    std::string_view v;
    std::int32_t leido = 0;
    if (SiguientePalabra(v) && !EsEtiqueta(v)) {
        const char* primero = v.data() + (!v.empty() && v[0] == '+' ? 1 : 0);
        auto [fin, ec] = std::from_chars(primero, v.data() + v.size(), leido);
        if (ec == std::errc() && fin == v.data() + v.size()) {
            valor = leido;
            return true;
        }
    }
    VolverA(antes);
    return false;
}

void TLectorCaso::VolverA(const stLugar& p)
{
    linea_ = p.linea;
    columna_ = p.columna;
    leidosEnLinea_ = p.leidos;
    lineaFija_ = p.fija;
}

TEnteroCaso TLectorCaso::Entero()
{
    std::int32_t valor = 0;
    if (!ProbarEntero(valor)) {
        // Said for what stands there: the end of the block, a tag, or a word not a number.
        std::string_view v;
        if (!SiguienteValor(v))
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

void TLectorCaso::EtiquetaEsperada(const std::string& etiqueta, bool hay, std::string_view hallada)
{
    using platform::LoadStr;
    if (!hay) {
        if (enLinea_ && lineaFija_ != std::string::npos)
            RechazarEn(texto_.Origen[lineaFija_], LoadStr(kMensajeLineaCorta));
        // Where the block (or the text) ends.
        lineaValor_ = bloque_ && bloque_->LineaCierre != 0 ? bloque_->LineaCierre
                                                            : std::max<std::size_t>(texto_.LineasFuente, 1);
        Rechazar(LoadStr(kMensajeEtiqueta) + etiqueta + LoadStr(kMensajeBloqueEsperado));
    }
    Rechazar(LoadStr(kMensajeEtiqueta) + etiqueta + LoadStr(kMensajeEtiquetaDonde) + CitaDeFichero(hallada) +
             LoadStr(kMensajeEsta));
}

std::size_t TLectorCaso::Abrir(std::string_view nombre, std::string_view id)
{
    std::string_view palabra;
    const bool hay = SiguientePalabra(palabra);
    if (!hay || !EsApertura(palabra, nombre) || (!id.empty() && Atributo(palabra, "id") != id))
        EtiquetaEsperada("<" + std::string(nombre) + (id.empty() ? "" : " id='" + std::string(id) + "'") + ">", hay,
                         palabra);
    apertura_ = palabra;
    return lineaValor_;
}

std::string_view TLectorCaso::AtributoApertura(std::string_view nombre) const
{
    return Atributo(apertura_, nombre);
}

void TLectorCaso::Cerrar(std::string_view nombre)
{
    std::string_view palabra;
    const bool hay = SiguientePalabra(palabra);
    if (!hay || !EsCierre(palabra, nombre))
        EtiquetaEsperada("</" + std::string(nombre) + ">", hay, palabra);
}

bool TLectorCaso::HayApertura(std::string_view nombre)
{
    const stLugar antes = Lugar();
    const std::size_t valor = lineaValor_;
    std::string_view palabra;
    const bool hay = SiguientePalabra(palabra) && EsApertura(palabra, nombre);
    VolverA(antes);
    lineaValor_ = valor;
    return hay;
}

void TLectorCaso::EmpezarLinea()
{
    enLinea_ = true;
    lineaFija_ = std::string::npos;
}

void TLectorCaso::AcabarLinea()
{
    enLinea_ = false;
    if (lineaFija_ == std::string::npos || linea_ != lineaFija_)
        return;
    // Anything left on the line is refused where it stands.
    const std::string_view l = texto_.Linea(linea_);
    std::size_t i = columna_;
    while (i < l.size() && EsBlanco(l[i]))
        ++i;
    if (i < l.size())
        RechazarEn(texto_.Origen[linea_], CitaDeFichero(l.substr(i, FinDePalabra(l, i) - i)) +
                                                platform::LoadStr(kMensajeFinDeLinea));
}
