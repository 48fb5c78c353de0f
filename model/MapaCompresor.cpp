#include "model/MapaCompresor.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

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

constexpr int kErrorLectura = 7402;
constexpr int kErrorEscritura = 7403;
// Why a map file's header is refused.
constexpr int kMinimoSobreMaximo = 32909, kGastoMinimoSobreMaximo = 32910, kRangosDemasiado = 32911;
// Why an efficiency pair is refused, and why a map is not written.
constexpr int kPuntoPerdido = 33300, kPuntoPerdidoPorque = 33301, kLineaDe = 33302, kLineaPierdePunto = 33303;
// Why lines apart from their header are not written.
constexpr int kRangosDan = 33750, kLineasDe = 33751, kPuntosMientras = 33752, kLineas = 33753, kPuntos = 33754,
              kPuntosDistintos = 33755, kRehacerLineas = 33756;

// A count computed in extended precision, truncated and clamped to the 32-bit range.
std::int64_t CuentaTruncada(long double valor)
{
    if (std::isnan(valor) || valor <= 0)
        return 0;
    if (valor >= static_cast<long double>(INT32_MAX))
        return INT32_MAX;
    return static_cast<std::int64_t>(valor);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// One speed line

TCurvaRegCompresor::TCurvaRegCompresor(std::int32_t puntos, float intervalo, float primero, float regimen)
    : Regimen(regimen)
{
    Puntos.resize(static_cast<std::size_t>(std::max(puntos, 0)));
    for (std::size_t i = 0; i < Puntos.size(); ++i)
        Puntos[i].Gasto = static_cast<float>(static_cast<long double>(primero) +
                                             static_cast<long double>(intervalo) * static_cast<long double>(i));
}

void TCurvaRegCompresor::OrdenarPuntosRend()
{
    std::stable_sort(PuntosRendimiento.begin(), PuntosRendimiento.end(),
                     [](const stPtoLinRendCompresor& a, const stPtoLinRendCompresor& b) { return a.Gasto < b.Gasto; });
}

float TCurvaRegCompresor::InterpolarOrdenada(float x) const
{
    // A ratio of 0 marks a grid point the line does not reach, so such points are passed over
    // (those after the last measured point as well as any gap), and the line ends in
    // (GastoRc1, 1).
    const stPtoMapaCompresor* anterior = nullptr;
    const stPtoMapaCompresor final{GastoRc1, 1.0f};
    auto tramo = [&](const stPtoMapaCompresor& p, float& resultado) {
        if (anterior && anterior->Gasto <= x && x <= p.Gasto) {
            resultado = anterior->RelCompresion +
                        (p.RelCompresion - anterior->RelCompresion) / (p.Gasto - anterior->Gasto) * (x - anterior->Gasto);
            return true;
        }
        return false;
    };
    float resultado = 0;
    for (const stPtoMapaCompresor& p : Puntos) {
        if (p.RelCompresion == 0)
            continue;
        if (tramo(p, resultado))
            return resultado;
        anterior = &p;
    }
    return tramo(final, resultado) ? resultado : 0.0f;
}

// ---------------------------------------------------------------------------------------------
// Efficiency pairs of the files

TParRendimiento ClasificarParRendimiento(const stPtoLinRendCompresor& par)
{
    if (par.Gasto > 0)
        return TParRendimiento::Punto;
    return par.Gasto == 0 && par.Rendimiento == 0 ? TParRendimiento::Relleno : TParRendimiento::Perdido;
}

std::string MotivoParRendimientoPerdido(const stPtoLinRendCompresor& par)
{
    char texto[32];
    const auto fin = std::to_chars(texto, texto + sizeof texto, par.Gasto);
    return LoadStr(kPuntoPerdido) + std::string(texto, fin.ptr) + LoadStr(kPuntoPerdidoPorque);
}

// ---------------------------------------------------------------------------------------------
// The map

TMapaCompresor::TMapaCompresor(const TMapaCompresor& otro)
    : PuntosPorCurva(otro.PuntosPorCurva), PresionReferencia(otro.PresionReferencia),
      TemperaturaReferencia(otro.TemperaturaReferencia), RegimenMinimo(otro.RegimenMinimo),
      RegimenMaximo(otro.RegimenMaximo), SaltoRegimen(otro.SaltoRegimen), GastoMinimo(otro.GastoMinimo),
      GastoMaximo(otro.GastoMaximo), IntervaloGasto(otro.IntervaloGasto)
{
    Curvas.reserve(otro.Curvas.size());
    for (const auto& c : otro.Curvas)
        Curvas.push_back(std::make_unique<TCurvaRegCompresor>(*c));
}

TMapaCompresor& TMapaCompresor::operator=(const TMapaCompresor& otro)
{
    if (this != &otro)
        *this = TMapaCompresor(otro);
    return *this;
}

TMapaCompresor::~TMapaCompresor() = default;

std::int64_t TMapaCompresor::LineasDeRango(float regimenMinimo, float regimenMaximo, float saltoRegimen)
{
    if (!(saltoRegimen > 0))
        return 0;
    return CuentaTruncada((static_cast<long double>(regimenMaximo) - regimenMinimo) / saltoRegimen + 1);
}

std::int64_t TMapaCompresor::PuntosDeRango(float gastoMinimo, float gastoMaximo, float intervaloGasto)
{
    if (!(intervaloGasto > 0))
        return 0;
    return CuentaTruncada(std::floor((static_cast<long double>(gastoMaximo) - gastoMinimo) / intervaloGasto + 1 + 0.5L));
}

void TMapaCompresor::IniciarMapa(float presionReferencia, float temperaturaReferencia, float regimenMinimo,
                                 float regimenMaximo, float saltoRegimen, float gastoMinimo, float gastoMaximo,
                                 float intervaloGasto)
{
    PresionReferencia = presionReferencia;
    TemperaturaReferencia = temperaturaReferencia;
    RegimenMinimo = regimenMinimo;
    RegimenMaximo = regimenMaximo;
    SaltoRegimen = saltoRegimen;
    GastoMinimo = gastoMinimo;
    GastoMaximo = gastoMaximo;
    IntervaloGasto = intervaloGasto;
    Curvas.clear();
    const std::int64_t lineas = LineasDeRango(regimenMinimo, regimenMaximo, saltoRegimen);
    PuntosPorCurva = static_cast<std::int32_t>(PuntosDeRango(gastoMinimo, gastoMaximo, intervaloGasto));
    Curvas.reserve(static_cast<std::size_t>(lineas));
    for (std::int64_t j = 0; j < lineas; ++j) {
        const long double regimen = static_cast<long double>(regimenMinimo) + static_cast<long double>(j) * saltoRegimen;
        Curvas.push_back(std::make_unique<TCurvaRegCompresor>(PuntosPorCurva, intervaloGasto, gastoMinimo,
                                                              static_cast<float>(regimen)));
    }
}

TCurvaRegCompresor* TMapaCompresor::ObtenerCurva(std::int32_t indice) const
{
    if (indice < 0 || indice >= ContarCurvas())
        return nullptr;
    return Curvas[static_cast<std::size_t>(indice)].get();
}

bool TMapaCompresor::EsValido() const
{
    return RegimenMinimo > 0 && RegimenMaximo > 0 && SaltoRegimen > 0 && GastoMaximo > 0 && IntervaloGasto > 0;
}

std::int32_t TMapaCompresor::ContarPuntosRendimientoMax() const
{
    std::int32_t maximo = 0;
    for (const auto& c : Curvas)
        maximo = std::max(maximo, c->ContarPuntosRend());
    return maximo;
}

std::int32_t TMapaCompresor::OrdenarCurvas()
{
    for (const auto& c : Curvas)
        c->OrdenarPuntosRend();
    return ContarCurvas();
}

float TMapaCompresor::InterpolarRelCompresionBombeo(float regimen) const
{
    for (std::size_t i = 0; i + 1 < Curvas.size(); ++i) {
        const TCurvaRegCompresor& a = *Curvas[i];
        const TCurvaRegCompresor& b = *Curvas[i + 1];
        if (a.Regimen <= regimen && regimen <= b.Regimen)
            return a.RelCompresionBombeo +
                   (b.RelCompresionBombeo - a.RelCompresionBombeo) / (b.Regimen - a.Regimen) * (regimen - a.Regimen);
    }
    return 0;
}

bool TMapaCompresor::CurvasSegunCabecera() const
{
    const std::int64_t puntos = PuntosDeRango(GastoMinimo, GastoMaximo, IntervaloGasto);
    return static_cast<std::int64_t>(Curvas.size()) == LineasDeRango(RegimenMinimo, RegimenMaximo, SaltoRegimen) &&
           std::all_of(Curvas.begin(), Curvas.end(), [puntos](const std::unique_ptr<TCurvaRegCompresor>& c) {
               return static_cast<std::int64_t>(c->Puntos.size()) == puntos;
           });
}

std::string TMapaCompresor::MotivoCurvasApartadas() const
{
    const auto n = [](std::int64_t v) { return std::to_string(v); };
    std::string tiene = n(ContarCurvas());
    if (Curvas.empty())
        tiene += LoadStr(kLineas);
    else if (std::all_of(Curvas.begin(), Curvas.end(), [this](const std::unique_ptr<TCurvaRegCompresor>& c) {
                 return c->Puntos.size() == Curvas.front()->Puntos.size();
             }))
        tiene += LoadStr(kLineasDe) + n(static_cast<std::int64_t>(Curvas.front()->Puntos.size())) + LoadStr(kPuntos);
    else
        tiene += LoadStr(kLineas) + LoadStr(kPuntosDistintos);
    return LoadStr(kRangosDan) + n(LineasDeRango(RegimenMinimo, RegimenMaximo, SaltoRegimen)) + LoadStr(kLineasDe) +
           n(PuntosDeRango(GastoMinimo, GastoMaximo, IntervaloGasto)) + LoadStr(kPuntosMientras) + tiene +
           LoadStr(kRehacerLineas);
}

// ---------------------------------------------------------------------------------------------
// Stream form: the eight header floats, then per line its three values, its grid ratios and
// its counted efficiency points. The grid's mass flows and speeds follow from the header, and
// so do the number of lines and of ratios per line the reader takes.

void TMapaCompresor::Leer(Stream& stream)
{
    float h[8];
    for (float& v : h)
        v = stream.ReadFloat();
    for (int i = 2; i < 8; ++i)
        if (!std::isfinite(h[i]))
            ErrorLecturaMapa();
    const std::int64_t lineas = LineasDeRango(h[2], h[3], h[4]);
    const std::int64_t puntos = PuntosDeRango(h[5], h[6], h[7]);
    stream.CheckCount(lineas, 16 + 4 * puntos);

    TMapaCompresor nuevo;
    nuevo.IniciarMapa(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]);
    for (const auto& c : nuevo.Curvas) {
        c->GastoRc1 = stream.ReadFloat();
        c->GastoBombeo = stream.ReadFloat();
        c->RelCompresionBombeo = stream.ReadFloat();
        for (stPtoMapaCompresor& p : c->Puntos)
            p.RelCompresion = stream.ReadFloat();
        c->PuntosRendimiento = LeerListaBloques<stPtoLinRendCompresor>(stream);
    }
    nuevo.OrdenarCurvas();
    *this = std::move(nuevo);
}

void TMapaCompresor::Escribir(Stream& stream) const
{
    if (!CurvasSegunCabecera())
        throw EWriteError(MotivoCurvasApartadas());
    for (float v : {PresionReferencia, TemperaturaReferencia, RegimenMinimo, RegimenMaximo, SaltoRegimen, GastoMinimo,
                    GastoMaximo, IntervaloGasto})
        stream.WriteFloat(v);
    for (const auto& c : Curvas) {
        stream.WriteFloat(c->GastoRc1);
        stream.WriteFloat(c->GastoBombeo);
        stream.WriteFloat(c->RelCompresionBombeo);
        for (const stPtoMapaCompresor& p : c->Puntos)
            stream.WriteFloat(p.RelCompresion);
        EscribirListaBloques(stream, c->PuntosRendimiento);
    }
}

// ---------------------------------------------------------------------------------------------
// Map file

namespace {

// The map file as the program writes it: a header line of the eight header values and the
// number of efficiency pairs P; then per speed line a line with its mass flow at compression
// ratio 1, a line with its surge point, a line per grid ratio and P lines of efficiency pairs
// (pairs of zeros pad the line's points up to P and are dropped; a pair of mass flow 0 that
// holds an efficiency would be a point lost, and is refused), the speed lines
// separated by blank lines. Every value lies in its row's range and the speed and mass-flow
// ranges are each lowest not above highest; the whole text is the map.
bool LeerLineasMapa(TLectorTexto& l, TMapaCompresor& mapa)
{
    using namespace magnitud;
    SaltarLineasVacias(l);
    const std::size_t cabecera = l.Posicion();
    float h[8];
    const stRangoValido rangos[8] = {kPresionAbsoluta, kTemperaturaC, kPositiva, kPositiva,
                                     kPaso,            kNoNegativa,   kPositiva, kPaso};
    for (int i = 0; i < 8; ++i)
        if (!TomarValorMapa(l, h[i], rangos[i]))
            return false;
    std::int32_t pares = 0;
    if (!l.TomarCuenta(pares) || !l.TomarFinDeLinea())
        return false;
    if (h[2] > h[3])
        return l.Rechazar(LoadStr(kMinimoSobreMaximo), cabecera);
    if (h[5] > h[6])
        return l.Rechazar(LoadStr(kGastoMinimoSobreMaximo), cabecera);
    const std::int64_t lineas = TMapaCompresor::LineasDeRango(h[2], h[3], h[4]);
    const std::int64_t porLinea = 3 + TMapaCompresor::PuntosDeRango(h[5], h[6], h[7]) + pares;
    // Each value takes at least a byte and a blank or its line's end (the file's last one may
    // have none).
    if (lineas > 0 && 2 * porLinea > static_cast<std::int64_t>(l.Tamano() - l.Posicion() + 1) / lineas)
        return l.Rechazar(LoadStr(kRangosDemasiado), cabecera);
    mapa.IniciarMapa(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]);
    for (const auto& c : mapa.Curvas) {
        SaltarLineasVacias(l);
        if (!TomarValorMapa(l, c->GastoRc1, kNoNegativa) || !l.TomarFinDeLinea() ||
            !TomarValorMapa(l, c->GastoBombeo, kNoNegativa) ||
            !TomarValorMapa(l, c->RelCompresionBombeo, kRelacionCompresionMapa) || !l.TomarFinDeLinea())
            return false;
        for (stPtoMapaCompresor& p : c->Puntos)
            if (!TomarValorMapa(l, p.RelCompresion, kRelacionCompresionMapa) || !l.TomarFinDeLinea())
                return false;
        for (std::int32_t k = 0; k < pares; ++k) {
            stPtoLinRendCompresor p;
            const std::size_t par = l.Posicion();
            if (!TomarValorMapa(l, p.Gasto, kNoNegativa) ||
                !TomarValorMapa(l, p.Rendimiento, p.Gasto > 0 ? kRendimientoDivisor : kRendimiento))
                return false;
            switch (ClasificarParRendimiento(p)) {
            case TParRendimiento::Punto:
                c->PuntosRendimiento.push_back(p);
                break;
            case TParRendimiento::Relleno:
                break;
            case TParRendimiento::Perdido:
                return l.Rechazar(MotivoParRendimientoPerdido(p), par);
            }
            if (!l.TomarFinDeLinea())
                return false;
        }
    }
    if (!TomarFinDeMapa(l))
        return false;
    // Sorted as the compressor's record sorts them when read back, so that a map read from a
    // file stays the same map once saved in a project and opened again.
    mapa.OrdenarCurvas();
    return true;
}

} // namespace

bool TMapaCompresor::LeerTexto(const std::string& texto, std::string* motivo)
{
    return LeerTextoMapa(texto, *this, LeerLineasMapa, motivo);
}

bool TMapaCompresor::LeerFichero(const std::string& fichero)
{
    std::string texto, motivo;
    if (TextoFicheroMapa(fichero, texto, motivo) && LeerTexto(texto, &motivo))
        return true;
    AvisarMapaRechazado(fichero, kErrorLectura, motivo);
    return false;
}

std::string TMapaCompresor::TextoFichero() const
{
    const auto f3 = [](float v) { return ValorMapa(v, CFormat("%0.3f", double(v))) + " "; };
    const auto e = [](float v) { return ValorMapa(v, CFormat("%e", double(v))); };
    const std::int32_t pares = ContarPuntosRendimientoMax();
    std::string texto = ValorMapa(PresionReferencia, CFormat("%0.5f", double(PresionReferencia))) + " ";
    texto += f3(TemperaturaReferencia) + f3(RegimenMinimo) + f3(RegimenMaximo) + f3(SaltoRegimen);
    texto += e(GastoMinimo) + " " + e(GastoMaximo) + " " + e(IntervaloGasto) + " ";
    texto += CFormat("%d\n", pares);
    for (const auto& c : Curvas) {
        texto += e(c->GastoRc1) + "\n";
        texto += e(c->GastoBombeo) + " " + e(c->RelCompresionBombeo) + "\n";
        for (const stPtoMapaCompresor& p : c->Puntos)
            texto += e(p.RelCompresion) + "\n";
        for (std::int32_t k = 0; k < pares; ++k) {
            const stPtoLinRendCompresor p = k < c->ContarPuntosRend() ? c->PuntosRendimiento[std::size_t(k)]
                                                                      : stPtoLinRendCompresor{};
            texto += e(p.Gasto) + " " + e(p.Rendimiento) + "\n";
        }
        texto += "\n";
    }
    return texto;
}

bool TMapaCompresor::EscribirFichero(const std::string& fichero) const
{
    const std::string texto = TextoFichero();
    TMapaCompresor leido;
    std::string motivo;
    bool legible = leido.LeerTexto(texto, &motivo);
    // A point of mass flow 0 and efficiency 0 (one added and not filled in) is written as the
    // padding the reading drops: the file would give the map back without it.
    for (std::size_t i = 0; legible && i < Curvas.size() && i < leido.Curvas.size(); ++i)
        if (leido.Curvas[i]->ContarPuntosRend() != Curvas[i]->ContarPuntosRend()) {
            legible = false;
            motivo = LoadStr(kLineaDe) + FormatFloat("0.##", Curvas[i]->Regimen) + LoadStr(kLineaPierdePunto);
        }
    return EscribirMapaLegible(fichero, texto, legible, motivo, kErrorEscritura);
}
