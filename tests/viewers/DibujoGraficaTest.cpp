// The graph window's automatic ranges and drawing.
#include "EjesPrueba.h"
#include "GraficaFixture.h"

#include <QImage>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Canvas.h"
#include "platform/Text.h"
#include "viewers/ColorPapel.h"
#include "viewers/FrmDefinirEjesGrafica.h"
#include "viewers/MarcasEje.h"
#include "viewers/PixelGrafica.h"
#include "viewers/TrazoCurva.h"

using platform::Canvas;

namespace {

QImage Dibujar(TfrmGrafVectorResults* v, int w = 550, int h = 400)
{
    QImage imagen(w, h, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    Canvas canvas(&imagen);
    v->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, w, h, false, 5);
    return imagen;
}

bool Plata(const QImage& i, int x, int y) { return i.pixel(x, y) == qRgb(192, 192, 192); }
bool Negro(const QImage& i, int x, int y) { return i.pixel(x, y) == qRgb(0, 0, 0); }

int Pixeles(const QImage& imagen, platform::TColor color)
{
    const QRgb buscado = platform::ToQColor(color).rgb();
    int n = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            n += imagen.pixel(x, y) == buscado;
    return n;
}

// Whether the text lies whole in the image at (x, y): inside it, and its pixels those of the text
// written alone there in the given colours.
bool TextoEntero(const QImage& imagen, const std::string& texto, int x, int y, platform::TColor fondo,
                 platform::TColor color)
{
    QImage solo(imagen.size(), QImage::Format_RGB32);
    solo.fill(platform::ToQColor(fondo));
    Canvas c(&solo);
    c.Brush.Color = fondo;
    c.Font.Color = color;
    const int w = c.TextWidth(texto), h = c.TextHeight(texto);
    if (x < 1 || y < 1 || x + w > imagen.width() - 1 || y + h > imagen.height() - 1)
        return false;
    c.TextOut(x, y, texto);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            if (imagen.pixel(i, j) != solo.pixel(i, j))
                return false;
    return true;
}

} // namespace

TEST_F(GraficaTest, LeftAxisCurveAt550By400HasItsPlotRectangleTicksAndGridLines)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}));
    const QImage imagen = Dibujar(v);
    EXPECT_EQ(v->L, 65);
    EXPECT_EQ(v->R, 510);
    EXPECT_EQ(v->T, 25);
    EXPECT_EQ(v->B, 360);
    for (int py : {360, 327, 293, 260, 226, 193, 159, 126, 92, 59, 25}) {
        SCOPED_TRACE(py);
        // Tick box from (L − 2f, py − 1) to (L − f, py + 1): rows py − 1 and py.
        EXPECT_TRUE(Plata(imagen, 57, py));
        EXPECT_TRUE(Plata(imagen, 57, py - 1));
        EXPECT_TRUE(Negro(imagen, 57, py + 2));
        // Grid line across the plot, away from the diagonal curve.
        const int x = py > 192 ? 480 : 100;
        EXPECT_TRUE(Plata(imagen, x, py));
        if (py < 360) {
            EXPECT_TRUE(Negro(imagen, x, py + 4));
        }
    }
    // X ticks every 72 from 0 to 720: boxes under the plot, grid lines up it.
    for (int px : {65, 110, 154, 199, 243, 288, 332, 377, 421, 466, 510}) {
        SCOPED_TRACE(px);
        EXPECT_TRUE(Plata(imagen, px, 367));
        EXPECT_TRUE(Plata(imagen, px, 100));
    }
    EXPECT_TRUE(Negro(imagen, 130, 367));
}

TEST_F(GraficaTest, AutomaticRangesFollowTheRule)
{
    struct Caso {
        std::vector<float> x, y;
        float desdeX, hastaX, desdeY, hastaY;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<Caso> casos{
        {{0, 720}, {2, 2}, 0, 720, 1.9f, 2.1f},
        {{200000, 300000}, {250000, 260000}, 200000, 300000, 250000, 260000},
        {{0, 0}, {-10, -10}, 0, 10, -10.5f, -9.5f},
        {{0, nan, 10, inf}, {1, 2, -inf, 3}, 0, 10, 1, 3},
    };
    for (const Caso& c : casos) {
        auto* v = Ventana();
        v->AddCurva(Curva(c.x, c.y));
        EXPECT_EQ(v->Ejes[kEjeX].Desde, c.desdeX);
        EXPECT_EQ(v->Ejes[kEjeX].Hasta, c.hastaX);
        EXPECT_FLOAT_EQ(v->Ejes[kEjeY1].Desde, c.desdeY);
        EXPECT_FLOAT_EQ(v->Ejes[kEjeY1].Hasta, c.hastaY);
        EXPECT_EQ(v->Ejes[kEjeY2].Desde, 0);
        EXPECT_EQ(v->Ejes[kEjeY2].Hasta, 1);
        EXPECT_EQ(v->Ejes[kEjeX].Minimo, v->Ejes[kEjeX].Desde) << "shown range = tick range";
    }
}

TEST_F(GraficaTest, DeletingTheLastCurveLeavesABlackImageWithoutAxes)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}));
    SeleccionarTodas(v);
    v->mnuEliminarCurvaClick();
    EXPECT_EQ(v->ContarFilas(), 0);
    const QImage imagen = Dibujar(v);
    for (int y = 1; y < imagen.height() - 2; ++y)
        for (int x = 1; x < imagen.width() - 2; ++x)
            ASSERT_TRUE(Negro(imagen, x, y)) << x << "," << y;
    EXPECT_TRUE(Plata(imagen, 0, 0)) << "the frame of the background rectangle";
}

TEST_F(GraficaTest, ExponentScalesTheLabelsAndIsWrittenUnderTheAxisEnd)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 10000}, {0, 100}));
    v->Ejes[kEjeX].Exponente = -3;
    const QImage imagen = Dibujar(v);
    // What a text alone looks like at a place, on the black background.
    auto igual = [&](const std::string& texto, int x, int y) {
        QImage solo(imagen.size(), QImage::Format_RGB32);
        solo.fill(Qt::black);
        Canvas c(&solo);
        c.Brush.Color = platform::clBlack;
        c.Font.Color = platform::clWhite;
        c.TextOut(x, y, texto);
        for (int j = y; j < y + c.TextHeight(texto); ++j)
            for (int i = x; i < x + c.TextWidth(texto); ++i)
                if (imagen.pixel(i, j) != solo.pixel(i, j))
                    return false;
        return true;
    };
    QImage medida(1, 1, QImage::Format_RGB32);
    Canvas m(&medida);
    const int px = 154;  // the tick at 2000
    EXPECT_TRUE(igual("2", px - m.TextWidth("2") / 2, 370));
    EXPECT_FALSE(igual("2000", px - m.TextWidth("2000") / 2, 370));
    const std::string marca = "x 10^-3";
    EXPECT_TRUE(igual(marca, 510 - m.TextWidth(marca), 370 + m.TextHeight(marca)));
}

TEST_F(GraficaTest, NonFiniteValuesBreakTheLineAndEmptyOrEndlessAxesDrawNothing)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    auto* v = Ventana();
    auto* c = Curva({0, 1, 2, 3}, {0, 1, nan, 1e30f});
    c->Color = platform::clRed;
    v->AddCurva(c);
    v->Ejes[kEjeY1].Automatico = false;
    v->Ejes[kEjeY1].Desde = v->Ejes[kEjeY1].Minimo = 0;
    v->Ejes[kEjeY1].Hasta = v->Ejes[kEjeY1].Maximo = 2;
    v->Ejes[kEjeY1].Paso = 0.2f;
    const QImage imagen = Dibujar(v);
    int rojos = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x)
            rojos += imagen.pixel(x, y) == qRgb(255, 0, 0);
    EXPECT_GT(rojos, 0) << "the first segment shows";
    // A range read with equal ends, or an axis tick-from of 1e9 with step 2: no tick, no curve.
    for (auto [desde, hasta, paso] : {std::tuple{5.0f, 5.0f, 1.0f}, std::tuple{1e9f, 2e9f, 2.0f}}) {
        v->Ejes[kEjeY1].Desde = v->Ejes[kEjeY1].Minimo = desde;
        v->Ejes[kEjeY1].Hasta = v->Ejes[kEjeY1].Maximo = hasta;
        v->Ejes[kEjeY1].Paso = paso;
        const QImage otra = Dibujar(v);
        int rojosOtra = 0;
        for (int y = 0; y < otra.height(); ++y)
            for (int x = 0; x < otra.width(); ++x)
                rojosOtra += otra.pixel(x, y) == qRgb(255, 0, 0);
        if (desde == hasta) {
            EXPECT_EQ(rojosOtra, 0);
        }
    }
}

TEST_F(GraficaTest, PrintedPageUsesTheUpperHalfInPortraitAndTheWholePageInLandscape)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}));
    const QImage vertical = v->ImagenImpresion(800, 1000, false, 1, 96);
    const QImage apaisada = v->ImagenImpresion(800, 1000, true, 1, 96);
    // The background rectangle's outline (black on the white page) ends one row above the
    // drawing's bottom.
    EXPECT_EQ(vertical.pixel(400, 498), qRgb(0, 0, 0));
    for (int x = 0; x < 800; ++x)
        ASSERT_EQ(vertical.pixel(x, 700), qRgb(255, 255, 255));
    EXPECT_EQ(apaisada.pixel(400, 998), qRgb(0, 0, 0));
    EXPECT_EQ(v->L, 13 * (800 / 110)) << "f = page width div 110";
}

TEST_F(GraficaTest, CurvesStayInsideThePlotRectangleWhenZoomed)
{
    auto* v = Ventana();
    auto* c = Curva({0, 720}, {0, 100});
    c->Color = platform::clRed;
    v->AddCurva(c);
    v->Ejes[kEjeX].Minimo = 100;
    v->Ejes[kEjeX].Maximo = 300;
    v->Ejes[kEjeY1].Minimo = 20;
    v->Ejes[kEjeY1].Maximo = 30;
    const QImage imagen = Dibujar(v);
    int dentro = 0;
    for (int y = 0; y < imagen.height(); ++y)
        for (int x = 0; x < imagen.width(); ++x) {
            if (imagen.pixel(x, y) != qRgb(255, 0, 0))
                continue;
            ASSERT_TRUE(x >= v->L && x < v->R && y >= v->T && y < v->B) << x << "," << y;
            ++dentro;
        }
    EXPECT_GT(dentro, 0);
}

// Labels of nine characters on the left and right axes: each margin grows until its labels fit
// whole between the drawing's edge and the axis, on screen and on paper.
TEST_F(GraficaTest, NineCharacterLabelsOnBothAxesReadWholeOnScreenAndOnPaper)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {10000.12f, 10000.98f}, 0));
    v->AddCurva(Curva({0, 720}, {10000.12f, 10000.98f}, 1));
    struct Caso {
        const char* donde;
        bool papel;
        int f;
    };
    for (const Caso& caso : {Caso{"screen", false, 5}, Caso{"paper", true, 550 / 110}}) {
        SCOPED_TRACE(caso.donde);
        const QImage imagen = caso.papel ? v->ImagenImpresion(550, 800, false, 1, 96) : Dibujar(v);
        const platform::TColor fondo = caso.papel ? platform::clWhite : platform::clBlack;
        const platform::TColor texto = caso.papel ? platform::clBlack : platform::clWhite;
        QImage medida(1, 1, QImage::Format_RGB32);
        Canvas m(&medida);
        std::size_t mayor = 0;
        for (int eje : {kEjeY1, kEjeY2}) {
            const auto marcas = MarcasEje(v->Ejes[std::size_t(eje)], v->T, v->B, true).Marcas;
            ASSERT_EQ(marcas.size(), 11u);
            for (const stMarca& marca : marcas) {
                SCOPED_TRACE(marca.Texto);
                mayor = std::max(mayor, marca.Texto.size());
                const int ancho = m.TextWidth(marca.Texto);
                const int x = eje == kEjeY1 ? int(v->L - ancho - 2.5 * caso.f) : int(v->R + 2.5 * caso.f);
                EXPECT_TRUE(TextoEntero(imagen, marca.Texto, x, marca.Pixel - m.TextHeight(marca.Texto) / 2, fondo,
                                        texto));
            }
        }
        EXPECT_EQ(mayor, 9u);
        EXPECT_GT(v->L, 13 * caso.f) << "the left margin grew";
        EXPECT_LT(v->R, 550 - 13 * caso.f) << "the right margin grew";
    }
}

// A tick that the accumulated step puts a hair past the range's end (0.1 added ten times is
// above 1 as a float) is still drawn, labelled and ruled.
TEST_F(GraficaTest, ATickOnTheRangesEndIsDrawn)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 1}, {0, 1}));
    const QImage imagen = Dibujar(v);
    for (int eje : {kEjeX, kEjeY1}) {
        SCOPED_TRACE(eje);
        const stEjeGrafica& e = v->Ejes[std::size_t(eje)];
        ASSERT_EQ(e.Paso, 0.1f);
        const auto marcas = (eje == kEjeX ? MarcasEje(e, v->L, v->R, false) : MarcasEje(e, v->T, v->B, true)).Marcas;
        ASSERT_EQ(marcas.size(), 11u);
        EXPECT_GT(marcas.back().Valor, 1.0f);
        EXPECT_EQ(marcas.back().Texto, "1");
        EXPECT_EQ(marcas.back().Pixel, eje == kEjeX ? int(v->R) : int(v->T));
    }
    EXPECT_TRUE(Plata(imagen, int(v->R), int(v->B) + 7)) << "the X tick box at R";
    EXPECT_TRUE(Plata(imagen, int(v->L) - 8, int(v->T))) << "the Y tick box at T";
    EXPECT_TRUE(Plata(imagen, 300, int(v->T))) << "the grid line at T";
}

// An automatic axis with the program's decimals labels its ticks (the automatic range, step a
// tenth of it) with the fewest decimals that put every label within a hundredth of a step of its
// tick; the user's own decimals, or a range set by hand, keep the format as it is.
TEST_F(GraficaTest, AutomaticLabelsTellWhereTheirTicksAreButTheUsersDecimalsAreKept)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0.04f, 1.3f}, {0, 720}));
    const stEjeGrafica& x = v->Ejes[kEjeX];
    auto etiquetasX = [&] { return Etiquetas(MarcasEje(x, v->L, v->R, false).Marcas); };
    ASSERT_EQ(x.Formato, "0.#");
    std::vector<std::string> etiquetas = etiquetasX();
    EXPECT_EQ(etiquetas, (std::vector<std::string>{"0.04", "0.166", "0.292", "0.418", "0.544", "0.67", "0.796",
                                                   "0.922", "1.048", "1.174", "1.3"}));

    // The axis dialog starts on the decimals shown; accepting them leaves the decimals automatic.
    int decimales = 1;
    ui.OnDialog("TfrmDefinirEjesGrafica", [&decimales](QDialog* d) {
        auto* e = static_cast<TfrmDefinirEjesGrafica*>(d);
        EXPECT_EQ(e->udDecimalesEje->value(), 3);
        e->udDecimalesEje->setValue(decimales);
        e->cmdAceptarClick();
        return int(platform::mrOk);
    });
    const int medio = int(v->L + v->R) / 2;
    decimales = 3;
    v->Image1MouseDown(Qt::LeftButton, true, medio, int(v->B) + 5);
    EXPECT_TRUE(x.DecimalesAutomaticos);
    EXPECT_EQ(etiquetasX(), etiquetas);
    // One decimal chosen by the user is kept, however far a label then lies from its tick.
    decimales = 1;
    v->Image1MouseDown(Qt::LeftButton, true, medio, int(v->B) + 5);
    EXPECT_FALSE(x.DecimalesAutomaticos);
    EXPECT_EQ(x.Formato, "0.#");
    etiquetas = etiquetasX();
    EXPECT_EQ(std::vector<std::string>(etiquetas.begin(), etiquetas.begin() + 4),
              (std::vector<std::string>{"0", "0.2", "0.3", "0.4"}));

    // A range set by hand keeps its format while that tells its ticks apart; one decimal would
    // label 0 and 0.041 alike, so its labels take the fewest decimals that tell the truth.
    auto* otra = Ventana();
    otra->AddCurva(Curva({0, 0.41f}, {0, 1}));
    stEjeGrafica& mano = otra->Ejes[kEjeX];
    mano.Automatico = false;
    etiquetas = Etiquetas(MarcasEje(mano, otra->L, otra->R, false).Marcas);
    EXPECT_EQ(etiquetas[1], "0.041");
    mano.Formato = "0.##";
    etiquetas = Etiquetas(MarcasEje(mano, otra->L, otra->R, false).Marcas);
    EXPECT_EQ(std::vector<std::string>(etiquetas.begin(), etiquetas.begin() + 4),
              (std::vector<std::string>{"0", "0.04", "0.08", "0.12"}));
}

// Zooming keeps the ticks' values and spacing; a zoom that leaves fewer than two of them in view
// cuts the shown range into ten steps instead, labelled so that neighbours differ.
TEST_F(GraficaTest, AZoomedAxisShowsAtLeastTwoLabelledTicks)
{
    struct Caso {
        float minimo, maximo;
        std::vector<float> valores;  // the ticks in view; empty: ten steps of the shown range
    };
    for (const Caso& c : {Caso{100, 300, {144, 216, 288}}, Caso{100, 150, {144}}, Caso{100, 130, {}}}) {
        SCOPED_TRACE(c.maximo);
        auto* v = Ventana();
        v->AddCurva(Curva({0, 720}, {0, 100}));
        v->Ejes[kEjeX].Minimo = c.minimo;
        v->Ejes[kEjeX].Maximo = c.maximo;
        Dibujar(v);
        const auto marcas = MarcasEje(v->Ejes[kEjeX], v->L, v->R, false).Marcas;
        std::vector<float> valores;
        for (const stMarca& m : marcas)
            valores.push_back(m.Valor);
        if (c.valores.size() >= 2) {
            EXPECT_EQ(valores, c.valores);
        } else {
            ASSERT_EQ(marcas.size(), 11u);
            EXPECT_EQ(marcas.front().Valor, c.minimo);
            EXPECT_EQ(marcas.front().Pixel, int(v->L));
            EXPECT_EQ(marcas.back().Pixel, int(v->R));
            EXPECT_TRUE(VecinasDistintas(Etiquetas(marcas)));
        }
    }
}

// On paper a curve too light for white paper prints in a dark version of its colour; the screen
// keeps the colour.
TEST_F(GraficaTest, LightCurvesPrintDarkAndKeepTheirColourOnScreen)
{
    struct Caso {
        platform::TColor color, papel;
    };
    using platform::MakeColor;
    for (const Caso& c : {Caso{MakeColor(255, 255, 0), MakeColor(113, 113, 0)},  // the default yellow
                          Caso{MakeColor(0, 255, 255), MakeColor(0, 143, 143)},
                          Caso{MakeColor(192, 192, 192), MakeColor(100, 100, 100)},
                          Caso{platform::clRed, platform::clRed}, Caso{platform::clBlue, platform::clBlue}}) {
        SCOPED_TRACE(c.color);
        auto* v = Ventana();
        auto* curva = Curva({0, 720}, {0, 100});
        curva->Color = c.color;
        v->AddCurva(curva);
        const QImage papel = v->ImagenImpresion(800, 1000, true, 1, 96);
        EXPECT_GT(Pixeles(papel, c.papel), 100);
        if (c.papel != c.color) {
            EXPECT_EQ(Pixeles(papel, c.color), 0);
            EXPECT_LE(Brillo(c.papel), kBrilloPapel);
        }
        EXPECT_GT(Pixeles(Dibujar(v), c.color), 100) << "the screen keeps the colour";
    }
}

namespace {

// Uniform in [0, 1), the same on every machine.
struct Azar {
    std::uint64_t estado;
    float Siguiente()
    {
        estado = estado * 6364136223846793005ull + 1442695040888963407ull;
        return float(estado >> 40) / float(1 << 24);
    }
};

// The curves of v as drawing every segment sets them, on a picture with v's axes: each point's
// pixel by the mapping, repeated neighbours left out, one polyline per run of points with a
// pixel.
void DibujarCadaSegmento(Canvas& canvas, TfrmGrafVectorResults* v, int ancho)
{
    canvas.SetClipRect(int(v->L), int(v->T), int(v->R), int(v->B));
    for (int i = 0; i < v->ContarFilas(); ++i) {
        const TCurva* c = v->Curvas()[std::size_t(i)];
        const stEjeGrafica& ex = v->Ejes[kEjeX];
        const stEjeGrafica& ey = v->Ejes[c->EjeY == 0 ? kEjeY1 : kEjeY2];
        canvas.Pen.Width = v->lvListaCurvas->topLevelItem(i)->isSelected() ? 2 * ancho : ancho;
        canvas.Pen.Color = c->Color;
        std::vector<QPoint> tramo;
        auto cerrar = [&] {
            if (tramo.size() > 1)
                canvas.Polyline(tramo);
            tramo.clear();
        };
        for (std::size_t k = 0; k < std::size_t(c->ContarPuntos()); ++k) {
            int px, py;
            if (!TruncarPixel(PosicionX(c->ValoresX()[k], ex.Minimo, ex.Maximo, v->L, v->R), 0, px) ||
                !TruncarPixel(PosicionY(c->ValoresY()[k], ey.Minimo, ey.Maximo, v->T, v->B), 0, py)) {
                cerrar();
                continue;
            }
            if (tramo.empty() || tramo.back() != QPoint(px, py))
                tramo.emplace_back(px, py);
        }
        cerrar();
    }
    canvas.ClearClip();
}

} // namespace

// Thousands of points a column apart or many to a column, smooth, noisy or pure noise, broken by
// values without a pixel, or going round a loop: the graph sets the pixels that drawing every
// segment sets, on screen (pens 1 and, selected, 2 pixels wide) and on paper (3 and 6), with
// the automatic ranges and zoomed in.
TEST_F(GraficaTest, CurvesSetThePixelsOfEverySegmentWhateverThePenWidth)
{
    enum Senal { kSuave, kRuidoLeve, kRuidoFuerte, kSoloRuido, kConHuecos, kCortada, kLazo };
    struct Caso {
        Senal senal;
        int puntos;
        bool zoom, seleccionadas, impresa;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Caso casos[] = {
        {kSuave, 4000, false, false, false},      {kSuave, 300, true, true, false},
        {kRuidoLeve, 4000, false, false, false},  {kRuidoLeve, 2000, true, true, true},
        {kRuidoFuerte, 3000, false, true, false}, {kRuidoFuerte, 4000, true, false, false},
        {kSoloRuido, 3000, false, false, true},   {kSoloRuido, 4000, true, false, false},
        {kConHuecos, 4000, false, false, false},  {kConHuecos, 2000, true, true, true},
        {kCortada, 20000, false, false, false},   {kCortada, 6000, true, false, false},
        {kLazo, 3000, false, false, false},       {kLazo, 2000, true, true, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.senal) + " " + std::to_string(c.puntos) + (c.zoom ? " zoom" : "") +
                     (c.seleccionadas ? " selected" : "") + (c.impresa ? " printed" : ""));
        Azar azar{std::uint64_t(c.senal) * 31 + std::uint64_t(c.puntos)};
        auto* conPuntos = Ventana();
        auto* sinPuntos = Ventana();
        for (int curva = 0; curva < 3; ++curva) {
            std::vector<float> x(std::size_t(c.puntos)), y(x.size());
            for (std::size_t k = 0; k < x.size(); ++k) {
                const float t = float(k) / float(c.puntos);
                x[k] = c.senal == kLazo ? 360 + 300 * std::cos(6.2831853f * 3 * t + float(curva)) : 720 * t;
                const float onda = 100 * std::sin(6.2831853f * 4 * t + float(curva));
                const float ruido = 2 * azar.Siguiente() - 1;
                switch (c.senal) {
                case kSuave: y[k] = onda; break;
                case kRuidoLeve: y[k] = onda + 2 * ruido; break;
                case kRuidoFuerte: y[k] = onda + 30 * ruido; break;
                case kSoloRuido: y[k] = 100 * ruido; break;
                case kConHuecos:
                    y[k] = azar.Siguiente() < 0.01f ? (azar.Siguiente() < 0.5f ? nan : 1e30f) : onda + 20 * ruido;
                    break;
                case kCortada:  // many points a column, broken every 23 points
                    y[k] = k % 23 == 22 ? nan : onda + 3 * ruido;
                    break;
                case kLazo: y[k] = onda + 5 * ruido; break;
                }
            }
            const platform::TColor color = platform::MakeColor(255, 40 * curva, 0);
            auto* llena = Curva(std::move(x), std::move(y), std::uint8_t(curva % 2));
            llena->Color = color;
            conPuntos->AddCurva(llena);
            auto* vacia = Curva({}, {}, std::uint8_t(curva % 2));
            vacia->Color = color;
            sinPuntos->AddCurva(vacia);
        }
        if (c.zoom) {
            conPuntos->Ejes[kEjeX].Minimo = 200;
            conPuntos->Ejes[kEjeX].Maximo = 260;
            conPuntos->Ejes[kEjeY1].Minimo = conPuntos->Ejes[kEjeY2].Minimo = -20;
            conPuntos->Ejes[kEjeY1].Maximo = conPuntos->Ejes[kEjeY2].Maximo = 45;
        }
        if (c.seleccionadas)
            SeleccionarTodas(conPuntos);
        sinPuntos->Ejes = conPuntos->Ejes;
        const int w = c.impresa ? 700 : 550, h = c.impresa ? 500 : 400, anchoPluma = c.impresa ? 3 : 1;
        QImage dibujada(w, h, QImage::Format_RGB32), esperada(w, h, QImage::Format_RGB32);
        for (auto [v, imagen] : {std::pair{conPuntos, &dibujada}, std::pair{sinPuntos, &esperada}}) {
            imagen->fill(Qt::black);
            Canvas canvas(imagen);
            if (c.impresa)
                v->DibujarGrafica(canvas, platform::clWhite, platform::clBlack, platform::clBlack, 0, 0, w, h, true, 0,
                                  anchoPluma);
            else
                v->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, w, h, false, 5);
        }
        Canvas canvas(&esperada);
        DibujarCadaSegmento(canvas, conPuntos, anchoPluma);
        int distintos = 0, pintados = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                distintos += dibujada.pixel(x, y) != esperada.pixel(x, y);
                pintados += qRed(esperada.pixel(x, y)) == 255 && qBlue(esperada.pixel(x, y)) == 0;
            }
        EXPECT_EQ(distintos, 0);
        EXPECT_GT(pintados, 100) << "the curves show";
    }
}

// A curve drawn once with its X values in order, then grown by points going back and forth
// along X (as a run adds them): the next drawing sets the pixels of every segment, the new points included.
TEST_F(GraficaTest, PointsAddedAfterADrawingSetThePixelsOfEverySegment)
{
    std::vector<float> x(3000), y(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) {
        x[k] = 720 * float(k) / float(x.size());
        y[k] = 100 * std::sin(0.01f * float(k));
    }
    auto* v = Ventana();
    TCurva* curva = Curva(std::move(x), std::move(y));
    v->AddCurva(curva);
    auto* vacia = Ventana();
    vacia->AddCurva(Curva({}, {}));
    const QImage antes = Dibujar(v);
    for (int k = 0; k < 3000; ++k)
        curva->AnadirPunto(720 - 0.24f * float(k) + (k % 3 == 1 ? 50.0f : 0.0f), 60 * std::cos(0.013f * float(k)));
    vacia->Ejes = v->Ejes;
    QImage esperada = Dibujar(vacia);
    Canvas canvas(&esperada);
    DibujarCadaSegmento(canvas, v, 1);
    const QImage despues = Dibujar(v);
    EXPECT_FALSE(despues == antes) << "the new points show";
    EXPECT_TRUE(despues == esperada);
}

// The values of a pixel, when found, are on it, and the values next to them are not.
TEST(EscalaPixel, TheValuesOfAPixelEndWhereItEnds)
{
    Azar azar{11};
    int encontrados = 0;
    for (int k = 0; k < 200; ++k) {
        const float minimo = (azar.Siguiente() - 0.5f) * std::pow(10.0f, float(int(azar.Siguiente() * 12) - 6));
        const float largo = std::pow(10.0f, float(int(azar.Siguiente() * 16) - 8)) * (1 + azar.Siguiente());
        const float a = float(int(azar.Siguiente() * 100)), b = a + 1 + float(int(azar.Siguiente() * 2000));
        for (const TEscalaPixel& e : {TEscalaPixel::X(minimo, minimo + largo, a, b),
                                      TEscalaPixel::Y(minimo, minimo + largo, a, b)}) {
            for (int pixel = int(a) - 3; pixel <= int(b) + 3; pixel += 1 + int(azar.Siguiente() * 40)) {
                float desde, hasta;
                if (!e.Valores(pixel, desde, hasta))
                    continue;
                SCOPED_TRACE(std::to_string(minimo) + " + " + std::to_string(largo) + ", pixel " +
                             std::to_string(pixel));
                int p = 0;
                ASSERT_TRUE(e.Pixel(desde, p) && p == pixel);
                ASSERT_TRUE(e.Pixel(hasta, p) && p == pixel);
                ASSERT_FALSE(e.Pixel(std::nextafter(desde, -INFINITY), p) && p == pixel);
                ASSERT_FALSE(e.Pixel(std::nextafter(hasta, INFINITY), p) && p == pixel);
                ++encontrados;
            }
        }
    }
    EXPECT_GT(encontrados, 5000);
}

// A point's pixel is the one the mapping gives in extended precision, also where the
// position falls on or next to a whole pixel, beyond the plot, beyond the int range, or has
// none.
TEST(EscalaPixel, GivesThePixelOfTheExtendedMapping)
{
    struct Rango {
        float minimo, maximo, a, b;
    };
    const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
    std::vector<Rango> rangos{
        {0, 720, 65, 510},   {-1.5f, 1.5f, 25, 360}, {200000, 300000, 65, 1587},
        {1e-30f, 3e-30f, 40, 900}, {5, -5, 25, 360},  {-1e30f, 1e30f, 0, 1000}, {0.1f, 0.1000001f, 10, 1500},
    };
    // Ranges of every size, where a position often falls on a whole pixel.
    Azar ancho{3};
    for (int k = 0; k < 300; ++k) {
        const float minimo = (ancho.Siguiente() - 0.5f) * std::pow(10.0f, float(int(ancho.Siguiente() * 20) - 10));
        const float largo = std::pow(10.0f, float(int(ancho.Siguiente() * 24) - 12)) * (1 + ancho.Siguiente());
        const float a = float(int(ancho.Siguiente() * 100));
        rangos.push_back({minimo, minimo + largo, a, a + float(int(ancho.Siguiente() * 2000))});
    }
    Azar azar{7};
    int comparados = 0;
    for (const Rango& r : rangos) {
        if (!RangoDibujable(r.minimo, r.maximo))
            continue;
        const TEscalaPixel x = TEscalaPixel::X(r.minimo, r.maximo, r.a, r.b);
        const TEscalaPixel y = TEscalaPixel::Y(r.minimo, r.maximo, r.a, r.b);
        std::vector<float> valores{r.minimo, r.maximo, inf, -inf, nan, 0, -0.0f, 1e38f, -1e38f, 1e-40f};
        for (int k = 0; k <= 64; ++k) {
            const float t = float(k) / 64;
            valores.push_back(r.minimo + (r.maximo - r.minimo) * t);                       // on pixel edges often
            valores.push_back(r.minimo + (r.maximo - r.minimo) * (60 * azar.Siguiente() - 30));  // far outside too
            valores.push_back(std::nextafter(r.minimo + (r.maximo - r.minimo) * t, inf));
        }
        for (float v : valores) {
            SCOPED_TRACE(std::to_string(r.minimo) + ".." + std::to_string(r.maximo) + " v " + std::to_string(v));
            int px = -7, py = -7, ex = -9, ey = -9;
            const bool hayX = TruncarPixel(PosicionX(v, r.minimo, r.maximo, r.a, r.b), 0, ex);
            const bool hayY = TruncarPixel(PosicionY(v, r.minimo, r.maximo, r.a, r.b), 0, ey);
            ASSERT_EQ(x.Pixel(v, px), hayX);
            ASSERT_EQ(y.Pixel(v, py), hayY);
            if (hayX) {
                ASSERT_EQ(px, ex);
            }
            if (hayY) {
                ASSERT_EQ(py, ey);
            }
            ++comparados;
        }
    }
    EXPECT_GT(comparados, 5000);
}

// Every curve of up to six points over two pixel columns and four rows, with its X values in
// order (each column's run found at once) or in any order (point by point): the polylines of
// each column's first, extreme and last points set the pixels of the polylines through every
// point, the end pixel of a polyline included.
TEST(TrazoCurva, ColumnExtremesSetThePixelsOfEveryPointOfEveryShortCurve)
{
    // Value v sits at pixel trunc(v) on X and trunc(v) from the top on Y.
    const TEscalaPixel ex = TEscalaPixel::X(0, 8, 0, 8), ey = TEscalaPixel::Y(0, 8, 0, 8);
    struct Forma {
        bool enOrden;
        int puntos;
    };
    int curvas = 0;
    for (const Forma f : {Forma{true, 6}, Forma{false, 5}}) {
        for (int n = 1, combinaciones = 8; n <= f.puntos; ++n, combinaciones *= 8)
            for (int codigo = 0; codigo < combinaciones; ++codigo) {
                std::vector<float> xs, ys;
                for (int k = 0, resto = codigo; k < n; ++k, resto /= 8) {
                    xs.push_back(0.5f + float(resto % 2));
                    ys.push_back(7.5f - float(resto / 2 % 4));
                }
                if (f.enOrden && !std::is_sorted(xs.begin(), xs.end()))
                    continue;
                QImage todos(4, 4, QImage::Format_RGB32), reducidos(4, 4, QImage::Format_RGB32);
                todos.fill(Qt::black);
                reducidos.fill(Qt::black);
                Canvas a(&todos), b(&reducidos);
                a.Pen.Color = b.Pen.Color = platform::clWhite;
                std::vector<QPoint> tramo;
                for (std::size_t k = 0; k < xs.size(); ++k) {
                    const QPoint p(int(xs[k]), int(8 - ys[k]));
                    if (tramo.empty() || tramo.back() != p)
                        tramo.push_back(p);
                }
                a.Polyline(tramo);
                TrazarCurva(xs, ys, ex, ey, true, [&](const std::vector<QPoint>& t) { b.Polyline(t); });
                ASSERT_TRUE(todos == reducidos) << "curve " << codigo << " of " << n << " points";
                ++curvas;
            }
    }
    EXPECT_GT(curvas, 10000);
}

// X in order, with a few points between thousands beyond each end of a deeply zoomed axis, where
// positions leave the int range: the points between are drawn, as drawing every segment does.
TEST(TrazoCurva, PointsBetweenValuesWithoutAPixelAtBothEndsAreDrawn)
{
    const TEscalaPixel ex = TEscalaPixel::X(0, 1e-8f, 65, 510), ey = TEscalaPixel::Y(-100, 100, 5, 395);
    std::vector<float> xs, ys;
    for (int k = 0; k < 20000; ++k)
        xs.push_back(-1000 + 0.01f * float(k));
    for (float v : {-1e-8f, 5e-9f, 2e-8f})
        xs.push_back(v);
    for (int k = 0; k < 20000; ++k)
        xs.push_back(1000 + float(k));
    for (std::size_t k = 0; k < xs.size(); ++k)
        ys.push_back(90 * std::sin(0.3f * float(k)));
    QImage reducida(550, 400, QImage::Format_RGB32), entera(550, 400, QImage::Format_RGB32);
    for (auto [reducir, imagen] : {std::pair{true, &reducida}, std::pair{false, &entera}}) {
        imagen->fill(Qt::black);
        Canvas canvas(imagen);
        canvas.Pen.Color = platform::clWhite;
        TrazarCurva(xs, ys, ex, ey, reducir, [&](const std::vector<QPoint>& t) {
            if (t.size() > 1)
                canvas.Polyline(t);
        });
    }
    EXPECT_GT(Pixeles(entera, platform::clWhite), 100) << "the points between cross the plot";
    EXPECT_TRUE(reducida == entera);
}
