// The cylinder dialog, the firing order and the burn-law editor on a real engine: what they
// show, what OK writes, and that Cancel leaves the engine, its cylinders and their links as
// they were.
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <cstring>

#include "MotorPrueba.h"
#include "dialogs/data/FrmDefinirDatosCilindro.h"
#include "dialogs/data/FrmDefinirLeyesQuemado.h"
#include "dialogs/data/FrmDefinirOrdenEncendido.h"
#include "viewers/FrmGrafLeyQuemadoTrans.h"
#include "model/Controlador.h"
#include "model/Puerto.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// Shared helpers for dialog tests that reach a dialog in two ways. A test either queues a
// Responder and picks the menu entry with Elegir, which also shows the undo steps and what reaches
// the engine, or builds the dialog itself with an accepted flag, so that its working state can be
// read before and after each action.
class EditoresMotorTest : public testsupport::MotorFixture {
protected:
    // Cylinders numbered 1 to n on the engine, in the firing order given by their numbers.
    std::vector<TCilindro*> Cilindros(int n, const std::vector<int>& orden)
    {
        std::vector<TCilindro*> c;
        for (int i = 1; i <= n; ++i) {
            c.push_back(new TCilindro4T(desk, motor, 0, 0));
            c.back()->NumId = i;
        }
        // The order is emptied first so that it holds exactly the entries of orden, whatever
        // creating the cylinders did to it.
        motor->OrdenEncendido.clear();
        // The engine keeps its order as IdCilindro values, not as the visible numbers. With {1, 3,
        // 4, 2} the ids of c[0], c[2], c[3] and c[1] are stored, so each number must lie between 1
        // and n.
        for (int numero : orden)
            motor->OrdenEncendido.push_back(c[std::size_t(numero - 1)]->IdCilindro);
        return c;
    }
    // Turns cylinder numbers into the ids that the engine's order is compared with: {1, 2, 4, 3}
    // gives the ids of c[0], c[1], c[3] and c[2]. The numbers start at 1 and index c unchecked.
    std::vector<std::int32_t> Orden(const std::vector<TCilindro*>& c, const std::vector<int>& numeros) const
    {
        std::vector<std::int32_t> ids;
        for (int numero : numeros)
            ids.push_back(c[std::size_t(numero - 1)]->IdCilindro);
        return ids;
    }
    // Row order is kept, top to bottom, so one comparison checks both the texts and the firing
    // order they stand for.
    static std::vector<std::string> Textos(const QListWidget* lista)
    {
        std::vector<std::string> textos;
        for (int i = 0; i < lista->count(); ++i)
            textos.push_back(FromQ(lista->item(i)->text()));
        return textos;
    }
    // Item text while the phase is constant: the number is followed by a fixed text on a second
    // line. With user-defined phases that second line ends in the cylinder's own phase instead.
    static std::string Constante(int numero) { return LoadStr(1004) + IntToStr(numero) + "\n " + LoadStr(1006); }
};

// Cylinder -------------------------------------------------------------------------------------

TEST_F(EditoresMotorTest, ACylinderShowsItsOwnLinksAndOkWithoutAChoiceIsNoUndoStep)
{
    auto* cilindro = new TCilindro4T(desk, motor, 0, 0);
    auto* otro = new TCilindro4T(desk, motor, 0, 0);
    cilindro->NumId = 4;
    auto* pid = new TControlador(desk, 900, 100);
    pid->NumControlador = 3;
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, pid->ObtenerPuertoSalida());
    // Both cylinders are selected, but only this one has a link and the menu is opened on it, so
    // the grid has to follow the cylinder and not the selection.
    cilindro->AsignarSeleccionado(true);
    otro->AsignarSeleccionado(true);
    Responder<TfrmDefinirDatosCilindro>("TfrmDefinirDatosCilindro", [](TfrmDefinirDatosCilindro* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining cylinder 4");
        // Row 0 is the heading, so one link makes two rows and a cylinder without links has one.
        // An ASSERT here leaves only the lambda, not the test.
        ASSERT_EQ(d->sgVariablesControladas->RowCount(), 2);
        // Cells takes the column first and then the row. The ordinal sign is the single byte BA,
        // and the space after it ends the hex escape.
        EXPECT_EQ(d->sgVariablesControladas->Cells(0, 1), "PID n\xBA 3");
        EXPECT_EQ(d->sgVariablesControladas->Cells(1, 1), "Fuel mass");
        EXPECT_EQ(d->sgVariablesControladas->GetCombo(1, 1)->count(), 1);
        d->cmdAceptarClick();
    });
    const std::size_t antes = Instantaneas();
    Elegir(cilindro, "mnuDatosCilindro");
    // The expectations in the responder run only if the dialog opens, so without this check a menu
    // entry that did nothing would pass.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(Instantaneas(), antes) << "OK without touching the link is not accepted";

    bool aceptado = false;
    TfrmDefinirDatosCilindro sinEnlaces(otro, nullptr, &aceptado);
    EXPECT_EQ(sinEnlaces.sgVariablesControladas->RowCount(), 1);
    sinEnlaces.cmdAceptarClick();
    EXPECT_FALSE(aceptado);

    // A stored variable without an item is refused and left as it is, by OK and by Cancel.
    cilindro->ObtenerControladores()[0]->Variable = 1;
    // Taken after the bad value is stored, so the comparisons below also prove that the dialog
    // does not quietly replace it with a valid one.
    const auto antesRegistros = Registros();
    for (bool ok : {false, true}) {
        // The combo offers one item, so 0 is the only valid index and the stored 1 falls outside
        // it. The box is announced before the dialog is built, so it is expected from the
        // constructor onwards.
        ui->ExpectBox("Item por defecto: 1\nNumItems: 1\nEl item por defecto es incorrecto");
        // The flag starts at the value that would expose a mistake: true before Cancel, which must
        // clear it, and false before OK, which must not set it.
        aceptado = !ok;
        TfrmDefinirDatosCilindro d(cilindro, nullptr, &aceptado);
        ok ? d.cmdAceptarClick() : d.cmdCancelarClick();
        EXPECT_FALSE(aceptado);
        EXPECT_EQ(Registros(), antesRegistros);
    }
}

// Firing order -------------------------------------------------------------------------------

TEST_F(EditoresMotorTest, DraggingOneCylinderOntoAnotherSwapsThemAndOkMakesItTheFiringOrder)
{
    const auto c = Cilindros(4, {1, 3, 4, 2});
    Responder<TfrmDefinirOrdenEncendido>("TfrmDefinirOrdenEncendido", [&](TfrmDefinirOrdenEncendido* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), LoadStr(1000));
        EXPECT_EQ(Textos(d->ListView1), (std::vector<std::string>{Constante(1), Constante(3), Constante(4), Constante(2)}));
        EXPECT_TRUE(d->rbDesfaseConstante->isChecked());
        // Rows 3 and 1 hold cylinders 2 and 3, so 1, 3, 4, 2 becomes 1, 2, 4, 3. Moving cylinder 2
        // in front of cylinder 3 instead of swapping them would give 1, 2, 3, 4.
        d->ListView1DragDrop(d->ListView1->item(3), d->ListView1->item(1));
        d->ListView1DragDrop(d->ListView1->item(2), d->ListView1->item(2));  // onto itself
        d->ListView1DragDrop(d->ListView1->item(2), nullptr);                // onto nothing
        EXPECT_EQ(Textos(d->ListView1), (std::vector<std::string>{Constante(1), Constante(2), Constante(4), Constante(3)}));
        d->cmdAceptarClick();
    });
    const std::size_t antes = Instantaneas();
    Elegir(motor, "mnuDefinirOrdenEncendidoMotor4T");
    EXPECT_EQ(motor->OrdenEncendido, Orden(c, {1, 2, 4, 3}));
    // The whole edit counts as a single undo step, however many drags were made in the dialog.
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(357));
}

// Runs the same edit twice: first on a dialog built here and cancelled, where the working phases
// can be inspected, then through the menu with OK, where the engine and its cylinders must receive
// it.
TEST_F(EditoresMotorTest, UserDefinedPhasesAreTypedThroughTheQueryAndMoveWithTheirCylinders)
{
    const auto c = Cilindros(4, {1, 3, 4, 2});
    c[1]->Desfase = 240;
    c[2]->Desfase = 90;
    const auto antes = Registros();
    // Both this flag and constante start true. Cancel has to clear this one, and has to leave
    // constante alone although the dialog was switched to user-defined phases.
    bool aceptado = true;
    std::vector<TCilindro*> lista{c[0], c[2], c[3], c[1]};
    bool constante = true;
    {
        TfrmDefinirOrdenEncendido d(&lista, &constante, &aceptado);
        // The popup handler decides again at each call whether the phase entry is enabled: it
        // needs user-defined phases and a current row. That is why it is called after each change
        // of state below.
        d.mnuDesfasePopup();
        EXPECT_FALSE(d.mnuDefinirDesfase->isEnabled()) << "constant phase";
        d.rbDesfaseDefinido->click();
        const std::string fase = LoadStr(1005);
        EXPECT_EQ(FromQ(d.ListView1->item(3)->text()), "Cylinder 2\n " + fase + "240");
        d.mnuDesfasePopup();
        EXPECT_FALSE(d.mnuDefinirDesfase->isEnabled()) << "no cylinder selected";

        d.ListView1->setCurrentRow(3);
        d.mnuDesfasePopup();
        EXPECT_TRUE(d.mnuDefinirDesfase->isEnabled());
        // The query is confirmed with text that is no number, which leads to one error box. Both
        // answers must be queued before the click, because the handler asks for them while it
        // runs.
        ui->AnswerQuery(true, "abc");
        ui->AnswerBoxes({IDOK});
        d.mnuDefinirDesfaseClick();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, "'abc' is not a valid floating point value");
        EXPECT_EQ(ui->boxes[0].caption, "Quarix");
        EXPECT_EQ(ui->boxes[0].flags, MB_ICONERROR);
        // Desfases is indexed by row, not by cylinder number: row 3 holds cylinder 2, whose phase
        // was 240.
        EXPECT_EQ(d.Desfases[3], 240.0f) << "the phase stays";

        ui->AnswerQuery(true, "180");
        d.mnuDefinirDesfaseClick();
        EXPECT_EQ(FromQ(d.ListView1->item(3)->text()), "Cylinder 2\n " + fase + "180");
        // Cylinder and phase must travel together. Row 1 ends with cylinder 2 and 180, row 3 with
        // cylinder 3 and 90; swapping only the cylinders would hand each the other's phase.
        d.Intercambiar(1, 3);  // cylinder 2 to the second place, with its phase
        EXPECT_EQ(FromQ(d.ListView1->item(1)->text()), "Cylinder 2\n " + fase + "180");
        EXPECT_EQ(FromQ(d.ListView1->item(3)->text()), "Cylinder 3\n " + fase + "90");
        d.cmdCancelarClick();
    }
    EXPECT_FALSE(aceptado);
    EXPECT_TRUE(constante);
    // Checked after the dialog has been destroyed, so neither Cancel nor the destructor may have
    // written the swapped order back to the caller's list.
    EXPECT_EQ(lista, (std::vector<TCilindro*>{c[0], c[2], c[3], c[1]}));
    EXPECT_EQ(Registros(), antes);

    // The cancelled run left 240 on cylinder 2, so the 180 expected below can come only from this
    // second edit.
    Responder<TfrmDefinirOrdenEncendido>("TfrmDefinirOrdenEncendido", [&](TfrmDefinirOrdenEncendido* d) {
        d->rbDesfaseDefinido->click();
        d->ListView1->setCurrentRow(3);
        ui->AnswerQuery(true, "180");
        d->mnuDefinirDesfaseClick();
        d->Intercambiar(1, 3);
        d->cmdAceptarClick();
    });
    Elegir(motor, "mnuDefinirOrdenEncendidoMotor4T");
    EXPECT_EQ(motor->OrdenEncendido, Orden(c, {1, 2, 4, 3}));
    EXPECT_EQ(c[1]->Desfase, 180.0f);
    EXPECT_EQ(c[2]->Desfase, 90.0f);
    EXPECT_FALSE(motor->DesfaseConstante);
}

// Changes both the order and the phase mode before cancelling, so a dialog that wrote either one
// straight to the engine would alter the records compared at the end.
TEST_F(EditoresMotorTest, CancellingTheFiringOrderLeavesTheEngineAndIsNoUndoStep)
{
    Cilindros(2, {2, 1});
    const auto antes = Registros();
    Responder<TfrmDefinirOrdenEncendido>("TfrmDefinirOrdenEncendido", [](TfrmDefinirOrdenEncendido* d) {
        d->Intercambiar(0, 1);
        d->rbDesfaseDefinido->click();
        d->cmdCancelarClick();
    });
    const std::size_t instantaneas = Instantaneas();
    Elegir(motor, "mnuDefinirOrdenEncendidoMotor4T");
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(Registros(), antes);
    EXPECT_EQ(Instantaneas(), instantaneas);
}

// Burn laws ----------------------------------------------------------------------------------

class LeyesQuemadoTest : public EditoresMotorTest {
protected:
    using Dialogo = TfrmDefinirLeyesQuemado;
    // Transient laws at (Ma, Mf, rpm) with the same number of functions as the steady law.
    void Leyes(std::size_t funciones, const std::vector<stDatosLeyQuemadoTrans>& puntos)
    {
        // Fills three lists that belong together: entry i of the operating points describes entry
        // i of the transient laws, and each law has as many functions as the steady one. Functions
        // start as zero records, so tests set only the fields they need.
        motor->LeyesQuemado.assign(funciones, stLeyQuemado{});
        motor->DatosLeyesQuemadoTrans = puntos;
        motor->LeyesQuemadoTrans.assign(puntos.size(), std::vector<stLeyQuemado>(funciones, stLeyQuemado{}));
    }
    // Number of functions in the dialog's working laws, the steady law first and then the
    // transient ones in order. {1, 1, 1} therefore means one steady and two transient laws.
    static std::vector<std::size_t> Tamanos(const Dialogo& d)
    {
        // The braces make a vector with one element holding that size. Parentheses would make that
        // many zeros.
        std::vector<std::size_t> t{d.LeyesEst.size()};
        for (const auto& l : d.LeyesTrans)
            t.push_back(l.size());
        return t;
    }
};

TEST_F(LeyesQuemadoTest, TheTreeNamesEachLawByItsOperatingPointAndEditsTheSelectedRecord)
{
    // The engine's masses are a thousand times the grams shown and a million times the milligrams
    // shown in reverse: 0.0125 appears as 12.5 g and 0.000035 as 35 mg.
    Leyes(1, {{0.0125f, 0.000035f, 2000}, {0, 0, 0}});
    motor->LeyesQuemadoTrans[0][0] = {2, 6.9f, 0.8f, 60, -5};
    const auto antes = Registros();
    bool aceptado = true;
    {
        Dialogo d(motor, &aceptado);
        EXPECT_EQ(FromQ(d.windowTitle()), "Defining heat release laws ");
        QTreeWidgetItem* ley = d.tvLeyesQuemadoTrans->topLevelItem(0);
        ASSERT_NE(ley, nullptr);
        EXPECT_EQ(FromQ(ley->text(0)), "1\xAA law: Ma (g)  = 12.5 - Mf (mg)  = 35 - rpm = 2000");
        EXPECT_EQ(FromQ(ley->child(0)->text(0)), "m = 2; C =6.9; Beta = 0.8; IncrAlfa = 60; Alfa0 = -5");
        EXPECT_TRUE(d.sgGrupoLeyQuemado->Contenedor()->isHidden());
        EXPECT_TRUE(d.sgLeyQuemado->Contenedor()->isHidden());

        // The kind of item selected decides which grid is visible: a law shows its operating
        // point, a function shows its coefficients, and the other grid is hidden.
        d.tvLeyesQuemadoTrans->setCurrentItem(d.tvLeyesQuemadoTrans->topLevelItem(1));
        EXPECT_FALSE(d.sgGrupoLeyQuemado->Contenedor()->isHidden());
        EXPECT_TRUE(d.sgLeyQuemado->Contenedor()->isHidden());
        // Ends an edit in column 1, row 1, as if the text had been typed. The value must be scaled
        // back before it is stored, so 12.5 becomes 0.0125, and the law's name in the tree must
        // follow.
        d.sgGrupoLeyQuemado->TerminarEdicion(1, 1, "12.5");
        d.sgGrupoLeyQuemado->TerminarEdicion(1, 2, "35");
        EXPECT_EQ(d.DatosTrans[1].Ma, 0.0125f);
        EXPECT_EQ(d.DatosTrans[1].Mf, 0.000035f);
        EXPECT_EQ(FromQ(d.tvLeyesQuemadoTrans->topLevelItem(1)->text(0)),
                  "2\xAA law: Ma (g)  = 12.5 - Mf (mg)  = 35 - rpm = 0");

        // The item pointer taken before the edits is still used here, so an edit has to update the
        // tree items in place and not rebuild them.
        d.tvLeyesQuemadoTrans->setCurrentItem(ley->child(0));
        EXPECT_TRUE(d.sgGrupoLeyQuemado->Contenedor()->isHidden());
        EXPECT_FALSE(d.sgLeyQuemado->Contenedor()->isHidden());
        EXPECT_EQ(d.sgLeyQuemado->Cells(1, 2), "6.9");
        // The rows follow the order of the function's text, m, C, Beta, IncrAlfa, Alfa0, so row 2
        // is C and row 3 is Beta.
        d.sgLeyQuemado->TerminarEdicion(1, 3, "1");
        EXPECT_EQ(FromQ(ley->child(0)->text(0)), "m = 2; C =6.9; Beta = 1; IncrAlfa = 60; Alfa0 = -5");
        // The plot of the function alone, named by its place in its law.
        std::vector<stLeyQuemado> vistas;
        std::string caption;
        // The plot exists only while it is open, so its laws and title are copied out by the
        // handler. The cast is unchecked and relies on the dialog name matching the class.
        ui->OnDialog("TfrmGrafLeyQuemadoTrans", [&](QDialog* plot) {
            vistas = static_cast<TfrmGrafLeyQuemadoTrans*>(plot)->Leyes;
            caption = FromQ(plot->windowTitle());
            return int(platform::mrCancel);
        });
        d.cmdVerFQL->click();
        ASSERT_EQ(vistas.size(), 1u);
        // The plot shows the Beta just typed, 1, while the engine still holds 0.8: it draws the
        // dialog's working copy.
        EXPECT_EQ(vistas[0].Beta, 1);
        EXPECT_EQ(caption, "1" + LoadStr(1900));
        d.tvLeyesQuemadoTrans->setCurrentItem(ley);
        d.cmdVerGrupoFQL->click();
        // Adding 0u turns the int count into an unsigned one, so the comparison does not mix
        // signed and unsigned values.
        EXPECT_EQ(vistas.size(), ley->childCount() + 0u);
        d.cmdCancelarClick();
    }
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(Registros(), antes) << "Cancel leaves every law";
}

// Follows one marked function through the lists while phases are ticked around it. The order is
// pilot, premixed, diffusion, late diffusion, and the steady law and all transient laws must
// change together.
TEST_F(LeyesQuemadoTest, PhasesAddAndRemoveTheirFunctionInEveryLawInChainOrder)
{
    Leyes(0, {{0, 0, 0}, {0, 0, 0}});
    bool aceptado = false;
    Dialogo d(motor, &aceptado);
    EXPECT_FALSE(d.chkDifusion->isChecked());
    EXPECT_TRUE(d.chkDifusion->isEnabled());
    EXPECT_FALSE(d.chkPremezclada->isEnabled());

    d.chkDifusion->click();
    EXPECT_EQ(Tamanos(d), (std::vector<std::size_t>{1, 1, 1}));
    const stLeyQuemado cero{};
    for (const auto& l : d.LeyesTrans)
        EXPECT_EQ(std::memcmp(&l[0], &cero, sizeof(stLeyQuemado)), 0);
    EXPECT_TRUE(d.chkPremezclada->isEnabled());
    EXPECT_EQ(d.tvLeyesQuemadoTrans->topLevelItem(1)->childCount(), 1);

    // This Beta is the marker. Its index goes from 0 to 1 when premixed is added, stays 1 with
    // late diffusion and becomes 2 with the pilot.
    d.LeyesTrans[0][0].Beta = 1;  // the diffusion function
    QTest::keyClick(d.chkPremezclada, Qt::Key_Space);  // from the keyboard, as a click
    EXPECT_EQ(Tamanos(d), (std::vector<std::size_t>{2, 2, 2}));
    EXPECT_EQ(d.LeyesTrans[0][1].Beta, 1.0f) << "premixed goes before diffusion";
    d.chkDifusionTardia->click();
    EXPECT_EQ(d.LeyesTrans[0][1].Beta, 1.0f) << "late diffusion goes after it";
    d.chkPiloto->click();
    EXPECT_EQ(Tamanos(d), (std::vector<std::size_t>{4, 4, 4}));
    EXPECT_EQ(d.LeyesTrans[0][2].Beta, 1.0f) << "pilot goes to the front";
    // Index 2 is left out because it is the diffusion function, which carries the marker in the
    // first law.
    for (const auto& l : d.LeyesTrans)
        for (std::size_t i : {0u, 1u, 3u})
            EXPECT_EQ(std::memcmp(&l[i], &cero, sizeof(stLeyQuemado)), 0) << "added functions are zero";

    // The other phases depend on diffusion, so unticking it empties each law from four functions
    // to none and clears their boxes too.
    d.chkDifusion->click();
    EXPECT_EQ(Tamanos(d), (std::vector<std::size_t>{0, 0, 0}));
    for (QCheckBox* c : {d.chkPiloto, d.chkPremezclada, d.chkDifusionTardia})
        EXPECT_FALSE(c->isChecked());
    EXPECT_EQ(d.tvLeyesQuemadoTrans->topLevelItem(0)->childCount(), 0);

    d.chkDifusion->click();
    // Each of the two transient laws now has one zero function, so OK gives one warning per law
    // and stores them all the same.
    ui->AnswerBoxes({IDOK, IDOK});  // Betas summing to 0
    d.cmdAceptarClick();
    EXPECT_EQ(motor->LeyesQuemado.size(), 1u);
    EXPECT_EQ(motor->LeyesQuemadoTrans[1].size(), 1u);
}

TEST_F(LeyesQuemadoTest, TheNumberOfLawsAddsZeroPointsWithAFunctionPerPhaseAndDeleteRemovesALaw)
{
    Leyes(2, {{0.01f, 0.00002f, 1000}, {0.02f, 0.00004f, 3000}});
    bool aceptado = false;
    Dialogo d(motor, &aceptado);
    EXPECT_TRUE(d.chkPremezclada->isChecked());
    EXPECT_EQ(d.udNumLeyesTrans->value(), 2);
    // Going from 2 to 4 appends two laws at the end. Each must have two functions like the steady
    // law, hence five sizes of 2 with the steady one included.
    d.udNumLeyesTrans->setValue(4);
    ASSERT_EQ(d.DatosTrans.size(), 4u);
    EXPECT_EQ(Tamanos(d), (std::vector<std::size_t>{2, 2, 2, 2, 2}));
    for (std::size_t i : {2u, 3u}) {
        EXPECT_EQ(d.DatosTrans[i].Ma, 0.0f);
        EXPECT_EQ(d.DatosTrans[i].Regimen, 0.0f);
    }
    EXPECT_EQ(d.tvLeyesQuemadoTrans->topLevelItemCount(), 4);
    d.udNumLeyesTrans->setValue(2);
    EXPECT_EQ(d.DatosTrans.size(), 2u);
    EXPECT_EQ(d.LeyesTrans.size(), 2u);

    d.tvLeyesQuemadoTrans->setCurrentItem(d.tvLeyesQuemadoTrans->topLevelItem(0)->child(1));
    // The key is handled only for a law, but the function's grid is hidden afterwards even though
    // nothing was removed.
    d.tvLeyesQuemadoTransKeyDown(Qt::Key_Delete);
    EXPECT_EQ(d.DatosTrans.size(), 2u) << "Delete on a function removes nothing";
    EXPECT_TRUE(d.sgLeyQuemado->Contenedor()->isHidden());

    d.tvLeyesQuemadoTrans->setCurrentItem(d.tvLeyesQuemadoTrans->topLevelItem(0));
    d.tvLeyesQuemadoTransKeyDown(Qt::Key_Delete);
    ASSERT_EQ(d.DatosTrans.size(), 1u);
    // The law of 3000 rpm moves from index 1 to 0. This also shows that lowering the count earlier
    // dropped the added laws and kept the original ones.
    EXPECT_EQ(d.DatosTrans[0].Regimen, 3000.0f);
    EXPECT_EQ(d.udNumLeyesTrans->value(), 1);
    EXPECT_EQ(FromQ(d.tvLeyesQuemadoTrans->topLevelItem(0)->text(0)).substr(0, 2), "1\xAA") << "renumbered";
    EXPECT_TRUE(d.sgGrupoLeyQuemado->Contenedor()->isHidden());
}

TEST_F(LeyesQuemadoTest, OkStoresTheLawsAndPointsOutEachLawWhoseBetasDoNotSumToOne)
{
    Leyes(2, {{0, 0, 0}, {0, 0, 0}});
    motor->LeyesQuemadoTrans[0][0].Beta = 0.5f;
    // 0.5 + 0.499999 is 0.999999, close enough to 1 to pass without a warning, so the sum is
    // compared with a tolerance. The second law gives 0.45 + 0.5 = 0.95 and is reported.
    motor->LeyesQuemadoTrans[0][1].Beta = 0.499999f;
    motor->LeyesQuemadoTrans[1][0].Beta = 0.45f;
    motor->LeyesQuemadoTrans[1][1].Beta = 0.5f;
    Responder<Dialogo>("TfrmDefinirLeyesQuemado", [](Dialogo* d) {
        // The third law is added in the dialog with zero Betas, so it brings the second warning,
        // with a sum of 0.
        d->udNumLeyesTrans->setValue(3);
        d->cmdAceptarClick();
    });
    ui->AnswerBoxes({IDOK, IDOK});
    const std::size_t antes = Instantaneas();
    Elegir(motor, "mnuDefinirLeyesQuemadoMotor");
    // The steady law's Betas also sum to 0 here, yet only the two transient laws are reported. The
    // numbers in the texts count laws from 1.
    ASSERT_EQ(ui->boxes.size(), 2u);
    EXPECT_EQ(ui->boxes[0].text, "The sum of coefficients beta of the 2Heat release laws for transient operation is0.95");
    EXPECT_EQ(ui->boxes[0].caption, "Error ");
    EXPECT_EQ(ui->boxes[0].flags, MB_ICONWARNING | MB_TASKMODAL);
    EXPECT_EQ(ui->boxes[1].text, "The sum of coefficients beta of the 3Heat release laws for transient operation is0");
    EXPECT_EQ(motor->DatosLeyesQuemadoTrans.size(), 3u);
    EXPECT_EQ(Instantaneas(), antes + 1) << "stored and accepted with the warnings";
    EXPECT_EQ(UltimaInstantanea(), LoadStr(364));
}

TEST_F(LeyesQuemadoTest, ASteadyLawOfMoreThanFourFunctionsIsToldAndTicksEveryPhase)
{
    Leyes(5, {});
    // The answer is queued before the dialog is built because the message appears during
    // construction.
    ui->AnswerBoxes({IDOK});
    bool aceptado = false;
    Dialogo d(motor, &aceptado);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(1800));
    EXPECT_EQ(ui->boxes[0].flags, MB_ICONERROR | MB_TASKMODAL);
    for (QCheckBox* c : {d.chkPiloto, d.chkPremezclada, d.chkDifusion, d.chkDifusionTardia})
        EXPECT_TRUE(c->isChecked());
    // Ticking a phase by hand inserts a function, so the ticks set while opening must not go
    // through that path, or the five functions would grow in number.
    EXPECT_EQ(d.LeyesEst.size(), 5u) << "ticking at opening changes no list";
}

} // namespace
