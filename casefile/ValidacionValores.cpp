// The check step that refuses element data its dialogs would refuse: each element's kind names
// the rows it limits (TObjeto::FilasLimitadas), the same rows its dialogs take their ranges
// from. A row in use holding a value out of range, from a file or an older project, gives the
// element one error naming it and those rows, labelled as its dialogs label them; a column of
// one of several lists that read alike also names its list, the values and the range's end. A
// row out of use (its model does not use the field) is not checked. Two rows that only make
// sense together and whose values break their relation are named together, with the reason. A
// distance along another element (a waste-gate's along its control pipe) that lies off it names
// that element too. An infinity or a NaN is refused in every field the element keeps for the
// case file, whatever row names it (a free one too) and whether the row is in use or not: no
// quantity has such a value. A field of a closed list of values (a choice, a flag, a kind) in
// use that holds a value its list does not is named with that value, first.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Objeto.h"

using namespace textosvalidacion;

namespace {

std::string Valores(const stFilaLimitada& f)
{
    std::string valores;
    for (long double v : f.ValoresFueraDeRango())
        valores += (valores.empty() ? "" : ", ") + R(v, f.Factor);
    return valores;
}

// "Distance (mm) in the mean results list: 3500, the pipe's length being 3000".
std::string EnSuLista(const stFilaLimitada& f)
{
    std::string texto = platform::Trim(M(f.Etiqueta)) + M(f.Lista) + ": " + Valores(f);
    if (f.TextoMaximo)
        texto += M(f.TextoMaximo) + R(f.Rango.Maximo, f.Factor);
    return texto;
}

// "Wall temperature calculation: 7", the values the list does not hold.
std::string FueraDeLista(const stFilaEleccion& e)
{
    std::string valores;
    for (std::int32_t v : e.ValoresFueraDeLista())
        valores += (valores.empty() ? "" : ", ") + N(v);
    return platform::Trim(M(e.Etiqueta)) + ": " + valores;
}

} // namespace

// "Distance to left end (mm): 200, not on Duct number 4, which is 150 long".
std::string TValidacionCaso::FueraDelLimitante(const stFilaLimitada& f)
{
    return platform::Trim(M(f.Etiqueta)) + ": " + Valores(f) + M(32201) + nombres_.Nombre(*f.Limitante) + M(32202) +
           R(f.Rango.Maximo, f.Factor) + M(32203);
}

// Rows whose fault an earlier step said (filasDichas_) are left out. The element is named as
// every check line names it (ErrorDe).
void TValidacionCaso::ValoresImposibles()
{
    for (TObjeto* o : r_.Objetos) {
        const stFilasLimitadas limitadas = o->FilasLimitadas();
        const auto dichas = filasDichas_.find(o);
        auto dicha = [&](int etiqueta) {
            return dichas != filasDichas_.end() &&
                   std::find(dichas->second.begin(), dichas->second.end(), etiqueta) != dichas->second.end();
        };
        std::vector<int> nombradas;
        std::string filas;
        auto nombrada = [&nombradas](int etiqueta) {
            return std::find(nombradas.begin(), nombradas.end(), etiqueta) != nombradas.end();
        };
        for (const stFilaEleccion& e : limitadas.Elecciones) {
            if (!e.Refusada() || dicha(e.Etiqueta) || nombrada(e.Etiqueta))
                continue;
            nombradas.push_back(e.Etiqueta);
            filas += (filas.empty() ? "" : "; ") + FueraDeLista(e);
        }
        for (const stFilaLimitada& f : limitadas.Filas) {
            if (!f.Refusada() || dicha(f.Etiqueta))
                continue;
            if (!f.Lista && nombrada(f.Etiqueta))
                continue;
            nombradas.push_back(f.Etiqueta);
            const std::string fila = f.Lista       ? EnSuLista(f)
                                     : f.Limitante ? FueraDelLimitante(f)
                                                   : platform::Trim(M(f.Etiqueta));
            filas += (filas.empty() ? "" : "; ") + fila;
        }
        for (const stFilaLibre& l : limitadas.Libres) {
            if (!AlgunoNoFinito(l.Campos) || dicha(l.Etiqueta) || nombrada(l.Etiqueta))
                continue;
            nombradas.push_back(l.Etiqueta);
            filas += (filas.empty() ? "" : "; ") + platform::Trim(M(l.Etiqueta));
        }
        for (const stRelacionFilas* r : limitadas.RelacionesRotas())
            filas += (filas.empty() ? "" : "; ") + TextoRelacion(*r);
        if (!filas.empty())
            ErrorDe(*o, M(13495) + filas);
    }
}
