#pragma once
// The two small text files of a cam valve's tables, numbers with a decimal point whatever the
// user's locale:
//   flow coefficients (".FLU"): the row count ("%d\n"), then one line per row with the outlet,
//   inlet and swirl coefficients ("%f, %f, %f \n"), in the table's column order;
//   lift law (".LEV"): the value count ("%d\n"), then one lift in mm per line ("%f\n").
// A file is read whole. Its count is checked first: a file without one, or whose count is
// negative or more than its bytes could hold, is refused. Then the table is that many rows of
// zeros and the rows are read in order while they are complete: reading stops at the end of
// the text or at the first thing that is not a finite number or the expected comma, and the
// rows not read keep their zeros.
#include <string>
#include <vector>

#include "model/Valvula.h"

class TLectorNumeros;

std::string TextoCoefFlujo(const std::vector<stCoefFlujoValvula>& filas);
std::string TextoLevantamientos(const std::vector<float>& levantamientos);

// The table of a text: false, with filas left as it was, when the text is refused.
bool LeerTextoCoefFlujo(TLectorNumeros& lector, std::vector<stCoefFlujoValvula>& filas);
bool LeerTextoLevantamientos(TLectorNumeros& lector, std::vector<float>& levantamientos);

// The same from a file; a file that cannot be opened or is refused shows the "Not valid file"
// box (202 under 401) and leaves the table as it was.
bool LeerFicheroCoefFlujo(const std::string& fichero, std::vector<stCoefFlujoValvula>& filas);
bool LeerFicheroLevantamientos(const std::string& fichero, std::vector<float>& levantamientos);

// The table written through the atomic writer; on failure the same box, the old file kept.
bool EscribirFicheroCoefFlujo(const std::string& fichero, const std::vector<stCoefFlujoValvula>& filas);
bool EscribirFicheroLevantamientos(const std::string& fichero, const std::vector<float>& levantamientos);
