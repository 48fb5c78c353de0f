#include "model/FicherosCoefDescarga.h"

#include <cstdint>

#include "model/FicheroMapa.h"
#include "platform/CFormat.h"

using namespace platform;

namespace {

// The count at the head of the text, when it can size a list of that many points of
// numerosPorPunto numbers: each number takes at least one byte of the text.
bool LeerCuentaPuntos(TLectorNumeros& lector, std::int64_t numerosPorPunto, std::int32_t& cuenta)
{
    return lector.Entero(cuenta) == TLectorNumeros::Estado::Leido && cuenta >= 0 &&
           lector.CabenEnTexto(cuenta * numerosPorPunto);
}

// The three-value tables of the port and the rotary disc: their first, second and third field.
template <class R>
std::string TextoTres(const std::vector<R>& puntos, float R::*primero)
{
    std::string texto = CFormat("%d\n", int(puntos.size()));
    for (const R& p : puntos)
        texto += ValorExacto("%f", p.*primero) + " " + ValorExacto("%f", p.CdEntrada) + " " +
                 ValorExacto("%f", p.CdSalida) + "\n";
    return texto;
}

template <class R>
bool LeerTextoTres(TLectorNumeros& lector, std::vector<R>& puntos, float R::*primero)
{
    std::int32_t cuenta = 0;
    if (!LeerCuentaPuntos(lector, 3, cuenta))
        return false;
    std::vector<R> leidos(std::size_t(cuenta), R{0, 0, 0});
    for (R& p : leidos) {
        R punto{0, 0, 0};
        if (!LeerRealFinito(lector, punto.*primero) || !LeerRealFinito(lector, punto.CdEntrada) ||
            !LeerRealFinito(lector, punto.CdSalida))
            break;
        p = punto;
    }
    puntos = std::move(leidos);
    return true;
}

} // namespace

std::string TextoCL(const std::vector<float>& cds)
{
    std::string texto = CFormat("%d\n", int(cds.size()));
    for (float cd : cds)
        texto += ValorExacto("%f", cd) + "\n";
    return texto;
}

std::string TextoLUM(const std::vector<stCoefDescargaLumbrera>& puntos)
{
    return TextoTres(puntos, &stCoefDescargaLumbrera::Apertura);
}

std::string TextoCD(const std::vector<stCoefDescargaDiscoRotativo>& puntos)
{
    return TextoTres(puntos, &stCoefDescargaDiscoRotativo::Angulo);
}

bool LeerTextoCL(TLectorNumeros& lector, std::vector<float>& cds)
{
    std::int32_t cuenta = 0;
    if (!LeerCuentaPuntos(lector, 1, cuenta))
        return false;
    // The positions the list had keep their values until the file gives new ones.
    std::vector<float> leidos = cds;
    leidos.resize(std::size_t(cuenta), 0.0f);
    for (float& cd : leidos)
        if (!LeerRealFinito(lector, cd))
            break;
    cds = std::move(leidos);
    return true;
}

bool LeerTextoLUM(TLectorNumeros& lector, std::vector<stCoefDescargaLumbrera>& puntos)
{
    return LeerTextoTres(lector, puntos, &stCoefDescargaLumbrera::Apertura);
}

bool LeerTextoCD(TLectorNumeros& lector, std::vector<stCoefDescargaDiscoRotativo>& puntos)
{
    return LeerTextoTres(lector, puntos, &stCoefDescargaDiscoRotativo::Angulo);
}

bool LeerFicheroCL(const std::string& fichero, std::vector<float>& cds)
{
    return LeerFicheroDatos(fichero, [&cds](TLectorNumeros& l) { return LeerTextoCL(l, cds); });
}

bool LeerFicheroLUM(const std::string& fichero, std::vector<stCoefDescargaLumbrera>& puntos)
{
    return LeerFicheroDatos(fichero, [&puntos](TLectorNumeros& l) { return LeerTextoLUM(l, puntos); });
}

bool LeerFicheroCD(const std::string& fichero, std::vector<stCoefDescargaDiscoRotativo>& puntos)
{
    return LeerFicheroDatos(fichero, [&puntos](TLectorNumeros& l) { return LeerTextoCD(l, puntos); });
}

bool EscribirFicheroCL(const std::string& fichero, const std::vector<float>& cds)
{
    return EscribirFicheroDatos(fichero, TextoCL(cds));
}

bool EscribirFicheroLUM(const std::string& fichero, const std::vector<stCoefDescargaLumbrera>& puntos)
{
    return EscribirFicheroDatos(fichero, TextoLUM(puntos));
}

bool EscribirFicheroCD(const std::string& fichero, const std::vector<stCoefDescargaDiscoRotativo>& puntos)
{
    return EscribirFicheroDatos(fichero, TextoCD(puntos));
}
