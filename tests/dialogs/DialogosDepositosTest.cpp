// The data dialogs of plenums and venturis, and of the reed valve, rotary disc, port and
// throttle valve connections, opened from their pop-up entries on real desks: what each shows
// and stores, when OK reports acceptance (an undo step on the desk, new data-type ids for the
// connections), the discharge-coefficient lists with their CL, LUM and CD files, and that
// Cancel writes nothing.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <gtest/gtest.h>

#include "CajaFichero.h"
#include "DialogosFixture.h"
#include "Elementos.h"
#include "dialogs/data/DefinirDatosUnion.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolCte.h"
#include "dialogs/data/FrmDefinirDatosDepositoVolVariable.h"
#include "dialogs/data/FrmDefinirDatosDiscoRotativo.h"
#include "dialogs/data/FrmDefinirDatosLamina.h"
#include "dialogs/data/FrmDefinirDatosLumbrera.h"
#include "dialogs/data/FrmDefinirDatosValvulaMariposa.h"
#include "dialogs/data/FrmDefinirDatosVenturi.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/Turbina.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// Drives the data dialogs in two ways. Some tests register a responder, then pick the menu entry,
// so the lambda edits and closes the dialog while it is open, and the object and the desk's undo
// snapshots are checked afterwards. Others build the dialog directly with an acceptance flag and a
// list of further objects edited together, call the button handlers themselves and read the flag.
// Either way, answers to menus, file choosers and message boxes must be queued on the shared ui
// before the step that asks for them. Values are typed in shown units and checked on the model in
// stored ones.
class DialogosDepositosTest : public testsupport::DialogosFixture {
protected:
    // Creates the object through the desk's factory by the type code of T, then casts it. The
    // result is null when the factory gives something else, and callers use it unchecked. The
    // number is written even when left at its default, so a test that checks a title or number
    // passes its own.
    template <class T>
    T* Nueva(int x, int y, std::int32_t numero = 0)
    {
        auto* u = dynamic_cast<T*>(CrearObjetoPorTipo(desk, T::kTipo, x, y));
        if (u)
            u->NumId = numero;
        return u;
    }
    // Selects the cell before ending the edit, as a user would; selection matters in itself, since
    // a selected cell is committed to all the objects being edited. The column defaults to 1,
    // where the data grids hold their values; coefficient tables with several columns pass
    // another.
    static void Escribir(TAdvStringGrid* sg, int fila, const std::string& texto, int col = 1)
    {
        sg->SeleccionarCelda(col, fila);
        sg->TerminarEdicion(col, fila, texto);
    }
    static std::string Memo(TAdvStringGrid* sg) { return FromQ(sg->Memo->toPlainText()); }
    // Asks the container around the grid, not the grid itself. isHidden reports an explicit hide,
    // so it also works for dialogs that were built but not shown on screen, where isVisible would
    // be false for everything.
    static bool Oculta(TAdvStringGrid* sg) { return sg->Contenedor()->isHidden(); }
    // A file that cannot be opened gives "(none)", so a failed comparison tells a missing file
    // from an empty one.
    static std::string Leer(const std::string& nombre)
    {
        QFile f(QString::fromStdString(nombre));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string("(none)");
    }
    // Returns void because ASSERT_TRUE needs it; a failure there leaves this helper but does not
    // stop the calling test. The file is opened without text translation, so the line ends given
    // in the string reach the disk unchanged.
    static void Guardar(const std::string& nombre, const char* texto)
    {
        QFile f(QString::fromStdString(nombre));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto);
    }
    std::string Fichero(const char* nombre) const { return carpeta_.filePath(nombre).toStdString(); }

private:
    // Made anew with the fixture for each test and deleted with it, so equal file names in
    // different tests do not meet.
    QTemporaryDir carpeta_;
};

// Venturi -----------------------------------------------------------------------------------

TEST_F(DialogosDepositosTest, VenturiShowsItsPatternKeepsTheValueWholeAndEveryOkIsAnUndoStep)
{
    auto* v = new TVenturi(desk, 400, 400);
    v->NumId = 3;
    v->Datos.RelacionSecciones = 1.23456f;
    Responder<TfrmDefinirDatosVenturi>([](TfrmDefinirDatosVenturi* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining venturi number 3");
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "1.235");
        EXPECT_EQ(d->sgDatos->Row(), 2);
        EXPECT_EQ(Memo(d->sgDatos), "Note: Evolution efficiency ");
        d->cmdAceptarClick();
    });
    // Counted after the venturi exists, so the difference below belongs to the dialog alone.
    const std::size_t antes = Instantaneas();
    Elegir(v, "mnuDatosVenturi");
    // Exact equality on purpose: the cell shows 1.235, and storing that text back would lose the
    // digits of 1.23456.
    EXPECT_EQ(v->Datos.RelacionSecciones, 1.23456f);
    EXPECT_EQ(Instantaneas(), antes + 1) << "OK without edits is accepted";
    EXPECT_EQ(UltimaInstantanea(), LoadStr(336));
}

TEST_F(DialogosDepositosTest, VenturisWithDifferingHeatLossKeepThemUnlessTheCellIsSelected)
{
    auto* a = new TVenturi(desk, 400, 400);
    auto* b = new TVenturi(desk, 900, 400);
    a->Datos.PerdidaCalor = 0.1f;
    b->Datos.PerdidaCalor = 0.2f;
    {
        // The inner block destroys the first dialog before the second is built, so the second
        // reads the venturis afresh. The flag comes back true although no value changed: a venturi
        // dialog accepts a plain OK.
        bool aceptado = false;
        TfrmDefinirDatosVenturi d(a, &aceptado, {b});
        EXPECT_FALSE(d.sgDatos->EsComun(1, 3));
        d.cmdAceptarClick();
        EXPECT_TRUE(aceptado);
    }
    EXPECT_EQ(a->Datos.PerdidaCalor, 0.1f);
    EXPECT_EQ(b->Datos.PerdidaCalor, 0.2f);
    bool aceptado = false;
    TfrmDefinirDatosVenturi d(a, &aceptado, {b});
    // Selecting the cell without typing is enough: on OK the 0.1 of the first venturi is written
    // to the second, replacing its 0.2.
    d.sgDatos->SeleccionarCelda(1, 3);
    d.cmdAceptarClick();
    EXPECT_EQ(b->Datos.PerdidaCalor, 0.1f);
}

// Constant-volume plenum ---------------------------------------------------------------------

TEST_F(DialogosDepositosTest, NewPlenumShowsTheSimplifiedCompositionAndStoresTheVolumeInCubicMetres)
{
    auto* p = new TDepositoVolCte(desk, 400, 400);
    Responder<TfrmDefinirDatosDepositoVolCte>([](TfrmDefinirDatosDepositoVolCte* d) {
        TAdvStringGrid* sg = d->sgCompInicial;
        // Rows 1 to 9 are disabled in both the label and the value column, and rows 10 and 11 are
        // enabled in both. This differs from the drive rows of the variable plenum, where the
        // label stays enabled.
        for (int fila = 1; fila <= 11; ++fila) {
            SCOPED_TRACE(fila);
            const bool habilitada = fila >= 10;
            EXPECT_EQ(sg->EstaHabilitada(0, fila), habilitada);
            EXPECT_EQ(sg->EstaHabilitada(1, fila), habilitada);
        }
        EXPECT_EQ(sg->Cells(1, 1), "0.2275754");
        EXPECT_EQ(sg->Cells(1, 9), "0.7555748");
        EXPECT_EQ(sg->Cells(1, 11), "1");
        // The typed volume is scaled by 1e-6 on its way to the model: 2500 becomes 0.0025.
        Escribir(d->sgDatos, 1, "2500");
        d->cmdAceptarClick();
    });
    const std::size_t antes = Instantaneas();
    Elegir(p, "mnuDefinirDepositoVolCteBase");
    EXPECT_FLOAT_EQ(p->Datos.Volumen, 0.0025f);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(325));

    // OK without an edit is an undo step too; Cancel is none.
    Responder<TfrmDefinirDatosDepositoVolCte>([](TfrmDefinirDatosDepositoVolCte* d) { d->cmdAceptarClick(); });
    Elegir(p, "mnuDefinirDepositoVolCteBase");
    EXPECT_EQ(Instantaneas(), antes + 2);
    Responder<TfrmDefinirDatosDepositoVolCte>([](TfrmDefinirDatosDepositoVolCte* d) {
        // Had this been committed, the volume would be 0.000001, so the 0.0025 checked below shows
        // that the edit was dropped.
        Escribir(d->sgDatos, 1, "1");
        d->cmdCancelarClick();
    });
    Elegir(p, "mnuDefinirDepositoVolCteBase");
    EXPECT_EQ(Instantaneas(), antes + 2);
    EXPECT_FLOAT_EQ(p->Datos.Volumen, 0.0025f);
}

// Turbine and plenum are selected together and the entry is chosen on the turbine, so the title
// carries its number 7 while the typed volume of 400 reaches both as 0.0004.
TEST_F(DialogosDepositosTest, TurbineIsEditedAsAPlenumThroughTheFamilyRecordAndKeepsItsTurbineData)
{
    auto* t = new TTurbina(desk, nullptr, 400, 400, 0);
    auto* p = new TDepositoVolCte(desk, 900, 400);
    t->NumId = 7;
    t->Datos.DiametroRodete = 0.05f;
    t->Datos.DiametroSalida = 0.04f;
    // The turbine has two members called Datos: its own, which hides the inherited one, and the
    // plenum record of the base class. The cast is needed to reach the latter; without it the name
    // means the turbine's own data.
    static_cast<TDepositoVolCteBase*>(t)->Datos.PresionInicial = 1.5f;
    p->Datos.PresionInicial = 1.5f;
    // A copy taken before the dialog opens, compared byte for byte afterwards, so a write to any
    // field of the turbine's own record is noticed without listing the fields.
    stGFDatosTurbina turbinaAntes = t->Datos;
    Seleccionar({t, p});
    Responder<TfrmDefinirDatosDepositoVolCte>([](TfrmDefinirDatosDepositoVolCte* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining plenum number 7");
        EXPECT_EQ(d->sgDatos->Cells(1, 3), "1.5");
        Escribir(d->sgDatos, 1, "400");
        d->cmdAceptarClick();
    });
    Elegir(t, "mnuDefinirDepositoVolCteBase");
    EXPECT_FLOAT_EQ(static_cast<TDepositoVolCteBase*>(t)->Datos.Volumen, 0.0004f);
    EXPECT_FLOAT_EQ(p->Datos.Volumen, 0.0004f);
    EXPECT_EQ(std::memcmp(&t->Datos, &turbinaAntes, sizeof turbinaAntes), 0) << "the turbine's own data";
    EXPECT_EQ(UltimaInstantanea(), LoadStr(325));
}

// Variable-volume plenum ---------------------------------------------------------------------

TEST_F(DialogosDepositosTest, VariablePlenumDriveSwapsSpeedAndRatioAndLengthsCarryNoLimits)
{
    auto* p = new TDepositoVolVariable(desk, 400, 400);
    p->Datos.Carrera = 0.086f;
    p->Datos.LongitudBiela = 0.15f;
    Responder<TfrmDefinirDatosDepositoVolVariable>([](TfrmDefinirDatosDepositoVolVariable* d) {
        TAdvStringGrid* sg = d->sgDatos;
        EXPECT_EQ(sg->Cells(1, 5), "86");
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, 4));
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, 5)) << "86 mm is not drawn red";
        // With the drive mode a new plenum starts in, the value in row 11 can be edited and the
        // one in row 12 cannot. Choosing index 1 in row 10 swaps the two, and that index is what
        // ends up in ControlRegimen.
        EXPECT_TRUE(sg->EstaHabilitada(1, 11));
        EXPECT_FALSE(sg->EstaHabilitada(1, 12));
        EXPECT_EQ(sg->Cells(1, 12), "0.5");
        sg->SeleccionarCelda(1, 10);
        sg->ElegirEnLista(1, 10, 1);
        EXPECT_EQ(sg->Cells(1, 10), LoadStr(2735));
        EXPECT_FALSE(sg->EstaHabilitada(1, 11));
        EXPECT_TRUE(sg->EstaHabilitada(1, 12));
        EXPECT_TRUE(sg->EstaHabilitada(0, 11)) << "labels stay enabled";
        // Lengths are shown in millimetres and stored in metres: 92 is stored as 0.092, just as
        // the initial 0.086 was shown as 86.
        Escribir(sg, 5, "92");
        d->cmdAceptarClick();
    });
    Elegir(p, "mnuDefinirDepositoVolVariable");
    EXPECT_EQ(p->Datos.ControlRegimen, 1) << "written as one byte";
    EXPECT_FLOAT_EQ(p->Datos.Carrera, 0.092f);
    EXPECT_EQ(p->Datos.RelacionRegimen, 0.5f) << "a disabled cell keeps its value";
    EXPECT_EQ(UltimaInstantanea(), LoadStr(325));
}

// The connection opener --------------------------------------------------------------------

struct CasoAbridor {
    std::int16_t Tipo;
    // The dialog's class name, used both as the key for the registered answer and as the entry
    // expected in the ui's list of opened dialogs.
    const char* Dialogo;
};

TEST_F(DialogosDepositosTest, TheFourNewConnectionKindsOpenTheirDialogsAndAcceptedEditsAreStamped)
{
    const CasoAbridor casos[] = {{30, "TfrmDefinirDatosLamina"},
                                 {31, "TfrmDefinirDatosDiscoRotativo"},
                                 {29, "TfrmDefinirDatosLumbrera"},
                                 {55, "TfrmDefinirDatosValvulaMariposa"}};
    for (const CasoAbridor& c : casos) {
        SCOPED_TRACE(c.Tipo);
        auto* u = dynamic_cast<TUnionADepositoBase*>(CrearObjetoPorTipo(desk, c.Tipo, 300, 300));
        ASSERT_NE(u, nullptr);
        ASSERT_TRUE(TieneDialogoDatos(u));
        // A marker value: after an accepted edit the opener must have given the connection some
        // other id.
        u->IdTipo = 77;
        // Forgets the dialogs of earlier rounds, so the list compared below holds just the one
        // opened in this round.
        ui->dialogs.clear();
        // Adding a point (a lift row) is a change even when the list ends as it began.
        ui->OnDialog(c.Dialogo, [](QDialog* d) {
            auto* agregar = d->findChild<QPushButton*>("cmdAgregar");
            auto* eliminar = d->findChild<QPushButton*>("cmdEliminar");
            // EXPECT and not ASSERT, because this lambda returns a value and ASSERT can only be
            // used where the function returns void. The test for null that follows keeps the
            // clicks from going through a null pointer.
            EXPECT_NE(agregar, nullptr);
            if (agregar && eliminar) {
                agregar->click();
                eliminar->click();
            }
            d->findChild<QPushButton*>("cmdAceptar")->click();
            return d->result();
        });
        const std::size_t antes = Instantaneas();
        // Chosen before the right click, since the pop-up is opened and answered while the click
        // is being handled.
        ui->ChooseMenuEntry("mnuDefinirDatosUnionADepositoBase");
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, testsupport::Centro(u));
        EXPECT_EQ(ui->dialogs, std::vector<std::string>{c.Dialogo});
        EXPECT_NE(u->IdTipo, 77);
        EXPECT_EQ(Instantaneas(), antes + 1);
        EXPECT_EQ(UltimaInstantanea(), LoadStr(367));
        // Clears the spot at 300, 300, so that the next kind can be created there and receive the
        // click.
        delete u;
    }
}

// Reed valve -------------------------------------------------------------------------------

TEST_F(DialogosDepositosTest, ReedValveShowsTheGridOfTheChosenModelAndCommitsOnlyThatOne)
{
    auto* l = Nueva<TLamina>(300, 300, 4);
    l->Datos.MasaAparente = 0.005f;
    bool aceptado = false;
    TfrmDefinirDatosLamina d(l, &aceptado, {});
    EXPECT_EQ(FromQ(d.windowTitle()), "Defining reed valve number 4");
    // No model is chosen yet on a new reed valve, so neither model grid shows. Index 1 of the list
    // brings up the 1D grid and index 2 the 2D one.
    EXPECT_TRUE(Oculta(d.sgDatos1D));
    EXPECT_TRUE(Oculta(d.sgDatos2D));
    d.sgDatos->SeleccionarCelda(1, 1);
    d.sgDatos->ElegirEnLista(1, 1, 1);
    EXPECT_FALSE(Oculta(d.sgDatos1D));
    EXPECT_TRUE(Oculta(d.sgDatos2D));
    EXPECT_EQ(d.sgDatos1D->Row(), 1);
    EXPECT_TRUE(d.sgDatos1D->WithMemo());
    EXPECT_EQ(Memo(d.sgDatos1D), "Note: Apparent mass (g) ");

    Escribir(d.sgDatos, 2, "25");
    // This row has a different scale from the others: 3 is stored as 0.0003, a factor of 1e-4,
    // while 25 for the diameter gives 0.025 and 12 for the mass gives 0.012, a factor of 1e-3.
    Escribir(d.sgDatos1D, 4, "3");
    Escribir(d.sgDatos1D, 1, "12");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(l->Datos.TipoModelo, 1);
    EXPECT_FLOAT_EQ(l->Datos.DiametroReferencia, 0.025f);
    EXPECT_FLOAT_EQ(l->Datos.AreaLongitudinal, 0.0003f);
    EXPECT_FLOAT_EQ(l->Datos.MasaAparente, 0.012f);

    // A mass typed in the 1D grid goes when the model ends as 2D.
    TfrmDefinirDatosLamina e(l, &aceptado, {});
    // Would be stored as 0.099. The model ends as 2, so the 1D grid is not committed and the mass
    // stays at the 0.012 of the first dialog.
    Escribir(e.sgDatos1D, 1, "99");
    e.sgDatos->SeleccionarCelda(1, 1);
    e.sgDatos->ElegirEnLista(1, 1, 2);
    EXPECT_TRUE(Oculta(e.sgDatos1D));
    EXPECT_FALSE(Oculta(e.sgDatos2D));
    Escribir(e.sgDatos2D, 2, "0.7");
    e.cmdAceptarClick();
    EXPECT_EQ(l->Datos.TipoModelo, 2);
    EXPECT_FLOAT_EQ(l->Datos.MasaAparente, 0.012f);
    EXPECT_FLOAT_EQ(l->Datos.CoefAmortiguamiento, 0.7f);
}

TEST_F(DialogosDepositosTest, ReedValveAddThenDeleteIsAcceptedOnOkAndDroppedOnCancel)
{
    auto* l = Nueva<TLamina>(300, 300);
    l->CdEntrantes = {0.5f, 0.6f};
    // Both rounds use the same valve. Cancel comes first, and since neither round alters the
    // stored list, the second starts from the same two values.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok);
        bool aceptado = false;
        TfrmDefinirDatosLamina d(l, &aceptado, {});
        d.cmdAddCdEntranteClick();
        // Header row, two stored values and the added one.
        EXPECT_EQ(d.sgCdsEntrantes->RowCount(), 4);
        d.cmdEliminarCdEntranteClick();
        EXPECT_TRUE(d.sgCdsSalientes->isHidden()) << "an empty list is hidden";
        if (ok)
            d.cmdAceptarClick();
        else
            d.cmdCancelarClick();
        EXPECT_EQ(aceptado, ok);
        EXPECT_EQ(l->CdEntrantes, (std::vector<float>{0.5f, 0.6f}));
        EXPECT_TRUE(l->CdSalientes.empty());
    }
}

TEST_F(DialogosDepositosTest, SeveralReedValvesKeepTheirDifferingValuesOnAPlainOk)
{
    auto* a = Nueva<TLamina>(300, 300);
    auto* b = Nueva<TLamina>(500, 300);
    // Both valves get the 1D model, so the choice is common and its grid shows although the values
    // inside differ.
    for (TLamina* l : {a, b})
        l->Datos.TipoModelo = 1;
    a->Datos.CoefAmortiguamiento = 0.2f;
    b->Datos.CoefAmortiguamiento = 0.3f;
    a->Datos.MasaAparente = 0.01f;
    b->Datos.MasaAparente = 0.02f;
    b->CdEntrantes = {0.9f};
    bool aceptado = false;
    TfrmDefinirDatosLamina d(a, &aceptado, {b});
    EXPECT_FALSE(Oculta(d.sgDatos1D));
    // The coefficient lists belong to single valves, so their group is hidden when several are
    // edited, and the 0.9 of the second valve survives.
    EXPECT_TRUE(d.gbCoefDescarga->isHidden());
    d.cmdAceptarClick();
    // Unlike the venturi and constant-volume plenum dialogs, the dialogs of connections do not
    // report acceptance for an OK that changes nothing.
    EXPECT_FALSE(aceptado) << "nothing changed";
    EXPECT_EQ(a->Datos.CoefAmortiguamiento, 0.2f);
    EXPECT_EQ(b->Datos.CoefAmortiguamiento, 0.3f);
    EXPECT_EQ(b->Datos.MasaAparente, 0.02f);
    EXPECT_EQ(b->CdEntrantes, std::vector<float>{0.9f});
}

// Rotary disc and port -----------------------------------------------------------------------

TEST_F(DialogosDepositosTest, NewRotaryDiscIsUnderSelfControlAndStoresTheDiameterInMetres)
{
    auto* disco = Nueva<TDiscoRotativo>(300, 300);
    bool aceptado = false;
    TfrmDefinirDatosDiscoRotativo d(disco, &aceptado, {});
    EXPECT_EQ(d.sgDatos->Cells(1, 2), "Self control ");
    // Under self control the value in row 3 is open and the one in row 4 is locked but still shows
    // 0.5. Index 1 in row 2 reverses this.
    EXPECT_TRUE(d.sgDatos->EstaHabilitada(1, 3));
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 4));
    EXPECT_EQ(d.sgDatos->Cells(1, 4), "0.5");
    EXPECT_TRUE(d.sgCoefDescarga->isHidden());
    // With an empty table there is no row to delete, so the button is disabled and the grid itself
    // hidden.
    EXPECT_FALSE(d.Lista().cmdEliminar()->isEnabled());
    d.sgDatos->SeleccionarCelda(1, 2);
    d.sgDatos->ElegirEnLista(1, 2, 1);
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 3));
    EXPECT_TRUE(d.sgDatos->EstaHabilitada(1, 4));
    Escribir(d.sgDatos, 1, "40");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_FLOAT_EQ(disco->Datos.DiametroReferencia, 0.04f);
    EXPECT_EQ(disco->Datos.ControlVelocidad, 1) << "written as one byte";
}

TEST_F(DialogosDepositosTest, PortShowsItsLengthsInMillimetresUnderTheDataHeader)
{
    auto* a = Nueva<TLumbrera>(300, 300);
    auto* b = Nueva<TLumbrera>(500, 300);
    // Just the second port has a table. With both ports edited the group is hidden, so OK must
    // write the common height, 12.5 as 0.0125, and leave this row alone.
    b->CoefDescarga = {{0.001f, 0.5f, 0.5f}};
    {
        bool aceptado = false;
        TfrmDefinirDatosLumbrera d(a, &aceptado, {b});
        EXPECT_EQ(d.sgDatos->Cells(1, 0), "Data ");
        EXPECT_TRUE(d.gbCoefDescarga->isHidden());
        Escribir(d.sgDatos, 1, "12.5");
        d.cmdAceptarClick();
        EXPECT_TRUE(aceptado);
    }
    EXPECT_FLOAT_EQ(a->Datos.Altura, 0.0125f);
    EXPECT_FLOAT_EQ(b->Datos.Altura, 0.0125f);
    EXPECT_EQ(b->CoefDescarga.size(), 1u) << "no other port's table changes";
    bool aceptado = false;
    // Opened again on one port to check the way back: the stored 0.0125 is shown as 12.5.
    TfrmDefinirDatosLumbrera d(a, &aceptado, {});
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "12.5");
}

// Discharge-coefficient lists and their files --------------------------------------------

TEST_F(DialogosDepositosTest, PortAndDiscTablesSaveExactlyAndReadBackInShownUnits)
{
    auto* p = Nueva<TLumbrera>(300, 300);
    p->CoefDescarga = {{0.0f, 0.6f, 0.55f}, {0.005f, 0.7f, 0.65f}};
    auto* disco = Nueva<TDiscoRotativo>(500, 300);
    disco->CoefDescarga = {{30.0f, 0.5f, 0.45f}};
    const std::string lum = Fichero("lumbrera.LUM");
    const std::string cd = Fichero("disco.CD");
    {
        bool aceptado = false;
        TfrmDefinirDatosLumbrera d(p, &aceptado, {});
        ui->AnswerSaveFile(lum);
        d.cmdSalvarFicheroClick();
        EXPECT_EQ(ui->fileRequests.back().defaultExtension, "LUM");
        EXPECT_EQ(ui->fileRequests.back().title, LoadStr(3421));
        TfrmDefinirDatosDiscoRotativo e(disco, &aceptado, {});
        ui->AnswerSaveFile(cd);
        e.cmdSalvarFicheroClick();
        EXPECT_EQ(ui->fileRequests.back().filter, LoadStr(3615));
    }
    // The file holds a line with the row count, then one line of three numbers with six decimals
    // for each row. Values are written in stored units, so the opening shown as 5 in the grid is
    // 0.005000 here.
    EXPECT_EQ(Leer(lum), "2\n0.000000 0.600000 0.550000\n0.005000 0.700000 0.650000\n");
    EXPECT_EQ(Leer(cd), "1\n30.000000 0.500000 0.450000\n");

    // Emptied so that the rows found below can only have come from the file.
    p->CoefDescarga.clear();
    bool aceptado = false;
    TfrmDefinirDatosLumbrera d(p, &aceptado, {});
    ui->AnswerOpenFile({lum});
    d.cmdLeerFicheroClick();
    ASSERT_EQ(d.sgCoefDescarga->RowCount(), 3);
    EXPECT_EQ(d.sgCoefDescarga->Cells(1, 1), "0");
    EXPECT_EQ(d.sgCoefDescarga->Cells(1, 2), "5");
    EXPECT_EQ(d.sgCoefDescarga->Cells(3, 2), "0.65");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    ASSERT_EQ(p->CoefDescarga.size(), 2u);
    EXPECT_FLOAT_EQ(p->CoefDescarga[1].Apertura, 0.005f);
}

TEST_F(DialogosDepositosTest, ReedListReadsAWholeFileRefusesAnotherAndAddSelectsTheNewRow)
{
    auto* l = Nueva<TLamina>(300, 300);
    l->CdSalientes = {0.1f, 0.2f};
    l->CdEntrantes = {0.3f, 0.4f, 0.5f};
    const std::string corto = Fichero("corto.CL");
    const std::string nan = Fichero("nan.CL");
    const std::string entero = Fichero("entero.CL");
    Guardar(corto, "3\n0.9\n");
    Guardar(nan, "3\n0.5\nnan\n0.7\n");
    // Windows line ends must be read like plain ones.
    Guardar(entero, "3\r\n0.5\r\n0.6\r\n0.7\r\n");
    bool aceptado = false;
    TfrmDefinirDatosLamina d(l, &aceptado, {});
    for (const auto& [fichero, linea] : {std::pair{corto, 2}, std::pair{nan, 3}}) {
        ui->AnswerOpenFile({fichero});
        ui->ExpectBoxStartingWith(
            testsupport::CajaFichero(fichero, LoadStr(202) + "\n" + EnLinea(std::size_t(linea))));
        d.cmdLeerFicheroCdSalienteClick();
        ui->CheckBoxes();
        // Header and the two old values: a refused file replaces nothing, not even the values read
        // before the bad line.
        EXPECT_EQ(d.sgCdsSalientes->RowCount(), 3);
        EXPECT_EQ(d.sgCdsSalientes->Cells(1, 2), "0.2");
    }
    ui->AnswerOpenFile({entero});
    d.cmdLeerFicheroCdSalienteClick();
    EXPECT_EQ(ui->fileRequests.back().defaultExtension, "CL");
    d.cmdAddCdEntranteClick();
    // Header, three stored values and the new row, which is selected and labelled 4. Nothing is
    // typed into it, so OK stores it as 0.0.
    EXPECT_EQ(d.sgCdsEntrantes->RowCount(), 5);
    EXPECT_EQ(d.sgCdsEntrantes->Row(), 4);
    EXPECT_EQ(d.sgCdsEntrantes->Cells(0, 4), "4");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_EQ(l->CdSalientes, (std::vector<float>{0.5f, 0.6f, 0.7f}));
    EXPECT_EQ(l->CdEntrantes, (std::vector<float>{0.3f, 0.4f, 0.5f, 0.0f}));
}

TEST_F(DialogosDepositosTest, RefusedListFilesShowTheBoxAndLeaveTheTableAsItWas)
{
    auto* p = Nueva<TLumbrera>(300, 300);
    p->CoefDescarga = {{0.002f, 0.6f, 0.5f}};
    const std::string negativo = Fichero("negativo.LUM");
    const std::string enorme = Fichero("enorme.LUM");
    Guardar(negativo, "-1\n0 0 0\n");
    // The count is far larger than the single row that follows. The file must be refused as a
    // whole, without that row being taken over.
    Guardar(enorme, "1000000000\n0.001 0.5 0.5\n");
    bool aceptado = false;
    TfrmDefinirDatosLumbrera d(p, &aceptado, {});
    // The third file is never created, so a failure to open goes through the same box as bad
    // content.
    for (const std::string& fichero : {negativo, enorme, Fichero("no-existe.LUM")}) {
        SCOPED_TRACE(fichero);
        ui->ExpectBoxStartingWith(testsupport::CajaFichero(fichero, LoadStr(202)));
        ui->AnswerOpenFile({fichero});
        d.cmdLeerFicheroClick();
        ui->CheckBoxes();
        EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
        ASSERT_EQ(d.sgCoefDescarga->RowCount(), 2);
        EXPECT_EQ(d.sgCoefDescarga->Cells(1, 1), "2");
    }
    // A file that cannot be written: the same box, and the failure is not taken for a save.
    ui->ExpectBox(LoadStr(202));
    // The folder does not exist and opening a file for writing does not create it, so the save
    // must fail and Salvar must return false.
    ui->AnswerSaveFile(Fichero("no-existe/x.LUM"));
    EXPECT_FALSE(d.Lista().Salvar());
    d.cmdAceptarClick();
    EXPECT_FALSE(aceptado) << "nothing changed";
    EXPECT_EQ(p->CoefDescarga.size(), 1u);
}

TEST_F(DialogosDepositosTest, AValueTypedInTheListAndSavedIsAcceptedOnOk)
{
    auto* disco = Nueva<TDiscoRotativo>(300, 300);
    disco->IdTipo = 5;
    disco->CoefDescarga = {{30.0f, 0.5f, 0.45f}};
    Responder<TfrmDefinirDatosDiscoRotativo>([this](TfrmDefinirDatosDiscoRotativo* d) {
        // Column 2 is the inflow coefficient. The save that follows takes the value from the grid,
        // so the file gets 0.8 while the disc still holds 0.5 until OK. Saving must not use up the
        // change: OK still has to report it.
        Escribir(d->sgCoefDescarga, 1, "0.8", 2);
        ui->AnswerSaveFile(Fichero("disco.CD"));
        d->cmdSalvarFicheroClick();
        d->cmdAceptarClick();
    });
    EXPECT_TRUE(DefinirDatos(static_cast<TUnionADepositoBase*>(disco), {}));
    EXPECT_EQ(disco->CoefDescarga[0].CdEntrada, 0.8f);
    EXPECT_NE(disco->IdTipo, 5);
    EXPECT_EQ(Leer(Fichero("disco.CD")), "1\n30.000000 0.800000 0.450000\n");
}

// Throttle valve -----------------------------------------------------------------------------

TEST_F(DialogosDepositosTest, ThrottleValveLiftTableRenumbersAndTheLinksNameTheirBlocks)
{
    // Here just to take number 1, so that the controller linked below is number 2. The switch is
    // counted separately and is number 1.
    new TControlador(desk, 100, 600);
    auto* pid = new TControlador(desk, 400, 600);
    auto* decisor = new TDecisor(desk, 700, 600);
    auto* v = Nueva<TValvulaMariposa>(300, 300, 2);
    // The order of these two calls is the order of the rows in the grid of links: the PID in row
    // 1, the switch in row 2.
    v->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, pid->ObtenerPuertoSalida());
    v->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, decisor->ObtenerPuertoSalida());
    v->Levantamientos = {{1, 0.1f, 0.2f}, {2, 0.3f, 0.4f}, {3, 0.5f, 0.6f}};
    bool aceptado = false;
    TfrmDefinirDatosValvulaMariposa d(v, &aceptado, {});
    EXPECT_EQ(d.windowTitle(), ToQ(LoadStr(23600) + " 2"));
    ASSERT_EQ(d.sgVariablesControladas->RowCount(), 3);
    EXPECT_EQ(d.sgVariablesControladas->Cells(0, 1), LoadStr(23612) + "2") << "PID no. 2";
    EXPECT_EQ(d.sgVariablesControladas->Cells(0, 2), LoadStr(23614) + "1") << "Switch no. 1";
    for (int fila : {1, 2}) {
        QComboBox* lista = d.sgVariablesControladas->GetCombo(1, fila);
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->count(), 1);
        EXPECT_EQ(FromQ(lista->itemText(0)), "Lift");
    }
    d.sgLevantamientos->SetRow(2);
    d.cmdEliminarClick();
    ASSERT_EQ(d.sgLevantamientos->RowCount(), 3);
    // Deleting the middle row renumbers the labels to 1 and 2, but the lifts themselves stay 1 and
    // 3. The model keeps that gap, as the last check shows.
    EXPECT_EQ(d.sgLevantamientos->Cells(0, 2), "2");
    EXPECT_EQ(d.sgLevantamientos->Cells(1, 2), "3");
    Escribir(d.sgDatos, 1, "50");
    d.cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_FLOAT_EQ(v->DiametroReferencia, 0.05f);
    ASSERT_EQ(v->Levantamientos.size(), 2u);
    EXPECT_EQ(v->Levantamientos[1].Levantamiento, 3.0f);
}

TEST_F(DialogosDepositosTest, ThrottleValvesEditedTogetherHideTheLiftsAndAPlainOkIsNoChange)
{
    auto* a = Nueva<TValvulaMariposa>(300, 300);
    auto* b = Nueva<TValvulaMariposa>(500, 300);
    // Chosen to be exact in binary and to show a decimal: 0.0625 is displayed as 62.5.
    a->DiametroReferencia = 0.0625f;
    a->Levantamientos = {{1, 0.1f, 0.2f}};
    {
        bool aceptado = false;
        TfrmDefinirDatosValvulaMariposa d(a, &aceptado, {b});
        EXPECT_TRUE(d.gbLevantamientos->isHidden());
        d.cmdAceptarClick();
        EXPECT_FALSE(aceptado);
    }
    bool aceptado = false;
    TfrmDefinirDatosValvulaMariposa d(a, &aceptado, {});
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "62.5");
    // The new row goes after the one stored lift and is selected. Cancel then drops it, so the
    // valve still has a single lift.
    d.cmdAddCoefFlujoClick();
    EXPECT_EQ(d.sgLevantamientos->Row(), 2);
    d.cmdCancelarClick();
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(a->Levantamientos.size(), 1u);
}

} // namespace
