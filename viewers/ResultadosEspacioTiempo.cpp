#include "viewers/ResultadosEspacioTiempo.h"

#include "viewers/EjesGrafica.h"
#include "viewers/LectorTexto.h"

std::int32_t TResultadosEspacioTiempo::NumeroDeposito(std::int32_t j) const
{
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
    FilasConTexto.clear();
    PrimeraFilaIncompleta = 0;
}

bool TResultadosEspacioTiempo::Leer(const std::string& texto)
{
    Vaciar();
    TLectorTexto lector(texto);
    stCabeceraEspacioTiempo c;
    if (!LeerCabeceraEspacioTiempo(lector, c) || (c.Cilindros == 0 && c.Depositos == 0 && c.Tubos == 0))
        return false;
    const std::int64_t porInstante = c.Columnas - 1;
    // Every value takes at least one byte and a separator. A row count or section counts that
    // the text cannot hold are a damaged header, not values missing at its end; the sections
    // are held to the text's length even without instants, since the window lists them.
    const std::int64_t tamano = std::int64_t(texto.size());
    if (porInstante > tamano || (c.Instantes > 0 && (c.Instantes > tamano / c.Columnas ||
                                                     !lector.Caben(2 * std::int64_t(c.Instantes) * c.Columnas - 1))))
        return false;
    cabecera_ = std::move(c);
    porInstante_ = porInstante;
    std::int64_t inicio = std::int64_t(cabecera_.Cilindros) + cabecera_.Depositos;
    for (std::int32_t s : cabecera_.Secciones) {
        inicioTubo_.push_back(inicio);
        inicio += s;
    }
    const std::size_t n = std::size_t(cabecera_.Instantes);
    angulos_.assign(n, 0.0f);
    valores_.assign(n * std::size_t(porInstante_), 0.0f);
    LeerFilas(lector);
    CalcularMediasYLimites();
    return true;
}

// Each row's angle and values in turn. A word that is no number stays 0 and its row is noted;
// the reading goes on with the next word, so the rows after it keep their values. The end of the
// text leaves the rest 0, from the row it cut.
void TResultadosEspacioTiempo::LeerFilas(TLectorTexto& lector)
{
    using E = TLectorTexto::Estado;
    const std::int32_t n = cabecera_.Instantes;
    float* valor = valores_.data();
    PrimeraFilaIncompleta = n;
    for (std::int32_t t = 0; t < n; ++t) {
        bool conTexto = false;
        for (std::int64_t k = -1; k < porInstante_; ++k) {
            float& destino = k < 0 ? angulos_[std::size_t(t)] : *valor++;
            const E e = lector.ValorPalabra(destino);
            if (e == E::Fin) {
                PrimeraFilaIncompleta = t;
                return;
            }
            if (e == E::Error && !conTexto) {
                conTexto = true;
                if (!FilasConTexto.empty() && FilasConTexto.back().second == t - 1)
                    FilasConTexto.back().second = t;
                else
                    FilasConTexto.emplace_back(t, t);
            }
        }
    }
}

void TResultadosEspacioTiempo::CalcularMediasYLimites()
{
    const std::int32_t n = cabecera_.Instantes;
    medias_.assign(std::size_t(porInstante_), 0.0f);
    if (n == 0)
        return;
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
    for (std::int32_t t = 0; t < cabecera_.Instantes; ++t)
        h[std::size_t(t)] = Valor(t, indice);
    return h;
}
