#pragma once
// What the map files and the small data files of the dialogs share: numbers read one at a time
// from the text as the C library's scanf reads them (C locale, whitespace-separated), the file
// written whole through the atomic writer, and the error box they show. (The map files
// themselves are read line by line: model/LecturaMapa.h.)
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/Exception.h"

class TLectorNumeros {
public:
    enum class Estado { Leido, Fin, Error };

    // The whole file is read at once; throws platform::Exception when it cannot be opened or read.
    explicit TLectorNumeros(const std::string& fichero);
    static TLectorNumeros DeTexto(std::string texto);

    // "%f" and "%d": Fin when the text ends before the number, Error when what follows is not
    // a number (or an integer beyond 32 bits, or a real that is not finite). Once the text has ended or failed, every later
    // read gives the same answer.
    Estado Real(float& valor);
    Estado Entero(std::int32_t& valor);
    // A literal character of a scanf format such as the ',' of "%f, %f": it must come next,
    // with no blank before it; Error when something else does.
    Estado Literal(char c);

    // Whether n numbers are no more than the file has bytes. A count read from the file is
    // checked this way before it sizes anything, so that what it sizes stays within the file's
    // size; values missing at the end of a file are allowed, so the bound is the whole file.
    bool CabenEnTexto(std::int64_t n) const { return n >= 0 && n <= static_cast<std::int64_t>(texto_.size()); }
    // Whether a read met something that is not a number.
    bool Fallo() const { return estado_ == Estado::Error; }

private:
    TLectorNumeros() = default;
    bool SaltarBlancos();

    std::string texto_;
    std::size_t pos_ = 0;
    Estado estado_ = Estado::Leido;
};

// The map files' error box: the message, an empty caption, error icon, task-modal.
void AvisarErrorFicheroMapa(int mensaje);

// A value of a map file as its pattern wrote it (texto), when that text reads back to the same
// float; otherwise the value with the nine digits a float needs, so that whatever a map
// writes, reading it gives the same map.
std::string ValorMapa(float valor, std::string texto);
// The same for the small data files of the dialogs: the value in the file's own C format
// ("%f", "%e") when that reads back exactly, with more digits when it would not.
std::string ValorExacto(const char* formato, float valor);

// Writes the text as the whole file through the atomic writer; on failure shows message
// mensajeError and returns false (the old file stays).
bool EscribirFicheroMapa(const std::string& fichero, const std::string& texto, int mensajeError);

// The small data files of the dialogs (point lists, valve tables, 1-D tables) share one error
// box: "Not valid file" under "Error", error icon, task-modal.
void AvisarFicheroNoValido();
// A "%f" value that is a finite float; valor is left alone otherwise.
bool LeerRealFinito(TLectorNumeros& lector, float& valor);
// Reads the file with leer(lector), which says whether the text was taken; when the file cannot
// be opened or read, or leer refuses it, shows the box and returns false.
template <class Lectura>
bool LeerFicheroDatos(const std::string& fichero, Lectura leer)
{
    try {
        TLectorNumeros lector(fichero);
        if (leer(lector))
            return true;
    } catch (const platform::Exception&) {
    }
    AvisarFicheroNoValido();
    return false;
}
// Writes the text as the whole file through the atomic writer; on failure shows the box and
// returns false (the old file stays).
bool EscribirFicheroDatos(const std::string& fichero, const std::string& texto);

// A map's form in a project stream that holds a value which cannot be right: EReadError.
[[noreturn]] void ErrorLecturaMapa();
