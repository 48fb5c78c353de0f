#pragma once
// The 1-D table file (T1D) in which the table dialog keeps a table's rows: the number of
// (x, y) pairs and a line break, then each pair as x in "%f" notation, a blank, y in "%f"
// notation, a line break and a blank, so that every pair line after the first begins with a
// blank and the file ends with a line break and a blank. Numbers use a decimal point whatever
// the user's locale.
// A file is read whole, line by line, its lines ended by LF or CR LF, the last pair's too (a last
// line without its line break was cut, and its last number may be cut short): the count on a line
// of its own, then exactly that many pair lines, each holding x and y and nothing else, and
// nothing but blanks and blank lines after the last. Every number is a whole word a float holds (no "nan",
// "inf" or decimal comma). Anything else refuses the file, naming the line and why.
#include <string>
#include <vector>

#include "model/Tabla1D.h"

class TFicheroTabla1D {
public:
    // The file's text for the pairs.
    static std::string Texto(const std::vector<stFilaTabla1D>& filas);

    // The pairs of a text; false, with filas untouched and the reason in *motivo, when the text
    // is refused.
    static bool LeerTexto(const std::string& texto, std::vector<stFilaTabla1D>& filas, std::string* motivo = nullptr);

    // The file read whole; when it cannot be opened or read, or is refused, the "Not valid
    // file" box names the file, the line and the reason, and filas stays as it was.
    static bool Leer(const std::string& fichero, std::vector<stFilaTabla1D>& filas);
    // The file written through the atomic writer; on failure the same box, the old file kept.
    // Rows its file could not give back are not written: the box says why.
    static bool Escribir(const std::string& fichero, const std::vector<stFilaTabla1D>& filas);
};
