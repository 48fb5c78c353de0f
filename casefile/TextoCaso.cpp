#include "casefile/TextoCaso.h"

std::string LimpiarLinea(const std::string& linea)
{
    std::size_t fin = linea.size();
    if (fin > 0 && linea[fin - 1] == '\r')
        --fin;
    std::size_t i = 0;
    while (i < fin && (linea[i] == ' ' || linea[i] == '\t'))
        ++i;
    std::string resultado;
    bool enEtiqueta = false;
    for (; i < fin; ++i) {
        const char c = linea[i];
        if (enEtiqueta) {
            if (c == '>')
                enEtiqueta = false;
        } else if (c == '<') {
            enEtiqueta = true;
        } else {
            resultado += c;
        }
    }
    return resultado;
}

TTextoCaso LimpiarTexto(const std::string& bruto)
{
    TTextoCaso texto;
    std::size_t inicio = 0;
    while (inicio < bruto.size()) {
        std::size_t fin = bruto.find('\n', inicio);
        if (fin == std::string::npos)
            fin = bruto.size();
        std::string limpia = LimpiarLinea(bruto.substr(inicio, fin - inicio));
        // A line of blanks only (a lone CR included) counts as empty.
        if (limpia.find_first_not_of(" \t\r") != std::string::npos)
            texto.Lineas.push_back(std::move(limpia));
        inicio = fin + 1;
    }
    return texto;
}
