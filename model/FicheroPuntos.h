#pragma once
// The small text files in which the data dialogs keep an element's list of points (pressure
// pulses, wave and reflection-coefficient points, transfer matrices...): every point the same
// number of floats, the values in the order of the point's columns, no count. Before each
// point stands a line break, its values are written with "%e" one blank apart, and nothing
// follows the last value, so the file begins with a line break and an empty list is an empty
// file. Numbers use a decimal point whatever the user's locale.
// A file is read whole, line by line, its lines ended by LF or CR LF: each line that is not
// blank holds one point, exactly its values and nothing else. Every number is a whole word a
// float holds (no "nan", "inf" or decimal comma) within its column's range. Anything else
// refuses the file, naming the line and why.
#include <cstddef>
#include <string>
#include <vector>

#include "model/FicheroDatos.h"

class TFicheroPuntos {
public:
    // valoresPorPunto: the floats of one point, at least one.
    explicit TFicheroPuntos(std::size_t valoresPorPunto);

    std::size_t ValoresPorPunto() const { return porPunto_; }
    // The ranges of the values of a point, in the order of its columns (none: any finite float).
    void Rangos(std::vector<stRangoFichero> rangos) { rangos_ = std::move(rangos); }

    // The file's text for the values of whole points, point after point.
    std::string Texto(const std::vector<float>& valores) const;

    // The points of a text; false, with valores untouched and the reason in *motivo, when the
    // text is refused.
    bool LeerTexto(const std::string& texto, std::vector<float>& valores, std::string* motivo = nullptr) const;

    // The file read whole; when it cannot be opened or read, or is refused, the "Not valid file"
    // box names the file, the line and the reason, and valores stays as it was.
    bool Leer(const std::string& fichero, std::vector<float>& valores) const;
    // The file written through the atomic writer; on failure the same box, the old file kept.
    // Points its file could not give back are not written: the box says why.
    bool Escribir(const std::string& fichero, const std::vector<float>& valores) const;

private:
    std::size_t porPunto_;
    std::vector<stRangoFichero> rangos_;
};
