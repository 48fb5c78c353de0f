#pragma once
// The header of a space-time result file: the counts of cylinders, plenums and pipes, their
// numbers, each pipe's section count, and the number of instants that follow. A row holds the
// instant's angle, one value per cylinder and plenum, then one per section of each pipe.
#include <cstdint>
#include <vector>

#include "model/LectorTexto.h"

struct stCabeceraEspacioTiempo {
    std::int32_t Cilindros = 0;
    std::int32_t Depositos = 0;
    std::int32_t Tubos = 0;
    std::vector<std::int32_t> Numeros;    // cylinders, plenums, then pipes
    std::vector<std::int32_t> Secciones;  // per pipe
    std::int64_t Columnas = 0;            // values per row
    std::int32_t Instantes = 0;

    // The 1-based positions of the first and last value of a pipe in a row.
    std::int64_t PrimeraColumnaTubo(std::int32_t tubo) const;
    std::int64_t UltimaColumnaTubo(std::int32_t tubo) const
    {
        return PrimeraColumnaTubo(tubo) + Secciones[std::size_t(tubo)] - 1;
    }
};

// Reads the header up to the number of instants and the end of its line. Every count is checked
// against what is left of the text before it sizes anything; false, the reader's Motivo saying on
// which line and why, on a count below 0 or beyond what the text can hold, an element number below
// 1, a header that ends early or holds what is no whole integer word, or anything after the number
// of instants on its line. A header whose three counts are all 0 ends there (a file of no
// element holds no results).
bool LeerCabeceraEspacioTiempo(TLectorTexto& lector, stCabeceraEspacioTiempo& cabecera);
