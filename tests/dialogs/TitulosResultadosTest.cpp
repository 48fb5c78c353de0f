// The result-request dialogs open wide enough for their own title: the window manager draws it
// beside the window's buttons, often in bold, and cuts what does not fit.
#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "casefile/NombresElementos.h"
#include "casefile/RecogidaCaso.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/DepositoVolCte.h"
#include "model/Ejecucion.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Sensor.h"
#include "model/Tabla1D.h"
#include "model/Tubo.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;

namespace {

using U = TUnionADepositoBase;

// Adds nothing to the fixture, which supplies the desk, the ui driver and Elegir to both tests.
class TitulosResultadosTest : public testsupport::DialogosFixture {};

TEST_F(TitulosResultadosTest, ResultRequestDialogsOpenWideEnoughForTheirWholeTitle)
{
    auto* tubo = new TTubo(desk, 300, 300, new TNodoSimple(desk, 100, 300, 1), new TNodoSimple(desk, 500, 300, 1));
    tubo->NumId = 3;
    auto* deposito = new TDepositoVolCte(desk, 900, 300);
    auto* otro = new TDepositoVolCte(desk, 1300, 300);
    // Joins the two plenums, so its instantaneous results are asked for through the entry for
    // unions between plenums.
    auto* union_ = new TNodoADeposito(desk, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, otro, deposito);
    // The run object is not created here: the desk must already hold one, or front() has nothing
    // to return.
    TObjeto* ejecucion = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    const struct {
        TObjeto* elemento;
        const char* entrada;
    } casos[] = {
        {tubo, "mnuResMediosTubo"},
        {tubo, "mnuResInstantTubo"},
        {tubo, "mnuDefinirSensoresTubo"},
        {tubo, "mnuResEspacioTemporalesTubo"},
        {deposito, "mnuResMediosDepositoVolCteBase"},
        {deposito, "mnuResInstantDepositoVolCteBase"},
        {deposito, "mnuDefinirSensoresDepositoVolCteBase"},
        {deposito, "mnuResEspacioTemporalesDepositoVolCteBase"},
        {union_, "mnuResMediosUnionADepositoBase"},
        {union_, "mnuResInstantUnionEntreDepositos"},
        {ejecucion, "mnuDefinirResEspacioTemporales"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.entrada);
        // Set by the handler, so an entry that opens no dialog fails instead of passing with no
        // width checked.
        bool visto = false;
        ui->OnOtherDialogs([&](QDialog* d) {
            visto = true;
            // The width is only meaningful once the dialog is shown and its pending layout events
            // have run.
            d->show();
            QApplication::processEvents();
            QFont negrita = d->font();
            negrita.setBold(true);
            const int titulo = QFontMetrics(negrita).horizontalAdvance(d->windowTitle());
            // Room for three buttons, each taken as wide as the title bar is high: with a bar of
            // 24 and a title of 260 pixels, the dialog must be at least 332 wide.
            const int botones = 3 * d->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, d);
            // An empty title would pass the width check with room for the buttons alone.
            EXPECT_GT(titulo, 0);
            EXPECT_GE(d->width(), titulo + botones) << FromQ(d->windowTitle());
            d->close();
            return mrCancel;
        });
        desk->DeseleccionarTodo();
        Elegir(caso.elemento, caso.entrada);
        EXPECT_TRUE(visto) << "the entry opened no dialog";
        ui->CheckBoxes();
    }
    // The handler holds references to locals of the loop body, which are gone by now, so it is
    // dropped before anything else can open a dialog.
    ui->OnOtherDialogs({});
}

// A control element has one name: the one its result-request titles give it ("Defining mean
// results of PID number 2") is the one every line of the case check gives it.
TEST_F(TitulosResultadosTest, ResultRequestTitlesNameControlElementsAsTheCheckNamesThem)
{
    // Takes the first number, so that the controller under test is number 2 and a title that
    // always said 1 would fail.
    new TControlador(desk, 300, 300);
    auto* controlador = new TControlador(desk, 500, 300);
    auto* tabla = new TTabla1D(desk, 700, 300);
    auto* decisor = new TDecisor(desk, 900, 300);
    auto* sensor = new TSensor(desk, 1100, 300);
    sensor->AsignarNumId(3);
    // Gathered after the elements exist and the sensor has its number 3, as the names are worked
    // out from this collection.
    const stRecogidaCaso red = RecogerRed(*desk);
    const TNombresElementos nombres(red);
    const struct {
        TObjeto* elemento;
        const char* entradas[2];
    } casos[] = {
        {controlador, {"mnuResMediosControlador", "mnuResInstantControlador"}},
        {tabla, {"mnuResMediosTabla1D", "mnuResInstantTabla1D"}},
        {decisor, {"mnuResMediosDecisor", "mnuResInstantDecisor"}},
        {sensor, {"mnuResMediosSensor", "mnuResInstantSensor"}},
    };
    for (const auto& caso : casos) {
        const std::string nombre = nombres.Nombre(*caso.elemento);
        for (const char* entrada : caso.entradas) {
            SCOPED_TRACE(entrada);
            // Starts empty for each entry: if no dialog opens, it stays so and the ending below
            // does not match.
            std::string titulo;
            ui->OnOtherDialogs([&](QDialog* d) {
                // The title is read without showing the dialog, as no geometry is needed here.
                titulo = FromQ(d->windowTitle());
                return mrCancel;
            });
            desk->DeseleccionarTodo();
            Elegir(caso.elemento, entrada);
            // The " of " in front makes the whole name match: a title ending in a longer name that
            // merely finishes the same way is refused.
            EXPECT_TRUE(titulo.ends_with(" of " + nombre)) << titulo << " / " << nombre;
            ui->CheckBoxes();
        }
    }
    // The loop only shows that title and check agree; these fixed texts would catch both changing
    // together.
    EXPECT_EQ(nombres.Nombre(*controlador), "PID number 2");
    EXPECT_EQ(nombres.Nombre(*tabla), "Table 1D number 1");
    // Drops the handler that still refers to the last titulo, a local of the finished loop.
    ui->OnOtherDialogs({});
}

} // namespace
