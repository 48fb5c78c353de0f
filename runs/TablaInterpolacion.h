#pragma once
// The two-dimensional table of the study's interpolation assistant, read from a text file: an
// integer C, the number of columns, then rows of C numbers up to the end of the file. Column 0
// of rows 1.. holds the X grid, row 0 of columns 1.. the Y grid, and the value at
// (X = T[0][r], Y = T[c][0]) is T[c][r].
#include <string>
#include <vector>

class TLectorNumeros;

class TTablaInterpolacion {
public:
    // T[c][r]: columns of values.
    std::vector<std::vector<float>> Columnas;

    // Reads the text: false when the first number is no integer, the count is below 1 or
    // beyond what the text can hold, a value is not a finite number, or the last row is cut
    // short. The count is checked before it sizes anything; the columns keep what was read.
    bool Leer(TLectorNumeros& lector);

    // The bilinear interpolation at (x, y); raises platform::Exception with message 16030 when
    // the table has too few grid values on an axis or a grid that does not strictly ascend,
    // and with 16029 when the point lies outside the grid.
    float Interpolar(float x, float y) const;

private:
    bool Valida() const;
};
