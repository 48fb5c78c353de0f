/*
 * Plots a set of Wiebe burn laws and their sum in a modal window. DibujarPlot passes the stored
 * laws to DibujarLeyes, which has CalcularCurvas work out the range and the points, then sets the
 * vertical scale from the sum and traces the curves. Laws travel by value because the calculation
 * flips the sign of their start angles; Leyes keeps the original signs, so each redraw starts from
 * the same data.
 */
#include "viewers/FrmGrafLeyQuemadoTrans.h"

#include <cmath>

#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/EjesGrafica.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/MarcoPlot.h"

using namespace platform;

namespace {

// Both ends of the range are included, so 100 points make 99 steps.
constexpr int kPuntos = 100;

// The Wiebe burn rate at x, the derivative of 1 - exp(-C u^(m+1)), where u is the elapsed fraction
// of IncrAlfa. Expects Alfa0 with its sign already flipped. With Alfa0 -10, IncrAlfa 40, C 6.9 and
// m 2, x = 10 gives u = 0.5 and about 0.055. Nothing cuts the curve at u = 1; it just decays.
float Wiebe(const stLeyQuemado& ley, float x)
{
    // The negated test also catches NaN, and keeps a zero duration from dividing. Before the start
    // u would be negative, and its power NaN for a fractional m.
    if (!(ley.IncrAlfa > 0) || x < ley.Alfa0)
        return 0;
    const long double u = (static_cast<long double>(x) - ley.Alfa0) / ley.IncrAlfa;
    const long double m = ley.m;
    return static_cast<float>(std::pow(u, m) * (m + 1) * ley.C / ley.IncrAlfa * std::exp(-ley.C * std::pow(u, m + 1)));
}

} // namespace

TfrmGrafLeyQuemadoTrans::TfrmGrafLeyQuemadoTrans(int numero, std::vector<stLeyQuemado> leyes, QWidget* parent)
    : TfrmPlot(parent), Leyes(std::move(leyes))
{
    setWindowTitle(ToQ(std::to_string(numero) + LoadStr(1900)));
    Image1 = AnadirImagen("Image1", 0);
    resize(600, 450);
    FormResize();
    raise();
}

void TfrmGrafLeyQuemadoTrans::DibujarPlot(int, QImage& bitmap) { DibujarLeyes(bitmap, Leyes); }

void TfrmGrafLeyQuemadoTrans::CalcularCurvas(std::vector<stLeyQuemado> leyes, float& xmin, float& xmax,
                                             std::vector<std::vector<PuntodFQL>>& curvas,
                                             std::vector<PuntodFQL>& suma)
{
    // From the smallest start to the largest end, counted from the first law's, wherever they lie.
    TExtremos inicios, finales;
    for (stLeyQuemado& ley : leyes) {
        // Has to precede both the range and Wiebe, which use the flipped angle. Stored starts 5
        // and -10 with durations 40 and 50 become -5 to 35 and 10 to 60, so the axis runs from -5
        // to 60.
        ley.Alfa0 = -ley.Alfa0;
        inicios.Anadir(ley.Alfa0);
        finales.Anadir(float(ley.Alfa0 + ley.IncrAlfa));
    }
    xmin = inicios.Desde;
    xmax = finales.Vacio ? 10 : finales.Hasta;
    // Equal ends widen as a graph's automatic axis does, upright at any sign.
    EnsancharRangoNulo(xmin, xmax);
    // All curves share the same x values, which lets the sum be added point by point. Without
    // laws, curvas is empty and the sum stays at zero.
    curvas.assign(leyes.size(), std::vector<PuntodFQL>(kPuntos));
    suma.assign(kPuntos, PuntodFQL{});
    for (int i = 0; i < kPuntos; ++i) {
        const float x = static_cast<float>(xmin + (static_cast<long double>(xmax) - xmin) / (kPuntos - 1) * i);
        suma[std::size_t(i)].Angulo = x;
        for (std::size_t k = 0; k < leyes.size(); ++k) {
            const float y = Wiebe(leyes[k], x) * leyes[k].Beta;
            curvas[k][std::size_t(i)] = {x, y};
            suma[std::size_t(i)].dFQL += y;
        }
    }
}

void TfrmGrafLeyQuemadoTrans::DibujarLeyes(QImage& bitmap, std::vector<stLeyQuemado> leyes)
{
    stMarcoPlot m;
    std::vector<std::vector<PuntodFQL>> curvas;
    std::vector<PuntodFQL> suma;
    CalcularCurvas(std::move(leyes), m.Xmin, m.Xmax, curvas, suma);
    m.Ymin = 0;
    // The sum's peak sets the height; it covers the single curves as long as no weighted value is
    // negative.
    TExtremos picos;
    for (const PuntodFQL& p : suma)
        picos.Anadir(p.dFQL);
    m.Ymax = picos.Hasta;
    // A sum that is zero throughout would leave an axis of no height.
    if (m.Ymax == m.Ymin)
        m.Ymax = 1;
    m.TituloX = LoadStr(1901);
    m.TituloY = LoadStr(1902);
    m.MarcasX = 11;
    m.FormatoX = "0.#";
    m.FormatoY = "0.###";
    Canvas canvas(&bitmap);
    TMarcoPlot marco(canvas, m);
    marco.Dibujar();
    auto trazar = [&](const std::vector<PuntodFQL>& curva) {
        for (std::size_t i = 0; i < curva.size(); ++i)
            marco.Trazo(curva[i].Angulo, curva[i].dFQL, i == 0);
    };
    canvas.Pen.Color = 0x00FFFF;
    canvas.Pen.Width = 1;
    for (const auto& curva : curvas)
        trazar(curva);
    canvas.Pen.Color = 0xFFFF00;
    canvas.Pen.Width = 2;
    // Traced last and wider, so the sum lies over the single laws.
    trazar(suma);
}

void MostrarLeyesQuemado(int numero, const std::vector<stLeyQuemado>& leyes, QWidget* parent)
{
    TfrmGrafLeyQuemadoTrans ventana(numero, leyes, parent);
    Ui().ShowModal(&ventana);
}
