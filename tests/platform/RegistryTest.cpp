/*
 * Exercises the settings store by writing through one Registry object and reading the values back,
 * in the tests about the disk after that object has been closed or destroyed. The store path is
 * shared by all Registry objects, so the fixture points it into a temporary folder before each
 * test and restores it afterwards. Within a test a key is opened first, and value calls and
 * relative key names then refer to that key.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Exception.h"
#include "platform/Registry.h"

using namespace platform;

namespace {

// The backslash separates a parent key from its subkey; opening the two parts one after the other
// reaches the same key.
const char* const kKey = "Software\\Vetra preprocessing";

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Must be read before the path is replaced, or TearDown would have nothing to restore and
        // later tests would inherit this one's store.
        previousStore = Registry::StoreFile();
        Registry::SetStoreFile(Path("settings.ini"));
    }
    void TearDown() override { Registry::SetStoreFile(previousStore); }

    std::string Path(const char* name) const { return QDir(dir.path()).filePath(name).toLatin1().toStdString(); }

    // Points the store at a copy of the file, so what follows reads only what reached the disk.
    void ReopenFromCopyOfFile()
    {
        // QFile::copy refuses to overwrite, so this helper can succeed only once per test.
        ASSERT_TRUE(QFile::copy(QString::fromLatin1(Path("settings.ini")), QString::fromLatin1(Path("copy.ini"))));
        Registry::SetStoreFile(Path("copy.ini"));
    }

    // Built byte by byte because the run starts with a zero byte, which would end a C string
    // literal at once.
    static std::string AllBytes()
    {
        std::string bytes;
        // The counter is an int because an unsigned char would wrap from 255 to 0 and never reach
        // 256.
        for (int b = 0; b < 256; ++b)
            bytes += static_cast<char>(b);
        return bytes;
    }

    QTemporaryDir dir;
    std::string previousStore;
};

TEST_F(RegistryTest, ValuesKeepTheirKindInTheStoreFile)
{
    // Gathers characters that can carry meaning in INI text, so a missing escape would change the
    // value read back.
    const std::string tricky = "a, b; c = \"d\" \\e [f] #g @h";
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        // The smallest int, -2147483648, is written as a subtraction because 2147483648 does not
        // fit in an int.
        reg.WriteInteger("DistanciaGrid", -2147483647 - 1);
        reg.WriteInteger("ColorFondo", 0x00C0C0C0);
        reg.WriteBool("GridActivo", true);
        reg.WriteBool("IsLittle", false);
        reg.WriteString("Proyecto1", "C:\\Proyectos\\Motor dise\xF1o.PCS");
        reg.WriteString("Proyecto2", "");
        reg.WriteString("Tricky", tricky);
        reg.WriteString("Bytes", AllBytes());
        reg.WriteString("/opt/quarix/Quarix", "es");  // a value named by a path
        reg.CloseKey();
    }
    ReopenFromCopyOfFile();

    Registry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    EXPECT_EQ(reg.ReadInteger("DistanciaGrid"), -2147483647 - 1);
    EXPECT_EQ(reg.ReadInteger("ColorFondo"), 0x00C0C0C0);
    EXPECT_TRUE(reg.ReadBool("GridActivo"));
    EXPECT_FALSE(reg.ReadBool("IsLittle"));
    EXPECT_EQ(reg.ReadString("Proyecto1"), "C:\\Proyectos\\Motor dise\xF1o.PCS");
    // ReadString also returns an empty string for a missing value, so only this check proves that
    // the empty one was stored.
    EXPECT_TRUE(reg.ValueExists("Proyecto2"));
    EXPECT_EQ(reg.ReadString("Proyecto2"), "");
    EXPECT_EQ(reg.ReadString("Tricky"), tricky);
    EXPECT_EQ(reg.ReadString("Bytes"), AllBytes());
    EXPECT_EQ(reg.ReadString("/opt/quarix/Quarix"), "es");
    EXPECT_FALSE(reg.KeyExists("opt"));  // the name's slashes make no subkeys
}

TEST_F(RegistryTest, WrongKindOrMissingValueRaises)
{
    Registry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, true));
    // Digits in a string do not make it an integer: ReadInteger must still refuse this value.
    reg.WriteString("Texto", "12");
    reg.WriteInteger("Numero", 12);
    reg.WriteBool("Bandera", true);

    // Each row asks for the wrong kind: {"Numero", false} calls ReadString on the integer 12.
    // "Falta" was never written, and reading it as an integer raises the same message as a wrong
    // kind.
    const struct {
        const char* name;
        bool asInteger;
    } wrong[] = {{"Texto", true}, {"Numero", false}, {"Bandera", false}, {"Falta", true}};
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.name);
        try {
            if (c.asInteger)
                reg.ReadInteger(c.name);
            else
                reg.ReadString(c.name);
            ADD_FAILURE() << "no error";
        } catch (const ERegistryException& e) {
            EXPECT_EQ(e.Message(), std::string("Invalid data type for '") + c.name + "'");
        }
    }
    EXPECT_THROW(reg.ReadBool("Texto"), ERegistryException);
    EXPECT_FALSE(reg.ValueExists("Falta"));
    // Unlike ReadInteger, ReadString takes a missing value as empty and does not raise.
    EXPECT_EQ(reg.ReadString("Falta"), "");
}

TEST_F(RegistryTest, KeysOpenCreateAndDelete)
{
    Registry reg;
    EXPECT_FALSE(reg.OpenKey(kKey, false));
    // The failed open above must not have created the key as a side effect.
    EXPECT_FALSE(reg.KeyExists(kKey));

    ASSERT_TRUE(reg.OpenKey("Software", true));
    ASSERT_TRUE(reg.OpenKey("Vetra preprocessing", true));  // relative to the open key
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists(kKey));  // exists while still empty

    ASSERT_TRUE(reg.OpenKey("\\Software\\Vetra preprocessing\\", false));
    reg.WriteInteger("ColorGrid", 5);
    // The open key moves up to the parent, so ColorGrid, written in the subkey, is out of sight.
    EXPECT_TRUE(reg.OpenKey("\\Software", false));  // a leading backslash starts at the root
    EXPECT_FALSE(reg.ValueExists("ColorGrid"));
    EXPECT_TRUE(reg.KeyExists("Vetra preprocessing"));
    EXPECT_FALSE(reg.OpenKey("Missing", false));
    EXPECT_FALSE(reg.ValueExists("ColorGrid"));  // a failed open leaves the key as it was

    // Resolves only because the failed open of "Missing" left the parent key open.
    ASSERT_TRUE(reg.OpenKey("Vetra preprocessing", false));
    EXPECT_TRUE(reg.DeleteValue("ColorGrid"));
    EXPECT_FALSE(reg.DeleteValue("ColorGrid"));
    // Deleting the last value keeps the key. The leading backslash is needed because a key is
    // still open and a plain name would be relative to it.
    EXPECT_TRUE(reg.KeyExists("\\Software\\Vetra preprocessing"));
    reg.CloseKey();

    // Deleting the parent takes its subkey with it.
    EXPECT_TRUE(reg.DeleteKey("Software"));
    EXPECT_FALSE(reg.KeyExists(kKey));
    EXPECT_FALSE(reg.DeleteKey("Software"));
}

TEST_F(RegistryTest, EmptyCreatedKeyReachesTheFile)
{
    {
        // No CloseKey here: the end of the scope alone must be enough for the empty key to reach
        // the file.
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
    }
    ReopenFromCopyOfFile();
    Registry reg;
    EXPECT_TRUE(reg.KeyExists(kKey));
    EXPECT_TRUE(reg.OpenKey(kKey, false));
}

// A key created empty carries a mark only while it holds nothing: the settings file has no
// stray marker entry once values are written, and the key stays when its last value goes.
TEST_F(RegistryTest, AKeyWithValuesCarriesNoEmptyMark)
{
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey(kKey, true));
        reg.WriteString("Proyecto1", "a");
        reg.WriteInteger("DistanciaGrid", 10);
        reg.CloseKey();
    }
    QFile f(QString::fromLatin1(Path("settings.ini")));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray texto = f.readAll();
    f.close();
    // Searches the raw text, which works because neither the key nor the value names written above
    // contain "key=".
    EXPECT_FALSE(texto.contains("key=")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("Proyecto1")) << texto.toStdString();

    Registry reg;
    ASSERT_TRUE(reg.OpenKey(kKey, false));
    EXPECT_TRUE(reg.DeleteValue("Proyecto1"));
    EXPECT_TRUE(reg.DeleteValue("DistanciaGrid"));
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists(kKey)) << "emptied, the key is still there";
}

} // namespace
