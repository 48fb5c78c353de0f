// Where a graph window's axes run: automatic ranges and the fit to the selected curves hold the
// curves wherever their values lie.
#include "EjesPrueba.h"
#include "GraficaFixture.h"

#include <algorithm>
#include <cmath>

namespace {

struct CasoValores {
    const char* nombre;
    std::vector<float> valores;
};

// Values far beyond 1e5 on either side, a pressure in Pa that varies by two floats, a high
// pressure, and a constant one.
const std::vector<CasoValores> kCasosValores{
    {"within 2e5 and 3e5", {2e5f, 2.2e5f, 3e5f}},
    {"within -3e5 and -2e5", {-3e5f, -2.5e5f, -2e5f}},
    {"101325.5 +- 0.004", {101325.496f, 101325.5f, 101325.504f}},
    {"2.5e7 +- 1e3", {2.5e7f - 1e3f, 2.5e7f, 2.5e7f + 1e3f}},
    {"constant 101325", {101325, 101325, 101325}},
};

// A window with one curve of the values against themselves on each Y axis.
TfrmGrafVectorResults* ConValores(TfrmGrafVectorResults* v, const std::vector<float>& valores)
{
    for (std::uint8_t eje : {0, 1}) {
        auto* c = new TCurva(valores, valores);
        c->EjeY = eje;
        v->AddCurva(c);
    }
    return v;
}

// Every value lies within the shown range; distinct values leave no more than one step beside
// them on either side, and a constant one stands 5 % inside either end.
void ComprobarRango(const stEjeGrafica& eje, const std::vector<float>& valores)
{
    const auto [menor, mayor] = std::minmax_element(valores.begin(), valores.end());
    for (float v : valores) {
        EXPECT_LE(eje.Minimo, v);
        EXPECT_GE(eje.Maximo, v);
    }
    if (*menor != *mayor) {
        EXPECT_GE(eje.Minimo, *menor - eje.Paso);
        EXPECT_LE(eje.Maximo, *mayor + eje.Paso);
    } else {
        EXPECT_FLOAT_EQ(eje.Minimo, *menor * 0.95f);
        EXPECT_FLOAT_EQ(eje.Maximo, *menor * 1.05f);
    }
}

} // namespace

TEST_F(GraficaTest, AutomaticRangesAndTheFitToCurvesHoldTheCurvesWhereverTheyLie)
{
    for (const CasoValores& c : kCasosValores) {
        SCOPED_TRACE(c.nombre);
        auto* v = ConValores(Ventana(), c.valores);
        for (const bool ajustado : {false, true}) {
            SCOPED_TRACE(ajustado ? "fitted" : "automatic");
            if (ajustado) {
                // Shown elsewhere first, then fitted to both curves.
                for (auto& eje : v->Ejes) {
                    eje.Minimo = -1;
                    eje.Maximo = 1;
                }
                SeleccionarTodas(v);
                v->mnuAjustarZoomACurvaClick();
            }
            for (int eje : {kEjeX, kEjeY1, kEjeY2}) {
                SCOPED_TRACE(eje);
                ComprobarRango(v->Ejes[std::size_t(eje)], c.valores);
                ComprobarEje(v, eje, true);
            }
        }
        v->close();
    }
}
