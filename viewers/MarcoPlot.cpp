#include "viewers/MarcoPlot.h"

#include <algorithm>

#include "platform/Text.h"
#include "viewers/PixelGrafica.h"

using namespace platform;

TMarcoPlot::TMarcoPlot(Canvas& canvas, const stMarcoPlot& marco) : canvas_(canvas), m_(marco)
{
    const int w = canvas.Image()->width(), h = canvas.Image()->height();
    R = float(w - 60);
    L = 65;
    B = float(h - 65);
    T = 40;
}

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
    DibujarEjeX();
    DibujarEjeY();
}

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
    const std::vector<std::string> etiquetas = EtiquetasX();
    const std::vector<float> marcas = MarcasX();
    for (std::size_t i = 0; i < marcas.size(); ++i) {
        int px;
        if (!TruncarPixel(PosicionX(marcas[i], m_.Xmin, m_.Xmax, L, R), 0, px))
            continue;
        canvas_.Rectangle(px - 1, int(B + 5), px + 1, int(B + 10));
        const std::string& texto = etiquetas[i];
        canvas_.TextOut(px - canvas_.TextWidth(texto) / 2, int(B + 12), texto);
        canvas_.MoveTo(px, int(T));
        canvas_.LineTo(px, int(B));
    }
}

std::vector<float> TMarcoPlot::MarcasX() const
{
    const int n = std::clamp(m_.MarcasX, 2, 1000);
    std::vector<float> marcas;
    for (int i = 0; i < n; ++i)
        marcas.push_back(float(m_.Xmin + (static_cast<long double>(m_.Xmax) - m_.Xmin) / (n - 1) * i));
    return marcas;
}

std::vector<std::string> TMarcoPlot::EtiquetasX() const
{
    std::vector<std::string> etiquetas;
    for (float v : MarcasX())
        etiquetas.push_back(FormatFloat(m_.FormatoX, v * m_.FactorX));
    return etiquetas;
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
    for (int j = 0; j <= 10; ++j) {
        const float v = float(m_.Ymin + (static_cast<long double>(m_.Ymax) - m_.Ymin) * 0.1L * j);
        int py;
        if (!TruncarPixel(PosicionY(v, m_.Ymin, m_.Ymax, T, B), 0, py))
            continue;
        canvas_.Rectangle(int(L - 5), py - 1, int(L - 10), py + 1);
        const std::string texto = FormatFloat(m_.FormatoY, v);
        canvas_.TextOut(int(L - canvas_.TextWidth(texto) - 12), py - canvas_.TextHeight(texto) / 2, texto);
        canvas_.MoveTo(int(L), py);
        canvas_.LineTo(int(R), py);
    }
}
