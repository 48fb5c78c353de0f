// The data dialogs of pipe-end nodes on real desks, opened from their pop-up entries or built
// on the elements: the simple node's rows by kind, the composition rows the run settings leave
// editable, the hybrid node's switches, the screw compressor's speed rule, what OK writes to one
// element or several, and the point tables with their files.
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "CajaFichero.h"
#include "DialogosFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirDatosCompresorTornillo.h"
#include "dialogs/data/FrmDefinirDatosEntradaPresionEstatica.h"
#include "dialogs/data/FrmDefinirDatosExtremoInyeccion.h"
#include "dialogs/data/FrmDefinirDatosNodoHibrido.h"
#include "dialogs/data/FrmDefinirDatosNodoSimple.h"
#include "dialogs/data/FrmDefinirDatosPulsoPresion.h"
#include "dialogs/data/PaginaComposicion.h"
#include "model/CompresorTornillo.h"
#include "model/Ejecucion.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::Centro;

namespace {

// Checks each dialog against its element's stored values, the texts in its grids and the snapshot
// that OK leaves on the desk. A test either registers a handler with Responder and then calls
// Elegir, so the edits happen while the dialog opened from the menu is up, or constructs the
// dialog with the element, a flag that reports OK or Cancel, and an empty list of elements.
// Expected message boxes and file answers go to ui before the step that triggers them. Grid calls
// take the column first, then the row, and row 0 holds the headers.
constexpr char kListaRechazada2[] = "Item por defecto: 2\nNumItems: 2\nEl item por defecto es incorrecto";

// The values of a working list of all-float records, in record order.
template <class R>
std::vector<float> Valores(const std::vector<R>& puntos)
{
    // Checks the size only, so a record with an int member would also pass and have its bytes read
    // as a float. Use this just on records made of floats alone.
    static_assert(sizeof(R) % sizeof(float) == 0);
    // The records are read as one flat run of floats, which relies on their members lying in
    // declaration order without padding.
    const auto* v = reinterpret_cast<const float*>(puntos.data());
    // Two pointers do not convert to float, so the braces pick the iterator-pair constructor, not
    // a two-element list. Two records of three floats give six values; an empty list gives an
    // empty vector.
    return {v, v + puntos.size() * (sizeof(R) / sizeof(float))};
}

// The value cells of a table row, "|"-separated.
std::string Fila(const TAdvStringGrid* sg, int fila)
{
    std::string texto;
    // The bar goes before each column except column 0, so a row ends without one. Column 0 holds
    // the point number in the point tables, which is why a new pulse point reads "1 | 0 | 0 | 1".
    for (int c = 0; c < sg->ColCount(); ++c)
        texto += (c ? " | " : "") + sg->Cells(c, fila);
    return texto;
}

// Adds to the dialog fixture access to the desk's run settings and a folder for point files.
// Googletest builds a new fixture object for each test, so files written by one test are not seen
// by another.
class DialogosExtremosTest : public testsupport::DialogosFixture {
protected:
    // The at(0) throws when the desk holds no run settings, so this must not be called once a test
    // has deleted them.
    TEjecucion* Ejecucion() const { return desk->BuscarObjetosPorTipo<TEjecucion>().at(0); }

    // Builds the path only; the file need not exist, which the tests use for save targets and for
    // a file that cannot be opened.
    std::string Ruta(const std::string& nombre) const { return PathFromQ(dir_.filePath(QString::fromStdString(nombre))); }
    // Writes the bytes unchanged: without the Text flag, "\r\n" and "\n" reach the disk as given
    // on every platform. An existing file of that name is replaced.
    std::string Escribir(const std::string& nombre, const std::string& texto) const
    {
        QFile f(PathToQ(Ruta(nombre)));
        // EXPECT is used because the ASSERT macros return void and do not compile in a function
        // that returns a string.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(texto.data(), qint64(texto.size()));
        // QFile's destructor flushes and closes the file on return, so the caller gets a path
        // whose content is complete.
        return Ruta(nombre);
    }
    // A file that cannot be opened reads as "<missing>", which keeps it apart from an empty file
    // in a failed comparison.
    static std::string Leer(const std::string& ruta)
    {
        QFile f(PathToQ(ruta));
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : "<missing>";
    }

    // Removes the folder and its files when the fixture is destroyed.
    QTemporaryDir dir_;
};

// Collects the editable rows in ascending order, ready to compare with a literal list. It also
// requires the label in column 0 and the value in column 1 to agree, so a row greyed in one column
// only is reported as a failure.
std::vector<int> FilasHabilitadas(const TAdvStringGrid* sg)
{
    std::vector<int> filas;
    // Starts at 1 to pass over the header; Filas counts the header too, so the last row visited is
    // Filas - 1.
    for (int f = 1; f < FilaComposicion::Filas; ++f) {
        EXPECT_EQ(sg->EstaHabilitada(0, f), sg->EstaHabilitada(1, f)) << "label and value of row " << f;
        if (sg->EstaHabilitada(1, f))
            filas.push_back(f);
    }
    return filas;
}

// Pressure pulses -----------------------------------------------------------------------------

TEST_F(DialogosExtremosTest, PulsoVacioAgregaUnaFilaYOkLeDaLosPuntos)
{
    auto* nodo = new TNodoPulsoPresion(desk, 300, 300);
    nodo->NumId = 7;
    // The handler must be registered before Elegir, since the dialog is opened, edited and closed
    // inside that call.
    Responder<TfrmDefinirDatosPulsoPresion>([](TfrmDefinirDatosPulsoPresion* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), " Defining pressure pulse number 7");
        EXPECT_EQ(d->PageControl1->currentWidget(), d->tsDatosGenerales);
        // With no points the group box stays visible, so that its add button can be reached, while
        // the grid inside it is hidden and delete is disabled.
        EXPECT_FALSE(d->gbPuntos->isHidden());
        EXPECT_TRUE(d->sgPuntos->isHidden());
        EXPECT_FALSE(d->cmdEliminar->isEnabled());
        d->cmdAddPunto->click();
        // ASSERT returns from the lambda only. If it fails, OK is not pressed and the checks after
        // Elegir still run.
        ASSERT_EQ(d->sgPuntos->RowCount(), 2);
        EXPECT_EQ(Fila(d->sgPuntos, 1), "1 | 0 | 0 | 1");
        EXPECT_EQ(d->sgPuntos->Row(), 1);
        EXPECT_FALSE(d->sgPuntos->isHidden());
        EXPECT_TRUE(d->cmdEliminar->isEnabled());
        // Column 2, row 1: the pressure of the first point, typed in mbar. OK stores it in bar, so
        // 25 becomes 0.025.
        d->sgPuntos->TerminarEdicion(2, 1, "25");
        d->cmdAceptarClick();
    });
    Elegir(nodo, "mnuNodoPulsoPresion");
    ASSERT_EQ(ui->dialogs.size(), 1u);
    // The time and the third value keep the defaults of an added point, 0 and 1; only the typed
    // pressure differs.
    EXPECT_EQ(Valores(nodo->Puntos), (std::vector<float>{0, 0.025f, 1}));
    EXPECT_EQ(UltimaInstantanea(), LoadStr(385));
}

TEST_F(DialogosExtremosTest, PulsoGuardaLosPuntosEnSegundosYBarYLosMuestraEnMsYMbar)
{
    auto* nodo = new TNodoPulsoPresion(desk, 300, 300);
    // Time is stored in seconds and pressure in bar, and the grid multiplies both by 1000: 0.001
    // shows as 1 and -0.01 as -10. The third value is shown unscaled.
    nodo->Puntos = {{0.001f, 0.05f, 1.0f}, {0.002f, -0.01f, 1.2f}};
    bool aceptado = false;
    TfrmDefinirDatosPulsoPresion d(nodo, &aceptado, {});
    EXPECT_EQ(Fila(d.sgPuntos, 1), "1 | 1 | 50 | 1");
    EXPECT_EQ(Fila(d.sgPuntos, 2), "2 | 2 | -10 | 1.2");
    // The answer is queued first because the save button asks for the file name during the click.
    ui->AnswerSaveFile(Ruta("pulso.dat"));
    d.cmdSalvarFicheroClick();
    EXPECT_EQ(Leer(Ruta("pulso.dat")), "\n1.000000e-03 5.000000e-02 1.000000e+00\n2.000000e-03 -1.000000e-02 1.200000e+00");
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].title, LoadStr(11706));
    EXPECT_EQ(ui->fileRequests[0].filter, LoadStr(11705));
    EXPECT_EQ(ui->fileRequests[0].fileName, "");
    d.cmdCancelarClick();
    EXPECT_FALSE(aceptado);
}

TEST_F(DialogosExtremosTest, TresPulsosOcultanLosPuntosYOkEscribeLaComposicionEnLosTres)
{
    TNodoPulsoPresion* n[3] = {new TNodoPulsoPresion(desk, 300, 300), new TNodoPulsoPresion(desk, 600, 300),
                               new TNodoPulsoPresion(desk, 900, 300)};
    // The three lists differ (one point, none, one other point), so a list copied from one node to
    // another would show up after OK.
    n[0]->Puntos = {{0.001f, 0.05f, 1.0f}};
    n[2]->Puntos = {{0.5f, 0.5f, 0.5f}};
    Seleccionar({n[0], n[1], n[2]});
    Responder<TfrmDefinirDatosPulsoPresion>([](TfrmDefinirDatosPulsoPresion* d) {
        EXPECT_TRUE(d->gbPuntos->isHidden());
        d->sgCompInicial->TerminarEdicion(1, FilaComposicion::GasQuemado, "0.25");
        d->cmdAceptarClick();
    });
    Elegir(n[0], "mnuNodoPulsoPresion");
    for (TNodoPulsoPresion* x : n)
        EXPECT_EQ(x->CompInicial.GasQuemado, 0.25f);
    // With several nodes selected, OK writes the composition to each one but leaves each node's
    // own points alone.
    EXPECT_EQ(Valores(n[0]->Puntos), (std::vector<float>{0.001f, 0.05f, 1.0f}));
    EXPECT_TRUE(n[1]->Puntos.empty());
    EXPECT_EQ(n[2]->Puntos.size(), 1u);
}

// Simple nodes ---------------------------------------------------------------------------------

struct CasoNodoSimple {
    // The node kind passed to the constructor; it decides which rows and pages the dialog offers.
    std::int16_t tipo;
    int filas;  // with the header; 0: the grid is not set up
    std::vector<std::string> etiquetas;
    // Whether the composition page is visible. The composition grid is built either way.
    bool composicion;
    int filaActual;  // -1: not checked
};

// Kinds 12 and 40 share four rows and the composition page, and a single node of these kinds
// starts on row 2, the pressure. Kinds 1, 15, 16 and 24 show neither page. The degree literals are
// split before the "C" because a hex escape takes in every hex digit that follows it.
const CasoNodoSimple kNodosSimples[] = {
    {0, 3, {"Wall thickness (mm)", "Material conductance (W/m/K)"}, false, -1},
    {10, 2, {"Losses coefficient"}, false, -1},
    {12, 5, {"Losses coefficient", "Pressure (bar)", "Temperature (\xb0" "C)", "Exhaust model"}, true, 2},
    {40, 5, {"Losses coefficient", "Pressure (bar)", "Temperature (\xb0" "C)", "Exhaust model"}, true, 2},
    {58, 2, {"Id External Connection"}, false, -1},
    {1, 0, {}, false, -1},
    {15, 0, {}, false, -1},
    {16, 0, {}, false, -1},
    {24, 0, {}, false, -1},
};

TEST_F(DialogosExtremosTest, LasFilasYPaginasDelNodoSimpleSiguenSuTipo)
{
    for (const CasoNodoSimple& caso : kNodosSimples) {
        SCOPED_TRACE(caso.tipo);
        auto* nodo = new TNodoSimple(desk, 300, 300, caso.tipo);
        nodo->NumId = 4;
        bool aceptado = false;
        TfrmDefinirDatosNodoSimple d(nodo, &aceptado, {});
        EXPECT_EQ(FromQ(d.windowTitle()), "Defining simple node number 4");
        // A row count of 0 in the table stands for a hidden general page; its grid is then not
        // examined.
        EXPECT_EQ(d.PageControl1->PaginaVisible(d.tsDatosGenerales), caso.filas > 0);
        EXPECT_EQ(d.PageControl1->PaginaVisible(d.tsCompAtmosferica), caso.composicion);
        if (caso.filas > 0) {
            ASSERT_EQ(d.sgDatos->RowCount(), caso.filas);
            EXPECT_EQ(d.sgDatos->Cells(0, 0), "Property ");
            // Label i sits in row i + 1, below the header, so the row count in the table is one
            // more than the number of labels.
            for (std::size_t i = 0; i < caso.etiquetas.size(); ++i)
                EXPECT_EQ(d.sgDatos->Cells(0, int(i) + 1), caso.etiquetas[i]);
        }
        if (caso.filaActual >= 0) {
            EXPECT_EQ(d.sgDatos->Row(), caso.filaActual);
        }
        EXPECT_EQ(d.sgCompInicial->RowCount(), FilaComposicion::Filas);  // built for every kind
        // OK must also work for kinds that show no page, where there is nothing to edit.
        d.cmdAceptarClick();
        EXPECT_TRUE(aceptado);
        delete nodo;
    }
}

TEST_F(DialogosExtremosTest, UnRemansoConUnaUnionLaEditaPorSusFilasSinTocarSuPared)
{
    auto* remanso = new TNodoSimple(desk, 300, 300, 12);
    auto* union_ = new TNodoSimple(desk, 600, 300, 0);
    // Recognisable wall values: the rows of a kind 12 node have no place for them, so OK must
    // leave 3 and 40 as they are.
    union_->Datos.EspesorPared = 3;
    union_->Datos.Conductancia = 40;
    Seleccionar({remanso, union_});
    Responder<TfrmDefinirDatosNodoSimple>([](TfrmDefinirDatosNodoSimple* d) {
        EXPECT_EQ(d->sgDatos->Row(), 1);  // several nodes: no cell taken
        d->sgDatos->SeleccionarCelda(1, 2);
        d->sgDatos->TerminarEdicion(1, 2, "1.5");
        d->sgDatos->SeleccionarCelda(1, 4);
        // Picks item 1 of the list in row 4, the exhaust model, which is stored as the item's
        // index.
        d->sgDatos->ElegirEnLista(1, 4, 1);
        d->cmdAceptarClick();
    });
    // Counted before the dialog opens, so the later check proves one snapshot for the whole OK and
    // not one per node.
    const std::size_t antes = Instantaneas();
    Elegir(remanso, "mnuNodoSimple");
    // The rows come from the node whose menu was used, yet their values are written to the kind 0
    // node as well.
    for (TNodoSimple* n : {remanso, union_}) {
        EXPECT_EQ(n->Datos.Presion, 1.5f);
        EXPECT_EQ(n->Datos.ModeloEscape, 1);
    }
    EXPECT_EQ(union_->Datos.EspesorPared, 3.0f);
    EXPECT_EQ(union_->Datos.Conductancia, 40.0f);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(347));
}

TEST_F(DialogosExtremosTest, LaConexionExternaSoloTomaEnteros)
{
    auto* nodo = new TNodoSimple(desk, 300, 300, 58);
    nodo->NumConexionExterna = 6;
    bool aceptado = false;
    TfrmDefinirDatosNodoSimple d(nodo, &aceptado, {});
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "6");
    // The refusal box must be expected before the edit, because the text is checked as soon as the
    // edit ends.
    ui->ExpectBox("3.5 is not a valid integer value.");
    d.sgDatos->TerminarEdicion(1, 1, "3.5");
    // A refused text puts the former value back in the cell, and the next edit with a whole number
    // is taken as usual.
    EXPECT_EQ(d.sgDatos->Cells(1, 1), "6");
    d.sgDatos->TerminarEdicion(1, 1, "9");
    d.cmdAceptarClick();
    EXPECT_EQ(nodo->NumConexionExterna, 9);
}

// The composition rows of every dialog with a composition page, by the run settings.
struct CasoEspecies {
    const char* nombre;
    int calculoEspecies;  // -1: the desk holds no run settings
    int combustible;
    // The rows that must be editable, in ascending order as FilasHabilitadas returns them.
    std::vector<int> filas;
};

// With species calculation 1, rows 1 to 7 and 9 are editable; with 0, rows 10 and 11. The fuel
// setting adds row 8 in both cases. A desk without run settings behaves like the simplified case
// without fuel. That case has to come last, because it deletes the settings the other cases write
// to.
const CasoEspecies kEspecies[] = {
    {"extended with fuel", 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
    {"extended", 1, 0, {1, 2, 3, 4, 5, 6, 7, 9}},
    {"simplified with fuel", 0, 1, {8, 10, 11}},
    {"simplified", 0, 0, {10, 11}},
    {"no run settings", -1, 0, {10, 11}},
};

TEST_F(DialogosExtremosTest, LasFilasDeComposicionSiguenALosAjustesDeEjecucion)
{
    auto* simple = new TNodoSimple(desk, 300, 300, 12);
    auto* pulso = new TNodoPulsoPresion(desk, 500, 300);
    auto* inyeccion = new TNodoExtremoInyeccion(desk, 700, 300);
    auto* tornillo = new TCompresorTornillo(desk, 900, 300);
    auto* entrada = new TEntradaPresionEstatica(desk, 1100, 300);
    // One factory per dialog class. The dialogs are handed back as plain QDialog, which has no
    // composition grid, so each factory also passes its grid out through the reference. That
    // pointer is of use only while the returned dialog lives.
    const std::function<std::unique_ptr<QDialog>(bool*, TAdvStringGrid*&)> dialogos[] = {
        [&](bool* a, TAdvStringGrid*& sg) {
            auto d = std::make_unique<TfrmDefinirDatosNodoSimple>(simple, a, std::vector<TNodoSimple*>{});
            sg = d->sgCompInicial;
            return d;
        },
        [&](bool* a, TAdvStringGrid*& sg) {
            auto d = std::make_unique<TfrmDefinirDatosPulsoPresion>(pulso, a, std::vector<TNodoPulsoPresion*>{});
            sg = d->sgCompInicial;
            return d;
        },
        [&](bool* a, TAdvStringGrid*& sg) {
            auto d = std::make_unique<TfrmDefinirDatosExtremoInyeccion>(inyeccion, a,
                                                                        std::vector<TNodoExtremoInyeccion*>{});
            sg = d->sgCompInicial;
            return d;
        },
        [&](bool* a, TAdvStringGrid*& sg) {
            auto d = std::make_unique<TfrmDefinirDatosCompresorTornillo>(tornillo, a,
                                                                         std::vector<TCompresorTornillo*>{});
            sg = d->sgCompInicial;
            return d;
        },
        [&](bool* a, TAdvStringGrid*& sg) {
            auto d = std::make_unique<TfrmDefinirDatosEntradaPresionEstatica>(
                entrada, a, std::vector<TEntradaPresionEstatica*>{});
            sg = d->sgCompInicial;
            return d;
        },
    };
    for (const CasoEspecies& caso : kEspecies) {
        SCOPED_TRACE(caso.nombre);
        if (caso.calculoEspecies < 0) {
            // Deletes the settings objects from the desk for good; Ejecucion() would throw from
            // here on.
            for (TEjecucion* e : desk->BuscarObjetosPorTipo<TEjecucion>())
                delete e;
        } else {
            Ejecucion()->Datos.CalculoEspecies = caso.calculoEspecies;
            Ejecucion()->Datos.EspecieCombustible = caso.combustible;
        }
        // Each case builds its dialogs after the settings have changed, so the check covers what
        // the dialog reads when it is opened.
        for (std::size_t i = 0; i < std::size(dialogos); ++i) {
            SCOPED_TRACE(i);
            bool aceptado = false;
            TAdvStringGrid* sg = nullptr;
            // Held in a named variable so that the grid behind sg still exists while its rows are
            // read.
            const std::unique_ptr<QDialog> d = dialogos[i](&aceptado, sg);
            EXPECT_EQ(FilasHabilitadas(sg), caso.filas);
        }
    }
}

// Hybrid nodes ---------------------------------------------------------------------------------

TEST_F(DialogosExtremosTest, ElRuidoDelNodoHibridoMuestraLaMatrizYHabilitaSusFilas)
{
    auto* nodo = new TNodoHibrido(desk, 300, 300);
    nodo->NumId = 2;
    // Stored as 0.25 and shown as 250: the grid shows this length a thousand times larger.
    nodo->DatosHibrido.DistanciaRuido = 0.25f;
    Responder<TfrmDefinirDatosNodoHibrido>([](TfrmDefinirDatosNodoHibrido* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), " Defining hybrid node number 2");
        EXPECT_EQ(d->PageControl1->currentWidget(), d->tsDatos);
        EXPECT_EQ(d->sgDatos->Row(), 2);
        EXPECT_EQ(d->sgDatosRuido->Row(), 1);
        EXPECT_EQ(d->sgDatosRuido->Cells(1, 2), "250");
        // While the noise switch is at item 0, the transfer matrix is hidden and rows 2 and 3 of
        // the noise grid are greyed.
        EXPECT_TRUE(d->gbMatrizTransferencia->isHidden());
        EXPECT_FALSE(d->sgDatosRuido->EstaHabilitada(1, 2));
        EXPECT_FALSE(d->sgDatosRuido->EstaHabilitada(1, 3));
        // Choosing item 1 must act at once, before OK: the matrix appears and both rows open up.
        d->sgDatosRuido->ElegirEnLista(1, 1, 1);
        EXPECT_FALSE(d->gbMatrizTransferencia->isHidden());
        EXPECT_TRUE(d->sgDatosRuido->EstaHabilitada(1, 2));
        EXPECT_TRUE(d->sgDatosRuido->EstaHabilitada(1, 3));
        // Mode 0 with no wave points: the wave group without its grid.
        EXPECT_FALSE(d->gbOndaIncRefl->isHidden());
        EXPECT_TRUE(d->sgOndaIncRefl->isHidden());
        EXPECT_FALSE(d->cmdDeletePuntoOndaIncRefl->isEnabled());
        EXPECT_TRUE(d->gbCoefReflexion->isHidden());
        EXPECT_TRUE(d->sgDatosCoefReflexion->EstaHabilitada(1, 2));
        // Mode 1 swaps the two groups: the waves are hidden, the coefficients shown, and row 2 of
        // the mode grid is greyed.
        d->sgDatosCoefReflexion->ElegirEnLista(1, 1, 1);
        EXPECT_TRUE(d->gbOndaIncRefl->isHidden());
        EXPECT_FALSE(d->gbCoefReflexion->isHidden());
        EXPECT_FALSE(d->sgDatosCoefReflexion->EstaHabilitada(1, 2));
        // Row 3 became editable with the noise switch. The 12 typed here is stored divided by
        // 1000, as 0.012.
        d->sgDatosRuido->TerminarEdicion(1, 3, "12");
        // A page change hides the list shown over a cell.
        ASSERT_TRUE(d->sgDatosRuido->SeleccionarCelda(1, 1));
        EXPECT_FALSE(d->sgDatosRuido->GetCombo(1, 1)->isHidden());
        ASSERT_TRUE(d->PageControl1->SeleccionarPagina(2));
        EXPECT_TRUE(d->sgDatosRuido->GetCombo(1, 1)->isHidden());
        d->cmdAceptarClick();
    });
    Elegir(nodo, "mnuNodoHibrido");
    EXPECT_EQ(nodo->DatosHibrido.CalcularRuido, 1);
    EXPECT_EQ(nodo->DatosHibrido.ModoCoefReflexion, 1);
    EXPECT_EQ(nodo->DatosHibrido.DiametroCanula, 0.012f);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(386));
}

TEST_F(DialogosExtremosTest, VariosNodosHibridosNoMuestranNingunaTablaYOkDevuelveLasListasDelPrimero)
{
    auto* a = new TNodoHibrido(desk, 300, 300);
    auto* b = new TNodoHibrido(desk, 600, 300);
    // Noise is already on and each node has different lists, so both a table shown by mistake and
    // a list copied between nodes would be noticed.
    a->DatosHibrido.CalcularRuido = 1;
    a->PuntosOndaIncRefl = {{0.005f, 1, 2}};
    a->PuntosMatrizTransferencia = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
    b->PuntosCoefReflexion = {{1, 1, 1}};
    Seleccionar({a, b});
    Responder<TfrmDefinirDatosNodoHibrido>([](TfrmDefinirDatosNodoHibrido* d) {
        // Runs through both items of both switches to show that the groups stay hidden whatever is
        // chosen. The loop ends on item 1, which is why mode 1 is expected in both nodes
        // afterwards.
        for (int item : {0, 1}) {
            d->sgDatosRuido->SeleccionarCelda(1, 1);
            d->sgDatosRuido->ElegirEnLista(1, 1, item);
            d->sgDatosCoefReflexion->SeleccionarCelda(1, 1);
            d->sgDatosCoefReflexion->ElegirEnLista(1, 1, item);
            for (QGroupBox* g : {d->gbMatrizTransferencia, d->gbOndaIncRefl, d->gbCoefReflexion})
                EXPECT_TRUE(g->isHidden()) << item;
        }
        d->sgDatos->SeleccionarCelda(1, 1);
        d->sgDatos->TerminarEdicion(1, 1, "1.2");
        d->cmdAceptarClick();
    });
    Elegir(a, "mnuNodoHibrido");
    for (TNodoHibrido* n : {a, b}) {
        EXPECT_EQ(n->DatosHibrido.PresionMedia, 1.2f);
        EXPECT_EQ(n->DatosHibrido.ModoCoefReflexion, 1);
    }
    // The switches and the typed pressure reach both nodes, but the lists do not travel: the first
    // node keeps its wave and matrix points, and the second keeps its coefficient point and gets
    // no waves.
    EXPECT_EQ(Valores(a->PuntosOndaIncRefl), (std::vector<float>{0.005f, 1, 2}));
    EXPECT_EQ(a->PuntosMatrizTransferencia.size(), 1u);
    EXPECT_TRUE(a->PuntosCoefReflexion.empty());
    EXPECT_EQ(b->PuntosCoefReflexion.size(), 1u);
    EXPECT_TRUE(b->PuntosOndaIncRefl.empty());
}

TEST_F(DialogosExtremosTest, LasTablasDelNodoHibridoAgreganBorranYMuestranSusUnidades)
{
    auto* nodo = new TNodoHibrido(desk, 300, 300);
    // With noise stored as on, the matrix must be visible from the start, without touching the
    // switch.
    nodo->DatosHibrido.CalcularRuido = 1;
    nodo->PuntosOndaIncRefl = {{0.005f, 1, 2}, {0.01f, 1, 2}, {0.015f, 1.5f, 2.5f}};
    // Values picked for the number format: five significant digits in scientific form, so
    // 12345.678 shows as 1.2346E+4 and -0.000123456 as -1.2346E-4.
    nodo->PuntosMatrizTransferencia = {{0.5f, 12345.678f, -0.000123456f, 0, 0, 0, 0, 0, 1}};
    bool aceptado = false;
    // Held by pointer so that a second dialog on the same node can take its place further down.
    auto d = std::make_unique<TfrmDefinirDatosNodoHibrido>(nodo, &aceptado, std::vector<TNodoHibrido*>{});
    EXPECT_FALSE(d->gbMatrizTransferencia->isHidden());
    // The point number plus nine values. Value k is therefore in column k, as the two cells
    // checked below show.
    EXPECT_EQ(d->sgMatrizTransferencia->ColCount(), 10);
    EXPECT_EQ(d->sgMatrizTransferencia->ColWidth(9), 80);
    EXPECT_EQ(d->sgMatrizTransferencia->Cells(2, 1), "1.2346E+4");
    EXPECT_EQ(d->sgMatrizTransferencia->Cells(3, 1), "-1.2346E-4");
    EXPECT_EQ(Fila(d->sgOndaIncRefl, 1), "1 | 5 | 1 | 2");

    // Point 2 of 3 deleted: the former point 3 becomes row 2.
    d->sgOndaIncRefl->SetRow(2);
    d->cmdDeletePuntoOndaIncRefl->click();
    ASSERT_EQ(d->sgOndaIncRefl->RowCount(), 3);
    // The rows are renumbered after a deletion: the point stored at 0.015 s keeps its values but
    // is now number 2.
    EXPECT_EQ(Fila(d->sgOndaIncRefl, 2), "2 | 15 | 1.5 | 2.5");

    // Add on the empty coefficient list.
    d->sgDatosCoefReflexion->ElegirEnLista(1, 1, 1);
    EXPECT_TRUE(d->sgCoefReflexion->isHidden());
    EXPECT_FALSE(d->cmdDeletePuntoCoefReflexion->isEnabled());
    d->cmdAddPuntoCoefReflexion->click();
    EXPECT_FALSE(d->sgCoefReflexion->isHidden());
    EXPECT_TRUE(d->cmdDeletePuntoCoefReflexion->isEnabled());
    EXPECT_EQ(Fila(d->sgCoefReflexion, 1), "1 | 0 | 0 | 0");
    EXPECT_EQ(d->sgCoefReflexion->Row(), 1);

    // Cancel: the node keeps its lists.
    d->cmdCancelarClick();
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(nodo->PuntosOndaIncRefl.size(), 3u);
    EXPECT_TRUE(nodo->PuntosCoefReflexion.empty());

    // OK: the lists as edited.
    d = std::make_unique<TfrmDefinirDatosNodoHibrido>(nodo, &aceptado, std::vector<TNodoHibrido*>{});
    // Removes the only matrix row, to show that OK also writes back a list that has become empty.
    d->sgMatrizTransferencia->SetRow(1);
    d->cmdDeletePuntoMatrizTransferencia->click();
    d->cmdAddPuntoOndaIncRefl->click();
    d->sgOndaIncRefl->TerminarEdicion(1, 4, "20");
    d->cmdAceptarClick();
    EXPECT_TRUE(aceptado);
    EXPECT_TRUE(nodo->PuntosMatrizTransferencia.empty());
    ASSERT_EQ(nodo->PuntosOndaIncRefl.size(), 4u);
    // Typed as 20 ms and stored in seconds.
    EXPECT_EQ(nodo->PuntosOndaIncRefl[3].Tiempo, 0.02f);
}

// A list that refused the stored value reads as item 0 in the rules; the value stays.
TEST_F(DialogosExtremosTest, UnaListaRechazadaCuentaComoElPrimerElementoYConservaElValor)
{
    auto* hibrido = new TNodoHibrido(desk, 300, 300);
    // These lists have two items, 0 and 1, so a stored 2 selects neither and each list raises a
    // box.
    hibrido->DatosHibrido.CalcularRuido = 2;
    hibrido->DatosHibrido.ModoCoefReflexion = 2;
    {
        // The same text is expected twice, once for the noise list and once for the mode list.
        ui->ExpectBox(kListaRechazada2, 2);
        bool aceptado = false;
        TfrmDefinirDatosNodoHibrido d(hibrido, &aceptado, {});
        ui->CheckBoxes();
        // The visible groups and greyed rows match item 0 in both grids: matrix hidden, waves
        // shown.
        EXPECT_TRUE(d.gbMatrizTransferencia->isHidden());
        EXPECT_FALSE(d.sgDatosRuido->EstaHabilitada(1, 2));
        EXPECT_FALSE(d.gbOndaIncRefl->isHidden());
        EXPECT_TRUE(d.sgDatosCoefReflexion->EstaHabilitada(1, 2));
        // OK without choosing an item must not replace the stored 2 with the 0 that the display
        // rules assume.
        d.cmdAceptarClick();
    }
    EXPECT_EQ(hibrido->DatosHibrido.CalcularRuido, 2);
    EXPECT_EQ(hibrido->DatosHibrido.ModoCoefReflexion, 2);

    auto* tornillo = new TCompresorTornillo(desk, 600, 300);
    tornillo->Datos.ControlRegimen = 2;
    ui->ExpectBox(kListaRechazada2);
    bool aceptado = false;
    TfrmDefinirDatosCompresorTornillo d(tornillo, &aceptado, {});
    ui->CheckBoxes();
    // Again the state of item 0: row 16 editable and row 17 greyed. Here just one list is refused,
    // so one box is expected.
    EXPECT_TRUE(d.sgDatos->EstaHabilitada(1, 16));
    EXPECT_FALSE(d.sgDatos->EstaHabilitada(1, 17));
    d.cmdAceptarClick();
    EXPECT_EQ(tornillo->Datos.ControlRegimen, 2);
}

// Injection ends -------------------------------------------------------------------------------

TEST_F(DialogosExtremosTest, ExtremosDeInyeccionRecibenTodosLosValoresYLaComposicion)
{
    auto* a = new TNodoExtremoInyeccion(desk, 300, 300);
    auto* b = new TNodoExtremoInyeccion(desk, 600, 300);
    a->NumId = 9;
    // Stored in kg/s and shown in g/s: 0.0025 reads as 2.5, and the 4 typed below is stored as
    // 0.004.
    a->DatosInyeccion.GastoInyectado = 0.0025f;
    b->DatosInyeccion.GastoInyectado = 0.0025f;
    // A temperature set on the second node alone, which the 120 typed in the dialog must
    // overwrite.
    b->DatosInyeccion.TempFluido = 80;
    Seleccionar({a, b});
    Responder<TfrmDefinirDatosExtremoInyeccion>([](TfrmDefinirDatosExtremoInyeccion* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining injection boundary condition number 9");
        EXPECT_EQ(d->sgDatos->Cells(1, 1), "2.5");
        EXPECT_EQ(d->sgDatos->Nota(1, 1), "Note: Injected mass flow (g/s) ");
        d->sgDatos->TerminarEdicion(1, 1, "4");
        d->sgDatos->SeleccionarCelda(1, 2);
        d->sgDatos->TerminarEdicion(1, 2, "120");
        d->sgCompInicial->TerminarEdicion(1, FilaComposicion::AireFresco, "0.75");
        d->cmdAceptarClick();
    });
    Elegir(a, "mnuNodoExtremoInyeccion");
    // Edits on both pages go to both selected nodes, including the node whose menu was not used.
    for (TNodoExtremoInyeccion* n : {a, b}) {
        EXPECT_EQ(n->DatosInyeccion.GastoInyectado, 0.004f);
        EXPECT_EQ(n->DatosInyeccion.TempFluido, 120.0f);
        EXPECT_EQ(n->CompInicial.AireFresco, 0.75f);
    }
    EXPECT_EQ(UltimaInstantanea(), LoadStr(366));
}

TEST_F(DialogosExtremosTest, ElCierreYEscCancelanYLaEntradaNoTieneCierre)
{
    auto* inyeccion = new TNodoExtremoInyeccion(desk, 300, 300);
    auto* entrada = new TEntradaPresionEstatica(desk, 600, 300);
    entrada->Puntos = {{0.015f, 1.013f, 20}};
    {
        // Starts as true, so the check below passes only if closing the window really writes
        // false.
        bool aceptado = true;
        TfrmDefinirDatosExtremoInyeccion d(inyeccion, &aceptado, {});
        EXPECT_TRUE(d.windowFlags() & Qt::WindowCloseButtonHint);
        d.sgDatos->TerminarEdicion(1, 1, "7");
        // The dialog is shown first so that close() acts on a visible window, as it would for a
        // user.
        d.show();
        d.close();
        EXPECT_FALSE(aceptado);
        EXPECT_EQ(inyeccion->DatosInyeccion.GastoInyectado, 0.0f);
    }
    bool aceptado = true;
    TfrmDefinirDatosEntradaPresionEstatica d(entrada, &aceptado, {});
    // This dialog has no close button in its title bar, so Escape stands in for it as the way to
    // cancel from the window.
    EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
    // The added point and the typed time must both be lost on Escape, leaving the one stored
    // point.
    d.cmdAddPuntoClick();
    d.sgPuntos->TerminarEdicion(1, 1, "30");
    QTest::keyClick(&d, Qt::Key_Escape);
    EXPECT_FALSE(aceptado);
    EXPECT_EQ(Valores(entrada->Puntos), (std::vector<float>{0.015f, 1.013f, 20}));
}

// Screw compressors ----------------------------------------------------------------------------

TEST_F(DialogosExtremosTest, ElControlDeRegimenDelCompresorDeTornilloGrisaSuFila)
{
    auto* c = new TCompresorTornillo(desk, 300, 300);
    c->NumId = 3;
    // A small coefficient shows in scientific form, 1.2E-04, and C1 is cut to five decimals,
    // 0.12346.
    c->Datos.E6 = 0.00012f;
    c->Datos.C1 = 0.123456f;
    Responder<TfrmDefinirDatosCompresorTornillo>([](TfrmDefinirDatosCompresorTornillo* d) {
        TAdvStringGrid* sg = d->sgDatos;
        EXPECT_EQ(FromQ(d->windowTitle()), " Defining rotary screw compressor number 3");
        // The header and 17 values.
        ASSERT_EQ(sg->RowCount(), 18);
        EXPECT_EQ(sg->Row(), 2);
        EXPECT_EQ(sg->Cells(1, 17), "0.5");
        EXPECT_EQ(sg->Cells(1, 15), " Proper");
        EXPECT_EQ(sg->Cells(1, 14), "1.2E-04");
        EXPECT_EQ(sg->Cells(1, 3), "0.12346");
        EXPECT_EQ(sg->Nota(1, 6),
                  " Note: Coefficient D1 of the equation D1*P^2+D2*P+D3 where P is the inlet pressure");
        EXPECT_EQ(sg->Nota(1, 14), " Note: Coefficient E6 of the equation E1*P^3+E2*P^2+E3*P+E4+E5*exp(E6*2*n) "
                                   "where n is the engine speed and P is the inlet pressure");
        // Item 0 of the speed control in row 15 leaves row 16 editable and greys row 17; item 1
        // reverses the two.
        EXPECT_TRUE(sg->EstaHabilitada(1, 16));
        EXPECT_FALSE(sg->EstaHabilitada(1, 17));
        EXPECT_TRUE(sg->EstaHabilitada(0, 17));  // the value column only
        sg->SeleccionarCelda(1, 15);
        sg->ElegirEnLista(1, 15, 1);
        EXPECT_FALSE(sg->EstaHabilitada(1, 16));
        EXPECT_TRUE(sg->EstaHabilitada(1, 17));
        // SeleccionarCelda returns false for a greyed cell, so the row can no longer be entered
        // after the switch.
        EXPECT_FALSE(sg->SeleccionarCelda(1, 16));
        sg->TerminarEdicion(1, 17, "0.75");
        d->cmdAceptarClick();
    });
    const std::size_t antes = Instantaneas();
    Elegir(c, "mnuDatosCompresorTornillo");
    ASSERT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(c->Datos.ControlRegimen, 1);
    EXPECT_EQ(c->Datos.RelacionRegimen, 0.75f);
    // OK does not disturb a coefficient that was shown in shortened form but not edited.
    EXPECT_EQ(c->Datos.E6, 0.00012f);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(380));
}

// Static-pressure inlets -----------------------------------------------------------------------

TEST_F(DialogosExtremosTest, LaEntradaEstaticaGuardaSusPuntosYAgregaUnoNuevo)
{
    auto* e = new TEntradaPresionEstatica(desk, 300, 300);
    e->NumId = 5;
    e->Puntos = {{0.015f, 1.013f, 20}, {0.03f, 1.1f, 25.5f}};
    // Captures this because the handler needs the fixture's ui and Ruta.
    Responder<TfrmDefinirDatosEntradaPresionEstatica>([this](TfrmDefinirDatosEntradaPresionEstatica* d) {
        EXPECT_EQ(FromQ(d->windowTitle()), "Defining static pressure inlet number 5");
        EXPECT_EQ(Fila(d->sgPuntos, 0), "Number | Time (ms) | Absolut pressure. (mbar) | Temperature (\xb0" "C)");
        // Time and pressure are shown times 1000, so 0.015 s reads 15 and 1.013 bar reads 1013;
        // the temperature is unscaled.
        EXPECT_EQ(Fila(d->sgPuntos, 1), "1 | 15 | 1013 | 20");
        ui->AnswerSaveFile(Ruta("entrada.dat"));
        // Saved before the new point is added, which is why the file checked below has two rows
        // while the node ends with three.
        d->cmdSalvarFichero->click();
        d->cmdAddPunto->click();
        EXPECT_EQ(Fila(d->sgPuntos, 3), "3 | 0 | 0 | 1");
        EXPECT_EQ(d->sgPuntos->Row(), 3);
        d->cmdAceptarClick();
    });
    Elegir(e, "mnuEntradaPresionEstatica");
    EXPECT_EQ(Leer(Ruta("entrada.dat")), "\n1.500000e-02 1.013000e+00 2.000000e+01\n3.000000e-02 1.100000e+00 2.550000e+01");
    EXPECT_EQ(Valores(e->Puntos), (std::vector<float>{0.015f, 1.013f, 20, 0.03f, 1.1f, 25.5f, 0, 0, 1}));
    EXPECT_EQ(UltimaInstantanea(), LoadStr(22304));
}

TEST_F(DialogosExtremosTest, DosEntradasOcultanLaTablaYOkEscribeAmbasComposiciones)
{
    auto* a = new TEntradaPresionEstatica(desk, 300, 300);
    auto* b = new TEntradaPresionEstatica(desk, 600, 300);
    a->Puntos = {{0.015f, 1.013f, 20}};
    // Two points against one in the first inlet, so a table copied across by OK would change the
    // count.
    b->Puntos = {{1, 2, 3}, {4, 5, 6}};
    Seleccionar({a, b});
    Responder<TfrmDefinirDatosEntradaPresionEstatica>([](TfrmDefinirDatosEntradaPresionEstatica* d) {
        EXPECT_TRUE(d->gbPuntos->isHidden());
        d->sgCompInicial->TerminarEdicion(1, FilaComposicion::GasQuemado, "0.4");
        d->cmdAceptarClick();
    });
    Elegir(a, "mnuEntradaPresionEstatica");
    EXPECT_EQ(a->CompInicial.GasQuemado, 0.4f);
    EXPECT_EQ(b->CompInicial.GasQuemado, 0.4f);
    EXPECT_EQ(Valores(a->Puntos), (std::vector<float>{0.015f, 1.013f, 20}));
    EXPECT_EQ(b->Puntos.size(), 2u);
}

// Point files of the three dialogs ---------------------------------------------------------

enum class TTabla { Pulso, Entrada, Onda, Coef, Matriz };

// A dialog open on an element with one point in the chosen table.
struct stTablaAbierta {
    bool aceptado = false;
    std::unique_ptr<QDialog> dialogo;
    // Part of the dialog and not owned here; it holds the grid and the read, save and delete
    // buttons the tests use.
    TGrupoPuntos* grupo = nullptr;
    // Reads the dialog's working list, not the grid's text. It captures the raw dialog pointer, so
    // call it only while dialogo is alive.
    std::function<std::vector<float>()> valores;
};

struct CasoFichero {
    const char* nombre;
    TTabla tabla;
    const char* texto;  // null: a file that cannot be opened
    // The list after reading: the file's values when it is taken, or the point Abrir had put there
    // when it is refused.
    std::vector<float> valores;
    int linea = 0;  // the line a refusal names; 0 when the file is taken
};

// Must match the point Abrir stores in the three-value tables; the refused cases compare against
// it. The same goes for the nine values below and the matrix.
const std::vector<float> kUnPunto3 = {7, 8, 9};
const std::vector<float> kUnPunto9 = {1, 2, 3, 4, 5, 6, 7, 8, 9};

const CasoFichero kFicheros[] = {
    {"pulse: a word", TTabla::Pulso, "\n1 2 3\nabc\n4 5 6", kUnPunto3, 3},
    {"pulse: two of three on the last row", TTabla::Pulso, "\n1 2 3\n4 5", kUnPunto3, 3},
    {"pulse: line breaks after the last row", TTabla::Pulso, "\n1 2 3\r\n4 5 6\r\n\r\n", {1, 2, 3, 4, 5, 6}},
    {"pulse: empty", TTabla::Pulso, "", {}},
    {"pulse: cannot be opened", TTabla::Pulso, nullptr, kUnPunto3},
    {"inlet: beyond float", TTabla::Entrada, "\n0.015 1.013 20\n1 1e39 1", kUnPunto3, 3},
    {"inlet: an absolute pressure of 0", TTabla::Entrada, "\n0.015 0 20", kUnPunto3, 2},
    {"inlet: only line breaks", TTabla::Entrada, "\n\n\n", {}},
    {"inlet: cannot be opened", TTabla::Entrada, nullptr, kUnPunto3},
    {"wave: two rows", TTabla::Onda, "\n5.000000e-03 1 2\n1e-2 3 4", {0.005f, 1, 2, 0.01f, 3, 4}},
    {"coefficient: partial row", TTabla::Coef, "\n1 2 3\n4", kUnPunto3, 3},
    {"matrix: one row of nine", TTabla::Matriz, "\n9 8 7 6 5 4 3 2 1", {9, 8, 7, 6, 5, 4, 3, 2, 1}},
    {"matrix: three values are no row", TTabla::Matriz, "\n1 2 3", kUnPunto9, 2},
    {"matrix: eight of nine after a row", TTabla::Matriz, "\n1 2 3 4 5 6 7 8 9\n1 2 3 4 5 6 7 8", kUnPunto9, 3},
    {"matrix: cannot be opened", TTabla::Matriz, nullptr, kUnPunto9},
};

// Adds one way to open any of the five tables, so that the same steps can run on three dialog
// classes with different accessors.
class FicherosPuntosTest : public DialogosExtremosTest {
protected:
    // Creates an element holding one known point, opens its dialog and fills in the point group
    // and a reader for the chosen table. The last branch covers the three tables of the hybrid
    // node, which share one dialog.
    stTablaAbierta Abrir(TTabla tabla)
    {
        stTablaAbierta t;
        if (tabla == TTabla::Pulso) {
            auto* n = new TNodoPulsoPresion(desk, 300, 300);
            n->Puntos = {{7, 8, 9}};
            // The typed pointer is kept beside the owning one because the accessors used below do
            // not exist on QDialog.
            auto* d = new TfrmDefinirDatosPulsoPresion(n, &t.aceptado, {});
            t.dialogo.reset(d);
            t.grupo = &d->GrupoPuntos();
            t.valores = [d] { return Valores(d->Puntos()); };
        } else if (tabla == TTabla::Entrada) {
            auto* e = new TEntradaPresionEstatica(desk, 300, 300);
            e->Puntos = {{7, 8, 9}};
            auto* d = new TfrmDefinirDatosEntradaPresionEstatica(e, &t.aceptado, {});
            t.dialogo.reset(d);
            t.grupo = &d->GrupoPuntos();
            t.valores = [d] { return Valores(d->Puntos()); };
        } else {
            auto* n = new TNodoHibrido(desk, 300, 300);
            n->PuntosOndaIncRefl = {{7, 8, 9}};
            n->PuntosCoefReflexion = {{7, 8, 9}};
            n->PuntosMatrizTransferencia = {{1, 2, 3, 4, 5, 6, 7, 8, 9}};
            // The coefficient grid shows only in its mode.
            n->DatosHibrido.ModoCoefReflexion = tabla == TTabla::Coef ? 1 : 0;
            auto* d = new TfrmDefinirDatosNodoHibrido(n, &t.aceptado, {});
            t.dialogo.reset(d);
            if (tabla == TTabla::Onda) {
                t.grupo = &d->GrupoOnda();
                t.valores = [d] { return Valores(d->OndaIncRefl()); };
            } else if (tabla == TTabla::Coef) {
                t.grupo = &d->GrupoCoef();
                t.valores = [d] { return Valores(d->CoefReflexion()); };
            } else {
                t.grupo = &d->GrupoMatriz();
                t.valores = [d] { return Valores(d->MatrizTransferencia()); };
            }
        }
        return t;
    }
};

TEST_F(FicherosPuntosTest, CadaTablaLeeUnFicheroEnteroYUnoDanadoOIlegibleNoCambiaNada)
{
    for (const CasoFichero& caso : kFicheros) {
        SCOPED_TRACE(caso.nombre);
        stTablaAbierta t = Abrir(caso.tabla);
        TAdvStringGrid* sg = t.grupo->Rejilla;
        // Marks the grid, so that a rebuilt grid can be told from an untouched one.
        sg->TerminarEdicion(1, 1, "44");  // typed, not committed
        // The second name is not written by any case, so opening it fails.
        const std::string ruta = caso.texto ? Escribir("puntos.dat", caso.texto) : Ruta("no-existe.dat");
        const bool rechazado = !caso.texto || caso.linea > 0;
        // The box names the file and gives string 202; a line follows only when a bad row was
        // found, since a file that cannot be opened has no line to report.
        if (rechazado)
            ui->ExpectBoxStartingWith(testsupport::CajaFichero(
                ruta, LoadStr(202) + (caso.linea > 0 ? "\n" + EnLinea(std::size_t(caso.linea)) : "")));
        ui->AnswerOpenFile({ruta});
        t.grupo->cmdLeer->click();
        ui->CheckBoxes();
        EXPECT_EQ(t.valores(), caso.valores);
        // Nine values make a matrix point and three make a point elsewhere. Six pulse values give
        // 2 points and 3 rows with the header; an empty file gives 1 row, a hidden grid and a
        // disabled delete button.
        const int puntos = int(caso.valores.size() / (caso.tabla == TTabla::Matriz ? 9 : 3));
        EXPECT_EQ(sg->RowCount(), puntos + 1);
        EXPECT_EQ(sg->isHidden(), puntos == 0);
        EXPECT_EQ(t.grupo->cmdEliminar->isEnabled(), puntos > 0);
        if (rechazado) {
            // Stops here if no box was recorded, because back() on an empty list is undefined
            // behaviour.
            ASSERT_FALSE(ui->boxes.empty());
            EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
            EXPECT_TRUE(ui->boxes.back().flags & MB_ICONERROR);
            EXPECT_EQ(sg->Cells(1, 1), "44");  // the grid is left as it was
        }
        // The records add up across the loop, so they are emptied to keep one case's boxes and
        // requests out of the next.
        ui->boxes.clear();
        ui->fileRequests.clear();
    }
}

TEST_F(FicherosPuntosTest, UnaAperturaCanceladaReconstruyeLaRejillaYUnGuardadoFallidoAvisa)
{
    stTablaAbierta t = Abrir(TTabla::Onda);
    TAdvStringGrid* sg = t.grupo->Rejilla;
    sg->TerminarEdicion(1, 1, "44");
    // An empty answer stands for a cancelled file dialog.
    ui->AnswerOpenFile({});
    t.grupo->cmdLeer->click();
    EXPECT_EQ(t.valores(), kUnPunto3);
    // The stored time of 7 s is shown again in ms. A cancelled open thus differs from a refused
    // file, which leaves the typed 44 in place.
    EXPECT_EQ(sg->Cells(1, 1), "7000");  // typed values go with the rebuild
    ASSERT_EQ(ui->fileRequests.size(), 1u);
    EXPECT_EQ(ui->fileRequests[0].title, LoadStr(11942));
    EXPECT_EQ(ui->fileRequests[0].filter, LoadStr(11929));

    const std::string viejo = Escribir("viejo.dat", "old");
    ui->ExpectBox(LoadStr(202));
    // The path goes through a regular file as if it were a folder, so it cannot be created and the
    // save has to fail.
    ui->AnswerSaveFile(viejo + "/dentro");
    t.grupo->cmdSalvar->click();
    ui->CheckBoxes();
    // The failed save must leave the existing file's content as it was.
    EXPECT_EQ(Leer(viejo), "old");
}

} // namespace
