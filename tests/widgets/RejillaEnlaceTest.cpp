// The bound grid's cells: how each kind shows its variable, what OK commits to the main and
// the sub-variables, the differing state, ranges, lists at their own width, and the fixed
// messages of refused bindings and texts.
#include <QComboBox>
#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>

#include "ScriptedUiDriver.h"
#include "model/FilasLimitadas.h"
#include "platform/Text.h"
#include "widgets/AdvStringGrid.h"

namespace {

// Each test binds local variables to cells of one grid, acts as the user or the dialog would, and
// calls RecoverData as OK does. A message box is announced to ui before the call that raises it.
class RejillaEnlaceTest : public ::testing::Test {
protected:
    testsupport::ScriptedUiDriver ui;
    QWidget forma;
    TAdvStringGrid* sg = new TAdvStringGrid(&forma);
    // Times the grid has called OnExitCell, refused edits and cancelled dialogs included.
    int salidas = 0;

    void SetUp() override
    {
        sg->SetColCount(2);
        // Rows 0 to 11 exist, so row 12 is the first one outside.
        sg->SetRowCount(12);
        sg->OnExitCell = [this](TAdvStringGrid*) { ++salidas; };
    }
};

// A cell shows guardado times factor, written by formato, and a typed number is divided by factor
// before it is stored: 0.1 with factor 1000 shows 100, and 250 typed there stores 0.25.
struct CasoReal {
    float guardado;
    const char* formato;
    long double factor;
    const char* mostrado;
    const char* tecleado;  // nullptr: the cell is left as shown
    float resultado;
};

// The pattern governs what the cell shows; OK stores what was typed, digits beyond the pattern
// included, and leaves an untouched value whole.
const CasoReal kCasosReales[] = {
    {2.71828f, "0.###", 1.0L, "2.718", nullptr, 2.71828f},
    {0.1f, "0.###", 1000.0L, "100", "250", 0.25f},
    {42500000.0f, "0.###", 0.001L, "42500", "42500", 42500000.0f},
    {0.123456f, "0.###", 1.0L, "0.123", nullptr, 0.123456f},
    {0.5f, "0.###", 1.0L, "0.5", "0.00324", 0.00324f},
    {0.05f, "0.###", 1000.0L, "50", "40.1234567", static_cast<float>(40.1234567L / 1000)},
    {1.5e-5f, "0.###E+00", 1.0L, "1.5E-05", "2.25E-05", 2.25e-5f},
    {0.0125f, "0.#", 1000.0L, "12.5", "-3", -0.003f},
};

// The passes share one cell, so AddData has to replace the whole earlier binding, sub-variables
// included: those pointed to locals of the pass before.
TEST_F(RejillaEnlaceTest, UnRealSeMuestraPorFactorYFormatoYOkEscribeLoTecleadoEnTodasLasVariables)
{
    for (const CasoReal& caso : kCasosReales) {
        SCOPED_TRACE(caso.mostrado);
        float principal = caso.guardado, otra = caso.guardado;
        sg->AddData(1, 1, &principal, caso.formato, "", caso.factor);
        sg->AddSubData(1, 1, &otra, caso.formato, "", caso.factor);
        EXPECT_EQ(sg->Cells(1, 1), caso.mostrado);
        EXPECT_TRUE(sg->EsComun(1, 1));
        // TerminarEdicion stands for the editor closing on this text. Rows with no typed text skip
        // it and reach RecoverData untouched.
        if (caso.tecleado)
            sg->TerminarEdicion(1, 1, caso.tecleado);
        sg->RecoverData();
        // Compared exactly: 2.71828 shown as 2.718 must come back whole, not as 2.718, and
        // 40.1234567 must keep the digits that the three-decimal pattern hides.
        EXPECT_EQ(principal, caso.resultado);
        EXPECT_EQ(otra, caso.resultado);
        // Typing alone is no change: 42500 typed over 42500 stores the same 42500000, and
        // Modificado stays false.
        EXPECT_EQ(sg->Modificado, caso.resultado != caso.guardado);
        // Bound again, the cell shows the stored value by its pattern.
        if (caso.tecleado) {
            sg->AddData(1, 1, &principal, caso.formato, "", caso.factor);
            EXPECT_EQ(sg->Cells(1, 1), platform::FormatFloat(caso.formato, caso.resultado * caso.factor));
        }
    }
}

// A grid committed while the dialog is open (on leaving a cell): typing the first text back
// is an edit like any other.
TEST_F(RejillaEnlaceTest, VolverAlTextoDelPrincipioTrasEscribirEsUnaEdicion)
{
    // Both variables start at 0 so that the second edit below types back the text the cells had
    // when they were bound.
    float x = 0;
    std::int32_t n = 0;
    sg->AddData(1, 1, &x, "0.###", "", 1.0L);
    sg->AddData(1, 2, &n, "");
    sg->TerminarEdicion(1, 1, "5000");
    sg->TerminarEdicion(1, 2, "7");
    sg->RecoverData();
    ASSERT_EQ(x, 5000.0f);
    ASSERT_EQ(n, 7);
    // Comparing with the text shown at binding would find no edit here and leave 5000 and 7 in the
    // variables.
    sg->TerminarEdicion(1, 1, "0");
    sg->TerminarEdicion(1, 2, "0");
    sg->RecoverData();
    EXPECT_EQ(x, 0.0f);
    EXPECT_EQ(n, 0);
}

// Elements whose values show alike share a common cell; left untouched, each keeps its own.
TEST_F(RejillaEnlaceTest, UnaCeldaComunSinTocarDejaACadaElementoSuValor)
{
    // Three different floats that the pattern rounds to the same 0.003.
    float a = 0.00324f, b = 0.00310f, c = 0.003f;
    sg->AddData(1, 1, &a, "0.###", "", 1.0L);
    sg->AddSubData(1, 1, &b, "0.###", "", 1.0L);
    sg->AddSubData(1, 1, &c, "0.###", "", 1.0L);
    ASSERT_TRUE(sg->EsComun(1, 1));
    ASSERT_EQ(sg->Cells(1, 1), "0.003");
    // Selecting the cell is not an edit either, when it is already common. Writing the shown text
    // back would turn 0.00324 and 0.00310 into 0.003.
    ASSERT_TRUE(sg->SeleccionarCelda(1, 1));
    sg->TerminarEdicion(1, 1, "0.003");  // the editor opened and closed on the same text
    sg->RecoverData();
    EXPECT_EQ(a, 0.00324f);
    EXPECT_EQ(b, 0.00310f);
    EXPECT_EQ(c, 0.003f);
    EXPECT_FALSE(sg->Modificado);
}

// Covers the kinds other than reals, each with a main and a sub-variable holding the same value,
// so the cells start common.
TEST_F(RejillaEnlaceTest, EnterosTextosYListasSeMuestranYSeEscribenEnTodas)
{
    std::int32_t n1 = 7, n2 = 7;
    std::string t1 = "uno", t2 = "uno";
    std::int32_t l1 = 1, l2 = 1;
    bool b1 = false, b2 = false;
    sg->AddData(1, 1, &n1, "");
    sg->AddSubData(1, 1, &n2, "");
    sg->AddData(1, 2, &t1, "");
    sg->AddSubData(1, 2, &t2, "");
    // The fourth argument is the item chosen at the start, counted from 0: l1 is 1, so the cell
    // shows "b".
    sg->AddCombo(1, 3, &l1, l1, "", {"a", "b", "c"});
    sg->AddSubDataCombo(1, 3, &l2);
    // A bool is a list of two texts, the false one first: item 0 is "No" and item 1 is "Yes".
    sg->AddData(1, 4, &b1, "", "No", "Yes");
    sg->AddSubData(1, 4, &b2, "", "No", "Yes");
    EXPECT_EQ(sg->Cells(1, 1), "7");
    EXPECT_EQ(sg->Cells(1, 2), "uno");
    EXPECT_EQ(sg->Cells(1, 3), "b");
    EXPECT_EQ(sg->Cells(1, 4), "No");

    sg->TerminarEdicion(1, 1, "-12");
    sg->TerminarEdicion(1, 2, "dos");
    // The number stored is the item's index, not its text: choosing item 2 shows "c" and writes 2
    // to both variables.
    sg->ElegirEnLista(1, 3, 2);
    sg->ElegirEnLista(1, 4, 1);
    sg->RecoverData();
    EXPECT_EQ(n1, -12);
    EXPECT_EQ(n2, -12);
    EXPECT_EQ(t1, "dos");
    EXPECT_EQ(t2, "dos");
    EXPECT_EQ(l1, 2);
    EXPECT_EQ(l2, 2);
    EXPECT_TRUE(b1);
    EXPECT_TRUE(b2);
    EXPECT_TRUE(sg->Modificado);
}

// An empty number has no value to store, while an empty text is a value like any other.
TEST_F(RejillaEnlaceTest, UnaCeldaVaciaDeNumeroNoEscribeNadaYUnaDeTextoVaciaLasVariables)
{
    // The sub-variable differs from the main one, so a write that reached just one of them would
    // show.
    std::int32_t n = 5, nSub = 6;
    float x = 1.5f;
    std::string t = "algo", tSub = "otro";
    std::int32_t l = 4;
    sg->AddData(1, 1, &n, "");
    sg->AddSubData(1, 1, &nSub, "");
    sg->AddData(1, 2, &x, "0.###", "", 1.0L);
    sg->AddData(1, 3, &t, "");
    sg->AddSubData(1, 3, &tSub, "");
    // Item -1 is accepted as no choice. The stored 4 is not an item of the list and must survive
    // OK.
    sg->AddCombo(1, 4, &l, -1, "", {"a", "b"});  // no item chosen: an empty text
    // SetCells takes the empty text without a message; ending an edit on an empty number cell
    // would raise one.
    for (int fila : {1, 2, 3})
        sg->SetCells(1, fila, "");
    sg->RecoverData();
    EXPECT_EQ(n, 5);
    EXPECT_EQ(nSub, 6);
    EXPECT_EQ(x, 1.5f);
    EXPECT_EQ(l, 4);
    // Both texts are emptied although they differed, because setting the cell's text made it
    // common.
    EXPECT_EQ(t, "");
    EXPECT_EQ(tSub, "");
    EXPECT_TRUE(sg->Modificado);
    EXPECT_TRUE(ui.messages.empty());
}

// While the values differ the cell shows the main variable's, and OK must not spread it to the
// others unasked.
TEST_F(RejillaEnlaceTest, ValoresQueDifierenNoSeEscribenHastaQueLaCeldaSeSelecciona)
{
    // In shown units 50, 60 and 50: one different sub-variable is enough to make the cell differ.
    float a = 0.05f, b = 0.06f, c = 0.05f;
    sg->AddData(1, 1, &a, "0.###", "", 1000.0L);
    sg->AddSubData(1, 1, &b, "0.###", "", 1000.0L);
    sg->AddSubData(1, 1, &c, "0.###", "", 1000.0L);
    EXPECT_FALSE(sg->EsComun(1, 1));
    EXPECT_EQ(sg->Cells(1, 1), "50");

    // Set by hand to see that RecoverData clears it when it changes nothing.
    sg->Modificado = true;
    sg->RecoverData();
    EXPECT_EQ(b, 0.06f);
    EXPECT_EQ(c, 0.05f);
    EXPECT_FALSE(sg->Modificado);

    // Selected once, without an edit: the shown value goes to all of them.
    ASSERT_TRUE(sg->SeleccionarCelda(1, 1));
    // Selecting the cell accepts the shown 50 for all, so the next RecoverData takes b from 0.06
    // to 0.05.
    EXPECT_TRUE(sg->EsComun(1, 1));
    sg->RecoverData();
    EXPECT_EQ(b, 0.05f);
    EXPECT_EQ(c, 0.05f);
    EXPECT_FALSE(sg->Modificado);  // the main variable kept its value
}

// A text set by code counts as a choice for all the variables, with no need to select the cell
// first.
TEST_F(RejillaEnlaceTest, UnTextoPuestoPorElDialogoEnUnaCeldaQueDifiereSeEscribeEnTodas)
{
    float a = 1, b = 2;
    sg->AddData(1, 1, &a, "0.###", "", 1.0L);
    sg->AddSubData(1, 1, &b, "0.###", "", 1.0L);
    ASSERT_FALSE(sg->EsComun(1, 1));
    // The cell showed 1, the main value. Setting the text makes it common at once, before OK.
    sg->SetCells(1, 1, "0.5");  // a preset
    EXPECT_TRUE(sg->EsComun(1, 1));
    sg->RecoverData();
    EXPECT_EQ(a, 0.5f);
    EXPECT_EQ(b, 0.5f);
}

// Whether values differ is judged on what the cell would show, and a sub-variable must be of the
// main variable's kind.
TEST_F(RejillaEnlaceTest, SubvariablesQueSeMuestranIgualDejanLaCeldaComunYUnaDeOtroTipoSeRechaza)
{
    // Both are shown as 0.123.
    float a = 0.1234f, b = 0.12341f;
    std::int32_t entero = 3;
    sg->AddData(1, 1, &a, "0.###", "", 1.0L);
    sg->AddSubData(1, 1, &b, "0.###", "", 1.0L);
    EXPECT_TRUE(sg->EsComun(1, 1));

    const std::string mensaje = "Imposible agregar referencia a subdato. El tipo de subdato no es compatible con el "
                                "tipo de dato principal.";
    ui.ExpectBox(mensaje);
    sg->AddSubData(1, 1, &entero, "");
    // The refused integer is left out and the earlier sub-variable stays. If its address had been
    // kept, the 9 typed below would reach it.
    ASSERT_EQ(sg->Info(1, 1)->SubDatos.size(), 1u);
    sg->TerminarEdicion(1, 1, "9");
    sg->RecoverData();
    EXPECT_EQ(entero, 3);
    EXPECT_EQ(b, 9.0f);
}

// A dialog can thus use the same call for each element in a loop, the first one included.
TEST_F(RejillaEnlaceTest, UnaSubvariableEnUnaCeldaSinEnlazarLaEnlazaComoPrincipal)
{
    float x = 0.25f;
    // As there is no main variable yet, the pattern, note and factor given here become those of
    // the cell.
    sg->AddSubData(1, 1, &x, "0.###", "note", 1.0L);
    EXPECT_EQ(sg->Cells(1, 1), "0.25");
    EXPECT_EQ(sg->Nota(1, 1), "note");
    sg->TerminarEdicion(1, 1, "0.75");
    sg->RecoverData();
    EXPECT_EQ(x, 0.75f);
}

// A refused binding shows its message and leaves the cell unbound.
TEST_F(RejillaEnlaceTest, MensajesDeEnlacesRechazados)
{
    std::int32_t v = 0;
    sg->SetColCount(2);

    // With two columns and twelve rows, columns run from 0 to 1 and rows from 0 to 11. The three
    // calls go past the last column, past the last row and before the first column.
    ui.ExpectBox("Col: 2 - Row: 1 not found.");
    sg->AddData(2, 1, &v, "");
    ui.ExpectBox("Col: 0 - Row: 12 not found.");
    sg->AddSubData(0, 12, &v, "");
    ui.ExpectBox("Col: -1 - Row: 3 not found.");
    sg->AddCombo(-1, 3, &v, 0, "", {"a"});
    ui.CheckBoxes();

    // Three items are numbered 0 to 2, so a default of 3 is one too many.
    ui.ExpectBox("Item por defecto: 3\nNumItems: 3\nEl item por defecto es incorrecto");
    sg->AddCombo(1, 1, &v, 3, "", {"a", "b", "c"});
    EXPECT_EQ(sg->GetCombo(1, 1), nullptr);
    // With no list in the cell the chosen item reads as 0, so 0 alone does not tell that a list
    // exists; GetCombo does.
    EXPECT_EQ(sg->ItemElegido(1, 1), 0);
    ui.CheckBoxes();

    // Unlike AddSubData, a list's sub-variable does not become the main one: the call brings no
    // items to choose from.
    ui.ExpectBox("Referencia de dato principal para celda Col:1 - Row:1 no definida");
    sg->AddSubDataCombo(1, 1, &v);
    ui.CheckBoxes();

    // The text has no variable to go to, so 9 stays. A binding left over from the refused calls
    // could write here.
    v = 9;
    sg->SetCells(1, 1, "b");
    sg->RecoverData();
    EXPECT_EQ(v, 9);
    EXPECT_FALSE(sg->Modificado);
}

// A refused list does not leave the earlier one in place: its editor and its variable both go.
TEST_F(RejillaEnlaceTest, UnaListaRechazadaDesenlazaLaCeldaQueTeniaOtra)
{
    std::int32_t v = 1;
    sg->AddCombo(1, 1, &v, 1, "", {"a", "b"});
    // A QPointer turns null when its object is destroyed, so the test can tell a deleted list from
    // one merely detached.
    QPointer<QComboBox> vieja = sg->GetCombo(1, 1);
    ui.ExpectBox("Item por defecto: 2\nNumItems: 2\nEl item por defecto es incorrecto");
    sg->AddCombo(1, 1, &v, 2, "", {"a", "b"});
    EXPECT_EQ(sg->GetCombo(1, 1), nullptr);
    // The old list is deleted later, through the event queue. No event loop runs here, so the
    // pending deletions are carried out by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(vieja.isNull());
    // Differs from the old list's item 1; had the old binding survived, RecoverData would write 1
    // back.
    v = 0;
    sg->RecoverData();
    EXPECT_EQ(v, 0);
}

// Each refused edit returns false, restores the text and still counts as leaving the cell.
TEST_F(RejillaEnlaceTest, UnTextoQueNoConvierteAlEditarSeAvisaYLaCeldaVuelveASuValor)
{
    std::int32_t n = 4;
    float x = 2.5f;
    sg->AddData(1, 1, &n, "");
    sg->AddData(1, 2, &x, "0.###", "", 1.0L);
    sg->AsignarLimites(1, 1, 1, 10);

    ui.ExpectBox("abc is not a valid integer value.");
    // The text does not convert, so the box speaks of an invalid integer and not of the range 1 to
    // 10.
    EXPECT_FALSE(sg->TerminarEdicion(1, 1, "abc"));
    EXPECT_EQ(sg->Cells(1, 1), "4");
    EXPECT_EQ(salidas, 1);
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 1));  // as the text "4" is

    // Taken but not yet stored: x is still 2.5, and the refusals below must go back to this 3 and
    // not to 2.5.
    EXPECT_TRUE(sg->TerminarEdicion(1, 2, "3"));
    // The decimal separator is the point; a comma makes the text invalid.
    ui.ExpectBox("1,5 is not a valid float value.");
    EXPECT_FALSE(sg->TerminarEdicion(1, 2, "1,5"));
    EXPECT_EQ(sg->Cells(1, 2), "3");  // what it showed before this edit
    // 1e40 converts as a number but is beyond what a float holds, so it gets the range message
    // although the cell has no range of its own.
    ui.ExpectBox("1e40 is out of range: the value must be 0 or of a size between 1.175E-38 and 3.403E+38.");
    EXPECT_FALSE(sg->TerminarEdicion(1, 2, "1e40"));
    // A cell emptied (or left blank) is told it needs a value.
    ui.ExpectBox("A value is needed: an empty cell is not a valid float value.", 2);
    EXPECT_FALSE(sg->TerminarEdicion(1, 2, ""));
    EXPECT_FALSE(sg->TerminarEdicion(1, 2, "  "));
    EXPECT_EQ(sg->Cells(1, 2), "3");
    ui.ExpectBox("A value is needed: an empty cell is not a valid integer value.");
    EXPECT_FALSE(sg->TerminarEdicion(1, 1, ""));
    EXPECT_EQ(sg->Cells(1, 1), "4");
    // Seven edits ended: six refused and the "3" that was taken.
    EXPECT_EQ(salidas, 7);
    ui.CheckBoxes();
    sg->RecoverData();
    // The refusals left nothing pending: n keeps its value and x gets the one text that was
    // accepted.
    EXPECT_EQ(n, 4);
    EXPECT_EQ(x, 3.0f);
}

// One text typed into a cell that holds 25, with the range it must meet.
struct CasoRango {
    const char* nombre;
    // Its ends are in shown units, so for a length they are millimetres and not the stored metres.
    stRangoValido rango;
    const char* tecleado;
    const char* mensaje;  // nullptr: taken
};

// All rows use a factor of 1000, which moves the limits of a float in the messages: 1.175E-38
// becomes 1.175E-35 and 3.403E+38 becomes 3.403E+41. So 3e41 is taken, as it is stored as 3e38,
// and 1e42 is refused.
const CasoRango kCasosRango[] = {
    {"positivo negativo", magnitud::kDiametro, "-40", "-40 is out of range: the value must be greater than 0."},
    {"positivo cero", magnitud::kDiametro, "0", "0 is out of range: the value must be greater than 0."},
    {"positivo", magnitud::kDiametro, "40", nullptr},
    {"no negativo cero", magnitud::kMasa, "0", nullptr},
    {"no negativo", magnitud::kMasa, "-0.5", "-0.5 is out of range: the value must be at least 0."},
    {"sobre el cero absoluto", magnitud::kTemperaturaC, "-273.14", nullptr},
    {"cero absoluto", magnitud::kTemperaturaC, "-273.15",
     "-273.15 is out of range: the value must be greater than -273.15."},
    {"bajo cero absoluto", magnitud::kTemperaturaC, "-300",
     "-300 is out of range: the value must be greater than -273.15."},
    {"marca", ConMarca(magnitud::kPositiva, -1), "-1", nullptr},
    {"no marca", ConMarca(magnitud::kPositiva, -1), "-2", "-2 is out of range: the value must be greater than 0 or -1."},
    {"entre", RangoEntre(0, 100), "150", "150 is out of range: the value must be between 0 and 100."},
    // The range holds for the float stored (here in metres from millimetres), as the case check
    // reads it: a value the float rounds to 0 is 0, and one it keeps only in part, or not at
    // all, is refused whatever the range, with what the range takes of what a float keeps.
    {"positivo que se guarda como 0", magnitud::kDiametro, "1e-50",
     "1e-50 is out of range: the value must be between 1.175E-35 and 3.403E+41."},
    {"positivo que se guarda desnormalizado", magnitud::kDiametro, "1e-40",
     "1e-40 is out of range: the value must be between 1.175E-35 and 3.403E+41."},
    {"positivo que desborda", magnitud::kDiametro, "1e400",
     "1e400 is out of range: the value must be between 1.175E-35 and 3.403E+41."},
    {"no negativo que se guarda como 0", magnitud::kMasa, "1e-50",
     "1e-50 is out of range: the value must be 0 or between 1.175E-35 and 3.403E+41."},
    {"no negativo que ni el tipo extendido guarda", magnitud::kMasa, "1e-99999",
     "1e-99999 is out of range: the value must be 0 or between 1.175E-35 and 3.403E+41."},
    {"sobre 1 que desborda", magnitud::kRelacionCompresion, "1e45",
     "1e45 is out of range: the value must be greater than 1 and at most 3.403E+41."},
    {"sobre el cero absoluto que desborda", magnitud::kTemperaturaC, "-1e45",
     "-1e45 is out of range: the value must be 0, greater than -273.15 and at most -1.175E-35 or between "
     "1.175E-35 and 3.403E+41."},
    {"libre que se guarda como 0", stRangoValido{}, "-1e-50",
     "-1e-50 is out of range: the value must be 0 or of a size between 1.175E-35 and 3.403E+41."},
    {"libre que desborda", stRangoValido{}, "1e42",
     "1e42 is out of range: the value must be 0 or of a size between 1.175E-35 and 3.403E+41."},
    // A range with an open end and a closed one says which is which.
    {"sobre 0 y hasta 125", SobreYHasta(0, 125), "150",
     "150 is out of range: the value must be greater than 0 and at most 125."},
    {"sobre 0 y hasta 125 en 0", SobreYHasta(0, 125), "0",
     "0 is out of range: the value must be greater than 0 and at most 125."},
    {"sobre 0 y hasta 125 en 125", SobreYHasta(0, 125), "125", nullptr},
    {"libre cero", stRangoValido{}, "0", nullptr},
    {"libre muy grande", stRangoValido{}, "3e41", nullptr},
};

// A value the quantity cannot hold is refused where it is typed, and the cell shows what it
// held; OK then writes nothing for it.
TEST_F(RejillaEnlaceTest, UnValorFueraDelRangoDeSuMagnitudSeRechazaAlTeclearlo)
{
    for (const CasoRango& caso : kCasosRango) {
        SCOPED_TRACE(caso.nombre);
        // Shown as 25, a value that each range of the table admits, so a refusal goes back to a
        // cell that is not red.
        float x = 0.025f, otra = 0.025f;
        sg->AddData(1, 1, &x, "0.###", "", 1000.0L);
        sg->AddSubData(1, 1, &otra, "0.###", "", 1000.0L);
        // Given anew on each pass, since binding a cell again keeps the limits it had.
        sg->AsignarRango(1, 1, caso.rango);
        if (caso.mensaje)
            ui.ExpectBox(caso.mensaje);
        sg->TerminarEdicion(1, 1, caso.tecleado);
        ui.CheckBoxes();
        // An accepted text stays as typed until the cell is bound again: -273.14 and 3e41 are not
        // rewritten by the pattern.
        EXPECT_EQ(sg->Cells(1, 1), caso.mensaje ? "25" : caso.tecleado);
        EXPECT_FALSE(sg->EstaFueraDeLimites(1, 1));
        sg->RecoverData();
        // Divides before narrowing to float, so that the expected value is rounded once.
        const float esperado = caso.mensaje ? 0.025f : static_cast<float>(platform::StrToFloat(caso.tecleado) / 1000);
        EXPECT_EQ(x, esperado);
        // The sub-variable must agree with the main one in both outcomes: neither written after a
        // refusal, both written after an accepted text.
        EXPECT_EQ(otra, esperado);
    }
}

// A value that came from a file is shown red and kept unless the user edits it; a preset the
// dialog writes is checked when OK commits it.
TEST_F(RejillaEnlaceTest, UnValorImposibleGuardadoSeMarcaYNoSeEscribeSinEditarlo)
{
    // Shown as -40, below the range of a diameter. Binding and range raise no box; they just
    // colour the cell.
    float d = -0.04f;
    std::int32_t cilindros = 0;
    sg->AddData(1, 1, &d, "0.###", "", 1000.0L);
    sg->AsignarRango(1, 1, magnitud::kDiametro);
    sg->AddData(1, 2, &cilindros, "");
    sg->AsignarRango(1, 2, magnitud::kCuenta);
    EXPECT_TRUE(sg->EstaFueraDeLimites(1, 1));
    EXPECT_TRUE(sg->EstaFueraDeLimites(1, 2));
    // Untouched cells are not checked again, so OK raises no box for the two red ones and leaves
    // them as they were.
    sg->RecoverData();
    EXPECT_EQ(d, -0.04f);

    // SetCells does not check the range, so the impossible text stays in the cell until
    // RecoverData meets it.
    sg->SetCells(1, 1, "-7");
    sg->SetCells(1, 2, "2");
    ui.ExpectBox("-7 is out of range: the value must be greater than 0.");
    sg->RecoverData();
    EXPECT_EQ(d, -0.04f);
    // The refused cell does not hold back the next: the count goes from 0 to 2 in the same call.
    EXPECT_EQ(cilindros, 2);
    // Positive as typed, but a float of its thousandth would be 0, so it is refused for its size.
    sg->SetCells(1, 1, "1e-50");
    ui.ExpectBox("1e-50 is out of range: the value must be between 1.175E-35 and 3.403E+41.");
    sg->RecoverData();
    ui.CheckBoxes();
    EXPECT_EQ(d, -0.04f);
}

// A range given again (another row of the element bounds this one) colours what the cell shows:
// a text taken and not yet stored as that text would be stored, the stored value while the cell
// shows it.
TEST_F(RejillaEnlaceTest, UnRangoNuevoColoreaLoQueLaCeldaMuestra)
{
    // 86 mm in both. One cell will hold a typed text not yet stored, the other just its stored
    // value.
    float carrera = 0.086f, otra = 0.086f;
    sg->AddData(1, 1, &carrera, "0.###", "", 1000.0L);
    sg->AsignarRango(1, 1, magnitud::kLongitud);
    EXPECT_TRUE(sg->TerminarEdicion(1, 1, "120"));
    // The colour must follow the 120 on show: the stored 86 lies below 100 and would leave the
    // cell plain.
    sg->AsignarRango(1, 1, ConMaximo(magnitud::kLongitud, 100, true));
    EXPECT_TRUE(sg->EstaFueraDeLimites(1, 1)) << "120 shown";
    sg->AsignarRango(1, 1, ConMaximo(magnitud::kLongitud, 150, true));
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 1));
    sg->AddData(1, 2, &otra, "0.###", "", 1000.0L);
    // Nothing was typed here, so the stored 86 decides: red under a maximum of 80, plain under 90.
    sg->AsignarRango(1, 2, ConMaximo(magnitud::kLongitud, 80, true));
    EXPECT_TRUE(sg->EstaFueraDeLimites(1, 2)) << "86 stored and shown";
    sg->AsignarRango(1, 2, ConMaximo(magnitud::kLongitud, 90, true));
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 2));
    sg->RecoverData();
    // Giving ranges changed the colour alone: the pending 120 is still written and the untouched
    // value is still whole.
    EXPECT_FLOAT_EQ(carrera, 0.12f);
    EXPECT_EQ(otra, 0.086f);
}

// Red is what the case check refuses: the stored value times the factor, not the text the
// pattern rounds it to.
TEST_F(RejillaEnlaceTest, ElRojoSeDecideSobreElValorGuardado)
{
    // Times 1000 they are 0.0001, 0, -0.0001 and about -1. The pattern can show the first three
    // alike, yet a diameter must be greater than 0.
    float pequeno = 1e-7f, cero = 0, negativo = -1e-7f, marca = -0.001f;
    sg->AddData(1, 1, &pequeno, "0.###", "", 1000.0L);  // shown "0"
    sg->AddData(1, 2, &cero, "0.###", "", 1000.0L);
    sg->AddData(1, 3, &negativo, "0.###", "", 1000.0L);  // shown "-0" or "0"
    for (int fila : {1, 2, 3})
        sg->AsignarRango(1, fila, magnitud::kDiametro);
    // A marker of -1 mm is kept as the float -0.001, which times 1000 is not quite -1.
    sg->AddData(1, 4, &marca, "0.###", "", 1000.0L);
    sg->AsignarRango(1, 4, ConMarca(magnitud::kDiametro, -1));
    // Not red although it shows "0": 0.0001 is greater than 0. The true zero in the next row is
    // red.
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 1));
    EXPECT_TRUE(sg->EstaFueraDeLimites(1, 2));
    EXPECT_TRUE(sg->EstaFueraDeLimites(1, 3));
    // An exact comparison with -1 would colour the marker red because of the rounding of 0.001.
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 4));
}

// The check at OK is the last one for texts set by code. It names the cell by column and row, as
// the user may be looking at another.
TEST_F(RejillaEnlaceTest, UnTextoQueNoConvierteAlAceptarSeAvisaYLasDemasCeldasSeEscriben)
{
    std::int32_t n = 4;
    float x = 2, y = 3;
    sg->AddData(1, 1, &n, "");
    sg->AddData(1, 2, &x, "0.###", "", 1.0L);
    sg->AddData(1, 3, &y, "0.###", "", 1.0L);
    sg->SetCells(1, 1, "8");
    // SetCells accepts it; through TerminarEdicion it would have been refused at once.
    sg->SetCells(1, 2, "x1");
    sg->SetCells(1, 3, "3.5");
    ui.ExpectBox("Data in Col: 1 - Row: 2 is not a valid float value.");
    sg->RecoverData();
    // The rows before and after the bad one are written in the same call.
    EXPECT_EQ(n, 8);
    EXPECT_EQ(x, 2.0f);
    EXPECT_EQ(y, 3.5f);

    sg->SetCells(1, 1, "ocho");
    ui.ExpectBox("Data in Col: 1 - Row: 1 is not a valid integer value.");
    // Row 2 still holds "x1", since a refusal at OK leaves the text in the cell, so it is reported
    // again.
    ui.ExpectBox("Data in Col: 1 - Row: 2 is not a valid float value.");
    sg->RecoverData();
    EXPECT_EQ(n, 8);
    // Row 3 still shows the 3.5 already stored, and the two others failed, so this call changed
    // nothing.
    EXPECT_FALSE(sg->Modificado);
}

// Limits are the cell's range: their ends are inside it, a value beyond either is refused
// where it is typed with the grid's message, and a stored value beyond them is drawn red.
TEST_F(RejillaEnlaceTest, LosLimitesIncluyenSusExtremosYRechazanLoDemas)
{
    float x = 1;
    std::int32_t n = 0;
    sg->AddData(1, 1, &x, "0.###", "", 1.0L);
    sg->AsignarLimites(1, 1, 0, 1);
    // The stored 1 is the upper end and is inside; the 0 typed further on is the lower end and is
    // taken.
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 1));
    ui.ExpectBox("1.5 is out of range: the value must be between 0 and 1.");
    sg->TerminarEdicion(1, 1, "1.5");
    ui.CheckBoxes();
    // The cell goes back to the text it had before the edit, not to the nearest limit.
    EXPECT_EQ(sg->Cells(1, 1), "1");
    sg->TerminarEdicion(1, 1, "0");
    sg->RecoverData();
    EXPECT_EQ(x, 0.0f);

    // Limits are in shown units: 0.002 m shown as 2 mm lies in 1 to 3; 0.004 m is red.
    float d = 0.002f, lejos = 0.004f;
    sg->AddData(1, 2, &d, "0.###", "", 1000.0L);
    sg->AsignarLimites(1, 2, 1, 3);
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 2));
    sg->AddData(1, 4, &lejos, "0.###", "", 1000.0L);
    sg->AsignarLimites(1, 4, 1, 3);
    EXPECT_TRUE(sg->EstaFueraDeLimites(1, 4));

    sg->AddData(1, 3, &n, "");
    // Equal ends are a range of a single value, not a sign for no limits: 0 is inside and -1 is
    // refused.
    sg->AsignarLimites(1, 3, 0, 0);
    EXPECT_FALSE(sg->EstaFueraDeLimites(1, 3));
    ui.ExpectBox("-1 is out of range: the value must be between 0 and 0.");
    sg->TerminarEdicion(1, 3, "-1");
    ui.CheckBoxes();
    EXPECT_EQ(sg->Cells(1, 3), "0");
    // Outside the grid: nothing, and no message.
    sg->AsignarLimites(5, 5, 0, 1);
}

// Limits and the disabled state belong to the cell, while the items and the chosen one come with
// each binding.
TEST_F(RejillaEnlaceTest, UnaListaEnlazadaDeNuevoConservaLimitesYDeshabilitacion)
{
    std::int32_t v = 0;
    sg->AddCombo(1, 1, &v, 0, "", {"a", "b"});
    sg->AsignarLimites(1, 1, 0, 1);
    sg->SetCellEnabled(1, 1, false);
    QPointer<QComboBox> vieja = sg->GetCombo(1, 1);
    // Three items now, with item 1 chosen, so the cell shows "y" although v is still 0.
    sg->AddCombo(1, 1, &v, 1, "", {"x", "y", "z"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The earlier list is destroyed, not left hidden under the new one.
    EXPECT_TRUE(vieja.isNull());
    ASSERT_NE(sg->GetCombo(1, 1), nullptr);
    EXPECT_EQ(sg->GetCombo(1, 1)->count(), 3);
    EXPECT_EQ(sg->Cells(1, 1), "y");
    EXPECT_FALSE(sg->EstaHabilitada(1, 1));
    // The second AddCombo gave no limits; these are the ones set for the first list.
    EXPECT_TRUE(sg->Info(1, 1)->ConLimites);
    EXPECT_EQ(sg->Info(1, 1)->Maximo, 1.0f);
}

// The write must have the width of the bound variable, for the main one and for the sub-variable.
TEST_F(RejillaEnlaceTest, UnaListaDeUnByteEscribeSoloEseByte)
{
    struct {
        std::uint8_t v = 0;
        // Bytes right after the variable: a write of four bytes holding 2 would leave zeros here
        // in place of the nines.
        std::uint8_t guarda[3] = {9, 9, 9};
    } campo, otro;
    sg->AddCombo(1, 1, &campo.v, campo.v, "", {"a", "b", "c"});
    sg->AddSubDataCombo(1, 1, &otro.v);
    sg->ElegirEnLista(1, 1, 2);
    sg->RecoverData();
    EXPECT_EQ(campo.v, 2);
    EXPECT_EQ(otro.v, 2);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(campo.guarda[i], 9);
        EXPECT_EQ(otro.guarda[i], 9);
    }

    // A bool flag behind a two-item list.
    bool bandera = false;
    // A plain list can be bound to a bool too: its item 1 is stored as true.
    sg->AddCombo(1, 2, &bandera, 0, "", {"off", "on"});
    sg->ElegirEnLista(1, 2, 1);
    sg->RecoverData();
    EXPECT_TRUE(bandera);
}

// Lists follow the same rule as numbers: while the values differ, OK leaves the sub-variables
// alone.
TEST_F(RejillaEnlaceTest, UnaListaDeValoresDistintosSeMarcaComoQueDifiere)
{
    // One pair of bytes for a list and one pair of bools for a yes/no list, each pair with
    // different values.
    std::uint8_t a = 1, b = 2;
    bool s = true, t = false;
    sg->AddCombo(1, 1, &a, a, "", {"a", "b", "c"});
    sg->AddSubDataCombo(1, 1, &b);
    sg->AddData(1, 2, &s, "", "No", "Yes");
    sg->AddSubData(1, 2, &t, "", "No", "Yes");
    EXPECT_FALSE(sg->EsComun(1, 1));
    EXPECT_FALSE(sg->EsComun(1, 2));
    sg->RecoverData();
    EXPECT_EQ(b, 2);
    EXPECT_FALSE(t);
}

// A user's choice ends the edit at once, with no separate step to close the list.
TEST_F(RejillaEnlaceTest, UnaEleccionEnLaListaPoneSuTextoOcultaLaListaYSaleUnaVez)
{
    std::int32_t v = 0;
    sg->AddCombo(1, 1, &v, 0, "", {"uno", "dos"});
    // The list is shown over the cell when the cell is selected.
    ASSERT_TRUE(sg->SeleccionarCelda(1, 1));
    QComboBox* lista = sg->GetCombo(1, 1);
    // The form is not shown in this test, so isVisible would be false in any case; isVisibleTo
    // asks whether the list would show if the grid did.
    EXPECT_TRUE(lista->isVisibleTo(sg));
    sg->ElegirEnLista(1, 1, 1);
    EXPECT_EQ(sg->Cells(1, 1), "dos");
    EXPECT_FALSE(lista->isVisibleTo(sg));
    EXPECT_EQ(salidas, 1);
    EXPECT_EQ(sg->ItemElegido(1, 1), 1);
    EXPECT_EQ(v, 0);  // nothing is written before OK

    // A choice set by code is no user change.
    lista->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the grid is not told and no exit is counted.
    EXPECT_EQ(salidas, 1);
    // The list's own signal for a user's choice.
    emit lista->activated(1);
    // The grid listens to activated, so a real choice takes the same path as ElegirEnLista and
    // counts one more exit.
    EXPECT_EQ(salidas, 2);
}

// Disabling a cell keeps the user out of it, but its variable stays bound and a text set by code
// is committed.
TEST_F(RejillaEnlaceTest, UnaCeldaDeshabilitadaNoSeSeleccionaPeroSeEscribe)
{
    float x = 1;
    sg->AddData(1, 1, &x, "0.###", "", 1.0L);
    // Makes row 2 current first, so that the refusal below can be seen to leave the current cell
    // where it was.
    ASSERT_TRUE(sg->SeleccionarCelda(1, 2));
    sg->SetCellEnabled(1, 1, false);
    EXPECT_FALSE(sg->SeleccionarCelda(1, 1));
    EXPECT_EQ(sg->Row(), 2);
    sg->SetCells(1, 1, "4");
    sg->RecoverData();
    EXPECT_EQ(x, 4.0f);

    // Enabling the cell again brings back nothing old: it keeps the 4 set while it was disabled.
    sg->SetCellEnabled(1, 1, true);
    EXPECT_EQ(sg->Cells(1, 1), "4");
    EXPECT_TRUE(sg->SeleccionarCelda(1, 1));
    EXPECT_EQ(sg->Row(), 1);

    // Outside the grid: nothing.
    sg->SetCellEnabled(7, 7, false);
    EXPECT_EQ(sg->GetCombo(7, 7), nullptr);
    EXPECT_EQ(sg->GetCombo(1, 1), nullptr);  // a real cell has no list
}

// The flag is worked out anew on each call and does not add up over the life of the grid.
TEST_F(RejillaEnlaceTest, ElModificadoDiceSiEstaLlamadaCambioAlgo)
{
    std::int32_t n = 1;
    sg->AddData(1, 1, &n, "");
    sg->TerminarEdicion(1, 1, "2");
    sg->RecoverData();
    EXPECT_TRUE(sg->Modificado);
    // The cell still shows 2 and n is already 2, so the second call has nothing to change.
    sg->RecoverData();
    EXPECT_FALSE(sg->Modificado);
}

// The button opens a dialog and puts the answer in the cell. An empty answer is a cancel and keeps
// the text.
TEST_F(RejillaEnlaceTest, LosBotonesDeFicheroYCarpetaEligenOConservanElTexto)
{
    std::string fichero = "/datos/viejo.cmp", nombre = "a.flu", carpeta = "/salida";
    platform::FileDialogRequest dialogo;
    dialogo.title = "Map file";
    dialogo.filter = "Maps|*.cmp";
    // Of the two flags, the first keeps just the file's name and drops its folder, and the second
    // asks for a folder and not a file.
    sg->AddData(1, 1, &fichero, "", dialogo, false, false);
    sg->AddData(1, 2, &nombre, "", dialogo, true, false);
    sg->AddData(1, 3, &carpeta, "", dialogo, false, true);
    ASSERT_NE(sg->GetBoton(1, 1), nullptr);

    ui.AnswerOpenFile({});  // cancelled
    sg->PulsarBoton(1, 1);
    EXPECT_EQ(sg->Cells(1, 1), "/datos/viejo.cmp");
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, "Map file");
    // The dialog opens on the name part of the path in the cell.
    EXPECT_EQ(ui.fileRequests[0].fileName, "viejo.cmp");

    ui.AnswerOpenFile({"/otra/nuevo.cmp"});
    sg->PulsarBoton(1, 1);
    EXPECT_EQ(sg->Cells(1, 1), "/otra/nuevo.cmp");
    ui.AnswerOpenFile({"/otra/b.flu"});
    sg->PulsarBoton(1, 2);
    // The answer was a full path, but this cell was bound to keep the name alone.
    EXPECT_EQ(sg->Cells(1, 2), "b.flu");

    ui.AnswerDirectory("");  // cancelled
    sg->PulsarBoton(1, 3);
    EXPECT_EQ(sg->Cells(1, 3), "/salida");
    ui.AnswerDirectory("/resultados");
    sg->PulsarBoton(1, 3);
    EXPECT_EQ(sg->Cells(1, 3), "/resultados");
    // Five presses, the two cancelled ones included: closing the dialog leaves the cell whatever
    // the answer.
    EXPECT_EQ(salidas, 5);

    sg->RecoverData();
    // The choices were just in the cells until RecoverData.
    EXPECT_EQ(fichero, "/otra/nuevo.cmp");
    EXPECT_EQ(nombre, "b.flu");
    EXPECT_EQ(carpeta, "/resultados");
}

// Paths are bytes in the variable and Unicode text in the model, so they must survive the way
// there and back unchanged.
TEST_F(RejillaEnlaceTest, UnaRutaEnCualquierEscrituraSeMuestraYSeEscribeComoSusBytes)
{
    // The slash also ends the last escape: a hex escape takes in any hex digits that follow it, so
    // a letter from a to f there would become part of the byte.
    const std::string ruta = "/home/\xd0\xb8\xd0\xb2\xd0\xb0\xd0\xbd/mapa.cmp";  // Cyrillic, UTF-8
    std::string fichero = ruta;
    sg->AddData(1, 1, &fichero, "", platform::FileDialogRequest{}, false, false);
    const QModelIndex celda = sg->model()->index(1, 1);
    EXPECT_EQ(sg->model()->data(celda).toString(), QString::fromUtf8(ruta.c_str()));
    // Cleared so that the comparison cannot pass on the old content: the bytes must come from the
    // cell.
    fichero.clear();
    sg->RecoverData();
    EXPECT_EQ(fichero, ruta);
}

// The note has its own line break, which the memo must show as two lines.
TEST_F(RejillaEnlaceTest, LaNotaDeLaCeldaSeleccionadaSeMuestraLineaALinea)
{
    float x = 0;
    sg->SetWithMemo(true);
    sg->AddData(1, 1, &x, "0.###",
                " Note: Distance exhaust-point noise estimation (mm).\nOnly necessary if noise calculation is activated",
                1000.0L);
    // Selecting the cell is what puts its note in the memo; binding it does not select it.
    ASSERT_TRUE(sg->SeleccionarCelda(1, 1));
    ASSERT_NE(sg->Memo, nullptr);
    // toPlainText separates its lines with '\n' whatever the platform, so the split gives one
    // entry for each line of the note.
    const QStringList lineas = sg->Memo->toPlainText().split('\n');
    ASSERT_EQ(lineas.size(), 2);
    // The leading space is part of the note and is kept.
    EXPECT_EQ(lineas[0], " Note: Distance exhaust-point noise estimation (mm).");
    EXPECT_EQ(lineas[1], "Only necessary if noise calculation is activated");
    EXPECT_TRUE(sg->Memo->isReadOnly());
}

// Rows that go take their lists, buttons and bindings with them; the rows that stay keep the same
// editors.
TEST_F(RejillaEnlaceTest, MenosFilasDestruyenLosEditoresDeLasQueSeVan)
{
    std::int32_t a = 0, b = 1;
    std::string f = "x";
    sg->AddCombo(1, 1, &a, 0, "", {"p", "q"});
    // Rows 10 and 11 have editors and fall outside once the grid has five rows, 0 to 4; row 1
    // stays.
    sg->AddCombo(1, 10, &b, 1, "", {"p", "q"});
    sg->AddData(1, 11, &f, "", platform::FileDialogRequest{}, false, true);
    QPointer<QComboBox> sigue = sg->GetCombo(1, 1), va = sg->GetCombo(1, 10);
    QPointer<QPushButton> boton = sg->GetBoton(1, 11);
    sg->SetRowCount(5);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(va.isNull());
    EXPECT_TRUE(boton.isNull());
    ASSERT_FALSE(sigue.isNull());
    // The same object as before, not a list built again with the same items.
    EXPECT_EQ(sg->GetCombo(1, 1), sigue.data());
    // The rows come back empty: growing the grid does not restore what they had.
    sg->SetRowCount(12);
    EXPECT_EQ(sg->GetCombo(1, 10), nullptr);
    EXPECT_EQ(sg->Cells(1, 1), "p");
    // Differs from item 1 of the destroyed list, so a binding that had outlived its row would show
    // as a 1 written here.
    b = 7;
    sg->RecoverData();
    EXPECT_EQ(b, 7);
}

// SetRow asks OnSelectCell as a user's move does, but it may go to a fixed row, which
// SeleccionarCelda refuses.
TEST_F(RejillaEnlaceTest, ElCambioDeCeldaPorCodigoSeleccionaSoloSiCambiaYUnaFilaFijaPuedeSerActual)
{
    int selecciones = 0;
    // The handler answers through permitir, passed by reference; this one refuses row 6.
    sg->OnSelectCell = [&](TAdvStringGrid*, int, int fila, bool& permitir) {
        ++selecciones;
        permitir = fila != 6;
    };
    sg->SetRow(3);
    EXPECT_EQ(sg->Row(), 3);
    sg->SetRow(3);
    // Setting the row that is already current does not call the handler.
    EXPECT_EQ(selecciones, 1);
    sg->SetRow(6);
    // The refused move leaves row 3 current.
    EXPECT_EQ(sg->Row(), 3);
    sg->SetRow(0);
    EXPECT_EQ(sg->Row(), 0);
    EXPECT_FALSE(sg->SeleccionarCelda(0, 2));  // the user never selects a fixed cell
}

// A stored value in a limited row, as the case check reads it (the kind's row) and as the grid
// colours it: both say the same, of the value as the case file holds it. A float an overflow or
// an underflow left (an infinity, a NaN, a denormal, stored or read back from the file) is never
// the quantity; a marker is compared as the float it is stored as.
struct CasoGuardado {
    const char* nombre;
    stRangoValido rango;
    // Turns the stored value into the units of the range: -0.001 in metres is the marker -1 in
    // millimetres.
    long double factor;
    float guardado;
    // Whether the range takes the value; both checks report the opposite, that it is out of range.
    bool admitido;
};

// The pairs sit on either side of an edge. Rounded to seven digits 1.0000001 is 1, no longer above
// 1, while 1.000001 stays above it. With six decimals 4e-7 is written as 0 and 6e-7 as 0.000001.
// Up to 16777216, two to the power of 24, a float holds each whole number exactly.
const CasoGuardado kCasosGuardado[] = {
    {"dentro", magnitud::kNoNegativa, 1.0L, 2.5f, true},
    {"cero", magnitud::kNoNegativa, 1.0L, 0.0f, true},
    {"el menor normal, que el fichero escribe desnormal", magnitud::kNoNegativa, 1.0L, FLT_MIN, false},
    {"el menor que el fichero escribe normal", magnitud::kNoNegativa, 1.0L, 1.175495e-38f, true},
    {"el mayor", magnitud::kNoNegativa, 1.0L, FLT_MAX, true},
    {"desnormal", magnitud::kNoNegativa, 1.0L, FLT_MIN / 4, false},
    {"infinito", magnitud::kNoNegativa, 1.0L, std::numeric_limits<float>::infinity(), false},
    {"NaN", magnitud::kNoNegativa, 1.0L, std::numeric_limits<float>::quiet_NaN(), false},
    {"negativo", magnitud::kNoNegativa, 1.0L, -1.0f, false},
    {"marca en mm", ConMarca(magnitud::kDiametro, -1), 1000.0L, -0.001f, true},
    {"otro negativo en mm", ConMarca(magnitud::kDiametro, -1), 1000.0L, -0.002f, false},
    {"diametro en mm", ConMarca(magnitud::kDiametro, -1), 1000.0L, 0.04f, true},
    {"sobre 1, que el fichero escribe 1", magnitud::kRelacionCompresion, 1.0L, 1.0000001f, false},
    {"sobre 1 en el fichero", magnitud::kRelacionCompresion, 1.0L, 1.000001f, true},
    {"sobre el cero absoluto, que el fichero escribe en el", magnitud::kTemperaturaC, 1.0L, -273.14997f, false},
    {"sobre 0 en mm, que el fichero escribe con seis decimales como 0",
     EscritoComo(magnitud::kDiametro, TEscritura::Decimales), 1000.0L, 4e-7f, false},
    {"sobre 0 en mm con seis decimales", EscritoComo(magnitud::kDiametro, TEscritura::Decimales), 1000.0L, 6e-7f,
     true},
    {"una cuenta fraccionaria", EscritoComo(magnitud::kCuenta, TEscritura::Entera), 1.0L, 2.5f, false},
    {"la mayor cuenta que un real guarda", EscritoComo(magnitud::kCuenta, TEscritura::Entera), 1.0L, 16777216.0f,
     true},
    {"una cuenta que un real no guarda", EscritoComo(magnitud::kCuenta, TEscritura::Entera), 1.0L, 3e9f, false},
};

// The two checks are called separately, so this table is what keeps them in step: a change to one
// of them must pass the same cases as the other.
TEST_F(RejillaEnlaceTest, ElValorGuardadoSeJuzgaIgualEnLaRejillaYEnLaComprobacion)
{
    for (const CasoGuardado& caso : kCasosGuardado) {
        SCOPED_TRACE(caso.nombre);
        float valor = caso.guardado;
        stFilasLimitadas filas;
        // The case check gets the variable, the range and the factor directly, with no cell or
        // text between.
        filas.Fila(1, valor, caso.rango, caso.factor);
        EXPECT_EQ(filas.Filas.front().FueraDeRango(), !caso.admitido) << "the case check";
        sg->AddData(1, 1, &valor, "0.###", "", caso.factor);
        // Replaces the range that the pass before left on this cell.
        sg->AsignarRango(1, 1, caso.rango);
        // The text is not edited, so the colour comes from the stored float and not from its three
        // shown decimals.
        EXPECT_EQ(sg->EstaFueraDeLimites(1, 1), !caso.admitido) << "the grid";
    }
}

} // namespace
