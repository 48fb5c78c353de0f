// The run settings dialog: the pages and grids its lists show, the Courant number presets in
// the user's notation, what OK commits (the sampling period in seconds, the Matlab folder with
// its closing separator, the method copied into every pipe on request) and that Cancel
// changes nothing.
#include <QCheckBox>
#include <QTest>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirDatosEjecucion.h"
#include "dialogs/data/PaginaComposicion.h"
#include "model/Ejecucion.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::Centro;

namespace {

// Tests work on the desk's own run settings object. Abrir builds the dialog without a modal loop,
// and each test presses OK or Cancel itself before reading the object back.
class DialogoEjecucionTest : public testsupport::DialogosFixture {
protected:
    void SetUp() override
    {
        DialogosFixture::SetUp();
        // Needs the desk made by the base SetUp, which must run first and must hold at least one
        // run settings object: front() on an empty list is undefined.
        ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    }
    void TearDown() override
    {
        // The decimal separator is shared by the whole program. It is put back here, and not at
        // the end of the test that changes it, so a failed assertion cannot leave a comma for
        // later tests.
        SetDecimalSeparator('.');
        UnDeskFixture::TearDown();
    }
    // Returned by pointer so that a test can hold two dialogs and reopen while the first still
    // exists. The pipes given here are those that take the method if the box is ticked; aceptado
    // is not reset between calls.
    std::unique_ptr<TfrmDefinirDatosEjecucion> Abrir(const std::vector<TTubo*>& tubos = {})
    {
        return std::make_unique<TfrmDefinirDatosEjecucion>(ejecucion, tubos, &aceptado);
    }
    // Selects the cell before choosing in it, as a user would. Column 1 holds the values; column 0
    // holds the row names.
    static void Elegir(TAdvStringGrid* sg, int fila, int item)
    {
        sg->SeleccionarCelda(1, fila);
        sg->ElegirEnLista(1, fila, item);
    }
    static void Teclear(TAdvStringGrid* sg, int fila, const std::string& texto)
    {
        sg->SeleccionarCelda(1, fila);
        sg->TerminarEdicion(1, fila, texto);
    }
    // Asks for isHidden and not isVisible, because the dialog is never shown in these tests:
    // isVisible would be false for each grid, while isHidden tells whether the grid itself was
    // hidden.
    static bool Visible(TAdvStringGrid* sg) { return !sg->Contenedor()->isHidden(); }
    static std::string Courant(TfrmDefinirDatosEjecucion& d) { return d.sgModeloPrincipal->Cells(1, 2); }

    TEjecucion* ejecucion = nullptr;
    bool aceptado = false;
};

TEST_F(DialogoEjecucionTest, UnaEjecucionNuevaAbreSinCorreccionYFctMuestraElSegundoSubmodelo)
{
    auto d = Abrir();
    EXPECT_EQ(FromQ(d->windowTitle()), LoadStr(6100));
    EXPECT_EQ(d->sgSubModelo1->Cells(1, 1), LoadStr(6156));
    EXPECT_TRUE(Visible(d->sgSubModelo1));
    EXPECT_FALSE(Visible(d->sgSubModelo2));
    EXPECT_FALSE(Visible(d->sgParametroCESE));
    EXPECT_EQ(Courant(*d), "1");
    EXPECT_FALSE(d->cbPropagarCambios->isChecked());

    // Item 1 of the first sub-model list is FCT, the only one here that brings up the second list.
    // The Courant number moves from 1 to 0.866 with it.
    Elegir(d->sgSubModelo1, 1, 1);
    EXPECT_TRUE(Visible(d->sgSubModelo2));
    EXPECT_EQ(d->sgSubModelo2->Cells(1, 1), LoadStr(6159));
    EXPECT_EQ(Courant(*d), "0.866");
}

// Method, sub-model and variant chosen in turn, and the preset each choice writes.
TEST_F(DialogoEjecucionTest, CadaEleccionDelMetodoEscribeSuNumeroDeCourant)
{
    // List positions to choose, where -1 leaves that list alone, then the grids expected and the
    // number as text and as stored. In the third case sub-model 1 shows the second list and
    // variant 4 turns the preset 0.866 into 1.0.
    const struct {
        int metodo, subModelo, variante;
        bool sub1, sub2, cese;
        const char* courant;
        float guardado;
    } casos[] = {
        {0, 0, -1, true, false, false, "1.0", 1.0f},  {0, 1, 1, true, true, false, "0.866", 0.866f},
        {0, 1, 4, true, true, false, "1.0", 1.0f},    {0, 1, 2, true, true, false, "0.866", 0.866f},
        {1, -1, -1, false, false, true, "1.0", 1.0f}, {2, -1, -1, false, false, false, "1.0", 1.0f},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.metodo) + " " + std::to_string(c.subModelo) + " " + std::to_string(c.variante));
        // Starts each case from 0.5, which is none of the presets, so a choice that failed to
        // write its number would be noticed.
        ejecucion->ModeloNumerico = {0, 0, 0, 0.5f, 2.0f};
        auto d = Abrir();
        EXPECT_EQ(Courant(*d), "0.5") << "the stored number until a choice";
        // The first case picks items that are already stored, and the number still changes from
        // 0.5 to 1.0: choosing writes the preset even if the item stays the same.
        Elegir(d->sgModeloPrincipal, 1, c.metodo);
        if (c.subModelo >= 0)
            Elegir(d->sgSubModelo1, 1, c.subModelo);
        if (c.variante >= 0)
            Elegir(d->sgSubModelo2, 1, c.variante);
        EXPECT_EQ(Visible(d->sgSubModelo1), c.sub1);
        EXPECT_EQ(Visible(d->sgSubModelo2), c.sub2);
        EXPECT_EQ(Visible(d->sgParametroCESE), c.cese);
        // A preset is written as the text 1.0, whereas a stored 1 is shown as 1, so the text also
        // tells where the number came from.
        EXPECT_EQ(Courant(*d), c.courant);
        d->cmdAceptarClick();
        EXPECT_EQ(ejecucion->ModeloNumerico.NumeroCourant, c.guardado);
        EXPECT_EQ(ejecucion->ModeloNumerico.ParametroCESE, 2.0f);
    }
}

TEST_F(DialogoEjecucionTest, ConComaDecimalElPresetSeLeeAlAceptar)
{
    // Must come before Abrir, since the stored number is turned into text when the dialog is
    // built.
    SetDecimalSeparator(',');
    ejecucion->ModeloNumerico.NumeroCourant = 0.5f;
    auto d = Abrir();
    EXPECT_EQ(Courant(*d), "0,5");
    Elegir(d->sgModeloPrincipal, 1, 2);
    EXPECT_EQ(Courant(*d), "1,0");
    d->cmdAceptarClick();
    EXPECT_EQ(ejecucion->ModeloNumerico.Metodo, 2);
    EXPECT_EQ(ejecucion->ModeloNumerico.NumeroCourant, 1.0f);

    auto e = Abrir();
    // The first dialog stored method 2, so method 0 has to be chosen again before the sub-model
    // that gives 0,866.
    Elegir(e->sgModeloPrincipal, 1, 0);
    Elegir(e->sgSubModelo1, 1, 1);
    EXPECT_EQ(Courant(*e), "0,866");
    e->cmdAceptarClick();
    EXPECT_EQ(ejecucion->ModeloNumerico.NumeroCourant, 0.866f);
}

// Stored CE-SE with FCT still held by the hidden sub-model: the CE-SE grid shows, and a new
// CE-SE parameter neither shows the second sub-model nor touches the Courant cell.
TEST_F(DialogoEjecucionTest, ElParametroCeseNoDisparaNingunaRegla)
{
    ejecucion->ModeloNumerico = {1, 1, 4, 0.7f, 2.0f};
    auto d = Abrir();
    EXPECT_FALSE(Visible(d->sgSubModelo1));
    EXPECT_FALSE(Visible(d->sgSubModelo2));
    EXPECT_TRUE(Visible(d->sgParametroCESE));
    EXPECT_EQ(Courant(*d), "0.7");
    // The stored 0.7 is not a preset, so a rule set off by this edit would show up as a changed
    // Courant cell.
    Teclear(d->sgParametroCESE, 1, "3");
    EXPECT_FALSE(Visible(d->sgSubModelo2));
    EXPECT_EQ(Courant(*d), "0.7");
    Teclear(d->sgModeloPrincipal, 2, "0.9");
    EXPECT_EQ(Courant(*d), "0.9") << "a typed number stays";
    d->cmdAceptarClick();
    EXPECT_EQ(ejecucion->ModeloNumerico.ParametroCESE, 3.0f);
    EXPECT_EQ(ejecucion->ModeloNumerico.NumeroCourant, 0.9f);
}

TEST_F(DialogoEjecucionTest, FctGuardadoAbreConSuVariante)
{
    // Variant 4 would write 1.0 if it were chosen; the 0.7 seen below shows that opening on stored
    // values applies no preset.
    ejecucion->ModeloNumerico = {0, 1, 4, 0.7f, 2.0f};
    auto d = Abrir();
    EXPECT_TRUE(Visible(d->sgSubModelo2));
    EXPECT_EQ(d->sgSubModelo2->Cells(1, 1), LoadStr(6163));
    EXPECT_EQ(Courant(*d), "0.7");
}

TEST_F(DialogoEjecucionTest, LasPestanasExternasSiguenALasListas)
{
    // The Matlab page needs both lists at 1. With Matlab allowed but external calculations off, as
    // in the second case, neither page shows.
    const struct {
        int externos, matlab;
        bool verExternos, verMatlab;
    } casos[] = {{0, 0, false, false}, {0, 1, false, false}, {1, 0, true, false}, {1, 1, true, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.externos) + std::to_string(c.matlab));
        // Stores the opposite of what the case will choose, so both lists really change and the
        // result cannot come from the opening state.
        ejecucion->CalcExternos.PermitirCalcExternos = 1 - c.externos;
        ejecucion->CalcExternos.PermitirMatlab = 1 - c.matlab;
        auto d = Abrir();
        // Matlab is chosen before external calculations are allowed. In the last case its page can
        // only appear with the second choice, so that choice has to look at both lists.
        Elegir(d->sgCalcExternos, 1, c.matlab);
        Elegir(d->sgDatos, 7, c.externos);
        EXPECT_EQ(d->PageControl1->PaginaVisible(d->tsCalcExternos), c.verExternos);
        EXPECT_EQ(d->PageControl1->PaginaVisible(d->tsDatosMatlab), c.verMatlab);
        // Opening again shows what was stored.
        d->cmdAceptarClick();
        auto e = Abrir();
        EXPECT_EQ(e->PageControl1->PaginaVisible(e->tsCalcExternos), c.verExternos);
        EXPECT_EQ(e->PageControl1->PaginaVisible(e->tsDatosMatlab), c.verMatlab);
    }
}

TEST_F(DialogoEjecucionTest, CombustibleYEspeciesHabilitanSusFilas)
{
    ejecucion->Datos.EspecieCombustible = 1;
    auto d = Abrir();
    EXPECT_TRUE(d->sgDatos->EstaHabilitada(1, 9)) << "a stored fuel opens with its substance enabled";
    TAdvStringGrid* comp = d->sgCompAtmosferica;
    EXPECT_TRUE(comp->EstaHabilitada(1, FilaComposicion::Combustible));
    EXPECT_FALSE(comp->EstaHabilitada(1, FilaComposicion::O2));
    // Item 1 of row 6 switches the composition to separate species: O2 becomes editable and burnt
    // gas no longer is.
    Elegir(d->sgDatos, 6, 1);
    EXPECT_TRUE(comp->EstaHabilitada(1, FilaComposicion::O2));
    EXPECT_FALSE(comp->EstaHabilitada(1, FilaComposicion::GasQuemado));
    // Item 0 of row 8 means no fuel. It disables the substance row and the fuel fraction but
    // leaves N2 enabled, because the species choice made above still holds.
    Elegir(d->sgDatos, 8, 0);
    EXPECT_FALSE(d->sgDatos->EstaHabilitada(1, 9));
    EXPECT_FALSE(comp->EstaHabilitada(1, FilaComposicion::Combustible));
    EXPECT_TRUE(comp->EstaHabilitada(1, FilaComposicion::N2));
}

TEST_F(DialogoEjecucionTest, PeriodoEnMsYCarpetaMatlabSoloConOk)
{
    // The folder is stored without its closing separator, which makes a difference between the two
    // ways out: Cancel must leave m and OK must write m/.
    ejecucion->DirTrabajo = "m";
    auto d = Abrir();
    Teclear(d->sgControlMatlab, 4, "5");
    d->cmdCancelarClick();
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(ejecucion->DirTrabajo, "m");
    EXPECT_EQ(ejecucion->CalcExternos.PeriodoMuestreo, 0.0f);

    auto e = Abrir();
    Teclear(e->sgControlMatlab, 4, "5");
    e->cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(ejecucion->DirTrabajo, "m/");
    // Typed in milliseconds and stored in seconds: 5 becomes 0.005.
    EXPECT_EQ(ejecucion->CalcExternos.PeriodoMuestreo, 0.005f);
}

// The two Matlab files keep their names without folders; a cancelled folder chooser keeps the
// folder the cell holds.
TEST_F(DialogoEjecucionTest, FicherosMatlabSoloPorNombreYCarpetaCanceladaSeQueda)
{
    ejecucion->DirTrabajo = "m";
    auto d = Abrir();
    // Each answer is queued just before the button that asks for it. The buttons are in column 1:
    // row 1 is the folder, row 2 the generator file and row 3 the Matlab file.
    ui->AnswerOpenFile({"/trabajo/matlab/genera.m"});
    d->sgControlMatlab->PulsarBoton(1, 2);
    EXPECT_EQ(ui->fileRequests.back().title, LoadStr(6178));
    EXPECT_EQ(ui->fileRequests.back().filter, LoadStr(6183));
    ui->AnswerOpenFile({"/trabajo/matlab/paso.m"});
    d->sgControlMatlab->PulsarBoton(1, 3);
    EXPECT_EQ(ui->fileRequests.back().title, LoadStr(6180));
    ui->AnswerDirectory("");
    d->sgControlMatlab->PulsarBoton(1, 1);
    // The kept folder still gets its separator here, so m is stored as m/ although the chooser was
    // cancelled.
    d->cmdAceptarClick();
    EXPECT_EQ(ejecucion->FicheroGenerador, "genera.m");
    EXPECT_EQ(ejecucion->FicheroMatlab, "paso.m");
    EXPECT_EQ(ejecucion->DirTrabajo, "m/");
}

// Through the pop-up: every pipe of the desk, selected or not, takes the method when the box
// is ticked, and none when it is not.
TEST_F(DialogoEjecucionTest, PropagarCopiaElMetodoEnCadaTuboDelDesk)
{
    std::vector<TTubo*> tubos;
    for (int i = 0; i < 3; ++i)
        tubos.push_back(new TTubo(desk, 0, 0, new TNodoSimple(desk, 300 + 200 * i, 600, 1),
                                  new TNodoSimple(desk, 400 + 200 * i, 600, 1)));
    // One pipe is selected and two are not, so copying only to the selection would fail in the
    // ticked pass.
    tubos[1]->AsignarSeleccionado(true);
    // The parameter is set on the run settings and not touched in the dialog. The pipes start with
    // 2, so finding 3 in them shows that the whole method is copied, not just the edited cells.
    ejecucion->ModeloNumerico.ParametroCESE = 3.0f;
    // The unticked pass has to come first, while the pipes still hold their starting values; after
    // the ticked pass they would already have the new method.
    for (bool propagar : {false, true}) {
        SCOPED_TRACE(propagar);
        // The handler and the menu choice are both set up before the right click, which opens the
        // pop-up and through it the dialog.
        ui->OnDialog("TfrmDefinirDatosEjecucion", [propagar](QDialog* q) {
            auto* d = static_cast<TfrmDefinirDatosEjecucion*>(q);
            Elegir(d->sgSubModelo1, 1, 1);
            Elegir(d->sgSubModelo2, 1, 5);
            Teclear(d->sgModeloPrincipal, 2, "0.8");
            d->cbPropagarCambios->setChecked(propagar);
            d->cmdAceptarClick();
            return d->result();
        });
        const std::size_t antes = desk->PilaDeshacer.size();
        ui->ChooseMenuEntry("mnuDefinirEjecucion");
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(ejecucion));
        // OK adds one undo step in each pass, whether or not the pipes are changed.
        EXPECT_EQ(desk->PilaDeshacer.size(), antes + 1);
        EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(353));
        for (TTubo* t : tubos) {
            const stModeloCalculoTubos& m = t->ModeloCalculo;
            EXPECT_EQ(m.SubModelo, propagar ? 1 : 0);
            EXPECT_EQ(m.VarianteFCT, propagar ? 5 : 0);
            EXPECT_EQ(m.NumeroCourant, propagar ? 0.8f : 1.0f);
            EXPECT_EQ(m.ParametroCESE, propagar ? 3.0f : 2.0f);
        }
    }
}

TEST_F(DialogoEjecucionTest, CancelarNoCambiaNiLaEjecucionNiLosTubos)
{
    auto* tubo = new TTubo(desk, 0, 0, new TNodoSimple(desk, 300, 600, 1), new TNodoSimple(desk, 400, 600, 1));
    MemoryStream antes;
    // The object is saved to bytes before and after, so a change in a saved field that the test
    // does not name is caught too.
    ejecucion->Guardar(antes);
    auto d = Abrir({tubo});
    Elegir(d->sgModeloPrincipal, 1, 1);
    Teclear(d->sgParametroCESE, 1, "9");
    Elegir(d->sgDatos, 3, 2);
    Teclear(d->sgCompAtmosferica, FilaComposicion::GasQuemado, "0.5");
    // The box is ticked and a pipe is passed in, so only Cancel stands between the new method and
    // the pipe.
    d->cbPropagarCambios->setChecked(true);
    d->cmdCancelarClick();
    MemoryStream despues;
    ejecucion->Guardar(despues);
    EXPECT_EQ(antes.TakeBytes(), despues.TakeBytes());
    // The dialog had method 1 chosen; the pipe must still hold method 0.
    EXPECT_EQ(tubo->ModeloCalculo.Metodo, 0);
    EXPECT_FALSE(aceptado);
}

} // namespace
