#pragma once
// The two-column property grid of the data dialogs: a header row reading "Property" and
// "Value", the labels in column 0, the bound values in column 1, and the note memo under it.
class TAdvStringGrid;

// Sizes the grid to filas rows (header included) and two columns, writes the header, shows
// the memo, and gives column 1 the width anchoValor; column 0 takes the rest of the grid's
// width, so the labels fill whatever room the form gives the grid.
void PrepararRejillaPropiedades(TAdvStringGrid& sg, int filas, int anchoValor);

// Fits the grid's height to its rows plus a margin, so that a short list shows no empty area.
void AjustarAltoRejilla(TAdvStringGrid& sg, int margen);
