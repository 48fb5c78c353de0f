// Volumes and their connections: the plenums' defaults and hint, the layout of connections on
// the borders, attaching, moving, removing and creating connections, the boundary codes, the
// kinds of connection each volume accepts, and the records of the volume levels in the newest
// version and in every older one.
#include <gtest/gtest.h>

#include <functional>

#include "ComparaBytes.h"
#include "Composiciones.h"
#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "DeskFixture.h"
#include "model/DepositoVolCte.h"
#include "model/DepositoVolVariable.h"
#include "model/NodoADeposito.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Bits;
using testsupport::EscribirBytes;
using testsupport::EscribirSeccionDepositoBase;
using testsupport::EscribirSeccionObjeto;
using testsupport::EscribirValoresVariable;
using testsupport::Guardado;
using testsupport::LeerRegistro;
using testsupport::SeccionObjeto;

namespace {

using U = TUnionADepositoBase;

// Exercises volumes and the connections on their borders: creation, layout, attaching and
// detaching, boundary codes and stored records. The tests build objects on the fixture's desk, act
// through the volume or through the connection, and look at both ends, because the volume's list
// and the connection's own volume pointer have to agree. Message boxes that a failing call shows
// are declared before that call. The version tests write records by hand, level by level from the
// element section on, rewind the stream and check that a good record is consumed to its last byte.
class DepositoTest : public testsupport::UnDeskFixture {
protected:
    // A connection not attached to any volume, with a sort key.
    TNodoADeposito* Suelta(std::int32_t orden = U::kOrdenAlFinal, std::uint8_t lado = U::kLadoIzquierdo)
    {
        // Both volume pointers are null, so the connection stands in no list until a test attaches
        // it. The sort key decides its place when that happens, and the default key sends it to
        // the end.
        return new TNodoADeposito(desk, orden, U::kUbicacionDeposito, lado, nullptr, nullptr);
    }
};

// One sensor as stored takes 12 bytes: the flag, three filler bytes and two floats. A non-zero
// filler lets a test tell whether the reader carries it over into what is saved later.
void Sensor(Stream& s, bool activado, float ganancia, float constante, std::uint8_t relleno = 0)
{
    s.WriteBool(activado);
    EscribirBytes(s, {relleno, relleno, relleno});
    s.WriteFloat(ganancia);
    s.WriteFloat(constante);
}

// The element section of the hand-built records.
const SeccionObjeto kSeccion{.numero = 4, .clave = 1};

// ---------------------------------------------------------------------------------------------
// New plenums and their hint.

TEST_F(DepositoTest, NewPlenumTakesTheDefaults)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    EXPECT_EQ(p->TipoObjeto, 2);
    EXPECT_EQ(p->ObtenerNombreTipo(), "DEPOSITO_VOL_CTE");
    // The constructor takes the centre: at zoom 100 the plenum is 60 by 60, so centre (300, 200)
    // puts its corner at (300 - 30, 200 - 30).
    EXPECT_EQ(QRect(p->Left(), p->Top(), p->Width(), p->Height()), QRect(270, 170, 60, 60));
    EXPECT_EQ(p->PopupMenu, desk->Menu(TMenuDesk::DepositoVolCteBase));
    // Joining the bit patterns checks three floats at once and is stricter than comparing with 0,
    // since a negative zero would also fail.
    EXPECT_EQ(Bits(p->Datos.Volumen) | Bits(p->Datos.TempInicial) | Bits(p->Datos.PresionInicial), 0u);
    for (float f : p->Datos.Otros)
        EXPECT_EQ(f, 0.0f);
    testsupport::ExpectAireFresco(p->CompInicial);
    EXPECT_FALSE(p->ObtenerResInstant || p->ObtenerResMedios || p->ObtenerResET || p->SensoresDefinidos);
    for (const stSensorDepositoBase& s : p->Sensores.Sensor) {
        EXPECT_FALSE(s.Activado);
        EXPECT_EQ(s.Ganancia, 1.0f);
        EXPECT_EQ(s.ConstanteTiempo, 0.0f);
    }
    testsupport::ExpectVariablesEstudio({p, 116}, {{&p->VarVolumen, &p->Datos.Volumen, 2601, 3, 1000000.0f}});

    auto* v = new TDepositoVolVariable(desk, 100, 100);
    EXPECT_EQ(v->ObtenerNombreTipo(), "DEPOSITO_VOL_VARIABLE");
    EXPECT_EQ(v->Datos.RelacionRegimen, 0.5f);
    EXPECT_EQ(v->Datos.ControlRegimen, 0);
    EXPECT_EQ(v->Datos.Regimen, 0.0f);
    EXPECT_EQ(v->Datos.RelacionCompresion, 0.0f);
    // The bit pattern pins the exact single-precision value, which a rounded decimal in the source
    // might miss by one step.
    EXPECT_EQ(Bits(v->CompInicial.N2), 0x3F416D5Au);
}

TEST_F(DepositoTest, HintShowsVolumeInCubicCentimetresAndTheInitialState)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    // The hint is text stored by this call, so it has to be made again after the data change.
    p->ObtenerTextoAyuda();
    EXPECT_EQ(p->Hint(), LoadStr(2601) + ": 0\n" + LoadStr(2602) + ": 0\n" + LoadStr(2603) + ": 0\n");
    // The data hold cubic metres and the hint shows cubic centimetres: 0.0015 times 1000000 gives
    // 1500. Temperature and pressure are shown as they are stored.
    p->Datos.Volumen = 0.0015f;
    p->Datos.TempInicial = 25.0f;
    p->Datos.PresionInicial = 1.2f;
    p->ObtenerTextoAyuda();
    EXPECT_EQ(p->Hint(), "Plenum volume (cm3) : 1500\n" + LoadStr(2602) + ": 25\n" + LoadStr(2603) + ": 1.2\n");

    auto* v = new TDepositoVolVariable(desk, 100, 100);
    v->Datos.Volumen = 0.0015f;
    v->ObtenerTextoAyuda();
    EXPECT_EQ(v->Hint(), LoadStr(2701) + ": 1500\n" + LoadStr(2702) + ": 0\n" + LoadStr(2703) + ": 0\n");
}

TEST_F(DepositoTest, CompositionCheckAddsTheChosenSpeciesInFloat)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    // The default composition is fresh air with a fraction of 1, so the sum is already 1 and the
    // first flag adds nothing to it.
    EXPECT_TRUE(p->ComprobarFraccionMasica(false, false));
    EXPECT_TRUE(p->ComprobarFraccionMasica(true, false));
    p->CompInicial.GasQuemado = 0.3f;
    p->CompInicial.AireFresco = 0.7f;
    // Whether 0.3f + 0.7f makes exactly 1 depends on rounding, so the expectation repeats the sum
    // in extended precision, narrows it to float and compares that, instead of assuming an answer.
    EXPECT_EQ(p->ComprobarFraccionMasica(false, false),
              static_cast<float>(static_cast<long double>(0.3f) + static_cast<long double>(0.7f)) == 1.0f);
    p->CompInicial.AireFresco = 0.6f;
    EXPECT_FALSE(p->ComprobarFraccionMasica(false, false));
    auto* v = new TDepositoVolVariable(desk, 100, 100);
    // The fuel counts when the second flag is set. Fresh air is still 1 here, so the sum is 1
    // without the fuel and 1.1 with it.
    v->CompInicial.Combustible = 0.1f;
    EXPECT_TRUE(v->ComprobarFraccionMasica(false, false));
    EXPECT_FALSE(v->ComprobarFraccionMasica(false, true));
}

// ---------------------------------------------------------------------------------------------
// Layout.

TEST_F(DepositoTest, ConnectionsStackOnTheBordersAndTheVolumeGrowsAboutItsCentre)
{
    struct Caso {
        int zoom;
        int izquierdas, derechas;
        int ancho, alto, anchoUnion;
    };
    // The height is the larger of the width and h(n), rounded up to an even number, where n is the
    // count on the fuller side and h(n) is n connection heights plus twice a quarter of the width.
    // For three at zoom 100 that is 3 * 35 + 2 * 15 = 135, hence 136; an empty plenum stays
    // square.
    const Caso casos[] = {
        {100, 0, 0, 60, 60, 35},
        {100, 3, 1, 60, 136, 35},  // h(3) = 135, made even
        {100, 1, 1, 60, 66, 35},   // h(1) = 65
        {40, 2, 0, 24, 40, 14},    // h(2) = 28 + 12
        {40, 0, 1, 24, 26, 14},    // h(1) = 14 + 12
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.zoom << " " << c.izquierdas << "/" << c.derechas);
        // The zoom goes first because the volume and its connections take their sizes from it as
        // they are created.
        desk->PorcentajeZoom = c.zoom;
        auto* p = new TDepositoVolCte(desk, 300, 200);
        // Taken before any connection exists, since adding them moves the top edge.
        const int arriba = p->Top();
        const int centro = p->Top() + p->Height() / 2;
        std::vector<TUnionADepositoBase*> izquierda, derecha;
        for (int i = 0; i < c.izquierdas; ++i)
            izquierda.push_back(p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0));
        for (int i = 0; i < c.derechas; ++i)
            derecha.push_back(p->CrearUnionADeposito(3, U::kLadoDerecho, 0));
        EXPECT_EQ(p->Width(), c.ancho);
        EXPECT_EQ(p->Height(), c.alto);
        // The growth is shared between top and bottom. An empty plenum is as high as it is wide,
        // so going from 60 to 136 lifts the top by 38. The even height keeps this half whole; with
        // 135 the centre would drift by a pixel.
        EXPECT_EQ(p->Top(), arriba - (c.alto - c.ancho) / 2);
        EXPECT_EQ(p->Top() + p->Height() / 2, centro);
        for (std::size_t k = 0; k < izquierda.size(); ++k) {
            EXPECT_EQ(izquierda[k]->Width(), c.anchoUnion);
            EXPECT_EQ(izquierda[k]->Left(), p->Left() - c.anchoUnion);
            // The stack starts a quarter of the width below the top and has no gaps. Its index
            // counts along one side, so the left and right stacks do not push each other down.
            EXPECT_EQ(izquierda[k]->Top(), p->Top() + c.ancho / 4 + static_cast<int>(k) * c.anchoUnion);
        }
        for (std::size_t k = 0; k < derecha.size(); ++k) {
            EXPECT_EQ(derecha[k]->Left(), p->Left() + p->Width());
            EXPECT_EQ(derecha[k]->Top(), p->Top() + c.ancho / 4 + static_cast<int>(k) * c.anchoUnion);
        }
        // The connections outlive their volume, so they are deleted one by one after it. Deleting
        // the volume first means it is not laid out again for each of them.
        delete p;
        for (auto* u : izquierda)
            delete u;
        for (auto* u : derecha)
            delete u;
    }
}

TEST_F(DepositoTest, ThreeLeftAndOneRightAtZoom100GiveTheFiguresOfTheLayout)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    const int arriba = p->Top();
    // Left and right are created in mixed order on purpose: d comes second in the list, yet b
    // still takes the second place on the left, at 15 + 35 = 50.
    TUnionADepositoBase* a = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* d = p->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    TUnionADepositoBase* b = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* c = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    EXPECT_EQ(p->Height(), 136);
    EXPECT_EQ(p->Top(), arriba - 38);
    EXPECT_EQ(a->Top() - p->Top(), 15);
    EXPECT_EQ(b->Top() - p->Top(), 50);
    EXPECT_EQ(c->Top() - p->Top(), 85);
    EXPECT_EQ(d->Top() - p->Top(), 15);
    EXPECT_EQ(p->ContarUnionesLado(U::kLadoIzquierdo), 3);
    EXPECT_EQ(p->ContarUnionesLado(U::kLadoDerecho), 1);
}

// ---------------------------------------------------------------------------------------------
// The connection list.

TEST_F(DepositoTest, ConnectionsAreKeptInTheOrderOfTheirSortKeys)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    TNodoADeposito* k3 = Suelta(3);
    TNodoADeposito* k1 = Suelta(1);
    TNodoADeposito* k2 = Suelta(2);
    TNodoADeposito* otro2 = Suelta(2);
    TNodoADeposito* nuevo = Suelta();
    // A connection goes behind those whose key is not greater than its own. Keys 3, 1, 2, 2 and
    // the default therefore end as 1, 2, 2, 3, default, and the two equal keys keep the order in
    // which they were attached.
    for (TNodoADeposito* u : {k3, k1, k2, otro2, nuevo})
        p->AgregarUnion(u);
    EXPECT_EQ(p->Uniones(), (std::vector<TUnionADepositoBase*>{k1, k2, otro2, k3, nuevo}));
    EXPECT_EQ(k3->ObtenerDepositoPrincipal(), p);
    // Attaching again to the same volume changes nothing.
    p->AgregarUnion(k1);
    EXPECT_EQ(p->ContarUniones(), 5);
    // Ordinals start at 1: otro2 has index 2 in the list. With both flags false the whole list is
    // counted, without regard to side or location.
    EXPECT_EQ(p->ObtenerOrdinalUnion(otro2, false, false), 3);
}

TEST_F(DepositoTest, NewConnectionOfTheToolIsUnattachedOnTheLeftWithAWarning)
{
    // Here the coordinates are the top left corner, unlike those of the plenum constructor, which
    // are its centre. A null result survives the cast, so the check that follows still sees it.
    auto* u = static_cast<TNodoADeposito*>(CrearObjetoPorTipo(desk, 3, 100, 80));
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->TipoObjeto, 3);
    EXPECT_EQ(QRect(u->Left(), u->Top(), u->Width(), u->Height()), QRect(100, 80, 35, 35));
    EXPECT_EQ(u->Lado, U::kLadoIzquierdo);
    EXPECT_EQ(u->Ubicacion, U::kUbicacionDeposito);
    EXPECT_EQ(u->OrdenEnDeposito, 9999);
    EXPECT_EQ(u->ObtenerDepositoPrincipal(), nullptr);
    EXPECT_EQ(u->ColorRelleno, TObjeto::kColorRellenoDefecto);
    EXPECT_EQ(u->MaxTubos, 1);
    EXPECT_EQ(u->PopupMenu, desk->Menu(TMenuDesk::UnionADepositoBase));
    desk->PorcentajeZoom = 40;
    auto* pequena = Suelta();
    // The size follows the zoom in force at creation: 35 * 40 / 100 = 14.
    EXPECT_EQ(pequena->Width(), 14);
    EXPECT_EQ(pequena->Height(), 14);
}

const std::string kNoPertenece = "The indicated connection to deposit does not belong to this deposit.";

TEST_F(DepositoTest, OrdinalsCountBySideAndLocation)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    TUnionADepositoBase* a = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* b = p->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    TUnionADepositoBase* c = p->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    // The location is set after creation because attaching to a plenum resets it to the plenum
    // location.
    b->AsignarUbicacion(U::kUbicacionEscape);
    struct Caso {
        TUnionADepositoBase* u;
        bool porLado, porUbicacion;
        int esperado;
    };
    // The list is a (left, plenum), b (right, exhaust), c (right, plenum). So c is third overall,
    // second on the right behind b, second at the plenum location behind a, and first when side
    // and location must both match.
    const Caso casos[] = {
        {c, false, false, 3}, {c, true, false, 2}, {c, false, true, 2}, {c, true, true, 1},
        {b, false, true, 1},  {a, true, true, 1},  {b, true, false, 1},
    };
    for (const Caso& k : casos)
        EXPECT_EQ(p->ObtenerOrdinalUnion(k.u, k.porLado, k.porUbicacion), k.esperado);
    EXPECT_EQ(p->ContarUnionesUbicacion(U::kUbicacionEscape), 1);
    EXPECT_EQ(p->ContarUnionesTipo(3), 3);
    EXPECT_EQ(p->ContarUnionesTipo(20), 0);
    // The index starts at 0, while the ordinals above start at 1; index 2 is therefore the
    // connection with ordinal 3.
    EXPECT_EQ(p->ObtenerUnion(2), c);

    TNodoADeposito* fuera = Suelta();
    ui->ExpectBox(kNoPertenece, 3);
    ui->ExpectBox("The indicated connection to deposit has been not found.");
    // Ordinal 0 can mean failure because a connection in the list has at least 1.
    EXPECT_EQ(p->ObtenerOrdinalUnion(fuera, false, false), 0);
    EXPECT_EQ(Mostrados(7502), 1);
    EXPECT_EQ(p->ObtenerUnion(3), nullptr);
    EXPECT_EQ(Mostrados(7504), 1);
    p->QuitarUnion(fuera);
    p->QuitarUnionSecundaria(fuera);
    // The count runs on through the test: one report from the ordinal and one from each of the two
    // removals. Neither removal alters the list.
    EXPECT_EQ(Mostrados(7502), 3);
    EXPECT_EQ(p->ContarUniones(), 3);
}

TEST_F(DepositoTest, DroppedConnectionChangesSideOnlyBeyondTheMiddle)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    TUnionADepositoBase* u = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    // The height lies within the connection itself, and it is the only one on the border, so the
    // horizontal position alone decides what happens.
    const int y = u->Top() - p->Top() + 10;
    // The plenum is 60 wide and its middle is 30. A drop exactly there keeps the current side,
    // whichever it is, so 31 is needed to go right and 29 to come back left.
    EXPECT_FALSE(p->MoverUnion(u, 30, y));
    EXPECT_EQ(u->Lado, U::kLadoIzquierdo);
    EXPECT_TRUE(p->MoverUnion(u, 31, y));
    EXPECT_EQ(u->Lado, U::kLadoDerecho);
    EXPECT_EQ(u->Left(), p->Left() + p->Width());
    EXPECT_FALSE(p->MoverUnion(u, 30, y));
    EXPECT_TRUE(p->MoverUnion(u, 29, y));
    EXPECT_EQ(u->Lado, U::kLadoIzquierdo);
    EXPECT_EQ(u->Left(), p->Left() - u->Width());

    ui->ExpectBox(kNoPertenece);
    // A connection outside the list is reported and the result is false, the same value as for a
    // drop that moves nothing.
    EXPECT_FALSE(p->MoverUnion(Suelta(), 10, 10));
    EXPECT_EQ(Mostrados(7502), 1);
}

TEST_F(DepositoTest, DroppedConnectionTakesItsPlaceByTheHeightsOfTheOthers)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    TUnionADepositoBase* a = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* b = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* c = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* d = p->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    using L = std::vector<TUnionADepositoBase*>;
    // Above every centre, on its own side: to the head of the list.
    EXPECT_TRUE(p->MoverUnion(c, 5, 1));
    // The return value tells that the order changed, though the side did not. With three on the
    // left the tops lie 15, 50 and 85 below the volume's top and the centres about 17 further
    // down, so a drop at height 1 is above all of them.
    EXPECT_EQ(p->Uniones(), (L{c, a, b, d}));
    EXPECT_EQ(c->Top(), p->Top() + 15);
    EXPECT_EQ(a->Top(), p->Top() + 50);
    // Below every centre: just after the last connection of its side.
    EXPECT_TRUE(p->MoverUnion(c, 5, p->Height() - 1));
    // The connection on the right has no part in the comparison: c lands behind b, the last on the
    // left, and not behind d at the end of the list.
    EXPECT_EQ(p->Uniones(), (L{a, b, c, d}));
    // Between the centres of a and b, from the head.
    EXPECT_TRUE(p->MoverUnion(c, 5, (a->Top() + b->Top()) / 2 + 17 - p->Top()));
    // With a at 15 and b at 50 the drop height is about 49, between their centres near 32 and 67.
    // The position is relative to the volume, hence the subtraction of its top.
    EXPECT_EQ(p->Uniones(), (L{a, c, b, d}));
    EXPECT_EQ(c->Top(), p->Top() + 50);
}

TEST_F(DepositoTest, DestroyedVolumeLeavesItsConnectionsOnTheDeskFivePixelsOff)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    TUnionADepositoBase* izquierda = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* derecha = p->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    auto* otro = new TDepositoVolCte(desk, 500, 200);
    // The left connection now has two volumes, which shows that destroying one leaves the link to
    // the other in place.
    otro->AgregarUnionSecundaria(izquierda);
    // Read after all the attaching, because adding connections makes the volume grow and shifts
    // those already there.
    const QPoint pi(izquierda->Left(), izquierda->Top()), pd(derecha->Left(), derecha->Top());
    delete p;
    // A freed connection is pushed outwards by 5 pixels, left or right according to its side, and
    // down by 5 in both cases.
    EXPECT_EQ(QPoint(izquierda->Left(), izquierda->Top()), pi + QPoint(-5, 5));
    EXPECT_EQ(QPoint(derecha->Left(), derecha->Top()), pd + QPoint(5, 5));
    EXPECT_EQ(izquierda->ObtenerDepositoPrincipal(), nullptr);
    EXPECT_EQ(derecha->ObtenerDepositoPrincipal(), nullptr);
    EXPECT_EQ(izquierda->ObtenerDepositoSecundario(), otro);
    // Destroying the secondary volume clears that link too and gives the connection its capacity
    // for one pipe again.
    delete otro;
    EXPECT_EQ(izquierda->ObtenerDepositoSecundario(), nullptr);
    EXPECT_EQ(izquierda->MaxTubos, 1);
    EXPECT_EQ(ui->boxes.size(), 0u);
}

TEST_F(DepositoTest, DecoupledConnectionMovesAwayFromItsBorder)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    for (std::uint8_t lado : {U::kLadoDerecho, U::kLadoIzquierdo}) {
        TUnionADepositoBase* u = p->CrearUnionADeposito(3, lado, 0);
        const QPoint antes(u->Left(), u->Top());
        // Clearing the volume from the connection's end has to take it out of the volume's list as
        // well; the count of 0 below checks that both ends agree.
        u->AsignarDepositoPrincipal(nullptr);
        EXPECT_EQ(QPoint(u->Left(), u->Top()), antes + QPoint(lado == U::kLadoDerecho ? 5 : -5, 5));
        EXPECT_EQ(p->ContarUniones(), 0);
    }
    // With no connections left the height falls back to the width. Both rounds of the loop grew
    // the plenum to 66 and shrank it again.
    EXPECT_EQ(p->Height(), 60);
}

TEST_F(DepositoTest, DestroyedConnectionLeavesBothItsVolumesAndTheGapCloses)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    auto* q = new TDepositoVolVariable(desk, 500, 200);
    TUnionADepositoBase* u = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* otra = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    q->AgregarUnionSecundaria(u);
    // Two connections on one side need 2 * 35 + 30 = 100.
    EXPECT_EQ(p->Height(), 100);
    // Both volumes hold a pointer to the connection, one in its main list and one in its secondary
    // list. Both entries must go with it, or they would dangle.
    delete u;
    EXPECT_EQ(p->Uniones(), std::vector<TUnionADepositoBase*>{otra});
    EXPECT_TRUE(q->UnionesSecundarias().empty());
    // The remaining connection needs 65, made even as 66, and moves up from the second place to
    // the first, 15 below the top.
    EXPECT_EQ(p->Height(), 66);
    EXPECT_EQ(otra->Top(), p->Top() + 15);
    EXPECT_EQ(ui->boxes.size(), 0u);
}

TEST_F(DepositoTest, SecondaryVolumeTakesThePipeAwayAndGivesTheCapacityBack)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    auto* q = new TDepositoVolCte(desk, 500, 200);
    TUnionADepositoBase* u = p->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    auto* extremo = new TNodoSimple(desk, 100, 100, 10);
    auto* tubo = new TTubo(desk, 0, 0, u, extremo);
    ASSERT_EQ(u->ContarTubos(), 1);
    // A connection between two volumes carries no pipe. The pipe is kept and its freed end gets a
    // new simple node, and the capacity falls to 0 so that no other pipe can be attached.
    q->AgregarUnionSecundaria(u);
    EXPECT_EQ(u->ObtenerDepositoSecundario(), q);
    EXPECT_EQ(q->UnionesSecundarias(), std::vector<TUnionADepositoBase*>{u});
    EXPECT_EQ(u->ContarTubos(), 0);
    EXPECT_EQ(u->MaxTubos, 0);
    // Which end of the pipe was replaced is left open: the test takes the one that is not the far
    // node.
    auto* nodoNuevo = dynamic_cast<TNodoSimple*>(tubo->NodoIzquierdo == extremo ? tubo->NodoDerecho : tubo->NodoIzquierdo);
    ASSERT_NE(nodoNuevo, nullptr);
    EXPECT_EQ(nodoNuevo->TipoObjeto, 24);
    // Centres are compared because the node and the connection differ in size. The offset of 5
    // both ways is that of a connection on the right side.
    EXPECT_EQ(QPoint(nodoNuevo->Left() + nodoNuevo->Width() / 2, nodoNuevo->Top() + nodoNuevo->Height() / 2),
              QPoint(u->Left() + u->Width() / 2 + 5, u->Top() + u->Height() / 2 + 5));
    // Removing the second volume restores the capacity but does not bring the pipe back; it stays
    // on its new node.
    u->AsignarDepositoSecundario(nullptr);
    EXPECT_EQ(u->MaxTubos, 1);
    EXPECT_EQ(u->ContarTubos(), 0);
    EXPECT_TRUE(q->UnionesSecundarias().empty());
}

TEST_F(DepositoTest, PlenumsForceThePlenumLocationOnTheirConnections)
{
    for (bool variable : {false, true}) {
        TDepositoBase* p = variable ? static_cast<TDepositoBase*>(new TDepositoVolVariable(desk, 300, 200))
                                    : new TDepositoVolCte(desk, 300, 200);
        // Created with the intake location and its colour, so that attaching has something to
        // overwrite. Location and fill colour must change together.
        auto* u = new TNodoADeposito(desk, 9999, U::kUbicacionAdmision, U::kLadoIzquierdo, nullptr, nullptr);
        EXPECT_EQ(u->ColorRelleno, MakeColor(0, 255, 255));
        p->AgregarUnion(u);
        EXPECT_EQ(u->Ubicacion, U::kUbicacionDeposito);
        EXPECT_EQ(u->ColorRelleno, TObjeto::kColorRellenoDefecto);
    }
    auto* u = Suelta();
    // A connection without a volume keeps the location it is given, since there is no plenum to
    // force its own.
    u->AsignarUbicacion(U::kUbicacionEscape);
    EXPECT_EQ(u->ColorRelleno, MakeColor(255, 200, 200));
    ui->ExpectBox("The indicated connection to deposit has an invalid location");
    // Location 3 lies outside the known 0 to 2. The call reports it and leaves the previous colour
    // as it was.
    u->AsignarColorUbicacion(3);
    EXPECT_EQ(u->ColorRelleno, MakeColor(255, 200, 200));
    EXPECT_EQ(Mostrados(7506), 1);
}

TEST_F(DepositoTest, EachVolumeAcceptsItsKindsOfConnection)
{
    auto* cte = new TDepositoVolCte(desk, 300, 200);
    auto* variable = new TDepositoVolVariable(desk, 500, 200);
    auto* u = Suelta();
    struct Caso {
        std::int16_t tipo;
        bool cte, variable;
    };
    // Among these kinds the two volumes differ on 33 alone, which the constant volume accepts and
    // the variable one refuses. Kinds 29, 34 and 35 are refused by both.
    const Caso casos[] = {
        {3, true, true},   {20, true, true},   {28, true, true},   {29, false, false}, {30, true, true},
        {31, true, true},  {32, true, true},   {33, true, false},  {34, false, false}, {35, false, false},
        {38, true, true},  {55, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // One object serves for all the kinds because the check goes by the type number and not by
        // the class.
        u->TipoObjeto = c.tipo;
        EXPECT_EQ(cte->EsUnionPermitida(u), c.cte);
        EXPECT_EQ(variable->EsUnionPermitida(u), c.variable);
    }
    EXPECT_FALSE(cte->EsUnionPermitida(nullptr));
    EXPECT_FALSE(variable->EsUnionPermitida(nullptr));
    // A volume's own connection may always be dropped on it again, whatever its kind.
    u->TipoObjeto = 29;
    // Attaching does not apply the kind check: 29 was refused above and is still attached here.
    // Callers that need the restriction have to ask first.
    cte->AgregarUnion(u);
    EXPECT_TRUE(cte->EsUnionPermitida(u));
}

TEST_F(DepositoTest, VolumesCreateOnlyTheKindsThatHaveJoined)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    ui->ExpectBox("Undefined connection to deposit", 2);
    // Accepting a kind and being able to create it are separate matters: 55 passes the acceptance
    // check in the previous test but has no creator here, so the result is null and the list stays
    // empty. Type 2 is a plenum and no connection at all.
    EXPECT_EQ(p->CrearUnionADeposito(55, U::kLadoIzquierdo, 0), nullptr);
    EXPECT_EQ(p->CrearUnionADeposito(2, U::kLadoIzquierdo, 0), nullptr);
    EXPECT_EQ(Mostrados(7501), 2);
    EXPECT_EQ(p->ContarUniones(), 0);
    // A null creator is turned down, so the table of creators holds no entry that would fail later
    // when called.
    EXPECT_FALSE(RegistrarUnionADeposito(55, nullptr));
    TUnionADepositoBase* u = p->CrearUnionADeposito(3, U::kLadoDerecho, U::kUbicacionDeposito);
    ASSERT_NE(u, nullptr);
    EXPECT_EQ(u->ObtenerDepositoPrincipal(), p);
    EXPECT_EQ(u->Lado, U::kLadoDerecho);
    EXPECT_EQ(u->OrdenEnDeposito, 9999);
}

// ---------------------------------------------------------------------------------------------
// Boundary codes.

TEST_F(DepositoTest, BoundaryCodesJoinLocationVolumeNumberAndOrdinal)
{
    struct Caso {
        std::uint8_t ubicacion;
        std::int32_t numero, ordinal, codigo;
    };
    // The code is a row of decimal digits. Location 0 gives 8 and the volume number and leaves the
    // ordinal out; location 1 gives 2, number, ordinal; location 2 gives 3, number, ordinal.
    // Volume 12 with ordinal 1 at location 2 becomes 3, 12, 1, which is 3121.
    const Caso casos[] = {
        {0, 5, 0, 805}, {0, 12, 0, 812}, {0, 123, 0, 8123}, {1, 3, 2, 232}, {2, 12, 1, 3121}, {2, 2, 3, 323},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(U::CodigoContorno(c.ubicacion, c.numero, c.ordinal), c.codigo);
    EXPECT_EQ(ui->boxes.size(), 0u);

    auto* p = new TDepositoVolCte(desk, 300, 200);
    p->AsignarNumero(7);
    TUnionADepositoBase* a = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    TUnionADepositoBase* b = p->CrearUnionADeposito(3, U::kLadoDerecho, 0);
    // Connections at the plenum location share one code, since the ordinal has no part in it: 8
    // and volume 7 give 807 for both.
    EXPECT_EQ(a->ObtenerCodigoContorno(), 807);
    EXPECT_EQ(b->ObtenerCodigoContorno(), 807);
    // Intakes count among the volume's connections of the same location.
    p->AsignarNumero(3);
    TUnionADepositoBase* c = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    a->AsignarUbicacion(U::kUbicacionAdmision);
    c->AsignarUbicacion(U::kUbicacionAdmision);
    // c is third in the list but the second intake, after a, so the code is 2, volume 3, ordinal
    // 2. Counting across locations would give 233.
    EXPECT_EQ(c->ObtenerCodigoContorno(), 232);
    EXPECT_EQ(b->ObtenerCodigoContorno(), 803);
}

TEST_F(DepositoTest, BoundaryCodeFailuresReportAndGiveZero)
{
    ui->ExpectBox("Deposit to which the connection belongs not found");
    ui->ExpectBox("The indicated connection to deposit has an invalid location");
    // Without a volume there is no number to build the code from. The result 0 marks failure, as
    // no valid code starts with 0.
    EXPECT_EQ(Suelta()->ObtenerCodigoContorno(), 0);
    EXPECT_EQ(Mostrados(7505), 1);
    auto* p = new TDepositoVolCte(desk, 300, 200);
    TUnionADepositoBase* u = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    // Written straight into the field so that an invalid location reaches the code calculation
    // without passing through the setter.
    u->Ubicacion = 7;
    EXPECT_EQ(u->ObtenerCodigoContorno(), 0);
    EXPECT_EQ(Mostrados(7506), 1);
}

// ---------------------------------------------------------------------------------------------
// Records.

TEST_F(DepositoTest, PlenumWithConnectionsIsWrittenAndReadBackTheSame)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    auto* q = new TDepositoVolVariable(desk, 600, 200);
    // Connections refer to their volumes by these keys in the record, so the two must differ and
    // must be set before anything is saved.
    p->IdPersistente = 11;
    q->IdPersistente = 12;
    // Values other than the defaults are spread over the different blocks, so that a field left
    // out of writing or reading shows up in the comparison.
    p->Datos = {0.002f, 30.0f, 1.5f, {1, 2, 3, 4, 5, 6}};
    p->CompInicial = ComposicionEscape();
    p->ObtenerResInstant = true;
    p->ResInstant.Masa = true;
    p->ResMedios.FraccionMasicaEspecies = true;
    p->SensoresDefinidos = true;
    p->Sensores.Sensor[13] = {true, 2.5f, 0.1f};
    p->ObtenerResET = true;
    p->VarVolumen.Parametrico = true;
    p->VarVolumen.Valores = {0.001f, 0.003f};
    p->VarVolumen.Texto = "volumen";
    q->Datos.Descentramiento = 0.004f;
    q->Datos.ControlRegimen = 1;
    q->Datos.Otros2[3] = 9.0f;
    q->ResMedios.Presion = true;
    std::vector<TNodoADeposito*> uniones;
    for (std::uint8_t lado : {U::kLadoIzquierdo, U::kLadoDerecho, U::kLadoIzquierdo}) {
        auto* u = static_cast<TNodoADeposito*>(p->CrearUnionADeposito(3, lado, 0));
        // The numbers 100, 101 and 102 record the order of creation, which lets the connections be
        // recognised after reading.
        u->IdTipo = 100 + static_cast<int>(uniones.size());
        uniones.push_back(u);
    }
    p->MoverUnion(uniones[2], 5, 1);  // list order 2, 0, 1
    q->AgregarUnionSecundaria(uniones[1]);
    uniones[1]->ResMediosEntreDepositos = {true, true};
    uniones[0]->ResInstant = {true, false, true};

    MemoryStream s;
    std::vector<std::uint8_t> primera;
    // Volumes come before connections because a connection looks up its volumes by key among the
    // objects already read. The record order of the connections differs from their list order on
    // purpose.
    for (TObjeto* o : std::initializer_list<TObjeto*>{p, q, uniones[0], uniones[1], uniones[2]}) {
        const auto b = Guardado(o);
        primera.insert(primera.end(), b.begin(), b.end());
    }
    // Saving gave each connection its 1-based place in the list.
    EXPECT_EQ(uniones[2]->OrdenEnDeposito, 1);
    EXPECT_EQ(uniones[0]->OrdenEnDeposito, 2);
    EXPECT_EQ(uniones[1]->OrdenEnDeposito, 3);

    MemoryStream lectura(primera);
    std::vector<TObjeto*> leidos;
    for (int i = 0; i < 5; ++i)
        leidos.push_back(LeerRegistro(desk, lectura, leidos));
    EXPECT_EQ(lectura.Position(), lectura.Size());
    auto* p2 = dynamic_cast<TDepositoVolCte*>(leidos[0]);
    auto* q2 = dynamic_cast<TDepositoVolVariable*>(leidos[1]);
    ASSERT_TRUE(p2 && q2);
    ASSERT_EQ(p2->ContarUniones(), 3);
    // The connections are read as 100, 101, 102 with stored places 2, 3 and 1. Attaching by sort
    // key brings back the list 102, 100, 101, which plain appending would lose.
    EXPECT_EQ(p2->ObtenerUnion(0)->IdTipo, 102);
    EXPECT_EQ(p2->ObtenerUnion(1)->IdTipo, 100);
    EXPECT_EQ(p2->ObtenerUnion(2)->IdTipo, 101);
    EXPECT_EQ(p2->ObtenerUnion(2)->ObtenerDepositoSecundario(), q2);
    // The capacity of 0 returns along with the link to the second volume.
    EXPECT_EQ(p2->ObtenerUnion(2)->MaxTubos, 0);
    EXPECT_EQ(q2->UnionesSecundarias().size(), 1u);
    EXPECT_EQ(p2->Height(), p->Height());
    EXPECT_EQ(p2->VarVolumen.Texto, "volumen");

    std::vector<std::uint8_t> segunda;
    for (TObjeto* o : leidos) {
        const auto b = Guardado(o);
        segunda.insert(segunda.end(), b.begin(), b.end());
    }
    // Comparing all the bytes of a second save also covers the fields that have no check of their
    // own above.
    EXPECT_EQ(segunda, primera);
}

TEST_F(DepositoTest, ConnectionWhoseVolumeKeyNamesAnotherKindIsRefused)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    p->IdPersistente = 11;
    TUnionADepositoBase* u = p->CrearUnionADeposito(3, U::kLadoIzquierdo, 0);
    // The bytes are taken now, while key 11 names the plenum; the stored record keeps that key
    // whatever is added to the desk later.
    MemoryStream s(Guardado(u));
    // Under the key stands an element of another class: no writer gives that.
    auto* intruso = new TNodoSimple(desk, 50, 50, 10);
    intruso->IdPersistente = 11;
    // Counted after the extra node is made, so that a difference can come only from the refused
    // read.
    const std::size_t antes = desk->Objetos().size();
    try {
        LeerRegistro(desk, s, {p, intruso});
        ADD_FAILURE() << "the connection was read";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find(LoadStr(32707)), std::string::npos) << e.Message();
    }
    // A refused connection must leave nothing behind: no half-built object on the desk and no
    // extra entry in the plenum's list.
    EXPECT_EQ(desk->Objetos().size(), antes);
    EXPECT_EQ(p->ContarUniones(), 1);
}

// The volume base level: the sensors of every version.
TEST_F(DepositoTest, EveryStoredSensorBlockReadsIntoTheFourteenSensors)
{
    // The stored sensor block grew with the versions: 1 holds one flag, 2 one full sensor, 3 two
    // sensors and 4 all fourteen.
    for (int version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        MemoryStream s;
        s.WriteInt16(2);
        EscribirSeccionObjeto(s, kSeccion);
        s.WriteInt32(version);
        s.WriteBool(true);
        if (version == 1) {
            s.WriteBool(true);
        } else {
            // The filler 0xAB in the first sensor is there for the check at the end of the loop,
            // which expects zeros when the volume is saved again.
            Sensor(s, true, 2.5f, 0.1f, 0xAB);
            const int resto = version == 2 ? 0 : version == 3 ? 1 : 13;
            for (int i = 0; i < resto; ++i)
                Sensor(s, true, 3.0f + static_cast<float>(i), 0.2f);
        }
        s.WriteBool(true);
        s.WriteInt32(6);  // plenum level, newest version, default content
        for (int i = 0; i < 9; ++i)
            s.WriteFloat(0);
        EscribirComposicion(s, ComposicionAtmosferica());
        // Eleven zeros are the instantaneous flag with its six choices and the mean flag with its
        // three.
        EscribirBytes(s, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        EscribirValoresVariable(s, false, {});
        s.WriteString("");
        s.WriteInt32(1);
        s.SetPosition(0);
        auto* p = dynamic_cast<TDepositoVolCte*>(LeerRegistro(desk, s));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_TRUE(p->SensoresDefinidos);
        EXPECT_TRUE(p->ObtenerResET);
        const auto& sensores = p->Sensores.Sensor;
        EXPECT_TRUE(sensores[0].Activado);
        // Version 1 stored whether the sensor was on and nothing more, so gain and time constant
        // take the defaults 1 and 0.
        EXPECT_EQ(sensores[0].Ganancia, version == 1 ? 1.0f : 2.5f);
        EXPECT_EQ(sensores[0].ConstanteTiempo, version == 1 ? 0.0f : 0.1f);
        for (int i = 1; i < 14; ++i) {
            // Version 3 stores a second sensor, switched on with gain 3, yet it does not reach the
            // fields: sensor 1 keeps its defaults. Its bytes must still be read, or the levels
            // after it would start at the wrong place.
            EXPECT_EQ(sensores[i].Activado, version == 4);
            // The thirteen further sensors were written with gains from 3 upwards, so sensor i has
            // 3 + (i - 1); sensor 5, for example, has 7.
            EXPECT_EQ(sensores[i].Ganancia, version == 4 ? 3.0f + static_cast<float>(i - 1) : 1.0f);
            EXPECT_EQ(sensores[i].ConstanteTiempo, version == 4 ? 0.2f : 0.0f);
        }
        // The padding is written as zeros whatever was read.
        const auto b = Guardado(p);
        // The first sensor starts after the type (2), the element section (20), the version (4)
        // and the sensors flag (1). Its own flag is at 27, so 28 and 30 are the first and last of
        // its filler bytes.
        EXPECT_EQ(b[2 + 20 + 4 + 1 + 1], 0);
        EXPECT_EQ(b[2 + 20 + 4 + 1 + 3], 0);
    }
}

// The constant-volume plenum level of every version. The data are 1, 2, 3, ...; the
// instantaneous block of versions 1 to 4 is 1, 0, 0, 1, 0, 1 (and one more byte in version 4).
MemoryStream RegistroVolCte(int version)
{
    MemoryStream s;
    s.WriteInt16(2);
    EscribirSeccionObjeto(s, kSeccion);
    EscribirSeccionDepositoBase(s);
    s.WriteInt32(version);
    // Later versions add parts: three more floats from version 4, the composition from 5 and the
    // study text from 6. The mean results start with version 2 and the study values with 3.
    for (int i = 0; i < (version >= 4 ? 9 : 6); ++i)
        s.WriteFloat(static_cast<float>(i + 1));
    if (version >= 5)
        EscribirComposicion(s, ComposicionEscape());
    s.WriteBool(true);
    // Version 5 changes the meaning of the block as well as its length, so equal positions in old
    // and new blocks do not stand for the same result.
    if (version >= 5)
        EscribirBytes(s, {1, 0, 1, 0, 1, 0});
    else if (version == 4)
        EscribirBytes(s, {1, 0, 0, 1, 0, 1, 1});
    else
        EscribirBytes(s, {1, 0, 0, 1, 0, 1});
    if (version >= 2) {
        s.WriteBool(true);
        switch (version) {
        case 2: EscribirBytes(s, {0, 1}); break;
        case 3: EscribirBytes(s, {0, 1, 1}); break;
        case 4: EscribirBytes(s, {0, 1, 1, 1}); break;
        default: EscribirBytes(s, {0, 1, 1}); break;
        }
    }
    if (version >= 3)
        EscribirValoresVariable(s, true, {0.001f, 0.002f});
    if (version >= 6)
        s.WriteString("caso");
    // The class section closes the record, after all the levels.
    s.WriteInt32(1);
    // The stream is handed back at its start, since reading begins at the current position.
    s.SetPosition(0);
    return s;
}

TEST_F(DepositoTest, EveryStoredPlenumVersionReadsIntoTheCurrentFields)
{
    for (int version = 1; version <= 6; ++version) {
        SCOPED_TRACE(version);
        MemoryStream s = RegistroVolCte(version);
        auto* p = dynamic_cast<TDepositoVolCte*>(LeerRegistro(desk, s));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(s.Position(), s.Size());
        const stGFDatosDeposito& d = p->Datos;
        EXPECT_EQ(d.Volumen, 1.0f);
        EXPECT_EQ(d.PresionInicial, 3.0f);
        // Floats 4 to 6 are in all the versions. Floats 7 to 9 exist from version 4, and before
        // that the last three entries stay 0.
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(d.Otros[i], i < 3 || version >= 4 ? static_cast<float>(i + 4) : 0.0f);
        // Records without a composition get the default one, fresh air, and not a composition of
        // zeros.
        EXPECT_EQ(p->CompInicial.GasQuemado, version >= 5 ? 1.0f : 0.0f);
        EXPECT_EQ(p->CompInicial.AireFresco, version >= 5 ? 0.0f : 1.0f);
        const stResInstantDeposito& ri = p->ResInstant;
        EXPECT_TRUE(p->ObtenerResInstant);
        EXPECT_TRUE(ri.Presion);
        // From version 5 the bytes 1, 0, 1, 0, 1, 0 turn on pressure, volume and species. The
        // three ones of the older block turn on pressure, temperature and mass instead, and the
        // seventh byte of version 4, also 1, turns on neither volume nor species.
        if (version >= 5) {
            EXPECT_FALSE(ri.Temperatura);
            EXPECT_TRUE(ri.Volumen);
            EXPECT_FALSE(ri.Masa);
            EXPECT_TRUE(ri.FraccionMasicaEspecies);
        } else {
            EXPECT_TRUE(ri.Temperatura);
            EXPECT_FALSE(ri.Volumen);
            EXPECT_TRUE(ri.Masa);
            EXPECT_FALSE(ri.FraccionMasicaEspecies);
        }
        EXPECT_FALSE(ri.RelacionCalores);
        EXPECT_EQ(p->ObtenerResMedios, version >= 2);
        EXPECT_FALSE(p->ResMedios.Temperatura);
        EXPECT_EQ(p->ResMedios.Presion, version >= 2);
        // Versions 3 and 5 store the same bytes 0, 1, 1, but the third one means the species only
        // from version 5. The reader has to go by the version, since the length does not tell them
        // apart.
        EXPECT_EQ(p->ResMedios.FraccionMasicaEspecies, version >= 5);
        EXPECT_EQ(p->VarVolumen.Parametrico, version >= 3);
        EXPECT_EQ(p->VarVolumen.Valores.size(), version >= 3 ? 2u : 0u);
        EXPECT_EQ(p->VarVolumen.Texto, version >= 6 ? "caso" : "");
    }
}

MemoryStream RegistroVolVariable(int version)
{
    MemoryStream s;
    s.WriteInt16(4);
    EscribirSeccionObjeto(s, kSeccion);
    EscribirSeccionDepositoBase(s);
    s.WriteInt32(version);
    // Version 1 has 11 floats, versions 2 to 4 have 12, and later ones 15. The values are their
    // own positions, so a field read from the wrong place shows which float it got.
    const int datos = version == 1 ? 11 : version <= 4 ? 12 : 15;
    for (int i = 0; i < datos; ++i)
        s.WriteFloat(static_cast<float>(i + 1));
    if (version >= 5) {
        // The speed control takes one byte and three filler bytes, and the two speed values follow
        // as floats 16 and 17.
        EscribirBytes(s, {1, 0xAB, 0xAB, 0xAB});
        s.WriteFloat(16.0f);
        s.WriteFloat(17.0f);
    }
    if (version >= 6)
        EscribirComposicion(s, ComposicionEscape());
    s.WriteBool(true);
    if (version >= 6)
        EscribirBytes(s, {1, 0, 1, 0, 1, 0});
    else if (version == 5)
        EscribirBytes(s, {1, 0, 0, 1, 0, 1, 1});
    else
        EscribirBytes(s, {1, 0, 0, 1, 0, 1});
    // The results blocks take the same forms as those of the constant-volume plenum, one version
    // later each: the mean results start at 3 here and at 2 there.
    if (version >= 3) {
        s.WriteBool(true);
        switch (version) {
        case 3: EscribirBytes(s, {0, 1}); break;
        case 4: EscribirBytes(s, {0, 1, 1}); break;
        case 5: EscribirBytes(s, {0, 1, 1, 1}); break;
        default: EscribirBytes(s, {0, 1, 1}); break;
        }
    }
    s.SetPosition(0);
    return s;
}

TEST_F(DepositoTest, EveryStoredVariableVolumeVersionReadsIntoTheCurrentFields)
{
    for (int version = 1; version <= 6; ++version) {
        SCOPED_TRACE(version);
        MemoryStream s = RegistroVolVariable(version);
        auto* p = dynamic_cast<TDepositoVolVariable*>(LeerRegistro(desk, s));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(s.Position(), s.Size());
        const stDatosDepositoVolVariable& d = p->Datos;
        EXPECT_EQ(d.Diametro, 8.0f);
        // Version 1 had no misalignment: its ninth float is the compression ratio.
        EXPECT_EQ(d.Descentramiento, version == 1 ? 0.0f : 9.0f);
        // The float missing from version 1 shifts all that follow by one: the compression ratio is
        // the ninth there and the tenth later, and Otros2 starts at the eleventh instead of the
        // twelfth.
        EXPECT_EQ(d.RelacionCompresion, version == 1 ? 9.0f : 10.0f);
        EXPECT_EQ(d.Otros2[0], version == 1 ? 11.0f : 12.0f);
        EXPECT_EQ(d.Otros2[3], version >= 5 ? 15.0f : 0.0f);
        EXPECT_EQ(d.ControlRegimen, version >= 5 ? 1 : 0);
        EXPECT_EQ(d.Regimen, version >= 5 ? 16.0f : 0.0f);
        // Records older than version 5 have no speed ratio and take 0.5, the default of a new
        // volume, and not 0.
        EXPECT_EQ(d.RelacionRegimen, version >= 5 ? 17.0f : 0.5f);
        EXPECT_EQ(p->CompInicial.GasQuemado, version >= 6 ? 1.0f : 0.0f);
        EXPECT_TRUE(p->ResInstant.Presion);
        // Before version 6 the older block of results is translated, so the same ones mean
        // temperature and mass; from 6 on they mean volume and species.
        EXPECT_EQ(p->ResInstant.Temperatura, version < 6);
        EXPECT_EQ(p->ResInstant.Volumen, version >= 6);
        EXPECT_EQ(p->ResInstant.Masa, version < 6);
        EXPECT_EQ(p->ObtenerResMedios, version >= 3);
        EXPECT_EQ(p->ResMedios.Presion, version >= 3);
        EXPECT_EQ(p->ResMedios.FraccionMasicaEspecies, version >= 6);
        if (version >= 5) {
            // The reserved bytes after the speed control are written as zeros.
            const auto b = Guardado(p);
            // The parts before the control byte are the type (2), the element section (20), the
            // volume base level (174), this level's version (4) and fifteen floats. The 174 are a
            // version, two flags and fourteen sensors of 12 bytes.
            const std::size_t control = 2 + 20 + 174 + 4 + 15 * 4;
            EXPECT_EQ(b[control], 1);
            EXPECT_EQ(b[control + 1], 0);
            EXPECT_EQ(b[control + 3], 0);
        }
    }
}

TEST_F(DepositoTest, BadVolumeRecordsAreRefusedWithTheTrailOfTheFailingLevel)
{
    using testsupport::Traza;
    struct Caso {
        const char* nombre;
        std::function<MemoryStream()> registro;
        std::string esperado;
        Traza traza;
    };
    // The record ends right after the bad version number, since the refusal has to come before
    // anything further is read.
    auto conVersionBase = [](std::int16_t tipo, int version) {
        MemoryStream s;
        s.WriteInt16(tipo);
        EscribirSeccionObjeto(s, kSeccion);
        s.WriteInt32(version);
        s.SetPosition(0);
        return s;
    };
    // Here the base level is good and the bad version belongs to the next level, so the trail must
    // name that level and not the base.
    auto conVersionNivel = [](std::int16_t tipo, int version) {
        MemoryStream s;
        s.WriteInt16(tipo);
        EscribirSeccionObjeto(s, kSeccion);
        EscribirSeccionDepositoBase(s);
        s.WriteInt32(version);
        s.SetPosition(0);
        return s;
    };
    auto cuentaNegativa = [] {
        // Starts from a good record of the newest version, so that the count is the one thing
        // wrong in it.
        MemoryStream s = RegistroVolCte(6);
        MemoryStream m;
        std::vector<std::uint8_t> b = s.Bytes();
        // The count of the study values, after the data, composition and results blocks.
        const std::size_t cuenta = 2 + 20 + 174 + 4 + 36 + 44 + 11 + 1;
        // Four bytes of 0xFF make the count -1. It has to be refused before it is used as a size
        // for the values.
        b[cuenta] = 0xFF, b[cuenta + 1] = 0xFF, b[cuenta + 2] = 0xFF, b[cuenta + 3] = 0xFF;
        return MemoryStream(b);
    };
    // The bad versions lie just outside the accepted ranges, 1 to 4 for the base and 1 to 6 for
    // the levels above. Where the failure comes from the reading of a value, only the head of the
    // trail is compared, as the text after it is not fixed here.
    const Caso casos[] = {
        {"volume base version 5", [&] { return conVersionBase(2, 5); },
         "Situation:TBaseDeposit\nType:Incorrect version\n", Traza::Completa},
        {"volume base version 0", [&] { return conVersionBase(4, 0); },
         "Situation:TBaseDeposit\nType:Incorrect version\n", Traza::Completa},
        {"plenum level version 7", [&] { return conVersionNivel(2, 7); },
         "Situation:TConstantBaseDepositVolume\nType:Incorrect version\n", Traza::Completa},
        {"variable volume version 7", [&] { return conVersionNivel(4, 7); },
         "Situation:TVariableDepositVolume\nType:Incorrect version\n", Traza::Completa},
        {"negative count of study values", cuentaNegativa, "Situation:TConstantBaseDepositVolume\nType:",
         Traza::Cabeza},
        {"cut class section", [] {
             MemoryStream s = RegistroVolCte(6);
             // Cutting two of the last four bytes leaves all the levels before intact, so the
             // failure falls in the class section and the trail names the class itself.
             s.SetSize(s.Size() - 2);
             return s;
         }, "Situation:TConstantVolumeDeposit\nType:", Traza::Cabeza},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The record is built inside the loop, so each case reads a stream of its own from the
        // start.
        MemoryStream s = c.registro();
        testsupport::ExpectRechazado(desk, [&] { LeerRegistro(desk, s); }, c.esperado, c.traza);
    }
}

} // namespace
