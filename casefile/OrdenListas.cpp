/*
 * A topological sort that merges several partial orders into one, taking from a min-heap the
 * lowest element that nothing still holds back. Ordenar turns each list into edges between
 * neighbours and holds apart the elements whose group may not open yet. OrdenarConPreferidas runs
 * it on the firm lists, then again for each preferred list it tries to add. No state outlives a
 * call, so each trial starts from scratch.
 */
#include "casefile/OrdenListas.h"

#include <functional>
#include <map>
#include <queue>

namespace ordenlistas {

stResultado Ordenar(const stProblema& problema, const std::vector<TLista>& listas)
{
    const std::size_t n = problema.Elementos;
    // Each list's elements in the order it gives them, each once, as edges from one to the next.
    std::vector<std::vector<std::size_t>> siguientes(n);
    // Two lists that both give 3 before 5 add that edge twice and count 5 twice; the release loop
    // takes off one per edge, so the totals still meet at zero.
    std::vector<std::size_t> antes(n, 0);
    for (const TLista& lista : listas) {
        std::vector<bool> dado(n, false);
        std::size_t anterior = n;
        for (std::size_t e : lista) {
            if (e >= n || dado[e])
                continue;
            dado[e] = true;
            if (anterior != n) {
                siguientes[anterior].push_back(e);
                ++antes[e];
            }
            anterior = e;
        }
    }
    auto grupo = [&problema](std::size_t e) {
        return problema.Grupos.empty() ? 0 : problema.Grupos[e];
    };
    std::int32_t abiertos = 0;
    std::priority_queue<std::size_t, std::vector<std::size_t>, std::greater<>> libres;
    // Free elements of a group not openable yet, by group.
    std::map<std::int32_t, std::vector<std::size_t>> esperan;
    auto liberar = [&](std::size_t e) {
        // With one group open, elements of groups 0, 1 and 2 are free, while one of group 3 waits
        // until group 2 has opened.
        if (grupo(e) <= abiertos + 1)
            libres.push(e);
        else
            esperan[grupo(e)].push_back(e);
    };
    for (std::size_t e = 0; e < n; ++e)
        if (antes[e] == 0)
            liberar(e);
    stResultado r;
    r.Orden.reserve(n);
    while (!libres.empty()) {
        const std::size_t e = libres.top();
        libres.pop();
        r.Orden.push_back(e);
        if (grupo(e) == abiertos + 1) {
            ++abiertos;
            if (const auto w = esperan.find(abiertos + 1); w != esperan.end()) {
                for (std::size_t otro : w->second)
                    libres.push(otro);
                esperan.erase(w);
            }
        }
        for (std::size_t s : siguientes[e])
            if (--antes[s] == 0)
                liberar(s);
    }
    r.Completo = r.Orden.size() == n;
    // Lists that contradict each other also end here, the heap running dry with elements unplaced.
    r.GrupoSiguiente = r.Completo ? 0 : abiertos + 1;
    return r;
}

stResultado OrdenarConPreferidas(const stProblema& problema, const std::vector<TLista>& firmes,
                                 const std::vector<TLista>& preferidas)
{
    std::vector<TLista> listas = firmes;
    stResultado r = Ordenar(problema, listas);
    if (!r.Completo)
        return r;
    // An earlier preferred list wins over a later one that conflicts with it.
    for (const TLista& lista : preferidas) {
        listas.push_back(lista);
        stResultado conElla = Ordenar(problema, listas);
        if (conElla.Completo)
            r = std::move(conElla);
        else
            listas.pop_back();
    }
    return r;
}

} // namespace ordenlistas
