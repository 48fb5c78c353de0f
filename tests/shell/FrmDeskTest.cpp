// The desk window: names and caption, the background picture and the network redraw, zoom steps,
// the palette in space-time mode and the close query.
#include <QCoreApplication>
#include <QEvent>
#include <QMdiArea>
#include <QToolButton>
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "DeskFixture.h"
#include "ObjetoPrueba.h"
#include "Elementos.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "platform/Messages.h"
#include "platform/Resources.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::TObjetoPrueba;

namespace {

class DeskTest : public testsupport::DeskFixture {};

TEST_F(DeskTest, NewProjectsAreNumberedForTheRun)
{
    const int n = TfrmDesk::ContadorProyectosNuevos;
    TfrmDesk* a = NuevoDesk();
    TfrmDesk* b = NuevoDesk();
    const std::string na = std::to_string(n + 1), nb = std::to_string(n + 2);
    EXPECT_EQ(a->NombreFicheroPCS, "unnamed" + na + ".pcs");
    EXPECT_EQ(a->NombreFicheroDatos, "unnamed" + na + ".VETRA");
    EXPECT_EQ(a->windowTitle().toStdString(), "UNNAMED" + na);
    EXPECT_EQ(b->NombreFicheroPCS, "unnamed" + nb + ".pcs");
    EXPECT_EQ(b->windowTitle().toStdString(), "UNNAMED" + nb);
    EXPECT_TRUE(a->ProyectoGuardado);
    EXPECT_EQ(a->HerramientaActual, 999);
    EXPECT_EQ(a->PorcentajeZoom, 100);
    EXPECT_EQ(a->RangoHorizontal(), 2400);
    EXPECT_EQ(a->RangoVertical(), 1600);
}

TEST_F(DeskTest, DesksAndTheirDialogsShowTheProgramsIcon)
{
    const QIcon programa = LoadProgramIcon();
    EXPECT_EQ(programa.availableSizes(), (QList<QSize>{{16, 16}, {32, 32}, {48, 48}}));
    const QImage icono = programa.pixmap(32).toImage();
    EXPECT_EQ(icono.pixelColor(0, 0).alpha(), 0) << "transparent around the wheel";
    EXPECT_EQ(icono.pixelColor(16, 16).alpha(), 255);

    TfrmDesk* desk = NuevoDesk();
    TfrmMostrarMensaje dialogo({"x"}, "t", desk);
    for (QWidget* w : std::initializer_list<QWidget*>{principal, desk, &dialogo})
        EXPECT_EQ(w->windowIcon().pixmap(32).toImage(), icono) << w->metaObject()->className();
}

TEST_F(DeskTest, FileNamesFollowTheKindOfFile)
{
    const int n = TfrmDesk::ContadorProyectosNuevos;
    ui->ExpectBox("Cannot open file \"/data/motor.pcs\". No such file or directory");
    TfrmDesk proyecto("/data/motor.pcs", principal);
    EXPECT_EQ(proyecto.NombreFicheroDatos, "/data/motor.VETRA");
    EXPECT_EQ(proyecto.windowTitle(), "MOTOR");
    ui->ExpectBox("Cannot open file \"/data/motor.vetra\". No such file or directory");
    TfrmDesk caso("/data/motor.vetra", principal);
    EXPECT_EQ(caso.NombreFicheroPCS, "/data/motor.PCS");
    EXPECT_EQ(caso.windowTitle(), "MOTOR");
    EXPECT_EQ(TfrmDesk::ContadorProyectosNuevos, n) << "opening a file does not advance the counter";
}

TColor Px(TfrmDesk* d, int x, int y) { return FromQColor(d->imgFondo().pixelColor(x, y)); }

// A row of nodes joined by pipes of the four colours in turn, with one more node after the pipe
// numbered `corte`, between two runs of pipes.
std::pair<std::vector<TNodoSimple*>, std::vector<TTubo*>> Tuberias(TfrmDesk* d, int nodos, int corte)
{
    std::pair<std::vector<TNodoSimple*>, std::vector<TTubo*>> red;
    for (int i = 0; i < nodos; ++i)
        red.first.push_back(new TNodoSimple(d, 100 + 120 * i, 200 + 30 * (i % 2), 1));
    for (int i = 0; i + 1 < nodos; ++i) {
        red.second.push_back(new TTubo(d, 0, 0, red.first[std::size_t(i)], red.first[std::size_t(i) + 1]));
        red.second.back()->DatosGenerales.TipoConducto = static_cast<std::uint8_t>(i % 4 + 1);
        if (i == corte)
            new TNodoSimple(d, 300, 400, 16);
    }
    return red;
}

// Two plenums, one with a connection and one whose connection draws its arrow to a secondary
// volume on the background, and an engine with a cylinder.
void Volumenes(TfrmDesk* d)
{
    auto* deposito = new TDepositoVolCte(d, 300, 700);
    auto* otro = new TDepositoVolCte(d, 700, 700);
    deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
    auto* motor = new TMotor4T(d, 900, 300);
    motor->AnadirCilindro(new TCilindro4T(d, motor, 900, 450));
    otro->AgregarUnionSecundaria(
        deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoDerecho, 0));
}

TEST_F(DeskTest, BackgroundShowsGridFrameAndShadow)
{
    TfrmDesk* d = NuevoDesk();
    const TColor rejilla = MakeColor(192, 192, 192), sombra = MakeColor(128, 128, 128);
    struct Caso { int x, y; TColor color; const char* que; };
    const Caso casos[] = {
        {10, 5, rejilla, "vertical grid line"},     {5, 20, rejilla, "horizontal grid line"},
        {15, 15, clWhite, "between grid lines"},    {2380, 1588, rejilla, "last vertical line"},
        {0, 700, clBlack, "frame, left"},           {2389, 700, clBlack, "frame, right"},
        {700, 0, clBlack, "frame, top"},            {700, 1589, clBlack, "frame, bottom"},
        {2395, 15, sombra, "right shadow"},         {2395, 5, clWhite, "above the right shadow"},
        {15, 1595, sombra, "bottom shadow"},        {5, 1595, clWhite, "left of the bottom shadow"},
        {2399, 1599, sombra, "shadow corner"},      {2390, 700, sombra, "shadow right after the frame"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(Px(d, c.x, c.y), c.color) << c.que << " at (" << c.x << ", " << c.y << ")";
}

TEST_F(DeskTest, SmallDeskHasNoGridFrameOrShadow)
{
    principal->IsLittle = true;
    TfrmDesk* d = NuevoDesk();
    EXPECT_EQ(d->RangoHorizontal(), 1200);
    EXPECT_EQ(d->RangoVertical(), 800);
    for (const QPoint p : {QPoint(10, 5), QPoint(1189, 300), QPoint(1195, 400), QPoint(600, 795)})
        EXPECT_EQ(Px(d, p.x(), p.y()), clWhite) << p.x() << "," << p.y();
}

TEST_F(DeskTest, SettingsChangeTheBackground)
{
    principal->GridActivo = false;
    principal->ColorFondo = MakeColor(10, 20, 30);
    TfrmDesk* d = NuevoDesk();
    EXPECT_EQ(Px(d, 10, 5), MakeColor(10, 20, 30));
    principal->GridActivo = true;
    principal->DistanciaGrid = 0;  // only by editing the store; must not loop for ever
    d->ActualizarDibujo();
    EXPECT_EQ(Px(d, 10, 5), MakeColor(10, 20, 30));
}

TEST_F(DeskTest, BackgroundDrawnAgainFollowsThePenItFindsAndTheSettings)
{
    // A background drawn again from the same things is the same picture, and leaves the
    // canvas as drawing it does; the margin under the frame keeps the pen found.
    TfrmDesk* d = NuevoDesk();
    const TColor rejilla = MakeColor(192, 192, 192);
    struct Caso { TColor pluma; bool grid; TColor fondo; };
    const Caso casos[] = {
        {clBlack, true, clWhite}, {MakeColor(0, 0, 255), true, clWhite},
        {MakeColor(0, 0, 255), false, clWhite}, {MakeColor(0, 0, 255), false, MakeColor(10, 20, 30)},
        {clBlack, true, clWhite},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(::testing::Message() << c.pluma << " " << c.grid << " " << c.fondo);
        principal->GridActivo = c.grid;
        principal->ColorFondo = c.fondo;
        QImage dibujos[3];
        Canvas& lienzo = d->LienzoFondo();
        std::pair<TColor, QPoint> estados[3];
        for (int i = 0; i < 3; ++i) {
            lienzo.Pen.Color = c.pluma;
            lienzo.MoveTo(7, 7);
            d->DibujarFondo();
            dibujos[i] = d->imgFondo().copy();
            estados[i] = {lienzo.Pen.Color, lienzo.PenPos()};
            EXPECT_EQ(Px(d, 0, 1595), c.pluma) << i;
            EXPECT_EQ(Px(d, 10, 5), c.grid ? rejilla : c.fondo) << i;
            EXPECT_EQ(Px(d, 15, 15), c.fondo) << i;
            EXPECT_EQ(dibujos[i], dibujos[0]) << i;
            EXPECT_EQ(estados[i], estados[0]) << i;
        }
        EXPECT_EQ(estados[0].second, c.grid ? QPoint(2390, 1590) : QPoint(7, 7));
    }
}

TEST_F(DeskTest, NetworkRedrawRedrawsEngines)
{
    TfrmDesk* d = NuevoDesk();
    auto* motor = new TMotor4T(d, 300, 200);
    const QImage antes = motor->Picture().copy();
    motor->ResMediosPedidos = true;  // a change the engine shows only once it is redrawn
    d->ActualizarDibujo();
    const QImage redibujado = motor->Picture().copy();
    EXPECT_NE(redibujado, antes);
    motor->Recolocar();
    EXPECT_EQ(motor->Picture(), redibujado) << "the redraw drew the engine as the engine draws itself";
}

TEST_F(DeskTest, DeselectingBeforeARedrawEndsAsDeselectingOneByOne)
{
    // Two desks with the same selected nodes and pipes of several colours; the background's
    // pen is left green, so the margin shows which drawing came last. After the pipes, a
    // plenum's connection without a secondary volume, an engine, and last a connection that
    // draws its arrow to a secondary volume on the background.
    auto red = [](TfrmDesk* d, bool volumenes) {
        Tuberias(d, 5, 1);
        if (volumenes)
            Volumenes(d);
        for (TObjeto* o : d->Objetos())
            o->AsignarSeleccionado(true);
        d->ActualizarDibujo();
        d->LienzoFondo().Pen.Color = MakeColor(0, 255, 0);
    };
    for (const bool volumenes : {false, true}) {
        SCOPED_TRACE(volumenes);
        TfrmDesk* uno = NuevoDesk();
        TfrmDesk* junto = NuevoDesk();
        red(uno, volumenes);
        red(junto, volumenes);
        uno->DeseleccionarTodo();
        uno->ActualizarDibujo();
        junto->DeseleccionarAntesDelRedibujo();
        junto->ActualizarDibujo();
        if (!volumenes) {
            EXPECT_EQ(Px(junto, 0, 1595), MakeColor(0, 255, 255)) << "the last pipe's pen";
        }
        EXPECT_EQ(junto->imgFondo(), uno->imgFondo());
        const std::vector<TObjeto*> a = uno->Objetos(), b = junto->Objetos();
        ASSERT_EQ(a.size(), b.size());
        for (std::size_t i = 0; i < a.size(); ++i) {
            EXPECT_FALSE(b[i]->Seleccionado) << i;
            EXPECT_EQ(b[i]->Picture(), a[i]->Picture()) << i;
        }
    }
}

TEST_F(DeskTest, DeselectingAllShowsWhatDrawingEachAgainWouldShow)
{
    // Deselecting all shows again the pictures the elements had before their marks, without
    // drawing them; it must end as drawing every selected element again, in order, would:
    // pictures, background and the pen the background is left with. Nodes, pipes of several
    // colours in two runs, plenums with their connections (one drawing its arrow to a secondary
    // volume on the background), an engine with a cylinder; after the selection, one node is
    // moved, one pipe renumbered and drawn again, and an engine without cylinders (its badge
    // drawn after the marks) added.
    auto red = [](TfrmDesk* d) {
        const auto [nodos, tubos] = Tuberias(d, 6, 2);
        for (std::size_t i = 0; i < tubos.size(); ++i)
            tubos[i]->NumId = 10 + int(i);
        Volumenes(d);
        int numero = 100;
        for (TObjeto* o : d->Objetos()) {
            o->NumId = o->NumId ? o->NumId : ++numero;
            o->Recolocar();
        }
        d->ActualizarDibujo();
        for (TObjeto* o : d->Objetos())
            o->AsignarSeleccionado(true);
        nodos[4]->CentrarEnPunto(nodos[4]->Left() + 40, nodos[4]->Top() + 40);
        tubos[1]->NumId = 99;
        tubos[1]->Recolocar();
        auto* sinCilindros = new TMotor4T(d, 1100, 300);
        sinCilindros->AsignarSeleccionado(true);
        d->LienzoFondo().Pen.Color = MakeColor(0, 255, 0);
    };
    TfrmDesk* todos = NuevoDesk();
    TfrmDesk* unoAUno = NuevoDesk();
    red(todos);
    red(unoAUno);
    todos->DeseleccionarTodo();
    for (TObjeto* o : unoAUno->Objetos())
        if (o->Seleccionado) {
            o->Seleccionado = false;
            o->Recolocar();
        }
    EXPECT_EQ(todos->imgFondo(), unoAUno->imgFondo());
    const Canvas &x = todos->LienzoFondo(), &y = unoAUno->LienzoFondo();
    EXPECT_EQ(x.Pen.Color, y.Pen.Color);
    EXPECT_EQ(x.Pen.Width, y.Pen.Width);
    EXPECT_TRUE(x.Pen.Style == y.Pen.Style && x.Brush.Style == y.Brush.Style);
    EXPECT_EQ(x.Brush.Color, y.Brush.Color);
    EXPECT_EQ(x.PenPos(), y.PenPos());
    const std::vector<TObjeto*> a = todos->Objetos(), b = unoAUno->Objetos();
    ASSERT_EQ(a.size(), b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_FALSE(a[i]->Seleccionado) << i;
        EXPECT_EQ(a[i]->BoundsRect(), b[i]->BoundsRect()) << i;
        EXPECT_EQ(a[i]->Picture(), b[i]->Picture()) << i;
        // Drawing it again afterwards changes nothing: what was shown again is what it draws.
        const QImage mostrada = a[i]->Picture().copy();
        a[i]->Recolocar();
        EXPECT_EQ(a[i]->Picture(), mostrada) << i;
    }
}

TEST_F(DeskTest, ADeselectedElementShowsWhatDrawingItAgainWouldShow)
{
    // One element deselected by itself: shown again as before its marks when nothing changed,
    // drawn again when something was drawn on it after the marks or it was moved.
    TfrmDesk* d = NuevoDesk();
    auto* nodo = new TNodoSimple(d, 200, 200, 1);
    nodo->NumId = 7;
    nodo->Recolocar();
    const QImage sinMarcas = nodo->Picture().copy();
    nodo->AsignarSeleccionado(true);
    const QImage conMarcas = nodo->Picture().copy();
    ASSERT_NE(conMarcas, sinMarcas);
    nodo->AsignarSeleccionado(false);
    EXPECT_EQ(nodo->Picture(), sinMarcas);

    nodo->AsignarSeleccionado(true);
    nodo->DibujarIconoAviso();  // drawn after the marks: the picture shown before them is stale
    nodo->AsignarSeleccionado(false);
    EXPECT_EQ(nodo->Picture(), sinMarcas) << "drawn again, which does not draw the badge";

    nodo->AsignarSeleccionado(true);
    nodo->CentrarEnPunto(300, 300);
    nodo->NumId = 8;  // not drawn yet: a move and a drawing must show it
    nodo->AsignarSeleccionado(false);
    auto* otro = new TNodoSimple(d, 300, 300, 1);
    otro->NumId = 8;
    otro->Recolocar();
    EXPECT_EQ(nodo->Picture(), otro->Picture());
}

// Pipes are drawn once, by the redraw that ends a read; the margin still shows the pen of
// the last pipe read, as when every pipe drew itself as it was read. (A desk opened from a
// file starts its background afresh, so a paste shows it.)
TEST_F(DeskTest, ReadingLeavesTheMarginWithTheLastPipesPen)
{
    QTemporaryDir dir;
    const std::string fichero = dir.filePath("red.pcs").toStdString();
    TfrmDesk* origen = NuevoDesk();
    std::vector<TNodoSimple*> nodos;
    for (int i = 0; i < 5; ++i)
        nodos.push_back(new TNodoSimple(origen, 100 + 120 * i, 200 + 30 * (i % 2), 1));
    for (int i = 0; i + 1 < 5; ++i)
        new TTubo(origen, 0, 0, nodos[i], nodos[i + 1]);
    // The last pipe is light blue, the others dark blue.
    for (TObjeto* o : origen->Objetos())
        if (auto* t = dynamic_cast<TTubo*>(o))
            t->DatosGenerales.TipoConducto = t == origen->Objetos().back() ? 4 : 1;
    origen->EscribirObjetosPCS(fichero, true, 1, 1);

    // Pasted onto a desk whose pen is green.
    TfrmDesk* destino = NuevoDesk();
    destino->ActualizarDibujo();
    destino->LienzoFondo().Pen.Color = MakeColor(0, 255, 0);
    destino->LeerObjetosPCS(fichero, 400, 400, true);
    EXPECT_EQ(Px(destino, 0, 1595), MakeColor(0, 255, 255));
}

TEST_F(DeskTest, ZoomStepsScaleRangeAndElements)
{
    TfrmDesk* d = NuevoDesk();
    TObjetoPrueba o(d, 100, 60);
    struct Paso { int herramienta, zoom, rangoH, rangoV, izquierda, arriba, ancho; };
    const Paso pasos[] = {
        {8, 80, 1920, 1280, 66, 34, 28}, {8, 40, 960, 640, 33, 17, 14}, {8, 20, 480, 320, 17, 9, 7},
        {8, 20, 480, 320, 17, 9, 7},     {7, 40, 960, 640, 34, 18, 14}, {7, 80, 1920, 1280, 68, 36, 28},
        {7, 100, 2400, 1600, 85, 45, 35}, {7, 100, 2400, 1600, 85, 45, 35},
    };
    for (const Paso& p : pasos) {
        d->HerramientaActual = std::int16_t(p.herramienta);
        d->CambiarZoom(std::int16_t(p.herramienta), 50, 50);
        EXPECT_EQ(d->PorcentajeZoom, p.zoom);
        EXPECT_EQ(d->RangoHorizontal(), p.rangoH) << "zoom " << p.zoom;
        EXPECT_EQ(d->RangoVertical(), p.rangoV) << "zoom " << p.zoom;
        EXPECT_EQ(o.Left(), p.izquierda) << "zoom " << p.zoom;
        EXPECT_EQ(o.Top(), p.arriba) << "zoom " << p.zoom;
        EXPECT_EQ(o.Width(), p.ancho) << "zoom " << p.zoom;
        EXPECT_EQ(d->HerramientaActual, 999) << "every zoom click returns to the selection tool";
        EXPECT_EQ(principal->cmdZoomMas->isEnabled(), p.zoom < 100);
        EXPECT_EQ(principal->cmdZoomMenos->isEnabled(), p.zoom > 20);
    }
}

TEST_F(DeskTest, ZoomStepLaysOutConnectionsAsAWholeRelayoutDoes)
{
    // Volumes with connections on both sides, cylinders with a valve, pipes to their ends; at
    // several offsets, so that scaling rounds their sizes both ways.
    TfrmDesk* d = NuevoDesk();
    using U = TUnionADepositoBase;
    std::vector<TUnionADepositoBase*> uniones;
    for (int k = 0; k < 5; ++k) {
        auto* deposito = new TDepositoVolCte(d, 300 + 3 * k, 200 + 250 * k + k);
        auto* cilindro = new TCilindro4T(d, nullptr, 700 + k, 200 + 250 * k + 2 * k);
        for (std::uint8_t lado : {U::kLadoIzquierdo, U::kLadoDerecho, U::kLadoDerecho})
            uniones.push_back(deposito->CrearUnionADeposito(3, lado, U::kUbicacionDeposito));
        uniones.push_back(cilindro->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionAdmision));
    }
    for (TUnionADepositoBase* u : uniones)
        new TTubo(d, 0, 0, u, new TNodoSimple(d, testsupport::Centro(u).x() + 90, testsupport::Centro(u).y() + 60, 10));
    d->ActualizarDibujo();
    for (const int herramienta : {8, 8, 8, 7, 7, 7}) {
        d->CambiarZoom(std::int16_t(herramienta), 50, 50);
        std::vector<std::pair<QRect, QImage>> tras;
        for (TObjeto* o : d->Objetos())
            tras.emplace_back(o->BoundsRect(), o->Picture().copy());
        const QImage fondo = d->imgFondo().copy();
        // Every element laid out again, last first, then the network redrawn.
        const std::vector<TObjeto*> objetos = d->Objetos();
        for (auto it = objetos.rbegin(); it != objetos.rend(); ++it)
            (*it)->Recolocar();
        d->ActualizarDibujo();
        for (std::size_t i = 0; i < objetos.size(); ++i) {
            EXPECT_EQ(objetos[i]->BoundsRect(), tras[i].first) << d->PorcentajeZoom << " " << i;
            EXPECT_EQ(objetos[i]->Picture(), tras[i].second) << d->PorcentajeZoom << " " << i;
        }
        EXPECT_EQ(d->imgFondo(), fondo) << d->PorcentajeZoom;
    }
}

TEST_F(DeskTest, ZoomToolClickOnTheBackgroundZooms)
{
    TfrmDesk* d = NuevoDesk();
    principal->SeleccionarHerramienta(8);
    EXPECT_TRUE(principal->cmdZoomMenos->isChecked());
    EXPECT_EQ(d->HerramientaActual, 8);
    d->imgFondoMouseDown(MouseButton::Right, 0, 100, 100);
    EXPECT_EQ(d->PorcentajeZoom, 100) << "only the left button zooms";
    d->imgFondoMouseDown(MouseButton::Left, 0, 100, 100);
    EXPECT_EQ(d->PorcentajeZoom, 80);
    EXPECT_FALSE(principal->cmdZoomMenos->isChecked());
    EXPECT_EQ(d->HerramientaActual, 999);
}

TEST_F(DeskTest, CloseQueryAsksOnlyAfterChanges)
{
    TfrmDesk* d = NuevoDesk();
    EXPECT_TRUE(d->FormCloseQuery());
    EXPECT_TRUE(ui->boxes.empty());

    d->ProyectoGuardado = false;
    ui->AnswerBoxes({IDCANCEL, IDNO});
    EXPECT_FALSE(d->FormCloseQuery());
    ASSERT_EQ(ui->boxes.size(), 1u);
    const std::string nombre = d->windowTitle().toStdString();
    EXPECT_EQ(ui->boxes[0].text, LoadStr(310) + nombre + "?");
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(311));
    EXPECT_EQ(ui->boxes[0].flags, MB_YESNOCANCEL | MB_ICONWARNING | MB_TASKMODAL);
    EXPECT_TRUE(d->FormCloseQuery());
}

TEST_F(DeskTest, CancelledCloseKeepsTheDeskOpen)
{
    TfrmDesk* d = NuevoDesk();
    d->ProyectoGuardado = false;
    ui->AnswerBoxes({IDCANCEL});
    d->close();
    EXPECT_EQ(principal->Desks().size(), 1u);
    ui->AnswerBoxes({IDNO});
    principal->mnuCerrarProyectoClick();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(principal->Desks().empty());
}

TEST_F(DeskTest, PaletteIsDisabledWhileTheDeskShowsSpaceTimeResults)
{
    TfrmDesk* d = NuevoDesk();
    for (const bool modo : {true, false, true}) {
        d->AsignarModoResultadosET(modo);
        d->FormActivate();
        EXPECT_EQ(principal->pcTools->isEnabled(), !modo) << "space-time mode " << modo;
    }
    TfrmDesk* otro = NuevoDesk();
    otro->FormActivate();
    EXPECT_TRUE(principal->pcTools->isEnabled()) << "a desk in editing mode enables it again";
}

TEST_F(DeskTest, ClickWithTheSelectionToolDeselects)
{
    TfrmDesk* d = NuevoDesk();
    TObjetoPrueba a(d, 100, 60), b(d, 200, 60);
    a.AsignarSeleccionado(true);
    b.AsignarSeleccionado(true);
    d->imgFondoMouseDown(MouseButton::Left, ssShift, 500, 500);
    EXPECT_TRUE(a.Seleccionado && b.Seleccionado) << "Shift keeps the selection";
    d->imgFondoMouseDown(MouseButton::Left, 0, 500, 500);
    EXPECT_FALSE(a.Seleccionado || b.Seleccionado);
}

} // namespace

namespace {

class DeskServiciosTest : public testsupport::DeskFixture {};

// A test element with a type code of its own.
struct Codigo : TObjetoPrueba {
    Codigo(TfrmDesk* d, int x, std::int16_t tipo) : TObjetoPrueba(d, x, 60) { TipoObjeto = tipo; }
};

TEST_F(DeskServiciosTest, CollectorsWalkThePanelOrder)
{
    TfrmDesk* d = NuevoDesk();
    Codigo a(d, 100, 0), b(d, 200, 1), c(d, 300, 0);
    b.AsignarSeleccionado(true);
    std::vector<TObjeto*> todos{&b};
    d->BuscarObjetosPorTipo<TObjetoPrueba>(todos, false, false);
    EXPECT_EQ(todos, (std::vector<TObjeto*>{&b, &a, &b, &c})) << "appends without emptying";
    d->BuscarObjetosPorTipo<TObjetoPrueba>(todos, true, true);
    EXPECT_EQ(todos, (std::vector<TObjeto*>{&b})) << "empties, then only the selected";
    b.SetVisible(false);
    EXPECT_EQ(d->BuscarObjetosPorTipo<TObjetoPrueba>().size(), 3u) << "hidden elements are collected too";
}

TEST_F(DeskServiciosTest, OrdinalCountsTheElementsOfItsCode)
{
    TfrmDesk* d = NuevoDesk();
    Codigo a(d, 100, 0), b(d, 200, 1), c(d, 300, 0), e(d, 400, 1), f(d, 500, 0);
    EXPECT_EQ(d->ObtenerOrdinalObjeto(&a), 1);
    EXPECT_EQ(d->ObtenerOrdinalObjeto(&c), 2);
    EXPECT_EQ(d->ObtenerOrdinalObjeto(&f), 3);
    EXPECT_EQ(d->ObtenerOrdinalObjeto(&e), 2);
    EXPECT_TRUE(ui->boxes.empty());

    TfrmDesk* otro = NuevoDesk();
    Codigo ajeno(otro, 100, 0);
    ui->ExpectBox("The indicated object does not belong to the project. ");
    EXPECT_EQ(d->ObtenerOrdinalObjeto(&ajeno), 3) << "not on this desk: the count of its code";
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(402));
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(401));
}

} // namespace

namespace {

class DeskCreacionTest : public testsupport::DeskFixture {};

TEST_F(DeskCreacionTest, UnrecognisedToolIsReportedAndTheToolStays)
{
    TfrmDesk* d = NuevoDesk();
    const std::size_t elementos = d->Objetos().size();  // the run settings of the new desk
    const std::size_t instantaneas = d->PilaDeshacer.size();
    d->HerramientaActual = 9;
    ui->ExpectBox("Not recognized object. ");
    d->imgFondoMouseDown(MouseButton::Left, 0, 100, 100);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(403));
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(401));
    EXPECT_EQ(d->HerramientaActual, 9);
    EXPECT_EQ(d->Objetos().size(), elementos);
    EXPECT_EQ(d->PilaDeshacer.size(), instantaneas) << "nothing created, nothing recorded";
}

} // namespace
