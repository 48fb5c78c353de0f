/*
 * Plots a compressor map as compression ratio over mass flow. DibujarPlot passes the picture to
 * DibujarMapa, which first settles the axis ranges from the map and gives them to a TMarcoPlot;
 * the curves after it are placed through that frame in map units. The layers go down in order
 * (speed lines, surge line, efficiency squares), so a later one covers an earlier one. The window
 * keeps only a pointer to the map, which must outlive it.
 */
#include "viewers/FrmGrafMapaCompresor.h"

#include "model/MapaCompresor.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/EjesGrafica.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/MarcoPlot.h"

using namespace platform;

TfrmGrafMapaCompresor::TfrmGrafMapaCompresor(const TMapaCompresor* mapa, QWidget* parent)
    : TfrmPlot(parent), mapa_(mapa)
{
    setWindowTitle(ToQ(LoadStr(6200)));
    Image1 = AnadirImagen("Image1", 0);
    CrearMenuExportar();
    resize(518, 409);
    FormResize();
}

void TfrmGrafMapaCompresor::DibujarPlot(int, QImage& bitmap) { DibujarMapa(bitmap); }

void TfrmGrafMapaCompresor::DibujarMapa(QImage& bitmap)
{
    Canvas canvas(&bitmap);
    stMarcoPlot m;
    m.TituloX = LoadStr(6201);
    m.TituloY = LoadStr(6202);
    m.Xmax = mapa_->GastoMaximo == 0 ? 0.001f : mapa_->GastoMaximo;
    // Y from 1 to the largest ratio of the speed lines' points, from the first point's on.
    TExtremos relaciones;
    for (const auto& curva : mapa_->Curvas)
        for (const stPtoMapaCompresor& p : curva->Puntos)
            relaciones.Anadir(p.RelCompresion);
    m.Ymin = 1;
    m.Ymax = relaciones.Hasta;
    // A largest ratio of exactly 1 would leave the range 1 to 1, without height, so it becomes 0
    // to 1.
    if (m.Ymin == m.Ymax) {
        m.Ymin = 0;
        if (m.Ymax == 0)
            m.Ymax = 1;
    }
    m.MarcasX = mapa_->PuntosPorCurva;
    m.FactorX = 1000;
    TMarcoPlot marco(canvas, m);
    marco.Dibujar();

    canvas.Pen.Color = 0xFFFF;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = 0xFFFF;
    for (const auto& curva : mapa_->Curvas) {
        bool primero = true;
        for (const stPtoMapaCompresor& p : curva->Puntos) {
            // Only points below GastoRc1 are joined; the first one at or past it is replaced by
            // the end point at ratio 1. With GastoRc1 0.30 and points at 0.10, 0.20 and 0.35, the
            // line runs 0.10, 0.20, 0.30.
            if (p.Gasto < curva->GastoRc1) {
                marco.Trazo(p.Gasto, p.RelCompresion, primero);
                primero = false;
                continue;
            }
            marco.Marca(curva->GastoRc1, 1);
            marco.Trazo(curva->GastoRc1, 1, false);
            break;
        }
    }
    canvas.Pen.Color = 0xFFFF00;
    canvas.Pen.Width = 2;
    canvas.Brush.Color = 0xFFFF00;
    // Declared outside the loop, unlike the flag of the speed lines, so that one line runs across
    // all the curves.
    bool primero = true;
    for (const auto& curva : mapa_->Curvas) {
        marco.Marca(curva->GastoBombeo, curva->RelCompresionBombeo);
        marco.Trazo(curva->GastoBombeo, curva->RelCompresionBombeo, primero);
        primero = false;
    }
    canvas.Pen.Color = 255;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = 255;
    for (const auto& curva : mapa_->Curvas)
        for (const stPtoLinRendCompresor& p : curva->PuntosRendimiento) {
            // An efficiency point is placed by its mass flow alone: its height is interpolated on
            // its own speed line, so the square sits on that line. Points for which Pixel returns
            // false are skipped.
            int px, py;
            if (marco.Pixel(p.Gasto, curva->InterpolarOrdenada(p.Gasto), px, py))
                canvas.Rectangle(px - 3, py - 3, px + 3, py + 3);
        }
}

void MostrarMapaCompresor(const TMapaCompresor& mapa, QWidget* parent)
{
    if (!mapa.EsValido())
        return;
    TfrmGrafMapaCompresor ventana(&mapa, parent);
    Ui().ShowModal(&ventana);
}
