#pragma once
// The two-dimensional table of the study's interpolation assistant, read from a text file: a
// line with an integer C, the number of columns, then one line per row of C numbers up to the
// end of the file. Column 0 of rows 1.. holds the X grid, row 0 of columns 1.. the Y grid, and
// the value at (X = T[0][r], Y = T[c][0]) is T[c][r].
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

class TTablaInterpolacion {
public:
    // T[c][r]: columns of values.
    std::vector<std::vector<float>> Columnas;

    // What makes a table one the interpolation cannot use: the message that says why, and the
    // value it lies at, T[Columna][Fila].
    struct stDefecto {
        int Mensaje = 0;
        std::size_t Columna = 0, Fila = 0;
    };
    static constexpr int kPocasColumnas = 33311;
    static constexpr int kPocasFilas = 33312;
    static constexpr int kColumnasDesiguales = 33313;
    static constexpr int kEjeXNoAsciende = 33314;
    static constexpr int kEjeYNoAsciende = 33315;

    // Reads the text whole, line by line as the dialog files are read: the count of columns
    // alone on the first line, at least 1 and checked before it sizes anything; then each row on
    // a line of its own holding exactly that many numbers, each a whole word a float holds;
    // blank lines are passed over, and nothing else may follow the last row. The file is made by
    // hand, not by the program, so its last line may lack its line break. A table the
    // interpolation cannot use (Defecto) is refused as well. A text refused leaves the table as
    // it was and says in *motivo the line and why.
    bool LeerTexto(const std::string& texto, std::string* motivo = nullptr);

    // Why the interpolation cannot use the table, or nothing when it can: fewer than two grid
    // values along an axis, a column of another length than the first, or a grid that does not
    // strictly ascend (the interpolation would have no interval or divide by zero). Both the
    // reading and the interpolation judge a table by it.
    std::optional<stDefecto> Defecto() const;

    // The bilinear interpolation at (x, y); raises platform::Exception with message 16030 when
    // the table is one Defecto refuses (no table read), and with 16029 when the point lies
    // outside the grid.
    float Interpolar(float x, float y) const;
};
