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

// Source kinds a graph file can read again.
bool TipoGuardable(std::uint8_t tipo);
stRegistroCurva RegistroDe(const TCurva& curva);
// A new curve of the record, without points.
TCurva* CurvaDe(const stRegistroCurva& registro);

// A window caption as one line of a file: each line break (CR or LF) becomes a blank, so the
// line reads back as it was written.
std::string LineaGuardable(std::string caption);

std::string TextoFicheroGrafica(const std::string& caption, const std::vector<stRegistroCurva>& curvas,
                                const EjesGrafica& ejes);

// The window record of a monitoring file: the window's caption, its tag (the number by which the
// file's curves name it) and its axes.
struct stRegistroVentana {
    std::string Caption;
    std::int32_t Tag = 0;
    EjesGrafica Ejes;
};
// Reads a window record whole; false when it ends early or holds what cannot be read, or an axis
// block that is refused. A caption line found empty is the end of the line before the record,
// and the caption is the next line.
bool LeerRegistroVentana(TLectorTexto& lector, stRegistroVentana& registro);

// Reads a graph file part by part, so that the window can ask about each curve as it comes.
class TLectorGrafica {
public:
    explicit TLectorGrafica(TLectorTexto& lector) : lector_(lector) {}
    // The caption line and the curve count (not negative).
    bool LeerCabecera(std::string& caption, std::int32_t& cuenta);
    bool LeerCurva(stRegistroCurva& registro);
    // The axis block, which ends the file.
    bool LeerEjes(EjesGrafica& ejes) { return LeerBloqueEjes(lector_, ejes, true); }

private:
    TLectorTexto& lector_;
};
