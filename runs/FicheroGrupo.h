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

// A group file as read: all its runs, or none when it is damaged anywhere, with where and why.
struct stGrupoLeido {
    std::vector<stEjecucion> Ejecuciones;
    // The line of the damage (from 1), 0 when the file was read whole; and why.
    std::size_t Linea = 0;
    std::string Motivo;
};

// Paths are kept as they are, blanks at either end included: one blank separates the flag from
// the executable. A path holds no control character (a line break, a tab, a zero byte, ...),
// and a run always has its case file.
class TFicheroGrupo {
public:
    // Raises platform::Exception, naming the path, for a path the file cannot keep.
    static std::string Escribir(const std::vector<stEjecucion>& ejecuciones);
    // Takes the file whole or not at all. Every line stands where the format puts it and ends as
    // the first line does (a line break, or a carriage return and a line break), the last one
    // too: a last line without it was cut, and a path on it may name another file than the one
    // written. A count that is no whole number of 0 or more, or announces more runs than the
    // file holds, a flag other than 0 or 1, a line missing, a path holding a control character,
    // an empty case or outlet line, or anything after the runs announced (an empty line too)
    // refuses the file.
    static stGrupoLeido Leer(const std::string& bytes);
    // The runs of a file; informe: what a box tells when the file cannot be opened or is
    // damaged (the file, the line and why; no run is loaded then), empty when it was read whole.
    static std::vector<stEjecucion> Cargar(const std::string& fichero, std::string& informe);
};
