#pragma once
// Which file a path names, and whether a file may be a run's outlet file. A run deletes its
// outlet file when it starts and writes the solver's console into it, so before anything is
// deleted the outlet is judged: it may not be the run's case file or its solver (however the
// path is written: through links, with "..", relative), nor a folder, nor the outlet file of
// another run that is running or waiting in any open run-control window.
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

// Whether a path holds a line break, which no line of a run group file can keep.
bool TieneSaltoLinea(const std::string& ruta);

// Why salida cannot be the outlet file of a run of exe over any of the case files casos; ""
// when it can (or is empty: no outlet file). propio: the run itself, which is left out of the
// other runs (null for a run not made yet).
std::string MotivoRechazo(const std::string& salida, const std::string& exe, const std::vector<std::string>& casos,
                          const TGestorCalculo* propio = nullptr);

} // namespace salidaejecucion
