// The pipe-end node kinds beyond the simple nodes on the desk: the entries their right click
// leaves shown, their double-click, the screw compressor's own number, and their place in both
// numberings of the network.
#include <QAction>
#include <QMenu>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "dialogs/data/FrmDefinirNumId.h"
#include "model/Cilindro.h"
#include "model/CompresorTornillo.h"
#include "model/EntradaPresionEstatica.h"
#include "model/Motor.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::Centro;
using U = TUnionADepositoBase;

namespace {

// The node pop-up's entries that belong to one node class, in menu order.
const char* const kEntradasDeClase[] = {
    "mnuSeleccionarTipoNodo", "mnuNodoSimple",  "mnuNodoConPerdidaPresion", "mnuNodoExtremoInyeccion",
    "mnuNodoPulsoPresion",    "mnuEntradaPresionEstatica", "mnuNodoHibrido", "mnuNodoCompresorTornillo",
    "mnuNodoCompresor",
};

// The helpers drive the desk with real mouse events on its panel and then read the menu actions,
// so a test sees what a user's click would leave behind. They read the shared menus of one desk,
// which is why state from an earlier opening can show up in a later check.
class NodosExtremoMenusTest : public testsupport::UnDeskFixture {
protected:
    void ClicDerecho(TObjeto* o) { QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o)); }
    // The entry is handed to the driver before the click, because the pop-up opens and is answered
    // while the click is being processed. Reversing the two lines would leave nothing chosen for
    // that pop-up.
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        ui->ChooseMenuEntry(entrada);
        ClicDerecho(o);
    }
    QAction* Entrada(const char* nombre) const { return desk->Entrada(nombre); }
    // The result follows the order of kEntradasDeClase, so comparing it with an expected list
    // checks order as well as content. An action's visible flag stays readable once the pop-up has
    // closed.
    std::vector<std::string> EntradasDeClaseVisibles() const
    {
        std::vector<std::string> visibles;
        for (const char* e : kEntradasDeClase)
            if (Entrada(e)->isVisible())
                visibles.push_back(e);
        return visibles;
    }
    // Answers the number dialog with the text, accepting or cancelling.
    void ResponderNumero(const char* texto, bool aceptar)
    {
        // Only the pointer to the text is captured, so the string must still exist when the dialog
        // opens; the literals passed by the tests do. The cast relies on the dialog name given
        // here matching the class.
        ui->OnDialog("TfrmDefinirNumId", [texto, aceptar](QDialog* d) {
            auto* dialogo = static_cast<TfrmDefinirNumId*>(d);
            // The cell edit is finished before either button handler runs, so a cancelled dialog
            // has also received a new number and the test can tell that it was discarded.
            dialogo->sgDatos->TerminarEdicion(1, 1, texto);
            if (aceptar)
                dialogo->cmdAceptarClick();
            else
                dialogo->cmdCancelarClick();
            return dialogo->result();
        });
    }
    // The pipe is placed halfway between the centres of its two ends. The order of a and b is the
    // pipe's direction, which the engine walk test varies on purpose.
    TTubo* Tubo(TNodoBase* a, TNodoBase* b)
    {
        const QPoint m = (Centro(a) + Centro(b)) / 2;
        return new TTubo(desk, m.x(), m.y(), a, b);
    }
};

TEST_F(NodosExtremoMenusTest, EachKindShowsOnlyItsOwnEntryAsTheDefault)
{
    // One desk and one pop-up for every kind in turn: what an opening sets must not linger
    // into the next one. A double-click (the default entry) opens the kind's data dialog,
    // which cancelled changes nothing; a branch's entry is disabled and opens nothing.
    const struct {
        std::int16_t codigo;
        const char* entrada;
        const char* defecto;  // top-level default entry, or the submenu's
        const char* dialogo;  // the data dialog the default entry opens; null: disabled
    } casos[] = {
        {1, "mnuNodoSimple", "mnuNodoSimple", nullptr},  // a branch has no data
        {17, "mnuNodoConPerdidaPresion", "mnuNodoConPerdidaPresion", "TfrmDefinirPerdidaPresion"},
        {18, "mnuNodoConPerdidaPresion", "mnuNodoConPerdidaPresion", "TfrmDefinirPerdidaPresion"},
        {21, "mnuNodoExtremoInyeccion", "mnuNodoExtremoInyeccion", "TfrmDefinirDatosExtremoInyeccion"},
        {36, "mnuNodoPulsoPresion", "mnuNodoPulsoPresion", "TfrmDefinirDatosPulsoPresion"},
        {44, "mnuEntradaPresionEstatica", "mnuEntradaPresionEstatica", "TfrmDefinirDatosEntradaPresionEstatica"},
        {39, "mnuNodoCompresorTornillo", "mnuDatosCompresorTornillo", "TfrmDefinirDatosCompresorTornillo"},
        {37, "mnuNodoHibrido", "mnuNodoHibrido", "TfrmDefinirDatosNodoHibrido"},
        {10, "mnuNodoSimple", "mnuNodoSimple", "TfrmDefinirDatosNodoSimple"},
    };
    QMenu* menu = desk->Menu(TMenuDesk::NodoBase);
    QMenu* tornillo = Entrada("mnuNodoCompresorTornillo")->menu();
    // The row order matters. The screw compressor comes before the hybrid node, so the default has
    // to move into the submenu and back out again. Kinds 1 and 10 stand first and last, so the
    // type selection entry has to return after being hidden for the kinds in between.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        TObjeto* nodo = CrearObjetoPorTipo(desk, caso.codigo, 400, 300);
        ASSERT_NE(nodo, nullptr);
        ui->popups.clear();
        ClicDerecho(nodo);
        ASSERT_EQ(ui->popups, std::vector<std::string>{"mnuNodoBase"});
        std::vector<std::string> esperadas{caso.entrada};
        // These two kinds also show the type selection entry. It goes in front because
        // kEntradasDeClase lists it first: for 10 the expected list is mnuSeleccionarTipoNodo,
        // then mnuNodoSimple.
        if (caso.codigo == 1 || caso.codigo == 10)
            esperadas.insert(esperadas.begin(), "mnuSeleccionarTipoNodo");
        EXPECT_EQ(EntradasDeClaseVisibles(), esperadas);
        const bool esTornillo = caso.codigo == TCompresorTornillo::kTipo;
        // Just one of the two menus may hold a default. For 39 the top level has none and the
        // submenu has mnuDatosCompresorTornillo; for 37 the top level has mnuNodoHibrido and the
        // submenu has none.
        EXPECT_EQ(menu->defaultAction(), esTornillo ? nullptr : Entrada(caso.defecto));
        EXPECT_EQ(tornillo->defaultAction(), esTornillo ? Entrada(caso.defecto) : nullptr);
        if (caso.codigo != 10) {
            EXPECT_EQ(Entrada(caso.defecto)->isEnabled(), caso.dialogo != nullptr);
        }
        EXPECT_TRUE(Entrada("mnuDefinirNumIdNodoBase")->isEnabled());
        EXPECT_TRUE(Entrada("mnuEliminarNodo")->isEnabled());

        if (caso.codigo != 10) {
            // The undo depth is taken just before the double-click, so the later comparison covers
            // that gesture alone.
            const std::size_t antes = desk->PilaDeshacer.size();
            ui->dialogs.clear();
            QTest::mouseDClick(desk->pnlFondo, Qt::LeftButton, Qt::NoModifier, Centro(nodo));
            // A null dialog name turns into an empty list, so for the branch the test demands that
            // no dialog at all was opened.
            EXPECT_EQ(ui->dialogs, caso.dialogo ? std::vector<std::string>{caso.dialogo} : std::vector<std::string>{});
            EXPECT_EQ(desk->PilaDeshacer.size(), antes);
        }
        // Every kind is created at the same point, so the previous node has to go before the next
        // click lands there.
        delete nodo;
    }
}

TEST_F(NodosExtremoMenusTest, ScrewCompressorSubmenuSetsItsOwnNumberOnly)
{
    auto* compresor = new TCompresorTornillo(desk, 400, 300);
    // The two numbers start out different, so a dialog that wrote to the wrong one would be
    // noticed.
    compresor->NumId = 4;
    compresor->NumCompresor = 2;
    // The number, the data and the result requests all have their dialogs.
    const struct {
        const char* entrada;
        bool activa;
    } entradas[] = {
        {"mnuDatosCompresorTornillo", true},
        {"mnuDefinirNumIdCompresorTornillo", true},
        {"mnuResMediosCompresorTornillo", true},
        {"mnuResInstantCompresorTornillo", true},
    };
    ClicDerecho(compresor);
    for (const auto& e : entradas) {
        SCOPED_TRACE(e.entrada);
        EXPECT_TRUE(Entrada(e.entrada)->isVisible());
        EXPECT_EQ(Entrada(e.entrada)->isEnabled(), e.activa);
    }

    const std::size_t instantaneas = desk->PilaDeshacer.size();
    // The saved flag is raised by hand so that both outcomes can be seen: it must survive the
    // cancelled dialog and drop after the accepted one.
    desk->ProyectoGuardado = true;
    ResponderNumero("9", false);
    Elegir(compresor, "mnuDefinirNumIdCompresorTornillo");
    EXPECT_EQ(compresor->NumCompresor, 2) << "cancelled";
    EXPECT_TRUE(desk->ProyectoGuardado);

    ResponderNumero("7", true);
    Elegir(compresor, "mnuDefinirNumIdCompresorTornillo");
    // The list accumulates over both choices, so the cancelled run counts too.
    EXPECT_EQ(ui->entriesRun, (std::vector<std::string>{"mnuDefinirNumIdCompresorTornillo",
                                                        "mnuDefinirNumIdCompresorTornillo"}));
    EXPECT_EQ(compresor->NumCompresor, 7);
    EXPECT_EQ(compresor->NumId, 4) << "the node number is another entry's";
    // The baseline dates from before the cancelled attempt, so a total of one more also proves
    // that cancelling added no undo step.
    EXPECT_EQ(desk->PilaDeshacer.size(), instantaneas + 1) << "a manual number is one undo step";
    EXPECT_FALSE(desk->ProyectoGuardado);

    // The node pop-up's own "Numerate manually..." sets the node number, not the compressor's.
    ResponderNumero("11", true);
    Elegir(compresor, "mnuDefinirNumIdNodoBase");
    EXPECT_EQ(compresor->NumId, 11);
    EXPECT_EQ(compresor->NumCompresor, 7);
}

TEST_F(NodosExtremoMenusTest, EngineWalkNumbersThemAsNodesAndPassesThroughLossNodes)
{
    auto* motor = new TMotor4T(desk, 100, 100);
    auto* cilindro = new TCilindro4T(desk, motor, 0, 0);
    TUnionADepositoBase* escape = cilindro->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionEscape);
    ASSERT_NE(escape, nullptr);
    auto* laminar = new TNodoPerdidaPresion(desk, 300, 300, 17);
    auto* turbulento = new TNodoPerdidaPresion(desk, 450, 300, 18);
    auto* rama = new TNodoSimple(desk, 600, 300, 1);
    auto* pulso = new TNodoPulsoPresion(desk, 800, 100);
    auto* entrada = new TEntradaPresionEstatica(desk, 800, 200);
    auto* hibrido = new TNodoHibrido(desk, 800, 300);
    auto* inyeccion = new TNodoExtremoInyeccion(desk, 800, 400);
    auto* compresor = new TCompresorTornillo(desk, 800, 500);
    // The preset numbers 5, 3 and 8 are there to be tested: the walk must replace both node
    // numbers, the compressor's 3 becoming 9 and the pulse node's 8 becoming 5, and leave
    // NumCompresor alone.
    compresor->NumCompresor = 5;
    compresor->NumId = 3;
    pulso->NumId = 8;
    TTubo* t1 = Tubo(escape, laminar);
    TTubo* t2 = Tubo(turbulento, laminar);  // the walk goes through the loss node either way
    TTubo* t3 = Tubo(turbulento, rama);
    std::vector<TTubo*> extremos;
    // The list type is spelled out because the pointers have different classes, from which no
    // common element type could be deduced.
    for (TNodoBase* n : std::initializer_list<TNodoBase*>{pulso, entrada, hibrido, inyeccion, compresor})
        extremos.push_back(Tubo(rama, n));
    ui->ChooseMenuEntry("mnuNumerar");
    QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(motor));
    ASSERT_EQ(ui->entriesRun, std::vector<std::string>{"mnuNumerar"});
    // The chain from the exhaust to the branch takes 1 to 4, and the five ends then take 5 to 9 in
    // the order their pipes were joined to the branch.
    EXPECT_EQ(std::vector<int>({escape->NumId, laminar->NumId, turbulento->NumId, rama->NumId, pulso->NumId,
                                entrada->NumId, hibrido->NumId, inyeccion->NumId, compresor->NumId}),
              std::vector<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // Pipes have a separate count that also starts at 1. The chain uses 1 to 3 and the five end
    // pipes 4 to 8, of which the first and last are checked.
    EXPECT_EQ(std::vector<int>({t1->NumId, t2->NumId, t3->NumId, extremos[0]->NumId, extremos[4]->NumId}),
              std::vector<int>({1, 2, 3, 4, 8}));
    EXPECT_EQ(compresor->NumCompresor, 5) << "the compressor's own number is not the walk's";
}

TEST_F(NodosExtremoMenusTest, EditNumerateNumbersThemWithTheOtherNodesInPanelOrder)
{
    // Creation order and left to right position agree here, and the expected numbers below are
    // listed in that same order.
    std::vector<TNodoBase*> nodos = {
        new TNodoSimple(desk, 100, 100, 10),   new TNodoPulsoPresion(desk, 200, 100),
        new TNodoPerdidaPresion(desk, 300, 100, 18), new TNodoHibrido(desk, 400, 100),
        new TCompresorTornillo(desk, 500, 100), new TNodoExtremoInyeccion(desk, 600, 100),
        new TEntradaPresionEstatica(desk, 700, 100), new TNodoPerdidaPresion(desk, 800, 100, 17),
    };
    auto* compresor = static_cast<TCompresorTornillo*>(nodos[4]);
    compresor->NumCompresor = 5;
    nodos[3]->NumId = 2;
    // Keep the numbers in use: the hybrid node keeps 2, the others fill 1, 3, 4 ...
    ui->AnswerBoxes({IDNO});
    desk->mnuNumerarObjetos->trigger();
    std::vector<int> numeros;
    for (TNodoBase* n : nodos)
        numeros.push_back(n->NumId);
    // The first three nodes take 1, 3 and 4, skipping the 2 held by the hybrid node at index 3,
    // and the remaining four continue with 5 to 8.
    EXPECT_EQ(numeros, std::vector<int>({1, 3, 4, 2, 5, 6, 7, 8}));
    EXPECT_EQ(compresor->NumCompresor, 5);
    // The question about keeping numbers must come up once for the whole run, not once per node or
    // kind.
    EXPECT_EQ(ui->boxes.size(), 1u);
}

} // namespace
