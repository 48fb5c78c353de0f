// Projects in folders named in any script: saved and opened through the dialogs, shown and
// reopened from the recent list, kept in the settings, and opened from the command line.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/resource.h>

#include "DeskFixture.h"
#include "NombresRuta.h"
#include "model/NodoSimple.h"
#include "platform/Files.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "platform/UiDriver.h"
#include "shell/Programa.h"

using testsupport::NombreRuta;

namespace {

class RutasTest : public testsupport::DeskFixture {};

TEST_F(RutasTest, ProjectsInFoldersOfAnyScriptSaveOpenAndComeBack)
{
    QTemporaryDir tmp;
    for (const NombreRuta& n : testsupport::NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        // The temporary folder's path is plain ASCII; the names are UTF-8, as on disk.
        const std::string carpeta = tmp.path().toStdString() + "/" + n.carpeta;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(carpeta)));
        const std::string proyecto = carpeta + "/" + n.fichero + ".PCS";
        const QString titulo = QString::fromStdString(n.fichero).toUpper();

        TfrmDesk* desk = NuevoDesk();
        new TNodoSimple(desk, 200, 300, 10);
        ui->AnswerSaveFile(proyecto);
        ASSERT_TRUE(desk->GuardarFicheroPCS(""));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(proyecto))) << "saved under its own name";
        EXPECT_EQ(desk->NombreFicheroPCS, proyecto);
        EXPECT_EQ(desk->windowTitle(), titulo);
        EXPECT_EQ(principal->ProyectosRecientes.front(), proyecto);

        ui->AnswerOpenFile({proyecto});
        principal->mnuAbrirProyectoClick();
        TfrmDesk* abierto = principal->DeskActivo();
        ASSERT_NE(abierto, desk);
        EXPECT_EQ(abierto->NombreFicheroPCS, proyecto);
        EXPECT_EQ(abierto->windowTitle(), titulo);
        EXPECT_EQ(abierto->BuscarObjetosPorTipo<TNodoSimple>().size(), 1u);

        principal->mnuArchivoClick();
        EXPECT_EQ(principal->mnuProyecto1->text(), QString::fromStdString(proyecto));
        principal->mnuProyecto1Click(principal->mnuProyecto1);
        ASSERT_NE(principal->DeskActivo(), abierto);
        EXPECT_EQ(principal->DeskActivo()->BuscarObjetosPorTipo<TNodoSimple>().size(), 1u);

        // The next start reads the list back, and the command line opens the project.
        principal->FormClose();
        delete principal;
        principal = new TfrmPrincipal;
        EXPECT_EQ(principal->ProyectosRecientes.front(), proyecto);
        std::string linea[] = {"Quarix", proyecto};
        char* argv[] = {linea[0].data(), linea[1].data()};
        principal->Argumentos = ArgumentosPrograma(2, argv);
        principal->FormShow();
        ASSERT_EQ(principal->Desks().size(), 1u);
        EXPECT_EQ(principal->Desks()[0]->NombreFicheroPCS, proyecto);
        EXPECT_EQ(principal->Desks()[0]->BuscarObjetosPorTipo<TNodoSimple>().size(), 1u);
        EXPECT_TRUE(ui->boxes.empty()) << ui->boxes.front().text;
    }
}

// What the user sees of a name in any script: the close question names the desk whole, and a
// refused save names the path whole (the boxes record the text as shown, paths as their bytes).
TEST_F(RutasTest, NamesInAnyScriptShowWholeInTheBoxes)
{
    QTemporaryDir tmp;
    for (const NombreRuta& n : testsupport::NombresRuta()) {
        SCOPED_TRACE(n.carpeta);
        const std::string carpeta = tmp.path().toStdString() + "/" + n.carpeta;
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(carpeta)));
        TfrmDesk* desk = NuevoDesk();
        new TNodoSimple(desk, 200, 300, 10);
        ui->AnswerSaveFile(carpeta + "/" + n.fichero + ".PCS");
        ASSERT_TRUE(desk->GuardarFicheroPCS(""));
        desk->MarcarCambiado();

        ui->boxes.clear();
        ui->AnswerBoxes({platform::IDCANCEL});
        EXPECT_FALSE(desk->FormCloseQuery());
        ASSERT_EQ(ui->boxes.size(), 1u);
        const std::string nombre = QString::fromStdString(n.fichero).toUpper().toStdString();
        EXPECT_EQ(ui->boxes[0].text, platform::LoadStr(310) + nombre + "?");

        // A folder that does not exist: the box names the path the user chose, whole.
        const std::string fallido = carpeta + "/no/" + n.fichero + ".PCS";
        ui->boxes.clear();
        ui->AnswerSaveFile(fallido);
        ui->ExpectBoxStartingWith("Cannot create file \"" + fallido + "\".");
        EXPECT_FALSE(desk->GuardarFicheroPCS(""));
        ui->CheckBoxes();
        desk->CerrarSinPreguntar();
    }
}

TEST_F(RutasTest, FileDialogsStartBesideTheProjectElseInTheLastFolderElseAtHome)
{
    platform::ForgetLastDialogFolder();
    QTemporaryDir tmp;
    const std::string home = QDir::homePath().toStdString() + "/";
    const std::string carpeta = tmp.path().toStdString() + "/proyectos/";
    const std::string otra = tmp.path().toStdString() + "/vistas/";
    QDir().mkpath(QString::fromStdString(carpeta));
    QDir().mkpath(QString::fromStdString(otra));
    // Where the save or open dialog starts; the dialog is cancelled.
    auto alGuardar = [this](TfrmDesk* d) {
        ui->AnswerSaveFile("");
        d->GuardarFicheroPCS("");
        return ui->fileRequests.back().initialDir;
    };
    auto alAbrir = [this] {
        ui->AnswerOpenFile({});
        principal->mnuAbrirProyectoClick();
        return ui->fileRequests.back().initialDir;
    };

    TfrmDesk* desk = NuevoDesk();
    EXPECT_EQ(alGuardar(desk), home) << "a new project, nothing chosen yet";
    EXPECT_EQ(alAbrir(), home);

    ui->AnswerSaveFile(carpeta + "motor.PCS");
    ASSERT_TRUE(desk->GuardarFicheroPCS(""));
    ui->AnswerSaveFile(otra + "vista.bmp");
    desk->ExportarVista();
    EXPECT_EQ(ui->fileRequests.back().initialDir, carpeta) << "beside the project";
    EXPECT_EQ(alAbrir(), carpeta) << "beside the active desk's project";
    EXPECT_EQ(alGuardar(desk), carpeta);

    TfrmDesk* nuevo = NuevoDesk();
    EXPECT_EQ(alGuardar(nuevo), otra) << "a new project: the folder last used";
    EXPECT_EQ(alAbrir(), otra);
    EXPECT_TRUE(ui->boxes.empty());
}

// A folder and files named with bytes that are not valid UTF-8 (Latin-1 names, as an older
// system wrote them): a case file opens from there, the project and the case file save into it
// and open again, byte for byte, and a save that fails keeps the old file.
TEST_F(RutasTest, NamesThatAreNotUtf8OpenAndSaveByTheirBytes)
{
    QTemporaryDir tmp;
    const std::string carpeta = tmp.path().toStdString() + "/caf\xE9/";
    ASSERT_TRUE(platform::ForceDirectories(carpeta));
    const std::string caso = carpeta + "a\xF1o.VETRA";
    const std::string proyecto = carpeta + "a\xF1o.PCS";
    QByteArray ejemplo;
    ASSERT_TRUE(platform::ReadWholeFile(QUARIX_TEST_DATA_DIR "/caso-sin-motor.VETRA", ejemplo));
    platform::SaveFile(caso, ejemplo.constData(), std::size_t(ejemplo.size()));

    std::string linea[] = {"Quarix", caso};
    char* argv[] = {linea[0].data(), linea[1].data()};
    principal->Argumentos = ArgumentosPrograma(2, argv);
    principal->FormShow();
    ASSERT_EQ(principal->Desks().size(), 1u);
    TfrmDesk* importado = principal->Desks()[0];
    const std::size_t elementos = importado->Objetos().size();
    ASSERT_GT(elementos, 0u) << "the case file was read";

    ui->AnswerSaveFile(proyecto);
    ASSERT_TRUE(importado->GuardarFicheroPCS(""));
    const std::string escrito = carpeta + "escrito.VETRA";
    ASSERT_EQ(importado->GuardarFicheroDatos(escrito), 0);
    QByteArray antes;
    ASSERT_TRUE(platform::ReadWholeFile(proyecto, antes));

    ui->AnswerOpenFile({proyecto});
    principal->mnuAbrirProyectoClick();
    TfrmDesk* abierto = principal->DeskActivo();
    ASSERT_NE(abierto, importado);
    EXPECT_EQ(abierto->NombreFicheroPCS, proyecto);
    EXPECT_EQ(abierto->Objetos().size(), elementos);
    const std::string reescrito = carpeta + "reescrito.VETRA";
    ASSERT_EQ(abierto->GuardarFicheroDatos(reescrito), 0);
    QByteArray uno, otro;
    ASSERT_TRUE(platform::ReadWholeFile(escrito, uno));
    ASSERT_TRUE(platform::ReadWholeFile(reescrito, otro));
    EXPECT_EQ(uno, otro);

    // A save past the file-size limit fails with the system's reason; the old project stays.
    new TNodoSimple(abierto, 200, 300, 10);
    rlimit anterior{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &anterior), 0);
    rlimit limite = anterior;
    limite.rlim_cur = 16;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    ui->ExpectBoxStartingWith("Cannot write file \"" + proyecto + "\".");
    const bool guardado = abierto->GuardarFicheroPCS(proyecto);
    setrlimit(RLIMIT_FSIZE, &anterior);
    EXPECT_FALSE(guardado);
    ui->CheckBoxes();
    QByteArray despues;
    ASSERT_TRUE(platform::ReadWholeFile(proyecto, despues));
    EXPECT_EQ(despues, antes);
    const std::vector<platform::DirEntry> entradas = platform::ListDirectory(carpeta);
    EXPECT_EQ(entradas.size(), 4u) << "no temporary file left";
}

} // namespace
