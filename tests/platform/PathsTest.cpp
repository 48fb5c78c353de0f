// Folders named in any script: the settings store and its path values, the per-user folder,
// the message table beside the program and the program's own folder all reach their files.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

#include "NombresRuta.h"
#include "platform/Messages.h"
#include "platform/Paths.h"
#include "platform/QtUiDriver.h"
#include "platform/Registry.h"
#include "platform/Text.h"

using namespace platform;
using testsupport::NombreRuta;
using testsupport::NombresRuta;

namespace {

// A folder of the table made under the temporary folder; returns its path as bytes.
std::string Carpeta(const QTemporaryDir& tmp, const NombreRuta& n)
{
    const std::string carpeta = tmp.path().toStdString() + "/" + n.carpeta;
    QDir().mkpath(QString::fromStdString(carpeta));
    return carpeta;
}

TEST(PathsInAnyScript, SettingsStoreKeepsPathValuesAsTheirBytes)
{
    const std::string anterior = Registry::StoreFile();
    QTemporaryDir tmp;
    for (const NombreRuta& n : NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        const std::string carpeta = Carpeta(tmp, n);
        const std::string almacen = carpeta + "/settings.ini";
        const std::string proyecto = carpeta + "/" + n.fichero + ".PCS";
        Registry::SetStoreFile(almacen);
        {
            Registry r;
            ASSERT_TRUE(r.OpenKey("Software\\Vetra preprocessing", true));
            r.WritePath("Proyecto1", proyecto);
        }
        QFile fichero(QString::fromStdString(almacen));
        ASSERT_TRUE(fichero.open(QIODevice::ReadOnly)) << "the store is in its own folder";
        EXPECT_TRUE(fichero.readAll().contains(QByteArray::fromStdString(n.fichero))) << "readable in the file";
        Registry r;
        ASSERT_TRUE(r.OpenKey("Software\\Vetra preprocessing", false));
        EXPECT_EQ(r.ReadPath("Proyecto1"), proyecto);
        // A store written when paths were kept as Latin-1 texts still names the same file.
        r.WriteString("Proyecto2", "/x/caf\xE9.PCS");
        EXPECT_EQ(r.ReadPath("Proyecto2"), "/x/caf\xC3\xA9.PCS");
    }
    Registry::SetStoreFile(anterior);
}

// Path values whose bytes are not valid UTF-8 (Latin-1 names of an older system) read back as
// the same bytes, and so does a valid name that looks like the stored form of such a path.
TEST(PathsInAnyScript, SettingsKeepPathsThatAreNotUtf8)
{
    const std::string anterior = Registry::StoreFile();
    QTemporaryDir tmp;
    Registry::SetStoreFile(tmp.path().toStdString() + "/settings.ini");
    for (const std::string ruta : {"/x/caf\xE9/a\xF1o.PCS", "/x/\xFF\xFE%41 b.PCS", "%bytes%/x", "/x/caf\xC3\xA9.PCS"}) {
        {
            Registry r;
            ASSERT_TRUE(r.OpenKey("Software\\Vetra preprocessing", true));
            r.WritePath("Proyecto1", ruta);
        }
        Registry r;
        ASSERT_TRUE(r.OpenKey("Software\\Vetra preprocessing", false));
        EXPECT_EQ(r.ReadPath("Proyecto1"), ruta);
    }
    Registry::SetStoreFile(anterior);
}

TEST(PathsInAnyScript, PerUserFolderAndSettingsLiveUnderAHomeInAnyScript)
{
    const std::string usuario = UserDataDir(), almacen = Registry::StoreFile();
    const QByteArray home = qgetenv("HOME"), datos = qgetenv("XDG_DATA_HOME"), config = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir tmp;
    for (const NombreRuta& n : NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        const std::string carpeta = Carpeta(tmp, n);
        qputenv("HOME", QByteArray::fromStdString(carpeta));
        qunsetenv("XDG_DATA_HOME");
        qunsetenv("XDG_CONFIG_HOME");
        SetUserDataDir("");
        Registry::SetStoreFile("");
        const std::string propia = UserDataDir();
        EXPECT_EQ(propia, carpeta + "/.local/share/Quarix/");
        EXPECT_TRUE(QFileInfo(QString::fromStdString(propia)).isDir()) << "made under its own name";
        EXPECT_EQ(Registry::StoreFile(), carpeta + "/.config/Quarix/settings.ini");
    }
    qputenv("HOME", home);
    datos.isNull() ? qunsetenv("XDG_DATA_HOME") : qputenv("XDG_DATA_HOME", datos);
    config.isNull() ? qunsetenv("XDG_CONFIG_HOME") : qputenv("XDG_CONFIG_HOME", config);
    SetUserDataDir(usuario);
    Registry::SetStoreFile(almacen);
}

TEST(PathsInAnyScript, MessageTableBesideAProgramInAnyFolder)
{
    QTemporaryDir tmp;
    for (const NombreRuta& n : NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        const std::string carpeta = Carpeta(tmp, n);
        QFile tabla(QString::fromStdString(carpeta + "/Quarix.es"));
        ASSERT_TRUE(tabla.open(QIODevice::WriteOnly));
        tabla.write("QUARIX-MESSAGES\t1\n100\tFile\n");
        tabla.close();
        const std::string elegida = ChooseMessageFile({carpeta + "/Quarix", "", {"xx"}});
        EXPECT_EQ(elegida, carpeta + "/Quarix.es");
        ASSERT_TRUE(LoadMessageTable(elegida));
        EXPECT_EQ(LoadStr(100), "File");
    }
    ResetMessageTable();
}

TEST(PathsInAnyScript, FileDialogsStartInTheirFolderAndHandBackTheFileSystemsBytes)
{
    QTemporaryDir tmp;
    for (const NombreRuta& n : NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        const std::string carpeta = Carpeta(tmp, n);
        const std::string proyecto = carpeta + "/" + n.fichero + ".PCS";
        QFile(QString::fromStdString(proyecto)).open(QIODevice::WriteOnly);
        QFileDialog dialogo;
        dialogo.setOption(QFileDialog::DontUseNativeDialog);
        FileDialogRequest peticion;
        peticion.filter = "PCS preprocess Files |*.PCS|All files |*.*";
        peticion.initialDir = carpeta;
        peticion.fileName = n.fichero + ".PCS";
        PrepareFileDialog(dialogo, peticion);
        EXPECT_EQ(dialogo.directory().absolutePath(), QString::fromStdString(carpeta));
        EXPECT_EQ(ChosenFiles(dialogo), std::vector<std::string>{proyecto});
    }
}

// The running program's folder can only be tested by running a program from such a folder:
// this test program is linked into each folder of the table with its message table and run
// there, with the folder it should find itself in.
constexpr const char* kCarpetaEsperada = "QUARIX_CARPETA_ESPERADA";

TEST(PathsInAnyScript, ProgramInAFolderInAnyScriptFindsItselfAndItsMessages)
{
    const QByteArray esperada = qgetenv(kCarpetaEsperada);
    if (!esperada.isEmpty()) {
        // The copy run from the folder.
        EXPECT_EQ(ProgramDir(), esperada.toStdString());
        EXPECT_EQ(ProgramPath(), esperada.toStdString() + ExtractFileName(ProgramPath()));
        EXPECT_EQ(LoadStr(100), "File") << "the message table beside the program";
        return;
    }
    // Under the program's own folder, so that the program can be linked rather than copied.
    QTemporaryDir tmp(QString::fromStdString(ProgramDir()) + "rutas-XXXXXX");
    ASSERT_TRUE(tmp.isValid());
    const std::string programa = ProgramPath();
    for (const NombreRuta& n : NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        const std::string carpeta = Carpeta(tmp, n) + "/";
        for (const std::string& f : {programa, ProgramDir() + "Quarix.es"}) {
            const std::string destino = carpeta + ExtractFileName(f);
            if (::link(f.c_str(), destino.c_str()) != 0) {
                ASSERT_TRUE(QFile::copy(QString::fromStdString(f), QString::fromStdString(destino)));
            }
        }
        QProcess hijo;
        QProcessEnvironment entorno = QProcessEnvironment::systemEnvironment();
        entorno.insert(kCarpetaEsperada, QString::fromStdString(carpeta));
        hijo.setProcessEnvironment(entorno);
        hijo.setProcessChannelMode(QProcess::MergedChannels);
        hijo.start(QString::fromStdString(carpeta + ExtractFileName(programa)),
                   {"--gtest_filter=PathsInAnyScript.ProgramInAFolderInAnyScriptFindsItselfAndItsMessages"});
        ASSERT_TRUE(hijo.waitForFinished(60000));
        EXPECT_EQ(hijo.exitCode(), 0) << hijo.readAll().toStdString();
    }
}

} // namespace
