// Pipe-end nodes: the pipe list and its capacity, detaching and moving pipes, what a node's
// destruction does to its pipes, and the simple node kinds with their defaults, boundary
// codes, mass-fraction test, drawing and record in every stored version.
#include <gtest/gtest.h>

#include <functional>

#include "ComparaBytes.h"
#include "Elementos.h"
#include "VersionesPrueba.h"
#include "LecturaRechazada.h"
#include "DeskFixture.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Canvas.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::Centro;
using testsupport::EscribirFracciones;
using testsupport::MismosBytes;

namespace {

// Gives the tests a desk, a UI driver whose recorded boxes can be inspected, and short makers for
// nodes and pipes. The makers use plain new and most tests leave the objects undeleted; where a
// test does delete a node, the deletion matters to a later check.
class NodoSimpleTest : public testsupport::UnDeskFixture {
protected:
    // The two coordinates are the node's centre, not its corner: Nodo(10, 200, 120) gives a
    // 35-wide node centred on (200, 120). With the defaults nodes lie on top of one another, which
    // does not matter to tests that look at lists and codes.
    TNodoSimple* Nodo(std::int16_t tipo, int x = 100, int y = 100) { return new TNodoSimple(desk, x, y, tipo); }
    // The first node becomes the pipe's left end and the second its right end. Building the pipe
    // also adds it to the list of a node that has room, so a node that is already full shows its
    // error box during this call.
    TTubo* Tubo(TNodoBase* a, TNodoBase* b) { return new TTubo(desk, 0, 0, a, b); }
    std::size_t Tubos() const { return desk->BuscarObjetosPorTipo<TTubo>().size(); }
    // Whether the message was shown in an error box.
    bool MostroError(int mensaje) const
    {
        // The first box with the message's text decides the result: if its caption or flags
        // differ, the answer is false even if a later box would match. Loops that expect the same
        // message again therefore clear the boxes at the start of a round.
        for (const auto& b : ui->boxes)
            if (b.text == LoadStr(mensaje))
                return b.caption == LoadStr(401) && b.flags == (MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
};

// ---------------------------------------------------------------------------------------------
// The record.

const stDatosNodoSimple kDatos{0.5f, 1.25f, 30.0f, 1, 2.5f, 16.0f};

// A record after its type code: element section, node-base version, then this level as nivel writes it.
MemoryStream Registro(std::int32_t versionBase, const std::function<void(Stream&)>& nivel)
{
    // The shared helper puts the element section in front, which supplies the number 7 and the
    // centre (300, 200) expected by the reading test. No type code is written, since the stream
    // constructor receives it as an argument. With a null nivel the record ends after the
    // node-base version.
    return testsupport::Registro([&](Stream& s) {
        s.WriteInt32(versionBase);
        if (nivel)
            nivel(s);
    });
}

void EscribirNivel(Stream& s, std::int32_t version)
{
    // The number is written unchecked, so records that must be refused can be built too: 5 gives
    // the full version 4 layout under a wrong number, and 0 gives the number alone.
    s.WriteInt32(version);
    if (version >= 2) {
        s.WriteFloat(kDatos.CoefPerdidas);
        s.WriteFloat(kDatos.Presion);
        s.WriteFloat(kDatos.Temperatura);
        s.WriteInt32(kDatos.ModeloEscape);
    }
    if (version >= 3) {
        s.WriteFloat(kDatos.EspesorPared);
        s.WriteFloat(kDatos.Conductancia);
    }
    // This second test for version 2 keeps the stored order: EspesorPared and Conductancia, when
    // present, come between ModeloEscape and the fractions. Merged with the first block, it would
    // misplace them in records of version 3 and 4.
    if (version >= 2)
        EscribirFracciones(s, ComposicionEscape());
    if (version >= 4)
        s.WriteInt32(77);
}

TEST_F(NodoSimpleTest, EveryStoredVersionReadsIntoTheCurrentFields)
{
    Nodo(58);  // the external connection read below is the desk's second
    // What a version 2 record can supply: the first four fields are stored, and the last two must
    // come out as zero.
    stDatosNodoSimple cortos{kDatos.CoefPerdidas, kDatos.Presion, kDatos.Temperatura, kDatos.ModeloEscape, 0, 0};
    struct Caso {
        std::int16_t tipo;
        std::int32_t versionBase, version;
        stDatosNodoSimple datos;
        stComposicion composicion;
        std::int32_t conexion;
        std::int32_t maxTubos;
    };
    // Before version 4 no connection number is stored, so a node of code 58 takes its place among
    // the external connections, here 2, and the other codes get 0. In version 4 the stored 77
    // wins, for code 1 as well as for code 58. The capacity is not in the record; it follows from
    // the type code.
    const Caso casos[] = {
        {10, 7, 1, stDatosNodoSimple{}, ComposicionAtmosferica(), 0, 1},  // any node-base version is taken
        {12, 1, 2, cortos, ComposicionEscape(), 0, 1},
        {58, 1, 2, cortos, ComposicionEscape(), 2, 1},
        {0, 1, 3, kDatos, ComposicionEscape(), 0, 2},
        {58, 1, 3, kDatos, ComposicionEscape(), 2, 1},
        {1, 1, 4, kDatos, ComposicionEscape(), 77, 30000},
        {58, 1, 4, kDatos, ComposicionEscape(), 77, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "code " << c.tipo << " version " << c.version);
        MemoryStream s = Registro(c.versionBase, [&](Stream& st) { EscribirNivel(st, c.version); });
        auto* n = new TNodoSimple(desk, s, c.tipo);
        // Nothing may be left over: this shows that the reader took as many bytes as this version
        // holds.
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(n->TipoObjeto, c.tipo);
        EXPECT_EQ(n->NumId, 7);
        EXPECT_EQ(Centro(n), QPoint(300, 200));
        EXPECT_TRUE(MismosBytes(n->Datos, c.datos));
        EXPECT_TRUE(MismosBytes(n->CompInicial, c.composicion));
        EXPECT_EQ(n->NumConexionExterna, c.conexion);
        EXPECT_EQ(n->MaxTubos, c.maxTubos);
        // The node must leave the desk before the next row. If it stayed, the second row with code
        // 58 would read the desk's third external connection and get 3 instead of 2.
        delete n;
    }
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodoSimpleTest, SavedNodeIsWrittenInTheNewestVersionAndReadsBackEqual)
{
    TNodoSimple* n = Nodo(40, 250, 150);
    n->NumId = 9;
    n->Datos = kDatos;
    n->CompInicial = ComposicionEscape();
    n->NumConexionExterna = 5;
    MemoryStream s;
    n->Guardar(s);
    // 102 bytes in all: type code 2, element section 20, node-base version 4, simple-node version
    // 4, six data fields 24, composition 44 and connection number 4.
    ASSERT_EQ(s.Size(), 2 + 20 + 4 + 4 + 24 + 44 + 4);

    s.SetPosition(2 + 20);
    EXPECT_EQ(s.ReadInt32(), 1) << "node-base version";
    EXPECT_EQ(s.ReadInt32(), 4) << "simple-node version";
    EXPECT_EQ(s.ReadFloat(), kDatos.CoefPerdidas);
    // Offset 42 skips the three floats that follow the simple-node version and lands on
    // ModeloEscape, the one integer among the data fields.
    s.SetPosition(2 + 20 + 4 + 4 + 12);
    EXPECT_EQ(s.ReadInt32(), kDatos.ModeloEscape);

    s.SetPosition(0);
    // The type code has to be consumed first, because the constructor expects the stream to stand
    // at the element section.
    ASSERT_EQ(s.ReadInt16(), 40);
    auto* leido = new TNodoSimple(desk, s, 40);
    EXPECT_EQ(s.Remaining(), 0);
    EXPECT_EQ(leido->NumId, 9);
    EXPECT_EQ(Centro(leido), QPoint(250, 150));
    EXPECT_TRUE(MismosBytes(leido->Datos, n->Datos));
    EXPECT_TRUE(MismosBytes(leido->CompInicial, n->CompInicial));
    EXPECT_EQ(leido->NumConexionExterna, 5);
}

TEST_F(NodoSimpleTest, BadRecordsAreRefusedWithTheTrailOfTheFailingLevel)
{
    using testsupport::Traza;
    const std::string version = "Situation:TNodoSimple\nType:Incorrect version\n";
    struct Caso {
        const char* nombre;
        std::function<void(Stream&)> nivel;
        bool sinVersionBase;
        std::string esperado;
        Traza traza;
    };
    // Rows with Traza::Completa give the entire trail; rows with Traza::Cabeza stop after "Type:"
    // and leave the cause open. The third row ends after version 2 and one float, so the read
    // fails inside this level, while the last one fails a level lower, in TNodoBase.
    const Caso casos[] = {
        {"version 5", [](Stream& s) { EscribirNivel(s, 5); }, false, version, Traza::Completa},
        {"version 0", [](Stream& s) { EscribirNivel(s, 0); }, false, version, Traza::Completa},
        {"cut composition", [](Stream& s) { s.WriteInt32(2); s.WriteFloat(1); }, false,
         "Situation:TNodoSimple\nType:", Traza::Cabeza},
        {"no node-base section", nullptr, true, "Situation:TNodoBase\nType:", Traza::Cabeza},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        MemoryStream s = Registro(1, c.nivel);
        // Without a type code the first 20 bytes are the element section. Cutting there removes
        // the node-base version, so the base class is the one that runs out of data.
        if (c.sinVersionBase)
            s.SetSize(20);
        testsupport::ExpectRechazado(desk, [&] { new TNodoSimple(desk, s, 10); }, c.esperado, c.traza);
    }
}

// ---------------------------------------------------------------------------------------------
// The kinds.

TEST_F(NodoSimpleTest, NewNodesTakeTheDefaultsOfTheirKind)
{
    struct Caso { std::int16_t tipo; const char* clave; std::int32_t maxTubos; float coef; };
    const Caso casos[] = {
        {0, "UNION_DOS_CONDUCTOS", 2, 0}, {1, "RAMIFICACION", 30000, 0}, {10, "EXTREMO_ATMOSFERA", 1, 1},
        {12, "EXTREMO_REMANSO", 1, 1},    {15, "EXTREMO_ANECOICO", 1, 0}, {16, "EXTREMO_CERRADO", 1, 0},
        {24, "NODO_INDEFINIDO", 1, 0},    {40, "EXTREMO_MATLAB", 1, 1},   {58, "CONEXION_EXTERNA", 1, 0},
    };
    const stComposicion atmosfera = ComposicionAtmosferica();
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "code " << c.tipo);
        TNodoSimple* n = Nodo(c.tipo, 200, 120);
        EXPECT_EQ(n->ObtenerNombreTipo(), c.clave);
        EXPECT_EQ(n->MaxTubos, c.maxTubos);
        EXPECT_EQ(n->Datos.CoefPerdidas, c.coef);
        // Comparing the whole block also catches a default that slips into a field the table does
        // not list. Only codes 10, 12 and 40 start with a coefficient of 1.
        const stDatosNodoSimple resto{c.coef, 0, 0, 0, 0, 0};
        EXPECT_TRUE(MismosBytes(n->Datos, resto));
        EXPECT_TRUE(MismosBytes(n->CompInicial, atmosfera));
        EXPECT_EQ(n->ContarTubos(), 0);
        EXPECT_EQ(n->Width(), 35);
        EXPECT_EQ(Centro(n), QPoint(200, 120));
        n->ObtenerTextoAyuda();
        EXPECT_EQ(n->Hint(), "");
    }
    // Each external connection is numbered by its place among the desk's external connections.
    EXPECT_EQ(Nodo(58)->NumConexionExterna, 2);
    EXPECT_EQ(Nodo(10)->NumConexionExterna, 0);
    // The size follows the zoom in force when the node is built: 40 percent of 35 is 14.
    desk->PorcentajeZoom = 40;
    EXPECT_EQ(Nodo(1)->Width(), 14);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodoSimpleTest, EveryKindIsCreatedThroughItsTypeCode)
{
    for (std::int16_t tipo : {0, 1, 10, 12, 15, 16, 24, 40, 58}) {
        TObjeto* o = CrearObjetoPorTipo(desk, tipo, 60, 60);
        // The cast yields null if the factory builds an object of another class, so the class is
        // checked as well as the code.
        auto* n = dynamic_cast<TNodoSimple*>(o);
        ASSERT_NE(n, nullptr) << "code " << tipo;
        EXPECT_EQ(n->TipoObjeto, tipo);
    }
}

TEST_F(NodoSimpleTest, ExternalConnectionWritesItsNumberAtTheBottomLeft)
{
    TNodoSimple* a = Nodo(58, 100, 100);
    TNodoSimple* b = Nodo(58, 200, 100);
    // As the desk's second connection b would show 2. The field is set directly, so Recolocar has
    // to be called to bring the picture up to date.
    b->NumConexionExterna = 7;
    b->Recolocar();
    const QImage& ia = a->Picture();
    const QImage& ib = b->Picture();
    ASSERT_EQ(ia.size(), ib.size());
    // Measured on the node's own canvas, so the limits follow the font in use. Differing pixels
    // must lie at x = 3 or beyond, in a band h pixels high that ends 4 pixels above the bottom
    // edge.
    const int h = a->Lienzo().TextHeight("1");
    int distintos = 0;
    for (int y = 0; y < ia.height(); ++y)
        for (int x = 0; x < ia.width(); ++x)
            if (ia.pixel(x, y) != ib.pixel(x, y)) {
                ++distintos;
                EXPECT_GE(x, 3);
                EXPECT_GE(y, a->Height() - h - 4);
                EXPECT_LT(y, a->Height() - 4);
            }
    EXPECT_GT(distintos, 0) << "the numbers 1 and 7 draw alike";
}

TEST_F(NodoSimpleTest, BoundaryCodesFollowTheKindAndTheOrdinal)
{
    // A hundred branches are needed to reach a three-digit ordinal. A branch's code is a 9
    // followed by the ordinal in at least two digits: 1 gives 901, 12 gives 912 and 100 gives
    // 9100, not 1000. Code 40 puts a 1 before the bare ordinal, giving 11 and 12. The remaining
    // rows expect one digit that depends on the kind.
    std::vector<TNodoSimple*> ramas, externos;
    for (int i = 0; i < 100; ++i)
        ramas.push_back(Nodo(1));
    for (int i = 0; i < 2; ++i)
        externos.push_back(Nodo(40));
    struct Caso { TNodoSimple* nodo; std::int32_t codigo; };
    const Caso casos[] = {
        {ramas[0], 901},  {ramas[2], 903},   {ramas[11], 912}, {ramas[99], 9100}, {externos[0], 11},
        {externos[1], 12}, {Nodo(0), 4},     {Nodo(10), 0},    {Nodo(12), 1},     {Nodo(15), 2},
        {Nodo(16), 3},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.nodo->ObtenerCodigoContorno(), c.codigo) << "code " << c.nodo->TipoObjeto;
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodoSimpleTest, KindsWithoutBoundaryCodeReportAndFailToConvert)
{
    for (std::int16_t tipo : {24, 58}) {
        // Emptied in each round so that the count of one box below belongs to this code. The box
        // comes first and the exception after it, so both can be checked.
        ui->boxes.clear();
        ui->ExpectBox("Object with unrecognized code for data file");
        TNodoSimple* n = Nodo(tipo);
        EXPECT_THROW(n->ObtenerCodigoContorno(), EConvertError) << "code " << tipo;
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_TRUE(MostroError(7101));
    }
}

TEST_F(NodoSimpleTest, MassFractionsMustAddUpToOneInFloat)
{
    auto con = [](std::function<void(stComposicion&)> cambio) {
        stComposicion c = ComposicionAtmosferica();
        cambio(c);
        return c;
    };
    // The returned lambda captures by value because con calls it after these parameters are gone.
    const auto aire = [](float a, float q, float comb) {
        return [=](stComposicion& c) { c.AireFresco = a; c.GasQuemado = q; c.Combustible = comb; };
    };
    struct Caso { const char* nombre; stComposicion c; bool detalladas, combustible, valida; };
    // The detailed model leaves out AireFresco and GasQuemado, so halving the air does no harm
    // there, whereas 0.01 of soot raises the sum to 1.01. Fuel counts only when its flag is set:
    // 0.9 + 0.1 passes with it and fails without. The last two rows show that the values are added
    // as written, with seven decimals: 0.8765432 + 0.1234567 is 0.9999999 and fails, 0.8765433 +
    // 0.1234567 is exactly 1.
    const Caso casos[] = {
        {"default, simple", ComposicionAtmosferica(), false, false, true},
        {"default, detailed", ComposicionAtmosferica(), true, false, true},
        {"default, detailed with fuel", ComposicionAtmosferica(), true, true, true},
        {"0.7 + 0.3", con(aire(0.7f, 0.3f, 0)), false, false, true},
        {"0.7 + 0.2", con(aire(0.7f, 0.2f, 0)), false, false, false},
        {"fuel counted", con(aire(0.9f, 0, 0.1f)), false, true, true},
        {"fuel left out", con(aire(0.9f, 0, 0.1f)), false, false, false},
        {"detailed ignores the simple pair", con(aire(0.5f, 0, 0)), true, false, true},
        {"detailed counts soot", con([](stComposicion& c) { c.Hollin = 0.01f; }), true, false, false},
        {"detailed counts fuel", con([](stComposicion& c) { c.Combustible = 0.5f; }), true, true, false},
        // Stored, these add up to 1; the case file holds 0.1234567 and 0.8765432.
        {"added as written", con(aire(0.87654325f, 0.12345675f, 0)), false, false, false},
        {"written whole", con(aire(0.8765433f, 0.1234567f, 0)), false, false, true},
    };
    TNodoSimple* n = Nodo(10);
    for (const Caso& c : casos) {
        n->CompInicial = c.c;
        EXPECT_EQ(n->ComprobarFraccionMasica(c.detalladas, c.combustible), c.valida) << c.nombre;
    }
}

// ---------------------------------------------------------------------------------------------
// The pipe list.

TEST_F(NodoSimpleTest, UnionTakesTwoPipesAndRefusesAThird)
{
    TNodoSimple* u = Nodo(0);
    TTubo* t1 = Tubo(u, Nodo(10));
    EXPECT_FALSE(u->EstaCompleto());
    // Here the union is the right end, after being the left end of t1; both ways use up one of its
    // two places.
    TTubo* t2 = Tubo(Nodo(10), u);
    EXPECT_TRUE(u->EstaCompleto());
    EXPECT_TRUE(ui->boxes.empty());
    ui->ExpectBox("No more ducts can be associated to this node");
    Tubo(u, Nodo(10));
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(MostroError(7001));
    EXPECT_EQ(u->Tubos(), (std::vector<TTubo*>{t1, t2}));
}

TEST_F(NodoSimpleTest, PositionOutsideTheListReportsAndGivesNothing)
{
    TNodoSimple* r = Nodo(1);
    TTubo* t0 = Tubo(r, Nodo(10));
    TTubo* t1 = Tubo(r, Nodo(10));
    EXPECT_EQ(r->ObtenerTubo(0), t0);
    EXPECT_EQ(r->ObtenerTubo(1), t1);
    EXPECT_TRUE(ui->boxes.empty());
    // Two pipes make 0 and 1 the valid positions, so 2 is the first one past the end.
    for (std::int32_t posicion : {2, 3, -1}) {
        ui->boxes.clear();
        ui->ExpectBox("The indicated duct does not belong to the node.");
        EXPECT_EQ(r->ObtenerTubo(posicion), nullptr) << "position " << posicion;
        ASSERT_EQ(ui->boxes.size(), 1u);
        EXPECT_TRUE(MostroError(7003));
    }
}

TEST_F(NodoSimpleTest, QuitarTuboRemovesOnlyAttachedPipes)
{
    TNodoSimple* r = Nodo(1);
    TTubo* t0 = Tubo(r, Nodo(10));
    TTubo* t1 = Tubo(r, Nodo(10));
    // Attached to two other nodes, so asking r to remove it must leave r's list and order as they
    // were.
    TTubo* ajeno = Tubo(Nodo(10), Nodo(10));
    r->QuitarTubo(ajeno);
    EXPECT_EQ(r->Tubos(), (std::vector<TTubo*>{t0, t1}));
    r->QuitarTubo(t0);
    EXPECT_EQ(r->Tubos(), (std::vector<TTubo*>{t1}));
}

TEST_F(NodoSimpleTest, UnnumberedPipesAreCounted)
{
    TNodoSimple* r = Nodo(1);
    TTubo* t0 = Tubo(r, Nodo(10));
    TTubo* t1 = Tubo(r, Nodo(10));
    Tubo(r, Nodo(10));
    // A new pipe counts as unnumbered until its NumId is set, so numbering two of the three leaves
    // 1.
    EXPECT_EQ(r->ContarTubosSinNumerar(), 3);
    t0->NumId = 4;
    t1->NumId = 5;
    EXPECT_EQ(r->ContarTubosSinNumerar(), 1);
}

TEST_F(NodoSimpleTest, NewKindDestroysThePipesBeyondItsCapacity)
{
    TNodoSimple* r = Nodo(1);
    TNodoSimple* extremos[3] = {Nodo(10), Nodo(10), Nodo(10)};
    TTubo* t0 = Tubo(r, extremos[0]);
    Tubo(extremos[1], r);
    Tubo(r, extremos[2]);
    TNodoSimple* atmosfera = Nodo(10);
    // Capacity falls from 30000 to 1. The first pipe attached stays; the other two are destroyed,
    // not just detached, as the desk's count of 1 shows, and their far ends lose them too. One of
    // these has the branch as its right end, so both sides are covered.
    r->CopiarTipo(atmosfera);
    EXPECT_EQ(r->TipoObjeto, 10);
    EXPECT_EQ(r->MaxTubos, 1);
    EXPECT_EQ(r->Tubos(), (std::vector<TTubo*>{t0}));
    EXPECT_EQ(Tubos(), 1u);
    EXPECT_EQ(extremos[1]->ContarTubos(), 0);
    EXPECT_EQ(extremos[2]->ContarTubos(), 0);

    // An undefined node that becomes a union keeps its pipe and can take another.
    TNodoSimple* indefinido = Nodo(24);
    TTubo* t = Tubo(indefinido, Nodo(10));
    indefinido->CopiarTipo(Nodo(0));
    EXPECT_EQ(indefinido->MaxTubos, 2);
    EXPECT_EQ(indefinido->Tubos(), (std::vector<TTubo*>{t}));
    // A null source must leave the type as it was.
    indefinido->CopiarTipo(nullptr);
    EXPECT_EQ(indefinido->TipoObjeto, 0);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodoSimpleTest, UnknownKindKeepsItsCapacity)
{
    TNodoSimple* u = Nodo(0);
    // The code is changed directly, so MaxTubos still holds the union's 2. AsignarMaxTubos must
    // report the unknown code and leave that value alone.
    u->TipoObjeto = 5;
    ui->ExpectBox("Unrecognized node type");
    u->AsignarMaxTubos();
    EXPECT_EQ(u->MaxTubos, 2);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(MostroError(7002));
    EXPECT_EQ(u->ObtenerNombreTipo(), "");
}

TEST_F(NodoSimpleTest, DetachedPipesGetUndefinedNodesStepByStepFromTheCentre)
{
    TNodoSimple* r = Nodo(1, 100, 100);
    std::vector<TNodoSimple*> otros;
    std::vector<TTubo*> tubos;
    for (int n = 0; n < 3; ++n) {
        otros.push_back(Nodo(10, 300, 100 + 50 * n));
        // The middle pipe has the branch as its right end.
        tubos.push_back(n == 1 ? Tubo(otros.back(), r) : Tubo(r, otros.back()));
    }
    r->DesacoplarTubos();
    EXPECT_EQ(r->ContarTubos(), 0);
    for (int n = 0; n < 3; ++n) {
        SCOPED_TRACE(testing::Message() << "position " << n);
        TTubo* t = tubos[n];
        // Picks the end that used to hold the branch; the opposite end must still be the original
        // node.
        TNodoBase* nuevo = n == 1 ? t->NodoDerecho : t->NodoIzquierdo;
        TNodoBase* otro = n == 1 ? t->NodoIzquierdo : t->NodoDerecho;
        ASSERT_NE(nuevo, r);
        EXPECT_EQ(otro, otros[n]);
        EXPECT_EQ(nuevo->TipoObjeto, 24);
        // The new nodes step away from the branch's centre at 100 by 5 in both directions:
        // positions 0, 1 and 2 land on 105, 110 and 115, so they do not cover one another exactly.
        EXPECT_EQ(Centro(nuevo), QPoint(105 + 5 * n, 105 + 5 * n));
        EXPECT_EQ(nuevo->Tubos(), (std::vector<TTubo*>{t}));
        EXPECT_FALSE(nuevo->Seleccionado);
    }
    EXPECT_EQ(Tubos(), 3u);
}

TEST_F(NodoSimpleTest, DestroyedNodeLeavesOrTakesItsPipes)
{
    struct Caso { std::int16_t tipo; bool edicion; bool sobreviven; };
    // On a live desk a pipe outlives its node by getting an undefined one in its place, unless the
    // node was itself undefined. With EdicionActiva off the pipe goes with the node, even for a
    // branch.
    const Caso casos[] = {{1, true, true}, {16, true, true}, {24, true, false}, {1, false, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "code " << c.tipo << (c.edicion ? " live desk" : " closing desk"));
        TNodoSimple* nodo = Nodo(c.tipo);
        TNodoSimple* otro = Nodo(10);
        TTubo* t = Tubo(otro, nodo);
        // Taken afresh in each round, because the pipes that survive earlier rows are still on the
        // desk.
        const std::size_t antes = Tubos();
        desk->EdicionActiva = c.edicion;
        delete nodo;
        desk->EdicionActiva = true;
        if (c.sobreviven) {
            EXPECT_EQ(Tubos(), antes);
            EXPECT_EQ(otro->Tubos(), (std::vector<TTubo*>{t}));
            ASSERT_NE(t->NodoDerecho, nullptr);
            EXPECT_EQ(t->NodoDerecho->TipoObjeto, 24);
            EXPECT_EQ(t->NodoDerecho->Tubos(), (std::vector<TTubo*>{t}));
        } else {
            // The pipe no longer exists here, so the check goes through the count and the other
            // node and must not touch t.
            EXPECT_EQ(Tubos(), antes - 1);
            EXPECT_EQ(otro->ContarTubos(), 0);
        }
    }
}

TEST_F(NodoSimpleTest, TransferMovesEveryPipeThatTheTargetCanTake)
{
    TNodoSimple* indefinido = Nodo(24);
    TNodoSimple* otro = Nodo(10);
    TTubo* t = Tubo(otro, indefinido);
    TNodoSimple* rama = Nodo(1);
    indefinido->TransferirTubos(rama);
    EXPECT_EQ(indefinido->ContarTubos(), 0);
    EXPECT_EQ(rama->Tubos(), (std::vector<TTubo*>{t}));
    EXPECT_EQ(t->NodoDerecho, rama);
    EXPECT_EQ(t->NodoIzquierdo, otro);

    // A union holding two pipes moves one onto a closed end and keeps the one refused.
    TNodoSimple* u = Nodo(0);
    TTubo* a = Tubo(u, Nodo(10));
    TTubo* b = Tubo(u, Nodo(10));
    TNodoSimple* cerrado = Nodo(16);
    ui->ExpectBox("The specified connection has reached the maximum possible number of ducts.");
    // The pipe attached last, b, moves and fills the closed end's single place. Then a is refused
    // with message 6801 and stays attached to u at its old end.
    u->TransferirTubos(cerrado);
    EXPECT_EQ(cerrado->Tubos(), (std::vector<TTubo*>{b}));
    EXPECT_EQ(u->Tubos(), (std::vector<TTubo*>{a}));
    EXPECT_EQ(a->NodoIzquierdo, u);
    ASSERT_EQ(ui->boxes.size(), 1u);
    EXPECT_TRUE(MostroError(6801));
}

} // namespace
