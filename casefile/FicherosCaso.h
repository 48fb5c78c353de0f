#pragma once
// The files a case file's text names for its solver to read, as the case writes them: the data
// file of each 1-D table read from a file (controllers block), and, when the case allows access
// to Matlab, the Matlab work path, the generator M-file and the Matlab M-file, the last two
// without their ".m" (external-calculation block). The two blocks are followed with the case
// reader, each on its own, entry by entry as the importer reads them. A text without these
// blocks (no case file) names nothing; a block damaged somewhere names what it holds before the
// damage, for what follows it cannot be found. A text that holds a block twice (a damaged case
// file, which the importer refuses, but which a solver may still be given) names what each of
// them names, in their order: a later block adds to what an earlier one named.
#include <string>
#include <vector>

struct stNombresCaso {
    // The Matlab files of one external-calculation block that allows access to Matlab; a name
    // the block does not reach (damaged before it) is empty.
    struct stMatlab {
        std::string DirTrabajo, Generador, Matlab;
        bool operator==(const stMatlab&) const = default;
    };
    std::vector<std::string> Tablas;
    std::vector<stMatlab> Matlab;
};

stNombresCaso NombresCaso(std::string texto);
