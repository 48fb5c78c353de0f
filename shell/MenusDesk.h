#pragma once
// The desk's pop-up menus as data: one row per entry, in menu order.
#include <vector>

#include "model/Desk.h"

class TfrmDesk;

using OrdenDesk = void (TfrmDesk::*)();

// How an entry's state is decided when its pop-up opens.
enum class TReglaEntrada {
    Siempre,  // shown and enabled whenever its command exists
    Defecto,  // as Siempre, and the pop-up's default entry (the double-click's)
    Apertura, // the pop-up's opening handler decides, by the entry's rule
};

struct stEntradaMenu {
    const char* Nombre;      // object name of the entry
    int Titulo;              // caption message; 0 for a separator
    bool EnSubmenu;          // belongs to the submenu of the last top-level entry above it
    bool Submenu;            // opens a submenu; Orden is then its opening handler, if any
    OrdenDesk Orden;         // the command; nullptr while the program cannot carry it out
    TReglaEntrada Regla;
};

struct stMenuDesk {
    TMenuDesk Menu;
    const char* Nombre;
    OrdenDesk AlAbrir;  // the pop-up's opening handler, or nullptr
    std::vector<stEntradaMenu> Entradas;
};

// Every pop-up of a desk, the background's included.
const std::vector<stMenuDesk>& TablaMenusDesk();
