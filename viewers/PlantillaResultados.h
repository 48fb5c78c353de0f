#pragma once
// The result-file export's templates (.plt): the number of pairs on the first line, then one
// line per pair, the column name and the heading written under it, separated by one blank.
#include <cstddef>
#include <string>
#include <vector>

struct stParCabecera {
    std::string Nombre;    // the column name in the source files
    std::string Cabecera;  // the heading written in its place
};

enum class ResultadoPlantilla {
    Leida,    // every promised pair was read
    Corta,    // the count promised more pairs than the file holds: those present were read
    Danada    // the count is negative or no number, or a word is over 399 characters: no pair
};

// Appends the template's pairs read from bytes to pares (nothing on Danada).
ResultadoPlantilla LeerPlantillaResultados(const char* datos, std::size_t n, std::vector<stParCabecera>& pares);
// The text of a template of the pairs.
std::string TextoPlantillaResultados(const std::vector<stParCabecera>& pares);
