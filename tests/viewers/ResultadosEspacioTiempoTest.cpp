// The space-time result file read whole: values, means and the scale's bounds, the layouts a
// file may take, the files that hold no results, and damaged files refused naming their line.
#include <gtest/gtest.h>

#include "platform/Messages.h"

#include "viewers/EjesGrafica.h"
#include "viewers/FrmGestorResET.h"
#include "viewers/ResultadosEspacioTiempo.h"
#include "viewers/TablaResultados.h"

namespace {

// One cylinder (1), one plenum (2), pipes 3 (2 sections) and 5 (3 sections), two instants.
const char* const kDosInstantes = "1 1 2\n1\n2\n3 5\n2 3\n2\n"
                                  "0.0 101325.0 100000.0 1.0 2.0 3.0 4.0 5.0\n"
                                  "360.0 101000.0 99000.0 1.5 2.5 3.5 4.5 5.5";

// One row is the angle followed by cylinder, plenum and pipe section values, so the 1 + 1 + 2 + 3
// = 7 values an instant leave the angle out. An index such as IndiceTubo(1) + 2 picks the third
// section of the second pipe.
TEST(ResultadosEspacioTiempo, TwoInstantsGiveValuesMeansAndBounds)
{
    TResultadosEspacioTiempo r;
    ASSERT_EQ(r.Leer(kDosInstantes), LecturaEspacioTiempo::Leida);
    EXPECT_EQ(r.Cilindros(), 1);
    EXPECT_EQ(r.Depositos(), 1);
    EXPECT_EQ(r.Tubos(), 2);
    EXPECT_EQ(r.Instantes(), 2);
    EXPECT_EQ(r.NumeroCilindro(0), 1);
    EXPECT_EQ(r.NumeroDeposito(0), 2);
    EXPECT_EQ(r.NumeroTubo(0), 3);
    EXPECT_EQ(r.NumeroTubo(1), 5);
    EXPECT_EQ(r.ValoresPorInstante(), 7);
    EXPECT_EQ(r.Angulos(), (std::vector<float>{0.0f, 360.0f}));
    // Each mean runs over the two instants of one value: (101325 + 101000) / 2 = 101162.5 for the
    // cylinder and (5 + 5.5) / 2 = 5.25 for the last section of pipe 5.
    EXPECT_FLOAT_EQ(r.Media(r.IndiceCilindro(0)), 101162.5f);
    EXPECT_FLOAT_EQ(r.Media(r.IndiceDeposito(0)), 99500.0f);
    EXPECT_FLOAT_EQ(r.Media(r.IndiceTubo(0)), 1.25f);
    EXPECT_FLOAT_EQ(r.Media(r.IndiceTubo(1) + 2), 5.25f);
    EXPECT_FLOAT_EQ(r.Valor(1, r.IndiceTubo(1)), 3.5f);
    EXPECT_EQ(r.Historia(r.IndiceDeposito(0)), (std::vector<float>{100000.0f, 99000.0f}));
    // The smallest value is 1 although the first angle is 0: angles take no part in the bounds.
    // The bounds of the means are kept apart from those of the single values.
    EXPECT_FLOAT_EQ(r.MaximoInstantes, 101325.0f);
    EXPECT_FLOAT_EQ(r.MinimoInstantes, 1.0f);
    EXPECT_FLOAT_EQ(r.MaximoMedias, 101162.5f);
    EXPECT_FLOAT_EQ(r.MinimoMedias, 1.25f);
}

// Counts that are all 0 form a valid file with nothing to show, which is told apart from a damaged
// one. Either way the reader must be left empty.
TEST(ResultadosEspacioTiempo, FilesWithoutResultsAreRefusedWithZeroBounds)
{
    using L = LecturaEspacioTiempo;
    const std::pair<const char*, L> casos[] = {
        {"0 0 0\n3\n", L::SinResultados},                 // all counts 0
        {"", L::Danada},                                    // empty
        {"abc", L::Danada},                                 // not three integers
        {"1 1\n", L::Danada},                              // ends inside the counts
        {"-1 0 1\n5\n3\n1\n0 1 2 3\n", L::Danada},       // a negative count
        {"1 0 0\n1\n2000000000\n0 1\n", L::Danada},      // more instants than the text holds
        {"0 0 1\n3\n2000000000\n0\n", L::Danada},        // more sections than the text holds
        {"1 0 0\n1 x\n", L::Danada},                      // a word in the header
    };
    for (const auto& [texto, lectura] : casos) {
        TResultadosEspacioTiempo r;
        EXPECT_EQ(r.Leer(texto), lectura) << texto;
        // Counts read before the damage must not survive it: "1 0 0\n1 x" announces a cylinder
        // before the bad word, yet Cilindros() has to give 0.
        EXPECT_EQ(r.Cilindros() + r.Depositos() + r.Tubos() + r.Instantes(), 0) << texto;
        EXPECT_EQ(r.MaximoInstantes, 0.0f) << texto;
        EXPECT_EQ(r.MinimoMedias, 0.0f) << texto;
    }
}

// The bounds hold every value wherever it lies, beyond 1e10 on either side too (2^34 and 2^35).
TEST(ResultadosEspacioTiempo, BoundsHoldEveryValue)
{
    // With a single cylinder there is one value an instant and one mean, so the largest mean is
    // simply the mean of the two values.
    struct Caso {
        const char* texto;
        std::vector<float> cilindro;  // the cylinder's values at both instants
        float maximo, minimo, mediaMaxima;
    };
    // The positive case fails a minimum that starts from a fixed number such as 1e10, the negative
    // one a maximum that starts from 0. Powers of two are exact in a float, as is their mean, 1.5
    // x 2^34 (0x1.8p34), so the checks can compare for equality.
    const Caso casos[] = {
        {"1 0 0\n1\n2\n0 5\n90 7", {5, 7}, 7, 5, 6},
        {"1 0 0\n1\n2\n0 17179869184\n90 34359738368", {0x1p34f, 0x1p35f}, 0x1p35f, 0x1p34f, 0x1.8p34f},
        {"1 0 0\n1\n2\n0 -34359738368\n90 -17179869184", {-0x1p35f, -0x1p34f}, -0x1p34f, -0x1p35f, -0x1.8p34f},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        TResultadosEspacioTiempo r;
        ASSERT_EQ(r.Leer(c.texto), LecturaEspacioTiempo::Leida) << r.Motivo();
        EXPECT_EQ(r.Historia(0), c.cilindro);
        EXPECT_EQ(r.MaximoInstantes, c.maximo);
        EXPECT_EQ(r.MinimoInstantes, c.minimo);
        EXPECT_EQ(r.MaximoMedias, c.mediaMaxima);
    }
}

// One cylinder (11), one plenum (12), pipes 13 (2 sections) and 15 (3 sections), two instants.
const std::string kValido = "1 1 2\n11\n12\n13 15\n2 3\n2\n"
                            "0 101325 100000 1 2 3 4 5\n"
                            "360 101000 99000 1.5 2.5 3.5 4.5 5.5\n";

std::string Cambiado(std::string texto, const std::string& de, const std::string& a)
{
    const std::size_t donde = texto.find(de);
    EXPECT_NE(donde, std::string::npos) << de;
    return donde == std::string::npos ? texto : texto.replace(donde, de.size(), a);
}

// The layouts a file may take: the header's numbers on lines of their own or shared, each row on a
// line of its own, lines ending in LF, CR LF or CR CR LF, blank lines between rows and at the end.
TEST(ResultadosEspacioTiempo, EveryLayoutOfTheSameResultsReadsTheSame)
{
    TResultadosEspacioTiempo valido;
    ASSERT_EQ(valido.Leer(kValido), LecturaEspacioTiempo::Leida) << valido.Motivo();
    const auto terminadas = [](const std::string& fin) {
        std::string t;
        for (char c : kValido)
            t += c == '\n' ? fin : std::string(1, c);
        return t;
    };
    // Even in the form with a shared header line, the number of instants ends its line before the
    // first row. The last form lacks the final line end.
    const std::string formas[] = {
        terminadas("\r\n"),
        terminadas("\r\r\n"),
        "1 1 2 11 12 13 15 2 3 2\n" + kValido.substr(kValido.find("0 101325")),
        Cambiado(kValido, "5\n360", "5\n\n  \n360") + "\n\n",
        "  " + Cambiado(kValido, "\n360 ", "\n\t360\t") + " ",
        kValido.substr(0, kValido.size() - 1),
    };
    for (const std::string& texto : formas) {
        SCOPED_TRACE(texto);
        TResultadosEspacioTiempo r;
        ASSERT_EQ(r.Leer(texto), LecturaEspacioTiempo::Leida) << r.Motivo();
        EXPECT_EQ(r.Cabecera().Numeros, valido.Cabecera().Numeros);
        EXPECT_EQ(r.Angulos(), valido.Angulos());
        // Compares both instants of each of the 7 values, so a layout that shifted a column would
        // show here.
        for (std::int64_t k = 0; k < valido.ValoresPorInstante(); ++k)
            EXPECT_EQ(r.Historia(k), valido.Historia(k)) << k;
    }
}

// A file damaged anywhere is refused whole, naming the line and why: a blank, CR or LF that
// splits a number is damage, not two numbers.
TEST(ResultadosEspacioTiempo, ADamagedFileIsRefusedWholeNamingItsLine)
{
    using platform::LoadStr;
    // The lower limit depends on the number: 0 for a count, 1 for an element number. The upper one
    // is the largest 32-bit signed integer.
    const auto fuera = [](const std::string& n, const std::string& desde) {
        return "\"" + n + "\"" + LoadStr(TLectorTexto::kMensajeFueraDeRango) + desde + LoadStr(TLectorTexto::kMensajeY) +
               "2147483647.";
    };
    // The message comes in two consecutive strings, with the announced instants between them and
    // the rows found after them.
    const auto anunciados = [](int n, int hay) {
        return LoadStr(kMensajeInstantesAnunciados) + std::to_string(n) + LoadStr(kMensajeInstantesAnunciados + 1) +
               std::to_string(hay) + ".";
    };
    // Expected where a count asks for more than the rest of the text can hold. Three instants of 8
    // numbers need at least 47 bytes and the two rows have 63, so that case fails later, at the
    // missing row; after the cut that leaves one row of 26 bytes, two instants (31 at least) are
    // refused at the count.
    const std::string cuenta = LoadStr(TLectorTexto::kMensajeCuenta);
    struct Caso {
        const char* que;
        std::string texto;
        std::string motivo;
    };
    const Caso casos[] = {
        {"a count -1", Cambiado(kValido, "1 1 2", "-1 1 2"), "Line 1: " + fuera("-1", "0")},
        {"an element number 0", Cambiado(kValido, "\n12\n", "\n0\n"), "Line 3: " + fuera("0", "1")},
        {"a section count -1", Cambiado(kValido, "2 3\n", "2 -1\n"), "Line 5: " + fuera("-1", "0")},
        {"instants 0 before two rows", Cambiado(kValido, "\n2\n0 ", "\n0\n0 "),
         "Line 7: " + LoadStr(kMensajeTrasUltimo)},
        {"instants past the rows", Cambiado(kValido, "\n2\n0 ", "\n3\n0 "), "Line 8: " + anunciados(3, 2)},
        {"instants past the end", Cambiado(kValido, "\n2\n0 ", "\n2000000000\n0 "),
         "Line 6: \"2000000000\"" + cuenta},
        {"the instants' line holds more", Cambiado(kValido, "\n2\n0 ", "\n2 0\n0 "),
         "Line 6: \"0\"" + LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a pipe's number split by a blank", Cambiado(kValido, "13 15", "1 3 15"), "Line 5: \"3\"" + cuenta},
        {"the instants split by a blank", Cambiado(kValido, "\n2\n0 ", "\n1 2\n0 "),
         "Line 6: \"2\"" + LoadStr(TLectorTexto::kMensajeTrasFinDeLinea)},
        {"a value split by a blank", Cambiado(kValido, "101325", "101 325"),
         "Line 7: " + MotivoFilaDistinta(9, 8)},
        {"a value split by a CR", Cambiado(kValido, "101325", "101\r325"), "Line 7: " + MotivoFilaDistinta(9, 8)},
        {"a value split by an LF", Cambiado(kValido, "101325", "101\n325"), "Line 7: " + MotivoFilaDistinta(2, 8)},
        {"an angle split by an LF", Cambiado(kValido, "\n360 ", "\n36\n0 "), "Line 8: " + MotivoFilaDistinta(1, 8)},
        {"a value that is no number", Cambiado(kValido, "99000", "99O00"),
         "Line 8: \"99O00\"" + LoadStr(TLectorTexto::kMensajeNoReal)},
        {"a value no float holds", Cambiado(kValido, "99000", "1e39"),
         "Line 8: \"1e39\"" + LoadStr(TLectorTexto::kMensajeNoReal)},
        {"a NUL after a value", Cambiado(kValido, "99000", std::string("99000\0", 6)),
         "Line 8: \"99000\\x00\"" + LoadStr(TLectorTexto::kMensajeNoReal)},
        {"a control byte before an element number", Cambiado(kValido, "\n12\n", "\n\x01" "12\n"),
         "Line 3: \"\\x0112\"" + LoadStr(TLectorTexto::kMensajeNoEntero)},
        {"a cut inside the last row", kValido.substr(0, kValido.size() - 5), "Line 8: " + MotivoFilaDistinta(7, 8)},
        {"a cut after the first row", kValido.substr(0, kValido.find("360")), "Line 6: \"2\"" + cuenta},
        {"bytes after the last row", kValido + "7\n", "Line 9: " + LoadStr(kMensajeTrasUltimo)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.que);
        TResultadosEspacioTiempo r;
        EXPECT_EQ(r.Leer(c.texto), LecturaEspacioTiempo::Danada);
        // The whole message is compared, so a change to its wording, its line number or the way
        // unprintable bytes are quoted shows up here.
        EXPECT_EQ(r.Motivo(), c.motivo);
        EXPECT_EQ(r.Cilindros() + r.Depositos() + r.Tubos() + r.Instantes(), 0);
        EXPECT_TRUE(r.Angulos().empty());
    }
}

// A header with elements but no instants is still read as results, and its element data stay
// available. The means must be 0 rather than the NaN of 0 / 0.
TEST(ResultadosEspacioTiempo, NoInstantsGiveZeroBoundsAndMeans)
{
    TResultadosEspacioTiempo r;
    ASSERT_EQ(r.Leer("1 0 1\n4\n7\n3\n0\n"), LecturaEspacioTiempo::Leida);
    EXPECT_EQ(r.Instantes(), 0);
    EXPECT_EQ(r.Secciones(0), 3);
    EXPECT_EQ(r.Media(r.IndiceTubo(0) + 2), 0.0f);
    EXPECT_EQ(r.MaximoInstantes, 0.0f);
    EXPECT_EQ(r.MinimoInstantes, 0.0f);
    EXPECT_EQ(r.MaximoMedias, 0.0f);
}

TEST(ResultadosEspacioTiempo, ColourScaleRunsFromBlueToRed)
{
    struct Caso {
        float valor, minimo, maximo;
        platform::TColor color;
    };
    // Colours hold blue in the high byte and red in the low one. The scale passes cyan, green and
    // yellow at its quarters, changing one channel at a time: at 0.125 green is halfway up (0x80),
    // at 0.875 halfway down (0x7F). Values outside the range take the colour of the nearer end,
    // and a range of no width gives blue for values on either side of it.
    const Caso casos[] = {
        {0.0f, 0, 1, 0xFF0000},  {0.25f, 0, 1, 0xFFFF00}, {0.5f, 0, 1, 0x00FF00},
        {0.75f, 0, 1, 0x00FFFF}, {1.0f, 0, 1, 0x0000FF},  {-3.0f, 0, 1, 0xFF0000},
        {9.0f, 0, 1, 0x0000FF},  {0.125f, 0, 1, 0xFF8000}, {0.875f, 0, 1, 0x007FFF},
        {5.0f, 2, 2, 0xFF0000},  {-1.0f, 2, 2, 0xFF0000},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(TfrmGestorResET::ObtenerColor(c.valor, c.minimo, c.maximo), c.color)
            << c.valor << " in [" << c.minimo << ", " << c.maximo << "]";
}

} // namespace
