#include "model/MapaTurbina.h"

#include <algorithm>
#include <cmath>

#include "model/FicheroMapa.h"
#include "model/LecturaMapa.h"
#include "model/RangoValido.h"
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

// The map file as the program writes it: a line with the number of curves; per curve a line
// with its number of points, its rack position (a whole number within the rack's travel) and
// its angle, then a line per point (speed, expansion ratio, mass flow, efficiency), each value
// in its column's range; the points fill each count exactly and the whole text is the map.
bool LeerLineasMapa(TLectorTexto& l, TMapaTurbina& mapa)
{
    using namespace magnitud;
    SaltarLineasVacias(l);
    std::int32_t n = 0;
    const std::size_t inicio = l.Posicion();
    if (!l.TomarCuenta(n))
        return false;
    // Each curve takes a line of three numbers at least: the curves are made only for a count
    // the rest of the file can hold.
    if (!l.Caben(std::max<std::int64_t>(0, std::int64_t(n) * 6 - 1)))
        return l.RechazarPalabra(std::to_string(n), inicio, LoadStr(TLectorTexto::kMensajeCuenta));
    if (!l.TomarFinDeLinea())
        return false;
    mapa.CrearCurvas(n);
    const auto rackMinimo = static_cast<std::int32_t>(kPosicionRack.Minimo);
    const auto rackMaximo = static_cast<std::int32_t>(kPosicionRack.Maximo);
    for (const auto& c : mapa.Curvas) {
        SaltarLineasVacias(l);
        std::int32_t m = 0;
        if (!l.TomarCuenta(m) || !l.TomarEntero(c->PosicionRack, rackMinimo, rackMaximo) || !l.TomarReal(c->Angulo) ||
            !l.TomarFinDeLinea())
            return false;
        for (std::int32_t k = 0; k < m; ++k) {
            stPtoLinRendTurbina p;
            if (!TomarValorMapa(l, p.Regimen, kNoNegativa) ||
                !TomarValorMapa(l, p.RelExpansion, kRelacionExpansionMapa) ||
                !TomarValorMapa(l, p.Gasto, kNoNegativa) || !TomarValorMapa(l, p.Rendimiento, kRendimiento) ||
                !l.TomarFinDeLinea())
                return false;
            c->Puntos.push_back(p);
        }
    }
    if (!TomarFinDeMapa(l))
        return false;
    // Sorted as the turbine's record sorts them when read back.
    mapa.OrdenarCurvas();
    return true;
}

} // namespace

bool TMapaTurbina::LeerTexto(const std::string& texto, std::string* motivo)
{
    return LeerTextoMapa(texto, *this, LeerLineasMapa, motivo);
}

bool TMapaTurbina::LeerFichero(const std::string& fichero)
{
    std::string texto, motivo;
    if (TextoFicheroMapa(fichero, texto, motivo) && LeerTexto(texto, &motivo))
        return true;
    AvisarMapaRechazado(fichero, kErrorLectura, motivo);
    return false;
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
    const std::string texto = TextoFichero();
    TMapaTurbina leido;
    std::string motivo;
    const bool legible = leido.LeerTexto(texto, &motivo);
    return EscribirMapaLegible(fichero, texto, legible, motivo, kErrorEscritura);
}
