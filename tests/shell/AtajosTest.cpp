// The desktop's usual keys for existing commands, the tool bar's tool tips, and the close
// question that brings its desk forward.
#include <QApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/Objeto.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;
using namespace testsupport;

namespace {

class AtajosTest : public UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        MostrarPrincipal(1000, 800);
        principal->activateWindow();
        QApplication::setActiveWindow(principal);
    }
    void Tecla(int tecla) { QTest::keyClick(principal, Qt::Key(tecla), Qt::ControlModifier); }
    void Rueda(int giro, Qt::KeyboardModifiers teclas, QPointF punto = QPointF(100, 80))
    {
        QWidget* vista = desk->scrFondo->viewport();
        QWheelEvent evento(punto, vista->mapToGlobal(punto), QPoint(), QPoint(0, giro), Qt::NoButton, teclas,
                           Qt::NoScrollPhase, false);
        QApplication::sendEvent(vista, &evento);
    }
};

TEST_F(AtajosTest, NewOpenSaveAndQuitHaveTheirKeys)
{
    EXPECT_EQ(principal->mnuNuevoProyecto->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
    EXPECT_EQ(principal->mnuAbrirProyecto->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
    EXPECT_EQ(principal->mnuSalir->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));

    const std::size_t antes = principal->Desks().size();
    Tecla(Qt::Key_N);
    EXPECT_EQ(principal->Desks().size(), antes + 1) << "Ctrl+N opens a new project";

    // Ctrl+S is the tool bar's Save: both files, starting with the project's save dialog.
    ui->AnswerSaveFile("");
    ui->AnswerSaveFile("");
    Tecla(Qt::Key_S);
    ASSERT_FALSE(ui->fileRequests.empty());
    EXPECT_EQ(ui->fileRequests[0].defaultExtension, "PCS");

    const std::size_t pedidos = ui->fileRequests.size();
    ui->AnswerOpenFile({});
    Tecla(Qt::Key_O);
    ASSERT_EQ(ui->fileRequests.size(), pedidos + 1) << "Ctrl+O asks for a project to open";
    EXPECT_EQ(ui->fileRequests.back().filter, LoadStr(200));
}

// Ctrl+minus and Ctrl+plus step the active desk's zoom as the zoom tools do (100, 80, 40, 20),
// Ctrl+wheel the same over the desk; the tool and the selection stay.
TEST_F(AtajosTest, ZoomKeysAndTheWheelStepTheDeskZoom)
{
    principal->SeleccionarHerramienta(CodigoTipo::Ramificacion);
    std::vector<int> pasos;
    for (int tecla : {Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Minus, Qt::Key_Plus, Qt::Key_Equal}) {
        Tecla(tecla);
        pasos.push_back(desk->PorcentajeZoom);
    }
    EXPECT_EQ(pasos, (std::vector<int>{80, 40, 20, 20, 40, 80}));
    EXPECT_EQ(desk->HerramientaActual, CodigoTipo::Ramificacion) << "the tool is kept";

    Rueda(120, Qt::ControlModifier);
    EXPECT_EQ(desk->PorcentajeZoom, 100);
    Rueda(120, Qt::ControlModifier);
    EXPECT_EQ(desk->PorcentajeZoom, 100) << "already at the largest step";
    Rueda(-120, Qt::ControlModifier);
    EXPECT_EQ(desk->PorcentajeZoom, 80);
    const int scroll = desk->scrFondo->verticalScrollBar()->value();
    Rueda(-120, Qt::NoModifier);
    EXPECT_EQ(desk->PorcentajeZoom, 80) << "the plain wheel scrolls";
    EXPECT_GE(desk->scrFondo->verticalScrollBar()->value(), scroll);
}

// Zooming out and back in keeps the network point under the view's middle (the keys) or under
// the mouse (Ctrl+wheel), also after steps where the zoomed-out desk fits the view whole.
TEST_F(AtajosTest, ZoomingOutAndBackInKeepsTheSamePointInView)
{
    QScrollBar* h = desk->scrFondo->horizontalScrollBar();
    QScrollBar* v = desk->scrFondo->verticalScrollBar();
    // The desk point shown at a place of the view, in pixels at zoom 100.
    auto punto = [&](QPoint enVista) {
        const double f = desk->PorcentajeZoom / 100.0;
        return QPointF((h->value() + enVista.x()) / f, (v->value() + enVista.y()) / f);
    };
    struct Caso {
        int Pasos;
        bool ConRueda;
    };
    for (const Caso c : {Caso{1, false}, Caso{3, false}, Caso{1, true}, Caso{3, true}}) {
        SCOPED_TRACE(testing::Message() << c.Pasos << (c.ConRueda ? " wheel" : " keys"));
        h->setValue(700);
        v->setValue(500);
        const QWidget* vista = desk->scrFondo->viewport();
        const QPoint lugar = c.ConRueda ? QPoint(300, 200) : QPoint(vista->width() / 2, vista->height() / 2);
        const QPointF antes = punto(lugar);
        for (int giro : {-120, 120}) {
            for (int i = 0; i < c.Pasos; ++i) {
                if (c.ConRueda)
                    Rueda(giro, Qt::ControlModifier, lugar);
                else
                    Tecla(giro < 0 ? Qt::Key_Minus : Qt::Key_Plus);
            }
        }
        ASSERT_EQ(desk->PorcentajeZoom, 100);
        const QPointF despues = punto(c.ConRueda ? lugar : QPoint(vista->width() / 2, vista->height() / 2));
        EXPECT_NEAR(despues.x(), antes.x(), 2);
        EXPECT_NEAR(despues.y(), antes.y(), 2);
    }
}

// Each single zoom step keeps the network point under the view's middle (the keys) or under the
// pointer (Ctrl+wheel) where it was: zooming out scales the point's pixels down by the step's
// ratio, zooming back in (from the point the last step kept) scales them up by it. A step out
// and back cannot show a fault that scales both ways by the inverse ratio; one step can.
TEST_F(AtajosTest, EachZoomStepKeepsThePointUnderTheMiddleOrThePointer)
{
    QScrollBar* h = desk->scrFondo->horizontalScrollBar();
    QScrollBar* v = desk->scrFondo->verticalScrollBar();
    const QWidget* vista = desk->scrFondo->viewport();
    auto punto = [&](QPoint enVista) {
        const double f = desk->PorcentajeZoom / 100.0;
        return QPointF((h->value() + enVista.x()) / f, (v->value() + enVista.y()) / f);
    };
    for (const bool conRueda : {false, true}) {
        SCOPED_TRACE(conRueda ? "wheel" : "keys");
        ASSERT_EQ(desk->PorcentajeZoom, 100);
        h->setValue(700);
        v->setValue(500);
        auto lugar = [&] { return conRueda ? QPoint(300, 200) : QPoint(vista->width() / 2, vista->height() / 2); };
        const QPointF antes = punto(lugar());
        for (const int giro : {-120, 120}) {
            if (conRueda)
                Rueda(giro, Qt::ControlModifier, lugar());
            else
                Tecla(giro < 0 ? Qt::Key_Minus : Qt::Key_Plus);
            SCOPED_TRACE(desk->PorcentajeZoom);
            ASSERT_EQ(desk->PorcentajeZoom, giro < 0 ? 80 : 100);
            const QPointF ahora = punto(lugar());
            EXPECT_NEAR(ahora.x(), antes.x(), 2);
            EXPECT_NEAR(ahora.y(), antes.y(), 2);
        }
    }
}

// A menu closed with Esc leaves the keyboard in the menu bar: the desk's keys still reach the
// active desk, and no other.
TEST_F(AtajosTest, DeskKeysReachTheActiveDeskAfterAMenuIsClosedWithEsc)
{
    TfrmDesk* primero = desk;
    TfrmDesk* segundo = NuevoDesk();
    for (TfrmDesk* d : {primero, segundo}) {
        CrearObjetoPorTipo(d, CodigoTipo::Ramificacion, 300, 300);
        d->GuardarDeshacer("x");
    }
    ASSERT_EQ(principal->DeskActivo(), segundo);
    QApplication::setActiveWindow(principal);
    QMenuBar* barra = principal->menuBar();
    barra->setActiveAction(segundo->mnuEdicion->menuAction());
    ASSERT_TRUE(QTest::qWaitFor([&] { return segundo->mnuEdicion->isVisible(); }));
    QTest::keyClick(segundo->mnuEdicion, Qt::Key_Escape);
    ASSERT_FALSE(segundo->mnuEdicion->isVisible());
    ASSERT_EQ(QApplication::focusWidget(), barra);

    QTest::keyClick(barra, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(segundo->PilaDeshacer.size(), 1u) << "undone";
    EXPECT_EQ(primero->PilaDeshacer.size(), 2u) << "another desk's keys do not answer";
}

TEST_F(AtajosTest, ToolBarButtonsNameTheirCommands)
{
    const std::pair<QToolButton*, int> botones[] = {
        {principal->cmdNuevoProyecto, 101}, {principal->cmdAbrirProyecto, 102},
        {principal->cmdGuardarArchivoPreproceso, 30002}, {principal->cmdVerCustomObjects, 106},
        {principal->cmdEjecutar, 30003}, {principal->cmdVerControlEjecuciones, 137},
        {principal->cmdMostrarHints, 30004}, {principal->cmdMostrarVentanaGrafica, 30005},
        {principal->cmdZoomMas, 30006}, {principal->cmdZoomMenos, 30007}, {principal->cmdDeshacer, 30008}};
    for (const auto& [boton, mensaje] : botones) {
        EXPECT_FALSE(boton->toolTip().isEmpty()) << boton->objectName().toStdString();
        EXPECT_EQ(FromQ(boton->toolTip()), Trim(LoadStr(mensaje)));
    }
}

// The close question of a desk that is not the active one brings that desk forward first.
TEST_F(AtajosTest, TheCloseQuestionBringsItsDeskForward)
{
    TfrmDesk* primero = desk;
    primero->MarcarCambiado();
    TfrmDesk* segundo = NuevoDesk();
    ASSERT_EQ(principal->DeskActivo(), segundo);
    ui->AnswerBoxes({IDCANCEL});
    primero->close();
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].caption, LoadStr(311));
    EXPECT_EQ(principal->DeskActivo(), primero);
    EXPECT_EQ(principal->Desks().size(), 2u) << "Cancel keeps the desk";
}

} // namespace
