/*
 * Sorts a desk's elements into nodes, plenums and pipes by dynamic type, and works out automatic
 * numbers for one such list. Nothing here writes to an element: NumerosAutomaticos returns a
 * vector parallel to its list, where 0 means the element keeps its number, and applying it is left
 * to the caller.
 */
#include "model/NumeracionAutomatica.h"

#include <set>

#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/NodoBase.h"
#include "model/Tubo.h"

stListasNumeracion ListasNumeracion(const std::vector<TObjeto*>& objetos)
{
    stListasNumeracion listas;
    std::vector<TObjeto*> variables;
    for (TObjeto* o : objetos) {
        if (dynamic_cast<TNodoBase*>(o))
            listas.Nodos.push_back(o);
        if (dynamic_cast<TDepositoVolCteBase*>(o))
            listas.Depositos.push_back(o);
        else if (dynamic_cast<TDepositoVolVariable*>(o))
            variables.push_back(o);
        if (dynamic_cast<TTubo*>(o))
            listas.Tubos.push_back(o);
    }
    listas.Depositos.insert(listas.Depositos.end(), variables.begin(), variables.end());
    return listas;
}

namespace {
bool AlgunoNumerado(const std::vector<TObjeto*>& lista)
{
    for (const TObjeto* o : lista)
        if (o->NumId > 0)
            return true;
    return false;
}
} // namespace

bool PreguntaIncluirNumerados(const stListasNumeracion& listas)
{
    return AlgunoNumerado(listas.Nodos) || AlgunoNumerado(listas.Depositos) || AlgunoNumerado(listas.Tubos);
}

std::vector<std::int32_t> NumerosAutomaticos(const std::vector<TObjeto*>& lista, bool todos)
{
    std::set<std::int32_t> enUso;
    if (!todos)
        for (const TObjeto* o : lista)
            if (o->NumId > 0)
                enUso.insert(o->NumId);
    std::vector<std::int32_t> numeros;
    numeros.reserve(lista.size());
    std::int32_t contador = 0;
    for (const TObjeto* o : lista) {
        // Elements holding 0, 2, 0, 0 get 1, 0, 3, 4: the second keeps its 2, and the counter
        // steps over it.
        if (!todos && o->NumId != 0) {
            numeros.push_back(0);
            continue;
        }
        do
            ++contador;
        while (enUso.count(contador));
        numeros.push_back(contador);
    }
    return numeros;
}
