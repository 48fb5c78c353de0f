#include "model/FicheroPuntos.h"

#include <algorithm>
#include <cmath>

#include "model/FicheroMapa.h"
#include "platform/CFormat.h"

using namespace platform;

TFicheroPuntos::TFicheroPuntos(std::size_t valoresPorPunto) : porPunto_(std::max<std::size_t>(valoresPorPunto, 1)) {}

std::string TFicheroPuntos::Texto(const std::vector<float>& valores) const
{
    std::string texto;
    const std::size_t completos = valores.size() - valores.size() % porPunto_;
    for (std::size_t i = 0; i < completos; ++i) {
        texto += (i % porPunto_ == 0 ? "\n" : " ") + ValorExacto("%e", valores[i]);
    }
    return texto;
}

void TFicheroPuntos::LeerTexto(TLectorNumeros& lector, std::vector<float>& valores) const
{
    using Estado = TLectorNumeros::Estado;
    std::vector<float> leidos;
    std::vector<float> punto(porPunto_);
    for (;;) {
        for (float& v : punto) {
            // Reading stops at the end of the text or at the first thing that is not a usable
            // number (a word, or beyond a float's range, where the reader gives an infinity).
            const Estado estado = lector.Real(v);
            if (estado != Estado::Leido || !std::isfinite(v)) {
                valores = std::move(leidos);
                return;
            }
        }
        leidos.insert(leidos.end(), punto.begin(), punto.end());
    }
}

bool TFicheroPuntos::Leer(const std::string& fichero, std::vector<float>& valores) const
{
    return LeerFicheroDatos(fichero, [&](TLectorNumeros& lector) {
        LeerTexto(lector, valores);
        return true;
    });
}

bool TFicheroPuntos::Escribir(const std::string& fichero, const std::vector<float>& valores) const
{
    return EscribirFicheroDatos(fichero, Texto(valores));
}
