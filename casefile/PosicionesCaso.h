#pragma once
// How the case file names the elements it identifies by their place in a written list: screw
// compressors among the nodes, venturis among the plenums, waste-gates among the connections
// of the nodes block, turbo groups in their own block.
#include <cstdint>
#include <vector>

class TObjeto;

// The 1-based place of elemento among the elements of kind T in lista (for which acepta
// holds), 0 when it is not there.
template <class T, class Lista, class Acepta>
std::int32_t PosicionEntre(const Lista& lista, const TObjeto* elemento, Acepta acepta)
{
    std::int32_t p = 0;
    for (const auto* o : lista) {
        const auto* e = dynamic_cast<const T*>(o);
        if (e && acepta(e))
            ++p;
        if (o == elemento)
            return e && acepta(e) ? p : 0;
    }
    return 0;
}

template <class T, class Lista>
std::int32_t PosicionEntre(const Lista& lista, const TObjeto* elemento)
{
    return PosicionEntre<T>(lista, elemento, [](const T*) { return true; });
}
