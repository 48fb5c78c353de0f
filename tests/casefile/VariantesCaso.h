#pragma once
// The variants of a case file that the sweep judges, each a small change a user could make by
// hand: an integer changed, an entry of a counted list repeated with its count raised, two
// numbers of a line swapped, a line deleted. They are chosen by fixed rules from the text
// alone, and over lines alike (the same line of entries of one kind) only every n-th line is
// taken, n being the stride the caller gives each kind.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace barrido {

// The text's lines, without their line ends.
std::vector<std::string> Lineas(const std::string& texto);
std::vector<std::string> Palabras(const std::string& linea);
bool EsEntero(const std::string& palabra);
// The block each line stands in (its opening tag's name: BLOQUE_..., COORDENADAS).
std::vector<std::string> Bloques(const std::vector<std::string>& lineas);

// Where the tags of the text open and close: for each line, the innermost entry or group open
// at it (the tag a line opens is its own) with the line that opens it.
struct stContexto {
    std::string Etiqueta;  // its name, "" outside every tag but the file's
    std::string Tipo;      // the text of its type or id, without digits
    std::size_t Apertura = 0;
};
std::vector<stContexto> Contextos(const std::vector<std::string>& lineas);

enum class TClase { Entero, Repeticion, Intercambio, Borrado };
constexpr int kClases = 4;
extern const char* const kNombresClase[kClases];

// A variant: the lines of the file that it replaces, each by the lines it gives in its place
// (none: the line is deleted), and the line and word of the variant the change stands at.
struct stVariante {
    TClase Clase = TClase::Entero;
    std::map<std::size_t, std::vector<std::string>> Cambios;
    std::size_t Linea = 0, Columna = 0;
    std::string Descripcion;

    // The variant's lines, and for each whether the change gave it.
    std::vector<std::string> Aplicar(const std::vector<std::string>& lineas, std::vector<bool>* cambiadas = nullptr) const;
};

// The stride of each kind: every n-th line of the lines alike is taken; 0 takes none.
struct stPasos {
    std::size_t Enteros = 1, Repeticiones = 1, Intercambios = 1, Borrados = 1;
    // Whether the integers within entry tags (ids, the numbers of types) are changed as well.
    bool EnEtiquetas = false;
};

// Every variant of the file, by the rules above, none the same as another or as the file.
std::vector<stVariante> Variantes(const std::vector<std::string>& lineas, const stPasos& pasos);

} // namespace barrido
