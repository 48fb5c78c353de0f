#pragma once
// Which file a path names, and whether a file may be a run's outlet file. A run deletes its
// outlet file when it starts and writes the solver's console into it, so before anything is
// deleted the outlet is judged: it may not be the run's case file, its solver or a results file
// its solver writes (however the path is written: through links, with "..", relative), nor the
// case file, the solver or the outlet file of another run that is running or waiting in any
// open run-control window, nor a folder, a device, a FIFO or a socket. The null device is taken
// as it is: the console is written to it, and it is never deleted.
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

// Why salida cannot be the outlet file of a run of exe over any of the case files casos; ""
// when it can (or is empty: no outlet file). propio: the run itself, which is left out of the
// other runs (null for a run not made yet).
std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio = nullptr);

} // namespace salidaejecucion
