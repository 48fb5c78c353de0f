#pragma once
// The 1-D table file (T1D) in which the table dialog keeps a table's rows: the number of
// (x, y) pairs and a line break, then each pair as x in "%f" notation, a blank, y in "%f"
// notation, a line break and a blank, so that every pair line after the first begins with a
// blank and the file ends with a line break and a blank. Numbers use a decimal point whatever
// the user's locale; reading accepts any white space between them.
#include <string>
#include <vector>

#include "model/Tabla1D.h"

class TLectorNumeros;

class TFicheroTabla1D {
public:
    // The file's text for the pairs.
    static std::string Texto(const std::vector<stFilaTabla1D>& filas);

    // The pairs of a text: as many as its count says, each (0, 0) until read. Pairs are read
    // while they are complete: reading stops at the end of the text or at the first thing that
    // is not a number or lies beyond the range of a float, and the pairs from there on stay
    // (0, 0). False, with filas untouched, when the text does not begin with a count, or the
    // count is negative or larger than the text could hold.
    static bool LeerTexto(TLectorNumeros& lector, std::vector<stFilaTabla1D>& filas);

    // The file read whole; when it cannot be opened or read, or its count is refused, the "Not
    // valid file" box is shown and filas stays as it was.
    static bool Leer(const std::string& fichero, std::vector<stFilaTabla1D>& filas);
    // The file written through the atomic writer; on failure the same box, the old file kept.
    static bool Escribir(const std::string& fichero, const std::vector<stFilaTabla1D>& filas);
};
