#pragma once
// TMapaCompresorTabla: the table form of a compressor map, a free list of measured rows
// (corrected speed, corrected mass flow, compression ratio, efficiency) kept sorted by speed
// and, within a speed, by mass flow. Speeds are compared for exact equality of their floats.
#include <cstdint>
#include <string>
#include <vector>

namespace platform {
class Stream;
}

struct stFilaMapaCompresorTabla {
    float Regimen = 0;        // rpm
    float Gasto = 0;          // kg/s
    float RelCompresion = 0;
    float Rendimiento = 0;
};

class TMapaCompresorTabla {
public:
    float PresionReferencia = 0;     // bar
    float TemperaturaReferencia = 0; // °C
    std::vector<stFilaMapaCompresorTabla> Filas;

    void AsignarCondicionesReferencia(float presion, float temperatura);
    bool TieneFilas() const { return !Filas.empty(); }
    std::int32_t ContarFilas() const { return static_cast<std::int32_t>(Filas.size()); }

    // By speed, then mass flow; rows equal in both keep their order.
    void OrdenarFilas();
    void AnadirFila(float regimen, float gasto, float relCompresion, float rendimiento);
    // Inserts a row of zeros (which sorts first, before every measured speed) and sorts; a
    // position beyond the rows appends.
    void InsertarFila(std::int32_t posicion);
    // Removes the row at that position (nothing outside the rows) and sorts.
    void BorrarFila(std::int32_t posicion);
    // Replaces the rows by the given ones, in their order, unsorted.
    void AsignarFilas(std::vector<stFilaMapaCompresorTabla> filas);

    // Every row's speed that differs from the one listed last, starting from 0.
    void ObtenerRegimenes(std::vector<float>& regimenes) const;
    void ObtenerFilasRegimen(float regimen, std::vector<const stFilaMapaCompresorTabla*>& filas) const;
    std::int32_t ContarFilasRegimenMax() const;
    float ObtenerGastoMaximo() const;
    float ObtenerRelCompresionMaxima() const;
    float ObtenerRendimientoMaximo() const;
    float ObtenerRendimientoMinimo() const;             // 999999 without rows
    float ObtenerRelCompresionMinima(float regimen) const;  // 99999 when no row has the speed
    // The mass flow of the last row of that speed whose ratio is exactly 1; 0 when none.
    float ObtenerGastoRelCompresionUnidad(float regimen) const;
    // Every speed's smallest ratio is exactly 1.
    bool ComprobarRelCompresionMinima() const;
    // The row of that speed with the smallest mass flow below 999999 (the first of equal
    // ones); when none, the row (regimen, 999999, 0, 0).
    stFilaMapaCompresorTabla ObtenerFilaGastoMinimo(float regimen) const;

    // The table's form in the compressor's record: rows as stored, unsorted. A count that
    // cannot fit in what is left raises EReadError and leaves the table as it was.
    void Leer(platform::Stream& stream);
    void Escribir(platform::Stream& stream) const;

    // The table file, taken whole or refused: a refused read shows message 7402 with the file,
    // the line and why, and leaves the table as it was. A table whose file its reading would
    // refuse is not written (message 7403 with why); a failed write shows message 7403 and
    // leaves the old file.
    bool LeerFichero(const std::string& fichero);
    // The file's text, read as LeerFichero reads it; motivo (when given) says why it was refused.
    bool LeerTexto(const std::string& texto, std::string* motivo = nullptr);
    bool EscribirFichero(const std::string& fichero) const;
    std::string TextoFichero() const;

private:
    // The largest value of a field over all rows, starting from 0.
    float Maximo(float stFilaMapaCompresorTabla::*campo) const;
};
