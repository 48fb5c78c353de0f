/*
 * Keeps one program-wide list of drop rules, sorted by number, and finds the rule for a pair of
 * elements.
 */
#include "model/ReglasArrastre.h"

#include <algorithm>
#include <vector>

namespace {

std::vector<stReglaArrastre>& Reglas()
{
    // Built on first use, so a rule can be registered at any moment of start-up.
    static std::vector<stReglaArrastre> reglas;
    return reglas;
}

bool MismaRegla(const stReglaArrastre& a, const stReglaArrastre& b)
{
    return a.Numero == b.Numero && a.EsOrigen == b.EsOrigen && a.EsDestino == b.EsDestino &&
           a.Acepta == b.Acepta && a.Soltar == b.Soltar;
}

} // namespace

void RegistrarReglaArrastre(const stReglaArrastre& regla)
{
    std::vector<stReglaArrastre>& reglas = Reglas();
    if (std::any_of(reglas.begin(), reglas.end(), [&](const stReglaArrastre& r) { return MismaRegla(r, regla); }))
        return;
    // Rules of one number keep the order in which they were registered.
    const auto despues = std::upper_bound(reglas.begin(), reglas.end(), regla.Numero,
                                          [](int numero, const stReglaArrastre& r) { return numero < r.Numero; });
    // With rules 4, 5, 6, 10 stored, another 5 goes between 5 and 6. Inserting may move the rules,
    // so pointers from BuscarReglaArrastre do not outlast a later registration.
    reglas.insert(despues, regla);
}

const stReglaArrastre* BuscarReglaArrastre(const TObjeto* s, const TObjeto* t)
{
    // Only the kinds are tested, so a rule whose Acepta refuses still hides the later ones.
    for (const stReglaArrastre& r : Reglas())
        if (r.EsOrigen(s) && r.EsDestino(t))
            return &r;
    return nullptr;
}
