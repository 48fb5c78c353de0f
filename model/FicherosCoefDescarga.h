#pragma once
// The small text files of the discharge-coefficient lists, numbers with a decimal point
// whatever the user's locale. Each holds the point count ("%d\n"), then one line per point:
//   CL  (a reed valve's inlet or outlet list): one coefficient ("%f\n");
//   LUM (a port's table): the opening in metres, the inlet and the outlet coefficient
//       ("%f %f %f\n");
//   CD  (a rotary disc's table): the disc angle in degrees, the inlet and the outlet
//       coefficient ("%f %f %f\n").
// A file is read whole, any white space between the numbers. Its count is checked first: a
// file without one, or whose count is negative or more than its bytes could hold, is refused
// and the list stays as it was. Otherwise the list takes exactly that many points and the
// points are read in order while they are complete; reading stops at the end of the text or at
// the first thing that is not a finite number. Points not read are zero, except that a reed
// valve list keeps its earlier values in the positions the file does not reach.
#include <string>
#include <vector>

#include "model/DiscoRotativo.h"
#include "model/Lumbrera.h"

class TLectorNumeros;

std::string TextoCL(const std::vector<float>& cds);
std::string TextoLUM(const std::vector<stCoefDescargaLumbrera>& puntos);
std::string TextoCD(const std::vector<stCoefDescargaDiscoRotativo>& puntos);

// The list of a text: false, with the list left as it was, when the text is refused.
bool LeerTextoCL(TLectorNumeros& lector, std::vector<float>& cds);
bool LeerTextoLUM(TLectorNumeros& lector, std::vector<stCoefDescargaLumbrera>& puntos);
bool LeerTextoCD(TLectorNumeros& lector, std::vector<stCoefDescargaDiscoRotativo>& puntos);

// The same from a file; a file that cannot be opened or is refused shows the "Not valid file"
// box (202 under 401) and leaves the list as it was.
bool LeerFicheroCL(const std::string& fichero, std::vector<float>& cds);
bool LeerFicheroLUM(const std::string& fichero, std::vector<stCoefDescargaLumbrera>& puntos);
bool LeerFicheroCD(const std::string& fichero, std::vector<stCoefDescargaDiscoRotativo>& puntos);

// The list written through the atomic writer; on failure the same box, the old file kept.
bool EscribirFicheroCL(const std::string& fichero, const std::vector<float>& cds);
bool EscribirFicheroLUM(const std::string& fichero, const std::vector<stCoefDescargaLumbrera>& puntos);
bool EscribirFicheroCD(const std::string& fichero, const std::vector<stCoefDescargaDiscoRotativo>& puntos);
