// The element base: geometry at every zoom, the stored centre, the rubber-band rule,
// selection and numbering, the stream section and its error trail, and the drawing.
#include <memory>
#include <gtest/gtest.h>

#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "DeskFixture.h"
#include "ObjetoPrueba.h"
#include "model/Desk.h"
#include "platform/ControlPanel.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::TObjetoPrueba;

namespace {

class ObjetoTest : public testsupport::UnDeskFixture {};

// A TObjeto section with the given version and centre, after the type code.
MemoryStream Seccion(std::int32_t version, std::int32_t x, std::int32_t y)
{
    return testsupport::Registro(nullptr, {.version = version, .x = x, .y = y});
}

TEST_F(ObjetoTest, NewElementIsCentredWithItsZoomedSize)
{
    struct Caso { int zoom, ancho, izquierda, arriba; };
    for (const Caso c : {Caso{100, 35, 83, 43}, Caso{80, 28, 86, 46}, Caso{40, 14, 93, 53}, Caso{20, 7, 97, 57}}) {
        desk->PorcentajeZoom = c.zoom;
        TObjetoPrueba o(desk, 100, 60);
        EXPECT_EQ(o.Width(), c.ancho) << "zoom " << c.zoom;
        EXPECT_EQ(o.Height(), c.ancho) << "zoom " << c.zoom;
        EXPECT_EQ(o.Left(), c.izquierda) << "zoom " << c.zoom;
        EXPECT_EQ(o.Top(), c.arriba) << "zoom " << c.zoom;
        EXPECT_EQ(o.NumId, 0);
        EXPECT_EQ(o.IdPersistente, 0);
        EXPECT_FALSE(o.Seleccionado);
        EXPECT_EQ(o.ColorRelleno, MakeColor(255, 255, 220));
    }
}

TEST_F(ObjetoTest, StoredCentreIsIndependentOfZoom)
{
    desk->PorcentajeZoom = 40;
    TObjetoPrueba o(desk, 200, 120);
    MemoryStream s;
    o.Guardar(s);
    s.SetPosition(0);
    EXPECT_EQ(s.ReadInt16(), 0);
    EXPECT_EQ(s.ReadInt32(), 1);
    EXPECT_EQ(s.ReadInt32(), 0);
    EXPECT_EQ(s.ReadInt32(), 0);
    EXPECT_EQ(s.ReadInt32(), 500);
    EXPECT_EQ(s.ReadInt32(), 300);
    EXPECT_EQ(s.Remaining(), 0);
}

TEST_F(ObjetoTest, StoredCentreReadsBackTruncatedAtEachZoom)
{
    struct Caso { int zoom, x, y, cx, cy; };
    const Caso casos[] = {
        {100, 500, 300, 500, 300}, {80, 500, 300, 399, 239}, {40, 500, 300, 199, 119},
        {20, 500, 300, 99, 59},    {40, 501, 302, 200, 120}, {80, 501, 302, 400, 241},
    };
    for (const Caso& c : casos) {
        desk->PorcentajeZoom = c.zoom;
        MemoryStream s = Seccion(1, c.x, c.y);
        TObjetoPrueba o(desk, s);
        EXPECT_EQ(o.Left() + o.Width() / 2, c.cx) << "zoom " << c.zoom << " stored " << c.x;
        EXPECT_EQ(o.Top() + o.Height() / 2, c.cy) << "zoom " << c.zoom << " stored " << c.y;
        EXPECT_EQ(o.NumId, 7);
        EXPECT_EQ(o.IdPersistente, 12);
    }
}

TEST_F(ObjetoTest, UnknownSectionVersionIsRefusedWithTheTrail)
{
    for (const std::int32_t version : {0, 2}) {
        SCOPED_TRACE(version);
        MemoryStream s = Seccion(version, 10, 10);
        testsupport::ExpectRechazado(desk, [&] { TObjetoPrueba o(desk, s); },
                                     "Situation:TObjeto\nType:Incorrect version\n");
    }
}

TEST_F(ObjetoTest, ShortSectionIsWrappedOnce)
{
    MemoryStream s;
    s.WriteInt32(1);
    s.WriteInt32(7);
    s.SetPosition(0);
    testsupport::ExpectRechazado(desk, [&] { TObjetoPrueba o(desk, s); }, "Situation:TObjeto\nType:",
                                 testsupport::Traza::Cabeza);
}

TEST_F(ObjetoTest, RubberBandHitsByCornersStrictlyInside)
{
    struct Caso { int izq, arr, der, abajo; bool tocado; const char* nombre; };
    // The element covers (100, 100) to (200, 200).
    const Caso casos[] = {
        {50, 50, 150, 150, true, "band holds the top-left corner"},
        {150, 150, 250, 250, true, "band holds the bottom-right corner"},
        {120, 120, 180, 180, true, "band wholly inside the element"},
        {50, 50, 250, 250, true, "band holds the whole element"},
        {200, 100, 300, 200, false, "band touches the right edge only"},
        {0, 0, 100, 100, false, "band meets the corner exactly"},
        {50, 120, 250, 180, false, "band crosses without a corner inside"},
        {300, 300, 400, 400, false, "band elsewhere"},
    };
    for (const Caso& c : casos) {
        TObjetoPrueba o(desk, 150, 150, 100);
        ASSERT_EQ(o.Left(), 100);
        o.SeleccionarPorRectangulo(c.izq, c.arr, c.der, c.abajo);
        EXPECT_EQ(o.Seleccionado, c.tocado) << c.nombre;
        o.SeleccionarPorRectangulo(c.izq, c.arr, c.der, c.abajo);
        EXPECT_FALSE(o.Seleccionado) << c.nombre << ": a second hit toggles back";
    }
}

TEST_F(ObjetoTest, SelectingWithTheCurrentValueDoesNotRedraw)
{
    TObjetoPrueba o(desk, 100, 60);
    o.AsignarSeleccionado(false);
    EXPECT_EQ(o.redibujos, 0);
    o.AsignarSeleccionado(true);
    EXPECT_EQ(o.redibujos, 1);
    o.AsignarSeleccionado(true);
    EXPECT_EQ(o.redibujos, 1);
}

// Any number but -9999 is stored as it is, without a dialog (the dialog's side is the desk's,
// tested with it).
TEST_F(ObjetoTest, GivenNumberIsStoredAndRedrawn)
{
    TObjetoPrueba o(desk, 100, 60);
    o.NumId = 5;
    EXPECT_TRUE(o.AsignarNumero(0));
    EXPECT_EQ(o.NumId, 0);
    EXPECT_EQ(o.redibujos, 1);
    EXPECT_TRUE(o.AsignarNumero(12));
    EXPECT_EQ(o.NumId, 12);
    EXPECT_EQ(o.redibujos, 2);
    EXPECT_TRUE(ui->dialogs.empty());
}

TEST_F(ObjetoTest, CentrarEnPuntoMovesTheCentre)
{
    TObjetoPrueba o(desk, 100, 60);
    o.CentrarEnPunto(300, 200);
    EXPECT_EQ(o.Left(), 283);
    EXPECT_EQ(o.Top(), 183);
}

// Pixels of a 35 x 35 element at zoom 100 with no icon.
class ObjetoDibujoTest : public ObjetoTest {
protected:
    TColor Px(const TObjeto& o, int x, int y) const { return FromQColor(o.Picture().pixelColor(x, y)); }
};

TEST_F(ObjetoDibujoTest, FrameAndShadowLandOnTheirPixels)
{
    TObjetoPrueba o(desk, 100, 60);
    o.DibujarMarco();
    const TColor fondo = clWhite, sombra = MakeColor(128, 128, 128), relleno = o.ColorRelleno;
    struct Caso { int x, y; TColor color; };
    const Caso casos[] = {
        {0, 0, fondo},   {1, 1, clBlack},  {32, 1, clBlack},  {1, 32, clBlack}, {31, 31, relleno},
        {2, 2, relleno}, {33, 33, sombra}, {34, 34, sombra},  {33, 2, sombra},  {34, 1, fondo},
        {1, 33, fondo},  {2, 34, sombra},  {16, 16, relleno}, {32, 32, clBlack},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Px(o, c.x, c.y), c.color) << "(" << c.x << ", " << c.y << ")";
}

TEST_F(ObjetoDibujoTest, SelectionHandlesAreFourPixelSquares)
{
    TObjetoPrueba o(desk, 100, 60);
    o.DibujarMarco();
    o.DibujarSeleccion();
    // c = m = 16 for a 35-pixel element.
    const QPoint esquinas[] = {{1, 1}, {14, 1}, {28, 1}, {1, 14}, {28, 14}, {1, 28}, {14, 28}, {28, 28}};
    for (const QPoint e : esquinas) {
        for (int dy = 0; dy < 4; ++dy)
            for (int dx = 0; dx < 4; ++dx)
                EXPECT_EQ(Px(o, e.x() + dx, e.y() + dy), clBlack) << e.x() + dx << "," << e.y() + dy;
        EXPECT_NE(Px(o, e.x() - 1, e.y() + 1), clBlack) << "left of handle at " << e.x();
    }
    EXPECT_EQ(Px(o, 8, 8), o.ColorRelleno);
}

TEST_F(ObjetoDibujoTest, BadgesStayInsideTheirRectangles)
{
    struct Caso { void (TObjeto::*dibujar)(); QRect rect; const char* nombre; };
    // b = 17 at zoom 100; rectangles as (x1, y1) to (x2 - 1, y2 - 1).
    const Caso casos[] = {
        {&TObjeto::DibujarIconoResultados, QRect(QPoint(14, 2), QPoint(30, 18)), "results"},
        {&TObjeto::DibujarIconoAviso, QRect(QPoint(13, 13), QPoint(30, 30)), "warning"},
        {&TObjeto::DibujarIconoControlado, QRect(QPoint(7, 13), QPoint(24, 30)), "controlled"},
    };
    for (const Caso& c : casos) {
        TObjetoPrueba o(desk, 100, 60);
        o.DibujarMarco();
        const QImage antes = o.Picture().copy();
        (o.*c.dibujar)();
        QRect cambiado;
        for (int y = 0; y < antes.height(); ++y)
            for (int x = 0; x < antes.width(); ++x)
                if (antes.pixel(x, y) != o.Picture().pixel(x, y))
                    cambiado |= QRect(x, y, 1, 1);
        EXPECT_FALSE(cambiado.isEmpty()) << c.nombre;
        EXPECT_TRUE(c.rect.contains(cambiado)) << c.nombre << ": changed " << cambiado.x() << "," << cambiado.y()
                                               << " " << cambiado.width() << "x" << cambiado.height();
    }
}

TEST_F(ObjetoDibujoTest, NumberIsDrawnOnlyWhenItFits)
{
    auto pixelesAzules = [](const QImage& img) {
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (FromQColor(img.pixelColor(x, y)) == clBlue)
                    ++n;
        return n;
    };
    for (const int zoom : {100, 20}) {
        desk->PorcentajeZoom = zoom;
        TObjetoPrueba o(desk, 100, 60);
        o.NumId = 8;
        o.DibujarMarco();
        o.DibujarNumero();
        if (zoom == 100)
            EXPECT_GT(pixelesAzules(o.Picture()), 0) << "number drawn at zoom 100";
        else
            EXPECT_EQ(pixelesAzules(o.Picture()), 0) << "7 pixels are too narrow for the number";
    }
}

// Elements alike share the drawing of their frame: one drawn later from the shared frame,
// with a selection and a number on it, looks as the first one drawn, and drawing on one
// leaves the others' pictures as they were.
TEST_F(ObjetoDibujoTest, FrameSharedByElementsAlikeLooksAsDrawnAndStaysTheirOwn)
{
    auto dibujar = [](TObjetoPrueba& o) {
        o.NumId = 47;
        o.ColorRelleno = MakeColor(1, 2, 3);  // a fill no other test draws
        o.DibujarMarco();
        o.DibujarSeleccion();
        o.DibujarNumero();
    };
    TObjetoPrueba primero(desk, 100, 60, 35, "DEPOSITO_VOL_CTE");
    dibujar(primero);
    TObjetoPrueba segundo(desk, 200, 60, 35, "DEPOSITO_VOL_CTE");
    segundo.NumId = 47;
    segundo.ColorRelleno = MakeColor(1, 2, 3);
    segundo.DibujarMarco();
    const QImage marco = segundo.Picture().copy();
    dibujar(segundo);
    EXPECT_EQ(segundo.Picture(), primero.Picture());

    TObjetoPrueba tercero(desk, 300, 60, 35, "DEPOSITO_VOL_CTE");
    tercero.ColorRelleno = MakeColor(1, 2, 3);
    tercero.DibujarMarco();
    segundo.DibujarIconoAviso();
    EXPECT_EQ(tercero.Picture(), marco);
    EXPECT_NE(segundo.Picture(), marco);
    // Its own picture drawn afresh, in place.
    segundo.DibujarMarco();
    EXPECT_EQ(segundo.Picture(), marco);
    EXPECT_EQ(tercero.Picture(), marco);
}

// A numbered element drawn from a frame it shares keeps only the pixels of its number apart,
// drawn only once they are needed, and looks on the panel, and once its picture is asked for,
// as the first element drawn of the kind, whose frame and number went on a picture of its
// own; drawing more on it merges first.
TEST_F(ObjetoDibujoTest, NumberOnASharedFrameIsKeptApartAndLooksAsDrawnWhole)
{
    auto dibujar = [](TObjetoPrueba& o) {
        o.NumId = 90817;
        o.ColorRelleno = MakeColor(4, 5, 6);  // a fill no other test draws
        o.DibujarMarco();
        o.DibujarNumero();
    };
    TObjetoPrueba primero(desk, 100, 60, 35, "DEPOSITO_VOL_CTE");
    dibujar(primero);
    const QImage entero = primero.Picture().copy();
    TObjetoPrueba segundo(desk, 200, 60, 35, "DEPOSITO_VOL_CTE");
    dibujar(segundo);
    ASSERT_TRUE(segundo.HasOverlay());
    EXPECT_TRUE(segundo.OverlayToDraw()) << "the number's pixels wait until they are needed";

    const QImage enPanel = desk->PanelElementos()->grab(segundo.BoundsRect()).toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(enPanel, entero);
    EXPECT_FALSE(segundo.OverlayToDraw());
    EXPECT_LE(segundo.Overlay().sizeInBytes() * 2, entero.sizeInBytes()) << "only the number's pixels are its own";
    EXPECT_EQ(segundo.Picture(), entero);
    EXPECT_FALSE(segundo.HasOverlay());

    TObjetoPrueba tercero(desk, 300, 60, 35, "DEPOSITO_VOL_CTE");
    dibujar(tercero);
    tercero.DibujarSeleccion();
    primero.DibujarSeleccion();
    EXPECT_EQ(tercero.Picture(), primero.Picture());
    EXPECT_NE(tercero.Picture(), entero);
}

// A number written again over another frame, in the memory of the number before, looks as
// drawn whole on that frame. The last "1" reaches right of the number's cell, where the frame
// shows between its pixels.
TEST_F(ObjetoDibujoTest, NumberWrittenAgainOverAnotherFrameLooksAsDrawnWhole)
{
    QFont::insertSubstitution("Garamond", "EB Garamond");
    auto dibujar = [](TObjetoPrueba& o, TColor relleno) {
        o.NumId = 1111;
        o.ColorRelleno = relleno;  // fills no other test draws
        o.DibujarMarco();
        o.DibujarNumero();
    };
    const TColor rellenos[] = {MakeColor(7, 8, 9), MakeColor(10, 11, 12)};
    std::vector<QImage> enteros;
    for (TColor relleno : rellenos) {
        TObjetoPrueba primero(desk, 100, 60, 35, "DEPOSITO_VOL_CTE");
        dibujar(primero, relleno);
        enteros.push_back(primero.Picture().copy());
    }
    ASSERT_NE(enteros[0], enteros[1]);

    TObjetoPrueba o(desk, 200, 60, 35, "DEPOSITO_VOL_CTE");
    dibujar(o, rellenos[0]);
    ASSERT_TRUE(o.HasOverlay());
    QImage medida(1, 1, QImage::Format_RGB32);
    Canvas lienzo(&medida);
    lienzo.Font.Name = "Garamond";
    ASSERT_GT(o.Overlay().width(), lienzo.TextWidth("1111")) << "the number reaches out of its cell";
    for (int i : {1, 0}) {
        dibujar(o, rellenos[i]);
        // Drawn, as when it is painted: the frame's pixels and the number.
        EXPECT_EQ(o.Overlay(), enteros[i].copy(QRect(o.OverlayAt(), o.Overlay().size())));
    }
    dibujar(o, rellenos[0]);
    ASSERT_TRUE(o.HasOverlay());
    EXPECT_EQ(o.Picture(), enteros[0]);
}

// An element whose picture may wait for the end of a stream's reading.
class TObjetoAplazable : public TObjetoPrueba {
public:
    using TObjetoPrueba::TObjetoPrueba;
    bool ImagenAplazable() const override { return true; }
};

TEST_F(ObjetoDibujoTest, DeferredPicturesAreDrawnOnceWhenTheDeferralEnds)
{
    auto preparar = [](TObjetoPrueba& o) {
        o.NumId = 12;
        o.AsignarSeleccionado(true);
    };
    TObjetoAplazable sinAplazar(desk, 100, 60);
    preparar(sinAplazar);

    TImagenesAplazadas aplazadas(*desk);
    TObjetoAplazable espera(desk, 100, 60);
    TObjetoPrueba noEspera(desk, 200, 60);
    auto destruido = std::make_unique<TObjetoAplazable>(desk, 300, 60);
    for (TObjetoPrueba* o : {static_cast<TObjetoPrueba*>(&espera), &noEspera, static_cast<TObjetoPrueba*>(destruido.get())}) {
        preparar(*o);
        o->Recolocar();
    }
    destruido->Recolocar();
    // A deferral inside another does nothing of its own.
    TImagenesAplazadas(*desk).Terminar();
    EXPECT_TRUE(espera.Picture().isNull());
    // An element of a kind that may not wait draws at once.
    EXPECT_EQ(noEspera.Picture().size(), sinAplazar.Picture().size());
    // One destroyed while it waits is forgotten.
    destruido.reset();

    const int redibujos = espera.redibujos;
    aplazadas.Terminar();
    EXPECT_EQ(espera.redibujos, redibujos + 1);
    EXPECT_EQ(espera.Picture(), sinAplazar.Picture());
    // Once it is over, drawing is immediate again.
    espera.AsignarSeleccionado(false);
    EXPECT_NE(espera.Picture(), sinAplazar.Picture());
}

TEST_F(ObjetoDibujoTest, IconIsDrawnCentredAtItsOwnSize)
{
    TObjetoPrueba o(desk, 100, 60, 35, "DEPOSITO_VOL_CTE");
    o.DibujarMarco();
    TObjetoPrueba sinIcono(desk, 100, 60);
    sinIcono.DibujarMarco();
    QRect cambiado;
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 35; ++x)
            if (o.Picture().pixel(x, y) != sinIcono.Picture().pixel(x, y))
                cambiado |= QRect(x, y, 1, 1);
    EXPECT_FALSE(cambiado.isEmpty());
    EXPECT_TRUE(QRect(2, 2, 30, 30).contains(cambiado));
}

} // namespace
