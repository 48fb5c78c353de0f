// The turbocharger and the three-way plenums of the case file: turbines, venturis and
// directional unions (read with the plenums block), compressors and their maps (block VII and
// the compressor nodes), turbo groups (block IX) and the compressor relation (block XIII).
#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>

#include "casefile/GestorLecturaFicheros.h"
#include "casefile/LectorCaso.h"
#include "model/Desk.h"
#include "model/MensajeFichero.h"
#include "model/MapaCompresor.h"
#include "model/TurboGrupo.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using platform::Exception;
using platform::LoadStr;

namespace {
constexpr std::int32_t kTurbinaMapa = 2, kTurbinaFija = 0;
// Plenum codes of block VI.
constexpr std::int32_t kCodigoTurbina = 2, kCodigoTurbinaDoble = 3, kCodigoVenturi = 4, kCodigoDireccional = 5;
constexpr int kClaseDeposito = 33411;  // the plenum's kind and the entries naming it disagree
constexpr std::int32_t kLimitesSimple = 0, kLimitesDepositos = 1, kLimitesTubos = 2;
constexpr int kCompresoresDelGrupo = 34136, kTurbinasDelGrupo = 34137;
constexpr int kVariosPorTurboGrupo = 6441, kNoEsVenturi = 6442, kCompresorDesconocido = 6459;
constexpr int kOtroDeposito = 34159;      // " names the plenum of this line, but it stands in the entry of plenum "
constexpr int kNoEstaEn = 34160;          // " is named here, but it is not on this plenum (plenum "
constexpr int kNoEstaEnFin = 34161;       // "): the line names the three connections of its own plenum."
constexpr int kSinGrupo = 34180;          // " belongs to no turbo group"
constexpr int kGrupoEnLinea = 34181;      // ": the turbo group at line "
constexpr int kNombraCompresor = 34182;   // " names compressor "
constexpr int kNumeraTurbina = 34183;     // " numbers this turbine, but the turbo group at line "
constexpr int kLaNumera = 34184;          // " numbers it "
constexpr int kTurbinaSinGrupo = 34185;   // "this turbine's plenum belongs to no turbo group."
constexpr int kNoEsTurbina = 34186;       // " is named here for this turbo group's turbine, but its entry at line "
constexpr int kNoEsTurbinaFin = 34187;    // " is no turbine's."
constexpr int kSinTurbina = 34188;        // " numbers a turbine, but this turbo group names no turbine plenum."
constexpr int kNodosCompresor = 34138;    // "compressor nodes of the nodes block"
constexpr int kCodigoDoble = 34196;       // " is the code of a twin-entry turbine, ..., but this one has "
constexpr int kCodigoSimple = 34197;      // " is the code of a turbine with fewer than two stator connections, ..."
constexpr int kRelacion = 34191;          // " stands here for what bounds compressor "
constexpr int kRelacionEs = 34192;        // ", which its entry of the turbocompressor block and its inlet give as "

std::unique_ptr<TMapaCompresor> LeerMapaCurvas(TLectorCaso& lector)
{
    float h[8];
    for (float& v : h)
        v = lector.Real();
    for (int i = 2; i < 8; ++i)
        if (!std::isfinite(h[i]))
            TLectorCaso::Danado();
    const std::int32_t k = lector.Entero();
    // Each line holds three values, one ratio per grid point and k efficiency pairs: the grid
    // the header makes must fit in what is left of the file before it is built.
    const std::int64_t lineas = TMapaCompresor::LineasDeRango(h[2], h[3], h[4]);
    const std::int64_t puntos = TMapaCompresor::PuntosDeRango(h[5], h[6], h[7]);
    const auto quedan = static_cast<std::int64_t>(lector.ValoresRestantes());
    if (k < 0 || k > quedan || puntos > quedan || (lineas > 0 && lineas > quedan / (3 + puntos + 2 * std::int64_t{k})))
        TLectorCaso::Danado();
    auto mapa = std::make_unique<TMapaCompresor>();
    mapa->IniciarMapa(h[0], h[1], h[2], h[3], h[4], h[5], h[6], h[7]);
    for (const auto& curva : mapa->Curvas) {
        curva->GastoRc1 = lector.Real();
        curva->GastoBombeo = lector.Real();
        curva->RelCompresionBombeo = lector.Real();
        for (stPtoMapaCompresor& p : curva->Puntos)
            p.RelCompresion = lector.Real();
        // The shorter lists were padded with zero pairs; any other pair the reading would drop
        // refuses the file instead of losing a point.
        for (std::int32_t i = 0; i < k; ++i) {
            stPtoLinRendCompresor p;
            p.Gasto = lector.Real();
            p.Rendimiento = lector.Real();
            switch (ClasificarParRendimiento(p)) {
            case TParRendimiento::Punto:
                curva->PuntosRendimiento.push_back(p);
                break;
            case TParRendimiento::Relleno:
                break;
            case TParRendimiento::Perdido:
                TLectorCaso::Rechazar(MotivoParRendimientoPerdido(p));
            }
        }
    }
    mapa->OrdenarCurvas();
    return mapa;
}

std::unique_ptr<TMapaCompresorTabla> LeerMapaTabla(TLectorCaso& lector)
{
    auto mapa = std::make_unique<TMapaCompresorTabla>();
    const float presion = lector.Real();
    const float temperatura = lector.Real();
    mapa->AsignarCondicionesReferencia(presion, temperatura);
    std::vector<stFilaMapaCompresorTabla> filas(static_cast<std::size_t>(lector.Cuenta(4)));
    for (stFilaMapaCompresorTabla& f : filas)
        f = {lector.Real(), lector.Real(), lector.Real(), lector.Real()};
    mapa->AsignarFilas(std::move(filas));
    mapa->OrdenarFilas();
    return mapa;
}
} // namespace

void TGestorLecturaFicheros::LeerTurbina(TLectorCaso& lector, std::int32_t deposito, stPropio propio)
{
    stTurbinaLeida& t = turbinas_.emplace_back();
    t.Deposito = deposito;
    t.Propio = propio.Numero;
    t.LineaPropio = propio.Linea;
    t.Tipo = lector.Entero();
    t.Datos.DiametroRodete = lector.Real();
    t.Mapa = std::make_unique<TMapaTurbina>();
    if (t.Tipo == kTurbinaFija) {
        t.Datos.ModoRendimiento = lector.Entero();
        if (t.Datos.ModoRendimiento == 1)
            t.Rend = {lector.Real(), lector.Real(), lector.Real()};
    } else {
        t.Datos.ModoRendimiento = 1;
    }
    if (t.Tipo == kTurbinaMapa) {
        for (float* v : {&t.Datos.DiametroSalida, &t.Datos.DiametroTuerca, &t.Datos.DiametroEntrada, &t.Datos.AnguloCritico})
            *v = lector.Real();
        t.Datos.NumPuntosRack = t.Mapa->CrearCurvas(lector.Cuenta(3));
        for (const auto& curva : t.Mapa->Curvas) {
            curva->Puntos.resize(static_cast<std::size_t>(lector.Cuenta(4)));
            // The turbine's record keeps the rack position as a float.
            curva->PosicionRack = static_cast<std::int32_t>(static_cast<float>(lector.Entero()));
            curva->Angulo = lector.Real();
            for (stPtoLinRendTurbina& p : curva->Puntos)
                p = {lector.Real(), lector.Real(), lector.Real(), lector.Real()};
        }
        // Without links the count is followed by the initial rack position.
        const std::int32_t enlaces = lector.Cuenta(2);
        if (enlaces == 0)
            t.Datos.PosicionRackInicial = lector.Real();
        t.Enlaces.resize(static_cast<std::size_t>(enlaces));
        for (stEnlaceLeido& e : t.Enlaces) {
            e.Variable = lector.Entero();
            e.Numero = LeerNombre(lector, TNombrado::Control);
        }
    }
    t.CoefAjuste = lector.Real();
    t.Mapa->OrdenarCurvas();
}

void TGestorLecturaFicheros::LeerTresUniones(TLectorCaso& lector, std::int32_t codigo, std::int32_t n,
                                             stPropio propio, std::size_t linea)
{
    std::vector<stTresUnionesLeido>& lista = codigo == kCodigoVenturi ? venturis_ : direccionales_;
    stTresUnionesLeido& r = lista.emplace_back();
    r.Linea = linea;
    // A venturi is numbered by its place among the venturis of the block.
    if (codigo == kCodigoVenturi)
        JuzgarPropio(TPropio::Venturi, propio.Numero, static_cast<std::int32_t>(lista.size()), propio.Linea);
    // The line begins with the number of the plenum whose entry holds it.
    r.Deposito = lector.Entero();
    r.LineaUniones = lector.LineaActual();
    if (r.Deposito != n)
        Fallo(r.LineaUniones, CitaDeFichero(platform::IntToStr(r.Deposito)) + LoadStr(kOtroDeposito) +
                                  platform::IntToStr(n) + ".");
    // Its three connections, each once.
    const std::size_t tres = NuevoAmbito();
    for (std::int32_t& u : r.Uniones)
        u = LeerNombre(lector, TNombrado::Union, false, tres);
    if (codigo == kCodigoVenturi) {
        r.Venturi = {lector.Real(), lector.Real(), lector.Real()};
        return;
    }
    stGFDatosUnionDireccional& d = r.Direccional;
    for (float* v : {&d.CdSalidaMaximo1, &d.VelocidadCorte1, &d.VelocidadFin1, &d.CdSalidaMaximo2, &d.VelocidadCorte2,
                     &d.VelocidadFin2})
        *v = lector.Real();
}

void TGestorLecturaFicheros::LeerCompresores(TLectorCaso& lector)
{
    compresores_.resize(static_cast<std::size_t>(lector.Cuenta(4)));
    lineaCuentaCompresores_ = lector.LineaActual();
    for (std::size_t i = 0; i < compresores_.size(); ++i) {
        stCompresorLeido& k = compresores_[i];
        AbrirEntrada(lector, "COMPRESOR", i + 1, TPropio::Compresor);
        k.Limites = lector.Entero();
        if (k.Limites < kLimitesSimple || k.Limites > kLimitesTubos)
            throw Exception(LoadStr(kCompresorDesconocido) + " " + platform::IntToStr(k.Limites));
        if (k.Limites == kLimitesSimple) {
            if (lector.Entero() == 1)
                k.Deposito1 = LeerNombre(lector, TNombrado::Deposito, true);
        } else if (k.Limites == kLimitesDepositos) {
            k.Deposito1 = LeerNombre(lector, TNombrado::Deposito);
            k.Deposito2 = LeerNombre(lector, TNombrado::Deposito);
        } else if (k.Limites == kLimitesTubos) {
            k.TuboRotor = LeerNombre(lector, TNombrado::Tubo, true);
            k.TuboEstator = LeerNombre(lector, TNombrado::Tubo, true);
            for (float* v : {&k.RadioPunta, &k.RadioCubo, &k.RadioRodete, &k.Longitud})
                *v = lector.Real();
        }
        k.TipoMapa = lector.Entero();
        if (k.TipoMapa != 0 && k.TipoMapa != 1)
            throw Exception(LoadStr(kCompresorDesconocido) + " " + platform::IntToStr(k.TipoMapa));
        if (k.TipoMapa == 0)
            k.Mapa = LeerMapaCurvas(lector);
        else
            k.MapaTabla = LeerMapaTabla(lector);
        lector.Cerrar("COMPRESOR");
    }
}

void TGestorLecturaFicheros::LeerTurboGrupos(TLectorCaso& lector)
{
    turboGrupos_.resize(static_cast<std::size_t>(lector.Cuenta(7)));
    // A compressor, a turbine and a turbine plenum belong to one turbo group each.
    const std::size_t compresores = NuevoAmbito(), turbinas = NuevoAmbito(), depositos = NuevoAmbito();
    for (std::size_t i = 0; i < turboGrupos_.size(); ++i) {
        stTurboGrupoLeido& g = turboGrupos_[i];
        AbrirEntrada(lector, "TURBOGRUPO", i + 1, TPropio::TurboGrupo);
        g.Regimen = lector.Real();
        g.TipoCalculo = lector.Entero();
        if (g.TipoCalculo == 0)
            g.Inercia = lector.Real();
        // The counts of its compressors and turbines, each 0 or 1, then the numbers of those.
        const std::int32_t nCompresores = lector.Entero();
        const std::size_t lineaCompresores = lector.LineaActual();
        g.Compresor = LeerNombre(lector, TNombrado::Compresor, true, compresores);
        g.LineaCompresor = lector.LineaActual();
        const std::int32_t nTurbinas = lector.Entero();
        const std::size_t lineaTurbinas = lector.LineaActual();
        g.Turbina = lector.Entero();
        g.LineaTurbina = lector.LineaActual();
        Nombrar(TNombrado::Turbina, g.Turbina, g.LineaTurbina, true, turbinas);
        if (nCompresores > 1 || nTurbinas > 1)
            throw Exception(LoadStr(kVariosPorTurboGrupo));
        g.Enlaces = LeerEnlaces(lector);
        g.DepositoTurbina = LeerNombre(lector, TNombrado::Deposito, true, depositos);
        g.LineaDeposito = lector.LineaActual();
        ComprobarCuenta(lineaCompresores, nCompresores, g.Compresor != 0 ? 1 : 0, kCompresoresDelGrupo);
        ComprobarCuenta(lineaTurbinas, nTurbinas, g.DepositoTurbina != 0 ? 1 : 0, kTurbinasDelGrupo);
        // A group without a turbine numbers none.
        if (g.DepositoTurbina == 0 && g.Turbina != 0)
            Fallo(g.LineaTurbina, CitaDeFichero(platform::IntToStr(g.Turbina)) + LoadStr(kSinTurbina));
        lector.Cerrar("TURBOGRUPO");
    }
    // Built once the block is read, with the run settings, the engine and its cylinders; a file
    // refused later takes them back with everything else.
    CrearTurboGrupos();
}

namespace {
std::string Valores(const std::vector<std::int32_t>& valores)
{
    std::string texto;
    for (const std::int32_t v : valores)
        texto += (texto.empty() ? "" : " ") + platform::IntToStr(v);
    return texto;
}
} // namespace

// What bounds each compressor, again: the plenums were taken from block VII, and what this
// block gives must be what block VII and the compressor's inlet give.
void TGestorLecturaFicheros::LeerRelacionCompresor(TLectorCaso& lector)
{
    // Block VII lists the compressors by ascending own number.
    std::vector<std::int32_t> numeros = numCompresor_;
    std::sort(numeros.begin(), numeros.end());
    const std::unordered_set<std::int32_t> conEntrada(numEntradaCompresor_.begin(), numEntradaCompresor_.end());
    for (std::size_t r = 0; r < compresores_.size(); ++r) {
        const stCompresorLeido& k = compresores_[r];
        std::vector<std::int32_t> leidos, esperados;
        if (k.Limites == kLimitesSimple) {
            leidos.push_back(lector.Entero());
            if (leidos.front() == 2)
                leidos.push_back(lector.Entero());
            const bool entrada = r < numeros.size() && conEntrada.count(numeros[r]) > 0;
            esperados = k.Deposito1 != 0 ? std::vector<std::int32_t>{2, k.Deposito1}
                                         : std::vector<std::int32_t>{entrada ? 1 : 0};
        } else if (k.Limites == kLimitesDepositos) {
            leidos = {lector.Entero(), lector.Entero()};
            esperados = {k.Deposito1, k.Deposito2};
        }
        if (leidos != esperados)
            Fallo(lector.LineaActual(), CitaDeFichero(Valores(leidos)) + LoadStr(kRelacion) +
                                            (r < numeros.size() ? platform::IntToStr(numeros[r]) : std::string("?")) +
                                            LoadStr(kRelacionEs) + CitaDeFichero(Valores(esperados)) + ".");
    }
}

void TGestorLecturaFicheros::ComprobarTurbo()
{
    using platform::IntToStr;
    // Block VII holds an entry for each compressor node.
    if (compresores_.size() != numCompresor_.size())
        Fallo(lineaCuentaCompresores_,
              MotivoCuenta(static_cast<std::int32_t>(compresores_.size()), numCompresor_.size(), kNodosCompresor));
    // Each compressor node belongs to a turbo group. When a group names a compressor the file
    // does not hold, that is what the node disagrees with: the node is at fault when nothing
    // else names its number (its own number was changed), the group otherwise.
    // Each list is gathered once, so that a file of many elements is judged in time in
    // proportion to them.
    const stTurboGrupoLeido* sinCompresor = nullptr;
    std::unordered_set<std::int32_t> enGrupo, depositosTurbina;
    for (const stTurboGrupoLeido& g : turboGrupos_) {
        if (g.Compresor != 0 && !Tiene(TNombrado::Compresor, g.Compresor) && !sinCompresor)
            sinCompresor = &g;
        enGrupo.insert(g.Compresor);
        depositosTurbina.insert(g.DepositoTurbina);
    }
    // How many times each compressor number is named.
    std::unordered_map<std::int32_t, std::size_t> nombrados;
    for (const stNombreLeido& n : nombres_)
        if (n.Clase == TNombrado::Compresor)
            ++nombrados[n.Numero];
    for (std::size_t i = 0; i < numCompresor_.size(); ++i) {
        const std::int32_t k = numCompresor_[i];
        if (enGrupo.count(k))
            continue;
        const std::size_t linea = lineasCompresor_[i];
        // Named elsewhere than by its own node.
        const bool nombrado = nombrados[k] > 1;
        if (!sinCompresor)
            Fallo(linea, NombreDe(TNombrado::Compresor, k) + LoadStr(kSinGrupo) + ".");
        else if (!nombrado)
            Fallo(linea, NombreDe(TNombrado::Compresor, k) + LoadStr(kSinGrupo) + LoadStr(kGrupoEnLinea) +
                             std::to_string(sinCompresor->LineaCompresor) + LoadStr(kNombraCompresor) +
                             IntToStr(sinCompresor->Compresor) + ".");
    }
    // Each turbine plenum belongs to a turbo group, whose turbine number is its own.
    auto esTurbina = [](const stDepositoLeido& d) {
        return d.Codigo == kCodigoTurbina || d.Codigo == kCodigoTurbinaDoble;
    };
    // A turbine plenum in no turbo group is at fault unless a group names, for its turbine, a
    // plenum that is none: that group is.
    const bool grupoSinTurbina = std::any_of(turboGrupos_.begin(), turboGrupos_.end(), [&](const stTurboGrupoLeido& g) {
        return g.DepositoTurbina != 0 && (g.DepositoTurbina < 1 || static_cast<std::size_t>(g.DepositoTurbina) > depositos_.size() ||
                                          !esTurbina(depositos_[static_cast<std::size_t>(g.DepositoTurbina) - 1]));
    });
    // The stator connections on each plenum.
    std::unordered_map<std::int32_t, std::size_t> estatoresEn;
    for (const stUnionNodo& u : unionesNodo_)
        if (u.Ubicacion == 0 &&
            dynamic_cast<const TEstatorTurbina*>(soportes_[static_cast<std::size_t>(u.Posicion) - 1].Soporte.get()))
            ++estatoresEn[u.Principal];
    for (std::size_t i = 0; i < depositos_.size(); ++i) {
        const stDepositoLeido& d = depositos_[i];
        const auto n = static_cast<std::int32_t>(i) + 1;
        if (!esTurbina(d))
            continue;
        if (!grupoSinTurbina && !depositosTurbina.count(n))
            Fallo(d.Linea, LoadStr(kTurbinaSinGrupo));
        // Its code says whether it is a twin-entry turbine: one with two stator connections or
        // more.
        const std::size_t estatores = estatoresEn[n];
        const bool doble = d.Codigo == kCodigoTurbinaDoble;
        if (doble != (estatores >= 2))
            Fallo(d.LineaCodigo, CitaDeFichero(IntToStr(d.Codigo)) + LoadStr(doble ? kCodigoDoble : kCodigoSimple) +
                                     std::to_string(estatores) + ".");
    }
    std::unordered_map<std::int32_t, const stTurbinaLeida*> turbinaDe;
    for (const stTurbinaLeida& t : turbinas_)
        turbinaDe.emplace(t.Deposito, &t);
    for (const stTurboGrupoLeido& g : turboGrupos_) {
        if (g.DepositoTurbina < 1 || static_cast<std::size_t>(g.DepositoTurbina) > depositos_.size())
            continue;
        const stDepositoLeido& d = depositos_[static_cast<std::size_t>(g.DepositoTurbina) - 1];
        if (!esTurbina(d)) {
            Fallo(g.LineaDeposito, NombreDe(TNombrado::Deposito, g.DepositoTurbina) + LoadStr(kNoEsTurbina) +
                                       std::to_string(d.Linea) + LoadStr(kNoEsTurbinaFin));
            continue;
        }
        const auto t = turbinaDe.find(g.DepositoTurbina);
        if (t == turbinaDe.end())
            continue;
        JuzgarTipo(t->second->TipoEtiqueta, "Turbina " + IntToStr(g.Turbina), t->second->LineaEtiqueta);
        if (t->second->Propio != g.Turbina)
            Fallo(t->second->LineaPropio, CitaDeFichero(IntToStr(t->second->Propio)) + LoadStr(kNumeraTurbina) +
                                              std::to_string(g.LineaTurbina) + LoadStr(kLaNumera) +
                                              IntToStr(g.Turbina) + ".");
    }
}

// The turbo groups, at the default place until the coordinates section places them.
void TGestorLecturaFicheros::CrearTurboGrupos()
{
    for (const stTurboGrupoLeido& l : turboGrupos_) {
        auto* g = new TTurboGrupo(desk_, kPuntoPorDefecto.X, kPuntoPorDefecto.Y);
        g->RegimenInicial = l.Regimen;
        g->TipoCalculoRegimen = l.TipoCalculo;
        g->MomentoInercia = l.Inercia;
        AnadirEnlaces(*g, l.Enlaces);
        gruposCreados_.push_back(g);
        controladosCreados_.push_back(g);
        g->Recolocar();
    }
}

void TGestorLecturaFicheros::ColocarTurboGrupos()
{
    for (std::size_t i = 0; i < gruposCreados_.size() && i < puntosTurboGrupo_.size(); ++i) {
        gruposCreados_[i]->CentrarEnPunto(puntosTurboGrupo_[i].X, puntosTurboGrupo_[i].Y);
        gruposCreados_[i]->Recolocar();
    }
}

// The plenum is of the kind its entry says, and the entries that name it agree: a turbine has
// its turbo group, a venturi or a directional union the entry of its own number; any other
// plenum is named by none of them. Otherwise the element built would not be the one the file
// holds.
void TGestorLecturaFicheros::ComprobarClaseDeposito(const stDepositoLeido& leido, std::int32_t n) const
{
    const bool grupo = std::any_of(turboGrupos_.begin(), turboGrupos_.end(),
                                   [n](const stTurboGrupoLeido& g) { return g.DepositoTurbina == n; });
    auto nombrado = [n](const std::vector<stTresUnionesLeido>& lista) {
        return std::any_of(lista.begin(), lista.end(), [n](const stTresUnionesLeido& e) { return e.Deposito == n; });
    };
    const bool venturi = nombrado(venturis_), direccional = nombrado(direccionales_);
    const std::int32_t c = leido.Codigo;
    const bool deAcuerdo = c == kCodigoTurbina || c == kCodigoTurbinaDoble ? grupo && !venturi && !direccional
                           : c == kCodigoVenturi                          ? venturi && !grupo && !direccional
                           : c == kCodigoDireccional                      ? direccional && !grupo && !venturi
                                                                          : !grupo && !venturi && !direccional;
    if (!deAcuerdo)
        throw Exception(LoadStr(kClaseDeposito));
}

// A plenum of the constant-volume branch: a turbine when a turbo group names it, else a
// venturi or a directional union when one of their entries names it, else a plain plenum.
TDepositoBase* TGestorLecturaFicheros::CrearDepositoTurbo(const stDepositoLeido& leido, std::int32_t n, stPunto p)
{
    auto grupo = std::find_if(turboGrupos_.begin(), turboGrupos_.end(),
                              [n](const stTurboGrupoLeido& g) { return g.DepositoTurbina == n; });
    auto ultimo = [n](std::vector<stTresUnionesLeido>& lista) -> const stTresUnionesLeido* {
        const stTresUnionesLeido* r = nullptr;
        for (const stTresUnionesLeido& e : lista)
            if (e.Deposito == n)
                r = &e;
        return r;
    };
    TDepositoVolCteBase* d = nullptr;
    if (grupo != turboGrupos_.end()) {
        // The turbine's data are those read with this plenum's own entry.
        auto leida = std::find_if(turbinas_.begin(), turbinas_.end(),
                                  [n](const stTurbinaLeida& t) { return t.Deposito == n; });
        if (leida == turbinas_.end())
            TLectorCaso::Danado();
        TTurboGrupo* g = gruposCreados_[static_cast<std::size_t>(grupo - turboGrupos_.begin())];
        auto* t = new TTurbina(desk_, g, p.X, p.Y, leida->Tipo);
        t->NumTurbina = grupo->Turbina;
        t->Datos = leida->Datos;
        if (t->Datos.ModoRendimiento != 0)
            t->RendFijo = leida->Rend;
        t->CoefsAjusteRend = {leida->CoefAjuste};
        t->AsignarMapa(std::move(leida->Mapa));
        AnadirEnlaces(*t, leida->Enlaces);
        controladosCreados_.push_back(t);
        d = t;
    } else if (const stTresUnionesLeido* v = ultimo(venturis_)) {
        auto* venturi = new TVenturi(desk_, p.X, p.Y);
        venturi->Datos = v->Venturi;
        d = venturi;
    } else if (const stTresUnionesLeido* u = ultimo(direccionales_)) {
        auto* direccional = new TUnionDireccional(desk_, p.X, p.Y);
        direccional->Datos = u->Direccional;
        d = direccional;
    } else {
        return CrearDepositoVolCte(leido, p);
    }
    d->Datos.Volumen = leido.Datos.Volumen;
    d->Datos.PresionInicial = leido.Datos.PresionInicial;
    d->Datos.TempInicial = leido.Datos.TempInicial;
    d->CompInicial = leido.Composicion;
    return d;
}

// The compressor node of its turbo group. Block VII lists the compressors by ascending own
// number, so a compressor's entry there is the rank of its own number among the compressors'.
TObjeto* TGestorLecturaFicheros::CrearCompresor(stPunto p)
{
    const std::int32_t numero = numCompresor_.at(ordinalCompresor_++);
    auto grupo = std::find_if(turboGrupos_.begin(), turboGrupos_.end(),
                              [numero](const stTurboGrupoLeido& g) { return g.Compresor == numero; });
    std::vector<std::int32_t>& numeros = numerosCompresorOrdenados_;
    if (numeros.empty()) {
        numeros = numCompresor_;
        std::sort(numeros.begin(), numeros.end());
        numeros.erase(std::unique(numeros.begin(), numeros.end()), numeros.end());
    }
    const auto r = static_cast<std::size_t>(std::lower_bound(numeros.begin(), numeros.end(), numero) - numeros.begin());
    if (grupo == turboGrupos_.end() || r >= compresores_.size())
        TLectorCaso::Danado();
    stCompresorLeido& l = compresores_[r];
    // The numbers were judged when read (see LeerNombre).
    auto deposito = [this](std::int32_t numero) {
        return depositosCreados_.at(static_cast<std::size_t>(numero) - 1);
    };
    auto* k = new TCompresor(desk_, p.X, p.Y, gruposCreados_[static_cast<std::size_t>(grupo - turboGrupos_.begin())]);
    k->NumCompresor = numero;
    compresoresPorNumero_.emplace(numero, k);
    if (l.Limites == kLimitesSimple && l.Deposito1 != 0) {
        k->AsignarDeposito1(deposito(l.Deposito1));
    } else if (l.Limites == kLimitesDepositos) {
        k->AsignarDeposito1(deposito(l.Deposito1));
        k->AsignarDeposito2(deposito(l.Deposito2));
    } else if (l.Limites == kLimitesTubos) {
        k->RadioPunta = l.RadioPunta;
        k->RadioCubo = l.RadioCubo;
        k->RadioRodete = l.RadioRodete;
        k->LongitudCaracteristica = l.Longitud;
        compresoresEntreTubos_.emplace_back(k, &l);
    }
    k->TipoMapa = l.TipoMapa;
    if (l.TipoMapa == 0)
        k->AsignarMapa(std::move(l.Mapa));
    else
        k->AsignarMapaTabla(std::move(l.MapaTabla));
    return k;
}

void TGestorLecturaFicheros::ComprobarTresUniones()
{
    std::unordered_map<std::int32_t, const stUnionNodo*> porNumero;
    for (const stUnionNodo& n : unionesNodo_)
        porNumero.emplace(n.Conexion, &n);
    for (const std::vector<stTresUnionesLeido>* lista : {&venturis_, &direccionales_})
        for (const stTresUnionesLeido& r : *lista)
            for (const std::int32_t u : r.Uniones) {
                const auto it = porNumero.find(u);
                const stUnionNodo* nodo = it == porNumero.end() ? nullptr : it->second;
                if (nodo && (nodo->Ubicacion != 0 || nodo->Principal != r.Deposito))
                    Fallo(r.LineaUniones, NombreDe(TNombrado::Union, u) + LoadStr(kNoEstaEn) +
                                              platform::IntToStr(r.Deposito) + LoadStr(kNoEstaEnFin));
            }
}

// After the nodes: the roles of each three-way plenum's connections are those its line gives
// them, as its solver reads them: a venturi's inlet, side duct and outlet, a directional union's
// two inlets and its outlet.
void TGestorLecturaFicheros::AsignarUnionesTresVias()
{
    auto deposito = [this](const stTresUnionesLeido& r) {
        Entrada(r.Linea);
        const bool existe = r.Deposito >= 1 && static_cast<std::size_t>(r.Deposito) <= depositosCreados_.size();
        return existe ? depositosCreados_[static_cast<std::size_t>(r.Deposito) - 1] : nullptr;
    };
    for (const stTresUnionesLeido& r : venturis_) {
        auto* v = dynamic_cast<TVenturi*>(deposito(r));
        if (!v)
            throw Exception(LoadStr(kNoEsVenturi) + platform::IntToStr(r.Deposito));
        v->AsignarUniones(r.Uniones[0], r.Uniones[1], r.Uniones[2]);
    }
    for (const stTresUnionesLeido& r : direccionales_) {
        auto* u = dynamic_cast<TUnionDireccional*>(deposito(r));
        if (!u)
            TLectorCaso::Danado();
        u->AsignarUniones(r.Uniones[0], r.Uniones[1], r.Uniones[2]);
    }
}

// After the pipes: the rotor and stator pipes of the compressors between two pipes.
void TGestorLecturaFicheros::EnlazarTubosCompresor()
{
    if (compresoresEntreTubos_.empty())
        return;
    std::unordered_map<std::int32_t, std::int32_t> idPorNumero;
    for (TObjeto* o : desk_->Objetos())
        if (auto* t = dynamic_cast<TTubo*>(o))
            idPorNumero[t->NumId] = t->IdTubo;
    for (const auto& [k, l] : compresoresEntreTubos_) {
        k->IdTuboRotor = idPorNumero.count(l->TuboRotor) ? idPorNumero[l->TuboRotor] : 0;
        k->IdTuboEstator = idPorNumero.count(l->TuboEstator) ? idPorNumero[l->TuboEstator] : 0;
    }
}
