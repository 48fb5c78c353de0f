// A map file is taken whole or refused: a damaged value (a control byte at its end among them), a
// count its lines do not fill, a value out of its range, text after the map, a file that ends
// early or one whose last line lost its line break (0.700000 cut to 0.7) is refused with a box
// that names the file and the line, and the map stays as it was. What a map writes reads back as the same
// map, and a map whose file its own reading would refuse is not written.
#include <gtest/gtest.h>

#include <functional>

#include "FicherosMapa.h"
#include "model/MapaCompresor.h"
#include "model/MapaCompresorTabla.h"
#include "model/MapaTurbina.h"
#include "model/MensajeFichero.h"
#include "platform/Messages.h"

using platform::LoadStr;

namespace {

// The files as the program writes them.
const std::string kCurvas = "1.00000 25.000 1000.000 2000.000 1000.000 1.000000e-01 2.000000e-01 1.000000e-01 1\n"
                            "3.000000e-01\n"
                            "5.000000e-02 1.500000e+00\n"
                            "1.400000e+00\n"
                            "1.200000e+00\n"
                            "1.000000e-01 7.000000e-01\n"
                            "\n"
                            "3.500000e-01\n"
                            "5.000000e-02 1.800000e+00\n"
                            "1.700000e+00\n"
                            "1.500000e+00\n"
                            "1.500000e-01 7.200000e-01\n"
                            "\n";
// The header's last number is the count of rows, 2 here, and the third number of each row is its
// compression ratio. The damages below search for these exact spellings, so a change here has to
// be carried over to them.
const std::string kTabla = "1.00000 25.000 2\n"
                           "1000.000000 0.050000 1.500000 0.650000\n"
                           "1000.000000 0.100000 1.000000 0.700000\n";
// The first line counts the curves. Each curve then opens with its number of points and its rack
// position, 2 and 20 here, and each point takes a line whose second number is the expansion ratio.
const std::string kTurbina = "1\n"
                             "2 20 1.500000e+01\n"
                             "6.000000e+01 1.500000e+00 8.000000e-01 6.000000e-01\n"
                             "8.000000e+01 2.000000e+00 1.000000e+00 6.500000e-01\n";

// The text with the first desde replaced by hasta; with desde empty, hasta is appended; with
// hasta "<cut>", the text ends where desde began.
std::string Cambiar(std::string texto, const std::string& desde, const std::string& hasta)
{
    // An empty desde has to be handled before the search: find would report it at position 0 and
    // the text would be put in front instead of at the end.
    if (desde.empty())
        return texto + hasta;
    const std::size_t i = texto.find(desde);
    // EXPECT is used because ASSERT cannot return from a function that gives back a value. The
    // return below then keeps replace from throwing on npos; the unchanged text goes on to the
    // reader, with the failure already recorded.
    EXPECT_NE(i, std::string::npos) << desde;
    if (i == std::string::npos)
        return texto;
    if (hasta == "<cut>")
        return texto.substr(0, i);
    return texto.replace(i, desde.size(), hasta);
}

struct Dano {
    const char* que;
    std::string desde, hasta;
    int linea;  // the line the box names; 0: the file is taken
};

class FicherosMapaEnterosTest : public testsupport::FicherosMapaFixture {
protected:
    // Every damage read into the map the base text makes: refused with the box naming the file
    // and the line, the map unchanged; or, where no line is given, taken. The base text itself
    // reads and writes back byte for byte.
    template <class Mapa>
    void Probar(const char* tipo, const std::string& base, int mensaje, const std::vector<Dano>& danos)
    {
        // The undamaged text is checked first, since a refusal further down proves nothing unless
        // the same text is taken without the damage. A failed ASSERT leaves Probar for this kind
        // of map, and the test goes on to the next.
        Mapa original;
        ASSERT_TRUE(original.LeerFichero(Escribir("base", base))) << tipo;
        ASSERT_TRUE(original.EscribirFichero(Ruta("escrita")));
        EXPECT_EQ(Leer(Ruta("escrita")), base) << tipo;
        Mapa crlf;
        std::string conCrLf;
        // Each LF becomes CR LF, and the map read from that must hold the same bytes as the one
        // read from LF, so no CR may end up in a value.
        for (char c : base)
            conCrLf += c == '\n' ? std::string("\r\n") : std::string(1, c);
        ASSERT_TRUE(crlf.LeerFichero(Escribir("crlf", conCrLf))) << tipo;
        EXPECT_EQ(testsupport::BytesMapa(crlf), testsupport::BytesMapa(original)) << tipo;
        ui->CheckBoxes();
        for (const Dano& d : danos) {
            SCOPED_TRACE(std::string(tipo) + ": " + d.que);
            const std::string ruta = Escribir("danado", Cambiar(base, d.desde, d.hasta));
            // Each damage is read into a fresh copy of a loaded map, not into an empty one, so a
            // reader that stored some values before finding the bad one would show up in the byte
            // comparison, and one damage cannot affect the next.
            Mapa m = original;
            if (d.linea == 0) {
                EXPECT_TRUE(m.LeerFichero(ruta)) << Leer(ruta);
            } else {
                // The expectation is set before the read and covers the start of the box: file,
                // message and line. The words after the line number are left open here;
                // TheBoxQuotesTheValueAndSaysWhatItsRowTakes checks them in full.
                ui->ExpectBoxStartingWith(platform::TextWithPlainPaths(MensajeFichero(ruta, LoadStr(mensaje) + "\n" + EnLinea(std::size_t(d.linea)))));
                EXPECT_FALSE(m.LeerFichero(ruta)) << Leer(ruta);
                EXPECT_EQ(testsupport::BytesMapa(m), testsupport::BytesMapa(original));
            }
            ui->CheckBoxes();
        }
    }
};

TEST_F(FicherosMapaEnterosTest, EveryMapFileIsTakenWholeOrRefusedNamingTheLine)
{
    Probar<TMapaCompresor>("compressor", kCurvas, 7402,
                           {
                               {"not a number", "1.400000e+00", "nan", 4},
                               {"a decimal comma", "1.400000e+00", "1,4", 4},
                               {"two numbers run together", "1.400000e+00", "0-10", 4},
                               {"efficiency pairs announced and not there", "1.000000e-01 1\n", "1.000000e-01 2\n", 7},
                               {"efficiency pairs there and not announced", "1.000000e-01 1\n", "1.000000e-01 0\n", 6},
                               {"text after the map", "", "1\n", 14},
                               {"a line break inside a header number", "2000.000", "20\n00.000", 1},
                               {"a blank inside a number", "3.000000e-01\n", "3.0 00000e-01\n", 2},
                               {"a ratio below 1", "1.400000e+00", "5.000000e-01", 4},
                               {"a ratio just below 1", "1.400000e+00", "0.999", 4},
                               {"a surge ratio below 1", "1.500000e+00\n", "5.000000e-01\n", 3},
                               {"a ratio of 1", "1.400000e+00", "1", 0},
                               {"a ratio of 0, a point not measured", "1.200000e+00", "0", 0},
                               {"a reference temperature below absolute zero", "25.000", "-300", 1},
                               {"an efficiency above 1", "7.000000e-01", "7", 6},
                               {"an efficiency point of mass flow -1", "1.000000e-01 7.000000e-01", "-1 7.000000e-01", 6},
                               {"an efficiency point of mass flow 0", "1.000000e-01 7.000000e-01", "0 7.000000e-01", 6},
                               {"a pair of zeros, the padding", "1.000000e-01 7.000000e-01", "0 0", 0},
                               {"the minimum speed above the maximum", "1000.000 2000.000", "3000.000 2000.000", 1},
                               {"the minimum mass flow above the maximum", "1.000000e-01 2.000000e-01",
                                "3.000000e-01 2.000000e-01", 1},
                               {"an early end", "1.500000e+00\n1.500000e-01", "<cut>", 10},
                               {"the last line's break lost", "7.200000e-01\n\n", "7.200000e-01", 12},
                               {"a NUL after a number", "1.400000e+00", std::string("1.400000e+00\0", 13), 4},
                               {"a control byte before a number", "1.400000e+00", "\x01" "1.400000e+00", 4},
                           });
    Probar<TMapaCompresorTabla>("compressor table", kTabla, 7402,
                                {
                                    {"not a number", "0.650000", "nan", 2},
                                    {"a decimal comma", "0.650000", "0,65", 2},
                                    {"two numbers run together", "0.650000", "0-10", 2},
                                    {"a row announced and not there", " 2\n", " 3\n", 3},
                                    {"a row there and not announced", " 2\n", " 1\n", 3},
                                    {"text after the map", "", "x\n", 4},
                                    {"a line break inside a number", "0.650000", "0.6\n50000", 3},
                                    {"a ratio below 1", "1.500000", "0.500000", 2},
                                    {"a ratio just below 1", "1.500000", "0.999", 2},
                                    {"a ratio of 1", "1.500000", "1", 0},
                                    {"an early end", "1000.000000 0.100000", "<cut>", 2},
                                    {"a cut inside the last number", "0.700000\n", "0.7", 3},
                                    {"a NUL after a number", "0.650000", std::string("0.650000\0", 9), 2},
                                    {"a control byte before a number", "0.650000", "\x1f" "0.650000", 2},
                                });
    Probar<TMapaTurbina>("turbine", kTurbina, 9106,
                         {
                             {"not a number", "6.000000e-01", "nan", 3},
                             {"a decimal comma", "6.000000e-01", "0,6", 3},
                             {"two numbers run together", "2 20 ", "2 0-10 ", 2},
                             {"a point announced and not there", "2 20", "3 20", 4},
                             {"a point there and not announced", "2 20", "1 20", 4},
                             {"text after the map", "", "0\n", 5},
                             {"a line break inside a number", "6.000000e-01", "6.0\n00000e-01", 3},
                             {"a rack position beyond its travel", "2 20", "2 2093", 2},
                             {"a rack position below it", "2 20", "2 -20", 2},
                             {"an expansion ratio of 0.5", "1.500000e+00", "0.5", 3},
                             {"an expansion ratio just below 1", "1.500000e+00", "0.999", 3},
                             {"an expansion ratio of 1", "1.500000e+00", "1", 0},
                             {"a rack position at the end of its travel", "2 20", "2 100", 0},
                             {"a rack position just beyond it", "2 20", "2 101", 2},
                             {"an early end", "8.000000e+01 2", "<cut>", 3},
                             {"the last line's break lost", "6.500000e-01\n", "6.500000e-01", 4},
                             {"a NUL after a number", "6.000000e-01", std::string("6.000000e-01\0", 13), 3},
                             {"a DEL after a count", "2 20", "2\x7f 20", 2},
                         });
}

// A map holding what its file's reading refuses is not written: the box says why, and no file
// is made.
TEST_F(FicherosMapaEnterosTest, AMapItsOwnReadingWouldRefuseIsNotWritten)
{
    // Each map is first read from good text and then spoiled in memory, past the reader's checks,
    // so the refusal has to come from the writing side.
    TMapaTurbina turbina;
    ASSERT_TRUE(turbina.LeerFichero(Escribir("turbina", kTurbina)));
    turbina.Curvas.front()->PosicionRack = 2093;
    TMapaCompresor compresor;
    ASSERT_TRUE(compresor.LeerFichero(Escribir("compresor", kCurvas)));
    compresor.Curvas.front()->Puntos.front().RelCompresion = 0.5f;
    TMapaCompresorTabla tabla;
    ASSERT_TRUE(tabla.LeerFichero(Escribir("tabla", kTabla)));
    tabla.Filas.front().RelCompresion = 0.999f;
    // A point added and not filled in would be written as the padding its reading drops.
    TMapaCompresor sinRellenar;
    ASSERT_TRUE(sinRellenar.LeerFichero(Escribir("compresor", kCurvas)));
    // The empty element has mass flow 0 and would be written as a pair of zeros. Reading accepts
    // such a pair and drops it, so the file would be readable and still lose a point; that is why
    // this map needs a reason of its own. back() is the curve at the header's maximum speed, hence
    // the 2000 rpm in the text.
    sinRellenar.Curvas.back()->PuntosRendimiento.push_back({});
    // The std::function puts three unrelated map types in one table. The lambdas hold references,
    // so the maps must stay alive, and already spoiled, until the loop has run.
    const struct {
        std::function<bool(const std::string&)> escribir;
        int mensaje;
        std::string nombre, motivo;
    } casos[] = {
        {[&](const std::string& f) { return turbina.EscribirFichero(f); }, 9107, "turbina.tmp", "Line "},
        {[&](const std::string& f) { return compresor.EscribirFichero(f); }, 7403, "compresor.cmp", "Line "},
        {[&](const std::string& f) { return tabla.EscribirFichero(f); }, 7403, "tabla.cmp", "Line "},
        {[&](const std::string& f) { return sinRellenar.EscribirFichero(f); }, 7403, "sin-rellenar.cmp",
         "the speed line of 2000 rpm holds an efficiency point of mass flow 0, which the file would drop."},
    };
    for (const auto& c : casos) {
        const std::string ruta = Ruta(c.nombre);
        // For the first three maps the reason is checked as far as "Line ", without the number;
        // for the last one the whole sentence is expected.
        ui->ExpectBoxStartingWith(platform::TextWithPlainPaths(MensajeFichero(ruta, LoadStr(c.mensaje) + "\n" + LoadStr(32912) + c.motivo)));
        EXPECT_FALSE(c.escribir(ruta)) << c.nombre;
        EXPECT_EQ(Leer(ruta), "<missing>") << c.nombre;
        ui->CheckBoxes();
    }
}

} // namespace

namespace {

// The box says what the refused value is and what its row takes.
TEST_F(FicherosMapaEnterosTest, TheBoxQuotesTheValueAndSaysWhatItsRowTakes)
{
    const struct {
        std::string desde, hasta, motivo;
    } casos[] = {
        {"1.400000e+00", "0.9", "Line 4: \"0.9\" is out of range: it must be at least 1, or 0."},
        {"25.000", "-300", "Line 1: \"-300\" is out of range: it must be greater than -273.15."},
        {"", "x\n", "Line 14: \"x\" follows the end of the map."},
        {"1.000000e-01 7.000000e-01", "0 7.000000e-01",
         "Line 6: an efficiency point of mass flow 0 would be dropped: a point's mass flow lies above 0, and only a "
         "pair of zeros pads a speed line."},
    };
    for (const auto& c : casos) {
        TMapaCompresor m;
        std::string motivo;
        // LeerTexto hands the reason back through the pointer, so the wording can be compared
        // without a file path or a message in front of it.
        EXPECT_FALSE(m.LeerTexto(Cambiar(kCurvas, c.desde, c.hasta), &motivo));
        EXPECT_EQ(motivo, c.motivo);
    }
}

} // namespace

namespace {

// The smallest files the formats allow are taken.
TEST_F(FicherosMapaEnterosTest, TheSmallestFilesAreTaken)
{
    TMapaCompresor compresor;
    // Speeds from 1 to 1 give one curve, and mass flows from 0 to 1 in steps of 1 give it two
    // ratios, both 0 and so not measured. The header's final 0 announces no efficiency pairs, and
    // the blank line that closes a curve in kCurvas may then be absent. A minimum equal to its
    // maximum is accepted.
    EXPECT_TRUE(compresor.LeerTexto("1 0 1 1 1 0 1 1 0\n0\n0 0\n0\n0\n"));
    EXPECT_EQ(compresor.ContarCurvas(), 1);
    TMapaTurbina turbina;
    // Two curves, each with 0 points and rack position 0: a curve may be empty, and 0 lies within
    // the rack's travel.
    EXPECT_TRUE(turbina.LeerTexto("2\n0 0 0\n0 0 0\n"));
    EXPECT_EQ(turbina.ContarCurvas(), 2);
    TMapaCompresorTabla tabla;
    // One row, with both flow and speed at 0 and the ratio at 1, the lowest value a ratio above 0
    // may take.
    EXPECT_TRUE(tabla.LeerTexto("1 0 1\n0 0 1 1\n"));
    EXPECT_EQ(tabla.ContarFilas(), 1);
}

} // namespace
