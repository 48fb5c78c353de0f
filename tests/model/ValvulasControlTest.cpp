// The waste-gate valve, the throttle valve and the external-calculation node: hints, data
// copy between connections of one class, the throttle valve's lift table through every record
// version and its controller links, and the refused records.
#include <gtest/gtest.h>

#include <functional>

#include "DeskFixture.h"
#include "Elementos.h"
#include "LecturaRechazada.h"
#include "ObjetoPrueba.h"
#include "VersionesPrueba.h"
#include "model/DepositoVolCte.h"
#include "model/NodoCalcExterno.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "model/ValvulaMariposa.h"
#include "model/ValvulaWasteGate.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Ayuda;
using testsupport::Guardado;
using testsupport::Registro;

namespace {

using U = TUnionADepositoBase;

// Builds on the desk fixture, whose desk and ui members the tests use: desk is handed to the
// objects, and ui->boxes is checked to be empty where no message may appear.
class ValvulasControlTest : public testsupport::UnDeskFixture {
protected:
    // Makes the object through the type-code factory instead of its constructor, so T::kTipo and
    // the factory have to agree. If the code yields another class, dynamic_cast gives null, hence
    // the ASSERT_NE after some calls.
    template <class T>
    T* Nueva()
    {
        return dynamic_cast<T*>(CrearObjetoPorTipo(desk, T::kTipo, 100, 100));
    }
};

// A record of the kind: the connection base section, then this level as nivel writes it.
MemoryStream RegistroUnion(const std::function<void(Stream&)>& nivel)
{
    return Registro([&](Stream& s) {
        s.WriteInt32(1);  // node section
        testsupport::EscribirSeccionUnion(s, {.lado = 1, .idTipo = 77});
        nivel(s);
    });
}

// Where this level begins in a record that Guardar wrote: type code and base sections.
constexpr std::int64_t kInicioNivel = 2 + 20 + 4 + 32;

// ---------------------------------------------------------------------------------------------
// Hints.

TEST_F(ValvulasControlTest, WasteGateHintNamesTheControlPipeByNumberAndTheActuation)
{
    auto* v = Nueva<TValvulaWasteGate>();
    ASSERT_NE(v, nullptr);
    const std::string abre = "Actuation type: " + LoadStr(3527) + "\n";
    EXPECT_EQ(Ayuda(v), "Waste-gate control intake duct : -1\n" + abre);

    auto* tubo = new TTubo(desk, 0, 0, new TNodoSimple(desk, 100, 300, 1), new TNodoSimple(desk, 300, 300, 1));
    // The hint shows the pipe's NumId while the valve stores its IdTubo, so the pipe has to be
    // looked up each time the hint is built.
    tubo->NumId = 6;
    v->AsignarTuboControl(tubo->IdTubo);
    EXPECT_EQ(Ayuda(v), "Waste-gate control intake duct : 6\n" + abre);
    v->Datos.TipoActuacion = 1;
    EXPECT_EQ(Ayuda(v), "Waste-gate control intake duct : 6\nActuation type: " + LoadStr(3528) + "\n");
    v->Datos.TipoActuacion = 7;  // outside the list: the line without a text
    EXPECT_EQ(Ayuda(v), "Waste-gate control intake duct : 6\nActuation type: ");
    MemoryStream guardado(testsupport::ExpectReleidoIgual(desk, v));
    // Offset 58 + 4 + 48 = 110: the level's version, then the pipe id and eleven floats of four
    // bytes each, then the actuation byte.
    guardado.SetPosition(kInicioNivel + 4 + 48);
    EXPECT_EQ(guardado.ReadUInt8(), 7) << "the stored value is kept";

    // Back to actuation 0, so that the next hint can be compared with the first text. The id is
    // copied before the delete because the pipe can't be read afterwards.
    v->Datos.TipoActuacion = 0;
    const std::int32_t id = tubo->IdTubo;
    delete tubo;
    // With the pipe gone the lookup finds nothing, and the hint falls back to the -1 of a valve
    // without a control pipe.
    EXPECT_EQ(Ayuda(v), "Waste-gate control intake duct : -1\n" + abre);
    EXPECT_EQ(v->Datos.IdTuboControl, id) << "the valve keeps the id";
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ValvulasControlTest, ExternalCalculationNodeAndThrottleValveHints)
{
    auto* n = Nueva<TNodoCalcExterno>();
    ASSERT_NE(n, nullptr);
    EXPECT_EQ(Ayuda(n), "Initial inlet discharge coefficient : 1\nInitial outlet discharge coefficient : 1\n"
                        "Initial swirl coefficient : 0\n");
    // 0.12345 is shown with three decimals as 0.123. Searching for the start of the last line
    // keeps the two discharge coefficients out of the comparison.
    n->Datos.CoefTorbellino = 0.12345f;
    EXPECT_EQ(Ayuda(n).substr(Ayuda(n).rfind("Initial swirl")), "Initial swirl coefficient : 0.123\n");

    auto* m = Nueva<TValvulaMariposa>();
    ASSERT_NE(m, nullptr);
    // A row is put in first, so the empty hint can't be explained by an empty table.
    m->Levantamientos = {{2, 0.6f, 0.7f}};
    EXPECT_EQ(Ayuda(m), "") << "the throttle valve has no hint";

    // What a control output's pop-up says of the valve it drives.
    auto* salida = new testsupport::TObjetoPrueba(desk, 300, 300);
    m->NumId = 5;
    m->AnadirControlador(TValvulaMariposa::kVariableLevantamiento, salida);
    std::vector<stParTextos> textos;
    m->AnadirTextosControlados(salida, textos);
    ASSERT_EQ(textos.size(), 1u);
    EXPECT_EQ(textos[0].TextoObjeto, "Throttle valve number 5");
    EXPECT_EQ(textos[0].TextoVariable, "Lift");
    // Lift is variable 0, so 1 is no variable with a name here; the answer is then the text "0",
    // not an empty one.
    EXPECT_EQ(TValvulaMariposa::ObtenerNombreVariableControlada(1), "0");
}

// ---------------------------------------------------------------------------------------------
// Data copy.

TEST_F(ValvulasControlTest, DataIsCopiedOnlyBetweenConnectionsOfOneClass)
{
    auto* w1 = Nueva<TValvulaWasteGate>();
    auto* w2 = Nueva<TValvulaWasteGate>();
    // The values run from the pipe id through eleven floats, the last of them the diameter 0.03,
    // to the actuation. The checks on id, diameter and actuation cover both ends of the structure.
    w1->Datos = {42, 0.1f, 1.5f, 0.2f, 0.3f, 0.05f, 10, 2000, 50, 0.001f, 0.0005f, 0.03f, 1};
    // Set on the source alone, so that a copy taking the result requests along would show up as
    // true in w2.
    w1->ResInstantWasteGate.Obtener = true;
    w2->CopiarDatos(w1);
    EXPECT_EQ(w2->IdTipo, w1->IdTipo);
    EXPECT_EQ(w2->Datos.IdTuboControl, 42);
    EXPECT_EQ(w2->Datos.Diametro, 0.03f);
    EXPECT_EQ(w2->Datos.TipoActuacion, 1);
    EXPECT_FALSE(w2->ResInstantWasteGate.Obtener) << "results are not copied";

    auto* m1 = Nueva<TValvulaMariposa>();
    auto* m2 = Nueva<TValvulaMariposa>();
    m1->Levantamientos = {{0, 0.1f, 0.2f}, {2, 0.6f, 0.7f}};
    m1->DiametroReferencia = 0.05f;
    m1->LevantamientoInicial = 1.5f;
    m1->AnadirControlador(0, new testsupport::TObjetoPrueba(desk, 300, 300));
    m2->CopiarDatos(m1);
    EXPECT_EQ(m2->IdTipo, m1->IdTipo);
    ASSERT_EQ(m2->Levantamientos.size(), 2u);
    EXPECT_EQ(m2->Levantamientos[1].CdEntrada, 0.6f);
    EXPECT_EQ(m2->Levantamientos[1].CdSalida, 0.7f);
    EXPECT_EQ(m2->DiametroReferencia, 0.05f);
    EXPECT_EQ(m2->LevantamientoInicial, 1.5f);
    EXPECT_TRUE(m2->ObtenerControladores().empty()) << "links are not copied";

    auto* n1 = Nueva<TNodoCalcExterno>();
    auto* n2 = Nueva<TNodoCalcExterno>();
    n1->Datos = {0.8f, 0.7f, 0.2f};
    n2->CopiarDatos(n1);
    EXPECT_EQ(n2->IdTipo, n1->IdTipo);
    EXPECT_EQ(n2->Datos.CoefTorbellino, 0.2f);

    // Across classes nothing changes.
    const std::int32_t idW = w2->IdTipo, idM = m2->IdTipo, idN = n2->IdTipo;
    auto* otro = Nueva<TNodoCalcExterno>();
    otro->Datos = {0.1f, 0.1f, 0.1f};
    // The calls go from external node to waste-gate, from waste-gate to throttle and from throttle
    // to external node. CopiarDatos has to test the source's class before it touches a field, or
    // the id or the data would show the change.
    w2->CopiarDatos(otro);
    m2->CopiarDatos(w1);
    n2->CopiarDatos(m1);
    EXPECT_EQ(w2->IdTipo, idW);
    EXPECT_EQ(w2->Datos.IdTuboControl, 42);
    EXPECT_EQ(m2->IdTipo, idM);
    EXPECT_EQ(m2->Levantamientos.size(), 2u);
    EXPECT_EQ(n2->IdTipo, idN);
    EXPECT_EQ(n2->Datos.CoefDescargaEntrada, 0.8f);
}

// ---------------------------------------------------------------------------------------------
// The throttle valve's record.

TEST_F(ValvulasControlTest, ThrottleRowsKeepBothCoefficientsThroughSaveAndOpen)
{
    auto* m = Nueva<TValvulaMariposa>();
    m->DiametroReferencia = 0.05f;
    m->LevantamientoInicial = 1;
    m->Levantamientos = {{2, 0.6f, 0.7f}};
    // The saved bytes are also read by position, since a save and a read that swapped the same two
    // fields would still agree with each other.
    const std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, m);
    MemoryStream s(registro);
    s.SetPosition(kInicioNivel);
    EXPECT_EQ(s.ReadInt32(), 3) << "written in the newest version";
    s.SetPosition(kInicioNivel + 12);
    EXPECT_EQ(s.ReadInt32(), 1) << "row count";
    EXPECT_EQ(s.ReadFloat(), 2.0f);
    EXPECT_EQ(s.ReadFloat(), 0.6f);
    EXPECT_EQ(s.ReadFloat(), 0.7f);

    s.SetPosition(0);
    auto* leida = dynamic_cast<TValvulaMariposa*>(testsupport::LeerRegistro(desk, s));
    ASSERT_NE(leida, nullptr);
    ASSERT_EQ(leida->Levantamientos.size(), 1u);
    EXPECT_EQ(leida->Levantamientos[0].Levantamiento, 2.0f);
    EXPECT_EQ(leida->Levantamientos[0].CdEntrada, 0.6f);
    EXPECT_EQ(leida->Levantamientos[0].CdSalida, 0.7f);
}

// The throttle level of an old version: diameter 0.05, initial lift 1, one row of lift 2, and
// in version 1 the controller key, in version 2 a list with a key 0 and the key.
void NivelMariposa(Stream& s, std::int32_t version, std::int32_t clave)
{
    s.WriteInt32(version);
    s.WriteFloat(0.05f);
    s.WriteFloat(1.0f);
    s.WriteInt32(1);
    s.WriteFloat(2.0f);
    // Version 1 has room for one link: a bare key with no count and no variable, where 0 stands
    // for none.
    if (version == 1) {
        s.WriteInt32(clave);
        return;
    }
    // The count includes the zero key, so key 31 gives 2 entries and key 0 gives 1. No variable
    // follows a zero key, and a reader that expected one would lose its place.
    s.WriteInt32(clave ? 2 : 1);
    s.WriteInt32(0);
    if (clave) {
        s.WriteInt32(clave);
        s.WriteUInt32(0xAABBCC00);  // variable 0, the rest not significant
    }
}

TEST_F(ValvulasControlTest, OldThrottleRecordsReadWithZeroCoefficientsAndTheirLinks)
{
    for (std::int32_t version : {1, 2}) {
        for (std::int32_t clave : {0, 31}) {
            SCOPED_TRACE(testing::Message() << "version " << version << ", key " << clave);
            MemoryStream s = RegistroUnion([&](Stream& st) { NivelMariposa(st, version, clave); });
            auto* m = new TValvulaMariposa(desk, s, nullptr, {});
            // Nothing left over means the reader took this version's layout exactly, including
            // rows of one float and the zero key without a variable.
            EXPECT_EQ(s.Remaining(), 0);
            EXPECT_EQ(m->IdTipo, 77);
            EXPECT_EQ(m->DiametroReferencia, 0.05f);
            EXPECT_EQ(m->LevantamientoInicial, 1.0f);
            ASSERT_EQ(m->Levantamientos.size(), 1u);
            EXPECT_EQ(m->Levantamientos[0].Levantamiento, 2.0f);
            EXPECT_EQ(m->Levantamientos[0].CdEntrada, 0.0f);
            EXPECT_EQ(m->Levantamientos[0].CdSalida, 0.0f);
            // Key 0 gives no link in either version, so the two-entry list yields one controller.
            // Key 31 gives a link although this test makes no object with that key.
            ASSERT_EQ(m->ObtenerControladores().size(), clave ? 1u : 0u);
            if (clave) {
                // Version 1 stores no variable, so the reader has to fill in the lift itself;
                // version 2 takes it from the low byte of 0xAABBCC00.
                EXPECT_EQ(m->ObtenerControladores()[0]->Variable, TValvulaMariposa::kVariableLevantamiento);
            }

            // Written again in the newest version, rows whole.
            MemoryStream nueva(Guardado(m));
            nueva.SetPosition(kInicioNivel);
            EXPECT_EQ(nueva.ReadInt32(), 3);
            delete m;
        }
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(ValvulasControlTest, BadRecordsAreRefusedWithTheTrail)
{
    const std::string mariposa = "Situation:TValvula\nType:";
    const std::string lectura = "Stream read error\n";
    const std::string version = "Incorrect version\n";
    // Returns a writer for the version, diameter and initial lift. It holds v by value, since it
    // is run after cabeza has returned.
    auto cabeza = [](std::int32_t v) {
        return [v](Stream& s) {
            s.WriteInt32(v);
            s.WriteFloat(0);
            s.WriteFloat(0);
        };
    };
    struct Caso {
        const char* nombre;
        std::function<TObjeto*(Stream&)> leer;
        std::function<void(Stream&)> nivel;
        std::string esperado;
    };
    auto leerMariposa = [this](Stream& s) -> TObjeto* { return new TValvulaMariposa(desk, s, nullptr, {}); };
    auto leerWasteGate = [this](Stream& s) -> TObjeto* { return new TValvulaWasteGate(desk, s, {}); };
    auto leerCalc = [this](Stream& s) -> TObjeto* { return new TNodoCalcExterno(desk, s, {}); };
    // Throttle versions 0 and 4 lie just outside the accepted 1 to 3. Two rows of version 3 need
    // 24 bytes and find 20. The huge counts would wrap if multiplied by four in 32 bits:
    // 0x40000000 becomes 0, which would pass a size check. The waste-gate needs 52 bytes of data
    // and two result flags, 54 in all, and gets 53.
    const Caso casos[] = {
        {"throttle version 0", leerMariposa, cabeza(0), mariposa + version},
        {"throttle version 4", leerMariposa, cabeza(4), mariposa + version},
        {"version 3, negative rows", leerMariposa, [&](Stream& s) { cabeza(3)(s); s.WriteInt32(-1); },
         mariposa + lectura},
        {"version 3, more rows than bytes", leerMariposa,
         [&](Stream& s) { cabeza(3)(s); s.WriteInt32(2); s.WriteBuffer(std::vector<char>(20).data(), 20); },
         mariposa + lectura},
        {"version 2, huge row count", leerMariposa, [&](Stream& s) { cabeza(2)(s); s.WriteInt32(0x7FFFFFF0); },
         mariposa + lectura},
        {"version 2, huge link count", leerMariposa,
         [&](Stream& s) { cabeza(2)(s); s.WriteInt32(0); s.WriteInt32(0x40000000); }, mariposa + lectura},
        {"version 1 without its key", leerMariposa, [&](Stream& s) { cabeza(1)(s); s.WriteInt32(0); },
         mariposa + lectura},
        {"waste-gate version 2", leerWasteGate, [](Stream& s) { s.WriteInt32(2); },
         "Situation:TWasteGateValve\nType:" + version},
        {"waste-gate cut in its data", leerWasteGate,
         [](Stream& s) { s.WriteInt32(1); s.WriteBuffer(std::vector<char>(53).data(), 53); },
         "Situation:TWasteGateValve\nType:" + lectura},
        {"external calculation version 2", leerCalc, [](Stream& s) { s.WriteInt32(2); },
         "Situation:TNodoCalculoExterno\nType:" + version},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryStream s = RegistroUnion(c.nivel);
        // The read is passed as a function so that the helper can run it and compare the refusal
        // with the expected text. The pointer is dropped, since no object should come out of it.
        testsupport::ExpectRechazado(desk, [&] { c.leer(s); }, c.esperado);
    }
}

TEST_F(ValvulasControlTest, WasteGateAndExternalNodeRoundTripWithPaddingAsZeros)
{
    auto* w = Nueva<TValvulaWasteGate>();
    w->Datos = {42, 0.1f, 1.5f, 0.2f, 0.3f, 0.05f, 10, 2000, 50, 0.001f, 0.0005f, 0.03f, 1};
    w->ResInstantWasteGate = {false, true};
    const std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, w);
    MemoryStream s(registro);
    s.SetPosition(kInicioNivel);
    EXPECT_EQ(s.ReadInt32(), 1);
    EXPECT_EQ(s.ReadInt32(), 42);
    s.SetPosition(kInicioNivel + 4 + 48);
    // Four bytes read here give 1 only if the actuation byte is 1 and the three padding bytes are
    // 0. Stray memory in the padding could make two saves of the same valve differ.
    EXPECT_EQ(s.ReadUInt32(), 1u) << "actuation with its padding as zeros";
    EXPECT_EQ(s.ReadUInt8(), 0) << "results requested";
    EXPECT_EQ(s.ReadUInt8(), 1) << "valve lift";
    EXPECT_EQ(s.Remaining(), 0);

    auto* n = Nueva<TNodoCalcExterno>();
    n->Datos = {0.8f, 0.7f, 0.2f};
    // 58 bytes before the level, then the version and three floats, make 58 + 16 = 74.
    EXPECT_EQ(testsupport::ExpectReleidoIgual(desk, n).size(), static_cast<std::size_t>(kInicioNivel + 16));
}

} // namespace
