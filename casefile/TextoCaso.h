#pragma once
// The tag-free text of a solver case file, made in memory before it is read: each line loses
// its leading blanks and tabs and every tag ("<" to ">", never across lines; a "<" without its
// ">" drops the rest of the line), and lines left empty vanish. The line ends of the source
// may be LF or CR LF.
#include <string>
#include <string_view>
#include <vector>

// The lines are kept one after another in one buffer, so that a large file is not cut into
// thousands of strings.
struct TTextoCaso {
    std::string Texto;
    std::vector<std::size_t> Fines;  // where each line ends in Texto

    std::size_t Cuantas() const { return Fines.size(); }
    std::string_view Linea(std::size_t i) const
    {
        const std::size_t inicio = i == 0 ? 0 : Fines[i - 1];
        return std::string_view(Texto).substr(inicio, Fines[i] - inicio);
    }
};

// The line without its tags, its leading blanks and tabs and a trailing CR.
std::string LimpiarLinea(std::string_view linea);
// The text of the whole file, its lines cleaned as LimpiarLinea cleans them.
TTextoCaso LimpiarTexto(std::string bruto);
