#pragma once
// A text file read as the C++ text streams read it: numbers and words separated by white
// space, and whole lines. The text is held whole; nothing a read returns comes from beyond it,
// lines and words have no length limit, numbers use the C locale whatever the user's locale.
#include <cstddef>
#include <cstdint>
#include <string>

class TLectorTexto {
public:
    enum class Estado { Leido, Fin, Error };
    // The reasons of the reading that says why it stops.
    static constexpr int kMensajeFinAntes = 31850;
    static constexpr int kMensajeNoEntero = 31851;
    static constexpr int kMensajeNoReal = 31852;
    static constexpr int kMensajeFueraDeRango = 31853;
    static constexpr int kMensajeY = 31854;
    static constexpr int kMensajeCuenta = 31855;
    static constexpr int kMensajeLineaSinEntero = 32500;
    static constexpr int kMensajeLineaSinReal = 32501;
    static constexpr int kMensajeLineaSinPalabra = 32502;
    static constexpr int kMensajeTrasFinDeLinea = 32503;
    static constexpr int kMensajeSinSaltoFinal = 31808;

    explicit TLectorTexto(std::string texto) : texto_(std::move(texto)) {}
    // The whole file's bytes; false when it cannot be opened or read.
    static bool LeerFichero(const std::string& fichero, std::string& texto);

    // The rest of the current line without its line end: LF, CR LF, or any carriage returns
    // before the LF (a CR LF file whose ends were turned into CR LF once more), so that no line
    // read ends in a carriage return its own writing would take for part of the line end. False
    // at the end of the text when nothing is left.
    bool Linea(std::string& linea);
    // The rest of the line with blanks and control characters cut off both ends.
    bool LineaRecortada(std::string& linea);
    // The text with blanks and control characters cut off both ends, as LineaRecortada cuts.
    static std::string Recortar(const std::string& texto);
    // The white space that separates numbers and words (C's: blank, tab, line breaks, vertical
    // tab, form feed); every other control character belongs to the word it touches.
    static bool Blanco(char c);
    // The text with white space cut off both ends, and only that.
    static std::string RecortarBlancos(const std::string& texto);
    // After skipping white space: a decimal integer within 32 bits, a real that is a float
    // (finite unless noFinitos), or a word (up to the next white space). Fin when the text
    // ends first, Error when what follows is not one; the position is left after what was read.
    Estado Entero(std::int32_t& valor);
    Estado Real(float& valor, bool noFinitos = false);
    Estado Palabra(std::string& palabra);
    // The numbers of the program's own files (graph, axis and monitoring files), each a whole
    // word: a decimal integer within 32 bits, or a real as platform::TryFileStrToFloat takes
    // it (what a float cannot hold, "inf", "nan" and hexadecimal are refused). Error when the
    // word is not one, the position then left as it was.
    Estado EnteroPalabra(std::int32_t& valor);
    Estado RealPalabra(float& valor);
    // A value of a result file: after skipping white space, a word that is wholly a real (as
    // Real reads it) and a finite float. Fin when the text ends first; Error when the word is not
    // one, the position then after that word, so that reading can go on with the next.
    Estado ValorPalabra(float& valor);
    // Skips white space; true when the text ends there.
    bool FinTrasBlancos();
    // Whether the white space ahead, up to the next word, holds a line break or runs to the end
    // of the text; and how many words there are from here to the end of the line.
    bool FinDeLineaDelante() const;
    std::size_t PalabrasHastaFinDeLinea() const;

    // The reading of the program's own files that says why it stops. Each reads as the one above
    // it and, when what it reads is refused, returns false and keeps the reason (the first one
    // given): "Line n: why", n being the line of the word or line refused, or the last line when
    // the text ends first.
    // With PorLineas, the numbers and words are those of the current line: a line that ends before
    // one is refused, and the line's end is taken by TomarFinDeLinea, so that a blank, CR or LF
    // that splits a number is found as damage instead of read as two numbers. A CR within a line
    // separates its words; CRs before its LF belong to the line's end.
    bool PorLineas = false;
    // A whole integer word within minimo and maximo (both included).
    bool TomarEntero(std::int32_t& valor, std::int32_t minimo = INT32_MIN, std::int32_t maximo = INT32_MAX);
    // A whole word that is a real a float holds (RealPalabra).
    bool TomarReal(float& valor);
    bool TomarPalabra(std::string& palabra);
    // The rest of the line, as Linea or LineaRecortada give it.
    bool TomarLinea(std::string& linea, bool recortada = false);
    // A count of items each at least a byte long: a whole integer word from 0 up to what the rest
    // of the text can hold.
    bool TomarCuenta(std::int32_t& cuenta);
    // A whole word that is a finite float, as ValorPalabra reads it (a value of a result file).
    bool TomarValor(float& valor);
    // The end of the current line: true when only blanks are left on it (or the text ends);
    // otherwise refuses quoting the word that follows the line's last value.
    bool TomarFinDeLinea();
    // At the start of a line, nothing; otherwise the end of the line the caller's last value
    // left open, as TomarFinDeLinea takes it.
    bool TomarInicioDeLinea();
    // The end of the text: nothing but white space left, otherwise refused quoting the word that
    // follows, sobra after the quote; with saltoFinal, also the last line's line break as
    // TomarSaltoFinal takes it.
    bool TomarFin(const std::string& sobra, bool saltoFinal);
    // The end of a file whose writer ends every line with a line break, the last one included:
    // true when a line break follows the text's last word (or the text holds none). Otherwise
    // refuses naming the last line: it lost its line break, the file was cut there, and what the
    // line holds may be cut short (0.65 read as 0.6).
    bool TomarSaltoFinal();
    // Refuses with why, naming the line in which the byte at posicion lies (a text read as a whole
    // line, which may begin with blanks or be empty).
    bool RechazarEnLinea(std::size_t posicion, const std::string& porque);
    // Refuses quoting the word that begins at or after inicio, with why after the quote.
    bool RechazarPalabra(const std::string& palabra, std::size_t inicio, const std::string& porque);
    // Refuses with why, naming the line of the next word at or after posicion (the position's
    // when none is given; the last line at the end of the text); returns false.
    bool Rechazar(const std::string& porque);
    bool Rechazar(const std::string& porque, std::size_t posicion);
    const std::string& Motivo() const { return motivo_; }
    std::size_t Posicion() const { return pos_; }
    std::size_t Tamano() const { return texto_.size(); }
    const std::string& Texto() const { return texto_; }
    // The line (counted from 1) in which the byte at posicion lies.
    std::size_t NumeroLinea(std::size_t posicion) const;

    // Whether n items, each at least one byte, fit in what is left of the text.
    bool Caben(std::int64_t n) const
    {
        return n >= 0 && n <= static_cast<std::int64_t>(texto_.size() - pos_);
    }

private:
    // With PorLineas, false (the line ending refused with the message given) when the current
    // line holds no further word.
    bool HayPalabraEnLinea(int mensaje);
    // A whole word that leer takes as a float (RealPalabra, ValorPalabra), refused naming it.
    bool TomarFlotante(float& valor, Estado (TLectorTexto::*leer)(float&));

    std::string texto_;
    std::size_t pos_ = 0;
    std::string motivo_;
};
