// The atomic writer reports a failed write with the system's own reason and leaves the old
// file as it was.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <dlfcn.h>
#include <sys/resource.h>

#include "platform/Exception.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"

using namespace platform;

// The last step of a save is the rename of the written file over the old one. This test
// program's own rename() stands in front of the system's: while renameFalla is set it fails
// as a rename over a busy target does, so the test can provoke that step's failure.
namespace {
bool renameFalla = false;
}

extern "C" int rename(const char* origen, const char* destino)
{
    if (renameFalla) {
        errno = EBUSY;
        return -1;
    }
    using Rename = int (*)(const char*, const char*);
    static const auto sistema = reinterpret_cast<Rename>(dlsym(RTLD_NEXT, "rename"));
    return sistema(origen, destino);
}

namespace {

// A file-size limit stands for a full disk: the write comes up short with the system's error.
// Both a file larger than the device's buffer and one that fits in it (written only when the
// buffer is flushed) must fail.
TEST(SaveFileTest, ShortWriteNamesTheSystemsReasonAndKeepsTheOldFile)
{
    for (const Durability durabilidad : {Durability::Disk, Durability::WorkingFile})
    for (const std::size_t tamano : {std::size_t{100000}, std::size_t{6000}}) {
        SCOPED_TRACE(tamano);
        SCOPED_TRACE(durabilidad == Durability::Disk ? "forced to the disk" : "working file");
        QTemporaryDir dir;
        const std::string fichero = FromQ(dir.filePath("proyecto.PCS"));
        SaveFile(fichero, std::vector<std::uint8_t>(100, 7));

        rlimit anterior{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
        const auto senal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limite = anterior;
        limite.rlim_cur = 4096;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
        std::string mensaje;
        try {
            SaveFile(fichero, std::vector<std::uint8_t>(tamano, 9), durabilidad);
        } catch (const Exception& e) {
            mensaje = e.Message();
        }
        setrlimit(RLIMIT_FSIZE, &anterior);
        std::signal(SIGXFSZ, senal);

        EXPECT_NE(mensaje.find(std::strerror(EFBIG)), std::string::npos) << mensaje;
        EXPECT_EQ(mensaje.find("Unknown error"), std::string::npos) << mensaje;
        QFile f(ToQ(fichero));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(100, 7));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"proyecto.PCS"}) << "no temporary file left";
    }
}

// The program's start-up ignores the file-size signal: a write past the limit fails as an
// error, as a full disk does, instead of ending the program with the user's work unsaved.
TEST(SaveFileTest, AWritePastTheSizeLimitIsAnErrorAfterTheStartUp)
{
    struct sigaction actual{};
    ASSERT_EQ(sigaction(SIGXFSZ, nullptr, &actual), 0);
    EXPECT_EQ(actual.sa_handler, SIG_IGN);

    QTemporaryDir dir;
    const std::string fichero = FromQ(dir.filePath("proyecto.PCS"));
    SaveFile(fichero, std::vector<std::uint8_t>(100, 7));
    rlimit anterior{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    rlimit limite = anterior;
    limite.rlim_cur = 4096;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    EXPECT_THROW(SaveFile(fichero, std::vector<std::uint8_t>(100000, 9)), Exception);
    setrlimit(RLIMIT_FSIZE, &anterior);
    QFile f(ToQ(fichero));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray(100, 7));
}

// Either way the new bytes replace the old file whole, and nothing else is left in the folder.
TEST(SaveFileTest, ReplacesTheOldFileWhole)
{
    for (const Durability durabilidad : {Durability::Disk, Durability::WorkingFile}) {
        SCOPED_TRACE(durabilidad == Durability::Disk ? "forced to the disk" : "working file");
        QTemporaryDir dir;
        const std::string fichero = FromQ(dir.filePath("deshacer.tmp"));
        SaveFile(fichero, std::vector<std::uint8_t>(300, 1), durabilidad);
        SaveFile(fichero, std::vector<std::uint8_t>(20, 2), durabilidad);
        QFile f(ToQ(fichero));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(20, 2));
        f.close();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"deshacer.tmp"});
    }
}

// A failed rename, the commit of either way of saving, is reported with the system's reason and
// leaves the old file whole and no temporary file behind.
TEST(SaveFileTest, AFailedRenameIsReportedAndKeepsTheOldFile)
{
    for (const Durability durabilidad : {Durability::Disk, Durability::WorkingFile}) {
        SCOPED_TRACE(durabilidad == Durability::Disk ? "forced to the disk" : "working file");
        QTemporaryDir dir;
        const std::string fichero = FromQ(dir.filePath("proyecto.PCS"));
        SaveFile(fichero, std::vector<std::uint8_t>(100, 7), durabilidad);
        std::string mensaje;
        renameFalla = true;
        try {
            SaveFile(fichero, std::vector<std::uint8_t>(50, 9), durabilidad);
        } catch (const Exception& e) {
            mensaje = e.Message();
        }
        renameFalla = false;
        EXPECT_NE(mensaje.find("Cannot write file"), std::string::npos) << mensaje;
        QFile f(ToQ(fichero));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(100, 7));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"proyecto.PCS"}) << "no temporary file left";
    }
}

} // namespace
