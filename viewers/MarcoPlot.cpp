/*
 * Draws a plot's frame, axes and grid on a canvas and maps values onto its pixels for the curves
 * added afterwards. Ticks and points are both placed through the edges that the constructor
 * derives from the picture's size. Ticks pass through three stages: values, then pixels with
 * labels, then labels thinned by their measured size. Dibujar paints over the picture, so it has
 * to run before Marca and Trazo.
 */
#include "viewers/MarcoPlot.h"

#include <algorithm>

#include "platform/Text.h"
#include "viewers/MarcasEje.h"
#include "viewers/PixelGrafica.h"

using namespace platform;

TMarcoPlot::TMarcoPlot(Canvas& canvas, const stMarcoPlot& marco) : canvas_(canvas), m_(marco)
{
    const int w = canvas.Image()->width(), h = canvas.Image()->height();
    // A picture of 800 by 600 gives R = 740 and B = 535, a plot area of 675 by 495 pixels.
    R = float(w - 60);
    L = 65;
    B = float(h - 65);
    T = 40;
}

// A point outside the shown range still gets a pixel, since nothing is clipped here. With a range
// of 0 to 10 and edges 65 and 740, x = 5 lands at 402.5 and becomes 402. px may already be written
// when y fails, so use neither unless the result is true.
bool TMarcoPlot::Pixel(float x, float y, int& px, int& py) const
{
    return TruncarPixel(PosicionX(x, m_.Xmin, m_.Xmax, L, R), 0, px) &&
           TruncarPixel(PosicionY(y, m_.Ymin, m_.Ymax, T, B), 0, py);
}

void TMarcoPlot::Marca(float x, float y)
{
    int px, py;
    if (Pixel(x, y, px, py))
        canvas_.Ellipse(px - 3, py - 3, px + 3, py + 3);
}

void TMarcoPlot::Trazo(float x, float y, bool primero)
{
    int px, py;
    // The pen stays where it was, so the next line bridges the gap left by the skipped point.
    if (!Pixel(x, y, px, py))
        return;
    if (primero)
        canvas_.MoveTo(px, py);
    else
        canvas_.LineTo(px, py);
}

void TMarcoPlot::Dibujar()
{
    const int w = canvas_.Image()->width(), h = canvas_.Image()->height();
    canvas_.Brush.Color = clBlack;
    canvas_.Brush.Style = BrushStyle::Solid;
    canvas_.Pen.Color = clWhite;
    canvas_.Pen.Width = 1;
    canvas_.Rectangle(1, 1, w - 1, h - 1);
    // The X axis goes first because it sets the white font that the Y axis also writes with.
    DibujarEjeX();
    DibujarEjeY();
}

namespace {

// Labels keep this many pixels between them.
constexpr int kHueco = 5;

// The plot's format, with as many more decimals as it takes for every label (of v × factor) to
// lie within a hundredth of a step of its tick.
std::string FormatoFiel(const std::string& formato, const std::vector<float>& valores, long double factor,
                        long double paso)
{
    std::vector<long double> escalados;
    for (float v : valores)
        escalados.push_back(v * factor);
    // The step is scaled like the values, since labels show scaled numbers. With "0.#" and ticks
    // 0.25 apart, one decimal misses 0.25 by 0.05 where 0.0025 is allowed, so "0.##" results. A -1
    // keeps the plot's own format.
    const int decimales = DecimalesFieles(escalados, paso * factor, Decimales(formato));
    return decimales > Decimales(formato) ? FormatoDecimales(decimales) : formato;
}

} // namespace

void TMarcoPlot::DibujarEjeX()
{
    canvas_.Pen.Color = clWhite;
    canvas_.Pen.Width = 2;
    canvas_.Font.Color = clWhite;
    const int th = canvas_.TextHeight(m_.TituloX);
    canvas_.TextOut(int((L + R) * 0.5f) - canvas_.TextWidth(m_.TituloX) / 2, int(B + 10 + th), m_.TituloX);
    canvas_.MoveTo(int(L - 5), int(B + 5));
    canvas_.LineTo(int(R), int(B + 5));
    canvas_.Pen.Width = 1;
    if (!RangoDibujable(m_.Xmin, m_.Xmax))
        return;
    for (const stMarca& m : MarcasDibujadasX()) {
        const int px = m.Pixel;
        canvas_.Rectangle(px - 1, int(B + 5), px + 1, int(B + 10));
        if (!m.Texto.empty())
            canvas_.TextOut(px - canvas_.TextWidth(m.Texto) / 2, int(B + 12), m.Texto);
        canvas_.MoveTo(px, int(T));
        canvas_.LineTo(px, int(B));
    }
}

std::vector<float> TMarcoPlot::MarcasX() const
{
    // At least two ticks keep the divisor n - 1 above zero, here and in MarcasEnX.
    const int n = std::clamp(m_.MarcasX, 2, 1000);
    std::vector<float> marcas;
    // Each tick is worked out from its index, so rounding does not build up along the axis.
    for (int i = 0; i < n; ++i)
        marcas.push_back(float(m_.Xmin + (static_cast<long double>(m_.Xmax) - m_.Xmin) / (n - 1) * i));
    return marcas;
}

std::vector<float> TMarcoPlot::MarcasY() const
{
    std::vector<float> marcas;
    for (int j = 0; j <= 10; ++j)
        marcas.push_back(float(m_.Ymin + (static_cast<long double>(m_.Ymax) - m_.Ymin) * 0.1L * j));
    return marcas;
}

// Ticks without a pixel are missing here, so indexes need not match those of MarcasX.
std::vector<std::string> TMarcoPlot::EtiquetasX() const
{
    std::vector<std::string> etiquetas;
    for (const stMarca& m : MarcasEnX())
        etiquetas.push_back(m.Texto);
    return etiquetas;
}

std::vector<std::string> TMarcoPlot::EtiquetasY() const
{
    std::vector<std::string> etiquetas;
    for (const stMarca& m : MarcasEnY())
        etiquetas.push_back(m.Texto);
    return etiquetas;
}

std::vector<stMarca> TMarcoPlot::MarcasEnX() const
{
    const std::vector<float> valores = MarcasX();
    const long double paso = (static_cast<long double>(m_.Xmax) - m_.Xmin) / (long double)(valores.size() - 1);
    const std::string formato = FormatoFiel(m_.FormatoX, valores, m_.FactorX, paso);
    std::vector<stMarca> marcas;
    for (float v : valores) {
        int px;
        if (TruncarPixel(PosicionX(v, m_.Xmin, m_.Xmax, L, R), 0, px))
            marcas.push_back({px, v, FormatFloat(formato, v * m_.FactorX)});
    }
    return marcas;
}

std::vector<stMarca> TMarcoPlot::MarcasEnY() const
{
    const std::vector<float> valores = MarcasY();
    const std::string formato =
        FormatoFiel(m_.FormatoY, valores, 1, (static_cast<long double>(m_.Ymax) - m_.Ymin) * 0.1L);
    std::vector<stMarca> marcas;
    for (float v : valores) {
        int py;
        if (TruncarPixel(PosicionY(v, m_.Ymin, m_.Ymax, T, B), 0, py))
            marcas.push_back({py, v, FormatFloat(formato, v)});
    }
    return marcas;
}

std::vector<stMarca> TMarcoPlot::MarcasDibujadasX() const
{
    std::vector<stMarca> marcas = MarcasEnX();
    // Labels stand side by side on this axis, so width decides; on the Y axis it is height.
    AclararEtiquetas(marcas, [this](const std::string& t) { return canvas_.TextWidth(t); }, kHueco);
    return marcas;
}

std::vector<stMarca> TMarcoPlot::MarcasDibujadasY() const
{
    std::vector<stMarca> marcas = MarcasEnY();
    AclararEtiquetas(marcas, [this](const std::string& t) { return canvas_.TextHeight(t); }, kHueco);
    return marcas;
}

void TMarcoPlot::DibujarEjeY()
{
    canvas_.Pen.Color = clWhite;
    canvas_.Pen.Width = 2;
    const int th = canvas_.TextHeight(m_.TituloY);
    canvas_.TextOut(int(L) - canvas_.TextWidth(m_.TituloY) / 2, int(T - th - 10), m_.TituloY);
    canvas_.MoveTo(int(L - 5), int(T));
    canvas_.LineTo(int(L - 5), int(B + 5));
    canvas_.Pen.Width = 1;
    canvas_.Pen.Color = clSilver;
    if (!RangoDibujable(m_.Ymin, m_.Ymax))
        return;
    for (const stMarca& m : MarcasDibujadasY()) {
        const int py = m.Pixel;
        canvas_.Rectangle(int(L - 5), py - 1, int(L - 10), py + 1);
        // Centred on the tick's pixel, as AclararEtiquetas assumes when it measures gaps.
        if (!m.Texto.empty())
            canvas_.TextOut(int(L - canvas_.TextWidth(m.Texto) - 12), py - canvas_.TextHeight(m.Texto) / 2, m.Texto);
        canvas_.MoveTo(int(L), py);
        canvas_.LineTo(int(R), py);
    }
}
