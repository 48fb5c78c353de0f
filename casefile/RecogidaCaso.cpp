#include "casefile/RecogidaCaso.h"

#include <algorithm>
#include <set>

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

void RecogerTubo(stRecogidaCaso& r, TTubo* t)
{
    r.Tubos.push_back(t);
    Anadir(r.TubosResMedios, t, !t->ResMedios.empty());
    AnadirResInstant(r, r.TubosResInstant, t, !t->ResInstant.empty());
    Anadir(r.TubosCalcExterno, t, !t->Sensores.empty());
    Anadir(r.TubosResET, t, t->ObtenerResET);
    Anadir(r.TubosIntercooler, t, t->DatosGenerales.NumConductosIntercooler >= 2);
    if (t->Tramos.empty()) {
        r.TubosSinTramos.push_back(t->NumId);
        r.HayTuboSinTramos = true;
    }
    r.HayObjetoSinNumero |= t->NumId == 0;
}

void RecogerUnion(stRecogidaCaso& r, TUnionADepositoBase* u, std::set<std::int32_t>& idsTipo)
{
    TDepositoBase* principal = u->ObtenerDepositoPrincipal();
    auto* cilindro = dynamic_cast<TCilindro*>(principal);
    if (u->ObtenerDepositoSecundario()) {
        r.UnionesEntreDepositos.push_back(u);
        Anadir(r.UnionesEntreDepositosResMedios, u, u->ResMediosEntreDepositos.Obtener);
        AnadirResInstant(r, r.UnionesEntreDepositosResInstant, u, u->ResInstantEntreDepositos.Obtener);
    } else if (cilindro) {
        Anadir(r.UnionesAdmision, u, u->Ubicacion == TUnionADepositoBase::kUbicacionAdmision);
        Anadir(r.UnionesEscape, u, u->Ubicacion == TUnionADepositoBase::kUbicacionEscape);
    } else {
        r.UnionesDeposito.push_back(u);
    }
    if (idsTipo.insert(u->IdTipo).second) {
        r.UnionesDistintas.push_back(u);
        r.HayNodoCalcExterno |= u->TipoObjeto == kCodigoNodoCalcExterno;
    }
    Anadir(r.UnionesResMedios, u, u->ResMedios.Obtener);
    AnadirResInstant(r, r.UnionesResInstant, u, u->ResInstant.Obtener);
    if (auto* n = dynamic_cast<TNodoADeposito*>(u))
        Anadir(r.NodosADepositoCalcExterno, u, n->SensoresDefinidos);
    if (auto* w = dynamic_cast<TValvulaWasteGate*>(u))
        AnadirResInstant(r, r.WasteGatesResInstant, w, w->ResInstantWasteGate.Obtener);
    if (auto* l = dynamic_cast<TLamina*>(u))
        AnadirResInstant(r, r.LaminasResInstant, l, l->ResInstantLamina.Obtener);
    r.HayUnionSinDeposito |= principal == nullptr;
}

void RecogerCompresor(stRecogidaCaso& r, TCompresor* c)
{
    r.Compresores.push_back(c);
    if (c->ObtenerDeposito1())
        (c->ObtenerDeposito2() ? r.CompresoresDosDepositos : r.CompresoresUnDeposito).push_back(c);
    Anadir(r.CompresoresResMedios, c, c->ResMediosPedidos);
    AnadirResInstant(r, r.CompresoresResInstant, c, c->ResInstantPedidos);
    r.HayCompresorSinNumero |= c->NumCompresor == 0;
    r.HayCompresorSinTurboGrupo |= c->ObtenerTurboGrupo() == nullptr;
}

void RecogerNodo(stRecogidaCaso& r, TNodoBase* n, std::set<std::int32_t>& idsTipo)
{
    r.Nodos.push_back(n);
    r.HayObjetoSinNumero |= n->NumId == 0;
    r.NumNodosIndefinidos += n->TipoObjeto == CodigoTipo::NodoIndefinido;
    r.NumRamificaciones += n->TipoObjeto == CodigoTipo::Ramificacion;
    r.NumExtremosCalcExterno += n->TipoObjeto == kCodigoExtremoCalcExterno;
    r.NumEntradasCompresor += n->TipoObjeto == kCodigoEntradaCompresor;
    if (auto* p = dynamic_cast<TNodoPerdidaPresion*>(n)) {
        r.NodosPerdidaPresion.push_back({p->ObtenerCodigoContorno(), p});
        r.NumPerdidasLaminares += p->TipoObjeto == TNodoPerdidaPresion::kTipoLaminar;
        r.NumPerdidasTurbulentas += p->TipoObjeto == TNodoPerdidaPresion::kTipoTurbulenta;
    }
    if (auto* e = dynamic_cast<TNodoExtremoInyeccion*>(n))
        r.ExtremosInyeccion.push_back(e);
    if (auto* c = dynamic_cast<TCompresorTornillo*>(n)) {
        r.CompresoresTornillo.push_back(c);
        AnadirResInstant(r, r.CompresoresTornilloResInstant, c, c->ResInstantPedidos);
        Anadir(r.CompresoresTornilloResMedios, c, c->ResMediosPedidos);
    }
    if (auto* p = dynamic_cast<TNodoPulsoPresion*>(n))
        r.PulsosPresion.push_back(p);
    if (auto* h = dynamic_cast<TNodoHibrido*>(n))
        r.NodosHibridos.push_back(h);
    if (auto* u = dynamic_cast<TUnionADepositoBase*>(n))
        RecogerUnion(r, u, idsTipo);
    r.NumValvulasSwirl += n->TipoObjeto == kCodigoValvulaSwirl;
    r.NumValvulasEGR += n->TipoObjeto == kCodigoValvulaEGR;
    if (auto* c = dynamic_cast<TCompresor*>(n))
        RecogerCompresor(r, c);
}

void RecogerDeposito(stRecogidaCaso& r, TDepositoBase* d)
{
    bool resInstant = false, resMedios = false;
    if (auto* c = dynamic_cast<TDepositoVolCteBase*>(d)) {
        resInstant = c->ObtenerResInstant;
        resMedios = c->ObtenerResMedios;
    } else if (auto* v = dynamic_cast<TDepositoVolVariable*>(d)) {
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
    if (auto* v = dynamic_cast<TVenturi*>(d)) {
        r.Venturis.push_back(v);
        AnadirResInstant(r, r.VenturisResInstant, v, v->ObtenerResInstant);
        Anadir(r.VenturisResMedios, v, v->ObtenerResMedios);
        Anadir(r.VenturisCalcExterno, v, v->SensoresDefinidos);
    }
    if (auto* u = dynamic_cast<TUnionDireccional*>(d))
        r.UnionesDireccionales.push_back(u);
    if (auto* t = dynamic_cast<TTurbina*>(d)) {
        r.Turbinas.push_back(t);
        Anadir(r.TurbinasResMedios, t, t->ObtenerResMedios);
        AnadirResInstant(r, r.TurbinasResInstant, t, t->ObtenerResInstant);
        Anadir(r.TurbinasCalcExterno, t, t->SensoresDefinidos);
        r.HayTurbinaSinNumero |= t->NumTurbina == 0;
        r.HayTurbinaSinTurboGrupo |= t->ObtenerTurboGrupo() == nullptr;
    }
}

void RecogerCilindro(stRecogidaCaso& r, TCilindro* c)
{
    r.Cilindros.push_back(c);
    Anadir(r.CilindrosResMedios, c, c->ObtenerResMedios);
    AnadirResInstant(r, r.CilindrosResInstant, c, c->ObtenerResInstant);
    Anadir(r.CilindrosCalcExterno, c, c->SensoresDefinidos);
    Anadir(r.CilindrosResET, c, c->ObtenerResET);
    r.HayObjetoSinNumero |= c->NumId == 0;
    r.HayCilindroSinMotor |= c->ObtenerMotor() == nullptr;
    r.MaxUnionesAdmision = std::max(r.MaxUnionesAdmision, c->ContarUnionesUbicacion(TUnionADepositoBase::kUbicacionAdmision));
    r.MaxUnionesEscape = std::max(r.MaxUnionesEscape, c->ContarUnionesUbicacion(TUnionADepositoBase::kUbicacionEscape));
}

template <class T>
void RecogerControl(stRecogidaCaso& r, T* c, std::vector<T*>& todos, std::vector<T*>& resInstant,
                    std::vector<T*>& resMedios)
{
    todos.push_back(c);
    AnadirResInstant(r, resInstant, c, c->ResInstant);
    Anadir(resMedios, c, c->ResMedios);
}

void Recoger(stRecogidaCaso& r, TObjeto* o, std::set<std::int32_t>& idsTipo)
{
    if (auto* e = dynamic_cast<TEjecucion*>(o)) {
        r.Ejecucion = e;
        ++r.NumEjecuciones;
    } else if (auto* m = dynamic_cast<TMotor*>(o)) {
        r.Motor = m;
        ++r.NumMotores;
    } else if (auto* t = dynamic_cast<TTubo*>(o)) {
        RecogerTubo(r, t);
    } else if (auto* n = dynamic_cast<TNodoBase*>(o)) {
        RecogerNodo(r, n, idsTipo);
    } else if (auto* c = dynamic_cast<TCilindro*>(o)) {
        RecogerCilindro(r, c);
    } else if (auto* d = dynamic_cast<TDepositoBase*>(o)) {
        RecogerDeposito(r, d);
    } else if (auto* s = dynamic_cast<TSensor*>(o)) {
        RecogerControl(r, s, r.Sensores, r.SensoresResInstant, r.SensoresResMedios);
    } else if (auto* c = dynamic_cast<TControlador*>(o)) {
        RecogerControl(r, c, r.Controladores, r.ControladoresResInstant, r.ControladoresResMedios);
    } else if (auto* t = dynamic_cast<TTabla1D*>(o)) {
        RecogerControl(r, t, r.Tablas1D, r.Tablas1DResInstant, r.Tablas1DResMedios);
    } else if (auto* d = dynamic_cast<TDecisor*>(o)) {
        RecogerControl(r, d, r.Decisores, r.DecisoresResInstant, r.DecisoresResMedios);
    }
    if (auto* g = dynamic_cast<TTurboGrupo*>(o)) {
        r.TurboGrupos.push_back(g);
        Anadir(r.TurboGruposResMedios, g, g->ResMediosPedidos);
        AnadirResInstant(r, r.TurboGruposResInstant, g, g->ResInstantPedidos);
        Anadir(r.TurboGruposCalcExterno, g, g->SensoresDefinidos);
    }
}

template <class T, class Clave>
void Ordenar(std::vector<T>& lista, Clave clave)
{
    std::stable_sort(lista.begin(), lista.end(), [&](const T& a, const T& b) { return clave(a) < clave(b); });
}

template <class T>
void OrdenarPorNumero(std::vector<T*>& lista)
{
    Ordenar(lista, [](const T* o) { return o->NumId; });
}

} // namespace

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
    r.Objetos = desk.Objetos();
    std::set<std::int32_t> idsTipo;
    // The pressure-loss nodes' codes hold their ordinals: counted once for the whole pass.
    const TOrdinalesFijos ordinales(desk);
    for (TObjeto* o : r.Objetos)
        Recoger(r, o, idsTipo);
    return r;
}

void OrdenarRecogida(stRecogidaCaso& r)
{
    Ordenar(r.NodosPerdidaPresion, [](const stRecogidaCaso::stPerdida& p) { return p.Codigo; });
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
    Ordenar(r.Turbinas, [](const TTurbina* t) { return t->NumTurbina; });
}
