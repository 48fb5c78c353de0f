// The controller-links grid on real driven elements: one row per link of the edited element,
// named after the block that drives it, its variable chosen from the element's list and
// written back byte-wide; a stored variable without an item is refused and left as it is.
#include <QComboBox>
#include <QWidget>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "dialogs/data/RejillaControladores.h"
#include "model/Cilindro.h"
#include "model/Controlador.h"
#include "model/Decisor.h"
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/Tabla1D.h"
#include "platform/Messages.h"
#include "widgets/AdvStringGrid.h"

using namespace platform;

namespace {

// Builds the controller-links grid for an engine or a cylinder on a test desk, then checks what it
// shows and what it writes back. The tests link the output ports of driving blocks to an element,
// hand that element's link list to PrepararRejillaControladores and call RecoverData as OK would.
// Row n stands for link n - 1, below a header in row 0. The grid is a child of the form, so the
// form is declared first and deletes it.
class RejillaControladoresTest : public testsupport::UnDeskFixture {
protected:
    QWidget forma;
    TAdvStringGrid* sg = new TAdvStringGrid(&forma);
};

TEST_F(RejillaControladoresTest, EachEngineLinkIsNamedByItsBlockAndOkWritesTheChosenVariable)
{
    auto* motor = new TMotor4T(desk, 600, 400);
    // This controller is never linked, yet it takes number 1, so the linked one after it is
    // labelled 2: labels number the blocks, not the links.
    new TControlador(desk, 100, 100);
    auto* pid = new TControlador(desk, 300, 100);
    auto* tabla = new TTabla1D(desk, 500, 100);
    auto* decisor = new TDecisor(desk, 700, 100);
    motor->AnadirControlador(TMotor::kVariableRegimen, pid->ObtenerPuertoSalida());
    motor->AnadirControlador(TMotor::kVariablePresionInyeccion, tabla->ObtenerPuertoSalida());
    motor->AnadirControlador(TMotor::kVariableRegimen, decisor->ObtenerPuertoSalida());
    // A name's position in this list is its variable's number: item 0 is engine speed and item 1
    // injection pressure.
    const std::vector<std::string> variables{TMotor::ObtenerNombreVariableControlada(0),
                                             TMotor::ObtenerNombreVariableControlada(1)};
    PrepararRejillaControladores(*sg, motor->ObtenerControladores(), 19157, variables, 19160);

    ASSERT_EQ(sg->RowCount(), 4);
    EXPECT_EQ(sg->Cells(0, 0), LoadStr(1100));
    EXPECT_EQ(sg->Cells(1, 0), LoadStr(1101));
    // The label's text id starts from the 19157 passed in and moves with the kind of block: 19157
    // for a controller, 19158 for a table, 19159 for a decisor. Each kind has its own numbering.
    const std::string etiquetas[] = {LoadStr(19157) + "2", LoadStr(19158) + "1", LoadStr(19159) + "1"};
    const std::string elegidas[] = {"Engine Speed", "Injection pressure", "Engine Speed"};
    for (int fila = 1; fila <= 3; ++fila) {
        SCOPED_TRACE(fila);
        EXPECT_EQ(sg->Cells(0, fila), etiquetas[fila - 1]);
        EXPECT_EQ(sg->Cells(1, fila), elegidas[fila - 1]);
        EXPECT_EQ(sg->Nota(1, fila), LoadStr(19160));
        ASSERT_NE(sg->GetCombo(1, fila), nullptr);
        EXPECT_EQ(sg->GetCombo(1, fila)->count(), 2);
    }

    sg->RecoverData();
    EXPECT_FALSE(sg->Modificado) << "OK without a choice changes no link";
    // The arguments are column, row and item. Row 1 goes from engine speed to injection pressure
    // and row 2 the other way, while row 3 is left alone and must keep its variable.
    sg->ElegirEnLista(1, 1, 1);
    sg->ElegirEnLista(1, 2, 0);
    sg->RecoverData();
    EXPECT_TRUE(sg->Modificado);
    const auto& enlaces = motor->ObtenerControladores();
    EXPECT_EQ(enlaces[0]->Variable, TMotor::kVariablePresionInyeccion);
    EXPECT_EQ(enlaces[1]->Variable, TMotor::kVariableRegimen);
    EXPECT_EQ(enlaces[2]->Variable, TMotor::kVariableRegimen);
    EXPECT_EQ(enlaces[0]->Puerto, pid->ObtenerPuertoSalida()) << "only the variable changes";
}

TEST_F(RejillaControladoresTest, AVariableWithoutAnItemIsRefusedAndOnlyTheEditedCylindersLinksAreShown)
{
    auto* pid = new TControlador(desk, 100, 100);
    auto* tabla = new TTabla1D(desk, 300, 100);
    auto* cilindro = new TCilindro4T(desk, nullptr, 200, 300);
    auto* otro = new TCilindro4T(desk, nullptr, 400, 300);
    cilindro->AnadirControlador(1, pid->ObtenerPuertoSalida());  // no such variable
    cilindro->AnadirControlador(TCilindro::kVariableMasaCombustible, tabla->ObtenerPuertoSalida());
    // The same bad variable on a second cylinder: if its link were read too, the grid would have a
    // fourth row.
    otro->AnadirControlador(1, pid->ObtenerPuertoSalida());
    // Announced before the grid is prepared, because the box comes up during that call. Item 1 is
    // past the end of a one-item list, whose only index is 0.
    ui->ExpectBox("Item por defecto: 1\nNumItems: 1\nEl item por defecto es incorrecto");
    PrepararRejillaControladores(*sg, cilindro->ObtenerControladores(), 24702,
                                 {TCilindro::ObtenerNombreVariableControlada(0)}, 24705);
    ui->CheckBoxes();

    ASSERT_EQ(sg->RowCount(), 3);
    EXPECT_EQ(sg->Cells(0, 1), LoadStr(24702) + "1") << "the refused row keeps its label";
    EXPECT_EQ(sg->Cells(1, 1), "");
    EXPECT_EQ(sg->GetCombo(1, 1), nullptr);
    EXPECT_EQ(sg->Cells(0, 2), LoadStr(24703) + "1");
    EXPECT_EQ(sg->Cells(1, 2), "Fuel mass");
    // Row 1 has no list to choose from, so the stored 1 survives OK instead of being forced to a
    // valid variable.
    sg->RecoverData();
    EXPECT_FALSE(sg->Modificado);
    EXPECT_EQ(cilindro->ObtenerControladores()[0]->Variable, 1);
    EXPECT_EQ(otro->ObtenerControladores()[0]->Variable, 1);
}

// An empty link list is valid input: the header is still written, and RecoverData finds nothing to
// change.
TEST_F(RejillaControladoresTest, AnElementWithoutLinksShowsTheHeaderAlone)
{
    auto* cilindro = new TCilindro4T(desk, nullptr, 200, 300);
    PrepararRejillaControladores(*sg, cilindro->ObtenerControladores(), 24702,
                                 {TCilindro::ObtenerNombreVariableControlada(0)}, 24705);
    EXPECT_EQ(sg->RowCount(), 1);
    EXPECT_EQ(sg->Cells(0, 0), LoadStr(1100));
    sg->RecoverData();
    EXPECT_FALSE(sg->Modificado);
}

} // namespace
