#include "viewers/NombresEspacioTiempo.h"

#include "platform/Messages.h"
#include "platform/Text.h"
#include "model/LectorTexto.h"

using platform::IntToStr;
using platform::LoadStr;

std::string NombreCilindroEspacioTiempo(std::int32_t numero) { return LoadStr(10104) + IntToStr(numero); }
std::string NombreDepositoEspacioTiempo(std::int32_t numero) { return LoadStr(10105) + IntToStr(numero); }
std::string NombreTuboEspacioTiempo(std::int32_t numero) { return LoadStr(10106) + IntToStr(numero); }
std::string NombreParticionEspacioTiempo(std::int32_t seccion) { return LoadStr(10107) + IntToStr(seccion); }

std::string NombreSeccionEspacioTiempo(std::int32_t numeroTubo, std::int32_t seccion)
{
    return NombreTuboEspacioTiempo(numeroTubo) + " " + NombreParticionEspacioTiempo(seccion);
}

namespace {

// The text with what Recortar cuts off its start cut off.
std::string SinBlancosDelante(const std::string& texto)
{
    std::size_t a = 0;
    while (a < texto.size() && (static_cast<unsigned char>(texto[a]) <= ' ' || texto[a] == 127))
        ++a;
    return texto.substr(a);
}

// The section of the pipe whose name nombre is, or -1. A section's name ends in its index, so
// it is nombre's part after the pipe's part, read as the index it writes.
std::int64_t SeccionDeNombre(std::int32_t numeroTubo, std::int32_t secciones, const std::string& nombre)
{
    const std::string cabeza = SinBlancosDelante(NombreTuboEspacioTiempo(numeroTubo) + " " + LoadStr(10107));
    if (nombre.compare(0, cabeza.size(), cabeza) != 0)
        return -1;
    const std::string resto = nombre.substr(cabeza.size());
    std::int32_t s = 0;
    if (!platform::TryStrToInt(resto, s) || IntToStr(s) != resto || s < 0 || s >= secciones)
        return -1;
    return s;
}

// The name of column k, cut as a graph file keeps it; "" beyond the row.
std::string NombreColumna(const stCabeceraEspacioTiempo& c, std::int64_t k)
{
    const std::int64_t cilindros = c.Cilindros, depositos = c.Depositos;
    if (k == 1)
        return TLectorTexto::Recortar(LoadStr(10110));
    if (k >= 2 && k < 2 + cilindros)
        return TLectorTexto::Recortar(NombreCilindroEspacioTiempo(c.Numeros[std::size_t(k - 2)]));
    if (k >= 2 + cilindros && k < 2 + cilindros + depositos)
        return TLectorTexto::Recortar(NombreDepositoEspacioTiempo(c.Numeros[std::size_t(k - 2)]));
    std::int64_t primera = 2 + cilindros + depositos;
    for (std::int32_t p = 0; p < c.Tubos && k >= primera; ++p) {
        const std::int32_t secciones = c.Secciones[std::size_t(p)];
        if (k < primera + secciones)
            return TLectorTexto::Recortar(NombreSeccionEspacioTiempo(
                c.Numeros[std::size_t(cilindros + depositos + p)], std::int32_t(k - primera)));
        primera += secciones;
    }
    return {};
}

// The crank angle's name as graph files keep it: today's, and the one files saved before it took
// the degree sign hold (an ordinal sign, in UTF-8 or as the single byte of older files).
bool EsNombreAngulo(const std::string& nombre)
{
    return nombre == TLectorTexto::Recortar(LoadStr(10110)) || nombre == "Angle (\xC2\xBA)" ||
           nombre == "Angle (\xBA)";
}

} // namespace

std::int64_t BuscarColumnaEspacioTiempo(const stCabeceraEspacioTiempo& c, std::int64_t guardada,
                                        const std::string& nombre)
{
    const std::string buscado = TLectorTexto::Recortar(nombre);
    if (buscado.empty())
        return 0;
    if (EsNombreAngulo(buscado))
        return 1;
    if (NombreColumna(c, guardada) == buscado)
        return guardada;
    const std::size_t cilindros = std::size_t(c.Cilindros), depositos = std::size_t(c.Depositos);
    for (std::size_t i = 0; i < cilindros + depositos; ++i) {
        const std::int32_t numero = c.Numeros[i];
        const std::string propio =
            i < cilindros ? NombreCilindroEspacioTiempo(numero) : NombreDepositoEspacioTiempo(numero);
        if (TLectorTexto::Recortar(propio) == buscado)
            return std::int64_t(i) + 2;
    }
    std::int64_t primera = 2 + std::int64_t(cilindros + depositos);
    for (std::int32_t p = 0; p < c.Tubos; ++p) {
        const std::int32_t secciones = c.Secciones[std::size_t(p)];
        const std::int64_t s = SeccionDeNombre(c.Numeros[cilindros + depositos + std::size_t(p)], secciones, buscado);
        if (s >= 0)
            return primera + s;
        primera += secciones;
    }
    return 0;
}

std::int32_t BuscarTuboEspacioTiempo(const stCabeceraEspacioTiempo& c, std::int32_t guardado,
                                     const std::string& nombre)
{
    const std::string buscado = TLectorTexto::Recortar(nombre);
    const std::size_t antes = std::size_t(c.Cilindros) + std::size_t(c.Depositos);
    auto es = [&](std::int32_t p) {
        const std::int32_t numero = c.Numeros[antes + std::size_t(p)];
        return !buscado.empty() && TLectorTexto::Recortar(NombreTuboEspacioTiempo(numero)) == buscado;
    };
    if (guardado >= 0 && guardado < c.Tubos && es(guardado))
        return guardado;
    for (std::int32_t p = 0; p < c.Tubos; ++p)
        if (es(p))
            return p;
    return -1;
}
