// Steps of the check on numbering and connectivity: pipes without sections, turbo groups,
// nodes with too few pipes, each kind numbered 1 to N without gaps or repeats, venturis and
// directional unions.
#include <algorithm>
#include <functional>

#include "casefile/ClasesElemento.h"
#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/DepositoBase.h"
#include "model/MapaCompresorTabla.h"
#include "model/Ejecucion.h"
#include "model/RangoValido.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionADepositoBase.h"
#include "model/UnionDireccional.h"
#include "model/Venturi.h"

using namespace textosvalidacion;

namespace {

constexpr std::uint8_t kTurbinaGeometriaVariable = 1;
constexpr std::int32_t kMapaTabla = 1;

// For k = 1 to the number of keys: several keys equal to k, or none. Keys outside 1 to that
// number show only as the values they leave missing. After the test of k, porCada is called
// with k - 1, the place of the k-th element of the kind.
template <class Aviso>
void NumeracionSinHuecos(const std::vector<std::int32_t>& claves, int varios, int ninguno, Aviso error,
                         const std::function<void(std::size_t)>& porCada = {})
{
    // Only the numbers 1 to the list's size are asked about; any other is left uncounted.
    std::vector<std::size_t> cuenta(claves.size() + 1, 0);
    for (std::int32_t c : claves)
        if (c >= 1 && static_cast<std::size_t>(c) <= claves.size())
            ++cuenta[static_cast<std::size_t>(c)];
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(claves.size()); ++k) {
        const std::size_t n = cuenta[static_cast<std::size_t>(k)];
        if (n >= 2)
            error(Junto(M(varios), k));
        else if (n == 0)
            error(Junto(M(ninguno), k));
        if (porCada)
            porCada(static_cast<std::size_t>(k - 1));
    }
}

// The numbers that key each element of the list: the element number or the kind's own one.
template <class T, class Numero>
std::vector<std::int32_t> Numeros(const std::vector<T*>& lista, Numero numero)
{
    std::vector<std::int32_t> numeros;
    numeros.reserve(lista.size());
    for (const T* o : lista)
        numeros.push_back(o->*numero);
    return numeros;
}

// The table as the case file holds it and its importer reads it: every value as written, the
// rows sorted by speed, then mass flow.
TMapaCompresorTabla TablaEscrita(const TMapaCompresorTabla& tabla)
{
    TMapaCompresorTabla escrita;
    for (const stFilaMapaCompresorTabla& f : tabla.Filas)
        escrita.Filas.push_back({RealEscrito(f.Regimen), RealEscrito(f.Gasto), RealEscrito(f.RelCompresion),
                                 RealEscrito(f.Rendimiento)});
    escrita.OrdenarFilas();
    return escrita;
}

} // namespace

void TValidacionCaso::TubosSinTramos()
{
    for (TTubo* t : r_.Tubos)
        if (t->Tramos.empty())
            ErrorDe(*t, M(6347));
}

// A group is named as its kind names it: by its place among the desk's turbo groups.
void TValidacionCaso::TurboGrupos()
{
    const bool sinCalcExternos = r_.Ejecucion && r_.Ejecucion->CalcExternos.PermitirCalcExternos == 0;
    for (TTurboGrupo* g : r_.TurboGrupos) {
        if (const TTurbina* t = g->ObtenerTurbina()) {
            const std::int32_t estatores = t->ContarEstatores();
            if (estatores == 0)
                ErrorDe(*g, M(6390));
            else if (estatores >= 3)
                ErrorDe(*g, M(6392));
            if (t->ContarRotores() != 1)
                ErrorDe(*g, M(6391));
        } else {
            ErrorDe(*g, M(6385));
        }
        if (!g->ObtenerCompresor())
            ErrorDe(*g, M(6386));
        if (sinCalcExternos && g->ObtenerTurbina() && g->ObtenerTurbina()->Tipo == kTurbinaGeometriaVariable)
            ErrorDe(*g, M(6374));
    }
}

void TValidacionCaso::NodosConPocosTubos()
{
    TClasesElemento<TUnionADepositoBase> clases;
    for (TNodoBase* n : r_.Nodos) {
        const auto* u = clases.Como<TUnionADepositoBase>(n);
        const auto& dosDepositos = r_.CompresoresDosDepositos;
        const bool entreDepositos = (u && u->ObtenerDepositoSecundario()) ||
                                    std::find(dosDepositos.begin(), dosDepositos.end(), n) != dosDepositos.end();
        const std::int16_t t = n->TipoObjeto;
        // A node that fails both tests has the one fault.
        const bool sinTubos = n->ContarTubos() == 0 && !entreDepositos;
        const bool unSoloTubo = (t == 0 || t == 1 || t == 17 || t == 18) && n->ContarTubos() < 2;
        if (sinTubos || unSoloTubo)
            ErrorDe(*n, M(6354));
    }
}

// An element not numbered yet is counted with the number the desk's numbering would give it:
// the numbers it would fill are no fault of their own (the missing numbers are said once, in
// step 9). One that no numbering numbers counts with none.
void TValidacionCaso::Numeracion()
{
    auto error = [this](const std::string& texto) { Error(texto); };
    auto previstos = [this](const auto& lista) {
        std::vector<std::int32_t> numeros;
        for (const TObjeto* o : lista)
            if (const std::int32_t n = nombres_.NumeroPrevisto(*o))
                numeros.push_back(n);
        return numeros;
    };
    NumeracionSinHuecos(previstos(r_.Tubos), 6362, 6366, error);
    NumeracionSinHuecos(previstos(r_.Nodos), 6363, 6367, error);
    NumeracionSinHuecos(previstos(r_.Depositos), 6364, 6368, error);
    NumeracionSinHuecos(previstos(r_.Cilindros), 6365, 6369, error);
    NumeracionSinHuecos(Numeros(r_.Compresores, &TCompresor::NumCompresor), 13414, 13415, error,
                        [this](std::size_t k) { MapaYTubosCompresor(*r_.Compresores[k]); });
    NumeracionSinHuecos(Numeros(r_.Turbinas, &TTurbina::NumTurbina), 13417, 13418, error);
}

// The compressor's map and the pipes it is bounded by; P is its number of pipes. A map not
// defined is one fault: the rows of its editor are not said again by the values step. A table in
// use is defined by its rows alone; a curve map in use beside a table of rows is judged by its
// rows' ranges. The table's smallest ratios are judged as the case file holds them.
void TValidacionCaso::MapaYTubosCompresor(TCompresor& c)
{
    const std::int32_t tubos = c.ContarTubos();
    const bool enlazado = c.ObtenerDeposito1() || c.ObtenerDeposito2() || c.ObtenerEntrada();
    const bool sinMapa = c.TipoMapa == kMapaTabla ? !c.MapaTabla->TieneFilas()
                                                  : !c.Mapa->EsValido() && !c.MapaTabla->TieneFilas();
    if (sinMapa) {
        ErrorDe(c, M(30860));
        stFilasLimitadas mapa;
        c.AnadirFilasMapa(mapa);
        for (const stFilaLimitada& f : mapa.Filas)
            filasDichas_[&c].push_back(f.Etiqueta);
    }
    if (c.IdTuboRotor == c.IdTuboEstator && c.IdTuboRotor != 0)
        ErrorDe(c, M(13439));
    // Links that match no bounds case would leave the compressor without its bounds line.
    if ((enlazado && tubos == 2) || LimitesCompresor(c) == TLimitesCompresor::Ninguno)
        ErrorDe(c, M(13440));
    if ((c.IdTuboRotor == 0 || c.IdTuboEstator == 0) && tubos == 2)
        ErrorDe(c, M(13441));
    if (!TablaEscrita(*c.MapaTabla).ComprobarRelCompresionMinima())
        ErrorDe(c, M(30984));
    if (tubos == 2 && c.TipoMapa == kMapaTabla)
        ErrorDe(c, M(13484));
}

void TValidacionCaso::VenturisYUnionesDireccionales()
{
    auto errores = [this](TDepositoBase& d, std::initializer_list<stCondicion> condiciones) {
        for (const stCondicion& c : condiciones)
            if (c.Cumplida)
                ErrorDe(d, M(c.Mensaje));
    };
    for (TVenturi* v : r_.Venturis)
        errores(*v, {{!v->ObtenerUnionEntrada(), 30864},
                     {!v->ObtenerUnionSalida(), 30865},
                     {!v->ObtenerUnionLateral(), 30866},
                     {v->ContarUniones() > 3, 30867}});
    for (TUnionDireccional* u : r_.UnionesDireccionales)
        errores(*u, {{!u->ObtenerUnionEntrada1(), 30868},
                     {!u->ObtenerUnionEntrada2(), 30869},
                     {!u->ObtenerUnionSalida(), 30865},
                     {u->ContarUniones() > 3, 30867}});
}
