// The run settings: defaults, symbol, hint, species flags, work path, and the record in the
// newest version and in every older one, with the values that old records hand to other
// classes through the desk's change manager.
#include <gtest/gtest.h>

#include <functional>

#include "ComparaBytes.h"
#include "Composiciones.h"
#include "Elementos.h"
#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "DeskFixture.h"
#include "model/Ejecucion.h"
#include "model/TiposObjeto.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Ayuda;
using testsupport::Bits;
using testsupport::Centro;
using testsupport::EscribirFracciones;
using testsupport::EscribirPalabras;
using testsupport::EscribirValoresVariable;
using testsupport::MismosBytes;

namespace {

// Runs each test on the desk and ui members that come from the fixture base, building TEjecucion
// either by its position constructor or by its stream constructor. The stream tests share one
// path: a writer lambda produces the level's bytes, RegistroEjecucion wraps them, the constructor
// reads them back, and fields, remaining bytes and deposits in desk->GestorCambios are compared.
// That manager outlives a single read, so tests that check deposits call Reiniciar before reading.
class EjecucionTest : public testsupport::UnDeskFixture {};

// A record after its type code: the element section, then this level as nivel writes it.
MemoryStream RegistroEjecucion(const std::function<void(Stream&)>& nivel)
{
    // The nivel lambda writes only this class's part. The number 7 and centre (300, 200) expected
    // after reading old versions therefore come from the section this helper puts in front, not
    // from EscribirAntiguo.
    return testsupport::Registro(nivel, {.clave = 3});
}

// ---------------------------------------------------------------------------------------------
// A new element.

TEST_F(EjecucionTest, NewElementTakesTheDefaults)
{
    auto* e = new TEjecucion(desk, 50, 35);
    EXPECT_EQ(e->TipoObjeto, 25);
    EXPECT_EQ(e->ObtenerNombreTipo(), "EJECUCION");
    EXPECT_EQ(e->Width(), 60);
    EXPECT_EQ(e->Height(), 60);
    EXPECT_EQ(Centro(e), QPoint(50, 35));
    // The constructor takes a centre, not a corner: with a side of 60, 50 - 30 gives 20 and 35 -
    // 30 gives 5.
    EXPECT_EQ(e->Left(), 20);
    EXPECT_EQ(e->Top(), 5);

    // Whole blocks are compared by their bytes, so a changed default in a member not named here
    // still fails the test.
    EXPECT_TRUE(MismosBytes(e->Datos, stDatosEjecucion{}));
    EXPECT_TRUE(MismosBytes(e->ModeloNumerico, stModeloNumericoEjecucion{0, 0, 0, 1.0f, 2.0f}));
    EXPECT_TRUE(MismosBytes(e->CalcExternos, stCalcExternosEjecucion{}));
    EXPECT_TRUE(MismosBytes(e->Resultados, stResultadosEjecucion{}));
    EXPECT_TRUE(MismosBytes(e->ResET, stResETEjecucion{}));
    EXPECT_FALSE(e->ObtenerResET);
    EXPECT_EQ(e->DirTrabajo, ".\\");
    EXPECT_EQ(e->FicheroGenerador, "unnamed");
    EXPECT_EQ(e->FicheroMatlab, "unnamed");
    EXPECT_TRUE(e->LineasLibres.empty());

    // The atmosphere: fresh air with the plenums' default species.
    testsupport::ExpectAireFresco(e->CompInicial);

    // Zero cycles print as "0", and both flags at 0 answer with string 6118, the same text the
    // hint test uses for a flag of 0.
    EXPECT_EQ(Ayuda(e), LoadStr(6103) + ": 0\n" + LoadStr(6146) + ": " + LoadStr(6118) + "\n" + LoadStr(6113) + ": " +
                           LoadStr(6118) + "\n");
    EXPECT_EQ(e->PopupMenu, desk->Menu(TMenuDesk::Ejecucion));
}

TEST_F(EjecucionTest, StudyVariablesAreBoundToCyclesAndAmbientState)
{
    auto* e = new TEjecucion(desk, 50, 35);
    // Each row ties a variable to the address of a field in this same element, so binding it to a
    // copy or to another element's field would fail.
    testsupport::ExpectVariablesEstudio({e, 6188}, {{&e->VarCiclos, &e->Datos.Ciclos, 6103, 4, 1.0f},
                                                    {&e->VarPresionAmbiente, &e->Datos.PresionAmbiente, 6107, 3, 1.0f},
                                                    {&e->VarTemperaturaAmbiente, &e->Datos.TemperaturaAmbiente, 6108, 3, 1.0f}});
    std::vector<stVarEstParametricoBase*> variables;
    // Collects the variables through the element's own listing call, so the availability check
    // runs on what callers of that call receive.
    e->ObtenerVariablesParametricas(variables);
    for (const stVarEstParametricoBase* v : variables)
        EXPECT_TRUE(v->Disponible);
}

TEST_F(EjecucionTest, ToolCreatesItCentredBesideTheClickAtEveryZoom)
{
    // The side is 60 scaled by the zoom percentage: 80 gives 48, 40 gives 24 and 20 gives 12.
    const std::pair<int, int> casos[] = {{100, 60}, {80, 48}, {40, 24}, {20, 12}};
    for (auto [zoom, lado] : casos) {
        SCOPED_TRACE(zoom);
        desk->PorcentajeZoom = zoom;
        // The click at (34, 19) must give centre (50, 35), 16 further on both axes. That offset
        // stays the same at each zoom while the side shrinks.
        TObjeto* o = CrearObjetoPorTipo(desk, 25, 34, 19);
        auto* e = dynamic_cast<TEjecucion*>(o);
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->Width(), lado);
        EXPECT_EQ(e->Height(), lado);
        EXPECT_EQ(Centro(e), QPoint(50, 35));
        // Removes the element before the next pass changes the zoom, so no pass leaves one behind
        // for the next.
        delete e;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(EjecucionTest, PictureHasNoNumberAndHandlesOnlyWhenSelected)
{
    auto* e = new TEjecucion(desk, 100, 100);
    // A deep copy keeps the pixels as they were before the number is assigned, whatever the
    // element later does with its own image.
    const QImage sinNumero = e->Picture().copy();
    e->AsignarNumero(888);
    EXPECT_EQ(e->Picture(), sinNumero) << "the number is not drawn";
    // Establishes that this pixel is not black while unselected; without it, the black found after
    // selection would not prove that a handle was drawn.
    EXPECT_NE(e->Picture().pixelColor(3, 3), QColor(Qt::black));
    e->AsignarSeleccionado(true);
    EXPECT_EQ(e->Picture().pixelColor(3, 3), QColor(Qt::black)) << "top-left handle";
    // In a 60-pixel picture with indices 0 to 59, pixel 56 mirrors pixel 3, so the two checks look
    // at opposite corners.
    EXPECT_EQ(e->Picture().pixelColor(56, 56), QColor(Qt::black)) << "bottom-right handle";
}

// ---------------------------------------------------------------------------------------------
// Hint, flags and work path.

TEST_F(EjecucionTest, HintGivesTheCyclesAndAnswersOnlyFlagsOfZeroOrOne)
{
    // The yes and no texts carry the line break, not the labels. A flag that is neither 0 nor 1
    // thus adds its label alone, and whatever follows continues on the same line.
    const std::string ciclos = LoadStr(6103) + ": ", especies = LoadStr(6146) + ": ",
                      externos = LoadStr(6113) + ": ", no = LoadStr(6118) + "\n", si = LoadStr(6119) + "\n";
    struct Caso {
        float ciclos;
        std::int32_t especies, externos;
        std::string esperado;
    };
    // The 0.1f row shows the float widened to double and printed with 15 significant digits, which
    // exposes its rounding. The rows with 2 and -1 put an unanswered flag first in the middle of
    // the hint and then at its end, where no line break follows.
    const Caso casos[] = {
        {2.5f, 1, 1, ciclos + "2.5\n" + especies + si + externos + si},
        {0.1f, 0, 1, ciclos + "0.100000001490116\n" + especies + no + externos + si},
        {30.0f, 2, 0, ciclos + "30\n" + especies + externos + no},
        {1.0f, 1, -1, ciclos + "1\n" + especies + si + externos},
    };
    auto* e = new TEjecucion(desk, 50, 35);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        e->Datos.Ciclos = c.ciclos;
        e->Datos.CalculoEspecies = c.especies;
        e->CalcExternos.PermitirCalcExternos = c.externos;
        EXPECT_EQ(Ayuda(e), c.esperado);
    }
}

// As the case file reads them: the extended species for 1 only, the fuel species for any value
// but 0 (the writer then writes the fuel's fraction, which the check must count).
TEST_F(EjecucionTest, SpeciesFlagsReadTheSettingsAsTheCaseFileDoes)
{
    auto* e = new TEjecucion(desk, 50, 35);
    for (std::int32_t v : {0, 1, 2, -1}) {
        SCOPED_TRACE(v);
        e->Datos.CalculoEspecies = v;
        // Gives the fuel flag the values 1, 0, -1 and 2 as v runs through 0, 1, 2 and -1. It is
        // zero only when v is 1, so the two expectations below are exact opposites.
        e->Datos.EspecieCombustible = 1 - v;
        EXPECT_EQ(e->EsCalculoEspecies(), v == 1);
        EXPECT_EQ(e->EsEspecieCombustible(), v != 1);
    }
}

TEST_F(EjecucionTest, WorkPathEndsInOneSeparatorAndAStoredWindowsOneIsKept)
{
    // A slash is appended unless the text already ends in a slash or a backslash. "C:\trabajo"
    // therefore ends up with mixed separators, and an empty path becomes "/".
    const std::pair<std::string, std::string> casos[] = {
        {"/home/u/trabajo", "/home/u/trabajo/"},
        {"m", "m/"},
        {"a/", "a/"},
        {"C:\\trabajo\\", "C:\\trabajo\\"},
        {"C:\\trabajo", "C:\\trabajo/"},
        {"", "/"},
    };
    auto* e = new TEjecucion(desk, 50, 35);
    for (const auto& [antes, despues] : casos) {
        e->DirTrabajo = antes;
        e->CompletarDirTrabajo();
        EXPECT_EQ(e->DirTrabajo, despues) << antes;
    }
}

// ---------------------------------------------------------------------------------------------
// The record.

TEST_F(EjecucionTest, NewestVersionRoundTripsByteForByte)
{
    auto* e = new TEjecucion(desk, 250, 150);
    e->NumId = 4;
    // Nearly every block gets values unlike the defaults, so a field that is skipped on writing or
    // reading does not come back right by accident.
    e->Datos = {120.5f, 1.013f, 25.0f, 2, 1, 1, 1, 1};
    e->CalcExternos = {1, 1, 0, 1, 1, 0, 2.5f, 1, 6};
    e->CompInicial = ComposicionEscape();
    e->ModeloNumerico = {2, 1, 5, 0.8f, 1.5f};
    e->DirTrabajo = "C:\\trabajo\\";
    e->FicheroGenerador = "gen.m";
    // Contains a single byte above 0x7F, as does one of the free lines below; such bytes must pass
    // through the stream unconverted.
    e->FicheroMatlab = "paso\xE9.m";
    e->Resultados = {0.5f, 3, 10};
    e->ObtenerResET = true;
    e->ResET = {true, false, true, true, false, true};
    // The empty line in the middle checks that a zero-length entry keeps its place and is not
    // taken for the end of the list.
    e->LineasLibres = {"linea uno", "", "\xF1u\xF1o"};
    e->VarCiclos.Parametrico = true;
    e->VarCiclos.Valores = {100, 200};
    // Values are set here without the Parametrico flag, so the record must store a variable's
    // values whether or not the flag is on.
    e->VarPresionAmbiente.Valores = {0.9f};
    e->VarTemperaturaAmbiente.Texto = "T amb";

    MemoryStream s;
    e->Guardar(s);
    // Two bytes of type code plus 20 bytes of element section come before the version number. The
    // offsets below add the block sizes to this: version 4, data 32, external block 36,
    // composition 44 and numerical model 20.
    const std::int64_t cabeza = 2 + 20;
    s.SetPosition(cabeza);
    EXPECT_EQ(s.ReadInt32(), 14) << "newest version";
    EXPECT_EQ(s.ReadFloat(), 120.5f);
    // Skips six 4-byte words of the external block, so the seventh is read.
    s.SetPosition(cabeza + 4 + 32 + 24);
    EXPECT_EQ(s.ReadFloat(), 2.5f) << "sampling period, seventh word of the external block";
    s.SetPosition(cabeza + 4 + 32 + 36 + 44);
    EXPECT_EQ(s.ReadInt32(), 2) << "method, after the composition";
    s.SetPosition(cabeza + 4 + 32 + 36 + 44 + 20);
    EXPECT_EQ(s.ReadString(), "C:\\trabajo\\");

    s.SetPosition(0);
    // The stream constructor expects the type code to have been consumed already, so it is read
    // here first.
    ASSERT_EQ(s.ReadInt16(), 25);
    // Clears earlier deposits, so the two emptiness checks below speak only of this read.
    desk->GestorCambios.Reiniciar();
    auto* leido = new TEjecucion(desk, s);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(leido->NumId, 4);
    EXPECT_EQ(Centro(leido), QPoint(250, 150));
    EXPECT_TRUE(MismosBytes(leido->CompInicial, e->CompInicial));
    EXPECT_EQ(leido->LineasLibres, e->LineasLibres);
    EXPECT_EQ(leido->VarTemperaturaAmbiente.Texto, "T amb");
    EXPECT_TRUE(desk->GestorCambios.CambioEntero.Valor.empty()) << "the newest version deposits nothing";
    EXPECT_TRUE(desk->GestorCambios.CambioReal3.Valor.empty());

    MemoryStream otra;
    leido->Guardar(otra);
    // Saving the copy and comparing both streams covers the stored fields that have no check of
    // their own above, such as the results and the space-time flags.
    EXPECT_EQ(otra.Bytes(), s.Bytes());
}

// Fixed contents of the old blocks. 40-byte data blocks carry the cycles in word 1 (a whole
// number up to version 4), the moved integer 2 in word 2, pressure and temperature in words 7
// and 8; 36-byte blocks have them in words 1, 6 and 7. Other words hold 77.
constexpr std::uint32_t kX = 77;
// Bits turns a float into the 32-bit word that holds it, which lets integer and real words share
// one list.
const std::uint32_t kCiclosReal = Bits(120.5f), kPresion = Bits(1.5f), kTemperatura = Bits(300.0f);
// The counterpart of the eight words EscribirAntiguo writes from version 12 on; the two must
// change together.
const stDatosEjecucion kDatosCompletos{120.5f, 1.5f, 300.0f, 2, 1, 1, 1, 1};

// One row of the version table: the blocks that vary between versions, each as stored words or
// bytes next to the struct they must become. EscribirAntiguo uses only the version and the stored
// blocks; the expected structs are read by the test.
struct CasoAntiguo {
    std::int32_t version;
    std::vector<std::uint32_t> externos;  // the stored external block
    stCalcExternosEjecucion externosLeidos;
    std::vector<std::uint32_t> modelo;    // the stored numerical model of versions 2 to 11
    stModeloNumericoEjecucion modeloLeido;
    std::vector<std::uint8_t> resET;      // the stored space-time block
    stResETEjecucion resETLeido;
};

// Writes the level exactly in the order the constructor reads it, with the version deciding which
// parts exist. Nothing in the record marks a part's beginning, so one misplaced write shifts
// whatever follows it.
void EscribirAntiguo(Stream& s, const CasoAntiguo& c)
{
    const std::int32_t v = c.version;
    s.WriteInt32(v);
    // The data block has eight words from version 12, nine in versions 8 to 11 and ten up to 7.
    // The filler word 77 would show up in a field if the reader took the wrong position.
    if (v >= 12) {
        EscribirPalabras(s, {kCiclosReal, kPresion, kTemperatura, 2, 1, 1, 1, 1});
    } else if (v >= 8) {
        EscribirPalabras(s, {kX, kCiclosReal, kX, kX, kX, kX, kPresion, kTemperatura, kX});
    } else {
        // Up to version 4 the cycles are the integer 120, not float bits; reading them as a float
        // would give a tiny number instead of 120.0.
        EscribirPalabras(s, {kX, v <= 4 ? 120u : kCiclosReal, 2, kX, kX, kX, kX, kPresion, kTemperatura, kX});
    }
    for (std::uint32_t p : c.externos)
        s.WriteUInt32(p);
    if (v >= 12)
        EscribirFracciones(s, ComposicionEscape());
    for (std::uint32_t p : c.modelo)
        s.WriteUInt32(p);
    if (v >= 4)
        s.WriteString("C:\\dir\\");
    s.WriteString("gen.m");
    // Versions up to 5 hold one more text between the generator and Matlab names. The reader must
    // consume and drop it, or "matlab.m" would not reach its field.
    if (v <= 5)
        s.WriteString("se descarta");
    s.WriteString("matlab.m");
    s.WriteFloat(0.5f);
    s.WriteInt32(2);
    s.WriteInt32(3);
    s.WriteBool(true);
    for (std::uint8_t b : c.resET)
        s.WriteUInt8(b);
    // Versions 1 and 2 close with two further texts that reach no checked field but must still be
    // consumed.
    if (v <= 2) {
        s.WriteString("otra");
        s.WriteString("y otra");
    }
    if (v < 9)
        return;
    s.WriteInt32(2);
    s.WriteString("uno");
    s.WriteString("dos\xE9");
    EscribirValoresVariable(s, true, {100, 200});
    // Versions 9 to 11 keep four more variables between the cycles and the pressure. Their flags
    // and value counts differ (3, 0, 1 and 2), so they can be passed over only by following each
    // count.
    if (v <= 11) {
        EscribirValoresVariable(s, true, {1, 2, 3});
        EscribirValoresVariable(s, false, {});
        EscribirValoresVariable(s, true, {4});
        EscribirValoresVariable(s, false, {5, 6});
    }
    EscribirValoresVariable(s, false, {1.25f});
    EscribirValoresVariable(s, true, {});
    // The texts come after the values of the three variables, not beside each one, in the order
    // cycles, pressure, temperature.
    if (v >= 14) {
        s.WriteString("c");
        s.WriteString("p");
        s.WriteString("t");
    }
}

TEST_F(EjecucionTest, EveryStoredVersionReadsIntoTheCurrentFields)
{
    const std::vector<std::uint32_t> ext24{1, 2, 3, 4, Bits(6.5f), 9};
    const std::vector<std::uint32_t> ext28{1, 2, 3, 4, 5, Bits(6.5f), 9};
    const std::vector<std::uint32_t> ext32{1, 0, 2, 3, 4, 5, Bits(6.5f), 9};
    const std::vector<std::uint32_t> ext36{1, 0, 2, 3, 4, 5, Bits(6.5f), 8, 9};
    // Versions 7 to 10 allowed Matlab with the external calculations: words 1, 0, 0, 0, 0,
    // 5.0, 3 read as 1, 1, 0, 0, 0, 0, 5.0, 0, 3.
    const std::vector<std::uint32_t> ext28Matlab{1, 0, 0, 0, 0, Bits(5.0f), 3};
    // The six stored words 1, 2, 3, 4, 6.5, 9 spread over nine fields: the second field reads 1,
    // the 4 lands in the sixth, and the fifth and eighth, which have no stored word, become 0.
    const stCalcExternosEjecucion leido24{1, 1, 2, 3, 0, 4, 6.5f, 0, 9};
    const stCalcExternosEjecucion leido24Ley{1, 1, 2, 3, 0, 0, 6.5f, 0, 9};  // versions 1 to 5 drop word 3
    const stCalcExternosEjecucion leido28{1, 1, 2, 3, 4, 5, 6.5f, 0, 9};
    // Eight words map straight across, and only the eighth field, new in version 13, is filled
    // with 0.
    const stCalcExternosEjecucion leido32{1, 0, 2, 3, 4, 5, 6.5f, 0, 9};
    const stCalcExternosEjecucion leido36{1, 0, 2, 3, 4, 5, 6.5f, 8, 9};

    const std::vector<std::uint32_t> sinModelo{};
    const std::vector<std::uint32_t> modelo20{2, 1, 5, Bits(0.8f), Bits(1.5f)};
    const stModeloNumericoEjecucion leido20{2, 1, 5, 0.8f, 1.5f};
    const stModeloNumericoEjecucion porDefecto{0, 0, 0, 1.0f, 2.0f};
    // Builds the six-word model of versions 2 to 11. On reading, methods 1, 2 and 3 become 0, 1
    // and 2 while 0 stays 0; a second word of 2 becomes 0 while 0 and 1 stay. The filler in the
    // fourth word is dropped.
    auto modelo24 = [](std::uint32_t metodo, std::uint32_t sub) {
        return std::vector<std::uint32_t>{metodo, sub, 4, kX, Bits(0.7f), Bits(2.5f)};
    };

    // Old 8-byte blocks: pressure b0, temperature b1, mass flow b4, speed b7.
    const std::vector<std::uint8_t> et8a{1, 0, 1, 1, 0, 1, 1, 1};
    // Speed takes the third place and mass flow the fourth, so bytes 0, 1, 7 and 4, here 1, 0, 1,
    // 0, give true, false, true, false. The last two flags have no source and stay false.
    const stResETEjecucion leido8a{true, false, true, false, false, false};
    // Inverts the four bytes that matter and leaves the other four at 1, so a reader using a wrong
    // byte fails on one of the two patterns.
    const std::vector<std::uint8_t> et8b{0, 1, 1, 1, 1, 1, 1, 0};
    const stResETEjecucion leido8b{false, true, false, true, false, false};
    const std::vector<std::uint8_t> et6{1, 0, 1, 0, 1, 1};
    const stResETEjecucion leido6{true, false, true, false, true, true};

    // The rows also pin where formats change: the external block at versions 7, 11 and 13, and the
    // model and space-time blocks at 12. Version 1 has no model block and must keep the defaults.
    const CasoAntiguo casos[] = {
        {1, ext24, leido24Ley, sinModelo, porDefecto, et8a, leido8a},
        {2, ext24, leido24Ley, modelo24(1, 2), {0, 0, 4, 0.7f, 2.5f}, et8b, leido8b},
        {3, ext24, leido24Ley, modelo24(2, 1), {1, 1, 4, 0.7f, 2.5f}, et8a, leido8a},
        {4, ext24, leido24Ley, modelo24(0, 0), {0, 0, 4, 0.7f, 2.5f}, et8b, leido8b},
        {5, ext24, leido24Ley, modelo24(3, 2), {2, 0, 4, 0.7f, 2.5f}, et8a, leido8a},
        {6, ext24, leido24, modelo24(3, 1), {2, 1, 4, 0.7f, 2.5f}, et8b, leido8b},
        {7, ext28, leido28, modelo24(2, 2), {1, 0, 4, 0.7f, 2.5f}, et8a, leido8a},
        {8, ext28, leido28, modelo24(1, 1), {0, 1, 4, 0.7f, 2.5f}, et8b, leido8b},
        {9, ext28, leido28, modelo24(3, 0), {2, 0, 4, 0.7f, 2.5f}, et8a, leido8a},
        {10, ext28Matlab, {1, 1, 0, 0, 0, 0, 5.0f, 0, 3}, modelo24(2, 0), {1, 0, 4, 0.7f, 2.5f}, et8b, leido8b},
        {11, ext32, leido32, modelo24(3, 2), {2, 0, 4, 0.7f, 2.5f}, et8a, leido8a},
        {12, ext32, leido32, modelo20, leido20, et6, leido6},
        {13, ext36, leido36, modelo20, leido20, et6, leido6},
        {14, ext36, leido36, modelo20, leido20, et6, leido6},
    };
    for (const CasoAntiguo& c : casos) {
        const std::int32_t v = c.version;
        SCOPED_TRACE(testing::Message() << "version " << v);
        MemoryStream s = RegistroEjecucion([&](Stream& st) { EscribirAntiguo(st, c); });
        TGestorCambios& cambios = desk->GestorCambios;
        cambios.Reiniciar();
        cambios.CambioEntero.AnadirValor(-5);  // values already deposited stay first
        cambios.CambioReal3.AnadirValor(-5.0f);

        auto* e = new TEjecucion(desk, s);
        EXPECT_EQ(s.Remaining(), 0) << "the whole record is consumed";
        EXPECT_EQ(e->NumId, 7);
        EXPECT_EQ(Centro(e), QPoint(300, 200));

        // Before version 12 the five integers after the temperature read as 0. The stored 2 of
        // versions up to 7 does not land here; it goes to the change manager.
        stDatosEjecucion datos{v <= 4 ? 120.0f : 120.5f, 1.5f, 300.0f, 0, 0, 0, 0, 0};
        if (v >= 12)
            datos = kDatosCompletos;
        EXPECT_TRUE(MismosBytes(e->Datos, datos));
        EXPECT_TRUE(MismosBytes(e->CalcExternos, c.externosLeidos));
        // Versions before 12 store no composition, so the element must hold the atmospheric one.
        EXPECT_TRUE(MismosBytes(e->CompInicial, v >= 12 ? ComposicionEscape() : ComposicionAtmosferica()));
        EXPECT_TRUE(MismosBytes(e->ModeloNumerico, c.modeloLeido));
        // The work path is stored from version 4 on; older records leave the constructor's
        // default.
        EXPECT_EQ(e->DirTrabajo, v >= 4 ? "C:\\dir\\" : ".\\");
        EXPECT_EQ(e->FicheroGenerador, "gen.m");
        EXPECT_EQ(e->FicheroMatlab, "matlab.m");
        EXPECT_TRUE(MismosBytes(e->Resultados, stResultadosEjecucion{0.5f, 2, 3}));
        EXPECT_TRUE(e->ObtenerResET);
        EXPECT_TRUE(MismosBytes(e->ResET, c.resETLeido));

        if (v >= 9) {
            EXPECT_EQ(e->LineasLibres, (std::vector<std::string>{"uno", "dos\xE9"}));
            EXPECT_TRUE(e->VarCiclos.Parametrico);
            EXPECT_EQ(e->VarCiclos.Valores, (std::vector<float>{100, 200}));
            EXPECT_FALSE(e->VarPresionAmbiente.Parametrico);
            EXPECT_EQ(e->VarPresionAmbiente.Valores, std::vector<float>{1.25f});
            EXPECT_TRUE(e->VarTemperaturaAmbiente.Parametrico);
            EXPECT_TRUE(e->VarTemperaturaAmbiente.Valores.empty());
        } else {
            EXPECT_TRUE(e->LineasLibres.empty());
            EXPECT_TRUE(e->VarCiclos.Valores.empty());
            EXPECT_FALSE(e->VarCiclos.Parametrico);
        }
        EXPECT_EQ(e->VarCiclos.Texto, v >= 14 ? "c" : "");
        EXPECT_EQ(e->VarTemperaturaAmbiente.Texto, v >= 14 ? "t" : "");
        // Reading must leave the variable bound to the new element's own field.
        EXPECT_EQ(e->VarPresionAmbiente.pValor, &e->Datos.PresionAmbiente);

        // Versions up to 7 hand word 2 to the turbo groups, up to 11 the Courant number to the pipes.
        std::vector<std::int32_t> enteros{-5};
        std::vector<float> reales{-5.0f};
        if (v <= 7)
            enteros.push_back(2);
        // Version 1 stores no model, so what it hands over is the default Courant number.
        if (v <= 11)
            reales.push_back(c.modeloLeido.NumeroCourant);
        EXPECT_EQ(cambios.CambioEntero.Valor, enteros);
        EXPECT_EQ(cambios.CambioReal3.Valor, reales);
        // Checks that old records leave other channels of the manager untouched, not just that the
        // right ones are filled.
        EXPECT_TRUE(cambios.CambiosBool[0].Valor.empty());
        EXPECT_TRUE(cambios.CambioReal1.Valor.empty());
        delete e;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(EjecucionTest, BadRecordsAreRefusedWithTheTrail)
{
    const std::string version = "Situation:TEjecucion\nType:Incorrect version\n";
    const std::string lectura = "Situation:TEjecucion\nType:Stream read error\n";
    const std::uint32_t enorme = 0x7FFFFFF0;
    auto nuevo = [](std::int32_t v) {
        return [v](Stream& s) {
            // A complete record for the given version. The expected structs stay empty because the
            // writer ignores them.
            EscribirAntiguo(s, {v, {1, 0, 2, 3, 4, 5, 0, 8, 9}, {}, {2, 1, 5, 0, 0}, {}, {1, 0, 1, 0, 1, 1}, {}});
        };
    };
    // A newest-version record with its free lines cut off after the given prefix.
    auto conLineas = [nuevo](const std::function<void(Stream&)>& lineas) {
        return [nuevo, lineas](Stream& s) {
            MemoryStream completo;
            nuevo(14)(completo);
            // Everything up to the line count: version, blocks, three texts, results and space-time bytes.
            const std::int64_t hasta = 4 + 32 + 36 + 44 + 20 + (4 + 7) + (4 + 5) + (4 + 8) + 12 + 1 + 6;
            // Keeps the first 187 bytes of a valid record and lets the case write its own tail.
            // The text lengths 7, 5 and 8 in the sum belong to the names EscribirAntiguo writes,
            // so changing those names means changing the sum.
            s.WriteBuffer(completo.Memory(), static_cast<std::size_t>(hasta));
            lineas(s);
        };
    };
    // Versions just outside 1 to 14 must give the version message, and damaged contents the read
    // error. The huge count 0x7FFFFFF0 is still positive as a signed 32-bit number, so a test for
    // negative values alone would let it through.
    const testsupport::CasoRechazado casos[] = {
        {"version 0", [](Stream& s) { s.WriteInt32(0); }, version},
        {"version 15", [](Stream& s) { s.WriteInt32(15); }, version},
        {"version -1", [](Stream& s) { s.WriteInt32(-1); }, version},
        {"cut in the data", [](Stream& s) { s.WriteInt32(14); s.WriteFloat(1); }, lectura},
        {"huge line count", conLineas([&](Stream& s) { s.WriteUInt32(enorme); s.WriteString("x"); }), lectura},
        {"negative line count", conLineas([](Stream& s) { s.WriteInt32(-1); }), lectura},
        {"huge line length", conLineas([&](Stream& s) { s.WriteInt32(1); s.WriteUInt32(enorme); }), lectura},
        {"negative line length", conLineas([&](Stream& s) { s.WriteInt32(1); s.WriteInt32(-3); }), lectura},
        {"huge value count", conLineas([&](Stream& s) { s.WriteInt32(0); s.WriteBool(true); s.WriteUInt32(enorme); }),
         lectura},
        {"huge work path",
         [](Stream& s) {
             MemoryStream completo;
             EscribirAntiguo(completo, {12, {1, 0, 2, 3, 4, 5, 0, 9}, {}, {2, 1, 5, 0, 0}, {}, {0, 0, 0, 0, 0, 0}, {}});
             // Version 12 has an external block of 32 bytes, not 36, so the copy ends right where
             // the path's length is due and the huge length takes its place.
             s.WriteBuffer(completo.Memory(), 4 + 32 + 32 + 44 + 20);
             s.WriteUInt32(0x7FFFFFF0);
         },
         lectura},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryStream s = RegistroEjecucion(c.niveles);
        // The trail must name both the class being read and the kind of error.
        testsupport::ExpectRechazado(desk, [&] { new TEjecucion(desk, s); }, c.esperado);
    }
}

TEST_F(EjecucionTest, StreamReaderBuildsItFromItsCode)
{
    auto* e = new TEjecucion(desk, 120, 80);
    e->FicheroMatlab = "leido.m";
    MemoryStream s;
    e->Guardar(s);
    s.SetPosition(0);
    ASSERT_EQ(s.ReadInt16(), 25);
    // The code is read by the caller and passed on, so the stream stands just after it, as the
    // constructor requires. The cast then confirms that code 25 leads to this class.
    auto* leido = dynamic_cast<TEjecucion*>(LeerObjetoPorTipo(desk, s, 25, nullptr, {}, 0, 0));
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(leido->FicheroMatlab, "leido.m");
    EXPECT_EQ(Centro(leido), QPoint(120, 80));
    EXPECT_EQ(s.Remaining(), 0);
}

} // namespace
