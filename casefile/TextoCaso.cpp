#include "casefile/TextoCaso.h"

#include <cstring>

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

TTextoCaso LimpiarTexto(std::string bruto)
{
    // Cleaned in place: a line never grows, so what is written stays behind what is still to
    // be read, and a large file is not copied.
    TTextoCaso texto;
    std::string& t = bruto;
    const std::size_t total = t.size();
    std::size_t escrito = 0, inicio = 0;
    while (inicio < total) {
        std::size_t fin = t.find('\n', inicio);
        if (fin == std::string::npos)
            fin = total;
        std::size_t hasta = fin;
        if (hasta > inicio && t[hasta - 1] == '\r')
            --hasta;
        while (inicio < hasta && (t[inicio] == ' ' || t[inicio] == '\t'))
            ++inicio;
        const std::size_t desde = escrito;
        const std::string_view resto = std::string_view(t).substr(inicio, hasta - inicio);
        if (resto.find('<') == std::string_view::npos) {
            // Most lines hold no tag and are moved whole.
            std::memmove(t.data() + escrito, resto.data(), resto.size());
            escrito += resto.size();
        } else {
            bool enEtiqueta = false;
            for (std::size_t i = inicio; i < hasta; ++i) {
                const char c = t[i];
                if (enEtiqueta) {
                    if (c == '>')
                        enEtiqueta = false;
                } else if (c == '<') {
                    enEtiqueta = true;
                } else {
                    t[escrito++] = c;
                }
            }
        }
        // A line of blanks only (a lone CR included) counts as empty.
        if (std::string_view(t).substr(desde, escrito - desde).find_first_not_of(" \t\r") == std::string_view::npos)
            escrito = desde;
        else
            texto.Fines.push_back(escrito);
        inicio = fin + 1;
    }
    t.resize(escrito);
    texto.Texto = std::move(t);
    return texto;
}
