#pragma once
// The two-column property grid of the data dialogs: a header row reading "Property" and
// "Value", the labels in column 0, the bound values in column 1.
class QWidget;
class TAdvStringGrid;

// The width of the dialogs' usual property grid.
constexpr int kAnchoRejillaPropiedades = 389;

// Sizes the grid to filasDatos rows under the header, writes the header, and gives column 1
// the width anchoValor and column 0 the rest of the grid's width anchoRejilla. The widths are
// set before any label is written, since rows grow to their wrapped labels.
void PrepararRejillaPropiedades(TAdvStringGrid& sg, int filasDatos, int anchoValor,
                                int anchoRejilla = kAnchoRejillaPropiedades);

// Fits the grid's height to its rows plus a margin, so that a short list shows no empty area.
void AjustarAltoRejilla(TAdvStringGrid& sg, int margen = 4);

// A page holding a new grid (its container, with room for the note memo) at its top.
QWidget* PaginaConRejilla(TAdvStringGrid*& sg);
