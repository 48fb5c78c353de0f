// A value the grid refuses, typed into a shown data dialog and confirmed from the keyboard or by a
// click on Accept, with the program's own message boxes: the box takes the focus and closes the
// editor under it, as it does for a user. Nothing the editor was is used after the box, and the
// refused cell is current again with its editor open on what it held, in a dialog that stayed
// open.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

#include "AvisosVista.h"
#include "CajasReales.h"
#include "DialogosFixture.h"
#include "dialogs/data/DialogoDatos.h"
#include "dialogs/data/FrmDefinirDatosTubo.h"
#include "model/Tubo.h"
#include "platform/Text.h"
#include "widgets/InfoCelda.h"

using namespace platform;

namespace {

class RechazoEnDialogoTest : public testsupport::DialogosFixture {
protected:
    testsupport::AvisosVista avisos;
    void TearDown() override
    {
        EXPECT_EQ(avisos.avisos, std::vector<std::string>{});
        DialogosFixture::TearDown();
    }
};

// How the user asks for OK: a key, or a click on Accept.
struct CasoRechazo {
    const char* texto;
    const char* como;
    std::function<void(TfrmDefinirDatosTubo*)> aceptar;
};

const auto kCtrlReturn = [](TfrmDefinirDatosTubo*) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
};
const auto kAltA = [](TfrmDefinirDatosTubo*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier); };
const auto kClic = [](TfrmDefinirDatosTubo* d) { QTest::mouseClick(d->cmdAceptar, Qt::LeftButton); };

std::string MensajeRechazo(const TAdvStringGrid* sg, int col, int fila, const std::string& texto)
{
    if (texto.empty())
        return "A value is needed: an empty cell is not a valid float value.";
    long double valor = 0;
    if (!TryStrToFloat(texto, valor))
        return texto + " is not a valid float value.";
    return MensajeFueraDeRango(sg->Info(col, fila)->Rango, texto);
}

TEST_F(RechazoEnDialogoTest, UnValorRechazadoAlAceptarVuelveASuCelda)
{
    const CasoRechazo casos[] = {
        {"-5", "Ctrl+Return", kCtrlReturn}, {"abc", "Ctrl+Return", kCtrlReturn}, {"", "Ctrl+Return", kCtrlReturn},
        {"-5", "Alt+A", kAltA},             {"abc", "Alt+A", kAltA},             {"", "Alt+A", kAltA},
        {"abc", "a click on Accept", kClic},
    };
    for (const CasoRechazo& caso : casos) {
        SCOPED_TRACE(std::string(caso.texto) + " " + caso.como);
        auto* tubo = new TTubo(desk, 300, 300, nullptr, nullptr);
        tubo->DatosGenerales.DiametroEntrada = 0.045f;
        bool aceptado = false;
        auto* d = new TfrmDefinirDatosTubo(tubo, &aceptado, {}, &tubo->ModeloCalculo, &tubo->CompInicial);
        d->PageControl1->setCurrentWidget(d->tsTramos);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        TAdvStringGrid* sg = d->sgDiametroInicial;
        const QPoint celda = sg->visualRect(sg->model()->index(1, 1)).center();
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, celda);
        if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, celda);
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
        QTest::keyClicks(QApplication::focusWidget(), caso.texto);

        testsupport::CajasReales cajas;
        cajas.ExpectBox(MensajeRechazo(sg, 1, 1, caso.texto));
        caso.aceptar(d);
        // A button pressed by its letter clicks once its press has been shown.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !cajas.shown.empty(); }, 20000));
        QCoreApplication::processEvents();
        cajas.CheckBoxes();

        EXPECT_TRUE(d->isVisible());
        EXPECT_FALSE(aceptado);
        EXPECT_EQ(tubo->DatosGenerales.DiametroEntrada, 0.045f);
        EXPECT_EQ(sg->Cells(1, 1), "45");
        EXPECT_EQ(sg->Row(), 1);
        auto* editor = qobject_cast<QLineEdit*>(d->focusWidget());
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->parentWidget(), sg->viewport());
        EXPECT_EQ(editor->text(), "45");
        d->reject();
        delete d;
        delete tubo;
    }
}

// How the user asks to cancel: Cancel clicked or called as its entry point, Esc, Alt with
// Cancel's letter, or the window's close box.
struct CasoCancelar {
    const char* como;
    std::function<void(TfrmDefinirDatosTubo*)> cancelar;
};

// With a value the cell would refuse still open in its editor, every way of cancelling drops it
// without a box and closes the dialog on the first try, changing nothing.
TEST_F(RechazoEnDialogoTest, CancelarDescartaLoQueTieneElEditorAbiertoSinAvisoYCierra)
{
    const CasoCancelar casos[] = {
        {"a click on Cancel", [](TfrmDefinirDatosTubo* d) { QTest::mouseClick(d->cmdCancelar, Qt::LeftButton); }},
        {"Cancel's entry point", [](TfrmDefinirDatosTubo* d) { d->cmdCancelarClick(); }},
        {"Esc", [](TfrmDefinirDatosTubo*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); }},
        {"Alt+C", [](TfrmDefinirDatosTubo*) { QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier); }},
        {"the close box", [](TfrmDefinirDatosTubo* d) { d->close(); }},
    };
    for (const CasoCancelar& caso : casos) {
        SCOPED_TRACE(caso.como);
        auto* tubo = new TTubo(desk, 300, 300, nullptr, nullptr);
        tubo->Tramos = {stTramoTubo{0.25f, 0.045f}};
        const float longitud = tubo->Tramos.front().Longitud;
        bool aceptado = true;
        auto* d = new TfrmDefinirDatosTubo(tubo, &aceptado, {}, &tubo->ModeloCalculo, &tubo->CompInicial);
        d->PageControl1->setCurrentWidget(d->tsTramos);
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        TAdvStringGrid* sg = d->sgTramos;
        const int col = ColumnaEtiquetada(*sg, 2828);
        ASSERT_GT(col, 0);
        const std::string antes = sg->Cells(col, 1);
        const QPoint celda = sg->visualRect(sg->model()->index(1, col)).center();
        QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, celda);
        if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()))
            QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, celda);
        ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "-7");

        {
            testsupport::CajasReales cajas;  // any box fails the test
            caso.cancelar(d);
            // A button pressed by its letter clicks once its press has been shown.
            EXPECT_TRUE(QTest::qWaitFor([&] { return !d->isVisible(); }, 20000));
            QCoreApplication::processEvents();
            cajas.CheckBoxes();
            EXPECT_EQ(cajas.shown, std::vector<std::string>{});
        }
        EXPECT_FALSE(aceptado);
        EXPECT_EQ(tubo->Tramos.front().Longitud, longitud);
        EXPECT_EQ(sg->Cells(col, 1), antes);
        delete d;
        delete tubo;
    }
}

} // namespace
