// Where a graph window's axes run: automatic ranges and the fit to the selected curves hold the
// curves wherever their values lie; a zoom shows the area of its rubber band, and one that the
// curves' floats or the labels cannot resolve is refused; scaled axes keep truthful labels.
#include "EjesPrueba.h"
#include "GraficaFixture.h"

#include <QImage>
#include <QSpinBox>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/CFormat.h"
#include "viewers/FrmDefinirEjesGrafica.h"
#include "viewers/PixelGrafica.h"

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

// Rubber bands of two fifths of the plot, one after another, each centred on the same point of
// a pressure curve near 101340.65 Pa: every zoom accepted shows that point, and the curve
// through it, in the middle of the plot; zooms go on until one is refused, which leaves the view
// as it was, and that one would have been narrower than the floats of the values can resolve.
TEST_F(GraficaTest, TheDeepestZoomShowsTheRubberBandsAreaAndANarrowerOneIsRefused)
{
    auto* v = Ventana();
    // Times and pressures that floats hold exactly, so that the line between points is exact.
    std::vector<float> t, p;
    for (int i = 0; i <= 1024; ++i) {
        t.push_back(float(i) / 1024);
        p.push_back(101312 + 64 * t.back());
    }
    TCurva* curva = Curva(t, p);
    curva->Color = platform::clRed;
    v->AddCurva(curva);
    const double tiempo = 0.4477, presion = 101312 + 64 * tiempo;
    const double pasoFloat = std::nextafter(float(presion), 2e5f) - float(presion);
    int aceptados = 0;
    bool rechazado = false;
    for (int zoom = 1; zoom <= 15 && !rechazado; ++zoom) {
        SCOPED_TRACE(zoom);
        const EjesGrafica antes = v->Ejes;
        const int px = PixelX(v, tiempo), py = PixelY(v, presion);
        const int w = int(v->R - v->L) / 5, h = int(v->B - v->T) / 5;
        Zoom(v, 0, px - w, py - h, px + w, py + h);
        const stEjeGrafica& y = v->Ejes[kEjeY1];
        rechazado = y.Minimo == antes[kEjeY1].Minimo && y.Maximo == antes[kEjeY1].Maximo;
        if (rechazado) {
            EXPECT_EQ(v->Ejes[kEjeX].Minimo, antes[kEjeX].Minimo) << "a refused zoom changes no axis";
            EXPECT_EQ(v->Ejes[kEjeX].Maximo, antes[kEjeX].Maximo);
            const double pedido = (double(antes[kEjeY1].Maximo) - antes[kEjeY1].Minimo) * 2 * h / (v->B - v->T);
            EXPECT_LT(pedido, kPasosFloatMinimos * pasoFloat);
            break;
        }
        ++aceptados;
        const double ancho = double(y.Maximo) - y.Minimo;
        EXPECT_LT(std::fabs((double(y.Minimo) + y.Maximo) / 2 - presion), 0.03 * ancho) << "the band's middle";
        // The curve crosses the plot's middle column within 3 % of its height from the middle.
        const int columna = int(v->L + v->R) / 2, medio = int(v->T + v->B) / 2, margen = int(0.03 * (v->B - v->T));
        bool cruza = false;
        for (int fila = medio - margen; fila <= medio + margen; ++fila)
            cruza = cruza || v->Bitmap.pixel(columna, fila) == qRgb(255, 0, 0);
        EXPECT_TRUE(cruza);
    }
    EXPECT_TRUE(rechazado);
    EXPECT_GE(aceptados, 5);
}

// The labels of a scaled axis (the axis dialog's multiplier) with the program's decimals tell
// where their ticks are, on each axis, for pressures in Pa shown in bar and for small and large
// ranges; the multiplier set in the axis dialog keeps the program's decimals.
TEST_F(GraficaTest, LabelsOfAScaledAxisWithTheProgramsDecimalsTellTheTruth)
{
    struct Caso {
        std::vector<float> valores;
        int exponente;
    };
    const Caso casos[] = {
        {{101325.496f, 101325.5f, 101325.504f}, -5},
        {{101300, 101400}, -5},
        {{2.5e7f - 1e3f, 2.5e7f + 1e3f}, -5},
        {{0, 720}, -3},
        {{0.04f, 1.3f}, 3},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.valores.front()) + " x 10^" + std::to_string(c.exponente));
        auto* v = ConValores(Ventana(), c.valores);
        for (auto& eje : v->Ejes)
            eje.Exponente = c.exponente;
        v->Redibujar();
        for (int eje : {kEjeX, kEjeY1, kEjeY2})
            ComprobarEje(v, eje, true);
        v->close();
    }

    auto* v = ConValores(Ventana(), {101325.496f, 101325.5f, 101325.504f});
    ui.OnDialog("TfrmDefinirEjesGrafica", [](QDialog* d) {
        auto* e = static_cast<TfrmDefinirEjesGrafica*>(d);
        e->udExpMultEje->setValue(-5);
        e->cmdAceptarClick();
        return int(platform::mrOk);
    });
    v->Image1MouseDown(Qt::LeftButton, true, int(v->L) - 5, int(v->T + v->B) / 2);
    EXPECT_EQ(v->Ejes[kEjeY1].Exponente, -5);
    EXPECT_TRUE(v->Ejes[kEjeY1].DecimalesAutomaticos);
    ComprobarEje(v, kEjeY1, true);
}

// Y-only zooms on a curve of values up to 1e-12: a band of half the plot keeps labels that tell
// their ticks and is taken; a band of a twelfth, whose labels would need more decimals than the
// program gives (ticks 1e-14 apart), is refused and the view stays. The axis dialog, offered
// labels of more decimals than it gives, starts on its most, and accepting them keeps the
// program's.
TEST_F(GraficaTest, AZoomWhoseLabelsCouldNotTellTheirTicksIsRefused)
{
    struct Caso {
        double parte;  // of the plot's height
        bool aceptado;
    };
    for (const Caso c : {Caso{0.5, true}, Caso{0.08, false}}) {
        SCOPED_TRACE(c.parte);
        auto* v = Ventana();
        v->AddCurva(Curva({0, 1}, {0, 1e-12f}));
        const EjesGrafica antes = v->Ejes;
        const int medio = int(v->T + v->B) / 2, alto = int(c.parte * (v->B - v->T) / 2);
        Zoom(v, 2, 100, medio - alto, 100, medio + alto);
        EXPECT_EQ(v->Ejes[kEjeY1].Minimo != antes[kEjeY1].Minimo, c.aceptado);
        EXPECT_EQ(v->Ejes[kEjeY1].Maximo != antes[kEjeY1].Maximo, c.aceptado);
        v->Redibujar();
        ComprobarEje(v, kEjeY1, false);
        ASSERT_GT(Decimales(v->Maqueta[kEjeY1].Formato), TfrmDefinirEjesGrafica::kMaxDecimales);
        bool abierto = false;
        ui.OnDialog("TfrmDefinirEjesGrafica", [&abierto](QDialog* d) {
            auto* e = static_cast<TfrmDefinirEjesGrafica*>(d);
            EXPECT_EQ(e->udDecimalesEje->value(), TfrmDefinirEjesGrafica::kMaxDecimales);
            e->cmdAceptarClick();
            abierto = true;
            return int(platform::mrOk);
        });
        v->Image1MouseDown(Qt::LeftButton, true, int(v->L) - 5, int(v->T + v->B) / 2);
        EXPECT_TRUE(abierto);
        EXPECT_TRUE(v->Ejes[kEjeY1].DecimalesAutomaticos);
        v->close();
    }
}

// A zoom that leaves exactly two of the axis's own ticks in view (3 and 4 of 0, 1, ..., 10)
// keeps those two, labelled, rather than cutting the view into ten steps.
TEST_F(GraficaTest, AZoomThatLeavesTwoOfTheAxissOwnTicksKeepsThem)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 10}, {0, 10}));
    Zoom(v, 1, PixelX(v, 2.6), 10, PixelX(v, 4.4), 10);
    v->Redibujar();
    std::vector<double> valores;
    std::vector<std::string> textos;
    for (const stMarca& m : v->Maqueta[kEjeX].Marcas) {
        valores.push_back(m.Valor);
        textos.push_back(m.Texto);
    }
    EXPECT_EQ(valores, (std::vector<double>{3, 4}));
    EXPECT_EQ(textos, (std::vector<std::string>{"3", "4"}));
}

// On a pressure of 101325.5 ± 0.004 Pa over a second the left axis spans two floats, too few for
// any zoom of its own: a Y zoom is refused. An X-only zoom leaves that axis as it is, so its grain
// does not refuse it: the X axis narrows and the left axis keeps its range.
TEST_F(GraficaTest, AnXOnlyZoomIsNotRefusedForTheGrainOfAYAxisItLeavesAsItWas)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 0.5f, 1}, {101325.496f, 101325.5f, 101325.504f}));
    const EjesGrafica antes = v->Ejes;
    ASSERT_FALSE(RangoResoluble(antes[kEjeY1].Minimo, antes[kEjeY1].Maximo));
    const int medio = int(v->T + v->B) / 2, x0 = PixelX(v, 0.3), x1 = PixelX(v, 0.7);
    auto yComoAntes = [&] {
        return v->Ejes[kEjeY1].Minimo == antes[kEjeY1].Minimo && v->Ejes[kEjeY1].Maximo == antes[kEjeY1].Maximo;
    };
    Zoom(v, 2, 100, medio - 50, 100, medio + 50);
    EXPECT_TRUE(yComoAntes()) << "a Y zoom is refused";
    Zoom(v, 1, x0, medio, x1, medio);
    EXPECT_GT(v->Ejes[kEjeX].Minimo, antes[kEjeX].Minimo);
    EXPECT_LT(v->Ejes[kEjeX].Maximo, antes[kEjeX].Maximo);
    EXPECT_TRUE(yComoAntes());
}

// A range with equal ends widens by a twentieth on each side, inward when that would go past
// the largest float, and to its neighbouring floats when a twentieth is below a float's step:
// its ends stay finite and apart, the smaller first at any sign, its step finite.
TEST(EjesGrafica, EqualEndsWidenToFiniteEndsApart)
{
    const float mayor = std::numeric_limits<float>::max(), menor = std::numeric_limits<float>::denorm_min();
    const struct {
        float valor, desde, hasta;
    } casos[] = {
        {0, 0, 10},
        {2, 1.9f, 2.1f},
        {-10, -10.5f, -9.5f},
        {3.3e38f, float(mayor - 0.1L * 3.3e38f), mayor},
        {mayor, float(0.9L * mayor), mayor},
        {-3.3e38f, -mayor, -float(mayor - 0.1L * 3.3e38f)},
        {menor, 0, 2 * menor},
        {5 * menor, 4 * menor, 6 * menor},
        {-5 * menor, -6 * menor, -4 * menor},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(platform::ShortestFloat(c.valor));
        float desde = c.valor, hasta = c.valor;
        EnsancharRangoNulo(desde, hasta);
        EXPECT_EQ(desde, c.desde);
        EXPECT_EQ(hasta, c.hasta);
        stEjeGrafica eje;
        TExtremos extremos;
        extremos.Anadir(c.valor);
        AsignarRangoAutomatico(eje, extremos, false);
        EXPECT_TRUE(std::isfinite(eje.Paso));
        if (std::isnormal(c.valor)) {
            EXPECT_NE(eje.Paso, 0.0f);
        }
    }
}

// Curves whose values all stand at 3.3e38, the largest float, or their negatives: every range,
// step and tick stays finite, the axis of those values is labelled truthfully, the curve is
// drawn, and the axes saved to an axis file read back as they were written.
TEST_F(GraficaTest, ValuesAtTheFloatsEndDrawFiniteLabelledAxesThatAxisFilesKeep)
{
    const float mayor = std::numeric_limits<float>::max();
    for (const float valor : {3.3e38f, mayor, -3.3e38f, -mayor}) {
        SCOPED_TRACE(platform::ShortestFloat(valor));
        const std::vector<float> tiempo{0, 1, 2, 3}, constante(4, valor);
        // The values on the left axis against time, and time against the values on X.
        for (const bool enX : {false, true}) {
            SCOPED_TRACE(enX ? "X" : "Y");
            auto* v = Ventana();
            auto* c = enX ? Curva(constante, tiempo) : Curva(tiempo, constante);
            c->Color = platform::clRed;
            v->AddCurva(c);
            for (const stEjeGrafica& e : v->Ejes)
                for (float x : {e.Minimo, e.Maximo, e.Desde, e.Hasta, e.Paso})
                    EXPECT_TRUE(std::isfinite(x)) << x;
            const int eje = enX ? kEjeX : kEjeY1;
            const stEjeGrafica& e = v->Ejes[std::size_t(eje)];
            EXPECT_LE(std::min(e.Minimo, e.Maximo), valor);
            EXPECT_GE(std::max(e.Minimo, e.Maximo), valor);
            ComprobarEje(v, eje, false);
            for (const stMarca& m : v->Maqueta[std::size_t(eje)].Marcas)
                EXPECT_TRUE(std::isfinite(m.Valor));
            // The largest float itself lies on the plot's edge (no float lies beyond it).
            if (std::fabs(valor) < mayor) {
                const QImage imagen = v->Bitmap;
                int rojos = 0;
                for (int y = int(v->T); y <= int(v->B); ++y)
                    for (int x = int(v->L); x <= int(v->R); ++x)
                        rojos += imagen.pixel(x, y) == qRgb(255, 0, 0);
                EXPECT_GT(rojos, 0) << "the curve is drawn";
            }

            // Kept as they are (set by hand), so that a window without curves reads them as
            // they were written.
            for (stEjeGrafica& e : v->Ejes)
                e.Automatico = false;
            const std::string fichero = Ruta("enorme.axi");
            ui.AnswerSaveFile(fichero);
            v->cmdSalvarConfigEjesClick();
            const std::string texto = Leer(fichero);
            EXPECT_EQ(texto, TextoBloqueEjes(v->Ejes));
            EXPECT_EQ(texto.find("inf"), std::string::npos) << texto;
            auto* otra = Ventana("b");
            ui.AnswerOpenFile({fichero});
            otra->cmdLeerConfigEjesClick();
            ui.CheckBoxes();
            EXPECT_EQ(TextoBloqueEjes(otra->Ejes), texto) << "read back as written, with no box";
            v->close();
            otra->close();
        }
    }
}

// A rubber band that reaches above the plot would take a range ending at the largest float past
// it, on an axis without curves too: the zoom is refused and every range stays finite.
TEST_F(GraficaTest, AZoomThatWouldTakeAnAxisBeyondTheFloatIsRefused)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 1, 2, 3}, {0, 1, 2, 3}));
    stEjeGrafica& derecho = v->Ejes[kEjeY2];
    derecho.Automatico = false;
    derecho.Desde = derecho.Minimo = 3e38f;
    derecho.Hasta = derecho.Maximo = std::numeric_limits<float>::max();
    derecho.Paso = 4e37f;
    const EjesGrafica antes = v->Ejes;
    Zoom(v, 2, int(v->L) + 10, 1, int(v->L) + 10, int(v->B) - 10);
    for (const stEjeGrafica& e : v->Ejes) {
        EXPECT_TRUE(std::isfinite(e.Minimo));
        EXPECT_TRUE(std::isfinite(e.Maximo));
    }
    EXPECT_EQ(TextoBloqueEjes(v->Ejes), TextoBloqueEjes(antes));
}
