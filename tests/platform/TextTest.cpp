/*
 * Fixes the exact results of the platform's text routines: number formatting and parsing, joining,
 * letter case, encodings and file names. Most tests walk a table of inputs and expected texts.
 * Parsers come in pairs, and the tests hold both to the same rule: the Try form returns false and
 * leaves its output alone, while the throwing form reports the offending text. The decimal
 * separator is global state shared by these conversions, so a test that changes it must put the
 * point back. 8-bit text is Latin-1, whereas paths are UTF-8, and the path tests check that the
 * two can stand in one message.
 */
#include "platform/Text.h"
#include "platform/ForeignText.h"

#include "platform/Exception.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <bit>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>

#include "NombresRuta.h"

using namespace platform;

namespace {

// The value is a long double, so a row written as a double or float literal is widened first and
// keeps that type's rounding error.
struct FormatCase {
    const char* pattern;
    long double value;
    const char* expected;
};

// Rounding works on the value actually held, with exact halves going away from zero: 0.125 gives
// 0.13, but 2.675 lies just below its half and gives 2.67. The section is settled by the rounded
// value: -0.01 under one decimal becomes 0.0 and uses the positive section, or the third one if
// there is one. A comma anywhere in the pattern turns grouping on. With an exponent, the digits
// before the point set how many integer digits appear, so 12345 under 00.0E+00 is 12.3E+03.
const FormatCase kFormatCases[] = {
    {"0.###", 2.71828, "2.718"},
    {"0.##", 0.125, "0.13"},                 // exact binary half: away from zero
    {"0.#", 0.25, "0.3"},
    {"0.#", -0.25, "-0.3"},
    {"0", 2.5, "3"},
    {"0", -2.5, "-3"},
    {"0", 0.5, "1"},
    {"0.##", 2.675, "2.67"},                 // 2.675 is held as 2.67499999...
    {"0.###", 2.675f, "2.675"},              // the float widened: 2.6749999523...
    {"0.###", 12.5, "12.5"},
    {"0.", 12.5, "13"},
    {"0.###", 0, "0"},
    {"0.###", 1e-5, "0"},
    {"0", -0.4, "0"},                        // rounds to zero: no minus sign
    {"#.##", 0, ""},
    {"#.##", 0.5, ".5"},
    {"00", 5, "05"},
    {"0.00", 1.5, "1.50"},
    {"0.0.0", 1.25, "1.25"},                 // only the first point counts
    {"0.###", 123456789012.3456, "123456789012.346"},
    {"#,##0.00", 1234567.891, "1,234,567.89"},
    {"#,##0.0", -1234567.25, "-1,234,567.3"},
    {"#,##0", 999, "999"},
    {"0,000", 5, "0,005"},
    {"0.0,0", 1234.5, "1,234.50"},           // where the comma stands does not matter
    {"0.00;(0.00)", -1.5, "(1.50)"},
    {"0.00;(0.00)", 1.5, "1.50"},
    {"0.0;(0.0)", -0.01, "0.0"},             // rounds to zero: the positive section, no sign
    {"0.0;-0.0;'zero'", 0, "zero"},
    {"0.0;-0.0;'zero'", 0.01, "zero"},
    {"0.0;;'zero'", -2, "-2.0"},             // empty negative section: the positive one
    {";(0)", -2.5, "(3)"},
    {";(0)", 2.5, "2.5"},                    // empty positive section: general format
    {"", 1.5, "1.5"},
    {"'x='0.0' m'", 2, "x=2.0 m"},
    {"\"a;b\"0", -5, "a;b-5"},               // minus before the first digit; ';' quoted
    {"0.###E+00", 12345.678, "1.235E+04"},
    {"0.###E+00", 1.5, "1.5E+00"},
    {"0.###E+00", 0, "0E+00"},
    {"0.00E-00", 12345, "1.23E04"},
    {"0.00E-00", 0.0012345, "1.23E-03"},
    {"0.000e+0", -0.5, "-5.000e-1"},
    {"0.####E+0", 1e-20, "1E-20"},
    {"00.0E+00", 12345, "12.3E+03"},
    {"0.######E+00", 6.02214076e23, "6.022141E+23"},
    {"0", 999999999999999999.0L, "999999999999999999"},
    {"0", 1e18, "1E18"},                     // too many integer digits: general format
    {"0.#", std::numeric_limits<long double>::infinity(), "INF"},
};

TEST(TextFormatFloat, FormatsPatterns)
{
    // The expectation is a single statement, so the loop needs no braces. The cast to double
    // affects just the value printed on failure.
    for (const FormatCase& c : kFormatCases)
        EXPECT_EQ(FormatFloat(c.pattern, c.value), c.expected)
            << "pattern \"" << c.pattern << "\" value " << static_cast<double>(c.value);
}

TEST(TextFloatToStr, GeneralFormatWith15Digits)
{
    const struct {
        long double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {100, "100"},
        {0.1, "0.1"},
        {0.1f, "0.100000001490116"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},
        {-0.5, "-0.5"},
        {123456.789, "123456.789"},
        {0.9999999999999999, "1"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {9999999999999999.0, "1E16"},
        {-2.5e15, "-2.5E15"},
        {1e20, "1E20"},
        {0.00001, "0.00001"},
        {0.000001, "1E-6"},
        {1.5e-7, "1.5E-7"},
        {std::numeric_limits<long double>::quiet_NaN(), "NAN"},
        {-std::numeric_limits<long double>::infinity(), "-INF"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.expected) << static_cast<double>(c.value);
}

// Every conversion that shows or reads a decimal separator follows the settable one.
TEST(TextDecimalSeparator, CommaSeparatorAppliesToAllConversions)
{
    // The separator belongs to the whole process, so this also notices a comma left behind by an
    // earlier test.
    ASSERT_EQ(DecimalSeparator(), '.');
    SetDecimalSeparator(',');
    // The thousand separator changes along with the decimal one; otherwise 1234.5 would have the
    // same mark in both places.
    EXPECT_EQ(ThousandSeparator(), '.');
    // In the pattern, the point and the comma keep their roles whatever the separators are; the
    // output alone changes.
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
    EXPECT_EQ(FloatToStr(-0.25), "-0,25");
    EXPECT_EQ(FloatToStr(1.5e-7), "1,5E-7");
    long double value = 0;
    EXPECT_TRUE(TryStrToFloat("2,5", value));
    EXPECT_EQ(value, 2.5L);
    // With the comma set, a point is not accepted as a second decimal separator.
    EXPECT_FALSE(TryStrToFloat("2.5", value));
    // Tests that run later in the same process expect the point.
    SetDecimalSeparator('.');
    EXPECT_EQ(ThousandSeparator(), ',');
    EXPECT_EQ(FormatFloat("0.0", 2.5), "2.5");
}

// Hexadecimal text, after $ or 0x, is taken as a 32-bit pattern, so $FFFFFFFF is -1, while decimal
// text must lie in the signed range. Leading blanks and a sign are accepted. The minimum is
// written as a subtraction because 2147483648 is not a 32-bit int literal.
TEST(TextStrToInt, AcceptsDecimalAndHexadecimal)
{
    const struct {
        const char* text;
        std::int32_t expected;
    } cases[] = {
        {"0", 0}, {"123", 123}, {"-45", -45}, {"+7", 7}, {"  12", 12}, {"007", 7},
        {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1},
        {"$FF", 255}, {"0x1f", 31}, {"-$10", -16}, {"$FFFFFFFF", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.expected) << c.text;
}

// Blanks are refused after the number, though not before it. A value one past either decimal limit
// fails, and so does a ninth hexadecimal digit.
TEST(TextStrToInt, RejectsWithTheLibraryMessage)
{
    for (const char* text : {"", " ", "12 ", "1.5", "abc", "--1", "- 1", "1e3", "$", "0x", "$G",
                             "2147483648", "-2147483649", "$100000000"}) {
        // A value that no conversion here should produce, so a parser that wrote its output before
        // failing would be noticed.
        std::int32_t untouched = 99;
        EXPECT_FALSE(TryStrToInt(text, untouched)) << text;
        EXPECT_EQ(untouched, 99) << text;
        try {
            StrToInt(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            // The message quotes the input unchanged, blanks included, even for the empty text.
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid integer value");
        }
    }
}

// Compared as long double, so 0.1 must be parsed at full precision: a result that went through
// double would differ from 0.1L. Blanks are accepted on both sides here, unlike for integers. The
// -0 row checks the value but not the sign, since -0 equals 0.
TEST(TextStrToFloat, AcceptsSignsBlanksAndExponents)
{
    const struct {
        const char* text;
        long double expected;
    } cases[] = {
        {"1.5", 1.5L}, {" -2.5e3 ", -2500.0L}, {".5", 0.5L}, {"5.", 5.0L}, {"+0.125", 0.125L},
        {"0012", 12.0L}, {"1.25E+2", 125.0L}, {"8e-1", 0.8L}, {"0.1", 0.1L}, {"-0", 0.0L},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloat(c.text), c.expected) << c.text;
}

// Among these are forms that C's strtod would take: inf, nan and 0x10. The comma fails because the
// separator is the point at this moment, and 1e99999 because it is beyond the long double range.
TEST(TextStrToFloat, RejectsWithTheLibraryMessage)
{
    for (const char* text : {"", "  ", "abc", "1,5", "1.5x", "1e", "e5", ".", "-", "inf", "nan",
                             "0x10", "1 5", "--1", "1.2.3", "1e99999"}) {
        long double untouched = 99;
        EXPECT_FALSE(TryStrToFloat(text, untouched)) << text;
        EXPECT_EQ(untouched, 99.0L) << text;
        try {
            StrToFloat(text);
            ADD_FAILURE() << "no error for '" << text << "'";
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), std::string("'") + text + "' is not a valid floating point value");
        }
    }
}

// The program's own files take every ordinary decimal form of a real a float holds, the
// shortest text of each float among them, and refuse what a float cannot hold and the forms
// C alone would take; a decimal comma of the user's changes nothing.
TEST(TextFileStrToFloat, TakesWhatAFloatHoldsAndRefusesTheRest)
{
    // The greatest finite float and the smallest positive one, a denormal; texts that round to
    // them must still be taken.
    const float mayor = std::numeric_limits<float>::max(), menor = std::numeric_limits<float>::denorm_min();
    // 498 zeros after the point and then a 1, that is 1e-499: far below any float, yet not zero.
    const std::string quinientas = "0." + std::string(498, '0') + "1";
    const struct {
        std::string texto;
        float valor;
    } tomados[] = {
        {"1", 1},           {"-2.5", -2.5f},  {"+3", 3},          {".5", 0.5f},         {"5.", 5},
        {"1e5", 1e5f},      {"1E+05", 1e5f},  {"2.5e-3", 2.5e-3f}, {"00012", 12},        {"-0", -0.0f},
        {"0.000", 0},       {"0e-999", 0},    {"101325.49", 101325.49f},
        {"3.4028235e+38", mayor}, {"1e-45", menor}, {"1." + std::string(500, '0') + "1", 1},
    };
    // Refused for size: 1e39 and -3.5e38 exceed the greatest float, about 3.4e38, and 1e-50 would
    // collapse to 0. The others are malformed or in forms that files do not use.
    const std::string rehusados[] = {
        "1e-50", quinientas, "-1e-50", "1e-99999", "0x10", "0X1p3", "inf", "-inf", "nan", "infinity", "1e39",
        "-3.5e38", "1,5", "", ".", "-", "1e", "1.5x", "1 5", "$10",
    };
    // The same two tables run under both separators, so 1,5 must be refused even while the user's
    // decimal mark is the comma.
    for (const char separador : {'.', ','}) {
        SetDecimalSeparator(separador);
        for (const auto& t : tomados) {
            float v = 99;
            EXPECT_TRUE(TryFileStrToFloat(t.texto, v)) << t.texto;
            // Comparing bits tells -0 from 0, which == would treat as equal.
            EXPECT_EQ(std::bit_cast<std::uint32_t>(v), std::bit_cast<std::uint32_t>(t.valor)) << t.texto;
        }
        for (const std::string& t : rehusados) {
            float v = 99;
            EXPECT_FALSE(TryFileStrToFloat(t, v)) << t;
            EXPECT_EQ(v, 99) << t;
        }
    }
    SetDecimalSeparator('.');
    // A text that names no 0 is never read as 0 by the shared rule, even where long double
    // cannot hold it either.
    long double leido = 1;
    // Starts as the opposite of what the first call must report, so a flag that was not written
    // would fail the test.
    bool cero = true;
    ASSERT_TRUE(TryStrToFloat(quinientas, leido, &cero));
    EXPECT_FALSE(cero);
    // Narrowed to float, 1e-499 is 0 although its text names another number, so the value counts
    // as lost. The same 0 is kept below, where the text really says zero.
    EXPECT_FALSE(FloatKeeps(static_cast<float>(leido), cero));
    ASSERT_TRUE(TryStrToFloat("-0.0e7", leido, &cero));
    EXPECT_TRUE(cero);
    EXPECT_TRUE(FloatKeeps(0.0f, cero));
}

TEST(TextIntToStr, WritesDecimal)
{
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(-42), "-42");
    // The greatest 64-bit value shows that the number is not cut to 32 bits.
    EXPECT_EQ(IntToStr(9223372036854775807LL), "9223372036854775807");
}

// A number joins the texts around it as a sentence reads, whatever blanks the table's texts
// carry at their ends.
TEST(TextJoinNumber, OneBlankBetweenATextAndItsNumber)
{
    // A blank is added when neither text brings one, and several at the join shrink to one. None
    // goes before closing punctuation such as a point, a comma or a bracket, nor after a text that
    // ends in a line break, nor in front of the number when the first text is empty. A line break
    // after the number keeps the single blank before it.
    const struct {
        const char *before, *number, *after, *joined;
    } cases[] = {
        {"Defining turbogroup number", "1", "", "Defining turbogroup number 1"},
        {"Defining duct number ", "3", "", "Defining duct number 3"},
        {"Defining throttle valve n\xBA", "0", "", "Defining throttle valve n\xBA 0"},
        {"The connection", "4", " does not have the required minimum number of ducts.",
         "The connection 4 does not have the required minimum number of ducts."},
        {"The duct", "2", "has not defined strecht.", "The duct 2 has not defined strecht."},
        {"Turbocharger number", "1", ". No inlet defined", "Turbocharger number 1. No inlet defined"},
        {"The valve number", "3, 7", "  has a diameter", "The valve number 3, 7 has a diameter"},
        {"compressor number ", "2", " \n Compressor pressure", "compressor number 2 \n Compressor pressure"},
        {"first line\n", "5", ", then", "first line\n5, then"},
        {"", "6", "", "6"},
        {" (not numbered yet: Edit > Numerate gives it number", "5", ")", " (not numbered yet: Edit > Numerate gives it number 5)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JoinNumber(c.before, c.number, c.after), c.joined) << c.before << "|" << c.after;
    // The number can also be given as an integer, with its sign kept.
    EXPECT_EQ(JoinNumber("Sensor number", -2, ":"), "Sensor number -2:");
}

// The plain functions change ASCII letters and leave bytes above 127 alone; the Ansi ones also map
// Latin-1 letters, whose cases lie 0x20 apart, as E9 and C9 do. The times and divide signs are
// 0x20 apart too but are not letters, so they must stay. Sharp s and y diaeresis have no capital
// in Latin-1 and stay as well.
TEST(TextCase, MapsLettersAndTrimsBlanks)
{
    // \xE9 e acute, \xC9 E acute, \xD7 times, \xF7 divide, \xDF sharp s, \xFF y diaeresis
    EXPECT_EQ(UpperCase("abc.pcs \xE9"), "ABC.PCS \xE9");
    EXPECT_EQ(LowerCase("ABC.PCS \xC9"), "abc.pcs \xC9");
    EXPECT_EQ(AnsiUpperCase("abc \xE9\xF7\xDF\xFF"), "ABC \xC9\xF7\xDF\xFF");
    EXPECT_EQ(AnsiLowerCase("ABC \xC9\xD7"), "abc \xE9\xD7");
    EXPECT_EQ(Trim(" \t a b \r\n"), "a b");
    EXPECT_EQ(Trim("   "), "");
    EXPECT_EQ(Trim("x"), "x");
}

TEST(TextLatin1, ConvertsToAndFromQString)
{
    // Every byte value except 0 must survive the trip there and back.
    std::string all;
    for (int c = 1; c < 256; ++c)
        all += static_cast<char>(c);
    EXPECT_EQ(FromQ(ToQ(all)), all);
    EXPECT_EQ(ToQ("a\xF1o"), QString::fromUtf8("año"));
    // A character outside Latin-1 becomes one question mark, even the emoji, which takes two
    // UTF-16 units in a QString.
    EXPECT_EQ(FromQ(QString::fromUtf8("año €😀")), "a\xF1o ??");
}

// Another program's output: valid UTF-8 as its characters, every other byte as Latin-1; the
// bytes of a character that more bytes could still complete are told apart.
TEST(TextUtf8OrLatin1, ShowsValidUtf8AndOtherBytesAsLatin1)
{
    // Some literals are split before a C because that letter would otherwise be read as another
    // hexadecimal digit of the escape. The last column counts the bytes at the end that could
    // still grow into a character: 1 for C3, 2 for E2 82, 3 for F0 9F 98. E0 80 counts 0, since
    // the byte after E0 must be at least A0. An unfinished tail is still shown as Latin-1.
    const struct {
        std::string bytes;
        QString texto;
        std::size_t incompleto;
    } casos[] = {
        {"plain", "plain", 0},
        {"25 \xC2\xB0" "C a\xC3\xB1o", QString::fromUtf8("25 \u00B0C a\u00F1o"), 0},
        {"25 \xB0" "C a\xF1o", QString::fromUtf8("25 \u00B0C a\u00F1o"), 0},
        {"\xE2\x82\xAC \xF0\x9F\x98\x80", QString::fromUtf8("\u20AC \U0001F600"), 0},
        {"\xC0\xAF \xE0\x80\xAF", QString::fromLatin1("\xC0\xAF \xE0\x80\xAF"), 0},        // overlong
        {"\xED\xA0\x80", QString::fromLatin1("\xED\xA0\x80"), 0},                          // surrogate
        {"\xF4\x90\x80\x80", QString::fromLatin1("\xF4\x90\x80\x80"), 0},                  // past U+10FFFF
        {"\xC3(", QString::fromLatin1("\xC3("), 0},
        {"a\xC3", QString::fromLatin1("a\xC3"), 1},
        {"a\xE2\x82", QString::fromLatin1("a\xE2\x82"), 2},
        {"a\xF0\x9F\x98", QString::fromLatin1("a\xF0\x9F\x98"), 3},
        {"a\xE0\x80", QString::fromLatin1("a\xE0\x80"), 0},  // no character begins so
        {"\x80", QString::fromLatin1("\x80"), 0},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Utf8OrLatin1(c.bytes), c.texto) << c.bytes;
        EXPECT_EQ(IncompleteUtf8Tail(c.bytes), c.incompleto) << c.bytes;
    }
}

TEST(TextPaths, PathsKeepTheFileSystemsBytesAndShowWholeInMessages)
{
    for (const testsupport::NombreRuta& n : testsupport::NombresRuta()) {
        const std::string path = "/home/" + n.carpeta + "/" + n.fichero + ".PCS";
        // Paths are decoded as UTF-8, unlike message text, so the same bytes passed through ToQ
        // would show other characters.
        EXPECT_EQ(PathToQ(path), QString::fromStdString(path)) << path;
        EXPECT_EQ(PathFromQ(QString::fromStdString(path)), path);
    }
    // In a message, a path shows whole in any script, beside the message table's Latin-1 text;
    // the plain text gives the path's own bytes back, marker bytes inside a path included.
    const std::string latin1 = "Proyecto n\xBA ";  // "nº" in the message table's 8-bit text
    std::vector<std::string> rutas = {"/a b/x.PCS", std::string("/r\x01ar\x02o\x03.PCS")};
    for (const testsupport::NombreRuta& n : testsupport::NombresRuta())
        rutas.push_back("/home/" + n.carpeta + "/" + n.fichero + ".PCS");
    for (const std::string& ruta : rutas) {
        // The path stands between two Latin-1 texts, so both its start and its end must be
        // recognisable for each part to be decoded in its own way.
        const std::string mensaje = latin1 + PathForMessage(ruta) + "\n" + latin1;
        EXPECT_EQ(TextForDisplay(mensaje), ToQ(latin1) + PathToQ(ruta) + "\n" + ToQ(latin1)) << ruta;
        EXPECT_EQ(TextWithPlainPaths(mensaje), latin1 + ruta + "\n" + latin1) << ruta;
    }
    EXPECT_EQ(TextForDisplay(latin1), ToQ(latin1)) << "a text without paths is Latin-1";
}

// The extension starts at the last point after the last slash, so /a.b/c has none, and .hidden is
// an extension as a whole. The file path keeps its final slash and the folder drops it, except for
// the root, where dropping it would leave nothing.
TEST(TextFileNames, SplitsPaths)
{
    const struct {
        const char* path;
        const char* name;
        const char* filePath;
        const char* dir;
        const char* ext;
    } cases[] = {
        {"/home/u/case.dat", "case.dat", "/home/u/", "/home/u", ".dat"},
        {"case.tar.gz", "case.tar.gz", "", "", ".gz"},
        {"/a.b/c", "c", "/a.b/", "/a.b", ""},
        {"/x.pcs", "x.pcs", "/", "/", ".pcs"},
        {"dir/", "", "dir/", "dir", ""},
        {"/a/.hidden", ".hidden", "/a/", "/a", ".hidden"},
        {"", "", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExtractFileName(c.path), c.name) << c.path;
        EXPECT_EQ(ExtractFilePath(c.path), c.filePath) << c.path;
        EXPECT_EQ(ExtractFileDir(c.path), c.dir) << c.path;
        EXPECT_EQ(ExtractFileExt(c.path), c.ext) << c.path;
    }
}

// The same rule for finding the extension applies: a point in a folder name is left alone and the
// new extension is appended. Of x.tar.gz just the last part changes, and an empty extension
// removes the old one with its point.
TEST(TextFileNames, ChangesExtensions)
{
    EXPECT_EQ(ChangeFileExt("/a/b.txt", ".dat"), "/a/b.dat");
    EXPECT_EQ(ChangeFileExt("/a.b/c", ".dat"), "/a.b/c.dat");
    EXPECT_EQ(ChangeFileExt("x.tar.gz", ".zip"), "x.tar.zip");
    EXPECT_EQ(ChangeFileExt("x.pcs", ""), "x");
}

TEST(TextFileNames, CreatesFindsAndDeletesFiles)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    for (const testsupport::NombreRuta& n : testsupport::NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        // The temporary folder's path is plain ASCII; the names are UTF-8, as on disk.
        const std::string dir = tmp.path().toStdString() + "/" + n.carpeta + "/sub";
        EXPECT_FALSE(DirectoryExists(dir));
        // Neither the named folder nor sub exists yet, so both levels must be made in one call.
        ASSERT_TRUE(ForceDirectories(dir));
        EXPECT_TRUE(QFileInfo(QString::fromStdString(dir)).isDir()) << "made under its own name";
        EXPECT_TRUE(DirectoryExists(dir));
        EXPECT_FALSE(FileExists(dir));

        const std::string file = dir + "/" + n.fichero + ".pcs";
        EXPECT_FALSE(FileExists(file));
        // Qt creates the file and looks at the disk on its own, so a mistake in encoding the name
        // could not cancel itself out between the platform functions.
        QFile f(QString::fromStdString(file));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_TRUE(FileExists(file));
        EXPECT_FALSE(DirectoryExists(file));
        EXPECT_TRUE(DeleteFile(file));
        // This asks the file system about the name again, independently of FileExists.
        EXPECT_FALSE(f.exists());
        EXPECT_FALSE(FileExists(file));
        // Deleting a file that is already gone reports false and does not throw.
        EXPECT_FALSE(DeleteFile(file));
    }
    // An empty path names no folder to make, and the call reports failure.
    EXPECT_FALSE(ForceDirectories(""));
}

} // namespace
