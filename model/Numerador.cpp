/*
 * Keeps the queues of a numbering walk and drains them. Visiting a node may queue others through
 * AnadirNodo, so Numerar works in rounds until the frontier is empty, and only then turns to the
 * reservoir ends.
 */
#include "model/Numerador.h"

#include <algorithm>

#include "model/NodoBase.h"
#include "model/TiposObjeto.h"

namespace {
void AnadirSinRepetir(std::vector<TNodoBase*>& lista, TNodoBase* nodo)
{
    if (std::find(lista.begin(), lista.end(), nodo) == lista.end())
        lista.push_back(nodo);
}
} // namespace

void TNumerador::AnadirNodo(TNodoBase* nodo)
{
    AnadirSinRepetir(nodo->TipoObjeto == CodigoTipo::ExtremoRemanso ? ExtremosRemanso : Frontera, nodo);
}

void TNumerador::Numerar()
{
    while (!Frontera.empty()) {
        // A copy is walked because a visit may append to Frontera, which would invalidate
        // iterators; nodes added meanwhile wait for the next round.
        std::vector<TNodoBase*> orden = Frontera;
        std::stable_sort(orden.begin(), orden.end(), [](const TNodoBase* a, const TNodoBase* b) {
            return a->ContarTubosSinNumerar() < b->ContarTubosSinNumerar();
        });
        for (TNodoBase* nodo : orden) {
            Drenando = true;
            nodo->Numerar(*this);
            // Removed only after its visit, so that a neighbour queueing it meanwhile finds it
            // already there.
            Frontera.erase(std::find(Frontera.begin(), Frontera.end(), nodo));
        }
    }
    // Reservoir ends queued while these are visited are visited in the same sweep.
    for (std::size_t i = 0; i < ExtremosRemanso.size(); ++i) {
        Drenando = true;
        ExtremosRemanso[i]->Numerar(*this);
    }
    ExtremosRemanso.clear();
    Drenando = false;
}
