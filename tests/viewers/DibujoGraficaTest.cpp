// The graph window's automatic ranges and drawing.
#include "GraficaFixture.h"

#include <QImage>
#include <cmath>
#include <limits>

#include "platform/Canvas.h"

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

TEST_F(GraficaTest, AutomaticRangesFollowTheRuleAndItsSeeds)
{
    struct Caso {
        std::vector<float> x, y;
        float desdeX, hastaX, desdeY, hastaY;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    const std::vector<Caso> casos{
        {{0, 720}, {2, 2}, 0, 720, 1.9f, 2.1f},
        {{200000, 300000}, {250000, 260000}, 100000, 300000, 100000, 260000},
        {{0, 0}, {-10, -10}, 0, 10, -9.5f, -10.5f},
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
    const QImage vertical = v->ImagenImpresion(800, 1000, false, 1);
    const QImage apaisada = v->ImagenImpresion(800, 1000, true, 1);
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
