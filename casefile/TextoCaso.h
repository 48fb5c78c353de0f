#pragma once
// The tag-free text of a solver case file, made in memory before it is read: each line loses
// its leading blanks and tabs and every tag ("<" to ">", never across lines; a "<" without its
// ">" drops the rest of the line), and lines left empty vanish. The line ends of the source
// may be LF or CR LF.
#include <string>
#include <vector>

struct TTextoCaso {
    std::vector<std::string> Lineas;
};

// The line without its tags, its leading blanks and tabs and a trailing CR.
std::string LimpiarLinea(const std::string& linea);
TTextoCaso LimpiarTexto(const std::string& bruto);
