// The check step that refuses element data its dialogs would refuse: each element's kind names
// the rows it limits (TObjeto::FilasLimitadas), the same rows its dialogs take their ranges
// from. A row in use holding a value out of range, from a file or an older project, gives the
// element one error naming it and those rows, labelled as its dialogs label them; a column of
// one of several lists that read alike also names its list, the values and the range's end. A
// row out of use (its model does not use the field) is not checked. Two rows that only make
// sense together and whose values break their relation are named together, with the reason.
#include <algorithm>
#include <string>
#include <vector>

#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Objeto.h"

using namespace textosvalidacion;

namespace {

std::string Numero(long double valor) { return platform::FormatFloat("0.###", valor); }

// "Distance (mm) in the mean results list: 3500, the pipe's length being 3000".
std::string EnSuLista(const stFilaLimitada& f)
{
    std::string valores;
    for (long double v : f.ValoresFueraDeRango())
        valores += (valores.empty() ? "" : ", ") + Numero(v);
    std::string texto = platform::Trim(M(f.Etiqueta)) + M(f.Lista) + ": " + valores;
    if (f.TextoMaximo)
        texto += M(f.TextoMaximo) + Numero(f.Rango.Maximo);
    return texto;
}

} // namespace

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
        for (const stFilaLimitada& f : limitadas.Filas) {
            if (!f.FueraDeRango() || dicha(f.Etiqueta))
                continue;
            if (!f.Lista && std::find(nombradas.begin(), nombradas.end(), f.Etiqueta) != nombradas.end())
                continue;
            nombradas.push_back(f.Etiqueta);
            filas += (filas.empty() ? "" : "; ") + (f.Lista ? EnSuLista(f) : platform::Trim(M(f.Etiqueta)));
        }
        for (const stRelacionFilas* r : limitadas.RelacionesRotas())
            filas += (filas.empty() ? "" : "; ") + TextoRelacion(*r);
        if (!filas.empty())
            ErrorDe(*o, M(13495) + filas);
    }
}
