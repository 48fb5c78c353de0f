// Case file: the mean, instantaneous and space-time results blocks (X, XI, XII).
#include "casefile/BloquesCaso.h"
#include "casefile/PosicionesCaso.h"
#include "casefile/NombresElementos.h"
#include "casefile/TextosValidacion.h"

#include <algorithm>
#include <bit>
#include <initializer_list>

#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Ejecucion.h"
#include "model/Lamina.h"
#include "model/Motor.h"
#include "model/RangoValido.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

namespace bloquescaso {

namespace {

// One element of a results group: how the file names it and the codes of its selected
// variables, ascending.
struct stEntrada {
    // The number that opens the entry's line. Its source depends on the group: an element's NumId,
    // a compressor or turbine number, or a place within a block.
    std::int32_t Id;
    // May be empty: the element still gets its line, with a code count of 0.
    std::vector<int> Codigos;
};

// The codes of the flags that are on; the flags are given in code order.
std::vector<int> Codigos(std::initializer_list<bool> seleccion)
{
    // A code is the flag's place in the list, so swapping two arguments at a call changes what the
    // file says. {true, false, true} gives 0 and 2.
    std::vector<int> codigos;
    int codigo = 0;
    for (bool on : seleccion) {
        if (on)
            codigos.push_back(codigo);
        // Advances for flags that are off too; otherwise the codes after a gap would shift down.
        ++codigo;
    }
    return codigos;
}

// For selections kept as byte arrays: any nonzero byte counts as on, and the index is the code. A
// braced list of flags cannot deduce N, so such calls go to the initializer_list overload instead.
template <std::size_t N>
std::vector<int> Codigos(const std::array<std::uint8_t, N>& seleccion)
{
    std::vector<int> codigos;
    for (std::size_t i = 0; i < N; ++i)
        if (seleccion[i])
            codigos.push_back(static_cast<int>(i));
    return codigos;
}

// The same rule for bool arrays, which the controllers' selections and the converted turbine
// requests use.
template <std::size_t N>
std::vector<int> Codigos(const std::array<bool, N>& seleccion)
{
    std::vector<int> codigos;
    for (std::size_t i = 0; i < N; ++i)
        if (seleccion[i])
            codigos.push_back(static_cast<int>(i));
    return codigos;
}

// "n c1 c2 ... " as every entry and pipe point writes its codes.
void ListaCodigos(stContextoEscritura& c, const std::vector<int>& codigos)
{
    // The count goes first so a reader knows how many codes follow. Codes 0 and 2 give "2 0 2 ",
    // and an empty list gives just "0 ". The line break is left to the caller.
    c.Printf("%d ", static_cast<int>(codigos.size()));
    for (int codigo : codigos)
        c.Printf("%d ", codigo);
}

// A standard group: the open tag, the entry count, one line per entry, the close tag and,
// where the group asks for it, an empty line.
void Grupo(stContextoEscritura& c, const char* etiqueta, const char* id, const std::vector<stEntrada>& entradas,
           bool lineaVacia)
{
    c.Printf("<%s id='%s'>\n", etiqueta, id);
    // Written for an empty group as well, which then consists of its two tags around a 0.
    c.Printf("%d\n", static_cast<int>(entradas.size()));
    for (const stEntrada& e : entradas) {
        c.Printf("%d ", e.Id);
        ListaCodigos(c, e.Codigos);
        c.Escribir("\n");
    }
    c.Printf("</%s>\n", etiqueta);
    if (lineaVacia)
        c.Escribir("\n");
}

// Makes one entry per element, in list order and without filtering, so the count Grupo writes
// equals the size of the list. The callbacks receive each pointer as it is; those used here
// dereference it, so the lists must not hold null.
template <class T, class Id, class Sel>
std::vector<stEntrada> Entradas(const std::vector<T*>& lista, Id id, Sel seleccion)
{
    std::vector<stEntrada> entradas;
    entradas.reserve(lista.size());
    for (const T* e : lista)
        entradas.push_back({id(e), seleccion(e)});
    return entradas;
}

// The id callback for kinds named by their own NumId. Taking the base type lets one function serve
// cylinders, plenums, unions and reed lists alike.
std::int32_t Numero(const TObjeto* o) { return o->NumId; }

// The request is held by the two derived plenum classes and not reached through the base, hence
// the casts. The result points into the plenum itself, so it lasts only as long as the plenum
// does; a plenum of neither kind gives nullptr.
const stResMediosDeposito* ResMediosDeposito(const TDepositoBase* d)
{
    if (const auto* c = dynamic_cast<const TDepositoVolCteBase*>(d))
        return &c->ResMedios;
    if (const auto* v = dynamic_cast<const TDepositoVolVariable*>(d))
        return &v->ResMedios;
    return nullptr;
}

// Same lookup for the instantaneous request, which is a separate structure with more variables
// than the mean one.
const stResInstantDeposito* ResInstantDeposito(const TDepositoBase* d)
{
    if (const auto* c = dynamic_cast<const TDepositoVolCteBase*>(d))
        return &c->ResInstant;
    if (const auto* v = dynamic_cast<const TDepositoVolVariable*>(d))
        return &v->ResInstant;
    return nullptr;
}

// A pipe point beyond the pipe's end is still written; the user is told once the file is done,
// the pipe named as the check names it. Both are judged as the file holds them.
void ComprobarPunto(stContextoEscritura& c, TTubo& tubo, float distancia, int mensaje)
{
    // The comparison is strict, so a point exactly at the pipe's end raises nothing. Each point
    // beyond it adds its own message, so one pipe can be named several times.
    if (RealEscrito(distancia) > tubo.ObtenerLongitudEscrita())
        c.Errores.push_back(
            textosvalidacion::SobreElemento(TNombresElementos(c.R).Nombre(tubo), platform::LoadStr(mensaje)));
}

// The member pointer chooses between the mean and the instantaneous point lists. Pipes with 2 and
// 3 points give 5, the total that precedes the pipes in both blocks.
template <class Punto>
int TotalPuntos(const std::vector<TTubo*>& tubos, std::vector<Punto> TTubo::*puntos)
{
    int total = 0;
    for (const TTubo* t : tubos)
        total += static_cast<int>((t->*puntos).size());
    return total;
}

// The kinds whose entries both results blocks write alike, each from the request fields of
// its block.
template <class Sel>
std::vector<stEntrada> EntradasUniones(const std::vector<TUnionADepositoBase*>& uniones, Sel TUnionADepositoBase::*sel)
{
    // Inlet coefficient is code 0 and outlet coefficient code 1. Sel is a template parameter
    // because it only needs these two fields, whichever block's structure it is.
    return Entradas(uniones, Numero, [&](const TUnionADepositoBase* u) {
        const Sel& s = u->*sel;
        return Codigos({s.CoefDescargaEntrada, s.CoefDescargaSalida});
    });
}

template <class Sel>
std::vector<stEntrada> EntradasEntreDepositos(const std::vector<TUnionADepositoBase*>& uniones,
                                              Sel TUnionADepositoBase::*sel)
{
    // With a single flag the entry for union 12 is either "12 1 0 " or "12 0 ".
    return Entradas(uniones, Numero, [&](const TUnionADepositoBase* u) { return Codigos({(u->*sel).GastoMasico}); });
}

// Screw compressors are named by their place among the screw compressors of the nodes block.
std::vector<stEntrada> EntradasTornillos(const stRecogidaCaso& r, const std::vector<TCompresorTornillo*>& tornillos,
                                         stResultadosCompresorTornillo TCompresorTornillo::*sel)
{
    // The place is looked up in the whole nodes list, not in the list of selected compressors, so
    // it does not depend on which others were selected.
    return Entradas(
        tornillos, [&](const TCompresorTornillo* t) { return PosicionEntre<TCompresorTornillo>(r.Nodos, t); },
        [&](const TCompresorTornillo* t) {
            const stResultadosCompresorTornillo& s = t->*sel;
            return Codigos({s.PotenciaConsumida, s.GastoSuministrado, s.PresionSalida});
        });
}

// Turbo groups are named by their place in the turbo group block.
std::vector<stEntrada> EntradasTurboGrupos(const stRecogidaCaso& r, const std::vector<TTurboGrupo*>& grupos,
                                           bool TTurboGrupo::*regimen)
{
    // The search runs over all turbo groups, while the entries come only from the selected ones.
    // The one flag yields code 0 or no code.
    return Entradas(
        grupos,
        [&](const TTurboGrupo* g) {
            return PosicionEntre<TTurboGrupo>(r.TurboGrupos, g);
        },
        [&](const TTurboGrupo* g) { return Codigos({g->*regimen}); });
}

template <class Sel>
std::vector<stEntrada> EntradasTurbinas(const std::vector<TTurbina*>& turbinas, Sel TTurbina::*sel)
{
    return Entradas(
        turbinas, [](const TTurbina* t) { return t->NumTurbina; },
        [&](const TTurbina* t) {
            // Reads the request structure byte by byte as flags, so the declaration order of its
            // fields is the code order. The structure must hold nothing but bool fields:
            // reordering them renumbers the codes, and a field of another type would be read as
            // several flags.
            const auto v = std::bit_cast<std::array<bool, sizeof(Sel)>>(t->*sel);
            return Codigos(v);
        });
}

// Venturis are named by their place among the venturis of the plenums block; the file's codes
// take the venturi's inlet, throat and side-duct flags in another order than it keeps them.
std::vector<stEntrada> EntradasVenturis(const stRecogidaCaso& r, const std::vector<TVenturi*>& venturis,
                                        stResVenturi TVenturi::*sel)
{
    return Entradas(
        venturis, [&](const TVenturi* v) { return PosicionEntre<TVenturi>(r.Depositos, v); },
        [&](const TVenturi* v) {
            const stResVenturi& s = v->*sel;
            // Codes 0 to 7 take positions 0, 4, 2, 5, 1, 6, 3 and 7. With only s[4] on, the entry
            // lists code 1; with only s[1] on, code 4.
            return Codigos({s[0] != 0, s[4] != 0, s[2] != 0, s[5] != 0, s[1] != 0, s[6] != 0, s[3] != 0, s[7] != 0});
        });
}

// Waste-gates are named by their place among the waste-gates on one plenum in the nodes block.
std::vector<stEntrada> EntradasWasteGates(const stRecogidaCaso& r)
{
    // Having no secondary plenum is the mark of a waste-gate on one plenum. The search gets this
    // filter so that the others do not take up a place in the count.
    auto enUnDeposito = [](const TValvulaWasteGate* w) { return w->ObtenerDepositoSecundario() == nullptr; };
    return Entradas(
        r.WasteGatesResInstant,
        [&](const TValvulaWasteGate* w) { return PosicionEntre<TValvulaWasteGate>(r.Nodos, w, enUnDeposito); },
        [](const TValvulaWasteGate* w) { return Codigos({w->ResInstantWasteGate.Levantamiento}); });
}

std::vector<stEntrada> EntradasSensores(const stContextoEscritura& c, const std::vector<TSensor*>& sensores,
                                        bool TSensor::*salida, bool TSensor::*entrada)
{
    // The output is code 0 and the input code 1. The number comes from the writing context instead
    // of from NumId.
    return Entradas(sensores, [&](const TSensor* s) { return c.NumeroSensor(s); },
                    [&](const TSensor* s) { return Codigos({s->*salida, s->*entrada}); });
}

// Controllers, then 1-D tables, then decisors, each by its number in the controllers block.
std::vector<stEntrada> EntradasControles(const stContextoEscritura& c, const std::vector<TControlador*>& pids,
                                         std::array<bool, 6> TControlador::*seleccion,
                                         const std::vector<TTabla1D*>& tablas, bool TTabla1D::*salidaTabla,
                                         const std::vector<TDecisor*>& decisores, bool TDecisor::*salidaDecisor)
{
    // Shared by the three kinds, so their numbers all come from the same lookup in the context.
    auto numero = [&](const TObjeto* o) { return c.NumeroControl(o); };
    // Controllers have six flags, hence codes 0 to 5; tables and decisors below have one flag each
    // and can only give code 0.
    std::vector<stEntrada> entradas =
        Entradas(pids, numero, [&](const TControlador* p) { return Codigos(p->*seleccion); });
    // The temporary vector lives until the loop ends, so its entries can be moved out instead of
    // copied.
    for (auto& e : Entradas(tablas, numero, [&](const TTabla1D* t) { return Codigos({t->*salidaTabla}); }))
        entradas.push_back(std::move(e));
    for (auto& e : Entradas(decisores, numero, [&](const TDecisor* d) { return Codigos({d->*salidaDecisor}); }))
        entradas.push_back(std::move(e));
    return entradas;
}

// --- Block X ---------------------------------------------------------------------------------

constexpr const char* kMedios = "RESULTADOS_MEDIOS";

// Pipes do not fit Grupo because each carries a list of points with their own codes. The pipe
// count and the total of points come first, then for each pipe its number, its point count and one
// line per point.
void TubosMedios(stContextoEscritura& c)
{
    const auto& tubos = c.R.TubosResMedios;
    c.Printf("<%s id='%s'>\n", kMedios, "EN_TUBOS");
    c.Printf("%d\n", static_cast<int>(tubos.size()));
    c.Printf("%d\n", TotalPuntos(tubos, &TTubo::ResMedios));
    for (TTubo* t : tubos) {
        c.Printf("%d\n", t->NumId);
        c.Printf("%d\n", static_cast<int>(t->ResMedios.size()));
        for (const stResMediosTubo& p : t->ResMedios) {
            // Only records a message; the point's line follows whatever the outcome.
            ComprobarPunto(c, *t, p.Distancia, 6350);
            c.Printf("%e ", D(p.Distancia));
            // These positions are the codes of the mean block alone: TempGas is 0 and Presion 1
            // here, while TubosInstant has Presion at 0 and TempGas at 2.
            ListaCodigos(c, Codigos({p.TempGas, p.Presion, p.Velocidad, p.Gasto, p.TempParedInterna,
                                     p.TempParedIntermedia, p.TempParedExterna, p.NITMedio,
                                     p.CoefTransmisionInterna, p.FraccionesMasicas}));
            c.Escribir("\n");
        }
    }
    c.Printf("</%s>\n\n", kMedios);
}

// There is at most one engine, so the count is 1 or 0 and the entry carries no element number.
// ResMediosPedidos decides whether the entry exists, apart from the flags: asked for with none on,
// it is written as "1 0 ".
void MotorMedios(stContextoEscritura& c)
{
    const TMotor* motor = c.R.Motor;
    c.Printf("<%s id='%s'>\n", kMedios, "EN_MOTOR");
    if (motor && motor->ResMediosPedidos) {
        c.Printf("%d ", 1);
        ListaCodigos(c, Codigos(motor->ResMedios));
        c.Escribir("\n");
    } else {
        c.Printf("%d\n", 0);
    }
    c.Printf("</%s>\n", kMedios);
}

// --- Block XI --------------------------------------------------------------------------------

constexpr const char* kInstant = "RESULTADOS_INSTANTANEOS";

void TubosInstant(stContextoEscritura& c)
{
    const auto& tubos = c.R.TubosResInstant;
    c.Printf("<%s id='%s'>\n", kInstant, "EN_TUBOS");
    c.Printf("%d\n", static_cast<int>(tubos.size()));
    c.Printf("%d\n", TotalPuntos(tubos, &TTubo::ResInstant));
    for (TTubo* t : tubos) {
        // Unlike in the mean block, the first point continues this line. Pipe 4 with two points
        // starts "4 2 " followed by its first point, and the second point has a line of its own.
        c.Printf("%d %d ", t->NumId, static_cast<int>(t->ResInstant.size()));
        for (const stResInstantTubo& p : t->ResInstant) {
            ComprobarPunto(c, *t, p.Distancia, 6349);
            c.Printf("%e ", D(p.Distancia));
            // Fifteen flags, codes 0 to 14, in an order particular to this block.
            ListaCodigos(c, Codigos({p.Presion, p.Velocidad, p.TempGas, p.Gasto, p.VelocidadGasAdelante,
                                     p.VelocidadGasAtras, p.OndaPresionAdelante, p.OndaPresionAtras, p.NIT,
                                     p.TempParedInterna, p.TempParedIntermedia, p.TempParedExterna,
                                     p.CoefTransmisionInterna, p.FraccionesMasicas, p.RelacionCalores}));
            c.Escribir("\n");
        }
    }
    c.Printf("</%s>\n\n", kInstant);
}

} // namespace

// The groups are written in a fixed order and each one appears even when nothing was selected. In
// every call the list and the member pointer must belong to the same block, since both blocks use
// the same helpers.
void BloqueXResultadosMedios(stContextoEscritura& c)
{
    const auto& r = c.R;
    // Without a run element the mode is written as 0.
    const std::int32_t modo = r.Ejecucion ? r.Ejecucion->Resultados.ModoSalida : 0;
    c.Printf("%d ", modo);
    // Mode 3 can only have come from an existing run element, so the pointer needs no second check
    // here.
    if (modo == 3)
        c.Printf("%d ", r.Ejecucion->Resultados.CiclosMuestreoTransitorio);
    c.Escribir("\n\n");

    TubosMedios(c);
    Grupo(c, kMedios, "EN_CILINDROS",
          Entradas(r.CilindrosResMedios, Numero, [](const TCilindro* e) { return Codigos(e->ResMedios); }), false);
    MotorMedios(c);
    Grupo(c, kMedios, "EN_DEPOSITOS", Entradas(r.DepositosResMedios, Numero, [](const TDepositoBase* d) {
              const stResMediosDeposito& s = *ResMediosDeposito(d);
              return Codigos({s.Presion, s.Temperatura, s.FraccionMasicaEspecies});
          }), true);
    Grupo(c, kMedios, "EN_TURBOGRUPOS", EntradasTurboGrupos(r, r.TurboGruposResMedios, &TTurboGrupo::ResMedios), true);
    Grupo(c, kMedios, "EN_COMPRESORES", Entradas(r.CompresoresResMedios, [](const TCompresor* k) { return k->NumCompresor; },
                                                 [](const TCompresor* k) { return Codigos(k->ResMedios); }),
          true);
    Grupo(c, kMedios, "EN_TURBINAS", EntradasTurbinas(r.TurbinasResMedios, &TTurbina::ResMedios), true);
    Grupo(c, kMedios, "EN_UNIONES_A_DEPOSITO", EntradasUniones(r.UnionesResMedios, &TUnionADepositoBase::ResMedios),
          true);
    Grupo(c, kMedios, "EN_COMPRESORES_DE_TORNILLO",
          EntradasTornillos(r, r.CompresoresTornilloResMedios, &TCompresorTornillo::ResMedios), true);
    Grupo(c, kMedios, "EN_VENTURIS", EntradasVenturis(r, r.VenturisResMedios, &TVenturi::ResMedios), true);
    // These unions are of the same class as those in EN_UNIONES_A_DEPOSITO but keep this request
    // in a separate member, so the list and the member have to be changed together.
    Grupo(c, kMedios, "EN_UNIONES_ENTRE_DEPOSITOS",
          EntradasEntreDepositos(r.UnionesEntreDepositosResMedios, &TUnionADepositoBase::ResMediosEntreDepositos),
          false);
    Grupo(c, kMedios, "EN_SENSORES",
          EntradasSensores(c, r.SensoresResMedios, &TSensor::ResMediosSalida, &TSensor::ResMediosEntrada), false);
    Grupo(c, kMedios, "EN_CONTROLADORES",
          EntradasControles(c, r.ControladoresResMedios, &TControlador::SelResMedios, r.Tablas1DResMedios,
                            &TTabla1D::ResMediosSalida, r.DecisoresResMedios, &TDecisor::ResMediosSalida),
          false);
}

// The order differs from block X: the pipes come third. There is no engine group, and waste-gates
// and LAMINAS have groups only here.
void BloqueXIResultadosInstantaneos(stContextoEscritura& c)
{
    const auto& r = c.R;
    Grupo(c, kInstant, "EN_CILINDROS",
          Entradas(r.CilindrosResInstant, Numero, [](const TCilindro* e) { return Codigos(e->ResInstant); }), true);
    Grupo(c, kInstant, "EN_DEPOSITOS", Entradas(r.DepositosResInstant, Numero, [](const TDepositoBase* d) {
              const stResInstantDeposito& s = *ResInstantDeposito(d);
              // The codes do not carry over from the mean block: FraccionMasicaEspecies is 4 here
              // and 2 there.
              return Codigos({s.Presion, s.Temperatura, s.Volumen, s.Masa, s.FraccionMasicaEspecies,
                              s.RelacionCalores});
          }), true);
    TubosInstant(c);
    Grupo(c, kInstant, "EN_VENTURIS", EntradasVenturis(r, r.VenturisResInstant, &TVenturi::ResInstant), true);
    Grupo(c, kInstant, "EN_UNIONES_A_DEPOSITO",
          EntradasUniones(r.UnionesResInstant, &TUnionADepositoBase::ResInstant), true);
    Grupo(c, kInstant, "EN_TURBOGRUPOS", EntradasTurboGrupos(r, r.TurboGruposResInstant, &TTurboGrupo::ResInstant),
          false);
    // The compressor keeps efficiency, power and compression ratio first; the file's codes
    // put the ratio first.
    Grupo(c, kInstant, "EN_COMPRESORES",
          Entradas(r.CompresoresResInstant, [](const TCompresor* k) { return k->NumCompresor; },
                   [](const TCompresor* k) {
                       const auto& s = k->ResInstant;
                       // Codes 0, 1 and 2 take positions 2, 0 and 1, and from 3 on code and
                       // position agree. With only s[0] on, the file gets code 1.
                       return Codigos({s[2], s[0], s[1], s[3], s[4], s[5], s[6]});
                   }),
          true);
    Grupo(c, kInstant, "EN_TURBINAS", EntradasTurbinas(r.TurbinasResInstant, &TTurbina::ResInstant), true);
    Grupo(c, kInstant, "EN_COMPRESORES_DE_TORNILLO",
          EntradasTornillos(r, r.CompresoresTornilloResInstant, &TCompresorTornillo::ResInstant), true);
    Grupo(c, kInstant, "EN_UNIONES_ENTRE_DEPOSITOS",
          EntradasEntreDepositos(r.UnionesEntreDepositosResInstant, &TUnionADepositoBase::ResInstantEntreDepositos),
          true);
    Grupo(c, kInstant, "EN_WASTEGATES", EntradasWasteGates(r), true);
    // Named by NumId, unlike the waste-gates above, which go by place.
    Grupo(c, kInstant, "EN_LAMINAS", Entradas(r.LaminasResInstant, Numero, [](const TLamina* l) {
              return Codigos({l->ResInstantLamina.Levantamiento});
          }), false);
    Grupo(c, kInstant, "EN_SENSORES",
          EntradasSensores(c, r.SensoresResInstant, &TSensor::ResInstantSalida, &TSensor::ResInstantEntrada), false);
    Grupo(c, kInstant, "EN_CONTROLADORES",
          EntradasControles(c, r.ControladoresResInstant, &TControlador::SelResInstant, r.Tablas1DResInstant,
                            &TTabla1D::ResInstantSalida, r.DecisoresResInstant, &TDecisor::ResInstantSalida),
          false);
}

// One list of variables applies to all the chosen elements, so the block writes the elements as
// bare numbers without codes of their own.
void BloqueXIIResultadosET(stContextoEscritura& c)
{
    const auto& r = c.R;
    // A default request takes the place of a missing run element, so the flags can be read without
    // a null check.
    const stResETEjecucion et = r.Ejecucion ? r.Ejecucion->ResET : stResETEjecucion{};
    const std::vector<int> variables =
        Codigos({et.Presion, et.Temperatura, et.Velocidad, et.Gasto, et.FraccionMasicaEspecies, et.GastoEspecies});
    c.Printf("%d\n", static_cast<int>(variables.size()));
    // With no variable selected the block is only the line with 0: element counts, numbers and the
    // closing empty line are all left out, even if elements were chosen.
    if (variables.empty())
        return;
    // The three counts follow the order of the three number lines below: cylinders, plenums,
    // pipes.
    c.Printf("%d %d %d\n", static_cast<int>(r.CilindrosResET.size()), static_cast<int>(r.DepositosResET.size()),
             static_cast<int>(r.TubosResET.size()));
    // Generic because the three lists hold pointers to different classes. An empty list still ends
    // its line, so the following lists keep their place.
    auto numeros = [&](const auto& lista) {
        for (const TObjeto* o : lista)
            c.Printf("%d ", o->NumId);
        c.Escribir("\n");
    };
    numeros(r.CilindrosResET);
    numeros(r.DepositosResET);
    numeros(r.TubosResET);
    // Written without ListaCodigos because the count already stands on the block's first line.
    for (int codigo : variables)
        c.Printf("%d ", codigo);
    c.Escribir("\n\n");
}

} // namespace bloquescaso
