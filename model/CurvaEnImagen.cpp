#include "model/CurvaEnImagen.h"

#include <QImage>
#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/Canvas.h"
#include "platform/Text.h"

using namespace platform;

namespace {

constexpr TColor kGris = MakeColor(128, 128, 128);
// Lines of the x and of the y grid when the steps reach the maximum exactly.
constexpr int kLineasX = 5;
constexpr int kLineasY = 6;

// Truncation toward zero of a pixel position; a position that is not finite or far off the
// image (from a range of infinite values) is held to the int range instead of being
// undefined.
int Trunc(double v)
{
    if (std::isnan(v))
        return 0;
    return int(std::clamp(std::trunc(v), double(INT_MIN / 2), double(INT_MAX / 2)));
}

struct stRango {
    float Min = 1e10f;
    float Max = -1e10f;

    void Incluir(float v)
    {
        Max = std::max(Max, v);
        Min = std::min(Min, v);
    }
    // An empty range (all values equal) around 0 becomes -1..1; around any other value it is
    // widened by a tenth of the value each side, so the grid and the curve have room.
    void Abrir()
    {
        if (Min != Max)
            return;
        if (Min == 0) {
            Min = -1;
            Max = 1;
            return;
        }
        const float margen = std::fabs(Min) * 0.1f;
        Min -= margen;
        Max += margen;
    }
};

// The plot area of an image and the maps from values to pixels.
struct stEscala {
    double xL, xR, yT, yB;
    stRango rx, ry;

    double Px(float v) const
    {
        const double kx = (xR - xL) / (double(rx.Max) - rx.Min);
        return v * kx + (xL - rx.Min * kx);
    }
    double Py(float v) const
    {
        return (v * (yT - yB) + yB * double(ry.Max) - yT * double(ry.Min)) / (double(ry.Max) - ry.Min);
    }
};

void DibujarRejillaX(Canvas& c, const stEscala& e, float factor, bool etiquetas)
{
    for (float t : PasosRejilla(e.rx.Min, e.rx.Max, 0.25, kLineasX)) {
        const int p = Trunc(e.Px(t));
        if (etiquetas) {
            c.Rectangle(p - 1, Trunc(e.yB), p + 1, Trunc(e.yB + 3));
            const std::string texto = FormatFloat("0.#", double(t * factor));
            c.TextOut(p - c.TextWidth(texto) / 2, Trunc(e.yB + 3), texto);
        }
        c.MoveTo(p, Trunc(e.yT));
        c.LineTo(p, Trunc(e.yB));
    }
}

void DibujarRejillaY(Canvas& c, const stEscala& e, float factor, bool etiquetas)
{
    for (float t : PasosRejilla(e.ry.Min, e.ry.Max, 0.2, kLineasY)) {
        const int p = Trunc(e.Py(t));
        if (etiquetas) {
            c.Rectangle(Trunc(e.xL - 3), p - 1, Trunc(e.xL), p + 1);
            const std::string texto = FormatFloat("0.#", double(t * factor));
            c.TextOut(Trunc(e.xL - c.TextWidth(texto) - 7), p - c.TextHeight(texto) / 2, texto);
        }
        c.MoveTo(Trunc(e.xL), p);
        c.LineTo(Trunc(e.xR), p);
    }
}

void DibujarEjes(Canvas& c, const stEscala& e, const std::string& tituloX, const std::string& tituloY,
                 bool etiquetasX, bool etiquetasY)
{
    c.Pen = {clWhite, 2};
    if (etiquetasY)
        c.TextOut(Trunc(e.xL - c.TextWidth(tituloY) / 2), Trunc(e.yT - c.TextHeight(tituloY) - 8), tituloY);
    c.MoveTo(Trunc(e.xL), Trunc(e.yT));
    c.LineTo(Trunc(e.xL), Trunc(e.yB + 5));
    if (etiquetasX)
        c.TextOut(Trunc((e.xL + e.xR) * 0.5 - c.TextWidth(tituloX) / 2), Trunc(c.TextHeight(tituloX) + e.yB + 1),
                  tituloX);
    c.MoveTo(Trunc(e.xL - 5), Trunc(e.yB));
    c.LineTo(Trunc(e.xR), Trunc(e.yB));
}

} // namespace

std::vector<float> PasosRejilla(float minimo, float maximo, double fraccion, int maxLineas)
{
    std::vector<float> pasos;
    const float paso = float(double(maximo - minimo) * fraccion);
    for (float t = minimo; t <= maximo && std::isfinite(t) && int(pasos.size()) < maxLineas;) {
        pasos.push_back(t);
        const float siguiente = t + paso;
        if (siguiente == t)
            break;
        t = siguiente;
    }
    return pasos;
}

void DibujarCurvaEnImagen(QImage& imagen, std::vector<float> x, std::vector<float> y, float factorX,
                          float factorY, std::string tituloX, std::string tituloY, bool etiquetasX,
                          bool etiquetasY)
{
    const int w = imagen.width(), h = imagen.height();
    Canvas c(&imagen);
    c.Brush = {clBlack};
    c.Pen = {clWhite, 1};
    c.Rectangle(1, 1, w - 1, h - 1);
    c.Pen = {kGris, 1};
    c.Font.Size = 6;
    c.Font.Color = clAqua;

    stEscala e{35, w - 15.0, 28, h - 32.0, {}, {}};
    const std::size_t n = std::min(x.size(), y.size());
    for (std::size_t i = 0; i < n; ++i) {
        e.rx.Incluir(x[i]);
        e.ry.Incluir(y[i]);
    }
    e.rx.Abrir();
    e.ry.Abrir();

    DibujarRejillaX(c, e, factorX, etiquetasX);
    DibujarRejillaY(c, e, factorY, etiquetasY);
    DibujarEjes(c, e, tituloX, tituloY, etiquetasX, etiquetasY);

    c.Pen = {clAqua, 2};
    for (std::size_t j = 0; j < n; ++j) {
        const int px = Trunc(e.Px(x[j])), py = Trunc(e.Py(y[j]));
        if (j == 0)
            c.MoveTo(px, py);
        else
            c.LineTo(px, py);
    }
}

bool EsNumeroReal(const std::string& texto)
{
    long double valor;
    return TryStrToFloat(texto, valor);
}
