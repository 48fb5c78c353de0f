/*
 * Parses a space-time result text into flat arrays and derives the means and colour bounds from
 * them. Leer empties the object, reads the header, works out where each pipe's sections begin in a
 * row and sizes the arrays; LeerFilas fills them before CalcularMediasYLimites goes over them.
 * Valor and Historia index valores_ by instant and position, so porInstante_ must agree with the
 * header held in cabecera_.
 */
#include "viewers/ResultadosEspacioTiempo.h"

#include "platform/Messages.h"
#include "viewers/EjesGrafica.h"
#include "model/LectorTexto.h"
#include "viewers/TablaResultados.h"

std::int32_t TResultadosEspacioTiempo::NumeroDeposito(std::int32_t j) const
{
    // Numeros lists cylinders, then plenums, then pipes: with 4 cylinders, plenum 1 is entry 5.
    return cabecera_.Numeros[std::size_t(cabecera_.Cilindros) + std::size_t(j)];
}

std::int32_t TResultadosEspacioTiempo::NumeroTubo(std::int32_t p) const
{
    return cabecera_.Numeros[std::size_t(cabecera_.Cilindros) + std::size_t(cabecera_.Depositos) + std::size_t(p)];
}

void TResultadosEspacioTiempo::Vaciar()
{
    cabecera_ = stCabeceraEspacioTiempo();
    porInstante_ = 0;
    inicioTubo_.clear();
    angulos_.clear();
    valores_.clear();
    medias_.clear();
    MaximoInstantes = MinimoInstantes = MaximoMedias = MinimoMedias = 0;
}

LecturaEspacioTiempo TResultadosEspacioTiempo::Leer(const std::string& texto)
{
    Vaciar();
    motivo_.clear();
    TLectorTexto lector(texto);
    stCabeceraEspacioTiempo c;
    if (!LeerCabeceraEspacioTiempo(lector, c)) {
        motivo_ = lector.Motivo();
        return LecturaEspacioTiempo::Danada;
    }
    // Returns before cabecera_ is set, so the object stays as Vaciar left it and the reason stays
    // empty.
    if (c.Cilindros == 0 && c.Depositos == 0 && c.Tubos == 0)
        return LecturaEspacioTiempo::SinResultados;
    cabecera_ = std::move(c);
    porInstante_ = cabecera_.Columnas - 1;
    std::int64_t inicio = std::int64_t(cabecera_.Cilindros) + cabecera_.Depositos;
    // With 2 cylinders, 1 plenum and pipes of 3 and 4 sections, the pipes start at 3 and 6.
    for (std::int32_t s : cabecera_.Secciones) {
        inicioTubo_.push_back(inicio);
        inicio += s;
    }
    const std::size_t n = std::size_t(cabecera_.Instantes);
    angulos_.assign(n, 0.0f);
    valores_.assign(n * std::size_t(porInstante_), 0.0f);
    if (!LeerFilas(lector)) {
        motivo_ = lector.Motivo();
        // Drops the rows already stored; Vaciar does not clear motivo_, so the reason survives.
        Vaciar();
        return LecturaEspacioTiempo::Danada;
    }
    CalcularMediasYLimites();
    return LecturaEspacioTiempo::Leida;
}

// Each instant's row on a line of its own, its angle and values in turn.
bool TResultadosEspacioTiempo::LeerFilas(TLectorTexto& lector)
{
    using platform::LoadStr;
    lector.PorLineas = true;
    const std::int32_t n = cabecera_.Instantes;
    const std::size_t columnas = std::size_t(cabecera_.Columnas);
    // Runs on from row to row without being reset, so instant t begins at t * porInstante_, as
    // Valor expects.
    float* valor = valores_.data();
    for (std::int32_t t = 0; t < n; ++t) {
        if (lector.FinTrasBlancos())
            return lector.Rechazar(LoadStr(kMensajeInstantesAnunciados) + std::to_string(n) +
                                   LoadStr(kMensajeInstantesAnunciados + 1) + std::to_string(t) + ".");
        const std::size_t palabras = lector.PalabrasHastaFinDeLinea();
        if (palabras != columnas)
            return lector.Rechazar(MotivoFilaDistinta(palabras, columnas));
        if (!lector.TomarValor(angulos_[std::size_t(t)]))
            return false;
        for (std::int64_t k = 0; k < porInstante_; ++k)
            if (!lector.TomarValor(*valor++))
                return false;
        if (!lector.TomarFinDeLinea())
            return false;
    }
    return lector.FinTrasBlancos() || lector.Rechazar(LoadStr(kMensajeTrasUltimo));
}

void TResultadosEspacioTiempo::CalcularMediasYLimites()
{
    const std::int32_t n = cabecera_.Instantes;
    medias_.assign(std::size_t(porInstante_), 0.0f);
    // Without instants the means stay 0 and the bounds keep the 0 Vaciar gave them; the division
    // below needs n above 0.
    if (n == 0)
        return;
    // Summed in double, as a float total over many instants would lose the small digits.
    std::vector<double> sumas(std::size_t(porInstante_), 0.0);
    // The bounds start from the first value, so that they hold the values wherever they lie.
    TExtremos instantes, medias;
    const float* v = valores_.data();
    for (std::int32_t t = 0; t < n; ++t)
        for (std::size_t k = 0; k < sumas.size(); ++k, ++v) {
            instantes.Anadir(*v);
            sumas[k] += *v;
        }
    for (std::size_t k = 0; k < sumas.size(); ++k) {
        medias_[k] = float(sumas[k] / n);
        medias.Anadir(medias_[k]);
    }
    MinimoInstantes = instantes.Desde;
    MaximoInstantes = instantes.Hasta;
    MinimoMedias = medias.Desde;
    MaximoMedias = medias.Hasta;
}

std::vector<float> TResultadosEspacioTiempo::Historia(std::int64_t indice) const
{
    std::vector<float> h(std::size_t(cabecera_.Instantes));
    // Values of one position lie porInstante_ apart: with 10 per instant, position 3 at instant 2
    // is element 23.
    for (std::int32_t t = 0; t < cabecera_.Instantes; ++t)
        h[std::size_t(t)] = Valor(t, indice);
    return h;
}
