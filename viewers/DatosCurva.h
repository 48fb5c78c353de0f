#pragma once
// The points of a curve read again from the result file it came from, by its source kind:
// 1 two columns of a solver result table, 2 two values of each row of a space-time file,
// 4 the profile along one pipe at one instant of a space-time file.
#include <string>

class TCurva;

enum class ResultadoDatosCurva {
    Leidos,          // every row read
    SinColumna,      // the file has not the columns (or instant, or pipe) asked for: no point
    Danado,          // the file ends inside a row or holds a non-number: the complete rows stay
    TipoDesconocido  // a source kind that cannot be read again
};

// Adds the points read from the text of the curve's file to the curve.
ResultadoDatosCurva LeerPuntosCurva(const std::string& texto, TCurva& curva);
