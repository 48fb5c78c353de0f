// The check step that refuses element data its dialogs would refuse: each element's kind names
// the rows it limits (TObjeto::FilasLimitadas), the same rows its dialogs take their ranges
// from. A row in use holding a value out of range, from a file or an older project, gives the
// element one error naming it and those rows, labelled as its dialogs label them. A row out of
// use (its model does not use the field) is not checked.
#include <string>
#include <vector>

#include "casefile/TextosValidacion.h"
#include "casefile/ValidacionCaso.h"
#include "model/Objeto.h"

using namespace textosvalidacion;

void TValidacionCaso::ValoresImposibles()
{
    for (TObjeto* o : r_.Objetos) {
        const stFilasLimitadas limitadas = o->FilasLimitadas();
        std::string filas;
        for (int e : limitadas.EtiquetasFueraDeRango())
            filas += (filas.empty() ? "" : "; ") + platform::Trim(M(e));
        if (filas.empty())
            continue;
        const std::string numero = limitadas.ConNumero ? N(limitadas.Numero) : std::string();
        Error(M(limitadas.Nombre) + numero + M(13495) + filas);
    }
}
