// The pop-ups of the control blocks and their ports: which pop-up each takes, the sensor's own
// number, deleting blocks, disconnecting an input, and the caption a driven element's
// controller-link entry takes from the block that owns the output.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/Sensor.h"
#include "model/ServiciosControl.h"
#include "model/Tabla1D.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"

#include <QTableWidget>

using namespace platform;
using testsupport::Centro;

namespace {

// Drives the pop-ups of the control blocks with right clicks on the desk panel and checks what the
// chosen entry leaves behind. An entry is queued with the scripted driver before the click, since
// the pop-up opens and takes its choice inside the click. Results are then read from the blocks'
// fields and ports, from the undo stack and from the drawn images.
class MenusControlTest : public testsupport::UnDeskFixture {
protected:
    void ClicDerecho(TObjeto* o) { QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o)); }
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        ui->ChooseMenuEntry(entrada);
        ClicDerecho(o);
    }
    std::size_t Instantaneas() const { return desk->PilaDeshacer.size(); }
    // Gives null for a port that is not an input. The tests use the result at once, so pass input
    // ports only.
    TPuertoEntrada* Entrada(TPuerto* p) { return dynamic_cast<TPuertoEntrada*>(p); }
};

TEST_F(MenusControlTest, BlocksAndPortsOpenTheirPopupsAndTheClickedBlockAloneStaysSelected)
{
    auto* s = dynamic_cast<TSensor*>(CrearObjetoPorTipo(desk, TSensor::kTipo, 100, 100));
    auto* c = dynamic_cast<TControlador*>(CrearObjetoPorTipo(desk, TControlador::kTipo, 300, 100));
    auto* t = CrearObjetoPorTipo(desk, TTabla1D::kTipo, 500, 100);
    auto* d = CrearObjetoPorTipo(desk, TDecisor::kTipo, 700, 100);
    const std::pair<TObjeto*, const char*> casos[] = {
        {s, "mnuSensor"}, {c, "mnuControlador"}, {t, "mnuTabla1D"}, {d, "mnuDecisor"},
        {s->ObtenerPuertoEntrada(), "mnuPuerto"}, {c->ObtenerPuertoSalida(), "mnuVacio"},
    };
    for (const auto& [o, menu] : casos) {
        SCOPED_TRACE(menu);
        // Drops what the previous case recorded, so that the comparison proves that one click
        // opens exactly one pop-up.
        ui->popups.clear();
        ClicDerecho(o);
        EXPECT_EQ(ui->popups, std::vector<std::string>{menu});
    }
    // Gives the click on the sensor a selected block to deselect, whatever the clicks of the loop
    // left selected.
    c->AsignarSeleccionado(true);
    ClicDerecho(s);
    EXPECT_TRUE(s->Seleccionado);
    EXPECT_FALSE(c->Seleccionado);
}

TEST_F(MenusControlTest, SensorNumberIsItsOwnAndOneUndoStep)
{
    auto* s = new TSensor(desk, 300, 300);
    ui->OnDialog("TfrmDefinirNumId", [](QDialog* dlg) {
        auto* dialogo = static_cast<TfrmDefinirNumId*>(dlg);
        dialogo->sgDatos->TerminarEdicion(1, 1, "7");
        dialogo->cmdAceptarClick();
        return dialogo->result();
    });
    // Set to true so that the false read at the end can only come from the command.
    desk->ProyectoGuardado = true;
    const std::size_t antes = Instantaneas();
    Elegir(s, "mnuDefinirNumIdSensor");
    EXPECT_EQ(s->NumSensor, 7);
    // The number goes to the sensor's own field, and the general NumId stays at 0.
    EXPECT_EQ(s->NumId, 0);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_FALSE(desk->ProyectoGuardado);
}

TEST_F(MenusControlTest, DeletingBlocksRenumbersAndLetsTheirInputsGo)
{
    auto* s = new TSensor(desk, 100, 100);
    auto* c1 = dynamic_cast<TControlador*>(CrearObjetoPorTipo(desk, TControlador::kTipo, 300, 100));
    auto* c2 = dynamic_cast<TControlador*>(CrearObjetoPorTipo(desk, TControlador::kTipo, 500, 100));
    auto* t = dynamic_cast<TTabla1D*>(CrearObjetoPorTipo(desk, TTabla1D::kTipo, 700, 100));
    // Both inputs of c2 are linked, one to the sensor and one to c1, so that each deletion below
    // shows in an input of its own.
    Entrada(c2->ObtenerPuertoEntradaSensor())->AsignarPuertoSalida(s->ObtenerPuertoSalida());
    Entrada(c2->ObtenerPuertoEntradaControlador())->AsignarPuertoSalida(c1->ObtenerPuertoSalida());

    // The copy keeps the old pixels apart from the table's own picture, which is redrawn when c1
    // goes.
    const QImage conTres = t->Picture().copy();
    Elegir(c1, "mnuEliminarControlador");
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(22308));
    EXPECT_EQ(Entrada(c2->ObtenerPuertoEntradaControlador())->PuertoSalida, nullptr);
    EXPECT_EQ(ObtenerIndiceGlobalControlador(*desk, t), 2);
    const QImage conDos = t->Picture().copy();
    EXPECT_NE(conDos, conTres) << "the table shows its new number";
    // Placing the table again must change nothing, as the deletion has already brought its picture
    // up to date.
    t->Recolocar();
    EXPECT_EQ(t->Picture(), conDos);

    Elegir(s, "mnuEliminarSensor");
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(22307));
    EXPECT_EQ(Entrada(c2->ObtenerPuertoEntradaSensor())->PuertoSalida, nullptr);
    Elegir(t, "mnuEliminarTabla1D");
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(22309));
    auto* d = new TDecisor(desk, 700, 400);
    Elegir(d, "mnuEliminarDecisor");
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(22310));
    EXPECT_TRUE(desk->BuscarObjetosPorTipo<TControlQuarix>().size() == 1u);
    // The three ports are those of c2, the one block left: its sensor input, its controller input
    // and its output.
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TPuerto>().size(), 3u) << "the ports went with their blocks";
}

TEST_F(MenusControlTest, DisconnectingAnInputTakesItsLineAway)
{
    auto* s = new TSensor(desk, 200, 100);
    auto* c = new TControlador(desk, 400, 300);
    TPuertoEntrada* entrada = Entrada(c->ObtenerPuertoEntradaSensor());
    entrada->AsignarPuertoSalida(s->ObtenerPuertoSalida());
    desk->ActualizarDibujo();
    const QPoint desde = s->ObtenerPuertoSalida()->BoundsRect().center();
    const QPoint hasta = entrada->BoundsRect().center();
    // Half way across, at the height of the output port: the line runs level at least that far
    // before it turns to the input, so a straight slanting line would miss this point.
    const QPoint sobreLinea((desde.x() + hasta.x()) / 2, desde.y());
    // The mask drops the alpha byte, so that only the colour is compared.
    const QRgb verde = qRgb(0, 128, 0) & 0xFFFFFF;
    ASSERT_EQ(desk->imgFondo().pixel(sobreLinea) & 0xFFFFFF, verde);

    desk->ProyectoGuardado = true;
    const std::size_t antes = Instantaneas();
    Elegir(entrada, "mnuDesacoplarPuerto");
    EXPECT_EQ(entrada->PuertoSalida, nullptr);
    EXPECT_FALSE(desk->ProyectoGuardado);
    EXPECT_EQ(Instantaneas(), antes + 1);
    // The test asks for no redraw here, so the command itself has to take the line off the image.
    EXPECT_NE(desk->imgFondo().pixel(sobreLinea) & 0xFFFFFF, verde);
}

TEST_F(MenusControlTest, ControllerLinkEntriesNameTheBlockThatDrivesTheLink)
{
    auto* motor = new TMotor4T(desk, 600, 400);
    new TControlador(desk, 100, 100);
    auto* c2 = new TControlador(desk, 300, 100);
    auto* t = new TTabla1D(desk, 500, 100);
    auto* d = new TDecisor(desk, 700, 100);
    for (TObjeto* salida : {c2->ObtenerPuertoSalida(), t->ObtenerPuertoSalida(), d->ObtenerPuertoSalida()})
        motor->AnadirControlador(TMotor::kVariableRegimen, salida);
    ClicDerecho(motor);
    std::vector<std::string> textos;
    for (QAction* a : desk->Entrada("mnuDesacoplarControladores")->menu()->actions())
        textos.push_back(a->text().toLatin1().toStdString());
    // The first controller is not linked but still counts, so c2 is number 2. The table and the
    // decisor are numbered within their own classes and get 1.
    EXPECT_EQ(textos, (std::vector<std::string>{LoadStr(19157) + "2", LoadStr(19158) + "1", LoadStr(19159) + "1"}));
}

} // namespace
