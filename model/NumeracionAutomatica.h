#pragma once
// The Edit menu's numbering of a desk: nodes (every pipe-end element, plenum connections and
// compressors among them), plenums (the constant-volume family, then the variable-volume one)
// and pipes, each kind in panel order and numbered 1, 2, 3 ... on its own. The desk's command
// gives the numbers; the case check names an element not yet numbered by the number it would
// give it.
#include <cstdint>
#include <vector>

class TObjeto;

struct stListasNumeracion {
    std::vector<TObjeto*> Nodos, Depositos, Tubos;
};

// The three lists, from the desk's elements in panel order.
stListasNumeracion ListasNumeracion(const std::vector<TObjeto*>& objetos);

// Whether Edit > Numerate asks to include the elements already numbered: when one of the lists
// holds a number. Without the question everything is numbered, as with todos.
bool PreguntaIncluirNumerados(const stListasNumeracion& listas);

// The number each element of the list gets, in list order: with todos every element is
// numbered 1, 2, 3 ...; otherwise only the elements numbered 0 get the lowest numbers the others
// leave free, and the others keep theirs (0 in the result).
std::vector<std::int32_t> NumerosAutomaticos(const std::vector<TObjeto*>& lista, bool todos);
