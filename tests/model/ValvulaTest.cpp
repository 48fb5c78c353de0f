// The cam valve: defaults, hint, study variables, the mean swirl coefficient, controller
// links, data copy, and the record in the newest version and in every older one.
#include <gtest/gtest.h>

#include <functional>

#include "Elementos.h"
#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "DeskFixture.h"
#include "ObjetoPrueba.h"
#include "model/DepositoVolCte.h"
#include "model/GestorReferencias.h"
#include "model/TiposObjeto.h"
#include "model/Valvula.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Ayuda;
using testsupport::Centro;
using testsupport::EscribirValoresVariable;

namespace {

// Fixture for the valve tests. It inherits the desk and the user interface double from
// testsupport::UnDeskFixture: valves are built on desk, and a test that expects no message box
// checks that ui->boxes stays empty.
class ValvulaTest : public testsupport::UnDeskFixture {
protected:
    // Builds a valve attached to no plenum, so a test can set its fields directly without a
    // TDepositoVolCte. Each call creates a separate valve with its own IdTipo, which the copy test
    // relies on.
    TValvula* Valvula()
    {
        return new TValvula(desk, TUnionADepositoBase::kOrdenAlFinal, 0, 1, nullptr, nullptr);
    }
};

// Compares field by field, so that a failure names the field that differs. A field added to
// stDatosValvula needs its own line here, or the copy and record tests will not notice when it is
// lost.
void ExpectDatos(const stDatosValvula& d, const stDatosValvula& e)
{
    EXPECT_EQ(d.Diametro, e.Diametro);
    EXPECT_EQ(d.AnguloApertura, e.AnguloApertura);
    EXPECT_EQ(d.DiametroReferencia, e.DiametroReferencia);
    EXPECT_EQ(d.PasoAngulo, e.PasoAngulo);
    EXPECT_EQ(d.IntervaloLevantamiento, e.IntervaloLevantamiento);
    EXPECT_EQ(d.ControlVelocidad, e.ControlVelocidad);
    EXPECT_EQ(d.Velocidad, e.Velocidad);
    EXPECT_EQ(d.RelacionVelocidad, e.RelacionVelocidad);
}

// Compares two flow coefficient tables row by row, with the row index in the failure message.
// Equality is exact because the tests copy or store the floats and do no arithmetic on them.
void ExpectTabla(const std::vector<stCoefFlujoValvula>& t, const std::vector<stCoefFlujoValvula>& e)
{
    // The sizes must match before the loop indexes e with the positions of t. A fatal failure here
    // leaves this helper only; the calling test goes on with its next check.
    ASSERT_EQ(t.size(), e.size());
    for (std::size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(t[i].CoefFlujoEntrada, e[i].CoefFlujoEntrada) << i;
        EXPECT_EQ(t[i].CoefFlujoSalida, e[i].CoefFlujoSalida) << i;
        EXPECT_EQ(t[i].CoefTorbellino, e[i].CoefTorbellino) << i;
    }
}

// ---------------------------------------------------------------------------------------------
// A new valve.

TEST_F(ValvulaTest, NewValveTakesTheDefaultsAndTheToolPutsItsCornerAtTheClick)
{
    // Type code 20 selects the valve in the factory; 40 and 30 are the click position, which
    // becomes Left and Top and not the centre of the 35 by 35 symbol.
    TObjeto* o = CrearObjetoPorTipo(desk, 20, 40, 30);
    auto* v = dynamic_cast<TValvula*>(o);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->TipoObjeto, 20);
    EXPECT_EQ(v->ObtenerNombreTipo(), "VALVULA");
    EXPECT_EQ(QRect(v->Left(), v->Top(), v->Width(), v->Height()), QRect(40, 30, 35, 35));
    EXPECT_EQ(v->Lado, 1);
    EXPECT_EQ(v->Ubicacion, 0);
    EXPECT_EQ(v->OrdenEnDeposito, 9999);
    EXPECT_EQ(v->MaxTubos, 1);
    EXPECT_EQ(v->ObtenerDepositoPrincipal(), nullptr);

    // The values follow the field order of stDatosValvula. The last one, the speed ratio, starts
    // at 1 while the other seven start at 0.
    ExpectDatos(v->Datos, {0, 0, 0, 0, 0, 0, 0, 1.0f});
    EXPECT_TRUE(v->CoefFlujo.empty());
    EXPECT_TRUE(v->Levantamientos.empty());
    EXPECT_TRUE(v->ObtenerControladores().empty());
    EXPECT_FALSE(v->TieneControladores());
    EXPECT_EQ(Ayuda(v), LoadStr(3304) + ": 0\n" + LoadStr(3305) + ": 0\n" + LoadStr(3302) + ": 0\n" + LoadStr(3303) +
                           ": 0\n");
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ValvulaTest, HintShowsDiameterInMillimetresOpeningAndTableSizes)
{
    auto* v = Valvula();
    // The diameter is stored in metres and shown in millimetres with three decimals: 0.0123456 *
    // 1000 = 12.3456, which reads 12.346. The angle below is shown unscaled, as 245.5, and the two
    // tables appear as their number of entries, 3 and 2.
    v->Datos.Diametro = 0.0123456f;
    v->Datos.AnguloApertura = 245.5f;
    v->CoefFlujo = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}, {0.7f, 0.8f, 0.9f}};
    v->Levantamientos = {0, 1};
    EXPECT_EQ(Ayuda(v), "Valve diameter (mm) : 12.346\n" + LoadStr(3305) + ": 245.5\nFlow coefficients : 3\nLift : 2\n");
}

// Each study variable must point at the field of this same valve, because a study writes through
// that pointer. The two diameters carry a factor of 1000, metres to millimetres; the angles and
// the lift interval carry 1.
TEST_F(ValvulaTest, StudyVariablesAreBoundToTheDataAndTheTypeId)
{
    auto* v = Valvula();
    testsupport::ExpectVariablesEstudio(
        {v, 147, &v->IdTipo}, {{&v->VarDiametro, &v->Datos.Diametro, 3304, 3, 1000.0f},
                               {&v->VarAnguloApertura, &v->Datos.AnguloApertura, 3305, 3, 1.0f},
                               {&v->VarDiametroReferencia, &v->Datos.DiametroReferencia, 3309, 3, 1000.0f},
                               {&v->VarIntervaloLevantamiento, &v->Datos.IntervaloLevantamiento, 3326, 5, 1.0f},
                               {&v->VarPasoAngulo, &v->Datos.PasoAngulo, 3316, 5, 1.0f}});
}

TEST_F(ValvulaTest, PlenumCreatesItOnItsBorderAndTheStreamAttachesItAgain)
{
    auto* deposito = new TDepositoVolCte(desk, 200, 200);
    auto* v = dynamic_cast<TValvula*>(deposito->CrearUnionADeposito(20, 0, 0));
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(v->ObtenerDepositoPrincipal(), deposito);
    EXPECT_EQ(v->Left(), deposito->Left() + deposito->Width()) << "on the right border";

    deposito->IdPersistente = 1;
    // Both records go into one stream, plenum first, and have to be read back in that order: the
    // valve can be attached only to a plenum that already exists.
    MemoryStream s;
    deposito->Guardar(s);
    v->Guardar(s);
    s.SetPosition(0);
    // Guardar starts a record with a 16-bit type code, 2 for the plenum and 20 for the valve. The
    // reading constructors begin after it, so the caller consumes it first.
    ASSERT_EQ(s.ReadInt16(), 2);
    auto* otroDeposito = new TDepositoVolCte(desk, s);
    ASSERT_EQ(s.ReadInt16(), 20);
    // The reader gets the list of plenums already loaded and attaches the valve to the one in it.
    // The checks below look at the link from both ends: the valve's main plenum and the plenum's
    // list of connections.
    auto* leida = dynamic_cast<TValvula*>(LeerObjetoPorTipo(desk, s, 20, nullptr, {otroDeposito}, 0, 0));
    ASSERT_NE(leida, nullptr);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(leida->ObtenerDepositoPrincipal(), otroDeposito);
    EXPECT_EQ(otroDeposito->Uniones(), std::vector<TUnionADepositoBase*>{leida});
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Mean swirl coefficient.

TEST_F(ValvulaTest, MeanSwirlInterpolatesEachLiftInTheTable)
{
    // One table with its lifts and the expected results. levantamientos and enCadaLevantamiento
    // run in parallel, so they must have the same length.
    struct Caso {
        const char* nombre;
        std::vector<float> torbellino;  // swirl coefficient of each row
        // Lift step between rows: row i of the table stands at lift i * intervalo.
        float intervalo;
        std::vector<float> levantamientos;
        std::vector<float> enCadaLevantamiento;
        float media;
    };
    // First case: the rows stand at lifts 0 and 2, so lift 1 falls halfway and gives 0.3, while
    // lift 3 is past the last row and gives 0. The mean still divides by all four lifts: (0.2 +
    // 0.3 + 0.4 + 0) / 4 = 0.225. A single row gives 0 even at lift 0, since interpolation needs
    // two rows.
    const Caso casos[] = {
        {"3 lies beyond the table", {0.2f, 0.4f}, 2, {0, 1, 2, 3}, {0.2f, 0.3f, 0.4f, 0}, 0.225f},
        {"three rows", {0.1f, 0.3f, 0.7f}, 1, {0.5f, 1.5f, 2}, {0.2f, 0.5f, 0.7f}, 1.4f / 3},
        {"one row has no segment", {0.5f}, 2, {0, 1}, {0, 0}, 0},
        {"no rows", {}, 2, {0, 1}, {0, 0}, 0},
        {"no lifts: the mean of nothing is 0", {0.2f, 0.4f}, 2, {}, {}, 0},
        {"interval 0 holds only lift 0, at the first row", {0.3f, 0.9f}, 0, {0, 1}, {0.3f, 0}, 0.15f},
    };
    auto* v = Valvula();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The same valve serves all the cases, so the rows of the previous one must go before the
        // new ones are appended.
        v->CoefFlujo.clear();
        for (float t : c.torbellino)
            v->CoefFlujo.push_back({1.0f, 1.0f, t});
        // The interval and the lifts are set together with the table because the mean depends on
        // all three. The flow coefficients stay at 1 in every row, so a mix-up of columns would
        // show in the result.
        v->Datos.IntervaloLevantamiento = c.intervalo;
        v->Levantamientos = c.levantamientos;
        for (std::size_t i = 0; i < c.levantamientos.size(); ++i)
            EXPECT_FLOAT_EQ(v->CoefTorbellinoEnLevantamiento(c.levantamientos[i]), c.enCadaLevantamiento[i]) << i;
        // The mean comes from interpolation and a sum, so it is compared with the few-ulp
        // tolerance of EXPECT_FLOAT_EQ and not exactly.
        EXPECT_FLOAT_EQ(v->CalcularCoefTorbellinoMedio(), c.media);
    }
}

// ---------------------------------------------------------------------------------------------
// Controller links.

TEST_F(ValvulaTest, ThreeLinksFillTheValveAndPositionsOutsideTheListAreIgnored)
{
    auto* v = Valvula();
    auto* p1 = new testsupport::TObjetoPrueba(desk, 300, 300);
    auto* p2 = new testsupport::TObjetoPrueba(desk, 400, 300);
    // A deep copy, so that later redraws of the valve cannot change the reference image. It is
    // compared again at the end, when the last link has gone.
    const QImage libre = v->Picture().copy();

    v->AnadirControlador(TValvula::kVariableAngulo, p1);
    EXPECT_NE(v->Picture(), libre) << "the controlled badge";
    v->AnadirControlador(TValvula::kVariableLevantamiento, p2);
    // Two links are not enough: TieneControladores becomes true when the angle, the lift and the
    // duration are all linked, and false again once one is removed.
    EXPECT_FALSE(v->TieneControladores());
    v->AnadirControlador(TValvula::kVariableDuracion, p2);
    EXPECT_TRUE(v->TieneControladores());

    // With three links the valid positions are 0 to 2, so -1 and 3 are the nearest values outside
    // on each side.
    for (std::int32_t posicion : {-1, 3, 4, 1000}) {
        v->DesacoplarControlador(posicion);
        EXPECT_EQ(v->ObtenerControladores().size(), 3u) << posicion;
    }
    // Removing position 0 moves the others down one place, so the lift link, formerly at 1, is now
    // first. A position kept from before a removal may therefore name another link.
    v->DesacoplarControlador(0);
    ASSERT_EQ(v->ObtenerControladores().size(), 2u);
    EXPECT_FALSE(v->TieneControladores());
    EXPECT_EQ(v->ObtenerControladores()[0]->Variable, TValvula::kVariableLevantamiento);

    // A null port matches no link here, and p1 lost its only link when position 0 was removed, so
    // both calls leave the list as it is.
    v->BorrarControlador(nullptr);
    v->BorrarControlador(p1);
    EXPECT_EQ(v->ObtenerControladores().size(), 2u) << "neither removes a link";
    v->BorrarControlador(p2);
    EXPECT_TRUE(v->ObtenerControladores().empty()) << "both links of the port go";
    EXPECT_EQ(v->Picture(), libre);
}

TEST_F(ValvulaTest, DrivenVariablesHaveTheirNames)
{
    // Codes 0 to 2 are the three variables a controller can drive. 3 and 255, the first code past
    // them and the largest a byte holds, get the text "0".
    const std::pair<std::uint8_t, std::string> casos[] = {
        {0, "Opening angle"}, {1, "Lift"}, {2, "Valve duration"}, {3, "0"}, {255, "0"}};
    for (const auto& [variable, nombre] : casos)
        EXPECT_EQ(TValvula::ObtenerNombreVariableControlada(variable), nombre) << int(variable);
}

TEST_F(ValvulaTest, CopyTakesTheDataOfAnotherValveOnly)
{
    auto* origen = Valvula();
    origen->Datos = {0.03f, 240, 0.028f, 2, 0.5f, 1, 3000, 0.5f};
    origen->CoefFlujo = {{0.1f, 0.2f, 0.3f}};
    origen->Levantamientos = {0.5f, 1.5f};
    // The side, the link and the parametric mark are set on the source only to show below that the
    // copy leaves them behind: they belong to one valve on the desk, not to its data.
    origen->Lado = 0;
    origen->AnadirControlador(0, new testsupport::TObjetoPrueba(desk, 300, 300));
    origen->VarDiametro.Parametrico = true;

    auto* v = Valvula();
    // A source of another type changes nothing: the data stay at their defaults and IdTipo stays
    // the valve's own.
    v->CopiarDatos(new testsupport::TObjetoPrueba(desk, 200, 200));
    ExpectDatos(v->Datos, stDatosValvula{});
    EXPECT_NE(v->IdTipo, origen->IdTipo);

    v->CopiarDatos(origen);
    // The copy takes over the type id too, so from here on both valves share one type.
    EXPECT_EQ(v->IdTipo, origen->IdTipo);
    ExpectDatos(v->Datos, origen->Datos);
    ExpectTabla(v->CoefFlujo, origen->CoefFlujo);
    EXPECT_EQ(v->Levantamientos, origen->Levantamientos);
    EXPECT_EQ(v->Lado, 1);
    EXPECT_TRUE(v->ObtenerControladores().empty());
    EXPECT_FALSE(v->VarDiametro.Parametrico);
}

// ---------------------------------------------------------------------------------------------
// The record.

// A record after its type code: element, node and connection sections (unattached, left
// side, intake, type id 4321, sort key 2, no results), then this level as nivel writes it.
MemoryStream Registro(const std::function<void(Stream&)>& nivel)
{
    // The stream holds no type code, so it can go straight to the reading constructor. A level
    // begins 2 bytes earlier here than kInicioNivel, which counts from the start of what Guardar
    // writes.
    return testsupport::Registro([&](Stream& s) {
        s.WriteInt32(1);  // node base
        testsupport::EscribirSeccionUnion(s, {.lado = 1, .ubicacion = 1, .idTipo = 4321, .orden = 2});
        nivel(s);
    });
}

// Where this level begins in a record that Guardar wrote: type code and base sections.
constexpr std::int64_t kInicioNivel = 2 + 20 + 4 + 32;

TEST_F(ValvulaTest, NewestVersionRoundTripsByteForByte)
{
    auto* v = Valvula();
    // The position, the location and the result flags get values other than the defaults, so that
    // a section read wrongly does not pass by matching a new valve.
    v->SetBounds(100, 80, v->Width(), v->Height());
    v->NumId = 5;
    v->IdPersistente = 9;
    v->AsignarUbicacion(2);
    v->ResMedios = {true, true, false};
    v->Datos = {0.03f, 240, 0.028f, 2, 0.5f, 1, 3000, 0.5f};
    v->CoefFlujo = {{0.1f, 0.2f, 0.3f}, {0.4f, 0.5f, 0.6f}};
    v->Levantamientos = {0, 0.25f, 2.5f};
    v->VarDiametro.Parametrico = true;
    v->VarDiametro.Valores = {0.03f, 0.032f};
    v->VarPasoAngulo.Valores = {1};
    // A byte above 0x7F checks that the text goes through the record as raw bytes, with no change
    // of encoding.
    v->VarAnguloApertura.Texto = "apertura \xE9";
    v->VarIntervaloLevantamiento.Texto = "intervalo";

    MemoryStream s;
    v->Guardar(s);
    // The level starts at 2 + 20 + 4 + 32 = 58: type code, element, node and connection sections.
    s.SetPosition(kInicioNivel);
    EXPECT_EQ(s.ReadInt32(), 5) << "newest version";
    // Past the version (4 bytes) and five floats (20 bytes) comes the speed control: one byte of
    // value and three of padding, read here as a single 32-bit number.
    s.SetPosition(kInicioNivel + 4 + 20);
    EXPECT_EQ(s.ReadUInt32(), 1u) << "speed control with its padding as zeros";
    // The data block takes 32 bytes, then a count and two rows of 12 bytes, then a count and three
    // lifts of 4 bytes, which puts the link count 80 bytes into the level.
    s.SetPosition(kInicioNivel + 4 + 32 + 4 + 24 + 4 + 12);
    EXPECT_EQ(s.ReadInt32(), 0) << "link count";

    s.SetPosition(0);
    ASSERT_EQ(s.ReadInt16(), 20);
    TGestorReferenciasPCS gestor;
    auto* leida = dynamic_cast<TValvula*>(LeerObjetoPorTipo(desk, s, 20, &gestor, {}, 0, 0));
    ASSERT_NE(leida, nullptr);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(Centro(leida), Centro(v));
    EXPECT_EQ(leida->IdTipo, v->IdTipo);
    ExpectDatos(leida->Datos, v->Datos);
    ExpectTabla(leida->CoefFlujo, v->CoefFlujo);
    EXPECT_EQ(leida->Levantamientos, v->Levantamientos);
    EXPECT_EQ(leida->VarDiametro.Valores, v->VarDiametro.Valores);
    EXPECT_EQ(leida->VarAnguloApertura.Texto, "apertura \xE9");

    // Saving the copy again and comparing the bytes also catches stored fields that no check above
    // names, such as the texts of the other variables.
    MemoryStream otra;
    leida->Guardar(otra);
    EXPECT_EQ(otra.Bytes(), s.Bytes());
}

TEST_F(ValvulaTest, LinksAreWrittenByTheirPortsKeyAndThoseWithoutAPortAreDropped)
{
    auto* v = Valvula();
    auto* puerto = new testsupport::TObjetoPrueba(desk, 300, 300);
    puerto->IdPersistente = 7;
    auto* sinClave = new testsupport::TObjetoPrueba(desk, 300, 300);  // key 0: never written
    // The three links cover the three cases: a port with a key, no port at all, and a port whose
    // key is 0.
    v->AnadirControlador(TValvula::kVariableDuracion, puerto);
    v->AnadirControlador(TValvula::kVariableAngulo, nullptr);
    v->AnadirControlador(TValvula::kVariableLevantamiento, sinClave);

    MemoryStream s;
    v->Guardar(s);
    // Both tables are empty, so only their two counts stand between the 32-byte data block and the
    // link count.
    s.SetPosition(kInicioNivel + 4 + 32 + 4 + 4);
    // The count includes the links that will be lost. A link with a key takes 8 bytes, the key and
    // the variable; one without takes just the 4 bytes of a zero key, with no variable after it. A
    // reader that expected a variable there would lose its place in the record.
    EXPECT_EQ(s.ReadInt32(), 3) << "link count";
    EXPECT_EQ(s.ReadInt32(), 7);
    EXPECT_EQ(s.ReadUInt32(), 2u) << "variable, then zeros";
    EXPECT_EQ(s.ReadInt32(), 0);
    EXPECT_EQ(s.ReadInt32(), 0);

    // Skips the 16-bit type code, which the constructor does not read.
    s.SetPosition(2);
    auto* leida = new TValvula(desk, s, nullptr, {});
    EXPECT_EQ(s.Remaining(), 0);
    ASSERT_EQ(leida->ObtenerControladores().size(), 1u);
    EXPECT_EQ(leida->ObtenerControladores()[0]->Variable, TValvula::kVariableDuracion);
    EXPECT_EQ(leida->ObtenerControladores()[0]->Puerto, nullptr) << "control ports are not read yet";
}

TEST_F(ValvulaTest, PaddingReadAsAnythingIsWrittenAsZeros)
{
    MemoryStream s = Registro([](Stream& st) {
        st.WriteInt32(5);
        for (float f : {0.03f, 240.0f, 0.028f, 2.0f, 0.5f})
            st.WriteFloat(f);
        // The low byte, 0x01, is stored first and is the value; 0xAB, 0xCD and 0xEF fall on the
        // padding and must not reach ControlVelocidad.
        st.WriteUInt32(0xEFCDAB01);  // speed control 1 with stray padding
        st.WriteFloat(3000);
        st.WriteFloat(0.5f);
        // Three zero counts: no rows, no lifts, no links.
        st.WriteInt32(0);
        st.WriteInt32(0);
        st.WriteInt32(0);
        for (int i = 0; i < 5; ++i)
            EscribirValoresVariable(st, false, {});
        for (int i = 0; i < 5; ++i)
            st.WriteString("");
    });
    auto* v = new TValvula(desk, s, nullptr, {});
    EXPECT_EQ(v->Datos.ControlVelocidad, 1);
    EXPECT_EQ(v->Datos.Velocidad, 3000.0f);

    MemoryStream otra;
    v->Guardar(otra);
    otra.SetPosition(kInicioNivel + 4 + 20);
    EXPECT_EQ(otra.ReadUInt32(), 1u);
}

// Contents of the old records: every version stores two table rows and three lifts; versions
// 4 and 5 three links (key 14 driving the lift, a key 0, key 9 driving the duration).
void EscribirNivel(Stream& s, std::int32_t version)
{
    // The order of the fields is not the order in which versions added them: the speed control of
    // version 3 sits inside the data block, and the links of version 4 come before the variable
    // values of version 2. The texts of version 5 close the record.
    s.WriteInt32(version);
    for (float f : {0.03f, 240.0f, 0.028f, 2.0f, 0.5f})
        s.WriteFloat(f);
    if (version >= 3) {
        s.WriteUInt32(1);
        s.WriteFloat(3000);
        s.WriteFloat(0.5f);
    }
    s.WriteInt32(2);
    for (float f : {0.6f, 0.5f, 0.2f, 0.7f, 0.65f, 0.4f})
        s.WriteFloat(f);
    s.WriteInt32(3);
    for (float f : {0.5f, 1.0f, 1.5f})
        s.WriteFloat(f);
    if (version >= 4) {
        s.WriteInt32(3);
        s.WriteInt32(14);
        // Variable 1, the lift, with stray padding above its low byte. The zero key that follows
        // has no variable of its own, so key 9 comes right after it.
        s.WriteUInt32(0xCCBBAA01);
        s.WriteInt32(0);
        s.WriteInt32(9);
        s.WriteUInt32(2);
    }
    if (version >= 2) {
        // The variables go in the order diameter, opening angle, reference diameter, lift
        // interval, angle step. The texts "d", "a", "r", "i", "p" below follow the same order.
        EscribirValoresVariable(s, true, {0.03f, 0.031f});
        EscribirValoresVariable(s, false, {});
        EscribirValoresVariable(s, false, {0.027f});
        EscribirValoresVariable(s, true, {0.25f});
        EscribirValoresVariable(s, false, {1, 2});
    }
    if (version >= 5)
        for (const char* texto : {"d", "a", "r", "i", "p"})
            s.WriteString(texto);
}

TEST_F(ValvulaTest, EveryStoredVersionReadsIntoTheCurrentFields)
{
    for (std::int32_t version = 1; version <= 5; ++version) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        MemoryStream s = Registro([version](Stream& st) { EscribirNivel(st, version); });
        auto* v = new TValvula(desk, s, nullptr, {});
        // Versions differ in length, so a leftover byte would mean that a section was taken for
        // one of another version; in a full file the next object would then be read from the wrong
        // place.
        EXPECT_EQ(s.Remaining(), 0) << "the whole record is consumed";
        EXPECT_EQ(v->NumId, 7);
        EXPECT_EQ(v->IdTipo, 4321);
        EXPECT_EQ(v->Ubicacion, 1);

        // Versions 1 and 2 had no speed control: self control, speed 0, ratio 1.
        ExpectDatos(v->Datos, version >= 3 ? stDatosValvula{0.03f, 240, 0.028f, 2, 0.5f, 1, 3000, 0.5f}
                                           : stDatosValvula{0.03f, 240, 0.028f, 2, 0.5f, 0, 0, 1.0f});
        ExpectTabla(v->CoefFlujo, {{0.6f, 0.5f, 0.2f}, {0.7f, 0.65f, 0.4f}});
        EXPECT_EQ(v->Levantamientos, (std::vector<float>{0.5f, 1.0f, 1.5f}));

        const auto& enlaces = v->ObtenerControladores();
        if (version >= 4) {
            // Dropping the zero key closes the gap, so the duration link, third in the record,
            // ends up at position 1.
            ASSERT_EQ(enlaces.size(), 2u) << "the link with key 0 is dropped";
            EXPECT_EQ(enlaces[0]->Variable, TValvula::kVariableLevantamiento);
            EXPECT_EQ(enlaces[1]->Variable, TValvula::kVariableDuracion);
        } else {
            EXPECT_TRUE(enlaces.empty());
        }

        if (version >= 2) {
            EXPECT_TRUE(v->VarDiametro.Parametrico);
            EXPECT_EQ(v->VarDiametro.Valores, (std::vector<float>{0.03f, 0.031f}));
            EXPECT_EQ(v->VarDiametroReferencia.Valores, std::vector<float>{0.027f});
            EXPECT_TRUE(v->VarIntervaloLevantamiento.Parametrico);
            EXPECT_EQ(v->VarIntervaloLevantamiento.Valores, std::vector<float>{0.25f});
            EXPECT_EQ(v->VarPasoAngulo.Valores, (std::vector<float>{1, 2}));
        } else {
            EXPECT_FALSE(v->VarDiametro.Parametrico);
            EXPECT_TRUE(v->VarDiametro.Valores.empty());
        }
        EXPECT_EQ(v->VarDiametro.Texto, version >= 5 ? "d" : "");
        EXPECT_EQ(v->VarPasoAngulo.Texto, version >= 5 ? "p" : "");
        // Reading the stored values must not disturb the binding: the variable still points at the
        // field of this valve, even in version 1, which stores no variables.
        EXPECT_EQ(v->VarPasoAngulo.pValor, &v->Datos.PasoAngulo);
        delete v;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ValvulaTest, BadRecordsAreRefusedWithTheTrail)
{
    const std::string version = "Situation:TValvula\nType:Incorrect version\n";
    const std::string lectura = "Situation:TValvula\nType:Stream read error\n";
    // A version-5 record cut at a byte count, followed by what cola writes.
    auto cortado = [](std::int64_t bytes, std::function<void(Stream&)> cola) {
        // The captures are copies because the returned function is called later, from the table of
        // cases, when the arguments of cortado no longer exist.
        return [bytes, cola](Stream& s) {
            MemoryStream completo;
            EscribirNivel(completo, 5);
            s.WriteBuffer(completo.Memory(), static_cast<std::size_t>(bytes));
            cola(s);
        };
    };
    // Offsets of the three counts within the level: rows at 36, lifts at 36 + 4 + 24 = 64, links
    // at 64 + 4 + 12 = 80. Cutting there lets cola write a count of its own in place of the real
    // one.
    const std::int64_t hastaFilas = 4 + 32, hastaLevantamientos = hastaFilas + 4 + 24,
                       hastaEnlaces = hastaLevantamientos + 4 + 12;
    // Versions 0 and 6 are the neighbours of the valid range 1 to 5. The cut at 10 bytes falls
    // inside the second float. The huge counts ask for far more than the stream holds; 0x40000000
    // lifts of 4 bytes make 2^32 bytes, which is 0 in 32-bit arithmetic, so a size computed that
    // way would look acceptable.
    const testsupport::CasoRechazado casos[] = {
        {"version 0", [](Stream& s) { s.WriteInt32(0); }, version},
        {"version 6", [](Stream& s) { s.WriteInt32(6); }, version},
        {"cut in the data", cortado(10, [](Stream&) {}), lectura},
        {"negative row count", cortado(hastaFilas, [](Stream& s) { s.WriteInt32(-1); }), lectura},
        {"huge row count", cortado(hastaFilas, [](Stream& s) { s.WriteInt32(0x7FFFFFF0); s.WriteInt32(0); }),
         lectura},
        {"negative lift count", cortado(hastaLevantamientos, [](Stream& s) { s.WriteInt32(-2); }), lectura},
        {"huge lift count", cortado(hastaLevantamientos, [](Stream& s) { s.WriteInt32(0x40000000); }), lectura},
        {"negative link count", cortado(hastaEnlaces, [](Stream& s) { s.WriteInt32(-1); }), lectura},
        {"huge link count", cortado(hastaEnlaces, [](Stream& s) { s.WriteInt32(0x7FFFFFF0); s.WriteInt32(0); }),
         lectura},
        {"link cut after its key", cortado(hastaEnlaces, [](Stream& s) { s.WriteInt32(1); s.WriteInt32(3); }),
         lectura},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryStream s = Registro(c.niveles);
        // The valve is built inside the lambda so that ExpectRechazado can run the constructor
        // itself and compare the outcome with the expected trail.
        testsupport::ExpectRechazado(desk, [&] { new TValvula(desk, s, nullptr, {}); }, c.esperado);
    }
}

} // namespace
