// The bound grid's line editor ended by every key and move a user makes, with the program's own
// message boxes: a refusal box takes the focus and closes the editor under it as it does for a
// user. The editor is closed once, by the grid it belongs to, and the refused cell is current
// again with its editor open on what it held.
#include <QApplication>
#include <QLineEdit>
#include <QTabBar>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "AvisosVista.h"
#include "CajasReales.h"
#include "FormularioPrueba.h"
#include "widgets/AdvStringGrid.h"
#include "widgets/PageControl.h"

namespace {

using F = TFormularioPrueba;

class EdicionConCajasTest : public ::testing::Test {
protected:
    testsupport::AvisosVista avisos;
    TFormularioPrueba forma;
    QLineEdit* fuera = new QLineEdit(&forma);
    TAdvStringGrid* sg = forma.sgDatos;

    void SetUp() override
    {
        forma.show();
        forma.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    }
    void TearDown() override { EXPECT_EQ(avisos.avisos, std::vector<std::string>{}); }

    QPoint Centro(int col, int fila) const { return sg->visualRect(sg->model()->index(fila, col)).center(); }
    void Clic(int col, int fila) { QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, Centro(col, fila)); }
    // The editor of the cell, open with the given text typed over what it held.
    void Escribir(int fila, const char* texto)
    {
        if (sg->Row() != fila || sg->Col() != 1)
            Clic(1, fila);
        Clic(1, fila);
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), texto);
    }
    // The window is active again once the box is gone, as a window manager makes it.
    void Reactivar()
    {
        QCoreApplication::processEvents();
        forma.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    }
    // The line editor that has the window's focus, when it is the grid's.
    QLineEdit* EditorAbierto() const
    {
        auto* editor = qobject_cast<QLineEdit*>(forma.focusWidget());
        return editor && editor->parentWidget() == sg->viewport() ? editor : nullptr;
    }
};

TEST_F(EdicionConCajasTest, UnTextoRechazadoVuelveASuCeldaSeTermineComoSeTermine)
{
    const std::pair<const char*, std::function<void()>> casos[] = {
        {"Tab", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab); }},
        {"Return", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return); }},
        {"Down", [] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down); }},
        {"a click on another cell", [this] { Clic(1, F::fNombre); }},
        {"a click elsewhere", [this] { QTest::mouseClick(fuera, Qt::LeftButton); }},
        {"a click on another page's tab", [this] {
             QTabBar* pestanas = forma.PageControl1->tabBar();
             QTest::mouseClick(pestanas, Qt::LeftButton, {}, pestanas->tabRect(1).center());
         }},
    };
    for (const auto& [nombre, terminar] : casos) {
        SCOPED_TRACE(nombre);
        forma.PageControl1->setCurrentIndex(0);
        Escribir(F::fLongitud, "abc");
        {
            testsupport::CajasReales cajas;
            cajas.ExpectBox("abc is not a valid float value.");
            terminar();
            Reactivar();
        }
        EXPECT_EQ(sg->Cells(1, F::fLongitud), "250");
        EXPECT_EQ(sg->Row(), F::fLongitud);
        EXPECT_EQ(forma.PageControl1->currentIndex(), 0);
        QLineEdit* editor = EditorAbierto();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->text(), "250");
        QTest::keyClick(editor, Qt::Key_Escape);
    }
}

} // namespace
