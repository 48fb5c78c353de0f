// The results viewer: reading result files with their failure boxes, the file and variable
// choices, and the curves it makes and hands to a graph window.
#include "ResultadosFixture.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <QTreeWidget>

#include "model/Curva.h"
#include "platform/Text.h"
#include "viewers/FrmCrearFicheroRes.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGestorResInstant.h"
#include "viewers/FrmGrafVectorResults.h"

using platform::LoadStr;
using platform::Trim;

namespace {

// The tests call the viewer's click and change handlers directly. Answers to boxes and dialogs are
// queued on ui beforehand, because those open while the handler or the constructor is still
// running. A test that does not delete its viewer leaves that to Qt's deferred deletion.
class GestorResInstantTest : public ResultadosTest {
protected:
    TfrmGestorResInstant* Gestor(const std::vector<std::string>& ficheros)
    {
        return new TfrmGestorResInstant(ficheros, &area);
    }
    // The rows listed become the whole selection, and an empty list leaves nothing selected. Each
    // row must exist, as topLevelItem gives null outside the list.
    static void Seleccionar(TfrmGestorResInstant* g, std::initializer_list<int> filas)
    {
        g->ListView1->clearSelection();
        for (int f : filas)
            g->ListView1->topLevelItem(f)->setSelected(true);
    }
    // Call it before the click that opens the chooser: it just stores the handler that will press
    // accept or cancel there and return the matching modal result.
    void ElegirVentana(bool aceptar)
    {
        ui.OnDialog("TfrmDefinirVentanaGrafica", [aceptar](QDialog* d) {
            auto* e = static_cast<TfrmDefinirVentanaGrafica*>(d);
            if (!aceptar) {
                e->cmdCancelarClick();
                return int(platform::mrCancel);
            }
            e->cmdAceptarClick();
            return int(platform::mrOk);
        });
    }
};

// A damaged file shows one box without caption: the file, the read error, and the line and why;
// the other files are kept.
TEST_F(GestorResInstantTest, ADamagedFileNamesItsLineAndTheOthersAreKept)
{
    const struct {
        std::string texto, motivo;
    } casos[] = {
        {"A B *\n1 nan", "Line 2: \"nan\" is not a finite number."},
        {"A B *\n1 2\n3 x\n", "Line 3: \"x\" is not a number."},
    };
    for (const auto& danado : casos) {
        const std::string a = Fichero("a.DAT", Tabla(3)), b = Fichero("b.DAT", danado.texto),
                          c = Fichero("c.DAT", Tabla(5));
        ui.ExpectBox(b + "\n" + Trim(LoadStr(10015)) + "\n" + danado.motivo);
        auto* g = Gestor({a, b, c});
        ui.CheckBoxes();
        ASSERT_EQ(ui.boxes.size(), 1u);
        EXPECT_EQ(ui.boxes[0].caption, "");
        EXPECT_EQ(ui.boxes[0].flags, platform::MB_ICONERROR | platform::MB_TASKMODAL);
        ASSERT_EQ(g->Tablas().size(), 2u);
        // The refused file leaves no gap: c moves up to index 1, which is also the entry chosen in
        // cmbFicheros, and the 5 entries of cmbEjeX are c's columns, not the 3 of a.
        EXPECT_EQ(g->Tablas()[1].Fichero, c);
        EXPECT_EQ(g->cmbFicheros->count(), 2);
        EXPECT_EQ(g->cmbFicheros->currentIndex(), 1);
        EXPECT_EQ(g->cmbEjeX->count(), 5);
        // Without this the first pass's box would still be there and the size check would find 2
        // in the second.
        ui.boxes.clear();
        delete g;
    }
}

// A stopped run's mean and instantaneous files, their last row cut where the solver stopped,
// open with that row left out, without a box.
TEST_F(GestorResInstantTest, AStoppedRunsFilesOpenWithoutTheirCutRow)
{
    const std::string medios = "TIME  P  T  \n*\n0.0  1.0  300.0\n0.1  1.1  301.0";
    const std::string instant = "ANGLE  P1  \n*\n0.0  1.0\n0.5  1.5\n1.0  1.25";
    // The first ending just closes the last whole row; the others start a new one at 0.2. That row
    // is short of fields for the three columns of medios. For the two columns of instant, 1.2e and
    // - do fill the second field but stop before they make a number.
    for (const std::string corte : {"\n", "\n0.2", "\n0.2  1.2e", "\n0.2  -"}) {
        const std::string m = Fichero("runMED.DAT", medios + corte), i = Fichero("runINS.DAT", instant + corte);
        auto* g = Gestor({m, i});
        ui.CheckBoxes();
        ASSERT_EQ(g->Tablas().size(), 2u) << corte;
        EXPECT_EQ(g->Tablas()[0].Valores, (std::vector<ColumnaTabla>{{0.0f, 0.1f}, {1.0f, 1.1f}, {300.0f, 301.0f}}))
            << corte;
        EXPECT_EQ(g->Tablas()[1].Valores, (std::vector<ColumnaTabla>{{0.0f, 0.5f, 1.0f}, {1.0f, 1.5f, 1.25f}}))
            << corte;
        delete g;
    }
}

TEST_F(GestorResInstantTest, AMissingFileGivesItsPathUnderTheReadErrorAndTheRestAreRead)
{
    const std::string falta = Ruta("no/estaMED.DAT");
    // The path follows the message text with no separator added, and this box has a caption,
    // unlike the one for a damaged file.
    ui.ExpectBox(LoadStr(10013) + falta);
    auto* g = Gestor({falta, Fichero("a.DAT", Tabla(3))});
    ui.CheckBoxes();
    EXPECT_EQ(ui.boxes.at(0).caption, LoadStr(10113));
    EXPECT_EQ(g->Tablas().size(), 1u);
    // More files through the open command join the list; the last read is chosen.
    ui.AnswerOpenFile({Fichero("b.DAT", Tabla(4))});
    // The click opens the file dialog and reads the files before it returns, so the answer has to
    // be queued first.
    g->cmdAbrirNewFichClick();
    EXPECT_EQ(ui.fileRequests.back().title, LoadStr(132) + "...");
    EXPECT_TRUE(ui.fileRequests.back().multiSelect);
    EXPECT_EQ(g->cmbFicheros->count(), 2);
    EXPECT_EQ(g->cmbEjeY->count(), 4);
    delete g;
}

// A viewer none of whose files could be read is not left behind the boxes that said why.
TEST_F(GestorResInstantTest, AViewerThatCouldReadNoneOfItsFilesGoesAfterTheBoxes)
{
    const std::string danado = Fichero("d.DAT", "A B *\n1 2\n3 x\n"), falta = Ruta("no/estaMED.DAT");
    ui.ExpectBox(danado + "\n" + Trim(LoadStr(10015)) + "\nLine 3: \"x\" is not a number.");
    ui.ExpectBox(LoadStr(10013) + falta);
    QPointer<TfrmGestorResInstant> g = Gestor({danado, falta});
    ui.CheckBoxes();
    ASSERT_FALSE(g.isNull());
    EXPECT_FALSE(g->isVisible()) << "never shown";
    // A deferred deletion waits for an event loop, and none runs here, so the pending ones are
    // delivered by hand. Up to this line the viewer still exists, which is why the checks above
    // may use it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(g.isNull());
}

TEST_F(GestorResInstantTest, AViewerThatReadNothingHasDisabledChoicesAndAddsNoCurve)
{
    auto* g = Gestor({});
    EXPECT_FALSE(g->cmbFicheros->isEnabled());
    EXPECT_FALSE(g->cmbEjeX->isEnabled());
    // Called directly, the handler runs although the choices are disabled, so it must itself cope
    // with having no table.
    g->cmdAddCurvaClick();
    EXPECT_EQ(g->ListView1->topLevelItemCount(), 0);
    delete g;
}

TEST_F(GestorResInstantTest, SwitchingFilesKeepsTheChosenColumnsWhileTheyExist)
{
    auto* g = Gestor({Fichero("a.DAT", Tabla(10)), Fichero("b.DAT", Tabla(10, "D")), Fichero("c.DAT", Tabla(5))});
    g->cmbFicheros->setCurrentIndex(0);
    g->cmbFicherosChange();
    g->cmbEjeX->setCurrentIndex(7);
    g->cmbEjeY->setCurrentIndex(2);
    g->cmbFicheros->setCurrentIndex(1);
    g->cmbFicherosChange();
    EXPECT_EQ(g->cmbEjeX->currentIndex(), 7);
    EXPECT_EQ(g->cmbEjeX->currentText(), "D8");
    EXPECT_EQ(g->cmbEjeY->currentIndex(), 2);
    g->cmbFicheros->setCurrentIndex(2);
    // c.DAT has 5 columns, indexes 0 to 4: the X choice 7 no longer exists and falls back to 0,
    // while the Y choice 2 stays. Each axis is judged by itself.
    g->cmbFicherosChange();
    EXPECT_EQ(g->cmbEjeX->currentIndex(), 0);
    EXPECT_EQ(g->cmbEjeY->currentIndex(), 2);
    delete g;
}

TEST_F(GestorResInstantTest, EachAdditionMakesItsOwnCurveOfTheChosenColumns)
{
    const std::string a = Fichero("a.DAT", Tabla(3));
    auto* g = Gestor({a});
    g->cmbEjeX->setCurrentIndex(0);
    g->cmbEjeY->setCurrentIndex(2);
    g->cmdAddCurvaClick();
    g->cmdAddCurvaClick();
    ASSERT_EQ(g->ListView1->topLevelItemCount(), 2);
    TCurva* c = g->CurvaDeFila(1);
    ASSERT_NE(c, nullptr);
    EXPECT_NE(c, g->CurvaDeFila(0));
    // The values follow ten times the row plus the column, so C1 holds 11 and 21 and C3 holds 13
    // and 23.
    EXPECT_EQ(c->ObtenerX(), (std::vector<float>{11, 21}));
    EXPECT_EQ(c->ObtenerY(), (std::vector<float>{13, 23}));
    EXPECT_EQ(c->Fichero, a);
    EXPECT_EQ(c->NombreX, "C1");
    EXPECT_EQ(c->NombreY, "C3");
    // The curve counts columns from 1, the combo boxes from 0: index 2 becomes column 3.
    EXPECT_EQ(c->ColumnaX, 1);
    EXPECT_EQ(c->ColumnaY, 3);
    EXPECT_EQ(c->TipoFichero, 1);
    const QTreeWidgetItem* fila = g->ListView1->topLevelItem(1);
    EXPECT_EQ(fila->text(0), "C1");
    EXPECT_EQ(fila->text(1), "C3");
    EXPECT_EQ(fila->text(2), QString::fromStdString(a));
    delete g;
}

TEST_F(GestorResInstantTest, CancellingTheChooserKeepsTheRowsConfirmingHandsTheCurvesOver)
{
    auto* g = Gestor({Fichero("a.DAT", Tabla(3))});
    g->cmdAddCurvaClick();
    g->cmdAddCurvaClick();
    ElegirVentana(false);
    g->cmdDibujarCurvasClick();
    EXPECT_EQ(g->ListView1->topLevelItemCount(), 2);
    EXPECT_TRUE(area.subWindowList().isEmpty());

    TCurva* primera = g->CurvaDeFila(0);
    ElegirVentana(true);
    g->cmdDibujarCurvasClick();
    EXPECT_EQ(g->ListView1->topLevelItemCount(), 0);
    ASSERT_EQ(area.subWindowList().size(), 1);
    auto* ventana = static_cast<TfrmGrafVectorResults*>(area.subWindowList().front());
    ASSERT_EQ(ventana->ContarFilas(), 2);
    g->close();  // frees the viewer
    // After this the viewer no longer exists. The curve is still read below, which holds because
    // the graph window took it over; a curve freed with its viewer would leave primera dangling.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(primera->ObtenerY(), (std::vector<float>{11, 21}));
    EXPECT_EQ(primera->Ventana, ventana);
}

TEST_F(GestorResInstantTest, DelRemovesTheSelectedRowsAndDrawingNeedsARow)
{
    auto* g = Gestor({Fichero("a.DAT", Tabla(3))});
    for (int i = 0; i < 3; ++i)
        g->cmdAddCurvaClick();
    EXPECT_EQ(g->mnuEliminarCurva->shortcut(), QKeySequence(Qt::Key_Delete));
    // Rows 0 and 2 are not adjacent, and removing one shifts those after it, so removal by stale
    // indexes would show here. One of the three rows must be left.
    Seleccionar(g, {0, 2});
    g->mnuEliminarCurva->trigger();
    ASSERT_EQ(g->ListView1->topLevelItemCount(), 1);
    EXPECT_TRUE(g->cmdDibujarCurvas->isEnabled());
    Seleccionar(g, {0});
    g->mnuEliminarCurva->trigger();
    EXPECT_EQ(g->ListView1->topLevelItemCount(), 0);
    EXPECT_FALSE(g->cmdDibujarCurvas->isEnabled());
    g->cmdAddCurvaClick();
    EXPECT_TRUE(g->cmdDibujarCurvas->isEnabled());
    delete g;
}

TEST_F(GestorResInstantTest, ColouringStartsFromTheFirstSelectedCurveAndColoursThemAll)
{
    auto* g = Gestor({Fichero("a.DAT", Tabla(3))});
    for (int i = 0; i < 4; ++i)
        g->cmdAddCurvaClick();
    // A colour set on row 1 alone tells the first selected curve apart from row 0 and from the
    // other selected ones.
    g->CurvaDeFila(1)->Color = 0x123456;
    Seleccionar(g, {1, 2, 3});
    ui.AnswerColor(true, 0x0000FF);
    g->mnuDefinirColorClick();
    EXPECT_EQ(ui.colorsOffered, std::vector<int>{0x123456});
    for (int f : {1, 2, 3})
        EXPECT_EQ(g->CurvaDeFila(f)->Color, 0x0000FF);
    EXPECT_NE(g->CurvaDeFila(0)->Color, 0x0000FF);
    ui.AnswerColor(false);
    g->mnuDefinirColorClick();
    EXPECT_EQ(g->CurvaDeFila(1)->Color, 0x0000FF);
    delete g;
}

TEST_F(GestorResInstantTest, ThePopUpEntriesNeedASelectedRow)
{
    auto* g = Gestor({Fichero("a.DAT", Tabla(3))});
    g->cmdAddCurvaClick();
    for (bool seleccion : {false, true}) {
        Seleccionar(g, {});
        if (seleccion)
            Seleccionar(g, {0});
        g->mnuCurvasPopup();
        EXPECT_EQ(g->mnuDefinirColor->isEnabled(), seleccion);
        EXPECT_EQ(g->mnuEliminarCurva->isEnabled(), seleccion);
    }
    delete g;
}

TEST_F(GestorResInstantTest, TheExportOpensOnTheViewersTablesAndEntries)
{
    auto* g = Gestor({Fichero("a.DAT", Tabla(3)), Fichero("b.DAT", Tabla(4))});
    // No real count is -1, so a dialog that never opens fails the checks. The handler fills both
    // by reference before the click returns.
    int columnas = -1, entradas = -1;
    ui.OnDialog("TfrmCrearFicheroRes", [&](QDialog* d) {
        auto* e = static_cast<TfrmCrearFicheroRes*>(d);
        entradas = e->cmbFicheros->count();
        columnas = e->lbOrigen->count();
        return int(platform::mrOk);
    });
    g->cmdCrearFicheroResClick();
    EXPECT_EQ(entradas, 2);
    // These are the 3 columns of a.DAT: the export starts on the first table, although the viewer
    // itself opens with the last one read, b.DAT, chosen.
    EXPECT_EQ(columnas, 3);
    delete g;
}

} // namespace
