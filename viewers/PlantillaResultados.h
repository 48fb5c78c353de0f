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
    Danada    // refused: no pair added (LeerPlantillaResultados says why)
};

// Appends the template's pairs read from bytes to pares when the whole text is one: the count on
// a line of its own, then exactly that many lines each holding a name and a heading (words of at
// most 399 characters) and nothing else, lines ended by LF or CR LF, the last one too (a last
// line without its line break was cut, and its heading may be cut short), and nothing but blank
// lines after the last. Otherwise nothing is added and *motivo says where and why ("Line n: ...").
ResultadoPlantilla LeerPlantillaResultados(const char* datos, std::size_t n, std::vector<stParCabecera>& pares,
                                          std::string* motivo = nullptr);
// The text of a template of the pairs.
std::string TextoPlantillaResultados(const std::vector<stParCabecera>& pares);
