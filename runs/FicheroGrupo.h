#pragma once
// The run group file: a list of solver runs (executable, case file, optional output file) as
// text: the number of runs, then per run a line "<flag> <executable>", a line with the case
// file and, when the flag is 1, a line with the output file.
#include <string>
#include <vector>

struct stEjecucion {
    std::string Exe;
    std::string Datos;
    std::string Salida;
};

// Paths are kept as they are, blanks at either end included: one blank separates the flag from
// the executable. A path cannot hold a line break.
class TFicheroGrupo {
public:
    // Raises platform::Exception, naming the path, when a path holds a line break.
    static std::string Escribir(const std::vector<stEjecucion>& ejecuciones);
    // The runs read before the first value that cannot be read or the end of the bytes.
    static std::vector<stEjecucion> Leer(const std::string& bytes);
};
