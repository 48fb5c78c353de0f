#include "model/MapaTurbina.h"

#include <algorithm>
#include <cmath>

#include "model/FicheroMapa.h"
#include "model/LecturaEscritura.h"
#include "platform/CFormat.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr int kErrorLectura = 9106;
constexpr int kErrorEscritura = 9107;
// The pieces of the lines of a file read short: "Curve 2 (rack position 15): 1 of 3 points",
// "Curve 3: not in the file".
constexpr int kCurva = 31161, kPosicionRack = 31153, kPuntos = 31163, kNoEstaEnFichero = 31170;
// Bytes of a curve in the record without its points.
constexpr std::int64_t kBytesCurva = 16;

// The rack position is stored as a float; it becomes an integer by truncation only when the
// float is finite and its truncation fits in 32 bits.
std::int32_t RackDeReal(float valor)
{
    if (!std::isfinite(valor) || valor < -2147483648.0f || valor >= 2147483648.0f)
        ErrorLecturaMapa();
    return static_cast<std::int32_t>(valor);
}

} // namespace

bool TCurvaRegTurbina::RackGuardable(std::int32_t posicion)
{
    const float guardado = static_cast<float>(posicion);
    return guardado < 2147483648.0f && static_cast<std::int32_t>(guardado) == posicion;
}

TMapaTurbina::TMapaTurbina(const TMapaTurbina& otro)
{
    Curvas.reserve(otro.Curvas.size());
    for (const auto& c : otro.Curvas)
        Curvas.push_back(std::make_unique<TCurvaRegTurbina>(*c));
}

TMapaTurbina& TMapaTurbina::operator=(const TMapaTurbina& otro)
{
    if (this != &otro)
        *this = TMapaTurbina(otro);
    return *this;
}

TMapaTurbina::~TMapaTurbina() = default;

std::int32_t TMapaTurbina::CrearCurvas(std::int32_t n)
{
    Curvas.clear();
    Curvas.reserve(static_cast<std::size_t>(std::max(n, 0)));
    for (std::int32_t i = 0; i < n; ++i)
        Curvas.push_back(std::make_unique<TCurvaRegTurbina>());
    return n;
}

TCurvaRegTurbina* TMapaTurbina::ObtenerCurva(std::int32_t indice) const
{
    if (indice < 0 || indice >= ContarCurvas())
        return nullptr;
    return Curvas[static_cast<std::size_t>(indice)].get();
}

void TMapaTurbina::OrdenarCurvas()
{
    for (const auto& c : Curvas)
        std::stable_sort(c->Puntos.begin(), c->Puntos.end(), [](const stPtoLinRendTurbina& a, const stPtoLinRendTurbina& b) {
            if (a.Regimen != b.Regimen)
                return a.Regimen < b.Regimen;
            return a.RelExpansion < b.RelExpansion;
        });
}

// ---------------------------------------------------------------------------------------------
// Stream form

void TMapaTurbina::Leer(Stream& stream)
{
    const std::int32_t n = stream.ReadInt32();
    stream.CheckCount(n, kBytesCurva);
    TMapaTurbina nuevo;
    nuevo.CrearCurvas(n);
    for (const auto& c : nuevo.Curvas) {
        stream.ReadInt32();  // reserved
        c->PosicionRack = RackDeReal(stream.ReadFloat());
        c->Angulo = stream.ReadFloat();
        c->Puntos = LeerListaBloques<stPtoLinRendTurbina>(stream);
    }
    nuevo.OrdenarCurvas();
    *this = std::move(nuevo);
}

void TMapaTurbina::Escribir(Stream& stream) const
{
    stream.WriteInt32(ContarCurvas());
    for (const auto& c : Curvas) {
        stream.WriteInt32(c->Reservado);
        stream.WriteFloat(static_cast<float>(c->PosicionRack));
        stream.WriteFloat(c->Angulo);
        EscribirListaBloques(stream, c->Puntos);
    }
}

// ---------------------------------------------------------------------------------------------
// Map file

namespace {

// The curve count must be whole, not negative and fit in the file (each curve takes three
// numbers); of a curve's announced points, those present and complete are taken, and curves
// the file announces but does not hold stay empty: each such curve is listed in faltas. False
// on any error.
bool LeerTextoMapa(TLectorNumeros& lector, TMapaTurbina& mapa, TFaltasMapa& faltas)
{
    using Estado = TLectorNumeros::Estado;
    std::int32_t n = 0;
    if (lector.Entero(n) != Estado::Leido || n < 0 || !lector.CabenEnTexto(std::int64_t(n) * 3))
        return false;
    mapa.CrearCurvas(n);
    const std::string curva = LoadStr(kCurva);
    for (std::int32_t i = 0; i < n; ++i) {
        TCurvaRegTurbina& c = *mapa.Curvas[static_cast<std::size_t>(i)];
        std::int32_t m = 0;
        if (lector.Entero(m) != Estado::Leido || lector.Entero(c.PosicionRack) != Estado::Leido ||
            lector.Real(c.Angulo) != Estado::Leido) {
            faltas.push_back(JoinNumber(curva, i + 1, ": " + LoadStr(kNoEstaEnFichero)));
            continue;
        }
        if (m < 0)
            return false;
        for (std::int32_t k = 0; k < m; ++k) {
            stPtoLinRendTurbina p;
            if (lector.Real(p.Regimen) != Estado::Leido || lector.Real(p.RelExpansion) != Estado::Leido ||
                lector.Real(p.Gasto) != Estado::Leido || lector.Real(p.Rendimiento) != Estado::Leido)
                break;
            c.Puntos.push_back(p);
        }
        if (c.ContarPuntos() < m) {
            const std::string rack = "(" + LoadStr(kPosicionRack) + " " + IntToStr(c.PosicionRack) + "):";
            faltas.push_back(JoinNumber(curva, i + 1, rack) + " " + LeidosDe(c.ContarPuntos(), m, kPuntos));
        }
    }
    // A rack position the turbine's record cannot keep makes the file unreadable, whether
    // its curve was read whole or not.
    for (const auto& c : mapa.Curvas)
        if (!TCurvaRegTurbina::RackGuardable(c->PosicionRack))
            return false;
    // Sorted as the turbine's record sorts them when read back.
    mapa.OrdenarCurvas();
    return !lector.Fallo();
}

} // namespace

bool TMapaTurbina::LeerFichero(const std::string& fichero)
{
    return LeerFicheroMapa(fichero, *this, LeerTextoMapa, kErrorLectura);
}

std::string TMapaTurbina::TextoFichero() const
{
    const auto e = [](float v) { return ValorMapa(v, CFormat("%e", double(v))); };
    std::string texto = CFormat("%d\n", ContarCurvas());
    for (const auto& c : Curvas) {
        texto += CFormat("%d %d ", c->ContarPuntos(), c->PosicionRack) + e(c->Angulo) + "\n";
        for (const stPtoLinRendTurbina& p : c->Puntos)
            texto += e(p.Regimen) + " " + e(p.RelExpansion) + " " + e(p.Gasto) + " " + e(p.Rendimiento) + "\n";
    }
    return texto;
}

bool TMapaTurbina::EscribirFichero(const std::string& fichero) const
{
    return EscribirFicheroMapa(fichero, TextoFichero(), kErrorEscritura);
}
