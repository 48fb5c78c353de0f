// The environment commands of the main window: the desks' grid and colours, the solver's
// executable and the about window.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "dialogs/desk/FrmDefinirEntorno.h"
#include "dialogs/desk/FrmDefinirVariablesEntorno.h"
#include "platform/Color.h"
#include "platform/UiDriver.h"
#include "shell/FrmAcercaDe.h"

using namespace platform;

namespace {

class EntornoTest : public testsupport::UnDeskFixture {
protected:
    // The colour of a background pixel away from the grid lines and the elements.
    TColor Fondo() const { return FromQColor(desk->imgFondo().pixelColor(2005, 1505)); }
    // Runs the environment command with a handler that edits the dialog and answers.
    void Entorno(std::function<int(TfrmDefinirEntorno*)> manejador)
    {
        ui->OnDialog("TfrmDefinirEntorno",
                     [&](QDialog* d) { return manejador(static_cast<TfrmDefinirEntorno*>(d)); });
        principal->mnuDefinirEntornoClick();
    }
};

TEST_F(EntornoTest, CancelChangesNothingAndRedrawsNothing)
{
    // A colour set behind the desk's back shows only when the desk redraws.
    principal->ColorFondo = clRed;
    ASSERT_EQ(Fondo(), clWhite);
    ui->AnswerColor(true, clBlue);
    Entorno([](TfrmDefinirEntorno* d) {
        d->chkGridActivo->click();
        d->udDistGrid->setValue(50);
        d->cmdColorGrid->click();
        d->cmdCancelar->click();
        return int(mrCancel);
    });
    EXPECT_EQ(Fondo(), clWhite);
    EXPECT_TRUE(principal->GridActivo);
    EXPECT_EQ(principal->DistanciaGrid, 10);
    EXPECT_EQ(principal->ColorGrid, 12632256);
    EXPECT_EQ(ui->colorsOffered, std::vector<int>{12632256});
}

TEST_F(EntornoTest, OkWritesTheSettingsAndRedrawsEveryDesk)
{
    TfrmDesk* otro = NuevoDesk();
    principal->DistanciaGrid = 0;  // only by editing the settings by hand
    ui->AnswerColor(true, clBlue);
    ui->AnswerColor(false);
    Entorno([](TfrmDefinirEntorno* d) {
        EXPECT_EQ(d->udDistGrid->value(), TfrmDefinirEntorno::kDistanciaMinima);
        EXPECT_TRUE(d->udDistGrid->isEnabled());
        d->udDistGrid->setValue(500);
        EXPECT_EQ(d->udDistGrid->value(), TfrmDefinirEntorno::kDistanciaMaxima);
        d->cmdColorFondo->click();
        d->cmdColorGrid->click();  // cancelled: the grid colour stays
        EXPECT_EQ(FromQColor(d->shpColorFondo->palette().color(QPalette::Window)), clBlue);
        d->chkGridActivo->click();
        EXPECT_FALSE(d->udDistGrid->isEnabled());
        d->cmdAceptar->click();
        return int(mrOk);
    });
    EXPECT_FALSE(principal->GridActivo);
    EXPECT_EQ(principal->DistanciaGrid, 200);
    EXPECT_EQ(principal->ColorFondo, clBlue);
    EXPECT_EQ(principal->ColorGrid, 12632256);
    EXPECT_EQ(Fondo(), clBlue);
    EXPECT_EQ(FromQColor(otro->imgFondo().pixelColor(2005, 1505)), clBlue);
    // The grid is off: a point on a grid line shows the background.
    EXPECT_EQ(FromQColor(desk->imgFondo().pixelColor(200, 1505)), clBlue);
}

TEST_F(EntornoTest, ExecutableDialogKeepsThePathOnCancelAndTakesTheChoiceOnOk)
{
    const std::string antes = "/opt/v\xC3\xA9tra/solver";  // the file system's bytes (UTF-8 here)
    principal->FicheroExeVETRA = antes;
    for (const bool aceptar : {false, true}) {
        ui->AnswerOpenFile({"/opt/other/solver2"});
        ui->OnDialog("TfrmDefinirVariablesEntorno", [&](QDialog* d) {
            auto* v = static_cast<TfrmDefinirVariablesEntorno*>(d);
            EXPECT_TRUE(v->txtArchivoExe->isReadOnly());
            // It looks read-only too: the window's colour, not that of a box to type in.
            EXPECT_EQ(v->txtArchivoExe->palette().color(QPalette::Base), v->palette().color(QPalette::Window));
            EXPECT_NE(v->txtArchivoExe->palette().color(QPalette::Base), QLineEdit().palette().color(QPalette::Base));
            EXPECT_EQ(v->txtArchivoExe->text(), QString::fromUtf8("/opt/v\u00E9tra/solver"));
            v->cmdArchivoExe->click();
            EXPECT_EQ(v->txtArchivoExe->text(), "/opt/other/solver2");
            (aceptar ? v->cmdAceptar : v->cmdCancelar)->click();
            return int(aceptar ? mrOk : mrCancel);
        });
        principal->mnuDefinirVariablesEntornoClick();
        EXPECT_EQ(principal->FicheroExeVETRA, aceptar ? "/opt/other/solver2" : antes) << aceptar;
        principal->FicheroExeVETRA = antes;
    }
    ASSERT_EQ(ui->fileRequests.size(), 2u);
    const FileDialogRequest& r = ui->fileRequests.front();
    EXPECT_EQ(r.title, " Selecting the executable file...");
    EXPECT_EQ(r.filter, " Executable files|*.exe|All files|*.*|");
    EXPECT_EQ(r.filterIndex, 1);
    EXPECT_EQ(r.initialDir, "/opt/v\xC3\xA9tra/");
    EXPECT_EQ(r.fileName, antes);
}

TEST_F(EntornoTest, AboutShowsTheVersion)
{
    ui->OnDialog("TfrmAcercaDe", [](QDialog* d) {
        auto* a = static_cast<TfrmAcercaDe*>(d);
        EXPECT_EQ(a->lblCodigoVersion->text(), "2.0.2");
        EXPECT_TRUE(a->windowFlags() & Qt::WindowStaysOnTopHint);
        return int(mrOk);
    });
    principal->mnuAcercaDeClick();
    EXPECT_EQ(ui->dialogs, std::vector<std::string>{"TfrmAcercaDe"});
    for (QAction* a : {principal->mnuDefinirEntorno, principal->mnuDefinirVariablesEntorno, principal->mnuAcercaDe})
        EXPECT_TRUE(a->isEnabled()) << a->objectName().toStdString();
}

} // namespace
