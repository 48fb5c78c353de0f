// What the structural pop-up entries do to the network, each chosen through the element's own
// pop-up with a right click: the elements moved, created, deleted or unlinked, the elements
// left alone, and the undo step.
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTreeWidget>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>

#include "DialogosFixture.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "shell/FrmBiblioteca.h"
#include "dialogs/desk/FrmDefinirTipoNuevaUnion.h"
#include "model/Cilindro.h"
#include "model/Compresor.h"
#include "model/Controlador.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/Turbina.h"
#include "model/TurboGrupo.h"
#include "platform/Messages.h"

using namespace platform;
using testsupport::Centro;

namespace {

// Adds two helpers to the dialog fixture that the tests below share. A typical test builds
// elements on the desk, narrows the selection with SeleccionarSolo, notes the number of undo
// snapshots, runs one pop-up entry through Elegir, and then checks the network, the snapshot count
// and the description of the last snapshot. The count has to be read after the setup and
// immediately before Elegir, because the checks are on the difference.
class EntradasEstructuralesTest : public testsupport::DialogosFixture {
protected:
    // Clears the desk's selection first, so elements left selected by an earlier step or loop pass
    // cannot take part in the next command.
    void SeleccionarSolo(std::initializer_list<TObjeto*> objetos)
    {
        desk->DeseleccionarTodo();
        Seleccionar(objetos);
    }
    // Builds a pipe with a as its left node and b as its right node, placed halfway between their
    // centres: centres (100, 900) and (500, 900) give (300, 900). Both nodes must exist, as their
    // centres are read here.
    TTubo* Tubo(TNodoBase* a, TNodoBase* b)
    {
        const QPoint m = (Centro(a) + Centro(b)) / 2;
        return new TTubo(desk, m.x(), m.y(), a, b);
    }
};

// Aligning moves every selected element of the clicked one's kind to its left (or top) edge
// and leaves the other coordinate, and the elements not selected, where they were.
TEST_F(EntradasEstructuralesTest, AligningMovesTheSelectedEdgesToTheClickedOnes)
{
    using Fabrica = std::function<TObjeto*(int x, int y)>;
    // The factories share one signature, so a single table can drive different element classes;
    // each derived pointer converts to TObjeto* on return.
    const Fabrica nodo = [&](int x, int y) { return new TNodoSimple(desk, x, y, 10); };
    const Fabrica deposito = [&](int x, int y) { return new TDepositoVolCte(desk, x, y); };
    const Fabrica variable = [&](int x, int y) { return new TDepositoVolVariable(desk, x, y); };
    const Fabrica cilindro = [&](int x, int y) { return new TCilindro4T(desk, nullptr, x, y); };
    struct Caso {
        const char* entrada;
        Fabrica crear;
        // True when the entry aligns top edges, false when it aligns left edges.
        bool arriba;
    };
    const Caso casos[] = {
        {"mnuAlinearIzqNodos", nodo, false},          {"mnuAlinearSupNodos", nodo, true},
        {"mnuAlinearIzqDepositoVolCteBase", deposito, false},
        {"mnuAlinearIzqDepositoVolVariable", variable, false},
        {"mnuAlinearSupDepositoVolVariable", variable, true},
        {"mnuAlinearIzqCilindros", cilindro, false}, {"mnuAlinearSupCilindros", cilindro, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // All three differ in both x and y, so either alignment has to move two of them, and a
        // change in the wrong coordinate shows.
        std::vector<TObjeto*> sel = {c.crear(300, 200), c.crear(700, 500), c.crear(1100, 800)};
        // Same kind as the others but left out of the selection: the command must not pick up
        // elements by kind alone.
        TObjeto* suelto = c.crear(1500, 1100);
        const QPoint sueltoAntes(suelto->Left(), suelto->Top());
        std::vector<QPoint> antes;
        for (TObjeto* o : sel)
            antes.push_back({o->Left(), o->Top()});
        SeleccionarSolo({sel[0], sel[1], sel[2]});
        const std::size_t instantaneas = Instantaneas();
        // The middle element is clicked, so a command that took the first or the last selected
        // element as its reference would fail.
        Elegir(sel[1], c.entrada);
        for (std::size_t i = 0; i < sel.size(); ++i) {
            const QPoint ahora(sel[i]->Left(), sel[i]->Top());
            // For a left entry the first element is expected at the clicked one's old left and its
            // own old top; for a top entry the roles swap. With i = 1 both forms give the clicked
            // element's old position, so it must not move.
            const QPoint esperado = c.arriba ? QPoint(antes[i].x(), antes[1].y()) : QPoint(antes[1].x(), antes[i].y());
            EXPECT_EQ(ahora, esperado) << i;
        }
        EXPECT_EQ(QPoint(suelto->Left(), suelto->Top()), sueltoAntes);
        EXPECT_EQ(Instantaneas(), instantaneas + 1);
        EXPECT_EQ(UltimaInstantanea(), LoadStr(371));
        // Each pass creates its elements at the same coordinates. Left in place, they would lie
        // under the next pass's elements, where the right click lands.
        for (TObjeto* o : sel)
            delete o;
        delete suelto;
    }
}

// "Create union..." on constant-volume plenums: the chosen number of the chosen kind on each
// selected plenum only, one snapshot; Cancel creates nothing and saves none.
TEST_F(EntradasEstructuralesTest, CreateUnionOnSelectedConstantVolumePlenums)
{
    auto* a = new TDepositoVolCte(desk, 300, 300);
    auto* b = new TDepositoVolCte(desk, 700, 300);
    auto* otro = new TDepositoVolCte(desk, 1100, 300);
    // Cancel goes first because both passes use the same plenums: it must leave them empty for the
    // second pass to count exactly two. In the other order the cancelled pass would find the two
    // already created.
    for (bool aceptar : {false, true}) {
        SCOPED_TRACE(aceptar);
        // Set to 1 by the dialog handler. The cancelled pass expects no connections and no
        // snapshot, which would also hold if the dialog had never opened; this flag tells the two
        // apart.
        int propietario = 0;
        // The handler holds references to this pass's locals, so it must run before the pass ends;
        // it does so inside Elegir. Each pass registers its own.
        ui->OnDialog("TfrmDefinirTipoNuevaUnion", [&](QDialog* d) {
            auto* dlg = static_cast<TfrmDefinirTipoNuevaUnion*>(d);
            // Items are matched by the kind code kept in their user data, not by position, and
            // every other item is deselected, so a preselected kind cannot slip in.
            for (int i = 0; i < dlg->ListView1->count(); ++i)
                dlg->ListView1->item(i)->setSelected(dlg->ListView1->item(i)->data(Qt::UserRole).toInt() == 20);
            // The number applies to each plenum: two selected plenums get two connections each,
            // four in all.
            dlg->udNumUniones->setValue(2);
            (aceptar ? dlg->cmdAceptar : dlg->cmdCancelar)->click();
            propietario = 1;
            return dlg->result();
        });
        SeleccionarSolo({a, b});
        const std::size_t instantaneas = Instantaneas();
        Elegir(a, "mnuCrearUnionDepositoVolCte");
        EXPECT_EQ(propietario, 1) << "the dialog was shown";
        for (TDepositoVolCte* d : {a, b}) {
            ASSERT_EQ(d->ContarUniones(), aceptar ? 2 : 0);
            for (int i = 0; i < d->ContarUniones(); ++i)
                EXPECT_EQ(d->ObtenerUnion(i)->TipoObjeto, 20);
        }
        EXPECT_EQ(otro->ContarUniones(), 0);
        // One snapshot covers both plenums, not one per plenum or per connection.
        EXPECT_EQ(Instantaneas(), instantaneas + (aceptar ? 1 : 0));
    }
    EXPECT_EQ(UltimaInstantanea(), LoadStr(360));
}

// Deleting variable-volume plenums takes the selected ones only; their connections stay
// without a plenum.
TEST_F(EntradasEstructuralesTest, DeletingVariableVolumePlenums)
{
    auto* borrado = new TDepositoVolVariable(desk, 300, 300);
    auto* queda = new TDepositoVolVariable(desk, 800, 300);
    auto* u = borrado->CrearUnionADeposito(3, TUnionADepositoBase::kLadoIzquierdo, 0);
    SeleccionarSolo({borrado});
    const std::size_t instantaneas = Instantaneas();
    Elegir(borrado, "mnuEliminarDepositoVolVariable");
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TDepositoVolVariable>(), std::vector<TDepositoVolVariable*>{queda});
    // Compares pointers only, and stops the test if the connection went away with its plenum; the
    // next line reads through u and needs it alive.
    ASSERT_EQ(desk->BuscarObjetosPorTipo<TUnionADepositoBase>(), std::vector<TUnionADepositoBase*>{u});
    EXPECT_EQ(u->ObtenerDepositoPrincipal(), nullptr);
    EXPECT_EQ(Instantaneas(), instantaneas + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(323));
}

// The connection pop-up's own entries for the node commands and its secondary plenum.
TEST_F(EntradasEstructuralesTest, ConnectionPopupDisconnectsAndDeletes)
{
    auto* principalDep = new TDepositoVolCte(desk, 300, 300);
    auto* secundario = new TDepositoVolCte(desk, 900, 300);
    auto* u = principalDep->CrearUnionADeposito(3, TUnionADepositoBase::kLadoDerecho, 0);
    // The connection already has its main plenum from its creation; this adds the second one, the
    // only link the first entry may remove.
    secundario->AgregarUnionSecundaria(u);
    ASSERT_EQ(u->ObtenerDepositoSecundario(), secundario);

    SeleccionarSolo({u});
    std::size_t instantaneas = Instantaneas();
    Elegir(u, "mnuDesacoplarUnionDeDepositoSec");
    EXPECT_EQ(u->ObtenerDepositoSecundario(), nullptr);
    EXPECT_EQ(u->ObtenerDepositoPrincipal(), principalDep) << "the main plenum stays";
    EXPECT_EQ(Instantaneas(), instantaneas + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(390));

    auto* extremo = new TNodoSimple(desk, 1200, 900, 10);
    // The connection is the pipe's left node, so the left end is the one the next command has to
    // release.
    TTubo* tubo = Tubo(u, extremo);
    SeleccionarSolo({u});
    // Counted again, since the previous command added a snapshot and building the pipe is not part
    // of this step.
    instantaneas = Instantaneas();
    Elegir(u, "mnuDesacoplarTubos2");
    EXPECT_EQ(u->ContarTubos(), 0);
    EXPECT_EQ(tubo->NodoIzquierdo->TipoObjeto, CodigoTipo::NodoIndefinido) << "the pipe's end gets a new node";
    EXPECT_EQ(tubo->NodoDerecho, extremo);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(319));
    EXPECT_EQ(Instantaneas(), instantaneas + 1);

    // The new node lies over the connection: another connection is deleted.
    auto* otra = principalDep->CrearUnionADeposito(20, TUnionADepositoBase::kLadoIzquierdo, 0);
    SeleccionarSolo({otra});
    instantaneas = Instantaneas();
    Elegir(otra, "mnuEliminarNodo2");
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TUnionADepositoBase>(), std::vector<TUnionADepositoBase*>{u});
    // The plenum held u and otra; its own list must drop the deleted one as well as the desk.
    EXPECT_EQ(principalDep->ContarUniones(), 1);
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TDepositoVolCte>().size(), 2u);
    EXPECT_EQ(Instantaneas(), instantaneas + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(320));
}

// The controller-link items of the cylinder and turbo group pop-ups: each removes its
// own link only and is one undo step.
TEST_F(EntradasEstructuralesTest, ControllerLinkItemsRemoveTheirLink)
{
    auto* c1 = new TControlador(desk, 1500, 100);
    auto* c2 = new TControlador(desk, 1500, 400);
    auto* cilindro = new TCilindro4T(desk, nullptr, 300, 300);
    auto* grupo = new TTurboGrupo(desk, 700, 300);
    struct Caso {
        const char* elemento;
        TObjeto* objeto;
        // Returns a reference to the element's live list, so the checks see it after the command.
        // The lambdas below spell out their reference return type because a plain lambda would
        // return a copy, and a vector of unique_ptr cannot be copied.
        std::function<const std::vector<std::unique_ptr<stEnlaceControlador>>&()> enlaces;
        std::function<void(TObjeto*)> anadir;
        const char* item;
    };
    const Caso casos[] = {
        {"cylinder", cilindro, [&]() -> const auto& { return cilindro->ObtenerControladores(); },
         [&](TObjeto* p) { cilindro->AnadirControlador(0, p); }, "mnuDesacoplarControladoresCilindro_1"},
        {"turbo group", grupo, [&]() -> const auto& { return grupo->ObtenerControladores(); },
         [&](TObjeto* p) { grupo->AnadirControlador(0, p); }, "mnuDesacoplarControladoresTurboGrupo_1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.elemento);
        c.anadir(c1->ObtenerPuertoSalida());
        c.anadir(c2->ObtenerPuertoSalida());
        // Set after the links are added, so a false value further down can come only from the
        // pop-up entry.
        desk->ProyectoGuardado = true;
        const std::size_t instantaneas = Instantaneas();
        // The entry's suffix counts from zero: _1 is the second link, the one to c2, so the link
        // to c1 must be the one that remains.
        Elegir(c.objeto, c.item);
        ASSERT_EQ(c.enlaces().size(), 1u);
        EXPECT_EQ(c.enlaces()[0]->Puerto, c1->ObtenerPuertoSalida()) << "the other link stays";
        EXPECT_FALSE(desk->ProyectoGuardado);
        EXPECT_EQ(Instantaneas(), instantaneas + 1);
        EXPECT_EQ(UltimaInstantanea(), LoadStr(13048));
        EXPECT_EQ(ui->entriesRun.back(), c.item);
    }
}

// "Associate to..." on a connection: the data chosen in the dialog go to the clicked connection
// and the other selected connections of its kind, not to others; one snapshot.
TEST_F(EntradasEstructuralesTest, AssociateCopiesTheChosenDataToTheSelectedConnectionsOfTheKind)
{
    auto* deposito = new TDepositoVolCte(desk, 600, 400);
    // Creates a connection of the given kind on the shared plenum and gives it a data type number,
    // so that each one can be told apart later.
    auto una = [&](std::int16_t tipo, std::int32_t idTipo) {
        TUnionADepositoBase* u = deposito->CrearUnionADeposito(tipo, TUnionADepositoBase::kLadoDerecho, 0);
        u->IdTipo = idTipo;
        return u;
    };
    // The cast is unchecked: it relies on kind 3 being created as a TNodoADeposito.
    auto* pulsada = static_cast<TNodoADeposito*>(una(3, 10));
    auto* otra = static_cast<TNodoADeposito*>(una(3, 20));
    auto* fuente = static_cast<TNodoADeposito*>(una(3, 30));
    // Selected together with the clicked connection but of another kind, so it must keep its type
    // 50.
    TUnionADepositoBase* valvula = una(20, 50);
    // Marks the source's data. The source itself is not selected; its values reach the others only
    // through the dialog's choice.
    fuente->Datos.CoefDescargaTuboDeposito = 0.7f;
    ui->OnDialog("TfrmBiblioteca", [](QDialog* d) {
        auto* dlg = static_cast<TfrmBiblioteca*>(d);
        dlg->TreeView1->setCurrentItem(dlg->TreeView1->topLevelItem(2));  // the data type 30
        dlg->cmdAceptar->click();
        return static_cast<int>(mrOk);
    });
    SeleccionarSolo({pulsada, otra, valvula});
    const std::size_t instantaneas = Instantaneas();
    Elegir(pulsada, "mnuAsociarAUnionADepositoBase");
    for (TNodoADeposito* n : {pulsada, otra}) {
        EXPECT_EQ(n->IdTipo, 30);
        // Exact float comparison is fine here: the value is copied, not computed.
        EXPECT_EQ(n->Datos.CoefDescargaTuboDeposito, 0.7f);
    }
    EXPECT_EQ(valvula->IdTipo, 50);
    EXPECT_EQ(Instantaneas(), instantaneas + 1);
    EXPECT_EQ(UltimaInstantanea(), LoadStr(368));
}

// The manual number of every kind whose pop-up has its own entry: the number the dialog gives,
// one undo step.
TEST_F(EntradasEstructuralesTest, ManualNumberOfEachKind)
{
    auto* a = new TNodoSimple(desk, 100, 900, 10);
    auto* b = new TNodoSimple(desk, 500, 900, 10);
    auto* deposito = new TDepositoVolCte(desk, 300, 300);
    // Created through the kind code, which returns a general type; the cast gives null for any
    // other class, hence the check that follows.
    auto* compresor = dynamic_cast<TCompresor*>(CrearObjetoPorTipo(desk, 11, 1400, 900));
    ASSERT_NE(compresor, nullptr);
    auto* turbina = new TTurbina(desk, nullptr, 1100, 300, 0);
    struct Caso {
        const char* entrada;
        TObjeto* pulsado;
        // Reads the number through a function because the field differs: turbines use NumTurbina,
        // compressors NumCompresor and the other kinds NumId.
        std::function<std::int32_t()> numero;
    };
    TTubo* tubo = Tubo(a, b);
    auto* variable = new TDepositoVolVariable(desk, 700, 300);
    auto* cilindro = new TCilindro4T(desk, nullptr, 300, 1300);
    auto* u = deposito->CrearUnionADeposito(3, TUnionADepositoBase::kLadoIzquierdo, 0);
    const Caso casos[] = {
        {"mnuDefinirNumIdTubo", tubo, [&] { return tubo->NumId; }},
        {"mnuDefinirNumIdDepositoVolCteBase", deposito, [&] { return deposito->NumId; }},
        {"mnuDefinirNumIdDepositoVolVariable", variable, [&] { return variable->NumId; }},
        {"mnuDefinirNumIdCilindro", cilindro, [&] { return cilindro->NumId; }},
        {"mnuDefinirNumIdUnionADepositoBase", u, [&] { return u->NumId; }},
        {"mnuDefinirNumIdTurbina", turbina, [&] { return turbina->NumTurbina; }},
        {"mnuDefinirNumIdCompresor", compresor, [&] { return compresor->NumCompresor; }},
    };
    std::int32_t valor = 40;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // Each case gets its own number, from 41 for the pipe to 47 for the compressor, so a value
        // left from an earlier case cannot pass.
        ++valor;
        // Takes valor by copy, which fixes the number this pass's dialog enters.
        ui->OnDialog("TfrmDefinirNumId", [valor](QDialog* d) {
            auto* dialogo = static_cast<TfrmDefinirNumId*>(d);
            dialogo->sgDatos->TerminarEdicion(1, 1, std::to_string(valor));
            dialogo->cmdAceptarClick();
            return dialogo->result();
        });
        // The previous case left the project marked as changed; without this reset the check below
        // would pass by itself.
        desk->ProyectoGuardado = true;
        const std::size_t instantaneas = Instantaneas();
        Elegir(c.pulsado, c.entrada);
        EXPECT_EQ(ui->entriesRun.back(), c.entrada);
        EXPECT_EQ(c.numero(), valor);
        EXPECT_FALSE(desk->ProyectoGuardado);
        EXPECT_EQ(Instantaneas(), instantaneas + 1);
        EXPECT_EQ(UltimaInstantanea(), LoadStr(TfrmDesk::kNumeroManual));
    }
}

} // namespace
