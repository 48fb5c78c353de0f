// Editing the network with the mouse and the keyboard, driven through the panel's own event
// path: press, move past the drag threshold, release.
#include <QApplication>
#include <QMdiArea>
#include <QScrollArea>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "Raton.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"
#include "platform/Resources.h"
#include "platform/Screen.h"
#include "platform/Shape.h"

using namespace platform;
using testsupport::Centro;

namespace {

class EdicionRatonTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        panel = desk->pnlFondo;
        // On screen, large enough to show the whole desk: where a drag is depends on what
        // shows under the pointer.
        MostrarPrincipal(3200, 2400);
    }
    void Arrastrar(QPoint desde, QPoint hasta, Qt::KeyboardModifiers teclas = {})
    {
        testsupport::Arrastrar(panel, desde, hasta, teclas);
    }
    TNodoSimple* Nodo(int x, int y, std::int16_t codigo = 10)
    {
        auto* n = new TNodoSimple(desk, x, y, codigo);
        n->Recolocar();
        return n;
    }
    std::vector<TTubo*> Tubos() { return desk->BuscarObjetosPorTipo<TTubo>(); }
    std::vector<TObjeto*> Seleccion()
    {
        std::vector<TObjeto*> s;
        desk->BuscarObjetosPorTipo<TObjeto>(s, true, true);
        return s;
    }

    ControlPanel* panel = nullptr;
};

TEST_F(EdicionRatonTest, DroppingANodeOnAnotherDrawsAPipeFromTheDraggedNode)
{
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(300, 100, 1);
    Arrastrar(Centro(a), Centro(b));
    ASSERT_EQ(Tubos().size(), 1u);
    TTubo* tubo = Tubos()[0];
    EXPECT_EQ(tubo->NodoIzquierdo, a);
    EXPECT_EQ(tubo->NodoDerecho, b);
    EXPECT_TRUE(tubo->Rigido);
    EXPECT_EQ(Centro(tubo), QPoint(200, 100));
    EXPECT_FALSE(desk->ProyectoGuardado) << "the change is recorded";
    EXPECT_TRUE(ui->boxes.empty());

    // The atmosphere end is full now: a node dropped on it is refused, and so is a drop of
    // the full end on a node with room.
    TNodoSimple* c = Nodo(100, 300);
    Arrastrar(Centro(c), Centro(a));
    Arrastrar(Centro(a), Centro(c));
    EXPECT_EQ(Tubos().size(), 1u);
    EXPECT_EQ(a->ContarTubos(), 1);
    EXPECT_EQ(c->ContarTubos(), 0);

    // The branch has room: a second pipe joins it, again from the dragged node.
    Arrastrar(Centro(c), Centro(b));
    ASSERT_EQ(Tubos().size(), 2u);
    EXPECT_EQ(Tubos()[1]->NodoIzquierdo, c);
    EXPECT_EQ(b->ContarTubos(), 2);
}

TEST_F(EdicionRatonTest, FreePipeEndDroppedOnANodeConnectsThePipe)
{
    TTubo* tubo = new TTubo(desk, 400, 400, nullptr, nullptr);
    TNodoBase* libre = tubo->NodoIzquierdo;
    ASSERT_EQ(libre->TipoObjeto, 24);
    // Its address, taken while it lives: the node is destroyed below and only compared then.
    const void* direccionLibre = dynamic_cast<TNodoSimple*>(libre);
    TNodoSimple* otroLibre = Nodo(600, 200, 24);
    TNodoSimple* rama = Nodo(600, 400, 1);

    // On another undefined node the drop is refused.
    Arrastrar(Centro(libre), Centro(otroLibre));
    EXPECT_EQ(tubo->NodoIzquierdo, libre);

    bool libreVisibleAlSoltar = true;
    auto finOriginal = libre->OnEndDrag;
    libre->OnEndDrag = [&](GraphicControl* s, DragSource* t, bool aceptado) {
        libreVisibleAlSoltar = s->Visible();
        finOriginal(s, t, aceptado);
    };
    Arrastrar(Centro(libre), Centro(rama));
    EXPECT_FALSE(libreVisibleAlSoltar) << "hidden from the drop to the end of the drag";
    EXPECT_EQ(tubo->NodoIzquierdo, rama);
    EXPECT_EQ(rama->ContarTubos(), 1);
    const auto nodos = desk->BuscarObjetosPorTipo<TNodoSimple>();
    EXPECT_EQ(std::count(nodos.begin(), nodos.end(), direccionLibre), 0)
        << "the emptied undefined node is destroyed when the drag ends";
    EXPECT_EQ(Tubos().size(), 1u) << "no pipe is created by the move";
}

TEST_F(EdicionRatonTest, ConnectionsJoinTheirPlenumAndMoveAlongItsBorder)
{
    auto* deposito = new TDepositoVolCte(desk, 400, 300);
    auto* otro = new TDepositoVolCte(desk, 700, 300);
    auto* conexion = new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    conexion->CentrarEnPunto(200, 300);
    conexion->Recolocar();
    desk->ActualizarDibujo();

    Arrastrar(Centro(conexion), Centro(deposito));
    ASSERT_EQ(conexion->ObtenerDepositoPrincipal(), deposito);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(387));
    // A new connection's side is the left one: it stands outside the left border.
    EXPECT_EQ(conexion->Lado, TUnionADepositoBase::kLadoIzquierdo);
    EXPECT_LE(conexion->Left() + conexion->Width(), deposito->Left());

    // Dropped on the right half of its own plenum it moves to the right side.
    const std::size_t instantaneas = desk->PilaDeshacer.size();
    Arrastrar(Centro(conexion), QPoint(deposito->Left() + deposito->Width() - 5, Centro(deposito).y()));
    EXPECT_EQ(conexion->Lado, TUnionADepositoBase::kLadoDerecho);
    EXPECT_GE(conexion->Left(), deposito->Left() + deposito->Width());
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 1);

    // On another plenum the owner dialog asks; cancelled, the connection stays.
    Arrastrar(Centro(conexion), Centro(otro));
    EXPECT_EQ(ui->dialogs.back(), "TfrmDefinirOwnerNodoADeposito");
    EXPECT_EQ(conexion->ObtenerDepositoPrincipal(), deposito);

    // Moving two of its connections alone moves their plenum once, and the plenum places them.
    auto* segunda = deposito->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0);
    ASSERT_NE(segunda, nullptr);
    desk->DeseleccionarTodo();
    conexion->AsignarSeleccionado(true);
    segunda->AsignarSeleccionado(true);
    const QPoint antes = Centro(deposito);
    QTest::keyClick(panel, Qt::Key_Down);
    EXPECT_EQ(Centro(deposito), antes + QPoint(0, 1));
    EXPECT_LE(segunda->Left() + segunda->Width(), deposito->Left());
    EXPECT_GE(conexion->Left(), deposito->Left() + deposito->Width());
}

TEST_F(EdicionRatonTest, CylindersJoinEnginesOfTheirKind)
{
    auto* motor = new TMotor4T(desk, 300, 200);
    auto* otroMotor = new TMotor4T(desk, 700, 200);
    auto* dosTiempos = new TMotor2T(desk, 500, 500);
    auto* cilindro = new TCilindro4T(desk, nullptr, 300, 450);
    cilindro->Recolocar();

    Arrastrar(Centro(cilindro), Centro(dosTiempos));
    EXPECT_EQ(cilindro->ObtenerMotor(), nullptr) << "a four-stroke cylinder needs a four-stroke engine";
    Arrastrar(Centro(cilindro), Centro(motor));
    ASSERT_EQ(cilindro->ObtenerMotor(), motor);
    EXPECT_TRUE(ui->boxes.empty()) << "a cylinder without engine joins without a question";
    EXPECT_EQ(Centro(cilindro), QPoint(300, 450)) << "the cylinder stays where it was";

    ui->boxes.clear();
    Arrastrar(Centro(cilindro), Centro(motor));
    EXPECT_TRUE(ui->boxes.empty()) << "its own engine refuses it";

    ui->AnswerBoxes({IDNO});
    Arrastrar(Centro(cilindro), Centro(otroMotor));
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(412));
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(405));
    EXPECT_EQ(cilindro->ObtenerMotor(), motor);
    // Joining is one undo step and marks the project changed, so closing asks to save.
    desk->ProyectoGuardado = true;
    const std::size_t instantaneas = desk->PilaDeshacer.size();
    ui->AnswerBoxes({IDYES});
    Arrastrar(Centro(cilindro), Centro(otroMotor));
    EXPECT_EQ(cilindro->ObtenerMotor(), otroMotor);
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 1);
    EXPECT_FALSE(desk->ProyectoGuardado);
    ui->boxes.clear();
    ui->AnswerBoxes({IDCANCEL});
    EXPECT_FALSE(desk->FormCloseQuery());
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(311));
    EXPECT_EQ(motor->ContarCilindros(), 0);
    EXPECT_EQ(otroMotor->ContarCilindros(), 1);
}

TEST_F(EdicionRatonTest, EachCylinderKindJoinsOnlyItsEngineKind)
{
    struct Caso { const char* que; bool cilindro4T, motor4T; };
    const Caso casos[] = {
        {"four-stroke cylinder, four-stroke engine", true, true},
        {"two-stroke cylinder, two-stroke engine", false, false},
        {"four-stroke cylinder, two-stroke engine", true, false},
        {"two-stroke cylinder, four-stroke engine", false, true},
    };
    int x = 150;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TMotor* motor = c.motor4T ? static_cast<TMotor*>(new TMotor4T(desk, x, 200)) : new TMotor2T(desk, x, 200);
        TCilindro* cilindro = c.cilindro4T ? static_cast<TCilindro*>(new TCilindro4T(desk, nullptr, x, 450))
                                           : new TCilindro2T(desk, nullptr, x, 450);
        cilindro->Recolocar();
        x += 250;
        Arrastrar(Centro(cilindro), Centro(motor));
        const bool mismoTipo = c.cilindro4T == c.motor4T;
        EXPECT_EQ(cilindro->ObtenerMotor(), mismoTipo ? motor : nullptr);
        EXPECT_EQ(motor->ContarCilindros(), mismoTipo ? 1 : 0);
    }
}

TEST_F(EdicionRatonTest, DropsBetweenDesksAreRefused)
{
    TNodoSimple* a = Nodo(100, 100);
    TfrmDesk* otro = NuevoDesk();
    auto* b = new TNodoSimple(otro, 100, 100, 10);
    bool aceptar = true;
    otro->imgPlantillaDragOver(b, a, 5, 5, aceptar);
    EXPECT_FALSE(aceptar);
    aceptar = false;
    desk->imgPlantillaDragOver(a, a, 5, 5, aceptar);
    EXPECT_TRUE(aceptar) << "an element dropped on itself moves the selection";
}

TEST_F(EdicionRatonTest, DragsReleasedOutsideTheirOwnDeskDoNothing)
{
    TfrmDesk* otro = NuevoDesk();
    principal->mdiArea->tileSubWindows();
    // This desk on the left: the other desk's area is then part of this desk's drawing area
    // scrolled out of view to the right.
    const QRect izquierda = desk->geometry(), derecha = otro->geometry();
    if (izquierda.x() > derecha.x()) {
        desk->setGeometry(derecha);
        otro->setGeometry(izquierda);
    }
    QCoreApplication::processEvents();
    TNodoSimple* a = Nodo(100, 100);
    auto* ajeno = new TNodoSimple(otro, 200, 200, 10);
    ajeno->Recolocar();
    // A point of the screen in this desk's panel coordinates.
    auto aqui = [this](QWidget* w, QPoint p) { return panel->mapFromGlobal(w->mapToGlobal(p)); };
    // Over the other desk's element; in this desk the same point is out of view, and a node
    // waits there.
    const QPoint sobreAjeno = aqui(otro->pnlFondo, Centro(ajeno));
    ASSERT_TRUE(panel->rect().contains(sobreAjeno));
    ASSERT_FALSE(panel->visibleRegion().contains(sobreAjeno));
    TNodoSimple* oculto = Nodo(sobreAjeno.x(), sobreAjeno.y());
    const QRect antes = a->BoundsRect();
    const std::size_t instantaneas = desk->PilaDeshacer.size();

    const struct {
        const char* donde;
        QPoint punto;
    } casos[] = {
        {"the other desk's element, a hidden node of this desk", sobreAjeno},
        {"the other desk's background", aqui(otro->pnlFondo, Centro(ajeno) + QPoint(150, 100))},
        {"the palette", aqui(principal->pcTools, principal->pcTools->rect().center())},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.donde);
        QTest::mousePress(panel, Qt::LeftButton, {}, Centro(a));
        QTest::mouseMove(panel, Centro(a) + QPoint(6, 6));
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::DragMoveCursor) << "over itself";
        QTest::mouseMove(panel, c.punto);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        QTest::mouseRelease(panel, Qt::LeftButton, {}, c.punto);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(a->BoundsRect(), antes);
        EXPECT_TRUE(Tubos().empty());
        EXPECT_TRUE(otro->BuscarObjetosPorTipo<TTubo>().empty());
        EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas);
    }
    EXPECT_EQ(oculto->ContarTubos(), 0);

    // Esc cancels the drag: the release that follows does nothing.
    QTest::mousePress(panel, Qt::LeftButton, {}, Centro(a));
    QTest::mouseMove(panel, Centro(a) + QPoint(6, 6));
    QTest::mouseMove(panel, Centro(a) + QPoint(60, 40));
    QTest::keyClick(panel, Qt::Key_Escape);
    EXPECT_FALSE(a->Dragging());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, Centro(a) + QPoint(60, 40));
    EXPECT_EQ(a->BoundsRect(), antes);
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas);

    // Released in view on its own desk, the same drag moves it.
    Arrastrar(Centro(a), Centro(a) + QPoint(60, 40));
    EXPECT_EQ(a->BoundsRect(), antes.translated(60, 40));
}

TEST_F(EdicionRatonTest, RubberBandSelectsInBothDirections)
{
    // Away from the run settings in the top-left corner.
    TNodoSimple* a = Nodo(300, 300);
    TNodoSimple* b = Nodo(360, 360);
    Nodo(600, 600);
    struct Caso { QPoint desde, hasta; };
    for (const Caso c : {Caso{{260, 260}, {400, 400}}, Caso{{400, 400}, {260, 260}}, Caso{{400, 260}, {260, 400}}}) {
        QTest::mousePress(panel, Qt::LeftButton, {}, c.desde);
        QTest::mouseMove(panel, c.hasta);
        EXPECT_TRUE(desk->shpRecuadroSeleccion->Visible());
        EXPECT_EQ(desk->shpRecuadroSeleccion->BoundsRect(), QRect(260, 260, 140, 140));
        QTest::mouseRelease(panel, Qt::LeftButton, {}, c.hasta);
        EXPECT_FALSE(desk->shpRecuadroSeleccion->Visible());
        EXPECT_EQ(Seleccion(), (std::vector<TObjeto*>{a, b}));
    }
    // With Shift the band toggles what it hits and keeps the rest.
    Arrastrar({340, 340}, {400, 400}, Qt::ShiftModifier);
    EXPECT_EQ(Seleccion(), (std::vector<TObjeto*>{a}));
    // A click on the background without movement selects nothing and clears the selection.
    QTest::mouseClick(panel, Qt::LeftButton, {}, {500, 500});
    EXPECT_TRUE(Seleccion().empty());
}

TEST_F(EdicionRatonTest, ClickingSelectsAndShiftToggles)
{
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(200, 100);
    QTest::mouseClick(panel, Qt::LeftButton, {}, Centro(a));
    EXPECT_EQ(Seleccion(), (std::vector<TObjeto*>{a}));
    QTest::mouseClick(panel, Qt::LeftButton, Qt::ShiftModifier, Centro(b));
    EXPECT_EQ(Seleccion(), (std::vector<TObjeto*>{a, b}));
    QTest::mouseClick(panel, Qt::RightButton, {}, Centro(a));
    EXPECT_EQ(Seleccion(), (std::vector<TObjeto*>{a, b})) << "a selected element keeps the selection";
    QTest::mouseClick(panel, Qt::LeftButton, Qt::ShiftModifier, Centro(b));
    EXPECT_EQ(Seleccion(), (std::vector<TObjeto*>{a}));
    QTest::mouseClick(panel, Qt::LeftButton, {}, Centro(b));
    EXPECT_EQ(Seleccion(), (std::vector<TObjeto*>{b}));
}

TEST_F(EdicionRatonTest, MovesTheSelectionClampedToTheDrawingArea)
{
    // Left 5: the node of width 35 is centred at x 22.
    TNodoSimple* a = Nodo(22, 200);
    TNodoSimple* b = Nodo(150, 250);
    TNodoSimple* quieto = Nodo(300, 300);
    ASSERT_EQ(a->Left(), 5);
    a->AsignarSeleccionado(true);
    b->AsignarSeleccionado(true);
    // Grabbed at its centre and dropped 20 to the left, on the background.
    Arrastrar(Centro(a), Centro(a) - QPoint(20, 0));
    EXPECT_EQ(a->Left(), 0) << "moved by -5, not -20";
    EXPECT_EQ(b->Left(), 150 - 17 - 5);
    EXPECT_EQ(a->Top(), 200 - 17);
    EXPECT_EQ(quieto->Left(), 300 - 17);

    // Dropped on itself: the selection moves by the mouse's travel.
    Arrastrar(Centro(b), Centro(b) + QPoint(10, 8));
    EXPECT_EQ(b->Left(), 150 - 17 - 5 + 10);
    EXPECT_EQ(b->Top(), 250 - 17 + 8);
    EXPECT_EQ(a->Left(), 10);

    // Towards the far side: the selection stops at the scroll range.
    a->AsignarSeleccionado(false);
    b->SetBounds(desk->RangoHorizontal() - 40, b->Top(), b->Width(), b->Height());
    Arrastrar(Centro(b), Centro(b) + QPoint(20, 0));
    EXPECT_EQ(b->Left() + b->Width(), desk->RangoHorizontal());
}

TEST_F(EdicionRatonTest, ArrowKeysMoveTheWholeSelectionOnePixel)
{
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(200, 150);
    QTest::keyClick(panel, Qt::Key_Right);  // nothing selected: nothing moves
    EXPECT_EQ(a->Left(), 83);
    EXPECT_TRUE(desk->ProyectoGuardado);
    a->AsignarSeleccionado(true);
    b->AsignarSeleccionado(true);
    struct Caso { Qt::Key tecla; int dx, dy; };
    for (const Caso c : {Caso{Qt::Key_Right, 1, 0}, Caso{Qt::Key_Down, 0, 1}, Caso{Qt::Key_Left, -1, 0},
                         Caso{Qt::Key_Up, 0, -1}}) {
        const QPoint pa = a->BoundsRect().topLeft(), pb = b->BoundsRect().topLeft();
        const std::size_t instantaneas = desk->PilaDeshacer.size();
        QTest::keyClick(panel, c.tecla);
        EXPECT_EQ(a->BoundsRect().topLeft(), pa + QPoint(c.dx, c.dy));
        EXPECT_EQ(b->BoundsRect().topLeft(), pb + QPoint(c.dx, c.dy));
        EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 1) << "one snapshot per key press";
        EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(317));
    }
    EXPECT_FALSE(desk->ProyectoGuardado);
}

TEST_F(EdicionRatonTest, PaletteToolCreatesAndReturnsToSelectionUnlessShift)
{
    auto* boton = principal->findChild<QToolButton*>("cmdExtremoAtmosfera");
    ASSERT_NE(boton, nullptr);
    ASSERT_TRUE(boton->isEnabled()) << "the simple nodes are available";
    boton->click();
    EXPECT_EQ(desk->HerramientaActual, 10);
    EXPECT_EQ(panel->cursor().pixmap().toImage(), LoadCursorResource("EXTREMO_ATMOSFERA").pixmap().toImage());

    QTest::mouseClick(panel, Qt::LeftButton, Qt::ShiftModifier, {100, 100});
    EXPECT_EQ(desk->HerramientaActual, 10) << "Shift keeps the tool";
    QTest::mouseClick(panel, Qt::LeftButton, {}, {200, 100});
    EXPECT_EQ(desk->HerramientaActual, 999);
    const auto nodos = desk->BuscarObjetosPorTipo<TNodoSimple>();
    ASSERT_EQ(nodos.size(), 2u);
    EXPECT_EQ(Centro(nodos[0]), QPoint(116, 116));
    EXPECT_EQ(Centro(nodos[1]), QPoint(216, 116));
    EXPECT_EQ(nodos[1]->TipoObjeto, 10);
    EXPECT_FALSE(desk->ProyectoGuardado);
}

} // namespace
