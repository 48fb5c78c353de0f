/*
 * Walks the desk's elements once and files each into the lists, counters and flags of one
 * stRecogidaCaso. RecogerRed starts the pass and Recoger sends each element to the helper for its
 * class; a connection is reached through RecogerNodo, which hands it on to RecogerUnion. stPasada
 * carries the state the helpers share. The lists come out in desk order, and OrdenarRecogida is a
 * separate step that puts some of them in number order afterwards. LimitesCompresor stands apart
 * and classifies a single compressor by what is joined to it.
 */
#include "casefile/RecogidaCaso.h"

#include <algorithm>
#include <set>

#include "casefile/ClasesElemento.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/CompresorTornillo.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Desk.h"
#include "model/Ejecucion.h"
#include "model/Lamina.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"

namespace {

// Type codes counted by code alone.
constexpr std::int16_t kCodigoExtremoCalcExterno = 40;
constexpr std::int16_t kCodigoEntradaCompresor = 41;
constexpr std::int16_t kCodigoValvulaSwirl = 28;
constexpr std::int16_t kCodigoValvulaEGR = 32;
constexpr std::int16_t kCodigoNodoCalcExterno = 38;

// Every class the pass asks an element about.
using TClases = TClasesElemento<TEjecucion, TMotor, TTubo, TNodoBase, TCilindro, TDepositoBase, TSensor, TControlador,
                                TTabla1D, TDecisor, TTurboGrupo, TNodoPerdidaPresion, TNodoExtremoInyeccion,
                                TCompresorTornillo, TNodoPulsoPresion, TNodoHibrido, TUnionADepositoBase, TCompresor,
                                TNodoADeposito, TValvulaWasteGate, TLamina, TDepositoVolCteBase, TDepositoVolVariable,
                                TVenturi, TUnionDireccional, TTurbina>;

// What the pass keeps besides what it gathers: the data-type ids of the connections met, the
// classes of the elements, and how many elements of each type code it has walked, so that an
// element's ordinal among the desk's elements of its type code is the count when it is met.
struct stPasada {
    // A reference, so the helpers write straight into the result RecogerRed returns; it must
    // outlive the pass.
    stRecogidaCaso& r;
    // Lets RecogerUnion tell the first connection of each IdTipo from the later ones.
    std::set<std::int32_t> idsTipo;
    TClases clases;
    std::vector<std::int32_t> cuentasTipo;

    // Counts the element and returns its ordinal.
    std::int32_t Contar(const TObjeto& o)
    {
        // A negative code cannot index the table, so such an element is not counted and gets
        // ordinal 0, which no counted element has.
        if (o.TipoObjeto < 0)
            return 0;
        const auto tipo = static_cast<std::size_t>(o.TipoObjeto);
        // The table grows to the highest code met: code 41 on an empty table makes 42 entries, all
        // zero, and the element gets ordinal 1.
        if (tipo >= cuentasTipo.size())
            cuentasTipo.resize(tipo + 1, 0);
        return ++cuentasTipo[tipo];
    }
};

template <class T>
void Anadir(std::vector<T*>& lista, T* elemento, bool condicion = true)
{
    if (condicion)
        lista.push_back(elemento);
}

// An instantaneous-results collection: joining one means the run must sample results.
template <class T>
void AnadirResInstant(stRecogidaCaso& r, std::vector<T*>& lista, T* elemento, bool pedido)
{
    if (pedido) {
        lista.push_back(elemento);
        r.HayResInstant = true;
    }
}

// A pipe may join several of these lists at once, since each condition is tested on its own.
void RecogerTubo(stRecogidaCaso& r, TTubo* t)
{
    r.Tubos.push_back(t);
    Anadir(r.TubosResMedios, t, !t->ResMedios.empty());
    AnadirResInstant(r, r.TubosResInstant, t, !t->ResInstant.empty());
    Anadir(r.TubosCalcExterno, t, !t->Sensores.empty());
    Anadir(r.TubosResET, t, t->ObtenerResET);
    Anadir(r.TubosIntercooler, t, t->DatosGenerales.NumConductosIntercooler >= 2);
    // This list keeps the pipe's number rather than its pointer. An unnumbered pipe goes in as 0,
    // so the flag and not the value tells that there is one.
    if (t->Tramos.empty()) {
        r.TubosSinTramos.push_back(t->NumId);
        r.HayTuboSinTramos = true;
    }
    r.HayObjetoSinNumero |= t->NumId == 0;
}

// Files a connection first by what it joins, then by data type, then by the results asked of it.
// The three are independent, so one connection can end up in lists of each sort.
void RecogerUnion(stPasada& p, TUnionADepositoBase* u)
{
    stRecogidaCaso& r = p.r;
    TDepositoBase* principal = u->ObtenerDepositoPrincipal();
    auto* cilindro = p.clases.Como<TCilindro>(principal);
    // The secondary plenum is tested first: a connection that has one counts as between plenums
    // even when its main one is a cylinder, and then joins neither the intake nor the exhaust
    // list.
    if (u->ObtenerDepositoSecundario()) {
        r.UnionesEntreDepositos.push_back(u);
        Anadir(r.UnionesEntreDepositosResMedios, u, u->ResMediosEntreDepositos.Obtener);
        AnadirResInstant(r, r.UnionesEntreDepositosResInstant, u, u->ResInstantEntreDepositos.Obtener);
    } else if (cilindro) {
        // A cylinder's connection whose Ubicacion is neither of these two values joins no list
        // here, though it can still join those further down.
        Anadir(r.UnionesAdmision, u, u->Ubicacion == TUnionADepositoBase::kUbicacionAdmision);
        Anadir(r.UnionesEscape, u, u->Ubicacion == TUnionADepositoBase::kUbicacionEscape);
    } else {
        r.UnionesDeposito.push_back(u);
    }
    // insert reports true just for an id not seen before, so UnionesDistintas holds the first
    // connection met of each IdTipo, in desk order. Ids 7, 3, 7 leave two entries, for 7 and then
    // 3.
    if (p.idsTipo.insert(u->IdTipo).second) {
        r.UnionesDistintas.push_back(u);
        r.HayNodoCalcExterno |= u->TipoObjeto == kCodigoNodoCalcExterno;
    }
    // These are asked of a connection of any placement, so one between plenums can be here as well
    // as in the UnionesEntreDepositos lists, which go by separate request fields.
    Anadir(r.UnionesResMedios, u, u->ResMedios.Obtener);
    AnadirResInstant(r, r.UnionesResInstant, u, u->ResInstant.Obtener);
    // SensoresDefinidos is read from the derived class, but the list holds the connection by its
    // base pointer.
    if (auto* n = p.clases.Como<TNodoADeposito>(u))
        Anadir(r.NodosADepositoCalcExterno, u, n->SensoresDefinidos);
    if (auto* w = p.clases.Como<TValvulaWasteGate>(u))
        AnadirResInstant(r, r.WasteGatesResInstant, w, w->ResInstantWasteGate.Obtener);
    if (auto* l = p.clases.Como<TLamina>(u))
        AnadirResInstant(r, r.LaminasResInstant, l, l->ResInstantLamina.Obtener);
    r.HayUnionSinDeposito |= principal == nullptr;
}

void RecogerCompresor(stRecogidaCaso& r, TCompresor* c)
{
    r.Compresores.push_back(c);
    // The split hangs on the first plenum: with both, the compressor goes to the two-plenum list;
    // with just the first, to the one-plenum list; without the first, to neither, whatever the
    // second is.
    if (c->ObtenerDeposito1())
        (c->ObtenerDeposito2() ? r.CompresoresDosDepositos : r.CompresoresUnDeposito).push_back(c);
    Anadir(r.CompresoresResMedios, c, c->ResMediosPedidos);
    AnadirResInstant(r, r.CompresoresResInstant, c, c->ResInstantPedidos);
    r.HayCompresorSinNumero |= c->NumCompresor == 0;
    r.HayCompresorSinTurboGrupo |= c->ObtenerTurboGrupo() == nullptr;
}

// The tests by class are separate ifs and not a chain, so a node stays in Nodos and also joins the
// list of each class it matches. The ordinal is the node's place among the desk's elements of its
// own type code, counted by Recoger.
void RecogerNodo(stPasada& pasada, TNodoBase* n, std::int32_t ordinal)
{
    stRecogidaCaso& r = pasada.r;
    TClases& clases = pasada.clases;
    r.Nodos.push_back(n);
    r.HayObjetoSinNumero |= n->NumId == 0;
    // A comparison adds 1 when it holds and 0 when not, which is how the counters here go up
    // without an if.
    r.NumNodosIndefinidos += n->TipoObjeto == CodigoTipo::NodoIndefinido;
    r.NumRamificaciones += n->TipoObjeto == CodigoTipo::Ramificacion;
    r.NumExtremosCalcExterno += n->TipoObjeto == kCodigoExtremoCalcExterno;
    r.NumEntradasCompresor += n->TipoObjeto == kCodigoEntradaCompresor;
    if (auto* p = clases.Como<TNodoPerdidaPresion>(n)) {
        // The code is worked out now and kept beside the pointer, because the ordinal is known
        // just while the desk is being walked. OrdenarRecogida later sorts by it without computing
        // it again.
        r.NodosPerdidaPresion.push_back({TNodoPerdidaPresion::CodigoContorno(p->TipoObjeto, ordinal), p});
        r.NumPerdidasLaminares += p->TipoObjeto == TNodoPerdidaPresion::kTipoLaminar;
        r.NumPerdidasTurbulentas += p->TipoObjeto == TNodoPerdidaPresion::kTipoTurbulenta;
    }
    if (auto* e = clases.Como<TNodoExtremoInyeccion>(n))
        r.ExtremosInyeccion.push_back(e);
    if (auto* c = clases.Como<TCompresorTornillo>(n)) {
        r.CompresoresTornillo.push_back(c);
        AnadirResInstant(r, r.CompresoresTornilloResInstant, c, c->ResInstantPedidos);
        Anadir(r.CompresoresTornilloResMedios, c, c->ResMediosPedidos);
    }
    if (auto* p = clases.Como<TNodoPulsoPresion>(n))
        r.PulsosPresion.push_back(p);
    if (auto* h = clases.Como<TNodoHibrido>(n))
        r.NodosHibridos.push_back(h);
    // The node is already in Nodos at this point; RecogerUnion adds what is particular to
    // connections.
    if (auto* u = clases.Como<TUnionADepositoBase>(n))
        RecogerUnion(pasada, u);
    r.NumValvulasSwirl += n->TipoObjeto == kCodigoValvulaSwirl;
    r.NumValvulasEGR += n->TipoObjeto == kCodigoValvulaEGR;
    if (auto* c = clases.Como<TCompresor>(n))
        RecogerCompresor(r, c);
}

// Files a plenum that is of constant or variable volume; one of neither class is left out of every
// list, Depositos included.
void RecogerDeposito(stPasada& p, TDepositoBase* d)
{
    stRecogidaCaso& r = p.r;
    bool resInstant = false, resMedios = false;
    // The two classes hold their own result requests, so these are copied into locals first and
    // the common lists below can be filled the same way for both.
    if (auto* c = p.clases.Como<TDepositoVolCteBase>(d)) {
        resInstant = c->ObtenerResInstant;
        resMedios = c->ObtenerResMedios;
    } else if (auto* v = p.clases.Como<TDepositoVolVariable>(d)) {
        resInstant = v->ObtenerResInstant;
        resMedios = v->ObtenerResMedios;
    } else {
        return;
    }
    r.Depositos.push_back(d);
    AnadirResInstant(r, r.DepositosResInstant, d, resInstant);
    Anadir(r.DepositosResMedios, d, resMedios);
    Anadir(r.DepositosCalcExterno, d, d->SensoresDefinidos);
    Anadir(r.DepositosResET, d, d->ObtenerResET);
    r.HayObjetoSinNumero |= d->NumId == 0;
    // A venturi or a turbine stays in the general plenum lists and is added to those of its own
    // kind as well, so a reader going through both meets it twice.
    if (auto* v = p.clases.Como<TVenturi>(d)) {
        r.Venturis.push_back(v);
        AnadirResInstant(r, r.VenturisResInstant, v, v->ObtenerResInstant);
        Anadir(r.VenturisResMedios, v, v->ObtenerResMedios);
        Anadir(r.VenturisCalcExterno, v, v->SensoresDefinidos);
    }
    if (auto* u = p.clases.Como<TUnionDireccional>(d))
        r.UnionesDireccionales.push_back(u);
    if (auto* t = p.clases.Como<TTurbina>(d)) {
        r.Turbinas.push_back(t);
        Anadir(r.TurbinasResMedios, t, t->ObtenerResMedios);
        AnadirResInstant(r, r.TurbinasResInstant, t, t->ObtenerResInstant);
        Anadir(r.TurbinasCalcExterno, t, t->SensoresDefinidos);
        // The turbine's own number is checked apart from its NumId as a plenum: one can be set
        // while the other is still 0.
        r.HayTurbinaSinNumero |= t->NumTurbina == 0;
        r.HayTurbinaSinTurboGrupo |= t->ObtenerTurboGrupo() == nullptr;
    }
}

// Besides filing the cylinder, keeps the largest count of intake and of exhaust connections found
// on a single cylinder.
void RecogerCilindro(stRecogidaCaso& r, TCilindro* c)
{
    r.Cilindros.push_back(c);
    Anadir(r.CilindrosResMedios, c, c->ObtenerResMedios);
    AnadirResInstant(r, r.CilindrosResInstant, c, c->ObtenerResInstant);
    Anadir(r.CilindrosCalcExterno, c, c->SensoresDefinidos);
    Anadir(r.CilindrosResET, c, c->ObtenerResET);
    r.HayObjetoSinNumero |= c->NumId == 0;
    r.HayCilindroSinMotor |= c->ObtenerMotor() == nullptr;
    // A running maximum over the cylinders met so far: cylinders with 2, 4 and 1 intake
    // connections leave 4, not their sum.
    r.MaxUnionesAdmision = std::max(r.MaxUnionesAdmision, c->ContarUnionesUbicacion(TUnionADepositoBase::kUbicacionAdmision));
    r.MaxUnionesEscape = std::max(r.MaxUnionesEscape, c->ContarUnionesUbicacion(TUnionADepositoBase::kUbicacionEscape));
}

// Shared by sensors, controllers, 1-D tables and decisors; it fits a class whose ResInstant and
// ResMedios can be tested as conditions. The caller chooses the three lists, which must be of the
// same element type.
template <class T>
void RecogerControl(stRecogidaCaso& r, T* c, std::vector<T*>& todos, std::vector<T*>& resInstant,
                    std::vector<T*>& resMedios)
{
    todos.push_back(c);
    AnadirResInstant(r, resInstant, c, c->ResInstant);
    Anadir(resMedios, c, c->ResMedios);
}

// Sends one element to the helper for its class. The order of the chain matters: a cylinder can
// also be held as a TDepositoBase, so it has to be asked about before the plenums or
// RecogerDeposito would get it.
void Recoger(stPasada& p, TObjeto* o)
{
    stRecogidaCaso& r = p.r;
    TClases& clases = p.clases;
    // Counted before the element's class is known, and even if no branch takes it, so that an
    // ordinal depends on the desk alone. The third element of a code gets 3 whatever became of the
    // first two.
    const std::int32_t ordinal = p.Contar(*o);
    if (auto* e = clases.Como<TEjecucion>(o)) {
        // With several of these on the desk the pointer ends on the last one met, while the
        // counter tells how many there were. The engine below works the same way.
        r.Ejecucion = e;
        ++r.NumEjecuciones;
    } else if (auto* m = clases.Como<TMotor>(o)) {
        r.Motor = m;
        ++r.NumMotores;
    } else if (auto* t = clases.Como<TTubo>(o)) {
        RecogerTubo(r, t);
    } else if (auto* n = clases.Como<TNodoBase>(o)) {
        RecogerNodo(p, n, ordinal);
    } else if (auto* c = clases.Como<TCilindro>(o)) {
        RecogerCilindro(r, c);
    } else if (auto* d = clases.Como<TDepositoBase>(o)) {
        RecogerDeposito(p, d);
    } else if (auto* s = clases.Como<TSensor>(o)) {
        RecogerControl(r, s, r.Sensores, r.SensoresResInstant, r.SensoresResMedios);
    } else if (auto* c = clases.Como<TControlador>(o)) {
        RecogerControl(r, c, r.Controladores, r.ControladoresResInstant, r.ControladoresResMedios);
    } else if (auto* t = clases.Como<TTabla1D>(o)) {
        RecogerControl(r, t, r.Tablas1D, r.Tablas1DResInstant, r.Tablas1DResMedios);
    } else if (auto* d = clases.Como<TDecisor>(o)) {
        RecogerControl(r, d, r.Decisores, r.DecisoresResInstant, r.DecisoresResMedios);
    }
    // Asked outside the chain, so it is tested for every element, including those a branch above
    // has taken.
    if (auto* g = clases.Como<TTurboGrupo>(o)) {
        r.TurboGrupos.push_back(g);
        Anadir(r.TurboGruposResMedios, g, g->ResMediosPedidos);
        AnadirResInstant(r, r.TurboGruposResInstant, g, g->ResInstantPedidos);
        Anadir(r.TurboGruposCalcExterno, g, g->SensoresDefinidos);
    }
}

// Stable, so elements with equal keys keep the desk order between them. Several unnumbered
// elements, all 0, come first in the order they were met.
template <class T, class Clave>
void Ordenar(std::vector<T>& lista, Clave clave)
{
    std::stable_sort(lista.begin(), lista.end(), [&](const T& a, const T& b) { return clave(a) < clave(b); });
}

// For classes numbered by NumId; those with a number field of their own pass a key to Ordenar
// instead.
template <class T>
void OrdenarPorNumero(std::vector<T*>& lista)
{
    Ordenar(lista, [](const T* o) { return o->NumId; });
}

} // namespace

// Picks the case from the two plenums, the inlet and the number of pipes. Without plenums, an
// inlet or fewer than two pipes gives Simple, and exactly two pipes with no inlet give DosTubos.
// The first plenum alone, without inlet, is also Simple, and both without inlet are DosDepositos.
// What remains is Ninguno, for instance the second plenum alone, a plenum together with an inlet,
// or three pipes with nothing else.
TLimitesCompresor LimitesCompresor(const TCompresor& c)
{
    const bool d1 = c.ObtenerDeposito1(), d2 = c.ObtenerDeposito2(), entrada = c.ObtenerEntrada();
    const std::int32_t tubos = c.ContarTubos();
    if ((!d1 && !d2 && (entrada || tubos < 2)) || (d1 && !d2 && !entrada))
        return TLimitesCompresor::Simple;
    if (d1 && d2 && !entrada)
        return TLimitesCompresor::DosDepositos;
    if (!d1 && !d2 && !entrada && tubos == 2)
        return TLimitesCompresor::DosTubos;
    return TLimitesCompresor::Ninguno;
}

stRecogidaCaso RecogerRed(const TDesk& desk)
{
    stRecogidaCaso r;
    // The list is stored in the result and the loop below runs over that stored copy, so no helper
    // may add to or remove from r.Objetos during the pass.
    r.Objetos = desk.Objetos();
    // The pressure-loss nodes' codes hold their ordinals: the pass walks the desk's elements
    // in panel order, so it counts them as it goes.
    stPasada pasada{r, {}, {}, {}};
    for (TObjeto* o : r.Objetos)
        Recoger(pasada, o);
    return r;
}

// Meant for after the pass, since what is added later would not be in place. Each list is a vector
// of its own, so sorting Compresores leaves the lists drawn from it untouched and they are sorted
// by name here. Those not named, such as Venturis and Objetos, keep the desk order.
void OrdenarRecogida(stRecogidaCaso& r)
{
    // The codes were fixed during the pass, so moving the entries does not change them.
    Ordenar(r.NodosPerdidaPresion, [](const stRecogidaCaso::stPerdida& p) { return p.Codigo; });
    // The braces hold pointers, so the lists are sorted in place; one pair of braces can take just
    // lists of one element type.
    for (auto* lista : {&r.Tubos, &r.TubosResMedios, &r.TubosResInstant, &r.TubosCalcExterno, &r.TubosResET})
        OrdenarPorNumero(*lista);
    OrdenarPorNumero(r.Nodos);
    for (auto* lista : {&r.Depositos, &r.DepositosResInstant, &r.DepositosResMedios, &r.DepositosCalcExterno,
                        &r.DepositosResET})
        OrdenarPorNumero(*lista);
    OrdenarPorNumero(r.Cilindros);
    Ordenar(r.Sensores, [](const TSensor* s) { return s->NumSensor; });
    Ordenar(r.Controladores, [](const TControlador* c) { return c->NumControlador; });
    Ordenar(r.Tablas1D, [](const TTabla1D* t) { return t->NumTabla; });
    Ordenar(r.Decisores, [](const TDecisor* d) { return d->NumDecisor; });
    for (auto* lista : {&r.Compresores, &r.CompresoresDosDepositos, &r.CompresoresUnDeposito})
        Ordenar(*lista, [](const TCompresor* c) { return c->NumCompresor; });
    // By the turbine number, whereas the same turbines stand in Depositos by NumId, so the two
    // lists can disagree in order.
    Ordenar(r.Turbinas, [](const TTurbina* t) { return t->NumTurbina; });
}
