#pragma once
// The solver's result tables (mean and instantaneous results, and the files the export
// writes): a header of column names closed by "*" (or by the first value), then the rows, each
// on a line of its own with one value per column, every value a decimal real read as a 32-bit
// float in the C locale. A file the
// solver stopped writing may end inside a row (after a line break, a blank or part of a value):
// that row is left out. Plain C++ over a byte buffer, so every viewer of these files can use it.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/BigBlocks.h"

// One column of a table. A large table's columns are filled side by side from the file, and
// their memory is laid out for that (see platform/BigBlocks.h).
using ColumnaTabla = std::vector<float, platform::BigBlockAllocator<float>>;
// A column copied into an ordinary vector, for what keeps its values apart from the table.
inline std::vector<float> CopiaColumna(const ColumnaTabla& columna) { return {columna.begin(), columna.end()}; }

struct stTablaResultados {
    std::string Fichero;                     // the path as the open dialog gave it (file system bytes)
    std::vector<std::string> Nombres;        // the column names, in file order
    std::vector<ColumnaTabla> Valores;       // one vector per column, all of the same length
};

// The longest column name a table holds.
constexpr std::size_t kLargoMaximoNombreTabla = 255;

enum class ResultadoTabla {
    Leida,    // the table is read: every whole row (a last row the bytes end inside, as a
              // solver stopped while it wrote leaves it, is left out)
    NoAbre,   // the file could not be opened or read
    Invalida  // the bytes are no result table: a value that is no finite number, a row that
              // holds another number of values than the header names (a row ends at its line's
              // end), a header left open, no column names, or a name longer than 255 characters
};

// Why a row of a result table is refused when it holds another number of values than the header
// names columns: "the header names m columns; the row holds k."
constexpr int kMensajeFilaDistinta = 31862;
std::string MotivoFilaDistinta(std::size_t valores, std::size_t columnas);

// Reads a table from bytes; on any failure the table is left empty, and motivo (when given)
// says on which line and why the bytes are no table.
ResultadoTabla LeerTablaResultados(const char* datos, std::size_t n, stTablaResultados& tabla,
                                   std::string* motivo = nullptr);
// Reads the table of the file at the path (file system bytes), block by block; tabla.Fichero is
// the path. NoAbre also when reading fails part way.
ResultadoTabla LeerFicheroTablaResultados(const std::string& fichero, stTablaResultados& tabla,
                                          std::string* motivo = nullptr);

// Whether a word is a decimal number or the start of one: sign, digits, point, digits,
// exponent letter, sign, digits, each optional in that order.
bool EsComienzoDeNumero(std::string_view palabra);

// The text of a table in the layout the export writes: each heading followed by two blanks,
// a line break and "*", then for every row a line break and its values, each the shortest text
// that reads back as the same float, two blanks between values; nothing after the last value.
// columnas holds one column per heading, each with at least filas values.
std::string TextoTablaResultados(const std::vector<std::string>& cabeceras,
                                 const std::vector<const ColumnaTabla*>& columnas, std::size_t filas);

// A name written as a column heading that the table reader takes back whole, as one name: the
// white space at its ends cut off, each run of it inside written as one "_", and at most
// kLargoMaximoNombreTabla characters; an empty name, "*" and a name the header would take for a
// number get a "_" in front. A column name of a table is its own heading.
std::string CabeceraDeNombre(const std::string& nombre);
