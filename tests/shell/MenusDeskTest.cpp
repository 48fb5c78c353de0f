// The desk's pop-up menus: which pop-up each kind opens, the entries a right click leaves
// shown and enabled, the narrowing of the selection, and the structural commands.
#include <QAction>
#include <algorithm>
#include <functional>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "ObjetoPrueba.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "dialogs/desk/FrmDefinirTexto.h"
#include "dialogs/desk/FrmDefinirTipoNodo.h"
#include "dialogs/desk/FrmDefinirTipoNuevaUnion.h"
#include "model/Cilindro.h"
#include "model/Ejecucion.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Motor.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Valvula.h"
#include "platform/Messages.h"
#include "shell/MenusDesk.h"

#include <QComboBox>
#include <QListWidget>
#include <QTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>

using namespace platform;
using testsupport::Centro;

namespace {

// Gives the desk panel mouse and key events and then reads the menu entries, the selection, the
// undo stack and the network of elements. A test that chooses an entry queues it with the scripted
// driver before the click, because the pop-up opens and takes its choice inside the click; dialogs
// are answered the same way, by handlers set beforehand. The size of the undo stack before and
// after a command tells whether it left one snapshot or none, and the last snapshot's description
// tells which command made it.
class MenusDeskTest : public testsupport::UnDeskFixture {
protected:
    // A right click on the element as the user gives it: the element is selected by the
    // mouse-down and its pop-up opens when the button comes up.
    void ClicDerecho(TObjeto* o)
    {
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o));
    }
    // Right click on the element and choose an entry of its pop-up.
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        ui->ChooseMenuEntry(entrada);
        ClicDerecho(o);
    }
    // The desk keeps its entries between openings, so this and Activa tell the state that the last
    // right click set. Click first, then ask.
    bool Visible(const char* entrada) const { return desk->Entrada(entrada)->isVisible(); }
    bool Activa(const char* entrada) const { return desk->Entrada(entrada)->isEnabled(); }
    std::size_t Instantaneas() const { return desk->PilaDeshacer.size(); }
    // Needs a stack that is not empty, so call it only after a command that leaves a snapshot.
    std::string UltimaInstantanea() const { return desk->PilaDeshacer.back().Descripcion; }
    void Seleccionar(std::initializer_list<TObjeto*> objetos)
    {
        // Makes the selection exactly the list given, whatever earlier clicks left selected.
        desk->DeseleccionarTodo();
        for (TObjeto* o : objetos)
            o->AsignarSeleccionado(true);
    }
    TNodoSimple* Nodo(int x, int y, std::int16_t tipo) { return new TNodoSimple(desk, x, y, tipo); }
    // A pipe whose symbol sits half way between its nodes.
    TTubo* Tubo(TNodoBase* a, TNodoBase* b)
    {
        // Nodes centred at (100, 500) and (500, 500) put the symbol at (300, 500), well away from
        // both, so a click on the pipe's centre does not land on a node.
        const QPoint m = (Centro(a) + Centro(b)) / 2;
        return new TTubo(desk, m.x(), m.y(), a, b);
    }
};

TEST_F(MenusDeskTest, EveryKindOpensItsFamilysPopup)
{
    const struct {
        std::int16_t codigo;
        const char* menu;
    } casos[] = {
        {1, "mnuNodoBase"}, {10, "mnuNodoBase"}, {24, "mnuNodoBase"}, {2, "mnuDepositoVolCteBase"},
        {4, "mnuDepositoVolVariable"}, {22, "mnuCilindro"}, {27, "mnuCilindro"}, {19, "mnuMotor"},
        {26, "mnuMotor"}, {3, "mnuUnionADepositoBase"}, {20, "mnuUnionADepositoBase"},
        {28, "mnuUnionADepositoBase"}, {29, "mnuUnionADepositoBase"}, {30, "mnuUnionADepositoBase"},
        {31, "mnuUnionADepositoBase"}, {32, "mnuUnionADepositoBase"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        TObjeto* o = CrearObjetoPorTipo(desk, caso.codigo, 600, 400);
        ASSERT_NE(o, nullptr);
        ui->popups.clear();
        ClicDerecho(o);
        EXPECT_EQ(ui->popups, std::vector<std::string>{caso.menu});
        // The next kind is made at the same point, and an element left there could take its click.
        delete o;
    }
    // The pipe is tested apart from the table because it needs two nodes to join.
    auto* tubo = Tubo(Nodo(100, 500, 1), Nodo(500, 500, 1));
    ui->popups.clear();
    ClicDerecho(tubo);
    EXPECT_EQ(ui->popups, std::vector<std::string>{"mnuTubo"});
    ui->popups.clear();
    // The list is not cleared between these two clicks, so it must hold both names in the order of
    // the clicks. The second click falls at (900, 700), where this test puts no element, and so
    // opens the background's pop-up.
    ClicDerecho(desk->BuscarObjetosPorTipo<TEjecucion>().front());
    QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, QPoint(900, 700));
    EXPECT_EQ(ui->popups, (std::vector<std::string>{"mnuEjecucion", "mnuFondo"}));
}

// From the keyboard: the Menu key and Shift+F10 on the desk open the selected element's
// pop-up, as a right click on it does, and its entries reach the element's commands.
TEST_F(MenusDeskTest, TheMenuKeyAndShiftF10OpenTheSelectedElementsPopup)
{
    auto* tubo = Tubo(Nodo(100, 500, 1), Nodo(500, 500, 1));
    auto* nodo = Nodo(800, 300, 1);
    // The last two cases expect no pop-up: with nothing selected there is no element to open one
    // for, and Ctrl held with the Menu key is another chord. Where two elements are selected, one
    // pop-up opens, not one for each.
    const struct {
        const char* nombre;
        Qt::Key tecla;
        Qt::KeyboardModifiers teclas;
        std::vector<TObjeto*> seleccion;
        std::vector<std::string> menus;
    } casos[] = {
        {"Menu on a pipe", Qt::Key_Menu, Qt::NoModifier, {tubo}, {"mnuTubo"}},
        {"Shift+F10 on a node", Qt::Key_F10, Qt::ShiftModifier, {nodo}, {"mnuNodoBase"}},
        {"Menu on a pipe and a node", Qt::Key_Menu, Qt::NoModifier, {tubo, nodo}, {"mnuTubo"}},
        {"Menu with nothing selected", Qt::Key_Menu, Qt::NoModifier, {}, {}},
        {"Ctrl+Menu", Qt::Key_Menu, Qt::ControlModifier, {tubo}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        desk->DeseleccionarTodo();
        for (TObjeto* o : caso.seleccion)
            o->AsignarSeleccionado(true);
        ui->popups.clear();
        desk->pnlFondo->setFocus();
        QTest::keyClick(desk->pnlFondo, caso.tecla, caso.teclas);
        EXPECT_EQ(ui->popups, caso.menus);
        if (!caso.menus.empty()) {
            // The first selected element in desk order: the pipe was made before the last node.
            EXPECT_EQ(desk->ObjetoMenu(), caso.seleccion.front());
        }
    }
    desk->DeseleccionarTodo();
    tubo->AsignarSeleccionado(true);
    // The dialog is cancelled at once, as only its opening matters here: it shows that the entry
    // chosen from the keyboard reaches the command of the selected pipe.
    ui->OnDialog("TfrmDefinirDatosTubo", [](QDialog*) { return platform::mrCancel; });
    ui->ChooseMenuEntry("mnuDefinirTubo");
    QTest::keyClick(desk->pnlFondo, Qt::Key_Menu);
    EXPECT_EQ(ui->dialogs, std::vector<std::string>{"TfrmDefinirDatosTubo"});
}

TEST_F(MenusDeskTest, EntriesAreCaptionedFromTheMessageTableAndOnlyCommandsThatExistAreEnabled)
{
    for (const stMenuDesk& m : TablaMenusDesk())
        for (const stEntradaMenu& e : m.Entradas) {
            SCOPED_TRACE(e.Nombre);
            QAction* a = desk->Entrada(e.Nombre);
            ASSERT_NE(a, nullptr);
            // A title of 0 means that the entry has no text in the message table, so for such an
            // entry only its existence is checked.
            if (e.Titulo == 0)
                continue;
            EXPECT_FALSE(LoadStr(e.Titulo).empty());
            // Message 396 also serves, without the dots, as the undo description of the additional
            // text command. The dots therefore belong to the caption alone and are added to it
            // here.
            const std::string esperado = e.Titulo == 396 ? LoadStr(396) + "..." : LoadStr(e.Titulo);
            EXPECT_EQ(a->text().toStdString(), esperado);
            // An entry with a submenu needs no command of its own, so only one that has neither
            // must be disabled.
            if (!e.Submenu && !e.Orden) {
                EXPECT_FALSE(a->isEnabled()) << "an entry whose dialog does not exist yet stays disabled";
            }
            if (e.Regla == TReglaEntrada::Defecto) {
                EXPECT_EQ(desk->Menu(m.Menu)->defaultAction(), a) << "the double-click's entry";
            }
        }
    EXPECT_EQ(desk->Menu(TMenuDesk::Tubo)->defaultAction(), desk->Entrada("mnuDefinirTubo"));
    EXPECT_EQ(desk->Menu(TMenuDesk::Cilindro)->defaultAction(), nullptr) << "cylinders have none";
    // The loop takes its expected texts from the same table as the menus, so a wrong message
    // number there would pass it. These literal captions catch that for three entries.
    EXPECT_EQ(desk->Entrada("mnuDefinirTubo")->text().toStdString(), "Data...");
    EXPECT_EQ(desk->Entrada("mnuAlinearIzqNodos")->text().toStdString(), "Align left side");
    EXPECT_EQ(desk->Entrada("mnuDepositoVolCte")->text().toStdString(), "Constant volume chamber");
}

TEST_F(MenusDeskTest, ClosedEndOffersChangeToAndDisabledDataAndDoubleClickDoesNothing)
{
    auto* cerrado = Nodo(300, 300, 16);
    ClicDerecho(cerrado);
    EXPECT_TRUE(cerrado->Seleccionado);
    EXPECT_TRUE(Visible("mnuSeleccionarTipoNodo"));
    EXPECT_TRUE(Activa("mnuSeleccionarTipoNodo"));
    EXPECT_TRUE(Visible("mnuNodoSimple"));
    EXPECT_FALSE(Activa("mnuNodoSimple"));
    EXPECT_FALSE(Visible("mnuNodoConPerdidaPresion"));
    // The data entry remains the default of the pop-up even while it is disabled. The double click
    // below must therefore open no dialog and leave no snapshot.
    EXPECT_EQ(desk->Menu(TMenuDesk::NodoBase)->defaultAction(), desk->Entrada("mnuNodoSimple"));
    const std::size_t antes = Instantaneas();
    QTest::mouseDClick(desk->pnlFondo, Qt::LeftButton, Qt::NoModifier, Centro(cerrado));
    EXPECT_TRUE(ui->dialogs.empty());
    EXPECT_EQ(Instantaneas(), antes);
}

TEST_F(MenusDeskTest, NodePopupKeepsTheClickedExactClassSelected)
{
    auto* rama = Nodo(200, 200, 1);
    auto* atmosfera = Nodo(400, 200, 10);
    // This connection is made without a plenum, so the test puts it in place itself with
    // CentrarEnPunto.
    auto* conexion = new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 0, nullptr, nullptr);
    conexion->CentrarEnPunto(600, 200);
    Seleccionar({rama, atmosfera, conexion});
    // The click falls on an element that is already selected, which keeps the selection but
    // narrows it. Codes 1 and 10 are both TNodoSimple, so atmosfera stays; conexion is a
    // TNodoADeposito and goes.
    ClicDerecho(rama);
    EXPECT_TRUE(rama->Seleccionado);
    EXPECT_TRUE(atmosfera->Seleccionado) << "a node of the same exact class, whatever its code";
    EXPECT_FALSE(conexion->Seleccionado) << "a node of another class";
    EXPECT_TRUE(Activa("mnuAlinearIzqNodos"));
    EXPECT_TRUE(Activa("mnuAlinearSupNodos"));
    // With rama alone there is no second node to align with. The same two entries were enabled a
    // moment ago, so this also shows that the count is taken again at each opening.
    Seleccionar({rama});
    ClicDerecho(rama);
    EXPECT_FALSE(Activa("mnuAlinearIzqNodos")) << "nodes need one other node selected";
    EXPECT_FALSE(Activa("mnuAlinearSupNodos"));
}

TEST_F(MenusDeskTest, AlignThresholdsOfPlenumsAndCylinders)
{
    auto* p1 = new TDepositoVolCte(desk, 200, 200);
    auto* p2 = new TDepositoVolCte(desk, 400, 300);
    Seleccionar({p1});
    ClicDerecho(p1);
    EXPECT_FALSE(Activa("mnuAlinearIzqDepositoVolCteBase"));
    Seleccionar({p1, p2});
    ClicDerecho(p1);
    EXPECT_TRUE(Activa("mnuAlinearIzqDepositoVolCteBase")) << "two of the family, the clicked one included";
    EXPECT_TRUE(Activa("mnuAlinearSupDepositoVolCteBase"));

    std::vector<TCilindro*> c = {new TCilindro4T(desk, nullptr, 200, 500), new TCilindro4T(desk, nullptr, 300, 500),
                                 new TCilindro4T(desk, nullptr, 400, 500)};
    auto* dosTiempos = new TCilindro2T(desk, nullptr, 500, 500);
    // Three cylinders are selected, but the two-stroke one is dropped before the count. That
    // leaves c[0] and c[1], so the clicked cylinder has one other beside it where two are needed.
    Seleccionar({c[0], c[1], dosTiempos});
    ClicDerecho(c[0]);
    EXPECT_FALSE(dosTiempos->Seleccionado) << "a cylinder of the other kind leaves the selection";
    EXPECT_FALSE(Activa("mnuAlinearIzqCilindros")) << "cylinders need two others";
    Seleccionar({c[0], c[1], c[2]});
    ClicDerecho(c[0]);
    EXPECT_TRUE(Activa("mnuAlinearIzqCilindros"));
    EXPECT_TRUE(Activa("mnuAlinearSupCilindros"));
}

TEST_F(MenusDeskTest, DecoupleEntriesAreSetOnEveryOpening)
{
    auto* motor = new TMotor4T(desk, 100, 100);
    auto* conMotor = new TCilindro4T(desk, motor, 0, 0);
    auto* libre = new TCilindro4T(desk, nullptr, 600, 500);
    // The cylinder with an engine is clicked first on purpose. In the other order, an entry that
    // is enabled once and never disabled again would pass unnoticed.
    ClicDerecho(conMotor);
    EXPECT_TRUE(Activa("mnuDesacoplarDeMotor"));
    ClicDerecho(libre);
    EXPECT_FALSE(Activa("mnuDesacoplarDeMotor")) << "not left enabled by the previous opening";

    auto* deposito = new TDepositoVolCte(desk, 300, 600);
    // Joined to one plenum only, the connection can be taken off its principal plenum but has no
    // second one to leave.
    auto* unida = deposito->CrearUnionADeposito(3, TUnionADepositoBase::kLadoIzquierdo, 0);
    auto* suelta = new TNodoADeposito(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 0, nullptr, nullptr);
    suelta->CentrarEnPunto(700, 300);
    ClicDerecho(unida);
    EXPECT_TRUE(Activa("mnuDesacoplarUnionDeDepositoPrincipal"));
    EXPECT_FALSE(Activa("mnuDesacoplarUnionDeDepositoSec"));
    // Again the element with nothing to decouple comes second, to find an entry left enabled.
    ClicDerecho(suelta);
    EXPECT_FALSE(Activa("mnuDesacoplarUnionDeDepositoPrincipal"));
}

TEST_F(MenusDeskTest, DecoupleDuctsGivesEachPipeANewUndefinedNode)
{
    auto* rama = Nodo(100, 100, 1);
    for (int i = 0; i < 3; ++i)
        Tubo(rama, Nodo(400, 100 + 100 * i, 10));
    // Fixes the origin from which the expected places of the new nodes are worked out below.
    ASSERT_EQ(Centro(rama), QPoint(100, 100));
    Elegir(rama, "mnuDesacoplarTubos");
    EXPECT_EQ(rama->ContarTubos(), 0);
    std::vector<QPoint> nuevos;
    // Keeps only the nodes made by the command: rama has code 1 and the far ends of the pipes have
    // code 10.
    for (TNodoSimple* n : desk->BuscarObjetosPorTipo<TNodoSimple>())
        if (n->TipoObjeto == CodigoTipo::NodoIndefinido)
            nuevos.push_back(Centro(n));
    // Sorted so that the check does not depend on the order in which the desk lists the nodes. The
    // x values alone are enough, as the three expected ones differ.
    std::sort(nuevos.begin(), nuevos.end(), [](QPoint a, QPoint b) { return a.x() < b.x(); });
    // Each new node lies 5 pixels further right and down than the one before, starting from the
    // old node: 100 + 5, 100 + 10 and 100 + 15. The three stay apart instead of covering one
    // another.
    EXPECT_EQ(nuevos, (std::vector<QPoint>{{105, 105}, {110, 110}, {115, 115}}));
    EXPECT_EQ(UltimaInstantanea(), LoadStr(319));
}

TEST_F(MenusDeskTest, DeletingNodesAndPlenums)
{
    auto* indefinido = Nodo(100, 100, 24);
    Tubo(indefinido, Nodo(400, 100, 10));
    auto* rama = Nodo(100, 400, 1);
    Tubo(rama, Nodo(400, 350, 10));
    Tubo(rama, Nodo(400, 450, 10));
    // The click goes to rama, but the command has to reach both selected nodes, which follow
    // different rules: the pipe of an undefined node is deleted with it, while the pipes of a
    // branch are kept.
    Seleccionar({indefinido, rama});
    const std::size_t antes = Instantaneas();
    Elegir(rama, "mnuEliminarNodo");
    EXPECT_EQ(Instantaneas(), antes + 1) << "one snapshot";
    EXPECT_EQ(UltimaInstantanea(), LoadStr(320));
    std::vector<TTubo*> tubos = desk->BuscarObjetosPorTipo<TTubo>();
    ASSERT_EQ(tubos.size(), 2u) << "the undefined node's pipe went with it, the branch's stay";
    // Both pipes were made with rama as their left node, so the left end is where an undefined
    // node must have taken its place.
    for (TTubo* t : tubos)
        EXPECT_EQ(t->NodoIzquierdo->TipoObjeto, CodigoTipo::NodoIndefinido);

    auto* deposito = new TDepositoVolCte(desk, 600, 600);
    for (int i = 0; i < 3; ++i)
        deposito->CrearUnionADeposito(3, TUnionADepositoBase::kLadoIzquierdo, 0);
    Elegir(deposito, "mnuEliminarDepositoVolCteBase");
    EXPECT_TRUE(desk->BuscarObjetosPorTipo<TDepositoVolCte>().empty());
    // The connections outlive their plenum. They must be detached from it before it goes, or they
    // would keep a pointer to a deleted object.
    const auto uniones = desk->BuscarObjetosPorTipo<TUnionADepositoBase>();
    ASSERT_EQ(uniones.size(), 3u);
    for (TUnionADepositoBase* u : uniones)
        EXPECT_EQ(u->ObtenerDepositoPrincipal(), nullptr);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(323));
}

TEST_F(MenusDeskTest, CreateUnionOnSelectedVariablePlenumsOffersOnlyKindsThatExist)
{
    auto* a = new TDepositoVolVariable(desk, 200, 200);
    auto* b = new TDepositoVolVariable(desk, 500, 200);
    std::vector<int> ofrecidos;
    // The handler runs inside the Elegir call below, so the codes it collects in ofrecidos can be
    // checked once that call returns.
    ui->OnDialog("TfrmDefinirTipoNuevaUnion", [&](QDialog* d) {
        auto* dlg = static_cast<TfrmDefinirTipoNuevaUnion*>(d);
        for (int i = 0; i < dlg->ListView1->count(); ++i) {
            // The code of the kind is read from the item's user data, so the choice does not
            // depend on captions or positions.
            const int codigo = dlg->ListView1->item(i)->data(Qt::UserRole).toInt();
            ofrecidos.push_back(codigo);
            // Selects kind 3 and clears each other item, in case the dialog opens with one already
            // selected.
            dlg->ListView1->item(i)->setSelected(codigo == 3);
        }
        dlg->udNumUniones->setValue(3);
        dlg->cmdAceptarClick();
        return dlg->result();
    });
    Seleccionar({a, b});
    const std::size_t antes = Instantaneas();
    Elegir(a, "mnuCrearUnionDepositoVolVariable");
    for (int codigo : ofrecidos)
        EXPECT_TRUE(ExisteUnionADeposito(static_cast<std::int16_t>(codigo))) << codigo;
    EXPECT_EQ(ofrecidos, (std::vector<int>{20, 3, 31, 30, 38}));
    EXPECT_EQ(a->ContarUniones(), 3);
    EXPECT_EQ(b->ContarUniones(), 3);
    // The number asked for is made on each selected plenum: 2 plenums with 3 connections give 6,
    // all under a single snapshot.
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TNodoADeposito>().size(), 6u);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(360));
}

TEST_F(MenusDeskTest, AlignTopOfPlenumsOfDifferentHeights)
{
    std::vector<TDepositoVolCte*> p = {new TDepositoVolCte(desk, 200, 300), new TDepositoVolCte(desk, 400, 200),
                                       new TDepositoVolCte(desk, 600, 400)};
    // Four connections make this plenum differ in height from the others. With equal heights,
    // aligning top edges and aligning centres would give the same result and the test could not
    // tell them apart.
    for (int i = 0; i < 4; ++i)
        p[1]->CrearUnionADeposito(3, TUnionADepositoBase::kLadoIzquierdo, 0);
    ASSERT_NE(p[1]->Height(), p[0]->Height());
    Seleccionar({p[0], p[1], p[2]});
    // The edge is read before the command, and it is that of the clicked plenum. p[1] was made
    // higher up, at 200 against 300, so aligning to the topmost plenum would fail the loop below.
    const int arriba = p[0]->Top();
    Elegir(p[0], "mnuAlinearSupDepositoVolCteBase");
    for (TDepositoVolCte* d : p)
        EXPECT_EQ(d->Top(), arriba);
    EXPECT_NE(Centro(p[1]).y(), Centro(p[0]).y()) << "top edges, not centres";
    EXPECT_EQ(UltimaInstantanea(), LoadStr(371));
}

TEST_F(MenusDeskTest, NewCylinderOnAFourStrokeEngine)
{
    auto* motor = new TMotor4T(desk, 230, 130);
    // Moves the corner of the engine to (200, 100) and keeps its size, so that the place expected
    // for the cylinder can be written in plain numbers: the same left edge, and a top at 201.
    motor->SetBounds(200, 100, motor->Width(), motor->Height());
    ASSERT_EQ(motor->Width(), 60);
    Elegir(motor, "mnuNuevoCilindro");
    ASSERT_EQ(motor->ContarCilindros(), 1);
    TCilindro* c = motor->ObtenerCilindro(0);
    // On the dereferenced pointer, typeid gives the exact class of the object, where a
    // dynamic_cast would also accept a class derived from it.
    EXPECT_EQ(typeid(*c), typeid(TCilindro4T));
    EXPECT_EQ(QPoint(c->Left(), c->Top()), QPoint(200, 201));
    EXPECT_EQ(UltimaInstantanea(), LoadStr(339));
}

TEST_F(MenusDeskTest, ManualNumberIsOneUndoStep)
{
    auto* nodo = Nodo(300, 300, 10);
    ui->OnDialog("TfrmDefinirNumId", [](QDialog* d) {
        // Writes 7 in cell (1, 1) and accepts. The handler returns the dialog's own result, so the
        // command sees how the accept really ended.
        auto* dialogo = static_cast<TfrmDefinirNumId*>(d);
        dialogo->sgDatos->TerminarEdicion(1, 1, "7");
        dialogo->cmdAceptarClick();
        return dialogo->result();
    });
    // Starts from a saved project, so that the false at the end proves that the command marked it
    // as changed.
    desk->ProyectoGuardado = true;
    const std::size_t antes = Instantaneas();
    Elegir(nodo, "mnuDefinirNumIdNodoBase");
    EXPECT_EQ(nodo->NumId, 7);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(TfrmDesk::kNumeroManual));
    EXPECT_FALSE(desk->ProyectoGuardado);
}

TEST_F(MenusDeskTest, RigidSwapsEachSelectedPipe)
{
    auto* rigido = Tubo(Nodo(100, 100, 10), Nodo(400, 100, 10));
    auto* flexible = Tubo(Nodo(100, 300, 10), Nodo(400, 300, 10));
    // The two pipes start with opposite values, which the swap below depends on.
    rigido->Rigido = true;
    Seleccionar({rigido, flexible});
    // Both pipes are selected, yet the tick follows the one that was clicked: set for rigido, and
    // taken away again when flexible is clicked.
    ClicDerecho(rigido);
    EXPECT_TRUE(desk->Entrada("mnuRigido")->isChecked());
    ClicDerecho(flexible);
    EXPECT_FALSE(desk->Entrada("mnuRigido")->isChecked());
    const std::size_t antes = Instantaneas();
    Elegir(flexible, "mnuRigido");
    // Each pipe turns its own value round, so true becomes false and false becomes true. Giving
    // both the value of the clicked pipe would fail one of these two checks.
    EXPECT_FALSE(rigido->Rigido);
    EXPECT_TRUE(flexible->Rigido);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(359));
}

// An output port of a control element, as far as a controller-link caption needs it.
class TPuertoPrueba : public testsupport::TObjetoPrueba {
public:
    // Each test port is put at the same place, since the tests never click on one.
    TPuertoPrueba(TDesk* desk, TClaseControl clase, std::int32_t numero)
        : TObjetoPrueba(desk, 900, 700), clase_(clase), numero_(numero)
    {
    }
    // Answers as a port that belongs to a control block. The caption of a link entry is built from
    // the two values: class Controlador with number 2 gives message 19157 followed by 2.
    bool ControlPropietario(TClaseControl& clase, std::int32_t& numero) const override
    {
        clase = clase_;
        numero = numero_;
        return true;
    }

private:
    TClaseControl clase_;
    std::int32_t numero_;
};

TEST_F(MenusDeskTest, ControllerLinkItemRemovesOnlyItsLink)
{
    auto* motor = new TMotor4T(desk, 300, 300);
    auto* pid = new TPuertoPrueba(desk, TClaseControl::Controlador, 2);
    auto* tabla = new TPuertoPrueba(desk, TClaseControl::Tabla1D, 1);
    motor->AnadirControlador(TMotor::kVariableRegimen, pid);
    // An empty link between the two real ones makes the links of the engine and the entries of the
    // submenu differ in number: three links, two entries.
    motor->AnadirEnlaceControlador(std::make_unique<stEnlaceControlador>());  // unresolved: left out
    motor->AnadirControlador(TMotor::kVariableRegimen, tabla);
    ClicDerecho(motor);
    ASSERT_TRUE(Activa("mnuDesacoplarControladores"));
    std::vector<std::string> textos;
    for (QAction* a : desk->Entrada("mnuDesacoplarControladores")->menu()->actions())
        textos.push_back(a->text().toLatin1().toStdString());
    EXPECT_EQ(textos, (std::vector<std::string>{LoadStr(19157) + "2", LoadStr(19158) + "1"}));
    desk->ProyectoGuardado = true;
    const std::size_t antes = Instantaneas();
    // This entry belongs to the table, whose link has index 2 in the engine's list, after pid at 0
    // and the empty link at 1.
    Elegir(motor, "mnuDesacoplarControladores_2");
    // The empty link is not shown in the submenu but is still kept: removing the table's link must
    // leave it and pid in their old order.
    ASSERT_EQ(motor->ObtenerControladores().size(), 2u);
    EXPECT_EQ(motor->ObtenerControladores()[0]->Puerto, pid);
    EXPECT_EQ(motor->ObtenerControladores()[1]->Puerto, nullptr);
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_FALSE(desk->ProyectoGuardado);
}

TEST_F(MenusDeskTest, ValveLinkEntryFollowsTheClickedValve)
{
    auto* cilindro = new TCilindro4T(desk, nullptr, 300, 300);
    // The static_cast relies on code 20 making a valve. The two valves go on opposite sides of the
    // cylinder, so that each can be clicked on its own.
    auto* conEnlace = static_cast<TValvula*>(cilindro->CrearUnionADeposito(20, TUnionADepositoBase::kLadoDerecho, 2));
    auto* sinEnlace = static_cast<TValvula*>(cilindro->CrearUnionADeposito(20, TUnionADepositoBase::kLadoIzquierdo, 1));
    conEnlace->AnadirControlador(TValvula::kVariableAngulo, new TPuertoPrueba(desk, TClaseControl::Decisor, 3));
    ClicDerecho(conEnlace);
    ASSERT_TRUE(Activa("mnuDesacoplarControladoresValvula"));
    const QList<QAction*> items = desk->Entrada("mnuDesacoplarControladoresValvula")->menu()->actions();
    ASSERT_EQ(items.size(), 1);
    EXPECT_EQ(items[0]->text().toLatin1().toStdString(), LoadStr(3338) + "3");
    // The valve without a link comes second, so that an entry left enabled by the first would be
    // found.
    ClicDerecho(sinEnlace);
    EXPECT_FALSE(Activa("mnuDesacoplarControladoresValvula"));
}

TEST_F(MenusDeskTest, BackgroundSelectsAllUnlessInSpaceTimeMode)
{
    auto* a = Nodo(100, 100, 10);
    auto* b = new TDepositoVolCte(desk, 300, 300);
    ui->ChooseMenuEntry("mnuSeleccionarTodo");
    QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, QPoint(900, 700));
    EXPECT_TRUE(a->Seleccionado);
    EXPECT_TRUE(b->Seleccionado);
    // Clears the result of the first half, or the last check would find the node still selected
    // from it.
    desk->DeseleccionarTodo();
    desk->ModoResultadosET = true;
    ui->ChooseMenuEntry("mnuSeleccionarTodo");
    QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, QPoint(900, 700));
    // The driver lists an entry that it was asked for but could not choose. This tells a refused
    // entry from a click that opened nothing.
    EXPECT_EQ(ui->entriesRefused, std::vector<std::string>{"mnuSeleccionarTodo"});
    EXPECT_FALSE(a->Seleccionado);
}

TEST_F(MenusDeskTest, DeletingTheRunSettingsIsOneUndoStep)
{
    desk->ProyectoGuardado = true;
    const std::size_t antes = Instantaneas();
    // The test makes no run settings of its own: the desk of the fixture already holds the object.
    Elegir(desk->BuscarObjetosPorTipo<TEjecucion>().front(), "mnuEliminarEjecucion");
    EXPECT_TRUE(desk->BuscarObjetosPorTipo<TEjecucion>().empty());
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(356));
    EXPECT_FALSE(desk->ProyectoGuardado);
}

TEST_F(MenusDeskTest, ChangeToGivesTheSelectedSimpleNodesTheChosenKind)
{
    for (bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar);
        auto* a = Nodo(100, 100, 10);
        auto* b = Nodo(300, 100, 16);
        ui->OnDialog("TfrmDefinirTipoNodo", [aceptar](QDialog* d) {
            auto* dlg = static_cast<TfrmDefinirTipoNodo*>(d);
            // Kind 12 is picked in both rounds, so the cancelled one shows that a choice without
            // OK leaves codes 10 and 16 as they were and adds no snapshot.
            dlg->cmbTipoNodo->setCurrentIndex(dlg->cmbTipoNodo->findData(12));
            (aceptar ? dlg->cmdAceptar : dlg->cmdCancelar)->click();
            return dlg->result();
        });
        Seleccionar({a, b});
        const std::size_t antes = Instantaneas();
        Elegir(a, "mnuSeleccionarTipoNodo");
        EXPECT_EQ(a->TipoObjeto, aceptar ? 12 : 10);
        EXPECT_EQ(b->TipoObjeto, aceptar ? 12 : 16);
        EXPECT_EQ(Instantaneas(), antes + (aceptar ? 1 : 0));
        if (aceptar) {
            EXPECT_EQ(UltimaInstantanea(), LoadStr(326));
        }
        // The next round makes its nodes at the same points, and those of this round would lie
        // under the same click.
        delete a;
        delete b;
    }
}

// The run settings' additional text: the command opens the text dialog on the lines; only OK
// changes them, with a snapshot under "Define additional text ".
TEST_F(MenusDeskTest, AdditionalTextChangesTheLinesOnlyWhenAccepted)
{
    TEjecucion* e = desk->BuscarObjetosPorTipo<TEjecucion>().front();
    e->LineasLibres = {"antes"};
    const std::size_t antes = Instantaneas();
    Elegir(e, "mnuDefinirTextoAdicionalEjecucion");  // the unscripted dialog is cancelled
    EXPECT_EQ(e->LineasLibres, std::vector<std::string>{"antes"});
    EXPECT_EQ(Instantaneas(), antes);

    std::string mostrado;
    ui->OnDialog("TfrmDefinirTexto", [&](QDialog* d) {
        auto* dialogo = static_cast<TfrmDefinirTexto*>(d);
        mostrado = dialogo->reTexto->toPlainText().toStdString();
        dialogo->reTexto->setPlainText(QString::fromLatin1("uno\ndos \xE9"));
        dialogo->cmdAceptar->click();
        return static_cast<int>(mrOk);
    });
    Elegir(e, "mnuDefinirTextoAdicionalEjecucion");
    EXPECT_EQ(mostrado, "antes");
    // Each line is one string of Latin-1 bytes, so the accented letter must come back as the
    // single byte E9 and not as the two bytes of UTF-8.
    EXPECT_EQ(e->LineasLibres, (std::vector<std::string>{"uno", "dos \xE9"}));
    EXPECT_EQ(Instantaneas(), antes + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(396));
    // The dialog opened both times, so the unchanged lines of the first run come from the cancel
    // and not from a command that did nothing.
    EXPECT_EQ(ui->dialogs, (std::vector<std::string>{"TfrmDefinirTexto", "TfrmDefinirTexto"}));
}

// Commands that change the network and leave one snapshot under their description.
TEST_F(MenusDeskTest, StructuralCommandsLeaveTheirSnapshot)
{
    ui->OnDialog("TfrmDefinirTexto", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDefinirTexto*>(d);
        dlg->reTexto->setPlainText("linea");
        dlg->cmdAceptar->click();
        return static_cast<int>(mrOk);
    });
    ui->OnDialog("TfrmDefinirTipoNuevaUnion", [](QDialog* d) {
        auto* dlg = static_cast<TfrmDefinirTipoNuevaUnion*>(d);
        dlg->ListView1->item(0)->setSelected(true);
        // Two connections are asked for, the number that the cylinder's case below expects to
        // count.
        dlg->udNumUniones->setValue(2);
        dlg->cmdAceptarClick();
        return dlg->result();
    });
    struct Caso {
        const char* entrada;
        int descripcion;
        std::function<TObjeto*()> preparar;  // the element clicked
        std::function<bool()> hecho;
    };
    // Declared outside the table and captured by reference, because later cases work on the
    // elements that earlier ones made.
    TNodoBase *izquierdo = nullptr, *derecho = nullptr;
    TTubo* tubo = nullptr;
    TCilindro* cilindro = nullptr;
    TMotor* motor = nullptr;
    TUnionADepositoBase* conexion = nullptr;
    // The cases form a chain, so their order matters. The pipe turned round by the first is
    // deleted by the second. The cylinder is taken off its engine, gets two connections, loses one
    // of them and is then deleted, and the engine goes after it.
    const Caso casos[] = {
        {"mnuCambiarSentidoFlujoTubo", 330,
         [&] {
             izquierdo = Nodo(100, 100, 10);
             derecho = Nodo(400, 100, 10);
             return tubo = Tubo(izquierdo, derecho);
         },
         [&] { return tubo->NodoIzquierdo == derecho && tubo->NodoDerecho == izquierdo; }},
        {"mnuEliminarTubo", 324, [&] { return tubo; },
         [&] { return desk->BuscarObjetosPorTipo<TTubo>().empty() && izquierdo->ContarTubos() == 0; }},
        {"mnuDesacoplarDeMotor", 388,
         [&] {
             motor = new TMotor4T(desk, 600, 100);
             return cilindro = new TCilindro4T(desk, motor, 0, 0);
         },
         [&] { return cilindro->ObtenerMotor() == nullptr && motor->ContarCilindros() == 0; }},
        {"mnuCrearUnionCilindro", 360, [&] { return cilindro; }, [&] { return cilindro->ContarUniones() == 2; }},
        {"mnuDesacoplarUnionDeDepositoPrincipal", 390,
         [&] { return conexion = cilindro->ObtenerUnion(0); },
         [&] { return conexion->ObtenerDepositoPrincipal() == nullptr && cilindro->ContarUniones() == 1; }},
        {"mnuEliminarCilindro", 340, [&] { return cilindro; },
         [&] { return desk->BuscarObjetosPorTipo<TCilindro>().empty(); }},
        {"mnuEliminarMotor", 338, [&] { return motor; }, [&] { return desk->BuscarObjetosPorTipo<TMotor>().empty(); }},
        {"mnuDefinirTextoAdicionalEjecucion", 396, [&] { return desk->BuscarObjetosPorTipo<TEjecucion>().front(); },
         [&] { return desk->BuscarObjetosPorTipo<TEjecucion>().front()->LineasLibres == std::vector<std::string>{"linea"}; }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Runs before the snapshots are counted, so that making the elements of a case cannot add
        // to the one snapshot expected from its command.
        TObjeto* pulsado = c.preparar();
        // Without this, an element left selected by the previous case could be drawn into the
        // command.
        desk->DeseleccionarTodo();
        const std::size_t antes = Instantaneas();
        Elegir(pulsado, c.entrada);
        EXPECT_TRUE(c.hecho());
        EXPECT_EQ(Instantaneas(), antes + 1);
        EXPECT_EQ(UltimaInstantanea(), LoadStr(c.descripcion));
    }
}

} // namespace
