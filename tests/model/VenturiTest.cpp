// The venturi and the directional union: the three connections their tool makes, the side
// rule of a connection added to them, the warning badge, the venturi's role assignment by
// connection numbers, and their records in every stored version.
#include <gtest/gtest.h>

#include <functional>

#include "DeskFixture.h"
#include "Elementos.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "VersionesPrueba.h"
#include "model/DepositoVolCte.h"
#include "model/NodoADeposito.h"
#include "model/TiposObjeto.h"
#include "model/UnionDireccional.h"
#include "model/Valvula.h"
#include "model/Venturi.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Guardado;

namespace {

using U = TUnionADepositoBase;

// The tests build a venturi or directional union on the fixture's desk, change its connections,
// and check the sides, roles, picture and messages that result. Junctions from CrearObjetoPorTipo
// arrive with three connections, while those built with new start empty and are filled by the
// test. Record tests join the bytes of CabezaDeposito and NivelVenturi into one stream and read it
// back through LeerRegistro. The desk is shared within a test, so objects already on it influence
// the numbers given to later venturis.
class VenturiTest : public testsupport::UnDeskFixture {
protected:
    // The new connection asks for the left side and has null for both trailing pointers, so any
    // side or owner seen later comes from AgregarUnion or the drop.
    TNodoADeposito* Nodo() { return new TNodoADeposito(desk, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, nullptr); }
};

// Whether the warning badge is on the element's picture: drawing it again changes nothing.
bool ConAviso(TObjeto* o)
{
    // The deep copy keeps the pixels as they were before the badge is drawn over them.
    const QImage antes = o->Picture().copy();
    o->DibujarIconoAviso();
    const bool igual = antes == o->Picture();
    // Putting the picture back matters: otherwise the probe itself would leave a badge, and the
    // next call would answer true.
    o->Picture() = antes;
    return igual;
}

// The junctions made by their tools: (code, class check).
const std::int16_t kCodigosUnion[] = {TVenturi::kTipo, TUnionDireccional::kTipo};

TEST_F(VenturiTest, ToolMakesTheJunctionWithItsThreeConnectionsAndNoBadge)
{
    for (std::int16_t codigo : kCodigosUnion) {
        SCOPED_TRACE(codigo);
        auto* d = dynamic_cast<TDepositoTresUniones*>(CrearObjetoPorTipo(desk, codigo, 300, 300));
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Height(), 100);
        ASSERT_EQ(d->ContarUniones(), 3);
        // Positions within a side count from 1, so the two left connections are 1 and 2 and the
        // single right one is 1.
        const U* entrada = d->UnionEnLado(U::kLadoIzquierdo, 1);
        const U* lateral = d->UnionEnLado(U::kLadoIzquierdo, 2);
        const U* salida = d->UnionEnLado(U::kLadoDerecho, 1);
        ASSERT_TRUE(entrada && lateral && salida);
        for (const U* u : {entrada, lateral, salida})
            EXPECT_EQ(u->TipoObjeto, TNodoADeposito::kTipo);
        // On a body 100 high, inlet and outlet sit level at 15 and the side duct starts at 50,
        // half-way down.
        EXPECT_EQ(entrada->Top(), d->Top() + 15);
        EXPECT_EQ(lateral->Top(), d->Top() + 50);
        EXPECT_EQ(salida->Top(), d->Top() + 15);
        // Connections lie outside the body: the inlet starts before the left border, the outlet at
        // or past the right one.
        EXPECT_LT(entrada->Left(), d->Left());
        EXPECT_GE(salida->Left(), d->Left() + d->Width());
        EXPECT_FALSE(ConAviso(d));
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(VenturiTest, VenturiRolesAndTheSideDuctElbow)
{
    auto* v = dynamic_cast<TVenturi*>(CrearObjetoPorTipo(desk, TVenturi::kTipo, 300, 300));
    ASSERT_NE(v, nullptr);
    // Roles are positions in Uniones(): 0 is the inlet, 1 the side duct, 2 the outlet. Reordering
    // that vector therefore changes the roles.
    EXPECT_EQ(v->ObtenerUnionEntrada(), v->Uniones()[0]);
    EXPECT_EQ(v->ObtenerUnionLateral(), v->Uniones()[1]);
    EXPECT_EQ(v->ObtenerUnionSalida(), v->Uniones()[2]);
    // The elbow: along the side duct's height from the left border to the middle, then down
    // the middle to the centre.
    const U* lateral = v->ObtenerUnionLateral();
    // Desk coordinates become picture coordinates by subtracting the body's top; y is the row at
    // the middle of the side duct.
    const int y = lateral->Top() + lateral->Height() / 2 - v->Top();
    const QImage& img = v->Picture();
    // The mask drops the alpha byte, so a black pixel compares equal to 0.
    EXPECT_EQ(img.pixel(v->Width() / 4, y) & 0xFFFFFF, 0u) << "horizontal stroke";
    EXPECT_EQ(img.pixel(v->Width() / 2, (y + v->Height() / 2) / 2) & 0xFFFFFF, 0u) << "vertical stroke";
    // Three rows higher the picture must not be black, which keeps a wholly dark picture from
    // passing the two stroke checks.
    EXPECT_NE(img.pixel(v->Width() / 4, y - 3) & 0xFFFFFF, 0u) << "nothing above it";
}

TEST_F(VenturiTest, ConnectionsAddedFillTheShortSideAndExtrasShowTheBadge)
{
    for (std::int16_t codigo : kCodigosUnion) {
        SCOPED_TRACE(codigo);
        auto* d = dynamic_cast<TDepositoTresUniones*>(CrearObjetoPorTipo(desk, codigo, 300, 300));
        ASSERT_NE(d, nullptr);

        // One of the left connections decoupled: badge; the next one goes left, at the end.
        U* segunda = d->UnionEnLado(U::kLadoIzquierdo, 2);
        // A null principal detaches the connection without destroying it; the test still holds it
        // and deletes it at the end of the pass.
        segunda->AsignarDepositoPrincipal(nullptr);
        EXPECT_TRUE(ConAviso(d));
        auto* nueva = Nodo();
        // The right side is requested on purpose: the left has one of its two connections and the
        // right is full, so AgregarUnion must override the request.
        nueva->AsignarLado(U::kLadoDerecho);
        d->AgregarUnion(nueva);
        EXPECT_EQ(nueva->Lado, U::kLadoIzquierdo);
        EXPECT_EQ(d->Uniones().back(), nueva);
        EXPECT_EQ(d->UnionEnLado(U::kLadoIzquierdo, 2), nueva);
        EXPECT_FALSE(ConAviso(d));

        // The outlet decoupled: the next one goes right.
        d->UnionEnLado(U::kLadoDerecho, 1)->AsignarDepositoPrincipal(nullptr);
        EXPECT_TRUE(ConAviso(d));
        // The mirror case: this one asks for the left by default, but only the right side is
        // short.
        auto* salida = Nodo();
        d->AgregarUnion(salida);
        EXPECT_EQ(salida->Lado, U::kLadoDerecho);
        EXPECT_FALSE(ConAviso(d));

        // A fourth connection is accepted by the drop and shows the badge.
        auto* cuarta = Nodo();
        // Having three connections is no limit for the drop; the count of 4 is accepted and only
        // the badge reports it.
        EXPECT_TRUE(testsupport::Soltar(desk, cuarta, d));
        EXPECT_EQ(cuarta->ObtenerDepositoPrincipal(), d);
        EXPECT_EQ(d->ContarUniones(), 4);
        EXPECT_TRUE(ConAviso(d));
        delete segunda;
    }
}

TEST_F(VenturiTest, AssigningRolesByNumbers)
{
    auto* v = new TVenturi(desk, 300, 300);
    v->NumId = 3;
    std::vector<U*> u;
    // The numbers skip 14, which leaves a value between valid ones that no connection has.
    for (std::int32_t numero : {12, 13, 15}) {
        // All three ask for the left. The first two fill it, so the third is moved to the right.
        u.push_back(v->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0));
        u.back()->NumId = numero;
    }
    // A copy by value, so it can show that the refused calls below left the order untouched.
    const std::vector<U*> antes = v->Uniones();
    EXPECT_EQ(u[2]->Lado, U::kLadoDerecho) << "the third goes right";
    try {
        // The arguments are inlet, outlet, side duct, which differs from the stored order of
        // inlet, side duct, outlet. Here the outlet, 14, is the one not found.
        v->AsignarUniones(12, 14, 13);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), " The node number 14 does not belong to the venturi attached to deposit number3");
    }
    // With the outlet and the side duct both missing, the outlet is named.
    try {
        v->AsignarUniones(12, 14, 16);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), LoadStr(9201) + "14" + LoadStr(9202) + "3");
    }
    // A refused assignment must be all or nothing: 12 was valid in both calls, yet neither order
    // nor sides may have moved.
    EXPECT_EQ(v->Uniones(), antes);
    EXPECT_EQ(u[2]->Lado, U::kLadoDerecho);
    EXPECT_EQ(u[0]->Lado, U::kLadoIzquierdo);

    // Inlet 15, outlet 12, side duct 13.
    v->AsignarUniones(15, 12, 13);
    // Traced through: inlet 15 is u[2], side duct 13 is u[1] and outlet 12 is u[0], giving the
    // stored order u[2], u[1], u[0].
    EXPECT_EQ(v->Uniones(), (std::vector<U*>{u[2], u[1], u[0]}));
    EXPECT_EQ(v->ObtenerUnionEntrada(), u[2]);
    EXPECT_EQ(v->ObtenerUnionLateral(), u[1]);
    EXPECT_EQ(v->ObtenerUnionSalida(), u[0]);
    // Sides follow the new roles, so the old inlet and outlet have swapped borders.
    EXPECT_EQ(u[0]->Lado, U::kLadoDerecho);
    EXPECT_EQ(u[2]->Lado, U::kLadoIzquierdo);
}

// A directional union's line names inlet 1, inlet 2 and the outlet: they take those roles, and
// a number none of its connections has changes nothing and is named.
TEST_F(VenturiTest, ADirectionalUnionAssignsItsRolesByNumbers)
{
    auto* d = new TUnionDireccional(desk, 300, 300);
    d->NumId = 4;
    std::vector<U*> u;
    for (std::int32_t numero : {12, 13, 15}) {
        u.push_back(d->CrearUnionADeposito(TNodoADeposito::kTipo, U::kLadoIzquierdo, 0));
        u.back()->NumId = numero;
    }
    const std::vector<U*> antes = d->Uniones();
    try {
        // Numbers 15 and 12 exist and only the second inlet, 16, does not, so the message must
        // name 16 and then the union's own number, 4.
        d->AsignarUniones(15, 16, 12);
        ADD_FAILURE() << "no exception";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), LoadStr(9201) + "16" + LoadStr(20051) + "4");
    }
    EXPECT_EQ(d->Uniones(), antes);
    // Unlike the venturi, the argument order here is also the stored order: 15, 12, 13 gives u[2],
    // u[0], u[1].
    d->AsignarUniones(15, 12, 13);
    EXPECT_EQ(d->ObtenerUnionEntrada1(), u[2]);
    EXPECT_EQ(d->ObtenerUnionEntrada2(), u[0]);
    EXPECT_EQ(d->ObtenerUnionSalida(), u[1]);
    EXPECT_EQ(d->Uniones(), (std::vector<U*>{u[2], u[0], u[1]}));
    EXPECT_EQ(u[1]->Lado, U::kLadoDerecho);
    EXPECT_EQ(u[2]->Lado, U::kLadoIzquierdo);
}

TEST_F(VenturiTest, HintsStudyVariablesAndNumbers)
{
    auto* primero = new TVenturi(desk, 100, 100);
    auto* v = new TVenturi(desk, 300, 300);
    EXPECT_EQ(primero->NumVenturi, 1);
    EXPECT_EQ(v->NumVenturi, 2) << "numbered after the desk's venturis";
    v->Datos = {2.5f, 0.8f, 0.1f};
    // Both junctions start their hint with the same three plenum lines, all 0 here, and then add
    // one line of their own.
    const std::string plenum = LoadStr(2601) + ": 0\n" + LoadStr(2602) + ": 0\n" + LoadStr(2603) + ": 0\n";
    EXPECT_EQ(testsupport::Ayuda(v), plenum + "Inlet/throat section ratio: 2.5\n");
    std::vector<stVarEstParametricoBase*> dadas;
    v->ObtenerVariablesParametricas(dadas);
    // One variable inherited from the plenum plus the venturi's three; the inherited one comes
    // first, hence the i + 1 in the loop below.
    ASSERT_EQ(dadas.size(), 4u);
    EXPECT_EQ(dadas[0], &v->VarVolumen) << "the plenum's volume first";
    const testsupport::VariableEsperada esperadas[] = {
        {&v->VarRelacionSecciones, &v->Datos.RelacionSecciones, 2201, 3, 1.0f},
        {&v->VarRendimiento, &v->Datos.RendimientoEvolucion, 2202, 3, 1.0f},
        {&v->VarPerdidaCalor, &v->Datos.PerdidaCalor, 2203, 3, 1.0f}};
    for (int i = 0; i < 3; ++i)
        testsupport::ExpectVariableEstudio(dadas[i + 1], esperadas[i], {v, 118});

    auto* u = new TUnionDireccional(desk, 500, 300);
    u->Datos.CdSalidaMaximo1 = 0.65f;
    EXPECT_EQ(testsupport::Ayuda(u), plenum + "Outlet Cd maximum inlet 1: 0.65\n");
    std::vector<stVarEstParametricoBase*> variables;
    u->ObtenerVariablesParametricas(variables);
    // A directional union adds no study variables to the plenum's volume.
    EXPECT_EQ(variables, std::vector<stVarEstParametricoBase*>{&u->VarVolumen});
}

TEST_F(VenturiTest, OnlyNodeToPlenumConnectionsAreTaken)
{
    for (std::int16_t codigo : kCodigosUnion) {
        SCOPED_TRACE(codigo);
        auto* d = dynamic_cast<TDepositoTresUniones*>(CrearObjetoPorTipo(desk, codigo, 300, 300));
        auto* valvula = new TValvula(desk, U::kOrdenAlFinal, 0, U::kLadoIzquierdo, nullptr, nullptr);
        EXPECT_FALSE(d->EsUnionPermitida(valvula));
        EXPECT_FALSE(d->EsUnionPermitida(nullptr));
        // The junction already has its three connections, so this also shows that being full is no
        // reason to refuse one.
        EXPECT_TRUE(d->EsUnionPermitida(Nodo()));
        EXPECT_TRUE(d->EsUnionPermitida(d->Uniones()[0])) << "its own: a move";
    }
}

// ---------------------------------------------------------------------------------------------
// Records.

// A venturi record up to its own level: the bytes a plain plenum writes before its own version.
std::vector<std::uint8_t> CabezaDeposito(TfrmDesk* desk, std::int16_t codigo)
{
    auto* d = new TDepositoVolCte(desk, 300, 300);
    d->NumId = 7;
    std::vector<std::uint8_t> b = Guardado(d);
    delete d;
    // The last 4 bytes are the plain plenum's own version number; cutting them lets the caller
    // append a different level there.
    b.resize(b.size() - 4);
    // The record opens with a two-byte type code, low byte first. Writing 0 in the second byte
    // limits this helper to codes below 256.
    b[0] = static_cast<std::uint8_t>(codigo);
    b[1] = 0;
    return b;
}

// The venturi level of a version: data (2, 0.8, 0.1), number 9, sensors 1 and 5 on, the
// second sensor of gain 2, mean result 1 and instantaneous result 8 requested.
void NivelVenturi(Stream& s, std::int32_t version)
{
    // Fields must be written in exactly the order the reader takes them. Later versions insert
    // some in the middle, so each condition has to stay where it is.
    s.WriteInt32(version);
    for (float f : {2.0f, 0.8f, 0.1f})
        s.WriteFloat(f);
    if (version >= 4)
        s.WriteInt32(9);
    s.WriteBool(true);
    if (version == 1) {
        // Version 1 keeps one byte per sensor and no gains, so the reader has to supply a gain of
        // 1 for all six.
        testsupport::EscribirBytes(s, {1, 0, 0, 0, 1, 0});
    } else {
        for (int i = 0; i < 6; ++i) {
            // From version 2 a sensor takes 12 bytes: the flag padded to four, then two floats,
            // the first being the gain.
            testsupport::EscribirBytes(s, {static_cast<std::uint8_t>(i == 0 || i == 4), 0, 0, 0});
            s.WriteFloat(i == 1 ? 2.0f : 1.0f);
            s.WriteFloat(0.0f);
        }
    }
    if (version >= 4) {
        // The mean results, a flag and eight bytes, exist only from version 4 and come before the
        // instantaneous ones, which every version has.
        s.WriteBool(true);
        testsupport::EscribirBytes(s, {1, 0, 0, 0, 0, 0, 0, 0});
    }
    s.WriteBool(true);
    testsupport::EscribirBytes(s, {0, 0, 0, 0, 0, 0, 0, 1});
    if (version >= 3) {
        testsupport::EscribirValoresVariable(s, true, {2.0f, 3.0f});
        testsupport::EscribirValoresVariable(s, false, {});
        testsupport::EscribirValoresVariable(s, false, {0.2f});
    }
    if (version >= 5)
        for (const char* t : {"r", "e", "p"})
            s.WriteString(t);
}

TEST_F(VenturiTest, EveryVenturiVersionReads)
{
    const std::vector<std::uint8_t> cabeza = CabezaDeposito(desk, TVenturi::kTipo);
    new TVenturi(desk, 100, 100);  // the read one is the second venturi of the desk
    for (std::int32_t version = 1; version <= 5; ++version) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        MemoryStream s;
        s.WriteBuffer(cabeza.data(), cabeza.size());
        NivelVenturi(s, version);
        s.SetPosition(0);
        auto* v = dynamic_cast<TVenturi*>(testsupport::LeerRegistro(desk, s));
        ASSERT_NE(v, nullptr);
        // Nothing may be left over: a field skipped or misplaced for this version would show here
        // even if the values below happened to match.
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(v->Datos.RelacionSecciones, 2.0f);
        EXPECT_EQ(v->Datos.PerdidaCalor, 0.1f);
        // Versions before 4 store no number, so the venturi is numbered on the desk and gets 2;
        // later ones keep their stored 9.
        EXPECT_EQ(v->NumVenturi, version >= 4 ? 9 : 2);
        EXPECT_TRUE(v->SensoresDefinidos);
        for (int i = 0; i < 6; ++i) {
            EXPECT_EQ(v->Sensores.Sensor[i].Activado, i == 0 || i == 4) << i;
            EXPECT_EQ(v->Sensores.Sensor[i].Ganancia, i == 1 && version >= 2 ? 2.0f : 1.0f) << i;
        }
        EXPECT_EQ(v->ObtenerResMedios, version >= 4);
        EXPECT_EQ(v->ResMedios[0], version >= 4 ? 1 : 0);
        EXPECT_TRUE(v->ObtenerResInstant);
        EXPECT_EQ(v->ResInstant[7], 1);
        EXPECT_EQ(v->VarRelacionSecciones.Valores, version >= 3 ? (std::vector<float>{2.0f, 3.0f}) : std::vector<float>{});
        EXPECT_EQ(v->VarPerdidaCalor.Valores, version >= 3 ? std::vector<float>{0.2f} : std::vector<float>{});
        EXPECT_EQ(v->VarRendimiento.Texto, version >= 5 ? "e" : "");
        // Removing it leaves a single venturi on the desk, so the next old version is again
        // numbered 2.
        delete v;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(VenturiTest, NewestRecordsRoundTripAndBadVersionsAreRefused)
{
    auto* v = new TVenturi(desk, 300, 300);
    v->Datos = {2.0f, 0.8f, 0.1f};
    // A number the desk would not give by itself, so it can only come back from the record.
    v->NumVenturi = 4;
    v->Sensores.Sensor[2] = {true, 3.0f, 0.5f};
    v->ResMedios[3] = 1;
    v->VarRendimiento.Texto = "efic";
    testsupport::ExpectReleidoIgual(desk, v);
    auto* u = new TUnionDireccional(desk, 500, 300);
    u->Datos = {0.7f, 10, 50, 0.6f, 12, 40};
    testsupport::ExpectReleidoIgual(desk, u);

    struct Caso {
        std::int16_t codigo;
        std::int32_t version;
        std::string esperado;
    };
    // The venturi cases lie just outside its range of 1 to 5. The texts differ too: only the
    // venturi's has a space after "Situation:".
    const Caso casos[] = {
        {TVenturi::kTipo, 0, "Situation: TVenturi\nType:Incorrect version\n"},
        {TVenturi::kTipo, 6, "Situation: TVenturi\nType:Incorrect version\n"},
        {TUnionDireccional::kTipo, 2, "Situation:TUnionDireccional\nType:Incorrect version\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.version);
        const std::vector<std::uint8_t> cabeza = CabezaDeposito(desk, c.codigo);
        MemoryStream s;
        s.WriteBuffer(cabeza.data(), cabeza.size());
        s.WriteInt32(c.version);
        // Zero bytes follow the version so that the refusal comes from the version number and not
        // from the stream running out.
        s.WriteBuffer(std::vector<std::uint8_t>(200).data(), 200);
        s.SetPosition(0);
        testsupport::ExpectRechazado(desk, [&] { testsupport::LeerRegistro(desk, s); }, c.esperado);
    }
}

} // namespace
