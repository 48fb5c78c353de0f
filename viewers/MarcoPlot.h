#pragma once
// The frame shared by the compressor-map and burn-law plots: a black picture with a white
// border, the plot area 65 pixels from the left, 60 from the right, 40 from the top and 65
// from the bottom, an X axis with n ticks and an upright axis with 11, white grid lines, and
// the mapping of values onto pixels (truncated toward zero).
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "viewers/MarcasEje.h"

struct stMarcoPlot {
    std::string TituloX, TituloY;
    float Xmin = 0, Xmax = 1, Ymin = 0, Ymax = 1;
    int MarcasX = 11;
    long double FactorX = 1;  // tick labels show v × FactorX
    std::string FormatoX = "0.#";
    std::string FormatoY = "0.##";
};

class TMarcoPlot {
public:
    TMarcoPlot(platform::Canvas& canvas, const stMarcoPlot& marco);

    // Draws the background, both axes with their titles, ticks, labels and grid lines.
    void Dibujar();
    // The X ticks' values: n from Xmin to Xmax (fewer than two ticks leave no spacing, so the
    // axis then shows its two ends), and their labels; the Y ticks' values and labels. Labels
    // take the plot's format, with more decimals when it takes them to lie within a hundredth of
    // a step of their ticks; drawn, a label that would come near its neighbour is left out.
    std::vector<float> MarcasX() const;
    std::vector<std::string> EtiquetasX() const;
    std::vector<float> MarcasY() const;
    std::vector<std::string> EtiquetasY() const;
    // The ticks with a pixel as they are drawn: with their labels, less those that would come
    // within five pixels of a neighbour.
    std::vector<stMarca> MarcasDibujadasX() const;
    std::vector<stMarca> MarcasDibujadasY() const;
    // The pixel of a point; false when it has none (a value not finite or off the int range).
    bool Pixel(float x, float y, int& px, int& py) const;
    // A filled circle of radius 3 in the current pen and brush.
    void Marca(float x, float y);
    // Moves the pen to the point (primero) or draws a line to it.
    void Trazo(float x, float y, bool primero);

    float L, R, T, B;

private:
    // The ticks with their pixels (those that have one) and all their labels.
    std::vector<stMarca> MarcasEnX() const;
    std::vector<stMarca> MarcasEnY() const;
    void DibujarEjeX();
    void DibujarEjeY();

    platform::Canvas& canvas_;
    stMarcoPlot m_;
};
