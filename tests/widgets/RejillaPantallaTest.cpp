// The bound grid shown on a screen: real clicks and keys reach the same steps as the entry
// points, and the cells are painted in the colours of their state.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include "FormularioPrueba.h"
#include "ScriptedUiDriver.h"
#include "widgets/AdvStringGrid.h"
#include "widgets/ColoresSistema.h"

namespace {

using F = TFormularioPrueba;

class RejillaPantallaTest : public ::testing::Test {
protected:
    testsupport::ScriptedUiDriver ui;
    TFormularioPrueba forma;
    QLineEdit* fuera = new QLineEdit(&forma);
    TAdvStringGrid* sg = forma.sgDatos;
    int salidas = 0, entradas = 0, dejadas = 0;

    void SetUp() override
    {
        sg->OnExitCell = [this](TAdvStringGrid*) { ++salidas; };
        sg->OnEnter = [this](TAdvStringGrid*) { ++entradas; };
        sg->OnExit = [this](TAdvStringGrid*) { ++dejadas; };
        forma.show();
        forma.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&forma));
    }

    QPoint Centro(int col, int fila) const { return sg->visualRect(sg->model()->index(fila, col)).center(); }
    void Clic(int col, int fila) { QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, Centro(col, fila)); }
    // Keys go where the focus is, as a keyboard's do: the first opens the line editor.
    void Teclear(const QString& texto)
    {
        for (QChar c : texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
    }
    QImage Celda(int col, int fila)
    {
        const QImage vista = sg->viewport()->grab().toImage();
        return vista.copy(sg->visualRect(sg->model()->index(fila, col)));
    }
    static int Cuantos(const QImage& imagen, platform::TColor color)
    {
        int n = 0;
        const QRgb buscado = platform::ToQColor(color).rgb();
        for (int y = 0; y < imagen.height(); ++y)
            for (int x = 0; x < imagen.width(); ++x)
                n += imagen.pixel(x, y) == buscado;
        return n;
    }
};

TEST_F(RejillaPantallaTest, TeclearYTabuladorDejanElTextoYSalenDeLaCeldaUnaVez)
{
    Clic(1, F::fLongitud);
    ASSERT_EQ(sg->Row(), F::fLongitud);
    EXPECT_EQ(entradas, 1);
    Teclear("250");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(sg->Cells(1, F::fLongitud), "250");
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(sg->Row(), F::fDiametro);  // the fixed column is passed over

    forma.Aceptar();
    EXPECT_EQ(forma.primero.longitud, 0.25f);
    EXPECT_EQ(forma.segundo.longitud, 0.25f);
}

TEST_F(RejillaPantallaTest, LaEdicionAbiertaSeCierraCuandoElFocoSaleDeLaRejilla)
{
    ASSERT_EQ(sg->Row(), F::fNumero);
    Clic(1, F::fNumero);  // a click on the current cell opens its editor at once
    EXPECT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    Teclear("abc");
    ui.ExpectBox("abc is not a valid integer value.");
    fuera->setFocus();
    EXPECT_EQ(sg->Cells(1, F::fNumero), "3");  // what the cell held
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(dejadas, 1);
}

TEST_F(RejillaPantallaTest, OkConLaEdicionAbiertaEscribeLoTecleado)
{
    Clic(1, F::fNombre);
    Clic(1, F::fNumero);
    Teclear("17");
    forma.Aceptar();  // an accelerator key: the focus stays in the editor
    EXPECT_EQ(forma.primero.numero, 17);
    EXPECT_EQ(forma.segundo.numero, 17);
}

// After a click on a disabled cell, what the user types reaches no cell: not the one current
// before the click (with its editor open or not), nor one whose text begins with the keys.
TEST_F(RejillaPantallaTest, UnClicEnUnaCeldaDeshabilitadaNoDejaOtraCeldaEnLaQueEscribir)
{
    for (const bool editando : {false, true}) {
        SCOPED_TRACE(editando ? "with the editor open" : "with the cell current");
        Clic(1, F::fNombre);
        if (editando)
            Clic(1, F::fNombre);
        ASSERT_EQ(sg->Row(), F::fNombre);
        ASSERT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr, editando);
        Clic(1, F::fTemperatura);
        Teclear("1.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(sg->Cells(1, F::fNombre), "Intake runner");
        EXPECT_EQ(sg->Cells(1, F::fCoeficiente), "1.5");
        EXPECT_EQ(sg->Cells(1, F::fTemperatura), "300");
        for (const QLineEdit* editor : sg->findChildren<QLineEdit*>())
            EXPECT_FALSE(editor->isVisible());  // a closed one may wait to be destroyed
        EXPECT_EQ(salidas, editando ? 1 : 0);
        salidas = 0;
    }
    forma.Aceptar();
    EXPECT_EQ(forma.primero.nombre, "Intake runner");
    EXPECT_EQ(forma.primero.coeficiente, 1.5f);
    EXPECT_EQ(forma.primero.temperatura, 300.0f);
    // The keys go on from the cell clicked.
    QTest::keyClick(sg, Qt::Key_Up);
    EXPECT_EQ(sg->Row(), F::fCoeficiente);
    // Enabled again, it is selected like any other.
    sg->SetCellEnabled(1, F::fTemperatura, true);
    Clic(1, F::fTemperatura);
    EXPECT_EQ(sg->Row(), F::fTemperatura);
}

// A disabled cell is never selected: the arrow keys pass over it, and a double click on it
// makes it current without selecting it or opening an editor.
TEST_F(RejillaPantallaTest, UnaCeldaDeshabilitadaNoSeAlcanzaConTeclasNiConDobleClic)
{
    sg->SetCellEnabled(1, F::fNombre, false);
    Clic(1, F::fDiametro);
    ASSERT_EQ(sg->Row(), F::fDiametro);
    QTest::keyClick(sg, Qt::Key_Down);
    EXPECT_EQ(sg->Row(), F::fTipo);
    QTest::keyClick(sg, Qt::Key_Up);
    EXPECT_EQ(sg->Row(), F::fDiametro);

    QTest::mouseDClick(sg->viewport(), Qt::LeftButton, {}, Centro(1, F::fNombre));
    EXPECT_EQ(sg->Row(), F::fNombre);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_EQ(sg->findChild<QLineEdit*>(), nullptr);
}

// Tab goes from cell to cell and, past the last cell the user can reach (Shift+Tab past the
// first), leaves the grid instead of going round to its other end.
TEST_F(RejillaPantallaTest, ElTabuladorPasadaLaUltimaCeldaSaleDeLaRejilla)
{
    sg->SetCellEnabled(1, F::fTemperatura, true);
    Clic(1, F::fTemperatura);
    ASSERT_EQ(sg->Row(), F::fTemperatura);
    QTest::keyClick(sg, Qt::Key_Tab);
    EXPECT_FALSE(sg->hasFocus());
    EXPECT_EQ(sg->Row(), F::fTemperatura);
    EXPECT_EQ(dejadas, 1);

    // A disabled last row: the cell before it is the last one.
    sg->SetCellEnabled(1, F::fTemperatura, false);
    Clic(1, F::fCoeficiente);
    QTest::keyClick(sg, Qt::Key_Tab);
    EXPECT_FALSE(sg->hasFocus());
    EXPECT_EQ(sg->Row(), F::fCoeficiente);

    Clic(1, F::fNumero);
    QTest::keyClick(sg, Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_FALSE(sg->hasFocus());
    EXPECT_EQ(sg->Row(), F::fNumero);

    // From the line editor of the last cell: the typed text stays and the focus leaves.
    Clic(1, F::fCoeficiente);
    Clic(1, F::fCoeficiente);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    Teclear("0.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(sg->Cells(1, F::fCoeficiente), "0.5");
    EXPECT_EQ(sg->Row(), F::fCoeficiente);
    EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    EXPECT_FALSE(sg->hasFocus());
}

TEST_F(RejillaPantallaTest, UnClicEnUnaCeldaDeListaMuestraSuListaYEnUnaDeFicheroSuBoton)
{
    Clic(1, F::fTipo);
    ASSERT_TRUE(sg->GetCombo(1, F::fTipo)->isVisible());
    EXPECT_EQ(sg->GetCombo(1, F::fTipo)->geometry().topLeft(), sg->visualRect(sg->model()->index(F::fTipo, 1)).topLeft());
    Clic(1, F::fFichero);
    EXPECT_FALSE(sg->GetCombo(1, F::fTipo)->isVisible());
    QPushButton* boton = sg->GetBoton(1, F::fFichero);
    ASSERT_TRUE(boton->isVisible());
    EXPECT_EQ(boton->geometry().right() + 1, sg->visualRect(sg->model()->index(F::fFichero, 1)).left());
    EXPECT_EQ(boton->width(), boton->height());
}

TEST_F(RejillaPantallaTest, LaListaYElBotonSiguenASuCeldaCuandoLaRejillaCambiaDeTamano)
{
    for (const int fila : {int(F::fTipo), int(F::fFichero)}) {
        Clic(1, fila);
        QWidget* editor = fila == F::fTipo ? static_cast<QWidget*>(sg->GetCombo(1, fila)) : sg->GetBoton(1, fila);
        ASSERT_TRUE(editor->isVisible());
        const int antes = sg->visualRect(sg->model()->index(fila, 1)).left();
        forma.resize(forma.width() + 160, forma.height());
        QApplication::processEvents();
        const QRect celda = sg->visualRect(sg->model()->index(fila, 1));
        ASSERT_GT(celda.left(), antes);  // the columns stretched with the grid
        if (fila == F::fTipo)
            EXPECT_EQ(editor->geometry(), QRect(celda.x(), celda.y(), sg->columnWidth(1), celda.height()));
        else
            EXPECT_EQ(editor->geometry().right() + 1, celda.left());
    }
}

TEST_F(RejillaPantallaTest, LosColoresDicenElEstadoDeCadaCelda)
{
    Clic(1, F::fNombre);
    const QImage difiere = Celda(1, F::fDiametro);
    EXPECT_EQ(difiere.pixelColor(difiere.width() - 4, difiere.height() / 2), platform::ToQColor(colores::clBtnFace));
    EXPECT_GT(Cuantos(difiere, colores::clInactiveCaption), 0);

    const QImage roja = Celda(1, F::fCoeficiente);
    EXPECT_EQ(roja.pixelColor(roja.width() - 4, roja.height() / 2), QColor(Qt::red));
    // Out of use, the same value is grey text on white: a disabled cell is never red.
    sg->SetCellEnabled(1, F::fCoeficiente, false);
    ASSERT_TRUE(sg->EstaFueraDeLimites(1, F::fCoeficiente));
    const QImage gris = Celda(1, F::fCoeficiente);
    EXPECT_EQ(gris.pixelColor(gris.width() - 4, gris.height() / 2), QColor(Qt::white));
    EXPECT_GT(Cuantos(gris, colores::clInactiveCaption), 0);
    sg->SetCellEnabled(1, F::fCoeficiente, true);
    const QImage rojaOtraVez = Celda(1, F::fCoeficiente);
    EXPECT_EQ(rojaOtraVez.pixelColor(rojaOtraVez.width() - 4, rojaOtraVez.height() / 2), QColor(Qt::red));

    const QImage normal = Celda(1, F::fLongitud);
    EXPECT_EQ(normal.pixelColor(normal.width() - 4, normal.height() / 2), QColor(Qt::white));
    EXPECT_EQ(Cuantos(normal, colores::clInactiveCaption), 0);

    EXPECT_GT(Cuantos(Celda(1, F::fTemperatura), colores::clInactiveCaption), 0);
    // Header text is blue: its strongest pixels have blue and little else.
    const QImage cabecera = Celda(1, 0);
    int azules = 0;
    for (int y = 0; y < cabecera.height(); ++y)
        for (int x = 0; x < cabecera.width(); ++x) {
            const QColor c = cabecera.pixelColor(x, y);
            azules += c.blue() > 200 && c.red() < 90 && c.green() < 90;
        }
    EXPECT_GT(azules, 0);

    // Enabled again, the text is drawn as any other; selected, the differing cell is plain.
    sg->SetCellEnabled(1, F::fTemperatura, true);
    EXPECT_EQ(Cuantos(Celda(1, F::fTemperatura), colores::clInactiveCaption), 0);
    EXPECT_EQ(sg->Cells(1, F::fTemperatura), "300");
    Clic(1, F::fDiametro);
    Clic(1, F::fNombre);
    const QImage comun = Celda(1, F::fDiametro);
    EXPECT_EQ(comun.pixelColor(comun.width() - 4, comun.height() / 2), QColor(Qt::white));
}

TEST_F(RejillaPantallaTest, DesplazarLaRejillaOcultaLaListaAbierta)
{
    sg->setFixedHeight(120);
    QApplication::processEvents();
    sg->scrollToTop();
    Clic(1, F::fNombre);
    sg->SeleccionarCelda(1, F::fTipo);
    ASSERT_TRUE(sg->GetCombo(1, F::fTipo)->isVisible());
    ASSERT_GT(sg->verticalScrollBar()->maximum(), 0);
    sg->verticalScrollBar()->setValue(sg->verticalScrollBar()->maximum());
    EXPECT_FALSE(sg->GetCombo(1, F::fTipo)->isVisible());
}

TEST_F(RejillaPantallaTest, UnaCeldaActualDeshabilitadaNoSeMuestraSeleccionada)
{
    fuera->setFocus();  // the current cell is highlighted while the grid has no focus
    const int fila = sg->Row();
    EXPECT_GT(Cuantos(Celda(1, fila), colores::clHighlight), 0);
    sg->SetCellEnabled(1, fila, false);
    EXPECT_EQ(Cuantos(Celda(1, fila), colores::clHighlight), 0);
}

TEST_F(RejillaPantallaTest, UnaNotaLargaSeLeeDesdeSuPrimeraLinea)
{
    std::string nota = "first line";
    for (int i = 2; i <= 20; ++i)
        nota += "\nline " + std::to_string(i);
    sg->AddData(1, F::fNombre, &forma.primero.nombre, nota);
    Clic(1, F::fNombre);
    QScrollBar* barra = sg->Memo->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    EXPECT_EQ(barra->value(), 0);
}

TEST_F(RejillaPantallaTest, UnTextoLargoHaceCrecerSuFila)
{
    const int antes = sg->RowHeight(F::fNombre);
    sg->SetCells(1, F::fNombre, "a long name that does not fit on one line of a cell of this width at all");
    EXPECT_GT(sg->RowHeight(F::fNombre), antes);
}

} // namespace
