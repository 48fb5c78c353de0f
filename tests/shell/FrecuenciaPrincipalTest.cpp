// The main window's entry that opens an instantaneous result file in a frequency-domain viewer.
#include <QComboBox>
#include <QTemporaryDir>
#include <fstream>
#include <gtest/gtest.h>

#include "DeskFixture.h"
#include "platform/Messages.h"
#include "shell/FrmPrincipal.h"
#include "viewers/FrmGestorResFrecuencia.h"

// The entry is triggered twice on one window: an empty answer must leave no viewer, so the single
// viewer found after the second trigger comes from the two-file answer.
TEST(FrecuenciaPrincipal, TheFileEntryOpensTheFirstChosenFileInANewViewer)
{
    testsupport::BorrarConfiguracion();
    testsupport::ScriptedUiDriver ui;
    TfrmPrincipal principal;
    QTemporaryDir carpeta;
    const std::string a = carpeta.filePath("aINS.DAT").toStdString(), b = carpeta.filePath("bINS.DAT").toStdString();
    // The stream is a temporary, closed at the end of the statement, so the file is complete on
    // disk before the viewer opens it.
    std::ofstream(a, std::ios::binary) << "ANGLE P1 P2 *\n0 1 2\n1 2 3";
    std::ofstream(b, std::ios::binary) << "ANGLE P *\n0 1";
    principal.mnuArchivoClick();
    ASSERT_TRUE(principal.mnuGestionResDominioFrecuencia->isEnabled());
    // An empty list plays the cancelled dialog; the driver still records the request, whose fields
    // are checked below.
    ui.AnswerOpenFile({});
    principal.mnuGestionResDominioFrecuencia->trigger();
    EXPECT_TRUE(principal.findChildren<TfrmGestorResFrecuencia*>().isEmpty()) << "cancelled: no viewer";
    ASSERT_EQ(ui.fileRequests.size(), 1u);
    EXPECT_EQ(ui.fileRequests[0].title, platform::LoadStr(132) + "...");
    EXPECT_EQ(ui.fileRequests[0].filter, platform::LoadStr(203));
    EXPECT_EQ(ui.fileRequests[0].fileName, "");
    EXPECT_EQ(ui.fileRequests[0].defaultExtension, "");

    ui.AnswerOpenFile({a, b});
    principal.mnuGestionResDominioFrecuencia->trigger();
    const auto visores = principal.findChildren<TfrmGestorResFrecuencia*>();
    // Two files were chosen but one viewer is expected, and its table must name a, not b.
    ASSERT_EQ(visores.size(), 1);
    EXPECT_TRUE(visores[0]->isVisible());
    EXPECT_EQ(visores[0]->Tabla().Fichero, a);
    EXPECT_EQ(visores[0]->cmbAngulo->count(), 4);
}
