// The composition page on real plenums of a desk: labels, notes and patterns in page order,
// commits to every plenum edited together, the rows the run settings leave editable, and
// presets written into disabled rows.
#include <QWidget>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "dialogs/data/PaginaComposicion.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;
namespace F = FilaComposicion;

namespace {

// Checks the grid page that edits a plenum's initial composition, on a desk with two plenums
// edited as one. Preparing the page fills the grid from the first plenum, marks the rows where
// both agree and enables rows by the desk's run settings. Edits and presets stay in the grid until
// RecoverData, which stands for OK, writes them to both plenums. Two tables feed the tests: one
// ties each row to its field and texts, the other ties run settings to the rows they leave
// editable.
class PaginaComposicionTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        primero = new TDepositoVolCte(desk, 200, 200);
        segundo = new TDepositoVolCte(desk, 400, 200);
    }

    // Takes the first run settings of the desk; at() throws when there are none, so a test that
    // deletes them all must not call this afterwards.
    TEjecucion* Ejecucion() const { return desk->BuscarObjetosPorTipo<TEjecucion>().at(0); }

    // The page of the first plenum, with the second edited together with it.
    TAdvStringGrid* Pagina()
    {
        // Each call builds a new grid, so the page reflects the run settings as they are at that
        // moment. The parent widget deletes the grids when the fixture goes.
        auto* sg = new TAdvStringGrid(&forma);
        PrepararPaginaComposicion(*sg, primero->CompInicial, ComposicionesDe(otros(), &TDepositoVolCte::CompInicial),
                                  *desk);
        return sg;
    }

    std::vector<int> FilasHabilitadas(const TAdvStringGrid& sg) const
    {
        std::vector<int> filas;
        // Starts at 1 to pass over the header. Rows come out in ascending order, so expected lists
        // must be written in page order.
        for (int f = 1; f < F::Filas; ++f) {
            // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that
            // returns a value.
            EXPECT_EQ(sg.EstaHabilitada(0, f), sg.EstaHabilitada(1, f)) << "label and value of row " << f;
            if (sg.EstaHabilitada(1, f))
                filas.push_back(f);
        }
        return filas;
    }

    std::vector<TDepositoVolCte*> otros() const { return {segundo}; }

    QWidget forma;
    TDepositoVolCte* primero = nullptr;
    TDepositoVolCte* segundo = nullptr;
};

struct CasoFila {
    int fila;
    int etiqueta;
    int nota;
    // A pointer to member lets one loop set and check the same field in either plenum.
    float stComposicion::*campo;
    float guardado;
    const char* mostrado;
};

// The stored values all differ, so two rows bound to each other's fields would be noticed. The
// fuel is the one stored with more decimals than its row shows.
const CasoFila kCasosFila[] = {
    {F::O2, 19000, 19008, &stComposicion::O2, 0.2275754f, "0.2275754"},
    {F::CO2, 19001, 19009, &stComposicion::CO2, 0.0004918f, "0.0004918"},
    {F::H2O, 19002, 19010, &stComposicion::H2O, 0.016358f, "0.016358"},
    {F::HC, 19003, 19011, &stComposicion::HC, 0.0000003f, "0.0000003"},
    {F::Hollin, 19004, 19012, &stComposicion::Hollin, 0.0000005f, "0.0000005"},
    {F::NOx, 19005, 19013, &stComposicion::NOx, 0.0000006f, "0.0000006"},
    {F::CO, 19006, 19014, &stComposicion::CO, 0.0000007f, "0.0000007"},
    {F::Combustible, 6199, 19020, &stComposicion::Combustible, 0.1234567f, "0.123"},
    {F::N2, 19007, 19015, &stComposicion::N2, 0.7555748f, "0.7555748"},
    {F::GasQuemado, 19016, 19018, &stComposicion::GasQuemado, 0.25f, "0.25"},
    {F::AireFresco, 19017, 19019, &stComposicion::AireFresco, 0.75f, "0.75"},
};

TEST_F(PaginaComposicionTest, EachRowShowsItsFractionWithItsLabelNoteAndPatternAndOkWritesBothPlenums)
{
    // Both plenums get equal values, which is what makes every row common in the checks below.
    for (const CasoFila& c : kCasosFila)
        primero->CompInicial.*c.campo = segundo->CompInicial.*c.campo = c.guardado;
    TAdvStringGrid* sg = Pagina();
    ASSERT_EQ(sg->RowCount(), F::Filas);
    EXPECT_EQ(sg->Cells(0, 0), LoadStr(1100));
    EXPECT_EQ(sg->Cells(1, 0), LoadStr(1101));
    for (const CasoFila& c : kCasosFila) {
        SCOPED_TRACE(c.mostrado);
        EXPECT_EQ(sg->Cells(0, c.fila), LoadStr(c.etiqueta));
        EXPECT_EQ(sg->Cells(1, c.fila), c.mostrado);
        EXPECT_EQ(sg->Nota(1, c.fila), LoadStr(c.nota));
        EXPECT_TRUE(sg->EsComun(1, c.fila));
    }

    // One row is edited so that the loop can tell a written row from an untouched one: burnt gas
    // becomes 0.3 in both plenums while the rest must come back bit for bit.
    sg->TerminarEdicion(1, F::GasQuemado, "0.3");
    sg->RecoverData();
    for (const CasoFila& c : kCasosFila) {
        SCOPED_TRACE(c.mostrado);
        const float esperado = c.fila == F::GasQuemado ? 0.3f : c.guardado;
        EXPECT_EQ(primero->CompInicial.*c.campo, esperado);
        EXPECT_EQ(segundo->CompInicial.*c.campo, esperado);
    }
    // Had the untouched row been read back from its text, the fuel would now be 0.123.
    EXPECT_EQ(primero->CompInicial.Combustible, 0.1234567f) << "the fuel shows three decimals, keeps all";
}

// Model 1 enables the separate species, and the other values tried enable burnt gas and fresh air
// instead. The fuel row depends only on the second setting, being enabled for 1 and 2 and disabled
// for 0.
struct CasoEspecies {
    std::int32_t calculoEspecies;
    std::int32_t especieCombustible;
    std::vector<int> habilitadas;
};

const CasoEspecies kCasosEspecies[] = {
    {0, 0, {F::GasQuemado, F::AireFresco}},
    {0, 1, {F::Combustible, F::GasQuemado, F::AireFresco}},
    {1, 0, {F::O2, F::CO2, F::H2O, F::HC, F::Hollin, F::NOx, F::CO, F::N2}},
    {1, 1, {F::O2, F::CO2, F::H2O, F::HC, F::Hollin, F::NOx, F::CO, F::Combustible, F::N2}},
    {2, 0, {F::GasQuemado, F::AireFresco}},  // any model but 1 is the simplified one
    {1, 2, {F::O2, F::CO2, F::H2O, F::HC, F::Hollin, F::NOx, F::CO, F::Combustible, F::N2}},
};

TEST_F(PaginaComposicionTest, TheDesksRunSettingsDecideWhichRowsCanBeEdited)
{
    EXPECT_EQ(FilasHabilitadas(*Pagina()), (std::vector<int>{F::GasQuemado, F::AireFresco})) << "a new desk";
    for (const CasoEspecies& c : kCasosEspecies) {
        SCOPED_TRACE(testing::Message() << c.calculoEspecies << "," << c.especieCombustible);
        // The settings must change before Pagina is called, as the rows are enabled while the page
        // is prepared.
        Ejecucion()->Datos.CalculoEspecies = c.calculoEspecies;
        Ejecucion()->Datos.EspecieCombustible = c.especieCombustible;
        EXPECT_EQ(FilasHabilitadas(*Pagina()), c.habilitadas);
    }
}

TEST_F(PaginaComposicionTest, TheFirstRunSettingsRuleAndADeskWithoutAnyTakesANewOnesRule)
{
    // The second settings ask for the opposite rows from the first, so the result shows which of
    // the two was followed.
    auto* segunda = new TEjecucion(desk, 300, 35);
    segunda->Datos.CalculoEspecies = 1;
    segunda->Datos.EspecieCombustible = 1;
    EXPECT_EQ(FilasHabilitadas(*Pagina()), (std::vector<int>{F::GasQuemado, F::AireFresco}));

    // Deletes the original settings, which moves the second ones to the front; their species model
    // with fuel then rules.
    delete Ejecucion();
    EXPECT_EQ(FilasHabilitadas(*Pagina()), (std::vector<int>{F::O2, F::CO2, F::H2O, F::HC, F::Hollin, F::NOx, F::CO,
                                                              F::Combustible, F::N2}));
    delete segunda;
    ASSERT_TRUE(desk->BuscarObjetosPorTipo<TEjecucion>().empty());
    // With no settings left, the rows are those a new desk showed.
    EXPECT_EQ(FilasHabilitadas(*Pagina()), (std::vector<int>{F::GasQuemado, F::AireFresco}));
}

TEST_F(PaginaComposicionTest, ADisabledRowCannotBeSelectedAndKeepsItsValue)
{
    // A new desk has no fuel species, so model 1 leaves fuel, burnt gas and fresh air disabled.
    Ejecucion()->Datos.CalculoEspecies = 1;
    primero->CompInicial.Combustible = 0.00049f;
    segundo->CompInicial.Combustible = 0.00051f;  // both show 0
    primero->CompInicial.GasQuemado = segundo->CompInicial.GasQuemado = 0.12345678f;
    TAdvStringGrid* sg = Pagina();
    EXPECT_FALSE(sg->SeleccionarCelda(1, F::Combustible));
    EXPECT_TRUE(sg->SeleccionarCelda(1, F::O2));
    sg->RecoverData();
    // The plenums hold different fuels and each must keep its own: OK on an untouched row must not
    // copy the first plenum's value to the second.
    EXPECT_EQ(primero->CompInicial.Combustible, 0.00049f) << "shown with three decimals, kept whole";
    EXPECT_EQ(segundo->CompInicial.Combustible, 0.00051f);
    EXPECT_EQ(primero->CompInicial.GasQuemado, 0.12345678f);
}

TEST_F(PaginaComposicionTest, APresetWritesEveryRowAsShownAndOkGivesItToEveryPlenum)
{
    Ejecucion()->Datos.CalculoEspecies = 1;  // fuel, burnt gas and fresh air disabled
    segundo->CompInicial.O2 = 0.2f;          // the plenums differ in one row
    TAdvStringGrid* sg = Pagina();
    ASSERT_FALSE(sg->EsComun(1, F::O2));

    // The preset is written to the cells directly, so it also reaches the three disabled rows that
    // a user could not select.
    AsignarComposicion(*sg, ComposicionEscape());
    EXPECT_EQ(sg->Cells(1, F::O2), "0.076266");
    EXPECT_EQ(sg->Cells(1, F::CO2), "0.1359475");
    EXPECT_EQ(sg->Cells(1, F::GasQuemado), "1");
    EXPECT_EQ(sg->Cells(1, F::AireFresco), "0");
    // The cell already shows 1 while the plenum still holds its initial 0.
    EXPECT_EQ(primero->CompInicial.GasQuemado, 0.0f) << "nothing is written before OK";
    sg->RecoverData();
    const stComposicion escape = ComposicionEscape();
    for (const CasoFila& c : kCasosFila) {
        SCOPED_TRACE(c.fila);
        // Exact equality, so the preset's figures must survive the trip through the grid. It also
        // covers oxygen, where the plenums differed before.
        EXPECT_EQ(primero->CompInicial.*c.campo, escape.*c.campo);
        EXPECT_EQ(segundo->CompInicial.*c.campo, escape.*c.campo);
    }
}

TEST_F(PaginaComposicionTest, TheRunSettingsDialogRulesTheRowsByTheChoicesItShows)
{
    TAdvStringGrid* sg = Pagina();
    for (const CasoEspecies& c : kCasosEspecies) {
        SCOPED_TRACE(testing::Message() << c.calculoEspecies << "," << c.especieCombustible);
        // Here the choices come as arguments and the desk's own settings stay untouched. The same
        // grid serves all cases, so rows must be switched both ways: going from {1, 1} to {2, 0}
        // disables nine rows and enables two.
        HabilitarFilasComposicion(*sg, c.calculoEspecies, c.especieCombustible);
        EXPECT_EQ(FilasHabilitadas(*sg), c.habilitadas);
    }
}

} // namespace
