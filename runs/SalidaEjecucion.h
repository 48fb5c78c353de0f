#pragma once
// Which file a path names, and whether a file may be a run's outlet file. A run empties its
// outlet file when it starts and writes the solver's console into it, so before anything is
// touched the outlet is judged: it may not be the run's case file, its solver, a results file
// its solver writes or a file its case file names (however the path is written: through links,
// with "..", relative), nor the case file, the solver, a results file or a file named by the case
// file of any other row of any open run-control window, whatever that row's state (an idle row
// is run later: its files must still be there), nor the outlet file of another run that is
// running, waiting or whose solver goes on after it said the calculation is over, nor a folder,
// a device, a FIFO or a socket, nor a file whose content shows it is a project or library
// object, a case file or a run group file. The rule holds both ways: a run whose case file,
// solver, results file or a file its case file names is another row's outlet file is refused
// too. The null device is taken as it is: the console is written to it, and it is never emptied.
#include <exception>
#include <functional>
#include <string>
#include <vector>

class TGestorCalculo;

namespace salidaejecucion {

// The file a path names, the same text for every way of writing it: the device and node of a
// file that is there (hard and symbolic links reach the same), else the absolute path with the
// links of its folders followed and "." and ".." taken out.
std::string IdentidadFichero(const std::string& ruta);
bool MismoFichero(const std::string& a, const std::string& b);

// The program a solver path names: a bare name is looked up on the PATH, as a shell would.
std::string Programa(const std::string& exe);

// Whether a path names the null device (through links, or a node of the same device made
// elsewhere).
bool EsDispositivoNulo(const std::string& ruta);

// Opens the outlet file of a console read outside a start (none is, in the program), appending:
// the null device as it is, anything else as a file made now, never one that is there already.
// -1 with the system's words in error.
int AbrirSalida(const std::string& ruta, std::string& error);

// Makes a start's outlet ready before its solver runs. Its folder is opened and held; what the
// last name stands for is judged through it, as MotivoRechazo judges a path; and the file is
// opened through it, its last name never followed: a plain file as it is (VaciarSalida empties it
// once the start is sure, so a start that fails keeps it), a new file where there is none, a link
// or a file of several names replaced by a new file (what they name keeps its bytes). The null
// device is opened as it is. Nothing is deleted or replaced by its path later. Returns the
// descriptor to append the console to; -1 when the run has no outlet, or when it is refused or
// cannot be opened, with why in motivo (for a run without outlet, its other files are judged).
int PrepararSalida(const std::string& ruta, const std::string& exe, const std::vector<std::string>& casos,
                   const TGestorCalculo* propio, std::string& motivo);
// Empties a start's outlet file through its descriptor (the null device stays as it is); false,
// with errno, when the system refuses.
bool VaciarSalida(int fd);

// Whether a path holds a line break, which no line of a run group file can keep.
bool TieneSaltoLinea(const std::string& ruta);
// Whether a path holds a control character (a line break, a tab, a zero byte, ...), which no
// path of a run group file holds.
bool TieneControl(const std::string& ruta);

// A file as IdentidadFichero names it, with the path that names it in a message.
struct stFichero {
    std::string identidad, ruta;
};

// The files a run over a case file needs or writes besides its solver: the case file, the
// results files its solver writes beside it, and every file the case file names, read from the
// case file on disk now (the data file of each 1-D table read from a file; the Matlab work path,
// and each M-file both as written and with its ".m"). The solver runs in the program's current
// folder, so a relative name is relative to it, as a relative case path is; an M-file's relative
// name is taken relative to the work path too. A case file that is not there, or no plain file,
// names nothing (its start says it is not there); one that cannot be read names nothing, and
// ilegible says why, naming it. When an exception breaks off its reading (a case file too large
// for the memory at hand raises std::bad_alloc), what it names is not known: nombrados is empty
// and fallo holds the exception, which a judgement that needs what the case file names raises
// again.
struct stFicherosCaso {
    std::string identidad;
    std::vector<stFichero> resultados, nombrados;
    std::string ilegible;
    std::exception_ptr fallo;
};
stFicherosCaso FicherosCaso(const std::string& caso);
// Called before a case file is read for the files it names; the tests make an exception come
// there.
extern std::function<void(const std::string& caso)> AntesDeLeerCaso;

// A row of an open run-control window with the files it needs, each named as IdentidadFichero
// names it.
struct stFila {
    const TGestorCalculo* gestor = nullptr;
    // The case path as the row holds it, for the messages.
    std::string datos;
    std::string solver;
    stFicherosCaso ficheros;
    // "" when the row has no outlet file, or writes into the null device.
    std::string salida;
    // Running or waiting, or its solver goes on after it said the calculation is over: it may
    // write into its outlet.
    bool activa = false;
};
// Every row of every open run-control window.
std::vector<stFila> Filas();

// Why a run of exe over any of the case files casos with the outlet file salida ("" for none)
// cannot be made or started: one of its case files cannot be read, or its outlet names a file
// that it or another row needs or a file its own or another row's case file names, or a file
// whose content is no console, or its case file, solver, a results file or a file its case file
// names is another row's outlet file; "" when it can. What one of its own case files names must
// be known: when it is not (stFicherosCaso::fallo), that exception is raised. What another row's
// case file names is needed only for an outlet that no other reason refuses: such an outlet may
// be one of those files, and the exception that left them unknown is raised then (so a row whose
// outlet is another row's case file is refused for that, however large that case file is). A
// caller takes an exception for a refusal (Juzgar). propio: the run itself, which is left out
// of the other rows (null for a run not made yet). filas: the rows as Filas() gives them, taken
// once for many judgements (by default, taken now); propios: the files of casos as FicherosCaso
// gives them, in their order, likewise.
std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio = nullptr);
std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio, const std::vector<stFila>& filas);
std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio, const std::vector<stFila>& filas,
                          const std::vector<stFicherosCaso>& propios);
std::vector<stFicherosCaso> FicherosCasos(const std::vector<std::string>& casos);

// Why an exception broke off a judgement or a start, in the run window's words: there was not
// memory enough (std::bad_alloc: a case file too large to read), the program's or the library's
// own message of its error, or an error of no known kind.
std::string MotivoExcepcion(const std::exception_ptr& excepcion);
// A judgement's reason ("" when it refuses nothing); one that an exception breaks off refuses,
// with MotivoExcepcion's words.
std::string Juzgar(const std::function<std::string()>& juicio);

} // namespace salidaejecucion
