// Steps of the check on single elements' data: initial pressures of pipes, cam valve
// diameters and speed control, pipe geometry, mesh, wall layers and intercooler settings, the
// reference diameters of plenum connections and the maps the engine must be able to use. A
// turbocharger's inertia is one of its limited rows. Values are compared as the case file holds
// them (RealEscrito), so that a network and the network imported from its file are judged alike.
#include <algorithm>
#include <array>
#include <map>

#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Compresor.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"
#include "model/RangoValido.h"
#include "model/NodoADeposito.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/Valvula.h"
#include "model/ValvulaWasteGate.h"

using namespace textosvalidacion;

namespace {

constexpr std::int32_t kTempParedConstante = 2;
constexpr std::uint8_t kTurbinaMapa = 2;
constexpr std::int32_t kMapaCurvas = 0;
constexpr std::int8_t kConductoAdmision = 1;
constexpr std::int8_t kConductoEscape = 2;

// The cam valves on plenums (with a pipe) that meet the condition.
template <class Condicion>
std::vector<TValvula*> Valvulas(const std::vector<TUnionADepositoBase*>& uniones, Condicion condicion)
{
    std::vector<TValvula*> valvulas;
    for (TUnionADepositoBase* u : uniones) {
        auto* v = dynamic_cast<TValvula*>(u);
        if (v && v->ContarTubos() > 0 && condicion(*v))
            valvulas.push_back(v);
    }
    return valvulas;
}

// The compressor's map value at its group's initial speed as the case file gives both: the
// curve map's lines at the speeds its written header gives them, with their surge ratios as
// written. A table map reaches the file without a curve map, and so gives nothing (0), as the
// compressor imported from the file does. A header whose written ranges give other lines than
// the map holds has its own error (RejillaMapaEscrita); its map is judged as it is held.
float RelacionEscritaARegimen(const TCompresor& c)
{
    const TTurboGrupo* g = c.ObtenerTurboGrupo();
    if (!g || c.TipoMapa != kMapaCurvas)
        return 0;
    const TMapaCompresor& m = *c.Mapa;
    const float minimo = RealEscrito(m.RegimenMinimo), maximo = RealEscrito(m.RegimenMaximo);
    const float salto = RealEscrito(m.SaltoRegimen);
    if (!m.CurvasSegunCabecera() || TMapaCompresor::LineasDeRango(minimo, maximo, salto) != m.ContarCurvas())
        return c.InterpolarMapaARegimen();
    // The speed lines alone, without a mass-flow grid.
    TMapaCompresor escrito;
    escrito.IniciarMapa(0, 0, minimo, maximo, salto, 0, 0, 0);
    for (std::size_t i = 0; i < escrito.Curvas.size(); ++i)
        escrito.Curvas[i]->RelCompresionBombeo = RealEscrito(m.Curvas[i]->RelCompresionBombeo);
    return escrito.InterpolarRelCompresionBombeo(RealEscrito(g->RegimenInicial));
}

// Runs of distinct speeds that the case file writes alike, which it would read back as one: the
// places (from 1) of the speeds among the distinct ones, the speeds with the digits that tell
// them apart, and what the file writes of them.
struct stRegimenesIguales {
    std::string Lugares;
    std::string Regimenes;
    std::string Escrito;
};

std::vector<stRegimenesIguales> RegimenesEscritosIguales(std::vector<float> regimenes)
{
    std::sort(regimenes.begin(), regimenes.end());
    regimenes.erase(std::unique(regimenes.begin(), regimenes.end()), regimenes.end());
    std::vector<stRegimenesIguales> iguales;
    // What the file writes rises with the value, so speeds written alike lie side by side.
    for (std::size_t i = 0, j = 0; i < regimenes.size(); i = j) {
        const float escrito = RealEscrito(regimenes[i]);
        for (j = i + 1; j < regimenes.size() && RealEscrito(regimenes[j]) == escrito;)
            ++j;
        if (j - i < 2)
            continue;
        stRegimenesIguales grupo{{}, {}, R(escrito)};
        for (std::size_t k = i; k < j; ++k) {
            grupo.Lugares += (k == i ? "" : ", ") + N(static_cast<std::int64_t>(k) + 1);
            grupo.Regimenes += (k == i ? "" : ", ") + R(regimenes[k]);
        }
        iguales.push_back(std::move(grupo));
    }
    return iguales;
}

} // namespace

void TValidacionCaso::PresionCompresores()
{
    if (!r_.Ejecucion)
        return;
    for (const TTurboGrupo* g : r_.TurboGrupos) {
        TCompresor* c = g->ObtenerCompresor();
        if (!c || c->ContarTubos() == 0)
            continue;
        const float presion = RelacionEscritaARegimen(*c) * RealEscrito(r_.Ejecucion->Datos.PresionAmbiente);
        const float inicial = RealEscrito(c->ObtenerTubo(0)->DatosGenerales.PresionInicial);
        if (inicial < presion - 0.1f || inicial > presion + 0.1f)
            AvisoDe(*c, M(30861) + M(13412) + platform::FormatFloat("0.###", presion));
    }
}

// The first pipe of each duct type sets the type's pressure; a pipe of the same type with
// another one marks the type. Duct types outside 1 to 5 have no slot and are not compared.
void TValidacionCaso::PresionPorTipoConducto()
{
    constexpr float kSinReferencia = 9999.0f;
    std::array<float, 5> referencia;
    referencia.fill(kSinReferencia);
    std::array<bool, 5> distinta{};
    for (const TTubo* t : r_.Tubos) {
        const int s = t->DatosGenerales.TipoConducto - 1;
        if (s < 0 || s >= static_cast<int>(referencia.size()))
            continue;
        const auto i = static_cast<std::size_t>(s);
        const float presion = RealEscrito(t->DatosGenerales.PresionInicial);
        if (referencia[i] == kSinReferencia)
            referencia[i] = presion;
        else if (referencia[i] != presion)
            distinta[i] = true;
    }
    for (std::size_t i = 0; i < 3; ++i)
        if (distinta[i])
            Aviso(M(6328) + M(2822 + static_cast<int>(i)) + M(6329));
}

void TValidacionCaso::DiametroValvulas()
{
    for (TValvula* v : Valvulas(r_.UnionesDeposito, [](const TValvula& v) {
             const TTubo* t = v.ObtenerTubo(0);
             const float d = t->NodoIzquierdo == &v ? t->DatosGenerales.DiametroEntrada : t->ObtenerDiametroDerecho();
             return RealEscrito(d) != RealEscrito(v.Datos.Diametro);
         }))
        AvisoDe(*v, M(13428));
}

void TValidacionCaso::ControlVelocidadValvulas()
{
    const bool sinMotor = r_.Motor == nullptr;
    for (TValvula* v : Valvulas(r_.UnionesDeposito,
                                [sinMotor](const TValvula& v) { return v.Datos.ControlVelocidad == 1 && sinMotor; }))
        AvisoDe(*v, M(13442));
}

void TValidacionCaso::ComprobarTubos()
{
    for (TTubo* t : r_.Tubos) {
        const stGFDatosTubo& d = t->DatosGenerales;
        if (t->ObtenerAnguloMaximoConoEscrito() > 10.0f)
            AvisoDe(*t, M(30856));
        if (!r_.Motor && (d.TipoConducto != kConductoAdmision || d.CalculoTempPared != kTempParedConstante))
            ErrorDe(*t, M(30857));
        if ((d.TipoConducto == kConductoAdmision || d.TipoConducto == kConductoEscape) &&
            d.CalculoTempPared != kTempParedConstante)
            CapasPared(*t);
    }
}

// The layers from the inner one out: one main layer, not fluid; every fluid layer between
// two solid ones. A layer's material properties are the pipe's limited rows.
void TValidacionCaso::CapasPared(TTubo& tubo)
{
    bool principal = false, principalFluida = false, fluidaMalColocada = false;
    const stCapaTubo* anterior = nullptr;
    for (const stCapaTubo& c : tubo.Capas) {
        principal |= c.Principal == 1;
        principalFluida |= c.Principal == 1 && c.Fluida == 1;
        fluidaMalColocada |= c.Fluida == 1 && (!anterior || anterior->Fluida != 0);
        anterior = &c;
    }
    const bool ultimaSolida = anterior && anterior->Fluida == 0;
    if (!principal)
        ErrorDe(tubo, M(13459));
    if (principalFluida)
        ErrorDe(tubo, M(13458));
    if (fluidaMalColocada || !ultimaSolida)
        ErrorDe(tubo, M(13460));
}

// A pipe whose mesh is not positive already has its error, and no node count.
void TValidacionCaso::NodosCalculoIntercooler()
{
    for (TTubo* t : r_.TubosIntercooler) {
        const float malla = RealEscrito(t->DatosGenerales.MallaEspacial);
        if (malla > 0 && t->ObtenerLongitudEscrita() / malla < 10)
            AvisoDe(*t, M(30859));
    }
}

// An active reference diameter is one of the connection's limited rows; a connection between
// two plenums needs one.
void TValidacionCaso::DiametrosReferencia()
{
    for (TUnionADepositoBase* u : r_.UnionesEntreDepositos)
        if (auto* n = dynamic_cast<TNodoADeposito*>(u))
            if (!n->Datos.DiametroReferenciaActivo)
                ErrorDe(*n, M(13455));
    // The case file names a waste-gate's control pipe by its number: a valve without one
    // would stop the writing half way.
    for (TUnionADepositoBase* u : r_.UnionesDistintas)
        if (auto* w = dynamic_cast<TValvulaWasteGate*>(u)) {
            const std::int32_t id = w->Datos.IdTuboControl;
            if (id == 0 || desk_.ObtenerNumeroTubo(id) <= 0)
                ErrorDe(*w, M(30982));
        }
}

// A map reaches the case file only when the engine can use it: a map turbine's map has rack
// positions, each with points and no two at one position; a compressor's curve map (a defined
// one: one not defined is said by its own line) has on every speed line a measured
// compression ratio (a ratio of 0 is a point not measured) and an efficiency point. Each curve
// is named by its place in the map and its position or speed, as the map pages list them.
void TValidacionCaso::MapasUtilizables()
{
    for (TTurbina* t : r_.Turbinas) {
        if (t->Tipo != kTurbinaMapa)
            continue;
        const TMapaTurbina& mapa = *t->Mapa;
        if (!mapa.TieneCurvas())
            ErrorDe(*t, M(31156));
        std::map<std::int32_t, std::string> curvasEn;
        std::map<std::int32_t, int> cuantas;
        for (std::int32_t i = 0; i < mapa.ContarCurvas(); ++i) {
            const TCurvaRegTurbina& c = *mapa.Curvas[static_cast<std::size_t>(i)];
            if (c.Puntos.empty())
                ErrorDe(*t, Junto(M(31152), i + 1, "(" + M(31153) + " " + N(c.PosicionRack) + ")."));
            std::string& lista = curvasEn[c.PosicionRack];
            lista += (lista.empty() ? "" : ", ") + N(i + 1);
            ++cuantas[c.PosicionRack];
        }
        for (const auto& [posicion, lista] : curvasEn)
            if (cuantas[posicion] > 1)
                ErrorDe(*t, Junto(M(31154), posicion, Junto(M(31155), lista, ".")));
        PuntosMapaTurbinaEscritos(*t);
    }
    for (TCompresor* k : r_.Compresores) {
        if (k->TipoMapa != kMapaCurvas) {
            LineasTablaEscritas(*k);
            continue;
        }
        // The case file gives the lines after the header, and is read by the counts the header
        // gives. Said once, whatever the counts: the ranges' own limits are said by their rows.
        if (!k->Mapa->CurvasSegunCabecera()) {
            ErrorDe(*k, M(33757) + M(33756));
            continue;
        }
        if (!k->Mapa->EsValido())
            continue;
        RejillaMapaEscrita(*k);
        for (std::int32_t i = 0; i < k->Mapa->ContarCurvas(); ++i) {
            const TCurvaRegCompresor& c = *k->Mapa->Curvas[static_cast<std::size_t>(i)];
            const std::string regimen =
                "(" + platform::FormatFloat("0.##", c.Regimen) + " " + platform::Trim(M(13233)) + ").";
            const auto medido = [](const stPtoMapaCompresor& p) { return p.RelCompresion > 0; };
            if (std::none_of(c.Puntos.begin(), c.Puntos.end(), medido))
                ErrorDe(*k, Junto(M(31157), i + 1, regimen));
            if (c.PuntosRendimiento.empty())
                ErrorDe(*k, Junto(M(31158), i + 1, regimen));
        }
    }
}

// The case file gives a curve map's speed lines and their points by the map's speed and
// mass-flow ranges, and whoever reads it counts them from the ranges as written; the map's lines
// were made from the ranges as stored. Where the two counts differ the file would be read wrong
// (a speed step of 250.00001 is written as 250, which gives one line more).
void TValidacionCaso::RejillaMapaEscrita(TCompresor& k)
{
    const TMapaCompresor& m = *k.Mapa;
    const auto escrito = RealEscrito;
    const std::int64_t lineas = TMapaCompresor::LineasDeRango(m.RegimenMinimo, m.RegimenMaximo, m.SaltoRegimen);
    const std::int64_t puntos = TMapaCompresor::PuntosDeRango(m.GastoMinimo, m.GastoMaximo, m.IntervaloGasto);
    const std::int64_t lineasEscritas =
        TMapaCompresor::LineasDeRango(escrito(m.RegimenMinimo), escrito(m.RegimenMaximo), escrito(m.SaltoRegimen));
    const std::int64_t puntosEscritos =
        TMapaCompresor::PuntosDeRango(escrito(m.GastoMinimo), escrito(m.GastoMaximo), escrito(m.IntervaloGasto));
    if (lineasEscritas != lineas || puntosEscritos != puntos)
        ErrorDe(k, M(31400) + N(lineasEscritas) + M(31401) + N(puntosEscritos) + M(31402) + N(lineas) + M(31401) +
                       N(puntos) + M(31403));
}


// A table map's rows are read back sorted by speed as written, then mass flow: two speed lines
// the file writes alike would come back as one, their rows mixed. Speed 0 marks a row not
// measured yet, no line.
void TValidacionCaso::LineasTablaEscritas(TCompresor& k)
{
    std::vector<float> regimenes;
    for (const stFilaMapaCompresorTabla& f : k.MapaTabla->Filas)
        if (f.Regimen != 0)
            regimenes.push_back(f.Regimen);
    const std::string rpm = platform::Trim(M(13233));
    for (const stRegimenesIguales& g : RegimenesEscritosIguales(regimenes))
        ErrorDe(k, Junto(M(31404), g.Lugares,
                         "(" + g.Regimenes + " " + rpm + ")" + M(31405) + g.Escrito + " " + rpm + M(31406)));
}

// A map turbine's points are read back sorted by speed as written, then expansion ratio: points of
// speeds the file writes alike would come back as points of one speed, in another order.
void TValidacionCaso::PuntosMapaTurbinaEscritos(TTurbina& t)
{
    for (std::int32_t i = 0; i < t.Mapa->ContarCurvas(); ++i) {
        const TCurvaRegTurbina& c = *t.Mapa->Curvas[static_cast<std::size_t>(i)];
        std::vector<float> regimenes;
        for (const stPtoLinRendTurbina& p : c.Puntos)
            regimenes.push_back(p.Regimen);
        for (const stRegimenesIguales& g : RegimenesEscritosIguales(regimenes))
            ErrorDe(t, Junto(M(31407), i + 1,
                             "(" + M(31153) + " " + N(c.PosicionRack) + ")" + M(31408) + g.Regimenes + M(31405) +
                                 g.Escrito + M(31409)));
    }
}
