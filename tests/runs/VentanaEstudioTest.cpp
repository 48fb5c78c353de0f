// The study window: the rows and values it shows, the number of cases, the assistants and
// their filters, and what closing does.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QApplication>
#include <QTest>
#include <cfloat>
#include <functional>
#include <gtest/gtest.h>

#include "EstudioFixture.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/UiDriver.h"
#include "runs/FrmDefinirInfoEstudioParam.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;
using testsupport::EstudioFixture;

namespace {

using C = TfrmCrearEstudioParam;

class VentanaEstudioTest : public EstudioFixture {
protected:
    // Rows: pipe 1's inlet diameter with one value (shown in mm), its initial wall temperature
    // (label A) with three, pipe 2's initial wall temperature with one.
    void TresFilas()
    {
        t1 = Tubo();
        t2 = Tubo();
        t1->DatosGenerales.TempInicialPared = 0.05f;
        t2->DatosGenerales.TempInicialPared = 0.05f;
        Marcar(t1->VarDiametroEntrada, {0.005f});
        Marcar(t1->VarTempInicialPared, {1, 2, 3}, "A");
        Marcar(t2->VarTempInicialPared, {9});
        Ventana();
    }
    std::vector<std::string> Fila(int fila) const
    {
        std::vector<std::string> celdas;
        for (int c = C::kColPrimerCaso; c < ventana->sgSeleccion->ColCount(); ++c)
            celdas.push_back(ventana->sgSeleccion->Cells(c, fila));
        return celdas;
    }
    static void Elegir(QComboBox* caja, const std::string& texto)
    {
        caja->setCurrentIndex(caja->findText(ToQ(texto)));
    }
    TTubo *t1 = nullptr, *t2 = nullptr;
};

} // namespace

// No marked property: the message, no grid, "0" cases; closing asks nothing and changes nothing.
TEST_F(VentanaEstudioTest, ADeskWithoutStudyVariablesOpensEmpty)
{
    Tubo();
    ui->ExpectBox(LoadStr(16001));
    Ventana();
    ui->CheckBoxes();
    EXPECT_TRUE(ventana->sgSeleccion->Contenedor()->isHidden());
    EXPECT_EQ(ventana->txtNumEjecs->text(), "0");
    EXPECT_FALSE(ventana->tbSuperior->isEnabled());
    ventana->reject();
    EXPECT_EQ(destino->marcados, 0);
}

// The rows: element cells only on an element's first row, the current value with its label,
// missing values shown as 0; lowering the number of cases drops the surplus at once, and
// the number typed is kept within 1 to 300.
TEST_F(VentanaEstudioTest, RowsShowEveryCaseAndFollowTheNumberOfCases)
{
    TresFilas();
    auto* sg = ventana->sgSeleccion;
    EXPECT_EQ(ventana->NumeroCasos(), 3);
    EXPECT_EQ(sg->Cells(C::kColNumero, 1), "1");
    EXPECT_EQ(sg->Cells(C::kColNumero, 2), "");
    EXPECT_EQ(sg->Cells(C::kColNumero, 3), "2");
    EXPECT_EQ(sg->Cells(C::kColValorActual, 2), "0.05 (A)");
    EXPECT_EQ(sg->Cells(C::kColValorActual, 3), "0.05 ()");
    EXPECT_EQ(sg->Cells(C::kColPrimerCaso + 1, 0), LoadStr(16004) + "2");
    EXPECT_EQ(Fila(1), (std::vector<std::string>{"5", "0", "0"}));
    EXPECT_EQ(t1->VarDiametroEntrada.Valores.size(), 3u);

    ventana->udNumEjecs->setValue(2);
    EXPECT_EQ(t1->VarTempInicialPared.Valores, (std::vector<float>{1, 2}));
    EXPECT_EQ(Fila(2), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(ventana->cbEjec->count(), 3);
    const struct {
        const char* texto;
        int casos;
    } numeros[] = {{"500", 300}, {"0", 1}, {"4", 4}};
    for (const auto& n : numeros) {
        ventana->txtNumEjecs->setText(n.texto);
        ventana->txtNumEjecsExit();
        EXPECT_EQ(ventana->NumeroCasos(), n.casos) << n.texto;
        EXPECT_EQ(t2->VarTempInicialPared.ContarValores(), n.casos) << n.texto;
    }
    ui->ExpectBox(LoadStr(16007));
    ventana->txtNumEjecs->setText("x");
    ventana->txtNumEjecsExit();
    EXPECT_EQ(ventana->txtNumEjecs->text(), "4");
    ventana->reject();
    EXPECT_EQ(destino->marcados, 1) << "the values changed, and the project keeps them";
}

// A typed value is stored; one that is no number brings the old text back.
TEST_F(VentanaEstudioTest, TypedValuesAreCheckedAndStored)
{
    TresFilas();
    auto* sg = ventana->sgSeleccion;
    sg->SeleccionarCelda(C::kColPrimerCaso + 1, 2);
    sg->TerminarEdicion(C::kColPrimerCaso + 1, 2, "2.5");
    EXPECT_EQ(t1->VarTempInicialPared.Valores[1], 2.5f);
    ui->ExpectBox(LoadStr(16007));
    sg->TerminarEdicion(C::kColPrimerCaso + 1, 2, "abc");
    EXPECT_EQ(sg->Cells(C::kColPrimerCaso + 1, 2), "2.5");
    EXPECT_EQ(t1->VarTempInicialPared.Valores[1], 2.5f);
}

// A value typed, or taken from the element, finer than the row shows it changes the study as
// much as any other: closing marks the project changed, so that it is saved.
TEST_F(VentanaEstudioTest, AValueChangedFinerThanShownMarksTheProjectChanged)
{
    const struct {
        const char* que;
        std::function<void()> cambiar;
    } casos[] = {
        {"typed",
         [this] {
             ASSERT_TRUE(ventana->sgSeleccion->SeleccionarCelda(C::kColPrimerCaso, 1));
             ventana->sgSeleccion->TerminarEdicion(C::kColPrimerCaso, 1, "0.0004");
         }},
        {"the actual value",
         [this] {
             t1->DatosGenerales.TempInicialPared = 0.0004f;
             Elegir(ventana->cbValor, LoadStr(16006));
             ventana->cmdAplicarValorCteClick();
         }},
    };
    for (const auto& c : casos) {
        Vaciar();
        t1 = Tubo();
        t1->DatosGenerales.TempInicialPared = 0;
        Marcar(t1->VarTempInicialPared, {0});
        Ventana();
        c.cambiar();
        EXPECT_EQ(Fila(1), std::vector<std::string>{"0"}) << c.que;
        EXPECT_EQ(t1->VarTempInicialPared.Valores, std::vector<float>{0.0004f}) << c.que;
        ventana->reject();
        EXPECT_EQ(destino->marcados, 1) << c.que;
    }
}

// A study value is one a float holds: a value beyond the largest float, or not 0 and below the
// smallest normal float (as stored, the display factor taken out), is refused where it is typed
// with the sizes it may have, and the cell and the value stay as they were; no cell shows INF.
TEST_F(VentanaEstudioTest, ValuesAFloatCannotHoldAreRefusedWhereTheyAreTyped)
{
    TresFilas();
    auto* sg = ventana->sgSeleccion;
    // Row 1 is shown in mm (factor 1000), row 2 as stored.
    const struct {
        int fila;
        std::string texto, celda;  // the cell afterwards
        bool rechazado;
    } casos[] = {
        {2, "1e39", "1", true},           {2, "-1e39", "1", true},   {2, "1e-50", "1", true},
        {2, "1e-40", "1", true},          {2, "-1e-40", "1", true},  {2, "0", "0", false},
        {2, "1.2e-38", "0", false},       {2, "-3.4e38", "-3.39999995214436E38", false},
        // Just above the largest float, within half a step: it rounds to it.
        {2, "3.4028234663852886e38", "3.40282346638529E38", false},
        {1, "3.5e41", "5", true},         {1, "1e-36", "5", true},   {1, "3.4e41", "3.39999995214436E41", false},
    };
    for (const auto& c : casos) {
        stVarEstParametricoBase* v = ventana->VariablesEstudio[std::size_t(c.fila - 1)];
        sg->SeleccionarCelda(C::kColPrimerCaso, c.fila);
        sg->TerminarEdicion(C::kColPrimerCaso, c.fila, Fila(c.fila)[0]);
        const std::string antes = v->ObtenerTextoValor(0);
        if (c.rechazado) {
            const long double f = c.fila == 1 ? 1000.0L : 1.0L;
            ui->ExpectBox(LoadStr(16007) + "\n" + c.texto + LoadStr(31010) + FormatFloat("0.###E+00", FLT_MIN * f) +
                          LoadStr(31011) + FormatFloat("0.###E+00", FLT_MAX * f) + ".");
        }
        sg->TerminarEdicion(C::kColPrimerCaso, c.fila, c.texto);
        ui->CheckBoxes();
        EXPECT_EQ(sg->Cells(C::kColPrimerCaso, c.fila), c.celda) << c.texto;
        if (c.rechazado) {
            EXPECT_EQ(v->ObtenerTextoValor(0), antes) << c.texto;
        }
    }
    // The constant-value assistant refuses the value before it changes anything.
    ui->ExpectBoxStartingWith(LoadStr(16007) + "\n1e39" + LoadStr(31010));
    ventana->cbValor->setCurrentText("1e39");
    ventana->cmdAplicarValorCteClick();
    EXPECT_EQ(Fila(3), (std::vector<std::string>{"9", "0", "0"}));
}

// With the case box on 2 the constant value goes only into Case number2 of the included rows
// that pass the filters; "Actual value" takes each variable's current value as the element holds
// it, finer than the row shows it.
TEST_F(VentanaEstudioTest, TheConstantValueAssistantKeepsToTheFilters)
{
    TresFilas();
    t1->DatosGenerales.TempInicialPared = 0.0504f;
    auto* sg = ventana->sgSeleccion;
    sg->ElegirEnLista(C::kColIncluir, 1, 0);
    ventana->cbEjec->setCurrentIndex(2);
    ventana->cbValor->setCurrentText("7");
    ventana->cmdAplicarValorCteClick();
    EXPECT_EQ(Fila(2), (std::vector<std::string>{"1", "7", "3"}));
    EXPECT_EQ(Fila(1), (std::vector<std::string>{"5", "0", "0"})) << "a row left out keeps its values";
    EXPECT_EQ(Fila(3), (std::vector<std::string>{"9", "7", "0"}));

    Elegir(ventana->cbEtiqueta, "A");
    ventana->cbEtiquetaChange();
    EXPECT_FALSE(ventana->cbTipo->isEnabled());
    ventana->cbEjec->setCurrentIndex(0);
    Elegir(ventana->cbValor, LoadStr(16006));
    ventana->cmdAplicarValorCteClick();
    EXPECT_EQ(Fila(2), (std::vector<std::string>{"0.05", "0.05", "0.05"}));
    EXPECT_EQ(t1->VarTempInicialPared.Valores, (std::vector<float>{0.0504f, 0.0504f, 0.0504f}));
    EXPECT_EQ(Fila(3), (std::vector<std::string>{"9", "7", "0"})) << "another label";

    ui->ExpectBox(LoadStr(16007));
    ventana->cbValor->setCurrentText("x");
    ventana->cmdAplicarValorCteClick();
    EXPECT_EQ(ventana->cbValor->currentText(), "0");
}

// Return pressed in a box of the study window or of its names dialog presses none of their
// buttons: the values typed, and the names of the cases, stay as they are.
TEST_F(VentanaEstudioTest, ReturnInABoxPressesNoButton)
{
    TresFilas();
    ventana->cbValor->setCurrentText("7");
    ventana->show();
    for (QWidget* caja : std::initializer_list<QWidget*>{ventana->txtNumEjecs, ventana->cbValor}) {
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Return);
        EXPECT_EQ(t1->VarTempInicialPared.Valores, (std::vector<float>{1, 2, 3})) << caja->metaObject()->className();
    }

    bool aceptado = false, subcarpetas = false, proyectos = false;
    std::string carpetaTrabajo = dir, exe = "/bin/true";
    std::vector<std::string> salidas(3), nombres = {"a", "b", "c"};
    TfrmDefinirInfoEstudioParam nombresDialogo(ventana.get(), ventana->VariablesEstudio, aceptado, subcarpetas,
                                               proyectos, carpetaTrabajo, salidas, nombres, exe);
    nombresDialogo.show();
    for (QLineEdit* caja : {nombresDialogo.txtPlantilla, nombresDialogo.txtArchivoExe, nombresDialogo.txtDirTrabajo}) {
        caja->setFocus();
        QTest::keyClick(caja, Qt::Key_Return);
        for (int k = 1; k <= 3; ++k)
            EXPECT_EQ(nombresDialogo.sgDatos->Cells(1, k), nombres[std::size_t(k - 1)]) << k;
    }
    EXPECT_TRUE(nombresDialogo.isVisible());
    nombresDialogo.reject();
    ventana->reject();
}

// The window taken down while its number of cases has the keyboard with a text that is no
// number: the box leaving it would show belongs to a window that is no longer there, so none shows.
TEST_F(VentanaEstudioTest, TakenDownWithTheNumberOfCasesInHandItAsksNothing)
{
    TresFilas();
    ventana->show();
    QApplication::setActiveWindow(ventana.get());
    ventana->txtNumEjecs->setFocus();
    ASSERT_TRUE(ventana->txtNumEjecs->hasFocus());
    ventana->txtNumEjecs->setText("x");
    ventana.reset();
    ui->CheckBoxes();
    EXPECT_EQ(t1->VarTempInicialPared.Valores, (std::vector<float>{1, 2, 3}));
}

// Closing with a row left out asks whether to take it out of the studies for good: Yes
// clears its flag, No keeps it; the project counts as changed when the flags changed.
TEST_F(VentanaEstudioTest, ClosingAsksAboutRowsLeftOut)
{
    for (const int respuesta : {IDNO, IDYES}) {
        Vaciar();
        t1 = Tubo();
        t2 = Tubo();
        Marcar(t1->VarTempInicialPared, {1});
        Marcar(t2->VarTempInicialPared, {2});
        Ventana()->sgSeleccion->ElegirEnLista(C::kColIncluir, 2, 0);
        ui->AnswerBoxes({respuesta});
        ventana->reject();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, LoadStr(16018));
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(16019));
        EXPECT_EQ(t2->VarTempInicialPared.Parametrico, respuesta == IDNO);
        EXPECT_EQ(destino->marcados, respuesta == IDYES ? 1 : 0);
        ui->boxes.clear();
    }
}

// The interpolation assistant: the X and Y rows give the point of each case, the table's
// value there goes into the selected rows; a point outside the table leaves its cell as it was,
// and one box gives the error and the cases that kept their value.
TEST_F(VentanaEstudioTest, TheInterpolationAssistantFillsTheSelectedRows)
{
    t1 = Tubo();
    t2 = Tubo();
    Marcar(t1->VarDiametroEntrada, {0.0015f, 0.001f, 0.0015f});
    Marcar(t1->VarTempInicialPared, {15, 10, 25});
    Marcar(t2->VarTempInicialPared, {9, 9, 9});
    Ventana();
    // The axis rows are left out, so that only pipe 2's row takes the table's values.
    ventana->sgSeleccion->ElegirEnLista(C::kColIncluir, 1, 0);
    ventana->sgSeleccion->ElegirEnLista(C::kColIncluir, 2, 0);
    const std::string tabla = dir + "tabla.dat";
    const std::string texto = "3\n0 1 2\n10 100 200\n20 300 400\n";
    SaveFile(tabla, texto.data(), texto.size());
    ventana->LeerFicheroInterpolacion(tabla);
    EXPECT_TRUE(ventana->cmdAplicarFichInterpolado->isEnabled());
    ventana->cmbEjeX->setCurrentIndex(1);
    ventana->cmbEjeY->setCurrentIndex(0);
    ui->ExpectBox(LoadStr(16027) + "\n\n" + LoadStr(16029) + "\n\n" + LoadStr(16028) + "\n\n" +
                  LoadStr(C::kMensajeValoresConservados) + "\n" + NombreVariableEstudio(&t2->VarTempInicialPared) +
                  ": " + LoadStr(16004) + "3");
    ventana->cmdAplicarFichInterpoladoClick();
    EXPECT_EQ(Fila(3), (std::vector<std::string>{"250", "100", "9"}));
    EXPECT_EQ(t2->VarTempInicialPared.Valores[2], 9.0f);
    EXPECT_EQ(Fila(2), (std::vector<std::string>{"15", "10", "25"})) << "the axis rows were not selected";
}

// A damaged table file, or a table the interpolation cannot use, is refused with one box naming
// the file, the line and why; the table read before stays in force, with its file's name and the
// apply button. A file that cannot be opened says so.
TEST_F(VentanaEstudioTest, ADamagedTableFileIsRefusedAndChangesNothing)
{
    t1 = Tubo();
    Marcar(t1->VarTempInicialPared, {15, 10});
    Ventana();
    const std::string buena = dir + "buena.dat", mala = dir + "mala.dat";
    const std::string texto = "3\n0 10 20\n10 100 200\n20 300 400\n";
    SaveFile(buena, texto.data(), texto.size());
    ventana->LeerFicheroInterpolacion(buena);
    const struct {
        std::string texto, motivo;
    } malas[] = {
        {"3\n0 1 2\n10 x 200\n", "Line 3: \"x\"" + LoadStr(31852)},
        {"3\n0 1 2\n10 100 200\n", "Line 3: " + LoadStr(TTablaInterpolacion::kPocasFilas)},
    };
    for (const auto& m : malas) {
        SaveFile(mala, m.texto.data(), m.texto.size());
        ui->ExpectBox(mala + "\n" + Trim(LoadStr(10015)) + "\n" + m.motivo);
        ventana->LeerFicheroInterpolacion(mala);
        ui->CheckBoxes();
        EXPECT_EQ(ui->boxes.back().caption, "");
        EXPECT_TRUE(ventana->cmdAplicarFichInterpolado->isEnabled());
        EXPECT_EQ(PathFromQ(ventana->txtFichInterpolacion->text()), buena);
    }
    // The good table still gives the cases their values, at (15, 15) and (10, 10).
    ventana->cmbEjeX->setCurrentIndex(0);
    ventana->cmbEjeY->setCurrentIndex(0);
    ventana->cmdAplicarFichInterpoladoClick();
    EXPECT_EQ(Fila(1), (std::vector<std::string>{"250", "100"}));
    ui->ExpectBox(LoadStr(10013) + dir + "missing.dat");
    ventana->LeerFicheroInterpolacion(dir + "missing.dat");
}
