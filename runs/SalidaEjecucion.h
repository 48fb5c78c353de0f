#pragma once
// Which file a path names, and whether a file may be a run's outlet file. A run deletes its
// outlet file when it starts and writes the solver's console into it, so before anything is
// deleted the outlet is judged: it may not be the run's case file, its solver or a results file
// its solver writes (however the path is written: through links, with "..", relative), nor the
// case file or the solver of any other row of any open run-control window, whatever that row's
// state (an idle row is run later: its case file must still be there), nor the outlet file of
// another run that is running or waiting, nor a folder, a device, a FIFO or a socket. The rule
// holds both ways: a run whose case file or solver is another row's outlet file is refused too.
// The null device is taken as it is: the console is written to it, and it is never deleted.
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

// Makes way for a start's outlet file: a plain file, or a link (never what it names), is
// deleted. Anything else that stands there now (the null device, or what appeared there since
// the outlet was judged) is left alone: false then.
bool BorrarSalida(const std::string& ruta);

// Opens the outlet file to write the console into it, appending: the null device as it is,
// anything else as a file made now, never one that is there already (what stands there since the
// start made way is neither truncated nor replaced). -1 with the system's words in error.
int AbrirSalida(const std::string& ruta, std::string& error);

// Whether a path holds a line break, which no line of a run group file can keep.
bool TieneSaltoLinea(const std::string& ruta);
// Whether a path holds a control character (a line break, a tab, a zero byte, ...), which no
// path of a run group file holds.
bool TieneControl(const std::string& ruta);

// A row of an open run-control window with the files it needs, each named as IdentidadFichero
// names it.
struct stFila {
    const TGestorCalculo* gestor = nullptr;
    // The case path as the row holds it, for the messages.
    std::string datos;
    std::string caso, solver;
    // "" when the row has no outlet file, or writes into the null device.
    std::string salida;
    // Running or waiting.
    bool activa = false;
};
// Every row of every open run-control window.
std::vector<stFila> Filas();

// Why a run of exe over any of the case files casos with the outlet file salida ("" for none)
// cannot be made or started: its outlet names a file that it or another row needs, or its case
// file or solver is another row's outlet file; "" when it can. propio: the run itself, which is
// left out of the other rows (null for a run not made yet). filas: the rows as Filas() gives
// them, taken once for many judgements (by default, taken now).
std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio = nullptr);
std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio, const std::vector<stFila>& filas);

} // namespace salidaejecucion
