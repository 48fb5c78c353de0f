// The frequency-domain viewer: reading its file, the choices that enable its buttons, the
// checks of a calculation, refused calculations, the curves it sends to a graph window, and
// the monopole noise estimate.
#include "ResultadosFixture.h"
#include "TituloEntero.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <cmath>
#include <cstdio>

#include "model/Curva.h"
#include "platform/Text.h"
#include "viewers/CalculadorEspectro.h"
#include "viewers/CalculadorResAcustica.h"
#include "viewers/FrmDefinirVentanaGrafica.h"
#include "viewers/FrmGestorResFrecuencia.h"
#include "viewers/FrmGrafVectorResults.h"
#include "viewers/FrmRuidoModeloMonopolar.h"
#include "widgets/AdvStringGrid.h"

using platform::LoadStr;
using platform::Trim;

namespace {

// The numbering starts at 1 because these values are passed straight to the data grid as row
// numbers, so kFrecuencia is row 5. Changing the order here would send every later edit to another
// row.
enum Fila { kRegimen = 1, kTemperatura, kEntrada, kSalida, kFrecuencia };

// Crank angles 0 to 720 degrees, a wave P1 and a wave P2 of exactly half its size.
std::string FicheroOndas(int filas = 721)
{
    // The header gives three column names and the asterisk closes it. The viewer's lists put an
    // "unspecified" entry before them, so ANGLE is choice 1, P1 choice 2 and P2 choice 3.
    std::string texto = "ANGLE  P1  P2  \n*";
    char linea[128];
    for (int i = 0; i < filas; ++i) {
        // P1 is rounded to three decimals before it is halved, so the four decimals printed for P2
        // hold the half exactly. Row 0 gives 1 + 1 + 0 = 2.000 for P1 and 1.0000 for P2. Halving
        // the unrounded value could leave the two columns slightly out of ratio.
        const double p = std::round((1.0 + std::cos(i * 0.05) + 0.3 * std::sin(i * 0.31)) * 1000.0) / 1000.0;
        // The line break comes before each row, closing the asterisk's line first, so the text
        // ends without a trailing break.
        std::snprintf(linea, sizeof linea, "\n%d  %.3f  %.4f", i, p, 0.5 * p);
        texto += linea;
    }
    return texto;
}

// Holds the steps shared by the tests: writing a wave file, opening the viewer on it, filling its
// choices and data, and answering the dialogs it opens. Answers have to be set up before the
// action that opens the dialog, because the action runs through to its end within the call.
class GestorResFrecuenciaTest : public ResultadosTest {
protected:
    // The tests type and compare numbers written with a point, such as "-273.15" and "1.12", so
    // the separator is fixed before any viewer or dialog is built.
    GestorResFrecuenciaTest() { platform::SetDecimalSeparator('.'); }

    TfrmGestorResFrecuencia* Gestor(const std::string& texto = FicheroOndas())
    {
        // The path is kept because messages and curves quote it later. The viewer is a child of
        // area, yet each test deletes its own viewer before it ends.
        ruta = Fichero("ondasINS.DAT", texto);
        return new TfrmGestorResFrecuencia(ruta, &area);
    }
    // Angle, incident and response chosen, engine speed, temperature and both diameters set (the
    // outlet's unless sinSalida).
    TfrmGestorResFrecuencia* Preparado(const std::string& texto = FicheroOndas(), bool sinSalida = false)
    {
        // The choices depend only on the header, so this also works for files with no rows or with
        // bad angles. The maximum frequency is left as the viewer starts it, which later tests
        // read as 5000.
        auto* g = Gestor(texto);
        g->cmbAngulo->setCurrentIndex(1);
        g->cmbOndaIncidente->setCurrentIndex(2);
        g->cmbOndaRespuesta->setCurrentIndex(3);
        Poner(g, kRegimen, "3000");
        Poner(g, kTemperatura, "25");
        Poner(g, kEntrada, "50");
        if (!sinSalida)
            Poner(g, kSalida, "100");
        return g;
    }
    static void Poner(TfrmGestorResFrecuencia* g, int fila, const std::string& texto)
    {
        // Ends an edit of column 1 as if the text had been typed, so the viewer's range check and
        // its stored value are exercised, and not just the cell's text.
        g->sgDatos->TerminarEdicion(1, fila, texto);
    }
    static void Seleccionar(QTreeWidget* lista, std::initializer_list<int> filas)
    {
        // Selecting a row does not by itself drop the rows selected before, so the old selection
        // is cleared to leave exactly the rows asked for.
        lista->clearSelection();
        for (int f : filas)
            lista->topLevelItem(f)->setSelected(true);
    }
    // The chooser answers with a new window (or is cancelled).
    void ElegirVentana(bool aceptar = true)
    {
        // The answer runs later, when the viewer opens the chooser, so aceptar is captured by
        // value: a reference would point to a parameter that is gone by then.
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
    TfrmGrafVectorResults* Ventana() const
    {
        // The last window found is taken as the newest. A null result means that nothing has been
        // plotted, which the monopole test relies on after a cancelled dialog.
        const auto ventanas = area.findChildren<TfrmGrafVectorResults*>();
        return ventanas.isEmpty() ? nullptr : ventanas.back();
    }
    // Runs an entry of a list's pop-up menu as the user would.
    void Menu(QTreeWidget* lista, const std::string& entrada)
    {
        // The choice is registered first because emitting the signal opens the menu at once. An
        // entry that is disabled is not run and is noted in ui.entriesRefused.
        ui.ChooseMenuEntry(entrada);
        emit lista->customContextMenuRequested(QPoint(5, 5));
    }

    // Path of the file last written by Gestor; it stays empty in a test that opens a path of its
    // own.
    std::string ruta;
};

TEST_F(GestorResFrecuenciaTest, AFileThatCannotBeOpenedLeavesEverythingEmptyAndDisabled)
{
    // The box is announced before the viewer exists because the constructor itself reads the file
    // and reports the failure.
    ui.ExpectBox(Ruta("no/hay.DAT") + "\nFichero incorrecto");
    auto* g = new TfrmGestorResFrecuencia(Ruta("no/hay.DAT"), &area);
    ui.CheckBoxes();
    EXPECT_EQ(ui.messages.size(), 1u) << "the plain message dialog";
    for (QComboBox* c : {g->cmbAngulo, g->cmbOndaIncidente, g->cmbOndaRespuesta})
        EXPECT_EQ(c->count(), 0);
    for (QPushButton* b : {g->cmdCalcularOndaIncidente, g->cmdCalcularOndaRespuesta, g->cmdCalcularResAcustica})
        EXPECT_FALSE(b->isEnabled());
    // The wait cursor must be gone after a failed read too, or the whole application would keep
    // showing it.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_EQ(g->windowTitle(), platform::ToQ(LoadStr(11000)));
    testsupport::ComprobarTituloEntero(*g);
    delete g;
}

TEST_F(GestorResFrecuenciaTest, HeaderWordsOfMoreThan199CharactersRefuseTheFile)
{
    // 199 characters is the longest word accepted. The list then has three entries: the
    // unspecified one, ANGLE and the long name.
    auto* g = Gestor("ANGLE " + std::string(199, 'P') + " *\n0 1\n1 2");
    EXPECT_EQ(g->cmbAngulo->count(), 3);
    delete g;
    // One character more gives two boxes in this order, the particular fault and then the general
    // refusal, and both name the file.
    ui.ExpectBox(ruta + "\n" + LoadStr(10016));
    ui.ExpectBox(ruta + "\n" + Trim(LoadStr(10015)));
    g = Gestor("ANGLE " + std::string(200, 'P') + " *\n0 1\n1 2");
    ui.CheckBoxes();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].caption, "");
    EXPECT_EQ(ui.boxes[1].flags, platform::MB_ICONERROR | platform::MB_TASKMODAL);
    EXPECT_EQ(g->cmbAngulo->count(), 0);
    // ANGLE was a valid word before the long one, but a refused file leaves no names behind, so
    // the lists cannot offer part of a header.
    EXPECT_TRUE(g->Tabla().Nombres.empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    delete g;
}

TEST_F(GestorResFrecuenciaTest, TheListsStartUnspecifiedAndTheirChoicesEnableTheButtons)
{
    auto* g = Gestor();
    for (QComboBox* c : {g->cmbAngulo, g->cmbOndaIncidente, g->cmbOndaRespuesta}) {
        // Four entries are the unspecified one plus the three column names, which is why P2 is
        // found at index 3.
        ASSERT_EQ(c->count(), 4);
        EXPECT_EQ(c->currentIndex(), 0);
        EXPECT_EQ(platform::FromQ(c->itemText(0)), LoadStr(11015));
        EXPECT_EQ(c->itemText(3), "P2");
    }
    // Reads the three buttons together, in the order incident, response, acoustic, so that each
    // step checks the buttons that must not change as well as the one that must.
    auto estado = [g] {
        return std::tuple{g->cmdCalcularOndaIncidente->isEnabled(), g->cmdCalcularOndaRespuesta->isEnabled(),
                          g->cmdCalcularResAcustica->isEnabled()};
    };
    EXPECT_EQ(estado(), std::tuple(false, false, false));
    g->cmbAngulo->setCurrentIndex(1);
    EXPECT_EQ(estado(), std::tuple(false, false, false));
    g->cmbOndaIncidente->setCurrentIndex(2);
    EXPECT_EQ(estado(), std::tuple(true, false, false));
    g->cmbOndaRespuesta->setCurrentIndex(3);
    // The response wave completes two conditions at once: its own spectrum needs the angle and
    // this wave, while the acoustic result needs the angle and both waves.
    EXPECT_EQ(estado(), std::tuple(true, true, true));
    g->cmbAngulo->setCurrentIndex(0);
    EXPECT_EQ(estado(), std::tuple(false, false, false));
    g->cmbAngulo->setCurrentIndex(1);
    g->cmbOndaIncidente->setCurrentIndex(0);
    // Dropping the incident wave turns off its spectrum and the acoustic result, but the response
    // spectrum does not depend on it and stays available.
    EXPECT_EQ(estado(), std::tuple(false, true, false));
    delete g;
}

// Each calculation checks its choices and parameters in order; a parameter the viewer starts
// without (0) is named until it is set. Once a command's checks pass, it computes (0: no box).
TEST_F(GestorResFrecuenciaTest, TheChecksOfACalculationComeInTheirOrder)
{
    auto* g = Gestor();
    // One step of the sequence. Steps build on each other: what an earlier step mended stays
    // mended, so their order matters.
    struct Paso {
        std::function<void()> arreglar;  // mends the fault the step before found
        int espectro, respuesta, acustica;  // the message each command shows now (0 none)
    };
    // With only the angle chosen, the incident and acoustic commands ask for the incident wave
    // (11017) and the response command for its own (11010). After the temperature is set, both
    // spectra compute, while the acoustic result still asks for the inlet diameter (11020) and
    // then the outlet (11021).
    const Paso pasos[] = {
        {[] {}, 11016, 11016, 11016},
        {[g] { g->cmbAngulo->setCurrentIndex(1); }, 11017, 11010, 11017},
        {[g] { g->cmbOndaIncidente->setCurrentIndex(2); }, 11018, 11010, 11010},
        {[g] { g->cmbOndaRespuesta->setCurrentIndex(3); }, 11018, 11018, 11018},
        {[g] { Poner(g, kRegimen, "3000"); }, 11019, 11019, 11019},
        {[g] { Poner(g, kTemperatura, "25"); }, 0, 0, 11020},
        {[g] { Poner(g, kEntrada, "50"); }, 0, 0, 11021},
        {[g] { Poner(g, kSalida, "100"); }, 0, 0, 0},
    };
    // Running totals of the rows expected in each list. The last three steps each compute two
    // spectra, giving 6, and only the last computes an acoustic result.
    int espectros = 0, acusticas = 0;
    for (const Paso& paso : pasos) {
        paso.arreglar();
        const std::pair<QPushButton*, int> ordenes[] = {{g->cmdCalcularOndaIncidente, paso.espectro},
                                                        {g->cmdCalcularOndaRespuesta, paso.respuesta},
                                                        {g->cmdCalcularResAcustica, paso.acustica}};
        for (auto [boton, mensaje] : ordenes) {
            if (mensaje)
                ui.ExpectBox(LoadStr(mensaje));
            else
                ++(boton == g->cmdCalcularResAcustica ? acusticas : espectros);
            // The buttons may still be disabled: the command itself checks.
            if (boton == g->cmdCalcularOndaIncidente)
                g->cmdCalcularOndaIncidenteClick();
            else if (boton == g->cmdCalcularOndaRespuesta)
                g->cmdCalcularOndaRespuestaClick();
            else
                g->cmdCalcularResAcusticaClick();
            // Checked after every command, including those expected to compute, so an unexpected
            // box is tied to the step that showed it.
            ui.CheckBoxes();
            if (!mensaje)
                continue;
            // Stops the test here if no box was shown, because back() on an empty list is
            // undefined.
            ASSERT_FALSE(ui.boxes.empty());
            EXPECT_EQ(ui.boxes.back().caption, LoadStr(11022)) << mensaje;
            EXPECT_EQ(ui.boxes.back().flags, platform::MB_ICONERROR | platform::MB_TASKMODAL);
        }
        EXPECT_EQ(g->lvCalculoEspectro->topLevelItemCount(), espectros);
        EXPECT_EQ(g->lvCalculoResAcustica->topLevelItemCount(), acusticas);
    }
    // Everything computes, and the same wave twice adds two rows.
    ASSERT_EQ(espectros, 6);
    EXPECT_EQ(g->lvCalculoEspectro->topLevelItem(0)->text(0), "P1");
    EXPECT_EQ(g->lvCalculoEspectro->topLevelItem(1)->text(0), "P2");
    EXPECT_EQ(g->lvCalculoEspectro->topLevelItem(2)->text(0), "P1");
    ASSERT_EQ(acusticas, 1);
    EXPECT_EQ(g->lvCalculoResAcustica->topLevelItem(0)->text(0), "P1 - P2");
    // The diameter is typed in millimetres and held in metres: 50 becomes 0.05.
    EXPECT_FLOAT_EQ(g->DiametroEntrada(), 0.05f);
    // At 3000 rpm the 720 degrees of the file last 0.04 s, so the frequencies are 25 Hz apart, and
    // the starting maximum of 5000 Hz gives 5000 / 25 = 200 of them.
    EXPECT_EQ(g->Espectro(0)->ObtenerFrecuencia().size(), 200u);
    // The loss is zero by construction: half the pressure gives a quarter of the intensity, and
    // twice the diameter gives four times the area, so the power going out equals the power coming
    // in.
    for (float tl : g->ResAcustica(0)->ObtenerTL())
        EXPECT_NEAR(tl, 0.0f, 1e-4);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    delete g;
}

// A temperature at or below absolute zero is refused where it is typed, with the range it must
// lie in: the viewer keeps the temperature it had, and a calculation computes with it.
TEST_F(GestorResFrecuenciaTest, ATemperatureAtOrBelowAbsoluteZeroIsRefusedWhereItIsTyped)
{
    auto* g = Preparado();
    // The bound itself is refused, not just values below it; -273.14, typed further down, is
    // accepted.
    for (const std::string t : {"-300", "-273.15"}) {
        ui.ExpectBox(t + " is out of range: the value must be greater than -273.15.");
        Poner(g, kTemperatura, t);
        ui.CheckBoxes();
        EXPECT_EQ(g->Temperatura(), 25.0f) << t;
        EXPECT_EQ(g->sgDatos->Cells(1, kTemperatura), "25") << t;
    }
    // The refused text must not leave the viewer without a temperature: the calculation runs with
    // the 25 it kept.
    g->cmdCalcularOndaIncidente->click();
    EXPECT_EQ(g->lvCalculoEspectro->topLevelItemCount(), 1);
    Poner(g, kTemperatura, "-273.14");
    EXPECT_EQ(g->Temperatura(), -273.14f);
    delete g;
}

// What a quantity cannot be is refused where it is typed, with the range it must lie in, and the
// value stays as it was: an engine speed, a diameter or a maximum frequency of the viewer, and the
// monopole dialog's density and distance, at or below 0.
TEST_F(GestorResFrecuenciaTest, QuantitiesAtOrBelowZeroAreRefusedWhereTheyAreTyped)
{
    auto* g = Preparado();
    std::vector<float> resultado;
    // The dialog is built directly on a spectrum of a single entry, enough to prove at the end
    // that it still calculates. It keeps a reference to resultado, which therefore has to outlive
    // it.
    TfrmRuidoModeloMonopolar d(resultado, {0.0f}, {0.0f}, {0.0f}, 0.05f);
    // The distance has no usable starting value, so a good one is typed first; the refused edits
    // must then bring back this 1000.
    d.sgDatos->TerminarEdicion(1, 2, "1000");
    struct Caso {
        TAdvStringGrid* rejilla;
        int fila;
        std::function<float()> valor;
        const char* muestra;  // what the cell shows before and after
    };
    // The 5000 and the 1.12 are not typed anywhere in this test: they are the values the viewer
    // and the dialog start with, so a refusal must preserve defaults as well as typed values.
    const Caso casos[] = {
        {g->sgDatos, kRegimen, [g] { return g->Regimen(); }, "3000"},
        {g->sgDatos, kEntrada, [g] { return g->DiametroEntrada(); }, "50"},
        {g->sgDatos, kSalida, [g] { return g->DiametroSalida(); }, "100"},
        {g->sgDatos, kFrecuencia, [g] { return g->FrecuenciaMaxima(); }, "5000"},
        {d.sgDatos, 1, [&d] { return d.Densidad(); }, "1.12"},
        {d.sgDatos, 2, [&d] { return d.Distancia(); }, "1000"},
    };
    for (const Caso& c : casos)
        for (const std::string texto : {"-1", "0"}) {
            SCOPED_TRACE(std::string(c.muestra) + " <- " + texto);
            // Read before the edit and compared exactly afterwards: a refused edit must leave the
            // stored number untouched, not convert it again from the cell's text.
            const float antes = c.valor();
            ui.ExpectBox(texto + " is out of range: the value must be greater than 0.");
            c.rejilla->TerminarEdicion(1, c.fila, texto);
            ui.CheckBoxes();
            EXPECT_EQ(c.valor(), antes);
            EXPECT_EQ(c.rejilla->Cells(1, c.fila), c.muestra);
        }
    // The monopole dialog then computes with the values it kept.
    d.cmdCalcularClick();
    // One level for the one entry given. A refused calculation would have left the vector empty.
    EXPECT_EQ(resultado.size(), 1u);
    delete g;
}

TEST_F(GestorResFrecuenciaTest, CalculationsThatRaiseShowTheirErrorAndAddNoRow)
{
    const std::string casos[] = {
        "ANGLE P1 P2 *",                        // no rows: empty columns
        "ANGLE P1 P2 *\n0 1 2",                 // one sample
        "ANGLE P1 P2 *\n0 1 2\n0 2 3\n1 3 4",   // equal angles
        "ANGLE P1 P2 *\n0 1 2\n2 2 3\n1 3 4",   // an angle going back
    };
    for (const std::string& texto : casos) {
        // Every choice and parameter is valid here, so the checks pass and the error can only come
        // from the calculation on the file's rows.
        auto* g = Preparado(texto);
        for (auto [boton, mensaje] : {std::pair{g->cmdCalcularOndaIncidente, 11026},
                                      {g->cmdCalcularOndaRespuesta, 11026},
                                      {g->cmdCalcularResAcustica, 11027}}) {
            ui.ExpectBox(LoadStr(mensaje));
            boton->click();
            ui.CheckBoxes();
            ASSERT_FALSE(ui.boxes.empty()) << texto;
            // A calculation that fails uses another caption (401) than a check that fails (11022),
            // which shows how far the command got.
            EXPECT_EQ(ui.boxes.back().caption, LoadStr(401));
        }
        EXPECT_EQ(g->lvCalculoEspectro->topLevelItemCount(), 0) << texto;
        EXPECT_EQ(g->lvCalculoResAcustica->topLevelItemCount(), 0) << texto;
        // The error must not skip the restoring of the cursor.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        delete g;
    }
}

// A maximum frequency too low for the wave is corrected, as the box says, and the field shows
// the value the calculation took, for a spectrum and for an acoustic response alike.
TEST_F(GestorResFrecuenciaTest, AMaximumFrequencyTheCalculationCorrectsShowsCorrected)
{
    auto* g = Preparado();
    for (QPushButton* boton : {g->cmdCalcularOndaIncidente, g->cmdCalcularResAcustica}) {
        // Typed again on each pass, because the pass before left the corrected 12800 in the field
        // and nothing would need correcting.
        Poner(g, kFrecuencia, "10");
        // An acoustic response calculates two spectra, incident and response, and each one reports
        // the correction, hence two boxes.
        ui.ExpectBox(LoadStr(11042), boton == g->cmdCalcularResAcustica ? 2 : 1);
        boton->click();
        ui.CheckBoxes();
        // With frequencies 25 Hz apart, 12800 is 1024 / 2 * 25.
        EXPECT_EQ(g->FrecuenciaMaxima(), 12800.0f);
        EXPECT_EQ(g->sgDatos->Cells(1, kFrecuencia), "12800");
        ui.boxes.clear();
    }
    // Calculated again with the corrected value, nothing is said and the field stays.
    g->cmdCalcularOndaIncidente->click();
    ui.CheckBoxes();
    // This is index 1 because the list holds the spectrum from the loop and this new one; the
    // acoustic response adds no row to it.
    ASSERT_NE(g->Espectro(1), nullptr);
    EXPECT_EQ(g->Espectro(1)->NumeroFrecuencias(), 1024);
    EXPECT_EQ(g->sgDatos->Cells(1, kFrecuencia), "12800");
    delete g;
}

TEST_F(GestorResFrecuenciaTest, PlottedCurvesCarryTheirNamesKindColourAndDropEntryZero)
{
    auto* g = Preparado();
    g->cmdCalcularOndaIncidente->click();
    g->cmdCalcularResAcustica->click();
    Seleccionar(g->lvCalculoEspectro, {0});
    ElegirVentana();
    Menu(g->lvCalculoEspectro, "mnuVerModulo");
    TfrmGrafVectorResults* ventana = Ventana();
    ASSERT_NE(ventana, nullptr);
    ASSERT_EQ(ventana->Curvas().size(), 1u);
    const TCurva* c = ventana->Curvas()[0];
    EXPECT_EQ(c->Fichero, LoadStr(11039) + ruta);
    EXPECT_EQ(c->NombreX, " Frequency");
    EXPECT_EQ(c->NombreY, " Module(P1)");
    EXPECT_EQ(c->TipoFichero, 3);
    EXPECT_EQ(c->ColumnaX, 0);
    EXPECT_EQ(c->Color, 0xFFFF);
    const auto modulo = g->Espectro(0)->ObtenerModulo();
    // The curve leaves out entry 0 of the spectrum, so 200 entries give 199 points and point n of
    // the curve is entry n + 1 of the spectrum.
    ASSERT_EQ(c->ContarPuntos(), std::int32_t(modulo.size()) - 1);
    EXPECT_EQ(c->ObtenerY()[0], modulo[1]);
    // 3000 rpm is 50 turns a second, and the file covers two turns, so the first frequency after
    // zero is 25 Hz.
    EXPECT_EQ(c->ObtenerX()[0], 25.0f);

    // The other X mode, set from the acoustic results' menu, shows checked in the spectra's.
    Seleccionar(g->lvCalculoResAcustica, {0});
    // The X mode belongs to the viewer and not to one list, so choosing it here also changes what
    // the spectra's menu shows and what later plots use.
    Menu(g->lvCalculoResAcustica, "mnuEjeXFrecAdim2");
    EXPECT_EQ(g->ModoEjeX(), 1);
    // The check marks are set when the menu is about to open, so this has to run before they are
    // read.
    g->mnuCalculoEspectroPopup();
    EXPECT_TRUE(g->mnuEjeXFrecAdim->isChecked());
    EXPECT_FALSE(g->mnuEjeXFrec->isChecked());
    ElegirVentana();
    Menu(g->lvCalculoResAcustica, "mnuVerTL");
    // The window is looked up again because this plot went to a new one; the old pointer still
    // shows the first curve.
    ventana = Ventana();
    ASSERT_EQ(ventana->Curvas().size(), 1u) << "a new window";
    c = ventana->Curvas()[0];
    EXPECT_EQ(c->NombreX, " f/a");
    EXPECT_EQ(c->NombreY, " TL(P1 - P2)");
    EXPECT_EQ(c->Color, 0xFFFF00);
    EXPECT_EQ(c->ObtenerX()[0], g->ResAcustica(0)->ObtenerFrecuenciaAdim()[1]);
    EXPECT_EQ(c->ObtenerY()[0], g->ResAcustica(0)->ObtenerTL()[1]);
    // The response spectrum of an acoustic result takes the result's colour.
    ElegirVentana();
    Menu(g->lvCalculoResAcustica, "mnuVerModuloRespuesta");
    c = Ventana()->Curvas().at(0);
    EXPECT_EQ(c->NombreY, " Module(P2)");
    EXPECT_EQ(c->Color, 0xFFFF00);
    EXPECT_EQ(c->ObtenerY()[0], g->ResAcustica(0)->ObtenerEspectroRespuesta()->ObtenerModulo()[1]);

    // A cancelled chooser adds no curve anywhere.
    const auto antes = area.findChildren<TfrmGrafVectorResults*>().size();
    // The windows are counted before and after, and the newest must still hold its single curve,
    // so a cancelled plot neither opens a window nor adds to an existing one.
    ElegirVentana(false);
    Menu(g->lvCalculoEspectro, "mnuVerArgumento");
    EXPECT_EQ(area.findChildren<TfrmGrafVectorResults*>().size(), antes);
    EXPECT_EQ(Ventana()->Curvas().size(), 1u);
    delete g;
}

TEST_F(GestorResFrecuenciaTest, TwoSelectedSpectraGiveTwoCurvesInTheirColours)
{
    auto* g = Preparado();
    g->cmdCalcularOndaIncidente->click();
    g->cmdCalcularOndaRespuesta->click();
    Seleccionar(g->lvCalculoEspectro, {1});
    ui.AnswerColor(true, 0x0000FF);
    Menu(g->lvCalculoEspectro, "mnuDefinirColorEspectro");
    // The colour dialog is offered the spectrum's current colour, so the user starts from it.
    EXPECT_EQ(ui.colorsOffered.at(0), 0xFFFF);
    Seleccionar(g->lvCalculoEspectro, {0, 1});
    ElegirVentana();
    Menu(g->lvCalculoEspectro, "mnuVerAmplitud");
    const auto curvas = Ventana()->Curvas();
    ASSERT_EQ(curvas.size(), 2u);
    EXPECT_EQ(curvas[0]->NombreY, " Amplitude(P1)");
    EXPECT_EQ(curvas[0]->Color, 0xFFFF);
    EXPECT_EQ(curvas[1]->Color, 0x0000FF);
    // The amplitude entry plots ObtenerNivel, not the module, and also starts at entry 1.
    EXPECT_EQ(curvas[1]->ObtenerY()[0], g->Espectro(1)->ObtenerNivel()[1]);
    // With two rows selected the noise estimate cannot be chosen.
    Menu(g->lvCalculoEspectro, "mnuModeloMonopolar");
    EXPECT_EQ(ui.entriesRefused, std::vector<std::string>{"mnuModeloMonopolar"});
    delete g;
}

TEST_F(GestorResFrecuenciaTest, PropertiesShowTheDescriptionAndDeleteRemovesTheSelectedRows)
{
    auto* g = Preparado();
    g->cmdCalcularOndaIncidente->click();
    g->cmdCalcularOndaRespuesta->click();
    g->cmdCalcularResAcustica->click();
    // Nothing selected: the menu's entries are disabled.
    g->lvCalculoEspectro->clearSelection();
    // Called directly because the entries are enabled from the selection at the moment the menu
    // opens.
    g->mnuCalculoEspectroPopup();
    EXPECT_FALSE(g->mnuPropiedades->isEnabled());
    Seleccionar(g->lvCalculoEspectro, {1});
    ui.ExpectBox(g->Espectro(1)->Descripcion);
    Menu(g->lvCalculoEspectro, "mnuPropiedades");
    Seleccionar(g->lvCalculoResAcustica, {0});
    ui.ExpectBox(g->ResAcustica(0)->Descripcion);
    Menu(g->lvCalculoResAcustica, "mnuPropiedades2");
    ui.CheckBoxes();
    ASSERT_EQ(ui.boxes.size(), 2u);
    EXPECT_EQ(ui.boxes[0].caption, LoadStr(11034));
    EXPECT_EQ(ui.boxes[1].caption, LoadStr(11035));
    EXPECT_EQ(ui.boxes[0].flags, platform::MB_ICONINFORMATION | platform::MB_TASKMODAL);

    Seleccionar(g->lvCalculoEspectro, {0});
    Menu(g->lvCalculoEspectro, "mnuEliminarEspectro");
    ASSERT_EQ(g->lvCalculoEspectro->topLevelItemCount(), 1);
    // Once row 0 is gone the P2 spectrum answers to index 0: the list's rows and the stored
    // spectra must move together, or a row would act on another row's data.
    EXPECT_EQ(g->Espectro(0)->Nombre, "P2");
    // No new selection is needed: the acoustic row is still selected from the properties step
    // above.
    Menu(g->lvCalculoResAcustica, "mnuEliminarResAcustica");
    EXPECT_EQ(g->lvCalculoResAcustica->topLevelItemCount(), 0);
    delete g;
}

TEST_F(GestorResFrecuenciaTest, TheMonopoleEstimateNeedsAnOutletAndPlotsTheLevels)
{
    auto* g = Preparado(FicheroOndas(), true);
    // A spectrum does not use the diameters, so it computes without an outlet and the missing
    // value only shows when the estimate is asked for.
    g->cmdCalcularOndaIncidente->click();
    Seleccionar(g->lvCalculoEspectro, {0});
    ui.ExpectBox(LoadStr(11021));
    Menu(g->lvCalculoEspectro, "mnuModeloMonopolar");
    ui.CheckBoxes();
    EXPECT_EQ(ui.boxes.at(0).caption, LoadStr(11022));
    // The outlet is checked before the dialog opens, so the user is not asked for data that could
    // not be used.
    EXPECT_TRUE(ui.dialogs.empty());

    Poner(g, kSalida, "50");
    // Cancelled: no chooser, no curve.
    ui.OnDialog("TfrmRuidoModeloMonopolar", [](QDialog* d) {
        static_cast<TfrmRuidoModeloMonopolar*>(d)->cmdCancelarClick();
        return int(platform::mrCancel);
    });
    Menu(g->lvCalculoEspectro, "mnuModeloMonopolar");
    // Only the monopole dialog was opened, so cancelling it ends the command before a graph window
    // is asked for.
    EXPECT_EQ(ui.dialogs, std::vector<std::string>{"TfrmRuidoModeloMonopolar"});
    EXPECT_EQ(Ventana(), nullptr);

    ui.OnDialog("TfrmRuidoModeloMonopolar", [](QDialog* d) {
        auto* m = static_cast<TfrmRuidoModeloMonopolar*>(d);
        m->sgDatos->TerminarEdicion(1, 2, "1000");
        m->cmdCalcularClick();
        // Passes on the result set by the dialog itself, so the plot goes ahead only if the
        // calculation really succeeded.
        return m->result();
    });
    ElegirVentana();
    Menu(g->lvCalculoEspectro, "mnuModeloMonopolar");
    ASSERT_NE(Ventana(), nullptr);
    const TCurva* c = Ventana()->Curvas().at(0);
    EXPECT_EQ(c->NombreY, LoadStr(11040) + " (P1)");
    EXPECT_EQ(c->TipoFichero, 3);
    const auto f = g->Espectro(0)->ObtenerFrecuencia();
    const auto m = g->Espectro(0)->ObtenerModulo();
    ASSERT_EQ(c->ContarPuntos(), std::int32_t(f.size()) - 1);
    // Entry 4 is 100 Hz (4 * 25). The pressure is frequency * module * outlet area * density *
    // 0.25 / distance, with the 50 mm outlet as 0.05 m and the typed 1000 mm as 1.0 m.
    const double p = double(f[4]) * m[4] * (3.1415925 * 0.05 * 0.05 / 4) * 1.12 * 0.25 / 1.0;
    // Point 3 of the curve is entry 4 of the spectrum, as entry 0 is dropped. The level is in
    // decibels relative to 2e-5 Pa.
    EXPECT_NEAR(c->ObtenerY()[3], 20.0 * std::log10(p / 2e-5), 1e-3);
    delete g;
}

TEST_F(GestorResFrecuenciaTest, TheMonopoleDialogComputesLevelsAndRefusesWhatHasNone)
{
    // The vector starts with a stray value to show that the dialog empties it on construction, so
    // a caller cannot take old numbers for a result.
    std::vector<float> resultado{7.0f};
    TfrmRuidoModeloMonopolar d(resultado, {0.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}, {0.0f, 100.0f, 200.0f}, 0.05f);
    EXPECT_TRUE(resultado.empty());
    EXPECT_EQ(d.windowTitle(), platform::ToQ(LoadStr(31307)));
    EXPECT_EQ(d.sgDatos->Row(), 2);
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "1.12");
    EXPECT_EQ(d.sgDatos->Nota(1, 2), LoadStr(13304));
    EXPECT_NEAR(d.Area(), 0.0019635f, 1e-7);

    // No distance has been typed yet, so calculating is refused and the dialog stays open for it
    // to be entered.
    ui.ExpectBox(LoadStr(13306));
    d.cmdCalcularClick();
    ui.CheckBoxes();
    EXPECT_EQ(ui.boxes.at(0).caption, LoadStr(401));
    EXPECT_TRUE(resultado.empty());
    EXPECT_EQ(d.result(), 0) << "stays open";

    // A level no float holds fails the calculation as a whole.
    std::vector<float> desbordado{7.0f};
    // 1e30 * 3e38 is far beyond the largest float, about 3.4e38. Entry 0 alone would have been
    // computable, yet no partial result is left in the vector.
    TfrmRuidoModeloMonopolar e(desbordado, {0.0f, 0.0f}, {0.0f, 1e30f}, {0.0f, 3e38f}, 0.05f);
    e.sgDatos->TerminarEdicion(1, 2, "1000");
    ui.ExpectBox(LoadStr(13307));
    e.cmdCalcularClick();
    ui.CheckBoxes();
    EXPECT_TRUE(desbordado.empty());
    EXPECT_EQ(e.result(), 0);

    // The same dialog that refused earlier now succeeds, so a refusal leaves it usable.
    d.sgDatos->TerminarEdicion(1, 2, "1000");
    d.cmdCalcularClick();
    ASSERT_EQ(resultado.size(), 3u);
    // With no amplitude the logarithm would be minus infinity, so the entry is given level 0 and
    // the result keeps one level per frequency.
    EXPECT_EQ(resultado[0], 0.0f);
    // 100 * 1 * 0.0019635 * 1.12 * 0.25 / 1 is about 0.05498 Pa, and 20 * log10(0.05498 / 2e-5) is
    // about 68.783 dB.
    EXPECT_NEAR(resultado[1], 68.7832f, 1e-4);
    EXPECT_EQ(resultado[2], 0.0f) << "no amplitude";
    EXPECT_EQ(d.result(), int(platform::mrOk));

    // Twice the distance: 6.02 dB less.
    std::vector<float> lejos;
    TfrmRuidoModeloMonopolar d2(lejos, {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 100.0f}, 0.05f);
    d2.sgDatos->TerminarEdicion(1, 2, "2000");
    d2.cmdCalcularClick();
    ASSERT_EQ(lejos.size(), 2u);
    // Pressure falls in proportion to distance, so doubling it takes off 20 * log10(2) = 6.0206
    // dB, from about 68.783 to 62.763.
    EXPECT_NEAR(resultado[1] - lejos[1], 6.0206f, 1e-3);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

} // namespace
