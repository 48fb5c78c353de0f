/*
 * Converts between a flat vector of floats and a text with one point per line, where a point is
 * porPunto_ consecutive values. Reading and writing files both go through LeerTexto: Leer to
 * obtain the values, Escribir to prove that the text from Texto can be read before it is saved.
 */
#include "model/FicheroPuntos.h"

#include <algorithm>

#include "model/FicheroMapa.h"
#include "platform/CFormat.h"

using namespace platform;

// At least 1, because Texto divides by this number and LeerTexto must consume a value on each pass
// of its outer loop.
TFicheroPuntos::TFicheroPuntos(std::size_t valoresPorPunto) : porPunto_(std::max<std::size_t>(valoresPorPunto, 1)) {}

std::string TFicheroPuntos::Texto(const std::vector<float>& valores) const
{
    std::string texto;
    // Values that do not fill a last point are dropped: 7 values at 3 per point write 6.
    const std::size_t completos = valores.size() - valores.size() % porPunto_;
    for (std::size_t i = 0; i < completos; ++i) {
        texto += (i % porPunto_ == 0 ? "\n" : " ") + ValorExacto("%e", valores[i]);
    }
    return texto;
}

bool TFicheroPuntos::LeerTexto(const std::string& texto, std::vector<float>& valores, std::string* motivo) const
{
    TLectorTexto lector(texto);
    lector.PorLineas = true;
    static const stRangoFichero kLibre{};
    std::vector<float> leidos;
    bool bien = true;
    // Blank lines are passed over: each point begins at the next word.
    while (bien && !lector.FinTrasBlancos()) {
        for (std::size_t c = 0; bien && c < porPunto_; ++c) {
            float v = 0;
            // Columns beyond the ranges given fall back to the unbounded one, so rangos_ may be
            // shorter than a point.
            bien = TomarDato(lector, v, c < rangos_.size() ? rangos_[c] : kLibre);
            leidos.push_back(v);
        }
        bien = bien && lector.TomarFinDeLinea();
    }
    if (bien) {
        // Replaced only once the whole text is accepted, which keeps the caller's values on a
        // refusal.
        valores = std::move(leidos);
        return true;
    }
    if (motivo)
        *motivo = lector.Motivo();
    return false;
}

bool TFicheroPuntos::Leer(const std::string& fichero, std::vector<float>& valores) const
{
    return LeerFicheroDatosLineas(fichero,
                                  [&](const std::string& t, std::string* m) { return LeerTexto(t, valores, m); });
}

bool TFicheroPuntos::Escribir(const std::string& fichero, const std::vector<float>& valores) const
{
    return EscribirFicheroDatosLeible(fichero, Texto(valores), [this](const std::string& t, std::string* m) {
        std::vector<float> releidos;
        return LeerTexto(t, releidos, m);
    });
}
