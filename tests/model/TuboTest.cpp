// The pipe: construction and its nodes, node changes, geometry figures, hint, study
// variables, default composition, link ids, and the lines and arrow on the desk background.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <functional>

#include "Elementos.h"
#include "VariablesEstudio.h"
#include "DeskFixture.h"
#include "model/NodoSimple.h"
#include "model/Tubo.h"
#include "platform/Canvas.h"
#include "platform/Messages.h"

using namespace platform;
using testsupport::Centro;

// Segments compare and print by their coordinates.
static bool operator==(const stSegmentoTubo& a, const stSegmentoTubo& b)
{
    // The ends are ordered: the same line given from its other end counts as a different segment,
    // so the tests also fix the direction of drawing.
    return a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2;
}
// gtest finds this by the argument's type, so it stays outside the unnamed namespace below.
// Without it a failed comparison would print the segment as raw bytes.
static void PrintTo(const stSegmentoTubo& s, std::ostream* os)
{
    *os << "(" << s.x1 << "," << s.y1 << ")-(" << s.x2 << "," << s.y2 << ")";
}

namespace {

class TuboTest : public testsupport::UnDeskFixture {
protected:
    void SetUp() override
    {
        UnDeskFixture::SetUp();
        // Set before the redraw, so that the background which Pixel samples is drawn with the grid
        // off.
        principal->GridActivo = false;
        desk->ActualizarDibujo();
    }

    // The type decides how many pipes the node takes: 16 is full after one, as the refusal tests
    // use, while the default 1 accepts several.
    TNodoSimple* Nodo(int x, int y, std::int16_t tipo = 1) { return new TNodoSimple(desk, x, y, tipo); }
    // Reads the desk's background canvas, where the pipes' lines and arrows are drawn, and not the
    // picture of an element.
    TColor Pixel(int x, int y) { return desk->LienzoFondo().Pixel(x, y); }
};

TEST_F(TuboTest, NewPipeWithoutNodesGetsUndefinedNodesAndDefaults)
{
    auto* t = new TTubo(desk, 200, 100, nullptr, nullptr);
    EXPECT_FALSE(t->Rigido);
    EXPECT_EQ(Centro(t), QPoint(200, 100));
    EXPECT_EQ(t->Width(), 20);
    EXPECT_EQ(t->TipoObjeto, 9);
    EXPECT_EQ(t->ObtenerNombreTipo(), "TUBO");
    ASSERT_NE(t->NodoIzquierdo, nullptr);
    ASSERT_NE(t->NodoDerecho, nullptr);
    EXPECT_EQ(t->NodoIzquierdo->TipoObjeto, 24);
    EXPECT_EQ(t->NodoDerecho->TipoObjeto, 24);
    // Each undefined node stands 30 pixels from the symbol's centre in both directions: (200 - 30,
    // 100 - 30) on the left and (200 + 30, 100 + 30) on the right.
    EXPECT_EQ(Centro(t->NodoIzquierdo), QPoint(170, 70));
    EXPECT_EQ(Centro(t->NodoDerecho), QPoint(230, 130));
    // The link has to hold both ways: the pipe names the node and the node lists the pipe, once.
    EXPECT_EQ(t->NodoIzquierdo->Tubos(), std::vector<TTubo*>{t});
    EXPECT_EQ(t->NodoDerecho->Tubos(), std::vector<TTubo*>{t});

    const stGFDatosTubo& d = t->DatosGenerales;
    EXPECT_EQ(d.TipoConducto, 0);
    EXPECT_EQ(d.PresionInicial, 1.0f);
    EXPECT_EQ(d.NumConductosIntercooler, 1);
    EXPECT_EQ(d.CalculoTempPared, 1);
    EXPECT_EQ(d.TempAguaRefrigeracion, 60.0f);
    EXPECT_EQ(d.EmisividadExterna, 0.5f);
    EXPECT_EQ(t->ModeloCalculo.NumeroCourant, 1.0f);
    EXPECT_EQ(t->ModeloCalculo.ParametroCESE, 2.0f);
    EXPECT_EQ(t->CompInicial.AireFresco, 1.0f);
    EXPECT_EQ(t->CompInicial.N2, 0.0f);
    // One segment for each half, from a node to the symbol's centre.
    EXPECT_EQ(t->Segmentos.size(), 2u);
    EXPECT_TRUE(ui->boxes.empty());
    delete t;
}

TEST_F(TuboTest, DroppedNodeMakesRigidPipeCentredBetweenItsEnds)
{
    TNodoSimple* a = Nodo(100, 100, 0);
    TNodoSimple* b = Nodo(301, 151, 0);
    // With both nodes given and 0, 0 as position, the symbol goes midway between them: (100 + 301)
    // / 2 and (100 + 151) / 2 drop their halves and give (200, 125).
    TTubo* t = new TTubo(desk, 0, 0, a, b);
    EXPECT_TRUE(t->Rigido);
    EXPECT_EQ(t->NodoIzquierdo, a);
    EXPECT_EQ(t->NodoDerecho, b);
    EXPECT_EQ(Centro(t), QPoint(200, 125));
    EXPECT_EQ(a->Tubos(), std::vector<TTubo*>{t});
    EXPECT_EQ(b->Tubos(), std::vector<TTubo*>{t});

    // Swaps which node is left and which is right. The nodes' own lists stay as they are, since
    // both still hold the pipe.
    t->CambiarSentidoFlujo();
    EXPECT_EQ(t->NodoIzquierdo, b);
    EXPECT_EQ(t->NodoDerecho, a);
    EXPECT_EQ(a->Tubos(), std::vector<TTubo*>{t});

    // A rigid symbol follows its nodes.
    b->CentrarEnPunto(401, 251);
    // The midpoint is worked out anew from (100, 100) and (401, 251), again dropping the halves:
    // (250, 175).
    t->Recolocar();
    EXPECT_EQ(Centro(t), QPoint(250, 175));
}

TEST_F(TuboTest, DestroyedPipeLeavesBothNodes)
{
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(300, 100);
    // A second pipe between the same two nodes, so the test shows that deleting one takes off just
    // that one and not every pipe joining the pair.
    TTubo* otro = new TTubo(desk, 0, 0, a, b);
    TTubo* t = new TTubo(desk, 0, 0, a, b);
    delete t;
    EXPECT_EQ(a->Tubos(), std::vector<TTubo*>{otro});
    EXPECT_EQ(b->Tubos(), std::vector<TTubo*>{otro});
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TTubo>(), std::vector<TTubo*>{otro});
}

// An end node that refuses the pipe (it is full, or it is the other end too) is not kept:
// the pipe gets a new undefined node there, so every end it names lists it, and the full
// node can go without leaving the pipe a link to it.
TEST_F(TuboTest, AnEndNodeThatRefusesThePipeIsReplacedByANewUndefinedNode)
{
    // Either one end is a node that is already full, or both ends are the same node; the flags say
    // which end the pipe should fail to keep.
    struct Caso {
        const char* que;
        bool izquierdoLleno, derechoLleno, mismoNodo;
    };
    for (const Caso c : {Caso{"a full left end", true, false, false}, Caso{"a full right end", false, true, false},
                         Caso{"both ends on one closed end", false, false, true},
                         Caso{"both ends on one branch", false, false, true}}) {
        // Gives a fresh node that accepts the pipe, or a type 16 node already filled by another
        // pipe.
        auto nodo = [this](bool lleno) -> TNodoBase* {
            if (!lleno)
                return Nodo(300, 100);
            TNodoSimple* n = Nodo(100, 100, 16);
            // The pipe is not kept in a variable; it is made only to use up the single place of
            // the node, and the clean-up at the end of the round finds it through the desk.
            new TTubo(desk, 0, 0, n, Nodo(200, 200));
            return n;
        };
        // The label also selects the case: a name ending in "branch" gives a type 1 node, any
        // other a type 16 node. Rewording a label can therefore change what is tested.
        TNodoBase* izquierdo = c.mismoNodo ? Nodo(100, 300, std::string(c.que).ends_with("branch") ? 1 : 16)
                                           : nodo(c.izquierdoLleno);
        TNodoBase* derecho = c.mismoNodo ? izquierdo : nodo(c.derechoLleno);
        // Only a full node brings up a message. When both ends are one node the second end is
        // replaced silently, even on a type 16 node that the first end has just filled.
        if (c.izquierdoLleno || c.derechoLleno)
            ui->ExpectBox(LoadStr(7001));
        auto* t = new TTubo(desk, 0, 0, izquierdo, derecho);
        ui->CheckBoxes();
        EXPECT_NE(t->NodoIzquierdo, t->NodoDerecho) << c.que;
        EXPECT_EQ(t->NodoIzquierdo == izquierdo, !c.izquierdoLleno) << c.que;
        // With one node at both ends the left end keeps it and the right end gets the replacement,
        // so the right end has one more reason to differ from what was asked.
        EXPECT_EQ(t->NodoDerecho == derecho, !c.derechoLleno && !c.mismoNodo) << c.que;
        for (TNodoBase* n : {t->NodoIzquierdo, t->NodoDerecho}) {
            const std::vector<TTubo*> tubos = n->Tubos();
            // Exactly one: 0 would be an end that does not know its pipe, 2 a pipe entered twice.
            EXPECT_EQ(std::count(tubos.begin(), tubos.end(), t), 1) << c.que;
            // Only a node that this test did not supply is a replacement, and that one must be of
            // the undefined type.
            if (n != izquierdo && n != derecho) {
                EXPECT_EQ(n->TipoObjeto, CodigoTipo::NodoIndefinido) << c.que;
            }
        }
        // The full node goes and a snapshot is taken: the pipe's record names no node that went.
        if (c.izquierdoLleno || c.derechoLleno)
            delete (c.izquierdoLleno ? izquierdo : derecho);
        desk->GuardarDeshacer("snapshot");
        // Fetches the list again after each delete, so an element that goes together with another
        // is not deleted twice. The next case then starts on an empty desk.
        for (std::vector<TObjeto*> o = desk->Objetos(); !o.empty(); o = desk->Objetos())
            delete o.back();
    }
}

TEST_F(TuboTest, CambiarNodoMovesAnEndOrRefuses)
{
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(300, 100);
    TNodoSimple* c = Nodo(100, 300);
    TTubo* t = new TTubo(desk, 0, 0, a, b);

    // Onto its own other end: nothing, silently.
    t->CambiarNodo(a, b);
    EXPECT_EQ(t->NodoIzquierdo, a);
    EXPECT_EQ(b->Tubos(), std::vector<TTubo*>{t});
    EXPECT_TRUE(ui->boxes.empty());

    // Both sides change together: the old node drops the pipe and the new one lists it. From here
    // on a is no longer an end, which the second refusal below relies on.
    t->CambiarNodo(a, c);
    EXPECT_EQ(t->NodoIzquierdo, c);
    EXPECT_TRUE(a->Tubos().empty());
    EXPECT_EQ(c->Tubos(), std::vector<TTubo*>{t});

    struct Caso { TNodoBase* actual; TNodoBase* nuevo; int mensaje; const char* texto; };
    TNodoSimple* lleno = Nodo(400, 400, 16);
    new TTubo(desk, 0, 0, lleno, Nodo(500, 400));
    // First a true end moved onto a full node, then a node that stopped being an end above. The
    // two failures have separate messages.
    for (const Caso caso : {Caso{b, lleno, 6801, "The specified connection has reached the maximum possible number of ducts."},
                            Caso{a, Nodo(50, 50), 6802, "The indicated connection does not belong to the duct."}}) {
        // Drops the box of the previous case so that the count of one below holds for this case
        // alone.
        ui->boxes.clear();
        ui->ExpectBox(caso.texto);
        t->CambiarNodo(caso.actual, caso.nuevo);
        ASSERT_EQ(ui->boxes.size(), 1u) << caso.mensaje;
        EXPECT_EQ(ui->boxes[0].text, LoadStr(caso.mensaje));
        EXPECT_EQ(ui->boxes[0].caption, LoadStr(401));
        EXPECT_EQ(ui->boxes[0].flags, MB_ICONERROR | MB_TASKMODAL);
        // After either refusal both ends are as they were, so a failed move leaves no half-changed
        // pipe.
        EXPECT_EQ(t->NodoIzquierdo, c);
        EXPECT_EQ(t->NodoDerecho, b);
        // The full node still has only the pipe that filled it, and the fresh node has none: a
        // refused pipe is not entered in the target's list.
        EXPECT_EQ(caso.nuevo->ContarTubos(), caso.mensaje == 6801 ? 1 : 0);
    }
}

TEST_F(TuboTest, DesacoplarNodoPutsNewUndefinedNodeBesideTheOldOne)
{
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(300, 100);
    TTubo* t = new TTubo(desk, 0, 0, a, b);
    // Changes only the pipe's side of the link. The old node goes on listing the pipe until
    // QuitarTubo is called, and callers must do that themselves.
    t->DesacoplarNodo(a, 1);
    TNodoBase* nuevo = t->NodoIzquierdo;
    ASSERT_NE(nuevo, a);
    EXPECT_EQ(nuevo->TipoObjeto, 24);
    // The new node is set 10 pixels right of and below the old one at (100, 100), so the two do
    // not cover each other.
    EXPECT_EQ(Centro(nuevo), QPoint(110, 110));
    EXPECT_EQ(nuevo->Tubos(), std::vector<TTubo*>{t});
    EXPECT_EQ(a->Tubos(), std::vector<TTubo*>{t});  // the caller takes it off
    a->QuitarTubo(t);
    EXPECT_EQ(t->NodoDerecho, b);

    // Counted before the refused call, to show that the refusal comes before a new node is made
    // and leaves no stray one on the desk.
    const std::size_t nodos = desk->BuscarObjetosPorTipo<TNodoSimple>().size();
    ui->ExpectBox("The indicated connection does not belong to the duct.");
    t->DesacoplarNodo(a, 0);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_EQ(ui->boxes[0].text, LoadStr(6802));
    EXPECT_EQ(desk->BuscarObjetosPorTipo<TNodoSimple>().size(), nodos);
    EXPECT_EQ(t->NodoIzquierdo, nuevo);
}

// The inlet diameter is separate from the sections: each section gives its length and outlet
// diameter, and starts with the diameter where the one before it ended.
struct CasoGeometria {
    const char* nombre;
    float entrada;
    std::vector<stTramoTubo> tramos;
    float longitud, volumen, derecho, angulo;
};

TEST_F(TuboTest, GeometryFigures)
{
    // Volumes are cone frustums on radii. For two sections: 3.1415 / 3 x 0.1 x (0.025² + 0.025 x
    // 0.015 + 0.015²) = 1.2828e-4, plus 0.7068e-4 for the straight second one, gives 1.9896e-4. In
    // the last case the section without length adds no volume, but its jump in diameter counts as
    // a 90 degree cone.
    const CasoGeometria casos[] = {
        {"no sections", 0.05f, {}, 0, 0, 0, 0},
        // atan(0.01 / 0.1) in the first section, 0 in the second: the largest wins.
        {"two sections", 0.05f, {{0.1f, 0.03f}, {0.1f, 0.03f}}, 0.2f, 1.989617e-4f, 0.03f, 5.710593f},
        // 3.1415 / 3 x 3 x 0.0025, not pi x 0.0025.
        {"cylinder", 0.1f, {{1.0f, 0.1f}}, 1.0f, 0.00785375f, 0.1f, 0},
        {"zero length", 0.05f, {{0.2f, 0.05f}, {0.0f, 0.08f}}, 0.2f, 3.926875e-4f, 0.08f, 90.0f},
    };
    auto* t = new TTubo(desk, 200, 100, nullptr, nullptr);
    for (const CasoGeometria& c : casos) {
        SCOPED_TRACE(c.nombre);
        t->DatosGenerales.DiametroEntrada = c.entrada;
        t->Tramos = c.tramos;
        EXPECT_FLOAT_EQ(t->ObtenerLongitud(), c.longitud);
        // The tolerance is relative, 1 part in 100000, finer than the gap between 3.1415 and pi
        // (about 3 in 100000), so using the exact constant would fail. With no sections it becomes
        // 0 and the volume must be exactly 0.
        EXPECT_NEAR(t->ObtenerVolumen(), c.volumen, c.volumen * 1e-5);
        EXPECT_FLOAT_EQ(t->ObtenerDiametroDerecho(), c.derecho);
        EXPECT_NEAR(t->ObtenerAnguloMaximoCono(), c.angulo, 1e-4);
    }
    // The cylinder once more, this time without tolerance: the float result must match exactly.
    t->DatosGenerales.DiametroEntrada = 0.1f;
    t->Tramos = {{1.0f, 0.1f}};
    EXPECT_EQ(t->ObtenerVolumen(), 0.00785375f);
}

TEST_F(TuboTest, HintListsLengthDiametersSectionsAndPressure)
{
    auto* t = new TTubo(desk, 200, 100, nullptr, nullptr);
    t->DatosGenerales.DiametroEntrada = 0.05f;
    t->DatosGenerales.PresionInicial = 1.25f;
    // The hint is text built by this call and does not follow the fields, so it has to be built
    // again after each change.
    t->ObtenerTextoAyuda();
    // Without sections there is no outlet line, while length and section count are still listed as
    // 0. The inlet of 0.05 appears as 50, in thousandths.
    EXPECT_EQ(t->Hint(), LoadStr(2828) + ": 0\n" + LoadStr(2825) + ": 50\n" + LoadStr(2839) + ": 0\n" +
                             LoadStr(2841) + ": 1.25\n");

    // The lengths are added, 0.1 + 0.1234 = 0.2234, shown as 223.4. The outlet is that of the last
    // section, 0.0405, shown as 40.5.
    t->Tramos = {{0.1f, 0.03f}, {0.1234f, 0.0405f}};
    t->ObtenerTextoAyuda();
    EXPECT_EQ(t->Hint(), LoadStr(2828) + ": 223.4\n" + LoadStr(2825) + ": 50\n" + LoadStr(2829) + ": 40.5\n" +
                             LoadStr(2839) + ": 2\n" + LoadStr(2841) + ": 1.25\n");
}

TEST_F(TuboTest, StudyVariablesFollowDuctTypeAndWallModel)
{
    auto* t = new TTubo(desk, 200, 100, nullptr, nullptr);
    // Receives pointers to the pipe's own variables, so they are valid only while the pipe exists.
    std::vector<stVarEstParametricoBase*> v;
    t->ObtenerVariablesParametricas(v);
    // The list has nine entries even when some do not apply; those are marked unavailable instead
    // of left out, which keeps each index fixed.
    ASSERT_EQ(v.size(), 9u);
    EXPECT_TRUE(v[0]->Disponible);
    EXPECT_FALSE(v[1]->Disponible);  // length and outlet diameter need sections
    EXPECT_FALSE(v[2]->Disponible);

    t->Tramos = {{0.5f, 0.04f}};
    const stGFDatosTubo& d = t->DatosGenerales;
    // Length and outlet diameter are bound to fields inside the first section. Replacing or
    // resizing Tramos can move those fields, so the variables have to be gathered again before
    // they are used.
    testsupport::ExpectVariablesEstudio({t, 10106}, {{&t->VarDiametroEntrada, &d.DiametroEntrada, 2825, 5, 1000},
                                                     {&t->VarLongitud, &t->Tramos[0].Longitud, 2828, 3, 1000},
                                                     {&t->VarDiametroSalida, &t->Tramos[0].DiametroSalida, 2829, 3, 1000},
                                                     {&t->VarTempInicialPared, &d.TempInicialPared, 2804, 3, 1},
                                                     {&t->VarEspesorPared, &d.EspesorPared, 2830, 5, 1000},
                                                     {&t->VarDensidad, &d.Densidad, 2832, 5, 1},
                                                     {&t->VarCalorEspecifico, &d.CalorEspecifico, 2833, 5, 1},
                                                     {&t->VarConductividad, &d.Conductividad, 2831, 5, 1},
                                                     {&t->VarTempAgua, &d.TempAguaRefrigeracion, 2851, 3, 1}});
    // The stored 0.5 is shown multiplied by the factor 1000 given above.
    EXPECT_EQ(t->VarLongitud.ObtenerTextoValorActual(), "500");

    // The user's choice survives rebinding.
    t->VarLongitud.Parametrico = true;
    // Emptied before each new call so that the indexes used below refer to a single list.
    v.clear();
    t->ObtenerVariablesParametricas(v);
    EXPECT_TRUE(t->VarLongitud.Parametrico);

    // pared is the expected state of variables 4 to 7 and agua that of variable 8.
    struct Caso { std::int8_t tipo; std::int32_t calculo, refrigerante; bool pared, agua; };
    // The wall data need duct type 1 or 2 and a wall model other than 2. Water temperature is
    // offered in the second row only; the third has the same coolant, but its wall model 2
    // switches off both.
    const Caso casos[] = {
        {2, 0, 0, true, false}, {1, 1, 1, true, true}, {2, 2, 1, false, false},
        {3, 0, 1, false, false}, {0, 0, 1, false, false},
    };
    for (const Caso c : casos) {
        t->DatosGenerales.TipoConducto = c.tipo;
        t->DatosGenerales.CalculoTempPared = c.calculo;
        t->DatosGenerales.TipoRefrigerante = c.refrigerante;
        v.clear();
        t->ObtenerVariablesParametricas(v);
        const std::string caso = "type " + std::to_string(c.tipo) + " wall " + std::to_string(c.calculo) +
                                 " coolant " + std::to_string(c.refrigerante);
        // Thickness, density, specific heat and conductivity are switched as a group. The wall's
        // initial temperature, at index 3, is not part of it and stays available throughout.
        for (std::size_t i = 4; i <= 7; ++i)
            EXPECT_EQ(v[i]->Disponible, c.pared) << caso << " variable " << i;
        EXPECT_EQ(v[8]->Disponible, c.agua) << caso;
        EXPECT_TRUE(v[0]->Disponible && v[1]->Disponible && v[2]->Disponible && v[3]->Disponible) << caso;
    }
}

TEST_F(TuboTest, DefaultCompositionFollowsDuctType)
{
    auto* t = new TTubo(desk, 200, 100, nullptr, nullptr);
    t->DatosGenerales.TipoConducto = 3;
    EXPECT_EQ(t->CompInicial.AireFresco, 1.0f);  // the type alone changes nothing
    EXPECT_EQ(t->CompInicial.GasQuemado, 0.0f);

    struct Caso { std::int8_t tipo; float quemado, fresco; std::uint32_t o2; };
    // Types 3 and 2 start with burnt gas, the others with fresh air. Types 0 and 7 get the fresh
    // air fraction without an oxygen value.
    const Caso casos[] = {
        {3, 1, 0, 0x3D9C3159}, {2, 1, 0, 0x3D9C3159}, {1, 0, 1, std::bit_cast<std::uint32_t>(0.2275754f)},
        {4, 0, 1, std::bit_cast<std::uint32_t>(0.2275754f)}, {0, 0, 1, 0}, {7, 0, 1, 0},
    };
    for (const Caso c : casos) {
        t->DatosGenerales.TipoConducto = c.tipo;
        t->AsignarComposicionPorDefecto();
        EXPECT_EQ(t->CompInicial.GasQuemado, c.quemado) << int(c.tipo);
        EXPECT_EQ(t->CompInicial.AireFresco, c.fresco) << int(c.tipo);
        // Compares bits, so a result one float step away fails, and so does a negative zero where
        // 0 is expected.
        EXPECT_EQ(std::bit_cast<std::uint32_t>(t->CompInicial.O2), c.o2) << int(c.tipo);
        EXPECT_EQ(t->CompInicial.Combustible, 0.0f) << int(c.tipo);
        // Each default has to pass the pipe's own check of the mass fractions.
        EXPECT_TRUE(t->ComprobarFraccionMasica(false, true)) << int(c.tipo);
    }
    // Starts from the last valid default and halves only the fresh air, so the refusal comes from
    // this one change.
    t->CompInicial.AireFresco = 0.5f;
    EXPECT_FALSE(t->ComprobarFraccionMasica(false, false));
}

TEST_F(TuboTest, LinkIdsAreUniqueOnTheDesk)
{
    auto* a = new TTubo(desk, 200, 100, nullptr, nullptr);
    auto* b = new TTubo(desk, 400, 100, nullptr, nullptr);
    EXPECT_NE(a->IdTubo, b->IdTubo);
    // The link id and the displayed number are separate values: the desk finds the pipe by its
    // IdTubo and returns its NumId.
    b->NumId = 7;
    EXPECT_EQ(desk->ObtenerNumeroTubo(b->IdTubo), 7);
    // Repeated because a clash that shows up only now and then could slip through a single try.
    for (int i = 0; i < 20; ++i) {
        const std::int32_t antes = a->IdTubo;
        a->AsignarNuevoId();
        EXPECT_NE(a->IdTubo, antes);
        EXPECT_NE(a->IdTubo, b->IdTubo);
    }
}

TEST_F(TuboTest, IntercoolerDuctsDrawTwoParallelLinesPerHalf)
{
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(300, 100);
    TTubo* t = new TTubo(desk, 0, 0, a, b);
    // The reference picture for a single duct: left node to symbol, then symbol to right node,
    // both along y = 100.
    EXPECT_EQ(t->Segmentos, (std::vector<stSegmentoTubo>{{100, 100, 200, 100}, {200, 100, 300, 100}}));

    // Offset by Width div 4 = 5 to either side.
    t->DatosGenerales.NumConductosIntercooler = 2;
    // The segments are worked out by this call; setting the number of ducts alone leaves the old
    // ones in place.
    t->Recolocar();
    EXPECT_EQ(t->Segmentos, (std::vector<stSegmentoTubo>{
                                {100, 105, 200, 105}, {100, 95, 200, 95}, {200, 105, 300, 105}, {200, 95, 300, 95}}));

    // A symbol standing on its left node: that half stays one plain line.
    TTubo* sobreNodo = new TTubo(desk, 100, 100, a, b);
    sobreNodo->DatosGenerales.NumConductosIntercooler = 2;
    sobreNodo->Recolocar();
    // The first half has no length and so no direction to shift sideways from. The second half
    // then spans the whole way from 100 to 300 and is doubled as usual.
    EXPECT_EQ(sobreNodo->Segmentos,
              (std::vector<stSegmentoTubo>{{100, 100, 100, 100}, {100, 105, 300, 105}, {100, 95, 300, 95}}));
}

TEST_F(TuboTest, RedrawnPipeShowsTheSymbolOfWhatItIsNow)
{
    // A pipe redrawn after each change has the picture of a pipe drawn afresh in that state.
    auto* tubo = new TTubo(desk, 0, 0, Nodo(100, 100), Nodo(300, 100));
    // The changes act on the same pipe one after another, so each state builds on the ones before
    // it: the number 47 is still there when the fill colour changes.
    const std::pair<const char*, std::function<void()>> cambios[] = {
        {"number", [&] { tubo->NumId = 47; }},
        {"selected", [&] { tubo->Seleccionado = true; }},
        {"unselected", [&] { tubo->Seleccionado = false; }},
        {"fill colour", [&] { tubo->ColorRelleno = MakeColor(200, 100, 50); }},
        {"zoom", [&] { desk->CambiarZoom(CodigoTipo::ZoomMenos, 100, 100); }},
    };
    for (const auto& [que, cambio] : cambios) {
        SCOPED_TRACE(que);
        // Brings the picture up to date before the change, so the second redraw has only this
        // change to notice.
        desk->ActualizarDibujo();
        cambio();
        desk->ActualizarDibujo();
        // Made after the change, so it is built at the zoom now in force.
        auto* fresco = new TTubo(desk, 0, 0, Nodo(100, 300), Nodo(300, 300));
        fresco->NumId = tubo->NumId;
        fresco->Seleccionado = tubo->Seleccionado;
        fresco->ColorRelleno = tubo->ColorRelleno;
        // The symbol drawn from scratch: frame and icon, number, handles when selected.
        fresco->DibujarMarco();
        // Drawn after the frame, with the handles last: each step paints over the one before.
        fresco->DibujarNumero();
        if (fresco->Seleccionado)
            fresco->DibujarSeleccion();
        // Compares the whole picture, so remains of an earlier state, such as handles left after
        // unselecting, also fail.
        EXPECT_EQ(tubo->Picture(), fresco->Picture());
    }
}

TEST_F(TuboTest, LinesAndArrowOnTheBackground)
{
    const TColor fondo = principal->ColorFondo;
    // Makes sure that the colour found at this point later comes from the pipe and was not there
    // before.
    ASSERT_EQ(Pixel(150, 100), fondo);
    TNodoSimple* a = Nodo(100, 100);
    TNodoSimple* b = Nodo(300, 100);
    TTubo* t = new TTubo(desk, 0, 0, a, b);
    t->DatosGenerales.TipoConducto = 1;
    // The type is only a field; this call makes the pipe take up the line colour that belongs to
    // it.
    t->Recolocar();
    EXPECT_EQ(t->ColorLinea, MakeColor(0, 0, 255));
    // Pen width 35 / 6 = 5 along y = 100.
    for (const QPoint p : {QPoint(150, 100), QPoint(150, 98), QPoint(250, 102)})
        EXPECT_EQ(Pixel(p.x(), p.y()), MakeColor(0, 0, 255)) << p.x() << "," << p.y();
    // A width of 5 centred on y = 100 covers 98 to 102, the two outer rows sampled above; 95 lies
    // clear of it.
    EXPECT_EQ(Pixel(150, 95), fondo);
    // Arrow 16 pixels above the line: shaft from x 184, head at 196..204, pointing right.
    EXPECT_EQ(Pixel(188, 84), clBlack);
    EXPECT_EQ(Pixel(198, 82), clBlack);
    // The place where the reversed arrow will stand, still empty now, so that the later check
    // proves the arrow moved.
    EXPECT_EQ(Pixel(210, 116), fondo);

    // Reversed, the arrow stands below the line and points left.
    t->CambiarSentidoFlujo();
    desk->ActualizarDibujo();
    // Turning the pipe turns the arrow half round about the symbol's centre (200, 100): (188, 84)
    // becomes (212, 116) and (198, 82) becomes (202, 118). The old place must be clear again.
    EXPECT_EQ(Pixel(188, 84), fondo);
    EXPECT_EQ(Pixel(212, 116), clBlack);
    EXPECT_EQ(Pixel(202, 118), clBlack);

    // Part i of n of the line between the node centres.
    // From the new left end at x 300: the second quarter runs from x 250 to 200.
    t->DibujarTramo(clRed, 2, 4);
    // In the middle of the red quarter; the next two points lie in the third and the first quarter
    // and keep the pipe's blue.
    EXPECT_EQ(Pixel(225, 100), clRed);
    EXPECT_EQ(Pixel(175, 100), MakeColor(0, 0, 255));
    EXPECT_EQ(Pixel(260, 100), MakeColor(0, 0, 255));
    // The pipe is drawn with a wider pen on this shared canvas, so the width has to be back at 1
    // for whatever is drawn next.
    EXPECT_EQ(desk->LienzoFondo().Pen.Width, 1);
}

TEST_F(TuboTest, ResultsBadgeIsJoinedToTheSymbol)
{
    TTubo* t = new TTubo(desk, 0, 0, Nodo(100, 100), Nodo(300, 100));
    // Badge (173, 73)-(190, 90); its line runs from (181, 81) to the centre (200, 100).
    EXPECT_EQ(Pixel(195, 95), principal->ColorFondo);
    t->ObtenerResET = true;
    t->DatosGenerales.TipoConducto = 3;
    // Setting the flag draws nothing by itself; the badge's line appears when the pipe is placed
    // again.
    t->Recolocar();
    // On the diagonal from (181, 81) to (200, 100), 14 steps along. It is past the badge's edge at
    // 190 and above the pipe's own line, whose top row is 98, so only the joining line can colour
    // it.
    EXPECT_EQ(Pixel(195, 95), clRed);
}

} // namespace
