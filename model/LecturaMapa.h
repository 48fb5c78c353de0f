#pragma once
// The map files (a compressor's curve map and table, a turbine's map) read line by line as the
// program writes them: every value a whole word on its line, in the range of its quantity, the
// counts filled exactly, nothing after the map's end and its last line ended by its line break. A file is taken whole or refused, the
// box naming the file, the line and why; and a map is written only when its own reading takes
// what it writes.
#include <string>
#include <utility>

#include "model/LectorTexto.h"
#include "model/RangoValido.h"

// A value on the current line: a whole word that is a float the range admits, as the case file
// would hold it; otherwise refused quoting the word and saying what the range takes.
bool TomarValorMapa(TLectorTexto& lector, float& valor, const stRangoValido& rango);
// Passes over lines holding nothing but blanks.
void SaltarLineasVacias(TLectorTexto& lector);
// The end of the map: only blank lines are left, and the map's last line ends with its line break
// as every map's writer ends it; otherwise refused quoting what follows, or naming the last line
// as cut.
bool TomarFinDeMapa(TLectorTexto& lector);
// What a range takes, in words: "greater than 0", "at least 1, or 0".
std::string TextoRango(const stRangoValido& rango);
// Why a value the range refuses is refused, after its quote: " is out of range: it must be "
// and the range in words. The dialogs' other data files word their ranges the same way.
std::string MotivoFueraDeRango(const stRangoValido& rango);

// The map's text read by leer(lector, nuevo) into a new map, which replaces destino only when
// the whole text was taken; otherwise motivo (when given) says where and why it was refused.
template <class Mapa, class Lectura>
bool LeerTextoMapa(const std::string& texto, Mapa& destino, Lectura leer, std::string* motivo)
{
    TLectorTexto lector(texto);
    lector.PorLineas = true;
    Mapa nuevo;
    if (!leer(lector, nuevo)) {
        if (motivo)
            *motivo = lector.Motivo();
        return false;
    }
    destino = std::move(nuevo);
    return true;
}

// The file's bytes, or why they cannot be had ("the file cannot be opened or read.").
bool TextoFicheroMapa(const std::string& fichero, std::string& texto, std::string& motivo);
// The box of a map file refused: the file, message mensaje and why; empty caption, error icon,
// task-modal.
void AvisarMapaRechazado(const std::string& fichero, int mensaje, const std::string& motivo);
// A map's text written to the file when leido says its reading takes it back; otherwise the box
// of message mensajeError says why (motivo) and nothing is written. A failed write shows the
// message alone and the old file stays.
bool EscribirMapaLegible(const std::string& fichero, const std::string& texto, bool leido, const std::string& motivo,
                         int mensajeError);
