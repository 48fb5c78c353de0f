#pragma once
// The entry functions of the fuzzing harnesses: each takes any bytes and must neither crash,
// hang nor trip a sanitizer. libFuzzer drives them from tests/fuzz/libfuzzer; the normal test
// suite replays the corpus in tests/data/corpus through every one of them. What a harness builds
// once and reuses from input to input (the application, the main window and its desk, a window
// of its own) is built by its preparation, which libFuzzer's start-up and the replay call before
// the first input: no input pays for it, so a busy machine cannot fail the first input on its
// time limit. Each input still begins on the emptied desk, as it did.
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
// A solver result table read from the bytes, then written in the export's layout and read back.
int TablaResultados(const std::uint8_t* datos, std::size_t tamano);
// A result-file template read over a listed row, then written and read back.
int PlantillaResultados(const std::uint8_t* datos, std::size_t tamano);
// A space-time result file read whole, as the space-time viewer reads it.
int EspacioTiempo(const std::uint8_t* datos, std::size_t tamano);
// A chart picture of the compressor map editor, as each kind of picture file it offers.
int Imagen(const std::uint8_t* datos, std::size_t tamano);
// A case file imported as the Open command imports it, then the desk saved as a project and
// opened again: the same elements, the same check and the same case file, or the harness stops.
int Importar(const std::uint8_t* datos, std::size_t tamano);
// The compressor, compressor-table and turbine map files, each read into a map holding data,
// its record written and read back, its file written and read back.
int Mapas(const std::uint8_t* datos, std::size_t tamano);
// A run group file, read as far as it goes, then written, read and written again.
int GrupoEjecuciones(const std::uint8_t* datos, std::size_t tamano);
// The solver's messages (each a length byte and that many bytes) applied to a run without a
// process.
int MensajesSolver(const std::uint8_t* datos, std::size_t tamano);
// A monitoring file loaded into a run beside no window, whole or not at all; what it loaded is
// saved again.
int Monitorizacion(const std::uint8_t* datos, std::size_t tamano);
// A monitored mean result file as the solver grows it, piece by piece (cut rows among them),
// read by the run's incremental reader, whose curves must match a whole reading's.
int ResMonitorizados(const std::uint8_t* datos, std::size_t tamano);
// Records of any length, empty ones included, sent on connections to a run's channel, later
// ones replacing earlier ones, and read into the message decoder: every record of a heard peer
// arrives, connection after connection, cut into messages of the largest size, none of a peer
// refused, and the peers' hang-up is seen.
int CanalMensajes(const std::uint8_t* datos, std::size_t tamano);
// The solver's console output drained into a run with and without an output file.
int ConsolaSolver(const std::uint8_t* datos, std::size_t tamano);
// Crank angles, an incident and a response wave and the calculation's parameters built from
// the bytes, through the spectrum and the acoustic-response calculators.
int Espectros(const std::uint8_t* datos, std::size_t tamano);
// A folder tree built from the bytes (names taken as raw bytes) listed as the object library:
// every group and object listed, each reached by its own bytes, none renamed by its caption.
int Biblioteca(const std::uint8_t* datos, std::size_t tamano);
// The interpolation table of the parametric study, read, then interpolated in each cell.
int TablaInterpolacion(const std::uint8_t* datos, std::size_t tamano);
// A library object (a project stream) pasted and dropped onto a desk that holds a small network
// and a copy of the object: what was there stays as it was, no pasted element keeps a link to
// an element of the desk destroyed after, and undoing or deleting the copies gives the desk
// back.
int PegarObjeto(const std::uint8_t* datos, std::size_t tamano);
// The bytes as a process's stat line, as a run's holder reads it to find its descendants.
int EstadoProceso(const std::uint8_t* datos, std::size_t tamano);

// The preparations: the application, the program's start-up, the main window and the desk that
// every harness on the desk shares; and those with what the library harness (its library
// window) and the paste harness (its network) keep besides.
void PrepararDesk();
void PrepararBiblioteca();
void PrepararPegarObjeto();

struct stEntrada {
    const char* Nombre;
    int (*Funcion)(const std::uint8_t*, std::size_t);
    void (*Preparar)() = nullptr;
};
// One harness a line.
inline constexpr stEntrada kEntradas[] = {
    {"proyecto", Proyecto, PrepararDesk},
    {"registro", Registro, PrepararDesk},
    {"texto", Texto},
    {"mensajes", Mensajes},
    {"puntos", Puntos},
    {"tablas_valvula", TablasValvula},
    {"tabla1d", Tabla1D},
    {"fichero_cl", FicheroCL},
    {"fichero_lum", FicheroLUM},
    {"fichero_cd", FicheroCD},
    {"grafica", Grafica},
    {"datos_curva", DatosCurva},
    {"imagen", Imagen},
    {"importar", Importar, PrepararDesk},
    {"mapas", Mapas, PrepararDesk},
    {"tabla_resultados", TablaResultados},
    {"plantilla_resultados", PlantillaResultados},
    {"grupo_ejecuciones", GrupoEjecuciones},
    {"mensajes_solver", MensajesSolver, PrepararDesk},
    {"monitorizacion", Monitorizacion, PrepararDesk},
    {"res_monitorizados", ResMonitorizados},
    {"canal_mensajes", CanalMensajes, PrepararDesk},
    {"consola_solver", ConsolaSolver, PrepararDesk},
    {"espacio_tiempo", EspacioTiempo},
    {"espectros", Espectros, PrepararDesk},
    {"biblioteca", Biblioteca, PrepararBiblioteca},
    {"tabla_interpolacion", TablaInterpolacion},
    {"pegar_objeto", PegarObjeto, PrepararPegarObjeto},
    {"estado_proceso", EstadoProceso},
};

// Runs the preparation of the harness whose entry function is funcion, if it has one.
inline void Preparar(int (*funcion)(const std::uint8_t*, std::size_t))
{
    for (const stEntrada& e : kEntradas)
        if (e.Funcion == funcion && e.Preparar)
            e.Preparar();
}

} // namespace fuzz
