#include "viewers/PlantillaResultados.h"

#include <charconv>
#include <cstdint>
#include <string_view>

namespace {

constexpr std::size_t kLargoMaximoPalabra = 399;

bool Blanco(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }

// The next white-space-separated word; empty at the end of the bytes.
std::string_view Palabra(const char*& p, const char* fin)
{
    while (p != fin && Blanco(*p))
        ++p;
    const char* inicio = p;
    while (p != fin && !Blanco(*p))
        ++p;
    return std::string_view(inicio, std::size_t(p - inicio));
}

// The count as "%d" reads it: an optional sign and digits at the start of the first word.
bool LeerCuenta(const char*& p, const char* fin, std::int64_t& cuenta)
{
    const std::string_view palabra = Palabra(p, fin);
    const char* inicio = palabra.data();
    const char* hasta = palabra.data() + palabra.size();
    if (inicio != hasta && *inicio == '+')
        ++inicio;
    const auto r = std::from_chars(inicio, hasta, cuenta);
    if (r.ec == std::errc::result_out_of_range && inicio != hasta && *inicio != '-') {
        cuenta = INT64_MAX;
        return true;
    }
    return r.ec == std::errc() && cuenta >= 0;
}

} // namespace

ResultadoPlantilla LeerPlantillaResultados(const char* datos, std::size_t n, std::vector<stParCabecera>& pares)
{
    const char* p = datos;
    const char* fin = datos + n;
    std::int64_t cuenta = 0;
    if (!LeerCuenta(p, fin, cuenta))
        return ResultadoPlantilla::Danada;
    // The pairs are kept apart until the whole file has passed, so a refused one adds none.
    std::vector<stParCabecera> leidos;
    for (std::int64_t i = 0; i < cuenta; ++i) {
        const std::string_view nombre = Palabra(p, fin);
        const std::string_view cabecera = Palabra(p, fin);
        if (nombre.size() > kLargoMaximoPalabra || cabecera.size() > kLargoMaximoPalabra)
            return ResultadoPlantilla::Danada;
        if (cabecera.empty())
            break;
        leidos.push_back({std::string(nombre), std::string(cabecera)});
    }
    pares.insert(pares.end(), leidos.begin(), leidos.end());
    return std::int64_t(leidos.size()) == cuenta ? ResultadoPlantilla::Leida : ResultadoPlantilla::Corta;
}

std::string TextoPlantillaResultados(const std::vector<stParCabecera>& pares)
{
    std::string texto = std::to_string(pares.size()) + "\n";
    for (const stParCabecera& par : pares)
        texto += par.Nombre + " " + par.Cabecera + "\n";
    return texto;
}
