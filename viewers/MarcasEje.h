#pragma once
// The ticks a graph axis draws between two pixels of the plot: their pixels, values and labels.
// Labels tell where their ticks are (one format for all the labels of an axis, with as many
// decimals as that takes) and never run into each other (ticks lose their labels, in a regular
// pattern, until the rest stand apart). The drawing lays out its margins from these labels
// before it draws them; the map and burn-law plots share the label rules.
#include <functional>
#include <string>
#include <vector>

#include "viewers/EjesGrafica.h"

struct stMarca {
    int Pixel = 0;
    double Valor = 0;
    std::string Texto;  // empty when the tick carries no label (left out, or not finite)
};

// The ticks of an axis in view, in the order of their values.
struct stMarcasEje {
    std::vector<stMarca> Marcas;
    double Paso = 0;      // the distance between neighbouring ticks
    std::string Formato;  // the one format of every label
    // Whether every label lies within a hundredth of a step of its tick (false only when no
    // number of decimals the program may take gets there).
    bool Fieles = true;
    // At least two ticks carry labels, and two of those differ; with the program's decimals, the
    // labels also tell where their ticks are.
    bool Legible() const;
    int Etiquetadas() const;
};

// The extent of a label along its axis, in pixels: its width on an X axis, its height on a Y axis.
using MedidaEtiqueta = std::function<int(const std::string&)>;

// The ticks of the axis whose pixels lie from desde to hasta, both included (L and R for the X
// axis, T and B for a Y axis, vertical). They are the axis's own ticks: from the tick-from on,
// one step apart, while v ≤ tick-to + half a step, worked out in double precision (so that a
// tick a hair past the range's end still shows). When fewer than two of them would carry a
// label, the shown range is cut into ten steps instead, so that a zoomed axis still reads.
// An automatic axis whose decimals are the program's labels them with the fewest decimals with
// which every label lies within a hundredth of a step of its tick; otherwise the axis's own
// format is used, except that a range set by hand whose format would label two neighbouring
// ticks alike takes the fewest more decimals with which every label lies that close. With
// medida, labels that would come closer than hueco pixels to a neighbour are left out (see
// AclararEtiquetas).
stMarcasEje MarcasEje(const stEjeGrafica& eje, float desde, float hasta, bool vertical,
                      const MedidaEtiqueta& medida = {}, int hueco = 0);

// "0." followed by n "#".
std::string FormatoDecimales(int n);
// The digits a format shows after its point.
int Decimales(const std::string& formato);
// The fewest decimals, from desde up to kMaxDecimalesEtiqueta, with which "0.##..." writes
// every value so that the text read back lies within a hundredth of paso of the value;
// -1 when none does. Values that are not finite are left out.
int DecimalesFieles(const std::vector<long double>& valores, long double paso, int desde);

// Labels the ticks whose index is a multiple of s, s the first of 1, 2, 5, 10, 20, 50, ... with
// which every two labelled neighbours keep hueco pixels between their boxes (a label's box
// starts at its pixel less half its extent, as it is drawn); the others lose their label. When
// no s leaves two labels, only the first keeps its own. Ticks stay where they are.
void AclararEtiquetas(std::vector<stMarca>& marcas, const MedidaEtiqueta& medida, int hueco);
