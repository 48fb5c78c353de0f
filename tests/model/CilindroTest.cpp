// Cylinders: defaults, joining and leaving engines, the connections each kind accepts, boundary
// codes of intake and exhaust connections, controller links, and the record in the newest
// version and in every older one.
#include <gtest/gtest.h>

#include <functional>

#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "DeskFixture.h"
#include "model/Controlador.h"
#include "model/Motor.h"
#include "model/Puerto.h"
#include "model/TiposObjeto.h"
#include "model/UnionADepositoBase.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Guardado;

namespace {

using U = TUnionADepositoBase;

// A connection of any type code, for the cylinder's side of attaching and numbering.
class TUnionPrueba : public TUnionADepositoBase {
public:
    // The type code goes straight to the base, so this one class can stand for a connection of any
    // kind. Order and side are fixed, which leaves the type, the location and the element it hangs
    // from as the things a case can vary.
    TUnionPrueba(TfrmDesk* desk, std::int16_t tipo, std::uint8_t ubicacion, TDepositoBase* principal)
        : TUnionADepositoBase(desk, kOrdenAlFinal, ubicacion, kLadoIzquierdo, nullptr, principal, tipo)
    {
        Recolocar();
    }
    std::string ObtenerNombreTipo() override { return "NODO_A_DEPOSITO"; }
    void ObtenerTextoAyuda() override {}
    void CopiarDatos(TObjeto*) override {}
};

class CilindroTest : public testsupport::UnDeskFixture {};

// ---------------------------------------------------------------------------------------------
// A new cylinder.

TEST_F(CilindroTest, NewCylindersOfBothKindsTakeTheDefaults)
{
    // Both kinds are built at the same point and run through the same checks, so the type code and
    // the type name are the only expected values that differ between them.
    TCilindro* cilindros[] = {new TCilindro4T(desk, nullptr, 100, 100), new TCilindro2T(desk, nullptr, 100, 100)};
    const std::pair<std::int16_t, std::string> esperados[] = {{22, "CILINDRO4T"}, {27, "CILINDRO2T"}};
    for (int i = 0; i < 2; ++i) {
        TCilindro* c = cilindros[i];
        SCOPED_TRACE(esperados[i].second);
        EXPECT_EQ(c->TipoObjeto, esperados[i].first);
        EXPECT_EQ(c->ObtenerNombreTipo(), esperados[i].second);
        EXPECT_EQ(c->Width(), 60);
        EXPECT_EQ(c->Height(), 60);
        // The width is 60, so a centre at x = 100 puts the left edge at 100 - 30 = 70.
        EXPECT_EQ(c->Left(), 70) << "centred at the click point";
        EXPECT_EQ(c->ObtenerMotor(), nullptr);
        EXPECT_EQ(c->Desfase, 0.0f);
        EXPECT_FALSE(c->SensoresDefinidos);
        // A gain of 1 and a time constant of 0 are also what a sensor falls back to when an old
        // record does not store them, so changing these defaults changes how versions 1 to 5 read.
        for (const stSensorDepositoBase& s : c->Sensores) {
            EXPECT_FALSE(s.Activado);
            EXPECT_EQ(s.Ganancia, 1.0f);
            EXPECT_EQ(s.ConstanteTiempo, 0.0f);
        }
        EXPECT_FALSE(c->ObtenerResInstant);
        EXPECT_FALSE(c->ObtenerResMedios);
        // The lengths 30 and 28 are those of the newest record, which stores one byte for each
        // request.
        EXPECT_EQ(c->ResInstant, (std::array<std::uint8_t, 30>{}));
        EXPECT_EQ(c->ResMedios, (std::array<std::uint8_t, 28>{}));
        EXPECT_FALSE(c->TieneControladores());
        c->ObtenerTextoAyuda();
        EXPECT_EQ(c->Hint(), "");
        EXPECT_EQ(c->PopupMenu, desk->Menu(TMenuDesk::Cilindro));
    }
    EXPECT_NE(cilindros[0]->IdCilindro, cilindros[1]->IdCilindro) << "each takes a fresh link id";
}

TEST_F(CilindroTest, ToolsCreateCylindersWithoutEngineAtTheClick)
{
    // The factory moves the click by 16 on both axes before centring: 40 + 16 = 56 and 30 + 16 =
    // 46. Building a cylinder directly, as in the test above, has no such shift.
    for (std::int16_t codigo : {22, 27}) {
        SCOPED_TRACE(codigo);
        auto* c = dynamic_cast<TCilindro*>(CrearObjetoPorTipo(desk, codigo, 40, 30));
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->TipoObjeto, codigo);
        EXPECT_EQ(c->Left() + c->Width() / 2, 56);
        EXPECT_EQ(c->Top() + c->Height() / 2, 46);
        EXPECT_EQ(c->ObtenerMotor(), nullptr);
    }
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Engines.

TEST_F(CilindroTest, CylinderMadeForAnEngineGoesBelowItsLastCylinder)
{
    // The position (0, 0) stands for no place given. The cylinder then takes the engine's left
    // edge and goes 101 below the last one in the column: 100 + 101 = 201 for the first, 201 + 101
    // = 302 for the second.
    auto* motor = new TMotor4T(desk, 230, 130);
    ASSERT_EQ(motor->Left(), 200);
    ASSERT_EQ(motor->Top(), 100);
    auto* primero = new TCilindro4T(desk, motor, 0, 0);
    auto* segundo = new TCilindro4T(desk, motor, 0, 0);
    EXPECT_EQ(QPoint(primero->Left(), primero->Top()), QPoint(200, 201));
    EXPECT_EQ(QPoint(segundo->Left(), segundo->Top()), QPoint(200, 302));
    EXPECT_EQ(primero->ObtenerMotor(), motor);
    EXPECT_EQ(motor->Cilindros(), (std::vector<TCilindro*>{primero, segundo}));
    // The firing order holds link ids, not pointers, and a cylinder that joins is appended to it.
    // It must therefore change together with the cylinder list and with any change of id.
    EXPECT_EQ(motor->OrdenEncendido, (std::vector<std::int32_t>{primero->IdCilindro, segundo->IdCilindro}));

    // A cylinder given a place keeps it.
    auto* tercero = new TCilindro4T(desk, motor, 500, 500);
    // Centred at 500, the cylinder starts at 500 - 30 = 470 instead of under the column, yet it
    // still counts as one of the engine's cylinders.
    EXPECT_EQ(tercero->Left(), 470);
    EXPECT_EQ(motor->ContarCilindros(), 3);
}

TEST_F(CilindroTest, WarningBadgeShowsOnlyWithoutEngine)
{
    auto* motor = new TMotor4T(desk, 230, 130);
    auto* c = new TCilindro4T(desk, nullptr, 100, 100);
    // The picture is kept as a deep copy taken before the cylinder joins, so it stays a fixed
    // reference while the cylinder is redrawn. Both later comparisons are of pixels.
    const QImage suelto = c->Picture().copy();
    motor->AnadirCilindro(c);
    EXPECT_NE(c->Picture(), suelto);
    // Leaving through the cylinder's own side must bring back exactly the picture it had before,
    // not merely a different one.
    c->AsignarMotor(nullptr);
    EXPECT_EQ(c->Picture(), suelto);
}

TEST_F(CilindroTest, JoiningAnotherEngineLeavesTheFirstAndRenewsADuplicateId)
{
    auto* a = new TMotor4T(desk, 100, 100);
    auto* b = new TMotor4T(desk, 300, 100);
    auto* enA = new TCilindro4T(desk, a, 0, 0);
    auto* enB = new TCilindro4T(desk, b, 0, 0);
    // The clash is made by hand by giving both cylinders one id. The first engine's firing order
    // has to be rewritten as well, because it still holds the id that enA had when it joined.
    enA->IdCilindro = enB->IdCilindro;
    a->OrdenEncendido = {enA->IdCilindro};
    const std::int32_t repetido = enB->IdCilindro;

    // Joining returns the place below the new engine's last cylinder, here 101 under enB. The call
    // also has to take enA out of the first engine's cylinder list and firing order, which the
    // next checks confirm.
    EXPECT_EQ(b->AnadirCilindro(enA), QPoint(enB->Left(), enB->Top() + 101));
    EXPECT_EQ(enA->ObtenerMotor(), b);
    EXPECT_TRUE(a->Cilindros().empty());
    EXPECT_TRUE(a->OrdenEncendido.empty());
    // The newcomer gets the new id and the resident keeps its own. The firing order must then show
    // the renewed id, since the repeated one would name two cylinders at once.
    EXPECT_NE(enA->IdCilindro, repetido);
    EXPECT_EQ(b->OrdenEncendido, (std::vector<std::int32_t>{repetido, enA->IdCilindro}));
    // Adding a cylinder twice changes nothing: the answer is the point (0, 0) and the count stays
    // at 2.
    EXPECT_EQ(b->AnadirCilindro(enA), QPoint(0, 0)) << "already on this engine";
    EXPECT_EQ(b->ContarCilindros(), 2);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(CilindroTest, DestroyingEitherSideUndoesTheLink)
{
    auto* motor = new TMotor2T(desk, 100, 100);
    auto* uno = new TCilindro2T(desk, motor, 0, 0);
    auto* dos = new TCilindro2T(desk, motor, 0, 0);
    const std::int32_t idDos = dos->IdCilindro;
    // Destroying a cylinder has to clear both of the engine's lists, the pointers and the ids in
    // the firing order. An entry left in the first would dangle.
    delete uno;
    EXPECT_EQ(motor->Cilindros(), std::vector<TCilindro*>{dos});
    EXPECT_EQ(motor->OrdenEncendido, std::vector<std::int32_t>{idDos});
    // The engine does not own its cylinders. The remaining one outlives it and must have its
    // engine pointer cleared, or it would point at freed memory.
    delete motor;
    EXPECT_EQ(dos->ObtenerMotor(), nullptr);
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Connections.

TEST_F(CilindroTest, EachKindAcceptsItsConnections)
{
    auto* c4 = new TCilindro4T(desk, nullptr, 200, 200);
    auto* c2 = new TCilindro2T(desk, nullptr, 400, 200);
    struct Caso {
        std::int16_t tipo;
        bool cuatro, dos;
    };
    // The codes fall into three groups: 3, 20, 38 and 55 fit both kinds, 29, 30 and 31 fit the
    // two-stroke kind alone, and 28 and 32 to 35 fit neither.
    const Caso casos[] = {{3, true, true},    {20, true, true},   {28, false, false}, {29, false, true},
                          {30, false, true},  {31, false, true},  {32, false, false}, {33, false, false},
                          {34, false, false}, {35, false, false}, {38, true, true},   {55, true, true}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.tipo);
        // The connection is left unattached on purpose. One that already hangs from the cylinder
        // is accepted whatever its type, so attaching it would hide the answer for the type.
        auto* u = new TUnionPrueba(desk, caso.tipo, U::kUbicacionAdmision, nullptr);
        EXPECT_EQ(c4->EsUnionPermitida(u), caso.cuatro);
        EXPECT_EQ(c2->EsUnionPermitida(u), caso.dos);
    }
    // A connection already on the cylinder may always be dropped on it (to move it).
    auto* lamina = new TUnionPrueba(desk, 30, U::kUbicacionAdmision, c2);
    // Code 30 is refused by a four-stroke cylinder in the table above. Adding it directly goes
    // past that question, so the acceptance that follows can come only from its being on the
    // cylinder already.
    c4->AgregarUnion(lamina);
    EXPECT_TRUE(c4->EsUnionPermitida(lamina));
    EXPECT_FALSE(c4->EsUnionPermitida(nullptr));
}

TEST_F(CilindroTest, IntakeAndExhaustConnectionsTakeTheirBoundaryCodes)
{
    using Ubicaciones = std::vector<std::uint8_t>;
    struct Caso {
        std::int32_t cilindro;
        Ubicaciones ubicaciones;  // in list order; the last connection is asked
        std::int32_t codigo;
    };
    const std::uint8_t A = U::kUbicacionAdmision, E = U::kUbicacionEscape;
    // The code is written as digits: 2 for intake or 3 for exhaust, then the cylinder number, then
    // the connection's ordinal among those of the same location. On cylinder 12 the first exhaust
    // gives 3, 12, 1, so 3121. In the last case the fourth connection is only the third exhaust,
    // because the intake is not counted, so cylinder 2 gives 323.
    const Caso casos[] = {
        {3, {A, E, A}, 232},
        {12, {A, A, E}, 3121},
        {2, {E, A, E, E}, 323},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.codigo);
        auto* c = new TCilindro4T(desk, nullptr, 200, 200);
        c->NumId = caso.cilindro;
        // After the loop this points at the last connection made, the one whose code is asked. The
        // earlier ones matter only through the ordinal they give it.
        TUnionPrueba* u = nullptr;
        for (std::uint8_t ubicacion : caso.ubicaciones)
            u = new TUnionPrueba(desk, 20, ubicacion, c);
        EXPECT_EQ(u->ObtenerCodigoContorno(), caso.codigo);
        // Naming the cylinder in the constructor is enough to attach a connection, so the two
        // counts together must equal the length of the list.
        EXPECT_EQ(c->ContarUnionesUbicacion(E) + c->ContarUnionesUbicacion(A),
                  static_cast<std::int32_t>(caso.ubicaciones.size()));
    }
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Controller links.

TEST_F(CilindroTest, OneControllerLinkDrivesTheFuelMass)
{
    auto* c = new TCilindro4T(desk, nullptr, 200, 200);
    auto* puerto = new TCilindro4T(desk, nullptr, 400, 400);  // stands in for a control port
    auto* otro = new TCilindro4T(desk, nullptr, 500, 400);
    const QImage sinEnlaces = c->Picture().copy();
    c->AnadirControlador(TCilindro::kVariableMasaCombustible, puerto);
    EXPECT_TRUE(c->TieneControladores());
    EXPECT_NE(c->Picture(), sinEnlaces) << "the controlled badge";
    // The list now holds puerto, otro, puerto. The repeated port is there to show that removal by
    // port takes out every link to it, not just the first.
    c->AnadirEnlaceControlador(std::make_unique<stEnlaceControlador>(stEnlaceControlador{otro, 0}));
    c->AnadirEnlaceControlador(std::make_unique<stEnlaceControlador>(stEnlaceControlador{puerto, 0}));

    // With three links the valid positions are 0 to 2, so these two values sit just outside either
    // end.
    for (std::int32_t fuera : {-1, 3})
        c->DesacoplarControlador(fuera);
    EXPECT_EQ(c->ObtenerControladores().size(), 3u) << "positions outside the list are ignored";
    c->BorrarControlador(nullptr);
    EXPECT_EQ(c->ObtenerControladores().size(), 3u);
    // Both links to the port go in one call, taking the list from three to one and leaving otro at
    // position 0.
    c->BorrarControlador(puerto);
    ASSERT_EQ(c->ObtenerControladores().size(), 1u);
    EXPECT_EQ(c->ObtenerControladores()[0]->Puerto, otro);
    // This removes by position instead of by port. Once the last link is gone the badge must go
    // too, which the comparison with the first picture shows.
    c->DesacoplarControlador(0);
    EXPECT_FALSE(c->TieneControladores());
    EXPECT_EQ(c->Picture(), sinEnlaces);

    EXPECT_EQ(TCilindro::ObtenerNombreVariableControlada(0), "Fuel mass");
    // An index with no controlled variable behind it gives the text "0" and is not an error.
    EXPECT_EQ(TCilindro::ObtenerNombreVariableControlada(1), "0");
}

// ---------------------------------------------------------------------------------------------
// The record.

TEST_F(CilindroTest, RecordRoundTripsByteForByteAndJoinsTheEngineReadBefore)
{
    auto* motor = new TMotor4T(desk, 100, 100);
    // Records refer to other elements by this key, so it is set by hand to values that can be
    // recognised in the bytes: 6 for the engine, 7 for the cylinder and, below, 9 for the port.
    motor->IdPersistente = 6;
    auto* c = new TCilindro4T(desk, motor, 0, 0);
    c->IdPersistente = 7;
    c->NumId = 3;
    c->IdCilindro = 4242;
    c->Desfase = 180.0f;
    c->SensoresDefinidos = true;
    // Only the third sensor is changed. A slip in the sensor stride would then read the default of
    // a neighbour and fail.
    c->Sensores[2] = {true, 2.5f, 0.125f};
    c->ObtenerResMedios = true;
    c->ResInstant[kResInstantLeyLiberacionCalor] = 1;
    c->ResMedios[kResMediosRendVolumetrico] = 1;
    TObjeto* puerto = (new TControlador(desk, 600, 600))->ObtenerPuertoSalida();
    puerto->IdPersistente = 9;
    c->AnadirControlador(0, puerto);

    MemoryStream s;
    c->Guardar(s);
    // After the type code, element (20) and volume (4 + 1 + 168 + 1) sections.
    s.SetPosition(2 + 20 + 174);
    // The cylinder section opens with four 4-byte values: the version, the link id, the engine's
    // key and the phase. These are the 16 in the offsets below.
    EXPECT_EQ(s.ReadInt32(), 9);
    EXPECT_EQ(s.ReadInt32(), 4242);
    EXPECT_EQ(s.ReadInt32(), 6) << "the engine's key";
    // After those 16 bytes come one byte for SensoresDefinidos and then the sensors at 12 bytes
    // each, so 24 more skips two of them and lands on the third.
    s.SetPosition(2 + 20 + 174 + 16 + 1 + 24);
    EXPECT_EQ(s.ReadUInt8(), 1);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.ReadUInt8(), 0) << "padding is written as zeros";
    // The four sensors take 4 x 12 = 48 bytes, followed by the two request flags and the arrays of
    // 30 and 28. The number of links comes next.
    s.SetPosition(2 + 20 + 174 + 16 + 1 + 48 + 2 + 30 + 28);
    EXPECT_EQ(s.ReadInt32(), 1);
    EXPECT_EQ(s.ReadInt32(), 9) << "the port's key";
    // The 4 bytes skipped are the rest of the link after its key: the variable in one byte and its
    // padding.
    s.SetPosition(s.Position() + 4);
    EXPECT_EQ(s.ReadInt32(), 1) << "the kind's section";
    EXPECT_EQ(s.Remaining(), 0);

    // Read back on a second engine standing in for the one the stream read first.
    auto* leidoMotor = new TMotor4T(desk, 100, 400);
    // Two engines on the desk now carry key 6, but the list handed to the reader holds only this
    // one, so this is the one the cylinder must join.
    leidoMotor->IdPersistente = 6;
    s.SetPosition(0);
    auto* leido = dynamic_cast<TCilindro4T*>(testsupport::LeerRegistro(desk, s, {puerto, leidoMotor}));
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(leido->ObtenerMotor(), leidoMotor);
    EXPECT_EQ(leido->Left(), c->Left()) << "it keeps its stored place";
    EXPECT_EQ(leido->Top(), c->Top());
    // The stored id survives although the first cylinder still has 4242 on the other engine. An id
    // is renewed for a clash within one engine, not across the desk.
    EXPECT_EQ(leidoMotor->OrdenEncendido, std::vector<std::int32_t>{4242});
    ASSERT_EQ(leido->ObtenerControladores().size(), 1u);
    EXPECT_EQ(leido->ObtenerControladores()[0]->Puerto, puerto) << "the link finds the port by its key";
    EXPECT_EQ(Guardado(leido), s.Bytes());

    // A link without port is written as a single 0, and so is gone once read again.
    leido->AnadirControlador(0, nullptr);
    const std::vector<std::uint8_t> conNulo = Guardado(leido);
    // A normal link takes 8 bytes, a key and the variable with its padding. One without a port
    // takes just the 4 of its zero key, hence the difference.
    EXPECT_EQ(conNulo.size(), s.Bytes().size() + 4);
    MemoryStream n(conNulo);
    // The type code is passed as an argument, so the stream must already stand just past it.
    n.SetPosition(2);
    auto* sinNulo = dynamic_cast<TCilindro*>(LeerObjetoPorTipo(desk, n, 22, nullptr, {}, 0, 0));
    ASSERT_NE(sinNulo, nullptr);
    EXPECT_EQ(sinNulo->ObtenerControladores().size(), 1u);
}

// The record of a version after the type code: element and volume sections, then the
// cylinder section whose blocks grow 1, 2, 3 ... from their first byte.
std::vector<std::uint8_t> RegistroAntiguo(std::int32_t v, std::int16_t tipo, std::int32_t claveMotor = 0)
{
    MemoryStream s;
    s.WriteInt16(tipo);
    testsupport::EscribirSeccionObjeto(s, {.numero = 5, .clave = 2});
    testsupport::EscribirSeccionDepositoBase(s);

    s.WriteInt32(v);
    s.WriteInt32(77);  // link id
    s.WriteInt32(claveMotor);
    s.WriteFloat(12.5f);
    s.WriteUInt8(1);
    // Versions 1 and 2 store only an on flag for each of two sensors. Versions 3 to 5 store two
    // full 12-byte sensors, and version 6 raises that to four.
    if (v <= 2) {
        s.WriteUInt8(1);
        s.WriteUInt8(1);
    } else {
        const int n = v <= 5 ? 2 : 4;
        for (int i = 0; i < n; ++i) {
            s.WriteUInt8(1);
            s.WriteBuffer("\x07\x07\x07", 3);  // stored padding is not kept
            s.WriteFloat(2.0f + static_cast<float>(i));
            s.WriteFloat(0.5f);
        }
    }
    s.WriteUInt8(1);
    s.WriteUInt8(0);
    // These lengths must match what the reader takes for each version. One byte too many or too
    // few would shift all that follows and show up as bytes left over or a read error.
    const int instant = v == 1 ? 22 : v <= 3 ? 23 : v <= 6 ? 29 : 30;
    const int medios = v <= 3 ? 17 : v == 4 ? 23 : v <= 6 ? 24 : v == 7 ? 25 : 28;
    for (int i = 1; i <= instant; ++i)
        s.WriteUInt8(static_cast<std::uint8_t>(i));
    for (int i = 1; i <= medios; ++i)
        s.WriteUInt8(static_cast<std::uint8_t>(i));
    if (v >= 9) {
        // The count includes the entry without a port. The first link is a key, a variable byte
        // and padding; the second is only a zero key, so one link remains after reading.
        s.WriteInt32(2);
        s.WriteInt32(31);
        s.WriteUInt8(0);
        s.WriteBuffer("\0\0\0", 3);
        s.WriteInt32(0);
    }
    s.WriteInt32(1);
    return s.Bytes();
}

TEST_F(CilindroTest, EveryStoredVersionReadsIntoTheCurrentLayouts)
{
    using I = std::array<std::uint8_t, 30>;
    using M = std::array<std::uint8_t, 28>;
    // Stored bytes 1, 2, 3 ... land where the chain of layouts puts them (0: no origin).
    const I i1{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 13, 14, 0, 0, 15, 0, 0, 16, 0, 0, 19, 0, 22, 0, 0, 0};
    // This differs from version 1 only in byte 25, which receives the 23rd byte that version 2
    // added. Stored bytes 20 and 21 have no place in the current layout and are dropped.
    const I i2{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 17, 18, 13, 14, 0, 0, 15, 0, 0, 16, 0, 0, 19, 23, 22, 0, 0, 0};
    // Version 4 stores six more bytes than version 3, 29 against 23, and they fill the six zeros
    // between bytes 16 and 23.
    const I i4{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 23, 24, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 29, 28, 0, 0, 0};
    // Version 7 moved fuel mass and heat release law (stored 22, 23) to bytes 12 and 13.
    const I i7{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 23, 24, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 25, 29, 28, 30, 0, 0};
    I i8{};
    // From version 8 on the stored layout is the current one, so each byte keeps its place.
    for (std::size_t k = 0; k < i8.size(); ++k)
        i8[k] = static_cast<std::uint8_t>(k + 1);
    const M m1{1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 0, 0, 15, 0, 0, 16, 0, 0, 17, 0, 0, 0, 0, 0, 0, 0, 0};
    // The six bytes added here (17 + 6 = 23) fill the gaps that versions 1 to 3 leave. Stored
    // bytes 5, 6 and 7 are dropped in every version before 8.
    const M m4{1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 0, 0, 0, 0, 0, 0, 0};
    const M m5{1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 0, 0, 0, 0, 0, 0, 0};
    // Version 7's heat released (stored byte 7, value 8) is byte 4 now.
    const M m7{1, 2, 3, 4, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 0, 0, 0, 0, 0, 0};
    M m8{};
    for (std::size_t k = 0; k < m8.size(); ++k)
        m8[k] = static_cast<std::uint8_t>(k + 1);

    struct Caso {
        std::int32_t version;
        I instant;
        M medios;
    };
    // Some neighbours share arrays because they differ elsewhere: version 3 brought full sensors,
    // version 6 the third and fourth sensor, and version 9 the controller links.
    const Caso casos[] = {{1, i1, m1}, {2, i2, m1}, {3, i2, m1}, {4, i4, m4}, {5, i4, m5},
                          {6, i4, m5}, {7, i7, m7}, {8, i8, m8}, {9, i8, m8}};
    // The control output the records' link names by key 31.
    (new TControlador(desk, 600, 600))->ObtenerPuertoSalida()->IdPersistente = 31;
    for (const Caso& caso : casos) {
        for (std::int16_t tipo : {TCilindro4T::kTipo, TCilindro2T::kTipo}) {
            const std::int32_t v = caso.version;
            SCOPED_TRACE(testing::Message() << "version " << v << ", code " << tipo);
            MemoryStream s(RegistroAntiguo(v, tipo));
            auto* c = dynamic_cast<TCilindro*>(testsupport::LeerRegistro(desk, s));
            ASSERT_NE(c, nullptr);
            EXPECT_EQ(c->TipoObjeto, tipo);
            EXPECT_EQ(s.Remaining(), 0);
            EXPECT_EQ(c->IdCilindro, 77);
            EXPECT_EQ(c->Desfase, 12.5f);
            EXPECT_EQ(c->ObtenerMotor(), nullptr);
            EXPECT_TRUE(c->SensoresDefinidos);
            for (std::size_t k = 0; k < 4; ++k) {
                const stSensorDepositoBase& sensor = c->Sensores[k];
                // For version 5 the third sensor is not stored and keeps gain 1. For version 6 it
                // is stored, with gain 2 + 2 = 4.
                const bool guardado = v >= 6 || k < 2;
                EXPECT_EQ(sensor.Activado, guardado) << k;
                EXPECT_EQ(sensor.Ganancia, guardado && v >= 3 ? 2.0f + static_cast<float>(k) : 1.0f) << k;
                EXPECT_EQ(sensor.ConstanteTiempo, guardado && v >= 3 ? 0.5f : 0.0f) << k;
            }
            EXPECT_TRUE(c->ObtenerResInstant);
            EXPECT_FALSE(c->ObtenerResMedios);
            EXPECT_EQ(c->ResInstant, caso.instant);
            EXPECT_EQ(c->ResMedios, caso.medios);
            EXPECT_EQ(c->ObtenerControladores().size(), v >= 9 ? 1u : 0u);

            // Saved again in the newest version, and that record reads back the same.
            MemoryStream r(testsupport::ExpectReleidoIgual(desk, c));
            // Whatever version was read, saving writes version 9 at the start of the cylinder
            // section.
            r.SetPosition(2 + 20 + 174);
            EXPECT_EQ(r.ReadInt32(), 9);
            delete c;
        }
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(CilindroTest, BadRecordsAreRefusedWithTheTrail)
{
    const std::string version = "Situation:TCilindro\nType:Incorrect version\n";
    const std::string lectura = "Situation:TCilindro\nType:Stream read error\n";
    const std::size_t inicioCilindro = 2 + 20 + 174;
    auto conVersion = [&](std::int32_t version) {
        // The record names engine key 2, which is the key of the engine below. Without it the
        // cylinder would have no engine to join, and the last check would prove nothing.
        std::vector<std::uint8_t> b = RegistroAntiguo(9, 22, 2);
        MemoryStream s(b);
        s.SetPosition(static_cast<std::int64_t>(inicioCilindro));
        s.WriteInt32(version);
        return s.Bytes();
    };
    auto conEnlaces = [&](std::int32_t cuenta) {
        std::vector<std::uint8_t> b = RegistroAntiguo(9, 22, 2);
        MemoryStream s(b);
        // Counting back from the end, the kind's section takes 4 bytes and the link block 16: the
        // count 4, the full link 8 and the empty one 4.
        s.SetPosition(static_cast<std::int64_t>(b.size()) - 4 - 16);
        s.WriteInt32(cuenta);
        return s.Bytes();
    };
    std::vector<std::uint8_t> sinClase = RegistroAntiguo(9, 22, 2);
    // Losing 2 bytes cuts the kind's own 4-byte section in half. The shared cylinder part still
    // reads whole, so the trail names TCilindro4T instead of TCilindro.
    sinClase.resize(sinClase.size() - 2);
    std::vector<std::uint8_t> cortado = RegistroAntiguo(9, 22, 2);
    // Ten bytes hold the version and the link id and end halfway through the engine's key.
    cortado.resize(inicioCilindro + 10);

    // Versions 0 and 10 lie on either side of the valid 1 to 9. A negative link count and one far
    // beyond the bytes left must both end as read errors.
    const std::pair<std::vector<std::uint8_t>, std::string> casos[] = {
        {conVersion(0), version},
        {conVersion(10), version},
        {conEnlaces(-1), lectura},
        {conEnlaces(0x7FFFFFF0), lectura},
        {cortado, lectura},
        {sinClase, "Situation:TCilindro4T\nType:Stream read error\n"},
    };
    auto* motor = new TMotor4T(desk, 100, 100);
    motor->IdPersistente = 2;
    for (const auto& [bytes, esperado] : casos) {
        SCOPED_TRACE(esperado);
        MemoryStream s(bytes);
        s.SetPosition(2);
        testsupport::ExpectRechazado(desk, [&] { new TCilindro4T(desk, s, nullptr, {motor}); }, esperado);
        EXPECT_TRUE(motor->Cilindros().empty()) << "a refused cylinder does not stay on its engine";
    }
}

} // namespace
