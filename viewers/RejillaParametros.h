#pragma once
// The two-column parameter grid of the frequency-domain windows: a header row reading
// "Property" and "Value", a label in column 0 and a bound float in column 1 on every further
// row, column 1 150 pixels wide and column 0 the rest of the grid's width.
#include <string>
#include <vector>

class TAdvStringGrid;

struct stFilaParametro {
    int Etiqueta;        // message shown in column 0
    float* Dato;         // the bound value
    const char* Formato; // format pattern of the shown value
    long double Factor;  // shown value = value * factor
    std::string Nota;    // the cell's note
};

// Lays out and binds the grid, ancho pixels wide, and fits its height to its rows plus 4.
void PrepararRejillaParametros(TAdvStringGrid& sg, int ancho, const std::vector<stFilaParametro>& filas);
