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

// A group file as far as it could be read: the runs before the first damage, and where and why
// it stopped.
struct stGrupoLeido {
    std::vector<stEjecucion> Ejecuciones;
    // The number of runs as the file gives it; empty when that is no number of 0 or more.
    std::string Anunciadas;
    // The line of the first damage (from 1), 0 when the file was read whole; and why.
    std::size_t Linea = 0;
    std::string Motivo;
};

// Paths are kept as they are, blanks at either end included: one blank separates the flag from
// the executable. A path cannot hold a line break.
class TFicheroGrupo {
public:
    // Raises platform::Exception, naming the path, when a path holds a line break.
    static std::string Escribir(const std::vector<stEjecucion>& ejecuciones);
    // Every line ends with its line break, as the writer ends them: a last line without one was
    // cut, and a path on it may name another file than the one written. A number that is not a
    // whole word, a count below 0 or beyond the runs the file holds, a flag other than 0 or 1, a
    // line missing or anything after the runs announced stops the reading there.
    static stGrupoLeido Leer(const std::string& bytes);
    // The runs of a file; informe: what a box tells when the file cannot be opened or stopped
    // before its end (the file, the line and why, and how many runs were loaded), empty when it
    // was read whole.
    static std::vector<stEjecucion> Cargar(const std::string& fichero, std::string& informe);
};
