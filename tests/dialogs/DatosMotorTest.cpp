// The engine's data dialog on a real desk: the enabling rules of the working conditions, the
// duct list, the display of the data pages, the injection pulses with their controllers, the
// control page, and what OK and Cancel leave in the engine.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "MotorPrueba.h"
#include "dialogs/data/FrmDefinirDatosMotor4T.h"
#include "dialogs/data/PaginaComposicion.h"
#include "model/Controlador.h"
#include "model/Puerto.h"
#include "model/Decisor.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
namespace F = FilaCondFunc;

namespace {

using Dialogo = TfrmDefinirDatosMotor4T;

// Tests write fields straight into the fixture's engine, open the dialog on them, drive its grids
// by column and row, and then read the engine again. What the dialog has not committed must not
// show there, so the engine is checked after the handler has pressed OK or Cancel.
class DatosMotorTest : public testsupport::MotorFixture {
protected:
    // The dialog opened on the engine directly; handler drives it, then it is closed.
    bool Abrir(const std::function<void(Dialogo*)>& manejar)
    {
        // Starts false, so a handler that closes the dialog without OK makes Abrir return false.
        bool aceptado = false;
        // The dialog gets pointers to the engine's own records, so a test must set its fields
        // before calling Abrir. The dialog lives on the stack and dies on return: a handler must
        // not keep the pointer it is given.
        Dialogo d(motor, &motor->Datos, &motor->PerdidasVehiculo, &motor->CompInicial, &motor->SistemaInyeccion,
                  &aceptado);
        // No modal loop runs here. The handler itself calls cmdAceptarClick or cmdCancelarClick,
        // and a failed ASSERT inside it only leaves the handler, not the test.
        manejar(&d);
        return aceptado;
    }
    // Keeps the list's own order, so comparing the result with a vector checks the sorting as well
    // as the texts.
    static std::vector<std::string> Items(const QComboBox* lista)
    {
        std::vector<std::string> items;
        for (int i = 0; i < lista->count(); ++i)
            items.push_back(FromQ(lista->itemText(i)));
        return items;
    }
    static std::string Memo(TAdvStringGrid* sg) { return FromQ(sg->Memo->toPlainText()); }
};

TEST_F(DatosMotorTest, ACompressionIgnitedEngineWithARatioIsToldAndOkStoresZeroWhileCancelKeepsIt)
{
    // Type 0 is the compression ignited engine, which uses a fuel mass and not a ratio. The stored
    // 0.8 therefore contradicts the type, and this is what the dialog reports.
    motor->Datos.TipoMotor = 0;
    motor->Datos.DosadoRelativo = 0.8f;
    motor->Datos.MasaCombustible = 25e-6f;
    // Taken after the setup above, so the later comparison sees only what the dialog did.
    const auto antes = Registros();

    // The answer is queued before opening because the stored ratio raises the message without any
    // choice by the user; the cell already reads 0 when the handler looks at it.
    ui->AnswerBoxes({IDOK});
    EXPECT_FALSE(Abrir([](Dialogo* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining engine ");
        EXPECT_EQ(d->sgCondFunc->Cells(1, F::Dosado), "0");
        EXPECT_FALSE(d->sgCondFunc->EstaHabilitada(1, F::Dosado));
        EXPECT_TRUE(d->sgCondFunc->EstaHabilitada(1, F::MasaCombustible));
        // The mass is shown a million times larger than it is stored: 25e-6 reads as 25.
        EXPECT_EQ(d->sgCondFunc->Cells(1, F::MasaCombustible), "25");
        d->cmdCancelarClick();
    }));
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(1643));
    EXPECT_EQ(ui->boxes[0].caption, "Information");
    EXPECT_EQ(ui->boxes[0].flags, MB_ICONINFORMATION | MB_TASKMODAL);
    EXPECT_EQ(Registros(), antes) << "Cancel leaves 0.8";

    ui->AnswerBoxes({IDOK});
    // The second round goes through the menu entry instead of Abrir, because the undo snapshot is
    // checked along with the values. The handler has to be registered before Elegir opens the
    // dialog.
    Responder<Dialogo>("TfrmDefinirDatosMotor4T", [](Dialogo* d) { d->cmdAceptarClick(); });
    const std::size_t instantaneas = Instantaneas();
    Elegir(motor, "mnuDatosMotor");
    EXPECT_EQ(motor->Datos.DosadoRelativo, 0.0f);
    // The mass goes through the scaled cell and must come back as the identical float, not merely
    // a close one.
    EXPECT_EQ(motor->Datos.MasaCombustible, 25e-6f);
    EXPECT_EQ(Instantaneas(), instantaneas + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(350));

    // A two-stroke engine opens the same dialog.
    auto* dosTiempos = new TMotor2T(desk, 900, 200);
    Responder<Dialogo>("TfrmDefinirDatosMotor4T", [](Dialogo* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining engine ");
        EXPECT_EQ(d->PageControl1->count(), 9);
        d->cmdCancelarClick();
    });
    Elegir(dosTiempos, "mnuDatosMotor");
    EXPECT_EQ(ui->dialogs.back(), "TfrmDefinirDatosMotor4T");
    // Still one more than at the start: the OK above added a snapshot and this Cancel added none.
    EXPECT_EQ(Instantaneas(), instantaneas + 1);
}

TEST_F(DatosMotorTest, SwitchingToSparkIgnitionClearsTheFuelMassAndAMotorTypeOutsideItsListReadsAsTheFirst)
{
    motor->Datos.TipoMotor = 0;
    motor->Datos.MasaCombustible = 25e-6f;
    Abrir([&](Dialogo* d) {
        // Queued inside the handler since here the choice of item 1 raises the message, not the
        // opening.
        ui->AnswerBoxes({IDOK});
        d->sgCondFunc->ElegirEnLista(1, F::TipoMotor, 1);
        // Exactly one box also shows that a fuel mass stored with type 0 opened without a message.
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, LoadStr(1642));
        EXPECT_EQ(d->sgCondFunc->Cells(1, F::MasaCombustible), "0");
        EXPECT_FALSE(d->sgCondFunc->EstaHabilitada(1, F::MasaCombustible));
        EXPECT_TRUE(d->sgCondFunc->EstaHabilitada(1, F::Dosado));
    });

    // The list has two items, 0 and 1, so 5 cannot be selected. The ratio is set as well, to show
    // which type the rules assume in that case.
    motor->Datos.TipoMotor = 5;
    motor->Datos.DosadoRelativo = 0.8f;
    // Two messages are expected on opening: the list's complaint about item 5, and then the notice
    // about the ratio, which is the last box checked below.
    ui->ExpectBox("Item por defecto: 5\nNumItems: 2\nEl item por defecto es incorrecto");
    ui->AnswerBoxes({IDOK});
    Abrir([&](Dialogo* d) {
        // The refused cell gets no list, so there is no chosen item that OK could write over the
        // stored 5.
        EXPECT_EQ(d->sgCondFunc->GetCombo(1, F::TipoMotor), nullptr);
        EXPECT_EQ(d->sgCondFunc->Cells(1, F::Dosado), "0") << "read as compression ignited";
        EXPECT_FALSE(d->sgCondFunc->EstaHabilitada(1, F::Dosado));
        d->cmdAceptarClick();
    });
    EXPECT_EQ(motor->Datos.TipoMotor, 5) << "the refused cell leaves the stored value";
    EXPECT_EQ(ui->boxes.back().text, LoadStr(1643));
}

// The operating condition and the combustion model show pages and enable rows as they change.
TEST_F(DatosMotorTest, TheListsShowPagesAndEnableRowsAsTheyChange)
{
    // One choice of operating condition, with whether the row of cycles without inertia is enabled
    // and whether the vehicle page is shown.
    struct Caso {
        int condicion;
        bool ciclos;
        bool vehiculo;
    };
    // Items 1 and 3 enable the cycles but do not show the vehicle page; only item 2 does both. The
    // last case is 3, and that is the value OK stores.
    const Caso casos[] = {{0, false, false}, {1, true, false}, {2, true, true}, {3, true, false}};
    // Opening on item 2 makes the first case a real change: item 0 has to hide a page that is
    // already showing. Item 2 then brings it back and item 3 hides it again.
    motor->Datos.CondicionFuncionamiento = 2;
    Abrir([&](Dialogo* d) {
        EXPECT_TRUE(d->PageControl1->PaginaVisible(d->tsModeloVehiculo)) << "opened on variable speed";
        for (const Caso& c : casos) {
            SCOPED_TRACE(c.condicion);
            d->sgCondFunc->ElegirEnLista(1, F::Condicion, c.condicion);
            EXPECT_EQ(d->sgCondFunc->EstaHabilitada(1, F::CiclosSinInercia), c.ciclos);
            EXPECT_EQ(d->PageControl1->PaginaVisible(d->tsModeloVehiculo), c.vehiculo);
        }
        // Ends on 0 on purpose, so that the injection pages are hidden by the time a value is
        // typed into one of them further down.
        for (int act : {1, 0}) {
            d->sgCondFunc->ElegirEnLista(1, F::ModeloCombustion, act);
            EXPECT_EQ(d->sgCondFunc->EstaHabilitada(1, F::ConstanteMezcla), act == 1);
            EXPECT_EQ(d->PageControl1->PaginaVisible(d->tsSistemaInyeccion), act == 1);
            EXPECT_EQ(d->PageControl1->PaginaVisible(d->tsPulsosInyeccion), act == 1);
        }
        // Imposed first and calculated last, so both the enabling and the disabling of the
        // pressure row are seen.
        for (int impuesta : {1, 0}) {
            d->sgCondFunc->ElegirEnLista(1, F::ModoPresionCierreEscape, impuesta);
            EXPECT_EQ(d->sgCondFunc->EstaHabilitada(1, F::PresionCierreEscape), impuesta == 1);
        }
        EXPECT_EQ(d->sgCondFunc->Nota(1, F::ModoPresionCierreEscape), "") << "no message is its note";
        // A hidden page's values are still written.
        d->sgSistemaInyeccion->TerminarEdicion(1, 4, "1500");
        d->cmdAceptarClick();
    });
    EXPECT_EQ(motor->Datos.CondicionFuncionamiento, 3);
    EXPECT_EQ(motor->SistemaInyeccion.PresionInyeccion, 1500.0f);
}

// With the exhaust-closing pressure calculated, its disabled cell (out of range, yet grey, not
// red: it is not in use) clicked after the intake pressure leaves no cell to type into: what is
// typed then changes neither.
TEST_F(DatosMotorTest, AClickOnTheDisabledExhaustClosingPressureLeavesNoCellToTypeInto)
{
    // Mode 0 means the pressure is calculated. The 0 stored as its value lies outside the cell's
    // limits, which gives a cell that is disabled and out of range at once.
    motor->Datos.PresionCierreEscapeImpuesta = 0;
    motor->Datos.PresionCierreEscape = 0;
    motor->Datos.PresionCierreAdmision = 1.2f;
    // Row of the intake closing pressure, the cell that holds the 1.2 set above.
    constexpr int kPresionAdmision = 7;
    Abrir([&](Dialogo* d) {
        // Real clicks and key strokes need a shown and active window: without one
        // QApplication::focusWidget() can be null and the keys below would have no target.
        d->show();
        d->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(d));
        TAdvStringGrid* sg = d->sgCondFunc;
        // Both conditions are needed for the colour check to mean anything: an enabled cell, or
        // one within its limits, would test another rule.
        ASSERT_FALSE(sg->EstaHabilitada(1, F::PresionCierreEscape));
        ASSERT_TRUE(sg->EstaFueraDeLimites(1, F::PresionCierreEscape));
        // Paints the grid afresh on each call and reads one pixel of the cell, 4 from its right
        // edge and at half height. In a cell 100 wide and 20 high that is the point (96, 10).
        const auto fondo = [sg] {
            // Qt's model takes the row first and the column second, the reverse of the grid's own
            // Cells and EstaHabilitada.
            const QModelIndex i = sg->model()->index(F::PresionCierreEscape, 1);
            // Scrolling comes before the grab, because a row outside the viewport would not be in
            // the image.
            sg->scrollTo(i);
            const QImage celda = sg->viewport()->grab().toImage().copy(sg->visualRect(i));
            return celda.pixelColor(celda.width() - 4, celda.height() / 2);
        };
        EXPECT_NE(fondo(), QColor(Qt::red));
        // Imposed, the same 0 bar is in use and red.
        sg->ElegirEnLista(1, F::ModoPresionCierreEscape, 1);
        EXPECT_EQ(fondo(), QColor(Qt::red));
        // Back to calculated, since the clicks that follow need the cell disabled again.
        sg->ElegirEnLista(1, F::ModoPresionCierreEscape, 0);
        ASSERT_FALSE(sg->EstaHabilitada(1, F::PresionCierreEscape));
        // Clicks go to the viewport, which is where a Qt item view receives its mouse events, and
        // visualRect gives positions in the viewport's coordinates. The row is scrolled into view
        // first so that its centre can be hit.
        const auto clic = [sg](int fila) {
            sg->scrollTo(sg->model()->index(fila, 1));
            QTest::mouseClick(sg->viewport(), Qt::LeftButton, {}, sg->visualRect(sg->model()->index(fila, 1)).center());
        };
        // Makes the intake pressure the current cell first. If the next click simply left it
        // current, the typed 1.5 would land there and the check for 1.2 would fail.
        clic(kPresionAdmision);
        ASSERT_EQ(sg->Row(), kPresionAdmision);
        clic(F::PresionCierreEscape);
        // The keys go to whichever widget has the focus, as a user's would, and not to a cell
        // chosen by the test. Return then ends any edit that might have been opened.
        QTest::keyClicks(QApplication::focusWidget(), "1.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(sg->Cells(1, kPresionAdmision), "1.2");
        EXPECT_EQ(sg->Cells(1, F::PresionCierreEscape), "0");
        // Control with Return closes the dialog from the keyboard, and both pressures are compared
        // with their starting values afterwards.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
        EXPECT_FALSE(d->isVisible());
    });
    EXPECT_EQ(motor->Datos.PresionCierreAdmision, 1.2f);
    EXPECT_EQ(motor->Datos.PresionCierreEscape, 0.0f);
}

TEST_F(DatosMotorTest, TheDuctListOrdersPipesByNumberAndOkStoresTheChosenPipesLinkId)
{
    std::vector<TTubo*> tubos;
    // Creation order, text order and number order all differ here: by text 12 would come before 3,
    // while the list must read 1, 3, 12.
    for (int numero : {3, 1, 12}) {
        tubos.push_back(new TTubo(desk, 0, 0, nullptr, nullptr));
        tubos.back()->NumId = numero;
    }
    // The pipe's number and its link id must differ, or the test could not tell which of the two
    // OK stores.
    ASSERT_NE(tubos[2]->IdTubo, 12);
    Abrir([&](Dialogo* d) {
        const QComboBox* lista = d->sgCondFunc->GetCombo(1, F::TuboRendVolumetrico);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(Items(lista), (std::vector<std::string>{"Not defined ", "1", "3", "12"}));
        EXPECT_EQ(d->sgCondFunc->Cells(1, F::TuboRendVolumetrico), "Not defined ");
        // Item 0 is the undefined entry, so the sorted pipes 1, 3 and 12 are items 1, 2 and 3.
        d->sgCondFunc->ElegirEnLista(1, F::TuboRendVolumetrico, 3);
        d->cmdAceptarClick();
    });
    EXPECT_EQ(motor->Datos.IdTuboRendVolumetrico, tubos[2]->IdTubo);

    Abrir([&](Dialogo* d) {
        // On opening, the stored link id is turned back into the pipe's number.
        EXPECT_EQ(d->sgCondFunc->Cells(1, F::TuboRendVolumetrico), "12");
        d->sgCondFunc->ElegirEnLista(1, F::TuboRendVolumetrico, 0);
        d->cmdAceptarClick();
    });
    EXPECT_EQ(motor->Datos.IdTuboRendVolumetrico, 0);

    // Among equal numbers the panel order stands.
    tubos.push_back(new TTubo(desk, 0, 0, nullptr, nullptr));
    // A second pipe numbered 3, created later. The list becomes undefined, 1, 3, 3, 12, and the
    // newer one is item 3.
    tubos.back()->NumId = 3;
    motor->Datos.IdTuboRendVolumetrico = tubos.back()->IdTubo;
    Abrir([&](Dialogo* d) {
        // Both entries read 3, so only the position shows which pipe is selected, and OK without a
        // choice must keep this pipe's id and not the first one's.
        EXPECT_EQ(d->sgCondFunc->GetCombo(1, F::TuboRendVolumetrico)->currentIndex(), 3);
        d->cmdAceptarClick();
    });
    EXPECT_EQ(motor->Datos.IdTuboRendVolumetrico, tubos.back()->IdTubo);

    // The id is read before the delete, because the pipe cannot be asked afterwards.
    const std::int32_t borrado = tubos[2]->IdTubo;
    delete tubos[2];
    motor->Datos.IdTuboRendVolumetrico = borrado;
    Abrir([&](Dialogo* d) {
        EXPECT_EQ(d->sgCondFunc->Cells(1, F::TuboRendVolumetrico), "Not defined ") << "a pipe that is gone";
        // OK turns the id that no longer matches a pipe into 0, the same value as the undefined
        // item.
        d->cmdAceptarClick();
    });
    EXPECT_EQ(motor->Datos.IdTuboRendVolumetrico, 0);
}

TEST_F(DatosMotorTest, PagesShowTheirFieldsScaledAndOkWritesTypedValuesBack)
{
    // The values are picked for their different scales: the rod length is shown times 1000, the
    // heating value divided by 1000 and the piston area times 10000. The blow-by section, the
    // elastic modulus and K1 are shown unscaled, in scientific notation.
    motor->Datos.LongitudBiela = 0.145f;
    motor->Datos.SeccionBlowBy = 1.2e-6f;
    motor->Datos.ModuloElasticidad = 2.1e11f;
    motor->Datos.PoderCalorifico = 42500000.0f;
    motor->Datos.AreaPiston = 0.00785f;
    motor->PerdidasVehiculo.K1 = 0.05f;
    motor->Datos.CondicionFuncionamiento = 2;  // the vehicle's rows in use
    Abrir([&](Dialogo* d) {
        EXPECT_EQ(d->sgGeometria->Cells(1, 1), "145");
        EXPECT_EQ(d->sgGeometria->Cells(1, 8), "1.2E-06");
        EXPECT_EQ(d->sgGeometria->Cells(1, 15), "2.1E+11") << "not the float's 210000003072";
        EXPECT_EQ(d->sgCondFunc->Cells(1, 14), "42500");
        EXPECT_EQ(d->sgTransmisionCalor->Cells(1, 13), "78.5");
        EXPECT_EQ(d->sgPerdidas->Cells(1, 2), "5E-02");
        EXPECT_EQ(d->sgGeometria->Cells(0, 8), LoadStr(19103));
        EXPECT_EQ(d->sgModeloVehiculo->Cells(0, 8), LoadStr(1673));
        // The memo beside the grid shows the note of the selected cell, so the cell must be
        // selected before the memo is read.
        ASSERT_TRUE(d->sgModeloVehiculo->SeleccionarCelda(1, 8));
        EXPECT_EQ(Memo(d->sgModeloVehiculo), LoadStr(1695));
        // Typed in the cell's unit: 150 goes back divided by 1000 and is stored as 0.15.
        d->sgGeometria->TerminarEdicion(1, 1, "150");
        d->sgPerdidas->TerminarEdicion(1, 2, "6E-02");
        d->sgModeloVehiculo->TerminarEdicion(1, 16, "3.5");
        d->cmdAceptarClick();
    });
    EXPECT_EQ(motor->Datos.LongitudBiela, 0.15f);
    EXPECT_EQ(motor->PerdidasVehiculo.K1, 0.06f);
    EXPECT_EQ(motor->PerdidasVehiculo.RelacionCaja, 3.5f) << "row 16 is the gear box relation";
    EXPECT_EQ(motor->Datos.SeccionBlowBy, 1.2e-6f) << "an OK without edits keeps a small section";
    // This value and the piston area were shown scaled but not edited. They are compared exactly,
    // so a rounding error on the way out and back would fail.
    EXPECT_EQ(motor->Datos.PoderCalorifico, 42500000.0f);
    EXPECT_EQ(motor->Datos.AreaPiston, 0.00785f);
}

// The grids that scroll (working conditions, heat transfer) take the height a grown dialog
// gains, so a maximized dialog shows more of their rows; the grids as high as their rows keep it.
TEST_F(DatosMotorTest, GridsThatScrollGrowWithTheDialog)
{
    Abrir([&](Dialogo* d) {
        d->show();
        // Each page is made current once before measuring, since a page that has not been shown
        // may not have its final layout; processEvents lets the pending layout events run.
        for (QWidget* pagina : {d->tsCondFuncionamiento, d->tsTransmisionCalor, d->tsGeometria}) {
            d->PageControl1->setCurrentWidget(pagina);
            QApplication::processEvents();
        }
        const int condFunc = d->sgCondFunc->height(), calor = d->sgTransmisionCalor->height(),
                  geometria = d->sgGeometria->height();
        // The pages are visited again after the resize for the same reason, so that the new
        // heights have reached the grids.
        d->resize(d->width(), d->height() + 300);
        for (QWidget* pagina : {d->tsCondFuncionamiento, d->tsTransmisionCalor, d->tsGeometria}) {
            d->PageControl1->setCurrentWidget(pagina);
            QApplication::processEvents();
        }
        // Asks for 250 of the 300 pixels gained, which leaves some slack for the layout, while the
        // geometry grid must keep its exact height.
        EXPECT_GE(d->sgCondFunc->height(), condFunc + 250);
        EXPECT_GE(d->sgTransmisionCalor->height(), calor + 250);
        EXPECT_EQ(d->sgGeometria->height(), geometria);
        d->close();
    });
}

TEST_F(DatosMotorTest, TheNotesOfLossesAndVehicleRowsAreTheirHeadsAndBodies)
{
    // The trailing space belongs to the stored text, so trimming the message would fail here.
    EXPECT_EQ(LoadStr(1679).back(), ' ');
    EXPECT_TRUE(LoadStr(1679).starts_with("Losses coefficient K1. Applied in the equations:\n\n"));
    const std::string v1 = LoadStr(1682);
    EXPECT_NE(v1.find("CD * A * Rho"), std::string::npos);
    EXPECT_NE(v1.find("nu=Efficiency of gear box"), std::string::npos);
    const std::string v2 = LoadStr(1683);
    EXPECT_NE(v2.find("nu=Efficiency of box of changes"), std::string::npos);
    EXPECT_TRUE(v2.ends_with("W=angular speed of engine"));
    // Written Cd here and CD in note 1682: the search is case sensitive and each note keeps its
    // own spelling.
    EXPECT_NE(LoadStr(1685).find("Cd * A * Rho"), std::string::npos);
    // Runs over the 22 notes from 1678 to 1699, both included, and prints the number of one that
    // lacks the heading.
    for (int m = 1678; m <= 1699; ++m)
        EXPECT_NE(LoadStr(m).find("Applied in the equations:\n\n"), std::string::npos) << m;
}

TEST_F(DatosMotorTest, PulsesAreAddedUpToEightAndDeletedOnAWorkingListThatOnlyOkWrites)
{
    Abrir([&](Dialogo* d) {
        // With no pulses there is nothing to show or delete: the grid is hidden and the button
        // disabled until the first pulse is added.
        EXPECT_TRUE(d->sgPulsos->Contenedor()->isHidden());
        EXPECT_FALSE(d->cmdEliminarPulso->isEnabled());
        d->cmdAddPulsoClick();
        // The heading counts as a row, so one pulse gives 2 rows and the full eight give 9.
        ASSERT_EQ(d->sgPulsos->RowCount(), 2);
        EXPECT_EQ(d->sgPulsos->Cells(0, 1), "1");
        EXPECT_EQ(d->sgPulsos->Cells(1, 1), "0");
        EXPECT_EQ(d->sgPulsos->Cells(2, 1), "0");
        EXPECT_FALSE(d->sgPulsos->Contenedor()->isHidden());
        EXPECT_TRUE(d->cmdEliminarPulso->isEnabled());
        // One pulse exists already, so seven more reach the limit of eight; the next click has to
        // be refused with a warning.
        for (int i = 0; i < 7; ++i)
            d->cmdAddPulsoClick();
        ui->AnswerBoxes({IDOK});
        d->cmdAddPulsoClick();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, LoadStr(19153));
        EXPECT_EQ(ui->boxes[0].caption, "Warning ");
        EXPECT_EQ(ui->boxes[0].flags, MB_ICONWARNING | MB_TASKMODAL);
        EXPECT_EQ(d->Pulsos.size(), 8u);
        EXPECT_EQ(d->sgPulsos->RowCount(), 9);
        d->cmdCancelarClick();
    });
    // The eight pulses existed only in the dialog's own list, which Cancel drops.
    EXPECT_TRUE(motor->PulsosInyeccion.empty());

    motor->PulsosInyeccion = {{10, 0.25f}, {20, 0.5f}, {30, 0.25f}};
    Abrir([&](Dialogo* d) {
        // The mass fraction is shown as a percentage: 0.25 reads as 25.
        EXPECT_EQ(d->sgPulsos->Cells(2, 1), "25");
        // Edits the third pulse and then deletes the second. The typed 40 must move up with its
        // pulse and not be lost when the rows are rebuilt.
        d->sgPulsos->TerminarEdicion(2, 3, "40");
        ASSERT_TRUE(d->sgPulsos->SeleccionarCelda(1, 2));
        d->cmdEliminarPulsoClick();
        ASSERT_EQ(d->sgPulsos->RowCount(), 3);
        // The remaining pulses are renumbered: the one with angle 30 was number 3 and is now
        // number 2.
        EXPECT_EQ(d->sgPulsos->Cells(0, 2), "2");
        EXPECT_EQ(d->sgPulsos->Cells(1, 2), "30");
        EXPECT_EQ(d->sgPulsos->Row(), 1);
        d->cmdAceptarClick();
    });
    ASSERT_EQ(motor->PulsosInyeccion.size(), 2u);
    EXPECT_EQ(motor->PulsosInyeccion[1].Angulo, 30.0f);
    // The typed 40 percent is stored as 0.4, in the pulse that moved up to index 1.
    EXPECT_EQ(motor->PulsosInyeccion[1].FraccionMasa, 0.4f);
}

TEST_F(DatosMotorTest, ControllerLinksNameTheControlRowsAndDriveThePulsesTheyAreChosenFor)
{
    auto* pid = new TControlador(desk, 700, 100);
    auto* decisor = new TDecisor(desk, 900, 100);
    pid->NumControlador = 1;
    decisor->NumDecisor = 2;
    // The order of these two calls fixes the row order in the dialog: the PID's link is row 1 and
    // the switch's link is row 2.
    motor->AnadirControlador(TMotor::kVariableRegimen, pid->ObtenerPuertoSalida());
    motor->AnadirControlador(TMotor::kVariablePresionInyeccion, decisor->ObtenerPuertoSalida());
    const std::vector<std::string> variables{"Engine Speed", "Injection pressure"};
    // \xBA is a single byte, the ordinal sign in Latin-1. The space after it also ends the hex
    // escape, which would otherwise take in a following hex digit.
    const std::vector<std::string> enlaces{"PID n\xBA 1", "Switch n\xBA 2"};
    // The third field is the angle controller, left null, and the fourth is the mass controller.
    // The two lists must therefore open differently, at -1 and at 1.
    motor->PulsosInyeccion = {{10, 0.5f, nullptr, decisor->ObtenerPuertoSalida()}};
    const auto antes = Registros();
    Abrir([&](Dialogo* d) {
        ASSERT_EQ(d->sgVariablesControladas->RowCount(), 3);
        for (int fila = 1; fila <= 2; ++fila) {
            // Row 0 is the heading, so row 1 matches the first link at index 0.
            EXPECT_EQ(d->sgVariablesControladas->Cells(0, fila), enlaces[std::size_t(fila - 1)]);
            EXPECT_EQ(Items(d->sgVariablesControladas->GetCombo(1, fila)), variables);
        }
        EXPECT_EQ(Items(d->cmbControlAngulo), enlaces);
        EXPECT_EQ(Items(d->cmbControlMasa), enlaces);
        EXPECT_EQ(d->cmbControlAngulo->currentIndex(), -1) << "the first pulse has no angle controller";
        EXPECT_EQ(d->cmbControlMasa->currentIndex(), 1);

        d->cmdAddPulsoClick();  // row 2 current
        d->cmbControlAngulo->setCurrentIndex(0);
        // The test sets the index and then calls the change handler itself; the handler gives the
        // controller's port to the pulse of the current row, here the second.
        d->cmbControlAnguloChange();
        EXPECT_EQ(d->Pulsos[1].ControladorAngulo, pid->ObtenerPuertoSalida());
        EXPECT_EQ(d->Pulsos[0].ControladorAngulo, nullptr);
        ASSERT_TRUE(d->sgPulsos->SeleccionarCelda(1, 1));
        EXPECT_EQ(d->cmbControlAngulo->currentIndex(), -1) << "row 1 shows its own choices";
        // Also changes a link from speed to pressure, so that Cancel has both a pulse and a link
        // to discard.
        d->sgVariablesControladas->ElegirEnLista(1, 1, 1);
        d->cmdCancelarClick();
    });
    EXPECT_EQ(Registros(), antes) << "Cancel leaves the pulses and the links";

    motor->PulsosInyeccion.clear();
    Abrir([&](Dialogo* d) {
        d->cmbControlMasa->setCurrentIndex(0);
        d->cmbControlMasaChange();  // no pulse: nothing to take it
        d->sgVariablesControladas->ElegirEnLista(1, 1, 1);
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(motor->PulsosInyeccion.empty());
    // Item 1 of the variable list is the injection pressure. The first link, created for the
    // engine speed, now carries it, although there are no pulses.
    EXPECT_EQ(motor->ObtenerControladores()[0]->Variable, TMotor::kVariablePresionInyeccion);
}

TEST_F(DatosMotorTest, TheCompositionPageFollowsTheRunSettingsAndTheBoxIsWrittenByOk)
{
    motor->CompInicial.ImponerCompEnAE = 0;
    Abrir([&](Dialogo* d) {
        EXPECT_FALSE(d->cbImponerCompEnAE->isChecked());
        // Under the fixture's run settings the burnt gas row is in use and the O2 row is not; the
        // test changes only the engine, not those settings.
        EXPECT_TRUE(d->sgCompInicial->EstaHabilitada(1, FilaComposicion::GasQuemado));
        EXPECT_FALSE(d->sgCompInicial->EstaHabilitada(1, FilaComposicion::O2));
        d->cbImponerCompEnAE->setChecked(true);
        d->sgCompInicial->TerminarEdicion(1, FilaComposicion::AireFresco, "0.75");
        d->cmdAceptarClick();
    });
    // The check box is stored as an integer: 0 before, 1 once OK has been pressed.
    EXPECT_EQ(motor->CompInicial.ImponerCompEnAE, 1);
    EXPECT_EQ(motor->CompInicial.Composicion.AireFresco, 0.75f);
}

} // namespace
