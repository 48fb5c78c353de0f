#include "viewers/FrmGrafMapaCompresorTabla.h"

#include "model/MapaCompresorTabla.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "viewers/EjesGrafica.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/MarcoPlot.h"

using namespace platform;

namespace {

constexpr TColor kAmarillo = 0xFFFF;
constexpr TColor kCian = 0xFFFF00;

// The extremes of one field over the table's rows, from the first row's value on.
TExtremos Extremos(const TMapaCompresorTabla& mapa, float stFilaMapaCompresorTabla::*campo)
{
    TExtremos e;
    for (const stFilaMapaCompresorTabla& f : mapa.Filas)
        e.Anadir(f.*campo);
    return e;
}

// Y from minimo to maximo; equal ends become 0 to the value (0 to 1 at 0). X from 0 to the
// largest mass flow (0.001 when it is 0), one tick per row of the speed with most rows.
stMarcoPlot Marco(const TMapaCompresorTabla& mapa, int tituloY, float minimo, float maximo)
{
    stMarcoPlot m;
    m.TituloX = LoadStr(6201);
    m.TituloY = LoadStr(tituloY);
    m.Xmin = 0;
    m.Xmax = Extremos(mapa, &stFilaMapaCompresorTabla::Gasto).Hasta;
    if (m.Xmax == 0)
        m.Xmax = 0.001f;
    if (minimo == maximo) {
        minimo = 0;
        if (maximo == 0)
            maximo = 1;
    }
    m.Ymin = minimo;
    m.Ymax = maximo;
    m.MarcasX = mapa.ContarFilasRegimenMax();
    m.FactorX = 1000;
    m.FormatoX = "0.#";
    m.FormatoY = "0.##";
    return m;
}

// Each speed's line through its rows below the mass flow at ratio 1, ending with a marker at
// that mass flow, at height fin, and a line to it.
void DibujarRegimenes(const TMapaCompresorTabla& mapa, TMarcoPlot& marco, Canvas& canvas,
                      float stFilaMapaCompresorTabla::*campo, float fin)
{
    canvas.Pen.Color = kAmarillo;
    canvas.Pen.Width = 1;
    canvas.Brush.Color = kAmarillo;
    std::vector<float> regimenes;
    mapa.ObtenerRegimenes(regimenes);
    for (float regimen : regimenes) {
        std::vector<const stFilaMapaCompresorTabla*> filas;
        mapa.ObtenerFilasRegimen(regimen, filas);
        const float g1 = mapa.ObtenerGastoRelCompresionUnidad(regimen);
        bool primera = true;
        for (const stFilaMapaCompresorTabla* fila : filas) {
            if (fila->Gasto < g1) {
                marco.Trazo(fila->Gasto, fila->*campo, primera);
                primera = false;
                continue;
            }
            marco.Marca(g1, fin);
            marco.Trazo(g1, fin, false);
            break;
        }
    }
}

} // namespace

TfrmGrafMapaCompresorTabla::TfrmGrafMapaCompresorTabla(const TMapaCompresorTabla* mapa, QWidget* parent)
    : TfrmPlot(parent), mapa_(mapa)
{
    setWindowTitle(ToQ(LoadStr(6200)));
    Image1 = AnadirImagen("Image1", 345);
    Image2 = AnadirImagen("Image2", 345);
    CrearMenuExportar();
    resize(519, 691);
    FormResize();
}

void TfrmGrafMapaCompresorTabla::DibujarPlot(int indice, QImage& bitmap)
{
    if (indice == 0)
        DibujarMapaRelCompresion(bitmap);
    else
        DibujarMapaRendimiento(bitmap);
}

stMarcoPlot TfrmGrafMapaCompresorTabla::MarcoRelCompresion() const
{
    return Marco(*mapa_, 6202, 1, Extremos(*mapa_, &stFilaMapaCompresorTabla::RelCompresion).Hasta);
}

stMarcoPlot TfrmGrafMapaCompresorTabla::MarcoRendimiento() const
{
    const TExtremos rendimiento = Extremos(*mapa_, &stFilaMapaCompresorTabla::Rendimiento);
    return Marco(*mapa_, 6204, rendimiento.Desde, rendimiento.Hasta);
}

void TfrmGrafMapaCompresorTabla::DibujarMapaRelCompresion(QImage& bitmap)
{
    Canvas canvas(&bitmap);
    TMarcoPlot marco(canvas, MarcoRelCompresion());
    marco.Dibujar();
    DibujarRegimenes(*mapa_, marco, canvas, &stFilaMapaCompresorTabla::RelCompresion, 1);
    // The surge line through every speed's row of smallest mass flow.
    canvas.Pen.Color = kCian;
    canvas.Pen.Width = 2;
    canvas.Brush.Color = kCian;
    std::vector<float> regimenes;
    mapa_->ObtenerRegimenes(regimenes);
    bool primero = true;
    for (float regimen : regimenes) {
        const stFilaMapaCompresorTabla fila = mapa_->ObtenerFilaGastoMinimo(regimen);
        marco.Marca(fila.Gasto, fila.RelCompresion);
        marco.Trazo(fila.Gasto, fila.RelCompresion, primero);
        primero = false;
    }
}

void TfrmGrafMapaCompresorTabla::DibujarMapaRendimiento(QImage& bitmap)
{
    Canvas canvas(&bitmap);
    const stMarcoPlot datos = MarcoRendimiento();
    TMarcoPlot marco(canvas, datos);
    marco.Dibujar();
    DibujarRegimenes(*mapa_, marco, canvas, &stFilaMapaCompresorTabla::Rendimiento, datos.Ymin);
}

void MostrarMapaCompresorTabla(const TMapaCompresorTabla& mapa, QWidget* parent)
{
    if (!mapa.TieneFilas())
        return;
    TfrmGrafMapaCompresorTabla ventana(&mapa, parent);
    Ui().ShowModal(&ventana);
}
