#pragma once
// The text of a solver case file, made in memory before it is read: each line loses its
// leading blanks and tabs, and lines left empty vanish; the tags within the lines (an entry's
// <TUBO id='1'>, a group's </RESULTADOS_MEDIOS>) stay, for the reader follows them as words of
// their own. The lines of the free text (block XV) are kept as they are, blanks and empty lines
// included. The line ends of the source may be LF or CR LF; the XML declaration that heads the
// file is left out.
//
// The tags that frame the file and its blocks (<VETRA>, <BLOQUE_...>, <COORDENADAS> and their
// closing tags, each alone on its line) are followed on the way: the text keeps where each
// block's lines lie, so that the reader takes each block's values from that block alone, and
// the first fault of the frame (a block begun and not finished, a closing tag of no open block,
// text after the file's end) with the line it lies in.
#include <string>
#include <string_view>
#include <vector>

// The lines are kept one after another in one buffer, so that a large file is not cut into
// thousands of strings.
struct TTextoCaso {
    std::string Texto;
    std::vector<std::size_t> Fines;   // where each line ends in Texto
    std::vector<std::size_t> Origen;  // the line of the source (from 1) each line comes from

    // A block framed by its tags: its lines are Desde .. Hasta - 1.
    struct stBloque {
        std::string Nombre;
        std::size_t Desde = 0, Hasta = 0;
        std::size_t LineaApertura = 0, LineaCierre = 0;  // lines of the source
    };
    std::vector<stBloque> Bloques;
    // The first fault of the frame: the line of the source it lies in (0 for none) and why.
    struct stFallo {
        std::size_t Linea = 0;
        std::string Motivo;
    } Fallo;
    std::size_t LineasFuente = 0;  // the number of lines of the source

    std::size_t Cuantas() const { return Fines.size(); }
    std::string_view Linea(std::size_t i) const
    {
        const std::size_t inicio = i == 0 ? 0 : Fines[i - 1];
        return std::string_view(Texto).substr(inicio, Fines[i] - inicio);
    }
};

// The text of the whole file.
TTextoCaso LimpiarTexto(std::string bruto);

// Whether a line of free text reads back from the case file as it is: one that holds a line
// break, or that the reader takes for the end of the free text's block, does not.
enum class TLineaLibre { Legible, SaltoDeLinea, FinDeBloque };
TLineaLibre ComprobarLineaLibre(std::string_view linea);
