// The first data dialogs, opened from their pop-up entries on real desks: what they show for one
// element or several, what OK writes to all of them, that Cancel, Esc and the close box write
// nothing, and the undo step an accepted dialog leaves.
#include <QComboBox>
#include <QPlainTextEdit>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirCoefsAjusteRendTurbina.h"
#include "dialogs/data/FrmDefinirDatosTurboGrupo.h"
#include "dialogs/data/FrmDefinirDatosUnionDireccional.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "dialogs/data/FrmDefinirPerdidaPresion.h"
#include "dialogs/data/FrmDefinirRendTurbinaFija.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/NodoPerdidaPresion.h"
#include "model/Puerto.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "model/UnionDireccional.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::Centro;

namespace {

// Opens the data dialogs of loss nodes, directional unions, turbines and turbogroups, and the one
// for numbers, and compares grids and titles with the model before and after OK. Most of it turns
// on one rule: a cell whose value differs between the selected elements leaves them alone until it
// is selected, and from then on OK writes it to all of them. Seleccionar sets the group, Responder
// registers the handler, and Elegir opens the dialog on it, in that order. The last tests cover
// the Enter key and the acceptance variant B.
class DialogosDatosTest : public testsupport::DialogosFixture {
protected:
    static std::string Memo(TAdvStringGrid* sg) { return FromQ(sg->Memo->toPlainText()); }
};

// Opens the dialog on one node and clicks OK without an edit. This still leaves an undo step and
// marks the project as unsaved, although the coefficient does not change.
TEST_F(DialogosDatosTest, UnNodoDePerdidaMuestraSuFilaYSuNotaYOkEsUnPasoDeshacible)
{
    auto* nodo = new TNodoPerdidaPresion(desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
    nodo->NumId = 3;
    // Has more decimals than the cell shows: it reads 0.12346. Writing that text back would alter
    // the value, which the exact comparison after OK would catch.
    nodo->CoefPerdida = 0.123456f;
    Responder<TfrmDefinirPerdidaPresion>("TfrmDefinirPerdidaPresion", [](TfrmDefinirPerdidaPresion* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining loss of pressure of node number 3");
        EXPECT_EQ(d->sgDatos->Cells(0, 0), "Property ");
        EXPECT_EQ(d->sgDatos->Cells(1, 0), "Value ");
        EXPECT_EQ(d->sgDatos->Cells(0, 1), "Coefficient pressure loss ");
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "0.12346");
        EXPECT_EQ(d->sgDatos->Row(), 1);
        EXPECT_EQ(Memo(d->sgDatos),
                  "Note: multiplicative coefficient for the obtention of the jump of pressure in the node ");
        d->cmdAceptarClick();
    });
    const std::size_t antes = Instantaneas();
    // Set to true so that the false found at the end can be put down to the accepted dialog.
    desk->ProyectoGuardado = true;
    Elegir(nodo, "mnuNodoConPerdidaPresion");
    // The checks in the handler count for nothing if the dialog did not open, so its one opening
    // is confirmed first.
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(nodo->CoefPerdida, 0.123456f);  // untouched: kept whole, not as shown
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(327));
    EXPECT_FALSE(desk->ProyectoGuardado);
}

// The nodes differ in kind and in value, 1 against 2, yet share one dialog. The cell is selected
// before typing because its value is not common, and 0.5 must then reach both.
TEST_F(DialogosDatosTest, NodosLaminarYTurbulentoRecibenElCoeficienteTecleado)
{
    auto* laminar = new TNodoPerdidaPresion(desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
    auto* turbulento = new TNodoPerdidaPresion(desk, 600, 300, TNodoPerdidaPresion::kTipoTurbulenta);
    laminar->CoefPerdida = 1;
    turbulento->CoefPerdida = 2;
    Seleccionar({laminar, turbulento});
    Responder<TfrmDefinirPerdidaPresion>("TfrmDefinirPerdidaPresion", [](TfrmDefinirPerdidaPresion* d) {
        EXPECT_FALSE(d->sgDatos->EsComun(1, 1));
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->TerminarEdicion(1, 1, "0.5");
        d->cmdAceptarClick();
    });
    Elegir(turbulento, "mnuNodoConPerdidaPresion");
    EXPECT_EQ(laminar->CoefPerdida, 0.5f);
    EXPECT_EQ(turbulento->CoefPerdida, 0.5f);
}

// Cancel, Esc and the close box: nothing written, refused, no undo step.
TEST_F(DialogosDatosTest, CancelarEscYCerrarNoEscribenNada)
{
    auto* nodo = new TNodoPerdidaPresion(desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
    nodo->CoefPerdida = 4;
    // Three ways out, each tried on a new dialog with the same typed value.
    const std::function<void(TfrmDefinirPerdidaPresion*)> salidas[] = {
        [](TfrmDefinirPerdidaPresion* d) { d->cmdCancelarClick(); },
        [](TfrmDefinirPerdidaPresion* d) { QTest::keyClick(d, Qt::Key_Escape); },
        [](TfrmDefinirPerdidaPresion* d) {
            // QDialog turns a close into a rejection while it is visible, so it has to be shown
            // before it is closed.
            d->show();
            d->close();
        },
    };
    for (const auto& salir : salidas) {
        // Starts as true, so the false checked below has to come from the dialog and not from the
        // initial value.
        bool aceptado = true;
        TfrmDefinirPerdidaPresion d(nodo, &aceptado, {});
        // A 9 is waiting in the grid when the dialog is left. The node keeping its 4 shows that
        // typed text reaches the element through OK and not while typing.
        d.sgDatos->TerminarEdicion(1, 1, "9");
        salir(&d);
        EXPECT_FALSE(aceptado);
        EXPECT_EQ(nodo->CoefPerdida, 4.0f);
    }
    // Once more through the pop-up entry, where a refused dialog must also leave the undo count as
    // it was.
    Responder<TfrmDefinirPerdidaPresion>("TfrmDefinirPerdidaPresion",
                                         [](TfrmDefinirPerdidaPresion* d) { d->cmdCancelarClick(); });
    const std::size_t antes = Instantaneas();
    Elegir(nodo, "mnuNodoConPerdidaPresion");
    EXPECT_EQ(Instantaneas(), antes);
}

// Three unions have end speeds 10, 20 and 30 and a common 0.7 in row 1. The first dialog edits the
// common row and must leave the speeds apart; the second selects the speed cell and makes all
// three equal.
TEST_F(DialogosDatosTest, TresUnionesConValoresDistintosLosConservanHastaQueLaCeldaSeSelecciona)
{
    TUnionDireccional* u[3] = {new TUnionDireccional(desk, 300, 300), new TUnionDireccional(desk, 700, 300),
                               new TUnionDireccional(desk, 1100, 300)};
    for (int i = 0; i < 3; ++i) {
        u[i]->Datos.VelocidadFin2 = 10.0f * float(i + 1);
        u[i]->Datos.CdSalidaMaximo1 = 0.7f;
    }
    u[0]->NumId = 5;
    Seleccionar({u[0], u[1], u[2]});
    // OK untouched: each keeps its own end speed.
    Responder<TfrmDefinirDatosUnionDireccional>("TfrmDefinirDatosUnionDireccional",
                                                [](TfrmDefinirDatosUnionDireccional* d) {
                                                    EXPECT_EQ(FromQ(d->windowTitle()), "Defining direccional union number 5");
                                                    // The header and six properties. Row 6 is the end
                                                    // speed and row 1 the first outlet coefficient.
                                                    EXPECT_EQ(d->sgDatos->RowCount(), 7);
                                                    EXPECT_EQ(d->sgDatos->Nota(1, 4), "Note: Outlet Cd maximum inlet 2");
                                                    EXPECT_FALSE(d->sgDatos->EsComun(1, 6));
                                                    EXPECT_TRUE(d->sgDatos->EsComun(1, 1));
                                                    EXPECT_EQ(d->sgDatos->Row(), 1);
                                                    // A cell without a common value still shows a
                                                    // number, that of the first union. OK must not
                                                    // spread this 10 to the others, which is checked
                                                    // after the dialog closes.
                                                    EXPECT_EQ(d->sgDatos->Cells(1, 6), "10");
                                                    // Row 1 holds the same value in the three unions and
                                                    // is the current row, so it can be typed into
                                                    // without being selected first.
                                                    d->sgDatos->TerminarEdicion(1, 1, "0.8");
                                                    d->cmdAceptarClick();
                                                });
    const std::size_t antes = Instantaneas();
    Elegir(u[0], "mnuDatosUnionDireccional");
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(u[i]->Datos.VelocidadFin2, 10.0f * float(i + 1));
        EXPECT_EQ(u[i]->Datos.CdSalidaMaximo1, 0.8f);
    }
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(397));

    // Typed into the raised cell: all three.
    Responder<TfrmDefinirDatosUnionDireccional>("TfrmDefinirDatosUnionDireccional",
                                                [](TfrmDefinirDatosUnionDireccional* d) {
                                                    // Selecting the cell is what turns the differing
                                                    // speeds into one value for all. If the selection
                                                    // were refused, the rest of the handler would mean
                                                    // nothing, hence the ASSERT.
                                                    ASSERT_TRUE(d->sgDatos->SeleccionarCelda(1, 6));
                                                    d->sgDatos->TerminarEdicion(1, 6, "25");
                                                    d->cmdAceptarClick();
                                                });
    Seleccionar({u[0], u[1], u[2]});
    Elegir(u[1], "mnuDatosUnionDireccional");
    for (TUnionDireccional* x : u)
        EXPECT_EQ(x->Datos.VelocidadFin2, 25.0f);
}

// A single union starts on row 2, unlike the group above, which starts on row 1, and the note box
// must already show the text of that row. OK without edits leaves an undo step here too.
TEST_F(DialogosDatosTest, UnaUnionSolaAbreEnLaFila2YOkSinCambiosEsUnPaso)
{
    auto* u = new TUnionDireccional(desk, 300, 300);
    Responder<TfrmDefinirDatosUnionDireccional>("TfrmDefinirDatosUnionDireccional",
                                                [](TfrmDefinirDatosUnionDireccional* d) {
                                                    EXPECT_EQ(d->sgDatos->Row(), 2);
                                                    EXPECT_EQ(Memo(d->sgDatos), "Note: Speed de corte inlet 1");
                                                    d->cmdAceptarClick();
                                                });
    const std::size_t antes = Instantaneas();
    Elegir(u, "mnuDatosUnionDireccional");
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(397));
}

// The dialog edits the first coefficient of the list. For t1, 0.5 becomes 0.85 and the 7 behind it
// stays; t2 has an empty list and must gain one entry, the 0.85.
TEST_F(DialogosDatosTest, ElCoeficienteDeAjusteVaAlPrimerElementoYUnaTurbinaSinNingunoLoRecibe)
{
    auto* t1 = new TTurbina(desk, nullptr, 300, 300, 0);
    auto* t2 = new TTurbina(desk, nullptr, 800, 300, 0);
    t1->CoefsAjusteRend = {0.5f, 7.0f};
    // Emptied by hand, so the test does not depend on what a new turbine starts with.
    t2->CoefsAjusteRend.clear();
    t1->NumTurbina = 4;
    Seleccionar({t1, t2});
    Responder<TfrmDefinirCoefsAjusteRendTurbina>("TfrmDefinirCoefsAjusteRendTurbina",
                                                 [](TfrmDefinirCoefsAjusteRendTurbina* d) {
                                                     EXPECT_EQ(FromQ(d->windowTitle()),
                                                               "Defining efficiency fitting coefficients of turbine no. 4");
                                                     EXPECT_EQ(d->sgCoefAjusteCteRend->Cells(1, 1), "0.5");
                                                     d->sgCoefAjusteCteRend->SeleccionarCelda(1, 1);
                                                     d->sgCoefAjusteCteRend->TerminarEdicion(1, 1, "0.85");
                                                     d->cmdAceptarClick();
                                                 });
    Elegir(t1, "mnuCoefsAjusteRendTurbina");
    EXPECT_EQ(t1->CoefsAjusteRend, (std::vector<float>{0.85f, 7.0f}));
    EXPECT_EQ(t2->CoefsAjusteRend, (std::vector<float>{0.85f}));
    EXPECT_EQ(UltimaInstantanea(), LoadStr(365));

    // Cancelled, the turbine without a coefficient stays without one.
    t2->CoefsAjusteRend.clear();
    bool aceptado = true;
    // Opening the dialog on an empty list must not leave an entry behind when it is cancelled.
    TfrmDefinirCoefsAjusteRendTurbina d(t2, &aceptado, {});
    d.cmdCancelarClick();
    EXPECT_TRUE(t2->CoefsAjusteRend.empty());
}

// Two turbines with equal values get a new efficiency in row 3. Row 1 shows 0.7254 as "0.725" and
// is not touched, so it must keep its fourth decimal in both.
TEST_F(DialogosDatosTest, DosTurbinasDeAlabesFijosRecibenElValorTecleado)
{
    auto* t1 = new TTurbina(desk, nullptr, 300, 300, 0);
    auto* t2 = new TTurbina(desk, nullptr, 800, 300, 0);
    t1->NumTurbina = 4;
    for (TTurbina* t : {t1, t2}) {
        t->RendFijo = {0.7254f, 1.2f, 0.8f};
        // The pop-up entry is offered with this mode and refused with mode 0, so without this line
        // the dialog might not open.
        t->Datos.ModoRendimiento = 1;
    }
    Seleccionar({t1, t2});
    Responder<TfrmDefinirRendTurbinaFija>("TfrmDefinirRendTurbinaFija", [](TfrmDefinirRendTurbinaFija* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining efficiency of fixed blades of turbine number 4");
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "0.725");
        EXPECT_TRUE(d->sgDatos->EsComun(1, 3));
        // The value is common to both turbines, so it is typed without selecting the cell, and OK
        // still writes it to both.
        d->sgDatos->TerminarEdicion(1, 3, "0.75");
        d->cmdAceptarClick();
    });
    Elegir(t1, "mnuRendTurbina");
    for (TTurbina* t : {t1, t2}) {
        EXPECT_EQ(t->RendFijo.RelacionCinematicaRendMax, 0.7254f);  // untouched: kept whole
        EXPECT_EQ(t->RendFijo.RendimientoMax, 0.75f);
    }
    EXPECT_EQ(UltimaInstantanea(), LoadStr(345));
}

// The group has no links, so the grid of controlled variables holds its header and nothing else.
// The title says number 1 although NumId is 12, so that number does not come from NumId.
TEST_F(DialogosDatosTest, UnGrupoTurboSinEnlacesMuestraSoloLaCabeceraDeControlYOkEscribeSusDatos)
{
    auto* g = new TTurboGrupo(desk, 300, 300);
    g->NumId = 12;
    g->RegimenInicial = 90000;
    Responder<TfrmDefinirDatosTurboGrupo>("TfrmDefinirDatosTurboGrupo", [](TfrmDefinirDatosTurboGrupo* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining turbogroup number 1");
        EXPECT_EQ(d->PageControl1->currentWidget(), d->tsDatos);
        EXPECT_EQ(d->PageControl1->tabPosition(), QTabWidget::South);
        EXPECT_EQ(d->sgVariablesControladas->RowCount(), 1);
        EXPECT_EQ(d->sgDatos->Row(), 2);
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "Variable speed");
        EXPECT_EQ(d->sgDatos->Cells(1, 2), "90000");
        // Item 1 replaces "Variable speed", the item shown at first, and is stored as
        // TipoCalculoRegimen 1. Row 3 is the moment of inertia.
        d->sgDatos->ElegirEnLista(1, 1, 1);
        d->sgDatos->TerminarEdicion(1, 3, "0.0125");
        d->cmdAceptarClick();
    });
    Elegir(g, "mnuDefinirDatosTurboGrupo");
    EXPECT_EQ(g->TipoCalculoRegimen, 1);
    EXPECT_EQ(g->MomentoInercia, 0.0125f);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(391));
}

// Selecting the cell is enough, with nothing typed: OK then gives both groups the value on show,
// the 0.01 of g1. Without the selection g2 keeps its 0.02.
TEST_F(DialogosDatosTest, DosGruposConInerciasDistintasLasConservanHastaQueLaCeldaSeSelecciona)
{
    auto* g1 = new TTurboGrupo(desk, 300, 300);
    auto* g2 = new TTurboGrupo(desk, 700, 300);
    g1->MomentoInercia = 0.01f;
    g2->MomentoInercia = 0.02f;
    // The order matters. The pass with the selection leaves both inertias at 0.01, after which the
    // cell would have a common value and the first check in the handler would fail.
    for (const bool seleccionar : {false, true}) {
        SCOPED_TRACE(seleccionar);
        Seleccionar({g1, g2});
        Responder<TfrmDefinirDatosTurboGrupo>("TfrmDefinirDatosTurboGrupo", [seleccionar](TfrmDefinirDatosTurboGrupo* d) {
            EXPECT_FALSE(d->sgDatos->EsComun(1, 3));
            EXPECT_EQ(d->sgDatos->Row(), 1);
            if (seleccionar)
                d->sgDatos->SeleccionarCelda(1, 3);
            d->cmdAceptarClick();
        });
        Elegir(g1, "mnuDefinirDatosTurboGrupo");
        EXPECT_EQ(g1->MomentoInercia, 0.01f);
        EXPECT_EQ(g2->MomentoInercia, seleccionar ? 0.01f : 0.02f);
    }
}

// Shows a link to a controller as a row of its own: the controller's name, a list with the one
// variable it can drive, and a note. OK must keep the link and its variable 0.
TEST_F(DialogosDatosTest, UnGrupoMovidoPorUnControladorMuestraSuEnlace)
{
    auto* g = new TTurboGrupo(desk, 300, 300);
    // Not linked to anything. It takes the first controller number, so the linked one is the
    // second and the row must read 2, which tells the controller's number from the row's.
    new TControlador(desk, 100, 600);
    auto* pid = new TControlador(desk, 400, 600);
    g->AnadirControlador(0, pid->ObtenerPuertoSalida());
    Responder<TfrmDefinirDatosTurboGrupo>("TfrmDefinirDatosTurboGrupo", [](TfrmDefinirDatosTurboGrupo* d) {
        TAdvStringGrid* sg = d->sgVariablesControladas;
        ASSERT_EQ(sg->RowCount(), 2);
        // \xba is a single byte, the ordinal sign in Latin-1, so the cell text is not expected in
        // UTF-8, where that sign takes two bytes. The space after it also ends the hex escape.
        EXPECT_EQ(sg->Cells(0, 1), "PID n\xba 2");
        ASSERT_NE(sg->GetCombo(1, 1), nullptr);
        EXPECT_EQ(sg->GetCombo(1, 1)->count(), 1);
        EXPECT_EQ(sg->Cells(1, 1), "Engine Speed");
        EXPECT_EQ(sg->Nota(1, 1), "Note: Input");
        d->cmdAceptarClick();
    });
    Elegir(g, "mnuDefinirDatosTurboGrupo");
    ASSERT_EQ(g->ObtenerControladores().size(), 1u);
    EXPECT_EQ(g->ObtenerControladores()[0]->Variable, 0);
}

// The entry works on the whole selection, so one unsuitable turbine is enough to refuse it. t1
// stays suitable and t2 changes: Tipo 1 is refused even with mode 1, and mode 0 is refused even
// with Tipo 0.
TEST_F(DialogosDatosTest, ElRendimientoFijoSeOfreceSoloSiNingunaTurbinaEsVariableNiUsaWatson)
{
    auto* t1 = new TTurbina(desk, nullptr, 300, 300, 0);
    auto* t2 = new TTurbina(desk, nullptr, 800, 300, 0);
    const struct {
        std::uint8_t tipo;
        std::uint8_t modo;
        bool ofrecido;
    } casos[] = {{0, 1, true}, {2, 2, true}, {1, 1, false}, {0, 0, false}};
    for (const auto& c : casos) {
        // Puts both values in one number for the failure message: Tipo 2 with mode 2 reads 22.
        SCOPED_TRACE(int(c.tipo) * 10 + c.modo);
        t1->Datos.ModoRendimiento = 1;
        t2->Tipo = c.tipo;
        t2->Datos.ModoRendimiento = c.modo;
        Seleccionar({t1, t2});
        // Both lists grow from one case to the next, so they are emptied to count this case alone.
        ui->dialogs.clear();
        ui->entriesRefused.clear();
        Responder<TfrmDefinirRendTurbinaFija>("TfrmDefinirRendTurbinaFija",
                                              [](TfrmDefinirRendTurbinaFija* d) { d->cmdCancelarClick(); });
        Elegir(t1, "mnuRendTurbina");
        // One of the two lists must get an entry and the other none, so an entry that is neither
        // opened nor refused also fails.
        EXPECT_EQ(ui->dialogs.size(), c.ofrecido ? 1u : 0u);
        EXPECT_EQ(ui->entriesRefused.size(), c.ofrecido ? 0u : 1u);
    }
}

// The dialog writes to a plain integer through a pointer, with no element or desk involved. Text
// that is no number is refused as soon as the edit ends, and the cell goes back to 12.
TEST_F(DialogosDatosTest, ElDialogoDeNumeroMuestraElNumeroYOkEscribeLoTecleado)
{
    std::int32_t numero = 12;
    bool aceptado = false;
    {
        TfrmDefinirNumId d(&numero, &aceptado);
        EXPECT_EQ(FromQ(d.windowTitle()), "Defining object numeration 12");
        EXPECT_EQ(d.sgDatos->Cells(0, 0), "Property ");
        EXPECT_EQ(d.sgDatos->Cells(1, 0), "Value ");
        EXPECT_EQ(d.sgDatos->Cells(0, 1), " Number");
        EXPECT_EQ(d.sgDatos->Cells(1, 1), "12");
        // Set before the edit, because the box appears when the edit ends and not on OK.
        ui->ExpectBox("abc is not a valid integer value.");
        d.sgDatos->TerminarEdicion(1, 1, "abc");
        EXPECT_EQ(d.sgDatos->Cells(1, 1), "12");
        d.cmdAceptarClick();
    }
    // OK counts as accepted although the number is still 12.
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(numero, 12);  // the refused text stored nothing

    numero = 12;
    TfrmDefinirNumId d(&numero, &aceptado);
    d.sgDatos->TerminarEdicion(1, 1, "7");
    // aceptado is still true from the first dialog, so the false below comes from leaving this one
    // with Esc. The 7 typed before it must be dropped.
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(numero, 12);
}

// A number given by hand names the element in the case file: from 1 up to the largest the file's
// 32-bit integer holds. Anything else is refused where it is typed, and OK keeps the number; a
// number taken is written by OK.
TEST_F(DialogosDatosTest, UnNumeroDadoAManoVaDe1AlMayorEnteroDelFichero)
{
    const char* const regla = " is out of range: the value must be between 1 and 2147483647.";
    const char* const noEntero = " is not a valid integer value.";
    struct stCaso {
        const char* texto;
        bool tomado;
        // Stays null for the numbers that are taken. It is read for refused texts alone, so a new
        // refused case must give its reason.
        const char* motivo = nullptr;  // how it is refused
    };
    // The form is judged before the range: "2147483648" is out of range, but with a space behind
    // it the text is no integer at all. A leading space and a plus sign are allowed, so "
    // +2147483647" is taken as the largest number.
    const stCaso casos[] = {{"1", true},
                            {"2147483647", true},
                            {" +2147483647", true},
                            {"0", false, regla},
                            {"-5", false, regla},
                            {"2147483648", false, regla},
                            {"-2147483649", false, regla},
                            {"2147483648 ", false, noEntero},
                            {"99999999999x", false, noEntero}};
    for (const stCaso& c : casos) {
        SCOPED_TRACE(c.texto);
        std::int32_t numero = 12;
        bool aceptado = false;
        TfrmDefinirNumId d(&numero, &aceptado);
        if (!c.tomado)
            ui->ExpectBox(c.texto + std::string(c.motivo));
        EXPECT_EQ(d.sgDatos->TerminarEdicion(1, 1, c.texto), c.tomado);
        ui->CheckBoxes();
        // OK is clicked after a refusal as well, to show that the refused text is not picked up
        // later and the 12 stays.
        d.cmdAceptarClick();
        // std::stoll skips the leading space and accepts the plus sign, so the same text serves as
        // input and as the expected value.
        EXPECT_EQ(numero, c.tomado ? std::stoll(c.texto) : 12);
    }
}

// In a QDialog, an Enter that the focused widget leaves unhandled clicks the default button. With
// OK as default, finishing a cell with Enter could close the dialog, so it must stay open and OK
// must not be the default.
TEST_F(DialogosDatosTest, EnterEnLaRejillaNoPulsaOk)
{
    auto* nodo = new TNodoPerdidaPresion(desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
    bool aceptado = false;
    TfrmDefinirPerdidaPresion d(nodo, &aceptado, {});
    d.show();
    // The key is sent once the window is really on screen; before that, the visibility check below
    // would say little.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
    QTest::keyClick(d.sgDatos, Qt::Key_Return);
    EXPECT_TRUE(d.isVisible());
    EXPECT_FALSE(aceptado);
    EXPECT_FALSE(d.cmdAceptar->isDefault());
}

// A dialog that takes variant B: accepted only when some element's data changed.
class TfrmPruebaVarianteB : public TfrmDatosBase {
public:
    // The grid is prepared before its cell is added, and the cell holds a pointer to the node's
    // coefficient, so the node has to outlive the dialog. ComprometerAlAceptar names the grid that
    // OK writes, and VigilarElementos the elements whose data decide whether there was a change.
    TfrmPruebaVarianteB(TNodoPerdidaPresion* nodo, bool* aceptado) : TfrmDatosBase(aceptado, TVarianteAceptacion::B, nullptr)
    {
        sg = new TAdvStringGrid(this);
        PrepararRejillaPropiedades(*sg, 1, 100, 300);
        sg->AddData(1, 1, &nodo->CoefPerdida, "0.###", "", 1.0L);
        ComprometerAlAceptar(sg);
        VigilarElementos({nodo});
        nodo_ = nodo;
    }
    // Created with the dialog as its Qt parent, which deletes it. It is public so that the test
    // can type into it.
    TAdvStringGrid* sg;
    // A change made outside the grid (a list edit, a file read), to data the grid does not show.
    void Restablecer() { ++nodo_->NumId; }

private:
    // Kept for Restablecer, which changes the node directly. The dialog does not own it.
    TNodoPerdidaPresion* nodo_;
};

// The four cases share one node and depend on their order: the second raises the coefficient from
// 2 to 3, so typing 3 again in the third is no change. The last alters NumId, which the grid does
// not show, and must still be accepted.
TEST_F(DialogosDatosTest, LaVarianteBAceptaSoloCuandoCambiaAlgunDato)
{
    auto* nodo = new TNodoPerdidaPresion(desk, 300, 300, TNodoPerdidaPresion::kTipoLaminar);
    nodo->CoefPerdida = 2;
    struct Caso {
        const char* nombre;
        std::function<void(TfrmPruebaVarianteB&)> hacer;
        bool aceptado;
    };
    const Caso casos[] = {
        {"nothing", [](TfrmPruebaVarianteB&) {}, false},
        {"typed", [](TfrmPruebaVarianteB& d) { d.sg->TerminarEdicion(1, 1, "3"); }, true},
        {"the same value typed", [](TfrmPruebaVarianteB& d) { d.sg->TerminarEdicion(1, 1, "3"); }, false},
        {"outside the grid", [](TfrmPruebaVarianteB& d) { d.Restablecer(); }, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        bool aceptado = false;
        // A new dialog for each case, so the comparison starts from the node as the case before
        // left it.
        TfrmPruebaVarianteB d(nodo, &aceptado);
        c.hacer(d);
        d.cmdAceptarClick();
        EXPECT_EQ(aceptado, c.aceptado);
    }
}

} // namespace
