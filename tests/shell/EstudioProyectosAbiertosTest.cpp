// A study made on one desk writes over no open project's files: the project and case files of
// another open project are refused as case names, as this project's own are, and keep their bytes.
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "model/Tubo.h"
#include "platform/Messages.h"
#include "platform/SaveFile.h"
#include "platform/Text.h"
#include "runs/FrmCrearEstudioParam.h"
#include "runs/FrmDefinirInfoEstudioParam.h"
#include "shell/FrmDesk.h"
#include "shell/FrmPrincipal.h"
#include "widgets/AdvCheckBox.h"

using namespace platform;

namespace {

// Supplies the folder that holds the files of both projects, so that a case name can collide with
// a real file on disk.
class EstudioProyectosAbiertosTest : public testsupport::DeskFixture {
protected:
    QTemporaryDir carpeta;
};

TEST_F(EstudioProyectosAbiertosTest, AnotherOpenProjectsFilesAreRefusedAsCaseNames)
{
    const std::string dir = PathFromQ(carpeta.path()) + "/";
    TfrmDesk* a = ImportarCaso(dir + "a.VETRA", testsupport::CasoMotorCon());
    TTubo* tubo = a->BuscarObjetosPorTipo<TTubo>().at(0);
    // One parameter with a single value makes a study of one case, which takes the template's name
    // unchanged.
    tubo->VarTempInicialPared.Parametrico = true;
    tubo->VarTempInicialPared.Valores = {310};
    auto* b = new TfrmDesk(principal);
    principal->MostrarDesk(b);
    // Project b only needs its file names and two small files with known bytes; comparing those
    // bytes at the end shows whether anything was written over them.
    b->NombreFicheroPCS = dir + "b.PCS";
    b->NombreFicheroDatos = dir + "b.VETRA";
    SaveFile(dir + "b.PCS", std::vector<std::uint8_t>{'p', 'c', 's'});
    SaveFile(dir + "b.VETRA", std::vector<std::uint8_t>{'c', 'a', 's', 'o'});

    // The template b makes the case's files b.VETRA and b.PCS, the second because project files
    // are asked for too. If accepting is refused, the dialog is cancelled so that its modal run
    // still ends.
    ui->OnDialog("TfrmDefinirInfoEstudioParam", [](QDialog* d) {
        auto* info = static_cast<TfrmDefinirInfoEstudioParam*>(d);
        info->txtPlantilla->setText(QStringLiteral("b"));
        info->cmdAplicarPlantillaClick();
        info->chkCrearArchivosPCS->setChecked(true);
        info->cmdAceptarClick();
        if (d->result() != QDialog::Accepted)
            info->cmdCancelarClick();
        return d->result();
    });
    // Asks for the case files to be created, then closes the dialog, which would otherwise stay
    // open.
    ui->OnDialog("TfrmCrearEstudioParam", [](QDialog* d) {
        static_cast<TfrmCrearEstudioParam*>(d)->cmdCrearArchivoVETRAClick();
        d->reject();
        return d->result();
    });
    const std::string suyo = LoadStr(31021);
    // One line for each refused file, the case file before the project file.
    ui->ExpectBox(LoadStr(31020) + "\nb: " + dir + "b.VETRA" + suyo + "\nb: " + dir + "b.PCS" + suyo);
    a->CrearEstudioParametrico("");
    ui->CheckBoxes();
    QFile pcs(PathToQ(dir + "b.PCS")), caso(PathToQ(dir + "b.VETRA"));
    ASSERT_TRUE(pcs.open(QIODevice::ReadOnly) && caso.open(QIODevice::ReadOnly));
    EXPECT_EQ(pcs.readAll(), QByteArray("pcs"));
    EXPECT_EQ(caso.readAll(), QByteArray("caso"));
}

} // namespace
