#include "casefile/TextoCaso.h"

namespace {
// Appends the line without its tags, its leading blanks and tabs and a trailing CR.
void AnadirLimpia(std::string& destino, std::string_view linea)
{
    std::size_t fin = linea.size();
    if (fin > 0 && linea[fin - 1] == '\r')
        --fin;
    std::size_t i = 0;
    while (i < fin && (linea[i] == ' ' || linea[i] == '\t'))
        ++i;
    const std::string_view resto = linea.substr(i, fin - i);
    // Most lines hold no tag and are taken whole.
    if (resto.find('<') == std::string_view::npos) {
        destino += resto;
        return;
    }
    bool enEtiqueta = false;
    for (const char c : resto) {
        if (enEtiqueta) {
            if (c == '>')
                enEtiqueta = false;
        } else if (c == '<') {
            enEtiqueta = true;
        } else {
            destino += c;
        }
    }
}
} // namespace

std::string LimpiarLinea(std::string_view linea)
{
    std::string resultado;
    AnadirLimpia(resultado, linea);
    return resultado;
}

TTextoCaso LimpiarTexto(const std::string& bruto)
{
    TTextoCaso texto;
    texto.Texto.reserve(bruto.size());
    std::size_t inicio = 0;
    while (inicio < bruto.size()) {
        std::size_t fin = bruto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = bruto.size();
        const std::size_t desde = texto.Texto.size();
        AnadirLimpia(texto.Texto, std::string_view(bruto).substr(inicio, fin - inicio));
        // A line of blanks only (a lone CR included) counts as empty.
        if (std::string_view(texto.Texto).substr(desde).find_first_not_of(" \t\r") == std::string_view::npos)
            texto.Texto.resize(desde);
        else
            texto.Fines.push_back(texto.Texto.size());
        inicio = fin + 1;
    }
    return texto;
}
