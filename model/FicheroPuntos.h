#pragma once
// The small text files in which the data dialogs keep an element's list of points (pressure
// pulses, wave and reflection-coefficient points, transfer matrices...): every point the same
// number of floats, the values in the order of the point's columns, no count. Before each
// point stands a line break, its values are written with "%e" one blank apart, and nothing
// follows the last value, so the file begins with a line break and an empty list is an empty
// file. Numbers use a decimal point whatever the user's locale.
#include <cstddef>
#include <string>
#include <vector>

class TLectorNumeros;

class TFicheroPuntos {
public:
    // valoresPorPunto: the floats of one point, at least one.
    explicit TFicheroPuntos(std::size_t valoresPorPunto);

    std::size_t ValoresPorPunto() const { return porPunto_; }

    // The file's text for the values of whole points, point after point.
    std::string Texto(const std::vector<float>& valores) const;

    // The points of a text, any white space between the numbers, read while they are
    // complete: reading stops at the end of the text, or at the first thing that is not a
    // number or lies beyond the range of a float (infinities and NaN included), and the values
    // of a point left incomplete there add nothing. valores receives the points read before.
    void LeerTexto(TLectorNumeros& lector, std::vector<float>& valores) const;

    // The file read whole; when it cannot be opened or read, the "Not valid file" box is shown
    // and valores stays as it was.
    bool Leer(const std::string& fichero, std::vector<float>& valores) const;
    // The file written through the atomic writer; on failure the same box, the old file kept.
    bool Escribir(const std::string& fichero, const std::vector<float>& valores) const;

private:
    std::size_t porPunto_;
};
