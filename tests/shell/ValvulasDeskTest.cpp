// The waste-gate valve, the throttle valve, the external-calculation node, the venturi and the
// directional union on a desk: the project file, the paste that follows the control pipe, the
// controller drops and links of the throttle valve, and the junctions' pop-up.
#include <QAction>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/FormatoProyecto.h"
#include "model/NodoCalcExterno.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/UnionDireccional.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaWasteGate.h"
#include "model/Venturi.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

#include <QTableWidget>

using namespace platform;
using testsupport::Centro;

namespace {

using U = TUnionADepositoBase;

class ValvulasDeskTest : public testsupport::UnDeskFixture {
protected:
    // Writes the project to memory with the same arguments the tests give to EscribirObjetosPCS,
    // so the bytes of a desk can be compared without a file.
    std::vector<std::uint8_t> Escribir(TfrmDesk* d)
    {
        MemoryStream s;
        TFormatoProyecto(*d).Escribir(s, true, 1, 1);
        return s.Bytes();
    }
    bool Soltar(TObjeto* s, TObjeto* t) { return testsupport::Soltar(desk, s, t); }
    void ClicDerecho(TObjeto* o) { QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o)); }
    // Visible and Activa read an entry as the last pop-up left it, so a right click on the element
    // has to come first.
    bool Visible(const char* entrada) const { return desk->Entrada(entrada)->isVisible(); }
    bool Activa(const char* entrada) const { return desk->Entrada(entrada)->isEnabled(); }
    // Makes a free pipe with its own two end nodes 200 apart: Tubo(100, 500) puts them at x = 100
    // and x = 300, both at y = 500.
    TTubo* Tubo(int x, int y)
    {
        return new TTubo(desk, 0, 0, new TNodoSimple(desk, x, y, 10), new TNodoSimple(desk, x + 200, y, 16));
    }
};

TEST_F(ValvulasDeskTest, PastedWasteGateNamesThePastedControlPipe)
{
    auto* deposito = new TDepositoVolCte(desk, 500, 300);
    auto* valvula = static_cast<TValvulaWasteGate*>(deposito->CrearUnionADeposito(TValvulaWasteGate::kTipo, 0, 0));
    TTubo* tubo = Tubo(100, 500);
    // The valve refers to its pipe by number, not by pointer. A plain copy of that number would
    // leave the pasted valve on the original pipe, so the paste has to translate it.
    valvula->AsignarTuboControl(tubo->IdTubo);
    desk->DeseleccionarTodo();
    // The pipe and both end nodes are selected too, so that the paste brings a new pipe for the
    // valve to name. The casts give the list one element type.
    for (TObjeto* o : {static_cast<TObjeto*>(deposito), static_cast<TObjeto*>(valvula), static_cast<TObjeto*>(tubo),
                       static_cast<TObjeto*>(tubo->NodoIzquierdo), static_cast<TObjeto*>(tubo->NodoDerecho)})
        o->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    const auto tubos = desk->BuscarObjetosPorTipo<TTubo>();
    const auto valvulas = desk->BuscarObjetosPorTipo<TValvulaWasteGate>();
    ASSERT_EQ(tubos.size(), 2u);
    ASSERT_EQ(valvulas.size(), 2u);
    // Must hold first: if both pipes had the same number, the next check would pass even for a
    // valve that kept the old one.
    ASSERT_NE(tubos[1]->IdTubo, tubo->IdTubo);
    EXPECT_EQ(valvulas[1]->Datos.IdTuboControl, tubos[1]->IdTubo) << "the pasted valve names the pasted pipe";
    EXPECT_EQ(valvula->Datos.IdTuboControl, tubo->IdTubo) << "the original keeps its own";
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ValvulasDeskTest, ProjectWithEveryNewKindSavesOpensAndSavesTheSameBytes)
{
    auto* deposito = new TDepositoVolCte(desk, 500, 300);
    auto* controlador = new TControlador(desk, 200, 700);
    TDepositoTresUniones::CrearUniones(desk, new TVenturi(desk, 800, 300));
    TDepositoTresUniones::CrearUniones(desk, new TUnionDireccional(desk, 1000, 300));
    auto* wasteGate = static_cast<TValvulaWasteGate*>(deposito->CrearUnionADeposito(TValvulaWasteGate::kTipo, 1, 0));
    auto* calc = static_cast<TNodoCalcExterno*>(deposito->CrearUnionADeposito(TNodoCalcExterno::kTipo, 0, 0));
    auto* mariposa = new TValvulaMariposa(desk, U::kOrdenAlFinal, 0, U::kLadoDerecho, nullptr, deposito);
    TTubo* tubo = Tubo(100, 500);
    wasteGate->AsignarTuboControl(tubo->IdTubo);
    wasteGate->Datos.TipoActuacion = 1;
    calc->Datos = {0.8f, 0.7f, 0.1f};
    // Two rows, so that the row count and the order can be checked after reading: the third value
    // of the second row, 0.7, comes back as CdSalida.
    mariposa->Levantamientos = {{0, 0.2f, 0.3f}, {2, 0.6f, 0.7f}};
    mariposa->AnadirControlador(0, controlador->ObtenerPuertoSalida());

    // The desk holds its elements in creation order, an opened one in the file's order, which
    // numbers the keys differently: the bytes are compared from the first reading on.
    QTemporaryDir dir;
    // Writes a desk to a file, opens that file in a new desk and shows it. The desk given stays
    // open, so several desks live side by side until they are closed.
    auto reabrir = [&](TfrmDesk* d, const char* nombre) {
        const std::string f = FromQ(dir.filePath(nombre));
        d->EscribirObjetosPCS(f, true, 1, 1);
        auto* leido = new TfrmDesk(f, principal);
        principal->MostrarDesk(leido);
        return leido;
    };
    // The first writing can differ in its keys but not in its length, so only sizes are compared
    // here; full equality is asked between the first and the second reading.
    const std::size_t tamano = Escribir(desk).size();
    TfrmDesk* leido = reabrir(desk, "a.pcs");
    const std::vector<std::uint8_t> antes = Escribir(leido);
    EXPECT_EQ(antes.size(), tamano);
    TfrmDesk* releido = reabrir(leido, "b.pcs");
    EXPECT_EQ(Escribir(releido), antes);
    // Only the second reading is closed; the checks below still need the first.
    releido->CerrarSinPreguntar();
    auto* releida = leido->BuscarObjetosPorTipo<TValvulaMariposa>().at(0);
    ASSERT_EQ(releida->Levantamientos.size(), 2u);
    EXPECT_EQ(releida->Levantamientos[1].CdSalida, 0.7f);
    ASSERT_EQ(releida->ObtenerControladores().size(), 1u);
    // The link must lead to the output port of the controller read with it, not to that of the
    // first desk.
    EXPECT_EQ(releida->ObtenerControladores()[0]->Puerto,
              leido->BuscarObjetosPorTipo<TControlador>().at(0)->ObtenerPuertoSalida());
    EXPECT_EQ(leido->BuscarObjetosPorTipo<TVenturi>().at(0)->ContarUniones(), 3);
    leido->CerrarSinPreguntar();
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ValvulasDeskTest, ThrottleValveTakesOneControllerAndListsItsLink)
{
    auto* deposito = new TDepositoVolCte(desk, 500, 300);
    auto* mariposa = new TValvulaMariposa(desk, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, deposito);
    // Two controllers are made and the second is linked first, so that the menu text below, which
    // ends in 2, shows the controller's number and not the place in the list of links.
    auto* c1 = dynamic_cast<TControlador*>(CrearObjetoPorTipo(desk, TControlador::kTipo, 100, 600));
    auto* c2 = dynamic_cast<TControlador*>(CrearObjetoPorTipo(desk, TControlador::kTipo, 300, 600));
    ClicDerecho(mariposa);
    EXPECT_FALSE(Activa("mnuDesacoplarControladoresValvula")) << "no link yet";

    EXPECT_TRUE(Soltar(c2->ObtenerPuertoSalida(), mariposa));
    EXPECT_FALSE(Soltar(c1->ObtenerPuertoSalida(), mariposa)) << "its one variable is taken";
    EXPECT_FALSE(Soltar(mariposa, c1->ObtenerPuertoSalida())) << "either way round";
    ASSERT_EQ(mariposa->ObtenerControladores().size(), 1u);
    EXPECT_EQ(mariposa->ObtenerControladores()[0]->Puerto, c2->ObtenerPuertoSalida());

    ClicDerecho(mariposa);
    ASSERT_TRUE(Activa("mnuDesacoplarControladoresValvula"));
    const QList<QAction*> items = desk->Entrada("mnuDesacoplarControladoresValvula")->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text().toLatin1().toStdString(), LoadStr(23612) + "2");
    // The choice is set before the click: the right click opens the pop-up, and the driver then
    // takes the entry, whose _0 is the first link.
    ui->ChooseMenuEntry("mnuDesacoplarControladoresValvula_0");
    ClicDerecho(mariposa);
    EXPECT_TRUE(mariposa->ObtenerControladores().empty());

    // Deleting the driving controller drops the link.
    mariposa->AnadirControlador(0, c1->ObtenerPuertoSalida());
    delete c1;
    EXPECT_TRUE(mariposa->ObtenerControladores().empty());
}

TEST_F(ValvulasDeskTest, EachNewKindOpensItsFamilysPopup)
{
    const std::pair<std::int16_t, const char*> casos[] = {
        {TVenturi::kTipo, "mnuDepositoVolCteBase"},         {TUnionDireccional::kTipo, "mnuDepositoVolCteBase"},
        {TValvulaWasteGate::kTipo, "mnuUnionADepositoBase"}, {TValvulaMariposa::kTipo, "mnuUnionADepositoBase"},
        {TNodoCalcExterno::kTipo, "mnuUnionADepositoBase"},
    };
    for (const auto& [codigo, menu] : casos) {
        SCOPED_TRACE(codigo);
        TObjeto* o = CrearObjetoPorTipo(desk, codigo, 600, 400);
        ASSERT_NE(o, nullptr);
        ui->popups.clear();
        ClicDerecho(o);
        EXPECT_EQ(ui->popups, std::vector<std::string>{menu});
        // All five kinds are made at the same point, so each has to go before the next click, or
        // it could lie under the mouse instead.
        delete o;
    }
}

TEST_F(ValvulasDeskTest, JunctionPopupLeavesItsOwnSubmenuAndNumbersTheVenturi)
{
    auto* venturi = dynamic_cast<TVenturi*>(CrearObjetoPorTipo(desk, TVenturi::kTipo, 300, 300));
    auto* direccional = dynamic_cast<TUnionDireccional*>(CrearObjetoPorTipo(desk, TUnionDireccional::kTipo, 600, 300));
    struct Caso {
        TObjeto* objeto;
        const char* submenu;
    };
    const char* const submenus[] = {"mnuDepositoVolCte", "mnuTurbina", "mnuVenturi", "mnuUnionDireccional"};
    for (const Caso& c : {Caso{venturi, "mnuVenturi"}, Caso{direccional, "mnuUnionDireccional"}}) {
        SCOPED_TRACE(c.submenu);
        desk->DeseleccionarTodo();
        ClicDerecho(c.objeto);
        // For each junction exactly one of the four submenus may be visible, its own.
        for (const char* s : submenus)
            EXPECT_EQ(Visible(s), std::string(s) == c.submenu) << s;
        EXPECT_FALSE(Activa("mnuCrearUnionDepositoVolCte"));
    }
    // No click comes in between, so these entries are read as the pop-up of the directional union,
    // the last of the loop, left them.
    EXPECT_TRUE(Activa("mnuDatosUnionDireccional"));
    EXPECT_TRUE(Activa("mnuDefinirNumIdVenturi"));
    EXPECT_TRUE(Activa("mnuDatosVenturi"));

    // Types 12 into the cell and accepts through the dialog's own handler; its result is returned
    // rather than a fixed one, so input the dialog refuses would not count as accepted.
    ui->OnDialog("TfrmDefinirNumId", [](QDialog* dlg) {
        auto* dialogo = static_cast<TfrmDefinirNumId*>(dlg);
        dialogo->sgDatos->TerminarEdicion(1, 1, "12");
        dialogo->cmdAceptarClick();
        return dialogo->result();
    });
    // Set to true by hand so that the later false can come only from the command.
    desk->ProyectoGuardado = true;
    const std::size_t antes = desk->PilaDeshacer.size();
    desk->DeseleccionarTodo();
    ui->ChooseMenuEntry("mnuDefinirNumIdVenturi");
    ClicDerecho(venturi);
    EXPECT_EQ(venturi->NumVenturi, 12);
    EXPECT_EQ(venturi->NumId, 0) << "its own number, not the element's";
    EXPECT_EQ(desk->PilaDeshacer.size(), antes + 1);
    EXPECT_FALSE(desk->ProyectoGuardado);
}

} // namespace
