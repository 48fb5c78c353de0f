#pragma once
// Writes the network of one desk as the solver's case file (.VETRA), in three steps that the
// desk takes in turn, showing in between the lines each step returns: the check of the network
// (nothing is written when it finds an error), the whole file built in memory block by block,
// and one atomic save that replaces the file on disk only when every step succeeded. A refused
// network or a failed write leaves the old file as it was.
#include <string>
#include <vector>

#include "casefile/ValidacionCaso.h"

class TDesk;

// Lines for the message-list window, under its caption; no lines, nothing to show.
struct stMensajesCaso {
    std::string Titulo;
    std::vector<std::string> Lineas;
};

class TGestorEscrituraFicheros {
public:
    explicit TGestorEscrituraFicheros(TDesk& desk) : desk_(desk), validacion_(desk) {}

    // 1. Checks the desk's network: its warnings, then its errors, under "Error exporting
    // archive data" (6300) when there is an error, else under "Warnings exporting archive data".
    stMensajesCaso Comprobar();
    // Whether the check found an error: then the file is neither built nor saved.
    bool HayErrores() const { return resultado_.HayErrores(); }
    // 2. Builds the whole case file for path (the file system's bytes) in memory; asks whether
    // to save the sensors-order report on the way. Returns the warnings raised while writing,
    // headed by 13410 and an empty line, under the warnings' caption and the file's name.
    stMensajesCaso Componer(const std::string& path);
    // 3. Saves what Componer built in one atomic step; raises when it cannot.
    void Guardar() const;
    // What Componer built; empty before.
    const std::string& Texto() const { return texto_; }

private:
    TDesk& desk_;
    TValidacionCaso validacion_;
    stResultadoValidacion resultado_;
    bool comprobado_ = false;
    bool compuesto_ = false;
    std::string path_;
    std::string texto_;
};
