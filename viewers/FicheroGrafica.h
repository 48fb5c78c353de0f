#pragma once
// The graph file (.GRQ): the window caption, its curves as references to the result files they
// came from (columns, path, names, axis, colour, source kind) and the axis block. Plain text
// with the C locale; the reader checks every count against what the text holds.
#include <cstdint>
#include <string>
#include <vector>

#include "viewers/EjesGrafica.h"

class TCurva;

struct stRegistroCurva {
    std::int32_t ColumnaX = 0;
    std::int32_t ColumnaY = 0;
    std::string Fichero;
    std::string NombreX;
    std::string NombreY;
    std::uint8_t EjeY = 0;
    std::int32_t Color = 0;
    std::uint8_t TipoFichero = 0;
};

// The largest colour value a curve record holds (0x00BBGGRR: white).
constexpr std::int32_t kMaximoColor = 0xFFFFFF;
// Source kinds a graph file can read again, the only ones it keeps.
bool TipoGuardable(std::int32_t tipo);
constexpr int kMensajeTipoGrafica = 32504;
stRegistroCurva RegistroDe(const TCurva& curva);
// A new curve of the record, without points.
TCurva* CurvaDe(const stRegistroCurva& registro);

// Whether a text (a caption, a path) can stand as a line, or the rest of one, of a graph or
// monitoring file and read back as it is: it holds no control character (a CR or LF would end or
// split its line, and the readers refuse the others alike).
bool LineaGuardable(const std::string& texto);
constexpr int kMensajeCaptionConControl = 33600;
// The rest of the current line as a caption or path of a graph or monitoring file, refused naming
// its line when LineaGuardable refuses it. With separador, the blank or tab that parts a path from
// the numbers before it on its line is not part of it.
bool TomarLineaGuardable(TLectorTexto& lector, std::string& texto, bool separador = false);
constexpr int kMensajeLineaConControl = 33604;

std::string TextoFicheroGrafica(const std::string& caption, const std::vector<stRegistroCurva>& curvas,
                                const EjesGrafica& ejes);

// The window record of a monitoring file: the window's caption, its tag (the number by which the
// file's curves name it) and its axes.
struct stRegistroVentana {
    std::string Caption;
    std::int32_t Tag = 0;
    EjesGrafica Ejes;
};
// Reads a window record whole, line by line; false, the reader's Motivo saying where and why,
// when it ends early, holds what cannot be read, a line of other values than the record's, a tag
// outside 0 to maximoTag, a caption holding a control character, or an axis block that is refused. A line the caller's last value left
// open is ended first; the caption is the next line.
bool LeerRegistroVentana(TLectorTexto& lector, stRegistroVentana& registro,
                         std::int32_t maximoTag = INT32_MAX);

// A graph file read whole.
struct stFicheroGrafica {
    std::string Caption;
    std::vector<stRegistroCurva> Curvas;
    EjesGrafica Ejes;
};
// Reads the text of a graph file whole, line by line, before anything is made of it: false, and
// motivo (when given) saying on which line and why, when the text ends before all it announces,
// a line holds other values than its own, a number is not a whole word of its kind or lies beyond
// what its field holds (a column below 0, a Y axis other than 0 or 1, a colour beyond 0 to
// kMaximoColor, a source kind other than 1, 2 and 4, a count beyond what the text can hold), the
// caption or a path holds a control character, an axis block is refused, anything but white space
// follows that block or its last line has lost its line break.
bool LeerFicheroGrafica(const std::string& texto, stFicheroGrafica& fichero, std::string* motivo = nullptr);

// A curve named in a box: its X and Y names and its file, each on a line of its own.
std::string DescribirCurva(const TCurva& curva);
