#pragma once
// The whole of a space-time result file: its header, the angle of every saved instant, one
// value per cylinder, plenum and pipe section at every instant, the mean of each over the
// instants, and the bounds of the colour scale (over every value, and over every mean).
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "viewers/CabeceraEspacioTiempo.h"
#include "model/LectorTexto.h"

// Why a file is refused for its rows: the header announces n instants (two pieces around n and
// the rows the file holds).
constexpr int kMensajeInstantesAnunciados = 32506;

enum class LecturaEspacioTiempo {
    Leida,          // the file read whole
    SinResultados,  // its three counts are all 0: it holds no results
    Danada          // refused: Motivo says on which line and why
};

class TResultadosEspacioTiempo {
public:
    // Reads the text of a file whole. The header's numbers may share lines; after the number of
    // instants, each instant's row stands on a line of its own (blank lines between them hold no
    // value) holding its angle and one value per cylinder, plenum and pipe section, each a whole
    // word that is a finite float. A file is refused whole (Danada), naming the line and why, when
    // its header is damaged (a count below 0 or beyond what the text can hold, an element number
    // below 1, what is no whole integer word, anything after the number of instants on its line),
    // a row holds another number of values than the header names or a value that is no finite
    // float, fewer rows follow than the header announces, or anything follows the last row; so a
    // blank, CR or LF that splits a number is damage, not two numbers. Unless Leida, everything
    // is empty and every bound 0.
    LecturaEspacioTiempo Leer(const std::string& texto);
    const std::string& Motivo() const { return motivo_; }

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
    bool LeerFilas(TLectorTexto& lector);
    void CalcularMediasYLimites();

    stCabeceraEspacioTiempo cabecera_;
    std::int64_t porInstante_ = 0;
    std::vector<std::int64_t> inicioTubo_;
    std::vector<float> angulos_;
    std::vector<float> valores_;  // instant by instant
    std::vector<float> medias_;
    std::string motivo_;
};
