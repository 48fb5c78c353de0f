// The result blocks of the case file (mean, instantaneous and space-time results), as far as
// the elements built by this importer take them.
#include <algorithm>
#include <array>
#include <initializer_list>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Lamina.h"
#include "model/Sensor.h"
#include "model/TurboGrupo.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Exception.h"
#include "platform/Messages.h"

namespace {
constexpr std::array<bool stResMediosTubo::*, 10> kMediosTubo = {
    &stResMediosTubo::TempGas,          &stResMediosTubo::Presion,
    &stResMediosTubo::Velocidad,        &stResMediosTubo::Gasto,
    &stResMediosTubo::TempParedInterna, &stResMediosTubo::TempParedIntermedia,
    &stResMediosTubo::TempParedExterna, &stResMediosTubo::NITMedio,
    &stResMediosTubo::CoefTransmisionInterna, &stResMediosTubo::FraccionesMasicas};
constexpr std::array<bool stResInstantTubo::*, 15> kInstantTubo = {
    &stResInstantTubo::Presion,           &stResInstantTubo::Velocidad,
    &stResInstantTubo::TempGas,           &stResInstantTubo::Gasto,
    &stResInstantTubo::VelocidadGasAdelante, &stResInstantTubo::VelocidadGasAtras,
    &stResInstantTubo::OndaPresionAdelante,  &stResInstantTubo::OndaPresionAtras,
    &stResInstantTubo::NIT,               &stResInstantTubo::TempParedInterna,
    &stResInstantTubo::TempParedIntermedia, &stResInstantTubo::TempParedExterna,
    &stResInstantTubo::CoefTransmisionInterna, &stResInstantTubo::FraccionesMasicas,
    &stResInstantTubo::RelacionCalores};
constexpr std::array<bool stResETEjecucion::*, 6> kVariablesET = {
    &stResETEjecucion::Presion,  &stResETEjecucion::Temperatura,
    &stResETEjecucion::Velocidad, &stResETEjecucion::Gasto,
    &stResETEjecucion::FraccionMasicaEspecies, &stResETEjecucion::GastoEspecies};

// Reads n codes and sets the selection of each; a code outside the table raises the error.
template <class R, std::size_t N>
void LeerCodigos(TLectorCaso& lector, R& registro, const std::array<bool R::*, N>& tabla, int error)
{
    const std::int32_t n = lector.Cuenta();
    for (std::int32_t i = 0; i < n; ++i) {
        const std::int32_t codigo = lector.Entero();
        if (codigo < 0 || static_cast<std::size_t>(codigo) >= N)
            throw platform::Exception(platform::LoadStr(error));
        registro.*tabla[static_cast<std::size_t>(codigo)] = true;
    }
}

constexpr const char* kMedios = "RESULTADOS_MEDIOS";
constexpr const char* kInstant = "RESULTADOS_INSTANTANEOS";
constexpr int kTotalPuntos = 33408;  // "the point total does not match the points of its pipes."

// The pipes' group of a results block: the pipe count and the point total, each on its line,
// then per pipe its number, its point count and its points (position, then the codes). The
// mean block gives the number, the count and each point a line of their own; the
// instantaneous block begins each pipe's line with its number and count, before its first
// point. The total must be the sum of the counts.
template <class R, std::size_t N, class Numero>
void LeerPuntosTubo(TLectorCaso& lector, const char* etiqueta, std::vector<std::pair<std::int32_t, R>>& puntos,
                    const std::array<bool R::*, N>& tabla, int error, Numero leerNumero)
{
    const bool instantaneos = std::string_view(etiqueta) == kInstant;
    lector.Abrir(etiqueta, "EN_TUBOS");
    std::int32_t tubos = 0, quedan = 0;
    lector.LineaDeValores([&] { tubos = lector.Cuenta(2); });
    lector.LineaDeValores([&] { quedan = lector.Cuenta(2); });
    const std::size_t lineaTotal = lector.LineaActual();
    auto punto = [&](std::int32_t numero) {
        R p{};
        p.Distancia = lector.Real();
        LeerCodigos(lector, p, tabla, error);
        puntos.push_back({numero, p});
    };
    for (std::int32_t t = 0; t < tubos; ++t) {
        std::int32_t numero = 0, k = 0;
        auto cuenta = [&] {
            k = lector.Cuenta(2);
            if (k > quedan)
                lector.RechazarEn(lineaTotal, platform::LoadStr(kTotalPuntos));
            quedan -= k;
        };
        std::int32_t i = 0;
        if (instantaneos) {
            lector.LineaDeValores([&] {
                numero = leerNumero();
                cuenta();
                if (k > 0) {
                    punto(numero);
                    i = 1;
                }
            });
        } else {
            lector.LineaDeValores([&] { numero = leerNumero(); });
            lector.LineaDeValores(cuenta);
        }
        for (; i < k; ++i)
            lector.LineaDeValores([&] { punto(numero); });
    }
    if (quedan != 0)
        lector.RechazarEn(lineaTotal, platform::LoadStr(kTotalPuntos));
    lector.Cerrar(etiqueta);
}
} // namespace

void TGestorLecturaFicheros::LeerResultadosMedios(TLectorCaso& lector)
{
    stResultadosEjecucion& r = ejecucion_->Resultados;
    r.ModoSalida = lector.Entero();
    if (r.ModoSalida == 3)
        r.CiclosMuestreoTransitorio = lector.Entero();
    LeerPuntosTubo(lector, kMedios, resMediosTubo_, kMediosTubo, 6408,
                   [&, grupo = NuevoAmbito()] { return LeerNombre(lector, TNombrado::Tubo, false, grupo); });
    // Cylinders, then the engine's single entry, then the groups of plenums, turbo groups,
    // compressors, turbines, connections, screw compressors, venturis, connections between
    // plenums and sensors, each with its code count and its error; the control elements last.
    LeerResMediosMotor(lector);
    for (const auto& [id, grupo, codigos, error] :
         std::initializer_list<std::tuple<const char*, GrupoResultados, std::size_t, int>>{
             {"EN_DEPOSITOS", kMedDepositos, 3, 6437},
             {"EN_TURBOGRUPOS", kMedTurboGrupos, 1, 6411},
             {"EN_COMPRESORES", kMedCompresores, 6, 6438},
             {"EN_TURBINAS", kMedTurbinas, 6, 6439},
             {"EN_UNIONES_A_DEPOSITO", kMedUniones, 2, 6412},
             {"EN_COMPRESORES_DE_TORNILLO", kMedTornillos, 3, 6431},
             {"EN_VENTURIS", kMedVenturis, 8, 6445},
             {"EN_UNIONES_ENTRE_DEPOSITOS", kMedEntreDepositos, 1, 6448},
             {"EN_SENSORES", kMedSensores, 2, 6452}})
        LeerGrupoResultados(lector, kMedios, id, grupo, codigos, error);
    LeerGrupoControles(lector, kMedios, kMedControles, 6453);
}

void TGestorLecturaFicheros::LeerResultadosInstantaneos(TLectorCaso& lector)
{
    // Cylinders and plenums come before the pipes; eleven groups of other kinds after them.
    LeerResInstantCilindros(lector);
    LeerGrupoResultados(lector, kInstant, "EN_DEPOSITOS", kInsDepositos, 6, 6414);
    LeerPuntosTubo(lector, kInstant, resInstantTubo_, kInstantTubo, 6415,
                   [&, grupo = NuevoAmbito()] { return LeerNombre(lector, TNombrado::Tubo, false, grupo); });
    for (const auto& [id, grupo, codigos, error] :
         std::initializer_list<std::tuple<const char*, GrupoResultados, std::size_t, int>>{
             {"EN_VENTURIS", kInsVenturis, 8, 6416},
             {"EN_UNIONES_A_DEPOSITO", kInsUniones, 2, 6417},
             {"EN_TURBOGRUPOS", kInsTurboGrupos, 1, 6440},
             {"EN_COMPRESORES", kInsCompresores, 7, 6418},
             {"EN_TURBINAS", kInsTurbinas, 6, 6419},
             {"EN_COMPRESORES_DE_TORNILLO", kInsTornillos, 3, 6430},
             {"EN_UNIONES_ENTRE_DEPOSITOS", kInsEntreDepositos, 1, 6417},
             {"EN_WASTEGATES", kInsWasteGates, 1, 6420},
             {"EN_LAMINAS", kInsLaminas, 1, 6428},
             {"EN_SENSORES", kInsSensores, 2, 6450}})
        LeerGrupoResultados(lector, kInstant, id, grupo, codigos, error);
    LeerGrupoControles(lector, kInstant, kInsControles, 6451);
}

void TGestorLecturaFicheros::LeerResultadosET(TLectorCaso& lector)
{
    const std::int32_t variables = lector.Cuenta();
    ejecucion_->ObtenerResET = variables > 0;
    if (variables == 0)
        return;
    // The counts of cylinders, plenums and pipes on one line, then each list on a line of its
    // own (an empty one vanishes), then the variables' codes: a count that is not its list's
    // leaves a line short or long.
    std::int32_t cilindros = 0, depositos = 0, tubos = 0;
    lector.LineaDeValores([&] {
        cilindros = lector.Cuenta();
        depositos = lector.Cuenta();
        tubos = lector.Cuenta();
    });
    lector.LineaDeValores([&] { LeerResETCilindros(lector, cilindros); });
    depositosET_.resize(static_cast<std::size_t>(depositos));
    lector.LineaDeValores([&, lista = NuevoAmbito()] {
        for (std::int32_t& d : depositosET_)
            d = LeerNombre(lector, TNombrado::Deposito, false, lista);
    });
    tubosET_.resize(static_cast<std::size_t>(tubos));
    lector.LineaDeValores([&, lista = NuevoAmbito()] {
        for (std::int32_t& t : tubosET_)
            t = LeerNombre(lector, TNombrado::Tubo, false, lista);
    });
    // The variables the file names are set; the others keep the run's values.
    lector.LineaDeValores([&] {
        for (std::int32_t i = 0; i < variables; ++i) {
            const std::int32_t codigo = lector.Entero();
            if (codigo < 0 || static_cast<std::size_t>(codigo) >= kVariablesET.size())
                throw platform::Exception(platform::LoadStr(6426));
            ejecucion_->ResET.*kVariablesET[static_cast<std::size_t>(codigo)] = true;
        }
    });
}

TGestorLecturaFicheros::TNombrado TGestorLecturaFicheros::ClaseDeGrupo(GrupoResultados grupo)
{
    switch (grupo) {
    case kMedDepositos:
    case kInsDepositos:
        return TNombrado::Deposito;
    case kMedTurboGrupos:
    case kInsTurboGrupos:
        return TNombrado::TurboGrupo;
    case kMedCompresores:
    case kInsCompresores:
        return TNombrado::Compresor;
    case kMedTurbinas:
    case kInsTurbinas:
        return TNombrado::Turbina;
    case kMedUniones:
    case kInsUniones:
        return TNombrado::Union;
    case kMedTornillos:
    case kInsTornillos:
        return TNombrado::Tornillo;
    case kMedVenturis:
    case kInsVenturis:
        return TNombrado::Venturi;
    case kMedEntreDepositos:
    case kInsEntreDepositos:
        return TNombrado::UnionEntreDepositos;
    case kMedSensores:
    case kInsSensores:
        return TNombrado::Sensor;
    case kInsWasteGates:
        return TNombrado::WasteGate;
    case kInsLaminas:
        return TNombrado::Lamina;
    default:
        return TNombrado::Control;
    }
}

// A group of entries between its tags: the count on a line of its own, then per entry a line
// with its identifier and its code list. A code outside the group's table raises the group's
// error; the identifier names an element of the group's kind (see LeerNombre).
void TGestorLecturaFicheros::LeerGrupoResultados(TLectorCaso& lector, const char* etiqueta, const char* id,
                                                 GrupoResultados grupo, std::size_t codigos, int error)
{
    lector.Abrir(etiqueta, id);
    const std::size_t lista = NuevoAmbito();
    std::int32_t n = 0;
    lector.LineaDeValores([&] { n = lector.Cuenta(2); });
    for (std::int32_t i = 0; i < n; ++i) {
        stResultadoLeido e;
        lector.LineaDeValores([&] {
            e.Id = LeerNombre(lector, ClaseDeGrupo(grupo), false, lista);
            const std::int32_t k = lector.Cuenta();
            for (std::int32_t j = 0; j < k; ++j) {
                const std::int32_t codigo = lector.Entero();
                if (codigo < 0 || static_cast<std::size_t>(codigo) >= codigos)
                    throw platform::Exception(platform::LoadStr(error));
                e.Sel[static_cast<std::size_t>(codigo)] = true;
            }
        });
        resultados_[grupo].push_back(e);
    }
    lector.Cerrar(etiqueta);
}

// The controllers' group: a PID controller (numbers up to the controllers read) has six
// codes, a 1-D table or a decisor only its output.
void TGestorLecturaFicheros::LeerGrupoControles(TLectorCaso& lector, const char* etiqueta, GrupoResultados grupo,
                                                int error)
{
    const std::size_t antes = resultados_[grupo].size();
    LeerGrupoResultados(lector, etiqueta, "EN_CONTROLADORES", grupo, 6, error);
    const auto pids = static_cast<std::int32_t>(controladores_.size());
    for (std::size_t i = antes; i < resultados_[grupo].size(); ++i) {
        const stResultadoLeido& e = resultados_[grupo][i];
        if (e.Id > pids && std::find(e.Sel.begin() + 1, e.Sel.end(), true) != e.Sel.end())
            throw platform::Exception(platform::LoadStr(error));
    }
}

namespace {
// Copies the entry's flags, code by code, into the element's selections.
void Copiar(const std::array<bool, 8>& sel, std::initializer_list<bool*> campos)
{
    std::size_t codigo = 0;
    for (bool* campo : campos)
        *campo = sel[codigo++];
}

// A venturi keeps its flags in another order than the file's codes name them.
void CopiarVenturi(const std::array<bool, 8>& sel, stResVenturi& destino)
{
    constexpr std::array<std::size_t, 8> kIndice = {0, 4, 2, 5, 1, 6, 3, 7};
    for (std::size_t codigo = 0; codigo < kIndice.size(); ++codigo)
        destino[kIndice[codigo]] = sel[codigo] ? 1 : 0;
}

} // namespace

// Applies the stored entries of blocks X to XII to the elements built from the file. Each entry
// names an element the file holds, once in its group (see LeerNombre).
void TGestorLecturaFicheros::AsignarResultados()
{
    // A file that requests no results leaves every element as it was built.
    if (depositosET_.empty() &&
        std::all_of(resultados_.begin(), resultados_.end(), [](const auto& grupo) { return grupo.empty(); }))
        return;
    // Elements named by a position among their kind in a block, and by number.
    std::vector<TVenturi*> venturis;
    for (TDepositoBase* d : depositosCreados_)
        if (auto* v = dynamic_cast<TVenturi*>(d))
            venturis.push_back(v);
    std::vector<TCompresorTornillo*> tornillos;
    std::vector<TValvulaWasteGate*> wasteGates;
    for (TObjeto* o : nodosCreados_) {
        if (auto* t = dynamic_cast<TCompresorTornillo*>(o))
            tornillos.push_back(t);
        if (auto* w = dynamic_cast<TValvulaWasteGate*>(o); w && !w->ObtenerDepositoSecundario())
            wasteGates.push_back(w);
    }
    std::unordered_map<std::int32_t, TCompresor*> compresores;
    std::unordered_map<std::int32_t, TTurbina*> turbinas;
    std::unordered_map<std::int32_t, TUnionADepositoBase*> uniones;
    for (TObjeto* o : desk_->Objetos()) {
        if (auto* k = dynamic_cast<TCompresor*>(o))
            compresores.emplace(k->NumCompresor, k);
        else if (auto* t = dynamic_cast<TTurbina*>(o))
            turbinas.emplace(t->NumTurbina, t);
        else if (auto* u = dynamic_cast<TUnionADepositoBase*>(o))
            uniones.emplace(u->NumId, u);
    }
    // Runs aplicar on the element an entry names, for each entry of the group.
    auto porPosicion = [](const auto& lista, std::int32_t id) {
        using T = std::remove_reference_t<decltype(*lista.begin())>;
        return id >= 1 && static_cast<std::size_t>(id) <= lista.size() ? lista[static_cast<std::size_t>(id) - 1]
                                                                        : T{};
    };
    auto porNumero = [](const auto& mapa, std::int32_t id) {
        const auto it = mapa.find(id);
        return it == mapa.end() ? nullptr : it->second;
    };
    // Elements whose requests changed draw themselves again at the end (their result badge).
    std::vector<TObjeto*> cambiados;
    auto cada = [this, &cambiados](GrupoResultados grupo, auto buscar, auto aplicar) {
        for (const stResultadoLeido& e : resultados_[grupo])
            if (auto* elemento = buscar(e.Id)) {
                aplicar(*elemento, e.Sel);
                cambiados.push_back(elemento);
            }
    };
    auto deposito = [&](std::int32_t id) { return porPosicion(depositosCreados_, id); };
    auto venturi = [&](std::int32_t id) { return porPosicion(venturis, id); };
    auto grupoTurbo = [&](std::int32_t id) { return porPosicion(gruposCreados_, id); };
    auto tornillo = [&](std::int32_t id) { return porPosicion(tornillos, id); };
    auto compresor = [&](std::int32_t id) { return porNumero(compresores, id); };
    auto turbina = [&](std::int32_t id) { return porNumero(turbinas, id); };
    auto unionNumero = [&](std::int32_t id) { return porNumero(uniones, id); };
    auto sensor = [&](std::int32_t id) { return dynamic_cast<TSensor*>(porPosicion(sensoresCreados_, id)); };
    auto control = [&](std::int32_t id) { return porPosicion(controlesCreados_, id); };

    cada(kMedDepositos, deposito, [](TDepositoBase& d, const auto& sel) {
        if (auto* c = dynamic_cast<TDepositoVolCteBase*>(&d)) {
            c->ObtenerResMedios = true;
            Copiar(sel, {&c->ResMedios.Presion, &c->ResMedios.Temperatura, &c->ResMedios.FraccionMasicaEspecies});
        } else if (auto* v = dynamic_cast<TDepositoVolVariable*>(&d)) {
            v->ObtenerResMedios = true;
            Copiar(sel, {&v->ResMedios.Presion, &v->ResMedios.Temperatura, &v->ResMedios.FraccionMasicaEspecies});
        }
    });
    cada(kInsDepositos, deposito, [](TDepositoBase& d, const auto& sel) {
        auto copiar = [&sel](stResInstantDeposito& s) {
            Copiar(sel, {&s.Presion, &s.Temperatura, &s.Volumen, &s.Masa, &s.FraccionMasicaEspecies,
                         &s.RelacionCalores});
        };
        if (auto* c = dynamic_cast<TDepositoVolCteBase*>(&d)) {
            c->ObtenerResInstant = true;
            copiar(c->ResInstant);
        } else if (auto* v = dynamic_cast<TDepositoVolVariable*>(&d)) {
            v->ObtenerResInstant = true;
            copiar(v->ResInstant);
        }
    });
    for (std::int32_t id : depositosET_)
        if (TDepositoBase* d = deposito(id))
            d->ObtenerResET = true;
    // A turbo group keeps its request only with its one code.
    cada(kMedTurboGrupos, grupoTurbo, [](TTurboGrupo& g, const auto& sel) { g.ResMediosPedidos = g.ResMedios = sel[0]; });
    cada(kInsTurboGrupos, grupoTurbo, [](TTurboGrupo& g, const auto& sel) { g.ResInstantPedidos = g.ResInstant = sel[0]; });
    cada(kMedCompresores, compresor, [](TCompresor& k, const auto& sel) {
        k.ResMediosPedidos = true;
        std::copy_n(sel.begin(), k.ResMedios.size(), k.ResMedios.begin());
    });
    // The compressor keeps efficiency, power and compression ratio first; the file's codes put
    // the ratio first.
    cada(kInsCompresores, compresor, [](TCompresor& k, const auto& sel) {
        k.ResInstantPedidos = true;
        auto& s = k.ResInstant;
        Copiar(sel, {&s[2], &s[0], &s[1], &s[3], &s[4], &s[5], &s[6]});
    });
    cada(kMedTurbinas, turbina, [](TTurbina& t, const auto& sel) {
        t.ObtenerResMedios = true;
        auto& s = t.ResMedios;
        Copiar(sel, {&s.Trabajo, &s.Rendimiento, &s.RelacionCinematica, &s.GastoCorregido, &s.RegimenCorregido,
                     &s.RelacionExpansion});
    });
    cada(kInsTurbinas, turbina, [](TTurbina& t, const auto& sel) {
        t.ObtenerResInstant = true;
        auto& s = t.ResInstant;
        Copiar(sel, {&s.Potencia, &s.Rendimiento, &s.RelacionCinematica, &s.GastoCorregido, &s.RegimenCorregido,
                     &s.RelacionExpansion});
    });
    cada(kMedVenturis, venturi, [](TVenturi& v, const auto& sel) {
        v.ObtenerResMedios = true;
        CopiarVenturi(sel, v.ResMedios);
    });
    cada(kInsVenturis, venturi, [](TVenturi& v, const auto& sel) {
        v.ObtenerResInstant = true;
        CopiarVenturi(sel, v.ResInstant);
    });
    for (const auto& par : {std::pair{kMedTornillos, &TCompresorTornillo::ResMedios},
                            std::pair{kInsTornillos, &TCompresorTornillo::ResInstant}}) {
        // Named copies: a lambda may not capture structured bindings on every compiler.
        const auto grupo = par.first;
        const auto campo = par.second;
        cada(grupo, tornillo, [&](TCompresorTornillo& t, const auto& sel) {
            (grupo == kMedTornillos ? t.ResMediosPedidos : t.ResInstantPedidos) = true;
            auto& s = t.*campo;
            Copiar(sel, {&s.PotenciaConsumida, &s.GastoSuministrado, &s.PresionSalida});
        });
    }
    cada(kMedUniones, unionNumero, [](TUnionADepositoBase& u, const auto& sel) {
        u.ResMedios.Obtener = true;
        Copiar(sel, {&u.ResMedios.CoefDescargaEntrada, &u.ResMedios.CoefDescargaSalida});
    });
    cada(kInsUniones, unionNumero, [](TUnionADepositoBase& u, const auto& sel) {
        u.ResInstant.Obtener = true;
        Copiar(sel, {&u.ResInstant.CoefDescargaEntrada, &u.ResInstant.CoefDescargaSalida});
    });
    cada(kMedEntreDepositos, unionNumero, [](TUnionADepositoBase& u, const auto& sel) {
        u.ResMediosEntreDepositos.Obtener = true;
        u.ResMediosEntreDepositos.GastoMasico = sel[0];
    });
    cada(kInsEntreDepositos, unionNumero, [](TUnionADepositoBase& u, const auto& sel) {
        u.ResInstantEntreDepositos.Obtener = true;
        u.ResInstantEntreDepositos.GastoMasico = sel[0];
    });
    cada(kInsWasteGates, [&](std::int32_t id) { return porPosicion(wasteGates, id); },
         [](TValvulaWasteGate& w, const auto& sel) {
             w.ResInstantWasteGate.Obtener = true;
             w.ResInstantWasteGate.Levantamiento = sel[0];
         });
    cada(kInsLaminas, [&](std::int32_t id) { return dynamic_cast<TLamina*>(unionNumero(id)); },
         [](TLamina& l, const auto& sel) {
             l.ResInstantLamina.Obtener = true;
             l.ResInstantLamina.Levantamiento = sel[0];
         });
    cada(kMedSensores, sensor, [](TSensor& s, const auto& sel) {
        s.ResMedios = true;
        Copiar(sel, {&s.ResMediosSalida, &s.ResMediosEntrada});
    });
    cada(kInsSensores, sensor, [](TSensor& s, const auto& sel) {
        s.ResInstant = true;
        Copiar(sel, {&s.ResInstantSalida, &s.ResInstantEntrada});
    });
    for (GrupoResultados grupo : {kMedControles, kInsControles}) {
        const bool medios = grupo == kMedControles;
        cada(grupo, control, [medios](TObjeto& o, const auto& sel) {
            if (auto* c = dynamic_cast<TControlador*>(&o)) {
                (medios ? c->ResMedios : c->ResInstant) = true;
                auto& s = medios ? c->SelResMedios : c->SelResInstant;
                std::copy_n(sel.begin(), s.size(), s.begin());
            } else if (auto* t = dynamic_cast<TTabla1D*>(&o)) {
                (medios ? t->ResMedios : t->ResInstant) = true;
                (medios ? t->ResMediosSalida : t->ResInstantSalida) = sel[0];
            } else if (auto* d = dynamic_cast<TDecisor*>(&o)) {
                (medios ? d->ResMedios : d->ResInstant) = true;
                (medios ? d->ResMediosSalida : d->ResInstantSalida) = sel[0];
            }
        });
    }
    // In the order the file named them, each once.
    std::unordered_set<TObjeto*> hechos;
    for (TObjeto* o : cambiados)
        if (hechos.insert(o).second)
            o->Recolocar();
}

void TGestorLecturaFicheros::AsignarResultadosTubo(TTubo* tubo) const
{
    for (const auto& [numero, punto] : resMediosTubo_)
        if (numero == tubo->NumId)
            tubo->ResMedios.push_back(punto);
    for (const auto& [numero, punto] : resInstantTubo_)
        if (numero == tubo->NumId)
            tubo->ResInstant.push_back(punto);
    if (std::find(tubosET_.begin(), tubosET_.end(), tubo->NumId) != tubosET_.end())
        tubo->ObtenerResET = true;
}
