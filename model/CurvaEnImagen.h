#pragma once
// A small self-scaling x-y preview of a curve drawn on an image (grid, tick labels, axis
// captions), and the test of whether a text is a real number.
#include <string>
#include <vector>

class QImage;

// Draws the curve through the points (x[i], y[i]) on the whole image. The factors multiply
// the values of the tick labels only; etiquetasX switches the x ticks, labels and caption
// on, etiquetasY the same for y. x and y are read up to the shorter of the two.
void DibujarCurvaEnImagen(QImage& imagen, std::vector<float> x, std::vector<float> y, float factorX,
                          float factorY, std::string tituloX, std::string tituloY, bool etiquetasX,
                          bool etiquetasY);

// The values at which the grid lines of a range are drawn: from minimo, by steps of the range
// times fraccion, while the value does not pass maximo. The steps accumulate in float. The
// walk stops when a step no longer moves the value, the value is not finite, or after
// maxLineas lines, so that a degenerate range cannot hang the caller.
std::vector<float> PasosRejilla(float minimo, float maximo, double fraccion, int maxLineas);

// True when the text converts to a real number with the user's decimal separator.
bool EsNumeroReal(const std::string& texto);
