// Parametric-study variables: binding, the text operations with factor and decimals, the saved
// copies, and the value and text parts of the project stream.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "model/FilasLimitadas.h"
#include "model/VarEstParametrico.h"
#include "platform/Exception.h"
#include "platform/Messages.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;
using Variable = stVarEstParametrico<float>;

// The study windows only ever see the base; tests go through it too.
stVarEstParametricoBase& Base(Variable& v) { return v; }

// Writes the value part and then the text part. Nothing in the bytes marks where one ends, so Leer
// has to take them in the same order.
Bytes Escribir(const Variable& v)
{
    MemoryStream s;
    v.GuardarValores(s);
    v.GuardarTexto(s);
    return s.Bytes();
}

void Leer(Variable& v, const Bytes& bytes)
{
    MemoryStream s(bytes);
    v.LeerValores(s);
    v.LeerTexto(s);
    EXPECT_EQ(s.Remaining(), 0);
}

// ---------------------------------------------------------------------------------------
// Construction and binding

TEST(VarEstParametrico, StartsUnboundAndVincularBindsEverything)
{
    Variable v;
    EXPECT_FALSE(v.Parametrico);
    EXPECT_FALSE(v.Disponible);
    EXPECT_TRUE(v.Texto.empty());
    EXPECT_TRUE(v.Valores.empty());
    EXPECT_EQ(v.pValor, nullptr);
    EXPECT_EQ(v.pEntero, nullptr);
    EXPECT_EQ(v.pNumObjeto, nullptr);
    // An unbound variable has null pointers, so asking for the current text has to allow for a
    // null pValor and answers with an empty text.
    EXPECT_EQ(v.ObtenerTextoValorActual(), "");

    float campo = 0.0125f;
    std::int32_t numero = 4, entero = 77;
    // Vincular stores the addresses of campo, numero and entero, so these locals must live as long
    // as v uses them. The shown value is 0.0125 * 1000 = 12.5, with no zeros added to fill the
    // three decimals.
    v.Vincular(true, &campo, &numero, &entero, 2828, 10106, 3, 1000.0f);
    EXPECT_TRUE(v.Parametrico);
    EXPECT_TRUE(v.Disponible);
    EXPECT_EQ(v.pValor, &campo);
    EXPECT_EQ(v.pNumObjeto, &numero);
    EXPECT_EQ(v.pEntero, &entero);
    EXPECT_EQ(v.IdNombre, 2828);
    EXPECT_EQ(v.IdTipoObjeto, 10106);
    EXPECT_EQ(v.Decimales, 3);
    EXPECT_EQ(v.Factor, 1000.0f);
    EXPECT_EQ(v.ObtenerTextoValorActual(), "12.5");

    // Binding again with false drops the choice: the caller passes the current one to keep it.
    v.Vincular(false, &campo, &numero, nullptr, 2828, 10106, 3, 1000.0f);
    EXPECT_FALSE(v.Parametrico);
    EXPECT_EQ(v.pEntero, nullptr);
}

TEST(VarEstParametrico, BaseAloneHasNoValues)
{
    stVarEstParametricoBase b;
    // In the base these calls do nothing, and the readers give 0 or an empty text; storing values
    // is left to stVarEstParametrico, which holds the vector.
    b.AgregarValor(1.0f);
    b.AsignarTextoValor(0, "2");
    b.AsignarTextoValorActual("not a number");  // the base does not even convert
    EXPECT_EQ(b.ContarValores(), 0);
    EXPECT_EQ(b.ObtenerTextoValor(0), "");
    EXPECT_EQ(b.ObtenerTextoValorSalvado(), "");
    EXPECT_EQ(b.ObtenerTextoValorActual(), "");

    std::int32_t numero = 1, entero = 5;
    // Inicializar binds what doesn't depend on the value's type: the flag, the object number, the
    // integer, the ids, the decimals and the factor. The integer can therefore be read through the
    // base alone.
    b.Inicializar(true, &numero, &entero, 118, 2201, 2, 1.0f);
    EXPECT_TRUE(b.Disponible);
    EXPECT_EQ(b.ObtenerEntero(), 5);
}

TEST(VarEstParametrico, ValuesAreAddedAndCountedThroughTheBase)
{
    Variable v;
    // The same call that did nothing on a plain base object reaches the vector here, so it is
    // dispatched to the derived class.
    Base(v).AgregarValor(1.5f);
    Base(v).AgregarValor(-2.0f);
    EXPECT_EQ(Base(v).ContarValores(), 2);
    EXPECT_EQ(v.Valores, (std::vector<float>{1.5f, -2.0f}));
}

TEST(VarEstParametrico, ResizingPadsWithZerosAndDropsTheSurplus)
{
    Variable v;
    Base(v).AgregarValor(1.5f);
    Base(v).RedimensionarValores(3);
    EXPECT_EQ(v.Valores, (std::vector<float>{1.5f, 0.0f, 0.0f}));
    v.Valores[2] = 7.0f;
    Base(v).RedimensionarValores(1);
    EXPECT_EQ(v.Valores, (std::vector<float>{1.5f}));
    stVarEstParametricoBase base;
    base.RedimensionarValores(4);
    EXPECT_EQ(base.ContarValores(), 0);
}

// ---------------------------------------------------------------------------------------
// Bound integer and saved copies

TEST(VarEstParametrico, IntegerWithoutBindingReadsZeroAndIgnoresWrites)
{
    Variable v;
    float campo = 3.0f;
    std::int32_t numero = 1;
    v.Vincular(false, &campo, &numero, nullptr, 1, 2, 0, 1.0f);
    // With no integer bound, saving must not touch EnteroSalvado: the 9 would become 0 if it
    // stored what ObtenerEntero returns. The float is still saved and restored.
    v.EnteroSalvado = 9;
    Base(v).AsignarEntero(42);
    EXPECT_EQ(Base(v).ObtenerEntero(), 0);
    Base(v).SalvarValorActual();
    Base(v).RestaurarValorActual();
    EXPECT_EQ(v.EnteroSalvado, 9);
    EXPECT_EQ(campo, 3.0f);
}

TEST(VarEstParametrico, IntegerBindingReadsAndWritesTheField)
{
    Variable v;
    float campo = 0;
    std::int32_t numero = 1, idTipo = 123;
    v.Vincular(false, &campo, &numero, &idTipo, 1, 2, 0, 1.0f);
    EXPECT_EQ(Base(v).ObtenerEntero(), 123);
    Base(v).AsignarEntero(-8);
    EXPECT_EQ(idTipo, -8);
}

TEST(VarEstParametrico, SaveAndRestoreBringBackFloatAndInteger)
{
    Variable v;
    float campo = 0.25f;
    std::int32_t numero = 1, idTipo = 31;
    v.Vincular(false, &campo, &numero, &idTipo, 1, 2, 1, 1000.0f);

    Base(v).SalvarValorActual();
    EXPECT_EQ(v.ValorSalvado, 0.25f);
    EXPECT_EQ(v.EnteroSalvado, 31);
    EXPECT_EQ(Base(v).ObtenerTextoValorSalvado(), "250");

    // A study case overwrites the field from a study value as held, finer than it shows ("0.5"),
    // then the element's own comes back.
    v.Valores = {0.0005004f};
    // AsignarValorActual copies the float itself. Going through the text would turn 0.0005004 *
    // 1000 = 0.5004 into "0.5" at one decimal, and 0.0005 would land in the field. The saved copy
    // has to stay 0.25 meanwhile.
    Base(v).AsignarValorActual(0);
    Base(v).AsignarEntero(77);
    EXPECT_EQ(campo, 0.0005004f);
    EXPECT_EQ(Base(v).ObtenerValorActual(), 0.0005004f);
    EXPECT_EQ(Base(v).ObtenerValorSalvado(), 0.25f);
    EXPECT_EQ(idTipo, 77);

    // Restoring writes through both pointers, so SalvarValorActual has to come before a study
    // case, or the element's own values are lost.
    Base(v).RestaurarValorActual();
    EXPECT_EQ(campo, 0.25f);
    EXPECT_EQ(idTipo, 31);
    // The field's value, as held, becomes a study value.
    campo = 0.0003f;
    // The opposite direction of AsignarValorActual: the field is read and the existing entry 0 is
    // overwritten, so the vector keeps its size of one.
    Base(v).TomarValorActual(0);
    EXPECT_EQ(v.Valores, std::vector<float>{0.0003f});
}

// A study value reaches the case file as the row that limits the bound field writes it: one that
// is no float of full precision, held or read back from that text, is refused with the sizes the
// value may have, as shown; the row's form decides ("%f" writes the smallest float as 0, "%e"
// as a text that reads back below it).
TEST(VarEstParametrico, AValueIsJudgedAsTheCaseFileWritesIt)
{
    // Besides the smallest float, the table holds 1e-40, which is below full precision even before
    // it is written, an infinity, and 1.5, which a row of whole numbers refuses while it accepts
    // 2.
    const struct {
        float valor;
        TEscritura escritura;
        bool refusado;
    } casos[] = {
        {1.23456f, TEscritura::Exponencial, false}, {1e-6f, TEscritura::Exponencial, false},
        {FLT_MIN, TEscritura::Exponencial, true},   {FLT_MIN, TEscritura::Decimales, false},
        {2 * FLT_MIN, TEscritura::Exponencial, false}, {1e-40f, TEscritura::Decimales, true},
        {HUGE_VALF, TEscritura::Exponencial, true}, {1.5f, TEscritura::Entera, true},
        {2.0f, TEscritura::Entera, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        Variable v;
        float campo = 0, otro = 0;
        std::int32_t numero = 1;
        v.Vincular(false, &campo, &numero, nullptr, 1, 2, 3, 1000.0f);
        v.Valores = {c.valor};
        // Two rows on two fields that both hold 0, so the value can't tell which row belongs to
        // the variable. Picking the whole-number row of otro would refuse 1.23456, which is
        // expected to pass.
        stFilasLimitadas filas;
        filas.Fila(11, campo, EscritoComo(stRangoValido{}, c.escritura));
        filas.Fila(10, otro, EscritoComo(stRangoValido{}, TEscritura::Entera));
        // Value and limits are given times the factor, as the user sees them. The products are
        // taken in long double since FLT_MAX * 1000, about 3.4E41, does not fit a float.
        const std::string esperado = c.refusado ? FloatToStr(static_cast<long double>(c.valor) * 1000) +
                                                      LoadStr(31010) + FormatFloat("0.###E+00", FLT_MIN * 1000.0L) +
                                                      LoadStr(31011) + FormatFloat("0.###E+00", FLT_MAX * 1000.0L) + "."
                                                : "";
        EXPECT_EQ(Base(v).MotivoNoEscribible(0, filas), esperado);
        EXPECT_EQ(Base(v).MotivoNoEscribible(1, filas), "") << "no such value";
    }
}

// ---------------------------------------------------------------------------------------
// Text operations

struct CasoTexto {
    int decimales;
    float factor;
    float valor;
    const char* texto;
};

class VarEstParametricoTexto : public testing::TestWithParam<CasoTexto> {};

// Each shown text (study value, saved copy, bound field) uses the same rule.
TEST_P(VarEstParametricoTexto, ShowsValueTimesFactorWithOptionalDecimals)
{
    const CasoTexto c = GetParam();
    Variable v;
    float campo = c.valor;
    std::int32_t numero = 1;
    v.Vincular(false, &campo, &numero, nullptr, 1, 2, c.decimales, c.factor);
    // The 7 in front makes a read of the wrong index visible. SalvarValorActual has to run before
    // the saved text is asked for.
    v.Valores = {7.0f, c.valor};
    Base(v).SalvarValorActual();
    EXPECT_EQ(Base(v).ObtenerTextoValor(1), c.texto);
    EXPECT_EQ(Base(v).ObtenerTextoValorSalvado(), c.texto);
    EXPECT_EQ(Base(v).ObtenerTextoValorActual(), c.texto);
}

// Rounding comes after the factor: 0.0004 * 1000 = 0.4 shows as 0 without decimals, while 1.5e-6 *
// 1000000 gives 1.5.
INSTANTIATE_TEST_SUITE_P(VarEstParametrico, VarEstParametricoTexto, testing::Values(
    CasoTexto{3, 1000.0f, 0.0125f, "12.5"},      // trailing zeros are not shown
    CasoTexto{3, 1000.0f, 0.25f, "250"},
    CasoTexto{0, 1.0f, 12.5f, "13"},             // "0." alone: whole numbers, half away from zero
    CasoTexto{0, 1.0f, -2.5f, "-3"},
    CasoTexto{0, 1000.0f, 0.0004f, "0"},
    CasoTexto{2, 1.0f, 2.675f, "2.67"},          // the float is a little below 2.675
    CasoTexto{3, 1.0f, 2.675f, "2.675"},
    CasoTexto{2, 1000000.0f, 1.5e-6f, "1.5"},
    CasoTexto{4, 1.0f, 0.0f, "0"}));

TEST(VarEstParametrico, TextOfAnIndexOutsideTheValuesIsEmpty)
{
    Variable v;
    v.Valores = {1.0f, 2.0f};
    // With two values the valid indices are 0 and 1; anything outside gives an empty text, not an
    // exception. The variable is never bound, so the text "2" below also relies on the starting
    // factor leaving values unchanged.
    for (int indice : {2, 3, -1})
        EXPECT_EQ(Base(v).ObtenerTextoValor(indice), "") << indice;
    EXPECT_EQ(Base(v).ObtenerTextoValor(1), "2");
}

struct CasoAsignar {
    float factor;
    const char* texto;
    float guardado;
};

class VarEstParametricoAsignar : public testing::TestWithParam<CasoAsignar> {};

TEST_P(VarEstParametricoAsignar, StoresTextDividedByFactor)
{
    const CasoAsignar c = GetParam();
    Variable v;
    float campo = 99.0f;
    std::int32_t numero = 1;
    v.Vincular(false, &campo, &numero, nullptr, 1, 2, 3, c.factor);
    // The 99s mark what must not change: entry 0 keeps its value, while entry 1 and the field take
    // the new one.
    v.Valores = {99.0f, 99.0f};
    Base(v).AsignarTextoValor(1, c.texto);
    Base(v).AsignarTextoValorActual(c.texto);
    EXPECT_EQ(v.Valores, (std::vector<float>{99.0f, c.guardado}));
    EXPECT_EQ(campo, c.guardado);
}

// 250 / 1000 = 0.25 is the plain case. Spaces around the number are accepted, and an exponent is
// understood, so 1.5E2 stores 150.
INSTANTIATE_TEST_SUITE_P(VarEstParametrico, VarEstParametricoAsignar, testing::Values(
    CasoAsignar{1000.0f, "250", 0.25f},
    CasoAsignar{1000.0f, " -12.5 ", -0.0125f},
    CasoAsignar{1.0f, "1.5E2", 150.0f},
    CasoAsignar{1000000.0f, "3", 3e-6f}));

TEST(VarEstParametrico, TextThatIsNotANumberRaisesAndKeepsTheValue)
{
    Variable v;
    float campo = 4.0f;
    std::int32_t numero = 1;
    v.Vincular(false, &campo, &numero, nullptr, 1, 2, 3, 1.0f);
    v.Valores = {5.0f};
    // The comma is refused because the decimal separator is a point here, "12mm" because the whole
    // text must be a number. The conversion has to succeed before anything is stored, or the
    // checks after the loop would fail.
    for (const char* texto : {"abc", "", "1,5", "12mm"}) {
        EXPECT_THROW(Base(v).AsignarTextoValor(0, texto), EConvertError) << texto;
        EXPECT_THROW(Base(v).AsignarTextoValorActual(texto), EConvertError) << texto;
    }
    EXPECT_EQ(v.Valores[0], 5.0f);
    EXPECT_EQ(campo, 4.0f);
}

TEST(VarEstParametrico, TextsFollowTheUsersDecimalSeparator)
{
    // The separator is a global setting, so the destructor puts the point back even if an
    // exception ends the test; otherwise later tests that expect "12.5" would get "12,5".
    struct Separador {
        Separador() { SetDecimalSeparator(','); }
        ~Separador() { SetDecimalSeparator('.'); }
    } separador;
    Variable v;
    float campo = 0.0125f;
    std::int32_t numero = 1;
    v.Vincular(false, &campo, &numero, nullptr, 1, 2, 3, 1000.0f);
    const std::string mostrado = Base(v).ObtenerTextoValorActual();
    Base(v).AsignarTextoValorActual("2,5");
    EXPECT_EQ(mostrado, "12,5");
    EXPECT_EQ(campo, 0.0025f);
}

// ---------------------------------------------------------------------------------------
// Stream form

TEST(VarEstParametricoStream, ExactBytes)
{
    struct Caso {
        bool parametrico;
        std::vector<float> valores;
        std::string texto;
        Bytes bytes;
    };
    // Layout: one flag byte, a 32-bit count, the floats, a 32-bit length and the characters,
    // numbers with the low byte first. 1.0 is 00 00 80 3F and -2.5 is 00 00 20 C0, so the second
    // case takes 1 + 4 + 8 + 4 + 3 = 20 bytes.
    const Caso casos[] = {
        {false, {}, "", {0, 0, 0, 0, 0, /* text */ 0, 0, 0, 0}},
        {true, {1.0f, -2.5f}, "Ab\xE9",
         {1, 2, 0, 0, 0, 0x00, 0x00, 0x80, 0x3F, 0x00, 0x00, 0x20, 0xC0,
          /* text */ 3, 0, 0, 0, 'A', 'b', 0xE9}},
    };
    for (const Caso& c : casos) {
        Variable v;
        v.Parametrico = c.parametrico;
        v.Valores = c.valores;
        v.Texto = c.texto;
        EXPECT_EQ(Escribir(v), c.bytes) << c.texto;

        Variable leida;
        Leer(leida, c.bytes);
        EXPECT_EQ(leida.Parametrico, c.parametrico);
        EXPECT_EQ(leida.Valores, c.valores);
        EXPECT_EQ(leida.Texto, c.texto);
    }
}

TEST(VarEstParametricoStream, WriteReadWriteGivesTheSameBytes)
{
    struct Caso {
        bool parametrico;
        std::vector<float> valores;
        std::string texto;
    };
    // The length 9 is given because the NUL would end the text otherwise, and the literal is split
    // after \xB0 so that the digit 1 isn't read as part of the escape.
    const Caso casos[] = {
        {false, {}, ""},
        {true, {}, ""},
        {false, {0.001f, 1e30f, -0.0f}, ""},
        {true, {}, std::string("caso \xB0" "1\0x", 9)},  // any byte, NUL included
        {true, {0.02f, 0.025f, 0.03f, 0.035f}, "D = "},
    };
    for (const Caso& c : casos) {
        Variable v;
        v.Parametrico = c.parametrico;
        v.Valores = c.valores;
        v.Texto = c.texto;
        const Bytes primera = Escribir(v);

        Variable leida;
        Leer(leida, primera);
        // Comparing bytes also catches a lost sign on -0.0, which a float comparison takes as
        // equal to 0.
        EXPECT_EQ(Escribir(leida), primera) << c.texto;
    }
}

TEST(VarEstParametricoStream, ReadingSetsTheChoiceAndReplacesTheLabel)
{
    Variable origen;
    origen.Parametrico = true;
    origen.Valores = {2.0f};
    origen.Texto = "new";

    Variable v;
    float campo = 0;
    std::int32_t numero = 1;
    v.Vincular(false, &campo, &numero, nullptr, 1, 2, 0, 1.0f);  // as the element's constructor does
    v.Texto = "old label";
    // Reading comes after Vincular: in the other order, the false passed to Vincular would wipe
    // the choice just read.
    Leer(v, Escribir(origen));
    EXPECT_TRUE(v.Parametrico);
    EXPECT_EQ(v.Valores, std::vector<float>{2.0f});
    EXPECT_EQ(v.Texto, "new");
    EXPECT_EQ(v.pValor, &campo);  // the binding is not part of the stream
}

TEST(VarEstParametricoStream, BadValuePartRaisesReadErrorBeforeSizingAnything)
{
    // The announced count has to be checked against the bytes left. 0x7FFFFFFF floats would need
    // almost 8 GiB, -1 turns into a huge size if made unsigned, and two values need 8 bytes where
    // 4 are left.
    const Bytes casos[] = {
        {},                                       // nothing at all
        {1, 2, 0},                                // the count cut short
        {1, 0xFF, 0xFF, 0xFF, 0x7F},              // a huge count
        {1, 0xFF, 0xFF, 0xFF, 0xFF},              // a negative count
        {1, 2, 0, 0, 0, 0, 0, 0x80, 0x3F},        // two values announced, one there
        {1, 1, 0, 0, 0, 0, 0, 0x80},              // the only value cut short
    };
    for (const Bytes& bytes : casos) {
        Variable v;
        MemoryStream s(bytes);
        EXPECT_THROW(v.LeerValores(s), EReadError) << bytes.size();
        EXPECT_TRUE(v.Valores.empty()) << bytes.size();
        // A vector that was sized and then cleared would be empty too but keep its capacity, so
        // this check is the one that shows the count was refused first.
        EXPECT_EQ(v.Valores.capacity(), 0u) << bytes.size();
    }
}

TEST(VarEstParametricoStream, BadTextPartRaisesReadErrorAndLeavesNoLabel)
{
    const Bytes casos[] = {
        {3, 0},                                   // the length cut short
        {0xFF, 0xFF, 0xFF, 0x7F, 'a'},            // a huge length
        {0xFE, 0xFF, 0xFF, 0xFF, 'a'},            // a negative length
        {3, 0, 0, 0, 'a', 'b'},                   // one character missing
    };
    for (const Bytes& bytes : casos) {
        Variable v;
        // The old label makes the clearing visible: a failed LeerTexto keeps neither it nor part
        // of the new one, unlike a failed AsignarTextoValor, which leaves the earlier value in
        // place.
        v.Texto = "previous";
        MemoryStream s(bytes);
        EXPECT_THROW(v.LeerTexto(s), EReadError) << bytes.size();
        EXPECT_TRUE(v.Texto.empty()) << bytes.size();
    }
}

} // namespace
