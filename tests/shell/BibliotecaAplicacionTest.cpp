// The object inspector and the data-copy dialog of "Associate to...".
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "dialogs/data/FrmDefinirDatosValvula.h"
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

    // The cam valve's data dialog answered: OK with the diameter typed in mm, or Cancel.
    void ResponderValvula(const char* diametro)
    {
        ui->OnDialog("TfrmDefinirDatosValvula", [diametro](QDialog* d) {
            auto* dv = static_cast<TfrmDefinirDatosValvula*>(d);
            if (!diametro)
                return int(mrCancel);
            dv->sgDatos->SeleccionarCelda(1, 1);
            dv->sgDatos->TerminarEdicion(1, 1, diametro);
            dv->cmdAceptarClick();
            return dv->result();
        });
    }
    // The desk's cam valves by number (undo makes them anew).
    std::map<std::int32_t, TValvula*> Valvulas() const
    {
        std::map<std::int32_t, TValvula*> valvulas;
        for (TValvula* v : desk->BuscarObjetosPorTipo<TValvula>())
            valvulas[v->NumId] = v;
        return valvulas;
    }
};

// The item of a tree by its path of captions.
QTreeWidgetItem* Item(QTreeWidget* t, const std::vector<const char*>& ruta)
{
    QTreeWidgetItem* item = nullptr;
    for (const char* caption : ruta) {
        QTreeWidgetItem* siguiente = nullptr;
        const int n = item ? item->childCount() : t->topLevelItemCount();
        for (int i = 0; i < n && !siguiente; ++i) {
            QTreeWidgetItem* c = item ? item->child(i) : t->topLevelItem(i);
            if (c->text(0) == caption)
                siguiente = c;
        }
        if (!siguiente)
            return nullptr;
        item = siguiente;
    }
    return item;
}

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
    EXPECT_FALSE(inspector->cmdCambiarDatos->isEnabled()) << "a kind item has no data";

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

// Two cam valves of one data type, one of another and a plain connection; the inspector shown.
class InspectorDatosTest : public InspectorTest {
protected:
    void SetUp() override
    {
        InspectorTest::SetUp();
        const std::pair<std::int32_t, std::int32_t> valvulas[] = {{1, 111}, {2, 222}, {3, 111}};
        for (auto [numero, id] : valvulas)
            Union<TValvula>(numero, id)->Datos.Diametro = 0.03f;
        Union<TNodoADeposito>(7, 333);
        desk->GuardarDeshacer("x");
        desk->ProyectoGuardado = true;
        principal->mnuBibliotecaAplicacion->trigger();
        inspector = principal->frmBibliotecaAplicacion;
        arbol = inspector->TreeView1;
    }
    TfrmBibliotecaAplicacion* inspector = nullptr;
    QTreeWidget* arbol = nullptr;
};

struct CasoClic {
    std::vector<const char*> Ruta;
    bool Habilitado;
};

TEST_F(InspectorDatosTest, DataIsEnabledOnTypesAndConnectionsOnly)
{
    const CasoClic casos[] = {
        {{"VALVULA", "Type1"}, true},  {{"VALVULA"}, false},      {{"VALVULA", "Type2", "2"}, true},
        {{"NODO A DEPOSITO"}, false},  {{"NODO A DEPOSITO", "Type1", "7"}, true},
    };
    for (const CasoClic& c : casos) {
        SCOPED_TRACE(c.Ruta.back());
        QTreeWidgetItem* item = Item(arbol, c.Ruta);
        ASSERT_NE(item, nullptr);
        arbol->setCurrentItem(item);
        EXPECT_EQ(inspector->cmdCambiarDatos->isEnabled(), c.Habilitado);
    }
}

// Data... on a type: its first valve's dialog; OK gives the whole type the new data and one new
// id, the tree is rebuilt with the type selected again, and the edit is an undo step.
TEST_F(InspectorDatosTest, DataOnATypeEditsEveryConnectionOfItAsOneUndoStep)
{
    const std::size_t pasos = desk->PilaDeshacer.size();
    const std::vector<std::string> antes = Lineas(arbol);
    arbol->setCurrentItem(Item(arbol, {"VALVULA", "Type1"}));
    ResponderValvula("40");
    inspector->cmdCambiarDatos->click();

    EXPECT_EQ(ui->dialogs, std::vector<std::string>{"TfrmDefinirDatosValvula"});
    std::map<std::int32_t, TValvula*> v = Valvulas();
    EXPECT_EQ(v[1]->Datos.Diametro, 0.04f);
    EXPECT_EQ(v[3]->Datos.Diametro, 0.04f);
    EXPECT_EQ(v[2]->Datos.Diametro, 0.03f) << "the other type is left alone";
    EXPECT_EQ(v[1]->IdTipo, v[3]->IdTipo);
    EXPECT_NE(v[1]->IdTipo, 111);
    EXPECT_EQ(Lineas(arbol), antes) << "still one type";
    EXPECT_EQ(arbol->currentItem(), Item(arbol, {"VALVULA", "Type1"}));
    EXPECT_TRUE(inspector->cmdCambiarDatos->isEnabled());
    ASSERT_EQ(desk->PilaDeshacer.size(), pasos + 1);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(367));
    EXPECT_FALSE(desk->ProyectoGuardado);

    desk->mnuDeshacerClick();
    v = Valvulas();
    for (std::int32_t n : {1, 3}) {
        EXPECT_EQ(v[n]->Datos.Diametro, 0.03f) << n;
        EXPECT_EQ(v[n]->IdTipo, 111) << n;
    }
    EXPECT_EQ(Lineas(arbol), antes);
}

// A connection alone: a double click, and OK makes it a type of its own; the path it had is
// gone, so the selection is the rebuilt tree's first item. Cancel changes nothing.
TEST_F(InspectorDatosTest, DataOnAConnectionEditsItAloneAndCancelChangesNothing)
{
    const std::size_t pasos = desk->PilaDeshacer.size();
    const std::vector<std::string> antes = Lineas(arbol);
    arbol->setCurrentItem(Item(arbol, {"VALVULA", "Type1", "3"}));
    ResponderValvula(nullptr);
    inspector->TreeView1DblClick();
    EXPECT_EQ(ui->dialogs.size(), 1u);
    EXPECT_EQ(Lineas(arbol), antes);
    EXPECT_EQ(arbol->currentItem(), Item(arbol, {"VALVULA", "Type1", "3"})) << "found again";
    EXPECT_EQ(desk->PilaDeshacer.size(), pasos);
    EXPECT_TRUE(desk->ProyectoGuardado);

    ResponderValvula("45");
    emit arbol->itemDoubleClicked(arbol->currentItem(), 0);
    std::map<std::int32_t, TValvula*> v = Valvulas();
    EXPECT_EQ(v[3]->Datos.Diametro, 0.045f);
    EXPECT_EQ(v[1]->Datos.Diametro, 0.03f);
    EXPECT_EQ(v[1]->IdTipo, 111);
    const std::vector<std::string> despues = {"VALVULA", "  Type1", "    1", "  Type2", "    2", "  Type3", "    3",
                                              "NODO A DEPOSITO", "  Type1", "    7"};
    EXPECT_EQ(Lineas(arbol), despues);
    EXPECT_EQ(arbol->currentItem(), arbol->topLevelItem(0));
    EXPECT_EQ(desk->PilaDeshacer.size(), pasos + 1);
    EXPECT_FALSE(desk->ProyectoGuardado);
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
        EXPECT_FALSE(d->cmdCambiarDatos->isEnabled()) << "nothing chosen yet";
        EXPECT_FALSE(d->cmdAceptar->isEnabled()) << "nothing chosen yet";
        d->TreeView1->setCurrentItem(d->TreeView1->topLevelItem(2));
        EXPECT_TRUE(d->cmdCambiarDatos->isEnabled());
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

// Data... in the copy dialog edits the chosen type there and then, as an undo step of its own
// that stays when the dialog is cancelled; the list is rebuilt, still of the clicked class.
TEST_F(AsociarTest, DataEditsTheChosenTypeAndTheListFollows)
{
    auto* v1 = Union<TValvula>(1, 10);
    auto* v2 = Union<TValvula>(2, 20);
    auto* v3 = Union<TValvula>(3, 20);
    Union<TNodoADeposito>(4, 20);
    const std::size_t instantaneas = desk->PilaDeshacer.size();
    ResponderValvula("50");
    Asociar(v1, [&](TfrmBiblioteca* d) {
        d->TreeView1->setCurrentItem(d->TreeView1->topLevelItem(1));
        EXPECT_TRUE(d->cmdCambiarDatos->isEnabled());
        d->cmdCambiarDatos->click();
        EXPECT_EQ(Lineas(d->TreeView1), (std::vector<std::string>{"Type1", "  1", "Type2", "  2", "  3"}));
        EXPECT_EQ(d->TreeView1->currentItem(), d->TreeView1->topLevelItem(1)) << "the chosen type stays chosen";
        // A double click on a connection edits it alone.
        ResponderValvula("55");
        d->TreeView1->setCurrentItem(Item(d->TreeView1, {"Type2", "3"}));
        d->TreeView1DblClick();
        EXPECT_EQ(Lineas(d->TreeView1), (std::vector<std::string>{"Type1", "  1", "Type2", "  2", "Type3", "  3"}));
        EXPECT_EQ(d->TreeView1->currentItem(), Item(d->TreeView1, {"Type3", "3"})) << "found under its own type";
        d->cmdCancelar->click();
        return int(mrCancel);
    });
    EXPECT_EQ(ui->dialogs, (std::vector<std::string>{"TfrmBiblioteca", "TfrmDefinirDatosValvula",
                                                     "TfrmDefinirDatosValvula"}));
    EXPECT_EQ(v2->Datos.Diametro, 0.05f);
    EXPECT_EQ(v3->Datos.Diametro, 0.055f);
    EXPECT_NE(v2->IdTipo, v3->IdTipo);
    EXPECT_EQ(v1->IdTipo, 10) << "Cancel associates nothing";
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 2);
}

// OK after Data... copies the data of the type or connection that was chosen and edited, not
// of the rebuilt list's first item: a type (its first valve's dialog, the whole type edited) and
// a connection edited alone, by Data... and by a double click; a Data... cancelled keeps the
// choice too.
TEST_F(AsociarTest, OkAfterDataCopiesTheChosenAndEditedData)
{
    struct Caso {
        std::vector<const char*> Ruta;
        const char* Diametro;  // typed in the data dialog; nullptr cancels it
        bool DobleClic;
        float Esperado;
    };
    const Caso casos[] = {
        {{"Type2"}, "50", false, 0.05f},
        {{"Type2", "3"}, "55", true, 0.055f},
        {{"Type2", "2"}, nullptr, false, 0.02f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.Ruta.back());
        desk = NuevoDesk();
        deposito = new TDepositoVolCte(desk, 400, 300);
        auto* v1 = Union<TValvula>(1, 10);
        v1->Datos.Diametro = 0.01f;
        for (std::int32_t n : {2, 3})
            Union<TValvula>(n, 20)->Datos.Diametro = 0.02f;
        ResponderValvula(c.Diametro);
        TUnionADepositoBase* editada = nullptr;
        Asociar(v1, [&](TfrmBiblioteca* d) {
            d->TreeView1->setCurrentItem(Item(d->TreeView1, c.Ruta));
            editada = d->Uniones().Union(d->TreeView1->currentItem());
            if (c.DobleClic)
                emit d->TreeView1->itemDoubleClicked(d->TreeView1->currentItem(), 0);
            else
                d->cmdCambiarDatos->click();
            EXPECT_TRUE(d->cmdAceptar->isEnabled());
            d->cmdAceptar->click();
            return int(mrOk);
        });
        ASSERT_NE(editada, nullptr);
        EXPECT_EQ(v1->Datos.Diametro, c.Esperado);
        EXPECT_EQ(v1->IdTipo, editada->IdTipo);
    }
}

// On the screen, with the keyboard in the list, nothing is chosen until the user chooses:
// OK and Data... stay disabled.
TEST_F(AsociarTest, OkAndDataWaitForAChoiceOnTheScreen)
{
    auto* v1 = Union<TValvula>(1, 10);
    Union<TValvula>(2, 20);
    Asociar(v1, [&](TfrmBiblioteca* d) {
        d->show();
        d->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        d->TreeView1->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(d->TreeView1->currentItem(), nullptr);
        EXPECT_FALSE(d->cmdAceptar->isEnabled());
        EXPECT_FALSE(d->cmdCambiarDatos->isEnabled());
        QTest::keyClick(d->TreeView1, Qt::Key_Down);
        EXPECT_NE(d->TreeView1->currentItem(), nullptr);
        EXPECT_TRUE(d->cmdAceptar->isEnabled());
        EXPECT_TRUE(d->cmdCambiarDatos->isEnabled());
        d->cmdCancelar->click();
        return int(mrCancel);
    });
}

} // namespace
