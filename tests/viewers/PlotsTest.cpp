// The compressor-map and burn-law plots.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QTemporaryDir>
#include <cmath>
#include <string>

#include "MapaCompresorPrueba.h"
#include "ScriptedUiDriver.h"
#include "model/MapaCompresorTabla.h"
#include "platform/Canvas.h"
#include "platform/ImagenVista.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "viewers/FrmGrafLeyQuemadoTrans.h"
#include "viewers/FrmGrafMapaCompresor.h"
#include "viewers/FrmGrafMapaCompresorTabla.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/MarcoPlot.h"

namespace {

// Two speeds of five rows each, mass flows up to 0.25 kg/s, each speed ending at ratio 1.
TMapaCompresorTabla MapaTabla(float relMaxima)
{
    TMapaCompresorTabla mapa;
    for (float regimen : {1000.0f, 2000.0f})
        for (int i = 0; i < 5; ++i) {
            const float gasto = 0.05f * float(i + 1);
            const float rel = i == 4 ? 1 : relMaxima - 0.1f * float(i) * (relMaxima - 1);
            mapa.AnadirFila(regimen, gasto * (regimen / 2000), rel, 0.5f + 0.05f * float(i));
        }
    return mapa;
}

} // namespace

TEST(PlotMapa, TableMapTicksAndRanges)
{
    testsupport::ScriptedUiDriver ui;
    const TMapaCompresorTabla mapa = MapaTabla(2.5f);
    TfrmGrafMapaCompresorTabla ventana(&mapa);
    const stMarcoPlot marco = ventana.MarcoRelCompresion();
    EXPECT_EQ(marco.Ymin, 1);
    EXPECT_EQ(marco.Ymax, 2.5f);
    QImage imagen(519, 345, QImage::Format_RGB32);
    platform::Canvas canvas(&imagen);
    TMarcoPlot plot(canvas, marco);
    EXPECT_EQ(plot.EtiquetasX(), (std::vector<std::string>{"0", "62.5", "125", "187.5", "250"}));
    // Tick boxes under the axis at the X of each tick, from B + 5 to B + 10.
    ventana.DibujarMapaRelCompresion(imagen);
    for (float v : plot.MarcasX()) {
        int px, py;
        ASSERT_TRUE(plot.Pixel(v, 1, px, py));
        EXPECT_EQ(imagen.pixel(px, int(plot.B) + 7), qRgb(255, 255, 255)) << v;
    }
    const TMapaCompresorTabla plano = MapaTabla(1);
    TfrmGrafMapaCompresorTabla otra(&plano);
    EXPECT_EQ(otra.MarcoRelCompresion().Ymin, 0);
    EXPECT_EQ(otra.MarcoRelCompresion().Ymax, 1);
    EXPECT_EQ(otra.MarcoRendimiento().Ymin, 0.5f);
}

// A map with many rows a speed and an awkward largest ratio: labels keep the plot's formats
// where those tell where their ticks are, take more decimals where not (within a hundredth of a
// step, one format an axis), and drawn, no two come within five pixels of each other.
TEST(PlotMapa, LabelsReadTrueAndStandApartWithManyTicks)
{
    testsupport::ScriptedUiDriver ui;
    TMapaCompresorTabla mapa;
    for (int i = 0; i < 25; ++i)
        mapa.AnadirFila(1000, 0.0125f * float(i), i == 24 ? 1 : 3.37f - 0.09f * float(i), 0.6f);
    TfrmGrafMapaCompresorTabla ventana(&mapa);
    const stMarcoPlot marco = ventana.MarcoRelCompresion();
    QImage imagen(519, 345, QImage::Format_RGB32);
    platform::Canvas canvas(&imagen);
    TMarcoPlot plot(canvas, marco);
    EXPECT_EQ(plot.EtiquetasX()[1], "12.5") << "the plot's own format where it is true";
    const std::vector<std::string> y = plot.EtiquetasY();
    EXPECT_EQ(y[1], "1.237");
    EXPECT_EQ(y[10], "3.37");
    for (bool enX : {true, false}) {
        SCOPED_TRACE(enX);
        const std::vector<stMarca> marcas = enX ? plot.MarcasDibujadasX() : plot.MarcasDibujadasY();
        const long double factor = enX ? 1000 : 1;
        const long double paso = enX ? 12.5L : (3.37L - 1) / 10;
        std::vector<QRect> cajas;
        for (const stMarca& m : marcas) {
            if (m.Texto.empty())
                continue;
            long double leido = 0;
            ASSERT_TRUE(platform::TryStrToFloat(m.Texto, leido));
            EXPECT_LT(std::fabs(leido - m.Valor * factor), paso / 100) << m.Texto;
            const int w = canvas.TextWidth(m.Texto), h = canvas.TextHeight(m.Texto);
            cajas.push_back(enX ? QRect(m.Pixel - w / 2, int(plot.B) + 12, w, h)
                                : QRect(int(plot.L) - w - 12, m.Pixel - h / 2, w, h));
        }
        EXPECT_GE(cajas.size(), 2u);
        for (std::size_t i = 1; i < cajas.size(); ++i)
            EXPECT_FALSE(cajas[i - 1].adjusted(-5, -5, 5, 5).intersects(cajas[i])) << i;
    }
    EXPECT_EQ(plot.MarcasDibujadasX().size(), 25u) << "every tick stays";
}

// The mass flows of a map's X axis are labelled in g/s (the axis factor 1000) with the plot's
// format, or the fewest more decimals that tell each tick within a hundredth of its step, that
// step too counted in g/s.
TEST(PlotMapa, FewestDecimalsOfTheMassFlowsAreCountedWithTheAxisFactor)
{
    struct Caso {
        float xmax;
        int marcas;
        std::vector<std::string> etiquetas;
    };
    const Caso casos[] = {
        {0.25f, 5, {"0", "62.5", "125", "187.5", "250"}},
        {1.0f / 3, 4, {"0", "111.1", "222.2", "333.3"}},
        {0.0002f, 3, {"0", "0.1", "0.2"}},
    };
    QImage imagen(519, 345, QImage::Format_RGB32);
    platform::Canvas canvas(&imagen);
    for (const Caso& c : casos) {
        stMarcoPlot m;
        m.Xmax = c.xmax;
        m.MarcasX = c.marcas;
        m.FactorX = 1000;
        EXPECT_EQ(TMarcoPlot(canvas, m).EtiquetasX(), c.etiquetas) << c.xmax;
    }
}

// A map's ranges hold its values wherever they lie: efficiencies all above 999999 (no map has
// them, but nothing stands in for the smallest) run from their smallest to their largest.
TEST(PlotMapa, RangesStartFromTheMapsOwnValues)
{
    testsupport::ScriptedUiDriver ui;
    TMapaCompresorTabla mapa;
    for (int i = 0; i < 3; ++i)
        mapa.AnadirFila(1000, 0.1f * float(i + 1), i == 2 ? 1 : 2, 2e6f + 5e5f * float(i));
    TfrmGrafMapaCompresorTabla ventana(&mapa);
    EXPECT_EQ(ventana.MarcoRendimiento().Ymin, 2e6f);
    EXPECT_EQ(ventana.MarcoRendimiento().Ymax, 3e6f);
    EXPECT_EQ(ventana.MarcoRelCompresion().Xmax, 0.3f);
}

TEST(PlotMapa, TableWindowGrowsWideButKeepsItsPlotHeights)
{
    testsupport::ScriptedUiDriver ui;
    const TMapaCompresorTabla mapa = MapaTabla(2);
    TfrmGrafMapaCompresorTabla ventana(&mapa);
    ventana.show();
    ventana.resize(900, 800);
    ventana.FormResize();
    EXPECT_EQ(ventana.Image1->Imagen().height(), 345);
    EXPECT_EQ(ventana.Image2->Imagen().width(), 900);
    const QImage vista = ventana.ImagenVista();
    EXPECT_GE(vista.height(), 690) << "the exported view holds both plots";
}

TEST(PlotMapa, CurveMapAndTickCountsBelowTwoDrawWithoutFailing)
{
    testsupport::ScriptedUiDriver ui;
    TMapaCompresor mapa;
    testsupport::MapaDosLineas(mapa, 1.5f, 2.0f);
    mapa.PuntosPorCurva = 1;
    TfrmGrafMapaCompresor ventana(&mapa);
    QImage imagen(518, 409, QImage::Format_RGB32);
    imagen.fill(Qt::black);
    ventana.DibujarMapa(imagen);
    stMarcoPlot m;
    m.Xmax = 0.2f;
    m.MarcasX = 1;
    m.FactorX = 1000;
    platform::Canvas canvas(&imagen);
    EXPECT_EQ(TMarcoPlot(canvas, m).EtiquetasX(), (std::vector<std::string>{"0", "200"}));
}

TEST(PlotLeyes, OneLawSpansItsAnglesAndTheCaptionNamesTheGroup)
{
    testsupport::ScriptedUiDriver ui;
    const stLeyQuemado ley{2, 6.9f, 1, 60, 20};
    float xmin, xmax;
    std::vector<std::vector<PuntodFQL>> curvas;
    std::vector<PuntodFQL> suma;
    TfrmGrafLeyQuemadoTrans::CalcularCurvas({ley}, xmin, xmax, curvas, suma);
    EXPECT_EQ(xmin, -20);
    EXPECT_EQ(xmax, 40);
    ASSERT_EQ(suma.size(), 100u);
    for (int i = 0; i < 100; ++i) {
        EXPECT_NEAR(suma[std::size_t(i)].Angulo, -20 + 60.0 / 99 * i, 1e-4);
        EXPECT_EQ(curvas[0][std::size_t(i)].dFQL, suma[std::size_t(i)].dFQL) << "one law: its curve is the sum";
    }
    TfrmGrafLeyQuemadoTrans ventana(2, {ley});
    EXPECT_EQ(ventana.windowTitle().toStdString(), "2" + QString::fromLatin1(platform::LoadStr(1900).c_str()).toStdString());
    EXPECT_EQ(platform::LoadStr(1900), "\xaa Heat release laws ");
}

// The angles span the laws wherever they start, far beyond 1e5 degrees on either side included.
TEST(PlotLeyes, TheAnglesSpanTheLawsWhereverTheyLie)
{
    struct Caso {
        float alfa0, desde, hasta;
    };
    for (const Caso c : {Caso{-200000, 200000, 200060}, Caso{200100, -200100, -200040}}) {
        float xmin, xmax;
        std::vector<std::vector<PuntodFQL>> curvas;
        std::vector<PuntodFQL> suma;
        TfrmGrafLeyQuemadoTrans::CalcularCurvas({{2, 6.9f, 1, 60, c.alfa0}}, xmin, xmax, curvas, suma);
        EXPECT_EQ(xmin, c.desde) << c.alfa0;
        EXPECT_EQ(xmax, c.hasta) << c.alfa0;
    }
}

TEST(PlotLeyes, TheSumLiesOnOrAboveEachLawAndZeroDurationsGiveTheUnitRange)
{
    const std::vector<stLeyQuemado> leyes{{2, 6.9f, 0.3f, 30, 10}, {1.5f, 5, 0.7f, 60, -5}};
    float xmin, xmax;
    std::vector<std::vector<PuntodFQL>> curvas;
    std::vector<PuntodFQL> suma;
    TfrmGrafLeyQuemadoTrans::CalcularCurvas(leyes, xmin, xmax, curvas, suma);
    EXPECT_EQ(xmin, -10);
    EXPECT_EQ(xmax, 65);
    for (std::size_t i = 0; i < suma.size(); ++i)
        for (const auto& c : curvas)
            EXPECT_GE(suma[i].dFQL, c[i].dFQL);
    // The law starts at -Alfa0: a start of 20, of 0 and of -20 (widened upright, -21 to -19).
    const struct {
        float alfa0, desde, hasta;
    } nulos[] = {{-20, 19, 21}, {0, 0, 10}, {20, -21, -19}};
    for (const auto& n : nulos) {
        TfrmGrafLeyQuemadoTrans::CalcularCurvas({{2, 6.9f, 1, 0, n.alfa0}}, xmin, xmax, curvas, suma);
        EXPECT_FLOAT_EQ(xmin, n.desde);
        EXPECT_FLOAT_EQ(xmax, n.hasta);
        for (const PuntodFQL& p : suma)
            EXPECT_EQ(p.dFQL, 0);
    }
}

TEST(PlotMapa, ExportedViewIsABitmapFile)
{
    testsupport::ScriptedUiDriver ui;
    QTemporaryDir carpeta;
    const TMapaCompresorTabla mapa = MapaTabla(2);
    TfrmGrafMapaCompresorTabla ventana(&mapa);
    // The name's extension names the format: the bytes' signature tells which was written.
    for (const auto& [nombre, firma] : {std::pair{"mapa.bmp", QByteArray("BM")}, std::pair{"mapa.png", QByteArray("\x89PNG")}}) {
        const std::string fichero = carpeta.filePath(nombre).toStdString();
        ui.AnswerSaveFile(fichero);
        ventana.mnuExportarVistaActual2Click();
        QFile f(QString::fromStdString(fichero));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nombre;
        EXPECT_TRUE(f.readAll().startsWith(firma)) << nombre;
        EXPECT_EQ(ui.fileRequests.back().title, platform::LoadStr(302) + "...");
    }
    const std::string gif = carpeta.filePath("mapa.gif").toStdString();
    ui.AnswerSaveFile(gif);
    ui.ExpectBoxStartingWith(gif + "\n" + platform::LoadStr(platform::kMensajeExtensionImagen));
    ventana.mnuExportarVistaActual2Click();
    ui.CheckBoxes();
    EXPECT_FALSE(QFile::exists(QString::fromStdString(gif)));
}

TEST(PlotMapa, PrinterSetUpIsScripted)
{
    testsupport::ScriptedUiDriver ui;
    QPrinter printer;
    EXPECT_FALSE(platform::Ui().PrinterSetup(&printer)) << "unscripted: cancelled";
    ui.AnswerPrinterSetup(true, [](QPrinter* p) { p->setPageOrientation(QPageLayout::Landscape); });
    EXPECT_TRUE(platform::Ui().PrinterSetup(&printer));
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
    EXPECT_EQ(ui.printerSetups, 2);
}
