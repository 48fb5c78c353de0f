// Files and folders named with bytes that are not valid UTF-8 (Latin-1 names of an older
// system) are reached by their bytes: listed, opened, written, renamed and removed.
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/SaveFile.h"
#include "platform/Stream.h"
#include "platform/Text.h"

using namespace platform;

namespace {

class FilesTest : public ::testing::Test {
protected:
    QTemporaryDir tmp;
    const std::string raiz = PathFromQ(tmp.path()) + "/";
    const std::string cafe = raiz + "caf\xE9/";
};

std::string Contenido(const std::string& fichero)
{
    QByteArray bytes;
    EXPECT_TRUE(ReadWholeFile(fichero, bytes)) << fichero;
    return bytes.toStdString();
}

TEST_F(FilesTest, FoldersAndFilesNamedByTheirBytes)
{
    ASSERT_TRUE(ForceDirectories(cafe + "sub\xF1/dentro"));
    EXPECT_TRUE(DirectoryExists(cafe + "sub\xF1/dentro"));
    EXPECT_FALSE(DirectoryExists(raiz + "caf\xC3\xA9")) << "the decoded name is another folder";
    SaveFile(cafe + "a\xF1o.PCS", std::string("uno").data(), 3);
    SaveFile(cafe + "B.pcs", std::string("dos").data(), 3);
    SaveFile(cafe + ".oculto", std::string("x").data(), 1);
    EXPECT_TRUE(FileExists(cafe + "a\xF1o.PCS"));
    EXPECT_FALSE(FileExists(cafe + "sub\xF1")) << "a folder is not a file";
    EXPECT_EQ(Contenido(cafe + "a\xF1o.PCS"), "uno");

    // Listed with their own bytes and kinds, sorted as read, case ignored.
    std::vector<std::string> nombres;
    for (const DirEntry& e : ListDirectory(cafe))
        nombres.push_back(e.name + (e.isDir ? "/" : "") + (e.Hidden() ? " hidden" : ""));
    EXPECT_EQ(nombres, (std::vector<std::string>{".oculto hidden", "a\xF1o.PCS", "B.pcs", "sub\xF1/"}));
    EXPECT_TRUE(ListDirectory(raiz + "falta").empty());

    // A rename never replaces what is there.
    EXPECT_FALSE(RenameFile(cafe + "a\xF1o.PCS", cafe + "B.pcs"));
    EXPECT_EQ(Contenido(cafe + "B.pcs"), "dos");
    EXPECT_TRUE(RenameFile(cafe + "a\xF1o.PCS", cafe + "\xFF.PCS"));
    EXPECT_EQ(Contenido(cafe + "\xFF.PCS"), "uno");
    EXPECT_FALSE(FileExists(cafe + "a\xF1o.PCS"));

    EXPECT_FALSE(RemoveDir(cafe + "sub\xF1")) << "not empty";
    EXPECT_TRUE(RemoveDir(cafe + "sub\xF1/dentro"));
    EXPECT_TRUE(RemoveDir(cafe + "sub\xF1"));
    EXPECT_TRUE(CreateDir(cafe + "nueva\xE9"));
    EXPECT_FALSE(CreateDir(cafe + "nueva\xE9")) << "already there";
    EXPECT_TRUE(DeleteFile(cafe + "\xFF.PCS"));
    EXPECT_FALSE(DeleteFile(cafe + "\xFF.PCS"));
}

// The stream on a disk file and the atomic writer take the path's bytes; a save that cannot
// replace the target (a folder of that name) is an error and leaves everything as it was.
TEST_F(FilesTest, StreamsAndSavesReachTheFileByItsBytes)
{
    ASSERT_TRUE(ForceDirectories(cafe));
    const std::string fichero = cafe + "motor\xE9.PCS";
    {
        FileStream s(fichero, FileMode::Create);
        s.WriteInt32(7);
        EXPECT_EQ(s.Size(), 4);
        s.Seek(0, SeekOrigin::Begin);
        EXPECT_EQ(s.ReadInt32(), 7);
        s.WriteInt32(9);
    }
    FileStream lectura(fichero, FileMode::OpenRead);
    EXPECT_EQ(lectura.Size(), 8);
    EXPECT_EQ(lectura.ReadInt32(), 7);
    EXPECT_EQ(lectura.ReadInt32(), 9);
    EXPECT_THROW(lectura.ReadInt32(), EReadError);
    EXPECT_THROW(FileStream(cafe, FileMode::OpenRead), EFOpenError) << "a folder is no file";

    ASSERT_TRUE(CreateDir(cafe + "carpeta.PCS"));
    EXPECT_THROW(SaveFile(cafe + "carpeta.PCS", std::string("x").data(), 1), EFCreateError);
    EXPECT_TRUE(DirectoryExists(cafe + "carpeta.PCS"));
    EXPECT_EQ(ListDirectory(cafe).size(), 2u) << "no temporary file left";
    QByteArray nada;
    EXPECT_FALSE(ReadWholeFile(cafe, nada));
}

// A path a file dialog gives back decoded finds the file or folder whose bytes show that way;
// a name shown alike by two entries, or not there at all, stays as encoded.
TEST_F(FilesTest, ChosenPathsComeBackAsTheirBytes)
{
    ASSERT_TRUE(ForceDirectories(cafe + "x"));
    SaveFile(cafe + "a\xF1o.PCS", std::string("1").data(), 1);
    SaveFile(cafe + "\xFE.PCS", std::string("1").data(), 1);
    SaveFile(cafe + "\xFF.PCS", std::string("1").data(), 1);
    struct Caso {
        std::string mostrado, bytes;
    };
    for (const Caso& c : {Caso{cafe + "a\xF1o.PCS", cafe + "a\xF1o.PCS"}, Caso{cafe, cafe.substr(0, cafe.size() - 1)},
                          Caso{cafe + "x", cafe + "x"}, Caso{cafe + "nuevo.PCS", cafe + "nuevo.PCS"},
                          Caso{cafe + "\xFE.PCS", cafe + PathFromQ(PathToQ("\xFE.PCS"))},
                          Caso{raiz + "falta/\xE9", raiz + "falta/" + PathFromQ(PathToQ("\xE9"))}}) {
        SCOPED_TRACE(c.mostrado);
        EXPECT_EQ(PathFromChosen(PathToQ(c.mostrado)), c.bytes);
    }
    EXPECT_TRUE(UrlOfPath(cafe + "a\xF1o.PCS").toEncoded().endsWith("/caf%E9/a%F1o.PCS"));
}

} // namespace
