#pragma once
// Reads the values of a tag-free case text in file order, as C formatted input would: blanks
// and line ends separate values. Integers are 32-bit. Whatever is read to size or index
// something is checked first: a count must fit in what is left of the text, a position must
// lie within the list it names. A value that is missing or is not a number, and a count or
// position out of range, raise the import error of a damaged file.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "casefile/TextoCaso.h"

class TLectorCaso {
public:
    explicit TLectorCaso(TTextoCaso texto);

    std::int32_t Entero();
    float Real();
    // The next integer when there is one and it is a number; otherwise nothing is consumed.
    bool ProbarEntero(std::int32_t& valor);
    // A count of entries of at least valoresPorEntrada values each.
    std::int32_t Cuenta(std::size_t valoresPorEntrada = 1);
    // A 1-based position within a list of n entries.
    std::int32_t Posicion(std::int32_t n);
    // The rest of the current line when values were read from it, else the next line, whole.
    // False at the end of the text.
    bool Linea(std::string& linea);
    // Values left in the text.
    std::size_t ValoresRestantes() const;

    // The import error of a damaged file.
    [[noreturn]] static void Danado();

private:
    // The next value, a view into the text; false at the end of the text.
    bool SiguienteValor(std::string_view& valor);
    void Saltar();

    TTextoCaso texto_;
    std::vector<std::size_t> valoresDesde_;  // values in lines i.. to the end
    std::size_t linea_ = 0;
    std::size_t columna_ = 0;
    std::size_t leidosEnLinea_ = 0;  // values taken from the current line

};
