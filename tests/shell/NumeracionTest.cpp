// Numbering the network from an engine's cylinders and in panel order, and the totals of the
// selected pipes.
#include <QTest>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "Elementos.h"
#include "model/Cilindro.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/Motor.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "model/UnionADepositoBase.h"
#include "platform/Messages.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::Centro;
using U = TUnionADepositoBase;

namespace {

class NumeracionTest : public testsupport::UnDeskFixture {
protected:
    void Elegir(TObjeto* o, const std::string& entrada)
    {
        // The choice is set before the right click because that click opens the menu, which needs
        // its answer by then.
        ui->ChooseMenuEntry(entrada);
        QTest::mouseClick(desk->pnlFondo, Qt::RightButton, Qt::NoModifier, Centro(o));
    }
    TNodoSimple* Nodo(int x, int y, std::int16_t tipo) { return new TNodoSimple(desk, x, y, tipo); }
    // A pipe from a to b, or from b to a when al reves: the walk must not depend on it.
    TTubo* Tubo(TNodoBase* a, TNodoBase* b, bool alReves = false)
    {
        // The pipe is placed halfway between the centres of its two nodes, whichever way round
        // they are passed.
        const QPoint m = (Centro(a) + Centro(b)) / 2;
        return alReves ? new TTubo(desk, m.x(), m.y(), b, a) : new TTubo(desk, m.x(), m.y(), a, b);
    }
};

// The parameter is alReves: each test runs once with the pipes laid along the walk and once with
// them laid against it.
class NumeracionMotorTest : public NumeracionTest, public ::testing::WithParamInterface<bool> {};

TEST_P(NumeracionMotorTest, WalksFromTheCylinderExhaustFirstReservoirEndsLast)
{
    const bool alReves = GetParam();
    auto* motor = new TMotor4T(desk, 100, 100);
    auto* cilindro = new TCilindro4T(desk, motor, 0, 0);
    TUnionADepositoBase* escape = cilindro->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionEscape);
    TUnionADepositoBase* admision = cilindro->CrearUnionADeposito(20, U::kLadoIzquierdo, U::kUbicacionAdmision);
    // Both connections are dereferenced later, so a null one ends the test here.
    ASSERT_TRUE(escape && admision);
    auto* rama = Nodo(500, 300, 1);
    auto* atmosfera = Nodo(700, 200, 10);
    auto* remanso = Nodo(700, 400, 12);
    auto* atmosferaAdmision = Nodo(100, 600, 10);
    // Panel order puts the reservoir end's pipe before the atmosphere's: the walk still
    // leaves reservoir ends for last.
    TTubo* t1 = Tubo(escape, rama, alReves);
    TTubo* t3 = Tubo(rama, remanso, alReves);
    TTubo* t2 = Tubo(rama, atmosfera, alReves);
    TTubo* t4 = Tubo(admision, atmosferaAdmision, alReves);
    rama->NumId = 77;  // every number is cleared first
    // Taken just before numbering, so the check below shows that the whole operation adds exactly
    // one undo step.
    const std::size_t antes = desk->PilaDeshacer.size();
    Elegir(motor, "mnuNumerar");
    EXPECT_EQ(cilindro->NumId, 1);
    // The nodes and the pipes are counted separately. At the branch the pipes take 2 and 3 in
    // panel order, while the reservoir end waits and lets the atmosphere have 3 before it takes 4.
    // It waits only for the exhaust side: the intake connection follows with 5.
    const std::vector<std::pair<TObjeto*, int>> esperados = {
        {escape, 1}, {rama, 2}, {remanso, 4}, {atmosfera, 3}, {admision, 5}, {atmosferaAdmision, 6},
        {t1, 1},     {t3, 2},   {t2, 3},      {t4, 4},  // pipes in the order the walk meets them
    };
    // Comparing whole lists makes a failure print the complete numbering, not just one wrong
    // element.
    std::vector<int> numeros, deseados;
    for (const auto& [o, n] : esperados) {
        numeros.push_back(o->NumId);
        deseados.push_back(n);
    }
    EXPECT_EQ(numeros, deseados);
    EXPECT_EQ(desk->PilaDeshacer.size(), antes + 1);
    EXPECT_EQ(desk->PilaDeshacer.back().Descripcion, LoadStr(354));
}

INSTANTIATE_TEST_SUITE_P(ExtremosDeTubo, NumeracionMotorTest, ::testing::Bool());

// Without a cylinder the walk has nowhere to start, but the clearing still happens: the 4 and the
// 2 given here both end as 0.
TEST_F(NumeracionTest, EngineWithoutCylindersLeavesEveryNumberZero)
{
    auto* motor = new TMotor4T(desk, 100, 100);
    auto* a = Nodo(300, 300, 10);
    auto* b = Nodo(600, 300, 10);
    TTubo* t = Tubo(a, b);
    a->NumId = 4;
    t->NumId = 2;
    Elegir(motor, "mnuNumerar");
    EXPECT_EQ(a->NumId, 0);
    EXPECT_EQ(b->NumId, 0);
    EXPECT_EQ(t->NumId, 0);
}

// The reservoir end hangs from the first branch, and its pipe is made before the one leading to
// the second branch. It still gets 5, after the second branch (3) and the atmosphere beyond it
// (4).
TEST_F(NumeracionTest, ReservoirEndsWaitForEveryBranch)
{
    auto* motor = new TMotor4T(desk, 100, 100);
    auto* cilindro = new TCilindro4T(desk, motor, 0, 0);
    TUnionADepositoBase* escape = cilindro->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionEscape);
    auto* rama = Nodo(500, 300, 1);
    auto* remanso = Nodo(700, 200, 12);
    auto* rama2 = Nodo(700, 400, 1);
    auto* atmosfera = Nodo(900, 400, 10);
    Tubo(escape, rama);
    Tubo(rama, remanso);
    Tubo(rama, rama2);
    Tubo(rama2, atmosfera);
    Elegir(motor, "mnuNumerar");
    EXPECT_EQ(std::vector<int>({escape->NumId, rama->NumId, rama2->NumId, atmosfera->NumId, remanso->NumId}),
              std::vector<int>({1, 2, 3, 4, 5}));
}

TEST_F(NumeracionTest, PlenumReachedThroughAnIntakePipeGivesItsNumberBack)
{
    // In the exhaust pass the walk reaches plenum A first, whose other connection carries an
    // intake pipe: A gives its number up and waits for the intake pass. B, reached next,
    // must get 1 and A then 2, without a gap.
    auto* motor = new TMotor4T(desk, 100, 100);
    auto* cilindro = new TCilindro4T(desk, motor, 0, 0);
    TUnionADepositoBase* escape = cilindro->CrearUnionADeposito(20, U::kLadoDerecho, U::kUbicacionEscape);
    TUnionADepositoBase* admision = cilindro->CrearUnionADeposito(20, U::kLadoIzquierdo, U::kUbicacionAdmision);
    auto* a = new TDepositoVolCte(desk, 600, 300);
    auto* b = new TDepositoVolCte(desk, 600, 600);
    TUnionADepositoBase* aEntrada = a->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* aSalida = a->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    TUnionADepositoBase* bEntrada = b->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    auto* rama = Nodo(400, 450, 1);
    Tubo(escape, rama);
    // Made before the pipe to B, which is what brings the walk to A first.
    Tubo(rama, aSalida);
    Tubo(rama, bEntrada);
    // A TipoConducto of 1 marks this pipe as intake. It hangs from A's other connection, so A is
    // not settled in the exhaust pass.
    Tubo(admision, aEntrada)->DatosGenerales.TipoConducto = 1;
    Elegir(motor, "mnuNumerar");
    EXPECT_EQ(b->NumId, 1);
    EXPECT_EQ(a->NumId, 2) << "plenum numbers keep no gaps";
}

TEST_F(NumeracionTest, EditNumeratesEachCategoryInPanelOrder)
{
    auto* a = Nodo(100, 100, 10);
    auto* b = Nodo(400, 100, 10);
    // Made before the two constant-volume plenums, so its expected number 3 can only come from the
    // order of the kinds, not from panel order.
    auto* v = new TDepositoVolVariable(desk, 200, 400);
    auto* p1 = new TDepositoVolCte(desk, 400, 400);
    auto* p2 = new TDepositoVolCte(desk, 600, 400);
    auto* c = Nodo(100, 700, 10);
    auto* d = Nodo(400, 700, 10);
    TTubo* t1 = Tubo(a, b);
    TTubo* t2 = Tubo(c, d);
    // Set to true so that the last check can show that numbering marks the project as changed.
    desk->ProyectoGuardado = true;
    desk->mnuNumerarObjetos->trigger();
    EXPECT_EQ(std::vector<int>({a->NumId, b->NumId, c->NumId, d->NumId}), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(std::vector<int>({p1->NumId, p2->NumId, v->NumId}), std::vector<int>({1, 2, 3}))
        << "constant-volume plenums first, then variable-volume ones";
    EXPECT_EQ(std::vector<int>({t1->NumId, t2->NumId}), std::vector<int>({1, 2}));
    // No element had a number beforehand, so there was nothing to ask about.
    EXPECT_TRUE(ui->boxes.empty());
    EXPECT_FALSE(desk->ProyectoGuardado);
}

// Each case starts from the numbers 3, 0, 1, 0. No keeps the 3 and the 1 and fills the gaps with
// the free numbers 2 and 4, Yes renumbers all four in panel order, and Cancel changes nothing.
TEST_F(NumeracionTest, EditNumerateAsksWhetherToKeepExistingNumbers)
{
    const struct {
        int respuesta;
        std::vector<int> nodos;
    } casos[] = {
        {IDNO, {3, 2, 1, 4}},
        {IDYES, {1, 2, 3, 4}},
        {IDCANCEL, {3, 0, 1, 0}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.respuesta);
        std::vector<TNodoSimple*> n = {Nodo(100, 100, 10), Nodo(300, 100, 10), Nodo(500, 100, 10), Nodo(700, 100, 10)};
        n[0]->NumId = 3;
        n[2]->NumId = 1;
        // The answer must be queued before the trigger, since the question comes up while the
        // action runs.
        ui->AnswerBoxes({caso.respuesta});
        desk->mnuNumerarObjetos->trigger();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, LoadStr(406));
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(407));
        EXPECT_EQ(ui->boxes[0].flags, MB_YESNOCANCEL | MB_ICONWARNING | MB_TASKMODAL);
        EXPECT_EQ(std::vector<int>({n[0]->NumId, n[1]->NumId, n[2]->NumId, n[3]->NumId}), caso.nodos);
        // The next case needs a desk without these nodes, or their numbers would count as taken.
        // The recorded boxes are cleared for the same reason: each round expects exactly one.
        for (TNodoSimple* o : n)
            delete o;
        ui->boxes.clear();
    }
}

// A number given by hand in any of the three lists (a node, a plenum, a pipe) makes Edit >
// Numerate ask whether to include the elements already numbered; No keeps that number.
TEST_F(NumeracionTest, ANumberGivenByHandInAnyListMakesEditNumerateAsk)
{
    const char* const listas[] = {"node", "plenum", "pipe"};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(listas[i]);
        // Empties the desk, so that the only number found in this round is the one given below.
        desk->mnuSeleccionarTodoClick();
        desk->mnuBorrarClick();
        auto* a = Nodo(100, 100, 10);
        TTubo* tubo = Tubo(a, Nodo(400, 100, 10));
        auto* deposito = new TDepositoVolCte(desk, 300, 400);
        // The casts bring the three pointer types to their common base, which the conditional
        // operator needs.
        TObjeto* numerado = i == 0 ? static_cast<TObjeto*>(a) : i == 1 ? static_cast<TObjeto*>(deposito) : tubo;
        // The number is 2 because each of these elements is the first of its list: a full
        // renumbering would give it 1, so a 2 that survives was really kept.
        numerado->NumId = 2;
        ui->AnswerBoxes({IDNO});
        desk->mnuNumerarObjetos->trigger();
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_EQ(ui->boxes[0].text, LoadStr(406));
        EXPECT_EQ(numerado->NumId, 2) << "kept";
        ui->boxes.clear();
    }
}

TEST_F(NumeracionTest, TotalsOfTheSelectedPipes)
{
    auto* corto = Tubo(Nodo(100, 100, 10), Nodo(400, 100, 10));
    auto* largo = Tubo(Nodo(100, 300, 10), Nodo(400, 300, 10));
    corto->Tramos = {{0.1234f, 0.05f}};
    largo->Tramos = {{0.2f, 0.05f}};
    desk->DeseleccionarTodo();
    // With nothing selected the box still appears, with a total of 0.
    ui->ExpectBox(LoadStr(307) + "0");
    desk->mnuLongitudTubosClick();

    corto->AsignarSeleccionado(true);
    largo->AsignarSeleccionado(true);
    // Lengths are added and shown a thousandfold: 0.1234 + 0.2 = 0.3234 gives 323.4. The right
    // click on one of the selected pipes leaves the other selected, since both are in the total.
    ui->ExpectBox(LoadStr(307) + "323.4");
    Elegir(largo, "mnuLongitudTubos");
    EXPECT_EQ(ui->boxes.back().caption, LoadStr(309));
    EXPECT_EQ(ui->boxes.back().flags, MB_ICONINFORMATION | MB_TASKMODAL);

    largo->DatosGenerales.DiametroEntrada = 0.1f;
    largo->Tramos = {{1.0f, 0.1f}};
    // A single stretch of length 1 and diameter 0.1 gives 3.1415 / 4 x 0.01 = 0.00785375. The
    // expected value rests on pi cut to 3.1415; a fuller pi would give 0.00785398 and fail here.
    ASSERT_FLOAT_EQ(largo->ObtenerVolumen(), 0.00785375f);
    desk->DeseleccionarTodo();
    // The volume is shown a millionfold. The selection was cleared, so the right click itself
    // picks the long pipe, and the short one adds nothing to the total.
    ui->ExpectBox(LoadStr(308) + "7853.75");
    Elegir(largo, "mnuVolumenTubos");
}

} // namespace
