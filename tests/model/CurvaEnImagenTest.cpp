// The curve preview drawn on an image, its grid walk, and the real-number test.
#include <QImage>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>

#include "model/CurvaEnImagen.h"
#include "platform/Color.h"
#include "platform/Text.h"

using namespace platform;

namespace {

QImage Imagen()
{
    QImage imagen(200, 150, QImage::Format_RGB32);
    imagen.fill(Qt::red);
    return imagen;
}

TColor Px(const QImage& i, int x, int y) { return FromQColor(i.pixelColor(x, y)); }

// Rows of the image's column x (inside the plot area) that hold the given colour.
std::vector<int> Filas(const QImage& i, int x, TColor color)
{
    std::vector<int> filas;
    for (int y = 0; y < i.height(); ++y)
        if (Px(i, x, y) == color)
            filas.push_back(y);
    return filas;
}

TEST(CurvaEnImagenTest, PlotAreaAxesAndAFlatCurveThroughTheMiddle)
{
    QImage imagen = Imagen();
    DibujarCurvaEnImagen(imagen, {1, 2, 3, 4}, {0, 0, 0, 0}, 1, 1, "Angle", "Lift", false, true);
    EXPECT_EQ(Px(imagen, 1, 1), clWhite) << "frame";
    EXPECT_EQ(Px(imagen, 0, 0), clRed) << "outside the frame";
    EXPECT_EQ(Px(imagen, 20, 140), clBlack) << "background";
    // The y axis stands at x 35 from y 28 down past the x axis at y 118, which runs to x 185.
    EXPECT_EQ(Px(imagen, 35, 28), clWhite);
    EXPECT_EQ(Px(imagen, 35, 122), clWhite);
    EXPECT_EQ(Px(imagen, 35, 27), clBlack);
    EXPECT_EQ(Px(imagen, 184, 118), clWhite);
    EXPECT_EQ(Px(imagen, 30, 118), clWhite);
    EXPECT_NE(Px(imagen, 187, 118), clWhite);
    // All y are 0: the range is -1..1 and the curve is the line through y 73.
    const std::vector<int> curva = Filas(imagen, 100, clAqua);
    ASSERT_FALSE(curva.empty());
    EXPECT_LE(curva.front(), 73);
    EXPECT_GE(curva.back(), 73);
    EXPECT_LE(curva.back() - curva.front(), 2);
    // The y grid: six lines from the bottom (118) to the top (28) of the plot area.
    const std::vector<int> rejilla = Filas(imagen, 60, MakeColor(128, 128, 128));
    // The steps accumulate in float: the line at 0.6 falls just short of row 46.
    EXPECT_EQ(rejilla, (std::vector<int>{28, 45, 64, 82, 100})) << "the bottom line lies under the x axis";
}

TEST(CurvaEnImagenTest, EmptyVectorsDrawNoGridAndNoCurve)
{
    QImage imagen = Imagen();
    DibujarCurvaEnImagen(imagen, {}, {}, 1, 1, "X", "Y", true, true);
    int grises = 0, aguamarina = 0;
    for (int y = 20; y < 120; ++y)
        for (int x = 36; x < 186; ++x) {
            grises += Px(imagen, x, y) == MakeColor(128, 128, 128);
            aguamarina += Px(imagen, x, y) == clAqua;
        }
    EXPECT_EQ(grises, 0);
    EXPECT_EQ(aguamarina, 0);
    EXPECT_EQ(Px(imagen, 35, 60), clWhite) << "the axes are drawn";
}

TEST(CurvaEnImagenTest, DegenerateRangesReturn)
{
    const float uno = 1.0f, siguiente = std::nextafter(uno, 2.0f);
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<std::pair<std::vector<float>, std::vector<float>>> casos = {
        {{3}, {7}},                        // a single point
        {{uno, siguiente}, {uno, siguiente}},  // one float step apart
        {{1, inf}, {0, 2}},
        {{1, 2}, {-inf, 2}},
        {{std::nanf(""), 2}, {1, 1}},
        {{1, 2, 3}, {1e-40f, 1e-40f, 1e-40f}},  // equal values too small to widen
    };
    for (const auto& [x, y] : casos) {
        QImage imagen = Imagen();
        DibujarCurvaEnImagen(imagen, x, y, 1, 1, "X", "Y", true, true);
        EXPECT_EQ(Px(imagen, 1, 1), clWhite);
    }
    // A constant non-zero curve lies inside the plot area, in its middle.
    QImage imagen = Imagen();
    DibujarCurvaEnImagen(imagen, {1, 2, 3}, {5, 5, 5}, 1, 1, "X", "Y", false, false);
    const std::vector<int> curva = Filas(imagen, 100, clAqua);
    ASSERT_FALSE(curva.empty());
    EXPECT_LE(curva.front(), 73);
    EXPECT_GE(curva.back(), 73);
}

struct CasoRejilla {
    float minimo, maximo;
    double fraccion;
    int maxLineas;
    std::vector<float> pasos;
};

TEST(CurvaEnImagenTest, GridWalk)
{
    const float uno = 1.0f, siguiente = std::nextafter(uno, 2.0f);
    const float inf = std::numeric_limits<float>::infinity();
    const std::vector<CasoRejilla> casos = {
        {1, 4, 0.25, 5, {1, 1.75f, 2.5f, 3.25f, 4}},  // x = 1..4: five lines
        {-1, 1, 0.2, 6, {-1, -0.6f, -0.2f, 0.2f, 0.6f, 1}},  // y = -1..1: six lines
        {uno, siguiente, 0.25, 5, {uno}},  // the step no longer moves the value
        {1, inf, 0.25, 5, {1}},            // the next value is not finite
        {1e10f, -1e10f, 0.25, 5, {}},       // the seeds of no points
    };
    for (const CasoRejilla& c : casos) {
        const std::vector<float> pasos = PasosRejilla(c.minimo, c.maximo, c.fraccion, c.maxLineas);
        ASSERT_EQ(pasos.size(), c.pasos.size()) << c.minimo << " " << c.maximo;
        for (std::size_t i = 0; i < pasos.size(); ++i)
            EXPECT_NEAR(pasos[i], c.pasos[i], 1e-6) << c.minimo << " " << c.maximo << " " << i;
    }
    // The step is the range as float times the constant, as float: 0.1 is not 1/10 in float,
    // and the walk over 0..1 stops short of 1.
    EXPECT_EQ(PasosRejilla(0, 1, 0.1, 20).size(), 10u);
    EXPECT_EQ(PasosRejilla(0, 1, 0.1, 4).size(), 4u) << "at most the lines asked for";
}

TEST(CurvaEnImagenTest, RealNumberTestUsesTheUserSeparator)
{
    const char antes = DecimalSeparator();
    SetDecimalSeparator('.');
    EXPECT_TRUE(EsNumeroReal("1.5"));
    EXPECT_TRUE(EsNumeroReal(" -2E3 "));
    EXPECT_FALSE(EsNumeroReal("1,5"));
    EXPECT_FALSE(EsNumeroReal(""));
    EXPECT_FALSE(EsNumeroReal("Time"));
    SetDecimalSeparator(',');
    EXPECT_TRUE(EsNumeroReal("1,5"));
    EXPECT_FALSE(EsNumeroReal("1.5"));
    SetDecimalSeparator(antes);
}

} // namespace
