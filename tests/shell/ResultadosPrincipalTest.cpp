// The main window's entry that opens result files in a results viewer.
#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "platform/Messages.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmGestorResInstant.h"

TEST(ResultadosPrincipal, TheFileEntryOpensTheChosenFilesInANewViewer)
{
    testsupport::BorrarConfiguracion();
    testsupport::ScriptedUiDriver ui;
    TfrmPrincipal principal;
    QTemporaryDir carpeta;
    const std::string a = carpeta.filePath("aMED.DAT").toStdString(), b = carpeta.filePath("aINS.DAT").toStdString();
    std::ofstream(a, std::ios::binary) << "TIME P *\n0 1";
    std::ofstream(b, std::ios::binary) << "ANGLE P T *\n0 1 2";
    principal.mnuArchivoClick();
    ASSERT_TRUE(principal.mnuAbrirArchivoResInstant->isEnabled());
    ui.AnswerOpenFile({});
    principal.mnuAbrirArchivoResInstant->trigger();
    EXPECT_TRUE(principal.findChildren<TfrmGestorResInstant*>().isEmpty()) << "cancelled: no viewer";
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, platform::LoadStr(132) + "...");
    EXPECT_EQ(ui.fileRequests[0].filter, platform::LoadStr(203));
    EXPECT_TRUE(ui.fileRequests[0].multiSelect);

    ui.AnswerOpenFile({a, b});
    principal.mnuAbrirArchivoResInstant->trigger();
    const auto visores = principal.findChildren<TfrmGestorResInstant*>();
    ASSERT_EQ(visores.size(), 1);
    EXPECT_TRUE(visores[0]->isVisible());
    EXPECT_EQ(visores[0]->Tablas().size(), 2u);
    EXPECT_EQ(visores[0]->cmbEjeX->count(), 3);
}
