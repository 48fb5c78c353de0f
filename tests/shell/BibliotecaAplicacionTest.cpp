// The object inspector and the data-copy dialog of "Associate to...".
#include <QAction>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/DepositoVolCte.h"
#include "model/NodoADeposito.h"
#include "model/Valvula.h"
#include "platform/ControlPanel.h"
#include "platform/Messages.h"
#include "shell/FrmBiblioteca.h"
#include "shell/FrmBibliotecaAplicacion.h"

using namespace platform;

namespace {

// A tree as lines "caption" indented by two blanks per level.
std::vector<std::string> Lineas(QTreeWidget* t)
{
    std::vector<std::string> lineas;
    std::function<void(QTreeWidgetItem*, int)> recorrer = [&](QTreeWidgetItem* item, int nivel) {
        lineas.push_back(std::string(std::size_t(2 * nivel), ' ') + item->text(0).toStdString());
        for (int i = 0; i < item->childCount(); ++i)
            recorrer(item->child(i), nivel + 1);
    };
    for (int i = 0; i < t->topLevelItemCount(); ++i)
        recorrer(t->topLevelItem(i), 0);
    return lineas;
}

class InspectorTest : public testsupport::UnDeskFixture {
protected:
    // A connection of a kind on the plenum, with a number and a data-type id.
    template <class T>
    T* Union(std::int32_t numero, std::int32_t idTipo)
    {
        auto* u = static_cast<T*>(deposito->CrearUnionADeposito(T::kTipo, TUnionADepositoBase::kLadoDerecho, 0));
        u->NumId = numero;
        u->IdTipo = idTipo;
        return u;
    }
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        deposito = new TDepositoVolCte(desk, 400, 300);
    }
    TDepositoVolCte* deposito = nullptr;
};

TEST_F(InspectorTest, ListsConnectionsByKindAndDataTypeAndFollowsTheDesk)
{
    Union<TValvula>(1, 111);
    Union<TNodoADeposito>(7, 333);
    Union<TValvula>(2, 222);
    Union<TValvula>(3, 111);
    // Created hidden by the desk's snapshots; rebuilt only once shown.
    TfrmBibliotecaAplicacion* inspector = principal->frmBibliotecaAplicacion;
    ASSERT_NE(inspector, nullptr);
    desk->GuardarDeshacer("x");
    EXPECT_TRUE(inspector->Pendiente());
    EXPECT_EQ(inspector->TreeView1->topLevelItemCount(), 0);

    principal->mnuBibliotecaAplicacion->trigger();
    EXPECT_TRUE(inspector->isVisible());
    EXPECT_FALSE(inspector->Pendiente());
    const std::vector<std::string> esperado = {"VALVULA", "  Type1", "    1", "    3", "  Type2", "    2",
                                               "NODO A DEPOSITO", "  Type1", "    7"};
    EXPECT_EQ(Lineas(inspector->TreeView1), esperado);
    EXPECT_EQ(inspector->TreeView1->currentItem(), inspector->TreeView1->topLevelItem(0));
    EXPECT_FALSE(inspector->cmdCambiarDatos->isEnabled());

    // While shown it follows the desk's snapshots.
    Union<TValvula>(4, 222);
    desk->GuardarDeshacer("y");
    EXPECT_EQ(Lineas(inspector->TreeView1)[5], "    2");
    EXPECT_EQ(Lineas(inspector->TreeView1)[6], "    4");

    // Another desk activated: its (empty) list; that desk closed: nothing, and no pointer
    // into it is kept.
    TfrmDesk* otro = NuevoDesk();
    EXPECT_EQ(inspector->Desk(), otro);
    EXPECT_TRUE(Lineas(inspector->TreeView1).empty());
    inspector->AsignarDesk(desk);
    EXPECT_EQ(Lineas(inspector->TreeView1).size(), 10u);
    delete desk;
    desk = nullptr;
    EXPECT_EQ(inspector->Desk(), nullptr);
    EXPECT_TRUE(Lineas(inspector->TreeView1).empty());
    delete otro;
}

class AsociarTest : public InspectorTest {
protected:
    // Runs "Associate to..." on the clicked connection with a handler for the dialog.
    void Asociar(TUnionADepositoBase* pulsada, std::function<int(TfrmBiblioteca*)> manejador)
    {
        ui->OnDialog("TfrmBiblioteca", [&](QDialog* d) { return manejador(static_cast<TfrmBiblioteca*>(d)); });
        desk->pnlFondo->SetPopupComponent(pulsada);
        desk->mnuAsociarAUnionADepositoBaseClick();
    }
};

TEST_F(AsociarTest, ClickedAndSelectedConnectionsOfItsKindTakeTheChosenData)
{
    auto* n1 = Union<TNodoADeposito>(1, 10);
    auto* n2 = Union<TNodoADeposito>(2, 20);
    auto* n3 = Union<TNodoADeposito>(3, 10);
    auto* n4 = Union<TNodoADeposito>(4, 40);
    auto* valvula = Union<TValvula>(5, 50);
    n4->Datos.CoefDescargaTuboDeposito = 0.7f;
    n4->Datos.DiametroReferencia = 0.05f;
    desk->DeseleccionarTodo();
    for (TObjeto* o : std::vector<TObjeto*>{n1, n2, n3, valvula})
        o->AsignarSeleccionado(true);
    const std::size_t instantaneas = desk->PilaDeshacer.size();

    Asociar(n1, [&](TfrmBiblioteca* d) {
        // Only node-to-plenum connections, by data type; nothing chosen at opening.
        const std::vector<std::string> esperado = {"Type1", "  1", "  3", "Type2", "  2", "Type3", "  4"};
        EXPECT_EQ(Lineas(d->TreeView1), esperado);
        EXPECT_EQ(d->TreeView1->currentItem(), nullptr);
        EXPECT_FALSE(d->cmdCambiarDatos->isEnabled());
        d->TreeView1->setCurrentItem(d->TreeView1->topLevelItem(2));
        EXPECT_TRUE(d->cmdAceptar->isEnabled());
        d->cmdAceptar->click();
        return int(mrOk);
    });
    for (TNodoADeposito* n : {n1, n2, n3}) {
        EXPECT_EQ(n->IdTipo, 40) << n->NumId;
        EXPECT_EQ(n->Datos.CoefDescargaTuboDeposito, 0.7f) << n->NumId;
        EXPECT_EQ(n->Datos.DiametroReferencia, 0.05f) << n->NumId;
    }
    EXPECT_EQ(valvula->IdTipo, 50) << "another kind is left alone";
    ASSERT_EQ(desk->PilaDeshacer.size(), instantaneas + 1);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(368));
}

TEST_F(AsociarTest, OkWithNothingChosenAndCancelChangeNothing)
{
    auto* v1 = Union<TValvula>(1, 10);
    Union<TValvula>(2, 20);
    Union<TNodoADeposito>(3, 30);
    const std::size_t instantaneas = desk->PilaDeshacer.size();
    Asociar(v1, [&](TfrmBiblioteca* d) {
        EXPECT_EQ(Lineas(d->TreeView1), (std::vector<std::string>{"Type1", "  1", "Type2", "  2"}));
        d->cmdAceptar->click();
        return int(mrCancel);
    });
    Asociar(v1, [&](TfrmBiblioteca* d) {
        d->TreeView1->setCurrentItem(d->TreeView1->topLevelItem(1));
        d->cmdCancelar->click();
        return int(mrCancel);
    });
    EXPECT_EQ(v1->IdTipo, 10);
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas);
    EXPECT_EQ(ui->dialogs.size(), 2u);
}

} // namespace
