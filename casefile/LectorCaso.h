#pragma once
// Reads the values of a case text in file order, as C formatted input would: blanks and line
// ends separate values. A tag (from its "<" to its ">", blanks inside it included) is a word of
// its own, which stands where the format puts one: a value is never read from a tag, nor from
// a word that joins a tag to other text. Integers are 32-bit. Whatever is read to size or index
// something is checked first: a count must fit in what is left of the text, a position must
// lie within the list it names. An integer goes only into a field that holds it exactly (see
// TEnteroCaso). A value that is missing or is not a number, a real a float cannot hold, a count
// or position out of range, and an integer its field would change, raise the import error of a
// damaged file; the reader keeps the line of the source where it stands, for the refusal.
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "casefile/TextoCaso.h"

// An integer of the case file on its way into a field. It converts to any arithmetic or
// enumeration type, but only when that type holds the value exactly: an integer stored in a
// narrower integer, a float or a yes/no field that would come out as another number is a
// damaged file, never a changed value that the next case file written would carry. It compares
// with plain integers as the value it holds.
class TEnteroCaso {
public:
    explicit constexpr TEnteroCaso(std::int64_t valor) : valor_(valor) {}

    template <class T>
        requires std::is_arithmetic_v<T> || std::is_enum_v<T>
    operator T() const
    {
        return EnCampo<T>(valor_);
    }
    // The value with d added, on its way into a field as well.
    constexpr TEnteroCaso operator+(std::int32_t d) const { return TEnteroCaso(valor_ + d); }
    friend constexpr bool operator==(TEnteroCaso a, std::int32_t b) { return a.valor_ == b; }
    friend constexpr std::strong_ordering operator<=>(TEnteroCaso a, std::int32_t b) { return a.valor_ <=> b; }

    // Whether a field of type T holds v exactly.
    template <class T>
    static constexpr bool Cabe(std::int64_t v)
    {
        if constexpr (std::is_enum_v<T>)
            return Cabe<std::underlying_type_t<T>>(v);
        else if constexpr (std::is_same_v<T, bool>)
            return v == 0 || v == 1;
        else if constexpr (std::is_integral_v<T>)
            return std::in_range<T>(v);
        else {
            // Within the range of a 64-bit integer, a float equals v exactly when it converts
            // back to it.
            const T f = static_cast<T>(v);
            return f >= T(-0x1p63) && f < T(0x1p63) && static_cast<std::int64_t>(f) == v;
        }
    }

private:
    template <class T>
    static T EnCampo(std::int64_t v);

    std::int64_t valor_;
};

class TLectorCaso {
public:
    explicit TLectorCaso(TTextoCaso texto);

    // The next integer (32-bit, as "%d" reads it), for the field it is stored in.
    TEnteroCaso Entero();
    float Real();
    // The next integer when there is one and it is a number; otherwise nothing is consumed.
    bool ProbarEntero(std::int32_t& valor);
    // A count of entries of at least valoresPorEntrada values each.
    std::int32_t Cuenta(std::size_t valoresPorEntrada = 1);
    // A 1-based position within a list of n entries.
    std::int32_t Posicion(std::int32_t n);
    // The rest of the current line when values were read from it, else the next line, whole.
    // False at the end of the text (of the block, within one).
    bool Linea(std::string& linea);
    // Words left in the text (in the block, within one): values, and tags as one word each.
    std::size_t ValoresRestantes() const;

    // The tags of an entry or a group within a block. Abrir takes the opening tag of that name
    // (with that id, when one is given) and gives the line of the source it stands in; Cerrar
    // takes the closing tag. Anything else where the tag should stand is refused.
    std::size_t Abrir(std::string_view nombre, std::string_view id = {});
    void Cerrar(std::string_view nombre);
    // Whether the next word is the opening tag of that name; nothing is taken.
    bool HayApertura(std::string_view nombre);
    // The value of the attribute of that name in the last opening tag Abrir took (empty when
    // it has none).
    std::string_view AtributoApertura(std::string_view nombre) const;

    // A line of values: the values read between EmpezarLinea and AcabarLinea must stand on one
    // line and leave nothing after them on it.
    void EmpezarLinea();
    void AcabarLinea();
    template <class F>
    void LineaDeValores(F leer)
    {
        EmpezarLinea();
        leer();
        AcabarLinea();
    }
    // Whether values were taken from the current line.
    bool ValoresEnLinea() const { return leidosEnLinea_ > 0; }

    // The blocks of a framed text (see TTextoCaso). The first refuses the fault of the frame, if
    // any. Bloque ends the block being read (no value may be left in it) and goes into the next
    // block of the text, which must be the one named; the values of a block are then read from
    // it alone. HayBloque says whether the next block is the one named (an optional block).
    // Fin ends the last block: no value may follow it. A value outside every block is refused,
    // so a text without the frame is refused at its first value.
    void ComprobarMarco();
    void Bloque(std::string_view nombre);
    bool HayBloque(std::string_view nombre) const;
    void Fin();

    // The line of the source where the reading stands: that of the last value taken or looked
    // for, the end of the block or of the text when none was left.
    std::size_t LineaActual() const { return lineaValor_; }

    // The import error of a damaged file.
    [[noreturn]] static void Danado();
    // Refuses where no value is left: at the end of the block or of the text.
    [[noreturn]] void FaltaValor();
    // Refuses the file for the reason given (its line is LineaActual).
    [[noreturn]] static void Rechazar(const std::string& motivo);
    // Refuses the file for the reason given, naming the line of the source given.
    [[noreturn]] void RechazarEn(std::size_t linea, const std::string& motivo);

private:
    // The word as strtod reads it in the C locale (damage when it is not wholly a number).
    static double LeerReal(std::string_view valor);
    // The next word, a value or a tag, a view into the text; false at the end of the text or
    // block. A tag not closed on its line, or one joined to other text, is refused.
    bool SiguientePalabra(std::string_view& palabra);
    // The next word, which must be a value; false at the end of the text or block.
    bool SiguienteValor(std::string_view& valor);
    // Refuses where the tag given was expected and something else stands.
    [[noreturn]] void EtiquetaEsperada(const std::string& etiqueta, bool hay, std::string_view hallada);
    void Saltar();
    // Refuses the first value between here and the line hasta, if there is one, with porque
    // after it.
    void NadaHasta(std::size_t hasta, const std::string& porque);
    // The block being read ends: nothing of it may be left unread; reading goes on after it.
    void CerrarBloque();

    // Where the next word is looked for, kept so that a look ahead can be taken back.
    struct stLugar {
        std::size_t linea, columna, leidos, fija;
    };
    stLugar Lugar() const { return {linea_, columna_, leidosEnLinea_, lineaFija_}; }
    void VolverA(const stLugar& p);

    TTextoCaso texto_;
    std::string_view apertura_;  // the last opening tag taken, a view into texto_
    std::vector<std::size_t> valoresDesde_;  // values in lines i.. to the end
    std::size_t linea_ = 0;
    std::size_t columna_ = 0;
    std::size_t leidosEnLinea_ = 0;  // values taken from the current line
    std::size_t limite_ = 0;         // the line where the values of the block end
    std::size_t siguienteBloque_ = 0;
    const TTextoCaso::stBloque* bloque_ = nullptr;  // the block being read
    std::size_t lineaValor_ = 1;
    // A line of values being read: whether one is, and the line it stands in once its first
    // word is taken (npos before).
    bool enLinea_ = false;
    std::size_t lineaFija_ = 0;
};

template <class T>
T TEnteroCaso::EnCampo(std::int64_t v)
{
    if (!Cabe<T>(v))
        TLectorCaso::Danado();
    return static_cast<T>(v);
}
