#pragma once
// A text file read as the C++ text streams read it: numbers and words separated by white
// space, and whole lines. The text is held whole; nothing a read returns comes from beyond it,
// lines and words have no length limit, numbers use the C locale whatever the user's locale.
#include <cstdint>
#include <string>

class TLectorTexto {
public:
    enum class Estado { Leido, Fin, Error };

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

    // Whether n items, each at least one byte, fit in what is left of the text.
    bool Caben(std::int64_t n) const
    {
        return n >= 0 && n <= static_cast<std::int64_t>(texto_.size() - pos_);
    }

private:
    std::string texto_;
    std::size_t pos_ = 0;
};
