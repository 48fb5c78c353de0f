// A connection that belongs to one volume dropped on another: the owner dialog moves it there or
// joins the two volumes, and each accepted drop that changed the connection's volumes is one
// undo step "Move union to deposit".
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "dialogs/data/FrmDefinirOwnerNodoADeposito.h"
#include "dialogs/desk/FrmDefinirUbicacionNodo.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Text.h"

using namespace platform;

namespace {

// Each test starts from one volume that owns a connection on its left side. Elegir and Ubicacion
// register the answers to the owner and side dialogs before a drop, since the dialogs run inside
// Soltar. The tests then compare the connection's main and secondary volumes, and the undo stack
// length, with their values before the drop.
class DuenoUnionTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        origen = new TDepositoVolCte(desk, 300, 300);
        origen->NumId = 1;
        conexion = static_cast<TNodoADeposito*>(
            origen->CrearUnionADeposito(TNodoADeposito::kTipo, TUnionADepositoBase::kLadoIzquierdo, 0));
        // The owner dialog puts this number in its title, which Elegir compares with "number 6".
        conexion->NumId = 6;
    }
    // The owner dialog answered with the option chosen (nullptr: Cancel).
    void Elegir(const char* opcion, bool* secundariaHabilitada = nullptr)
    {
        // The lambda copies both pointers, so the bool passed in must outlive the drops. The
        // answer stays registered until another call replaces it.
        ui->OnDialog("TfrmDefinirOwnerNodoADeposito", [=](QDialog* d) {
            auto* dueno = static_cast<TfrmDefinirOwnerNodoADeposito*>(d);
            EXPECT_EQ(FromQ(dueno->windowTitle()), "Defining owner of node to deposit number 6");
            EXPECT_TRUE(dueno->rbCambiarMainOwner->isChecked());
            // Read before any button is pressed, so it reports the state in which the dialog
            // opened.
            if (secundariaHabilitada)
                *secundariaHabilitada = dueno->rbDefinirOwnerSec->isEnabled();
            if (!opcion) {
                dueno->cmdCancelarClick();
            } else {
                // The option is looked up by Qt object name. A misspelt name gives a null pointer
                // here, not a failed expectation.
                dueno->findChild<QRadioButton*>(opcion)->setChecked(true);
                dueno->cmdAceptarClick();
            }
            return d->result();
        });
    }
    void Ubicacion(bool aceptar)
    {
        ui->OnDialog("TfrmDefinirUbicacionNodo", [aceptar](QDialog* d) {
            auto* u = static_cast<TfrmDefinirUbicacionNodo*>(d);
            (aceptar ? u->cmdAceptar : u->cmdCancelar)->click();
            return d->result();
        });
    }
    std::size_t Pasos() const { return desk->PilaDeshacer.size(); }
    // back() needs a stack that is not empty, so call this only after a drop that should have
    // saved a step.
    std::string Ultimo() const { return desk->PilaDeshacer.back().Descripcion; }

    TDepositoVolCte* origen = nullptr;
    TNodoADeposito* conexion = nullptr;
};

TEST_F(DuenoUnionTest, OnACylinderOnlyTheMoveIsOfferedAndItAsksTheSide)
{
    auto* cilindro = new TCilindro4T(desk, nullptr, 700, 300);
    bool secundaria = true;
    Elegir("rbCambiarMainOwner", &secundaria);
    Ubicacion(false);
    // Counted after the cylinder is built, so that only what the drop itself adds is compared.
    std::size_t pasos = Pasos();
    // The drop counts as handled even though the side question is cancelled, so the return value
    // does not tell whether anything moved.
    EXPECT_TRUE(testsupport::Soltar(desk, conexion, cilindro)) << "shown as ADD_UNION";
    EXPECT_FALSE(secundaria);
    EXPECT_EQ(ui->dialogs, (std::vector<std::string>{"TfrmDefinirOwnerNodoADeposito", "TfrmDefinirUbicacionNodo"}));
    EXPECT_EQ(conexion->ObtenerDepositoPrincipal(), origen) << "the side question cancelled";
    EXPECT_EQ(Pasos(), pasos);

    // Only the side answer is replaced. The move option registered above still answers the owner
    // dialog for the second drop.
    Ubicacion(true);
    pasos = Pasos();
    EXPECT_TRUE(testsupport::Soltar(desk, conexion, cilindro));
    EXPECT_EQ(conexion->ObtenerDepositoPrincipal(), cilindro);
    EXPECT_EQ(conexion->Ubicacion, TUnionADepositoBase::kUbicacionAdmision);
    EXPECT_EQ(origen->ContarUniones(), 0);
    EXPECT_EQ(Pasos(), pasos + 1);
    EXPECT_EQ(Ultimo(), LoadStr(387));
}

TEST_F(DuenoUnionTest, JoiningTwoPlenumsDisconnectsThePipeAndMovingOntoTheSecondaryUndoesIt)
{
    auto* destino = new TDepositoVolCte(desk, 700, 300);
    auto* tubo = new TTubo(desk, 0, 0, conexion, nullptr);
    // Later checks follow this end of the pipe, so the test stops here if the pipe did not attach.
    ASSERT_EQ(tubo->NodoIzquierdo, conexion);

    Elegir(nullptr);
    std::size_t pasos = Pasos();
    testsupport::Soltar(desk, conexion, destino);
    EXPECT_EQ(conexion->ObtenerDepositoSecundario(), nullptr) << "Cancel changes nothing";
    EXPECT_EQ(Pasos(), pasos);

    Elegir("rbDefinirOwnerSec");
    testsupport::Soltar(desk, conexion, destino);
    EXPECT_EQ(conexion->ObtenerDepositoPrincipal(), origen);
    EXPECT_EQ(conexion->ObtenerDepositoSecundario(), destino);
    EXPECT_EQ(conexion->ContarTubos(), 0);
    ASSERT_NE(tubo->NodoIzquierdo, conexion);
    EXPECT_EQ(tubo->NodoIzquierdo->TipoObjeto, 24) << "a new undefined node at that end";
    // pasos dates from before the cancelled drop, so the one extra step belongs to the join alone.
    // The move below brings it to two.
    EXPECT_EQ(Pasos(), pasos + 1);
    EXPECT_EQ(Ultimo(), LoadStr(387));

    // On its own secondary plenum only the move is offered: it leaves the secondary link first.
    bool secundaria = true;
    Elegir("rbCambiarMainOwner", &secundaria);
    testsupport::Soltar(desk, conexion, destino);
    EXPECT_FALSE(secundaria);
    EXPECT_EQ(conexion->ObtenerDepositoPrincipal(), destino);
    EXPECT_EQ(conexion->ObtenerDepositoSecundario(), nullptr);
    EXPECT_EQ(conexion->MaxTubos, 1) << "it takes a pipe again";
    EXPECT_EQ(Pasos(), pasos + 2);
}

TEST_F(DuenoUnionTest, AnUnattachedConnectionJoinsWithoutTheDialog)
{
    // With both volumes null there is no owner to replace. No owner answer is registered, and the
    // dialog list below holds the side question alone.
    auto* suelta = new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    auto* cilindro = new TCilindro4T(desk, nullptr, 700, 300);
    Ubicacion(false);
    const std::size_t pasos = Pasos();
    testsupport::Soltar(desk, suelta, cilindro);
    EXPECT_EQ(ui->dialogs, std::vector<std::string>{"TfrmDefinirUbicacionNodo"});
    EXPECT_EQ(suelta->ObtenerDepositoPrincipal(), nullptr);
    EXPECT_EQ(Pasos(), pasos) << "a cancelled side question saves no step";
}

} // namespace
