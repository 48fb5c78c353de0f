/*
 * Checks which message file is picked for a program and how its lines become the texts that
 * LoadStr returns. A lookup holds the program's path, an override from the settings and the
 * languages of the interface; ChooseMessageFile turns it into a path, empty when no candidate
 * exists. LoadMessageTable then replaces the shared table, which LoadStr reads by number. Lookup
 * tests use files made in a temporary folder, while others use the real table beside the test
 * program.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/Registry.h"

using namespace platform;

namespace {

class MessagesTest : public ::testing::Test {
protected:
    // The table is shared by the whole test program: start from and leave the real one.
    void SetUp() override { ResetMessageTable(); }
    void TearDown() override { ResetMessageTable(); }

    std::string Path(const std::string& name) const
    {
        return QDir(dir.path()).filePath(QString::fromLatin1(name)).toLatin1().toStdString();
    }
    // Returns nothing because ASSERT_TRUE leaves the function it stands in with a plain return.
    void Write(const std::string& name, const QByteArray& content) const
    {
        QFile file(QString::fromLatin1(Path(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }

    // Made anew for each test and deleted with it, so files from one case can't be found by the
    // next.
    QTemporaryDir dir;
};

struct LookupCase {
    const char* name;
    std::string localeOverride;
    std::vector<std::string> files;  // made beside the program
    std::string chosen;              // "" when nothing is found
};

class MessagesLookup : public MessagesTest, public ::testing::WithParamInterface<LookupCase> {};

TEST_P(MessagesLookup, ChoosesTheFirstFileThatExists)
{
    const LookupCase& c = GetParam();
    for (const std::string& file : c.files)
        Write(file, "QUARIX-MESSAGES\t1\n");
    // The program and the interface languages are the same for every case; only the override and
    // the files present change.
    const MessageLookup lookup{Path("prog.exe"), c.localeOverride, {"en-GB", "fr"}};
    EXPECT_EQ(ChooseMessageFile(lookup), c.chosen.empty() ? std::string() : Path(c.chosen));
}

// Read in order, the cases give the priority: the override, each interface language as given or
// with an underscore, the two-letter language, then Quarix.es. With "de" set but no prog.de,
// prog.en-GB wins over prog.en_GB. The language replaces the extension, so prog.exe.en is not a
// candidate, and prog.es is passed over because no language asked for is "es".
const LookupCase kLookupCases[] = {
    {"OverrideFirst", "de", {"prog.de", "prog.en-GB", "prog.en", "Quarix.es"}, "prog.de"},
    {"UiLanguageAsGiven", "de", {"prog.en-GB", "prog.en_GB", "prog.en", "Quarix.es"}, "prog.en-GB"},
    {"UiLanguageUnderscored", "", {"prog.en_GB", "prog.fr", "prog.en"}, "prog.en_GB"},
    {"LaterUiLanguageBeforeTwoLetters", "", {"prog.fr", "prog.en"}, "prog.fr"},
    {"TwoLetterLanguage", "de", {"prog.en", "Quarix.es"}, "prog.en"},
    {"FallbackBesideTheProgram", "de", {"Quarix.es", "prog.es", "prog.exe.en"}, "Quarix.es"},
    {"NothingFound", "", {"prog.exe.en", "prog"}, ""},
};

INSTANTIATE_TEST_SUITE_P(Messages, MessagesLookup, ::testing::ValuesIn(kLookupCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MessagesTest, ProgramWithoutExtensionGetsTheLanguageAppended)
{
    Write("Quarix.fr", "QUARIX-MESSAGES\t1\n");
    // There is no Quarix.fr-FR, so the match comes from the two-letter form of the language.
    EXPECT_EQ(ChooseMessageFile({Path("Quarix"), "", {"fr-FR"}}), Path("Quarix.fr"));
    EXPECT_EQ(ChooseMessageFile({Path("Quarix"), "es", {"fr-FR"}}), Path("Quarix.fr"));  // no Quarix.es here
}

TEST_F(MessagesTest, RealTableBesideTheTestProgram)
{
    EXPECT_EQ(ChooseMessageFile(SystemMessageLookup()), ProgramDir() + "Quarix.es");
    EXPECT_EQ(LoadStr(401), "Error ");
    EXPECT_EQ(LoadStr(6601), "\nType:");
    // A number that is not in the table gives an empty text, not an error.
    EXPECT_EQ(LoadStr(-1), "");
    EXPECT_EQ(LoadStr(987654), "");
}

TEST_F(MessagesTest, LocaleOverrideComesFromTheSettings)
{
    {
        Registry reg;
        ASSERT_TRUE(reg.OpenKey("Software\\Quarix\\Locales", true));
        // The override is stored under the program's full path as the value's name.
        reg.WriteString(ProgramPath(), "xx");
    }
    const MessageLookup lookup = SystemMessageLookup();
    EXPECT_EQ(lookup.programPath, ProgramPath());
    EXPECT_EQ(lookup.localeOverride, "xx");
    EXPECT_FALSE(lookup.uiLanguages.empty());
    // Settings outlive the test, so the key is removed, and the override must then read as empty
    // again.
    Registry().DeleteKey("Software\\Quarix");
    EXPECT_EQ(SystemMessageLookup().localeOverride, "");
}

TEST_F(MessagesTest, TextsBecomeLatin1WithLineBreaks)
{
    // The file is UTF-8 and the texts come out as Latin-1: close equivalents replace some
    // characters, and others become one "?" each. The literals are split before "C" because C is a
    // hexadecimal digit and would be read as part of the escape.
    const struct {
        int id;
        const char* utf8;
        const char* latin1;
    } cases[] = {
        {1, "a\\nb\\n", "a\nb\n"},
        {2, "it\xE2\x80\x99s", "it's"},            // U+2019
        {3, "Wait\xE2\x80\xA6", "Wait..."},         // U+2026
        {4, "Dise\xC3\xB1o \xC2\xB0" "C", "Dise\xF1o \xB0" "C"},
        {5, "5 \xE2\x82\xAC", "5 ?"},              // the euro sign is not Latin-1
        {6, "x\xF0\x9F\x98\x80y", "x?y"},          // outside the basic plane: one character
        {7, "  blanks kept  ", "  blanks kept  "},
    };
    // Lines end in CR and LF here, and the expected texts have no CR, so it must be dropped
    // without trimming the blanks of case 7.
    QByteArray table = "QUARIX-MESSAGES\t1\r\n";
    for (const auto& c : cases)
        table += QByteArray::number(c.id) + '\t' + c.utf8 + "\r\n";
    Write("table.es", table);

    ASSERT_TRUE(LoadMessageTable(Path("table.es")));
    for (const auto& c : cases)
        EXPECT_EQ(LoadStr(c.id), c.latin1) << c.id;
    EXPECT_EQ(LoadStr(401), "");  // the loaded table replaced the real one
}

TEST_F(MessagesTest, UnreadableTableLeavesItEmpty)
{
    Write("bad.es", "401\tError \n");  // no header line
    EXPECT_FALSE(LoadMessageTable(Path("bad.es")));
    // The real table has "Error " under 401 and so does the rejected file; an empty answer shows
    // that neither is in use after a failed load.
    EXPECT_EQ(LoadStr(401), "");
    EXPECT_FALSE(LoadMessageTable(Path("absent.es")));
    EXPECT_EQ(LoadStr(401), "");
}

} // namespace
