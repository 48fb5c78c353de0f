#pragma once
// The entry functions of the fuzzing harnesses: each takes any bytes and must neither crash,
// hang nor trip a sanitizer. libFuzzer drives them from tests/fuzz/libfuzzer; the normal test
// suite replays the corpus in tests/data/corpus through every one of them.
#include <cstddef>
#include <cstdint>

namespace fuzz {

// The project stream, read as opening a project reads it, then written (an undo snapshot)
// after each of its elements is destroyed in turn.
int Proyecto(const std::uint8_t* datos, std::size_t tamano);
// One element record (a 2-byte type code, then the record) through the type-code table,
// followed by save -> open -> save.
int Registro(const std::uint8_t* datos, std::size_t tamano);
// The number and text parsers and FormatFloat with a pattern taken from the bytes.
int Texto(const std::uint8_t* datos, std::size_t tamano);
// The message table read from a file holding the bytes.
int Mensajes(const std::uint8_t* datos, std::size_t tamano);
// The point files of the data dialogs' point tables, read as files of 1, 2, 3 and 9 values a
// point, then written, read and written again.
int Puntos(const std::uint8_t* datos, std::size_t tamano);
// The cam valve's flow-coefficient and lift files, read, then written, read and written again.
int TablasValvula(const std::uint8_t* datos, std::size_t tamano);
// The 1-D table's T1D files, read, then written, read and written again.
int Tabla1D(const std::uint8_t* datos, std::size_t tamano);
// The discharge-coefficient files of the reed valve (CL), port (LUM) and rotary disc (CD),
// each read over a list, then written, read and written again.
int FicheroCL(const std::uint8_t* datos, std::size_t tamano);
int FicheroLUM(const std::uint8_t* datos, std::size_t tamano);
int FicheroCD(const std::uint8_t* datos, std::size_t tamano);
// A graph file with its axis block, read as far as it goes, then written, read and written again.
int Grafica(const std::uint8_t* datos, std::size_t tamano);
// The points of curves of kinds 1, 2 and 4 read from the bytes as their result file.
int DatosCurva(const std::uint8_t* datos, std::size_t tamano);
// A space-time result file read whole, as the space-time viewer reads it.
int EspacioTiempo(const std::uint8_t* datos, std::size_t tamano);
// A chart picture of the compressor map editor, as each kind of picture file it offers.
int Imagen(const std::uint8_t* datos, std::size_t tamano);

struct stEntrada {
    const char* Nombre;
    int (*Funcion)(const std::uint8_t*, std::size_t);
};
inline constexpr stEntrada kEntradas[] = {
    {"proyecto", Proyecto}, {"registro", Registro}, {"texto", Texto}, {"mensajes", Mensajes},
    {"puntos", Puntos}, {"tablas_valvula", TablasValvula},
    {"tabla1d", Tabla1D}, {"fichero_cl", FicheroCL}, {"fichero_lum", FicheroLUM},
    {"fichero_cd", FicheroCD},
    {"grafica", Grafica}, {"datos_curva", DatosCurva}, {"imagen", Imagen},
    {"espacio_tiempo", EspacioTiempo}};

} // namespace fuzz
