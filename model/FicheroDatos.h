#pragma once
// What the small data files of the element dialogs share (discharge-coefficient lists, valve
// tables, 1-D tables, point lists): each is read line by line as the program writes it, every
// number a whole word a float holds and within the range of its quantity, and taken whole or
// refused naming the file, the line and the reason; a file is written only when the program's
// own reader takes it back.
#include <cstddef>
#include <functional>
#include <string>

#include "model/LectorTexto.h"
#include "model/RangoValido.h"

// A range a file value is checked against and the factor from the stored value to the units
// the range is given in (a dialog's shown units).
struct stRangoFichero {
    stRangoValido Rango{};
    long double Factor = 1.0L;
};

// A number of the current line (TomarReal), refused when its range does not admit it as the case
// file would hold it; a range that bounds nothing takes any finite float.
bool TomarDato(TLectorTexto& lector, float& valor, const stRangoFichero& rango = {});
// The value refused unless its range admits it, the reason naming it and the range.
bool ComprobarRangoDato(TLectorTexto& lector, float valor, std::size_t inicio, const stRangoFichero& rango);
// The end of the text after the last point its count announced: only blanks and line breaks
// left; otherwise refused naming the first word that follows. For a file the program never
// writes, whose last line a user's editor may leave without a line break.
bool TomarFinDeTexto(TLectorTexto& lector);
// The same end of a file the program writes, whose every line ends with a line break: a last
// line that lost it is refused as cut (TLectorTexto::TomarSaltoFinal).
bool TomarFinDeFichero(TLectorTexto& lector);

// The "Not valid file" box naming the file and, on a line of its own, why.
void AvisarFicheroDatosNoValido(const std::string& fichero, const std::string& motivo);

// A reading of a file's text: true when taken whole; otherwise the reason in *motivo.
using TLecturaDatos = std::function<bool(const std::string& texto, std::string* motivo)>;
// The file read whole by leer; when it cannot be read or leer refuses it, the box (with the
// line and the reason) and false.
bool LeerFicheroDatosLineas(const std::string& fichero, const TLecturaDatos& leer);
// The text written as the whole file through the atomic writer, once releer takes it back; a
// text the program's own reader would refuse is not written and its reason is shown instead.
bool EscribirFicheroDatosLeible(const std::string& fichero, const std::string& texto, const TLecturaDatos& releer);
