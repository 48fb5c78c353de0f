// The pipe's record: the newest version written and read back, the end nodes found by their
// keys, every older layout of the general data, calculation model and request entries, and
// damaged records.
#include <gtest/gtest.h>

#include <bit>
#include <functional>
#include <initializer_list>
#include <vector>

#include "ComparaBytes.h"
#include "Elementos.h"
#include "LecturaRechazada.h"
#include "DeskFixture.h"
#include "model/NodoSimple.h"
#include "model/TiposObjeto.h"
#include "model/Tubo.h"
#include "platform/Stream.h"

using namespace platform;
using testsupport::Centro;
using testsupport::MismasListas;
using testsupport::MismosBytes;

namespace {

// A stored entry: its distance, then the given bytes.
std::vector<std::uint8_t> Entrada(float distancia, std::initializer_list<std::uint8_t> resto)
{
    // Stored numbers are little-endian, so the float's bit pattern is cut into bytes from the low
    // end. For 0.5f the pattern is 0x3F000000 and the entry starts 0, 0, 0, 63.
    const auto d = std::bit_cast<std::uint32_t>(distancia);
    std::vector<std::uint8_t> bytes{static_cast<std::uint8_t>(d), static_cast<std::uint8_t>(d >> 8),
                                    static_cast<std::uint8_t>(d >> 16), static_cast<std::uint8_t>(d >> 24)};
    bytes.insert(bytes.end(), resto);
    return bytes;
}

// Appends a float to an entry under construction, in the same low-byte-first order as the distance
// in Entrada: 2.0f (0x40000000) adds 0, 0, 0, 64.
void Flotante(std::vector<std::uint8_t>& bytes, float v)
{
    const auto d = std::bit_cast<std::uint32_t>(v);
    for (int i = 0; i < 4; ++i)
        bytes.push_back(static_cast<std::uint8_t>(d >> (8 * i)));
}

// The values an old record stores in its general data, wherever its layout puts them.
constexpr float kMalla = 0.01f, kRugosidad = 0.02f, kDiametro = 0.05f, kTempPared = 300, kTempGas = 25,
                kPresion = 1.2f, kVelocidad = 3, kCoefTransmision = 1.1f, kCoefFriccion = 0.9f,
                kEspesor = 0.002f, kDensidad = 7800, kCalor = 460, kConductividad = 45, kTempAgua = 80,
                kConveccion = 1.5f, kEmisividad = 0.7f, kNoLeido = 99;
// kCalculo is 0 on purpose for the tables below: a pipe whose version lacks the field is expected
// to hold 1, so a 0 shows that the stored value was read. In the same way kNoLeido (99) fills
// slots the reader has to skip, and a 99 in the result would mean a shifted layout.
constexpr std::int32_t kConductos = 2, kCalculo = 0, kRefrigerante = 1;

// A pipe record of an older (or the newest) version, after its type code.
struct Registro {
    // The defaults describe a valid record of the newest version, so a test sets just the fields
    // it is about.
    std::int32_t version = 12;
    std::int8_t tipoConducto = 2;
    // Key 0 stands for an end node without a written key; the reader then makes a new node for
    // that end.
    std::int32_t claveIzquierda = 0, claveDerecha = 0;
    std::int32_t metodo = 0, subModelo = 0;
    float courant = 0.7f;
    // Entries are raw bytes copied as they are. Nothing checks their length against the version,
    // so the caller has to supply the entry size of that version, or all that follows in the
    // stream is shifted.
    std::vector<std::vector<std::uint8_t>> sensores, medios, instant;  // stored entries
    // Any value but 0 makes the record damaged: the reader would take the bytes of the lists that
    // follow for sections.
    std::int32_t cuentaTramos = 0;  // written as is, without entries
};

// Writes the block field by field in the order of the given version. The layouts are not simple
// extensions of one another: fields are inserted, moved and dropped, so the block shrinks from 84
// bytes in version 6 to 80 in version 7 and 76 in version 9, and is back at 84 from version 11.
void EscribirDatosGenerales(Stream& s, const Registro& r)
{
    const std::int32_t v = r.version;
    s.WriteFloat(kMalla);
    s.WriteInt8(r.tipoConducto);
    // Filler after the one-byte duct type: 4 + 1 + 3 gives 8, which keeps the floats that follow
    // on multiples of four.
    for (int i = 0; i < 3; ++i)
        s.WriteUInt8(0);
    for (float f : {kRugosidad, kDiametro, kTempPared, kTempGas, kPresion})
        s.WriteFloat(f);
    // The same four wall values sit at different offsets: byte 48 in versions 1 and 2, byte 52 in
    // versions 3 to 8, and byte 44 from version 9, where the two unread floats before them are
    // gone.
    auto material = [&] {
        for (float f : {kEspesor, kDensidad, kCalor, kConductividad})
            s.WriteFloat(f);
    };
    // No velocity is stored here, which is why the tests expect 0 for it in versions 1 and 2.
    if (v <= 2) {  // 64 bytes
        s.WriteFloat(kCoefTransmision);
        s.WriteFloat(kCoefFriccion);
        s.WriteInt32(kConductos);
        s.WriteFloat(kNoLeido);
        s.WriteFloat(kNoLeido);
        material();
        return;
    }
    for (float f : {kVelocidad, kCoefTransmision, kCoefFriccion})
        s.WriteFloat(f);
    s.WriteInt32(kConductos);
    if (v <= 8) {
        s.WriteFloat(kNoLeido);
        s.WriteFloat(kNoLeido);
        material();  // up to 68 bytes: version 3
        if (v == 3)
            return;
        // Versions 4 to 6 have one more unread float before the wall calculation. From version 7
        // it is gone, so the same three fields lie four bytes earlier than in version 6.
        if (v <= 6) {
            s.WriteFloat(kNoLeido);
            s.WriteInt32(kCalculo);  // 76 bytes: versions 4 and 5
            if (v == 6) {
                s.WriteInt32(kRefrigerante);
                s.WriteFloat(kTempAgua);  // 84 bytes
            }
            return;
        }
        s.WriteInt32(kCalculo);
        s.WriteInt32(kRefrigerante);
        s.WriteFloat(kTempAgua);  // 80 bytes: versions 7 and 8
        return;
    }
    material();
    s.WriteInt32(kCalculo);
    s.WriteInt32(kRefrigerante);
    s.WriteFloat(kTempAgua);
    s.WriteFloat(kConveccion);  // 76 bytes: version 9
    if (v == 9)
        return;
    s.WriteFloat(kEmisividad);  // 80 bytes: version 10
    if (v == 10)
        return;
    // One byte for the flag and three of filler complete the 84 bytes of versions 11 and 12.
    s.WriteBool(true);
    for (int i = 0; i < 3; ++i)
        s.WriteUInt8(0);
}

// Builds a whole record by hand rather than through TTubo::Guardar, so the reader is tested
// against a layout of its own and old versions can be made at all. The order of the blocks is the
// format; the version decides which blocks are present.
MemoryStream Escribir(const Registro& r)
{
    MemoryStream s;
    // These five integers take 20 bytes, so the pipe's own section, which begins with its version,
    // starts at byte 20. The truncation test relies on that number.
    s.WriteInt32(1);    // element section version
    s.WriteInt32(4);    // number
    s.WriteInt32(50);   // the pipe's own key
    s.WriteInt32(300);  // centre
    s.WriteInt32(200);
    s.WriteInt32(r.version);
    s.WriteInt32(r.claveIzquierda);
    s.WriteInt32(r.claveDerecha);
    EscribirDatosGenerales(s, r);
    // Version 8 stores one integer more than later versions. Its value 77 is in none of the
    // expected models, so a reader that failed to skip it would be caught. Below version 8 no
    // model is stored at all.
    if (r.version == 8) {
        for (std::int32_t v : {r.metodo, r.subModelo, 3, 77})
            s.WriteInt32(v);
        s.WriteFloat(r.courant);
        s.WriteFloat(2.5f);
    } else if (r.version >= 9) {
        for (std::int32_t v : {r.metodo, r.subModelo, 3})
            s.WriteInt32(v);
        s.WriteFloat(r.courant);
        s.WriteFloat(2.5f);
    }
    if (r.version >= 9)
        for (int i = 0; i < 11; ++i)
            s.WriteFloat(i == 1 ? 1.0f : 0.0f);  // burnt gas only
    s.WriteBool(false);  // Rigido
    s.WriteInt32(321);   // IdTubo
    s.WriteBool(true);   // ObtenerResET
    s.WriteInt32(r.cuentaTramos);
    // The lists have to come in this order. Each is a count followed by its entries back to back,
    // with no length per entry, so the reader can find the next entry just by knowing the entry
    // size of the version.
    for (const auto* lista : {&r.sensores, &r.medios, &r.instant}) {
        s.WriteInt32(static_cast<std::int32_t>(lista->size()));
        for (const auto& e : *lista)
            s.WriteBuffer(e.data(), e.size());
    }
    // Older records have no layer list; for some duct types their wall values in the general data
    // become a layer instead.
    if (r.version >= 10)
        s.WriteInt32(0);  // no wall layers
    // Nine study variables, each a flag, a count and its values. The first alone is switched on
    // and holds one value, 0.06, so the block takes 9 * 5 + 4 = 49 bytes.
    if (r.version >= 7)
        for (int i = 0; i < 9; ++i) {
            s.WriteBool(i == 0);
            s.WriteInt32(i == 0 ? 1 : 0);
            if (i == 0)
                s.WriteFloat(0.06f);
        }
    // The texts form a block of their own after all the values, not one text beside each variable.
    // The ninth belongs to VarTempAgua.
    if (r.version >= 12)
        for (int i = 0; i < 9; ++i)
            s.WriteString(i == 8 ? "agua" : "");
    // Writing leaves the position at the end, and the reader starts at the current position.
    s.SetPosition(0);
    return s;
}

class TuboVersionesTest : public testsupport::UnDeskFixture {
protected:
    // Reads the record as a new pipe on the desk and checks that no byte is left over, so a layout
    // read too short fails here even if the fields looked right. With the default empty list no
    // key can match, and both end nodes are made new.
    TTubo* Leer(const Registro& r, const std::vector<TObjeto*>& leidos = {}, int dx = 0, int dy = 0)
    {
        MemoryStream s = Escribir(r);
        auto* t = new TTubo(desk, s, dx, dy, leidos);
        EXPECT_EQ(s.Remaining(), 0) << "version " << r.version;
        return t;
    }
    // Used as a before and after count, to see how many elements a read has added.
    std::size_t Elementos() const { return desk->pnlFondo->Controls().size(); }
};

// ---------------------------------------------------------------------------------------------
// The newest version.

TEST_F(TuboVersionesTest, NewestRecordIsWrittenAtItsOffsetsAndReadsBackEqual)
{
    auto* a = new TNodoSimple(desk, 100, 100, 1);
    auto* b = new TNodoSimple(desk, 300, 140, 1);
    a->IdPersistente = 11;
    b->IdPersistente = 22;
    auto* t = new TTubo(desk, 0, 0, a, b);
    t->NumId = 3;
    t->IdPersistente = 33;
    stGFDatosTubo& d = t->DatosGenerales;
    // The filler bytes are given values (7, 8, 9 and 4, 5, 6) because the structure is compared
    // byte by byte: a writer or reader that put zeros there would be noticed.
    d = {0.01f, 2, {7, 8, 9}, 0.02f, 0.05f, 300, 25, 1.2f, 3, 1.1f, 0.9f, 2, 0.002f, 7800, 460, 45, 0, 1, 80,
         1.5f, 0.7f, true, {4, 5, 6}};
    t->ModeloCalculo = {2, 1, 5, 0.9f, 1.5f};
    t->CompInicial = ComposicionEscape();
    t->ObtenerResET = true;
    t->Tramos = {{0.1f, 0.04f}, {0.2f, 0.03f}};
    stSensoresTubo sensores{};
    sensores.Distancia = 0.05f;
    // Each sensor differs from its neighbours, so a swap or a shift shows. Sensor 5, for instance,
    // is off, has filler 5, 0, 1, gain 6 and time constant 0.05.
    for (int i = 0; i < 16; ++i)
        sensores.Sensores[i] = {i % 3 == 0, {static_cast<std::uint8_t>(i), 0, 1}, 1.0f + i, 0.01f * i};
    t->Sensores = {sensores};
    t->ResMedios = {{0.1f, true, false, true, false, true, false, true, false, true, true, {1, 2}}};
    t->ResInstant = {{0.2f, true, true, false, false, true, false, true, false, true, false, true, false, true,
                      false, true, 3}};
    t->Capas = {{1, 0, 0.002f, 7800, 460, 45, 0.1f, 0.2f}, {0, 1, 0.001f, 1, 2, 3, 0.3f, 0.4f}};
    // The three variables set here combine the parts differently: flag, values and text; flag
    // alone; values and text without the flag. A reader that took one part as a sign of another
    // would fail the comparison below.
    t->VarDiametroEntrada.Parametrico = true;
    t->VarDiametroEntrada.Valores = {0.04f, 0.05f};
    t->VarDiametroEntrada.Texto = "Di\xe1metro";
    t->VarLongitud.Parametrico = true;
    t->VarTempAgua.Valores = {70.0f};
    t->VarTempAgua.Texto = "agua";

    MemoryStream s;
    t->Guardar(s);
    // Each of the nine variables costs 5 bytes (flag and count) plus 4 for each value, and three
    // values are stored in all: 57 bytes. Each text has a 4-byte length; the two non-empty ones
    // have 8 and 4 characters: 48 bytes.
    const std::int64_t valores = 9 * 5 + 3 * 4, textos = 9 * 4 + 8 + 4;
    // The terms follow the stream: type code, element section, version with both keys, general
    // data, calculation model, composition, then 6 bytes for two flags and the link id. The lists
    // come next, each with a 4-byte count. With the variables the sum is 625 bytes.
    ASSERT_EQ(s.Size(), 2 + 20 + 12 + 84 + 20 + 44 + 6 + (4 + 16) + (4 + 196) + (4 + 16) + (4 + 20) + (4 + 64) +
                            valores + textos);
    // Spot checks of the layout, independent of the reader.
    const std::uint8_t* m = s.Memory();
    // Copies the bytes out because some offsets are not multiples of four, such as 34 + 84 + 20 +
    // 44 + 1 = 183 for the link id; a direct integer access there would be misaligned.
    auto entero = [&](std::size_t o) {
        std::int32_t v;
        std::memcpy(&v, m + o, 4);
        return v;
    };
    // The pipe's section starts at 2 + 20 = 22. With its version and two keys it takes 12 bytes,
    // so the general data begins at 34, the base of the offsets below.
    EXPECT_EQ(entero(22), 12);
    EXPECT_EQ(entero(26), 11);
    EXPECT_EQ(entero(30), 22);
    EXPECT_EQ(m[38], 2) << "duct type";
    EXPECT_EQ(m[39], 7) << "filler bytes are written as held";
    EXPECT_EQ(std::bit_cast<float>(static_cast<std::uint32_t>(entero(34 + 76))), 0.7f);
    EXPECT_EQ(m[34 + 80], 1) << "cylinder-head flag";
    EXPECT_EQ(m[34 + 81], 4);
    EXPECT_EQ(entero(34 + 84), 2) << "method";
    EXPECT_EQ(m[34 + 84 + 20 + 44], 1) << "rigid";
    EXPECT_EQ(entero(34 + 84 + 20 + 44 + 1), t->IdTubo);

    s.SetPosition(0);
    // The type code has to be taken off first: the record reader starts after it and is told the
    // type as an argument.
    ASSERT_EQ(s.ReadInt16(), 9);
    TObjeto* o = LeerObjetoPorTipo(desk, s, 9, nullptr, {a, b}, 0, 0);
    EXPECT_EQ(s.Remaining(), 0);
    auto* l = dynamic_cast<TTubo*>(o);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->NodoIzquierdo, a);
    EXPECT_EQ(l->NodoDerecho, b);
    // The node lists both pipes, the read one last, so reading also links the pipe into an
    // existing node.
    EXPECT_EQ(a->Tubos(), (std::vector<TTubo*>{t, l}));
    EXPECT_EQ(l->NumId, 3);
    EXPECT_EQ(l->IdPersistente, 33);
    EXPECT_EQ(Centro(l), Centro(t));
    EXPECT_TRUE(MismosBytes(l->DatosGenerales, d));
    EXPECT_TRUE(MismosBytes(l->ModeloCalculo, t->ModeloCalculo));
    EXPECT_TRUE(MismosBytes(l->CompInicial, t->CompInicial));
    EXPECT_TRUE(l->Rigido);
    EXPECT_EQ(l->IdTubo, t->IdTubo) << "the reader draws no new link id";
    EXPECT_TRUE(l->ObtenerResET);
    EXPECT_TRUE(MismasListas(l->Tramos, t->Tramos));
    EXPECT_TRUE(MismasListas(l->Sensores, t->Sensores));
    EXPECT_TRUE(MismasListas(l->ResMedios, t->ResMedios));
    EXPECT_TRUE(MismasListas(l->ResInstant, t->ResInstant));
    EXPECT_TRUE(MismasListas(l->Capas, t->Capas));
    std::vector<stVarEstParametricoBase*> original, leida;
    t->ObtenerVariablesParametricas(original);
    l->ObtenerVariablesParametricas(leida);
    ASSERT_EQ(original.size(), 9u);
    ASSERT_EQ(leida.size(), 9u);
    for (std::size_t i = 0; i < 9; ++i) {
        // The cast is unchecked and relies on all nine variables holding floats.
        auto* x = static_cast<stVarEstParametrico<float>*>(original[i]);
        auto* y = static_cast<stVarEstParametrico<float>*>(leida[i]);
        EXPECT_EQ(y->Parametrico, x->Parametrico) << i;
        EXPECT_EQ(y->Valores, x->Valores) << i;
        EXPECT_EQ(y->Texto, x->Texto) << i;
    }
    // A variable points at the field it varies. If the pointer still led to the first pipe, a
    // study on the copy would change the wrong pipe.
    EXPECT_EQ(l->VarDiametroEntrada.pValor, &l->DatosGenerales.DiametroEntrada) << "bound to the read pipe";

    // Writing the read pipe again has to give the same bytes, which also covers stored fields that
    // are not compared one by one above.
    MemoryStream otra;
    l->Guardar(otra);
    EXPECT_EQ(otra.Bytes(), s.Bytes());
    EXPECT_TRUE(ui->boxes.empty());
}

// ---------------------------------------------------------------------------------------------
// End nodes.

TEST_F(TuboVersionesTest, EndNodesAreFoundByKeyOrMadeAsUndefinedNodesMovedByThePasteOffset)
{
    auto* a = new TNodoSimple(desk, 100, 100, 1);
    auto* b = new TNodoSimple(desk, 400, 100, 1);
    auto* c = new TNodoSimple(desk, 100, 300, 1);
    auto* d = new TNodoSimple(desk, 400, 300, 1);
    auto* p = new TTubo(desk, 250, 250, c, d);
    // Keys are repeated on purpose: 5 belongs to two nodes, and 7 to a node and a pipe. The
    // outcome depends on the order of leidos, where c comes after a and p after d.
    a->IdPersistente = 5;
    b->IdPersistente = 6;
    c->IdPersistente = 5;
    d->IdPersistente = 7;
    p->IdPersistente = 7;
    a->AsignarSeleccionado(true);
    const std::vector<TObjeto*> leidos{a, b, c, d, p};

    struct Caso {
        std::int32_t izquierda, derecha;
        TNodoBase *esperadoIzquierdo, *esperadoDerecho;  // nullptr: a new undefined node
    };
    const Caso casos[] = {
        {5, 6, c, b},              // two matches: the last one wins
        {6, 9, b, nullptr},        // a key that names no element
        {7, 5, nullptr, c},        // the last match is a pipe, not a node
        {0, 0, nullptr, nullptr},  // keys not written
    };
    // The two offsets differ in size and sign, so mixing up x and y or losing a sign shows in the
    // position of a new node.
    const int dx = 15, dy = -10;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.izquierda << " / " << caso.derecha);
        // Taken anew for each case, since pipes and nodes of earlier cases stay on the desk. Key
        // pair 6 / 9 then adds two elements, the pipe and one node; 0 / 0 adds three.
        const std::size_t antes = Elementos();
        Registro r;
        r.claveIzquierda = caso.izquierda;
        r.claveDerecha = caso.derecha;
        TTubo* t = Leer(r, leidos, dx, dy);
        EXPECT_EQ(Centro(t), QPoint(300, 200)) << "the reader moves the pipe itself";
        const std::size_t nuevos = (caso.esperadoIzquierdo ? 0 : 1) + (caso.esperadoDerecho ? 0 : 1);
        EXPECT_EQ(Elementos(), antes + 1 + nuevos);
        // A failed ASSERT leaves just this lambda, not the test, so the other end and the
        // remaining cases are still checked.
        auto comprobar = [&](TNodoBase* nodo, TNodoBase* esperado, QPoint sitio) {
            ASSERT_NE(nodo, nullptr);
            if (esperado) {
                EXPECT_EQ(nodo, esperado);
            } else {
                EXPECT_EQ(nodo->TipoObjeto, 24);
                EXPECT_EQ(Centro(nodo), sitio);
                EXPECT_FALSE(nodo->Seleccionado);
            }
            // Existing nodes may already hold other pipes (c starts with p), so the new pipe is
            // looked for at the end of the list.
            EXPECT_EQ(nodo->Tubos().back(), t);
        };
        // New nodes lie 30 to each side of the stored centre (300, 200), plus the offset: the left
        // one at (285, 160) and the right one at (345, 220). The pipe itself is expected to stay
        // at the stored centre.
        comprobar(t->NodoIzquierdo, caso.esperadoIzquierdo, QPoint(300 - 30 + dx, 200 - 30 + dy));
        comprobar(t->NodoDerecho, caso.esperadoDerecho, QPoint(300 + 30 + dx, 200 + 30 + dy));
    }
    EXPECT_TRUE(a->Seleccionado) << "the nodes' selection is not changed";
}

// ---------------------------------------------------------------------------------------------
// Older versions.

TEST_F(TuboVersionesTest, OldGeneralDataTakesTheNewestLayoutAndOldWallsBecomeALayer)
{
    struct Caso {
        std::int32_t version;
        std::int8_t tipo;
        float velocidad;
        std::int32_t calculo, refrigerante;
        float agua, conveccion, emisividad;
        bool culata, materialEnDatos, capa;
    };
    // Fields a version lacks have fixed defaults: velocity 0, wall calculation 1, refrigerant 0,
    // water 60, convection 0, emissivity 0.5. Up to version 9 the wall becomes a layer for duct
    // types 1 and 2, but not for 0, 3 and 4. From version 10 the stored list, here empty, counts.
    // The wall values stay in the general data from version 11 and are zero before.
    const Caso casos[] = {
        {1, 2, 0, 1, 0, 60, 0, 0.5f, false, false, true},
        {2, 1, 0, 1, 0, 60, 0, 0.5f, false, false, true},
        {3, 2, kVelocidad, 1, 0, 60, 0, 0.5f, false, false, true},
        {4, 2, kVelocidad, kCalculo, 0, 60, 0, 0.5f, false, false, true},
        {5, 4, kVelocidad, kCalculo, 0, 60, 0, 0.5f, false, false, false},
        {6, 2, kVelocidad, kCalculo, kRefrigerante, kTempAgua, 0, 0.5f, false, false, true},
        {7, 2, kVelocidad, kCalculo, kRefrigerante, kTempAgua, 0, 0.5f, false, false, true},
        {8, 3, kVelocidad, kCalculo, kRefrigerante, kTempAgua, 0, 0.5f, false, false, false},
        {9, 2, kVelocidad, kCalculo, kRefrigerante, kTempAgua, kConveccion, 0.5f, false, false, true},
        {9, 0, kVelocidad, kCalculo, kRefrigerante, kTempAgua, kConveccion, 0.5f, false, false, false},
        {10, 2, kVelocidad, kCalculo, kRefrigerante, kTempAgua, kConveccion, kEmisividad, false, false, false},
        {11, 2, kVelocidad, kCalculo, kRefrigerante, kTempAgua, kConveccion, kEmisividad, true, true, false},
    };
    for (const Caso& c : casos) {
        // The duct type is an int8_t, which a stream would print as a character, hence the casts.
        SCOPED_TRACE(testing::Message() << "version " << int(c.version) << " duct type " << int(c.tipo));
        Registro r;
        r.version = c.version;
        r.tipoConducto = c.tipo;
        TTubo* t = Leer(r);
        const stGFDatosTubo& d = t->DatosGenerales;
        // Built for all 84 bytes, filler included, since the comparison is of bytes: a 99 or a
        // value in the wrong field cannot slip through.
        const stGFDatosTubo esperado{kMalla, c.tipo, {0, 0, 0}, kRugosidad, kDiametro, kTempPared, kTempGas,
                                     kPresion, c.velocidad, kCoefTransmision, kCoefFriccion, kConductos,
                                     c.materialEnDatos ? kEspesor : 0, c.materialEnDatos ? kDensidad : 0,
                                     c.materialEnDatos ? kCalor : 0, c.materialEnDatos ? kConductividad : 0,
                                     c.calculo, c.refrigerante, c.agua, c.conveccion, c.emisividad, c.culata,
                                     {0, 0, 0}};
        EXPECT_TRUE(MismosBytes(d, esperado)) << "velocity " << d.VelocidadInicial << ", wall calc "
                                              << d.CalculoTempPared << ", water " << d.TempAguaRefrigeracion
                                              << ", thickness " << d.EspesorPared;
        if (c.capa) {
            ASSERT_EQ(t->Capas.size(), 1u);
            // The layer takes over the four stored wall values; its last two fields have no source
            // in these records and are 0.
            const stCapaTubo capa{1, 0, kEspesor, kDensidad, kCalor, kConductividad, 0, 0};
            EXPECT_TRUE(MismosBytes(t->Capas[0], capa));
        } else {
            EXPECT_TRUE(t->Capas.empty());
        }
        // The composition is stored from version 9; before, the duct type gives it.
        const stComposicion composicion = c.tipo == 2 || c.tipo == 3   ? ComposicionEscape()
                                          : c.tipo == 1 || c.tipo == 4 ? ComposicionAtmosferica()
                                                                       : stComposicion{0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0};
        // From version 9 the stored composition has to win over the duct type. The row with type 0
        // tells them apart: the type would put the 1 in the third component, while the record
        // holds it in the second.
        if (c.version >= 9)
            EXPECT_EQ(t->CompInicial.GasQuemado, 1.0f);
        else
            EXPECT_TRUE(MismosBytes(t->CompInicial, composicion));
        EXPECT_EQ(t->IdTubo, 321);
        EXPECT_TRUE(t->ObtenerResET);
        // Study values are stored from version 7.
        EXPECT_EQ(t->VarDiametroEntrada.Parametrico, c.version >= 7);
        EXPECT_EQ(t->VarDiametroEntrada.Valores, c.version >= 7 ? std::vector<float>{0.06f} : std::vector<float>{});
        EXPECT_EQ(t->VarTempAgua.Texto, c.version >= 12 ? "agua" : "");
    }
}

TEST_F(TuboVersionesTest, OldCalculationModelsAreConvertedOrTakeTheCourantNumberOfTheRunSettings)
{
    struct Caso {
        std::int32_t version, metodo, subModelo, metodoLeido, subModeloLeido;
    };
    // Version 8 numbers the methods differently: stored methods 0 and 1 both become 0, 2 becomes 1
    // and 3 becomes 2, and sub-model 2 becomes 0 in the rows shown. From version 9 the pair is
    // taken as stored, so 2 / 2 stays 2 / 2.
    const Caso casos[] = {
        {8, 0, 2, 0, 0}, {8, 1, 1, 0, 1}, {8, 2, 0, 1, 0}, {8, 3, 2, 2, 0}, {9, 2, 2, 2, 2}, {12, 1, 1, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "version " << c.version << " method " << c.metodo);
        Registro r;
        r.version = c.version;
        r.metodo = c.metodo;
        r.subModelo = c.subModelo;
        TTubo* t = Leer(r);
        const stModeloCalculoTubos esperado{c.metodoLeido, c.subModeloLeido, 3, 0.7f, 2.5f};
        EXPECT_TRUE(MismosBytes(t->ModeloCalculo, esperado));
    }

    // This check has to stand before the version 1 and 7 records are read, because those do
    // register their Courant number.
    EXPECT_TRUE(desk->GestorCambios.CambioReal3.Destinos.empty()) << "records from version 8 register nothing";
    Registro r1, r7, r8;
    r1.version = 1;
    r7.version = 7;
    r8.version = 8;
    TTubo* t1 = Leer(r1);
    TTubo* t7 = Leer(r7);
    TTubo* t8 = Leer(r8);
    // With no stored model the pipe starts from the default one until the run settings supply the
    // Courant number.
    EXPECT_TRUE(MismosBytes(t7->ModeloCalculo, stModeloCalculoTubos{}));
    // The value arrives after the pipes have been read: applying it writes 0.8 into the registered
    // fields of t1 and t7, while t8 keeps its stored 0.7. The pipes therefore have to be alive
    // when the changes are applied.
    desk->GestorCambios.CambioReal3.AnadirValor(0.8f);
    desk->GestorCambios.Aplicar();
    EXPECT_EQ(t1->ModeloCalculo.NumeroCourant, 0.8f);
    EXPECT_EQ(t7->ModeloCalculo.NumeroCourant, 0.8f);
    EXPECT_EQ(t8->ModeloCalculo.NumeroCourant, 0.7f);
}

TEST_F(TuboVersionesTest, OldSensorEntriesGetSixteenSensors)
{
    // An entry of versions 2 to 8 as used here: the distance and four sensors of 12 bytes each
    // (flag, three filler bytes, gain, time constant), 52 bytes in all. Version 1 has just a flag
    // byte per sensor, 8 bytes in all.
    std::vector<std::uint8_t> cuatro = Entrada(0.5f, {});
    for (int i = 0; i < 4; ++i) {
        cuatro.insert(cuatro.end(), {static_cast<std::uint8_t>(i % 2 == 0), 0, 0, 0});
        Flotante(cuatro, 2.0f + i);
        Flotante(cuatro, 0.01f * (i + 1));
    }
    struct Caso {
        std::int32_t version;
        std::vector<std::uint8_t> entrada;
        float distancia;
        bool activos[4];
        bool conGanancias;  // gains and time constants as stored, else 1 and 0
    };
    const Caso casos[] = {
        {1, Entrada(0.25f, {1, 0, 0, 1}), 0.25f, {true, false, false, true}, false},
        {2, cuatro, 0.5f, {true, false, true, false}, true},
        {8, cuatro, 0.5f, {true, false, true, false}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        Registro r;
        r.version = c.version;
        // The entry is stored twice and the second one is compared below, as it comes out right
        // just when the first was read with its exact size.
        r.sensores = {c.entrada, c.entrada};
        TTubo* t = Leer(r);
        ASSERT_EQ(t->Sensores.size(), 2u);
        stSensoresTubo esperado{};
        esperado.Distancia = c.distancia;
        for (int i = 0; i < 16; ++i) {
            stSensorTubo& e = esperado.Sensores[i];
            // Gain 1 is the neutral start for all sixteen, including the twelve that old records
            // do not have. Stored values then replace it: in versions 2 and 8 sensor 2 is on, with
            // gain 4 and time constant 0.03.
            e.Ganancia = 1.0f;
            if (i < 4) {
                e.Activado = c.activos[i];
                if (c.conGanancias) {
                    e.Ganancia = 2.0f + i;
                    e.ConstanteTiempo = 0.01f * (i + 1);
                }
            }
        }
        EXPECT_TRUE(MismosBytes(t->Sensores[1], esperado));
    }
}

TEST_F(TuboVersionesTest, OldMeanResultEntriesPutTheirFlagsInPlace)
{
    struct Caso {
        std::int32_t version;
        std::vector<std::uint8_t> entrada;
        stResMediosTubo esperado;
    };
    // In version 2 the sixth and seventh stored flags move up one place, as there was no
    // intermediate wall temperature yet, and the eighth is dropped. Versions 6 and 8 both set byte
    // 14, but it counts in version 8 alone, where it becomes the ninth flag.
    const Caso casos[] = {
        // gas temperature, pressure, velocity, mass flow, wall inner, wall outer, NIT, unused
        {2, Entrada(0.1f, {1, 0, 1, 0, 0, 1, 1, 1}),
         {0.1f, true, false, true, false, false, false, true, true, false, false, {0, 0}}},
        // the first eight flags of today
        {4, Entrada(0.2f, {1, 0, 1, 0, 0, 1, 0, 1}),
         {0.2f, true, false, true, false, false, true, false, true, false, false, {0, 0}}},
        // then two unused flags and two more bytes
        {6, Entrada(0.3f, {0, 1, 0, 1, 1, 0, 1, 0, 1, 1, 1, 1}),
         {0.3f, false, true, false, true, true, false, true, false, false, false, {0, 0}}},
        // byte 14: the internal heat-transfer coefficient
        {8, Entrada(0.4f, {0, 1, 0, 1, 1, 0, 1, 0, 0, 0, 1, 0}),
         {0.4f, false, true, false, true, true, false, true, false, true, false, {0, 0}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        Registro r;
        r.version = c.version;
        r.medios = {c.entrada};
        TTubo* t = Leer(r);
        ASSERT_EQ(t->ResMedios.size(), 1u);
        EXPECT_TRUE(MismosBytes(t->ResMedios[0], c.esperado));
    }
}

TEST_F(TuboVersionesTest, OldInstantaneousResultEntriesPutTheirFlagsInPlace)
{
    // pressure to NIT, four unused flags, three bytes
    const std::initializer_list<std::uint8_t> base{1, 0, 1, 1, 0, 1, 0, 0, 1, 0, 1, 1, 0, 1, 0, 1};
    std::vector<std::uint8_t> siete = Entrada(0.3f, base);
    // All four added bytes are 1, yet byte 20 alone may reach the result; bytes 21 to 23 have to
    // be dropped.
    siete.insert(siete.end(), {1, 1, 1, 1});  // byte 20: heat-transfer coefficient
    struct Caso {
        std::int32_t version;
        std::vector<std::uint8_t> entrada;
        stResInstantTubo esperado;
    };
    // The rows for versions 3 and 5 store the same flags. Version 3 keeps the first nine and
    // ignores the rest, while version 5 also takes the last three bytes, 1, 0, 1, as the tenth to
    // twelfth flags. The four unused flags between them contain ones, to show that they are
    // skipped in all three versions.
    const Caso casos[] = {
        {3, Entrada(0.1f, base),
         {0.1f, true, false, true, true, false, true, false, false, true, false, false, false, false, false, false,
          0}},
        // bytes 17 to 19: wall inner, intermediate and outer temperature
        {5, Entrada(0.2f, base),
         {0.2f, true, false, true, true, false, true, false, false, true, true, false, true, false, false, false,
          0}},
        {7, siete,
         {0.3f, true, false, true, true, false, true, false, false, true, true, false, true, true, false, false, 0}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << "version " << c.version);
        Registro r;
        r.version = c.version;
        r.instant = {c.entrada};
        TTubo* t = Leer(r);
        ASSERT_EQ(t->ResInstant.size(), 1u);
        EXPECT_TRUE(MismosBytes(t->ResInstant[0], c.esperado));
    }
}

// ---------------------------------------------------------------------------------------------
// Damaged records.

TEST_F(TuboVersionesTest, BadRecordsAreRefusedWithThePipeTrailAndLeaveNothingBehind)
{
    const std::string version = "Situation:TTubo\nType:Incorrect version\n";
    const std::string lectura = "Situation:TTubo\nType:Stream read error\n";
    // Makes a valid newest record with one change, so the refusal can come from that change alone.
    auto con = [](std::function<void(Registro&)> f) {
        Registro r;
        f(r);
        return Escribir(r);
    };
    struct Caso {
        const char* nombre;
        MemoryStream stream;
        std::string esperado;
    };
    // The versions lie just outside the accepted range of 1 to 12. The counts promise far more
    // sections than the stream has bytes: at 8 bytes each, as in the newest record, 0x10000000
    // sections make 2^31 bytes, one more than a signed 32-bit integer holds.
    const Caso casos[] = {
        {"version 13", con([](Registro& r) { r.version = 13; }), version},
        {"version 0", con([](Registro& r) { r.version = 0; }), version},
        {"huge section count", con([](Registro& r) { r.cuentaTramos = 0x7fffffff; }), lectura},
        {"negative section count", con([](Registro& r) { r.cuentaTramos = -1; }), lectura},
        {"huge count in a version 7 record", con([](Registro& r) {
             r.version = 7;
             r.cuentaTramos = 0x10000000;
         }),
         lectura},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        // The table is constant and reading moves the stream's position, so each case works on a
        // copy.
        MemoryStream s = c.stream;
        testsupport::ExpectRechazado(desk, [&] { new TTubo(desk, s, 0, 0, {}); }, c.esperado);
    }
    // The version 7 case matters here: records below version 8 register their Courant number, and
    // an entry left by a refused pipe would point into freed memory when the changes are applied.
    EXPECT_TRUE(desk->GestorCambios.CambioReal3.Destinos.empty()) << "a refused pipe leaves no field registered";
}

TEST_F(TuboVersionesTest, RecordCutAnywhereInThePipeSectionIsRefusedWithThePipeTrail)
{
    // One version with the old layouts and no stored calculation model, and the newest with all
    // its blocks.
    for (std::int32_t v : {6, 12}) {
        Registro r;
        r.version = v;
        // Old-style entry with the first two sensors on; the bytes 0, 0, 128, 63 are the gain
        // 1.0f.
        r.sensores = {Entrada(0.1f, std::initializer_list<std::uint8_t>(
                                        {1, 0, 0, 0, 0, 0, 128, 63, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 128, 63, 0, 0, 0,
                                         0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}))};
        // The newest entry has sixteen sensors, 4 + 16 * 12 = 196 bytes; resize fills the added
        // ones with zeros.
        if (v == 12)
            r.sensores[0].resize(196);
        const std::vector<std::uint8_t> entero = Escribir(r).Bytes();
        // Starts after the 20 bytes of the element section, so the first cut removes the version
        // and each cut falls within the pipe's own section. The full length is left out because
        // that record is valid.
        for (std::size_t largo = 20; largo < entero.size(); ++largo) {
            SCOPED_TRACE(testing::Message() << "version " << v << " cut at " << largo);
            MemoryStream s(std::vector<std::uint8_t>(entero.begin(), entero.begin() + static_cast<long>(largo)));
            // The expected text ends after "Type:", so the kind of error is left open and the pipe
            // trail is what counts.
            testsupport::ExpectRechazado(desk, [&] { new TTubo(desk, s, 0, 0, {}); }, "Situation:TTubo\nType:",
                                         testsupport::Traza::Cabeza);
        }
    }
}

} // namespace
