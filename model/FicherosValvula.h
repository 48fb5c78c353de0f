#pragma once
// The two small text files of a cam valve's tables, numbers with a decimal point whatever the
// user's locale:
//   flow coefficients (".FLU"): the row count ("%d\n"), then one line per row with the outlet,
//   inlet and swirl coefficients ("%f, %f, %f \n"), in the table's column order;
//   lift law (".LEV"): the value count ("%d\n"), then one lift in mm per line ("%f\n").
// A file is read whole, line by line, its lines ended by LF or CR LF, the last one too (a last
// line without its line break was cut, and its last number may be cut short): the count on a line
// of its own, then exactly that many row lines and nothing but blank lines after them. A flow row
// holds three numbers a comma apart (white space around the commas allowed, any other control
// byte refused); a lift line holds one number. Every number is one a float holds (no "nan", "inf" or decimal comma);
// the outlet and inlet coefficients lie between 0 and 1 and a lift is never negative, while the
// swirl coefficient takes either sign. Anything else refuses the file, naming the line and why,
// and the table stays as it was.
#include <string>
#include <vector>

#include "model/Valvula.h"

std::string TextoCoefFlujo(const std::vector<stCoefFlujoValvula>& filas);
std::string TextoLevantamientos(const std::vector<float>& levantamientos);

// The table of a text: false, with the table left as it was and the reason in *motivo, when the
// text is refused.
bool LeerTextoCoefFlujo(const std::string& texto, std::vector<stCoefFlujoValvula>& filas, std::string* motivo = nullptr);
bool LeerTextoLevantamientos(const std::string& texto, std::vector<float>& levantamientos,
                             std::string* motivo = nullptr);

// The same from a file; a file that cannot be opened or is refused shows the "Not valid file"
// box naming the file, the line and the reason, and leaves the table as it was.
bool LeerFicheroCoefFlujo(const std::string& fichero, std::vector<stCoefFlujoValvula>& filas);
bool LeerFicheroLevantamientos(const std::string& fichero, std::vector<float>& levantamientos);

// The table written through the atomic writer; on failure the same box, the old file kept. A
// table its file could not give back is not written: the box says why.
bool EscribirFicheroCoefFlujo(const std::string& fichero, const std::vector<stCoefFlujoValvula>& filas);
bool EscribirFicheroLevantamientos(const std::string& fichero, const std::vector<float>& levantamientos);
