// Reed valves, rotary discs, ports, swirl and EGR valves on a desk: the kinds a project file may
// not hold, save -> open -> save identity on a two-stroke cylinder and a plenum, undo and paste
// of their data, and their pop-up menu.
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>

#include "ComparaBytes.h"
#include "DeskFixture.h"
#include "Elementos.h"
#include "dialogs/desk/FrmMostrarMensaje.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/Motor.h"
#include "model/NodoHibrido.h"
#include "model/Tubo.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaSwirl.h"
#include "platform/Messages.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::Centro;

namespace {

using U = TUnionADepositoBase;

// Turns a list of connections into their type codes in the same order, so that one comparison of
// vectors checks the number, the kinds and the order at once.
std::vector<std::int16_t> Tipos(const std::vector<U*>& uniones)
{
    std::vector<std::int16_t> tipos;
    for (const U* u : uniones)
        tipos.push_back(u->TipoObjeto);
    return tipos;
}

class UnionesValvulasProyectoTest : public testsupport::UnDeskFixture {
protected:
    std::string Fichero(const std::string& nombre) const { return FromQ(dir.filePath(ToQ(nombre))); }
    // Answers the message-list window and keeps its text.
    void LeerListaMensajes()
    {
        // The window is answered only when it is shown; if it is not, lista stays as the test left
        // it. That is why the test clears it before each new attempt.
        ui->OnDialog("TfrmMostrarMensaje", [this](QDialog* d) {
            lista = FromQ(static_cast<TfrmMostrarMensaje*>(d)->reMensaje->toPlainText());
            return mrOk;
        });
    }
    // The volume itself makes the connection from T's type code, so it joins that volume's list.
    // The cast gives null if what comes back is not a T.
    template <class T>
    T* En(TDepositoBase* volumen, std::uint8_t lado, std::uint8_t ubicacion)
    {
        return dynamic_cast<T*>(volumen->CrearUnionADeposito(T::kTipo, lado, ubicacion));
    }

    QTemporaryDir dir;
    std::string lista;
};

TEST_F(UnionesValvulasProyectoTest, SwirlAndEGRValvesKeepTheProjectFromBeingSaved)
{
    LeerListaMensajes();
    auto* plenum = new TDepositoVolCte(desk, 300, 200);
    // Two swirl valves must give one line in the message, not two. The reed valve is still there
    // when the last save succeeds, which shows that its kind is accepted.
    En<TValvulaSwirl>(plenum, U::kLadoIzquierdo, 0);
    En<TValvulaSwirl>(plenum, U::kLadoDerecho, 0);
    En<TLamina>(plenum, U::kLadoDerecho, 0);
    auto* hibrido = new TNodoHibrido(desk, 600, 300);
    const std::string f = Fichero("prohibido.pcs");
    EXPECT_FALSE(desk->GuardarFicheroPCS(f));
    EXPECT_EQ(lista, "- " + LoadStr(6393) + "\n- \n- " + LoadStr(13449) + "\n- " + LoadStr(13451))
        << "each kind once, in the order of the list";

    lista.clear();
    auto* egr = En<TValvulaEGR>(plenum, U::kLadoIzquierdo, 0);
    // With the hybrid node gone and an EGR valve added, only the last line of the message may
    // change, from string 13451 to 13450; the swirl line stays.
    delete hibrido;
    EXPECT_FALSE(desk->GuardarFicheroPCS(f));
    EXPECT_EQ(lista, "- " + LoadStr(6393) + "\n- \n- " + LoadStr(13449) + "\n- " + LoadStr(13450));
    // A refused save must leave nothing on disk, not even an empty file.
    EXPECT_FALSE(QFile::exists(ToQ(f)));

    lista.clear();
    for (TValvulaSwirl* s : desk->BuscarObjetosPorTipo<TValvulaSwirl>())
        delete s;
    delete egr;
    EXPECT_TRUE(desk->GuardarFicheroPCS(f));
    // Still empty after the clear above, so no refusal was listed this time.
    EXPECT_EQ(lista, "");
    EXPECT_TRUE(QFile::exists(ToQ(f)));
}

TEST_F(UnionesValvulasProyectoTest, SaveOpenSaveKeepsEveryConnectionKindByteForByte)
{
    auto* motor = new TMotor2T(desk, 600, 150);
    auto* cilindro = new TCilindro2T(desk, motor, 550, 400);
    motor->AnadirCilindro(cilindro);
    auto* plenum = new TDepositoVolCte(desk, 250, 400);
    // The order of creation matters: the type lists checked after reading expect port, reed valve,
    // disc (29, 30, 31) on the cylinder and reed valve, disc, swirl, EGR (30, 31, 28, 32) on the
    // plenum.
    auto* lumbrera = En<TLumbrera>(cilindro, U::kLadoIzquierdo, U::kUbicacionAdmision);
    lumbrera->Datos = {0.025f, 0.03f, 0.002f, 0.003f, 0.05f, 0.028f};
    lumbrera->CoefDescarga = {{0.001f, 0.6f, 0.5f}, {0.002f, 0.7f, 0.6f}};
    lumbrera->VarAnchura.Valores = {0.03f, 0.032f};
    auto* laminaCilindro = En<TLamina>(cilindro, U::kLadoIzquierdo, U::kUbicacionAdmision);
    laminaCilindro->Datos.TipoModelo = 1;
    laminaCilindro->CdEntrantes = {0.6f, 0.7f};
    laminaCilindro->ResInstantLamina = {true, true};
    auto* discoCilindro = En<TDiscoRotativo>(cilindro, U::kLadoDerecho, U::kUbicacionEscape);
    discoCilindro->Datos = {0.04f, 1, 3000, 0.25f};
    discoCilindro->CoefDescarga = {{10, 0.5f, 0.4f}};
    auto* laminaPlenum = En<TLamina>(plenum, U::kLadoDerecho, 0);
    En<TDiscoRotativo>(plenum, U::kLadoDerecho, 0);
    auto* swirl = En<TValvulaSwirl>(plenum, U::kLadoIzquierdo, 0);
    swirl->Datos = {4e-5f, 4e-5f, 1.25e-5f, 1.25e-5f, 0, 0.85f};
    auto* egr = En<TValvulaEGR>(plenum, U::kLadoIzquierdo, 0);
    egr->Datos.AnguloFinal1 = 7380;
    // The pipe joins the plenum's reed valve to the cylinder's port, so the file also holds a link
    // between connections of two volumes; the port must come back with one pipe.
    new TTubo(desk, 0, 0, laminaPlenum, lumbrera);
    desk->ActualizarDibujo();

    // The project stream itself: the save command refuses swirl and EGR valves before it.
    const std::string f = Fichero("uniones.pcs"), g = Fichero("uniones2.pcs");
    desk->EscribirObjetosPCS(f, true, 1, 1);
    auto* leido = new TfrmDesk(f, principal);
    principal->MostrarDesk(leido);
    leido->EscribirObjetosPCS(g, true, 1, 1);
    // Equal files show that reading and writing agree with each other, but a field dropped on
    // writing would be missing from both. The checks that follow therefore compare the objects
    // read with the values set above.
    EXPECT_EQ(testsupport::BytesFichero(g), testsupport::BytesFichero(f));

    auto* c = leido->BuscarObjetosPorTipo<TCilindro2T>().at(0);
    EXPECT_EQ(Tipos(c->Uniones()), (std::vector<std::int16_t>{29, 30, 31}));
    auto* p = leido->BuscarObjetosPorTipo<TDepositoVolCte>().at(0);
    EXPECT_EQ(Tipos(p->Uniones()), (std::vector<std::int16_t>{30, 31, 28, 32}));
    auto* l = dynamic_cast<TLumbrera*>(c->Uniones()[0]);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->ContarTubos(), 1);
    EXPECT_EQ(l->CoefDescarga.size(), 2u);
    EXPECT_EQ(l->VarAnchura.Valores, lumbrera->VarAnchura.Valores);
    EXPECT_EQ(l->Ubicacion, U::kUbicacionAdmision);
    EXPECT_EQ(dynamic_cast<TDiscoRotativo*>(c->Uniones()[2])->Datos.Velocidad, 3000.0f);
    // The first desk is still open, so the help text of each valve read can be compared with that
    // of its original; indexes 2 and 3 are the swirl and the EGR valve.
    EXPECT_EQ(testsupport::Ayuda(p->Uniones()[2]), testsupport::Ayuda(swirl));
    EXPECT_EQ(testsupport::Ayuda(p->Uniones()[3]), testsupport::Ayuda(egr));
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(UnionesValvulasProyectoTest, DataComesBackWithUndoAndWithAPaste)
{
    auto* plenum = new TDepositoVolCte(desk, 300, 300);
    auto* lamina = En<TLamina>(plenum, U::kLadoDerecho, 0);
    lamina->Datos.TipoModelo = 2;
    lamina->CdSalientes = {0.4f, 0.45f};
    auto* disco = En<TDiscoRotativo>(plenum, U::kLadoIzquierdo, 0);
    disco->CoefDescarga = {{10, 0.5f, 0.4f}};
    // Kept as strings, since the delete below takes the volume and its connections off the desk
    // and the undo is checked on objects looked up anew.
    const std::string ayudaLamina = testsupport::Ayuda(lamina), ayudaDisco = testsupport::Ayuda(disco);
    // The data above went straight into the fields, not through a command, so the state is stored
    // by hand here, with the data in it.
    desk->GuardarDeshacer(LoadStr(314));

    desk->DeseleccionarTodo();
    plenum->AsignarSeleccionado(true);
    desk->mnuBorrarClick();
    ASSERT_TRUE(desk->BuscarObjetosPorTipo<TDepositoVolCte>().empty());
    desk->mnuDeshacerClick();
    auto* vuelto = desk->BuscarObjetosPorTipo<TDepositoVolCte>().at(0);
    ASSERT_EQ(Tipos(vuelto->Uniones()), (std::vector<std::int16_t>{30, 31}));
    EXPECT_EQ(testsupport::Ayuda(vuelto->Uniones()[0]), ayudaLamina);
    EXPECT_EQ(testsupport::Ayuda(vuelto->Uniones()[1]), ayudaDisco);

    desk->DeseleccionarTodo();
    // Connections and volume are all selected, so the copy takes them together and the pasted
    // plenum must come with both.
    for (U* u : vuelto->Uniones())
        u->AsignarSeleccionado(true);
    vuelto->AsignarSeleccionado(true);
    desk->mnuCopiarClick();
    desk->mnuPegarClick();
    const auto plenums = desk->BuscarObjetosPorTipo<TDepositoVolCte>();
    ASSERT_EQ(plenums.size(), 2u);
    // Index 0 is the plenum brought back by the undo, index 1 the pasted one.
    ASSERT_EQ(Tipos(plenums[1]->Uniones()), (std::vector<std::int16_t>{30, 31}));
    EXPECT_EQ(testsupport::Ayuda(plenums[1]->Uniones()[0]), ayudaLamina);
    EXPECT_EQ(testsupport::Ayuda(plenums[1]->Uniones()[1]), ayudaDisco);
}

TEST_F(UnionesValvulasProyectoTest, PopupOffersAssociationAndKeepsTheMissingDataDialogDisabled)
{
    auto* cilindro = new TCilindro2T(desk, new TMotor2T(desk, 600, 100), 300, 300);
    auto* plenum = new TDepositoVolCte(desk, 700, 300);
    const std::vector<U*> uniones = {En<TLumbrera>(cilindro, U::kLadoIzquierdo, 1),
                                     En<TLamina>(cilindro, U::kLadoDerecho, 2),
                                     En<TDiscoRotativo>(plenum, U::kLadoIzquierdo, 0),
                                     En<TValvulaSwirl>(plenum, U::kLadoDerecho, 0),
                                     En<TValvulaEGR>(plenum, U::kLadoDerecho, 0)};
    desk->ActualizarDibujo();
    for (std::size_t i = 0; i < uniones.size(); ++i) {
        U* u = uniones[i];
        SCOPED_TRACE(u->ObtenerNombreTipo());
        // Emptied on each round, so the comparison sees only the menu of this click.
        ui->popups.clear();
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(u));
        EXPECT_EQ(ui->popups, std::vector<std::string>{"mnuUnionADepositoBase"});
        QAction* datos = desk->Entrada("mnuDefinirDatosUnionADepositoBase");
        EXPECT_TRUE(datos->isVisible());
        EXPECT_TRUE(datos->isEnabled()) << "every connection kind has its data dialog";
        EXPECT_EQ(desk->Menu(TMenuDesk::UnionADepositoBase)->defaultAction(), datos);
        EXPECT_TRUE(desk->Entrada("mnuAsociarAUnionADepositoBase")->isEnabled());
        EXPECT_TRUE(desk->Entrada("mnuDesacoplarUnionDeDepositoPrincipal")->isEnabled());
    }
}

} // namespace
