#pragma once
// The points of a curve read again from the result file it came from, by its source kind:
// 1 two columns of a solver result table, 2 two values of each row of a space-time file,
// 4 the profile along one pipe at one instant of a space-time file; each found by its names.
#include <cstdint>
#include <string>
#include <vector>

class TCurva;

enum class ResultadoDatosCurva {
    Leidos,          // every row read
    SinColumna,      // the file has not the columns (or instant, or pipe) asked for: no point
    SinNombre,       // the file no longer has a value the curve names: no point
    Danado,          // a result table ends inside a row or holds a non-number: the complete rows
                     // stay; a space-time file is refused (motivo says where and why): no point
    FilaDistinta,    // a result table's row holds another number of values than its header names:
                     // the table is refused, no point
    TipoDesconocido  // a source kind that cannot be read again
};

// Adds the points read from the text of the curve's file to the curve. The curve's values are
// found by the names it was saved with: a result table's column names (kind 1), or the names
// the space-time viewer gives the values of a row (kind 2) and the pipes (kind 4, whose instant
// is its X column). A name at another position than the saved one is read there, and the curve
// takes that position; a name the file no longer has gives SinNombre, and perdido names it.
// motivo (when given) says on which line and why a table is refused (FilaDistinta) or a
// space-time file (Danado).
ResultadoDatosCurva LeerPuntosCurva(const std::string& texto, TCurva& curva, std::string* perdido = nullptr,
                                    std::string* motivo = nullptr);
// The 1-based column of nombre among a table's column names: the column guardada when its name
// is that one, otherwise the first of that name; 0 when none is. nombre is compared without the
// blanks and control characters at either end, as a graph file keeps names.
std::int64_t BuscarColumnaTabla(const std::vector<std::string>& nombres, std::int64_t guardada,
                                const std::string& nombre);
