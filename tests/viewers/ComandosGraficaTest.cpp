// The graph window's commands: zoom, axis settings by double click, export, drag and drop,
// printing and the closing question.
#include "GraficaFixture.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <QAction>
#include <QCoreApplication>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QPointer>
#include <QSpinBox>
#include <QToolButton>
#include <limits>

#include "CajasReales.h"
#include "RealesExactos.h"
#include "viewers/FrmGestorResInstant.h"
#include "viewers/NombresEspacioTiempo.h"
#include "viewers/TablaResultados.h"
#include "viewers/FrmDefinirEjesGrafica.h"
#include "viewers/MarcasEje.h"
#include "widgets/AdvCheckBox.h"
#include "widgets/AdvStringGrid.h"

using platform::LoadStr;

namespace {

// Drives the graph window through its mouse handlers, buttons and menu commands and checks the
// axes, the curve list, the files written and the boxes shown. The ui object of the fixture stands
// in for the user: answers and expected boxes are queued before the command that needs them, and
// CheckBoxes then compares them. Most tests call the handlers directly, while two tests of the
// axis dialog type into a window really shown. Monitor plays the run behind a monitored curve and
// records which curves are taken from it. Mostrados captures the shown ranges of the three axes,
// so a zoom can be compared as one value.
struct Monitor : TMonitorCurvas {
    // The tests read only the count. The recorded pointers may refer to curves already deleted, so
    // they are not to be followed.
    std::vector<TCurva*> borradas;
    void BorrarCurvaMonitorizada(TCurva* c) override { borradas.push_back(c); }
};

std::array<float, 6> Mostrados(const TfrmGrafVectorResults* v)
{
    // The order is fixed, because the tests index into the array: 0 and 1 are the X range, 2 and 3
    // the left Y axis, 4 and 5 the right one.
    return {v->Ejes[0].Minimo, v->Ejes[0].Maximo, v->Ejes[1].Minimo,
            v->Ejes[1].Maximo, v->Ejes[2].Minimo, v->Ejes[2].Maximo};
}

// The axis dialog on eje, shown and made the active window, as a user finds it.
std::unique_ptr<TfrmDefinirEjesGrafica> DialogoEnPantalla(stEjeGrafica& eje, bool& aceptado)
{
    // The dialog gets pointers into eje and to aceptado and writes the result through them on OK,
    // so both must outlive it. The upper limit comes before the lower one.
    auto d = std::make_unique<TfrmDefinirEjesGrafica>(&eje.Automatico, &aceptado, &eje.Formato, &eje.Exponente,
                                                      &eje.Paso, &eje.Hasta, &eje.Desde);
    d->show();
    // Activation is only a request to the window system, so callers wait for it with
    // qWaitForWindowActive before they send keys or clicks.
    d->activateWindow();
    return d;
}

} // namespace

TEST_F(GraficaTest, ZoomBoxGivesTheSameRangesWhicheverWayItIsDragged)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}));
    // The curve on the right axis gives all three axes something to show, so the six values
    // compared include a Y2 range that comes from data.
    v->AddCurva(Curva({0, 720}, {5, 50}, 1));
    // Each call first returns to the full view, because a zoom works on the ranges then shown and
    // a second one on top would not be comparable. It then follows the order the window needs:
    // arm, press, move, release. The rectangle is visible only between the move and the release,
    // and the release also disarms the button.
    auto zoom = [&](int x0, int y0, int x1, int y1) {
        v->cmdZoomTotalClick();
        v->cmdZoomMas->click();
        EXPECT_TRUE(v->ZoomActivo);
        v->Image1MouseDown(Qt::LeftButton, false, x0, y0);
        v->Image1MouseMove(Qt::LeftButton, x1, y1);
        EXPECT_TRUE(v->spZoom->isVisible());
        v->Image1MouseUp(Qt::LeftButton, x1, y1);
        EXPECT_FALSE(v->spZoom->isVisible());
        EXPECT_FALSE(v->cmdZoomMas->isChecked());
        return Mostrados(v);
    };
    const auto inicial = Mostrados(v);
    const auto derecha = zoom(100, 60, 200, 150);
    // Without this check the comparisons below would also pass if zooming did nothing.
    EXPECT_NE(derecha, inicial);
    EXPECT_EQ(zoom(200, 150, 100, 60), derecha);
    EXPECT_EQ(zoom(100, 150, 200, 60), derecha);
    EXPECT_EQ(v->Ejes[0].Desde, 0) << "zoom changes shown ranges only";
}

TEST_F(GraficaTest, AClickWhileArmedDisarmsAndChangesNothing)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}));
    for (QToolButton* b : {v->cmdZoomMas, v->cmdZoomX, v->cmdZoomY}) {
        b->click();
        EXPECT_TRUE(v->ZoomActivo);
        const auto antes = Mostrados(v);
        // Press and release at the same point with no move between them give an empty rectangle,
        // which has no range to zoom to. The mode still has to end, for each of the three buttons.
        v->Image1MouseDown(Qt::LeftButton, false, 120, 80);
        v->Image1MouseUp(Qt::LeftButton, 120, 80);
        EXPECT_FALSE(v->ZoomActivo);
        EXPECT_FALSE(b->isChecked());
        EXPECT_EQ(Mostrados(v), antes);
    }
    // X only: the band is one pixel high and only X changes.
    v->cmdZoomX->click();
    v->Image1MouseDown(Qt::LeftButton, false, 100, 80);
    v->Image1MouseMove(Qt::LeftButton, 200, 150);
    EXPECT_EQ(v->spZoom->height(), 1);
    // Taken after the move but before the release, so the difference found later shows that the
    // release applies the new range.
    const auto antes = Mostrados(v);
    v->Image1MouseUp(Qt::LeftButton, 200, 150);
    const auto despues = Mostrados(v);
    EXPECT_NE(despues[0], antes[0]);
    EXPECT_EQ(despues[2], antes[2]);
    EXPECT_EQ(despues[3], antes[3]);
}

TEST_F(GraficaTest, DoubleClickBesideAnAxisOpensItsDialog)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}, 1));
    // The expected hits are derived from the plot rectangle the window itself keeps, so they
    // follow its size. The other coordinate is put in the middle, away from the corners where two
    // axes meet.
    const int medio = int((v->L + v->R) / 2), centro = int((v->T + v->B) / 2);
    struct Caso {
        int x, y;
        bool abre;
    };
    const std::vector<Caso> casos{
        {medio, int(v->B) + 5, true},    // under the plot: X axis
        {medio, int(v->B) + 15, false},  // too far under it
        {int(v->L) - 5, centro, false},  // left of it, but every curve is on the right axis
        {int(v->R) + 5, centro, true},   // the right axis
    };
    for (const Caso& c : casos) {
        // The list of shown dialogs grows over the test, so it is emptied to count only those of
        // this click.
        ui.dialogs.clear();
        // The second argument marks the press as a double click.
        v->Image1MouseDown(Qt::LeftButton, true, c.x, c.y);
        EXPECT_EQ(ui.dialogs.size(), c.abre ? 1u : 0u) << c.x << "," << c.y;
    }
    // Accepted values replace the axis; its shown range becomes its new tick range.
    ui.OnDialog("TfrmDefinirEjesGrafica", [](QDialog* d) {
        auto* e = static_cast<TfrmDefinirEjesGrafica*>(d);
        // The automatic range is switched off first, so that the values typed are the ones the
        // axis uses. Grid row 1 is the upper limit, row 2 the lower one and row 3 the interval:
        // 100 to 300 in steps of 50.
        e->chkEjeAuto->setChecked(false);
        e->sgEje->TerminarEdicion(1, 1, "300");
        e->sgEje->TerminarEdicion(1, 2, "100");
        e->sgEje->TerminarEdicion(1, 3, "50");
        e->cmdAceptarClick();
        return int(platform::mrOk);
    });
    v->Image1MouseDown(Qt::LeftButton, true, medio, int(v->B) + 5);
    EXPECT_FALSE(v->Ejes[kEjeX].Automatico);
    EXPECT_EQ(v->Ejes[kEjeX].Minimo, 100);
    EXPECT_EQ(v->Ejes[kEjeX].Maximo, 300);
    EXPECT_EQ(v->Ejes[kEjeX].Paso, 50);
}

// A value refused as OK is clicked, with the editor open on it, keeps the axis dialog open on
// its cell with its editor open again; the program's own message box closes the editor under it.
TEST_F(GraficaTest, AxisDialogStaysOpenOnAValueRefusedInItsEditor)
{
    // A fixed range from 10 to 20 puts "20" in the first cell, the value the reopened editor must
    // show again after "abc" is refused.
    stEjeGrafica eje;
    eje.Automatico = false;
    eje.Desde = 10;
    eje.Hasta = 20;
    eje.Paso = 1;
    bool aceptado = false;
    auto dialogo = DialogoEnPantalla(eje, aceptado);
    TfrmDefinirEjesGrafica& d = *dialogo;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
    const QPoint celda = d.sgEje->visualRect(d.sgEje->model()->index(1, 1)).center();
    QTest::mouseClick(d.sgEje->viewport(), Qt::LeftButton, {}, celda);
    // The first click may only select the cell. A second one is sent if no line editor has the
    // focus yet.
    if (!qobject_cast<QLineEdit*>(QApplication::focusWidget()))
        QTest::mouseClick(d.sgEje->viewport(), Qt::LeftButton, {}, celda);
    ASSERT_NE(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
    QTest::keyClicks(QApplication::focusWidget(), "abc");
    {
        // A real message box is used here, since taking the focus from the cell editor is what
        // this test is about. The block ends its lifetime before the state of the dialog is
        // examined.
        testsupport::CajasReales cajas;
        cajas.ExpectBox("abc is not a valid float value.");
        QTest::mouseClick(d.cmdAceptar, Qt::LeftButton);
        // Lets events still pending after the box run before the focus and the editor are looked
        // at.
        QCoreApplication::processEvents();
    }
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(eje.Hasta, 20);
    // The focus widget is asked of the dialog and not of the application, so the answer does not
    // depend on which window is active.
    auto* editor = qobject_cast<QLineEdit*>(d.focusWidget());
    ASSERT_NE(editor, nullptr);
    // The parent shows that the line editor belongs to a grid cell and not to one of the spin
    // boxes.
    EXPECT_EQ(editor->parentWidget(), d.sgEje->viewport());
    EXPECT_EQ(editor->text(), "20");
}

// The decimals and the scale exponent take numbers typed on the keyboard within their ranges; a
// key that would leave the range is refused, and OK takes what the box shows.
TEST_F(GraficaTest, AxisDialogSpinBoxesTakeTypedNumbersWithinTheirRanges)
{
    // decimales and exponente are the values expected after OK. The box not typed into keeps its
    // starting value: 3 decimals or exponent 0.
    struct Caso {
        const char* caja;
        const char* tecleado;
        int decimales, exponente;
    };
    const Caso casos[] = {
        {"udExpMultEje", "-5", 3, -5},
        {"udExpMultEje", "-50", 3, -5},  // the 0 is refused: -10 is the least
        {"udDecimalesEje", "7", 7, 0},
        {"udDecimalesEje", "12", 1, 0},  // the 2 is refused: 10 is the most
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.caja) + " " + c.tecleado);
        stEjeGrafica eje;
        bool aceptado = false;
        auto dialogo = DialogoEnPantalla(eje, aceptado);
        TfrmDefinirEjesGrafica& d = *dialogo;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&d));
        auto* caja = d.findChild<QSpinBox*>(c.caja);
        ASSERT_NE(caja, nullptr);
        caja->setFocus();
        auto* editor = caja->findChild<QLineEdit*>();
        // Selecting the old text makes the first key replace it; otherwise the digits would be
        // added to the value already shown.
        editor->selectAll();
        QTest::keyClicks(editor, c.tecleado);
        // OK is called while the typed text is still in the editor, without first leaving the box,
        // so the dialog has to take that text itself.
        d.cmdAceptarClick();
        EXPECT_TRUE(aceptado);
        EXPECT_EQ(eje.Formato, FormatoDecimales(c.decimales));
        EXPECT_EQ(eje.Exponente, c.exponente);
    }
}

TEST_F(GraficaTest, AxisDialogAcceptsFiftyIntervalsAndRefusesMore)
{
    struct Caso {
        std::string intervalo;
        bool acepta;
    };
    // From 0 to 100, a step of 2 gives exactly 50 intervals and is accepted; 1.9 gives about 52.6
    // and is refused.
    for (const Caso& c : {Caso{"2", true}, Caso{"1.9", false}}) {
        stEjeGrafica eje;
        eje.Automatico = false;
        eje.Desde = 10;
        eje.Hasta = 20;
        eje.Paso = 1;
        eje.Formato = "0.#####";
        bool aceptado = false;
        TfrmDefinirEjesGrafica d(&eje.Automatico, &aceptado, &eje.Formato, &eje.Exponente, &eje.Paso, &eje.Hasta,
                                 &eje.Desde);
        // The number of decimals is read back from the format, one for each # after the point.
        EXPECT_EQ(d.udDecimalesEje->value(), 5);
        d.sgEje->TerminarEdicion(1, 1, "100");
        d.sgEje->TerminarEdicion(1, 2, "0");
        d.sgEje->TerminarEdicion(1, 3, c.intervalo);
        d.udDecimalesEje->setValue(2);
        // The box is announced only for the refused step, so CheckBoxes also fails if the accepted
        // one shows any.
        if (!c.acepta)
            ui.ExpectBox(LoadStr(11209));
        d.cmdAceptarClick();
        ui.CheckBoxes();
        EXPECT_EQ(aceptado, c.acepta);
        if (c.acepta) {
            EXPECT_EQ(eje.Hasta, 100);
            EXPECT_EQ(eje.Desde, 0);
            EXPECT_EQ(eje.Paso, 2);
            EXPECT_EQ(eje.Formato, "0.##");
        } else {
            EXPECT_EQ(ui.boxes.back().caption, LoadStr(11208));
            // The range, step and format were all edited, so their old values show that a refusal
            // leaves the whole axis as it was and not just the bad field.
            EXPECT_EQ(eje.Hasta, 20) << "nothing is written";
            EXPECT_EQ(eje.Paso, 1);
            EXPECT_EQ(eje.Formato, "0.#####");
        }
    }
}

TEST_F(GraficaTest, ExportWritesTheShortestCurvesLengthAndWarnsAboutTheLongerOne)
{
    // 100 points against 80: the file gets 80 rows plus the heading, and the box reports the 20
    // points lost from the longer curve.
    auto* v = Ventana();
    std::vector<float> x100, x80;
    for (int i = 0; i < 100; ++i)
        x100.push_back(float(i) * 0.5f);
    for (int i = 0; i < 80; ++i)
        x80.push_back(float(i) + 1234.5678f);
    v->AddCurva(Curva(x100, x100, 0, "X1", "Y1"));
    v->AddCurva(Curva(x80, x80, 0, "X2", "Y2"));
    SeleccionarTodas(v);
    const std::string fichero = Ruta("curvas.txt");
    ui.AnswerSaveFile(fichero);
    ui.ExpectBoxStartingWith(LoadStr(10209));
    v->mnuSalvarAFicheroClick();
    ui.CheckBoxes();
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_NE(ui.boxes[0].text.find(LoadStr(10210) + "20" + LoadStr(10211)), std::string::npos);
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(10212));
    const std::string texto = Leer(fichero);
    const auto lineas = Lineas(texto);
    ASSERT_EQ(lineas.size(), 81u);
    EXPECT_EQ(lineas[0], "X1 Y1 X2 Y2 *");
    // 1234.5678f is stored as about 1234.567749, so the text ends in 77 and not in 78.
    EXPECT_EQ(lineas[1], "0 0 1234.5677 1234.5677");
    // The last row holds index 79: 79 * 0.5 = 39.5, and 79 + 1234.5677 = 1313.5677.
    EXPECT_EQ(lineas[80], "39.5 39.5 1313.5677 1313.5677");
    EXPECT_NE(texto.back(), '\n') << "no line end after the last line";
}

// An export of every kind of curve the graphs hold, named as the part that makes it names it, is
// read back by the results viewer: each name one column heading (its blanks written as "_"),
// every value bit for bit.
TEST_F(GraficaTest, AnExportOfEveryKindOfCurveReadsBackInTheResultsViewer)
{
    struct Clase {
        const char* que;
        std::string x, y;
    };
    const Clase clases[] = {
        {"results", "TIME", "MASSFLOW"},
        {"monitored", "TIME", "P1"},
        {"spectrum", LoadStr(11002), LoadStr(11003) + "(P1)"},
        {"noise", LoadStr(11023), LoadStr(11040) + " (P1)"},
        {"space-time", LoadStr(10110), NombreSeccionEspacioTiempo(7, 1)},
        {"profile", LoadStr(10107), NombreTuboEspacioTiempo(7)},
    };
    auto* v = Ventana();
    const std::vector<float>& reales = testsupport::kRealesExactos;
    // cabeceras and valores hold the expected columns in file order, X then Y for each curve, so
    // column c belongs to clases[c / 2].
    std::vector<std::string> cabeceras;
    std::vector<std::vector<float>> valores;
    for (std::size_t k = 0; k < std::size(clases); ++k) {
        // Each curve's values are the exact reals turned by k places.
        std::vector<float> x(reales.size()), y(reales.size());
        // X is turned by k and Y by 2 k + 1 places with its sign changed, so columns start at
        // different values and a swapped or shifted column does not compare equal. For k = 1, X
        // starts at element 1 and Y at minus element 3, counted modulo the size.
        for (std::size_t i = 0; i < reales.size(); ++i) {
            x[i] = reales[(i + k) % reales.size()];
            y[i] = -reales[(i + 2 * k + 1) % reales.size()];
        }
        v->AddCurva(Curva(x, y, 0, clases[k].x, clases[k].y));
        cabeceras.insert(cabeceras.end(), {CabeceraDeNombre(clases[k].x), CabeceraDeNombre(clases[k].y)});
        valores.insert(valores.end(), {x, y});
    }
    // Index 7 is the Y name of curve 3, the noise curve, spelled out so that the heading rule is
    // also checked against fixed text and not only against CabeceraDeNombre itself.
    EXPECT_EQ(cabeceras[7], "Noise_estimation_(dB)_(P1)");
    SeleccionarTodas(v);
    const std::string fichero = Ruta("todas.txt");
    ui.AnswerSaveFile(fichero);
    v->mnuSalvarAFicheroClick();
    ui.CheckBoxes();
    // The viewer reads the file while it is constructed, so its table is ready as soon as the
    // boxes have been checked.
    TfrmGestorResInstant visor({fichero}, &area);
    ui.CheckBoxes();
    ASSERT_EQ(visor.Tablas().size(), 1u);
    const stTablaResultados& tabla = visor.Tablas()[0];
    EXPECT_EQ(tabla.Nombres, cabeceras);
    ASSERT_EQ(tabla.Valores.size(), valores.size());
    // The bit patterns are compared because float equality would accept -0 for 0.
    for (std::size_t c = 0; c < valores.size(); ++c) {
        SCOPED_TRACE(clases[c / 2].que);
        ASSERT_EQ(tabla.Valores[c].size(), valores[c].size());
        for (std::size_t i = 0; i < valores[c].size(); ++i)
            EXPECT_EQ(testsupport::Bits(tabla.Valores[c][i]), testsupport::Bits(valores[c][i]));
    }
}

// A curve holding a value that is no number (read again from a result file that had one), among
// its X values or its Y values, is not exported: a results file could not hold it, and nothing is
// written.
TEST_F(GraficaTest, ExportRefusesACurveHoldingValuesThatAreNoNumbers)
{
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    // A NaN among the Y values, a NaN among the X values and an infinity among the X values; each
    // must stop the export by itself.
    const std::pair<std::vector<float>, std::vector<float>> malas[] = {
        {{0, 1, 2}, {1, nan, 3}}, {{0, nan, 2}, {1, 2, 3}}, {{0, 1, -inf}, {1, 2, 3}}};
    for (const auto& [x, y] : malas) {
        auto* v = Ventana();
        // This curve is valid, so the missing file shows that one bad curve stops the whole export
        // and not just its own columns.
        v->AddCurva(Curva({0, 1, 2}, {1, 2, 3}, 0, "A", "B"));
        v->AddCurva(Curva(x, y, 0, "C", "D"));
        SeleccionarTodas(v);
        const std::string fichero = Ruta("nan.txt");
        ui.AnswerSaveFile(fichero);
        ui.ExpectBoxStartingWith(LoadStr(10209));
        v->mnuSalvarAFicheroClick();
        ui.CheckBoxes();
        ASSERT_EQ(ui.boxes.size(), 1u);
        // The box names the faulty curve by its Y name, D, and gives the reason in the text of
        // string 31303.
        EXPECT_NE(ui.boxes[0].text.find(": D\n"), std::string::npos);
        EXPECT_NE(ui.boxes[0].text.find(LoadStr(31303)), std::string::npos);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(fichero)));
        // The recorded boxes are cleared because the next round again expects exactly one.
        ui.boxes.clear();
        v->close();
    }
}

// A curve of more than a million points is exported whole, without a box: the shortest count
// starts from the first curve's, not from a fixed number.
TEST_F(GraficaTest, ExportKeepsEveryPointOfALongCurve)
{
    auto* v = Ventana();
    // 1200000 is below 2^24 = 16777216, so every index is exact in float and the last line can be
    // compared as a whole number.
    std::vector<float> x(1200000);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = float(i);
    v->AddCurva(Curva(x, x, 0, "TIME", "P"));
    SeleccionarTodas(v);
    const std::string fichero = Ruta("larga.txt");
    ui.AnswerSaveFile(fichero);
    v->mnuSalvarAFicheroClick();
    ui.CheckBoxes();
    EXPECT_TRUE(ui.boxes.empty());
    const auto lineas = Lineas(Leer(fichero));
    ASSERT_EQ(lineas.size(), 1200001u);
    EXPECT_EQ(lineas.back(), "1199999 1199999");
}

// The curves are exported as they stand once the file is chosen. A monitored curve that a run
// feeds while the file dialog is open is written whole, without a box; points a run adds while a
// loss box is open are neither written nor counted.
TEST_F(GraficaTest, ExportTakesTheCurvesAsTheyStandWhenTheFileIsChosen)
{
    struct Caso {
        const char* nombre;
        std::vector<int> puntos;  // of each exported curve at the start
        bool creceEnDialogo;      // each curve gains 50 points while the file dialog is open
        std::size_t filas;
        int perdidos;  // in the one loss box; 0: no box
    };
    const Caso casos[] = {
        {"one curve grows during the dialog", {100}, true, 150, 0},
        {"two curves grow alike during the dialog", {100, 100}, true, 150, 0},
        {"the shorter one grows during a loss box", {100, 80}, false, 80, 20},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        auto* v = Ventana();
        std::vector<TCurva*> curvas;
        for (int n : c.puntos) {
            // The curves start empty and are filled point by point, the way a run feeds them.
            curvas.push_back(Curva({}, {}));
            for (int i = 0; i < n; ++i)
                curvas.back()->AnadirPunto(float(i), float(i));
            v->AddCurva(curvas.back());
        }
        SeleccionarTodas(v);
        // Added points carry -1, a value the original points never have, so the last line of the
        // file tells whether they were written.
        auto crecer = [&curvas](int n) {
            for (TCurva* curva : curvas)
                for (int i = 0; i < n; ++i)
                    curva->AnadirPunto(-1, -1);
        };
        ui.whileFileDialogShown = [&] {
            if (c.creceEnDialogo)
                crecer(50);
        };
        // If a box appears, 10 more points reach each curve while it is open. In the third case
        // the curves become 110 and 90 points long, yet 80 rows and a loss of 20 are expected.
        ui.whileBoxShown = [&] { crecer(10); };
        if (c.perdidos > 0)
            ui.ExpectBoxStartingWith(LoadStr(10209));
        const std::string fichero = Ruta("vivas.txt");
        ui.AnswerSaveFile(fichero);
        v->mnuSalvarAFicheroClick();
        // Both hooks hold references to locals of this round, so they are removed before the next
        // round or a later box could call them.
        ui.whileFileDialogShown = nullptr;
        ui.whileBoxShown = nullptr;
        ui.CheckBoxes();
        if (c.perdidos > 0) {
            ASSERT_EQ(ui.boxes.size(), 1u);
            EXPECT_NE(ui.boxes[0].text.find(LoadStr(10210) + std::to_string(c.perdidos) + LoadStr(10211)),
                      std::string::npos);
        }
        const auto lineas = Lineas(Leer(fichero));
        ASSERT_EQ(lineas.size(), c.filas + 1);
        // The first three characters are enough: "-1 " when points were added during the file
        // dialog, or "79 " for the last of 80 rows.
        EXPECT_EQ(lineas.back().substr(0, 3), c.creceEnDialogo ? "-1 " : std::to_string(c.filas - 1) + " ");
        ui.boxes.clear();
        v->close();
    }
}

TEST_F(GraficaTest, DroppedRowsAreCopiedAndOutliveTheirSource)
{
    auto* a = Ventana(" Graphic1");
    auto* b = Ventana(" Graphic2");
    // Curve c keeps a pointer to this local object. The test deletes c from its window before the
    // object goes out of scope.
    Monitor monitor;
    auto* c = Curva({0, 1, 2}, {3, 4, 5});
    c->Color = platform::clRed;
    c->AsignarGestorCalculo(&monitor);
    a->AddCurva(c);
    a->AddCurva(Curva({0, 1}, {7, 8}));
    std::unique_ptr<QMimeData> datos(a->DatosArrastre());
    // The same data object is refused here and accepted after the rows are selected, so the
    // selection is looked at when the drag is over the list, not when the data is made.
    EXPECT_FALSE(b->lvListaCurvasDragOver(datos.get())) << "no selected row";
    SeleccionarTodas(a);
    EXPECT_TRUE(b->lvListaCurvasDragOver(datos.get()));
    EXPECT_FALSE(a->lvListaCurvasDragOver(datos.get())) << "not onto its own list";
    // Plain text from elsewhere is not a set of curves and must be refused.
    QMimeData ajeno;
    ajeno.setText("hello");
    EXPECT_FALSE(b->lvListaCurvasDragOver(&ajeno));
    b->lvListaCurvasDragDrop(datos.get());
    ASSERT_EQ(b->ContarFilas(), 2);
    EXPECT_EQ(b->Curvas()[0]->Color, platform::clRed);
    EXPECT_EQ(b->Curvas()[0]->GestorCalculo(), nullptr) << "no run link";
    // Deleting the source curves after the drop shows that the other window holds copies: a shared
    // curve would now be gone. Only one of the two had a run, hence one entry in the monitor.
    a->mnuEliminarCurvaClick();
    EXPECT_EQ(a->ContarFilas(), 0);
    EXPECT_EQ(monitor.borradas.size(), 1u) << "the deleted curve left its run";
    EXPECT_EQ(b->Curvas()[0]->ObtenerY(), (std::vector<float>{3, 4, 5}));
    EXPECT_EQ(b->Curvas()[1]->ObtenerY(), (std::vector<float>{7, 8}));
}

TEST_F(GraficaTest, ClosingAWindowWithAMonitoredCurveAsksFirst)
{
    Monitor monitor;
    // QPointer turns null when the window is destroyed, which lets the test tell a closed window
    // from a deleted one without touching freed memory.
    QPointer<TfrmGrafVectorResults> v = Ventana(" Graphic7");
    auto* c = Curva({0, 1}, {0, 1});
    c->AsignarGestorCalculo(&monitor);
    v->AddCurva(c);
    ui.AnswerBoxes({platform::IDNO});
    EXPECT_FALSE(v->close());
    // Runs pending deferred deletions, which Qt otherwise leaves to the event loop. After the
    // answer No this proves that none was queued; after Yes it is what destroys the window.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(v);
    EXPECT_EQ(v->ContarFilas(), 1);
    EXPECT_EQ(ui.boxes.back().text, LoadStr(10216));
    // The window name starts with a blank of its own, so the caption has two blanks before
    // Graphic7.
    EXPECT_EQ(ui.boxes.back().caption, LoadStr(10217) + " " + " Graphic7");
    ui.AnswerBoxes({platform::IDYES});
    EXPECT_TRUE(v->close());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(v);
    EXPECT_EQ(monitor.borradas.size(), 1u);
}

TEST_F(GraficaTest, FitZoomKeepsAxesWithoutSelectedCurvesAndWidensConstantOnes)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 10}, {2, 2}));
    v->AddCurva(Curva({0, 720}, {0, 100}, 1));
    // Only the constant curve is selected. X shrinks to its 0 to 10 although the other curve
    // reaches 720, and the right axis keeps its range because no selected curve uses it.
    v->lvListaCurvas->topLevelItem(0)->setSelected(true);
    const auto antes = Mostrados(v);
    v->mnuAjustarZoomACurvaClick();
    EXPECT_EQ(v->Ejes[kEjeX].Minimo, 0);
    EXPECT_EQ(v->Ejes[kEjeX].Maximo, 10);
    // The constant value 2 gives a range of zero height, which cannot be scaled, so it is widened
    // by 0.1 on each side.
    EXPECT_FLOAT_EQ(v->Ejes[kEjeY1].Minimo, 1.9f);
    EXPECT_FLOAT_EQ(v->Ejes[kEjeY1].Maximo, 2.1f);
    EXPECT_EQ(v->Ejes[kEjeY2].Minimo, antes[4]);
    EXPECT_EQ(v->Ejes[kEjeY2].Maximo, antes[5]);
}

TEST_F(GraficaTest, PrintingWithoutAPrinterWritesAPdfFile)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}));
    const std::string fichero = Ruta("grafica.pdf");
    ui.AnswerSaveFile(fichero);
    v->cmdImprimirClick();
    // A PDF file starts with this signature, which shows that a document was written without
    // checking its drawing.
    EXPECT_EQ(Leer(fichero).substr(0, 5), "%PDF-");
    // An empty name stands for a cancelled file dialog. The command must return normally, and the
    // count below shows that the name was asked for both times.
    ui.AnswerSaveFile("");
    v->cmdImprimirClick();
    EXPECT_EQ(ui.fileRequests.size(), 2u);
}

TEST_F(GraficaTest, CurveMenuFollowsTheSelectionAndMovesRecoloursCurves)
{
    auto* v = Ventana();
    v->AddCurva(Curva({0, 720}, {0, 100}, 1));
    // The enabled and checked states are worked out when the menu opens, so the popup handler has
    // to run again after each change of selection. With nothing selected no command may be
    // enabled; separators are left out because they are not commands.
    v->mnuCurvasPopup();
    for (QAction* a : v->mnuCurvas->actions())
        EXPECT_FALSE(a->isEnabled() && !a->isSeparator()) << a->objectName().toStdString();
    SeleccionarTodas(v);
    v->mnuCurvasPopup();
    EXPECT_TRUE(v->mnuEliminarCurva->isEnabled());
    EXPECT_TRUE(v->mnuEjeY2->isChecked());
    EXPECT_FALSE(v->mnuEjeY1->isChecked());
    v->mnuEjeY1Click();
    EXPECT_TRUE(v->TieneCurvasEjeY1());
    EXPECT_FALSE(v->TieneCurvasEjeY2());
    // The range follows the curve: the left axis now reaches 100, and the right one, left without
    // curves, goes back to 1.
    EXPECT_EQ(v->Ejes[kEjeY1].Hasta, 100);
    EXPECT_EQ(v->Ejes[kEjeY2].Hasta, 1);
    // The first argument accepts the colour dialog and the second is the colour chosen; it must be
    // queued before the command opens the dialog.
    ui.AnswerColor(true, platform::clBlue);
    v->mnuDefinirColorClick();
    EXPECT_EQ(ui.colorsOffered.back(), platform::MakeColor(255, 255, 0));
    EXPECT_EQ(v->Curvas()[0]->Color, platform::clBlue);
}
