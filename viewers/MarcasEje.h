#pragma once
// The ticks a graph axis draws between two pixels of the plot: their pixels, values and
// labels. The drawing lays out its margins from these labels before it draws them.
#include <string>
#include <vector>

#include "viewers/EjesGrafica.h"

struct stMarca {
    int Pixel = 0;
    float Valor = 0;
    std::string Texto;  // empty when the scaled value is not finite
};

// The ticks of the axis whose pixels lie from desde to hasta, both included (L and R for the X
// axis, T and B for a Y axis, vertical), in the order of their values. They start at the
// tick-from and go while v ≤ tick-to + half a step, v growing by the step (a float,
// accumulated), so that a tick that accumulation puts a hair past the range's end is still
// drawn. When a zoom leaves fewer than two of them in view, the shown range is cut into ten
// steps instead, so that a zoomed axis still reads.
std::vector<stMarca> MarcasEje(const stEjeGrafica& eje, float desde, float hasta, bool vertical);

// The format of the labels of ticks at valores: the axis's own, except that an automatic
// axis whose decimals are automatic takes the fewest decimals, from its format's up to ten,
// that make every two neighbouring labels differ.
std::string FormatoMarcas(const stEjeGrafica& eje, const std::vector<float>& valores);
