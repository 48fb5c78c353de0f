#pragma once
// The element palette of the main window: seven pages of tool buttons, each naming the
// element type code it creates, the keyword of its glyph and cursor, and its hint message.
#include <cstdint>
#include <vector>

struct stPaginaPaleta {
    const char* nombre;   // tsNodos, ...
    int mensaje;          // caption message; 0 keeps the fixed caption
    const char* titulo;   // fixed caption when mensaje is 0
};

struct stBotonPaleta {
    int pagina;           // index into PaginasPaleta()
    const char* nombre;   // cmdRamificacion, ...
    std::int16_t codigo;  // tool code
    const char* clave;    // keyword of glyph and cursor
    int mensajeHint;
    bool separadorAntes;  // the Engines page separates engines from cylinders
};

const std::vector<stPaginaPaleta>& PaginasPaleta();
const std::vector<stBotonPaleta>& BotonesPaleta();
// The palette button of a tool code, or nullptr.
const stBotonPaleta* BuscarBotonPaleta(std::int16_t codigo);
