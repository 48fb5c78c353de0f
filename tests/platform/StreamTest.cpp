/*
 * Pins down the byte layout, the position rules and the error types of the platform streams.
 * Tables of lambdas drive the primitive and short-read tests: a value goes out through one call,
 * its bytes are compared with literals, and after a rewind it must come back equal. The memory
 * stream tests follow one position through reads, writes, growth, copies and moves, so an expected
 * number there depends on the steps before it in the same test. The file tests work in a temporary
 * folder and hand data from one stream object to another through the disk.
 */
#include <gtest/gtest.h>

#include "NombresRuta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <bit>
#include <cstring>
#include <functional>
#include <limits>

#include "platform/Exception.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

using Bytes = std::vector<std::uint8_t>;

// One row of the round trip: write must produce exactly bytes, and readBack must consume all of
// them, since the test expects nothing left over afterwards.
struct PrimitiveCase {
    const char* name;
    std::function<void(Stream&)> write;
    Bytes bytes;
    std::function<void(Stream&)> readBack;  // reads the value and checks it
};

// Takes the first eight bytes of v, which in the x86 80-bit format are the whole 64-bit mantissa
// with its leading 1 stored as the top bit. For 1.5 that is 0xC000000000000000. Another long
// double format would give other bits.
std::uint64_t ExtendedMantissa(long double v)
{
    std::uint64_t m;
    // Copying the bytes reads the representation without breaking the aliasing rules, as a pointer
    // cast would.
    std::memcpy(&m, &v, sizeof m);
    return m;
}

// The expected bytes are literals, so a write and a read that were wrong in the same way could not
// hide each other. -300 is 0xFED4 in two's complement, hence D4 FE. An extended value is eight
// mantissa bytes and then two of sign and exponent: 1.5 has C0 as its top mantissa byte, followed
// by FF 3F for 0x3FFF. A string is a 32-bit byte count and its text with no terminator, so the
// empty one is four zeros.
const PrimitiveCase kPrimitiveCases[] = {
    {"Int8", [](Stream& s) { s.WriteInt8(-2); }, {0xFE}, [](Stream& s) { EXPECT_EQ(s.ReadInt8(), -2); }},
    {"UInt8", [](Stream& s) { s.WriteUInt8(200); }, {0xC8}, [](Stream& s) { EXPECT_EQ(s.ReadUInt8(), 200); }},
    {"BoolTrue", [](Stream& s) { s.WriteBool(true); }, {0x01}, [](Stream& s) { EXPECT_TRUE(s.ReadBool()); }},
    {"BoolFalse", [](Stream& s) { s.WriteBool(false); }, {0x00}, [](Stream& s) { EXPECT_FALSE(s.ReadBool()); }},
    {"Int16", [](Stream& s) { s.WriteInt16(25); }, {0x19, 0x00}, [](Stream& s) { EXPECT_EQ(s.ReadInt16(), 25); }},
    {"Int16Negative", [](Stream& s) { s.WriteInt16(-300); }, {0xD4, 0xFE},
     [](Stream& s) { EXPECT_EQ(s.ReadInt16(), -300); }},
    {"UInt16", [](Stream& s) { s.WriteUInt16(0xABCD); }, {0xCD, 0xAB},
     [](Stream& s) { EXPECT_EQ(s.ReadUInt16(), 0xABCD); }},
    {"Int32", [](Stream& s) { s.WriteInt32(-19); }, {0xED, 0xFF, 0xFF, 0xFF},
     [](Stream& s) { EXPECT_EQ(s.ReadInt32(), -19); }},
    {"UInt32", [](Stream& s) { s.WriteUInt32(0x12345678u); }, {0x78, 0x56, 0x34, 0x12},
     [](Stream& s) { EXPECT_EQ(s.ReadUInt32(), 0x12345678u); }},
    {"Int64", [](Stream& s) { s.WriteInt64(0x0102030405060708LL); }, {8, 7, 6, 5, 4, 3, 2, 1},
     [](Stream& s) { EXPECT_EQ(s.ReadInt64(), 0x0102030405060708LL); }},
    {"Int64Min", [](Stream& s) { s.WriteInt64(std::numeric_limits<std::int64_t>::min()); },
     {0, 0, 0, 0, 0, 0, 0, 0x80},
     [](Stream& s) { EXPECT_EQ(s.ReadInt64(), std::numeric_limits<std::int64_t>::min()); }},
    {"Float", [](Stream& s) { s.WriteFloat(-0.1f); }, {0xCD, 0xCC, 0xCC, 0xBD},
     [](Stream& s) { EXPECT_EQ(std::bit_cast<std::uint32_t>(s.ReadFloat()), 0xBDCCCCCDu); }},
    {"Double", [](Stream& s) { s.WriteDouble(0.1); }, {0x9A, 0x99, 0x99, 0x99, 0x99, 0x99, 0xB9, 0x3F},
     [](Stream& s) { EXPECT_EQ(std::bit_cast<std::uint64_t>(s.ReadDouble()), 0x3FB999999999999AULL); }},
    {"ExtendedOneAndHalf", [](Stream& s) { s.WriteExtended(1.5L); },
     {0, 0, 0, 0, 0, 0, 0, 0xC0, 0xFF, 0x3F}, [](Stream& s) { EXPECT_EQ(s.ReadExtended(), 1.5L); }},
    {"ExtendedTenth", [](Stream& s) { s.WriteExtended(0.1L); },
     {0xCD, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xCC, 0xFB, 0x3F},
     [](Stream& s) {
         const long double v = s.ReadExtended();
         EXPECT_EQ(v, 0.1L);
         // The low bits matter: 0.1 passed through a double would come back with the mantissa
         // 0xCCCCCCCCCCCCD000.
         EXPECT_EQ(ExtendedMantissa(v), 0xCCCCCCCCCCCCCCCDULL);
     }},
    {"String", [](Stream& s) { s.WriteString("ab\xE9"); }, {3, 0, 0, 0, 'a', 'b', 0xE9},
     [](Stream& s) { EXPECT_EQ(s.ReadString(), "ab\xE9"); }},
    {"EmptyString", [](Stream& s) { s.WriteString(""); }, {0, 0, 0, 0},
     [](Stream& s) { EXPECT_EQ(s.ReadString(), ""); }},
};

class StreamPrimitive : public ::testing::TestWithParam<PrimitiveCase> {};

TEST_P(StreamPrimitive, WritesLittleEndianBytesAndReadsThemBack)
{
    const PrimitiveCase& c = GetParam();
    MemoryStream stream;
    c.write(stream);
    EXPECT_EQ(stream.Bytes(), c.bytes);

    // Writing left the position at the end, so without this rewind the read would find no bytes.
    stream.SetPosition(0);
    c.readBack(stream);
    EXPECT_EQ(stream.Remaining(), 0);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// and underscores, or GoogleTest refuses them.
INSTANTIATE_TEST_SUITE_P(Stream, StreamPrimitive, ::testing::ValuesIn(kPrimitiveCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Each value is read and written straight back, and the bytes are compared, because a NaN is
// unequal even to itself and -0 compares equal to 0. Passing through another floating type on the
// way could set the quiet bit and turn 0x7F800001 into 0x7FC00001.
TEST(StreamFloat, NaNPayloadsSurviveReadAndWrite)
{
    const Bytes bytes = {0x01, 0x00, 0x80, 0x7F,                          // signalling float NaN
                         0x05, 0x00, 0x00, 0x00, 0x00, 0x00, 0xF4, 0x7F,  // double NaN with payload
                         0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x80,  // double -0
                         0x01, 0, 0, 0, 0, 0, 0, 0, 0, 0};                // smallest denormal extended
    // The reads below must follow the order of the array: 4, 8, 8 and 10 bytes, 30 in all.
    MemoryStream in(bytes);
    MemoryStream out;
    out.WriteFloat(in.ReadFloat());
    out.WriteDouble(in.ReadDouble());
    out.WriteDouble(in.ReadDouble());
    out.WriteExtended(in.ReadExtended());
    EXPECT_EQ(out.Bytes(), bytes);
}

struct ShortReadCase {
    const char* name;
    std::size_t available;
    std::function<void(Stream&)> read;
};

// Each row holds fewer bytes than its type needs: one too few, except for Int64, which lacks four.
const ShortReadCase kShortReads[] = {
    {"Int32WithThreeBytes", 3, [](Stream& s) { s.ReadInt32(); }},
    {"Int16WithOneByte", 1, [](Stream& s) { s.ReadInt16(); }},
    {"Int8AtEnd", 0, [](Stream& s) { s.ReadInt8(); }},
    {"DoubleWithSevenBytes", 7, [](Stream& s) { s.ReadDouble(); }},
    {"ExtendedWithNineBytes", 9, [](Stream& s) { s.ReadExtended(); }},
    {"Int64WithFourBytes", 4, [](Stream& s) { s.ReadInt64(); }},
};

class StreamShortRead : public ::testing::TestWithParam<ShortReadCase> {};

TEST_P(StreamShortRead, RaisesReadError)
{
    // Parentheses build a vector of that many 0x11 bytes; braces would be taken as a list of two
    // elements.
    MemoryStream stream(Bytes(GetParam().available, 0x11));
    try {
        GetParam().read(stream);
        // Reached when the read returns normally. An exception of another type is not caught here,
        // and GoogleTest then fails the test itself.
        FAIL() << "no error";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Stream read error");
    }
}

INSTANTIATE_TEST_SUITE_P(Stream, StreamShortRead, ::testing::ValuesIn(kShortReads),
                         [](const auto& info) { return std::string(info.param.name); });

// The length must be held against the bytes that remain before any text is taken. With length 5
// and four text bytes the stream is 8 bytes long, and the position has to stay at 4.
TEST(StreamString, BadLengthRaisesBeforeReadingTheText)
{
    const struct {
        std::int32_t length;
        std::size_t textBytes;
    } cases[] = {{-1, 8}, {5, 4}, {std::numeric_limits<std::int32_t>::max(), 16}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.length);
        MemoryStream stream;
        stream.WriteInt32(c.length);
        // The temporary string lives until the end of the full expression, so its data stays valid
        // during the call.
        stream.WriteBuffer(std::string(c.textBytes, 'x').data(), c.textBytes);
        stream.SetPosition(0);
        EXPECT_THROW(stream.ReadString(), EReadError);
        EXPECT_EQ(stream.Position(), 4);  // only the length was consumed
    }
}

// Of 14 bytes, 10 remain after position 4, and 10 is the limit. The rows 11 x 1 and 6 x 2 would
// pass if the whole size were used instead. In the last row the product is 2^66 - 16, which wraps
// to -16 in 64 bits, so a plain multiplication and comparison would accept it.
TEST(StreamCount, CheckCountAgainstRemainingBytes)
{
    const struct {
        std::int64_t count, elementSize;
        bool fits;
    } cases[] = {
        {0, 8, true},   {10, 1, true},  {5, 2, true},  {11, 1, false}, {6, 2, false}, {-1, 1, false},
        {std::numeric_limits<std::int64_t>::max() / 2, 16, false},  // product overflows
    };
    MemoryStream stream(Bytes(14, 0));
    stream.SetPosition(4);
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " x " << c.elementSize);
        if (c.fits)
            EXPECT_NO_THROW(stream.CheckCount(c.count, c.elementSize));
        else
            EXPECT_THROW(stream.CheckCount(c.count, c.elementSize), EReadError);
    }
}

TEST(StreamMemory, PositionSizeAndRemaining)
{
    MemoryStream stream(Bytes(10, 0xAA));
    EXPECT_EQ(stream.Seek(4, SeekOrigin::Begin), 4);
    EXPECT_EQ(stream.Remaining(), 6);
    EXPECT_EQ(stream.Seek(-3, SeekOrigin::End), 7);
    EXPECT_EQ(stream.Seek(1, SeekOrigin::Current), 8);
    // A position beyond the end is allowed: the size stays 10, and Remaining gives 0 instead of
    // -2. The refused -1 that follows leaves the position at 12, which is why the next write lands
    // at index 12 after two zeros.
    stream.SetPosition(12);
    EXPECT_EQ(stream.Remaining(), 0);
    EXPECT_EQ(stream.Size(), 10);
    EXPECT_THROW(stream.SetPosition(-1), EReadError);

    // Writing beyond the end fills the gap with zeros.
    stream.WriteUInt8(0x55);
    EXPECT_EQ(stream.Bytes(), (Bytes{0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0xAA, 0, 0, 0x55}));

    // Shrinking leaves the position no bytes to read, whatever it was before.
    stream.SetSize(2);
    EXPECT_EQ(stream.Size(), 2);
    EXPECT_EQ(stream.Remaining(), 0);

    // Taking the bytes hands them over and leaves an empty stream at the start.
    const Bytes tomados = stream.TakeBytes();
    EXPECT_EQ(tomados, (Bytes{0xAA, 0xAA}));
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Position(), 0);
    // A position kept from the old contents would show here as zeros in front of the 0x11.
    stream.WriteUInt8(0x11);
    EXPECT_EQ(stream.Bytes(), (Bytes{0x11}));
    stream.Clear();
    EXPECT_EQ(stream.Size(), 0);
    EXPECT_EQ(stream.Position(), 0);
}

// Fields over bytes the stream already has are copied in place; its position, copies and
// moves, and its other operations see every one of them.
TEST(StreamMemory, FieldsInPlaceKeepThePositionForEveryOperation)
{
    MemoryStream stream(Bytes(12, 0));
    stream.WriteInt32(0x04030201);
    EXPECT_EQ(stream.Position(), 4);
    stream.WriteUInt16(0x0605);
    // The copy takes the position along but has bytes of its own: both streams now write at index
    // 6, and each must see its own value.
    MemoryStream copia(stream);
    EXPECT_EQ(copia.Position(), 6);
    copia.WriteUInt8(0x07);
    stream.WriteUInt8(0x17);
    EXPECT_EQ(copia.Bytes()[6], 0x07);
    EXPECT_EQ(stream.Bytes()[6], 0x17);

    // Past the end the stream grows through Write, and in place again after a seek back.
    stream.SetPosition(10);
    // Four bytes from index 10 of a 12-byte stream: two overwrite and two extend it, giving 14.
    stream.WriteInt32(-1);
    EXPECT_EQ(stream.Size(), 14);
    stream.SetPosition(1);
    // Indexes 1 and 2 hold 02 03, then Read takes 04 05, and ReadUInt8 takes 06. That leaves the
    // position at 6 and 8 of the 14 bytes unread.
    EXPECT_EQ(stream.ReadUInt16(), 0x0302);
    std::uint8_t leidos[2];
    EXPECT_EQ(stream.Read(leidos, 2), 2u);
    EXPECT_EQ(leidos[1], 0x05);
    EXPECT_EQ(stream.ReadUInt8(), 0x06);
    EXPECT_EQ(stream.Remaining(), 8);

    EXPECT_EQ(stream.ReadUInt8(), 0x17);

    // The move carries the position, 7 by now, so the next read takes index 7. The source must be
    // empty, at the start and usable again.
    MemoryStream movido(std::move(stream));
    EXPECT_EQ(movido.ReadUInt8(), 0);
    EXPECT_EQ(movido.Position(), 8);
    EXPECT_EQ(stream.Size(), 0);
    stream.WriteUInt8(0x33);
    EXPECT_EQ(stream.Bytes(), (Bytes{0x33}));

    EXPECT_EQ(movido.ReadUInt8(), 0);
    // Copy assignment replaces the earlier contents and brings over position 9. The shrink of
    // movido that follows puts its end right at that position, so its read fails, while copia
    // keeps its 14 bytes.
    copia = movido;
    EXPECT_EQ(copia.Position(), 9);
    movido.SetSize(9);
    EXPECT_THROW(movido.ReadUInt8(), EReadError);
    EXPECT_EQ(copia.Size(), 14);
    copia.SetPosition(10);
    EXPECT_EQ(copia.ReadInt32(), -1);
}

// A count of 0 stands for the whole source from its start; another count is taken from the
// source's position and moves it, here from 1 to 4. Asking for 3 bytes when 2 are left raises an
// error instead of copying fewer.
TEST(StreamCopy, CopiesCountFromPositionOrWholeSource)
{
    MemoryStream source(Bytes{1, 2, 3, 4, 5});
    source.SetPosition(1);
    MemoryStream part;
    EXPECT_EQ(part.CopyFrom(source, 3), 3);
    EXPECT_EQ(part.Bytes(), (Bytes{2, 3, 4}));

    MemoryStream whole;
    EXPECT_EQ(whole.CopyFrom(source, 0), 5);  // from the start although the source is at 4
    EXPECT_EQ(whole.Bytes(), (Bytes{1, 2, 3, 4, 5}));

    source.SetPosition(3);
    EXPECT_THROW(whole.CopyFrom(source, 3), EReadError);
}

class StreamFile : public ::testing::Test {
protected:
    // The temporary folder's path is plain ASCII; the name may be in any script (UTF-8).
    std::string PathOf(const std::string& name) const { return dir.path().toStdString() + "/" + name; }
    // GoogleTest builds a new fixture for each test, so each gets its own folder, which is removed
    // with its contents when the fixture is destroyed.
    QTemporaryDir dir;
};

TEST_F(StreamFile, WritesAndReadsFilesNamedInAnyScript)
{
    for (const testsupport::NombreRuta& n : testsupport::NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        // FileStream makes no folders: creating a file in a missing one raises an error, as the
        // next test shows.
        ASSERT_TRUE(QDir(dir.path()).mkpath(QString::fromStdString(n.carpeta)));
        const std::string name = PathOf(n.carpeta + "/" + n.fichero + ".pcs");
        {
            // The inner block destroys the writer before the file is looked at and opened again.
            FileStream out(name, FileMode::Create);
            out.WriteInt32(-19);
            out.WriteString("Tubo");
        }
        EXPECT_TRUE(QFile::exists(QString::fromStdString(name))) << "written under its own name";

        FileStream in(name, FileMode::OpenRead);
        // 4 bytes of integer, 4 of string length and 4 of text.
        EXPECT_EQ(in.Size(), 12);
        EXPECT_EQ(in.ReadInt32(), -19);
        EXPECT_EQ(in.Remaining(), 8);
        EXPECT_EQ(in.ReadString(), "Tubo");
        EXPECT_THROW(in.ReadUInt8(), EReadError);
        EXPECT_THROW(in.WriteUInt8(1), EWriteError);  // opened for reading only

        FileStream update(name, FileMode::OpenReadWrite);
        // Opening for update keeps the contents; without the seek the byte would replace the first
        // one and the size would stay at 12.
        update.Seek(0, SeekOrigin::End);
        update.WriteUInt8(7);
        EXPECT_EQ(update.Size(), 13);

        MemoryStream copy;
        copy.LoadFromFile(name);
        EXPECT_EQ(copy.Bytes().size(), 13u);
        copy.SaveToFile(name + ".copy");
        EXPECT_EQ(QFileInfo(QString::fromStdString(name + ".copy")).size(), 13);
    }
}

// The Cyrillic path lies in a folder that does not exist either, so both creating and opening it
// must fail. The type of the exception has to match the mode, beyond the text of its message.
TEST_F(StreamFile, OpenAndCreateErrorsNameTheFile)
{
    const std::string missing = PathOf("missing.pcs");
    const std::string inMissingFolder = PathOf("no-such-folder/new.pcs");
    // A name outside Latin-1 shows whole: the message carries the path's own bytes.
    const std::string cyrillic = PathOf("\xD0\xBC\xD0\xBE\xD1\x82\xD0\xBE\xD1\x80/new.PCS");  // мотор/new.PCS
    const std::string cyrillicShown = cyrillic;
    const struct {
        std::string name;
        FileMode mode;
        std::string prefix;
    } cases[] = {
        {missing, FileMode::OpenRead, "Cannot open file \"" + missing + "\". "},
        {missing, FileMode::OpenReadWrite, "Cannot open file \"" + missing + "\". "},
        {inMissingFolder, FileMode::Create, "Cannot create file \"" + inMissingFolder + "\". "},
        {cyrillic, FileMode::Create, "Cannot create file \"" + cyrillicShown + "\". "},
        {cyrillic, FileMode::OpenRead, "Cannot open file \"" + cyrillicShown + "\". "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prefix);
        try {
            FileStream stream(c.name, c.mode);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            // A path inside a message may carry marker bytes, so the plain form is needed before
            // comparing it with the raw path.
            const std::string mensaje = TextWithPlainPaths(e.Message());
            // Searching backwards from index 0 can match there alone, which makes this a test for
            // the prefix.
            EXPECT_EQ(mensaje.rfind(c.prefix, 0), 0u) << mensaje;
            EXPECT_GT(mensaje.size(), c.prefix.size()) << "no reason given";
            if (c.mode == FileMode::Create)
                EXPECT_NE(dynamic_cast<const EFCreateError*>(&e), nullptr);
            else
                EXPECT_NE(dynamic_cast<const EFOpenError*>(&e), nullptr);
        }
    }
    EXPECT_FALSE(QFile::exists(QString::fromStdString(missing)));  // opening never creates
}

TEST_F(StreamFile, MemoryStreamSavesAndLoads)
{
    MemoryStream out;
    out.WriteDouble(2.5);
    out.WriteString("x");
    out.SaveToFile(PathOf("mem.bin"));

    MemoryStream in;
    in.WriteUInt8(9);  // replaced by the load
    // Loading drops the old byte and puts the position at the start, ready for reading.
    in.LoadFromFile(PathOf("mem.bin"));
    EXPECT_EQ(in.Bytes(), out.Bytes());
    EXPECT_EQ(in.Position(), 0);
    EXPECT_THROW(in.LoadFromFile(PathOf("absent.bin")), EFOpenError);
}

} // namespace
