#pragma once
// The tag-free text of a solver case file, made in memory before it is read: each line loses
// its leading blanks and tabs and every tag ("<" to ">", never across lines; a "<" without its
// ">" drops the rest of the line), and lines left empty vanish. The line ends of the source
// may be LF or CR LF. Where each block's opening tag stood is remembered, so that the reader
// can tell which block a line belongs to.
#include <cstddef>
#include <map>
#include <string>
#include <vector>

struct TTextoCaso {
    std::vector<std::string> Lineas;
    // Block name (e.g. "BLOQUE_XV") -> index in Lineas of the first line after its opening tag.
    std::map<std::string, std::size_t> InicioBloque;
};

// The line without its tags and leading blanks; the names of the tags opened on it go to
// etiquetas when given.
std::string LimpiarLinea(const std::string& linea, std::vector<std::string>* etiquetas = nullptr);
TTextoCaso LimpiarTexto(const std::string& bruto);
