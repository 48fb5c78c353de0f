// The graph window's automatic ranges and drawing.
#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <cmath>

#include "model/Curva.h"
#include "platform/Canvas.h"
#include "platform/Text.h"
#include "viewers/ColorPapel.h"
#include "viewers/FilaCurva.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/MarcasEje.h"
#include "viewers/PixelGrafica.h"
#include "viewers/TrazoCurva.h"

using namespace platform;

namespace {

std::string TextoExponente(const stEjeGrafica& eje) { return "x 10^" + std::to_string(eje.Exponente); }

// The size of the printed title, in points.
constexpr int kPuntosTitulo = 15;

// The canvas sets its fonts' sizes in points at 96 pixels an inch: the size that gives a text
// of puntos points on a picture of ppp pixels an inch.
int TamanoFuente(int puntos, int ppp)
{
    return std::max(1, int(std::lround(double(puntos) * double(ppp > 0 ? ppp : TfrmGrafVectorResults::kPppPantalla) /
                                         TfrmGrafVectorResults::kPppPantalla)));
}

// The widest label of the ticks.
int AnchoMaximo(Canvas& canvas, const std::vector<stMarca>& marcas)
{
    int ancho = 0;
    for (const stMarca& m : marcas)
        if (!m.Texto.empty())
            ancho = std::max(ancho, canvas.TextWidth(m.Texto));
    return ancho;
}

// A margin never takes more than this share of the drawing's width, so that the plot keeps
// room whatever the labels.
constexpr int kMargenMaximoPorCiento = 40;

// The plot's left and right ends and the ticks of the three axes.
struct stMaqueta {
    float L = 0, R = 0;
    stMarcasEje x, y1, y2;
};

// The left margin is 13 units with a left axis and 8 without, the right one likewise with a
// right axis. A margin with an axis grows so that the widest label of that axis fits whole
// between the drawing's edge and the axis (2.5 units from the axis, half a unit from the edge);
// both grow so that the X labels, centred on their ticks, fit at the plot's ends. The Y ticks
// depend only on T and B, so they are laid out first. Labels keep a unit between them.
stMaqueta Maquetar(const EjesGrafica& ejes, Canvas& canvas, int a, int w, int f, float T, float B, bool ejeX,
                   bool izquierda, bool derecha)
{
    stMaqueta m;
    const MedidaEtiqueta alto = [&canvas](const std::string& t) { return canvas.TextHeight(t); };
    const MedidaEtiqueta ancho = [&canvas](const std::string& t) { return canvas.TextWidth(t); };
    if (izquierda)
        m.y1 = MarcasEje(ejes[kEjeY1], T, B, true, alto, f);
    if (derecha)
        m.y2 = MarcasEje(ejes[kEjeY2], T, B, true, alto, f);
    const int tope = std::max(13 * f, w * kMargenMaximoPorCiento / 100);
    auto margen = [&](bool conEje, const stMarcasEje& marcas, int mitadX) {
        int largo = std::max((conEje ? 13 : 8) * f, mitadX);
        if (conEje)
            largo = std::max(largo, AnchoMaximo(canvas, marcas.Marcas) + 3 * f);
        return std::min(largo, tope);
    };
    int izq = margen(izquierda, m.y1, 0), der = margen(derecha, m.y2, 0);
    if (ejeX) {
        m.x = MarcasEje(ejes[kEjeX], float(a + izq), float(a + w - der), false, ancho, f);
        const int mitad = AnchoMaximo(canvas, m.x.Marcas) / 2 + f;
        const int izqX = margen(izquierda, m.y1, mitad), derX = margen(derecha, m.y2, mitad);
        if (izqX != izq || derX != der) {
            izq = izqX;
            der = derX;
            m.x = MarcasEje(ejes[kEjeX], float(a + izq), float(a + w - der), false, ancho, f);
        }
    }
    m.L = float(a + izq);
    m.R = float(a + w - der);
    return m;
}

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
    DibujarGrafica(canvas, clBlack, clSilver, clWhite, 0, 0, Bitmap.width(), Bitmap.height(), false, kUnidadPantalla);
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
                                           int b, int w, int h, bool imprimiendo, int f, int anchoPluma, int ppp)
{
    if (f == 0)
        f = w / 110;
    const bool izquierda = TieneCurvasEjeY1(), derecha = TieneCurvasEjeY2();
    R = float(a + w - (derecha ? 13 : 8) * f);
    L = float(a + (izquierda ? 13 : 8) * f);
    B = float(b + h - 8 * f);
    T = float(b + 5 * f);
    // The canvas's font gives the texts' size in points as the screen shows them; on a picture
    // of another resolution they keep that size in points.
    const int puntos = canvas.Font.Size;
    canvas.Font.Size = TamanoFuente(puntos, ppp);
    try {
        Maqueta = {};
        const stMaqueta maqueta = Maquetar(Ejes, canvas, a, w, f, T, B, ContarFilas() > 0, izquierda, derecha);
        L = maqueta.L;
        R = maqueta.R;
        Maqueta = {maqueta.x, maqueta.y1, maqueta.y2};
        canvas.Brush.Color = fondo;
        canvas.Brush.Style = BrushStyle::Solid;
        canvas.Pen.Color = colorEjes;
        canvas.Pen.Width = 1;
        canvas.Pen.Style = PenStyle::Solid;
        canvas.Rectangle(a, b, w - 1, h - 1);
        if (imprimiendo) {
            const int tamano = canvas.Font.Size;
            canvas.Font.Size = TamanoFuente(kPuntosTitulo, ppp);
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
            for (const stMarca& m : maqueta.x.Marcas) {
                canvas.Rectangle(m.Pixel - f / 5, int(B + f), m.Pixel + f / 5, int(B + 2 * f));
                if (!m.Texto.empty())
                    canvas.TextOut(m.Pixel - canvas.TextWidth(m.Texto) / 2, int(B + 2 * f), m.Texto);
                canvas.MoveTo(m.Pixel, int(T));
                canvas.LineTo(m.Pixel, int(B));
            }
        }
        if (izquierda)
            DibujarEjeY(canvas, kEjeY1, maqueta.y1.Marcas, colorEjes, colorTexto, f);
        if (derecha)
            DibujarEjeY(canvas, kEjeY2, maqueta.y2.Marcas, colorEjes, colorTexto, f);
        DibujarCurvas(canvas, fondo, imprimiendo, anchoPluma);
    } catch (...) {
        // A failed drawing ends here; the picture keeps what was drawn.
    }
    canvas.Font.Size = puntos;
    canvas.ClearClip();
}

void TfrmGrafVectorResults::DibujarEjeY(Canvas& canvas, int indice, const std::vector<stMarca>& marcas,
                                        TColor colorEjes, TColor colorTexto, int f)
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
    for (const stMarca& m : marcas) {
        const int py = m.Pixel;
        if (izquierdo)
            canvas.Rectangle(int(L - f), py - f / 5, int(L - 2 * f), py + f / 5);
        else
            canvas.Rectangle(int(R + f), py - f / 5, int(R + 2 * f), py + f / 5);
        if (!m.Texto.empty()) {
            const int th = canvas.TextHeight(m.Texto);
            const int x = izquierdo ? int(L - canvas.TextWidth(m.Texto) - 2.5 * f) : int(R + 2.5 * f);
            canvas.TextOut(x, py - th / 2, m.Texto);
        }
        canvas.MoveTo(int(L), py);
        canvas.LineTo(int(R), py);
    }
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
        canvas.Pen.Color = imprimiendo ? ColorEnPapel(curva->Color, fondo) : curva->Color;
        // A width-1 solid pen sets the same pixels from each column's extreme points as from
        // all of them.
        const bool reducir = canvas.Pen.Width <= 1 && canvas.Pen.Style == PenStyle::Solid;
        TrazarCurva(curva->ValoresX(), curva->ValoresY(), TEscalaPixel::X(x.Minimo, x.Maximo, L, R),
                    TEscalaPixel::Y(y.Minimo, y.Maximo, T, B), reducir,
                    [&](const std::vector<QPoint>& tramo) {
                        if (tramo.size() > 1)
                            canvas.Polyline(tramo);
                    },
                    reducir ? std::optional<bool>(curva->XEnOrden(std::size_t(curva->ContarPuntos()))) : std::nullopt);
    }
    canvas.Pen.Width = 1;
    canvas.ClearClip();
}

QImage TfrmGrafVectorResults::ImagenImpresion(int anchoPagina, int altoPagina, bool apaisado, int anchoPluma, int ppp)
{
    QImage pagina(std::max(1, anchoPagina), std::max(1, altoPagina), QImage::Format_RGB32);
    pagina.fill(Qt::white);
    Canvas canvas(&pagina);
    const int alto = apaisado ? altoPagina : altoPagina / 2;
    DibujarGrafica(canvas, clWhite, clBlack, clBlack, 0, 0, anchoPagina, alto, true, 0, anchoPluma, ppp);
    return pagina;
}
