#pragma once
// The whole of a space-time result file: its header, the angle of every saved instant, one
// value per cylinder, plenum and pipe section at every instant, the mean of each over the
// instants, and the bounds of the colour scale (over every value, and over every mean).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "viewers/CabeceraEspacioTiempo.h"
#include "viewers/LectorTexto.h"

class TResultadosEspacioTiempo {
public:
    // Reads the text of a file. False when it holds no results: its three counts are all 0,
    // or its header is damaged (it does not start with three integers, a count is negative
    // or larger than the text can hold, it ends early or holds a non-number); everything is
    // then empty and every bound 0. A word of a row that is not a finite number, and every value
    // missing at the end, keep 0 and count as 0 in the bounds and the means; the rows that held
    // such a word and those the end left incomplete are noted (Completo, FilasConTexto,
    // PrimeraFilaIncompleta) for the viewer to tell.
    bool Leer(const std::string& texto);

    // Whether every row was read whole, each value a number.
    bool Completo() const { return FilasConTexto.empty() && PrimeraFilaIncompleta == Instantes(); }
    // The rows (from 0) that held a word that is not a finite number, as ranges first to last.
    std::vector<std::pair<std::int32_t, std::int32_t>> FilasConTexto;
    // The first row the file's end left incomplete (it and every later one missing values);
    // Instantes() when none did.
    std::int32_t PrimeraFilaIncompleta = 0;

    const stCabeceraEspacioTiempo& Cabecera() const { return cabecera_; }
    std::int32_t Cilindros() const { return cabecera_.Cilindros; }
    std::int32_t Depositos() const { return cabecera_.Depositos; }
    std::int32_t Tubos() const { return cabecera_.Tubos; }
    std::int32_t Instantes() const { return cabecera_.Instantes; }
    // The element numbers in file order.
    std::int32_t NumeroCilindro(std::int32_t i) const { return cabecera_.Numeros[std::size_t(i)]; }
    std::int32_t NumeroDeposito(std::int32_t j) const;
    std::int32_t NumeroTubo(std::int32_t p) const;
    std::int32_t Secciones(std::int32_t p) const { return cabecera_.Secciones[std::size_t(p)]; }

    // The values of one row, after its angle: cylinders, plenums, then each pipe's sections.
    std::int64_t ValoresPorInstante() const { return porInstante_; }
    // The position in a row of a cylinder, a plenum, and a pipe's first section.
    std::int64_t IndiceCilindro(std::int32_t i) const { return i; }
    std::int64_t IndiceDeposito(std::int32_t j) const { return std::int64_t(cabecera_.Cilindros) + j; }
    std::int64_t IndiceTubo(std::int32_t p) const { return inicioTubo_[std::size_t(p)]; }

    float Angulo(std::int32_t t) const { return angulos_[std::size_t(t)]; }
    const std::vector<float>& Angulos() const { return angulos_; }
    float Valor(std::int32_t t, std::int64_t indice) const
    {
        return valores_[std::size_t(std::int64_t(t) * porInstante_ + indice)];
    }
    float Media(std::int64_t indice) const { return medias_[std::size_t(indice)]; }
    // One position's values at every instant.
    std::vector<float> Historia(std::int64_t indice) const;

    // Bounds over every value of every instant, and over every mean; 0 when there is no value.
    float MaximoInstantes = 0, MinimoInstantes = 0;
    float MaximoMedias = 0, MinimoMedias = 0;

private:
    void Vaciar();
    void LeerFilas(TLectorTexto& lector);
    void CalcularMediasYLimites();

    stCabeceraEspacioTiempo cabecera_;
    std::int64_t porInstante_ = 0;
    std::vector<std::int64_t> inicioTubo_;
    std::vector<float> angulos_;
    std::vector<float> valores_;  // instant by instant
    std::vector<float> medias_;
};
