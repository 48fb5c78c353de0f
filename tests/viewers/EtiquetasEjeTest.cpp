// The labels of a graph window's axes: each tells where its tick is, all the labels of an axis
// are written in one format, no two run into each other, at least two show on every axis, at
// every range, zoom and size, on screen and on paper; printed labels keep their size in points.
#include "EjesPrueba.h"
#include "GraficaFixture.h"

#include <QApplication>
#include <QImage>
#include <QSpinBox>
#include <QToolButton>
#include <algorithm>
#include <cmath>

#include "platform/CFormat.h"
#include "platform/Canvas.h"
#include "platform/Text.h"
#include "viewers/FrmDefinirEjesGrafica.h"
#include "viewers/ImagenGrafica.h"
#include "viewers/MarcasEje.h"
#include "widgets/AdvCheckBox.h"

using platform::Canvas;

namespace {

// Where the drawing writes the labels of the last layout, with the font it measured them in.
std::vector<QRect> Cajas(const TfrmGrafVectorResults* v, const Canvas& medida, int f)
{
    std::vector<QRect> cajas;
    for (int eje : {kEjeX, kEjeY1, kEjeY2})
        for (const stMarca& m : v->Maqueta[std::size_t(eje)].Marcas) {
            if (m.Texto.empty())
                continue;
            const int w = medida.TextWidth(m.Texto), h = medida.TextHeight(m.Texto);
            if (eje == kEjeX)
                cajas.emplace_back(m.Pixel - w / 2, int(v->B + 2 * f), w, h);
            else if (eje == kEjeY1)
                cajas.emplace_back(int(v->L - w - 2.5 * f), m.Pixel - h / 2, w, h);
            else
                cajas.emplace_back(int(v->R + 2.5 * f), m.Pixel - h / 2, w, h);
        }
    return cajas;
}

// No two boxes overlap or touch, and each lies whole in the picture.
void ComprobarCajas(const std::vector<QRect>& cajas, const QRect& dibujo)
{
    for (std::size_t i = 0; i < cajas.size(); ++i) {
        EXPECT_TRUE(dibujo.contains(cajas[i])) << "box " << i;
        for (std::size_t j = i + 1; j < cajas.size(); ++j)
            EXPECT_FALSE(cajas[i].adjusted(-1, -1, 1, 1).intersects(cajas[j])) << "boxes " << i << " and " << j;
    }
}

// A window whose curves span a to b on X and on both Y axes.
TfrmGrafVectorResults* VentanaRango(TfrmGrafVectorResults* v, float a, float b)
{
    for (std::uint8_t eje : {0, 1}) {
        auto* c = new TCurva(std::vector<float>{a, b}, std::vector<float>{a, b});
        c->EjeY = eje;
        v->AddCurva(c);
    }
    return v;
}

struct Rango {
    float a, b;
};

// Ranges from 1e-6 to 1e6 wide, from 0, near 0.14, near 101325, below -101325 and across 0;
// those a float cannot hold (1e-6 wide near 101325) are left out. And a run's Time axis, and a
// range some of whose ticks would read true with fewer decimals than the others take.
std::vector<Rango> Rangos()
{
    std::vector<Rango> rangos{{0.04f, 1.3f}, {0.0005f, 1.2345f}};
    for (double ancho : {1e-6, 1e-4, 1e-2, 1.0, 100.0, 1e4, 1e6})
        for (double desde : {0.0, 0.14038, 101325.0, -101325.0 - ancho, -ancho / 2, 3.7e-5}) {
            const float a = float(desde), b = float(desde + ancho);
            if (std::fabs((double(b) - double(a)) - ancho) <= 0.01 * ancho)
                rangos.push_back({a, b});
        }
    return rangos;
}

} // namespace

TEST_F(GraficaTest, LabelsTellTheTruthStayApartAndTwoShowAtEveryRangeAndSize)
{
    const std::vector<Rango> rangos = Rangos();
    ASSERT_GT(rangos.size(), 30u);
    QImage uno(1, 1, QImage::Format_RGB32);
    const Canvas pantalla(&uno);
    struct Tamano {
        int w, h;
    };
    const Tamano tamanos[] = {{TfrmGrafVectorResults::kAnchoMinimo, TfrmGrafVectorResults::kAltoMinimo},
                              {410, 291},
                              {550, 400},
                              {900, 600},
                              {1600, 1000}};
    for (const Rango& r : rangos) {
        auto* v = VentanaRango(Ventana(), r.a, r.b);
        for (const Tamano& t : tamanos) {
            SCOPED_TRACE(std::to_string(r.a) + ".." + std::to_string(r.b) + " at " + std::to_string(t.w) + "x" +
                         std::to_string(t.h));
            QImage imagen(t.w, t.h, QImage::Format_RGB32);
            Canvas canvas(&imagen);
            v->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, t.w, t.h, false,
                              5);
            for (int eje : {kEjeX, kEjeY1, kEjeY2})
                ComprobarEje(v, eje, true);
            ComprobarCajas(Cajas(v, pantalla, 5), QRect(0, 0, t.w, t.h));
        }
        v->close();
    }
}

// On paper the labels are laid out at the page's resolution, with the screen's size in points.
TEST_F(GraficaTest, PrintedLabelsTellTheTruthAndStayApartAtEveryResolution)
{
    struct Pagina {
        int ppp;
        bool apaisada;
    };
    QImage uno(1, 1, QImage::Format_RGB32);
    for (const Pagina p : {Pagina{300, false}, Pagina{600, false}, Pagina{1200, false}, Pagina{300, true}}) {
        // A4: 8.27 by 11.69 inches; in portrait the graph takes the upper half.
        const int w = int((p.apaisada ? 11.69 : 8.27) * p.ppp), h = int((p.apaisada ? 8.27 : 11.69 / 2) * p.ppp);
        Canvas medida(&uno);
        medida.Font.Size = 8 * p.ppp / 96;
        for (const Rango& r : Rangos()) {
            SCOPED_TRACE(std::to_string(r.a) + ".." + std::to_string(r.b) + " at " + std::to_string(p.ppp) + " dpi");
            auto* v = VentanaRango(Ventana(), r.a, r.b);
            Canvas canvas = Canvas::Measuring(&uno);
            v->DibujarGrafica(canvas, platform::clWhite, platform::clBlack, platform::clBlack, 0, 0, w, h, true, 0, 1,
                              p.ppp);
            for (int eje : {kEjeX, kEjeY1, kEjeY2})
                ComprobarEje(v, eje, true);
            ComprobarCajas(Cajas(v, medida, w / 110), QRect(0, 0, w, h));
            v->close();
        }
    }
}

// In a window about 400 pixels wide, the Time axis of a run (0.04 to 1.3 s) labels every second
// tick, starting with the first; every tick keeps its box and grid line, and the labels drawn are
// those of the layout.
TEST_F(GraficaTest, ANarrowWindowLabelsEverySecondTickAndKeepsEveryGridLine)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0.04f, 1.3f}, {6800, 20400}));
    QImage imagen(410, 291, QImage::Format_RGB32);
    Canvas canvas(&imagen);
    v->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, 410, 291, false, 5);
    const auto& x = v->Maqueta[kEjeX].Marcas;
    ASSERT_EQ(x.size(), 11u);
    std::vector<std::string> textos;
    for (const stMarca& m : x)
        textos.push_back(m.Texto);
    EXPECT_EQ(textos, (std::vector<std::string>{"0.04", "", "0.292", "", "0.544", "", "0.796", "", "1.048", "", "1.3"}));
    QImage uno(1, 1, QImage::Format_RGB32);
    const Canvas medida(&uno);
    for (const stMarca& m : x) {
        SCOPED_TRACE(m.Valor);
        EXPECT_EQ(imagen.pixel(m.Pixel, int(v->B) + 7), qRgb(192, 192, 192)) << "tick box";
        EXPECT_EQ(imagen.pixel(m.Pixel, int(v->T) + 3), qRgb(192, 192, 192)) << "grid line";
        if (m.Texto.empty())
            continue;
        // The label as it reads alone at its place.
        QImage solo(imagen.size(), QImage::Format_RGB32);
        solo.fill(Qt::black);
        Canvas c(&solo);
        c.Brush.Color = platform::clBlack;
        c.Font.Color = platform::clWhite;
        const int x0 = m.Pixel - medida.TextWidth(m.Texto) / 2, y0 = int(v->B) + 10;
        c.TextOut(x0, y0, m.Texto);
        for (int j = y0; j < y0 + medida.TextHeight(m.Texto); ++j)
            for (int i = x0; i < x0 + medida.TextWidth(m.Texto); ++i)
                ASSERT_EQ(imagen.pixel(i, j), solo.pixel(i, j)) << i << "," << j;
    }
    const auto& y = v->Maqueta[kEjeY1].Marcas;
    ASSERT_EQ(y.size(), 11u);
    EXPECT_EQ(y.front().Texto, "6800");
    EXPECT_EQ(y[1].Texto, "8160");
}

// A graph window made as small as it goes (resized to one pixel, or tiled with fifteen others,
// half of them without their curve list) keeps a picture in which every axis shows two labels.
TEST_F(GraficaTest, TheSmallestGraphWindowKeepsRoomForItsLabels)
{
    std::vector<TfrmGrafVectorResults*> ventanas;
    for (int i = 0; i < 16; ++i) {
        ventanas.push_back(VentanaRango(Ventana(), 101325, 101325.5f));
        ventanas.back()->lvListaCurvas->setVisible(i % 2 == 0);
    }
    ventanas.front()->resize(1, 1);
    area.tileSubWindows();
    QApplication::processEvents();
    for (TfrmGrafVectorResults* v : ventanas) {
        SCOPED_TRACE(v->width());
        EXPECT_GE(v->Image1->width(), TfrmGrafVectorResults::kAnchoMinimo);
        EXPECT_GE(v->Image1->height(), TfrmGrafVectorResults::kAltoMinimo);
        v->FormResize();
        for (int eje : {kEjeX, kEjeY1, kEjeY2})
            EXPECT_GE(v->Maqueta[std::size_t(eje)].Etiquetadas(), 2) << eje;
    }
}

namespace {

// Ticks with grid lines across the plot: silver at each tick's pixel away from the curves.
int LineasRejilla(const QImage& imagen, const TfrmGrafVectorResults* v)
{
    int lineas = 0;
    for (const stMarca& m : v->Maqueta[kEjeX].Marcas)
        lineas += imagen.pixel(m.Pixel, int(v->T) + 1) == qRgb(192, 192, 192);
    return lineas;
}

} // namespace

// Small rubber bands in a row, each about three pixels wide, around 0.14038 s of a run's Time
// axis: after each, every axis keeps at least two labelled ticks and its grid, with labels that
// tell where their ticks are, down to the narrowest range the data's floats resolve; the band
// that goes below it is refused and the view stays. The axis dialog then offers the decimals
// the labels show, and accepting them keeps the program's.
TEST_F(GraficaTest, DeepZoomsKeepTwoTruthfulLabelsAndAnUnlabelableZoomIsRefused)
{
    auto* v = Ventana();
    std::vector<float> t, y;
    for (int i = 0; i <= 1260; ++i) {
        t.push_back(0.04f + 0.001f * float(i));
        y.push_back(t.back() - 0.14f);
    }
    v->AddCurva(Curva(t, y));
    const double tiempo = 0.14038, valor = 0.00038;
    int aceptados = 0;
    bool rechazado = false;
    for (int zoom = 1; zoom <= 10 && !rechazado; ++zoom) {
        SCOPED_TRACE(zoom);
        const EjesGrafica antes = v->Ejes;
        const int px = PixelX(v, tiempo), py = PixelY(v, valor);
        Zoom(v, 0, px - 1, py - 1, px + 2, py + 2);
        EXPECT_FALSE(v->cmdZoomMas->isChecked()) << "the zoom command ended";
        auto igual = [&](int eje) {
            return v->Ejes[std::size_t(eje)].Minimo == antes[std::size_t(eje)].Minimo &&
                   v->Ejes[std::size_t(eje)].Maximo == antes[std::size_t(eje)].Maximo;
        };
        rechazado = igual(kEjeX);
        if (rechazado) {
            EXPECT_TRUE(igual(kEjeY1)) << "a refused zoom leaves every axis as it was";
        } else {
            ++aceptados;
        }
        EXPECT_LE(v->Ejes[kEjeX].Minimo, tiempo + 2e-8);
        EXPECT_GE(v->Ejes[kEjeX].Maximo, tiempo - 2e-8);
        v->Redibujar();
        for (int eje : {kEjeX, kEjeY1}) {
            SCOPED_TRACE(eje);
            ComprobarEje(v, eje, false);
            EXPECT_TRUE(v->Maqueta[std::size_t(eje)].Legible());
        }
        EXPECT_GE(LineasRejilla(v->Bitmap, v), 2);
    }
    EXPECT_GE(aceptados, 3);
    EXPECT_TRUE(rechazado);
    const double pasoFloat = std::nextafter(float(tiempo), 1.0f) - float(tiempo);
    EXPECT_LT(double(v->Ejes[kEjeX].Maximo) - v->Ejes[kEjeX].Minimo, 1000 * pasoFloat)
        << "within a thousand floats";

    const int decimales = Decimales(v->Maqueta[kEjeX].Formato);
    ASSERT_GT(decimales, 3);
    bool abierto = false;
    ui.OnDialog("TfrmDefinirEjesGrafica", [&abierto, decimales](QDialog* d) {
        auto* e = static_cast<TfrmDefinirEjesGrafica*>(d);
        EXPECT_EQ(e->udDecimalesEje->value(), decimales);
        e->cmdAceptarClick();
        abierto = true;
        return int(platform::mrOk);
    });
    v->Image1MouseDown(Qt::LeftButton, true, int(v->L + v->R) / 2, int(v->B) + 5);
    EXPECT_TRUE(abierto);
    EXPECT_TRUE(v->Ejes[kEjeX].DecimalesAutomaticos);
}

// An axis with the user's own decimals keeps them when zoomed; a zoom that leaves all its labels
// alike is refused, one that leaves two distinct labels is not.
TEST_F(GraficaTest, AZoomTheUsersDecimalsCannotLabelIsRefused)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 1}, {0, 1}));
    v->Ejes[kEjeX].DecimalesAutomaticos = false;
    v->Redibujar();
    const int px = PixelX(v, 0.12);
    Zoom(v, 1, px - 3, 10, px + 3, 10);
    EXPECT_EQ(v->Ejes[kEjeX].Minimo, 0) << "all its labels would read 0.1";
    EXPECT_EQ(v->Ejes[kEjeX].Maximo, 1);
    Zoom(v, 1, PixelX(v, 0.12), 10, PixelX(v, 0.33), 10);
    EXPECT_GT(v->Ejes[kEjeX].Minimo, 0.1f);
    EXPECT_LT(v->Ejes[kEjeX].Maximo, 0.4f);
}

// A printed label is as tall, in points, as it reads on screen, whatever the printer's resolution.
TEST_F(GraficaTest, PrintedLabelsAreAsTallInPointsAsOnScreen)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}));
    // The height of the ink of the X labels, in points, on a picture of ppp pixels an inch.
    auto tinta = [v](const QImage& imagen, int ppp, int f, QRgb fondo) {
        int arriba = imagen.height(), abajo = -1;
        for (const stMarca& m : v->Maqueta[kEjeX].Marcas) {
            if (m.Texto.empty())
                continue;
            for (int y = int(v->B) + 2 * f; y < int(v->B) + 6 * f && y < imagen.height(); ++y)
                for (int x = m.Pixel - 2 * f; x <= m.Pixel + 2 * f; ++x)
                    if (imagen.pixel(x, y) != fondo) {
                        arriba = std::min(arriba, y);
                        abajo = std::max(abajo, y);
                    }
        }
        return (abajo - arriba + 1) * 72.0 / ppp;
    };
    QImage pantalla(550, 400, QImage::Format_RGB32);
    Canvas canvas(&pantalla);
    v->DibujarGrafica(canvas, platform::clBlack, platform::clSilver, platform::clWhite, 0, 0, 550, 400, false, 5);
    const double enPantalla = tinta(pantalla, 96, 5, qRgb(0, 0, 0));
    EXPECT_GT(enPantalla, 5);
    for (int ppp : {150, 300, 600}) {
        SCOPED_TRACE(ppp);
        // The width of an A4 page in landscape; the graph takes the whole page.
        const int w = int(11.69 * ppp), h = int(8.27 * ppp);
        const QImage pagina = v->ImagenImpresion(w, h, true, 1, ppp);
        EXPECT_NEAR(tinta(pagina, ppp, w / 110, qRgb(255, 255, 255)), enPantalla, 0.8);
    }
}

namespace {

// The decimals of the left axis's labels of the last drawing.
int DecimalesY1(const TfrmGrafVectorResults* v) { return Decimales(v->Maqueta[kEjeY1].Formato); }

// The labels of every tick of the left axis, none left out to keep labels apart.
std::vector<std::string> EtiquetasY1(const TfrmGrafVectorResults* v)
{
    return Etiquetas(MarcasEje(v->Ejes[kEjeY1], v->T, v->B, true).Marcas);
}

} // namespace

// A pressure of 101325.5 ± 0.004 Pa, ticks every 0.0015625 Pa, whose left axis the user sets by
// hand in its dialog: the labels follow the decimals the dialog ends on, and the dialog opens on
// the decimals the labels use. Five are the program's own; three still tell the ticks apart and
// are kept; two would label neighbours alike, so the labels take the fewest that put each
// within a hundredth of a step of its tick, five. Saved to a graph file and opened again, the
// axis and its labels are the same.
TEST_F(GraficaTest, AnAxisSetByHandLabelsWithTheDecimalsItsDialogShows)
{
    std::vector<float> t, p;
    std::string tabla = "TIME P *";
    for (int i = 0; i <= 100; ++i) {
        t.push_back(float(i) / 100);
        p.push_back(101325.5f + 0.004f * std::sin(6.2831853f * t.back()));
        tabla += "\n" + platform::ShortestFloat(t.back()) + " " + platform::ShortestFloat(p.back());
    }
    const std::string resultados = Ruta("p.DAT");
    Escribir(resultados, tabla);
    struct Caso {
        int elegidos;  // decimals chosen in the dialog; -1: left as it opened
        int etiquetas;
    };
    for (const Caso c : {Caso{-1, 5}, Caso{3, 3}, Caso{2, 5}}) {
        SCOPED_TRACE(c.elegidos);
        auto* v = Ventana(" Pressure");
        TCurva* curva = Curva(t, p, 0, "TIME", "P");
        curva->TipoFichero = 1;
        curva->ColumnaX = 1;
        curva->ColumnaY = 2;
        curva->Fichero = resultados;
        v->AddCurva(curva);
        ASSERT_EQ(v->Ejes[kEjeY1].Paso, 0.0015625f);
        ASSERT_EQ(DecimalesY1(v), 5);
        std::vector<int> ofrecidos;
        ui.OnDialog("TfrmDefinirEjesGrafica", [&](QDialog* d) {
            auto* e = static_cast<TfrmDefinirEjesGrafica*>(d);
            ofrecidos.push_back(e->udDecimalesEje->value());
            e->chkEjeAuto->setChecked(false);
            if (c.elegidos >= 0 && ofrecidos.size() == 1)
                e->udDecimalesEje->setValue(c.elegidos);
            e->cmdAceptarClick();
            return int(platform::mrOk);
        });
        const int y = int(v->T + v->B) / 2;
        v->Image1MouseDown(Qt::LeftButton, true, int(v->L) - 5, y);
        EXPECT_FALSE(v->Ejes[kEjeY1].Automatico);
        EXPECT_EQ(DecimalesY1(v), c.etiquetas);
        EXPECT_TRUE(VecinasDistintas(EtiquetasY1(v)));
        if (c.etiquetas == 5)
            ComprobarEje(v, kEjeY1, true);
        v->Image1MouseDown(Qt::LeftButton, true, int(v->L) - 5, y);
        EXPECT_EQ(ofrecidos, (std::vector<int>{5, c.etiquetas})) << "the dialog offers what the labels use";
        EXPECT_EQ(DecimalesY1(v), c.etiquetas);

        const std::string fichero = Ruta("p.GRQ");
        ui.AnswerSaveFile(fichero);
        v->cmdGrabarGraficaClick();
        auto* w = Ventana("w");
        ui.AnswerOpenFile({fichero});
        w->cmdAbrirGraficaClick();
        ASSERT_EQ(w->ContarFilas(), 1);
        EXPECT_EQ(w->Curvas()[0]->ObtenerY(), p);
        for (auto campo : {&stEjeGrafica::Desde, &stEjeGrafica::Hasta, &stEjeGrafica::Paso, &stEjeGrafica::Minimo})
            EXPECT_EQ(w->Ejes[kEjeY1].*campo, v->Ejes[kEjeY1].*campo);
        EXPECT_EQ(EtiquetasY1(w), EtiquetasY1(v));
        v->close();
        w->close();
    }
}
