// Reed valve, rotary disc, port, swirl valve and EGR valve: hints, study variables, data copy
// between connections of one class, and their records in the newest version and every older one.
#include <gtest/gtest.h>

#include <functional>

#include "DeskFixture.h"
#include "Elementos.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "VersionesPrueba.h"
#include "model/DiscoRotativo.h"
#include "model/Lamina.h"
#include "model/Lumbrera.h"
#include "model/TiposObjeto.h"
#include "model/ValvulaEGR.h"
#include "model/ValvulaSwirl.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Ayuda;
using testsupport::EscribirValoresVariable;

namespace {

using U = TUnionADepositoBase;

// Checks five kinds of plenum connection through their hints, defaults, study variables, data
// copying and records. Hand-written records share one layout: base sections, the kind's own level
// as a callback writes it, and a marker word that must be the next thing read, which shows that a
// reader consumed exactly its own bytes. The writer helpers take a version and add or leave out
// fields accordingly, so one set of expected values serves the old formats as well as the newest.
// The refusal tests reuse the same writers, cutting their output at a count field.
class UnionesValvulasTest : public testsupport::UnDeskFixture {
protected:
    // Creates a connection on the left side with null partners, so the tests see the kind's own
    // data without the influence of a plenum or a pipe.
    template <class T>
    T* Nueva()
    {
        return new T(desk, U::kOrdenAlFinal, U::kUbicacionDeposito, U::kLadoIzquierdo, nullptr, nullptr);
    }
};

// A record after its type code: element, node and connection sections (unattached, type id
// 4321), then the kind's level as nivel writes it, then a word that the next record would start
// with.
constexpr std::int32_t kSiguiente = 0x5EED;
MemoryStream Registro(const std::function<void(Stream&)>& nivel)
{
    // The stream starts after the type code, so the reader is told the type separately. The marker
    // is added after the level, whatever length the version gives it.
    return testsupport::Registro([&](Stream& s) {
        s.WriteInt32(1);  // node base
        testsupport::EscribirSeccionUnion(s, {.lado = 1, .idTipo = 4321});
        nivel(s);
        s.WriteInt32(kSiguiente);
    });
}

void Flotantes(Stream& s, std::initializer_list<float> valores)
{
    for (float v : valores)
        s.WriteFloat(v);
}

// Where the kind's level begins in the bytes Guardado gives: type code and base sections.
constexpr std::size_t kInicioNivel = 2 + 20 + 4 + 32;
// Drops the first 58 bytes: 2 of type code, 20 of element, 4 of node and 32 of connection section.
// Two elements that differ in side or identity can then be compared by their own data alone.
std::vector<std::uint8_t> Nivel(TObjeto* o)
{
    const std::vector<std::uint8_t> todo = testsupport::Guardado(o);
    return {todo.begin() + kInicioNivel, todo.end()};
}

// ---------------------------------------------------------------------------------------------
// Hints.

TEST_F(UnionesValvulasTest, HintsShowTheKindsData)
{
    struct Caso {
        const char* nombre;
        // The objects are made when the case runs, not when the table is built, so each one is
        // created under its own trace.
        std::function<TObjeto*()> crear;
        std::string ayuda;
    };
    const Caso casos[] = {
        {"new reed valve", [&] { return Nueva<TLamina>(); },
         "Model type : 0D \nOpening direction : Inlet to volume \nInlet Cd : 0\nOutlet Cd: 0\n"},
        {"2D reed valve opening outwards", [&] {
             auto* l = Nueva<TLamina>();
             // Models count from 0, so 2 is shown as 2D and the default 0 as 0D. For the
             // coefficients the hint shows how many there are, here 3 and 1, not their values.
             l->Datos.TipoModelo = 2;
             l->Datos.DireccionApertura = 1;
             l->CdEntrantes = {0.5f, 0.6f, 0.7f};
             l->CdSalientes = {0.4f};
             return l;
         }, "Model type : 2D \nOpening direction : Outlet from volume \nInlet Cd : 3\nOutlet Cd: 1\n"},
        {"reed valve with choices outside their lists", [&] {
             auto* l = Nueva<TLamina>();
             // The lists hold models 0 to 2 and directions 0 and 1. A value outside gives an empty
             // text after the label instead of an entry read beyond the list.
             l->Datos.TipoModelo = 3;
             l->Datos.DireccionApertura = -1;
             return l;
         }, "Model type : \nOpening direction : \nInlet Cd : 0\nOutlet Cd: 0\n"},
        {"reed valve with choices just outside their lists", [&] {
             auto* l = Nueva<TLamina>();
             // Together with the case before, this tries both ends of both lists: 3 and -1 for the
             // model, 2 and -1 for the direction.
             l->Datos.TipoModelo = -1;
             l->Datos.DireccionApertura = 2;
             return l;
         }, "Model type : \nOpening direction : \nInlet Cd : 0\nOutlet Cd: 0\n"},
        {"new disc", [&] { return Nueva<TDiscoRotativo>(); }, "Discharge coefficient: 0\n"},
        {"disc with two rows", [&] {
             auto* d = Nueva<TDiscoRotativo>();
             d->CoefDescarga = {{0, 0.5f, 0.4f}, {90, 0.7f, 0.6f}};
             return d;
         }, "Discharge coefficient: 2\n"},
        {"port 25 x 30 mm, four rows", [&] {
             auto* p = Nueva<TLumbrera>();
             // Stored in metres and shown in millimetres: 0.025 appears as 25.
             p->Datos.Altura = 0.025f;
             p->Datos.Anchura = 0.03f;
             p->CoefDescarga.assign(4, {0.001f, 0.6f, 0.6f});
             return p;
         }, "Height (mm) : 25\nWidth (mm) : 30\nDischarge coefficients : 4\n"},
        {"new swirl valve", [&] { return Nueva<TValvulaSwirl>(); },
         "Cd for full open swirl valve: 1\nMinimum fuel for opening swirl valve (mg/str): 0\n"
         "Maximum fuel for closing valve (mg/str): 0\n"},
        {"swirl valve opening at 12.5 mg", [&] {
             auto* v = Nueva<TValvulaSwirl>();
             // Shown multiplied by a million, so 1.25e-5 becomes 12.5 and 4e-5 becomes 40. The
             // opening amount comes before the closing one in the hint.
             v->Datos.CombustibleMinimoApertura = 1.25e-5f;
             v->Datos.CombustibleMaximoCierre = 4e-5f;
             v->Datos.CdAbierta = 0.85f;
             return v;
         }, "Cd for full open swirl valve: 0.85\nMinimum fuel for opening swirl valve (mg/str): 12.5\n"
            "Maximum fuel for closing valve (mg/str): 40\n"},
        {"new EGR valve", [&] { return Nueva<TValvulaEGR>(); },
         LoadStr(1401) + ": 1\n" + LoadStr(1402) + ": 0\n"},
        {"EGR valve closing 180 degrees after opening", [&] {
             auto* v = Nueva<TValvulaEGR>();
             // The hint shows the span of the first opening, 280 - 100 = 180. A new valve has 7200
             // for both angles and so shows 0.
             v->Datos.AnguloInicial1 = 100;
             v->Datos.AnguloFinal1 = 280;
             v->Datos.CdAbierta = 0.75f;
             return v;
         }, LoadStr(1401) + ": 0.75\n" + LoadStr(1402) + ": 180\n"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        EXPECT_EQ(Ayuda(c.crear()), c.ayuda);
    }
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Defaults, study variables and drawing.

TEST_F(UnionesValvulasTest, NewConnectionsHaveTheirDefaultsAndStudyVariables)
{
    auto* disco = Nueva<TDiscoRotativo>();
    // This default applies to a newly created disc. Reading a record older than version 3 gives 0
    // instead, which the version test checks.
    EXPECT_EQ(disco->Datos.RelacionVelocidad, 0.5f);
    EXPECT_EQ(disco->Datos.ControlVelocidad, 0);
    auto* egr = Nueva<TValvulaEGR>();
    // The four angles start equal, so neither opening of a new valve has any span.
    for (float angulo : {egr->Datos.AnguloInicial1, egr->Datos.AnguloFinal1, egr->Datos.AnguloInicial2,
                         egr->Datos.AnguloFinal2})
        EXPECT_EQ(angulo, 7200.0f);

    auto* lamina = Nueva<TLamina>();
    auto* lumbrera = Nueva<TLumbrera>();
    testsupport::ExpectVariablesEstudio(
        {lamina, 151, &lamina->IdTipo},
        {{&lamina->VarDiametroReferencia, &lamina->Datos.DiametroReferencia, 3704, 3, 1000.0f}});
    testsupport::ExpectVariablesEstudio(
        {disco, 150, &disco->IdTipo},
        {{&disco->VarDiametroReferencia, &disco->Datos.DiametroReferencia, 3604, 3, 1000.0f}});
    // The port's six variables come in the order of its data fields. The version-2 and -3 records
    // store their values and texts in this order too, so changing it would shift them.
    testsupport::ExpectVariablesEstudio(
        {lumbrera, 149, &lumbrera->IdTipo},
        {{&lumbrera->VarAltura, &lumbrera->Datos.Altura, 3403, 5, 1000.0f},
         {&lumbrera->VarAnchura, &lumbrera->Datos.Anchura, 3404, 5, 1000.0f},
         {&lumbrera->VarRadioSuperior, &lumbrera->Datos.RadioSuperior, 3405, 5, 1000.0f},
         {&lumbrera->VarRadioInferior, &lumbrera->Datos.RadioInferior, 3406, 5, 1000.0f},
         {&lumbrera->VarPosicionPMI, &lumbrera->Datos.PosicionPMI, 3407, 5, 1000.0f},
         {&lumbrera->VarDiametroReferencia, &lumbrera->Datos.DiametroReferencia, 3408, 5, 1000.0f}});
    // Neither of these two kinds offers a variable, so the vector passed in must still be empty
    // after the call.
    for (TObjeto* sinVariables : std::vector<TObjeto*>{Nueva<TValvulaSwirl>(), egr}) {
        std::vector<stVarEstParametricoBase*> variables;
        sinVariables->ObtenerVariablesParametricas(variables);
        EXPECT_TRUE(variables.empty());
    }
}

TEST_F(UnionesValvulasTest, RequestingTheReedLiftAloneDrawsTheResultsBadge)
{
    auto* lamina = Nueva<TLamina>();
    // A separate copy is taken because the element's picture is drawn again further down and has
    // to be compared with its earlier state.
    const QImage sinResultados = lamina->Picture().copy();
    // Just the reed's own request is switched on; the general results requests stay off. The badge
    // must therefore take both into account.
    lamina->ResInstantLamina.Obtener = true;
    lamina->Recolocar();
    const QImage conLevantamiento = lamina->Picture().copy();
    EXPECT_FALSE(conLevantamiento == sinResultados);

    // Switching the request off again must bring back the first picture exactly, so no trace of
    // the badge may stay behind.
    lamina->ResInstantLamina.Obtener = false;
    lamina->Recolocar();
    EXPECT_TRUE(lamina->Picture() == sinResultados);
}

// ---------------------------------------------------------------------------------------------
// Data copy.

TEST_F(UnionesValvulasTest, DataIsCopiedOnlyBetweenConnectionsOfOneClass)
{
    struct Clase {
        const char* nombre;
        std::function<U*()> crear;
        // The filled values must differ from the defaults; otherwise a copy that did nothing would
        // pass unnoticed.
        std::function<void(U*)> llenar;  // data unlike a new connection's
    };
    const Clase clases[] = {
        {"reed valve", [&] { return Nueva<TLamina>(); },
         [](U* u) {
             auto* l = static_cast<TLamina*>(u);
             l->Datos.TipoModelo = 1;
             l->Datos.Rigidez = 120;
             l->Datos.DireccionApertura = 1;
             l->CdEntrantes = {0.6f, 0.7f};
             l->CdSalientes = {0.5f};
         }},
        {"disc", [&] { return Nueva<TDiscoRotativo>(); },
         [](U* u) {
             auto* d = static_cast<TDiscoRotativo*>(u);
             // In field order: reference diameter, speed control, speed, and speed relation.
             d->Datos = {0.04f, 1, 3000, 0.25f};
             d->CoefDescarga = {{10, 0.5f, 0.4f}};
         }},
        {"port", [&] { return Nueva<TLumbrera>(); },
         [](U* u) {
             auto* p = static_cast<TLumbrera*>(u);
             p->Datos = {0.025f, 0.03f, 0.002f, 0.003f, 0.05f, 0.028f};
             p->CoefDescarga = {{0.001f, 0.6f, 0.5f}, {0.002f, 0.7f, 0.6f}};
         }},
        {"swirl valve", [&] { return Nueva<TValvulaSwirl>(); },
         [](U* u) { static_cast<TValvulaSwirl*>(u)->Datos = {4e-5f, 3e-5f, 1.25e-5f, 1e-5f, 7, 0.85f}; }},
        {"EGR valve", [&] { return Nueva<TValvulaEGR>(); },
         [](U* u) { static_cast<TValvulaEGR*>(u)->Datos = {280, 100, 460, 280, 0.75f, 3}; }},
    };
    std::vector<U*> origenes;
    for (const Clase& c : clases) {
        origenes.push_back(c.crear());
        c.llenar(origenes.back());
        // The sources sit on the other side from the new destinations, so a copy that took the
        // side along would be seen.
        origenes.back()->Lado = U::kLadoDerecho;
    }
    for (std::size_t i = 0; i < std::size(clases); ++i) {
        SCOPED_TRACE(clases[i].nombre);
        U* destino = clases[i].crear();
        // Set before the baseline is saved, so the request belongs to the state that the copies
        // must leave alone.
        destino->ResMedios.Obtener = true;
        const std::vector<std::uint8_t> nuevo = testsupport::Guardado(destino);
        for (std::size_t j = 0; j < origenes.size(); ++j) {
            if (j != i) {
                // A source of another class has to be ignored completely, so the whole record is
                // compared and not just the kind's level. The destination goes through the four
                // foreign sources before its own.
                destino->CopiarDatos(origenes[j]);
                EXPECT_EQ(testsupport::Guardado(destino), nuevo) << "from a " << clases[j].nombre;
            }
        }
        destino->CopiarDatos(origenes[i]);
        EXPECT_EQ(destino->IdTipo, origenes[i]->IdTipo);
        // Compared without the base sections, because the two connections still differ in their
        // side.
        EXPECT_EQ(Nivel(destino), Nivel(origenes[i])) << "the kind's whole data";
        EXPECT_EQ(destino->Lado, U::kLadoIzquierdo) << "the side is not copied";
        EXPECT_TRUE(destino->ResMedios.Obtener) << "nor the results requests";
    }
}

// ---------------------------------------------------------------------------------------------
// Records.

TEST_F(UnionesValvulasTest, NewestRecordsRoundTripByteForByte)
{
    auto* lamina = Nueva<TLamina>();
    lamina->Datos.TipoModelo = 2;
    // The fields left at their defaults are covered too, since the comparison below is made on the
    // whole record.
    lamina->Datos.NumeroPetalos = 4;
    lamina->Datos.ModuloYoungPetalo = 2.1e11f;
    lamina->Datos.DireccionApertura = 1;
    lamina->CdEntrantes = {0.6f, 0.7f};
    lamina->CdSalientes = {0.5f};
    lamina->ResInstantLamina = {true, true};
    lamina->VarDiametroReferencia.Parametrico = true;
    lamina->VarDiametroReferencia.Valores = {0.02f, 0.03f};
    // Nine plain characters and one byte above 127, ten bytes in all, so the text must be stored
    // byte for byte without a change of encoding.
    lamina->VarDiametroReferencia.Texto = "diametro \xE9";
    auto* disco = Nueva<TDiscoRotativo>();
    disco->Datos = {0.04f, 1, 3000, 0.25f};
    disco->CoefDescarga = {{10, 0.5f, 0.4f}, {20, 0.6f, 0.5f}};
    disco->VarDiametroReferencia.Valores = {0.05f};
    auto* lumbrera = Nueva<TLumbrera>();
    lumbrera->Datos = {0.025f, 0.03f, 0.002f, 0.003f, 0.05f, 0.028f};
    lumbrera->CoefDescarga = {{0.001f, 0.6f, 0.5f}};
    lumbrera->VarPosicionPMI.Valores = {0.04f};
    // One of the six texts is set, so the port's record has six text lengths but a single
    // character.
    lumbrera->VarRadioInferior.Texto = "r";
    auto* swirl = Nueva<TValvulaSwirl>();
    swirl->Datos = {4e-5f, 3e-5f, 1.25e-5f, 1e-5f, 7, 0.85f};
    auto* egr = Nueva<TValvulaEGR>();
    // The closing angle comes before the opening one in each pair: 280 and 100 for the first
    // opening, 460 and 280 for the second.
    egr->Datos = {280, 100, 460, 280, 0.75f, 3};

    // The sums follow the fields in order. For the reed valve: version 4, data 68, count 4 with
    // two floats 8, count 4 with one float 4, requests 2, variable flag 1, count 4 and values 8,
    // text length 4 and ten characters, 121 in all. A port variable without values takes 5 bytes,
    // its flag and its count.
    const std::pair<TObjeto*, std::size_t> casos[] = {
        {lamina, 4 + 68 + 4 + 8 + 4 + 4 + 2 + 1 + 4 + 8 + 4 + 10},
        {disco, 4 + 16 + 4 + 24 + 1 + 4 + 4 + 4},
        {lumbrera, 4 + 24 + 4 + 12 + 6 * 5 + 4 + 6 * 4 + 1},
        {swirl, 4 + 24},
        {egr, 4 + 24},
    };
    for (const auto& [o, longitud] : casos) {
        SCOPED_TRACE(o->ObtenerNombreTipo());
        // Saves the element, reads it back and compares the bytes. The record it returns is then
        // used to check the length and the version word.
        const std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, o);
        EXPECT_EQ(registro.size(), kInicioNivel + longitud);
        MemoryStream s(registro);
        s.SetPosition(static_cast<std::int64_t>(kInicioNivel));
        EXPECT_EQ(s.ReadInt32(), o == lamina ? 4 : o == disco ? 4 : o == lumbrera ? 3 : 1) << "newest version";
    }
    MemoryStream s(testsupport::Guardado(disco));
    // Eight bytes in, past the version and the reference diameter. The control is a single byte
    // padded to a word, so the word must read as exactly 1.
    s.SetPosition(static_cast<std::int64_t>(kInicioNivel + 8));
    EXPECT_EQ(s.ReadUInt32(), 1u) << "speed control with its padding as zeros";
}

TEST_F(UnionesValvulasTest, StoredChoicesOutsideTheirListsAreKeptAndPaddingIsWrittenAsZeros)
{
    MemoryStream r = Registro([](Stream& s) {
        s.WriteInt32(4);
        // The reader keeps numbers it does not know, so a file can be read and saved again without
        // losing the choice. The hint simply shows no text for them.
        s.WriteInt32(9);  // no such model
        Flotantes(s, {0.021f, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
        s.WriteInt32(0);
        Flotantes(s, {0, 0});
        s.WriteInt32(-3);  // no such direction
        s.WriteInt32(0);
        s.WriteInt32(0);
        testsupport::EscribirBytes(s, {0, 0});
        EscribirValoresVariable(s, false, {});
        s.WriteString("");
    });
    auto* lamina = dynamic_cast<TLamina*>(LeerObjetoPorTipo(desk, r, TLamina::kTipo, nullptr, {}, 0, 0));
    ASSERT_NE(lamina, nullptr);
    EXPECT_EQ(Ayuda(lamina), "Model type : \nOpening direction : \nInlet Cd : 0\nOutlet Cd: 0\n");
    MemoryStream escrita(Nivel(lamina));
    EXPECT_EQ(escrita.ReadInt32(), 4);
    EXPECT_EQ(escrita.ReadInt32(), 9) << "the stored model is kept";
    // Past the version word and 64 bytes of data: model 4, twelve floats 48, petals 4 and two
    // floats 8. The direction is the last field of the block.
    escrita.SetPosition(4 + 64);
    EXPECT_EQ(escrita.ReadInt32(), -3) << "and so is the stored direction";

    MemoryStream d = Registro([](Stream& s) {
        s.WriteInt32(4);
        s.WriteFloat(0.04f);
        // The low byte 07 is the value. The other three bytes are padding that must not come
        // through when the disc is saved again.
        s.WriteUInt32(0xABCDEF07);  // speed control 7 with stray padding
        Flotantes(s, {3000, 0.25f});
        s.WriteInt32(0);
        EscribirValoresVariable(s, false, {});
        s.WriteString("");
    });
    auto* disco = dynamic_cast<TDiscoRotativo*>(LeerObjetoPorTipo(desk, d, TDiscoRotativo::kTipo, nullptr, {}, 0, 0));
    ASSERT_NE(disco, nullptr);
    EXPECT_EQ(disco->Datos.ControlVelocidad, 7);
    MemoryStream escrito(Nivel(disco));
    escrito.SetPosition(8);
    EXPECT_EQ(escrito.ReadUInt32(), 7u);
    EXPECT_TRUE(ui->boxes.empty());
}

// Every stored version of each kind, followed by the next record's first word.
struct Version {
    std::int16_t tipo;
    std::int32_t version;
};

void EscribirLamina(Stream& s, std::int32_t version)
{
    // The level grows from 88 bytes in version 1 to 112 in version 4. Version 2 adds two request
    // bytes, version 3 the direction and the variable's values, and version 4 the text. The
    // direction is inserted before the counts, not at the end, so a reader that missed it would
    // take it for the inlet count.
    s.WriteInt32(version);
    s.WriteInt32(2);  // 2D
    Flotantes(s, {0.021f, 0.001f, 1.1f, 0.9f, 0.002f, 0.3f, 50, 0.0004f, 1900, 2.1e11f, 0.01f, 0.0005f});
    s.WriteInt32(4);  // petals
    Flotantes(s, {0.03f, 0.025f});
    if (version >= 3)
        s.WriteInt32(1);  // outlet from volume
    s.WriteInt32(2);
    Flotantes(s, {0.6f, 0.7f});
    s.WriteInt32(1);
    Flotantes(s, {0.5f});
    if (version >= 2)
        testsupport::EscribirBytes(s, {1, 1});
    if (version >= 3)
        EscribirValoresVariable(s, true, {0.02f, 0.03f});
    if (version >= 4)
        s.WriteString("d");
}

void EscribirDisco(Stream& s, std::int32_t version)
{
    // From version 3 on, the word after the diameter is the speed control, followed by speed and
    // relation. Before that, one word stands in its place and the row count follows at once.
    s.WriteInt32(version);
    s.WriteFloat(0.04f);
    if (version >= 3) {
        s.WriteUInt32(1);
        Flotantes(s, {3000, 0.25f});
    } else {
        s.WriteUInt32(0xDEADBEEF);  // a value that no longer means anything
    }
    s.WriteInt32(2);
    Flotantes(s, {10, 0.5f, 0.4f, 20, 0.6f, 0.5f});
    if (version >= 2)
        EscribirValoresVariable(s, true, {0.04f, 0.05f});
    // One flag byte, a count and three floats make 17 bytes that have to be read and dropped in
    // version 2. Otherwise the next record would start in the middle of them.
    if (version == 2)
        EscribirValoresVariable(s, true, {1, 2, 3});  // the variable version 3 dropped
    if (version >= 4)
        s.WriteString("d");
}

void EscribirLumbrera(Stream& s, std::int32_t version)
{
    s.WriteInt32(version);
    Flotantes(s, {0.025f, 0.03f, 0.002f, 0.003f, 0.05f, 0.028f});
    s.WriteInt32(4);
    // The openings run 0, 0.001, 0.002 and 0.003, so checking the last row shows that the rows
    // were read whole and in order.
    for (int i = 0; i < 4; ++i)
        Flotantes(s, {0.001f * float(i), 0.6f, 0.5f});
    if (version >= 2) {
        // Only the first variable, the height, has values here. The other five write an unset flag
        // and a zero count, which must still be read.
        EscribirValoresVariable(s, true, {0.025f, 0.027f});
        for (int i = 0; i < 5; ++i)
            EscribirValoresVariable(s, false, {});
    }
    if (version >= 3)
        for (const char* t : {"a", "b", "c", "d", "e", "f"})
            s.WriteString(t);
}

void EscribirBloque24(Stream& s, std::int32_t version)
{
    // Six different numbers, so that two fields read in the wrong order would show up. Both valves
    // store just a version and six floats, which lets them share this writer.
    s.WriteInt32(version);
    Flotantes(s, {1, 2, 3, 4, 5, 6});
}

TEST_F(UnionesValvulasTest, EveryStoredVersionReadsAndLeavesTheNextRecordInPlace)
{
    struct Caso {
        std::int16_t tipo;
        std::int32_t version;
        std::function<void(Stream&, std::int32_t)> escribir;
        std::function<void(TObjeto*, std::int32_t)> comprobar;
    };
    auto lamina = [](TObjeto* o, std::int32_t version) {
        auto* l = dynamic_cast<TLamina*>(o);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->Datos.TipoModelo, 2);
        EXPECT_EQ(l->Datos.NumeroPetalos, 4);
        EXPECT_EQ(l->Datos.ModuloYoungPetalo, 2.1e11f);
        EXPECT_EQ(l->Datos.LongitudSalidaReal, 0.025f);
        // The older versions have no such field. The direction then has to be 0, whatever was read
        // next.
        EXPECT_EQ(l->Datos.DireccionApertura, version >= 3 ? 1 : 0) << "inlet to volume before version 3";
        EXPECT_EQ(l->CdEntrantes, (std::vector<float>{0.6f, 0.7f}));
        EXPECT_EQ(l->CdSalientes, std::vector<float>{0.5f});
        // Both requests are stored together from version 2 on, and a version-1 reed valve must
        // come out with both switched off.
        EXPECT_EQ(l->ResInstantLamina.Obtener, version >= 2);
        EXPECT_EQ(l->ResInstantLamina.Levantamiento, version >= 2);
        EXPECT_EQ(l->VarDiametroReferencia.Valores,
                  version >= 3 ? (std::vector<float>{0.02f, 0.03f}) : std::vector<float>{});
        EXPECT_EQ(l->VarDiametroReferencia.Texto, version >= 4 ? "d" : "");
    };
    auto disco = [](TObjeto* o, std::int32_t version) {
        auto* d = dynamic_cast<TDiscoRotativo*>(o);
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->Datos.DiametroReferencia, 0.04f);
        // Before version 3: self control, speed 0 and speed relation 0, not a new disc's 0.5.
        EXPECT_EQ(d->Datos.ControlVelocidad, version >= 3 ? 1 : 0);
        // The old word 0xDEADBEEF must be skipped and not taken for the control, and the fields it
        // replaced must be set to 0, as the constructor's relation of 0.5 would otherwise stay.
        EXPECT_EQ(d->Datos.Velocidad, version >= 3 ? 3000.0f : 0.0f);
        EXPECT_EQ(d->Datos.RelacionVelocidad, version >= 3 ? 0.25f : 0.0f);
        ASSERT_EQ(d->CoefDescarga.size(), 2u);
        EXPECT_EQ(d->CoefDescarga[1].Angulo, 20.0f);
        EXPECT_EQ(d->CoefDescarga[1].CdSalida, 0.5f);
        EXPECT_EQ(d->VarDiametroReferencia.Valores,
                  version >= 2 ? (std::vector<float>{0.04f, 0.05f}) : std::vector<float>{});
        EXPECT_EQ(d->VarDiametroReferencia.Texto, version >= 4 ? "d" : "");
    };
    auto lumbrera = [](TObjeto* o, std::int32_t version) {
        auto* p = dynamic_cast<TLumbrera*>(o);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->Datos.Altura, 0.025f);
        EXPECT_EQ(p->Datos.DiametroReferencia, 0.028f);
        ASSERT_EQ(p->CoefDescarga.size(), 4u);
        EXPECT_EQ(p->CoefDescarga[3].Apertura, 0.003f);
        EXPECT_EQ(p->VarAltura.Parametrico, version >= 2) << "a version-1 port has no variable parts";
        EXPECT_EQ(p->VarAltura.Valores, version >= 2 ? (std::vector<float>{0.025f, 0.027f}) : std::vector<float>{});
        // The diameter is the sixth variable, so it gets the last of the six texts.
        EXPECT_EQ(p->VarDiametroReferencia.Texto, version >= 3 ? "f" : "");
    };
    auto bloque = [](TObjeto* o, std::int32_t) {
        // If the object is neither of the two valves, the list stays empty and the comparison
        // below fails.
        std::vector<float> campos;
        if (auto* s = dynamic_cast<TValvulaSwirl*>(o))
            campos = {s->Datos.CombustibleMaximoCierre, s->Datos.CombustibleMaximoCierreCopia,
                      s->Datos.CombustibleMinimoApertura, s->Datos.CombustibleMinimoAperturaCopia,
                      s->Datos.Reservado, s->Datos.CdAbierta};
        else if (auto* e = dynamic_cast<TValvulaEGR*>(o))
            campos = {e->Datos.AnguloFinal1, e->Datos.AnguloInicial1, e->Datos.AnguloFinal2,
                      e->Datos.AnguloInicial2, e->Datos.CdAbierta, e->Datos.Reservado};
        EXPECT_EQ(campos, (std::vector<float>{1, 2, 3, 4, 5, 6}));
    };
    std::vector<Caso> casos;
    // Four reed versions, four disc versions, three port versions and one for each valve make 13
    // cases.
    for (std::int32_t v = 1; v <= 4; ++v)
        casos.push_back({TLamina::kTipo, v, EscribirLamina, lamina});
    for (std::int32_t v = 1; v <= 4; ++v)
        casos.push_back({TDiscoRotativo::kTipo, v, EscribirDisco, disco});
    for (std::int32_t v = 1; v <= 3; ++v)
        casos.push_back({TLumbrera::kTipo, v, EscribirLumbrera, lumbrera});
    casos.push_back({TValvulaSwirl::kTipo, 1, EscribirBloque24, bloque});
    casos.push_back({TValvulaEGR::kTipo, 1, EscribirBloque24, bloque});

    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "type " << c.tipo << " version " << c.version);
        MemoryStream s = Registro([&](Stream& st) { c.escribir(st, c.version); });
        TObjeto* o = LeerObjetoPorTipo(desk, s, c.tipo, nullptr, {}, 0, 0);
        ASSERT_NE(o, nullptr);
        // A reader that stops short or goes too far for this version finds something other than
        // the marker here, even if the fields it read look right.
        EXPECT_EQ(s.ReadInt32(), kSiguiente) << "the next record starts where this one ends";
        EXPECT_EQ(s.Remaining(), 0);
        // The type id was written in the connection section, so this shows that the base levels
        // were read in step before the kind's own level.
        EXPECT_EQ(static_cast<U*>(o)->IdTipo, 4321);
        c.comprobar(o, c.version);
        // Taken off the desk before the next case, so the records are read one at a time on an
        // otherwise empty desk.
        delete o;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(UnionesValvulasTest, BadRecordsAreRefusedWithTheTrail)
{
    // The refusal text names the level that failed, by the string of its class, and the reason.
    // Each kind has its own string number, so an error raised in a base level would not match.
    auto traza = [](int clase, const std::string& tipo) {
        return "Situation:" + LoadStr(clase) + "\nType:" + tipo + "\n";
    };
    const std::string version = "Incorrect version", lectura = "Stream read error";
    // Writes nothing after the version word. A reader that accepted the version would run out of
    // data and report a read error instead, so the two reasons can be told apart.
    auto nivel = [](std::int32_t v) { return [v](Stream& s) { s.WriteInt32(v); }; };
    // The newest record of a kind up to a count, which is replaced by cuenta.
    auto cuentaFalsa = [](std::function<void(Stream&, std::int32_t)> escribir, std::int32_t v, std::size_t hasta,
                          std::int32_t cuenta) {
        // The parameters are captured by value because the returned function runs after this call
        // has ended. hasta is the offset of the count from the start of the level, with the
        // version word included.
        return [=](Stream& s) {
            MemoryStream completo;
            escribir(completo, v);
            s.WriteBuffer(completo.Memory(), hasta);
            s.WriteInt32(cuenta);
            s.WriteInt32(0);
        };
    };
    struct Caso {
        std::int16_t tipo;
        testsupport::CasoRechazado rechazo;
    };
    // The versions tried lie just outside the accepted range, such as 0 and 5 for the reed valve.
    // Its inlet count is at 4 + 68 = 72, and the outlet count 12 bytes further on, after that
    // count and two floats. The count 0x40000000 times four bytes wraps to 0 in 32 bits, so it has
    // to be compared with the data left before any such product is used.
    const Caso casos[] = {
        {TLamina::kTipo, {"reed valve version 0", nivel(0), traza(8100, version)}},
        {TLamina::kTipo, {"reed valve version 5", nivel(5), traza(8100, version)}},
        {TLamina::kTipo, {"reed valve, huge inlet count", cuentaFalsa(EscribirLamina, 4, 4 + 68, 0x40000000),
                          traza(8100, lectura)}},
        {TLamina::kTipo, {"reed valve, negative outlet count", cuentaFalsa(EscribirLamina, 4, 4 + 68 + 12, -1),
                          traza(8100, lectura)}},
        {TDiscoRotativo::kTipo, {"disc version 5", nivel(5), traza(8000, version)}},
        {TDiscoRotativo::kTipo, {"disc, huge row count", cuentaFalsa(EscribirDisco, 4, 4 + 16, 0x7FFFFFF0),
                                 traza(8000, lectura)}},
        {TLumbrera::kTipo, {"port version 4", nivel(4), traza(7900, version)}},
        {TLumbrera::kTipo, {"port, negative row count", cuentaFalsa(EscribirLumbrera, 3, 4 + 24, -4),
                            traza(7900, lectura)}},
        {TValvulaSwirl::kTipo, {"swirl valve version 2", nivel(2), traza(8200, version)}},
        {TValvulaSwirl::kTipo, {"swirl valve cut short", [](Stream& s) { s.WriteInt32(1); s.WriteFloat(1); },
                                traza(8200, lectura)}},
        {TValvulaEGR::kTipo, {"EGR valve version 0", nivel(0), traza(8300, version)}},
        {TValvulaEGR::kTipo, {"EGR valve version 2", nivel(2), traza(8300, version)}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rechazo.nombre);
        // Built with valid base sections and without the marker word, so a cut or oversized level
        // reaches the end of the stream.
        MemoryStream s = testsupport::Registro([&](Stream& st) {
            st.WriteInt32(1);
            testsupport::EscribirSeccionUnion(st, {});
            c.rechazo.niveles(st);
        });
        testsupport::ExpectRechazado(desk, [&] { LeerObjetoPorTipo(desk, s, c.tipo, nullptr, {}, 0, 0); },
                                     c.rechazo.esperado, testsupport::Traza::Cabeza);
    }
}

} // namespace
