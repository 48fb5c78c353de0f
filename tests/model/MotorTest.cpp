// The engine: defaults, hint and study variables, attaching and detaching cylinders, the
// firing order, controller links, the composition check, and the record in the newest version
// and in every older one.
#include <gtest/gtest.h>

#include <functional>

#include "ComparaBytes.h"
#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "DeskFixture.h"
#include "model/Controlador.h"
#include "model/Puerto.h"
#include "model/Motor.h"
#include "model/TiposObjeto.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Bits;
using testsupport::Guardado;
using testsupport::MismosBytes;

namespace {

class MotorTest : public testsupport::UnDeskFixture {
protected:
    // Gives the texts of the boxes shown so far in the order they appeared, so a test can compare
    // the whole sequence at once.
    std::vector<std::string> Textos() const
    {
        std::vector<std::string> t;
        for (const auto& b : ui->boxes)
            t.push_back(b.text);
        return t;
    }
};

// Where the firing order starts in a record without pulses: type code, element section,
// version, data, composition, losses, injection, pulse count, sensors, mean results.
constexpr std::int64_t kOrdenSinPulsos = 2 + 20 + 4 + 240 + 48 + 88 + 48 + 4 + 1 + 36 + 1 + 28;

// ---------------------------------------------------------------------------------------------
// A new engine.

TEST_F(MotorTest, NewEngineTakesTheDefaults)
{
    TMotor* motores[] = {new TMotor4T(desk, 230, 130), new TMotor2T(desk, 230, 130)};
    const std::pair<std::int16_t, std::string> esperados[] = {{19, "MOTOR4T"}, {26, "MOTOR2T"}};
    for (int i = 0; i < 2; ++i) {
        TMotor* m = motores[i];
        SCOPED_TRACE(esperados[i].second);
        EXPECT_EQ(m->TipoObjeto, esperados[i].first);
        EXPECT_EQ(m->ObtenerNombreTipo(), esperados[i].second);
        // The constructor takes the centre and not the corner: (230, 130) less half of 60 gives
        // the corner (200, 100).
        EXPECT_EQ(m->BoundsRect(), QRect(200, 100, 60, 60));

        // The comparison covers every byte of the block, so apart from the 10 cycles each data
        // field of a new engine must be zero.
        stDatosMotor datos{};
        datos.CiclosSinInerciaTermica = 10;
        EXPECT_TRUE(MismosBytes(m->Datos, datos));
        const stPerdidasVehiculoMotor& p = m->PerdidasVehiculo;
        EXPECT_EQ(p.K1, 0.0549851f);
        EXPECT_EQ(p.A0, 185.0f);
        EXPECT_EQ(p.MasaVehiculo, 1604.0f);
        EXPECT_EQ(p.RendimientoCaja, 0.959f);
        EXPECT_EQ(p.AnguloCarretera, 0.0f);
        // The mass fractions are compared as bit patterns, so a default that is one rounding step
        // away fails.
        EXPECT_EQ(Bits(m->CompInicial.Composicion.O2), 0x3E690987u);
        EXPECT_EQ(Bits(m->CompInicial.Composicion.N2), 0x3F416D5Au);
        EXPECT_EQ(m->CompInicial.ImponerCompEnAE, 0);
        EXPECT_TRUE(MismosBytes(m->SistemaInyeccion, stSistemaInyeccionMotor{}));
        EXPECT_TRUE(m->DesfaseConstante);
        EXPECT_FALSE(m->SensoresDefinidos);
        for (const stSensor& s : m->Sensores) {
            EXPECT_FALSE(s.Activado);
            EXPECT_EQ(s.Ganancia, 1.0f);
        }
        EXPECT_TRUE(m->Cilindros().empty());
        EXPECT_EQ(m->PopupMenu, desk->Menu(TMenuDesk::Motor));

        // The hint is built by this call and not kept up to date with the data, so it has to come
        // before Hint() is read.
        m->ObtenerTextoAyuda();
        EXPECT_EQ(m->Hint(), "Motor type: Compression ignited \nEngine operating condition: Steady state \n"
                             "Initial engine speed (rpm): 0\n");
    }
}

TEST_F(MotorTest, HintLeavesOutValuesOutsideTheirLists)
{
    auto* m = new TMotor4T(desk, 230, 130);
    struct Caso {
        std::int32_t tipo, condicion;
        float regimen;
        std::string esperado;
    };
    // Type 2 and condition 4 lie just past the ends of their lists. The label stays but the text
    // is left out, and the line break goes with it because it belongs to the text, so the labels
    // run together on one line.
    const Caso casos[] = {
        {1, 3, 2500.25f, "Motor type: Spark ignited \nEngine operating condition: External speed control\n"
                         "Initial engine speed (rpm): 2500.25\n"},
        {2, 4, 900.0f, "Motor type: Engine operating condition: Initial engine speed (rpm): 900\n"},
        {0, 2, 0.5f, "Motor type: Compression ignited \nEngine operating condition: Transient at variable speed \n"
                     "Initial engine speed (rpm): 0.5\n"},
    };
    for (const Caso& c : casos) {
        m->Datos.TipoMotor = c.tipo;
        m->Datos.CondicionFuncionamiento = c.condicion;
        m->Datos.RegimenInicial = c.regimen;
        m->ObtenerTextoAyuda();
        EXPECT_EQ(m->Hint(), c.esperado);
    }
}

TEST_F(MotorTest, StudyVariablesAreBoundToTheirFields)
{
    auto* m = new TMotor4T(desk, 230, 130);
    std::vector<stVarEstParametricoBase*> variables;
    m->ObtenerVariablesParametricas(variables);
    // The list is asserted to hold 22 entries before it is indexed with the positions below, the
    // last of which is 21.
    ASSERT_EQ(variables.size(), 22u);
    struct Caso {
        std::size_t indice;
        float* campo;
        int nombre;
        float factor;
    };
    stDatosMotor& d = m->Datos;
    const Caso casos[] = {{0, &d.RegimenInicial, 1509, 1.0f},     {1, &d.MasaCombustible, 1513, 1000000.0f},
                          {3, &d.RelacionCompresion, 1534, 1.0f}, {9, &d.CoefPeliculaExterior, 1570, 1.0f},
                          {10, &d.EspesorCilindro, 1545, 1.0f},   {17, &d.CalorEspecificoPiston, 1554, 1.0f},
                          {21, &d.CalorEspecificoCulata, 1560, 1.0f}};
    // The position in the returned list is also the position in the engine's Variables array. The
    // record stores the variables by position and without names, so changing their order would
    // bind stored values to other fields.
    for (const Caso& c : casos)
        testsupport::ExpectVariableEstudio(variables[c.indice], {&m->Variables[c.indice], c.campo, c.nombre, 3, c.factor},
                                           {m, 126});
}

TEST_F(MotorTest, ToolsCreateEnginesCentredBesideTheClick)
{
    // The codes 19 and 26 are the type codes that a four-stroke and a two-stroke engine carry,
    // also at the start of their records.
    for (std::int16_t codigo : {19, 26}) {
        auto* m = dynamic_cast<TMotor*>(CrearObjetoPorTipo(desk, codigo, 40, 30));
        ASSERT_NE(m, nullptr) << codigo;
        EXPECT_EQ(m->TipoObjeto, codigo);
        // For a click at (40, 30) the 60-pixel engine has its centre at (56, 46), 16 pixels to the
        // right of the click and 16 below it.
        EXPECT_EQ(m->BoundsRect(), QRect(26, 16, 60, 60));
    }
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// Cylinders and firing order.

TEST_F(MotorTest, CylindersArePlacedInExtendedPrecisionBelowTheEngine)
{
    // 1.7 is held as its nearest double, just below 1.7: 60 x 1.7 truncates to 101, not 102.
    struct Caso {
        int zoom;
        QPoint centro;
        int ancho, abajo;
    };
    // The offsets are the width times 1.7 with the fraction cut off: 48 x 1.7 = 81.6 gives 81 and
    // 24 x 1.7 = 40.8 gives 40. For 60, plain double arithmetic would round the product up to
    // exactly 102, which is why extended precision matters in the first row. The centres are
    // chosen so that the corner stays at (200, 100).
    const Caso casos[] = {{100, {230, 130}, 60, 101}, {80, {224, 124}, 48, 81}, {40, {212, 112}, 24, 40}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.zoom);
        // The zoom is set before the engine is created, because the engine takes its size from it:
        // 80 percent of 60 is 48.
        desk->PorcentajeZoom = c.zoom;
        auto* m = new TMotor4T(desk, c.centro.x(), c.centro.y());
        ASSERT_EQ(m->BoundsRect(), QRect(200, 100, c.ancho, c.ancho));
        // Created without an engine, the cylinder belongs to none until AnadirCilindro adds it.
        // That call returns the place for it and leaves its bounds alone.
        auto* primero = new TCilindro4T(desk, nullptr, 500, 500);
        EXPECT_EQ(m->AnadirCilindro(primero), QPoint(200, 100 + c.abajo));
        EXPECT_EQ(primero->Left(), 500 - primero->Width() / 2) << "the caller decides whether to move it";
        // The test moves the first cylinder to the returned place itself. The second one then goes
        // two offsets below the engine's top, at full zoom 100 + 2 x 101 = 302.
        primero->SetBounds(200, 100 + c.abajo, primero->Width(), primero->Height());
        auto* segundo = new TCilindro4T(desk, nullptr, 500, 500);
        EXPECT_EQ(m->AnadirCilindro(segundo), QPoint(200, 100 + 2 * c.abajo));
    }
}

TEST_F(MotorTest, SavingPurgesTheFiringOrder)
{
    auto* m = new TMotor4T(desk, 230, 130);
    auto* siete = new TCilindro4T(desk, m, 0, 0);
    auto* nueve = new TCilindro4T(desk, m, 0, 0);
    siete->IdCilindro = 7;
    nueve->IdCilindro = 9;
    // The 4 belongs to no cylinder of this engine, so the purge must drop it and keep the order of
    // the other two.
    m->OrdenEncendido = {9, 4, 7};
    MemoryStream s;
    // Saving changes the engine as well as writing it: the purged order replaces OrdenEncendido,
    // as checked after the read.
    m->Guardar(s);
    // With no pulses the order starts at byte 520, with its count first and then the cylinder ids.
    s.SetPosition(kOrdenSinPulsos);
    EXPECT_EQ(s.ReadInt32(), 2);
    EXPECT_EQ(s.ReadInt32(), 9);
    EXPECT_EQ(s.ReadInt32(), 7);
    EXPECT_EQ(m->OrdenEncendido, (std::vector<std::int32_t>{9, 7}));

    // Dropping 4 and 8 leaves 7 and 9, so position 1 is cylinder 9. Without the purge, position 1
    // would be cylinder 7.
    m->OrdenEncendido = {4, 7, 8, 9};
    EXPECT_EQ(m->ObtenerCilindroOrdenEncendido(1), nueve) << "read after the purge";
    EXPECT_EQ(m->OrdenEncendido, (std::vector<std::int32_t>{7, 9}));
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(MotorTest, CylindersOutsideTheListsAreReported)
{
    auto* m = new TMotor4T(desk, 230, 130);
    auto* c = new TCilindro4T(desk, m, 0, 0);
    auto* ajeno = new TCilindro4T(desk, nullptr, 500, 500);
    // The boxes are announced before the calls that show them: three for the failed lookups and
    // one for the failed removal.
    ui->ExpectBox(" The specified cylinder does not exist.", 3);
    ui->ExpectBox(" The removed cylinder does not belong to the indicated engine.");
    // A cylinder constructed with an engine joins both the cylinder list and the firing order, so
    // position 0 finds it in each.
    EXPECT_EQ(m->ObtenerCilindro(0), c);
    EXPECT_EQ(m->ObtenerCilindroOrdenEncendido(0), c);
    EXPECT_EQ(m->ObtenerCilindro(1), nullptr);
    EXPECT_EQ(m->ObtenerCilindro(-1), nullptr);
    EXPECT_EQ(m->ObtenerCilindroOrdenEncendido(1), nullptr);
    m->QuitarCilindro(ajeno);
    EXPECT_EQ(m->ContarCilindros(), 1);
    const std::string no = LoadStr(9606);
    // Positions 1 and -1 in the cylinder list and position 1 in the firing order each report the
    // same text; the removal of the foreign cylinder comes last.
    EXPECT_EQ(Textos(), (std::vector<std::string>{no, no, no, LoadStr(9601)}));
    for (const auto& b : ui->boxes)
        EXPECT_EQ(b.caption, LoadStr(401));
}

TEST_F(MotorTest, ImportedFiringOrderNeedsOneNumberPerCylinder)
{
    auto* m = new TMotor4T(desk, 230, 130);
    // The two refusals are the single number given to an engine without cylinders and the two
    // numbers given to one with three.
    ui->ExpectBox(" The specified ignition order is not valid for the current engine.", 2);
    m->AsignarOrdenEncendido({1});
    EXPECT_EQ(Textos(), std::vector<std::string>{LoadStr(9602)}) << "an engine without cylinders";
    TCilindro* c[3];
    for (int i = 0; i < 3; ++i) {
        c[i] = new TCilindro4T(desk, m, 0, 0);
        // The imported order names cylinders by NumId, while OrdenEncendido holds IdCilindro.
        // AsignarOrdenEncendido translates one into the other, so {3, 1, 2} becomes the ids of
        // c[2], c[0] and c[1].
        c[i]->NumId = i + 1;
    }
    const std::vector<std::int32_t> antes = m->OrdenEncendido;
    m->AsignarOrdenEncendido({3, 1});
    EXPECT_EQ(m->OrdenEncendido, antes);
    EXPECT_EQ(ui->boxes.size(), 2u);
    m->AsignarOrdenEncendido({3, 1, 2});
    EXPECT_EQ(m->OrdenEncendido, (std::vector<std::int32_t>{c[2]->IdCilindro, c[0]->IdCilindro, c[1]->IdCilindro}));
    // Three numbers for three cylinders pass the count check although 7 matches none of them. The
    // repeated 3 is kept twice, which leaves an order of two entries and shows no box.
    m->AsignarOrdenEncendido({3, 7, 3});
    EXPECT_EQ(m->OrdenEncendido, (std::vector<std::int32_t>{c[2]->IdCilindro, c[2]->IdCilindro}))
        << "a number no cylinder has adds nothing";
    EXPECT_EQ(ui->boxes.size(), 2u);

    // Each occurrence of the old id is replaced. The new id is not checked against the cylinders
    // here; 55 belongs to none and would be dropped by the purge at the next save or lookup in the
    // order.
    m->ReemplazarCilindroOrdenEncendido(c[2]->IdCilindro, 55);
    EXPECT_EQ(m->OrdenEncendido, (std::vector<std::int32_t>{55, 55}));
    m->AsignarTuboRendVolumetrico(1234);
    EXPECT_EQ(m->Datos.IdTuboRendVolumetrico, 1234);
}

// ---------------------------------------------------------------------------------------------
// Controllers and composition.

TEST_F(MotorTest, ControllersAreUnlimitedAndLeaveWithTheirElement)
{
    auto* m = new TMotor4T(desk, 230, 130);
    auto* a = new TCilindro4T(desk, nullptr, 500, 500);  // stand in for control elements
    auto* b = new TCilindro4T(desk, nullptr, 600, 500);
    m->AnadirControlador(TMotor::kVariableRegimen, a);
    m->AnadirControlador(TMotor::kVariablePresionInyeccion, b);
    m->AnadirControlador(TMotor::kVariableRegimen, a);
    EXPECT_FALSE(m->TieneControladores()) << "the desk may always add another";
    // The pulses point at the controllers directly, apart from the engine's own links, and each of
    // the two controllers is used once for the angle and once for the mass.
    m->PulsosInyeccion = {{1, 0.5f, a, b}, {2, 0.5f, b, a}};

    m->DesacoplarControlador(3);
    EXPECT_EQ(m->ObtenerControladores().size(), 3u);
    // Both links of the first element go at once, and the pulses that point at it are set to null.
    // If either were left, the engine would keep a pointer to an element that is being removed.
    m->BorrarControlador(a);
    ASSERT_EQ(m->ObtenerControladores().size(), 1u);
    EXPECT_EQ(m->ObtenerControladores()[0]->Puerto, b);
    EXPECT_EQ(m->PulsosInyeccion[0].ControladorAngulo, nullptr);
    EXPECT_EQ(m->PulsosInyeccion[0].ControladorMasa, b);
    EXPECT_EQ(m->PulsosInyeccion[1].ControladorMasa, nullptr);
    EXPECT_EQ(m->PulsosInyeccion[1].ControladorAngulo, b);

    EXPECT_EQ(TMotor::ObtenerNombreVariableControlada(0), "Engine Speed");
    EXPECT_EQ(TMotor::ObtenerNombreVariableControlada(1), "Injection pressure");
    // An index past the two names gives the text "0" and not an empty string.
    EXPECT_EQ(TMotor::ObtenerNombreVariableControlada(2), "0");
}

TEST_F(MotorTest, NewCompositionPassesEveryCheck)
{
    auto* m = new TMotor4T(desk, 230, 130);
    for (bool especies : {false, true})
        for (bool combustible : {false, true})
            EXPECT_TRUE(m->ComprobarFraccionMasica(especies, combustible)) << especies << combustible;
    // A fuel fraction of 0.25 is refused only when the fuel check is asked for, here without the
    // species check; with both switched off the same composition passes.
    m->CompInicial.Composicion.Combustible = 0.25f;
    EXPECT_FALSE(m->ComprobarFraccionMasica(false, true));
    EXPECT_TRUE(m->ComprobarFraccionMasica(false, false));
}

// ---------------------------------------------------------------------------------------------
// The record.

TEST_F(MotorTest, NewFourStrokeRecordIs739Bytes)
{
    auto* m = new TMotor4T(desk, 230, 130);
    const std::vector<std::uint8_t> bytes = Guardado(m);
    // Up to the firing order there are 520 bytes. Then come the order's count (4), the phase flag
    // (1), laws per point (4), operating points (4), the link count (4), 22 variables of 5 bytes
    // (110), 22 empty strings of 4 bytes (88) and the kind's own section (4): 739 in all.
    EXPECT_EQ(bytes.size(), 739u);
    MemoryStream s(bytes);
    EXPECT_EQ(s.ReadInt16(), 19);
    // The version follows the 2-byte type code and the 20-byte element section.
    s.SetPosition(22);
    EXPECT_EQ(s.ReadInt32(), 11);
    s.SetPosition(bytes.size() - 4);
    EXPECT_EQ(s.ReadInt32(), 1) << "the kind's own section";
}

TEST_F(MotorTest, NewestVersionRoundTripsByteForByte)
{
    auto* m = new TMotor2T(desk, 330, 230);
    m->NumId = 2;
    m->IdPersistente = 5;
    m->Datos.RegimenInicial = 2000;
    m->Datos.Reservado = 3.5f;
    m->Datos.IdTuboRendVolumetrico = 77;
    m->Datos.CoefDeformacion = 0.125f;
    m->CompInicial = {ComposicionEscape(), 1};
    m->PerdidasVehiculo.RadioRueda = 0.4f;
    m->SistemaInyeccion.D2 = 9.0f;
    TObjeto* puerto = (new TControlador(desk, 600, 600))->ObtenerPuertoSalida();
    // Records name a controller by this persistent key and not by its address, so it has to be set
    // before the engine is saved.
    puerto->IdPersistente = 12;
    m->PulsosInyeccion = {{-10.0f, 0.25f, puerto, nullptr}, {15.0f, 0.75f, nullptr, nullptr}};
    m->SensoresDefinidos = true;
    m->Sensores[1] = {true, 2.0f, 0.5f};
    m->ResMediosPedidos = true;
    m->ResMedios[27] = 1;
    auto* c1 = new TCilindro2T(desk, m, 0, 0);
    auto* c2 = new TCilindro2T(desk, m, 0, 0);
    // The cylinders are saved now, while they belong to the first engine, so that their records
    // can be read into the second one later.
    const std::vector<std::uint8_t> cilindros[] = {Guardado(c1), Guardado(c2)};
    // The order is the reverse of the order in which the cylinders joined, so a reader that
    // rebuilt it from the cylinders would be caught.
    m->OrdenEncendido = {c2->IdCilindro, c1->IdCilindro};
    m->DesfaseConstante = false;
    m->LeyesQuemado.resize(2);
    m->DatosLeyesQuemadoTrans = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}};
    // The record holds one count of laws per point, written as 2. Each of the three operating
    // points therefore carries two laws, as many as LeyesQuemado has, at 5 floats or 20 bytes
    // each.
    m->LeyesQuemadoTrans.assign(3, std::vector<stLeyQuemado>{{1, 2, 3, 4, 5}, {6, 7, 8, 9, 10}});
    m->AnadirControlador(TMotor::kVariablePresionInyeccion, puerto);
    m->Variables[1].Parametrico = true;
    m->Variables[1].Valores = {0.001f, 0.002f};
    m->Variables[21].Texto = "culata";

    MemoryStream s;
    m->Guardar(s);
    const std::int64_t pulsos = 2 + 20 + 4 + 240 + 48 + 88 + 48;
    s.SetPosition(pulsos);
    EXPECT_EQ(s.ReadInt32(), 2);
    // A pulse takes 16 bytes: two floats and then the keys of its angle and mass controllers. A
    // pulse without a controller writes the key 0.
    s.SetPosition(pulsos + 4 + 8);
    EXPECT_EQ(s.ReadInt32(), 12) << "the angle controller's key";
    EXPECT_EQ(s.ReadInt32(), 0);
    // Past the start of an order without pulses come two pulses (32 bytes), the order's count (4),
    // two ids (8) and the phase flag (1).
    s.SetPosition(kOrdenSinPulsos + 32 + 4 + 8 + 1);
    EXPECT_EQ(s.ReadInt32(), 2) << "laws per point";
    EXPECT_EQ(s.ReadInt32(), 3) << "operating points";
    // Skips the three operating points, each with 3 floats of data and two laws of 20 bytes: 3 x
    // 52 = 156 bytes.
    s.SetPosition(s.Position() + 3 * (12 + 2 * 20));
    EXPECT_EQ(s.ReadInt32(), 1) << "one controller link";
    EXPECT_EQ(s.ReadInt32(), 12);
    EXPECT_EQ(s.ReadUInt8(), TMotor::kVariablePresionInyeccion);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.ReadUInt8(), 0) << "padding is written as zeros";

    s.SetPosition(0);
    auto* leido = dynamic_cast<TMotor2T*>(testsupport::LeerRegistro(desk, s));
    ASSERT_NE(leido, nullptr);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(leido->BoundsRect(), m->BoundsRect());
    EXPECT_TRUE(leido->Cilindros().empty()) << "cylinders join when they are read";
    // The order already holds ids although no cylinder has joined yet. A purge while the engine is
    // being read would empty it.
    EXPECT_EQ(leido->OrdenEncendido, m->OrdenEncendido);
    for (const std::vector<std::uint8_t>& bytes : cilindros) {
        MemoryStream c(bytes);
        // The type code is passed over because LeerObjetoPorTipo gets it as an argument, 27 for
        // these cylinders.
        c.SetPosition(2);
        LeerObjetoPorTipo(desk, c, 27, nullptr, {leido}, 0, 0);
    }
    EXPECT_EQ(leido->ContarCilindros(), 2);
    EXPECT_EQ(leido->OrdenEncendido, m->OrdenEncendido) << "the cylinders' ids were there already";
    EXPECT_EQ(leido->LeyesQuemadoTrans.size(), 3u);
    EXPECT_EQ(leido->LeyesQuemadoTrans[2][1].Alfa0, 10.0f);
    EXPECT_EQ(leido->DatosLeyesQuemadoTrans[1].Regimen, 6.0f);
    EXPECT_EQ(leido->PulsosInyeccion[0].ControladorAngulo, puerto) << "the pulse finds its controller by its key";
    EXPECT_EQ(leido->Variables[21].Texto, "culata");
    // The variable must point into the engine that was read. A pointer copied from elsewhere would
    // let a study change the wrong engine.
    EXPECT_EQ(leido->Variables[1].pValor, &leido->Datos.MasaCombustible);
    EXPECT_EQ(Guardado(leido), s.Bytes());
}

// ---------------------------------------------------------------------------------------------
// Old records.

constexpr int kDiez = -10, kCero = -1, kEstable = -2;

// Where each current data dword comes from in each old layout, written out by field rather
// than by conversion step: the old dword index, or a fixed value.
struct Origen {
    // A row describes n consecutive dwords of the current block, starting at desde.
    int desde, n;
    // The column v3 serves versions 1 to 3. The fixed values are negative, so they cannot be
    // mistaken for an index.
    int v6, v5, v4, v3;
};
// The rows cover the 60 current dwords without gap or overlap. For example, {15, 11, 15, 21, 20,
// 31} takes dwords 15 to 25 from 21 to 31 in version 5. Old indexes named by no row, such as 42 in
// version 6, are not carried over.
constexpr Origen kOrigenes[] = {
    {0, 5, 0, 0, 0, 0},           {5, 1, 5, kDiez, kDiez, kDiez},    {6, 2, 6, 6, 5, 5},
    {8, 1, 8, 8, 7, 8},           {9, 5, 9, 9, 8, 10},               {14, 1, 14, 14, 13, 16},
    {15, 11, 15, 21, 20, 31},     {26, 4, 26, 32, 31, 44},           {30, 4, 30, 36, 35, 50},
    {34, 8, 34, 40, 39, 56},      {42, 3, 43, 49, 48, 65},           {45, 1, 46, 52, 51, kEstable},
    {46, 1, 47, 53, 52, kCero},   {47, 1, 48, kCero, kCero, kCero},  {48, 12, kCero, kCero, kCero, kCero},
};

// These lengths agree with the last row that has an index in each column: version 5 ends at dword
// 53, so it has 54, and version 3 ends at 65 + 2 = 67, so it has 68.
std::size_t DwordsDatos(std::int32_t v) { return v <= 3 ? 68 : v == 4 ? 53 : v == 5 ? 54 : v == 6 ? 49 : 60; }

// The stored data block: dword k holds 0x1000 + k, but for the initial speed (1500 rpm) and
// the operating condition.
std::vector<std::uint32_t> DatosGuardados(std::int32_t v, std::int32_t condicion)
{
    std::vector<std::uint32_t> d(DwordsDatos(v));
    // Each dword gets a different value, so one that is read from the wrong place shows up as a
    // mismatch.
    for (std::size_t k = 0; k < d.size(); ++k)
        d[k] = 0x1000 + static_cast<std::uint32_t>(k);
    // Two fields need real values because others are derived from them: operating points without a
    // speed of their own take the initial speed, and the oldest versions get a flag from the
    // operating condition.
    d[0] = Bits(1500.0f);
    d[4] = static_cast<std::uint32_t>(condicion);
    return d;
}

std::array<std::uint32_t, 60> DatosEsperados(std::int32_t v, const std::vector<std::uint32_t>& guardado)
{
    std::array<std::uint32_t, 60> e{};
    // From version 7 on the block has its present 60 dwords and is taken over unchanged, so the
    // array is exactly filled.
    if (v >= 7) {
        std::copy(guardado.begin(), guardado.end(), e.begin());
        return e;
    }
    for (const Origen& o : kOrigenes) {
        const int origen = v == 6 ? o.v6 : v == 5 ? o.v5 : v == 4 ? o.v4 : o.v3;
        for (int i = 0; i < o.n; ++i) {
            std::uint32_t valor = 0;
            // A fixed value applies to the whole run of the row. kCero matches no branch and keeps
            // the 0 set above.
            if (origen == kDiez)
                valor = 10;
            else if (origen == kEstable)
                valor = guardado[4] == 0 ? 1 : 0;
            else if (origen >= 0)
                valor = guardado[static_cast<std::size_t>(origen + i)];
            e[static_cast<std::size_t>(o.desde + i)] = valor;
        }
    }
    return e;
}

void EscribirAntiguo(Stream& s, std::int32_t v, const std::vector<std::uint32_t>& datos)
{
    // The sections follow in the order the reader expects. The stream carries no marks between
    // them, so one written under the wrong version condition would shift all that comes after it.
    s.WriteInt16(19);
    testsupport::EscribirSeccionObjeto(s, {.numero = 8, .clave = 3});
    s.WriteInt32(v);
    for (std::uint32_t d : datos)
        s.WriteUInt32(d);
    if (v >= 7) {
        EscribirComposicion(s, ComposicionEscape());
        if (v >= 8)
            s.WriteInt32(1);
    }
    if (v >= 3)
        for (int i = 0; i < 22; ++i)
            s.WriteFloat(100.0f + static_cast<float>(i));
    if (v >= 7) {
        for (int i = 0; i < 12; ++i)
            s.WriteFloat(200.0f + static_cast<float>(i));
        s.WriteInt32(2);
        for (int p = 0; p < 2; ++p) {
            s.WriteFloat(10.0f * static_cast<float>(p + 1));
            s.WriteFloat(0.5f);
            // Controller keys joined the pulses in version 10. The first pulse names key 3 for its
            // angle and the second key 5 for its mass; 0 stands for no controller.
            if (v >= 10) {
                s.WriteInt32(p == 0 ? 3 : 0);
                s.WriteInt32(p == 0 ? 0 : 5);
            }
        }
    }
    s.WriteUInt8(1);
    // Version 1 stores one byte per sensor. Later versions store 12: the flag, three bytes of
    // padding, the gain and the time constant.
    if (v == 1) {
        for (std::uint8_t b : {1, 0, 1})
            s.WriteUInt8(b);
    } else {
        for (int i = 0; i < 3; ++i) {
            s.WriteUInt8(i == 1 ? 0 : 1);
            // The padding is deliberately not zero here, so a reader that took the flag as four
            // bytes would get a wrong value.
            s.WriteBuffer("\x09\x09\x09", 3);
            s.WriteFloat(2.0f + static_cast<float>(i));
            s.WriteFloat(0.25f);
        }
    }
    s.WriteUInt8(1);
    const int medios = v >= 7 ? 28 : v >= 4 ? 12 : 11;
    for (int i = 1; i <= medios; ++i)
        s.WriteUInt8(static_cast<std::uint8_t>(i));
    s.WriteInt32(2);
    s.WriteInt32(7);
    s.WriteInt32(9);
    s.WriteUInt8(0);
    s.WriteInt32(2);  // laws per point
    // Up to version 6 the steady laws themselves follow their count, two laws of five floats. From
    // version 7 only the count is there.
    if (v <= 6)
        for (int i = 0; i < 10; ++i)
            s.WriteFloat(static_cast<float>(i));
    s.WriteInt32(1);  // one operating point
    s.WriteFloat(0.5f);
    s.WriteFloat(0.025f);
    if (v >= 5)
        s.WriteFloat(3000.0f);
    for (int i = 0; i < 10; ++i)
        s.WriteFloat(50.0f + static_cast<float>(i));
    // These four integers exist only up to version 3. They must be consumed in full, or the kind's
    // own section would be read from the wrong place.
    if (v <= 3) {
        s.WriteInt32(2);
        s.WriteInt32(5);
        s.WriteInt32(6);
        s.WriteInt32(0);
    }
    // Two links are counted, but the second has the key 0 and no bytes after it. The reader must
    // neither look for a variable there nor make a link, so one link remains.
    if (v >= 9) {
        s.WriteInt32(2);
        s.WriteInt32(4);
        s.WriteUInt8(1);
        s.WriteBuffer("\0\0\0", 3);
        s.WriteInt32(0);
    }
    if (v >= 5)
        for (int i = 0; i < 22; ++i) {
            s.WriteUInt8(i % 2);
            s.WriteInt32(1);
            s.WriteFloat(static_cast<float>(i));
        }
    // The texts of all variables stand together after the last variable and not beside each one,
    // so versions 5 to 10 simply end earlier.
    if (v >= 11)
        for (int i = 0; i < 22; ++i)
            s.WriteString(i == 3 ? "cr" : "");
    s.WriteInt32(1);
}

TEST_F(MotorTest, EveryStoredVersionReadsIntoTheCurrentEngine)
{
    using R = std::array<std::uint8_t, 28>;
    // Stored mean-result bytes 1, 2, 3 ... through the old maps (0: no origin).
    const R medios3{1, 3, 0, 0, 0, 0, 2, 4, 0, 0, 0, 0, 5, 0, 8, 9, 0, 10, 11, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const R medios4{1, 3, 0, 10, 0, 0, 2, 4, 0, 0, 0, 0, 5, 0, 6, 7, 0, 8, 9, 0, 0, 0, 0, 11, 12, 0, 0, 0};
    // From version 7 on the 28 mean results keep their places, so byte i must come back as i + 1.
    R medios7{};
    for (std::size_t i = 0; i < medios7.size(); ++i)
        medios7[i] = static_cast<std::uint8_t>(i + 1);

    // Version 3 appears with the operating conditions 0 and 2 because a wall-temperature flag is
    // derived from the condition: 0 gives 1 and any other value gives 0.
    const std::pair<std::int32_t, std::int32_t> casos[] = {{1, 0}, {2, 1}, {3, 0}, {3, 2}, {4, 0},  {5, 3},
                                                           {6, 1}, {7, 0}, {8, 2}, {9, 0}, {10, 1}, {11, 0}};
    // The control outputs the pulses' keys 3 and 5 and the link's key 4 name in the stream.
    TObjeto* salida3 = (new TControlador(desk, 100, 600))->ObtenerPuertoSalida();
    TObjeto* salida4 = (new TControlador(desk, 300, 600))->ObtenerPuertoSalida();
    TObjeto* salida5 = (new TControlador(desk, 500, 600))->ObtenerPuertoSalida();
    salida3->IdPersistente = 3;
    salida4->IdPersistente = 4;
    salida5->IdPersistente = 5;
    for (const auto& [v, condicion] : casos) {
        SCOPED_TRACE(testing::Message() << "version " << v << ", operating condition " << condicion);
        const std::vector<std::uint32_t> datos = DatosGuardados(v, condicion);
        MemoryStream s;
        EscribirAntiguo(s, v, datos);
        s.SetPosition(0);
        auto* m = dynamic_cast<TMotor4T*>(testsupport::LeerRegistro(desk, s));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(m->NumId, 8);

        // bit_cast compiles only if the data block is exactly 240 bytes, and it compares each
        // dword without regard to its type, including those that are not valid floats.
        EXPECT_EQ((std::bit_cast<std::array<std::uint32_t, 60>>(m->Datos)), DatosEsperados(v, datos));
        if (v <= 5) {
            EXPECT_EQ(m->Datos.CiclosSinInerciaTermica, 10);
        }
        if (v <= 3) {
            EXPECT_EQ(m->Datos.CalculoTempPared, condicion == 0 ? 1 : 0);
        }

        const stCompInicialMotor comp = v >= 7 ? stCompInicialMotor{ComposicionEscape(), v >= 8 ? 1 : 0}
                                               : TMotor::CompInicialPorDefecto();
        EXPECT_TRUE(MismosBytes(m->CompInicial, comp));
        // A record older than version 3 has no losses section and gives zeros, while a new engine
        // starts with losses of its own.
        EXPECT_EQ(m->PerdidasVehiculo.K0, v >= 3 ? 100.0f : 0.0f);
        EXPECT_EQ(m->PerdidasVehiculo.RendimientoCaja, v >= 3 ? 121.0f : 0.0f) << "not the new engine's values";
        EXPECT_EQ(m->SistemaInyeccion.D2, v >= 7 ? 211.0f : 0.0f);
        ASSERT_EQ(m->PulsosInyeccion.size(), v >= 7 ? 2u : 0u);
        if (v >= 7) {
            EXPECT_EQ(m->PulsosInyeccion[1].Angulo, 20.0f);
            EXPECT_EQ(m->PulsosInyeccion[0].ControladorAngulo, v >= 10 ? salida3 : nullptr);
            EXPECT_EQ(m->PulsosInyeccion[1].ControladorMasa, v >= 10 ? salida5 : nullptr);
            EXPECT_EQ(m->PulsosInyeccion[0].ControladorMasa, nullptr);
        }

        EXPECT_TRUE(m->SensoresDefinidos);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_EQ(m->Sensores[k].Activado, k != 1) << k;
            // Version 1 has no gain or time constant, so a gain of 1 and a constant of 0 are
            // filled in.
            EXPECT_EQ(m->Sensores[k].Ganancia, v == 1 ? 1.0f : 2.0f + static_cast<float>(k)) << k;
            EXPECT_EQ(m->Sensores[k].ConstanteTiempo, v == 1 ? 0.0f : 0.25f) << k;
        }
        EXPECT_TRUE(m->ResMediosPedidos);
        EXPECT_EQ(m->ResMedios, v >= 7 ? medios7 : v >= 4 ? medios4 : medios3);

        EXPECT_EQ(m->OrdenEncendido, (std::vector<std::int32_t>{7, 9}));
        EXPECT_FALSE(m->DesfaseConstante);
        ASSERT_EQ(m->LeyesQuemado.size(), 2u);
        // The stored floats run from 0 to 9, so the last member of the second law is 9. From
        // version 7 the two laws are created from the count alone and hold zeros.
        EXPECT_EQ(m->LeyesQuemado[1].Alfa0, v <= 6 ? 9.0f : 0.0f);
        ASSERT_EQ(m->DatosLeyesQuemadoTrans.size(), 1u);
        EXPECT_EQ(m->DatosLeyesQuemadoTrans[0].Mf, 0.025f);
        // Operating points have stored a speed since version 5. Older ones take the engine's
        // initial speed, 1500 in these records.
        EXPECT_EQ(m->DatosLeyesQuemadoTrans[0].Regimen, v >= 5 ? 3000.0f : 1500.0f);
        ASSERT_EQ(m->LeyesQuemadoTrans[0].size(), 2u);
        EXPECT_EQ(m->LeyesQuemadoTrans[0][1].m, 55.0f);

        ASSERT_EQ(m->ObtenerControladores().size(), v >= 9 ? 1u : 0u);
        if (v >= 9) {
            EXPECT_EQ(m->ObtenerControladores()[0]->Variable, 1);
            EXPECT_EQ(m->ObtenerControladores()[0]->Puerto, salida4);
        }
        EXPECT_EQ(m->Variables[4].Valores, (v >= 5 ? std::vector<float>{4.0f} : std::vector<float>{}));
        EXPECT_EQ(m->Variables[3].Parametrico, v >= 5);
        EXPECT_EQ(m->Variables[3].Texto, v >= 11 ? "cr" : "");

        // Saved again in the newest version; that record reads back the same.
        MemoryStream r(testsupport::ExpectReleidoIgual(desk, m));
        r.SetPosition(22);
        EXPECT_EQ(r.ReadInt32(), 11);
        // Each record carries the same number 8 and key 3, so the engine leaves the desk before
        // the next version is read.
        delete m;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(MotorTest, BadRecordsAreRefusedWithTheTrail)
{
    const std::string version = "Situation:TMotor\nType:Incorrect version\n";
    const std::string lectura = "Situation:TMotor\nType:Stream read error\n";
    auto registro = [](std::int32_t v) {
        MemoryStream s;
        EscribirAntiguo(s, v, DatosGuardados(v, 0));
        return s.Bytes();
    };
    // The record of version v with the int32 at a position replaced.
    auto cambiado = [&](std::int32_t v, std::int64_t posicion, std::int32_t valor) {
        // Overwrites four bytes in place, so the record keeps its length and a single value is
        // wrong.
        MemoryStream s(registro(v));
        s.SetPosition(posicion);
        s.WriteInt32(valor);
        return s.Bytes();
    };
    const std::int64_t pulsos = 2 + 20 + 4 + 240 + 48 + 88 + 48;
    // The two pulses of 16 bytes move the order to byte 450 + 4 + 32 + 66 = 552.
    const std::int64_t orden = pulsos + 4 + 2 * 16 + 1 + 36 + 1 + 28;
    // One byte less leaves the kind's own section with three of its four bytes. The common part
    // then reads in full, and the error must name TMotor4T instead of TMotor.
    std::vector<std::uint8_t> sinClase = registro(11);
    sinClase.resize(sinClase.size() - 1);
    // Byte 100 falls inside the data block, which runs from byte 26 to byte 238 in version 4.
    std::vector<std::uint8_t> cortado = registro(4);
    cortado.resize(100);

    // Versions 0 and 12 lie just outside the accepted 1 to 11. The large counts are positive and
    // pass a check of the sign alone, so they have to be compared with what is left in the stream.
    const std::pair<std::vector<std::uint8_t>, std::string> casos[] = {
        {cambiado(11, 22, 0), version},
        {cambiado(11, 22, 12), version},
        {cortado, lectura},
        {cambiado(11, pulsos, -1), lectura},
        {cambiado(11, pulsos, 0x7FFFFFF0), lectura},
        {cambiado(11, orden, 0x7FFFFFF0), lectura},
        {cambiado(11, orden + 4 + 8 + 1, 0x7FFFFFF0), lectura},  // laws per point
        {cambiado(11, orden + 4 + 8 + 1 + 4, 0x10000000), lectura},  // operating points
        {sinClase, "Situation:TMotor4T\nType:Stream read error\n"},
    };
    for (const auto& [bytes, esperado] : casos) {
        SCOPED_TRACE(esperado);
        MemoryStream s(bytes);
        // The constructor starts after the type code, which the caller has normally read in order
        // to choose the class.
        s.SetPosition(2);
        testsupport::ExpectRechazado(desk, [&] { new TMotor4T(desk, s, nullptr); }, esperado);
    }
}

TEST_F(MotorTest, LawCountsOfTheEnginesOfOneStreamMustFitItTogether)
{
    // From version 7 the laws per point take no bytes of the record. Two engines each claiming
    // as many laws as the rest of the stream could hold: the first fits, the second finds the
    // first's claim already taken, so a file of many engines cannot size memory beyond itself.
    auto* m = new TMotor4T(desk, 300, 200);
    constexpr std::size_t kLeyes = 1000;
    m->LeyesQuemado.resize(kLeyes);
    const std::vector<std::uint8_t> registro = Guardado(m);
    // The records take far less than the 20000 bytes that 1000 laws stand for. Once the first
    // engine has claimed that much, the second record alone cannot cover a second claim.
    ASSERT_LT(registro.size(), kLeyes * 20);
    std::vector<std::uint8_t> bytes = registro;
    bytes.insert(bytes.end(), registro.begin(), registro.end());
    bytes.resize(bytes.size() + kLeyes * 20);  // room for one engine's laws, not two
    MemoryStream s(bytes);

    s.ReadInt16();
    TMotor4T* primero = nullptr;
    // The assertion stops the test on a throw, because the pointer would still be null when it is
    // dereferenced below.
    ASSERT_NO_THROW(primero = new TMotor4T(desk, s, nullptr));
    EXPECT_EQ(primero->LeyesQuemado.size(), kLeyes);
    s.ReadInt16();
    EXPECT_THROW(new TMotor4T(desk, s, nullptr), platform::Exception);
}

} // namespace
