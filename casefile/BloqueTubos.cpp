// The pipes block of the case file: reading its entries and building the pipes between the
// nodes already built.
#include <unordered_map>
#include <utility>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Ejecucion.h"
#include "model/Motor.h"
#include "model/NodoBase.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

namespace {
// The fewest values a pipe entry can hold: main data, a simplified composition, mesh, method,
// Courant number and inlet diameter.
constexpr std::size_t kValoresMinimosTubo = 19;
constexpr int kNodoDesconocido = 33409;    // "the duct joins node "
constexpr int kNoEsNodo = 33410;           // ", which is not among the nodes of the file."
constexpr int kExtremosNoValidos = 32708;  // "Two different end nodes of the pipe, each with room for it, were expected."
constexpr int kCapasCulata = 34194;  // "layers of a port that takes its wall from the engine's cylinder head"
constexpr int kParedCulata = 34199;  // "this port takes its wall from the engine's cylinder head: ..."

bool EsPuerto(std::int32_t tipo) { return tipo == 3 || tipo == 4; }
bool EsConducto(std::int32_t tipo) { return tipo == 1 || tipo == 2; }

stCapaTubo LeerCapa(TLectorCaso& lector)
{
    stCapaTubo c{};
    c.Principal = lector.Entero();
    c.Fluida = lector.Entero();
    c.Densidad = lector.Real();
    c.CalorEspecifico = lector.Real();
    c.Conductividad = lector.Real();
    c.Espesor = lector.Real();
    c.EmisividadInterna = lector.Real();
    c.EmisividadExterna = lector.Real();
    return c;
}
} // namespace

void TGestorLecturaFicheros::LeerTubos(TLectorCaso& lector)
{
    // Each record is made as its entry is read: the memory of a large block is touched once.
    const auto n = static_cast<std::size_t>(lector.Cuenta(kValoresMinimosTubo));
    tubos_.clear();
    tubos_.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        tubos_.emplace_back().Linea = AbrirEntrada(lector, "TUBO", i + 1, TPropio::Tubo);
        LeerTubo(lector, i);
        lector.Cerrar("TUBO");
    }
}

void TGestorLecturaFicheros::LeerTubo(TLectorCaso& lector, std::size_t i)
{
    stTuboLeido& t = tubos_[i];
    stGFDatosTubo& d = t.Datos;
    t.NodoIzquierdo = lector.Entero();
    t.NodoDerecho = lector.Entero();
    const std::int32_t tramos = lector.Entero();
    d.NumConductosIntercooler = lector.Entero();
    for (float* v : {&d.Rugosidad, &d.TempInicialPared, &d.TempInicialGas, &d.PresionInicial, &d.VelocidadInicial})
        *v = lector.Real();
    d.TipoConducto = lector.Entero();
    const std::int32_t tipo = d.TipoConducto;
    d.CoefTransmisionCalor = lector.Real();
    d.CoefFriccion = lector.Real();
    LeerComposicion(lector, t.Composicion);
    d.MallaEspacial = lector.Real();
    d.CalculoTempPared = lector.Entero();

    t.Modelo = {0, 0, 0, 0.0f, 2.0f};
    t.Modelo.Metodo = lector.Entero();
    if (t.Modelo.Metodo == 0) {
        t.Modelo.SubModelo = lector.Entero();
        if (t.Modelo.SubModelo == 1)
            t.Modelo.VarianteFCT = lector.Entero();
    } else if (t.Modelo.Metodo == 1) {
        t.Modelo.ParametroCESE = lector.Real();
    }
    t.Modelo.NumeroCourant = lector.Real();

    d.DiametroEntrada = lector.Real();
    if (tramos < 0 || static_cast<std::size_t>(tramos) > lector.ValoresRestantes() / 2)
        TLectorCaso::Danado();
    t.Tramos.resize(static_cast<std::size_t>(tramos));
    for (stTramoTubo& s : t.Tramos) {
        s.Longitud = lector.Real();
        s.DiametroSalida = lector.Real();
    }

    if (EsPuerto(tipo))
        d.DatosDeCulata = lector.Entero();
    const bool culata = d.DatosDeCulata;
    if (d.CalculoTempPared == 2)
        return;
    if (EsConducto(tipo)) {
        d.CoefConveccionExterna = lector.Real();
        d.EmisividadExterna = lector.Real();
        d.TipoRefrigerante = lector.Entero();
        if (d.TipoRefrigerante == 1)
            d.TempAguaRefrigeracion = lector.Real();
    }
    if (EsPuerto(tipo) && culata) {
        // The wall of the engine's cylinder head, as the engine block gives it.
        if (motorPresente_) {
            const std::int32_t capas = lector.Entero();
            if (capas != 1)
                Fallo(lector.LineaActual(), MotivoCuenta(capas, 1, kCapasCulata));
            t.Capas = {LeerCapa(lector)};
            const stCapaTubo& c = t.Capas.front();
            const stDatosMotor& m = motor_->Datos;
            if (c.Principal != 1 || c.Fluida != 0 || c.Densidad != m.DensidadCulata ||
                c.CalorEspecifico != m.CalorEspecificoCulata || c.Conductividad != m.ConductividadCulata ||
                c.Espesor != m.EspesorCulata || c.EmisividadInterna != 0 || c.EmisividadExterna != 0)
                Fallo(lector.LineaActual(), platform::LoadStr(kParedCulata));
        }
    } else if (EsConducto(tipo) || EsPuerto(tipo)) {
        t.Capas.resize(static_cast<std::size_t>(lector.Cuenta(8)));
        for (stCapaTubo& c : t.Capas)
            c = LeerCapa(lector);
    }
}

void TGestorLecturaFicheros::CrearTubos()
{
    // The nodes by number; when several share one, the last built wins.
    std::unordered_map<std::int32_t, TNodoBase*> porNumero;
    for (TObjeto* o : nodosCreados_)
        porNumero[o->NumId] = static_cast<TNodoBase*>(o);
    auto buscar = [&porNumero](std::int32_t numero) -> TNodoBase* {
        auto it = porNumero.find(numero);
        return it == porNumero.end() ? nullptr : it->second;
    };
    for (std::size_t i = 0; i < tubos_.size(); ++i) {
        const stTuboLeido& r = tubos_[i];
        Entrada(r.Linea);
        const std::int32_t numero = static_cast<std::int32_t>(i) + 1;
        TNodoBase* izquierdo = buscar(r.NodoIzquierdo);
        TNodoBase* derecho = buscar(r.NodoDerecho);
        for (const auto& [nodo, n] : {std::pair{izquierdo, r.NodoIzquierdo}, std::pair{derecho, r.NodoDerecho}})
            if (!nodo)
                throw platform::Exception(platform::LoadStr(kNodoDesconocido) + platform::IntToStr(n) +
                                          platform::LoadStr(kNoEsNodo));
        // A pipe between two different nodes, each with room for it, as the project reader asks.
        if (izquierdo == derecho || izquierdo->EstaCompleto() || derecho->EstaCompleto())
            throw platform::Exception(platform::LoadStr(kExtremosNoValidos));
        auto* tubo = new TTubo(desk_, puntosTubo_[i].X, puntosTubo_[i].Y, izquierdo, derecho, false);
        tubo->NumId = numero;
        stGFDatosTubo& d = tubo->DatosGenerales;
        const stGFDatosTubo& l = r.Datos;
        d.MallaEspacial = l.MallaEspacial;
        d.TipoConducto = l.TipoConducto;
        d.Rugosidad = l.Rugosidad;
        d.DiametroEntrada = l.DiametroEntrada;
        d.TempInicialPared = l.TempInicialPared;
        d.TempInicialGas = l.TempInicialGas;
        d.PresionInicial = l.PresionInicial;
        d.VelocidadInicial = l.VelocidadInicial;
        d.CoefTransmisionCalor = l.CoefTransmisionCalor;
        d.CoefFriccion = l.CoefFriccion;
        d.NumConductosIntercooler = l.NumConductosIntercooler;
        d.CalculoTempPared = l.CalculoTempPared;
        d.TipoRefrigerante = l.TipoRefrigerante;
        d.TempAguaRefrigeracion = l.TempAguaRefrigeracion;
        d.CoefConveccionExterna = l.CoefConveccionExterna;
        d.EmisividadExterna = l.EmisividadExterna;
        d.DatosDeCulata = l.DatosDeCulata;
        tubo->CompInicial = r.Composicion;
        tubo->ModeloCalculo = r.Modelo;
        tubo->Tramos = r.Tramos;
        tubo->Capas = r.Capas;
        // No drawing here: the import ends redrawing the whole desk, pipes included, with
        // these data and numbers.
        AsignarResultadosTubo(tubo);
    }
}
