// The node-to-volume connection: defaults, hint, study variables, data copy, and the records of
// the connection base level and of the kind in every stored version.
#include <gtest/gtest.h>

#include <functional>

#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "DeskFixture.h"
#include "model/DepositoVolCte.h"
#include "model/NodoADeposito.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::EscribirBytes;
using testsupport::EscribirSeccionObjeto;
using testsupport::EscribirValoresVariable;
using testsupport::Guardado;
using testsupport::LeerRegistro;

namespace {

using U = TUnionADepositoBase;

class NodoADepositoTest : public testsupport::UnDeskFixture {
protected:
    // Builds the connection on the fixture's desk with the left side and null for the last two
    // arguments. Tests compare later states against this starting point: the copy test, for
    // example, expects the destination to keep this left side.
    TNodoADeposito* Nuevo() { return new TNodoADeposito(desk, 9999, 0, U::kLadoIzquierdo, nullptr, nullptr); }
};

// Type code, element section and node section.
void Cabeza(Stream& s)
{
    // The code matches the TipoObjeto of 3 that a new connection reports. With another code the
    // cast in Leer could give null, which the callers that inspect the result catch with
    // ASSERT_NE.
    s.WriteInt16(3);
    EscribirSeccionObjeto(s, {.numero = 4, .clave = 6, .x = 100, .y = 100});
    s.WriteInt32(1);
}

// The connection base level in its newest version: unattached, left side, plenum location.
void SeccionUnion(Stream& s, std::uint8_t lado = U::kLadoIzquierdo, std::int32_t clave = 0)
{
    // The default key 0 names no volume, so a record built this way needs no list of objects
    // already read. Callers that want an attached connection pass the volume's persistent id.
    testsupport::EscribirSeccionUnion(s, {.lado = lado, .deposito = clave, .idTipo = 55});
}

// The kind's section of a version: coefficients 0.8 and 0.6, reference diameter active at
// 0.02 m, recovery on (from version 2), study values, labels, and a defined sensor.
void SeccionNodo(Stream& s, int version, std::uint8_t relleno = 0)
{
    // The version goes first because it decides which of the parts below exist. Writing a part
    // under the wrong condition shifts every later field of the record.
    s.WriteInt32(version);
    s.WriteFloat(0.8f);
    s.WriteFloat(0.6f);
    // A flag takes four bytes here: the value and three filler bytes. The filler is a parameter so
    // that a test can store bytes other than zero and see whether they survive a read and a save.
    EscribirBytes(s, {1, relleno, relleno, relleno});
    s.WriteFloat(0.02f);
    if (version >= 2)
        EscribirBytes(s, {1, relleno, relleno, relleno});
    if (version >= 3) {
        // The three groups follow the order tube-to-volume coefficient, volume-to-tube
        // coefficient, reference diameter. They differ on purpose: one value, none and two, so a
        // reader that mixed them up would fail the checks on Parametrico and on the size of
        // Valores.
        EscribirValoresVariable(s, true, {0.7f});
        EscribirValoresVariable(s, false, {});
        EscribirValoresVariable(s, true, {0.01f, 0.03f});
    }
    // The labels came with version 5 but stand before the sensor part of version 4, so the order
    // in the stream is not the order of the versions. Swapping the two blocks would break the
    // version 5 layout.
    if (version >= 5) {
        s.WriteString("a");
        s.WriteString("");
        s.WriteString("c");
    }
    if (version >= 4) {
        // The defined mark is written as a plain bool, while the active flag after it carries
        // filler bytes. Then come gain 2 and time constant 0.5, the values the version test
        // expects.
        s.WriteBool(true);
        EscribirBytes(s, {1, relleno, relleno, relleno});
        s.WriteFloat(2.0f);
        s.WriteFloat(0.5f);
    }
}

TNodoADeposito* Leer(TfrmDesk* desk, Stream& s, const std::vector<TObjeto*>& leidos = {})
{
    // Writing leaves the position at the end of the stream, so it must be rewound before the
    // record is read.
    s.SetPosition(0);
    return dynamic_cast<TNodoADeposito*>(LeerRegistro(desk, s, leidos));
}

// ---------------------------------------------------------------------------------------------

TEST_F(NodoADepositoTest, NewConnectionTakesTheDefaultsAndBindsItsStudyVariables)
{
    TNodoADeposito* n = Nuevo();
    EXPECT_EQ(n->TipoObjeto, 3);
    EXPECT_EQ(n->ObtenerNombreTipo(), "NODO_A_DEPOSITO");
    EXPECT_EQ(n->Datos.CoefDescargaTuboDeposito, 1.0f);
    EXPECT_EQ(n->Datos.CoefDescargaDepositoTubo, 1.0f);
    EXPECT_FALSE(n->Datos.DiametroReferenciaActivo || n->Datos.RecuperacionEnergiaCinetica || n->SensoresDefinidos);
    EXPECT_EQ(n->Datos.DiametroReferencia, 0.0f);
    EXPECT_FALSE(n->Sensores.Activado);
    EXPECT_EQ(n->Sensores.Ganancia, 1.0f);
    EXPECT_EQ(n->Sensores.ConstanteTiempo, 0.0f);
    // A second connection must get a type id of its own, or two new connections would count as the
    // same type.
    EXPECT_NE(n->IdTipo, Nuevo()->IdTipo);

    testsupport::ExpectVariablesEstudio(
        {n, 148, &n->IdTipo},
        {{&n->VarCoefDescargaTuboDeposito, &n->Datos.CoefDescargaTuboDeposito, 3201, 5, 1.0f},
         {&n->VarCoefDescargaDepositoTubo, &n->Datos.CoefDescargaDepositoTubo, 3202, 5, 1.0f},
         {&n->VarDiametroReferencia, &n->Datos.DiametroReferencia, 3204, 3, 1000.0f}});
    // The reference diameter may be chosen only while it applies.
    EXPECT_FALSE(n->VarDiametroReferencia.Disponible);
    // Setting the flag is not what the test relies on alone: availability is checked after the
    // variables have been collected, with the flag already on.
    n->Datos.DiametroReferenciaActivo = true;
    std::vector<stVarEstParametricoBase*> variables;
    n->ObtenerVariablesParametricas(variables);
    EXPECT_TRUE(n->VarDiametroReferencia.Disponible);
}

TEST_F(NodoADepositoTest, HintShowsTheCoefficientsAndTheDiameterWhileItApplies)
{
    TNodoADeposito* n = Nuevo();
    n->ObtenerTextoAyuda();
    EXPECT_EQ(n->Hint(), LoadStr(3201) + ": 1\n" + LoadStr(3202) + ": 1\n");
    // This text ends in a blank, so the expected hint has a space before the colon. A hint that
    // trimmed the text would fail the comparisons.
    EXPECT_EQ(LoadStr(3202).back(), ' ');
    // A diameter other than zero adds no line while its flag is off, so the flag decides and not
    // the value.
    n->Datos.DiametroReferencia = 0.0125f;
    n->ObtenerTextoAyuda();
    EXPECT_EQ(n->Hint(), LoadStr(3201) + ": 1\n" + LoadStr(3202) + ": 1\n");
    n->Datos.DiametroReferenciaActivo = true;
    // Energy recovery is turned on as well, yet the expected hint has no line for it.
    n->Datos.RecuperacionEnergiaCinetica = true;
    n->Datos.CoefDescargaTuboDeposito = 0.85f;
    n->ObtenerTextoAyuda();
    // The stored 0.0125 is shown as 12.5, the same factor of 1000 that the study variable of the
    // diameter is expected to carry.
    EXPECT_EQ(n->Hint(), LoadStr(3201) + ": 0.85\n" + LoadStr(3202) + ": 1\n" + LoadStr(3204) + ": 12.5\n");
}

TEST_F(NodoADepositoTest, DataCopyTakesTheDataAndIdButNotTheSensor)
{
    TNodoADeposito* origen = Nuevo();
    // Each value differs from the default of a new connection, so a field that the copy left out
    // would show up below.
    origen->Datos = {0.5f, 0.4f, true, 0.03f, true};
    origen->IdTipo = 4242;
    origen->SensoresDefinidos = true;
    origen->Sensores = {true, 3.0f, 1.0f};
    origen->Lado = U::kLadoDerecho;
    TNodoADeposito* destino = Nuevo();
    destino->CopiarDatos(origen);
    EXPECT_EQ(destino->IdTipo, 4242);
    EXPECT_EQ(destino->Datos.CoefDescargaTuboDeposito, 0.5f);
    EXPECT_EQ(destino->Datos.CoefDescargaDepositoTubo, 0.4f);
    EXPECT_TRUE(destino->Datos.DiametroReferenciaActivo);
    EXPECT_EQ(destino->Datos.DiametroReferencia, 0.03f);
    EXPECT_TRUE(destino->Datos.RecuperacionEnergiaCinetica);
    EXPECT_FALSE(destino->SensoresDefinidos);
    EXPECT_FALSE(destino->Sensores.Activado);
    EXPECT_EQ(destino->Sensores.Ganancia, 1.0f);
    EXPECT_EQ(destino->Lado, U::kLadoIzquierdo);

    // From an element of another class nothing changes.
    TNodoADeposito* otro = Nuevo();
    // Ids differ from one new connection to the next, so the current one is kept for comparison
    // instead of a fixed number.
    const std::int32_t id = otro->IdTipo;
    otro->CopiarDatos(new TDepositoVolCte(desk, 300, 200));
    otro->CopiarDatos(nullptr);
    EXPECT_EQ(otro->IdTipo, id);
    EXPECT_EQ(otro->Datos.CoefDescargaTuboDeposito, 1.0f);
}

TEST_F(NodoADepositoTest, EveryStoredConnectionBaseVersionReadsIntoTheCurrentFields)
{
    // The records name their volumes by persistent id: 9 for the main one and 10 for the secondary
    // one. Both are handed to Leer so that the keys can be resolved.
    auto* p = new TDepositoVolCte(desk, 300, 200);
    p->IdPersistente = 9;
    auto* otro = new TDepositoVolCte(desk, 500, 200);
    otro->IdPersistente = 10;
    for (int version = 1; version <= 4; ++version) {
        SCOPED_TRACE(version);
        MemoryStream s;
        Cabeza(s);
        s.WriteInt32(version);
        // The escape location is stored on purpose, because it differs from the one expected after
        // the connection has been attached.
        EscribirBytes(s, {U::kLadoDerecho, U::kUbicacionEscape});
        s.WriteInt32(9);
        if (version >= 3)
            s.WriteInt32(10);
        s.WriteInt32(77);
        if (version >= 2)
            s.WriteInt32(2);
        // Taken in groups of three, three, two and two, the ten flags are 1 1 0, 1 0 1, 1 1 and 1
        // 0, which agrees with the expectations below. The four older flags are all 1, yet the
        // coefficient and between-volume fields must stay false.
        if (version >= 4)
            EscribirBytes(s, {1, 1, 0, 1, 0, 1, 1, 1, 1, 0});
        else
            EscribirBytes(s, {1, 1, 1, 1});
        // The kind's section stays at version 5, so a failure here points to the connection base
        // level.
        SeccionNodo(s, 5);
        TNodoADeposito* n = Leer(desk, s, {p, otro});
        ASSERT_NE(n, nullptr);
        // Ending exactly at the end shows that the reader took neither too few nor too many bytes
        // for this version.
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(n->Lado, U::kLadoDerecho);
        EXPECT_EQ(n->ObtenerDepositoPrincipal(), p);
        // The plenum took it to its own location.
        EXPECT_EQ(n->Ubicacion, U::kUbicacionDeposito);
        EXPECT_EQ(n->IdTipo, 77);
        // Version 1 stores no order, so the field must come out as 9999 and not as zero.
        EXPECT_EQ(n->OrdenEnDeposito, version >= 2 ? 2 : 9999);
        EXPECT_EQ(n->ObtenerDepositoSecundario(), version >= 3 ? otro : nullptr);
        // With a secondary volume the limit of tubes is 0; with the main volume alone it is 1.
        EXPECT_EQ(n->MaxTubos, version >= 3 ? 0 : 1);
        EXPECT_TRUE(n->ResMedios.Obtener);
        EXPECT_EQ(n->ResMedios.CoefDescargaEntrada, version >= 4);
        EXPECT_FALSE(n->ResMedios.CoefDescargaSalida);
        EXPECT_TRUE(n->ResInstant.Obtener);
        EXPECT_FALSE(n->ResInstant.CoefDescargaEntrada);
        EXPECT_EQ(n->ResInstant.CoefDescargaSalida, version >= 4);
        EXPECT_EQ(n->ResMediosEntreDepositos.Obtener, version >= 4);
        EXPECT_EQ(n->ResMediosEntreDepositos.GastoMasico, version >= 4);
        EXPECT_EQ(n->ResInstantEntreDepositos.Obtener, version >= 4);
        EXPECT_FALSE(n->ResInstantEntreDepositos.GastoMasico);
        // The volumes are shared by all four rounds, so each connection is deleted before the next
        // is read. The checks after the loop need this too: deletion must take the connection off
        // both volumes.
        delete n;
    }
    EXPECT_EQ(p->ContarUniones(), 0);
    EXPECT_TRUE(otro->UnionesSecundarias().empty());
}

TEST_F(NodoADepositoTest, EveryStoredKindVersionReadsIntoTheCurrentFields)
{
    for (int version = 1; version <= 5; ++version) {
        SCOPED_TRACE(version);
        MemoryStream s;
        Cabeza(s);
        // The base section is the same in every round, so the differences below come from the
        // kind's version alone.
        SeccionUnion(s);
        SeccionNodo(s, version);
        TNodoADeposito* n = Leer(desk, s);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(s.Position(), s.Size());
        EXPECT_EQ(n->Datos.CoefDescargaTuboDeposito, 0.8f);
        EXPECT_EQ(n->Datos.CoefDescargaDepositoTubo, 0.6f);
        EXPECT_TRUE(n->Datos.DiametroReferenciaActivo);
        EXPECT_EQ(n->Datos.DiametroReferencia, 0.02f);
        EXPECT_EQ(n->Datos.RecuperacionEnergiaCinetica, version >= 2);
        EXPECT_EQ(n->VarCoefDescargaTuboDeposito.Parametrico, version >= 3);
        EXPECT_EQ(n->VarDiametroReferencia.Valores.size(), version >= 3 ? 2u : 0u);
        EXPECT_EQ(n->VarCoefDescargaTuboDeposito.Texto, version >= 5 ? "a" : "");
        EXPECT_EQ(n->VarDiametroReferencia.Texto, version >= 5 ? "c" : "");
        // Without a sensor part: not defined and all zero, gain included.
        EXPECT_EQ(n->SensoresDefinidos, version >= 4);
        EXPECT_EQ(n->Sensores.Activado, version >= 4);
        EXPECT_EQ(n->Sensores.Ganancia, version >= 4 ? 2.0f : 0.0f);
        EXPECT_EQ(n->Sensores.ConstanteTiempo, version >= 4 ? 0.5f : 0.0f);
    }
}

TEST_F(NodoADepositoTest, RecordIsWrittenInTheNewestVersionWithZeroPadding)
{
    MemoryStream limpio, sucio;
    for (MemoryStream* s : {&limpio, &sucio}) {
        Cabeza(*s);
        SeccionUnion(*s);
    }
    SeccionNodo(limpio, 5, 0);
    SeccionNodo(sucio, 5, 0xAB);
    // The two streams differ in nine bytes, three behind each of the three flags. Saving the
    // record read from the filled one must give the zeroed bytes, so the filler is not carried
    // over.
    const auto escrito = Guardado(Leer(desk, sucio));
    EXPECT_EQ(escrito, limpio.Bytes());
    EXPECT_EQ(Guardado(Leer(desk, limpio)), limpio.Bytes());
}

TEST_F(NodoADepositoTest, CorruptSideOrLocationRefusesTheRecordWithoutAttachingIt)
{
    auto* p = new TDepositoVolCte(desk, 300, 200);
    p->IdPersistente = 9;
    // Each case spoils one field and leaves the other at the helper's default. Both name volume 9,
    // which exists, so the connection could have been attached had the bad value been accepted.
    for (const testsupport::SeccionUnion seccion : {testsupport::SeccionUnion{.lado = 7, .deposito = 9, .idTipo = 55},
                                                   testsupport::SeccionUnion{.ubicacion = 3, .deposito = 9, .idTipo = 55}}) {
        MemoryStream s;
        Cabeza(s);
        testsupport::EscribirSeccionUnion(s, seccion);
        SeccionNodo(s, 5);
        // Counted after the volume was created, so that an object left behind by the refused
        // record would raise the number.
        const std::size_t antes = desk->Objetos().size();
        try {
            Leer(desk, s, {p});
            ADD_FAILURE() << "side " << int(seccion.lado) << ", location " << int(seccion.ubicacion) << " was taken";
        } catch (const Exception& e) {
            EXPECT_NE(e.Message().find(LoadStr(7503)), std::string::npos) << e.Message();
        }
        // The refusal is the reader's to report; the volume holds no connection.
        EXPECT_EQ(Mostrados(7503), 0);
        EXPECT_EQ(desk->Objetos().size(), antes);
        EXPECT_EQ(p->ContarUniones(), 0);
    }
}

TEST_F(NodoADepositoTest, BadRecordsAreRefusedWithTheTrailOfTheFailingLevel)
{
    using testsupport::Traza;
    // The prefix names the level that failed, which is how the cases tell a fault in the base
    // section from one in the kind's section. The underscore is needed because union is a keyword.
    const std::string union_ = "Situation:TUnionADepositoBase\nType:", nodo = "Situation:TNodoADeposito\nType:";
    // Each case writes what follows the common head. Versions 5 and 6 lie one past the newest of
    // their level. In the last case the two bytes after the version fill side and location, and
    // the record ends where the volume key should start. Cases marked Cabeza give just the prefix,
    // with no reason text.
    const testsupport::CasoRechazado casos[] = {
        {"connection version 5", [](Stream& s) { s.WriteInt32(5); }, union_ + "Incorrect version\n", Traza::Completa},
        {"connection version 0", [](Stream& s) { s.WriteInt32(0); }, union_ + "Incorrect version\n", Traza::Completa},
        {"kind version 6", [](Stream& s) { SeccionUnion(s); s.WriteInt32(6); }, nodo + "Incorrect version\n",
         Traza::Completa},
        {"negative count of study values",
         [](Stream& s) {
             SeccionUnion(s);
             s.WriteInt32(3);
             // Five zero integers are 20 bytes, exactly the two coefficients, the reference flag,
             // the diameter and the recovery flag. The reader thus reaches the first study
             // variable, whose count is the -1 below.
             for (int i = 0; i < 5; ++i)
                 s.WriteInt32(0);
             s.WriteBool(false);
             s.WriteInt32(-1);
         },
         nodo, Traza::Cabeza},
        {"cut connection section", [](Stream& s) { s.WriteInt32(4); s.WriteInt16(1); }, union_, Traza::Cabeza},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryStream s;
        Cabeza(s);
        c.niveles(s);
        // The read runs inside the lambda, so the helper can catch the refusal and compare its
        // text.
        testsupport::ExpectRechazado(desk, [&] { Leer(desk, s); }, c.esperado, c.traza);
    }
}

} // namespace
