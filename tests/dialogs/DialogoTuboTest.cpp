// The pipe data dialog on real desks: what it shows for one pipe or several, the rules that
// follow the duct type, the wall temperature and the numerical method, the composition presets
// and species rows, the sections and wall layers, and what OK and Cancel leave in the pipes.
#include <QApplication>
#include <QComboBox>
#include <QScrollBar>
#include <QPlainTextEdit>
#include <QTest>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirDatosTubo.h"
#include "model/Ejecucion.h"
#include "platform/Stream.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::Centro;

namespace {

// Two ways to reach the dialog: Dialogo builds it directly on a pipe, without menu or event loop,
// and DesdeMenu goes through the desk's pop-up entry, so that the opener, the selection and the
// undo step take part. The desk and the scripted user interface, ui, come from the base fixture.
class DialogoTuboTest : public testsupport::DialogosFixture {
protected:
    // Puts a new pipe on the fixture's desk. Tests that need several pipes pass different
    // positions, because DesdeMenu clicks at the centre of the pipe it is given.
    TTubo* Tubo(int x = 300, int y = 300)
    {
        auto* t = new TTubo(desk, x, y, nullptr, nullptr);
        return t;
    }
    // The dialog on the pipe and the others, as the opener builds it.
    struct Dialogo {
        // The dialog gets the addresses of the pipe's own method and composition blocks, not
        // copies, so the pipe must be alive for as long as the dialog is in use.
        Dialogo(TTubo* t, const std::vector<TTubo*>& otros = {})
            : d(t, &aceptado, otros, &t->ModeloCalculo, &t->CompInicial)
        {
        }
        // Must stay declared before d: members are initialised in order, so a later place would
        // set it to false after the dialog's constructor had already received its address.
        bool aceptado = false;
        TfrmDefinirDatosTubo d;
        // Lets a test write d->sgDatos for the dialog's members while d.aceptado still reads the
        // flag beside it.
        TfrmDefinirDatosTubo* operator->() { return &d; }
    };
    // Opens the dialog from the pipe's pop-up entry "Data...", answered by manejar.
    void DesdeMenu(TTubo* t, std::function<void(TfrmDefinirDatosTubo*)> manejar)
    {
        // The handler holds its own copy of manejar, so it stays valid while it is registered. It
        // hands back the result that the test's OK or Cancel click left in the dialog, which is
        // how the opener learns the answer.
        ui->OnDialog("TfrmDefinirDatosTubo", [manejar](QDialog* d) {
            manejar(static_cast<TfrmDefinirDatosTubo*>(d));
            return d->result();
        });
        // The menu answer and the dialog handler are both set before the click, since the right
        // click opens the menu and then the dialog before it returns.
        ui->ChooseMenuEntry("mnuDefinirTubo");
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(t));
    }
    // Needs run settings on the desk: front() on an empty list is undefined. The test that deletes
    // them therefore searches the desk itself afterwards.
    TEjecucion* Ejecucion() { return desk->BuscarObjetosPorTipo<TEjecucion>().front(); }
    static std::string Memo(TAdvStringGrid* sg) { return FromQ(sg->Memo->toPlainText()); }
    // Asks isHidden and not isVisible, because most tests never show the dialog. In Qt a child of
    // an unshown window is never visible, while isHidden tells whether the widget itself was
    // hidden.
    static bool Oculta(TAdvStringGrid* sg) { return sg->Contenedor()->isHidden(); }
    // Compares bytes, so a composition only counts as equal if its floats are exactly the same,
    // with no tolerance for rounding.
    static bool Iguales(const stComposicion& a, const stComposicion& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
    static bool Iguales(const stModeloCalculoTubos& a, const stModeloCalculoTubos& b)
    {
        return std::memcmp(&a, &b, sizeof a) == 0;
    }
};

TEST_F(DialogoTuboTest, UnTuboAbreEnSusFilasYOkDesdeElMenuEsUnPasoDeshacible)
{
    Ejecucion()->Datos.CalculoEspecies = 1;
    TTubo* t = Tubo();
    t->NumId = 7;
    // Coolant 1 is water, which enables the water temperature row. That is why the heat
    // transmission grid can open on its row 2 below; with the other coolant it stays on row 1.
    t->DatosGenerales.TipoRefrigerante = 1;
    t->DatosGenerales.Rugosidad = 0.02f;
    t->DatosGenerales.DiametroEntrada = 0.045f;
    DesdeMenu(t, [](TfrmDefinirDatosTubo* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining duct number 7");
        EXPECT_EQ(d->PageControl1->currentWidget(), d->tsDatos);
        EXPECT_EQ(d->sgDatos->RowCount(), 12);
        EXPECT_EQ(d->sgDatos->Row(), 4);
        EXPECT_EQ(Memo(d->sgDatos), "Note: Duct roughness (mm) ");
        EXPECT_EQ(d->sgDatos->Cells(1, 4), "0.02");
        // Diameters are stored in metres and edited in millimetres: 0.045 is shown as 45, and the
        // 50 typed below comes back as 0.05.
        EXPECT_EQ(d->sgDiametroInicial->Cells(1, 1), "45");
        EXPECT_EQ(d->sgTransmisionCalor->Row(), 2);
        EXPECT_EQ(d->sgCompInicial->Row(), 4);
        d->sgDatos->TerminarEdicion(1, 6, "35");
        d->sgDiametroInicial->TerminarEdicion(1, 1, "50");
        d->cmdAceptarClick();
    });
    ASSERT_EQ(ui->dialogs, std::vector<std::string>{"TfrmDefinirDatosTubo"});
    EXPECT_EQ(t->DatosGenerales.TempInicialGas, 35.0f);
    EXPECT_EQ(t->DatosGenerales.DiametroEntrada, 0.05f);
    // The undo step is read before the second opening, whose Cancel must leave the stack at the
    // size it has here.
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, "Define duct ");

    // Cancel: nothing written and no undo step.
    const std::size_t pasos = desk->PilaDeshacer.size();
    // Opens the same pipe again with a new handler. The 99 typed here lives only in the grid, so
    // the pipe keeps the 35 of the first round.
    DesdeMenu(t, [](TfrmDefinirDatosTubo* d) {
        d->sgDatos->TerminarEdicion(1, 6, "99");
        d->cmdCancelarClick();
    });
    EXPECT_EQ(t->DatosGenerales.TempInicialGas, 35.0f);
    EXPECT_EQ(desk->PilaDeshacer.size(), pasos);
}

// Two selected pipes with different compositions are opened from the first one's menu. The answer
// Yes must replace both compositions whole, not only the cells in which they agreed.
TEST_F(DialogoTuboTest, ElTipoDeConductoPreguntaSoloTrasElFocoYSiEscribeElPreajusteEnTodos)
{
    TTubo* a = Tubo(300, 300);
    TTubo* b = Tubo(700, 300);
    for (TTubo* t : {a, b}) {
        t->DatosGenerales.TipoConducto = 1;
        t->CompInicial = ComposicionAtmosferica();
    }
    // Only O2 differs between the pipes, which is enough to make cell (1, 1) not common.
    b->CompInicial.O2 = 0.2f;
    // The opener takes the other pipes from the selection, so both are selected although the menu
    // is opened on a.
    a->AsignarSeleccionado(true);
    b->AsignarSeleccionado(true);
    ui->AnswerBoxes({IDYES});
    DesdeMenu(a, [](TfrmDefinirDatosTubo* d) {
        EXPECT_FALSE(d->sgCompInicial->EsComun(1, 1));
        // Stands for the grid getting the focus. Without it the change of type on the next line
        // would ask nothing, and the queued Yes would go unused.
        d->sgDatos->Entrar();
        d->sgDatos->ElegirEnLista(1, 2, 2);
        // The exhaust preset for rows 1 to 11 in order, as the grid writes it. Row 10 reads 1 and
        // row 11 reads 0, the reverse of the fresh air preset.
        const char* esperados[] = {"0.076266", "0.1359475", "0.0638535", "0", "0", "0",
                                   "0",        "0",         "0.723933",  "1", "0"};
        for (int fila = 1; fila <= 11; ++fila)
            EXPECT_EQ(d->sgCompInicial->Cells(1, fila), esperados[fila - 1]) << fila;
        d->cmdAceptarClick();
    });
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, "Do you want to use the default values for this type of duct?");
    EXPECT_EQ(ui->boxes[0].caption, "Information");
    EXPECT_EQ(ui->boxes[0].flags, 0x2034);
    for (TTubo* t : {a, b}) {
        EXPECT_EQ(t->DatosGenerales.TipoConducto, 2);
        // The grid shows text, but the comparison is on bytes, so the stored fields must be the
        // very floats of the preset in both pipes.
        EXPECT_TRUE(Iguales(t->CompInicial, ComposicionEscape()));
    }
}

// Five choices of type and three questions: type 3 comes before the focus, types 2, 4 and 0 ask
// one question each, and the repeated 0 asks nothing.
TEST_F(DialogoTuboTest, SinFocoNoSePreguntaNoConservaLaComposicionYCadaCambioVuelveAPreguntar)
{
    TTubo* t = Tubo();
    t->DatosGenerales.TipoConducto = 1;
    t->CompInicial = ComposicionAtmosferica();
    Dialogo d(t);
    // Before the grid had the focus: no question.
    d->sgDatos->ElegirEnLista(1, 2, 3);
    EXPECT_TRUE(ui->boxes.empty());
    d->sgDatos->Entrar();
    // The answers are used in order: No for type 2, Yes for type 4, Yes for type 0.
    ui->AnswerBoxes({IDNO, IDYES, IDYES});
    d->sgDatos->ElegirEnLista(1, 2, 2);
    // After No the type has changed but the composition is still the pipe's atmospheric one.
    EXPECT_EQ(d->sgCompInicial->Cells(1, 1), "0.2275754");
    d->sgDatos->ElegirEnLista(1, 2, 4);
    // Type 4 brings the atmospheric preset, so O2 reads the same as before; the question itself is
    // proved by the count of boxes at the end.
    EXPECT_EQ(d->sgCompInicial->Cells(1, 11), "1");
    EXPECT_EQ(d->sgCompInicial->Cells(1, 1), "0.2275754");
    // Type 0 brings pure fresh air: the species go to 0 and only row 11 is 1.
    d->sgDatos->ElegirEnLista(1, 2, 0);
    EXPECT_EQ(d->sgCompInicial->Cells(1, 1), "0");
    EXPECT_EQ(d->sgCompInicial->Cells(1, 11), "1");
    // The same type again asks nothing.
    d->sgDatos->ElegirEnLista(1, 2, 0);
    EXPECT_EQ(ui->boxes.size(), 3u);
    d->cmdCancelarClick();
    EXPECT_TRUE(Iguales(t->CompInicial, ComposicionAtmosferica()));
    EXPECT_EQ(t->DatosGenerales.TipoConducto, 1);
}

// Which pages and check box show, at opening, for each duct type and wall-temperature mode.
TEST_F(DialogoTuboTest, PaginasSegunTipoDeConductoYTemperaturaDePared)
{
    // One duct type and wall mode, with what is expected of the heat transmission page, the layers
    // page and the cylinder head check box, in that order.
    struct Caso {
        std::int8_t tipo;
        std::int32_t pared;
        bool calor, capas, culata;
    };
    // Wall mode 2, constant temperature, hides both pages and shows the check box for the duct
    // types tried. In the other modes type 0 shows nothing, types 1 and 2 show both pages, and
    // types 3 and 4 show the layers and the check box.
    const Caso casos[] = {
        {0, 0, false, false, false}, {1, 0, true, true, false},  {2, 1, true, true, false},
        {3, 0, false, true, true},   {4, 1, false, true, true},  {0, 2, false, false, true},
        {1, 2, false, false, true},  {2, 2, false, false, true}, {3, 2, false, false, true},
    };
    TTubo* t = Tubo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << int(c.tipo) << " " << c.pared);
        t->DatosGenerales.TipoConducto = c.tipo;
        t->DatosGenerales.CalculoTempPared = c.pared;
        // A new dialog for each case, because the rules applied at opening differ from those that
        // follow a choice made in the grid.
        Dialogo d(t);
        EXPECT_EQ(d->PageControl1->PaginaVisible(d->tsTransmisionCalor), c.calor);
        EXPECT_EQ(d->PageControl1->PaginaVisible(d->tsCapas), c.capas);
        EXPECT_EQ(!d->cbObtenerDatosCulata->isHidden(), c.culata);
        for (QWidget* siempre : {d->tsDatos, d->tsTramos, d->tsModeloCalculoTubos, d->tsCompInicial})
            EXPECT_TRUE(d->PageControl1->PaginaVisible(siempre));
    }
}

// At opening, constant temperature hides the two pages, but choosing it later does not hide them
// again. The test goes from constant to variable and back, and expects the pages to stay.
TEST_F(DialogoTuboTest, LaTemperaturaVariableMuestraLasPaginasYLaConstanteLasDejaComoEstan)
{
    TTubo* t = Tubo();
    t->DatosGenerales.TipoConducto = 2;
    t->DatosGenerales.CalculoTempPared = 2;
    Dialogo d(t);
    EXPECT_FALSE(d->PageControl1->PaginaVisible(d->tsTransmisionCalor));
    EXPECT_FALSE(d->PageControl1->PaginaVisible(d->tsCapas));
    d->sgDatos->ElegirEnLista(1, 3, 0);
    EXPECT_EQ(d->sgDatos->Cells(1, 3), "Variable with thermal inertia ");
    EXPECT_TRUE(d->PageControl1->PaginaVisible(d->tsTransmisionCalor));
    EXPECT_TRUE(d->PageControl1->PaginaVisible(d->tsCapas));
    d->sgDatos->ElegirEnLista(1, 3, 2);
    EXPECT_TRUE(d->PageControl1->PaginaVisible(d->tsTransmisionCalor));
    EXPECT_TRUE(d->PageControl1->PaginaVisible(d->tsCapas));
    // Under constant temperature a new duct type changes no page.
    d->sgDatos->ElegirEnLista(1, 2, 0);
    EXPECT_TRUE(d->PageControl1->PaginaVisible(d->tsCapas));
}

TEST_F(DialogoTuboTest, LaTemperaturaDelAguaSoloSeEditaConRefrigeranteAgua)
{
    TTubo* t = Tubo();
    t->DatosGenerales.TipoConducto = 1;
    t->DatosGenerales.CalculoTempPared = 0;
    Dialogo d(t);
    TAdvStringGrid* sg = d->sgTransmisionCalor;
    EXPECT_FALSE(sg->EstaHabilitada(1, 2));
    EXPECT_EQ(sg->Row(), 1) << "a grey row is not made current";
    // Item 1 of the coolant list is water. The row follows the list at once in both directions,
    // without OK.
    sg->ElegirEnLista(1, 1, 1);
    EXPECT_TRUE(sg->SeleccionarCelda(1, 2));
    sg->ElegirEnLista(1, 1, 0);
    EXPECT_FALSE(sg->EstaHabilitada(1, 2));
}

// The method and sub-model choices: which grids show and what the Courant cell reads.
TEST_F(DialogoTuboTest, MetodoYSubmodelosMuestranSusRejillasYPreajustanElCourant)
{
    // A path through the lists and its outcome. The sub-model choices are made after the method,
    // since their grids only come up with the choice before them: Lax-Wendroff shows the first and
    // FCT shows the second.
    struct Caso {
        const char* nombre;
        int metodo, sub1, sub2;  // -1: not chosen
        bool verSub1, verSub2, verCESE;
        const char* courant;
    };
    // The preset is 0.866 for the two DD variants tried and 1.0 in the other cases. The TVD case
    // chooses the method the pipe already has, and the preset is still written over 0.5.
    const Caso casos[] = {
        {"CE-SE", 1, -1, -1, false, false, true, "1.0"},
        {"TVD", 2, -1, -1, false, false, false, "1.0"},
        {"LW without correction", 0, 0, -1, true, false, false, "1.0"},
        {"LW FCT DD-PAD", 0, 1, 1, true, true, false, "0.866"},
        {"LW FCT DD-NAD", 0, 1, 0, true, true, false, "0.866"},
        {"LW FCT DS-NAD", 0, 1, 3, true, true, false, "1.0"},
        {"LW FCT DS-EAD", 0, 1, 5, true, true, false, "1.0"},
    };
    TTubo* t = Tubo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The members are the method, the correction, the FCT variant, the Courant number and the
        // CE-SE parameter. A Courant of 0.5 is no preset, so a change to it can be seen.
        t->ModeloCalculo = {2, 0, 0, 0.5f, 2.0f};
        Dialogo d(t);
        // Opening shows the stored number; a preset is written only when the user chooses from a
        // list.
        EXPECT_EQ(d->sgModeloPrincipal->Cells(1, 2), "0.5");
        d->sgModeloPrincipal->ElegirEnLista(1, 1, c.metodo);
        if (c.sub1 >= 0)
            d->sgSubModelo1->ElegirEnLista(1, 1, c.sub1);
        if (c.sub2 >= 0)
            d->sgSubModelo2->ElegirEnLista(1, 1, c.sub2);
        EXPECT_EQ(!Oculta(d->sgSubModelo1), c.verSub1);
        EXPECT_EQ(!Oculta(d->sgSubModelo2), c.verSub2);
        EXPECT_EQ(!Oculta(d->sgParametroCESE), c.verCESE);
        EXPECT_EQ(d->sgModeloPrincipal->Cells(1, 2), c.courant);
        d->cmdAceptarClick();
        EXPECT_EQ(t->ModeloCalculo.Metodo, c.metodo);
        EXPECT_EQ(t->ModeloCalculo.NumeroCourant, std::stof(c.courant));
        // Checked only where the case chose a variant.
        if (c.sub2 >= 0) {
            EXPECT_EQ(t->ModeloCalculo.VarianteFCT, c.sub2);
        }
    }
}

// Chosen in the list the user opened, the method is read while its row is still current.
TEST_F(DialogoTuboTest, ElMetodoElegidoEnLaListaConElFocoAplicaSusReglas)
{
    TTubo* t = Tubo();
    t->ModeloCalculo = {0, 1, 1, 0.866f, 2.0f};
    Dialogo d(t);
    d->show();
    d->activateWindow();
    // Qt gives a widget the focus only in the active window, so without this wait the check on
    // hasFocus could not hold.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d.d));
    // The page must be in front before the combo asks for the focus, because a widget on a page
    // that is not shown cannot take it.
    d->PageControl1->SetActivePage(d->tsModeloCalculoTubos);
    ASSERT_TRUE(d->sgModeloPrincipal->SeleccionarCelda(1, 1));
    QComboBox* lista = d->sgModeloPrincipal->GetCombo(1, 1);
    lista->setFocus();
    ASSERT_TRUE(lista->hasFocus());
    // Emitting the signal does not move the combo's own index; the chosen item reaches the
    // handlers as the argument, 1 for CE-SE.
    emit lista->activated(1);
    EXPECT_EQ(d->sgModeloPrincipal->Row(), 1);
    EXPECT_FALSE(Oculta(d->sgParametroCESE));
    EXPECT_TRUE(Oculta(d->sgSubModelo1));
    EXPECT_EQ(d->sgModeloPrincipal->Cells(1, 2), "1.0");
    d->cmdCancelarClick();
}

// Three dialogs on the same pipes. The first shows 0.8, not the preset 1.0; the second is accepted
// untouched and leaves 0.8 and 0.7 apart; the third chooses a method, which gives both pipes 1.0.
TEST_F(DialogoTuboTest, AlAbrirSeVeElCourantGuardadoYTubosDistintosSiguenDistintos)
{
    TTubo* a = Tubo(300, 300);
    TTubo* b = Tubo(700, 300);
    a->ModeloCalculo = {1, 0, 0, 0.8f, 2.0f};
    b->ModeloCalculo = {1, 0, 0, 0.7f, 2.0f};
    {
        Dialogo d(a);
        EXPECT_EQ(d->sgModeloPrincipal->Cells(1, 2), "0.8");
        EXPECT_FALSE(Oculta(d->sgParametroCESE));
    }
    {
        Dialogo d(a, {b});
        EXPECT_FALSE(d->sgModeloPrincipal->EsComun(1, 2));
        d->cmdAceptarClick();
        EXPECT_EQ(a->ModeloCalculo.NumeroCourant, 0.8f);
        EXPECT_EQ(b->ModeloCalculo.NumeroCourant, 0.7f);
    }
    // A preset is a value for all of them, written with the user's decimal separator.
    struct Separador {
        // The separator is global to the program, so the destructor puts the point back for the
        // tests that follow. The object is declared before the dialog and therefore outlives it.
        Separador() { SetDecimalSeparator(','); }
        ~Separador() { SetDecimalSeparator('.'); }
    } coma;
    Dialogo d(a, {b});
    d->sgModeloPrincipal->ElegirEnLista(1, 1, 2);
    // The text must be readable with the same separator: had the preset been written as 1.0, OK
    // would have had to read a number with a foreign point.
    EXPECT_EQ(d->sgModeloPrincipal->Cells(1, 2), "1,0");
    d->cmdAceptarClick();
    EXPECT_EQ(a->ModeloCalculo.NumeroCourant, 1.0f);
    EXPECT_EQ(b->ModeloCalculo.NumeroCourant, 1.0f);
}

// The parameter is typed while CE-SE is the method. With CE-SE still chosen at OK it is stored as
// 3.5; after changing to TVD the pipe keeps its 2.0.
TEST_F(DialogoTuboTest, ElParametroCESESoloSeEscribeSiElMetodoQuedaEnCESE)
{
    TTubo* t = Tubo();
    for (const int final : {1, 2}) {
        SCOPED_TRACE(final);
        t->ModeloCalculo = {1, 0, 0, 1.0f, 2.0f};
        Dialogo d(t);
        // Typed before the method is chosen, so that in the second round a new value is waiting in
        // a grid that then gets hidden.
        d->sgParametroCESE->TerminarEdicion(1, 1, "3.5");
        d->sgModeloPrincipal->ElegirEnLista(1, 1, final);
        d->cmdAceptarClick();
        EXPECT_EQ(t->ModeloCalculo.Metodo, final);
        EXPECT_EQ(t->ModeloCalculo.ParametroCESE, final == 1 ? 3.5f : 2.0f);
    }
}

// The two resets of the method block reach the pipe at OK only.
TEST_F(DialogoTuboTest, LosReinicosDelModeloLleganAlTuboSoloConOk)
{
    // The method block before the dialog and after OK, with nothing edited in between.
    struct Caso {
        const char* nombre;
        stModeloCalculoTubos antes, tras;
    };
    // Outside Lax-Wendroff the correction goes from 1 to 0 and the variant stays 4. In
    // Lax-Wendroff without correction the variant goes from 4 to 0. With FCT both are in use and
    // nothing changes.
    const Caso casos[] = {
        {"TVD with FCT", {2, 1, 4, 1.0f, 2.0f}, {2, 0, 4, 1.0f, 2.0f}},
        {"Lax-Wendroff without correction", {0, 0, 4, 1.0f, 2.0f}, {0, 0, 0, 1.0f, 2.0f}},
        {"Lax-Wendroff with FCT", {0, 1, 4, 1.0f, 2.0f}, {0, 1, 4, 1.0f, 2.0f}},
    };
    TTubo* t = Tubo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        t->ModeloCalculo = c.antes;
        {
            // Cancel comes first, on the same values, to show that opening alone does not reset
            // the pipe's block, although the dialog holds its address.
            Dialogo d(t);
            d->cmdCancelarClick();
            EXPECT_FALSE(d.aceptado);
        }
        EXPECT_TRUE(Iguales(t->ModeloCalculo, c.antes));
        Dialogo d(t);
        d->cmdAceptarClick();
        EXPECT_TRUE(d.aceptado);
        EXPECT_TRUE(Iguales(t->ModeloCalculo, c.tras));
    }
}

// Which composition rows can be selected under each species setting of the run.
TEST_F(DialogoTuboTest, FilasDeEspeciesSegunLaEjecucion)
{
    // The two species settings of the run and the rows that can be selected under them; rows not
    // listed must be grey.
    struct Caso {
        std::int32_t especies, combustible;
        std::vector<int> habilitadas;
    };
    // With species calculation rows 1 to 7 and 9 are open, without it rows 10 and 11. The fuel
    // setting adds row 8 in both cases.
    const Caso casos[] = {
        {1, 0, {1, 2, 3, 4, 5, 6, 7, 9}},
        {1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {0, 0, {10, 11}},
        {0, 1, {8, 10, 11}},
    };
    TTubo* t = Tubo();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.especies << " " << c.combustible);
        Ejecucion()->Datos.CalculoEspecies = c.especies;
        Ejecucion()->Datos.EspecieCombustible = c.combustible;
        Dialogo d(t);
        for (int fila = 1; fila <= 11; ++fila) {
            const bool esperada = std::count(c.habilitadas.begin(), c.habilitadas.end(), fila) > 0;
            EXPECT_EQ(d->sgCompInicial->EstaHabilitada(1, fila), esperada) << fila;
            // Asked besides EstaHabilitada because a grey row must also refuse to become the
            // current one.
            EXPECT_EQ(d->sgCompInicial->SeleccionarCelda(1, fila), esperada) << fila;
        }
    }
    // A desk without run settings: those of new run settings.
    delete Ejecucion();
    ASSERT_TRUE(desk->BuscarObjetosPorTipo<TEjecucion>().empty());
    Dialogo d(t);
    for (int fila = 1; fila <= 11; ++fila)
        EXPECT_EQ(d->sgCompInicial->EstaHabilitada(1, fila), fila >= 10) << fila;
}

// The user cannot reach rows 8, 10 and 11 under species calculation, but a preset must still write
// them and OK must still store them. Otherwise the exhaust values would remain there beside the
// new ones.
TEST_F(DialogoTuboTest, UnPreajusteEscribeLasFilasGrisesYOkLasGuarda)
{
    Ejecucion()->Datos.CalculoEspecies = 1;
    TTubo* t = Tubo();
    t->CompInicial = ComposicionEscape();
    Dialogo d(t);
    for (int fila : {8, 10, 11})
        EXPECT_FALSE(d->sgCompInicial->SeleccionarCelda(1, fila));
    d->AsignarComposicionAireFresco();
    EXPECT_EQ(d->sgCompInicial->Cells(1, 10), "0");
    EXPECT_EQ(d->sgCompInicial->Cells(1, 11), "1");
    d->cmdAceptarClick();
    // Starts with its members at zero and sets fresh air alone, so the comparison also proves that
    // nothing of the exhaust composition was left.
    stComposicion aire{};
    aire.AireFresco = 1.0f;
    EXPECT_TRUE(Iguales(t->CompInicial, aire));
}

// Wall temperatures of 0, 10 and 20 make the cell not common; the typed 5 must reach the three
// pipes. Their sections and layers differ or belong to one pipe, so those tables are hidden and OK
// must leave them alone.
TEST_F(DialogoTuboTest, TresTubosRecibenElValorTecleadoYNoVenTramosNiCapas)
{
    TTubo* t[3] = {Tubo(300, 300), Tubo(700, 300), Tubo(1100, 300)};
    for (int i = 0; i < 3; ++i) {
        t[i]->DatosGenerales.TempInicialPared = float(10 * i);
        t[i]->DatosGenerales.TipoConducto = 2;
        t[i]->DatosGenerales.CalculoTempPared = 0;
        t[i]->Tramos = {{float(i + 1), 0.05f}};
        t[i]->Capas = {stCapaTubo{1, 0, 0.002f, 7800, 460, 50, 0, 0}};
    }
    for (TTubo* x : t)
        x->AsignarSeleccionado(true);
    // Opened on the middle pipe, so neither the first nor the last of the selection is the one
    // that leads.
    DesdeMenu(t[1], [](TfrmDefinirDatosTubo* d) {
        EXPECT_TRUE(d->gbTramos->isHidden());
        EXPECT_TRUE(d->gbCapas->isHidden());
        EXPECT_FALSE(d->sgDatos->EsComun(1, 5));
        // An ASSERT inside the lambda ends only the lambda. The dialog would then go unaccepted
        // and the checks on the pipes below would fail too.
        ASSERT_TRUE(d->sgDatos->SeleccionarCelda(1, 5));
        d->sgDatos->TerminarEdicion(1, 5, "5");
        d->cmdAceptarClick();
    });
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(t[i]->DatosGenerales.TempInicialPared, 5.0f);
        EXPECT_EQ(t[i]->Tramos.size(), 1u);
        EXPECT_EQ(t[i]->Tramos[0].Longitud, float(i + 1));
        EXPECT_EQ(t[i]->Capas.size(), 1u);
    }
}

// A list field whose stored value has no item: the grid says so, the rules read item 0 and the
// value stays.
TEST_F(DialogoTuboTest, UnaListaConValorSinItemConservaElValor)
{
    // How to store the odd value, how to check that it survived, and the two numbers that the
    // message must name.
    struct Caso {
        const char* nombre;
        std::function<void(TTubo*)> poner;
        std::function<bool(const TTubo*)> conservado;
        int valor, items;
    };
    // In these cases the value equals the number of items, so it is the first one past the end:
    // with 5 duct types the items run from 0 to 4 and the stored value is 5.
    const Caso casos[] = {
        {"duct type", [](TTubo* t) { t->DatosGenerales.TipoConducto = 5; },
         [](const TTubo* t) { return t->DatosGenerales.TipoConducto == 5; }, 5, 5},
        {"wall", [](TTubo* t) { t->DatosGenerales.CalculoTempPared = 3; },
         [](const TTubo* t) { return t->DatosGenerales.CalculoTempPared == 3; }, 3, 3},
        {"coolant", [](TTubo* t) { t->DatosGenerales.TipoRefrigerante = 2; },
         [](const TTubo* t) { return t->DatosGenerales.TipoRefrigerante == 2; }, 2, 2},
        {"method", [](TTubo* t) { t->ModeloCalculo.Metodo = 3; },
         [](const TTubo* t) { return t->ModeloCalculo.Metodo == 3; }, 3, 3},
        {"sub-model 2", [](TTubo* t) { t->ModeloCalculo = {0, 1, 6, 1.0f, 2.0f}; },
         [](const TTubo* t) { return t->ModeloCalculo.VarianteFCT == 6; }, 6, 6},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        TTubo* t = Tubo();
        // Set before poner, so that the duct type case can overwrite it.
        t->DatosGenerales.TipoConducto = 1;
        c.poner(t);
        // Announced before the dialog is built, because the grid raises the message while it fills
        // its lists.
        ui->ExpectBox("Item por defecto: " + IntToStr(c.valor) + "\nNumItems: " + IntToStr(c.items) +
                      "\nEl item por defecto es incorrecto");
        Dialogo d(t);
        ui->CheckBoxes();
        // Entering the grid must not count as a choice: the value has to survive both the focus
        // and OK.
        d->sgDatos->Entrar();
        d->cmdAceptarClick();
        EXPECT_TRUE(c.conservado(t));
        delete t;
    }
}

// Type 5 follows the rules of type 0, which hides both pages even with a variable wall
// temperature. The cell has no combo, so nothing can overwrite the 5 at OK.
TEST_F(DialogoTuboTest, UnTipoDeConductoSinItemSeLeeComoNoDefinido)
{
    TTubo* t = Tubo();
    t->DatosGenerales.TipoConducto = 5;
    t->DatosGenerales.CalculoTempPared = 0;
    ui->ExpectBox("Item por defecto: 5\nNumItems: 5\nEl item por defecto es incorrecto");
    Dialogo d(t);
    EXPECT_FALSE(d->PageControl1->PaginaVisible(d->tsTransmisionCalor));
    EXPECT_FALSE(d->PageControl1->PaginaVisible(d->tsCapas));
    EXPECT_EQ(d->sgDatos->GetCombo(1, 2), nullptr);
    d->cmdAceptarClick();
    EXPECT_EQ(t->DatosGenerales.TipoConducto, 5);
}

// The pipe starts with no sections and one layer, to show that each delete button follows its own
// list. Sections are then added, edited, deleted and stored.
TEST_F(DialogoTuboTest, TramosSeAnadenBorranYGuardanEnMetros)
{
    TTubo* t = Tubo();
    t->Tramos.clear();
    t->Capas = {stCapaTubo{}};
    Dialogo d(t);
    EXPECT_TRUE(d->sgTramos->isHidden());
    EXPECT_FALSE(d->cmdEliminar->isEnabled());
    EXPECT_TRUE(d->cmdEliminarCapa->isEnabled()) << "layers follow their own list";
    d->cmdAddTramoClick();
    // The header and the one new section.
    ASSERT_EQ(d->sgTramos->RowCount(), 2);
    EXPECT_EQ(d->sgTramos->FixedRows(), 1);
    EXPECT_EQ(d->sgTramos->Cells(0, 1), "1");
    EXPECT_EQ(d->sgTramos->Cells(1, 1), "0");
    EXPECT_EQ(d->sgTramos->Cells(2, 1), "0");
    EXPECT_EQ(d->sgTramos->Cells(1, 0), "Length (mm) ");
    EXPECT_FALSE(d->sgTramos->isHidden());
    EXPECT_TRUE(d->cmdEliminar->isEnabled());
    // An edit survives the next add.
    d->sgTramos->TerminarEdicion(1, 1, "250");
    d->sgTramos->TerminarEdicion(2, 1, "40");
    d->cmdAddTramoClick();
    EXPECT_EQ(d->sgTramos->Cells(1, 1), "250");
    // The new section becomes the current row, and delete works on the current row: the second
    // section goes and the edited one stays.
    EXPECT_EQ(d->sgTramos->Row(), 2);
    d->cmdEliminarClick();
    EXPECT_EQ(d->sgTramos->RowCount(), 2);
    d->cmdAceptarClick();
    ASSERT_EQ(t->Tramos.size(), 1u);
    // Typed in millimetres and stored in metres: 250 becomes 0.25 and 40 becomes 0.04.
    EXPECT_EQ(t->Tramos[0].Longitud, 0.25f);
    EXPECT_EQ(t->Tramos[0].DiametroSalida, 0.04f);

    // The only section deleted: the table hides; added again, its header is fixed.
    Dialogo e(t);
    // Delete needs a current section, so row 1 is selected first in the new dialog.
    EXPECT_TRUE(e->sgTramos->SeleccionarCelda(1, 1));
    e->cmdEliminarClick();
    EXPECT_TRUE(e->sgTramos->isHidden());
    EXPECT_FALSE(e->cmdEliminar->isEnabled());
    e->cmdAddTramoClick();
    EXPECT_EQ(e->sgTramos->FixedRows(), 1);
    EXPECT_FALSE(e->sgTramos->isHidden());
}

// The sections' number column takes what the table's design width leaves, so the value columns
// fit whole beside it: also for the first section added, while the table was hidden and never
// laid out, and when the dialog grows.
TEST_F(DialogoTuboTest, LaColumnaDeNumeroDeTramosNoTapaLosValores)
{
    TTubo* t = Tubo();
    t->Tramos.clear();
    Dialogo d(t);
    // The page is brought to the front before showing, so that the table gets a real layout;
    // column widths mean nothing in a page that was never laid out.
    d->PageControl1->setCurrentWidget(d->tsTramos);
    d->show();
    QApplication::processEvents();
    ASSERT_TRUE(d->sgTramos->isHidden());
    d->cmdAddTramoClick();
    QApplication::processEvents();
    TAdvStringGrid* sg = d->sgTramos;
    ASSERT_TRUE(sg->isVisible());
    // The first round leaves the size alone and measures the table just after the first section
    // was added; the second widens the dialog by 300 pixels and measures again.
    for (int ancho : {0, 300}) {
        SCOPED_TRACE(ancho);
        d->resize(d->width() + ancho, d->height());
        QApplication::processEvents();
        EXPECT_GE(sg->ColWidth(1), 90);
        EXPECT_GE(sg->ColWidth(2), 90);
        EXPECT_LE(sg->ColWidth(0) + sg->ColWidth(1) + sg->ColWidth(2), sg->viewport()->width());
        EXPECT_EQ(sg->horizontalScrollBar()->maximum(), 0) << "nothing to scroll to sideways";
    }
    d->close();
}

// What is typed is stored with all its digits and shown again by the cell's pattern; a value no
// pipe can have is refused where it is typed; a dialog accepted untouched changes nothing.
TEST_F(DialogoTuboTest, LoTecleadoSeGuardaEnteroYUnDiametroOLongitudNegativosSeRechazan)
{
    // Three steps on one pipe: a long number is stored, negative values are refused in two grids,
    // and a second dialog accepted without edits must leave the pipe's saved bytes as they were.
    TTubo* t = Tubo();
    t->Tramos = {{0.5f, 0.04f}};
    {
        Dialogo d(t);
        d->sgDiametroInicial->TerminarEdicion(1, 1, "40.1234567");
        ui->ExpectBox("-40 is out of range: the value must be greater than 0.");
        d->sgDiametroInicial->TerminarEdicion(1, 1, "-40");
        // The refused -40 leaves the earlier entry in the cell, not an empty one.
        EXPECT_EQ(d->sgDiametroInicial->Cells(1, 1), "40.1234567");
        ui->ExpectBox("-500 is out of range: the value must be greater than 0.");
        d->sgTramos->TerminarEdicion(1, 1, "-500");
        EXPECT_EQ(d->sgTramos->Cells(1, 1), "500");
        ui->CheckBoxes();
        d->cmdAceptarClick();
    }
    // The division is made in long double and rounded to float once, so the expected value is the
    // nearest float to what was typed.
    EXPECT_EQ(t->DatosGenerales.DiametroEntrada, static_cast<float>(40.1234567L / 1000));
    EXPECT_EQ(t->Tramos[0].Longitud, 0.5f);

    platform::MemoryStream antes;
    t->Guardar(antes);
    {
        Dialogo d(t);
        // The cell now shows a rounded 40.12346. If OK read that text back, the stored diameter
        // could change; the byte comparison below proves that an untouched cell is not read back.
        EXPECT_EQ(d->sgDiametroInicial->Cells(1, 1), "40.12346");
        d->cmdAceptarClick();
    }
    platform::MemoryStream despues;
    t->Guardar(despues);
    EXPECT_EQ(despues.TakeBytes(), antes.TakeBytes());
}

TEST_F(DialogoTuboTest, CapasFluidaYSolidaHabilitanSusCeldas)
{
    TTubo* t = Tubo();
    t->Tramos = {{1.0f, 0.05f}};
    t->Capas.clear();
    {
        Dialogo d(t);
        EXPECT_FALSE(d->cmdEliminarCapa->isEnabled()) << "sections do not count";
        EXPECT_TRUE(d->sgCapas->isHidden());
    }
    // The first two members are the main mark and the fluid mark. The first layer has both set,
    // which the dialog does not accept: a fluid layer shows No as main.
    t->Capas = {stCapaTubo{1, 1, 0.001f, 1, 1, 1, 0.3f, 0.4f}, stCapaTubo{1, 0, 0.002f, 7800, 460, 50, 0, 0}};
    Dialogo d(t);
    TAdvStringGrid* sg = d->sgCapas;
    EXPECT_TRUE(d->cmdEliminarCapa->isEnabled());
    EXPECT_EQ(sg->Cells(2, 0), "Fluid layer ");
    // Row 1 fluid, row 2 solid.
    EXPECT_EQ(sg->Cells(1, 1), "No");
    EXPECT_EQ(sg->Cells(1, 2), "Yes");
    // Columns 7 and 8 belong to fluid layers; 1, 4 and 5 to solid ones; 2, 3 and 6 to both.
    const struct {
        int col;
        bool fluida, solida;
    } columnas[] = {{1, false, true}, {2, true, true}, {3, true, true}, {4, false, true},
                    {5, false, true}, {6, true, true}, {7, true, false}, {8, true, false}};
    for (const auto& c : columnas) {
        EXPECT_EQ(sg->EstaHabilitada(c.col, 1), c.fluida) << c.col;
        EXPECT_EQ(sg->EstaHabilitada(c.col, 2), c.solida) << c.col;
    }
    // Made fluid, the solid layer loses its main mark.
    sg->ElegirEnLista(2, 2, 1);
    EXPECT_EQ(sg->Cells(1, 2), "No");
    EXPECT_FALSE(sg->EstaHabilitada(1, 2));
    EXPECT_TRUE(sg->EstaHabilitada(7, 2));
    // Back to solid: the main cell can be chosen again.
    sg->ElegirEnLista(2, 1, 0);
    EXPECT_TRUE(sg->EstaHabilitada(1, 1));
    EXPECT_FALSE(sg->EstaHabilitada(7, 1));
    sg->TerminarEdicion(4, 1, "2700");
    d->cbObtenerDatosCulata->setChecked(true);
    d->cmdAceptarClick();
    ASSERT_EQ(t->Capas.size(), 2u);
    // The layers have changed places: the first is now solid and the second fluid, and neither is
    // main, although both were stored with the mark at the start.
    EXPECT_EQ(t->Capas[0].Principal, 0);
    EXPECT_EQ(t->Capas[0].Fluida, 0);
    EXPECT_EQ(t->Capas[0].Densidad, 2700.0f);
    EXPECT_EQ(t->Capas[1].Principal, 0);
    EXPECT_EQ(t->Capas[1].Fluida, 1);
    EXPECT_TRUE(t->DatosGenerales.DatosDeCulata);
}

// The pipe's first section and its only layer are deleted after a new one is added to each list.
// The counts end as they began, so the contents are compared too.
TEST_F(DialogoTuboTest, CancelarTrasAnadirYBorrarTramosYCapasNoCambiaNada)
{
    TTubo* t = Tubo();
    t->Tramos = {{1.0f, 0.05f}, {0.5f, 0.06f}};
    t->Capas = {stCapaTubo{1, 0, 0.002f, 7800, 460, 50, 0, 0}};
    const auto tramos = t->Tramos;
    Dialogo d(t);
    d->cmdAddTramoClick();
    d->sgTramos->SeleccionarCelda(1, 1);
    d->cmdEliminarClick();
    d->cmdAddCapaClick();
    // Row 1 is the pipe's own layer, so the one left in the working list is the new layer, with
    // density 0.
    d->sgCapas->SeleccionarCelda(3, 1);
    d->cmdEliminarCapaClick();
    d->cbObtenerDatosCulata->setChecked(true);
    // The working lists have changed by now, which shows that the edits were made and that the
    // pipe's unchanged lists are separate copies.
    EXPECT_EQ(d->TramosEditados().size(), 2u);
    EXPECT_EQ(d->CapasEditadas().size(), 1u);
    EXPECT_EQ(d->CapasEditadas()[0].Densidad, 0.0f) << "the added layer is left";
    d->cmdCancelarClick();
    // The size is asserted first because the byte comparison reads two sections.
    ASSERT_EQ(t->Tramos.size(), 2u);
    EXPECT_EQ(std::memcmp(t->Tramos.data(), tramos.data(), sizeof(stTramoTubo) * 2), 0);
    ASSERT_EQ(t->Capas.size(), 1u);
    EXPECT_EQ(t->Capas[0].Densidad, 7800.0f);
    EXPECT_FALSE(t->DatosGenerales.DatosDeCulata);
}

} // namespace
