// The graph window's automatic ranges and drawing.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "model/Curva.h"
#include "platform/Canvas.h"
#include "platform/Text.h"
#include "viewers/FilaCurva.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/PixelGrafica.h"
#include "viewers/TrazoCurva.h"

using namespace platform;

namespace {

constexpr int kMaxMarcas = 1000;

// The ticks of an axis: from its tick-from while v ≤ tick-to + half a step, v growing by the
// step (a float, accumulated). None when the step is not a positive finite number or the shown
// range cannot be drawn; at most kMaxMarcas, and none once adding the step no longer moves v.
template <class Dibujar>
void RecorrerMarcas(const stEjeGrafica& eje, Dibujar dibujar)
{
    if (!RangoDibujable(eje.Minimo, eje.Maximo) || !(eje.Paso > 0) || !std::isfinite(eje.Paso) ||
        !std::isfinite(eje.Desde) || !std::isfinite(eje.Hasta))
        return;
    const long double limite = static_cast<long double>(eje.Hasta) + 0.5L * eje.Paso;
    float v = eje.Desde;
    for (int n = 0; n < kMaxMarcas && v <= limite; ++n) {
        dibujar(v);
        const float siguiente = v + eje.Paso;
        if (!(siguiente > v))
            break;
        v = siguiente;
    }
}

// The tick label: the format applied to v × 10^n; none when that is not finite.
bool TextoMarca(const stEjeGrafica& eje, float v, std::string& texto)
{
    const long double valor = static_cast<long double>(v) * std::pow(10.0L, static_cast<long double>(eje.Exponente));
    if (!std::isfinite(valor))
        return false;
    texto = FormatFloat(eje.Formato, valor);
    return true;
}

std::string TextoExponente(const stEjeGrafica& eje) { return "x 10^" + std::to_string(eje.Exponente); }

} // namespace

void TfrmGrafVectorResults::CalcularRangoX()
{
    TExtremos extremos;
    const auto curvas = Curvas();
    for (const TCurva* c : curvas)
        extremos.AnadirLista(c->ObtenerX());
    AsignarRangoAutomatico(Ejes[kEjeX], extremos, curvas.empty());
}

void TfrmGrafVectorResults::CalcularRangoY1()
{
    TExtremos extremos;
    bool alguna = false;
    for (const TCurva* c : Curvas())
        if (c->EjeY == 0) {
            extremos.AnadirLista(c->ObtenerY());
            alguna = true;
        }
    AsignarRangoAutomatico(Ejes[kEjeY1], extremos, !alguna);
}

void TfrmGrafVectorResults::CalcularRangoY2()
{
    TExtremos extremos;
    bool alguna = false;
    for (const TCurva* c : Curvas())
        if (c->EjeY == 1) {
            extremos.AnadirLista(c->ObtenerY());
            alguna = true;
        }
    AsignarRangoAutomatico(Ejes[kEjeY2], extremos, !alguna);
}

void TfrmGrafVectorResults::RecalcularEjes()
{
    if (Ejes[kEjeX].Automatico)
        CalcularRangoX();
    if (Ejes[kEjeY1].Automatico)
        CalcularRangoY1();
    if (Ejes[kEjeY2].Automatico)
        CalcularRangoY2();
    for (auto& eje : Ejes)
        eje.MostrarRangoMarcas();
}

void TfrmGrafVectorResults::Redibujar()
{
    if (Bitmap.isNull())
        return;
    Canvas canvas(&Bitmap);
    DibujarGrafica(canvas, clBlack, clSilver, clWhite, 0, 0, Bitmap.width(), Bitmap.height(), false, 5);
    Image1->MostrarImagen(Bitmap);
}

void TfrmGrafVectorResults::DibujarEjeX(Canvas& canvas, TColor color, int f, bool resaltado)
{
    canvas.Pen.Color = resaltado ? clRed : color;
    canvas.Pen.Width = 2;
    canvas.MoveTo(int(L - f), int(B + f));
    canvas.LineTo(int(R + f), int(B + f));
    canvas.Pen.Width = 1;
}

void TfrmGrafVectorResults::DibujarEjeY1(Canvas& canvas, TColor color, int f, bool resaltado)
{
    canvas.Pen.Color = resaltado ? clRed : color;
    canvas.Pen.Width = 2;
    canvas.MoveTo(int(L - f), int(T));
    canvas.LineTo(int(L - f), int(B + f));
    canvas.Pen.Width = 1;
}

void TfrmGrafVectorResults::DibujarEjeY2(Canvas& canvas, TColor color, int f, bool resaltado)
{
    canvas.Pen.Color = resaltado ? clRed : color;
    canvas.Pen.Width = 2;
    canvas.MoveTo(int(R + f), int(T));
    canvas.LineTo(int(R + f), int(B + f));
    canvas.Pen.Width = 1;
}

void TfrmGrafVectorResults::DibujarGrafica(Canvas& canvas, TColor fondo, TColor colorEjes, TColor colorTexto, int a,
                                           int b, int w, int h, bool imprimiendo, int f, int anchoPluma)
{
    if (f == 0)
        f = w / 110;
    const bool izquierda = TieneCurvasEjeY1(), derecha = TieneCurvasEjeY2();
    R = float(a + w - (derecha ? 13 : 8) * f);
    L = float(a + (izquierda ? 13 : 8) * f);
    B = float(b + h - 8 * f);
    T = float(b + 5 * f);
    try {
        canvas.Brush.Color = fondo;
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Pen.Color = colorEjes;
        canvas.Pen.Width = 1;
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Rectangle(a, b, w - 1, h - 1);
        if (imprimiendo) {
            const int tamano = canvas.Font.Size;
            canvas.Font.Size = 15;
            canvas.Font.Color = colorTexto;
            const std::string titulo = Caption();
            canvas.TextOut(w / 2 - canvas.TextWidth(titulo) / 2, f, titulo);
            canvas.Font.Size = tamano;
        }
        if (ContarFilas() > 0) {
            const stEjeGrafica& x = Ejes[kEjeX];
            DibujarEjeX(canvas, colorEjes, f, false);
            canvas.Font.Color = colorTexto;
            if (x.Exponente != 0) {
                const std::string e = TextoExponente(x);
                canvas.TextOut(int(R - canvas.TextWidth(e)), int(B + 2 * f + canvas.TextHeight(e)), e);
            }
            canvas.Pen.Color = colorEjes;
            RecorrerMarcas(x, [&](float v) {
                int px;
                if (!TruncarPixel(PosicionX(v, x.Minimo, x.Maximo, L, R), 0.5L, px) || px < L || px > R)
                    return;
                canvas.Rectangle(px - f / 5, int(B + f), px + f / 5, int(B + 2 * f));
                std::string texto;
                if (TextoMarca(x, v, texto))
                    canvas.TextOut(px - canvas.TextWidth(texto) / 2, int(B + 2 * f), texto);
                canvas.MoveTo(px, int(T));
                canvas.LineTo(px, int(B));
            });
        }
        if (izquierda)
            DibujarEjeY(canvas, kEjeY1, colorEjes, colorTexto, f);
        if (derecha)
            DibujarEjeY(canvas, kEjeY2, colorEjes, colorTexto, f);
        DibujarCurvas(canvas, fondo, imprimiendo, anchoPluma);
    } catch (...) {
        // A failed drawing ends here; the picture keeps what was drawn.
    }
    canvas.ClearClip();
}

void TfrmGrafVectorResults::DibujarEjeY(Canvas& canvas, int indice, TColor colorEjes, TColor colorTexto, int f)
{
    const stEjeGrafica& eje = Ejes[std::size_t(indice)];
    const bool izquierdo = indice == kEjeY1;
    if (izquierdo)
        DibujarEjeY1(canvas, colorEjes, f, false);
    else
        DibujarEjeY2(canvas, colorEjes, f, false);
    canvas.Font.Color = colorTexto;
    if (eje.Exponente != 0) {
        const std::string e = TextoExponente(eje);
        const int x = izquierdo ? int(L) : int(R - canvas.TextWidth(e));
        canvas.TextOut(x, int(T - canvas.TextHeight(e) - 2 * f), e);
    }
    canvas.Pen.Color = colorEjes;
    RecorrerMarcas(eje, [&](float v) {
        int py;
        if (!TruncarPixel(PosicionY(v, eje.Minimo, eje.Maximo, T, B), 0.5L, py) || py < T || py > B)
            return;
        if (izquierdo)
            canvas.Rectangle(int(L - f), py - f / 5, int(L - 2 * f), py + f / 5);
        else
            canvas.Rectangle(int(R + f), py - f / 5, int(R + 2 * f), py + f / 5);
        std::string texto;
        if (TextoMarca(eje, v, texto)) {
            const int th = canvas.TextHeight(texto);
            const int x = izquierdo ? int(L - canvas.TextWidth(texto) - 2.5 * f) : int(R + 2.5 * f);
            canvas.TextOut(x, py - th / 2, texto);
        }
        canvas.MoveTo(int(L), py);
        canvas.LineTo(int(R), py);
    });
}

void TfrmGrafVectorResults::DibujarCurvas(Canvas& canvas, TColor fondo, bool imprimiendo, int anchoPluma)
{
    canvas.SetClipRect(int(L), int(T), int(R), int(B));
    const stEjeGrafica& x = Ejes[kEjeX];
    for (int i = 0; i < ContarFilas(); ++i) {
        const TFilaCurva* fila = Fila(i);
        const TCurva* curva = fila->Curva();
        const stEjeGrafica& y = Ejes[curva->EjeY == 0 ? kEjeY1 : kEjeY2];
        if (!RangoDibujable(x.Minimo, x.Maximo) || !RangoDibujable(y.Minimo, y.Maximo))
            continue;
        const int ancho = imprimiendo ? anchoPluma : 1;
        canvas.Pen.Width = fila->isSelected() ? 2 * ancho : ancho;
        canvas.Pen.Color = imprimiendo && curva->Color == fondo ? clBlack : curva->Color;
        // A width-1 solid pen sets the same pixels from each column's extreme points as from
        // all of them.
        const bool reducir = canvas.Pen.Width <= 1 && canvas.Pen.Style == PenStyle::Solid;
        TrazarCurva(curva->ValoresX(), curva->ValoresY(), TEscalaPixel::X(x.Minimo, x.Maximo, L, R),
                    TEscalaPixel::Y(y.Minimo, y.Maximo, T, B), reducir, [&](const std::vector<QPoint>& tramo) {
                        if (tramo.size() > 1)
                            canvas.Polyline(tramo);
                    });
    }
    canvas.Pen.Width = 1;
    canvas.ClearClip();
}

QImage TfrmGrafVectorResults::ImagenImpresion(int anchoPagina, int altoPagina, bool apaisado, int anchoPluma)
{
    QImage pagina(std::max(1, anchoPagina), std::max(1, altoPagina), QImage::Format_RGB32);
    pagina.fill(Qt::white);
    Canvas canvas(&pagina);
    const int alto = apaisado ? altoPagina : altoPagina / 2;
    DibujarGrafica(canvas, clWhite, clBlack, clBlack, 0, 0, anchoPagina, alto, true, 0, anchoPluma);
    return pagina;
}
