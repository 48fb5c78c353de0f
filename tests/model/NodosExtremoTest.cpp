// The pipe-end node kinds beyond the simple nodes: pressure-pulse end, pressure-loss node,
// hybrid node, injection end, static-pressure inlet and screw compressor. Their defaults,
// boundary codes, hints, mass-fraction tests, capacity and records in every stored version.
#include <gtest/gtest.h>

#include <functional>

#include "ComparaBytes.h"
#include "Composiciones.h"
#include "DeskFixture.h"
#include "Elementos.h"
#include "LecturaRechazada.h"
#include "VariablesEstudio.h"
#include "VersionesPrueba.h"
#include "model/CompresorTornillo.h"
#include "model/EntradaPresionEstatica.h"
#include "model/NodoExtremoInyeccion.h"
#include "model/NodoHibrido.h"
#include "model/NodoPerdidaPresion.h"
#include "model/NodoPulsoPresion.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/UiDriver.h"

using namespace platform;
using testsupport::MezclaQuemadoAire;
using testsupport::Ayuda;
using testsupport::EscribirFracciones;
using testsupport::Guardado;
using testsupport::LeerRegistro;
using testsupport::MismasListas;
using testsupport::MismosBytes;

namespace {

// The bytes of a saved record before the node kind's own section: type code, element section,
// node-base version.
constexpr std::size_t kSeccionNodo = 2 + 20 + 4;

// A record after its type code: element section, node-base version, then the kind's section.
MemoryStream Registro(const std::function<void(Stream&)>& nivel)
{
    // The section is called without a test for null, so nivel must hold a function. There is no
    // type code in front: the result suits a stream constructor that is given the code separately.
    return testsupport::Registro([&](Stream& s) {
        s.WriteInt32(1);
        nivel(s);
    });
}

// The same record with its type code first, followed by a whole atmosphere-end record, to show
// that the kind's reading leaves the stream at the next record.
MemoryStream RegistroSeguido(std::int16_t codigo, const std::function<void(Stream&)>& nivel)
{
    MemoryStream s;
    s.WriteInt16(codigo);
    testsupport::EscribirSeccionObjeto(s);
    s.WriteInt32(1);
    nivel(s);
    s.WriteInt16(10);
    // The number 99 marks this record, so that LeerSeguido can tell it was read from its own start
    // and not from bytes left behind by the first one.
    testsupport::EscribirSeccionObjeto(s, {.numero = 99});
    s.WriteInt32(1);
    s.WriteInt32(1);  // simple-node version 1: nothing more
    s.SetPosition(0);
    return s;
}

void EscribirFloats(Stream& s, std::initializer_list<float> valores)
{
    for (float v : valores)
        s.WriteFloat(v);
}

// Adds to the desk fixture the check for an error box and a reader for a pair of records.
// LeerSeguido needs a stream built by RegistroSeguido, since it expects an atmosphere end with
// number 99 behind the first record and nothing after that.
class NodosExtremoTest : public testsupport::UnDeskFixture {
protected:
    bool MostroError(int mensaje) const
    {
        // The first box with the message's text settles the answer, so a wrong caption or wrong
        // flags there give false whatever follows.
        for (const auto& b : ui->boxes)
            if (b.text == LoadStr(mensaje))
                return b.caption == LoadStr(401) && b.flags == (MB_ICONERROR | MB_TASKMODAL);
        return false;
    }
    // Reads the record and the atmosphere end after it; returns the first.
    template <class T>
    T* LeerSeguido(MemoryStream& s)
    {
        // Null if the record was read as another class. The second record is read all the same, so
        // a caller has to assert on the returned pointer before using it.
        auto* o = dynamic_cast<T*>(LeerRegistro(desk, s));
        auto* siguiente = dynamic_cast<TNodoSimple*>(LeerRegistro(desk, s));
        EXPECT_NE(siguiente, nullptr);
        if (siguiente) {
            EXPECT_EQ(siguiente->NumId, 99) << "the next record is read from its start";
            EXPECT_EQ(s.Remaining(), 0);
        }
        return o;
    }
};

// ---------------------------------------------------------------------------------------------
// New nodes.

TEST_F(NodosExtremoTest, NewNodesTakeTheDefaultsOfTheirKind)
{
    struct Caso { std::int16_t codigo; const char* clave; std::int32_t maxTubos; bool fraccionValida; };
    const Caso casos[] = {
        {17, "PERDIDA_PRES_LAMINAR", 2, false},    {18, "PERDIDA_PRES_TURBULENTA", 2, false},
        {21, "EXTREMO_INYECCION", 1, false},       {36, "PULSO_PRESION", 1, true},
        {37, "NODO_HIBRIDO", 1, false},            {39, "COMPRESOR_TORNILLO", 1, true},
        {44, "ENTRADA_PRESION_ESTATICA", 1, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "code " << c.codigo);
        // The factory's coordinates are not the centre: 184 and 104 put it at (200, 120), 16
        // further in both directions. This differs from the coded constructor of TNodoSimple,
        // whose coordinates are the centre itself.
        auto* n = dynamic_cast<TNodoBase*>(CrearObjetoPorTipo(desk, c.codigo, 184, 104));
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(n->TipoObjeto, c.codigo);
        EXPECT_EQ(n->ObtenerNombreTipo(), c.clave);
        EXPECT_EQ(n->MaxTubos, c.maxTubos);
        EXPECT_EQ(n->Width(), 35);
        EXPECT_EQ(testsupport::Centro(n), QPoint(200, 120));
    }
    const stComposicion atmosfera = ComposicionAtmosferica();
    auto* pulso = new TNodoPulsoPresion(desk, 50, 50);
    auto* entrada = new TEntradaPresionEstatica(desk, 50, 50);
    auto* inyeccion = new TNodoExtremoInyeccion(desk, 50, 50);
    auto* tornillo = new TCompresorTornillo(desk, 50, 50);
    EXPECT_TRUE(pulso->Puntos.empty());
    EXPECT_TRUE(entrada->Puntos.empty());
    EXPECT_TRUE(MismosBytes(pulso->CompInicial, atmosfera));
    EXPECT_TRUE(MismosBytes(entrada->CompInicial, atmosfera));
    EXPECT_TRUE(MismosBytes(tornillo->CompInicial, atmosfera));
    // The injection end is the exception among these kinds: it starts with an empty composition,
    // not the atmospheric one, so its mass-fraction test fails until a mixture is set.
    EXPECT_TRUE(MismosBytes(inyeccion->CompInicial, stComposicion{}));
    EXPECT_TRUE(MismosBytes(inyeccion->DatosInyeccion, stDatosExtremoInyeccion{}));
    stDatosCompresorTornillo datos{};
    // The one field of a new screw compressor that is not zero.
    datos.RelacionRegimen = 0.5f;
    EXPECT_TRUE(MismosBytes(tornillo->Datos, datos));
    EXPECT_EQ(tornillo->NumCompresor, 0);
    EXPECT_FALSE(tornillo->ResInstantPedidos || tornillo->ResMediosPedidos);
    auto* hibrido = new TNodoHibrido(desk, 50, 50);
    EXPECT_TRUE(MismosBytes(hibrido->DatosHibrido, stDatosNodoHibrido{}));
    auto* perdida = new TNodoPerdidaPresion(desk, 50, 50, 18);
    EXPECT_EQ(perdida->CoefPerdida, 0.0f);

    // The simple and the detailed species model, each with and without fuel: the atmospheric
    // composition adds up to 1 in all four, the injection end's zero composition in none.
    for (bool especies : {false, true})
        for (bool combustible : {false, true}) {
            SCOPED_TRACE(testing::Message() << "species " << especies << " fuel " << combustible);
            EXPECT_TRUE(pulso->ComprobarFraccionMasica(especies, combustible));
            EXPECT_TRUE(entrada->ComprobarFraccionMasica(especies, combustible));
            EXPECT_TRUE(tornillo->ComprobarFraccionMasica(especies, combustible));
            EXPECT_FALSE(inyeccion->ComprobarFraccionMasica(especies, combustible));
        }
    // Any composition that adds up to 1 turns the injection end valid, which shows that the test
    // looks at the current values and not at the kind.
    inyeccion->CompInicial = MezclaQuemadoAire();
    EXPECT_TRUE(inyeccion->ComprobarFraccionMasica(false, false));
    // Lowering the fresh air of the atmospheric mixture to 0.6 leaves the sum of the simple model
    // short of 1.
    pulso->CompInicial.AireFresco = 0.6f;
    EXPECT_FALSE(pulso->ComprobarFraccionMasica(false, false));
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodosExtremoTest, LossNodeOffersItsCoefficientAsAStudyVariable)
{
    for (std::int16_t codigo : {17, 18}) {
        SCOPED_TRACE(testing::Message() << "code " << codigo);
        auto* n = new TNodoPerdidaPresion(desk, 50, 50, codigo);
        n->NumId = 4;
        // The title message depends on the code, 7302 for 17 and 7303 for 18, while the variable
        // is the same for both. The row ties VarCoefPerdida to the address of this node's own
        // CoefPerdida.
        testsupport::ExpectVariablesEstudio({n, codigo == 17 ? 7302 : 7303},
                                            {{&n->VarCoefPerdida, &n->CoefPerdida, 1102, 5, 1.0f}});
    }
}

// ---------------------------------------------------------------------------------------------
// Boundary codes.

TEST_F(NodosExtremoTest, BoundaryCodesFollowTheOrdinalAmongTheKind)
{
    // Makes n nodes one after another, so index i of the result has ordinal i + 1 within its kind.
    // Returning base pointers lets all kinds share the one table below.
    auto varios = [&](auto crear, int n) {
        std::vector<TNodoBase*> v;
        for (int i = 0; i < n; ++i)
            v.push_back(crear());
        return v;
    };
    // Six laminar nodes are made to show where the two ranges meet: laminar codes run from 71,
    // turbulent ones from 76, so the sixth laminar node and the first turbulent one both get 76.
    const auto laminares = varios([&] { return new TNodoPerdidaPresion(desk, 50, 50, 17); }, 6);
    const auto turbulentos = varios([&] { return new TNodoPerdidaPresion(desk, 50, 50, 18); }, 2);
    // Pulse ends put 61 before the bare ordinal, so the twelfth gives 6112. The inlets use the
    // same 61 but count among themselves: the first is 611 although twelve pulse ends already
    // exist.
    const auto pulsos = varios([&] { return new TNodoPulsoPresion(desk, 50, 50); }, 12);
    const auto entradas = varios([&] { return new TEntradaPresionEstatica(desk, 50, 50); }, 2);
    // Ten are needed for a two-digit ordinal: 200 is followed by the ordinal as it stands, giving
    // 2001 for the first and 20010 for the tenth.
    const auto hibridos = varios([&] { return new TNodoHibrido(desk, 50, 50); }, 10);
    const auto inyecciones = varios([&] { return new TNodoExtremoInyeccion(desk, 50, 50); }, 2);
    // Screw compressors write a 6 and the ordinal in at least two digits, hence 601, 612 and 6100;
    // a hundred are needed to see the third digit appear.
    const auto tornillos = varios([&] { return new TCompresorTornillo(desk, 50, 50); }, 100);
    // Gives the third compressor another number to show that the code ignores it: the table still
    // expects 603, from its place on the desk, and not 642.
    static_cast<TCompresorTornillo*>(tornillos[2])->AsignarNumId(42);
    struct Caso { TNodoBase* nodo; std::int32_t codigo; };
    const Caso casos[] = {
        {laminares[0], 71},     {laminares[5], 76},    {turbulentos[0], 76}, {turbulentos[1], 77},
        {pulsos[0], 611},       {pulsos[11], 6112},    {entradas[0], 611},   {entradas[1], 612},
        {hibridos[0], 2001},    {hibridos[9], 20010},  {inyecciones[0], 51}, {inyecciones[1], 52},
        {tornillos[0], 601},    {tornillos[2], 603},   {tornillos[11], 612}, {tornillos[99], 6100},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(c.nodo->ObtenerCodigoContorno(), c.codigo) << "code " << c.nodo->TipoObjeto;
    EXPECT_TRUE(ui->boxes.empty());

    // A loss node of a foreign code is reported and gives no code; nothing is thrown.
    laminares[0]->TipoObjeto = 5;
    // The box has to be announced before the call that shows it. Simple nodes without a code throw
    // after their box, but a loss node returns 0, so a caller gets no exception to stop it.
    ui->ExpectBox(LoadStr(7301));
    EXPECT_EQ(laminares[0]->ObtenerCodigoContorno(), 0);
    EXPECT_TRUE(MostroError(7301));
    EXPECT_EQ(laminares[0]->ObtenerNombreTipo(), "");
}

// ---------------------------------------------------------------------------------------------
// Hints.

TEST_F(NodosExtremoTest, HintsShowTheKindsData)
{
    auto* perdida = new TNodoPerdidaPresion(desk, 50, 50, 17);
    // Six decimals go in and five come out: 0.123456 is rounded to 0.12346.
    perdida->CoefPerdida = 0.123456f;
    EXPECT_EQ(Ayuda(perdida), "Coefficient pressure loss : 0.12346\n");

    auto* inyeccion = new TNodoExtremoInyeccion(desk, 50, 50);
    // The mass flow is shown a thousand times larger than it is stored, 0.0125 becoming 12.5, to
    // suit the label in g/s. The other three values keep their scale, and 123.4567 is rounded to
    // 123.457.
    inyeccion->DatosInyeccion = {0.0125f, 25.5f, 10.0f, 123.4567f};
    EXPECT_EQ(Ayuda(inyeccion), LoadStr(3001) + ": 12.5\n" + LoadStr(3002) + ": 25.5\n" + LoadStr(3003) + ": 10\n" +
                                    LoadStr(3004) + ": 123.457\n");
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test. It pins the real wording of the label, which the comparison through LoadStr would not
    // notice changing.
    EXPECT_EQ(Ayuda(inyeccion).rfind("Injected mass flow (g/s) : 12.5\n", 0), 0u);

    auto* tornillo = new TCompresorTornillo(desk, 50, 50);
    // Eighteen values, of which the hint shows the first fifteen; 1, 3000 and 0.75 at the end must
    // not appear. The uneven ones test the formats: 1.013254 becomes 1.013, 25.00049 loses its
    // decimals and becomes 25, and 12345.678 turns into 1.235E+04.
    tornillo->Datos = {1.2f,  1.013254f, 25.00049f, 0.1234567f, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11,
                       12345.678f, 1, 3000, 0.75f};
    const char* valores[] = {"1.2", "1.013", "25",  "0.12346", "2",  "3",  "4", "5",
                             "6",   "7",     "8",   "9",       "10", "11", "1.235E+04"};
    std::string esperado;
    // The labels are consecutive messages from 10501 to 10515, in the order of the data fields, so
    // a field moved in the structure would end up beside the wrong label.
    for (int i = 0; i < 15; ++i)
        esperado += LoadStr(10501 + i) + ": " + valores[i] + "\n";
    EXPECT_EQ(Ayuda(tornillo), esperado);
    EXPECT_EQ(Ayuda(tornillo).rfind(" : 1.2\n Inlet pressure (bar): 1.013\n", 0), 0u);

    for (TObjeto* o : std::initializer_list<TObjeto*>{new TNodoPulsoPresion(desk, 50, 50), new TNodoHibrido(desk, 50, 50),
                                                      new TEntradaPresionEstatica(desk, 50, 50)})
        EXPECT_EQ(Ayuda(o), "") << o->ObtenerNombreTipo();
}

// ---------------------------------------------------------------------------------------------
// Capacity and drawing.

TEST_F(NodosExtremoTest, ScrewCompressorTakesOnePipeAndLossNodeTwo)
{
    auto* tornillo = new TCompresorTornillo(desk, 100, 100);
    new TTubo(desk, 0, 0, tornillo, new TNodoSimple(desk, 300, 100, 10));
    EXPECT_TRUE(tornillo->EstaCompleto());
    // The compressor is full after one pipe. The next one reaches it as its right end, so the
    // limit is shown to hold for both ends.
    ui->ExpectBox(LoadStr(7001));
    new TTubo(desk, 0, 0, new TNodoSimple(desk, 300, 300, 10), tornillo);
    EXPECT_TRUE(MostroError(7001));
    EXPECT_EQ(tornillo->ContarTubos(), 1);

    auto* perdida = new TNodoPerdidaPresion(desk, 100, 300, 18);
    new TTubo(desk, 0, 0, perdida, new TNodoSimple(desk, 300, 500, 10));
    EXPECT_FALSE(perdida->EstaCompleto());
    new TTubo(desk, 0, 0, new TNodoSimple(desk, 300, 600, 10), perdida);
    EXPECT_TRUE(perdida->EstaCompleto());
}

TEST_F(NodosExtremoTest, ScrewCompressorShowsItsNumberAndItsResultsBadge)
{
    auto* a = new TCompresorTornillo(desk, 100, 100);
    auto* b = new TCompresorTornillo(desk, 200, 100);
    // Counts the pixels in which two pictures differ, walking over the size of the first; the two
    // are expected to be equally large.
    auto distintos = [](TObjeto* x, TObjeto* y) {
        int n = 0;
        for (int j = 0; j < x->Picture().height(); ++j)
            for (int i = 0; i < x->Picture().width(); ++i)
                n += x->Picture().pixel(i, j) != y->Picture().pixel(i, j);
        return n;
    };
    // The two must start out alike although they stand at different places. Without this, the
    // differences found below could not be put down to the number or the badge.
    EXPECT_EQ(distintos(a, b), 0);
    b->AsignarNumId(7);
    EXPECT_EQ(b->NumCompresor, 7);
    EXPECT_GT(distintos(a, b), 0) << "CV0 and CV7 draw alike";
    // Back to the number both had at first, so that the badge is the one difference left for the
    // last check.
    b->AsignarNumId(0);
    b->ResMediosPedidos = true;
    // The flag is set directly, so the picture has to be redrawn by hand; AsignarNumId above
    // needed no such call.
    b->Recolocar();
    EXPECT_GT(distintos(a, b), 0) << "no results badge";
}

// ---------------------------------------------------------------------------------------------
// Records.

TEST_F(NodosExtremoTest, PulseEndReadsEveryStoredVersion)
{
    const stComposicion atmosfera = ComposicionAtmosferica();
    struct Caso {
        std::int32_t version;
        std::vector<stPuntoPulsoPresion> puntos;
        stComposicion composicion;
    };
    // Version 1 stores no entropy level, so the reader must fill in 1.0. Version 2 stores it, and
    // the composition arrives with version 3; before that the node takes the atmospheric one.
    const Caso casos[] = {
        {1, {{0.001f, 0.05f, 1.0f}, {0.002f, -0.03f, 1.0f}}, atmosfera},
        {2, {{0.001f, 0.05f, 1.1f}, {0.002f, -0.03f, 0.9f}, {0.004f, 0, 1}}, atmosfera},
        {3, {{0.001f, 0.05f, 1.1f}}, MezclaQuemadoAire()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        MemoryStream s = RegistroSeguido(36, [&](Stream& st) {
            st.WriteInt32(c.version);
            // The composition stands before the point count, not after the table. A reader that
            // took it in the wrong place would use a mass fraction as the number of points.
            if (c.version == 3)
                EscribirFracciones(st, c.composicion);
            st.WriteInt32(static_cast<std::int32_t>(c.puntos.size()));
            for (const stPuntoPulsoPresion& p : c.puntos) {
                EscribirFloats(st, {p.Tiempo, p.PresionRelativa});
                if (c.version >= 2)
                    st.WriteFloat(p.NivelEntropia);
            }
        });
        auto* n = LeerSeguido<TNodoPulsoPresion>(s);
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(MismasListas(n->Puntos, c.puntos));
        EXPECT_TRUE(MismosBytes(n->CompInicial, c.composicion));
        EXPECT_EQ(n->MaxTubos, 1);
    }
    auto* n = new TNodoPulsoPresion(desk, 50, 50);
    n->Puntos = {{0.5f, 0.25f, 1.5f}, {1, 2, 3}};
    n->CompInicial = MezclaQuemadoAire();
    const std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, n);
    // 102 bytes: 26 up to the node-base version, then version 4, composition 44, count 4 and two
    // points of three floats, 24.
    EXPECT_EQ(registro.size(), kSeccionNodo + 4 + 44 + 4 + 24);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodosExtremoTest, StaticPressureInletWritesItsTableAfterItsComposition)
{
    auto* n = new TEntradaPresionEstatica(desk, 50, 50);
    n->Puntos = {{0, 1.01f, 20}, {0.01f, 1.2f, 25}, {0.02f, 1.1f, 30}};
    n->CompInicial = MezclaQuemadoAire();
    const std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, n);
    // The kind's own section has 88 bytes: version 4, composition 44, count 4 and three points of
    // 12 bytes each.
    ASSERT_EQ(registro.size() - kSeccionNodo, 4u + 44 + 4 + 36);
    MemoryStream s(registro);
    s.SetPosition(kSeccionNodo);
    EXPECT_EQ(s.ReadInt32(), 1);
    // Skips the version and the first fraction, so the next float is the second one, the burnt gas
    // of the mixture.
    s.SetPosition(kSeccionNodo + 4 + 4);
    EXPECT_EQ(s.ReadFloat(), 0.3f) << "burnt gas";
    // Jumps over the whole composition to the count. The three reads after it go straight on into
    // the first point, which fixes the order of its fields.
    s.SetPosition(kSeccionNodo + 4 + 44);
    EXPECT_EQ(s.ReadInt32(), 3);
    EXPECT_EQ(s.ReadFloat(), 0.0f);
    EXPECT_EQ(s.ReadFloat(), 1.01f);
    EXPECT_EQ(s.ReadFloat(), 20.0f);

    s.SetPosition(0);
    auto* leido = dynamic_cast<TEntradaPresionEstatica*>(LeerRegistro(desk, s));
    ASSERT_NE(leido, nullptr);
    EXPECT_TRUE(MismasListas(leido->Puntos, n->Puntos));
    EXPECT_TRUE(MismosBytes(leido->CompInicial, n->CompInicial));
}

TEST_F(NodosExtremoTest, HybridNodeWritesItsBlockAndThreeCountedTables)
{
    auto* n = new TNodoHibrido(desk, 50, 50);
    n->DatosHibrido = {1.1f, 300, 400, 1, 20, 1, 0.5f, 0.02f};
    std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, n);
    // 74 bytes while the tables are empty: 26 for the shared part, version 4, eight data values 32
    // and three counts 12. An empty table still writes its count of 0, which keeps the next one in
    // its place.
    ASSERT_EQ(registro.size(), kSeccionNodo + 4 + 32 + 12);
    MemoryStream s(registro);
    s.SetPosition(kSeccionNodo + 4 + 32);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(s.ReadInt32(), 0) << "count " << i;

    // The tables get 1, 2 and 1 rows, and the matrix rows hold nine floats against three in the
    // others, so swapped counts or row sizes would show up.
    n->PuntosOndaIncRefl = {{0.001f, 1.1f, 0.9f}};
    n->PuntosCoefReflexion = {{0.1f, 0.5f, -0.5f}, {0.2f, 0.4f, -0.4f}};
    n->PuntosMatrizTransferencia = {{0.1f, 1, 2, 3, 4, 5, 6, 7, 8}};
    registro = testsupport::ExpectReleidoIgual(desk, n);
    // 146 bytes. Every table is its count followed by its rows: 4 + 12, 4 + 24 and 4 + 36 after
    // the 62 bytes of the shared part, version and data block.
    EXPECT_EQ(registro.size(), kSeccionNodo + 4 + 32 + 4 + 12 + 4 + 24 + 4 + 36);
    MemoryStream r(registro);
    auto* leido = dynamic_cast<TNodoHibrido*>(LeerRegistro(desk, r));
    ASSERT_NE(leido, nullptr);
    EXPECT_TRUE(MismosBytes(leido->DatosHibrido, n->DatosHibrido));
    EXPECT_TRUE(MismasListas(leido->PuntosOndaIncRefl, n->PuntosOndaIncRefl));
    EXPECT_TRUE(MismasListas(leido->PuntosCoefReflexion, n->PuntosCoefReflexion));
    EXPECT_TRUE(MismasListas(leido->PuntosMatrizTransferencia, n->PuntosMatrizTransferencia));
}

TEST_F(NodosExtremoTest, InjectionEndKeepsItsCompositionFromVersionThreeOn)
{
    const stDatosExtremoInyeccion datos{0.0125f, 25, 10, 90};
    for (std::int32_t version : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        MemoryStream s = RegistroSeguido(21, [&](Stream& st) {
            st.WriteInt32(version);
            EscribirFloats(st, {datos.GastoInyectado, datos.TempFluido, datos.InicioInyeccion, datos.DuracionInyeccion});
            // Version 1 has two more floats than the later ones. The reader must still step over
            // them, or the atmosphere end that follows would be read from the wrong byte.
            if (version == 1)
                EscribirFloats(st, {77, 88});  // stored but never used
            if (version == 3)
                EscribirFracciones(st, MezclaQuemadoAire());
        });
        auto* n = LeerSeguido<TNodoExtremoInyeccion>(s);
        ASSERT_NE(n, nullptr);
        EXPECT_TRUE(MismosBytes(n->DatosInyeccion, datos));
        // Versions 1 and 2 hold no composition, and the node is then left with the empty one,
        // unlike the pulse end, which falls back on the atmospheric mixture.
        EXPECT_TRUE(MismosBytes(n->CompInicial, version == 3 ? MezclaQuemadoAire() : stComposicion{}));
    }
    auto* n = new TNodoExtremoInyeccion(desk, 50, 50);
    n->DatosInyeccion = datos;
    n->CompInicial = MezclaQuemadoAire();
    const std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, n);
    // 90 bytes: 26 for the shared part, version 4, four data floats 16 and composition 44. The two
    // floats of version 1 are no longer written.
    ASSERT_EQ(registro.size(), kSeccionNodo + 4 + 16 + 44);
    MemoryStream s(registro);
    s.SetPosition(kSeccionNodo);
    EXPECT_EQ(s.ReadInt32(), 3);
    s.SetPosition(0);
    auto* leido = dynamic_cast<TNodoExtremoInyeccion*>(LeerRegistro(desk, s));
    ASSERT_NE(leido, nullptr);
    EXPECT_TRUE(MismosBytes(leido->CompInicial, MezclaQuemadoAire()));
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodosExtremoTest, LossNodeReadsItsStudyValuesFromVersionTwoOn)
{
    for (std::int32_t version : {1, 2, 3}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        // Read directly by the constructor with code 18, because the record carries no type code.
        MemoryStream s = Registro([&](Stream& st) {
            st.WriteInt32(version);
            st.WriteFloat(0.75f);
            if (version >= 2)
                testsupport::EscribirValoresVariable(st, true, {0.5f, 1.5f});
            if (version >= 3)
                st.WriteString("k");
        });
        auto* n = new TNodoPerdidaPresion(desk, s, 18);
        EXPECT_EQ(s.Remaining(), 0);
        EXPECT_EQ(n->CoefPerdida, 0.75f);
        EXPECT_EQ(n->MaxTubos, 2);
        // Version 1 knows the coefficient alone, so the study list stays empty and the parametric
        // flag off; version 2 brings both, and version 3 adds the text.
        EXPECT_EQ(n->VarCoefPerdida.Valores, version >= 2 ? std::vector<float>({0.5f, 1.5f}) : std::vector<float>{});
        EXPECT_EQ(n->VarCoefPerdida.Parametrico, version >= 2);
        EXPECT_EQ(n->VarCoefPerdida.Texto, version >= 3 ? "k" : "");
        // The variable must point into the node just read; a pointer to anything else would let a
        // study change the wrong value.
        EXPECT_EQ(n->VarCoefPerdida.pValor, &n->CoefPerdida);
        testsupport::ExpectReleidoIgual(desk, n);
    }
}

TEST_F(NodosExtremoTest, ScrewCompressorReadsEveryStoredVersion)
{
    new TCompresorTornillo(desk, 50, 50);  // the compressors read below are the desk's second
    for (std::int32_t version : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "version " << version);
        MemoryStream s = RegistroSeguido(39, [&](Stream& st) {
            st.WriteInt32(version);
            // Fifteen floats in total: 1.2 and then 1 to 14. The first stands out because it is
            // expected twice in the data.
            st.WriteFloat(1.2f);
            for (int i = 1; i < 15; ++i)
                st.WriteFloat(static_cast<float>(i));
            // Eight flags in two groups of four, a request followed by its three choices: 1 with
            // 0, 1, 0 for the instantaneous results, then 0 with 1, 1, 0 for the mean ones. The
            // choices are kept even when their request is off, as ResMedios shows.
            if (version == 2)
                testsupport::EscribirBytes(st, {1, 0, 1, 0, 0, 1, 1, 0});
        });
        auto* n = LeerSeguido<TCompresorTornillo>(s);
        ASSERT_NE(n, nullptr);
        // The last three fields are not in these versions. They come out as 1, 0 and a copy of the
        // first stored value, so RelacionRegimen is 1.2 here and not the 0.5 of a new compressor.
        stDatosCompresorTornillo esperado{1.2f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 1, 0, 1.2f};
        EXPECT_TRUE(MismosBytes(n->Datos, esperado));
        EXPECT_EQ(n->NumCompresor, 2) << "its place among the screw compressors";
        EXPECT_TRUE(MismosBytes(n->CompInicial, ComposicionAtmosferica()));
        EXPECT_EQ(n->ResInstantPedidos, version == 2);
        EXPECT_TRUE(MismosBytes(n->ResInstant, version == 2 ? stResInstantCompresorTornillo{false, true, false}
                                                             : stResInstantCompresorTornillo{}));
        EXPECT_EQ(n->ResMediosPedidos, false);
        EXPECT_TRUE(MismosBytes(n->ResMedios, version == 2 ? stResMediosCompresorTornillo{true, true, false}
                                                            : stResMediosCompresorTornillo{}));
        // Must go before the next round, or the compressor read then would be the desk's third and
        // get number 3.
        delete n;
    }
    auto* n = new TCompresorTornillo(desk, 50, 50);
    n->Datos = {1.2f, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 0, 3000, 0.8f};
    // Differs from the place this node has on the desk, so reading 5 back proves that the newest
    // version stores the number instead of working it out.
    n->NumCompresor = 5;
    n->CompInicial = MezclaQuemadoAire();
    n->ResInstantPedidos = true;
    n->ResInstant = {true, false, true};
    n->ResMedios = {false, true, false};
    const std::vector<std::uint8_t> registro = testsupport::ExpectReleidoIgual(desk, n);
    // 158 bytes: 26 for the shared part, version 4, eighteen data fields 72, compressor number 4,
    // composition 44 and one byte for each of the eight flags.
    ASSERT_EQ(registro.size(), kSeccionNodo + 4 + 72 + 4 + 44 + 8);
    MemoryStream s(registro);
    auto* leido = dynamic_cast<TCompresorTornillo*>(LeerRegistro(desk, s));
    ASSERT_NE(leido, nullptr);
    EXPECT_TRUE(MismosBytes(leido->Datos, n->Datos));
    EXPECT_EQ(leido->NumCompresor, 5);
    EXPECT_TRUE(MismosBytes(leido->CompInicial, n->CompInicial));
    EXPECT_TRUE(MismosBytes(leido->ResInstant, n->ResInstant));
    EXPECT_TRUE(MismosBytes(leido->ResMedios, n->ResMedios));
    EXPECT_TRUE(leido->ResInstantPedidos);
    EXPECT_TRUE(ui->boxes.empty());
}

TEST_F(NodosExtremoTest, BadRecordsAreRefusedWithTheTrailOfTheirKind)
{
    using testsupport::Traza;
    // Both build the expected text around the kind's own heading message. The first gives the full
    // trail for a refused version, the second stops after "Type:" because the cause of a failed
    // read is left open.
    auto version = [](int mensaje) { return "Situation:" + LoadStr(mensaje) + "\nType:Incorrect version\n"; };
    auto cabeza = [](int mensaje) { return "Situation:" + LoadStr(mensaje) + "\nType:"; };
    // The hybrid node's version and data block, then the tables before the one that fails, empty.
    auto bloqueHibrido = [](Stream& s, int tablasVacias) {
        // Eight zeros fill the 32-byte data block, and each further zero is the count of an empty
        // table. With tablasVacias at 2, ten zeros are written and the next integer is read as the
        // matrix table's count.
        s.WriteInt32(1);
        for (int i = 0; i < 8 + tablasVacias; ++i)
            s.WriteInt32(0);
    };
    // A count that the bytes left cannot hold.
    auto cuentaExcesiva = [](Stream& s) { s.WriteInt32(1000000); };
    // Fills the place of the composition with valid bytes, so that the integer written after it is
    // taken for the count.
    auto sinComposicion = [](Stream& s) { EscribirFracciones(s, stComposicion{}); };
    struct Caso {
        const char* nombre;
        std::int16_t codigo;
        std::function<void(Stream&)> nivel;
        std::string esperado;
        Traza traza;
    };
    // A count is tested both too large for the bytes left and negative; in either case the read
    // must fail under the kind's heading. The version rows for the injection end and the loss node
    // also carry their floats, so that the refusal comes from the version and not from a short
    // record.
    const Caso casos[] = {
        {"pulse version 4", 36, [](Stream& s) { s.WriteInt32(4); }, version(11600), Traza::Completa},
        {"pulse version 0", 36, [](Stream& s) { s.WriteInt32(0); }, version(11600), Traza::Completa},
        {"pulse v1 count", 36, [&](Stream& s) { s.WriteInt32(1); cuentaExcesiva(s); }, cabeza(11600), Traza::Cabeza},
        {"negative pulse v1 count", 36, [&](Stream& s) { s.WriteInt32(1); s.WriteInt32(-1); }, cabeza(11600),
         Traza::Cabeza},
        {"pulse v3 count", 36, [&](Stream& s) { s.WriteInt32(3); sinComposicion(s); cuentaExcesiva(s); },
         cabeza(11600), Traza::Cabeza},
        {"negative pulse count", 36, [&](Stream& s) { s.WriteInt32(2); s.WriteInt32(-1); }, cabeza(11600),
         Traza::Cabeza},
        {"inlet version 2", 44, [](Stream& s) { s.WriteInt32(2); }, version(22800), Traza::Completa},
        {"inlet count", 44, [&](Stream& s) { s.WriteInt32(1); sinComposicion(s); cuentaExcesiva(s); },
         cabeza(22800), Traza::Cabeza},
        {"hybrid version 2", 37, [](Stream& s) { s.WriteInt32(2); }, version(11800), Traza::Completa},
        {"hybrid wave count", 37, [&](Stream& s) { bloqueHibrido(s, 0); cuentaExcesiva(s); }, cabeza(11800),
         Traza::Cabeza},
        {"hybrid reflection count", 37, [&](Stream& s) { bloqueHibrido(s, 1); cuentaExcesiva(s); }, cabeza(11800),
         Traza::Cabeza},
        {"hybrid matrix count", 37, [&](Stream& s) { bloqueHibrido(s, 2); cuentaExcesiva(s); }, cabeza(11800),
         Traza::Cabeza},
        {"injection version 4", 21, [](Stream& s) { s.WriteInt32(4); EscribirFloats(s, {1, 2, 3, 4}); },
         version(7200), Traza::Completa},
        {"injection v3 without composition", 21, [](Stream& s) { s.WriteInt32(3); EscribirFloats(s, {1, 2, 3, 4}); },
         cabeza(7200), Traza::Cabeza},
        {"loss version 4", 17, [](Stream& s) { s.WriteInt32(4); s.WriteFloat(1); }, version(7300), Traza::Completa},
        {"screw version 4", 39, [](Stream& s) { s.WriteInt32(4); }, version(10400), Traza::Completa},
        {"screw v3 cut", 39, [](Stream& s) { s.WriteInt32(3); EscribirFloats(s, {1, 2, 3}); }, cabeza(10400),
         Traza::Cabeza},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // Built with its type code in front and read through LeerRegistro, so the failure also
        // passes through the code that picks the class. The simple nodes' test calls the
        // constructor directly instead.
        MemoryStream s;
        s.WriteInt16(c.codigo);
        testsupport::EscribirSeccionObjeto(s);
        s.WriteInt32(1);
        c.nivel(s);
        s.SetPosition(0);
        testsupport::ExpectRechazado(desk, [&] { LeerRegistro(desk, s); }, c.esperado, c.traza);
    }
}

} // namespace
