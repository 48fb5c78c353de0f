// Steps of the check on numbering and connectivity: pipes without sections, turbo groups,
// nodes with too few pipes, each kind numbered 1 to N without gaps or repeats, venturis and
// directional unions.
#include <algorithm>
#include <map>

#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Cilindro.h"
#include "model/DepositoBase.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"

using namespace textosvalidacion;

namespace {

// For k = 1 to the number of keys: several keys equal to k, or none. Keys outside 1 to that
// number show only as the values they leave missing.
template <class Aviso>
void NumeracionSinHuecos(const std::vector<std::int32_t>& claves, int varios, int ninguno, Aviso error)
{
    std::map<std::int32_t, std::size_t> cuenta;
    for (std::int32_t c : claves)
        ++cuenta[c];
    for (std::int32_t k = 1; k <= static_cast<std::int32_t>(claves.size()); ++k) {
        const auto it = cuenta.find(k);
        const std::size_t n = it == cuenta.end() ? 0 : it->second;
        if (n >= 2)
            error(M(varios) + N(k));
        else if (n == 0)
            error(M(ninguno) + N(k));
    }
}

template <class T>
std::vector<std::int32_t> Numeros(const std::vector<T*>& lista)
{
    std::vector<std::int32_t> numeros;
    numeros.reserve(lista.size());
    for (const T* o : lista)
        numeros.push_back(o->NumId);
    return numeros;
}

} // namespace

void TValidacionCaso::TubosSinTramos()
{
    for (std::int32_t numero : r_.TubosSinTramos)
        Error(M(6318) + N(numero) + M(6347));
}

void TValidacionCaso::TurboGrupos()
{
    // Still to check once turbo groups, turbines and compressors exist, for each group in desk
    // order with N its ordinal among the desk's turbo groups: no turbine (6905 N 6385), a
    // turbine without stator (6905 N ". " 6390), with three stators or more (6392), whose
    // rotors are not exactly one (6391), no compressor (6905 N 6386), a variable-geometry
    // turbine while external calculations are not allowed (6374).
}

void TValidacionCaso::NodosConPocosTubos()
{
    for (const TNodoBase* n : r_.Nodos) {
        const auto* u = dynamic_cast<const TUnionADepositoBase*>(n);
        const bool entreDepositos = u && u->ObtenerDepositoSecundario();
        // Still to exempt with the compressor's class: compressors linked to two plenums.
        const std::string texto = M(6353) + N(n->NumId) + M(6354);
        if (n->ContarTubos() == 0 && !entreDepositos)
            Error(texto);
        const std::int16_t t = n->TipoObjeto;
        if ((t == 0 || t == 1 || t == 17 || t == 18) && n->ContarTubos() < 2)
            Error(texto);
    }
}

void TValidacionCaso::Numeracion()
{
    auto error = [this](const std::string& texto) { Error(texto); };
    NumeracionSinHuecos(Numeros(r_.Tubos), 6362, 6366, error);
    NumeracionSinHuecos(Numeros(r_.Nodos), 6363, 6367, error);
    NumeracionSinHuecos(Numeros(r_.Depositos), 6364, 6368, error);
    NumeracionSinHuecos(Numeros(r_.Cilindros), 6365, 6369, error);
    // Still to check once compressors and turbines exist: compressors by their own number
    // (13414, 13415), each k followed by the tests of the k-th compressor sorted by own
    // number: no valid map nor table rows (13423 M 13424), the same rotor and stator duct
    // (13438 M 13439), linked to a plenum or compressor inlet with two pipes (13438 M 13440),
    // with links that match no bounds case of the turbocompressor block (13438 M 13440),
    // rotor or stator duct unset with two pipes (13438 M 13441), a map table whose minimum
    // compression ratio is not 1 (13485), two pipes with the table map format (13484); then
    // turbines by their own number (13417, 13418).
}

void TValidacionCaso::VenturisYUnionesDireccionales()
{
    // Still to check once venturis and directional unions exist, each followed by the
    // element's number: a venturi's inlet (6394), outlet (6395) and side (6396) connections
    // missing, more than three connections (6397); a directional union's inlet 1 (13443),
    // inlet 2 (13444) and outlet (13445) connections missing, more than three (13446).
}
