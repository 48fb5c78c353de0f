#pragma once
// The small text files of the discharge-coefficient lists, numbers with a decimal point
// whatever the user's locale. Each holds the point count ("%d\n"), then one line per point:
//   CL  (a reed valve's inlet or outlet list): one coefficient ("%f\n");
//   LUM (a port's table): the opening in metres, the inlet and the outlet coefficient
//       ("%f %f %f\n");
//   CD  (a rotary disc's table): the disc angle in degrees, the inlet and the outlet
//       coefficient ("%f %f %f\n").
// A file is read whole, line by line, its lines ended by LF or CR LF, the last one too (a last
// line without its line break was cut, and its last number may be cut short): the count on a line
// of its own, then exactly that many point lines, each holding its numbers and nothing else, and
// nothing but blank lines after the last. Every number is a whole word a float holds (no "nan",
// "inf" or decimal comma); a discharge coefficient lies between 0 and 1 and an opening is never
// negative. Anything else refuses the file, naming the line and why, and the list stays as it
// was.
#include <string>
#include <vector>

#include "model/DiscoRotativo.h"
#include "model/Lumbrera.h"

std::string TextoCL(const std::vector<float>& cds);
std::string TextoLUM(const std::vector<stCoefDescargaLumbrera>& puntos);
std::string TextoCD(const std::vector<stCoefDescargaDiscoRotativo>& puntos);

// The list of a text: false, with the list left as it was and the reason in *motivo ("Line n:
// why"), when the text is refused.
bool LeerTextoCL(const std::string& texto, std::vector<float>& cds, std::string* motivo = nullptr);
bool LeerTextoLUM(const std::string& texto, std::vector<stCoefDescargaLumbrera>& puntos, std::string* motivo = nullptr);
bool LeerTextoCD(const std::string& texto, std::vector<stCoefDescargaDiscoRotativo>& puntos,
                 std::string* motivo = nullptr);

// The same from a file; a file that cannot be opened or is refused shows the "Not valid file"
// box naming the file, the line and the reason, and leaves the list as it was.
bool LeerFicheroCL(const std::string& fichero, std::vector<float>& cds);
bool LeerFicheroLUM(const std::string& fichero, std::vector<stCoefDescargaLumbrera>& puntos);
bool LeerFicheroCD(const std::string& fichero, std::vector<stCoefDescargaDiscoRotativo>& puntos);

// The list written through the atomic writer; on failure the same box, the old file kept. A list
// its file could not give back (a coefficient out of range from an older project) is not
// written: the box says why.
bool EscribirFicheroCL(const std::string& fichero, const std::vector<float>& cds);
bool EscribirFicheroLUM(const std::string& fichero, const std::vector<stCoefDescargaLumbrera>& puntos);
bool EscribirFicheroCD(const std::string& fichero, const std::vector<stCoefDescargaDiscoRotativo>& puntos);
