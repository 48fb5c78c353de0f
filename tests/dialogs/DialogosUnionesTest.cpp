// The data dialogs of the connections to volumes, opened from the connection's pop-up entry on
// real desks: which class opens which dialog, what each shows and stores for one connection or
// several of its class, when OK reports a change (and the desk then renews the data-type ids
// and saves one undo step), and that Cancel writes nothing.
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

#include "CajaFichero.h"
#include "DialogosFixture.h"
#include "Elementos.h"
#include "dialogs/data/DefinirDatosUnion.h"
#include "dialogs/data/FrmDefinirDatosNodoADeposito.h"
#include "dialogs/data/FrmDefinirDatosNodoCalcExterno.h"
#include "dialogs/data/FrmDefinirDatosUnionTurbina.h"
#include "dialogs/data/FrmDefinirDatosValvula.h"
#include "dialogs/data/FrmDefinirDatosValvulaEGR.h"
#include "dialogs/data/FrmDefinirDatosValvulaSwirl.h"
#include "dialogs/data/FrmDefinirDatosValvulaWasteGate.h"
#include "model/NodoADeposito.h"
#include "model/NodoCalcExterno.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/UnionTurbina.h"
#include "model/Valvula.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaSwirl.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::Centro;

namespace {

// Shared steps for the tests below, which reach a dialog in two ways. Some right-click the
// connection on the desk, so the opener, the new type ids and the undo step take part. Others
// construct the dialog directly and call its button handlers, so only the dialog's own reading and
// writing is tested.
class DialogosUnionesTest : public testsupport::DialogosFixture {
protected:
    // Creates a connection through the same factory the opener test uses, then sets its number.
    // The result is null when the factory gives nothing or an object of another class, and the
    // callers use it without a check.
    template <class T>
    T* Nueva(int x, int y, std::int32_t numero = 0)
    {
        // The cast depends on T::kTipo naming the class number of T itself; a mismatch would come
        // back as null.
        auto* u = dynamic_cast<T*>(CrearObjetoPorTipo(desk, T::kTipo, x, y));
        if (u)
            u->NumId = numero;
        return u;
    }
    // The connection's "Data..." entry, chosen with a right click on it; the dialog is answered
    // by the handler given to Responder.
    void Datos(TObjeto* o)
    {
        // The menu choice has to be set before the click, because the right click is what brings
        // up the menu.
        ui->ChooseMenuEntry("mnuDefinirDatosUnionADepositoBase");
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o));
    }
    // Size of the undo stack. Tests take it before an action and compare afterwards, so steps
    // already there do not matter.
    std::size_t Pasos() const { return desk->PilaDeshacer.size(); }
    // Types a text into column 1, the value column; column 0 holds the row labels and row 0 the
    // header. The cell is selected first and the edit is then ended with the text, as a user would
    // do it.
    static void Escribir(TAdvStringGrid* sg, int fila, const std::string& texto)
    {
        sg->SeleccionarCelda(1, fila);
        sg->TerminarEdicion(1, fila, texto);
    }
};

// The opener --------------------------------------------------------------------------------

struct CasoAbridor {
    // Class number handed to the factory, paired with the name of the one dialog that must open
    // for it.
    std::int16_t Tipo;
    const char* Dialogo;
};

// Goes through the real menu for each class number in the table, so it covers both the test for
// having a data dialog and the choice of dialog. A new connection class with a dialog needs a row
// here.
TEST_F(DialogosUnionesTest, EachConnectionClassOpensItsOwnDialog)
{
    const CasoAbridor casos[] = {
        {3, "TfrmDefinirDatosNodoADeposito"},   {20, "TfrmDefinirDatosValvula"},
        {32, "TfrmDefinirDatosValvulaEGR"},     {38, "TfrmDefinirDatosNodoCalcExterno"},
        {28, "TfrmDefinirDatosValvulaSwirl"},   {33, "TfrmDefinirDatosValvulaWasteGate"},
        {35, "TfrmDefinirDatosRotorTurbina"},   {34, "TfrmDefinirDatosEstatorTurbina"},
        {30, "TfrmDefinirDatosLamina"},         {31, "TfrmDefinirDatosDiscoRotativo"},
        {29, "TfrmDefinirDatosLumbrera"},       {55, "TfrmDefinirDatosValvulaMariposa"},
    };
    for (const CasoAbridor& c : casos) {
        // Names the class number in a failure message, since the checks are shared by the whole
        // loop.
        SCOPED_TRACE(c.Tipo);
        ASSERT_TRUE(ClaseDisponible(c.Tipo));
        auto* u = dynamic_cast<TUnionADepositoBase*>(CrearObjetoPorTipo(desk, c.Tipo, 300, 300));
        ASSERT_NE(u, nullptr);
        EXPECT_TRUE(TieneDialogoDatos(u));
        // Both records gather entries over time. Without clearing them, the second case would
        // still see the first case's dialog and the comparison with a one-name list would fail.
        ui->dialogs.clear();
        ui->entriesRefused.clear();
        Datos(u);
        // Comparing the whole list also catches a second dialog opening after the right one.
        EXPECT_EQ(ui->dialogs, std::vector<std::string>{c.Dialogo});
        EXPECT_TRUE(ui->entriesRefused.empty());
        // The cases share the position 300, 300, so the old connection is removed before the next
        // one is created and clicked there.
        delete u;
    }
}

// Calls the opener directly with a list that holds a foreign class. The three connections start
// with the same type id, 77, so a changed id shows exactly which of them were stamped.
TEST_F(DialogosUnionesTest, WithAMixedListOnlyTheClickedClassIsEditedAndStamped)
{
    auto* a = Nueva<TValvula>(200, 200);
    auto* b = Nueva<TValvula>(400, 200);
    auto* egr = Nueva<TValvulaEGR>(600, 200);
    a->IdTipo = b->IdTipo = egr->IdTipo = 77;
    // A marker value: it must still be there after OK, which shows that the valve dialog did not
    // write into the EGR valve.
    egr->Datos.CdAbierta = 0.5f;
    Responder<TfrmDefinirDatosValvula>([](TfrmDefinirDatosValvula* d) {
        // The grid takes millimetres and the valve stores metres, so 40 becomes 0.04 in both
        // valves.
        Escribir(d->sgDatos, 1, "40");
        d->cmdAceptarClick();
    });
    ASSERT_TRUE(DefinirDatos(a, {b, egr}));
    EXPECT_EQ(a->Datos.Diametro, 0.04f);
    EXPECT_EQ(b->Datos.Diametro, 0.04f);
    EXPECT_EQ(egr->Datos.CdAbierta, 0.5f);
    EXPECT_NE(a->IdTipo, 77);
    EXPECT_NE(b->IdTipo, 77);
    EXPECT_NE(a->IdTipo, b->IdTipo) << "one new id for each edited connection";
    EXPECT_EQ(egr->IdTipo, 77) << "a connection of another class is not stamped";
}

// Cam valve ---------------------------------------------------------------------------------

TEST_F(DialogosUnionesTest, CamValveShowsItsDataAndTheSpeedControlSwitchesItsRows)
{
    // The dialog is built without being run, so its grids can be read and changed step by step.
    // Lengths are held in metres and shown in millimetres: 0.035 appears as 35 and the reference
    // diameter 0.03 as 30.
    auto* v = Nueva<TValvula>(300, 300, 9);
    v->Datos.Diametro = 0.035f;
    v->Datos.DiametroReferencia = 0.03f;
    bool aceptado = false;
    TfrmDefinirDatosValvula d(v, &aceptado, {});
    EXPECT_EQ(FromQ(d.windowTitle()), "Defining valve number 9");
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "35");
    EXPECT_EQ(d.sgDatosCoefFlujo->Cells(1, 2), "30");
    // The dialog starts on row 2 of the data grid, not on the first value row.
    EXPECT_EQ(d.sgDatos->Row(), 2);
    EXPECT_TRUE(d.sgDatos->EstaHabilitada(1, 4)) << "self control: the speed is given";
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 5));

    d.sgDatos->SeleccionarCelda(1, 3);
    // The arguments are column, row and list index. Index 1 in row 3 disables row 4 and enables
    // row 5; index 0 swaps them back, so exactly one of the two rows is open at a time.
    d.sgDatos->ElegirEnLista(1, 3, 1);
    EXPECT_EQ(d.sgDatos->Cells(1, 3), "Engine");
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 4));
    EXPECT_TRUE(d.sgDatos->EstaHabilitada(1, 5));
    d.sgDatos->ElegirEnLista(1, 3, 0);
    EXPECT_TRUE(d.sgDatos->EstaHabilitada(1, 4));
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 5));

    // The choice is left on index 1 before OK, because the stored value is compared with that
    // index.
    d.sgDatos->ElegirEnLista(1, 3, 1);
    d.cmdAceptarClick();
    EXPECT_EQ(v->Datos.ControlVelocidad, 1) << "written as one byte";
    EXPECT_TRUE(aceptado);
}

// Two dialogs on the same valve. The first edits both tables and cancels, and the second edits
// them again and accepts. This separates the dialog's working copy from the valve's own tables.
TEST_F(DialogosUnionesTest, CamValveTablesGrowShrinkAndStayOutOfTheValveUntilOk)
{
    auto* v = Nueva<TValvula>(300, 300);
    QTemporaryDir carpeta;
    const std::string flu = carpeta.filePath("tabla.FLU").toStdString();
    {
        QFile f(QString::fromStdString(flu));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // File layout: the number of rows, then one line per row with outlet, inlet and third
        // coefficient.
        f.write("2\n0.5, 0.4, 0.1 \n0.6, 0.3, 0.2 \n");
    }
    {
        // Starts as true on purpose: the false expected after Cancel can then only come from the
        // dialog writing the flag.
        bool aceptado = true;
        TfrmDefinirDatosValvula d(v, &aceptado, {});
        EXPECT_TRUE(d.sgCoefFlujo->isHidden()) << "an empty table is hidden";
        EXPECT_FALSE(d.cmdEliminar->isEnabled());
        d.cmdAddCoefFlujoClick();
        EXPECT_FALSE(d.sgCoefFlujo->isHidden());
        EXPECT_TRUE(d.cmdEliminar->isEnabled());
        // One header row plus the new one. The new row is numbered 1 and its three coefficients
        // start at zero.
        ASSERT_EQ(d.sgCoefFlujo->RowCount(), 2);
        const std::vector<std::string> fila = {d.sgCoefFlujo->Cells(0, 1), d.sgCoefFlujo->Cells(1, 1),
                                               d.sgCoefFlujo->Cells(2, 1), d.sgCoefFlujo->Cells(3, 1)};
        EXPECT_EQ(fila, (std::vector<std::string>{"1", "0", "0", "0"}));
        d.cmdAddLevantamientoClick();
        Escribir(d.sgLevantamientos, 1, "2.5");
        // The answer to the file request is given beforehand, because the click asks for the file
        // name at once.
        ui->AnswerOpenFile({flu});
        d.cmdLeerFicheroClick();
        // Reading replaces the table. The header and two file rows make 3; had the zero row added
        // earlier been kept, the count would be 4.
        EXPECT_EQ(d.sgCoefFlujo->RowCount(), 3) << "the file's two rows";
        EXPECT_EQ(ui->fileRequests.back().title, LoadStr(3318));
        EXPECT_EQ(ui->fileRequests.back().defaultExtension, "FLU");
        d.cmdCancelarClick();
        EXPECT_FALSE(aceptado);
    }
    EXPECT_TRUE(v->CoefFlujo.empty()) << "Cancel after the table edits";
    EXPECT_TRUE(v->Levantamientos.empty());

    bool aceptado = false;
    TfrmDefinirDatosValvula d(v, &aceptado, {});
    ui->AnswerOpenFile({flu});
    d.cmdLeerFicheroClick();
    d.cmdAddLevantamientoClick();
    d.cmdAddLevantamientoClick();
    Escribir(d.sgLevantamientos, 2, "1.5");
    // Deletion works on the current row. With two lifts added and 1.5 typed in the second,
    // removing row 1 must leave a single lift of 1.5; removing the wrong row would leave the
    // untouched one.
    d.sgLevantamientos->SetRow(1);
    d.cmdEliminarLevantamientoClick();
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    ASSERT_EQ(v->CoefFlujo.size(), 2u);
    EXPECT_EQ(v->CoefFlujo[1].CoefFlujoSalida, 0.6f) << "the file's first column is the outlet";
    EXPECT_EQ(v->CoefFlujo[1].CoefFlujoEntrada, 0.3f);
    EXPECT_EQ(v->CoefFlujo[1].CoefTorbellino, 0.2f);
    EXPECT_EQ(v->Levantamientos, std::vector<float>{1.5f});
}

// Checks the exact text of both table files and then the way back, so a change of column order or
// number format in only one direction is caught.
TEST_F(DialogosUnionesTest, CamValveTableFilesSaveExactlyAndReadBack)
{
    auto* v = Nueva<TValvula>(300, 300);
    // The members are inlet, outlet and third coefficient, while the file puts the outlet first.
    // The first two therefore swap places: 0.4, 0.5 is written as 0.5, 0.4.
    v->CoefFlujo = {{0.4f, 0.5f, 0.1f}};
    v->Levantamientos = {0.0f, 2.25f};
    QTemporaryDir carpeta;
    const std::string flu = carpeta.filePath("valvula.FLU").toStdString();
    const std::string lev = carpeta.filePath("valvula.LEV").toStdString();
    bool aceptado = false;
    {
        TfrmDefinirDatosValvula d(v, &aceptado, {});
        ui->AnswerSaveFile(flu);
        d.cmdSalvarFicheroClick();
        ui->AnswerSaveFile(lev);
        d.cmdSalvarFicheroLevantamientoClick();
        EXPECT_EQ(ui->fileRequests.back().filter, LoadStr(3322));
        // The files are kept although the dialog is cancelled: saving a table does not depend on
        // accepting the dialog.
        d.cmdCancelarClick();
    }
    // Gives the whole file as text, or a marker that no expected text equals, so a file that was
    // not written fails the comparison clearly.
    auto leer = [](const std::string& nombre) {
        QFile f(QString::fromStdString(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
    };
    // The format is fixed to the character: the count first, six decimals, and a blank before the
    // line end in the coefficient file but not in the lift file.
    EXPECT_EQ(leer(flu), "1\n0.500000, 0.400000, 0.100000 \n");
    EXPECT_EQ(leer(lev), "2\n0.000000\n2.250000\n");

    // Emptied so that the values found after OK can only have come from the files.
    v->CoefFlujo.clear();
    v->Levantamientos.clear();
    TfrmDefinirDatosValvula d(v, &aceptado, {});
    ui->AnswerOpenFile({flu});
    d.cmdLeerFicheroClick();
    ui->AnswerOpenFile({lev});
    d.cmdLeerFicheroLevantamientoClick();
    EXPECT_EQ(d.sgLevantamientos->Cells(1, 2), "2.25");
    d.cmdAceptarClick();
    ASSERT_EQ(v->CoefFlujo.size(), 1u);
    EXPECT_EQ(v->CoefFlujo[0].CoefFlujoEntrada, 0.4f);
    EXPECT_EQ(v->CoefFlujo[0].CoefFlujoSalida, 0.5f);
    EXPECT_EQ(v->CoefFlujo[0].CoefTorbellino, 0.1f);
    EXPECT_EQ(v->Levantamientos, (std::vector<float>{0.0f, 2.25f}));
}

// A failed read must leave the table as it was. A file with a negative row count and a file that
// does not exist are tried in turn, each with its own message box.
TEST_F(DialogosUnionesTest, CamValveRefusedFileLeavesTheWorkingTableAndTheSaveFailureIsShown)
{
    auto* v = Nueva<TValvula>(300, 300);
    v->CoefFlujo = {{0.4f, 0.5f, 0.1f}};
    QTemporaryDir carpeta;
    const std::string malo = carpeta.filePath("malo.FLU").toStdString();
    {
        QFile f(QString::fromStdString(malo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("-3\n");
    }
    bool aceptado = false;
    TfrmDefinirDatosValvula d(v, &aceptado, {});
    for (const std::string& fichero : {malo, carpeta.filePath("no-existe.FLU").toStdString()}) {
        // The expected box is announced before the click that raises it. Its text is built from
        // the file name and the message, so the box must name the file that failed.
        ui->ExpectBoxStartingWith(testsupport::CajaFichero(fichero, LoadStr(202)));
        ui->AnswerOpenFile({fichero});
        d.cmdLeerFicheroClick();
        // Still the header and the one original row. Column 1 shows the outlet coefficient, hence
        // 0.5 and not 0.4.
        ASSERT_EQ(d.sgCoefFlujo->RowCount(), 2);
        EXPECT_EQ(d.sgCoefFlujo->Cells(1, 1), "0.5");
    }
    ui->ExpectBox(LoadStr(202));
    // The folder does not exist, so the file cannot be created and the save has to report it.
    ui->AnswerSaveFile(carpeta.filePath("no-existe/x.FLU").toStdString());
    d.cmdSalvarFicheroClick();
    ui->CheckBoxes();
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
    // The two refused reads and the failed save left the grid equal to the valve, so OK has
    // nothing to report.
    d.cmdAceptarClick();
    EXPECT_FALSE(aceptado) << "nothing changed";
}

// Compares the preview image before and after one typed lift, and checks that the valve itself
// still holds the old value.
TEST_F(DialogosUnionesTest, CamValveLiftPreviewFollowsTheTypedLifts)
{
    auto* v = Nueva<TValvula>(300, 300);
    v->Levantamientos = {0.0f, 1.0f, 0.5f};
    bool aceptado = false;
    TfrmDefinirDatosValvula d(v, &aceptado, {});
    const QImage antes = d.ImagenLevantamiento();
    ASSERT_FALSE(antes.isNull());
    // Row 0 is the header, so row 2 is the second lift, the one at index 1 in the valve.
    Escribir(d.sgLevantamientos, 2, "9");
    EXPECT_NE(d.ImagenLevantamiento(), antes) << "redrawn from the grid's text";
    EXPECT_EQ(v->Levantamientos[1], 1.0f) << "not written before OK";
}

// With several valves the per-valve tables are hidden, and a cell whose values differ is marked as
// not common. The angle step differs here, 1 against 2, to test that marking.
TEST_F(DialogosUnionesTest, CamValvesEditedTogetherHideTheTablesAndShowTheLinksOfTheFirstOnly)
{
    auto* a = Nueva<TValvula>(300, 300);
    auto* b = Nueva<TValvula>(500, 300);
    a->Datos.PasoAngulo = 1;
    b->Datos.PasoAngulo = 2;
    bool aceptado = false;
    TfrmDefinirDatosValvula d(a, &aceptado, {b});
    EXPECT_TRUE(d.gbCoefFlujo->isHidden());
    EXPECT_TRUE(d.gbLevantamientos->isHidden());
    EXPECT_EQ(d.sgVariablesControladas->RowCount(), 1) << "no links: the header row only";
    EXPECT_FALSE(d.sgDatosLev->EsComun(1, 1));
    // Selecting the differing cell is enough to adopt the first valve's value for all, without
    // typing. OK then writes 1 into the second valve.
    d.sgDatosLev->SeleccionarCelda(1, 1);
    d.cmdAceptarClick();
    EXPECT_EQ(b->Datos.PasoAngulo, 1.0f);
    EXPECT_TRUE(aceptado) << "the second valve changed, though the first did not";
}

// EGR valve ---------------------------------------------------------------------------------

TEST_F(DialogosUnionesTest, EgrValveWritesTheIncreaseIntoBothEventsOfEachValve)
{
    // The grid holds one increase, while each valve stores a start and an end angle for two
    // events. The four start angles differ so that each end must be worked out from its own start.
    auto* a = Nueva<TValvulaEGR>(300, 300, 7);
    auto* b = Nueva<TValvulaEGR>(500, 300);
    a->Datos.AnguloInicial1 = 100;
    a->Datos.AnguloInicial2 = 300;
    b->Datos.AnguloInicial1 = 200;
    b->Datos.AnguloInicial2 = 400;
    // The right click lands on one valve only; the other takes part because it is selected too.
    Seleccionar({a, b});
    Responder<TfrmDefinirDatosValvulaEGR>([](TfrmDefinirDatosValvulaEGR* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining EGR valve number 7");
        EXPECT_EQ(d->sgDatos->Cells(0, 2), LoadStr(1402));
        // Typing 30 gives 100 + 30 = 130 and 300 + 30 = 330 in the first valve, and 230 and 430 in
        // the second.
        Escribir(d->sgDatos, 2, "30");
        d->cmdAceptarClick();
    });
    const std::size_t pasos = Pasos();
    Datos(a);
    EXPECT_EQ(a->Datos.AnguloFinal1, 130.0f);
    EXPECT_EQ(a->Datos.AnguloFinal2, 330.0f);
    EXPECT_EQ(b->Datos.AnguloFinal1, 230.0f);
    EXPECT_EQ(b->Datos.AnguloFinal2, 430.0f);
    // One undo step covers both valves, not one for each.
    EXPECT_EQ(Pasos(), pasos + 1);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(367));

    // Angles 120, 100, 400, 390: OK alone rewrites angle 3 from angle 4 and the increase.
    a->Datos = {120, 100, 400, 390, 1, 0};
    bool aceptado = false;
    TfrmDefinirDatosValvulaEGR d(a, &aceptado, {});
    // The shown increase comes from the first event, 120 - 100 = 20, and not from the second,
    // whose angles are only 10 apart.
    EXPECT_EQ(d.sgDatos->Cells(1, 2), "20");
    d.cmdAceptarClick();
    // The second event gets the shown increase, 390 + 20 = 410, in place of its 400. OK therefore
    // reports a change although nothing was typed.
    EXPECT_EQ(a->Datos.AnguloFinal2, 410.0f);
    EXPECT_TRUE(aceptado);
}

// Owner dialog: see DuenoUnionTest.cpp.

// Plain connection --------------------------------------------------------------------------

TEST_F(DialogosUnionesTest, PlainConnectionShowsItsRowsAndOkWithoutChangeIsNotAccepted)
{
    auto* n = Nueva<TNodoADeposito>(300, 300, 4);
    n->IdTipo = 55;
    Responder<TfrmDefinirDatosNodoADeposito>([](TfrmDefinirDatosNodoADeposito* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining connection number 4");
        std::vector<std::string> valores;
        for (int fila = 1; fila <= 5; ++fila)
            valores.push_back(d->sgDatos->Cells(1, fila));
        // The blank after "No" belongs to the text. Row 5 is disabled because the choice in row 4,
        // which governs it, is "No ".
        EXPECT_EQ(valores, (std::vector<std::string>{"No ", "1", "1", "No ", "0"}));
        EXPECT_EQ(d->sgDatos->Cells(0, 2), "Discharge coefficient duct -> plenum");
        EXPECT_FALSE(d->sgDatos->EstaHabilitada(1, 5));
        d->cmdAceptarClick();
    });
    const std::size_t pasos = Pasos();
    Datos(n);
    // Makes sure the dialog really opened; otherwise the two checks below would pass without
    // anything having happened.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(n->IdTipo, 55) << "no new id";
    EXPECT_EQ(Pasos(), pasos) << "no snapshot";
}

// Two choices act on other rows: the one in row 1 changes the label of row 2, and the one in row 4
// enables row 5. Both are then stored together with a value first refused and then corrected.
TEST_F(DialogosUnionesTest, PlainConnectionRecoveryRenamesRowTwoAndTheFlagsAreBytes)
{
    auto* n = Nueva<TNodoADeposito>(300, 300);
    n->Datos.DiametroReferencia = 0.05f;
    bool aceptado = false;
    TfrmDefinirDatosNodoADeposito d(n, &aceptado, {});
    EXPECT_EQ(d.sgDatos->Cells(1, 5), "50");
    EXPECT_EQ(d.sgDatos->Nota(1, 1), LoadStr(3212));
    d.sgDatos->SeleccionarCelda(1, 1);
    d.sgDatos->ElegirEnLista(1, 1, 1);
    EXPECT_EQ(d.sgDatos->Cells(0, 2), "Recovery coefficient");
    d.sgDatos->ElegirEnLista(1, 1, 0);
    EXPECT_EQ(d.sgDatos->Cells(0, 2), "Discharge coefficient duct -> plenum");
    d.sgDatos->SeleccionarCelda(1, 4);
    d.sgDatos->ElegirEnLista(1, 4, 1);
    EXPECT_TRUE(d.sgDatos->EstaHabilitada(1, 5));
    // Chosen again because the steps above set it back to 0, and the flag has to be on when OK
    // stores it.
    d.sgDatos->ElegirEnLista(1, 1, 1);
    ui->ExpectBox("1.2 is out of range: the value must be between 0 and 1.");
    Escribir(d.sgDatos, 2, "1.2");
    ui->CheckBoxes();
    // The refused 1.2 does not stay in the cell as an out-of-range value, so OK is not blocked
    // later.
    EXPECT_FALSE(d.sgDatos->EstaFueraDeLimites(1, 2));
    Escribir(d.sgDatos, 2, "0.9");
    d.cmdAceptarClick();
    EXPECT_TRUE(n->Datos.DiametroReferenciaActivo);
    EXPECT_TRUE(n->Datos.RecuperacionEnergiaCinetica);
    // Row 2 writes to this one field under either label; the recovery choice changes its name, not
    // where it is stored.
    EXPECT_EQ(n->Datos.CoefDescargaTuboDeposito, 0.9f) << "refused where it was typed, then typed in range";
    EXPECT_TRUE(aceptado);
}

// External calculation ------------------------------------------------------------------------

TEST_F(DialogosUnionesTest, ExternalCalculationValuesReachEverySelectedConnection)
{
    // Covers two ways for a value to reach the other connections: typing it with three selected,
    // and just selecting a cell whose values differ.
    TNodoCalcExterno* n[3] = {Nueva<TNodoCalcExterno>(300, 300, 5), Nueva<TNodoCalcExterno>(500, 300),
                              Nueva<TNodoCalcExterno>(700, 300)};
    Seleccionar({n[0], n[1], n[2]});
    Responder<TfrmDefinirDatosNodoCalcExterno>([](TfrmDefinirDatosNodoCalcExterno* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining node for external calculation number 5");
        Escribir(d->sgDatos, 3, "0.25");
        d->cmdAceptarClick();
    });
    Datos(n[0]);
    for (TNodoCalcExterno* u : n)
        EXPECT_EQ(u->Datos.CoefTorbellino, 0.25f);

    // A differing cell selected takes the first connection's value for all: the second changed.
    n[1]->Datos.CoefTorbellino = 0.3f;
    // The first connection already holds the value that will be spread, so the reported change can
    // only come from the second, which goes from 0.3 to 0.
    n[0]->Datos.CoefTorbellino = 0;
    bool aceptado = false;
    TfrmDefinirDatosNodoCalcExterno d(n[0], &aceptado, {n[1]});
    d.sgDatos->SeleccionarCelda(1, 3);
    d.cmdAceptarClick();
    EXPECT_EQ(n[1]->Datos.CoefTorbellino, 0.0f);
    EXPECT_TRUE(aceptado);
}

// Swirl valve -------------------------------------------------------------------------------

TEST_F(DialogosUnionesTest, SwirlValveStoresFuelInKgAndCopiesTheThresholds)
{
    auto* a = Nueva<TValvulaSwirl>(300, 300);
    bool aceptado = false;
    {
        TfrmDefinirDatosValvulaSwirl d(a, &aceptado, {});
        EXPECT_EQ(d.sgDatos->Cells(1, 1), "1");
        EXPECT_EQ(d.sgDatos->Cells(1, 2), "0");
        // The typed 12 is stored as about 1.2e-5, one millionth of the number. The hexadecimal
        // constants below pin the exact float, so a different order of the conversion steps could
        // show up here.
        Escribir(d.sgDatos, 2, "12");
        d.cmdAceptarClick();
    }
    EXPECT_EQ(a->Datos.CombustibleMinimoApertura, 0x1.92a738p-17f);
    EXPECT_EQ(a->Datos.CombustibleMinimoAperturaCopia, 0x1.92a738p-17f);

    auto* b = Nueva<TValvulaSwirl>(500, 300);
    a->Datos.CombustibleMaximoCierre = 2e-5f;
    // Set out of step with its threshold, so that OK has to bring the copy up to date without any
    // typing.
    a->Datos.CombustibleMaximoCierreCopia = 0;
    b->Datos.CombustibleMinimoApertura = 3e-6f;
    b->Datos.CombustibleMaximoCierre = 4e-5f;
    aceptado = false;
    TfrmDefinirDatosValvulaSwirl d(a, &aceptado, {b});
    // Each valve's copies are taken from its own thresholds, not from the first valve's: the
    // second gets 3e-6 and 4e-5 even though its cells differ from the first and were not selected.
    d.cmdAceptarClick();
    EXPECT_EQ(a->Datos.CombustibleMaximoCierreCopia, 2e-5f);
    EXPECT_EQ(b->Datos.CombustibleMinimoAperturaCopia, 3e-6f);
    EXPECT_EQ(b->Datos.CombustibleMaximoCierreCopia, 4e-5f);
    EXPECT_EQ(b->Datos.CombustibleMinimoApertura, 3e-6f) << "a differing cell untouched";
    EXPECT_TRUE(aceptado);
}

// Waste-gate valve --------------------------------------------------------------------------

TEST_F(DialogosUnionesTest, WasteGateChoosesItsControlPipeByNumberAndStoresItsLinkId)
{
    // Two pipes with numbers 4 and 7. The user sees and picks these numbers, while the valve
    // stores the pipe's own link id.
    auto* t4 = new TTubo(desk, 0, 0, nullptr, nullptr);
    t4->NumId = 4;
    auto* t7 = new TTubo(desk, 0, 0, nullptr, nullptr);
    t7->NumId = 7;
    auto* v = Nueva<TValvulaWasteGate>(600, 600);
    v->Datos.IdTuboControl = t7->IdTubo;
    Responder<TfrmDefinirDatosValvulaWasteGate>([&](TfrmDefinirDatosValvulaWasteGate* d) {
        QComboBox* lista = d->sgDatos->GetCombo(1, 1);
        ASSERT_NE(lista, nullptr);
        // The "Not defined " entry comes first, so the pipes start at index 1: index 1 is pipe 4
        // and index 2 is pipe 7.
        ASSERT_EQ(lista->count(), 3);
        EXPECT_EQ(FromQ(lista->itemText(0)), "Not defined ");
        EXPECT_EQ(FromQ(lista->itemText(1)), "4");
        EXPECT_EQ(FromQ(lista->itemText(2)), "7");
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "7");
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->ElegirEnLista(1, 1, 1);
        // The area is stored divided by ten thousand: 12.5 becomes 0.00125.
        Escribir(d->sgDatos, 10, "12.5");
        d->sgDatos->SeleccionarCelda(1, 13);
        d->sgDatos->ElegirEnLista(1, 13, 1);
        d->cmdAceptarClick();
    });
    Datos(v);
    EXPECT_EQ(v->Datos.IdTuboControl, t4->IdTubo) << "the link id, not the number";
    EXPECT_EQ(v->Datos.AreaDiafragma, 0.00125f);
    EXPECT_EQ(v->Datos.TipoActuacion, 1);

    // The pipe deleted: "Not defined", and OK stores 0.
    delete t4;
    bool aceptado = false;
    TfrmDefinirDatosValvulaWasteGate d(v, &aceptado, desk->BuscarObjetosPorTipo<TTubo>(), {});
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "Not defined ");
    d.cmdAceptarClick();
    EXPECT_EQ(v->Datos.IdTuboControl, 0);
    // Replacing the stale id with 0 counts as a change, even though nothing was chosen in this
    // dialog.
    EXPECT_TRUE(aceptado);
}

// Turbine connections -----------------------------------------------------------------------

TEST_F(DialogosUnionesTest, TurbineConnectionsShowMillimetresAndExactValuesAreNotAChange)
{
    // The rotor and stator dialogs use the same fixed-turbine grid, with the reference diameter in
    // row 3 for both.
    auto* rotor = Nueva<TRotorTurbina>(300, 300, 2);
    auto* estator = Nueva<TEstatorTurbina>(500, 300, 3);
    rotor->Datos.DiametroReferencia = 0.0425f;
    estator->Datos.CdEntrada = 0.75f;
    bool aceptado = false;
    {
        TfrmDefinirDatosRotorTurbina d(rotor, &aceptado, {});
        EXPECT_EQ(FromQ(d.windowTitle()), "Defining turbine rotor number 2");
        // 0.0425 m is shown as 42.5 mm. The text turns back into the same stored value, so OK
        // without editing must not be taken for a change.
        EXPECT_EQ(d.sgDeTurbinaFija->Cells(1, 3), "42.5");
        d.cmdAceptarClick();

        EXPECT_FALSE(aceptado) << "values shown exactly";
    }
    TfrmDefinirDatosEstatorTurbina d(estator, &aceptado, {});
    EXPECT_EQ(FromQ(d.windowTitle()), "Defining turbine stator number 3");
    EXPECT_EQ(d.sgDeTurbinaFija->Nota(1, 1), "Note: Inlet CD ");
    EXPECT_EQ(d.sgDeTurbinaFija->Cells(1, 1), "0.75");
    // Typing 40 mm stores 0.04 m. The flag was still false after the rotor dialog, so the true
    // below comes from this edit.
    Escribir(d.sgDeTurbinaFija, 3, "40");
    d.cmdAceptarClick();
    EXPECT_EQ(estator->Datos.DiametroReferencia, 0.04f);
    EXPECT_TRUE(aceptado);
}

} // namespace
