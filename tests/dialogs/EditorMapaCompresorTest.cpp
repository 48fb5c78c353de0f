// The compressor map editor opened from the compressor's pop-up entry: the Data page and the
// header that builds the speed lines, the Curves page with its surge rule and efficiency
// points, the Rows page, map files, and what OK and Cancel leave in the compressor.
#include <algorithm>
#include <functional>
#include <QComboBox>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/maps/FrmDefinirMapaCompresor.h"
#include "model/Compresor.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using E = TfrmDefinirMapaCompresor;

// Every test edits the map of one compressor through its pop-up entry. Editar registers a handler
// that drives the open editor and closes it with OK or Cancel, so checks inside the handler see
// the working copy, MapaTrabajo, and checks after Editar see what reached the compressor. Values
// are typed through Escribir, and many tests then select another cell to leave the one typed.
// Boxes must be announced before the action that raises them, and the list of boxes runs on across
// several calls to Editar unless a test clears it.
class EditorMapaCompresorTest : public testsupport::DialogosFixture {
protected:
    void SetUp() override
    {
        DialogosFixture::SetUp();
        compresor = new TCompresor(desk, 400, 300, nullptr);
    }
    void Editar(std::function<void(E*)> manejar)
    {
        // Cleared so that the count below covers this opening alone, even when a test calls Editar
        // in a loop.
        ui->dialogs.clear();
        Responder<E>("TfrmDefinirMapaCompresor", std::move(manejar));
        Elegir(compresor, "mnuMapaCompresor");
        // Exactly one dialog may open, so a test whose handler opens a plot has to register its
        // own responder. A failed ASSERT here returns from Editar only, and the calling test goes
        // on.
        ASSERT_EQ(ui->dialogs.size(), 1u);
    }
    static void Escribir(TAdvStringGrid* sg, int col, int fila, const std::string& texto)
    {
        // The cell is made current before the edit ends in it. The cell stays current afterwards,
        // so callers that need the effects of leaving it must select another one.
        sg->SeleccionarCelda(col, fila);
        sg->TerminarEdicion(col, fila, texto);
    }
    // Types the header's speed and mass-flow rows (4 to 9) and leaves the last cell.
    static void Rangos(E* e, std::initializer_list<const char*> textos)
    {
        int fila = 4;
        for (const char* t : textos)
            Escribir(e->sgDatosMapa, 1, fila++, t);
        // Each row typed is left when the next one is selected. The last has no next row, so the
        // reference pressure row is selected instead.
        e->sgDatosMapa->SeleccionarCelda(1, 2);
    }
    static std::vector<std::string> Curvas(E* e)
    {
        std::vector<std::string> textos;
        for (int i = 0; i < e->cmbCurvasRegimen->count(); ++i)
            textos.push_back(FromQ(e->cmbCurvasRegimen->itemText(i)));
        return textos;
    }
    void MapaValido()
    {
        // Speeds 1000 to 2000 in steps of 1000 give 2 lines, and mass flows 0.02 to 0.08 in steps
        // of 0.02 give 4 points on each. The grids show mass flow multiplied by 1000, so these
        // points read 20, 40, 60 and 80 g/s.
        compresor->Mapa->IniciarMapa(1.0f, 20.0f, 1000, 2000, 1000, 0.02f, 0.08f, 0.02f);
    }
    TCompresor* compresor = nullptr;
};

TEST_F(EditorMapaCompresorTest, UnaCabeceraNulaAbreEnDatosSinCurvasAlcanzables)
{
    // The new compressor's map has no usable header. The minimum mass flow is missing from the
    // expected text because 0 is a valid value for that row.
    Editar([this](E* e) {
        EXPECT_EQ(FromQ(e->windowTitle()), "Defining compressor map...");
        EXPECT_EQ(e->PageControl1->currentWidget(), e->tsDatos);
        EXPECT_EQ(e->cmbCurvasRegimen->count(), 0);
        // The Curves page stays closed, and the user is told which rows it waits for.
        ui->ExpectBox(LoadStr(30870) + "Minimum speed (rpm); Maximum speed (rpm); Speed shift between curves (rpm); "
                                       "Maximum corrected mass flow (g/s); Curves mass flow interval (g/s)");
        EXPECT_FALSE(e->PageControl1->SeleccionarPagina(1));
        ui->CheckBoxes();
        EXPECT_EQ(e->PageControl1->currentWidget(), e->tsDatos);
        EXPECT_EQ(e->sgDatosMapa->Nota(1, 3), "Note: " + LoadStr(13205));
        EXPECT_EQ(e->sgDatosMapa->Nota(1, 9), "Note: " + LoadStr(13211));
        // The button's object name differs from its member name, and a lookup by name has to use
        // the former.
        EXPECT_EQ(e->findChild<QPushButton*>("cmdVerMapa"), e->cmdVerGrafMapaCompresor);
        // See map shows nothing for a map that is not valid.
        e->cmdVerGrafMapaCompresor->click();
        e->cmdCancelarClick();
    });
    // The single box is the one from the refused page change, so the click on See map raised none.
    ASSERT_EQ(ui->boxes.size(), 1u) << "See map adds no box of its own";
    EXPECT_EQ(ui->boxes.front().caption, LoadStr(401));
    EXPECT_EQ(std::count(ui->dialogs.begin(), ui->dialogs.end(), "TfrmGrafMapaCompresor"), 0);
}

// A header read with one of the values the speed lines need left at 0: the Curves page, asked for
// by a click or Ctrl+Tab alike, stays closed and the box names that row alone; a minimum mass
// flow its row refuses (a negative one, from an older project) is named with it.
TEST_F(EditorMapaCompresorTest, LaPaginaDeCurvasNombraLaFilaDeCabeceraQueFalta)
{
    // Each of the first five cases zeroes one value, and the box must name that row alone. The
    // sixth breaks two rows, which are joined with "; " in row order. A null fila marks the
    // complete header, for which the page opens without a box.
    const struct {
        float minimo, maximo, salto, gastoMinimo, gastoMaximo, intervalo;
        const char* fila;
    } casos[] = {
        {0, 2000, 1000, 0, 0.08f, 0.02f, "Minimum speed (rpm)"},
        {1000, 0, 1000, 0, 0.08f, 0.02f, "Maximum speed (rpm)"},
        {1000, 2000, 0, 0, 0.08f, 0.02f, "Speed shift between curves (rpm)"},
        {1000, 2000, 1000, 0, 0, 0.02f, "Maximum corrected mass flow (g/s)"},
        {1000, 2000, 1000, 0, 0.08f, 0, "Curves mass flow interval (g/s)"},
        {0, 2000, 1000, -0.01f, 0.08f, 0.02f, "Minimum speed (rpm); Minimum corrected mass flow (g/s)"},
        {1000, 2000, 1000, 0, 0.08f, 0.02f, nullptr},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila ? c.fila : "complete");
        compresor->Mapa->IniciarMapa(1.0f, 20.0f, c.minimo, c.maximo, c.salto, c.gastoMinimo, c.gastoMaximo,
                                     c.intervalo);
        Editar([&](E* e) {
            if (c.fila)
                ui->ExpectBox(LoadStr(30870) + c.fila);
            EXPECT_EQ(e->PageControl1->SeleccionarPagina(1), c.fila == nullptr);
            ui->CheckBoxes();
            e->cmdCancelarClick();
        });
        // Editar clears the dialogs but not the boxes, so each case empties them for the next.
        ui->boxes.clear();
    }
}

// See map plots the working copy of the chosen form: the curve map when it is valid, the table
// when it has rows.
TEST_F(EditorMapaCompresorTest, VerMapaMuestraLaFormaElegida)
{
    // Both forms hold data, so either plot can open and the form chosen in the header decides
    // which.
    MapaValido();
    compresor->MapaTabla->AnadirFila(1000, 0.1f, 1.5f, 0.7f);
    std::vector<std::string> vistos;
    for (const char* clase : {"TfrmGrafMapaCompresor", "TfrmGrafMapaCompresorTabla"})
        ui->OnDialog(clase, [&vistos, clase](QDialog*) {
            vistos.push_back(clase);
            return int(mrCancel);
        });
    // Registered directly and not through Editar, which would fail on the two plot dialogs opened
    // on top of the editor.
    Responder<E>("TfrmDefinirMapaCompresor", [](E* e) {
        ASSERT_TRUE(e->cmdVerGrafMapaCompresor->isEnabled());
        e->cmdVerGrafMapaCompresor->click();
        // Entry 1 of this list is the table form, the one stored as TipoMapa 1 when OK is pressed.
        // The second click must therefore plot the table.
        e->sgDatosMapa->ElegirEnLista(1, 1, 1);
        e->cmdVerGrafMapaCompresor->click();
        e->cmdCancelarClick();
    });
    Elegir(compresor, "mnuMapaCompresor");
    EXPECT_EQ(vistos, (std::vector<std::string>{"TfrmGrafMapaCompresor", "TfrmGrafMapaCompresorTabla"}));
}

TEST_F(EditorMapaCompresorTest, LaCabeceraConstruyeLasCurvasAlDejarDatos)
{
    Editar([](E* e) {
        // From 50000 to 150000 in steps of 25000 there are 5 lines, and from 10 to 100 g/s in
        // steps of 10 there are 10 points on each.
        Rangos(e, {"50000", "150000", "25000", "10", "100", "10"});
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        EXPECT_EQ(Curvas(e), (std::vector<std::string>{"50000rpm", "75000rpm", "100000rpm", "125000rpm",
                                                         "150000rpm"}));
        // The fastest line is the one chosen when the lines are built: index 4 of 5.
        EXPECT_EQ(e->cmbCurvasRegimen->currentIndex(), 4);
        for (const auto& l : e->MapaTrabajo->Curvas)
            EXPECT_EQ(l->Puntos.size(), 10u);
        e->cmdAceptarClick();
    });
    EXPECT_EQ(compresor->Mapa->ContarCurvas(), 5);
    EXPECT_EQ(compresor->Mapa->RegimenMaximo, 150000.0f);
    // Typed as 10 g/s and stored as 0.01.
    EXPECT_EQ(compresor->Mapa->IntervaloGasto, 0.01f);
}

TEST_F(EditorMapaCompresorTest, UnRangoCambiadoVaciaLasCurvasUnaSolaVez)
{
    MapaValido();
    // A mark on the first line: it survives as long as the lines are kept and returns to 0 when
    // they are made again.
    compresor->Mapa->Curvas[0]->GastoBombeo = 0.03f;
    Editar([this](E* e) {
        Escribir(e->sgDatosMapa, 1, 5, "3000");
        e->sgDatosMapa->SeleccionarCelda(1, 2);
        // The box is announced after the cell has been left, because the warning comes with the
        // change of page and not with the typing.
        ui->ExpectBox(LoadStr(13234));
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        ui->CheckBoxes();
        // The new maximum gives lines at 1000, 2000 and 3000 rpm.
        ASSERT_EQ(e->MapaTrabajo->ContarCurvas(), 3);
        EXPECT_EQ(e->MapaTrabajo->Curvas[0]->GastoBombeo, 0.0f);
        // The lines are filled, then Data is entered and left again without a change.
        e->cmbCurvasRegimen->setCurrentIndex(0);
        e->cmbCurvasRegimenChange();
        Escribir(e->sgPtoBombeo, 1, 1, "40");
        e->sgPtoBombeo->SeleccionarCelda(1, 2);
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(0));
        // Entering the grid and moving between cells without typing must not count as a change of
        // range. No box is announced for the next page change, and the surge flow just typed has
        // to survive it.
        e->sgDatosMapa->Entrar();
        e->sgDatosMapa->SeleccionarCelda(1, 3);
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        EXPECT_EQ(e->MapaTrabajo->Curvas[0]->GastoBombeo, 0.04f);
        e->cmdAceptarClick();
    });
    // Counts the boxes of the whole session, so a second warning on the later page change or on OK
    // would fail here.
    EXPECT_TRUE(ui->boxes.size() == 1u);
    ASSERT_EQ(compresor->Mapa->ContarCurvas(), 3);
    EXPECT_EQ(compresor->Mapa->Curvas[0]->GastoBombeo, 0.04f);
}

// Each header value typed, a value its row allows, and OK pressed at once: the compressor's map
// takes it with the lines and points it gives (the range rows first say the lines are made
// again), so that the map's record writes and reads back.
TEST_F(EditorMapaCompresorTest, UnValorDeCabeceraTecleadoLlegaConLasLineasQueDa)
{
    using M = TMapaCompresor;
    // campo points to the member that the row fills, so one loop can check every field. The counts
    // follow from the valid map: a minimum speed of 1500 leaves 1 line, since 1500 + 1000 passes
    // 2000, and a step of 500 gives 3 lines. A minimum flow of 40 g/s leaves 40, 60 and 80, which
    // is 3 points, and an interval of 10 g/s gives 7 points from 20 to 80.
    const struct {
        int fila;
        const char* texto;
        float M::*campo;
        float valor;
        int lineas, puntos;
    } casos[] = {
        {2, "2.5", &M::PresionReferencia, 2.5f, 2, 4},   {3, "40", &M::TemperaturaReferencia, 40, 2, 4},
        {4, "1500", &M::RegimenMinimo, 1500, 1, 4},      {5, "3000", &M::RegimenMaximo, 3000, 3, 4},
        {6, "500", &M::SaltoRegimen, 500, 3, 4},         {7, "40", &M::GastoMinimo, 0.04f, 2, 3},
        {8, "100", &M::GastoMaximo, 0.1f, 2, 5},         {9, "10", &M::IntervaloGasto, 0.01f, 2, 7},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fila);
        MapaValido();
        Editar([&](E* e) {
            // The cell is not left before OK, so accepting has to take the pending value and
            // rebuild the lines by itself.
            Escribir(e->sgDatosMapa, 1, c.fila, c.texto);
            // Rows 2 and 3 hold the reference pressure and temperature, which do not shape the
            // lines, so no warning is announced for them.
            if (c.fila >= 4)
                ui->ExpectBox(LoadStr(13234));
            e->cmdAceptarClick();
            ui->CheckBoxes();
        });
        const M& m = *compresor->Mapa;
        EXPECT_EQ(m.*c.campo, c.valor);
        ASSERT_EQ(m.ContarCurvas(), c.lineas);
        EXPECT_EQ(m.ObtenerCurva(0)->Puntos.size(), std::size_t(c.puntos));
        platform::MemoryStream s;
        m.Escribir(s);
        // The stream is rewound before reading. Nothing may remain afterwards, which shows that
        // the reader consumes exactly what the writer produced for the new numbers of lines and
        // points.
        s.SetPosition(0);
        M leido;
        leido.Leer(s);
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(leido.*c.campo, c.valor);
        EXPECT_EQ(leido.ContarCurvas(), c.lineas);
    }
}

TEST_F(EditorMapaCompresorTest, CancelarTrasEditarNoCambiaNada)
{
    MapaValido();
    compresor->MapaTabla->AnadirFila(1000, 0.1f, 1.5f, 0.7f);
    // Comparing the file text covers the content of each map at once instead of field by field.
    const std::string curvasAntes = compresor->Mapa->TextoFichero();
    const std::string tablaAntes = compresor->MapaTabla->TextoFichero();
    const std::size_t antes = Instantaneas();
    Editar([this](E* e) {
        // The edits touch the header, the rebuilt lines, the chosen form and the table rows, so
        // each part of the working state has something to discard.
        Escribir(e->sgDatosMapa, 1, 2, "2.5");
        Escribir(e->sgDatosMapa, 1, 5, "4000");
        e->sgDatosMapa->SeleccionarCelda(1, 2);
        ui->ExpectBox(LoadStr(13234));
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        e->sgDatosMapa->ElegirEnLista(1, 1, 1);
        e->cmdAddFilaClick();
        e->cmdCancelarClick();
    });
    EXPECT_EQ(compresor->Mapa->TextoFichero(), curvasAntes);
    EXPECT_EQ(compresor->MapaTabla->TextoFichero(), tablaAntes);
    EXPECT_EQ(compresor->TipoMapa, 0);
    // Cancel must not leave an undo snapshot either.
    EXPECT_EQ(Instantaneas(), antes);
}

TEST_F(EditorMapaCompresorTest, UnaCabeceraDeDemasiadosPuntosSeRechaza)
{
    struct Caso {
        std::initializer_list<const char*> rangos;
        bool admisible;
    };
    // The last case reaches 999000 by the count in its note and is accepted. The same count for
    // the second case is 1000 x (1001 + 4) = 1005000, which is refused, so the two lie close on
    // either side of the limit. The cases of 10^8 lines and 10^11 points have to be refused from
    // the header alone, before any line is built.
    const Caso casos[] = {
        {{"1000", "2000", "1000", "0", "100", "10"}, true},           // 2 lines of 11 points
        {{"1", "1000", "1", "0", "1000", "1"}, false},                // 1000 lines of 1001 points
        {{"1", "100000000", "1", "0", "100", "10"}, false},           // 10^8 lines
        {{"1000", "2000", "1000", "0", "100000000", "0.001"}, false}, // 10^11 points a line
        {{"1", "200", "1", "0", "4990", "1"}, true},                  // 200 x (4991 + 4): 999000
    };
    for (const Caso& caso : casos) {
        Editar([&](E* e) {
            Rangos(e, caso.rangos);
            // Called directly because no page change has happened yet and the next line asks about
            // the values just typed.
            e->sgDatosMapa->RecoverData();
            EXPECT_EQ(e->CabeceraAdmisible(), caso.admisible);
            if (!caso.admisible)
                ui->ExpectBox(LoadStr(13251));
            EXPECT_EQ(e->PageControl1->SeleccionarPagina(1), caso.admisible);
            ui->CheckBoxes();
            // A refused header must stop OK as well as the page change, with the same message. A
            // result still at 0 shows that the dialog was not accepted.
            if (!caso.admisible) {
                ui->ExpectBox(LoadStr(13251));
                e->cmdAceptarClick();
                ui->CheckBoxes();
                // back() on an empty list is undefined, so the test stops here if no box was
                // shown.
                ASSERT_FALSE(ui->boxes.empty());
                EXPECT_EQ(ui->boxes.back().caption, LoadStr(401));
                EXPECT_EQ(ui->boxes.back().flags, 0x2030);
                EXPECT_EQ(e->result(), 0);
            }
            e->cmdCancelarClick();
        });
        ui->boxes.clear();
    }
}

TEST_F(EditorMapaCompresorTest, LaReglaDeBombeoOcultaLosPuntosFueraDeLaLinea)
{
    struct Caso {
        const char* bombeo;
        const char* rc1;
        std::vector<std::string> mostrados;
        std::vector<float> relaciones;  // of the points at 20, 40, 60, 80 g/s
        int tag;
    };
    // With surge at 50 and Rc=1 at 70, the points at 20 and 40 take the surge ratio 1.8, the one
    // at 80 drops to 0, and only 60 is listed. The tag is the index of the last point hidden by
    // surge, here 1, or -1 without surge, so grid row f shows point tag + f. In the third case
    // Rc=1 at 10 lies below surge at 30 and hides nothing, so 80 keeps its ratio.
    const Caso casos[] = {
        {"50", "70", {"60"}, {1.8f, 1.8f, 2.0f, 0.0f}, 1},
        {"0", "0", {"20", "40", "60", "80"}, {2.0f, 2.0f, 2.0f, 2.0f}, -1},
        {"30", "10", {"40", "60", "80"}, {1.8f, 2.0f, 2.0f, 2.0f}, 0},  // Rc=1 not above surge
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.bombeo);
        MapaValido();
        // The ratio starts at 2 for each point, so that a point set to the surge ratio or to 0 can
        // be told from an untouched one.
        for (auto& p : compresor->Mapa->Curvas[0]->Puntos)
            p.RelCompresion = 2.0f;
        Editar([&](E* e) {
            ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
            e->cmbCurvasRegimen->setCurrentIndex(0);
            e->cmbCurvasRegimenChange();
            // The surge ratio goes in before the surge flow, so that 1.8 is already there when the
            // flow decides which points take it.
            Escribir(e->sgPtoBombeo, 1, 2, "1.8");
            Escribir(e->sgPtoBombeo, 1, 1, caso.bombeo);
            e->sgPtoBombeo->SeleccionarCelda(1, 2);
            Escribir(e->sgGastoRc1, 1, 1, caso.rc1);
            // Moving to column 0 and back leaves the typed cell without leaving its row.
            e->sgGastoRc1->SeleccionarCelda(0, 1);
            e->sgGastoRc1->SeleccionarCelda(1, 1);
            std::vector<std::string> mostrados;
            // Row 0 is the heading. Column 0 holds the mass flow of each listed point in g/s.
            for (int f = 1; f < e->sgPtosRelCompresion->RowCount(); ++f)
                mostrados.push_back(e->sgPtosRelCompresion->Cells(0, f));
            EXPECT_EQ(mostrados, caso.mostrados);
            const auto& puntos = e->MapaTrabajo->Curvas[0]->Puntos;
            ASSERT_EQ(puntos.size(), 4u);
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(puntos[i].RelCompresion, caso.relaciones[i]) << i;
            EXPECT_EQ(e->TagPtosRelCompresion, caso.tag);
            e->cmdCancelarClick();
        });
    }
}

TEST_F(EditorMapaCompresorTest, PuntosDeRendimientoSeInsertanDentroDeLaLista)
{
    MapaValido();
    // Only the second line gets efficiency points. The first stays empty for the placeholder case
    // further down.
    compresor->Mapa->Curvas[1]->PuntosRendimiento = {{0.02f, 0.6f}, {0.04f, 0.7f}, {0.06f, 0.65f}};
    Editar([this](E* e) {
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        ASSERT_EQ(e->cmbCurvasRegimen->currentIndex(), 1);
        // The menu answer must be set before the click, because the button opens its menu while
        // the click is handled.
        ui->ChooseMenuEntry("mnuAddRendAlFinal");
        e->cmdAddRendClick();
        const auto& puntos = e->MapaTrabajo->Curvas[1]->PuntosRendimiento;
        ASSERT_EQ(puntos.size(), 4u);
        EXPECT_EQ(puntos[3].Gasto, 0.0f);
        EXPECT_EQ(puntos[3].Rendimiento, 0.0f);
        // Grid rows start after the heading, so the new point at index 3 stands on row 4 and
        // becomes the current row.
        EXPECT_EQ(e->sgPtosRendimiento->Row(), 4);
        EXPECT_TRUE(e->cmdDeleteRend->isEnabled());
        // A line without points: "after" on the placeholder row inserts the first point.
        e->cmbCurvasRegimen->setCurrentIndex(0);
        e->cmbCurvasRegimenChange();
        EXPECT_FALSE(e->sgPtosRendimiento->isEnabled());
        EXPECT_EQ(e->sgPtosRendimiento->Cells(1, 1), "0.");
        ui->ChooseMenuEntry("mnuAddRendSiguiente");
        e->cmdAddRendClick();
        EXPECT_EQ(e->MapaTrabajo->Curvas[0]->PuntosRendimiento.size(), 1u);
        EXPECT_EQ(e->sgPtosRendimiento->Row(), 1);
        // A speed line keeps its last efficiency point.
        EXPECT_FALSE(e->cmdDeleteRend->isEnabled());
        // The handler is called past the disabled button, so this checks that the handler itself
        // refuses to delete the last point.
        e->cmdDeleteRendClick();
        EXPECT_EQ(e->MapaTrabajo->Curvas[0]->PuntosRendimiento.size(), 1u);
        e->cmdAceptarClick();
    });
    EXPECT_EQ(compresor->Mapa->Curvas[1]->PuntosRendimiento.size(), 4u);
    // The point added at the end has mass flow 0, so it comes first once OK has sorted the list.
    EXPECT_EQ(compresor->Mapa->Curvas[1]->PuntosRendimiento[0].Gasto, 0.0f);  // sorted by mass flow
}

TEST_F(EditorMapaCompresorTest, InsertarAntesYDespuesDelPuntoElegido)
{
    struct Caso {
        const char* entrada;
        int indice;  // where the new point lands
        int fila;    // the current row afterwards
    };
    const std::vector<float> gastos{0.02f, 0.04f, 0.06f, 0.08f};
    // The chosen row is 3, which is index 2. "Before" puts the new point at 2 and pushes the
    // chosen one to 3, while "after" puts it at 3. The current row is always the new index plus
    // one for the heading.
    for (const Caso& caso : {Caso{"mnuAddRendAnterior", 2, 3}, Caso{"mnuAddRendSiguiente", 3, 4},
                             Caso{"mnuAddRendAlPrincipio", 0, 1}, Caso{"mnuAddRendAlFinal", 4, 5}}) {
        SCOPED_TRACE(caso.entrada);
        MapaValido();
        compresor->Mapa->Curvas[0]->PuntosRendimiento = {
            {gastos[0], 0.6f}, {gastos[1], 0.7f}, {gastos[2], 0.65f}, {gastos[3], 0.5f}};
        Editar([&](E* e) {
            ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
            e->cmbCurvasRegimen->setCurrentIndex(0);
            e->cmbCurvasRegimenChange();
            e->sgPtosRendimiento->SeleccionarCelda(1, 3);
            ui->ChooseMenuEntry(caso.entrada);
            e->cmdAddRendClick();
            const auto& puntos = e->MapaTrabajo->Curvas[0]->PuntosRendimiento;
            ASSERT_EQ(puntos.size(), 5u);
            EXPECT_EQ(puntos[std::size_t(caso.indice)].Gasto, 0.0f);
            EXPECT_EQ(puntos[std::size_t(caso.indice)].Rendimiento, 0.0f);
            // The chosen point and the others keep their order around the new one.
            std::vector<float> otros;
            // The new point is left out of the comparison, and the others must match the original
            // flows in their original order.
            for (std::size_t i = 0; i < puntos.size(); ++i)
                if (int(i) != caso.indice)
                    otros.push_back(puntos[i].Gasto);
            EXPECT_EQ(otros, gastos);
            EXPECT_EQ(e->sgPtosRendimiento->Row(), caso.fila);
            // One heading and five points.
            EXPECT_EQ(e->sgPtosRendimiento->RowCount(), 6);
            e->cmdCancelarClick();
        });
    }
    EXPECT_EQ(compresor->Mapa->Curvas[0]->PuntosRendimiento.size(), 4u) << "Cancel keeps the compressor's map";
}

TEST_F(EditorMapaCompresorTest, LaTablaVaciaYElOrdenAlDejarLaRejilla)
{
    Editar([](E* e) {
        // Choosing the table form swaps the pages: the Rows page appears and the Curves page is
        // hidden.
        e->sgDatosMapa->ElegirEnLista(1, 1, 1);
        EXPECT_TRUE(e->PageControl1->PaginaVisible(e->tsTablaMapa));
        EXPECT_FALSE(e->PageControl1->PaginaVisible(e->tsCurvas));
        // The page is found through indexOf, so the test does not depend on its position among the
        // tabs.
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(e->PageControl1->indexOf(e->tsTablaMapa)));
        // An empty table still shows one placeholder row, with zeros in columns 2 to 4, but it can
        // be neither edited nor deleted.
        EXPECT_FALSE(e->sgFilasTabla->isEnabled());
        EXPECT_FALSE(e->cmdDeleteFila->isEnabled());
        for (int c = 2; c <= 4; ++c)
            EXPECT_EQ(e->sgFilasTabla->Cells(c, 1), "0.");
        // Each added row becomes row 1 and is typed there. Leaving the grid sorts by speed, so
        // 3000 moves from row 1 down to row 3.
        for (const char* regimen : {"1000", "2000", "3000"}) {
            e->cmdAddFilaClick();
            EXPECT_EQ(e->sgFilasTabla->Row(), 1);
            Escribir(e->sgFilasTabla, 1, 1, regimen);
            e->sgFilasTabla->Salir();
        }
        ASSERT_EQ(e->sgFilasTabla->RowCount(), 4);
        EXPECT_EQ(e->sgFilasTabla->Cells(1, 3), "3000");
        // Sorting turns 1000, 2000, 500 into 500, 1000, 2000. Column 0 is a row number and not
        // part of the data, so row 3 still reads 3.
        Escribir(e->sgFilasTabla, 1, 3, "500");
        e->sgFilasTabla->Salir();
        EXPECT_EQ(e->sgFilasTabla->Cells(1, 1), "500");
        EXPECT_EQ(e->sgFilasTabla->Cells(1, 3), "2000");
        EXPECT_EQ(e->sgFilasTabla->Cells(0, 3), "3");
        e->cmdAceptarClick();
    });
    EXPECT_EQ(compresor->TipoMapa, 1);
    ASSERT_EQ(compresor->MapaTabla->ContarFilas(), 3);
    EXPECT_EQ(compresor->MapaTabla->Filas[0].Regimen, 500.0f);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(352));
}

TEST_F(EditorMapaCompresorTest, UnFicheroDeCurvasLeidoRefrescaLaPaginaDeCurvas)
{
    QTemporaryDir carpeta;
    const std::string fichero = PathFromQ(carpeta.filePath("mapa.cmp"));
    TMapaCompresor otro;
    // Speeds 500 to 2500 in steps of 500 give 5 lines, so index 4 is the 2500 rpm line. The
    // compressor's own map has 2 lines, which makes a stale list easy to see.
    otro.IniciarMapa(1.0f, 20.0f, 500, 2500, 500, 0.02f, 0.08f, 0.02f);
    otro.Curvas[4]->GastoBombeo = 0.05f;
    ASSERT_TRUE(otro.EscribirFichero(fichero));
    MapaValido();
    Editar([&](E* e) {
        // The Curves page is opened before the file is read, so the checks that follow need it to
        // be refreshed in place.
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        ui->AnswerOpenFile({fichero});
        e->cmdLeerMapaClick();
        EXPECT_EQ(e->cmbCurvasRegimen->count(), 5);
        EXPECT_EQ(e->sgDatosMapa->Cells(1, 5), "2500");
        e->cmbCurvasRegimen->setCurrentIndex(4);
        e->cmbCurvasRegimenChange();
        EXPECT_EQ(e->sgPtoBombeo->Cells(1, 1), "50");
        // An edit made after the reading has to land in the line just read, not in one from the
        // replaced map.
        Escribir(e->sgPtoBombeo, 1, 1, "60");
        e->sgPtoBombeo->SeleccionarCelda(1, 2);
        e->cmdAceptarClick();
    });
    ASSERT_EQ(compresor->Mapa->ContarCurvas(), 5);
    EXPECT_EQ(compresor->Mapa->Curvas[4]->GastoBombeo, 0.06f);
}

TEST_F(EditorMapaCompresorTest, ElMapaDelCompresorPulsadoLoDejaSoloSeleccionado)
{
    auto* otro = new TCompresor(desk, 800, 300, nullptr);
    // The other compressor is selected first, so opening the map entry on this one has to clear
    // that selection.
    Seleccionar({otro});
    Editar([](E* e) { e->cmdCancelarClick(); });
    EXPECT_FALSE(otro->Seleccionado);
    EXPECT_TRUE(compresor->Seleccionado);
}

} // namespace

namespace {

// A compression ratio is at least 1, or 0 for a point not measured, wherever it is typed: the
// surge ratio, a ratio of a speed line and a ratio of a table row refuse 0.5 and 0.999 and take
// 1 (and 0 where a point may be not measured).
TEST_F(EditorMapaCompresorTest, UnaRelacionDeCompresionBajoUnoSeRechazaDondeSeEscribe)
{
    struct Celda {
        const char* que;
        // A function and not a pointer, because the grids exist only once the editor has been
        // opened for each case.
        std::function<TAdvStringGrid*(E*)> rejilla;
        int col, fila;
    };
    const Celda celdas[] = {
        {"surge ratio", [](E* e) { return e->sgPtoBombeo; }, 1, 2},
        {"ratio of a speed line", [](E* e) { return e->sgPtosRelCompresion; }, 1, 1},
        {"ratio of a table row", [](E* e) { return e->sgFilasTabla; }, 3, 1},
    };
    for (const Celda& celda : celdas) {
        for (const char* texto : {"0.5", "0.999", "1", "0"}) {
            SCOPED_TRACE(std::string(celda.que) + " = " + texto);
            const bool fuera = std::string(texto) != "1" && std::string(texto) != "0";
            MapaValido();
            // With each ratio at 2, a refused entry must show "2" again, which tells a restored
            // cell from one cleared or clamped.
            for (auto& p : compresor->Mapa->Curvas[0]->Puntos)
                p.RelCompresion = 2.0f;
            compresor->Mapa->Curvas[0]->RelCompresionBombeo = 2.0f;
            compresor->MapaTabla->Filas = {{1000, 0.1f, 2.0f, 0.7f}};
            // Column 3 occurs only in the table row case, so it also tells which form the
            // compressor must open with.
            compresor->TipoMapa = celda.col == 3 ? 1 : 0;
            Editar([&](E* e) {
                if (celda.col != 3) {
                    ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
                    e->cmbCurvasRegimen->setCurrentIndex(0);
                    e->cmbCurvasRegimenChange();
                }
                TAdvStringGrid* sg = celda.rejilla(e);
                // Only the start of the message is compared, so the test does not depend on how
                // the rest of the text is worded.
                if (fuera)
                    ui->ExpectBoxStartingWith(std::string(texto) + " is out of range");
                Escribir(sg, celda.col, celda.fila, texto);
                ui->CheckBoxes();
                // A refused value leaves the old one in the cell, and an accepted value stays as
                // typed.
                EXPECT_EQ(sg->Cells(celda.col, celda.fila), fuera ? "2" : texto);
                e->cmdCancelarClick();
            });
        }
    }
}

// An efficiency point that a project holds with a mass flow the case file cannot carry (below 0,
// or 0, which the file's reading drops as padding) is shown red where it stands; one above 0 is not.
TEST_F(EditorMapaCompresorTest, UnPuntoDeRendimientoSinGastoSeMuestraEnRojo)
{
    MapaValido();
    // One point for each side of the rule: below 0, exactly 0 and above 0. They are already in
    // ascending order, so rows 1 to 3 match them whether or not the list is sorted.
    compresor->Mapa->Curvas[0]->PuntosRendimiento = {{-0.001f, 0.7f}, {0.0f, 0.7f}, {0.05f, 0.7f}};
    Editar([](E* e) {
        ASSERT_TRUE(e->PageControl1->SeleccionarPagina(1));
        e->cmbCurvasRegimen->setCurrentIndex(0);
        e->cmbCurvasRegimenChange();
        for (const auto& [fila, rojo] : {std::pair{1, true}, std::pair{2, true}, std::pair{3, false}})
            EXPECT_EQ(e->sgPtosRendimiento->EstaFueraDeLimites(1, fila), rojo) << fila;
        e->cmdCancelarClick();
    });
}

} // namespace
