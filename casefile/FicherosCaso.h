#pragma once
// The files a case file's text names for its solver to read, as the case writes them: the data
// file of each 1-D table read from a file (controllers block), and, when the case allows access
// to Matlab, the Matlab work path, the generator M-file and the Matlab M-file, the last two
// without their ".m" (external-calculation block). The two blocks are followed with the case
// reader, each on its own, entry by entry as the importer reads them. A text without these
// blocks (no case file) names nothing; a block damaged somewhere names what it holds before the
// damage, for what follows it cannot be found.
#include <string>
#include <vector>

struct stNombresCaso {
    std::vector<std::string> Tablas;
    // Empty when the case does not name them.
    std::string DirTrabajo, Generador, Matlab;
};

stNombresCaso NombresCaso(std::string texto);
