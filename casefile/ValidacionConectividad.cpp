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
#include "model/Ejecucion.h"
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

} // namespace

void TValidacionCaso::TubosSinTramos()
{
    for (std::int32_t numero : r_.TubosSinTramos)
        Error(Junto(M(6318), numero, M(6347)));
}

// Each group is named by its place among the desk's turbo groups, counted from 1.
void TValidacionCaso::TurboGrupos()
{
    const bool sinCalcExternos = r_.Ejecucion && r_.Ejecucion->CalcExternos.PermitirCalcExternos == 0;
    for (std::size_t i = 0; i < r_.TurboGrupos.size(); ++i) {
        const TTurboGrupo* g = r_.TurboGrupos[i];
        const std::int64_t grupo = static_cast<std::int64_t>(i + 1);
        if (const TTurbina* t = g->ObtenerTurbina()) {
            const std::int32_t estatores = t->ContarEstatores();
            if (estatores == 0)
                Error(Junto(M(6905), grupo, ". " + M(6390)));
            else if (estatores >= 3)
                Error(Junto(M(6905), grupo, ". " + M(6392)));
            if (t->ContarRotores() != 1)
                Error(Junto(M(6905), grupo, ". " + M(6391)));
        } else {
            Error(Junto(M(6905), grupo, M(6385)));
        }
        if (!g->ObtenerCompresor())
            Error(Junto(M(6905), grupo, M(6386)));
        if (sinCalcExternos && g->ObtenerTurbina() && g->ObtenerTurbina()->Tipo == kTurbinaGeometriaVariable)
            Error(Junto(M(6905), grupo, ". " + M(6374)));
    }
}

void TValidacionCaso::NodosConPocosTubos()
{
    TClasesElemento<TUnionADepositoBase> clases;
    for (const TNodoBase* n : r_.Nodos) {
        const auto* u = clases.Como<TUnionADepositoBase>(n);
        const auto& dosDepositos = r_.CompresoresDosDepositos;
        const bool entreDepositos = (u && u->ObtenerDepositoSecundario()) ||
                                    std::find(dosDepositos.begin(), dosDepositos.end(), n) != dosDepositos.end();
        auto texto = [n] { return Junto(M(6353), n->NumId, M(6354)); };
        if (n->ContarTubos() == 0 && !entreDepositos)
            Error(texto());
        const std::int16_t t = n->TipoObjeto;
        if ((t == 0 || t == 1 || t == 17 || t == 18) && n->ContarTubos() < 2)
            Error(texto());
    }
}

void TValidacionCaso::Numeracion()
{
    auto error = [this](const std::string& texto) { Error(texto); };
    NumeracionSinHuecos(Numeros(r_.Tubos, &TObjeto::NumId), 6362, 6366, error);
    NumeracionSinHuecos(Numeros(r_.Nodos, &TObjeto::NumId), 6363, 6367, error);
    NumeracionSinHuecos(Numeros(r_.Depositos, &TObjeto::NumId), 6364, 6368, error);
    NumeracionSinHuecos(Numeros(r_.Cilindros, &TObjeto::NumId), 6365, 6369, error);
    NumeracionSinHuecos(Numeros(r_.Compresores, &TCompresor::NumCompresor), 13414, 13415, error,
                        [this](std::size_t k) { MapaYTubosCompresor(*r_.Compresores[k]); });
    NumeracionSinHuecos(Numeros(r_.Turbinas, &TTurbina::NumTurbina), 13417, 13418, error);
}

// The compressor's map and the pipes it is bounded by; P is its number of pipes.
void TValidacionCaso::MapaYTubosCompresor(const TCompresor& c)
{
    const std::int32_t tubos = c.ContarTubos();
    const bool enlazado = c.ObtenerDeposito1() || c.ObtenerDeposito2() || c.ObtenerEntrada();
    if (!c.Mapa->EsValido() && !c.MapaTabla->TieneFilas())
        Error(Junto(M(13423), c.NumCompresor, M(13424)));
    if (c.IdTuboRotor == c.IdTuboEstator && c.IdTuboRotor != 0)
        Error(Junto(M(13438), c.NumCompresor, M(13439)));
    // Links that match no bounds case would leave the compressor without its bounds line.
    if ((enlazado && tubos == 2) || LimitesCompresor(c) == TLimitesCompresor::Ninguno)
        Error(Junto(M(13438), c.NumCompresor, M(13440)));
    if ((c.IdTuboRotor == 0 || c.IdTuboEstator == 0) && tubos == 2)
        Error(Junto(M(13438), c.NumCompresor, M(13441)));
    if (!c.MapaTabla->ComprobarRelCompresionMinima())
        Error(M(13485));
    if (tubos == 2 && c.TipoMapa == kMapaTabla)
        Error(M(13484));
}

// Each failing test names the element after its sentence.
void TValidacionCaso::VenturisYUnionesDireccionales()
{
    auto errores = [this](const TDepositoBase& d, std::initializer_list<stCondicion> condiciones) {
        for (const stCondicion& c : condiciones)
            if (c.Cumplida)
                Error(Junto(M(c.Mensaje), d.NumId));
    };
    for (const TVenturi* v : r_.Venturis)
        errores(*v, {{!v->ObtenerUnionEntrada(), 6394},
                     {!v->ObtenerUnionSalida(), 6395},
                     {!v->ObtenerUnionLateral(), 6396},
                     {v->ContarUniones() > 3, 6397}});
    for (const TUnionDireccional* u : r_.UnionesDireccionales)
        errores(*u, {{!u->ObtenerUnionEntrada1(), 13443},
                     {!u->ObtenerUnionEntrada2(), 13444},
                     {!u->ObtenerUnionSalida(), 13445},
                     {u->ContarUniones() > 3, 13446}});
}
